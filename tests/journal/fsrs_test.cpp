/*
 * Checks the scheduler in two ways: step by step against a table of reference reviews, and by
 * properties that need no table, such as the interval cap, the growth of the interval with the
 * grade and the recall curve. The table test replays each sequence in file order and feeds the
 * state returned by one step into the next, so a divergence early on carries into the steps after
 * it.
 */
#include "journal/fsrs.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace journal {
namespace {

// One row of the reference table that tools/fsrs/table-fsrs.mjs writes
// from ts-fsrs.
struct TLigne {
  int Sequence, Pas;
  double Retention;
  int Maximum, Jours, Note;
  double Stabilite, Difficulte;
  int Intervalle;
};

// Skips empty lines and lines that start with '#', and splits the others on white space. A file
// that can't be opened gives an empty vector, which the minimum number of sequences in the table
// test turns into a failure.
std::vector<TLigne> LitTable() {
  std::ifstream f(TABRIN_FIXTURES "/fsrs-table.tsv");
  std::vector<TLigne> lignes;
  std::string ligne;
  while (std::getline(f, ligne)) {
    if (ligne.empty() || ligne[0] == '#') continue;
    std::istringstream champs(ligne);
    // Zeroed first, because once one extraction fails the later ones leave their fields untouched.
    TLigne l{};
    champs >> l.Sequence >> l.Pas >> l.Retention >> l.Maximum >> l.Jours >> l.Note >>
        l.Stabilite >> l.Difficulte >> l.Intervalle;
    lignes.push_back(l);
  }
  return lignes;
}

// The tolerance is relative to b: against 50, a difference of up to 0.005 passes. Against 0 only
// an exact match does.
bool Proches(double a, double b) { return std::abs(a - b) <= 1e-4 * std::abs(b); }

TEST(TFsrs, SuitLaTableDeReference) {
  const std::vector<TLigne> table = LitTable();
  std::map<int, std::vector<TLigne>> sequences;
  for (const TLigne& l : table) sequences[l.Sequence].push_back(l);
  ASSERT_GE(sequences.size(), 20u);

  for (const auto& [n, pas] : sequences) {
    TReglagesFsrs reglages;
    // The settings come from the first row and hold for the whole sequence.
    reglages.Retention = pas.front().Retention;
    reglages.IntervalleMax = pas.front().Maximum;
    const TFsrs fsrs(reglages);
    std::optional<TEtatMemoire> etat;
    for (const TLigne& l : pas) {
      const TFsrs::TPas p = fsrs.Revise(etat, l.Jours, static_cast<TNote>(l.Note));
      const std::string ou = "sequence " + std::to_string(n) + " step " + std::to_string(l.Pas);
      EXPECT_TRUE(Proches(p.Etat.Stabilite, l.Stabilite))
          << ou << ": S " << p.Etat.Stabilite << " against " << l.Stabilite;
      EXPECT_TRUE(Proches(p.Etat.Difficulte, l.Difficulte))
          << ou << ": D " << p.Etat.Difficulte << " against " << l.Difficulte;
      // ts-fsrs lets the ordering of the four grades' intervals push one
      // past the maximum; here the maximum holds.
      EXPECT_EQ(p.Intervalle, std::min(l.Intervalle, l.Maximum)) << ou;
      etat = p.Etat;
    }
  }
}

TEST(TFsrs, LeMaximumTientQuandLOrdreDesNotesLeDepasserait) {
  TReglagesFsrs reglages;
  reglages.IntervalleMax = 7;
  const TFsrs fsrs(reglages);
  const TEtatMemoire etat{40, 2};
  for (const TNote note : {TNote::Encore, TNote::Difficile, TNote::Bien, TNote::Facile})
    EXPECT_LE(fsrs.Revise(etat, 7, note).Intervalle, 7) << static_cast<int>(note);
  // Easy has to land exactly on the cap, so a scheduler that merely returned short intervals would
  // not pass.
  EXPECT_EQ(fsrs.Revise(etat, 7, TNote::Facile).Intervalle, 7);
}

TEST(TFsrs, UneMeilleureNoteNeRevientJamaisPlusTot) {
  const TFsrs fsrs;
  for (const TEtatMemoire etat : {TEtatMemoire{0.5, 9}, TEtatMemoire{3, 5}, TEtatMemoire{90, 1.5}})
    for (const int jours : {0, 1, 4, 30, 365}) {
      // Starting from 0 makes the lowest grade give at least one day, even when the review falls
      // on day 0.
      int avant = 0;
      for (int g = 1; g <= 4; ++g) {
        const int i = fsrs.Revise(etat, jours, static_cast<TNote>(g)).Intervalle;
        EXPECT_GT(i, avant) << etat.Stabilite << " " << jours << " " << g;
        avant = i;
      }
    }
}

TEST(TFsrs, RetenabiliteVautLaRetentionAuBoutDeLaStabilite) {
  const TFsrs fsrs;
  EXPECT_NEAR(fsrs.Retenabilite(0, 5), 1.0, 1e-12);
  EXPECT_NEAR(fsrs.Retenabilite(5, 5), 0.9, 1e-12);
  EXPECT_LT(fsrs.Retenabilite(50, 5), 0.9);
}

}  // namespace
}  // namespace journal
