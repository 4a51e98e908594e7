/*
 * Checks how the encoding of a text is recognised and how its characters are brought down to plain
 * Windows-1252 letters. CodageDe is tried alone on short byte strings, then Cp1252DeUtf8Replie on
 * UTF-8, then DecodeTexte, which detects and converts in one call. The last test goes through
 * TTexte, from a file on disk to its sentences.
 */
#include "texte/decodage.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <string>

#include "texte/mots.h"

namespace texte {
namespace {

// UTF-16 bytes of s (ASCII and the BMP only), with the byte-order mark.
std::string Utf16(const std::u16string& s, bool le) {
  std::string o = le ? "\xFF\xFE" : "\xFE\xFF";
  for (const char16_t c : s) {
    // Each unit is cut into two bytes, and the byte order decides which goes first: U+012B is 2B
    // 01 in little-endian and 01 2B in big-endian. Surrogates pass through unchanged, one unit at
    // a time.
    const char bas = static_cast<char>(c & 0xFF),
               haut = static_cast<char>(c >> 8);
    o += le ? bas : haut;
    o += le ? haut : bas;
  }
  return o;
}

TEST(Decodage, Codage) {
  // Plain ASCII counts as Windows-1252, and so does any sequence that is not strict UTF-8. The
  // strings given with a length keep their NUL, and what follows it has no say: a bad byte there
  // does not undo UTF-8, nor do valid sequences there establish it. For UTF-16 the byte-order mark
  // is enough.
  const struct {
    const char* nom;
    std::string octets;
    TCodage codage;
  } cas[] = {
      {"ASCII", "Gallia est.", TCodage::Cp1252},
      {"UTF-8",
       "d\xC4\xAB"
       "v\xC4\xAB"
       "sa",
       TCodage::Utf8},
      {"UTF-8 with BOM", "\xEF\xBB\xBFGallia", TCodage::Utf8},
      {"Windows-1252 e acute", "R\xE9publique", TCodage::Cp1252},
      {"cut sequence", "d\xC4", TCodage::Cp1252},
      {"overlong", "\xC0\xAF", TCodage::Cp1252},
      {"surrogate", "\xED\xA0\x80", TCodage::Cp1252},
      {"UTF-16LE", "\xFF\xFEG\0", TCodage::Utf16LE},
      {"UTF-16BE", "\xFE\xFF\0G", TCodage::Utf16BE},
      {"bad bytes after NUL", std::string("d\xC4\xAB\0\xFF", 5), TCodage::Utf8},
      {"only high bytes after NUL", std::string("abc\0\xC4\xAB", 6),
       TCodage::Cp1252},
  };
  for (const auto& c : cas) EXPECT_EQ(CodageDe(c.octets), c.codage) << c.nom;
}

TEST(Decodage, Repli) {
  // Vowels lose their marks, while \xE7 and \xF1 keep theirs. A capital ligature follows the next
  // letter: "AE" before a capital, "Ae" otherwise, even at the end. A character with no equivalent
  // gives one "?" whatever its number of bytes. Some literals are cut so that a hexadecimal escape
  // does not take in the next letter.
  const struct {
    const char* utf8;
    const char* cp1252;
  } cas[] = {
      {"d\xC4\xAB"
       "v\xC4\xAB"
       "sa in part\xC4\x93s tr\xC4\x93s",
       "divisa in partes tres"},       // macron
      {"R\xC5\x8Dm\xC4\x95", "Rome"},  // breve
      {"\xC3\xAF \xC5\xAA \xC3\xA9\xC3\xA0\xC3\xB4",
       "i U eao"},  // diaeresis, accents
      {"a\xCC\x84"
       "e\xCC\x86\xCC\x81",
       "ae"},             // combining marks
      {"\xC7\x9F", "a"},  // a, diaeresis, macron
      {"\xC3\xA6"
       "des \xC5\x93"
       "nus",
       "aedes oenus"},
      {"\xC3\x86neas \xC3\x86"
       "DES \xC5\x92"
       "dipus \xC5\x92",
       "Aeneas AEDES Oedipus Oe"},
      {"\xC3\xA7 \xC3\xB1 \xC2\xAB \xE2\x80\x94 \xE2\x80\x99",
       "\xE7 \xF1 \xAB \x97 \x92"},
      {"\xCE\xB1 \xE2\x82\xB9 \xF0\x9F\x98\x80",
       "? ? ?"},                         // not in Windows-1252
      {"\xEF\xBB\xBFGallia", "Gallia"},  // byte-order mark
      {"ab\xFF"
       "c",
       "ab?c"},  // ill-formed byte
  };
  for (const auto& c : cas)
    EXPECT_EQ(Cp1252DeUtf8Replie(c.utf8), c.cp1252) << c.utf8;
}

TEST(Decodage, Utf16) {
  // The last character lies beyond the BMP and takes two units, yet must give a single "?".
  const std::u16string s = u"Gall\u012Ba est.\r\nSecunda \u00E6tas. \U0001F600";
  EXPECT_EQ(DecodeTexte(Utf16(s, true)), "Gallia est.\r\nSecunda aetas. ?");
  EXPECT_EQ(DecodeTexte(Utf16(s, false)), "Gallia est.\r\nSecunda aetas. ?");
  // A lone surrogate and a last odd byte.
  std::string faux = Utf16(
                         u"a\xD800"
                         "b",
                         true) +
                     "c";
  // The first "?" stands for the lone surrogate, the second for the final byte, which has no
  // partner to make a unit.
  EXPECT_EQ(DecodeTexte(faux), "a?b?");
  // Windows-1252 bytes are read as they are.
  EXPECT_EQ(DecodeTexte("R\xE9publique"), "R\xE9publique");
}

TEST(Decodage, TexteEnUtf8AvecMacrons) {
  const TTexte t(TABRIN_FIXTURES "/macrons-utf8.txt");
  ASSERT_EQ(t.Compte(), 3);
  EXPECT_EQ(t.Phrase(0),
            "Puellae rosas in horto legunt; Marcus, uilicus, aquam portat");
  // A sentence loses its full stop but keeps the space that follows the one before.
  EXPECT_EQ(t.Phrase(1), " Nauta Iuliam amat, sed Iulia nautam non amat");
  EXPECT_EQ(t.Phrase(2), " Aeneas et Oedipus poetae ignoti non sunt");
  const std::string chemin = ::testing::TempDir() + "tabrin_utf16_" +
                             std::to_string(getpid()) + ".txt";
  std::ofstream(chemin, std::ios::binary)
      << Utf16(u"D\u012Bc\u012B. Ven\u012B.", false);
  const TTexte u16(chemin);
  // Removed before the checks, so that a failing assertion leaves no file behind.
  std::remove(chemin.c_str());
  ASSERT_EQ(u16.Compte(), 2);
  EXPECT_EQ(u16.Phrase(1), " Veni");
}

}  // namespace
}  // namespace texte
