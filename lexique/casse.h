#ifndef LEXIQUE_CASSE_H_
#define LEXIQUE_CASSE_H_

#include <bit>
#include <cstdint>
#include <cstring>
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

// Eight bytes at once, each lowered as MinusculeAscii lowers it: a byte
// gains 0x20 when its low seven bits lie in 'A'..'Z' and its high bit is
// clear.
inline uint64_t MinusculesHuit(uint64_t octets) {
  constexpr uint64_t kUns = 0x0101010101010101u;
  constexpr uint64_t kHauts = 0x8080808080808080u;
  const uint64_t bas = octets & ~kHauts;
  const uint64_t des_a = bas + (0x80 - 'A') * kUns;        // high bit: low bits >= 'A'
  const uint64_t apres_z = bas + (0x80 - 'Z' - 1) * kUns;  // high bit: low bits > 'Z'
  return octets | ((des_a & ~apres_z & ~octets & kHauts) >> 2);
}

// Eight bytes from p, the first in the highest bits: compared as numbers,
// two such words compare as their bytes do, one after the other.
inline uint64_t HuitOctets(const char* p) {
  uint64_t mot;
  std::memcpy(&mot, p, 8);
  if constexpr (std::endian::native == std::endian::little) mot = __builtin_bswap64(mot);
  return mot;
}

// The n bytes from p (n <= 8) the same way, the first in the highest
// bits, zeros after them, read without going past the n-th: as two words
// that overlap (four bytes and more) or as the first, middle and last.
inline uint64_t OctetsAuPlusHuit(const char* p, size_t n) {
  if (n >= 8) return HuitOctets(p);
  if (n >= 4) {
    uint32_t debut, fin;
    std::memcpy(&debut, p, 4);
    std::memcpy(&fin, p + n - 4, 4);
    if constexpr (std::endian::native == std::endian::little) {
      debut = __builtin_bswap32(debut);
      fin = __builtin_bswap32(fin);
    }
    return uint64_t{debut} << 32 | uint64_t{fin} << (64 - 8 * n);
  }
  if (n == 0) return 0;
  const auto o = [p](size_t i) { return uint64_t{static_cast<unsigned char>(p[i])}; };
  return o(0) << 56 | o(n / 2) << (56 - 8 * (n / 2)) | o(n - 1) << (56 - 8 * (n - 1));
}

// The first eight bytes of a key lowered (A-Z only) as one word, the first
// in the highest bits, zeros after a shorter key: a smaller word means a
// smaller key under CompareCles; equal words say nothing.
inline uint64_t PrefixeMinuscule(std::string_view cle) {
  return MinusculesHuit(
      OctetsAuPlusHuit(cle.data(), cle.size() < 8 ? cle.size() : 8));
}

// Whether the n bytes at a and at b are the same, read without going past
// the n-th: short texts as two words that overlap, with no call.
inline bool MemesOctets(const char* a, const char* b, size_t n) {
  const auto mot = [](const char* p) {
    uint64_t m;
    std::memcpy(&m, p, 8);
    return m;
  };
  const auto demi = [](const char* p) {
    uint32_t m;
    std::memcpy(&m, p, 4);
    return m;
  };
  if (n >= 8) {
    if (n > 16) return std::memcmp(a, b, n) == 0;
    return ((mot(a) ^ mot(b)) | (mot(a + n - 8) ^ mot(b + n - 8))) == 0;
  }
  if (n >= 4) return ((demi(a) ^ demi(b)) | (demi(a + n - 4) ^ demi(b + n - 4))) == 0;
  if (n == 0) return true;
  return a[0] == b[0] && a[n / 2] == b[n / 2] && a[n - 1] == b[n - 1];
}

// The collation of every sorted keyed list: bytes compared after mapping
// A-Z onto a-z. Negative, zero or positive like strcmp. Inline: every lookup
// of the analyser runs it about fifteen times. Eight bytes at a time, then
// one at a time.
inline int CompareCles(std::string_view a, std::string_view b) {
  const size_t n = a.size() < b.size() ? a.size() : b.size();
  const char* x = a.data();
  const char* y = b.data();
  size_t i = 0;
  for (; i + 8 <= n; i += 8) {
    const uint64_t u = HuitOctets(x + i);
    const uint64_t v = HuitOctets(y + i);
    if (u == v) continue;
    const uint64_t mu = MinusculesHuit(u);
    const uint64_t mv = MinusculesHuit(v);
    if (mu != mv) return mu < mv ? -1 : 1;
  }
  for (; i < n; ++i) {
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
