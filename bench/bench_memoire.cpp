// Memory of loading a lexicon: ChargeLexique on generated lexicon files of
// 10,000, 30,000 and 100,000 entries (with 3,000 ending keys and 1,000
// irregular forms each). The global allocation functions of this program
// count the bytes in use (tests/allocations.h), so each run reports as
// counters:
//   pic_tas_Mio     the peak of heap bytes in use during the load, above
//                   what was in use before it;
//   tables_Mio      the heap bytes the loaded tables hold afterwards;
//   octets_entree   the peak divided by the entry count;
//   maxrss_Mio      the process's peak resident size (getrusage);
//   fichier_Mio     the size of the file.
// Growth that stays proportional to the entry count shows the load bounded.

#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <random>
#include <string>

#include "lexique/ULex.h"
#include "lexique/flux.h"
#include "lexique/modeles.h"
#include "tests/allocations.h"

namespace {

class TSilence : public lexique::TNotification {
 public:
  void Information(const std::string&) override { ++echecs; }
  int echecs = 0;
};

// A lexicon file of n entries, written by the writers in ascending key
// order as a compiled lexicon is: random headwords of 4 to 11 letters, a
// model and gender, radicals for the models that index them, a meaning with
// an accented letter now and then.
std::string Lexique(int n) {
  std::mt19937 alea(20261222);
  auto lettres = [&](int k) {
    std::string s;
    for (int i = 0; i < k; ++i) s += static_cast<char>('a' + alea() % 26);
    return s;
  };
  std::multimap<std::string, int> entrees;
  while (static_cast<int>(entrees.size()) < n)
    entrees.emplace(lettres(4 + static_cast<int>(alea() % 8)),
                    static_cast<int>(alea() % 31));
  lexique::TWriter w;
  w.EcritEntier(n);
  for (const auto& [vedette, m] : entrees) {
    w.EcritChaine(vedette);
    const bool indexe = lexique::IndexDe(m) == lexique::TIndexDeRadicaux::Radices;
    const bool verbe = lexique::IndexDe(m) == lexique::TIndexDeRadicaux::ParfaitsEtSupins;
    const std::string radical = vedette.substr(0, vedette.size() - 2);
    lexique::TDonneesLexicales(
        m, lexique::CategorieDe(m) <= lexique::kAdjectif ? static_cast<int>(alea() % 3) : -1,
        alea() % 4 ? " sens de " + vedette
                   : " d\xE9"
                     "finition de " +
                         vedette,
        indexe || verbe ? radical + "," + radical + "i" : "",
        verbe ? radical + "t" : "")
        .Ecris(w);
  }
  std::map<std::string, int> cles;
  while (cles.size() < 3000)
    cles.emplace(lettres(1 + static_cast<int>(alea() % 5)), 0);
  w.EcritEntier(static_cast<int32_t>(cles.size()));
  for (const auto& [cle, zero] : cles) {
    w.EcritChaine(cle);
    const int k = 1 + static_cast<int>(alea() % 6);
    w.EcritEntier(k);
    for (int j = 0; j < k; ++j)
      lexique::TDef(static_cast<int>(alea() % 29),
                    1 + static_cast<int>(alea() % 3),
                    static_cast<uint32_t>(alea()))
          .Ecris(w);
  }
  std::map<std::string, int> formes;
  while (formes.size() < 1000)
    formes.emplace(lettres(3 + static_cast<int>(alea() % 6)), 0);
  w.EcritEntier(static_cast<int32_t>(formes.size()));
  auto it = entrees.begin();
  for (const auto& [forme, zero] : formes) {
    w.EcritChaine(forme);
    w.EcritEntier(2);
    for (int j = 0; j < 2; ++j) {
      w.EcritChaine(it->first);
      w.EcritEntier(static_cast<int32_t>(alea()));
      w.EcritEntier(it->second);
    }
    ++it;
  }
  return w.Octets();
}

double Mio(double octets) { return octets / (1024.0 * 1024.0); }

void BM_ChargeLexique(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  const std::string chemin =
      "/tmp/tabrin_bench_memoire_" + std::to_string(getpid()) + ".lex";
  size_t taille;
  {
    const std::string octets = Lexique(n);
    taille = octets.size();
    std::ofstream(chemin, std::ios::binary) << octets;
  }
  long long pic = 0, tables = 0;
  TSilence silence;
  for (auto _ : state) {
    const long long avant = tests::OctetsEnUsage();
    tests::RemetPic();
    auto t = std::make_unique<lexique::TTablesLexicales>();
    if (!lexique::ChargeLexique(chemin, *t, silence))
      state.SkipWithError("load failed");
    benchmark::DoNotOptimize(t->Lexique->Compte());
    pic = std::max(pic, tests::Pic() - avant);
    tables = tests::OctetsEnUsage() - avant;
    state.PauseTiming();
    t.reset();
    state.ResumeTiming();
  }
  std::remove(chemin.c_str());
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  state.counters["pic_tas_Mio"] = Mio(static_cast<double>(pic));
  state.counters["tables_Mio"] = Mio(static_cast<double>(tables));
  state.counters["octets_entree"] = static_cast<double>(pic) / n;
  state.counters["maxrss_Mio"] = static_cast<double>(usage.ru_maxrss) / 1024.0;
  state.counters["fichier_Mio"] = Mio(static_cast<double>(taille));
  state.counters["entrees_s"] = benchmark::Counter(
      static_cast<double>(n), benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_ChargeLexique)
    ->Arg(10000)
    ->Arg(30000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
