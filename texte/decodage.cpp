#include "texte/decodage.h"

#include <unicode/normalizer2.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>
#include <unicode/utf16.h>
#include <unicode/utf8.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>

#include "lexique/cp1252.h"

namespace texte {

namespace {

// The combining marks folded away: grave, acute, circumflex, macron, breve
// and diaeresis. Others (cedilla, ring, tilde...) stay on their letter
// when Windows-1252 has the two together.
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

bool EstMarqueCombinante(UChar32 c) {
  const int8_t type = u_charType(c);
  return type == U_NON_SPACING_MARK || type == U_ENCLOSING_MARK;
}

// Unicode text folded into Windows-1252 and appended to a string, a piece
// at a time so that memory stays a small multiple of the text. A piece is
// normalised on its own: it is cut only before a character that nothing
// before it combines with (Coupe). Single-threaded; the string is the
// caller's and must outlive the fold.
class TRepli {
 public:
  explicit TRepli(std::string& sortie) : sortie_(sortie) {
    UErrorCode statut = U_ZERO_ERROR;
    nfd_ = icu::Normalizer2::getNFDInstance(statut);
    nfc_ = icu::Normalizer2::getNFCInstance(statut);
    nfkd_ = icu::Normalizer2::getNFKDInstance(statut);
    // Without normalisation data the text is folded as it comes.
    if (U_FAILURE(statut)) nfd_ = nfc_ = nfkd_ = nullptr;
  }

  void Ajoute(UChar32 c) {
    if (morceau_.length() >= kMorceau && Coupe(c)) Ecoule(c);
    morceau_.append(c);
  }
  void Termine() { Ecoule(0); }

 private:
  static constexpr int32_t kMorceau = 1 << 16;  // UTF-16 units

  // Whether a piece may end before c: nothing before c combines with it
  // or with what follows, under either normalisation, and c is not a
  // format character, whose dropping could bring letters together.
  bool Coupe(UChar32 c) const {
    if (c < 0x80) return true;
    return nfd_ && u_charType(c) != U_FORMAT_CHAR &&
           nfd_->hasBoundaryBefore(c) && nfc_->hasBoundaryBefore(c);
  }

  // s normalised by n; s itself without n or when it fails.
  static icu::UnicodeString Normalise(const icu::Normalizer2* n,
                                      const icu::UnicodeString& s) {
    if (!n) return s;
    UErrorCode statut = U_ZERO_ERROR;
    icu::UnicodeString r = n->normalize(s, statut);
    return U_SUCCESS(statut) ? r : s;
  }

  // The piece, decomposed, without the accents folded away and the format
  // characters, recomposed; suivant is the character after it (0 at the
  // end of the text).
  void Ecoule(UChar32 suivant) {
    const icu::UnicodeString decompose = Normalise(nfd_, morceau_);
    icu::UnicodeString garde;
    for (int32_t i = 0; i < decompose.length();) {
      const UChar32 c = decompose.char32At(i);
      i += U16_LENGTH(c);
      if (!EstAccentReplie(c) && u_charType(c) != U_FORMAT_CHAR) garde.append(c);
    }
    const icu::UnicodeString u = Normalise(nfc_, garde);
    for (int32_t i = 0; i < u.length();) {
      const UChar32 c = u.char32At(i);
      i += U16_LENGTH(c);
      Ecrit(c, i < u.length() ? u.char32At(i) : suivant);
    }
    morceau_.remove();
  }

  // Appends the Windows-1252 form of c (æ, œ, Æ and Œ as two letters, the
  // case of the second after suivant's); false when c has none.
  static bool Forme(UChar32 c, UChar32 suivant, std::string& sortie) {
    switch (c) {
      case 0x00E6:
        sortie += "ae";
        return true;
      case 0x0153:
        sortie += "oe";
        return true;
      case 0x00C6:
      case 0x0152:
        sortie += c == 0x00C6 ? 'A' : 'O';
        sortie += u_isupper(suivant) ? 'E' : 'e';
        return true;
      default: {
        const char b = lexique::Cp1252De(static_cast<char32_t>(c));
        if (b == '?' && c != '?') return false;
        sortie += b;
        return true;
      }
    }
  }

  void Ecrit(UChar32 c, UChar32 suivant) {
    if (Forme(c, suivant, sortie_)) return;
    // A combining mark that stayed apart from its letter: the letter
    // alone is kept.
    if (EstMarqueCombinante(c)) return;
    if (AjouteCompatible(c, suivant)) return;
    sortie_ += u_isUWhiteSpace(c) ? ' ' : kSubstitut;
  }

  // The compatibility form of c without its marks, when it is made of
  // letters and digits that Windows-1252 has: ﬁ, Ｒ, 𝐫, ſ, Ⅻ.
  bool AjouteCompatible(UChar32 c, UChar32 suivant) {
    const icu::UnicodeString k = Normalise(nfkd_, icu::UnicodeString(c));
    icu::UnicodeString lettres;
    for (int32_t i = 0; i < k.length();) {
      const UChar32 l = k.char32At(i);
      i += U16_LENGTH(l);
      if (!EstMarqueCombinante(l)) lettres.append(l);
    }
    if (lettres.isEmpty() || lettres == icu::UnicodeString(c)) return false;
    std::string forme;
    for (int32_t i = 0; i < lettres.length();) {
      const UChar32 l = lettres.char32At(i);
      i += U16_LENGTH(l);
      if (!u_isalpha(l) && !u_isdigit(l)) return false;
      if (!Forme(l, i < lettres.length() ? lettres.char32At(i) : suivant, forme))
        return false;
    }
    sortie_ += forme;
    return true;
  }

  std::string& sortie_;
  const icu::Normalizer2* nfd_;
  const icu::Normalizer2* nfc_;
  const icu::Normalizer2* nfkd_;
  icu::UnicodeString morceau_;
};

const uint8_t* Octets(std::string_view s) {
  return reinterpret_cast<const uint8_t*>(s.data());
}

// Each character of UTF-8 bytes, given to f(c) in order; a byte that is
// not well-formed UTF-8 is read as its Windows-1252 character and also
// given to invalide(position).
template <typename F, typename G>
void PourChaqueCaractereUtf8(std::string_view s, F&& f, G&& invalide) {
  const uint8_t* o = Octets(s);
  const auto n = static_cast<int64_t>(s.size());
  for (int64_t i = 0; i < n;) {
    if (o[i] < 0x80) {
      f(static_cast<UChar32>(o[i++]));
      continue;
    }
    // U8_NEXT reads at most four bytes from i, within the int32 range.
    const int32_t reste =
        static_cast<int32_t>(std::min<int64_t>(n - i, 4));
    int32_t k = 0;
    UChar32 c;
    U8_NEXT(o + i, k, reste, c);
    if (c < 0) {
      invalide(static_cast<size_t>(i));
      c = static_cast<UChar32>(lexique::UnicodeDe(o[i]));
      k = 1;
    }
    f(c);
    i += k;
  }
}

bool EstUtf16(TCodage c) {
  return c == TCodage::Utf16LE || c == TCodage::Utf16BE;
}
bool EstUtf32(TCodage c) {
  return c == TCodage::Utf32LE || c == TCodage::Utf32BE;
}

size_t LongueurMarque(TCodage codage, std::string_view octets) {
  const auto o = Octets(octets);
  switch (codage) {
    case TCodage::Utf32LE:
    case TCodage::Utf32BE:
      return 4;
    case TCodage::Utf16LE:
      return octets.size() >= 2 && o[0] == 0xFF && o[1] == 0xFE ? 2 : 0;
    case TCodage::Utf16BE:
      return octets.size() >= 2 && o[0] == 0xFE && o[1] == 0xFF ? 2 : 0;
    default:
      return 0;
  }
}

std::string Position(size_t position) {
  return "\xE0 la position " + std::to_string(position) +
         " (compt\xE9" "e depuis 0)";
}

// Each character of UTF-16 or UTF-32 bytes after their byte-order mark,
// given to f(c). A lone surrogate, a value above U+10FFFF or an incomplete
// last unit is given as U+FFFD. Throws ETexteBinaire on a NUL character.
template <typename F>
void PourChaqueCaractereUnicode(std::string_view octets, TCodage codage, F&& f) {
  const uint8_t* o = Octets(octets);
  const size_t n = octets.size();
  size_t i = LongueurMarque(codage, octets);
  const bool le = codage == TCodage::Utf16LE || codage == TCodage::Utf32LE;
  const size_t largeur = EstUtf32(codage) ? 4 : 2;
  auto unite = [&](size_t k) -> uint32_t {
    uint32_t u = 0;
    for (size_t b = 0; b < largeur; ++b)
      u |= static_cast<uint32_t>(o[k + b]) << (8 * (le ? b : largeur - 1 - b));
    return u;
  };
  for (; i + largeur <= n; i += largeur) {
    uint32_t c = unite(i);
    if (largeur == 2 && U16_IS_LEAD(c) && i + 4 <= n && U16_IS_TRAIL(unite(i + 2))) {
      c = U16_GET_SUPPLEMENTARY(c, unite(i + 2));
      i += 2;
    }
    if (c == 0)
      throw ETexteBinaire(std::string("ce texte en UTF-") +
                              (largeur == 2 ? "16" : "32") +
                              " contient un caract\xE8re nul " + Position(i) +
                              ".",
                          i);
    if (c > 0x10FFFF || U_IS_SURROGATE(c)) c = 0xFFFD;
    f(static_cast<UChar32>(c));
  }
  if (i < n) f(0xFFFD);
}

// Whether bytes holding a NUL look like UTF-32 of mostly BMP text without
// a byte-order mark: the top byte of each unit NUL and most second bytes.
bool EstUtf32SansMarque(std::string_view octets) {
  const size_t unites = octets.size() / 4;
  if (unites == 0 || octets.size() % 4 != 0) return false;
  std::array<size_t, 4> nuls{};
  for (size_t i = 0; i < octets.size(); ++i) nuls[i % 4] += octets[i] == '\0';
  return (nuls[3] == unites && nuls[2] * 2 >= unites) ||
         (nuls[0] == unites && nuls[1] * 2 >= unites);
}

bool EstAsciiDeTexte(uint8_t o) {
  return (o >= 0x20 && o < 0x7F) || o == '\t' || o == '\n' || o == '\r';
}

// UTF-16 of mostly ASCII text without a byte-order mark: in most units one
// byte is NUL and the other an ASCII character of text; a U+xx00
// character here and there has a NUL the other way round.
std::optional<TCodage> Utf16SansMarque(std::string_view octets) {
  const uint8_t* o = Octets(octets);
  size_t le = 0, be = 0;
  for (size_t i = 0; i + 1 < octets.size(); i += 2) {
    le += EstAsciiDeTexte(o[i]) && o[i + 1] == 0;
    be += o[i] == 0 && EstAsciiDeTexte(o[i + 1]);
  }
  const size_t unites = octets.size() / 2;
  if (le > 0 && le * 4 >= unites && be * 4 <= le) return TCodage::Utf16LE;
  if (be > 0 && be * 4 >= unites && le * 4 <= be) return TCodage::Utf16BE;
  return std::nullopt;
}

}  // namespace

TCodage CodageDe(std::string_view octets) {
  const uint8_t* o = Octets(octets);
  const size_t n = octets.size();
  if (n >= 4 && o[0] == 0xFF && o[1] == 0xFE && o[2] == 0 && o[3] == 0)
    return TCodage::Utf32LE;
  if (n >= 4 && o[0] == 0 && o[1] == 0 && o[2] == 0xFE && o[3] == 0xFF)
    return TCodage::Utf32BE;
  if (n >= 2 && o[0] == 0xFF && o[1] == 0xFE) return TCodage::Utf16LE;
  if (n >= 2 && o[0] == 0xFE && o[1] == 0xFF) return TCodage::Utf16BE;

  const size_t nul = octets.find('\0');
  if (nul != std::string_view::npos) {
    const char* probable = nullptr;
    if (octets.starts_with("%PDF"))
      probable = "c'est sans doute un document PDF";
    else if (octets.starts_with("PK\x03\x04"))
      probable = "c'est sans doute un document de traitement de texte ou une "
                 "archive (.docx, .odt, .zip)";
    else if (EstUtf32SansMarque(octets))
      probable = "c'est sans doute de l'UTF-32 sans marque d'ordre des octets";
    else if (const std::optional<TCodage> utf16 = Utf16SansMarque(octets))
      return *utf16;
    else
      probable = "ce n'est sans doute pas un texte brut";
    throw ETexteBinaire("il contient un octet nul " + Position(nul) + " : " +
                            probable +
                            " ; enregistrez-le en UTF-8 ou en Windows-1252.",
                        nul);
  }

  // A run of bad bytes is one fault: a surrogate or an overlong form is
  // several bytes that no sequence starts. Bad bytes are given as
  // characters of 0x80 or more too.
  size_t hauts = 0, invalides = 0, fautes = 0, apres_faute = 0;
  PourChaqueCaractereUtf8(
      octets, [&](UChar32 c) { hauts += c >= 0x80; },
      [&](size_t position) {
        ++invalides;
        if (fautes == 0 || position != apres_faute) ++fautes;
        apres_faute = position + 1;
      });
  const size_t sequences = hauts - invalides;
  return sequences > 0 && fautes <= sequences ? TCodage::Utf8
                                              : TCodage::Cp1252;
}

TTexteDecode DecodeTexte(std::string octets) {
  TTexteDecode d;
  d.Codage = CodageDe(octets);
  if (d.Codage == TCodage::Cp1252) {
    d.Texte = std::move(octets);
    return d;
  }
  d.Texte.reserve(octets.size());
  TRepli repli(d.Texte);
  auto ajoute = [&repli](UChar32 c) { repli.Ajoute(c); };
  if (d.Codage == TCodage::Utf8) {
    PourChaqueCaractereUtf8(octets, ajoute, [&d](size_t position) {
      if (d.OctetsInvalides++ == 0) d.PremierInvalide = position;
    });
  } else {
    PourChaqueCaractereUnicode(octets, d.Codage, ajoute);
  }
  repli.Termine();
  return d;
}

std::string AvertissementDe(const TTexteDecode& d) {
  if (d.OctetsInvalides == 0) return {};
  if (d.OctetsInvalides == 1)
    return "Ce texte est en UTF-8 sauf un octet invalide, lu en Windows-1252 "
           ": position " +
           std::to_string(d.PremierInvalide) +
           " du fichier (compt\xE9" "e depuis 0).";
  return "Ce texte est en UTF-8 sauf " + std::to_string(d.OctetsInvalides) +
         " octets invalides, lus en Windows-1252 ; le premier est " +
         Position(d.PremierInvalide) + ".";
}

std::string Cp1252DeUtf8Replie(std::string_view utf8) {
  std::string sortie;
  sortie.reserve(utf8.size());
  TRepli repli(sortie);
  PourChaqueCaractereUtf8(
      utf8, [&repli](UChar32 c) { repli.Ajoute(c); }, [](size_t) {});
  repli.Termine();
  return sortie;
}

std::string Utf8DeFichier(std::string octets) {
  const TCodage codage = CodageDe(octets);
  if (!EstUtf16(codage) && !EstUtf32(codage)) return octets;
  icu::UnicodeString u;
  PourChaqueCaractereUnicode(octets, codage,
                             [&u](UChar32 c) { u.append(c); });
  std::string sortie;
  return u.toUTF8String(sortie);
}

}  // namespace texte
