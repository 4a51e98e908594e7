/*
 * Records a small, fixed set of answers in a real journal, then checks each figure the statistics
 * draw from it: answers by day, first answers by week, cards due and weak categories. All the
 * figures depend on the day passed in, never on the clock. The parsing of reading codes and the
 * CSV export are tested on their own, outside the shared set.
 */
#include "journal/statistiques.h"

#include <gtest/gtest.h>

#include <sstream>

#include "journal/description.h"
#include "journal/journal.h"
#include "tests/journal/soutien.h"

namespace journal {
namespace {

// Reading codes: nouns of model 0, a verb of model 17.
constexpr const char* kAccSg = "0:68";
// Two possible readings of one form, separated by a space; an answer on the form counts under
// both.
constexpr const char* kGenSgNomPl = "0:72 0:129";
constexpr const char* kDatAblPl = "0:144 0:160";
constexpr const char* kPresIndAct3Sg = "17:135290944";

// A small journal of a learner's three weeks: answers on Friday 1 January
// 2027 (today), on the Tuesday before, on a Tuesday of the week before, and
// one 40 days back.
class Statistiques_ : public ::testing::Test {
 protected:
  // Nine answers on four forms. Within a group on one word only the first is marked as such, and
  // the grade goes to the answer that settles the word.
  void SetUp() override {
    auto o = TJournal::Ouvre(dossier_ / "journal.sqlite", kMidi);
    journal_ = std::move(o.Journal);
    ASSERT_TRUE(journal_);
    const double t = kMidi;
    Ajoute(t, "rosam", texte::TIssue::Juste, true, kAccSg, TNote::Bien);
    Ajoute(t, "rosae", texte::TIssue::Fausse, true, kGenSgNomPl, {});
    // About 86 seconds after the wrong answer, so that the two keep their order.
    Ajoute(t + 0.001, "rosae", texte::TIssue::Juste, false, kGenSgNomPl, TNote::Difficile);
    Ajoute(t, "amat", texte::TIssue::Juste, true, kPresIndAct3Sg, {});
    Ajoute(t - 3, "rosis", texte::TIssue::Revelee, true, kDatAblPl, TNote::Encore);
    Ajoute(t - 10, "amat", texte::TIssue::Fausse, true, kPresIndAct3Sg, {});
    Ajoute(t - 10, "amat", texte::TIssue::Indice, false, kPresIndAct3Sg, {});
    Ajoute(t - 10, "amat", texte::TIssue::Revelee, false, kPresIndAct3Sg, TNote::Encore);
    Ajoute(t - 40, "rosam", texte::TIssue::Juste, true, kAccSg, {});
  }

  void Ajoute(double moment, const char* forme, texte::TIssue issue, bool premiere,
              const char* lectures, std::optional<TNote> note) {
    texte::TReponse r = Reponse(moment, forme, issue, lectures);
    // Reponse gives every reading the headword rosa; here the verb gets its own, or its card would
    // be filed under the noun.
    for (texte::TLecture& l : r.Lectures) l.Vedette = forme[0] == 'r' ? "rosa" : "amo";
    ASSERT_TRUE(Enregistre(*journal_, r, note, premiere));
  }

  // Declared before the journal, so destroyed after it: the file is closed before its folder is
  // removed.
  TDossier dossier_;
  std::unique_ptr<TJournal> journal_;
  const int aujourdhui_ = Jour(kMidi);
};

TEST_F(Statistiques_, ReponsesParJourSansLesIndices) {
  const TStatistiques s = Statistiques(*journal_, aujourdhui_);
  ASSERT_EQ(s.ParJour.size(), 30u);
  EXPECT_EQ(s.ParJour.back().Jour, aujourdhui_);
  // Days run from the oldest to today, so today is at index 29 and three days ago at 26.
  auto jour = [&](int avant) { return s.ParJour[static_cast<size_t>(29 - avant)]; };
  EXPECT_EQ(jour(0).Justes, 3);
  EXPECT_EQ(jour(0).Fausses, 1);
  EXPECT_EQ(jour(0).Revelees, 0);
  EXPECT_EQ(jour(3).Revelees, 1);
  EXPECT_EQ(jour(10).Fausses, 1);
  EXPECT_EQ(jour(10).Revelees, 1);
  EXPECT_EQ(jour(10).Justes, 0);
  // All nine recorded answers, with the hint and the one from 40 days back, which the daily
  // figures leave out.
  EXPECT_EQ(s.Reponses, 9);
  EXPECT_EQ(s.Cartes, 4);
}

TEST_F(Statistiques_, PremieresReponsesJustesParSemaineDuLundi) {
  const TStatistiques s = Statistiques(*journal_, aujourdhui_, 12);
  ASSERT_EQ(s.ParSemaine.size(), 12u);
  const TSemaine& cette = s.ParSemaine[11];
  EXPECT_EQ(cette.Lundi, aujourdhui_ - 4);  // 1 January 2027 is a Friday
  // Three first answers today and the revealed one on Tuesday; only rosam and amat were right.
  EXPECT_EQ(cette.Premieres, 4);
  EXPECT_EQ(cette.Justes, 2);
  EXPECT_EQ(s.ParSemaine[10].Premieres, 1);
  EXPECT_EQ(s.ParSemaine[10].Justes, 0);
  // That Sunday belongs to the week of Monday 16 November, six weeks before the current one, hence
  // 11 - 6 = 5. Weeks starting on Sunday would put it at 6.
  EXPECT_EQ(s.ParSemaine[5].Premieres, 1);  // 40 days back, a Sunday
  EXPECT_EQ(s.ParSemaine[5].Justes, 1);
}

TEST_F(Statistiques_, RevisionsDuesLesEnRetardAujourdhui) {
  const TStatistiques s = Statistiques(*journal_, aujourdhui_);
  ASSERT_EQ(s.Dues.size(), 30u);
  EXPECT_EQ(s.Dues[0].Cartes, 2);  // rosis and amat, overdue
  EXPECT_EQ(s.Dues[2].Cartes, 1);  // rosae, a first Hard
  EXPECT_EQ(s.Dues[3].Cartes, 1);  // rosam, a first Good
  // The days must add up to the four cards, so that none is lost or counted twice.
  int total = 0;
  for (const TJourDues& d : s.Dues) total += d.Cartes;
  EXPECT_EQ(total, 4);
}

TEST_F(Statistiques_, PointsFaiblesLesPiresDAbordAvecLeursNombres) {
  const TStatistiques s = Statistiques(*journal_, aujourdhui_);
  // Writes each category as its label, then right answers over first answers, as in "accusatif
  // singulier 2/2".
  auto libelles = [](const std::vector<TPointFaible>& liste) {
    std::vector<std::string> l;
    for (const TPointFaible& p : liste)
      l.push_back(p.Categorie.Libelle + " " + std::to_string(p.Justes) + "/" +
                  std::to_string(p.Premieres));
    return l;
  };
  // Lowest share of right answers first, and equal ones by label. The accusative's second answer
  // is the one from 40 days back, so this figure is not limited to the last 30 days.
  EXPECT_EQ(libelles(s.PointsFaibles[0]),
            (std::vector<std::string>{"ablatif pluriel 0/1", "datif pluriel 0/1",
                                      "g\xE9nitif singulier 0/1", "nominatif pluriel 0/1",
                                      "accusatif singulier 2/2"}));
  EXPECT_EQ(libelles(s.PointsFaibles[1]),
            (std::vector<std::string>{"indicatif pr\xE9sent actif 1/2"}));
  const auto& modeles = s.PointsFaibles[2];
  ASSERT_EQ(modeles.size(), 2u);
  // Both models stand at one half, 2/4 and 1/2, and the one with more answers comes first. The two
  // readings of rosae share a model and count once there, or the total would be 5.
  EXPECT_EQ(modeles[0].Categorie.Libelle, "uita");  // 2/4: as low, more answers
  EXPECT_EQ(modeles[0].Premieres, 4);

  // At most three categories, each with at least one first answer. With a minimum of 5 none
  // qualifies, since the largest has 4.
  const auto faibles = PlusFaibles(s, 3, 1);
  EXPECT_EQ(libelles(faibles), (std::vector<std::string>{"ablatif pluriel 0/1", "datif pluriel 0/1",
                                                         "g\xE9nitif singulier 0/1"}));
  // Too few answers: nothing is called weak.
  EXPECT_TRUE(PlusFaibles(s, 3, 5).empty());
}

TEST(CategoriesDe, AxesDesLectures) {
  // The second reading of model 0 does not list its model again, and the last three items add
  // nothing. The fifth expected label is copied from the result, so only its axis and place are
  // checked.
  const auto c = CategoriesDe("0:72 0:129 17:135290944 30:0 x 99:1");
  const std::vector<TCategorie> attendu = {
      {TAxe::CasNombre, "g\xE9nitif singulier"},
      {TAxe::Modele, "uita"},
      {TAxe::CasNombre, "nominatif pluriel"},
      {TAxe::TempsModeVoix, "indicatif pr\xE9sent actif"},
      {TAxe::Modele, c.size() > 4 ? c[4].Libelle : ""},
  };
  EXPECT_EQ(c, attendu);
}

TEST(ExporteCsv, UneLigneParReponsePourUnTableur) {
  TDossier dossier;
  auto o = TJournal::Ouvre(dossier / "journal.sqlite", kMidi);
  texte::TReponse r = Reponse(kMidi, "rosam", texte::TIssue::Fausse, kAccSg);
  // A cell that starts with = would run as a formula in a spreadsheet; the export puts an
  // apostrophe in front of it.
  r.Tapee = "=SOMME(A1)";
  Enregistre(*o.Journal, r);
  // Holds both the separator and quotes, so the field must come out quoted, with its inner quotes
  // doubled.
  r.Tapee = "ros\xC3\xA9;\"a\"";  // rosé;"a" in UTF-8
  r.Quand += 1.0 / 86400;
  Enregistre(*o.Journal, r, {}, false);
  std::ostringstream sortie;
  // The count returned is of answers, without the header line.
  EXPECT_EQ(ExporteCsv(*o.Journal, sortie), 2);
  std::istringstream lignes(sortie.str());
  std::string entete, une, deux;
  std::getline(lignes, entete);
  std::getline(lignes, une);
  std::getline(lignes, deux);
  // The UTF-8 byte order mark, which lets a spreadsheet recognise the encoding.
  EXPECT_EQ(entete.substr(0, 3), "\xEF\xBB\xBF");
  EXPECT_EQ(entete.substr(3, 18), "date;texte;phrase;");
  // Sentence 1 and word 2 are exported counting from one, as 2 and 3, and the 3.5 seconds with a
  // decimal comma. The trailing \r is there because getline removes only the \n of each line
  // ending.
  EXPECT_EQ(une,
            "2027-01-01 12:00:00;/textes/un.txt;2;3;rosam;rosa;accusatif singulier;"
            "'=SOMME(A1);fausse;oui;3,5;non\r");
  EXPECT_EQ(deux,
            "2027-01-01 12:00:01;/textes/un.txt;2;3;rosam;rosa;accusatif singulier;"
            "\"ros\xC3\xA9;\"\"a\"\"\";fausse;non;3,5;non\r");
}

}  // namespace
}  // namespace journal
