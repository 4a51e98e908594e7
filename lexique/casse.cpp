#include "lexique/casse.h"

#include <algorithm>

namespace lexique {

std::string MinusculesAscii(std::string_view s) {
  std::string r(s);
  for (char& c : r) c = MinusculeAscii(c);
  return r;
}

std::string MajusculesAscii(std::string_view s) {
  std::string r(s);
  for (char& c : r) c = MajusculeAscii(c);
  return r;
}

int CompareCles(std::string_view a, std::string_view b) {
  const size_t n = std::min(a.size(), b.size());
  for (size_t i = 0; i < n; ++i) {
    const auto x = static_cast<unsigned char>(MinusculeAscii(a[i]));
    const auto y = static_cast<unsigned char>(MinusculeAscii(b[i]));
    if (x != y) return x < y ? -1 : 1;
  }
  if (a.size() == b.size()) return 0;
  return a.size() < b.size() ? -1 : 1;
}

}  // namespace lexique
