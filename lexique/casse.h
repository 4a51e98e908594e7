#ifndef LEXIQUE_CASSE_H_
#define LEXIQUE_CASSE_H_

#include <string>
#include <string_view>

namespace lexique {

// Letter-case helpers of the whole system: only the ASCII letters change,
// accented Windows-1252 letters never do.
inline char MinusculeAscii(char c) {
  return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}
inline char MajusculeAscii(char c) {
  return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
}
inline bool EstLettreAscii(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}
inline bool EstMajusculeAscii(char c) { return c >= 'A' && c <= 'Z'; }

std::string MinusculesAscii(std::string_view s);
std::string MajusculesAscii(std::string_view s);

// The collation of every sorted keyed list: bytes compared after mapping
// A-Z onto a-z. Negative, zero or positive like strcmp. Inline: every lookup
// of the analyser runs it about fifteen times.
inline int CompareCles(std::string_view a, std::string_view b) {
  const size_t n = a.size() < b.size() ? a.size() : b.size();
  const char* x = a.data();
  const char* y = b.data();
  for (size_t i = 0; i < n; ++i) {
    if (x[i] == y[i]) continue;
    const auto u = static_cast<unsigned char>(MinusculeAscii(x[i]));
    const auto v = static_cast<unsigned char>(MinusculeAscii(y[i]));
    if (u != v) return u < v ? -1 : 1;
  }
  if (a.size() == b.size()) return 0;
  return a.size() < b.size() ? -1 : 1;
}

}  // namespace lexique

#endif  // LEXIQUE_CASSE_H_
