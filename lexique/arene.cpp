#include "lexique/arene.h"

#include <cstdint>
#include <new>

namespace lexique {

void TArene::Libere() noexcept {
  blocs_.clear();
  libre_ = nullptr;
  reste_ = 0;
  reserve_ = 0;
  bloc_ = kBlocMin;
}

void* TArene::do_allocate(size_t octets, size_t alignement) {
  if (alignement == 0 || (alignement & (alignement - 1)) != 0) throw std::bad_alloc();
  if (octets == 0) octets = 1;
  const size_t decalage =
      (alignement - reinterpret_cast<std::uintptr_t>(libre_) % alignement) % alignement;
  if (libre_ && decalage <= reste_ && octets <= reste_ - decalage) {
    std::byte* p = libre_ + decalage;
    libre_ = p + octets;
    reste_ -= decalage + octets;
    return p;
  }
  // new[] aligns on __STDCPP_DEFAULT_NEW_ALIGNMENT__; a stricter alignment
  // takes its slack from the block.
  const size_t marge = alignement > __STDCPP_DEFAULT_NEW_ALIGNMENT__ ? alignement : 0;
  if (octets > kBlocMax / 4 || octets + marge > kBlocMax / 2) {
    // A block of its own, so that the current one keeps its free bytes.
    if (octets > SIZE_MAX - marge) throw std::bad_alloc();
    blocs_.reserve(blocs_.size() + 1);
    blocs_.emplace_back(new std::byte[octets + marge]);
    reserve_ += octets + marge;
    std::byte* debut = blocs_.back().get();
    return debut + (alignement - reinterpret_cast<std::uintptr_t>(debut) % alignement) % alignement;
  }
  while (bloc_ < octets + marge) bloc_ *= 2;
  blocs_.reserve(blocs_.size() + 1);
  blocs_.emplace_back(new std::byte[bloc_]);
  reserve_ += bloc_;
  std::byte* debut = blocs_.back().get();
  const size_t d = (alignement - reinterpret_cast<std::uintptr_t>(debut) % alignement) % alignement;
  libre_ = debut + d + octets;
  reste_ = bloc_ - d - octets;
  if (bloc_ < kBlocMax) bloc_ *= 2;
  return debut + d;
}

}  // namespace lexique
