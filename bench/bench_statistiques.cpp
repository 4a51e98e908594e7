// Timing of the «Statistiques» window on a learner's long use (a generated
// journal of 200,000 answers and 30,000 cards): its figures read from the
// journal, the window built, shown and painted once, as the learner waits
// for it; and the same without the figures, to tell the two apart. Runs on
// Qt's offscreen platform.

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include <QApplication>
#include <QPixmap>

#include "journal/generateur.h"
#include "journal/journal.h"
#include "journal/statistiques.h"
#include "ui/statistiques.h"

namespace {

constexpr int kAujourdhui = 46388;  // 1 January 2027

struct TGrosJournal {
  TGrosJournal() { journal::GenereJournal(chemin, 200000, 30000, kAujourdhui, 19); }
  ~TGrosJournal() {
    for (const char* suite : {"", "-wal", "-shm"}) std::remove((chemin + suite).c_str());
  }
  const std::string chemin = "/tmp/tabrin_bench_statistiques_" + std::to_string(getpid()) + ".sqlite";
};

const std::string& GrosJournal() {
  static const TGrosJournal journal;
  return journal.chemin;
}

// Shows the window and paints it whole, as its first showing does.
void MontreEtPeins(ui::TFenetreStatistiques& fenetre) {
  fenetre.show();
  benchmark::DoNotOptimize(fenetre.grab());
  fenetre.hide();
}

// What Revision > Statistiques does before the learner sees the window.
void BM_OuvreStatistiques(benchmark::State& etat) {
  auto o = journal::TJournal::Ouvre(GrosJournal(), kAujourdhui);
  for (auto _ : etat) {
    ui::TFenetreStatistiques fenetre(journal::Statistiques(*o.Journal, kAujourdhui), kAujourdhui);
    MontreEtPeins(fenetre);
  }
}
BENCHMARK(BM_OuvreStatistiques)->Unit(benchmark::kMillisecond);

// The window alone, its figures read once.
void BM_FenetreSeule(benchmark::State& etat) {
  auto o = journal::TJournal::Ouvre(GrosJournal(), kAujourdhui);
  const journal::TStatistiques s = journal::Statistiques(*o.Journal, kAujourdhui);
  for (auto _ : etat) {
    ui::TFenetreStatistiques fenetre(s, kAujourdhui);
    MontreEtPeins(fenetre);
  }
}
BENCHMARK(BM_FenetreSeule)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  QApplication application(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
