#include "lexique/arene.h"

namespace lexique {

void TArene::Libere() noexcept {
  blocs_.clear();
  libre_ = nullptr;
  reste_ = 0;
  reserve_ = 0;
  bloc_ = kBlocMin;
}

void* TArene::AlloueBloc(size_t octets, size_t alignement) {
  if (blocs_.size() == blocs_.capacity()) blocs_.reserve(2 * blocs_.size() + 16);
  // new[] aligns on __STDCPP_DEFAULT_NEW_ALIGNMENT__; a stricter alignment
  // takes its slack from the block.
  const size_t marge = alignement > __STDCPP_DEFAULT_NEW_ALIGNMENT__ ? alignement : 0;
  if (octets > kBlocMax / 4 || octets + marge > kBlocMax / 2) {
    // A block of its own, so that the current one keeps its free bytes.
    if (octets > SIZE_MAX - marge) throw std::bad_alloc();
    blocs_.emplace_back(new std::byte[octets + marge]);
    reserve_ += octets + marge;
    std::byte* debut = blocs_.back().get();
    return debut + ((0 - reinterpret_cast<std::uintptr_t>(debut)) & (alignement - 1));
  }
  while (bloc_ < octets + marge) bloc_ *= 2;
  blocs_.emplace_back(new std::byte[bloc_]);
  reserve_ += bloc_;
  std::byte* debut = blocs_.back().get();
  const size_t d = (0 - reinterpret_cast<std::uintptr_t>(debut)) & (alignement - 1);
  libre_ = debut + d + octets;
  reste_ = bloc_ - d - octets;
  if (bloc_ < kBlocMax) bloc_ *= 2;
  return debut + d;
}

}  // namespace lexique
