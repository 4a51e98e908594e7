// Timing of the journal on a learner's long use: a generated journal of
// 200,000 answers and 30,000 cards (--genere FICHIER writes one and stops). Recording one answer (its commit
// included, one run each, the median read), what the start of the program
// reads from it, the statistics window's figures and the due cards.

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdio>
#include <string>

#include "journal/generateur.h"
#include "journal/journal.h"
#include "journal/statistiques.h"

namespace {

constexpr int kAujourdhui = 46388;  // 1 January 2027

const std::string& GrosJournal() {
  static const std::string chemin = [] {
    const std::string c = "/tmp/tabrin_bench_journal_" + std::to_string(getpid()) + ".sqlite";
    journal::GenereJournal(c, 200000, 30000, kAujourdhui, 19);
    return c;
  }();
  return chemin;
}

const std::string& JournalVide() {
  static const std::string chemin = [] {
    const std::string c = "/tmp/tabrin_bench_vide_" + std::to_string(getpid()) + ".sqlite";
    journal::GenereJournal(c, 0, 0, kAujourdhui, 19);
    return c;
  }();
  return chemin;
}

texte::TReponse UneReponse(int i) {
  texte::TReponse r;
  r.Quand = kAujourdhui + 0.5 + i * 1e-6;
  r.Chemin = "/textes/texte-3.txt";
  r.Empreinte = 4;
  r.Phrase = 3;
  r.Mot = i % 12;
  r.Attendue = "rosam";
  r.Lectures = {{"rosa", 0, 68}};
  r.Tapee = "rosam";
  return r;
}

// One answer recorded, with the review of its card, each run a commit.
void BM_EnregistreUneReponse(benchmark::State& etat) {
  auto o = journal::TJournal::Ouvre(GrosJournal(), kAujourdhui);
  const journal::TFsrs fsrs;
  int i = 0;
  for (auto _ : etat) {
    const bool ok = o.Journal->Enregistre(UneReponse(i++), {true, false, "Puella rosam amat"},
                                          journal::TNote::Bien, fsrs);
    benchmark::DoNotOptimize(ok);
  }
}
BENCHMARK(BM_EnregistreUneReponse)
    ->Iterations(1)
    ->Repetitions(400)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMillisecond);

// What the window reads from the journal as it starts: the opening, the
// recent texts, the count of due cards.
void Demarrage(benchmark::State& etat, const std::string& chemin) {
  for (auto _ : etat) {
    auto o = journal::TJournal::Ouvre(chemin, kAujourdhui);
    benchmark::DoNotOptimize(o.Journal->TextesRecents(10));
    benchmark::DoNotOptimize(o.Journal->NombreDeCartesDues(kAujourdhui));
  }
}
void BM_DemarrageGrosJournal(benchmark::State& etat) { Demarrage(etat, GrosJournal()); }
void BM_DemarrageJournalVide(benchmark::State& etat) { Demarrage(etat, JournalVide()); }
BENCHMARK(BM_DemarrageGrosJournal)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DemarrageJournalVide)->Unit(benchmark::kMillisecond);

void BM_Statistiques(benchmark::State& etat) {
  auto o = journal::TJournal::Ouvre(GrosJournal(), kAujourdhui);
  for (auto _ : etat)
    benchmark::DoNotOptimize(journal::Statistiques(*o.Journal, kAujourdhui));
}
BENCHMARK(BM_Statistiques)->Unit(benchmark::kMillisecond);

void BM_CartesDues(benchmark::State& etat) {
  auto o = journal::TJournal::Ouvre(GrosJournal(), kAujourdhui);
  for (auto _ : etat) {
    benchmark::DoNotOptimize(o.Journal->CartesDues(kAujourdhui, 20));
    benchmark::DoNotOptimize(o.Journal->NombreDeCartesDues(kAujourdhui));
  }
}
BENCHMARK(BM_CartesDues)->Unit(benchmark::kMillisecond);

}  // namespace

// bench_journal --genere FICHIER: only writes the big journal there, for
// trying the window on it.
int main(int argc, char** argv) {
  if (argc == 3 && std::string(argv[1]) == "--genere") {
    journal::GenereJournal(argv[2], 200000, 30000, kAujourdhui, 19);
    return 0;
  }
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  for (const std::string& c : {GrosJournal(), JournalVide()})
    for (const char* fin : {"", "-wal", "-shm"}) std::remove((c + fin).c_str());
  return 0;
}
