#include "lexique/cp1252.h"

#include <array>
#include <bit>
#include <cstdint>
#include <cstring>

namespace lexique {
namespace {

// Code points of the bytes 0x80..0x9F; the undefined ones map to themselves.
constexpr std::array<char32_t, 32> kHaut = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// Length of the sequence that a lead byte starts, 0 when it starts none.
int LongueurSequence(unsigned char c) {
  if (c < 0x80) return 1;
  if (c < 0xC0) return 0;
  if (c < 0xE0) return 2;
  if (c < 0xF0) return 3;
  if (c < 0xF8) return 4;
  return 0;
}

// Decodes the sequence at s[i]; false on a fault. Advances i.
bool DecodeUn(std::string_view s, size_t& i, char32_t& point) {
  const auto c = static_cast<unsigned char>(s[i]);
  const int n = LongueurSequence(c);
  if (n == 0 || i + n > s.size()) return false;
  static constexpr unsigned char kMasques[] = {0, 0x7F, 0x1F, 0x0F, 0x07};
  char32_t p = c & kMasques[n];
  for (int k = 1; k < n; ++k) {
    const auto suite = static_cast<unsigned char>(s[i + k]);
    if ((suite & 0xC0) != 0x80) return false;
    p = (p << 6) | (suite & 0x3F);
  }
  i += n;
  point = p;
  return true;
}

}  // namespace

char32_t UnicodeDe(unsigned char octet) {
  if (octet >= 0x80 && octet < 0xA0) return kHaut[octet - 0x80];
  return octet;
}

char Cp1252De(char32_t point) {
  if (point < 0x80 || (point >= 0xA0 && point <= 0xFF))
    return static_cast<char>(point);
  for (size_t k = 0; k < kHaut.size(); ++k)
    if (kHaut[k] == point) return static_cast<char>(0x80 + k);
  return '?';
}

std::string Utf8DeCp1252(std::string_view texte) {
  std::string sortie;
  sortie.reserve(texte.size() + texte.size() / 8);
  AjouteUtf8DeCp1252(sortie, texte);
  return sortie;
}

namespace {

// The UTF-8 form of each byte, its bytes from the lowest up, its length in
// the top byte.
constexpr std::array<uint32_t, 256> FaitUtf8() {
  std::array<uint32_t, 256> t{};
  for (uint32_t o = 0; o < 256; ++o) {
    const uint32_t p = o >= 0x80 && o < 0xA0 ? static_cast<uint32_t>(kHaut[o - 0x80]) : o;
    if (p < 0x80)
      t[o] = p | 1u << 24;
    else if (p < 0x800)
      t[o] = (0xC0 | p >> 6) | (0x80 | (p & 0x3F)) << 8 | 2u << 24;
    else
      t[o] = (0xE0 | p >> 12) | (0x80 | ((p >> 6) & 0x3F)) << 8 | (0x80 | (p & 0x3F)) << 16 |
             3u << 24;
  }
  return t;
}
constexpr std::array<uint32_t, 256> kUtf8 = FaitUtf8();

}  // namespace

void AjouteUtf8DeCp1252(std::string& sortie, std::string_view texte) {
  // Room for three bytes a character and one more (each character is
  // written as four bytes, the next one overwriting what is past its
  // end), then cut back.
  const size_t debut = sortie.size();
  sortie.resize(debut + 3 * texte.size() + 1);
  char* o = sortie.data() + debut;
  const char* s = texte.data();
  const size_t n = texte.size();
  size_t i = 0;
  for (uint64_t mot; i + 8 <= n; i += 8) {
    std::memcpy(&mot, s + i, 8);
    if ((mot & 0x8080808080808080u) == 0) {
      std::memcpy(o, s + i, 8);
      o += 8;
      continue;
    }
    for (size_t k = 0; k < 8; ++k) {
      const uint32_t u = kUtf8[static_cast<unsigned char>(s[i + k])];
      std::memcpy(o, &u, 4);
      o += u >> 24;
    }
  }
  for (; i < n; ++i) {
    const uint32_t u = kUtf8[static_cast<unsigned char>(s[i])];
    std::memcpy(o, &u, 4);
    o += u >> 24;
  }
  sortie.resize(static_cast<size_t>(o - sortie.data()));
}

std::optional<std::string> Cp1252DeUtf8Strict(std::string_view utf8) {
  // Never longer than the UTF-8: written in place, then cut back.
  std::string sortie(utf8.size(), '\0');
  const std::optional<size_t> n = Cp1252DeUtf8Strict(utf8, sortie.data());
  if (!n) return std::nullopt;
  sortie.resize(*n);
  return sortie;
}

std::optional<size_t> Cp1252DeUtf8Strict(std::string_view utf8, char* sortie) {
  char* o = sortie;
  const auto* s = reinterpret_cast<const unsigned char*>(utf8.data());
  const size_t n = utf8.size();
  size_t i = 0;
  // One character from i, not ASCII; false when malformed.
  const auto decode = [&]() {
    const unsigned char c = s[i];
    if ((c & 0xE0) == 0xC0 && i + 1 < n && (s[i + 1] & 0xC0) == 0x80) {
      // Two bytes, as every accented letter of Windows-1252 takes.
      *o++ = Cp1252De(static_cast<char32_t>((c & 0x1F) << 6 | (s[i + 1] & 0x3F)));
      i += 2;
      return true;
    }
    char32_t p;
    if (!DecodeUn(utf8, i, p)) return false;
    *o++ = Cp1252De(p);
    return true;
  };
  while (i + 8 <= n) {
    // The ASCII bytes of the next eight are copied at once (all eight are
    // written, those past the first other byte written again), then that
    // byte's character is decoded.
    uint64_t mot;
    std::memcpy(&mot, s + i, 8);
    std::memcpy(o, s + i, 8);
    const uint64_t hauts = mot & 0x8080808080808080u;
    if (hauts == 0) {
      o += 8;
      i += 8;
      continue;
    }
    const int ascii = (std::endian::native == std::endian::little ? std::countr_zero(hauts)
                                                                    : std::countl_zero(hauts)) / 8;
    o += ascii;
    i += static_cast<size_t>(ascii);
    if (!decode()) return std::nullopt;
  }
  while (i < n) {
    if (s[i] < 0x80) {
      *o++ = static_cast<char>(s[i++]);
    } else if (!decode()) {
      return std::nullopt;
    }
  }
  return static_cast<size_t>(o - sortie);
}

std::string Cp1252DeUtf8(std::string_view utf8) {
  std::string sortie;
  sortie.reserve(utf8.size());
  size_t i = 0;
  while (i < utf8.size()) {
    char32_t p;
    if (DecodeUn(utf8, i, p)) {
      sortie += Cp1252De(p);
    } else {
      sortie += '?';
      ++i;
    }
  }
  return sortie;
}

std::string Cp1252DeUtf16(std::string_view octets_le) {
  std::string sortie;
  const size_t n = octets_le.size() / 2;
  auto unite = [&](size_t k) -> char32_t {
    return static_cast<unsigned char>(octets_le[2 * k]) |
           (static_cast<unsigned char>(octets_le[2 * k + 1]) << 8);
  };
  for (size_t k = 0; k < n; ++k) {
    const char32_t u = unite(k);
    if (u >= 0xD800 && u <= 0xDBFF && k + 1 < n) {
      const char32_t v = unite(k + 1);
      if (v >= 0xDC00 && v <= 0xDFFF) {
        sortie += Cp1252De(0x10000 + ((u - 0xD800) << 10) + (v - 0xDC00));
        ++k;
        continue;
      }
    }
    sortie += Cp1252De(u);  // a lone surrogate has no form: '?'
  }
  return sortie;
}

}  // namespace lexique
