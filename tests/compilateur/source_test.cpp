// The strict reader of the compiler's sources, on bytes.

#include "compilateur/source.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using compilateur::LitSource;
using compilateur::TLigneSource;

// Each line as "N:texte" or "N!faute".
std::vector<std::string> Lignes(const std::string& octets) {
  std::vector<std::string> r;
  // A line with a fault shows only that fault, never its text; an empty line without one gives a
  // bare "2:".
  for (const TLigneSource& l : LitSource(octets))
    r.push_back(std::to_string(l.Numero) + (l.Faute.empty() ? ":" + l.Texte : "!" + l.Faute));
  return r;
}

using V = std::vector<std::string>;

// A last LF closes its line and opens no other, so "a\nb\n" and "a\nb" both give two lines, and
// empty input gives none. The UTF-8 input comes out in Windows-1252, one byte per character: the
// three bytes E2 82 AC become 0x80. A BOM at the very start is dropped and does not count as text.
TEST(LitSource, LignesEtFinsDeLigne) {
  struct Cas {
    const char* nom;
    std::string octets;
    V lignes;
  } cas[] = {
      {"vide", "", {}},
      {"LF", "a\n\nb\n", {"1:a", "2:", "3:b"}},
      {"CR LF", "a\r\nb\r\n", {"1:a", "2:b"}},
      {"sans fin", "a\nb", {"1:a", "2:b"}},
      {"UTF-8", "ros\xC3\xA6\t\xE2\x82\xAC\xC5\x93\n", {"1:ros\xE6\t\x80\x9C"}},
      {"BOM au debut", "\xEF\xBB\xBF# x\na\n", {"1:# x", "2:a"}},
      {"point d'interrogation", "quis?\n", {"1:quis?"}},
  };
  for (const Cas& c : cas) EXPECT_EQ(Lignes(c.octets), c.lignes) << c.nom;
}

// A fault spoils its own line only: the lines after it are all read.
TEST(LitSource, FautesAvecColonneEtSuiteLue) {
  struct Cas {
    const char* nom;
    std::string octets;
    // Only the start of the message is compared, so a case may leave out the column or the byte.
    const char* faute;  // of line 2
  } cas[] = {
      {"NUL", std::string("a\nam\0o\nb\n", 9), "octet nul en colonne 3"},
      {"CR seul", "a\nam\ro\nb\n", "retour chariot (CR) isolé en colonne 3"},
      {"CR final", "a\nam\r\r\nb\n", "retour chariot (CR) isolé en colonne 3"},
      {"continuation seule", "a\nam\x80o\nb\n", "séquence UTF-8 invalide en colonne 3 (octet 0x80)"},
      {"Latin-1", "a\nros\xE9\nb\n", "séquence UTF-8 invalide en colonne 4 (octet 0xE9)"},
      {"coupee", "a\nros\xC3\nb\n", "séquence UTF-8 invalide en colonne 4 (octet 0xC3)"},
      {"trop longue", "a\n\xC1\xA1\nb\n", "séquence UTF-8 invalide en colonne 1 (octet 0xC1)"},
      {"longue en trois", "a\n\xE0\x81\xA1\nb\n", "séquence UTF-8 invalide en colonne 1"},
      {"surrogat", "a\n\xED\xA0\x80\nb\n", "séquence UTF-8 invalide en colonne 1 (octet 0xED)"},
      {"hors Unicode", "a\n\xF4\x90\x80\x80\nb\n", "séquence UTF-8 invalide en colonne 1"},
      {"macron", "a\nzz\xC4\x81mo\nb\n",
       "caractère U+0101 («\xC4\x81») sans équivalent en Windows-1252, en colonne 3"},
      {"BOM au milieu", "a\n\xEF\xBB\xBF" "b\nb\n", "caractère U+FEFF"},
      {"C1 sans forme", "a\n\xC2\x80\nb\n", "caractère U+0080"},
  };
  for (const Cas& c : cas) {
    const std::vector<TLigneSource> l = LitSource(c.octets);
    // Stops the test before l[1] and l[2] are read when the count is wrong.
    ASSERT_EQ(l.size(), 3u) << c.nom;
    EXPECT_EQ(l[0].Texte, "a") << c.nom;
    EXPECT_EQ(l[1].Numero, 2) << c.nom;
    // With position 0, rfind can match only at the very start, so 0 means that the message begins
    // with the expected words.
    EXPECT_EQ(l[1].Faute.rfind(c.faute, 0), 0u) << c.nom << ": " << l[1].Faute;
    // A faulty line keeps its place and number but gives no text, not even the part before the
    // fault.
    EXPECT_EQ(l[1].Texte, "") << c.nom;
    EXPECT_EQ(l[2].Numero, 3) << c.nom;
    EXPECT_EQ(l[2].Texte, "b") << c.nom;
    EXPECT_EQ(l[2].Faute, "") << c.nom;
  }
}

}  // namespace
