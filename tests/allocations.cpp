/*
 * Replaces the global new and delete so that tests can measure heap use: each allocation passes
 * through Alloue and each release through Libere, which keep the atomic counters that the tests
 * functions read and reset.
 */
#include "tests/allocations.h"

#include <malloc.h>

#include <atomic>
#include <cstdlib>
#include <new>

namespace {

std::atomic<long long> g_en_usage{0};
std::atomic<long long> g_pic{0};
std::atomic<size_t> g_plus_grand{0};

template <typename T>
void Maximum(std::atomic<T>& a, T v) {
  T vu = a.load(std::memory_order_relaxed);
  // A failed exchange reloads vu, so the loop ends as soon as another thread has stored a value at
  // least as large.
  while (v > vu && !a.compare_exchange_weak(vu, v)) {
  }
}

void* Alloue(size_t n) {
  // Noted before malloc, so a request that fails counts as well.
  Maximum(g_plus_grand, n);
  // malloc(0) may return null, which would be taken for a failure.
  void* p = std::malloc(n != 0 ? n : 1);
  if (!p) throw std::bad_alloc();
  // The usable size is counted, not n, because Libere can ask for the same figure again from the
  // pointer alone.
  Maximum(g_pic, g_en_usage += static_cast<long long>(malloc_usable_size(p)));
  return p;
}

void Libere(void* p) {
  if (!p) return;
  g_en_usage -= static_cast<long long>(malloc_usable_size(p));
  std::free(p);
}

}  // namespace

namespace tests {

long long OctetsEnUsage() { return g_en_usage.load(); }
long long Pic() { return g_pic.load(); }
// The peak restarts from the current use, not from zero, since live blocks still count.
void RemetPic() { g_pic = g_en_usage.load(); }
size_t PlusGrandBloc() { return g_plus_grand.load(); }
void RemetPlusGrandBloc() { g_plus_grand = 0; }

}  // namespace tests

void* operator new(size_t n) { return Alloue(n); }
void* operator new[](size_t n) { return Alloue(n); }
void* operator new(size_t n, const std::nothrow_t&) noexcept {
  try {
    return Alloue(n);
  } catch (const std::bad_alloc&) {
    return nullptr;
  }
}
void* operator new[](size_t n, const std::nothrow_t& t) noexcept { return operator new(n, t); }
void operator delete(void* p) noexcept { Libere(p); }
void operator delete[](void* p) noexcept { Libere(p); }
void operator delete(void* p, size_t) noexcept { Libere(p); }
void operator delete[](void* p, size_t) noexcept { Libere(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { Libere(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { Libere(p); }
