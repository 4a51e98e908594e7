/*
 * Builds small lexicon files in memory with TWriter, loads them with ChargeLexiqueMemoire, or with
 * ChargeLexique from disk, and checks the three tables that result: headwords, endings and
 * irregular forms. Each file holds three sections in a fixed order, each a count followed by its
 * items. The tests cover what sorting does to equal keys, what remains after a failed load, and
 * how long loaded texts live. One of them fills tables by hand with the same keys and uses them as
 * the reference for the loaded ones.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "lexique/ULex.h"
#include "lexique/flux.h"
#include "tests/lexique/modele.h"

namespace lexique {
namespace {

class TNotes : public TNotification {
 public:
  // Messages are kept in order of arrival and never cleared, so a test that loads several times
  // with one TNotes counts the failures of all its loads together.
  void Information(const std::string& m) override { messages.push_back(m); }
  std::vector<std::string> messages;
};

// The values are ints so that bytes above 0x7F can be listed without a narrowing error; the cast
// keeps the low eight bits.
std::string Octets(std::initializer_list<int> l) {
  std::string s;
  for (int o : l) s += static_cast<char>(o);
  return s;
}

// A file of three sections: two entries «amo» (A then B), one ending, one
// irregular form; the byte offsets where sections 2 and 3 start.
struct TFichier {
  std::string octets;
  // Lengths of the output measured between two sections: a file cut at debut3 holds the first two
  // sections whole and not even the count of the third.
  size_t debut2, debut3;
};

TFichier Exemple() {
  TWriter w;
  w.EcritEntier(3);
  w.EcritChaine("amo");
  TDonneesLexicales(17, -1, " A", "amau", "amat").Ecris(w);
  w.EcritChaine("amo");
  TDonneesLexicales(17, -1, " B", "", "").Ecris(w);
  w.EcritChaine("rosa");
  TDonneesLexicales(0, 1, " rose", "", "").Ecris(w);
  const size_t d2 = w.Octets().size();
  w.EcritEntier(2);
  w.EcritChaine("ma");
  w.EcritEntier(1);
  // An ending is its key, the number of its definitions, then the definitions. «si» below has a
  // count of 0 and nothing after it.
  TDef(0, 1, 0x44).Ecris(w);
  w.EcritChaine("si");
  w.EcritEntier(0);
  const size_t d3 = w.Octets().size();
  w.EcritEntier(2);
  w.EcritChaine("sum");
  w.EcritEntier(1);
  // A reading starts with its lemma, followed by two integers. The lemma equals the form here, but
  // the two are written separately.
  w.EcritChaine("sum");
  w.EcritEntier(0x8104840);
  w.EcritEntier(22);
  w.EcritChaine("nihil");
  w.EcritEntier(0);
  return {w.Octets(), d2, d3};
}

TEST(ChargeLexique, FichierComplet) {
  const TFichier f = Exemple();
  TTablesLexicales t;
  TNotes n;
  // Bytes after the third section are ignored. The joined string dies with this statement while
  // the tables are read below, so loaded texts must not point into the bytes the caller passed.
  ASSERT_TRUE(ChargeLexiqueMemoire(f.octets + "reste", t, n));
  EXPECT_TRUE(n.messages.empty());
  ASSERT_EQ(t.Lexique->Compte(), 3);
  EXPECT_EQ(t.Lexique->Objet(0).Sens, " B");  // equal headwords reversed
  EXPECT_EQ(t.Lexique->Objet(1).Sens, " A");
  // Only the first «amo» was written with a perfect, "amau"; the empty texts of the two other
  // entries add nothing to the index.
  EXPECT_EQ(t.Lexique->Parfaits().Compte(), 1);
  EXPECT_EQ(t.ListeDes->Compte(), 2);
  // An ending without definitions stays in its table, unlike an irregular form without readings.
  EXPECT_TRUE(t.ListeDes->Desinences(t.ListeDes->Cherche("si").position).empty());
  EXPECT_TRUE(t.ListeDes->Cherche("MA").trouve);
  ASSERT_EQ(t.ListeIrreg->Compte(), 1);  // a form with no readings is absent
  EXPECT_EQ(t.ListeIrreg->Definition(0, 0).Lemme, "sum");
  EXPECT_EQ(t.ListeIrreg->Definition(0, 0).Radical, 0);
}

TEST(ChargeLexique, TroisSectionsVides) {
  TTablesLexicales t;
  TNotes n;
  // Each pair is a tag 2 and a one-byte integer, here a count of 0.
  EXPECT_TRUE(ChargeLexiqueMemoire(Octets({2, 0, 2, 0, 2, 0}), t, n));
  EXPECT_TRUE(n.messages.empty());
  EXPECT_EQ(t.Lexique->Compte() + t.ListeDes->Compte() + t.ListeIrreg->Compte(), 0);
  TTablesLexicales u;
  // Negative counts load as empty sections: 2, FF is -1, and tag 4 takes four bytes, lowest first,
  // so 00 00 00 80 is -2^31.
  EXPECT_TRUE(ChargeLexiqueMemoire(Octets({2, 0xFF, 4, 0, 0, 0, 0x80, 2, 0}), u, n));
}

TEST(ChargeLexique, CoupeALaTroisiemeSectionGardeLesDesinences) {
  const TFichier f = Exemple();
  // Tries each proper prefix of the file, the empty one included. Whatever the cut, the load gives
  // one message and leaves no headword, stem or irregular form, even when the first section was
  // read whole.
  for (size_t coupe = 0; coupe < f.octets.size(); ++coupe) {
    TTablesLexicales t;
    TNotes n;
    EXPECT_FALSE(ChargeLexiqueMemoire(f.octets.substr(0, coupe), t, n)) << coupe;
    ASSERT_EQ(n.messages.size(), 1u);
    // The literal is split after \xE9 because a hexadecimal escape takes every hex digit that
    // follows it, and the «a» of "ation" is one.
    EXPECT_EQ(n.messages[0],
              "Lexique illisible ou absent.cr\xE9" "ation d'un nouveau lexique");
    EXPECT_EQ(t.Lexique->Compte(), 0) << coupe;
    EXPECT_EQ(t.Lexique->Radices().Compte() + t.Lexique->Parfaits().Compte(), 0);
    EXPECT_EQ(t.ListeIrreg->Compte(), 0) << coupe;
    // The endings stay once their own section has been read whole, so a cut at debut3 exactly
    // already gives 2.
    EXPECT_EQ(t.ListeDes->Compte(), coupe >= f.debut3 ? 2 : 0) << coupe;
  }
}

TEST(ChargeLexique, DesinencesEnDoubleEtTagInterdit) {
  TWriter w;
  w.EcritEntier(0);
  w.EcritEntier(2);
  w.EcritChaine("mura");
  w.EcritEntier(0);
  w.EcritChaine("MURA");
  w.EcritEntier(0);
  // The third section is present and empty, so the failure comes from the two equal keys and not
  // from a file cut short.
  w.EcritEntier(0);
  TTablesLexicales t;
  TNotes n;
  EXPECT_FALSE(ChargeLexiqueMemoire(w.Octets(), t, n));
  EXPECT_EQ(t.ListeDes->Compte(), 0);
  // Tag 19 stands where the first count is expected and is not accepted as an integer.
  EXPECT_FALSE(ChargeLexiqueMemoire(Octets({19, 0, 2, 0, 2, 0}), t, n));
  EXPECT_EQ(n.messages.size(), 2u);
}

TEST(ChargeLexique, IrregulieresDeCasseDifferenteEnUnGroupe) {
  TWriter w;
  w.EcritEntier(0);
  w.EcritEntier(0);
  w.EcritEntier(2);
  w.EcritChaine("Est");
  w.EcritEntier(1);
  w.EcritChaine("sum");
  w.EcritEntier(1);
  w.EcritEntier(22);
  w.EcritChaine("est");
  w.EcritEntier(1);
  w.EcritChaine("edo");
  w.EcritEntier(2);
  w.EcritEntier(19);
  TTablesLexicales t;
  TNotes n;
  ASSERT_TRUE(ChargeLexiqueMemoire(w.Octets(), t, n));
  ASSERT_EQ(t.ListeIrreg->Compte(), 1);
  EXPECT_EQ(t.ListeIrreg->Cle(0), "Est");
  ASSERT_EQ(t.ListeIrreg->Definitions(0).size(), 2u);
  EXPECT_EQ(t.ListeIrreg->Definition(0, 1).Lemme, "edo");
}

// What is copied or taken out of a loaded table (an entry's data, the
// irregular forms handed out by Extrait) outlives it, as the sanitizer
// build checks; the texts read back as they were written, accents and
// repeated lemmas included.
TEST(ChargeLexique, TextesDesTablesChargees) {
  TWriter w;
  w.EcritEntier(2);
  w.EcritChaine("amo");
  TDonneesLexicales(17, -1, " aimer, ch\xE9rir", "amau", "amat").Ecris(w);
  w.EcritChaine("rosa");
  // 300 bytes do not fit a one-byte length, so this text takes the long form of a string.
  TDonneesLexicales(0, 1, std::string(300, 'r'), "", "").Ecris(w);  // a long text
  w.EcritEntier(0);
  w.EcritEntier(3);
  for (const char* forme : {"es", "est", "sunt"}) {
    w.EcritChaine(forme);
    w.EcritEntier(2);
    for (const char* lemme : {"sum", "edo"}) {
      w.EcritChaine(lemme);
      w.EcritEntier(1);
      w.EcritEntier(22);
    }
  }
  TNotes n;
  TDonneesLexicales copie(0, 0, "", "", "");
  std::vector<TListeIrreg::TPaire> formes;
  {
    // The tables live only in this block: copie and formes are read after it, when the tables and
    // their memory are gone.
    TTablesLexicales t;
    ASSERT_TRUE(ChargeLexiqueMemoire(w.Octets(), t, n));
    ASSERT_EQ(t.Lexique->Compte(), 2);
    EXPECT_EQ(t.Lexique->Objet(0).Sens, " aimer, ch\xE9rir");
    EXPECT_EQ(t.Lexique->Objet(1).Sens, std::string(300, 'r'));
    EXPECT_EQ(modele::CanonDe(t.Lexique->Parfaits(), "amau").Item(0).Canon,
              "amo");
    EXPECT_EQ(modele::CanonDe(t.Lexique->Supins(), "amat").Item(0).Canon,
              "amo");
    copie = t.Lexique->Objet(0);
    ASSERT_EQ(t.ListeIrreg->Compte(), 3);
    for (int i = 0; i < 3; ++i) {
      EXPECT_EQ(t.ListeIrreg->Definition(i, 0).Lemme, "sum");
      EXPECT_EQ(t.ListeIrreg->Definition(i, 1).Lemme, "edo");
    }
    formes = t.ListeIrreg->Extrait();
  }
  EXPECT_EQ(copie.Sens, " aimer, ch\xE9rir");
  EXPECT_EQ(copie.Radicaux, "amau");
  ASSERT_EQ(formes.size(), 3u);
  EXPECT_EQ(formes[2].first, "sunt");
  ASSERT_EQ(formes[2].second->size(), 2u);
  EXPECT_EQ((*formes[2].second)[0].Lemme, "sum");
  EXPECT_EQ((*formes[2].second)[1].Lemme, "edo");
}

// A loaded table's objects can be changed, and given longer texts, like
// those of a table filled by hand; they go with the table (the sanitizer
// build sees any leak or double release).
TEST(ChargeLexique, TableChargeeModifieeLibereSesTextes) {
  const TFichier f = Exemple();
  TTablesLexicales t;
  TNotes n;
  ASSERT_TRUE(ChargeLexiqueMemoire(f.octets, t, n));
  t.Lexique->Objet(2).Sens = std::string(100, 's');
  // Adding a reading may make the loaded list move to new storage, with the reading it already
  // holds.
  t.ListeIrreg->Objet(0).emplace_back(1u, 22, std::string(100, 'l'));
  EXPECT_EQ(t.Lexique->Objet(2).Sens, std::string(100, 's'));
  EXPECT_EQ(t.ListeIrreg->Definition(0, 1).Lemme, std::string(100, 'l'));
  TTablesLexicales u;
  ASSERT_TRUE(ChargeLexiqueMemoire(f.octets, u, n));
  // The assignment releases the tables u had loaded and takes over the modified ones, which then
  // go with u.
  u = std::move(t);
}

TEST(ChargeLexique, EcrireEtRelireRenverseLesEgaux) {
  const TFichier f = Exemple();
  TTablesLexicales t;
  TNotes n;
  ASSERT_TRUE(ChargeLexiqueMemoire(f.octets, t, n));
  TTablesLexicales u;
  ASSERT_TRUE(ChargeLexiqueMemoire(OctetsDuLexique(t.Vue()), u, n));
  // The first load turns the file order A, B into B, A; writing follows the table order, and the
  // second load reverses it again to A, B.
  EXPECT_EQ(u.Lexique->Objet(0).Sens, " A");
  EXPECT_EQ(u.Lexique->Objet(1).Sens, " B");
  EXPECT_EQ(u.ListeDes->Compte(), 2);
  EXPECT_EQ(u.ListeIrreg->Compte(), 1);
}

// A file whose keys come in any order loads into the tables that Ajoute
// of each key in turn makes: equal headwords in the reverse of their order
// in the file, irregular forms of keys that compare equal in the group of
// the first, under its key, their readings in file order. Keys in
// descending order, all equal, or at random, each sorted once.
TEST(ChargeLexique, ClesDansToutOrdreCommeAjouteUneAUne) {
  enum TOrdre { kCroissant, kDecroissant, kEgales, kHasard };
  for (TOrdre ordre : {kCroissant, kDecroissant, kEgales, kHasard}) {
    SCOPED_TRACE("order " + std::to_string(ordre));
    // Seeded with the order's number, so each run draws the same keys.
    std::mt19937 alea(ordre);
    const int n = 300;
    auto cle = [&](int k) -> std::string {
      switch (ordre) {
        case kCroissant:
          return "k" + std::to_string(100000 + k);
        case kDecroissant:
          return "k" + std::to_string(100000 - k);
        case kEgales:
          return k % 2 ? "amo" : "Amo";
        case kHasard:
          break;
      }
      // Two letters out of a, b, A, B give 16 spellings but only 4 keys once case is ignored, so
      // 300 draws repeat keys often.
      return std::string(1, "abAB"[alea() % 4]) +
             std::string(1, "abAB"[alea() % 4]);
    };
    TWriter w;
    TLexique lexique;
    TListeIrreg irreg;
    w.EcritEntier(n);
    for (int k = 0; k < n; ++k) {
      // cle is called once per item and its result kept: at random, a second call would draw
      // another key, and the file and the reference table would differ.
      const std::string c = cle(k), sens = " sens " + std::to_string(k);
      w.EcritChaine(c);
      TDonneesLexicales(5, 0, sens, c + "r", "").Ecris(w);
      lexique.Ajoute(
          c, std::make_unique<TDonneesLexicales>(5, 0, sens, c + "r", ""));
    }
    // Runs after the last Ajoute, so that the stems of every entry are there to compare with the
    // loaded ones.
    lexique.PeupleRadicaux();
    w.EcritEntier(0);
    w.EcritEntier(n);
    for (int k = 0; k < n; ++k) {
      const std::string c = cle(k);
      w.EcritChaine(c);
      // k = 3 writes no reading, k = 4 writes "l4_0", k = 5 writes "l5_0" and "l5_1". Each lemma
      // is unique and so shows where its reading ended up.
      w.EcritEntier(k % 3);  // some forms without readings
      for (int j = 0; j < k % 3; ++j) {
        const std::string lemme =
            "l" + std::to_string(k) + "_" + std::to_string(j);
        w.EcritChaine(lemme);
        w.EcritEntier(k);
        w.EcritEntier(22);
        irreg.Ajoute(c, lemme, static_cast<uint32_t>(k), 22);
      }
    }
    TTablesLexicales t;
    TNotes notes;
    ASSERT_TRUE(ChargeLexiqueMemoire(w.Octets(), t, notes));
    ASSERT_EQ(t.Lexique->Compte(), lexique.Compte());
    for (int i = 0; i < lexique.Compte(); ++i) {
      ASSERT_EQ(t.Lexique->Cle(i), lexique.Cle(i)) << i;
      // The number in each meaning tells apart entries whose headwords are spelled alike.
      ASSERT_EQ(t.Lexique->Objet(i).Sens, lexique.Objet(i).Sens) << i;
    }
    const TRadicaux& radices = t.Lexique->Radices();
    ASSERT_EQ(radices.Compte(), lexique.Radices().Compte());
    for (int i = 0; i < radices.Compte(); ++i) {
      ASSERT_EQ(radices.Cle(i), lexique.Radices().Cle(i)) << i;
      ASSERT_EQ(radices.Objet(i).Numero, lexique.Radices().Objet(i).Numero)
          << i;
    }
    ASSERT_EQ(t.ListeIrreg->Compte(), irreg.Compte());
    for (int i = 0; i < irreg.Compte(); ++i) {
      ASSERT_EQ(t.ListeIrreg->Cle(i), irreg.Cle(i)) << i;
      ASSERT_EQ(t.ListeIrreg->Definitions(i).size(),
                irreg.Definitions(i).size())
          << i;
      for (size_t j = 0; j < irreg.Definitions(i).size(); ++j)
        ASSERT_EQ(t.ListeIrreg->Definitions(i)[j].Lemme,
                  irreg.Definitions(i)[j].Lemme)
            << i;
      EXPECT_EQ(t.ListeIrreg->Position(irreg.Cle(i)), i);
    }
  }
}

// Endings in any order: a key that compares equal to an earlier one fails
// the load, wherever the two stand.
TEST(ChargeLexique, DesinencesDansToutOrdre) {
  const std::vector<std::pair<std::vector<std::string>, bool>> cas = {
      {{"su", "mu", "a", "ma"}, true},
      {{"su", "mu", "a", "MU"}, false},
      {{"b", "a", "B"}, false},
  };
  for (const auto& [cles, bon] : cas) {
    TWriter w;
    w.EcritEntier(0);
    w.EcritEntier(static_cast<int32_t>(cles.size()));
    for (const std::string& c : cles) {
      w.EcritChaine(c);
      w.EcritEntier(0);
    }
    w.EcritEntier(0);
    TTablesLexicales t;
    TNotes notes;
    EXPECT_EQ(ChargeLexiqueMemoire(w.Octets(), t, notes), bon) << cles.back();
    // The checks below describe the one list that loads, sorted as a, ma, mu, su; another list
    // expected to load would need its own.
    if (!bon) continue;
    ASSERT_EQ(t.ListeDes->Compte(), 4);
    EXPECT_EQ(t.ListeDes->Cle(0), "a");
    EXPECT_EQ(t.ListeDes->Cle(3), "su");
    // The capital A reaches the node of «a», key 0: the walk down the tree ignores case too.
    EXPECT_EQ(
        t.ListeDes->CleDuNoeud(t.ListeDes->Enfant(TListeDes::kRacine, 'A')), 0);
  }
}

// 200,000 headwords in descending order, the worst order for insertions
// one by one, and 200,000 of one headword: each is sorted once.
TEST(ChargeLexique, DeuxCentMilleEntreesDecroissantesOuEgales) {
  for (const bool egales : {false, true}) {
    const int n = 200000;
    TWriter w;
    w.EcritEntier(n);
    for (int k = 0; k < n; ++k) {
      // The numbers run from 9000000 down to 8800001, all of seven digits, so their order as text
      // is their order as numbers.
      w.EcritChaine(egales ? std::string("amo")
                           : "k" + std::to_string(9000000 - k));
      TDonneesLexicales(17, -1, std::to_string(k), "", "").Ecris(w);
    }
    w.EcritEntier(0);
    w.EcritEntier(0);
    TTablesLexicales t;
    TNotes notes;
    ASSERT_TRUE(ChargeLexiqueMemoire(w.Octets(), t, notes));
    ASSERT_EQ(t.Lexique->Compte(), n);
    // Ascending headwords are the last written first; equal ones too.
    EXPECT_EQ(t.Lexique->Objet(0).Sens, std::to_string(n - 1)) << egales;
    EXPECT_EQ(t.Lexique->Objet(n - 1).Sens, "0") << egales;
    // Among equal headwords the first position is returned, 0. Otherwise "k9000000", written first
    // and the greatest, stands last, at 199999.
    EXPECT_EQ(t.Lexique->PremiereVedette(egales ? "amo" : "k9000000"),
              egales ? 0 : n - 1);
  }
}

class ChargeFichier : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process number keeps test programs running at the same time off each other's file.
    chemin_ = ::testing::TempDir() + "tabrin_chargement_" +
              std::to_string(getpid()) + ".lex";
  }
  void TearDown() override { std::remove(chemin_.c_str()); }
  void Ecris(const std::string& octets) {
    // The stream is a temporary, closed at the end of the statement, so the bytes are on file
    // before the loader opens it.
    std::ofstream(chemin_, std::ios::binary) << octets;
  }
  std::string chemin_;
};

TEST_F(ChargeFichier, DepuisUnFichierEtAbsent) {
  Ecris(Exemple().octets);
  TTablesLexicales t;
  TNotes n;
  EXPECT_TRUE(ChargeLexique(chemin_, t, n));
  EXPECT_EQ(t.Lexique->Compte(), 3);
  TTablesLexicales u;
  EXPECT_FALSE(ChargeLexique(chemin_ + ".absent", u, n));
  EXPECT_EQ(n.messages.size(), 1u);
  // A failed load still leaves a table to query, empty and not null.
  EXPECT_EQ(u.Lexique->Compte(), 0);
}

TEST_F(ChargeFichier, FichierTenuParUnAutre) {
  Ecris(Exemple().octets);
  const int fd = open(chemin_.c_str(), O_RDONLY);
  ASSERT_EQ(flock(fd, LOCK_EX), 0);
  TTablesLexicales t;
  TNotes n;
  // The loader gives up at once when the lock is held; if it waited, this call would never return,
  // since the lock is released only below.
  EXPECT_FALSE(ChargeLexique(chemin_, t, n));
  close(fd);
  EXPECT_TRUE(ChargeLexique(chemin_, t, n));
}

TEST_F(ChargeFichier, LongueurEnormeSansAllouer) {
  // Entry count 1, then a headword of tag 12 claiming 2^31 - 1 bytes.
  Ecris(Octets({2, 1, 12, 0xFF, 0xFF, 0xFF, 0x7F}) + std::string(13, 'a'));
  TTablesLexicales t;
  TNotes n;
  EXPECT_FALSE(ChargeLexique(chemin_, t, n));
  EXPECT_EQ(n.messages.size(), 1u);
}

TEST(Globales, ChargeEtVue) {
  TNotes n;
  EXPECT_FALSE(ChargeLexique("/inexistant/dorvantica.lex", n));
  // This overload fills the global tables. They must exist even after a failure, since
  // TablesGlobales gives access to them on the next line.
  ASSERT_TRUE(Lexique && ListeDes && ListeIrreg);
  EXPECT_EQ(TablesGlobales().Lexique.Compte(), 0);
}

}  // namespace
}  // namespace lexique
