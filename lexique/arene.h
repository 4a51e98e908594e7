#ifndef LEXIQUE_ARENE_H_
#define LEXIQUE_ARENE_H_

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <memory_resource>
#include <new>
#include <string_view>
#include <vector>

namespace lexique {

// Memory handed out from blocks, the first of kBlocMin bytes, each next one
// twice the last up to kBlocMax (a larger request gets a block of its own),
// and given back all at once, by Libere or the destructor: deallocate does
// nothing. A small table costs little, a large one loses at most part of
// its last block. Storage for the many small objects
// of a loaded table, which live and go together. Does not construct or
// destroy anything: whoever builds an object in it destroys it before the
// memory goes. Not copyable, not movable (objects point into it).
// Single-threaded.
class TArene final : public std::pmr::memory_resource {
 public:
  static constexpr size_t kBlocMin = size_t{1} << 10;
  static constexpr size_t kBlocMax = size_t{32} << 10;

  TArene() = default;
  TArene(const TArene&) = delete;
  TArene& operator=(const TArene&) = delete;
  ~TArene() override = default;

  // The same as allocate, without the virtual call: what the current block
  // can give is taken at once. Requires: alignement a power of two.
  void* Alloue(size_t octets, size_t alignement) {
    if (octets == 0) octets = 1;  // distinct addresses
    // Without a block, reste_ is 0 and no request fits.
    const size_t decalage = (0 - reinterpret_cast<std::uintptr_t>(libre_)) & (alignement - 1);
    if (decalage <= reste_ && octets <= reste_ - decalage) {
      std::byte* p = libre_ + decalage;
      libre_ = p + octets;
      reste_ -= decalage + octets;
      return p;
    }
    return AlloueBloc(octets, alignement);
  }

  // Bytes for text (no alignment), with marge more bytes after them that
  // may be written over (they stay free): lets a short text be copied a
  // word at a time.
  char* AlloueTexte(size_t octets, size_t marge) {
    if (libre_ && octets + marge <= reste_) {
      char* p = reinterpret_cast<char*>(libre_);
      libre_ += octets;
      reste_ -= octets;
      return p;
    }
    // A new block has room for the margin as well; only octets are taken.
    char* p = static_cast<char*>(AlloueBloc(octets + marge, 1));
    Rend(p + octets, p + octets + marge);
    return p;
  }

  // A copy of texte in the arena (nothing for an empty one).
  std::string_view Copie(std::string_view texte) {
    if (texte.empty()) return {};
    char* place = static_cast<char*>(Alloue(texte.size(), 1));
    std::memcpy(place, texte.data(), texte.size());
    return {place, texte.size()};
  }

  // Gives back the end of the last request, from fin_utilisee up to
  // fin_allouee where it ended, when nothing was asked for since (else
  // keeps it). For a request made at the longest, then used in part.
  void Rend(void* fin_utilisee, void* fin_allouee) noexcept {
    if (fin_allouee != libre_ || !libre_) return;
    auto* fin = static_cast<std::byte*>(fin_utilisee);
    reste_ += static_cast<size_t>(libre_ - fin);
    libre_ = fin;
  }

  // Gives back every block. Requires: no object lives in them any more.
  void Libere() noexcept;

  // Bytes of the blocks held.
  size_t Reserve() const { return reserve_; }

 private:
  void* do_allocate(size_t octets, size_t alignement) override {
    if (alignement == 0 || (alignement & (alignement - 1)) != 0) throw std::bad_alloc();
    return Alloue(octets, alignement);
  }
  // What Alloue cannot take from the current block: a new block.
  void* AlloueBloc(size_t octets, size_t alignement);
  void do_deallocate(void*, size_t, size_t) noexcept override {}
  bool do_is_equal(const std::pmr::memory_resource& autre) const noexcept override {
    return this == &autre;
  }

  std::vector<std::unique_ptr<std::byte[]>> blocs_;
  std::byte* libre_ = nullptr;  // next free byte of the current block
  size_t reste_ = 0;            // bytes left after libre_
  size_t reserve_ = 0;
  size_t bloc_ = kBlocMin;  // size of the next block
};

}  // namespace lexique

#endif  // LEXIQUE_ARENE_H_
