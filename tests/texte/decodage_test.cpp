#include "texte/decodage.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "lexique/erreurs.h"
#include "tests/efface.h"
#include "texte/mots.h"

namespace texte {
namespace {

// UTF-16 bytes of s, with the byte-order mark unless sans_marque.
std::string Utf16(const std::u16string& s, bool le, bool sans_marque = false) {
  std::string o = sans_marque ? "" : le ? "\xFF\xFE" : "\xFE\xFF";
  for (const char16_t c : s) {
    const char bas = static_cast<char>(c & 0xFF),
               haut = static_cast<char>(c >> 8);
    o += le ? bas : haut;
    o += le ? haut : bas;
  }
  return o;
}

// UTF-32 bytes of s, with the byte-order mark unless sans_marque.
std::string Utf32(const std::u32string& s, bool le, bool sans_marque = false) {
  std::string o;
  for (const char32_t c : (sans_marque ? U"" : U"\uFEFF") + s)
    for (int b = 0; b < 4; ++b)
      o += static_cast<char>(c >> (8 * (le ? b : 3 - b)));
  return o;
}

// The sentences of the bytes once decoded, each followed by "|".
std::string Phrases(const std::string& octets) {
  const TTexte t = TTexte::DepuisContenu(octets);
  std::string p;
  for (int i = 0; i < t.Compte(); ++i) p += std::string(t.Phrase(i)) + "|";
  return p;
}

TEST(Decodage, Codage) {
  const struct {
    const char* nom;
    std::string octets;
    TCodage codage;
  } cas[] = {
      {"ASCII", "Gallia est.", TCodage::Cp1252},
      {"UTF-8", "d\xC4\xAB" "v\xC4\xAB" "sa", TCodage::Utf8},
      {"UTF-8 with BOM", "\xEF\xBB\xBFGallia", TCodage::Utf8},
      {"Windows-1252 e acute", "R\xE9publique", TCodage::Cp1252},
      {"cut sequence", "d\xC4", TCodage::Cp1252},
      {"overlong", "\xC0\xAF", TCodage::Cp1252},
      {"surrogate", "\xED\xA0\x80", TCodage::Cp1252},
      // A stray byte in UTF-8: as many bad bytes as sequences is UTF-8
      // still, more is Windows-1252.
      {"one stray byte", "am\xC4\xAB" "cum Caf\xE9", TCodage::Utf8},
      {"stray overlong", "am\xC4\xAB" "cum \xC0\xAF", TCodage::Utf8},
      {"more bad bytes", "am\xC4\xAB" "cum Caf\xE9 \xE9t\xE9", TCodage::Cp1252},
      {"UTF-16LE", "\xFF\xFEG\0", TCodage::Utf16LE},
      {"UTF-16BE", "\xFE\xFF\0G", TCodage::Utf16BE},
      {"UTF-16LE without BOM", Utf16(u"Gallia \u0100", true, true), TCodage::Utf16LE},
      {"UTF-16BE without BOM", Utf16(u"Gallia \u0100", false, true), TCodage::Utf16BE},
      {"UTF-32LE", Utf32(U"Gallia", true), TCodage::Utf32LE},
      {"UTF-32BE", Utf32(U"Gallia", false), TCodage::Utf32BE},
  };
  for (const auto& c : cas) EXPECT_EQ(CodageDe(c.octets), c.codage) << c.nom;
}

// A NUL does not end the text unseen: outside UTF-16 and UTF-32 the bytes
// are refused, with where the NUL is and what the file probably is.
TEST(Decodage, OctetNulRefuse) {
  const struct {
    const char* nom;
    std::string octets;
    size_t position;
    std::string cause;  // the start of the message after the position
  } cas[] = {
      {"NUL in a text", std::string("Roma est.\0Alia.", 15), 9,
       "ce n'est sans doute pas un texte brut ; enregistrez-le en UTF-8 ou en "
       "Windows-1252."},
      {"NUL after bad UTF-8", std::string("d\xC4\xAB\0\xFF", 5), 3, "ce n'est"},
      {"UTF-32LE without BOM", Utf32(U"Gallia", true, true), 1,
       "c'est sans doute de l'UTF-32 sans marque d'ordre des octets"},
      {"UTF-32BE without BOM", Utf32(U"Gallia", false, true), 0,
       "c'est sans doute de l'UTF-32"},
      {"PDF", std::string("%PDF-1.4\n\0\0\x01", 12), 9,
       "c'est sans doute un document PDF"},
      {"docx", std::string("PK\x03\x04\x14\0\x06\0", 8), 5,
       "c'est sans doute un document de traitement de texte ou une archive"},
      {"one NUL at the end", std::string("Gallia est omnis.\0", 18), 17, "ce n'est"},
  };
  for (const auto& c : cas) {
    try {
      (void)DecodeTexte(c.octets);
      ADD_FAILURE() << c.nom << ": not refused";
    } catch (const ETexteBinaire& e) {
      EXPECT_EQ(e.Position(), c.position) << c.nom;
      const std::string debut = "il contient un octet nul \xE0 la position " +
                                std::to_string(c.position) +
                                " (compt\xE9" "e depuis 0) : ";
      EXPECT_EQ(std::string(e.what()).substr(0, debut.size() + c.cause.size()),
                debut + c.cause)
          << c.nom;
    }
  }
  // A NUL character in UTF-16 or UTF-32 is refused too.
  const struct {
    std::string octets;
    const char* message;
  } nuls[] = {
      {Utf16(std::u16string(u"ab\0c", 4), true),
       "ce texte en UTF-16 contient un caract\xE8re nul \xE0 la position 6 "
       "(compt\xE9" "e depuis 0)."},
      {Utf16(std::u16string(u"Roma\0", 5), false, true),
       "ce texte en UTF-16 contient un caract\xE8re nul \xE0 la position 8 "
       "(compt\xE9" "e depuis 0)."},
      {Utf32(std::u32string(U"a\0", 2), false),
       "ce texte en UTF-32 contient un caract\xE8re nul \xE0 la position 8 "
       "(compt\xE9" "e depuis 0)."},
  };
  for (const auto& c : nuls) {
    try {
      (void)DecodeTexte(c.octets);
      ADD_FAILURE() << c.message << ": not refused";
    } catch (const ETexteBinaire& e) {
      EXPECT_STREQ(e.what(), c.message);
    }
  }
}

TEST(Decodage, Repli) {
  const struct {
    const char* utf8;
    const char* cp1252;
  } cas[] = {
      {"d\xC4\xAB" "v\xC4\xAB" "sa in part\xC4\x93s tr\xC4\x93s",
       "divisa in partes tres"},       // macron
      {"R\xC5\x8Dm\xC4\x95", "Rome"},  // breve
      {"\xC3\xAF \xC5\xAA \xC3\xA9\xC3\xA0\xC3\xB4",
       "i U eao"},  // diaeresis, accents
      {"a\xCC\x84" "e\xCC\x86\xCC\x81", "ae"},  // combining marks
      {"\xC7\x9F", "a"},                          // a, diaeresis, macron
      {"\xC3\xA6" "des \xC5\x93" "nus", "aedes oenus"},
      {"\xC3\x86neas \xC3\x86" "DES \xC5\x92" "dipus \xC5\x92",
       "Aeneas AEDES Oedipus Oe"},
      {"\xC3\xA7 \xC3\xB1 \xC2\xAB \xE2\x80\x94 \xE2\x80\x99",
       "\xE7 \xF1 \xAB \x97 \x92"},
      {"\xEF\xBB\xBFGallia", "Gallia"},  // byte-order mark
      // Format characters are dropped: zero-width space, joiner and
      // non-joiner, direction marks and overrides, a byte-order mark
      // inside the text, a soft hyphen.
      {"ami\xE2\x80\x8B" "cum", "amicum"},
      {"a\xE2\x80\x8D" "b\xE2\x80\x8C" "c", "abc"},
      {"a\xE2\x80\x8E" "b\xE2\x80\x8F" "c\xE2\x80\xAE" "d\xE2\x80\xAC", "abcd"},
      {"ami\xEF\xBB\xBF" "cum", "amicum"},
      {"ami\xC2\xAD" "cum", "amicum"},
      // Compatibility characters become their letters.
      {"\xEF\xAC\x81lius", "filius"},                     // ligature fi
      {"\xEF\xBC\xB2\xEF\xBD\x8F\xEF\xBD\x8D\xEF\xBD\x81", "Roma"},  // full-width
      {"\xF0\x9D\x90\x91" "oma", "Roma"},                 // mathematical bold R
      {"\xC5\xBF" "ic", "sic"},                           // long s
      {"\xE2\x85\xAB", "XII"},                            // Roman numeral twelve
      {"\xE1\xBA\xA1" "b", "ab"},                         // a with dot below
      {"c\xCC\xA3" "d", "cd"},  // a mark no letter of the code page carries
      // The rest becomes a character that is neither a letter nor a mark;
      // spaces become blanks.
      {"\xCE\xB1 \xE2\x82\xB9 \xF0\x9F\x98\x80", "\xA4 \xA4 \xA4"},
      {"\xEF\xBC\x9F\xEF\xBC\x8E", "\xA4\xA4"},  // full-width ? and .
      {"a\xE2\x80\x89" "b\xE2\x80\xAF" "c", "a b c"},
      // A bad byte is read as a Windows-1252 character, folded like others.
      {"ab\xFF" "c", "abyc"},
      {"Caf\xE9", "Cafe"},
  };
  for (const auto& c : cas)
    EXPECT_EQ(Cp1252DeUtf8Replie(c.utf8), c.cp1252) << c.utf8;
}

// A character that is not a sentence mark, copied from a web page into a
// UTF-8 text, cuts neither a word nor a sentence; one stray byte does not
// make the text Windows-1252.
TEST(Decodage, PhrasesDesTextesDuWeb) {
  const struct {
    const char* nom;
    std::string octets;
    const char* phrases;
  } cas[] = {
      {"zero-width space", "Puella ami\xE2\x80\x8B" "cum amat.\n", "Puella amicum amat|"},
      {"left-to-right mark", "Puella ami\xE2\x80\x8E" "cum amat.\n", "Puella amicum amat|"},
      {"right-to-left mark", "Puella ami\xE2\x80\x8F" "cum amat.\n", "Puella amicum amat|"},
      {"right-to-left override", "Puella ami\xE2\x80\xAE" "cum amat.\n", "Puella amicum amat|"},
      {"BOM inside", "Puella ami\xEF\xBB\xBF" "cum amat.\n", "Puella amicum amat|"},
      {"ligature fi", "Puella \xEF\xAC\x81lium amat.\n", "Puella filium amat|"},
      {"full-width letter", "Puella amic\xEF\xBD\x95m amat.\n", "Puella amicum amat|"},
      {"astral letter", "Puella amic\xF0\x9D\x90\xAEm amat.\n", "Puella amicum amat|"},
      {"Greek letters", "Puella \xCE\xB1\xCE\xB2 amat.\n", "Puella \xA4\xA4 amat|"},
      {"one stray byte", "Puella am\xC4\xAB" "cum amat. Caf\xE9 uidet.\n",
       "Puella amicum amat| Cafe uidet|"},
      {"stray overlong", "Puella am\xC4\xAB" "cum amat. \xC0\xAF uidet.\n",
       "Puella amicum amat| A\xAF uidet|"},
      {"stray surrogate", "Puella am\xC4\xAB" "cum amat\xED\xA0\x80 uidet.\n",
       "Puella amicum amati\xA0\x80 uidet|"},
      {"cut sequence", "Puella am\xC4\xAB" "cum amat. \xE2\x80", "Puella amicum amat| a\x80|"},
  };
  for (const auto& c : cas) EXPECT_EQ(Phrases(c.octets), c.phrases) << c.nom;
}

// The learner is told once of the bad bytes, with where the first is.
TEST(Decodage, Avertissement) {
  const struct {
    std::string octets;
    const char* avertissement;
  } cas[] = {
      {"Puella am\xC4\xAB" "cum amat. Caf\xE9 uidet.\n",
       "Ce texte est en UTF-8 sauf un octet invalide, lu en Windows-1252 : "
       "position 24 du fichier (compt\xE9" "e depuis 0)."},
      {"Puella am\xC4\xAB" "cum amat\xC3\xA9 \xC3\xA9. \xC0\xAF uidet.\n",
       "Ce texte est en UTF-8 sauf 2 octets invalides, lus en Windows-1252 ; "
       "le premier est \xE0 la position 26 (compt\xE9" "e depuis 0)."},
      {"Puella am\xC4\xAB" "cum amat.", ""},
      {"Caf\xE9.", ""},
  };
  for (const auto& c : cas) {
    EXPECT_EQ(AvertissementDe(DecodeTexte(c.octets)), c.avertissement) << c.octets;
    const std::vector<std::string> a = TTexte::DepuisContenu(c.octets).Avertissements();
    EXPECT_EQ(a.empty() ? std::string() : a[0], c.avertissement) << c.octets;
  }
}

// A long text is folded a piece at a time; no piece ends where its last
// character still depends on the next: a combining mark stays with its
// letter, and Æ sees the capital after it.
TEST(Decodage, TexteLongEnMorceaux) {
  const struct {
    const char* debut;
    const char* motif;  // UTF-8, repeated
    const char* replie;
  } cas[] = {
      // The pieces hold 65,536 UTF-16 units: these starts put a unit end
      // right after a c, then right after an Æ.
      {"x", "c\xCC\xA7", "\xE7"},
      {"xyz", "\xC3\x86" "DES", "AEDES"},
  };
  for (const auto& c : cas) {
    std::string texte = c.debut, attendu = c.debut;
    for (int i = 0; i < 40000; ++i) {
      texte += c.motif;
      attendu += c.replie;
    }
    EXPECT_EQ(DecodeTexte(texte).Texte, attendu) << c.motif;
  }
}

TEST(Decodage, Utf16EtUtf32) {
  const std::u16string s = u"Gall\u012Ba est.\r\nSecunda \u00E6tas. \U0001F600";
  const std::string attendu = "Gallia est.\r\nSecunda aetas. \xA4";
  for (const bool le : {true, false}) {
    EXPECT_EQ(DecodeTexte(Utf16(s, le)).Texte, attendu) << le;
    EXPECT_EQ(DecodeTexte(Utf16(s, le, true)).Texte, attendu) << le;
    EXPECT_EQ(DecodeTexte(Utf32(U"Gall\u012Ba est.\r\nSecunda \u00E6tas. \U0001F600", le)).Texte,
              attendu)
        << le;
  }
  // A lone surrogate, a value past U+10FFFF and a last incomplete unit.
  EXPECT_EQ(DecodeTexte(Utf16(u"a\xD800" "b", true) + "c").Texte, "a\xA4" "b\xA4");
  EXPECT_EQ(DecodeTexte(Utf32(U"a", true) + std::string("\0\0\x11\0b\0", 6)).Texte,
            "a\xA4\xA4");
  // Windows-1252 bytes are read as they are.
  EXPECT_EQ(DecodeTexte("R\xE9publique").Texte, "R\xE9publique");
}

TEST(Decodage, TexteEnUtf8AvecMacrons) {
  const TTexte t(TABRIN_FIXTURES "/macrons-utf8.txt");
  ASSERT_EQ(t.Compte(), 3);
  EXPECT_EQ(t.Phrase(0),
            "Puellae rosas in horto legunt; Marcus, uilicus, aquam portat");
  EXPECT_EQ(t.Phrase(1), " Nauta Iuliam amat, sed Iulia nautam non amat");
  EXPECT_EQ(t.Phrase(2), " Aeneas et Oedipus poetae ignoti non sunt");
  EXPECT_TRUE(t.Avertissements().empty());
}

// Files in UTF-16 without a mark and in UTF-32 are read whole; a file
// holding a NUL otherwise is refused with the cause.
TEST(Decodage, Fichiers) {
  const std::string chemin = ::testing::TempDir() + "tabrin_utf16_" +
                             std::to_string(getpid()) + ".txt";
  const tests::TEfface efface{chemin};
  const struct {
    const char* nom;
    std::string octets;
    const char* phrases;
  } cas[] = {
      {"UTF-16BE", Utf16(u"D\u012Bc\u012B. Ven\u012B.", false), "Dici| Veni|"},
      {"UTF-16LE without BOM", Utf16(u"D\u012Bc\u012B. Ven\u012B.", true, true), "Dici| Veni|"},
      {"UTF-32LE", Utf32(U"D\u012Bc\u012B. Ven\u012B.", true), "Dici| Veni|"},
  };
  for (const auto& c : cas) {
    std::ofstream(chemin, std::ios::binary) << c.octets;
    const TTexte t(chemin);
    std::string p;
    for (int i = 0; i < t.Compte(); ++i) p += std::string(t.Phrase(i)) + "|";
    EXPECT_EQ(p, c.phrases) << c.nom;
  }
  std::ofstream(chemin, std::ios::binary) << Utf32(U"Dici.", true, true);
  try {
    const TTexte t(chemin);
    ADD_FAILURE() << "UTF-32 without BOM read";
  } catch (const lexique::EOuverture& e) {
    EXPECT_EQ(e.Cause().substr(0, 25), "il contient un octet nul ");
  }
}

TEST(Decodage, FichierDeReglages) {
  EXPECT_EQ(Utf8DeFichier(Utf16(u"[textes]\nt=D\u012Bc\u012B.txt\n", true)),
            "[textes]\nt=D\xC4\xAB" "c\xC4\xAB.txt\n");
  EXPECT_EQ(Utf8DeFichier(Utf16(u"[textes]\n", false, true)), "[textes]\n");
  EXPECT_EQ(Utf8DeFichier(Utf32(U"[a]", false)), "[a]");
  EXPECT_EQ(Utf8DeFichier("[textes]\nt=caf\xE9\n"), "[textes]\nt=caf\xE9\n");
  EXPECT_THROW((void)Utf8DeFichier(std::string("[textes]\0", 9)), ETexteBinaire);
}

}  // namespace
}  // namespace texte
