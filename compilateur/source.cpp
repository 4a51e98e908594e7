/*
 * Turns the raw bytes of a source file into numbered lines of Windows-1252 text. LitSource cuts at
 * each LF and passes the line to Decode, which takes one character at a time through DecodeStrict
 * and converts it. The first fault ends that line only, leaving a message in place of its text.
 */
#include "compilateur/source.h"

#include <cstdio>
#include <optional>

#include "lexique/cp1252.h"

namespace compilateur {

namespace {

constexpr std::string_view kBom = "\xEF\xBB\xBF";

// Pads with zeros to at least chiffres digits; a longer value is not cut, so U+1F600 keeps its
// five.
std::string Hexa(unsigned valeur, int chiffres) {
  char tampon[16];
  std::snprintf(tampon, sizeof tampon, "%0*X", chiffres, valeur);
  return tampon;
}

// Decodes the UTF-8 sequence at ligne[i]; on success moves i past it.
std::optional<char32_t> DecodeStrict(std::string_view ligne, size_t& i) {
  const auto octet = [&](size_t k) {
    return static_cast<unsigned char>(ligne[k]);
  };
  const unsigned char premier = octet(i);
  if (premier < 0x80) {
    ++i;
    return premier;
  }
  size_t suite;
  char32_t point, minimum;
  if (premier >= 0xC2 && premier <= 0xDF) {
    // minimum is the smallest code point that needs this length, so E0 80 80, which decodes to 0,
    // is refused below as overlong.
    suite = 1, point = premier & 0x1F, minimum = 0x80;
  } else if (premier >= 0xE0 && premier <= 0xEF) {
    suite = 2, point = premier & 0x0F, minimum = 0x800;
  } else if (premier >= 0xF0 && premier <= 0xF4) {
    suite = 3, point = premier & 0x07, minimum = 0x10000;
  } else {
    return std::nullopt;  // continuation byte, overlong lead C0/C1, or F5..FF
  }
  // Keeps the loop within the line: a lead E2 with two bytes left has suite 2, and 2 <= 2 fails.
  if (ligne.size() - i <= suite) return std::nullopt;
  for (size_t k = 1; k <= suite; ++k) {
    if ((octet(i + k) & 0xC0) != 0x80) return std::nullopt;
    // For E2 82 AC, point goes 0x2, 0x82, 0x20AC.
    point = (point << 6) | (octet(i + k) & 0x3F);
  }
  if (point < minimum || point > 0x10FFFF ||
      (point >= 0xD800 && point <= 0xDFFF))
    return std::nullopt;
  i += suite + 1;
  return point;
}

// The line (without its line end) in Windows-1252, or its fault.
void Decode(std::string_view brut, TLigneSource& l) {
  std::string texte;
  texte.reserve(brut.size());
  size_t i = 0;
  while (i < brut.size()) {
    const size_t colonne = i + 1;
    const char c = brut[i];
    if (c == '\0') {
      l.Faute = "octet nul en colonne " + std::to_string(colonne);
      return;
    }
    // LitSource has already removed the CR of a CR LF.
    if (c == '\r') {
      l.Faute = "retour chariot (CR) isolé en colonne " +
                std::to_string(colonne) + " : une ligne finit par LF ou CR LF";
      return;
    }
    const auto point = DecodeStrict(brut, i);
    if (!point) {
      l.Faute = "séquence UTF-8 invalide en colonne " +
                std::to_string(colonne) + " (octet 0x" +
                Hexa(static_cast<unsigned char>(c), 2) + ")";
      return;
    }
    const char octet = lexique::Cp1252De(*point);
    // Cp1252De answers '?' for a character it lacks, so a real question mark must be told apart.
    if (octet == '?' && *point != U'?') {
      l.Faute = "caractère U+" + Hexa(static_cast<unsigned>(*point), 4) +
                " («" +
                std::string(brut.substr(colonne - 1, i - (colonne - 1))) +
                "») sans équivalent en Windows-1252, en colonne " +
                std::to_string(colonne);
      return;
    }
    texte += octet;
  }
  l.Texte = std::move(texte);
}

}  // namespace

std::vector<TLigneSource> LitSource(std::string_view octets) {
  if (octets.starts_with(kBom)) octets.remove_prefix(kBom.size());
  std::vector<TLigneSource> lignes;
  int numero = 0;
  while (!octets.empty()) {
    const size_t lf = octets.find('\n');
    std::string_view brut = octets.substr(0, lf);
    octets.remove_prefix(lf == std::string_view::npos ? octets.size() : lf + 1);
    // A final CR without LF stays, and Decode reports it.
    if (lf != std::string_view::npos && brut.ends_with('\r'))
      brut.remove_suffix(1);
    TLigneSource l{++numero, {}, {}};
    Decode(brut, l);
    lignes.push_back(std::move(l));
  }
  return lignes;
}

}  // namespace compilateur
