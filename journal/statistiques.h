#ifndef JOURNAL_STATISTIQUES_H_
#define JOURNAL_STATISTIQUES_H_

#include <array>
#include <iosfwd>
#include <string>
#include <vector>

#include "journal/description.h"

namespace journal {

class TJournal;

struct TJourReponses {
  int Jour = 0;
  int Justes = 0;
  int Fausses = 0;
  int Revelees = 0;
};

// First answers of a week (Monday to Sunday) and how many were right.
struct TSemaine {
  int Lundi = 0;  // the day of its Monday
  int Premieres = 0;
  int Justes = 0;
};

struct TJourDues {
  int Jour = 0;
  int Cartes = 0;
};

// A category's first answers and how many were right.
struct TPointFaible {
  TCategorie Categorie;
  int Premieres = 0;
  int Justes = 0;
  double Taux() const { return Premieres > 0 ? static_cast<double>(Justes) / Premieres : 0; }
};

// What the statistics window shows, read from the journal on day
// aujourdhui.
struct TStatistiques {
  // The last 30 days, oldest first, today last; hints are not answers.
  std::vector<TJourReponses> ParJour;
  // The last weeks, oldest first, this one last: the rate of right first
  // answers.
  std::vector<TSemaine> ParSemaine;
  // The next 30 days from today; today's count holds the overdue cards.
  std::vector<TJourDues> Dues;
  // Per axis (TAxe), every category met, lowest rate first, then most
  // answers first. A first answer counts once in each category of its
  // word's readings.
  std::array<std::vector<TPointFaible>, kNombreAxes> PointsFaibles;
  int Reponses = 0;
  int Cartes = 0;
};

inline constexpr int kJoursMontres = 30;

// Reads the figures. A journal that cannot be read gives empty figures.
[[nodiscard]] TStatistiques Statistiques(TJournal& journal, int aujourdhui,
                                         int semaines = 12);

// The weakest categories of all axes, lowest rate first, among those with
// at least minimum first answers and some wrong; at most n.
[[nodiscard]] std::vector<TPointFaible> PlusFaibles(const TStatistiques& s, int n,
                                                    int minimum = 5);

// Writes every answer as CSV for a spreadsheet: UTF-8 with a byte-order
// mark, ";" between fields, CR LF after each row, a header row first, fields
// quoted when they must be. A field that a spreadsheet would take for a
// formula (starting with "=", "+", "-", "@", tab or CR) gets a leading "'".
// Returns how many answers were written; throws std::ios_base::failure when
// sortie fails.
int ExporteCsv(TJournal& journal, std::ostream& sortie);

}  // namespace journal

#endif  // JOURNAL_STATISTIQUES_H_
