#include "texte/suivi.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "lexique/cp1252.h"
#include "lexique/fichier.h"
#include "tests/fabrique.h"
#include "texte/mots.h"

namespace texte {
namespace {

using tests::TTablesTest;

// "rosa" and "puella" are hidden (nouns), "et" and "Marcus" shown.
class TSuiviTest : public ::testing::Test {
 protected:
  TSuiviTest() {
    tables_.Entree({"rosa", 0, 1, "", "", " rose"})
        .Entree({"puella", 0, 1, "", "", " jeune fille"})
        .Entree({"et", 30, -1, "", "", " et"});
  }
  TPhrase Phrase(const char* texte) { return TPhrase(texte, tables_.Vue()); }
  TTablesTest tables_;
};

TEST_F(TSuiviTest, LacuneVoisine) {
  // Hidden: 0, 2 and 5.
  TPhrase p = Phrase("rosa et puella et Marcus rosa");
  const struct {
    int courant;
    bool en_avant;
    int attendu;
  } cas[] = {
      {-1, true, 0}, {-1, false, 5}, {0, true, 2},  {2, true, 5},
      {5, true, 0},  {0, false, 5},  {5, false, 2}, {1, true, 2},
      {3, false, 2}, {4, true, 5},   {1, false, 0},
  };
  for (const auto& c : cas)
    EXPECT_EQ(LacuneVoisine(p, c.courant, c.en_avant), c.attendu)
        << c.courant << (c.en_avant ? " Tab" : " Maj+Tab");
  // Found words are skipped; the only hidden word is reached from itself.
  p.Mot(0).Revele = p.Mot(5).Revele = true;
  EXPECT_EQ(LacuneVoisine(p, 2, true), 2);
  EXPECT_EQ(LacuneVoisine(p, 2, false), 2);
  p.Mot(2).Revele = true;
  EXPECT_EQ(LacuneVoisine(p, -1, true), -1);
  EXPECT_EQ(LacuneVoisine(Phrase(""), -1, true), -1);
}

TEST_F(TSuiviTest, ErreursParMot) {
  TPhrase p = Phrase("rosa et puella");
  TSuivi s;
  EXPECT_EQ(s.DerniereErreur(0, 0), nullptr);
  s.Erreur(0, 0, p.Mot(0), p.Mot(0).Aide(), "rosae");
  s.Erreur(0, 0, p.Mot(0), p.Mot(0).Aide(), "rosas");
  s.Erreur(0, 2, p.Mot(2), p.Mot(2).Aide(), "puellae");
  // Same index in another sentence is another word.
  EXPECT_EQ(s.DerniereErreur(1, 0), nullptr);
  ASSERT_NE(s.DerniereErreur(0, 0), nullptr);
  EXPECT_EQ(*s.DerniereErreur(0, 0), "rosas");
  EXPECT_EQ(*s.DerniereErreur(0, 2), "puellae");
  EXPECT_EQ(s.NbErreurs(), 3);
  s.Trouve();
  s.Revele(0, 2, p.Mot(2), p.Mot(2).Aide());
  EXPECT_EQ(s.NbTrouves(), 1);
  EXPECT_EQ(s.NbReveles(), 1);
}

TEST_F(TSuiviTest, Bilan) {
  TPhrase p = Phrase("rosa et puella");
  TSuivi s;
  s.Erreur(0, 0, p.Mot(0), p.Mot(0).Aide(), "rosae");
  s.Erreur(0, 0, p.Mot(0), p.Mot(0).Aide(), "ros\xC4\x81s ");  // "rosās ", kept as typed
  s.Trouve();
  s.Trouve();
  s.Revele(0, 2, p.Mot(2), p.Mot(2).Aide());
  s.Trouve();
  // 3 found in 1 min 30 s, 45 s spent on them.
  const std::vector<std::string> l =
      s.Bilan("Bilan du texte", 90.0 / 86400, 45.0 / 86400, {":", ","});
  // The readings of a word: its help text without the form line.
  auto lectures = [](const TMot& m) {
    std::vector<std::string> r = lexique::DecoupeLignes(m.Aide());
    r.erase(r.begin());
    return r;
  };
  ASSERT_FALSE(lectures(p.Mot(0)).empty());
  std::vector<std::string> attendu = {
      "Bilan du texte",
      "Formes trouv\xE9"
      "es\xA0: 3",
      "Formes r\xE9v\xE9l\xE9"
      "es (\xC9"
      "chap)\xA0: 1",
      "R\xE9ponses fausses\xA0: 2",
      "Temps total\xA0: 1\xA0min 30\xA0s",
      "Moyenne par forme\xA0: 15\xA0s",
      "Rythme\xA0: 2,0 mots/min.",
      "",
      "Formes r\xE9v\xE9l\xE9"
      "es\xA0:",
      "puella",
  };
  for (const std::string& l : lectures(p.Mot(2))) attendu.push_back(l);
  attendu.push_back("");
  attendu.push_back("R\xE9ponses fausses\xA0:");
  const size_t reponses = attendu.size();
  attendu.push_back("");
  for (const std::string& l : lectures(p.Mot(0))) attendu.push_back(l);
  // The summary is UTF-8; the answers stand in it as they were typed.
  for (std::string& ligne : attendu) ligne = lexique::Utf8DeCp1252(ligne);
  attendu[reponses] =
      "rosa (r\xC3\xA9ponses\xC2\xA0: \xC2\xAB\xC2\xA0rosae\xC2\xA0\xC2\xBB, "
      "\xC2\xAB\xC2\xA0ros\xC4\x81s \xC2\xA0\xC2\xBB)";
  EXPECT_EQ(l.size(), attendu.size());
  for (size_t i = 0; i < std::min(l.size(), attendu.size()); ++i)
    EXPECT_EQ(l[i], attendu[i]) << "ligne " << i;

  // Nothing found, nothing timed: no average, no rate, no lists.
  const std::vector<std::string> vide = TSuivi().Bilan("B", 0, 0, {".", "."});
  ASSERT_EQ(vide.size(), 7u);
  EXPECT_EQ(vide[5], lexique::Utf8DeCp1252("Moyenne par forme\xA0: \x97"));
  EXPECT_EQ(vide[6], lexique::Utf8DeCp1252("Rythme\xA0: \x97"));

  // Hints are counted once one is taken.
  TSuivi indices;
  indices.Indice();
  indices.Indice();
  const std::vector<std::string> avec = indices.Bilan("B", 0, 0, {".", "."});
  ASSERT_EQ(avec.size(), 8u);
  EXPECT_EQ(avec[4], "Indices (Ctrl+Espace)\xC2\xA0: 2");
}

// The times read as said: seconds alone, then minutes, then hours, the
// smaller units on two digits after a larger one.
TEST_F(TSuiviTest, DureesDuBilan) {
  struct TCas {
    double secondes;
    const char* total;
  };
  const TCas cas[] = {
      {0, "0\xA0s"},
      {45.6, "45\xA0s"},
      {60, "1\xA0min 00\xA0s"},
      {65, "1\xA0min 05\xA0s"},
      {3599, "59\xA0min 59\xA0s"},
      {3725, "1\xA0h 02\xA0min 05\xA0s"},
  };
  for (const TCas& c : cas) {
    TSuivi s;
    s.Trouve();
    const std::vector<std::string> l =
        s.Bilan("B", c.secondes / 86400, c.secondes / 86400, {":", ","});
    ASSERT_GE(l.size(), 6u);
    EXPECT_EQ(l[4], lexique::Utf8DeCp1252(std::string("Temps total\xA0: ") + c.total))
        << c.secondes;
    EXPECT_EQ(l[5], lexique::Utf8DeCp1252(std::string("Moyenne par forme\xA0: ") + c.total))
        << c.secondes;
  }
}

}  // namespace
}  // namespace texte
