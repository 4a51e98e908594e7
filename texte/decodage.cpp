/*
 * Turns the raw bytes of a text into Windows-1252. DecodeTexte asks CodageDe for the encoding,
 * brings UTF-8 or UTF-16 into a Unicode string and hands it to Replie, which drops some accents,
 * opens the ligatures and converts the rest. Bytes judged to be Windows-1252 already skip Replie
 * and come back unchanged, accents included.
 */
#include "texte/decodage.h"

#include <unicode/normalizer2.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>
#include <unicode/ustring.h>
#include <unicode/utf16.h>

#include "lexique/cp1252.h"

namespace texte {

namespace {

// The combining marks folded away: grave, acute, circumflex, macron, breve
// and diaeresis. Others (cedilla, ring, tilde...) stay on their letter.
bool EstAccentReplie(UChar32 c) {
  switch (c) {
    case 0x0300:
    case 0x0301:
    case 0x0302:
    case 0x0304:
    case 0x0306:
    case 0x0308:
      return true;
    default:
      return false;
  }
}

// Decomposing makes each accent a character of its own that can be skipped, and recomposing joins
// what stays: é becomes e, while ç comes back whole.
std::string Replie(const icu::UnicodeString& texte) {
  UErrorCode statut = U_ZERO_ERROR;
  const icu::Normalizer2* nfd = icu::Normalizer2::getNFDInstance(statut);
  const icu::Normalizer2* nfc = icu::Normalizer2::getNFCInstance(statut);
  icu::UnicodeString decompose;
  if (U_SUCCESS(statut)) decompose = nfd->normalize(texte, statut);
  icu::UnicodeString sans_accents;
  if (U_SUCCESS(statut)) {
    for (int32_t i = 0; i < decompose.length();) {
      const UChar32 c = decompose.char32At(i);
      if (!EstAccentReplie(c)) sans_accents.append(c);
      i += U16_LENGTH(c);
    }
  }
  icu::UnicodeString recompose;
  if (U_SUCCESS(statut)) recompose = nfc->normalize(sans_accents, statut);
  // Without normalisation data the text is kept as it came.
  const icu::UnicodeString& u = U_SUCCESS(statut) ? recompose : texte;

  std::string sortie;
  sortie.reserve(static_cast<size_t>(u.length()));
  int32_t i = 0;
  if (u.length() > 0 && u.char32At(0) == 0xFEFF) i = 1;
  while (i < u.length()) {
    const UChar32 c = u.char32At(i);
    i += U16_LENGTH(c);
    switch (c) {
      case 0x00E6:
        sortie += "ae";
        break;
      case 0x0153:
        sortie += "oe";
        break;
      case 0x00C6:
      case 0x0152: {
        // i is already past the ligature, so this looks at the next character: a capital gives
        // AENEAS, a small letter or the end of the text gives Ae.
        const bool capitale = i < u.length() && u_isupper(u.char32At(i));
        sortie += c == 0x00C6 ? 'A' : 'O';
        sortie += capitale ? 'E' : 'e';
        break;
      }
      default:
        sortie += lexique::Cp1252De(static_cast<char32_t>(c));
    }
  }
  return sortie;
}

bool EstUtf8Valide(std::string_view octets) {
  UErrorCode statut = U_ZERO_ERROR;
  int32_t longueur = 0;
  // With no output buffer this only measures and checks, so a buffer overflow status is normal and
  // not a sign of bad input.
  u_strFromUTF8(nullptr, 0, &longueur, octets.data(),
                static_cast<int32_t>(octets.size()), &statut);
  return statut != U_INVALID_CHAR_FOUND && statut != U_ILLEGAL_ARGUMENT_ERROR;
}

}  // namespace

TCodage CodageDe(std::string_view octets) {
  if (octets.size() >= 2) {
    const auto a = static_cast<unsigned char>(octets[0]);
    const auto b = static_cast<unsigned char>(octets[1]);
    if (a == 0xFF && b == 0xFE) return TCodage::Utf16LE;
    if (a == 0xFE && b == 0xFF) return TCodage::Utf16BE;
  }
  // Only the bytes before the first zero byte are judged; without one, find gives npos and the
  // whole text counts.
  const std::string_view texte = octets.substr(0, octets.find('\0'));
  bool haut = false;
  for (const char c : texte)
    haut = haut || static_cast<unsigned char>(c) >= 0x80;
  // Plain ASCII passes for Cp1252, being the same bytes. C3 A9 is valid UTF-8, but a lone E9
  // before a space is not and means Cp1252.
  return haut && EstUtf8Valide(texte) ? TCodage::Utf8 : TCodage::Cp1252;
}

std::string Cp1252DeUtf8Replie(std::string_view utf8) {
  return Replie(icu::UnicodeString::fromUTF8(
      icu::StringPiece(utf8.data(), static_cast<int32_t>(utf8.size()))));
}

std::string DecodeTexte(std::string_view octets) {
  const TCodage codage = CodageDe(octets);
  switch (codage) {
    case TCodage::Utf8:
      return Cp1252DeUtf8Replie(octets);
    case TCodage::Utf16LE:
    case TCodage::Utf16BE: {
      const bool le = codage == TCodage::Utf16LE;
      const std::string_view corps = octets.substr(2);
      icu::UnicodeString u;
      for (size_t k = 0; k + 1 < corps.size(); k += 2) {
        const auto a = static_cast<unsigned char>(corps[k]);
        const auto b = static_cast<unsigned char>(corps[k + 1]);
        u.append(static_cast<char16_t>(le ? a | (b << 8) : (a << 8) | b));
      }
      std::string sortie = Replie(u);
      // An odd last byte forms no unit and was left out of the loop; a question mark stands for
      // it.
      if (corps.size() % 2 != 0) sortie += '?';
      return sortie;
    }
    case TCodage::Cp1252:
      break;
  }
  return std::string(octets);
}

}  // namespace texte
