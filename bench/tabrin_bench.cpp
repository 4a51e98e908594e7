// Timing of the analyser's three costly operations: loading a lexicon,
// analysing every word of a text, building every sentence of a text.
//
// The generated lexicon (30,000 entries, 3,000 ending keys, 1,000 irregular
// forms) is made from the words of the text itself, so that the analyser
// finds candidates as it does on a real lexicon. The text is a sample text
// beside the source tree (TABRIN_TEXTES) or, without it, one made here of
// Latin stems and endings. With the shipped lexicon present
// (TABRIN_LEX_LIVRE), the same runs are made on it too. Two more lexicons
// load 200,000 entries whose headwords come in descending order, or are
// all one, the orders that cost most when each key is inserted in turn.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <fstream>
#include <map>
#include <memory>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "lexique/ULex.h"
#include "lexique/casse.h"
#include "lexique/fichier.h"
#include "lexique/flux.h"
#include "lexique/modeles.h"
#include "morpho/USyntaxe.h"
#include "texte/exercice.h"
#include "texte/mots.h"

namespace {

const std::string kTexteEchantillon =
    std::string(TABRIN_TEXTES) + "/cesar-bg1.txt";

// Drops the loader's messages, so a failed load shows only in the value ChargeLexique returns.
class TSilence : public lexique::TNotification {
 public:
  void Information(const std::string&) override {}
};

// About 50,000 words of stems and endings, in sentences of 5 to 20 words.
std::string TexteFabrique() {
  const char* radicaux[] = {"puell", "ros",    "amic", "domin", "serv",
                            "templ", "bell",   "urb",  "milit", "reg",
                            "ciu",   "corpor", "man",  "re",    "bon",
                            "fort",  "am",     "mon",  "leg",   "cap",
                            "aud",   "uid",    "dic",  "fac",   "ag"};
  const char* fins[] = {"a",   "am",   "ae",  "arum", "is",  "us",   "um", "i",
                        "o",   "orum", "os",  "es",   "em",  "ibus", "e",  "at",
                        "ant", "it",   "unt", "auit", "ere", "que",  "ne", ""};
  std::mt19937 alea(42);
  std::string texte;
  for (int n = 0; n < 50000;) {
    const int longueur = 5 + static_cast<int>(alea() % 16);
    for (int k = 0; k < longueur; ++k, ++n) {
      std::string mot = std::string(radicaux[alea() % std::size(radicaux)]) +
                        fins[alea() % std::size(fins)];
      if (k == 0) mot[0] = lexique::MajusculeAscii(mot[0]);
      texte += mot + (k + 1 < longueur ? " " : ". ");
    }
  }
  return texte + "\n";
}

// The text the runs read: the sample text, or the one made here, written
// to a temporary file for TTexte.
const std::string& CheminDuTexte() {
  static const std::string chemin = [] {
    if (std::ifstream(kTexteEchantillon)) return kTexteEchantillon;
    std::fprintf(stderr, "%s absent : texte fabriqué sur place\n",
                 kTexteEchantillon.c_str());
    const std::string c =
        "/tmp/tabrin_bench_" + std::to_string(getpid()) + ".txt";
    std::ofstream(c, std::ios::binary) << TexteFabrique();
    return c;
  }();
  return chemin;
}

std::vector<std::string> MotsDuTexte() {
  std::vector<std::string> mots;
  std::string mot;
  for (char c : lexique::LitFichier(CheminDuTexte()) + " ") {
    if (lexique::EstLettreAscii(c)) {
      mot += c;
    } else if (!mot.empty()) {
      mots.push_back(mot);
      mot.clear();
    }
  }
  return mots;
}

std::string LexiqueGenere() {
  std::mt19937 alea(1234);
  const std::vector<std::string> mots = MotsDuTexte();
  std::set<std::string> formes;
  for (const std::string& m : mots) formes.insert(lexique::MinusculesAscii(m));
  // Entries: radicals cut from the text's words, plus random ones.
  std::map<std::string, int> vedettes;
  std::vector<std::string> liste(formes.begin(), formes.end());
  auto lettres = [&](int n) {
    std::string s;
    for (int k = 0; k < n; ++k) s += static_cast<char>('a' + alea() % 26);
    return s;
  };
  while (vedettes.size() < 30000) {
    const int modele = static_cast<int>(alea() % 31);
    std::string radical;
    if (alea() % 2 && !liste.empty()) {
      const std::string& f = liste[alea() % liste.size()];
      radical = f.substr(0, f.size() > 2 ? f.size() - 1 - alea() % 2 : f.size());
    } else {
      radical = lettres(3 + static_cast<int>(alea() % 6));
    }
    const char* fin = lexique::FinDe(modele);
    vedettes.emplace(radical + (fin ? fin : ""), modele);
  }
  lexique::TWriter w;
  w.EcritEntier(static_cast<int32_t>(vedettes.size()));
  for (const auto& [v, m] : vedettes) {
    w.EcritChaine(v);
    const bool verbe = lexique::IndexDe(m) == lexique::TIndexDeRadicaux::ParfaitsEtSupins;
    const bool radicaux = lexique::IndexDe(m) != lexique::TIndexDeRadicaux::Aucun;
    lexique::TDonneesLexicales(m, lexique::CategorieDe(m) == lexique::kNom ? static_cast<int>(alea() % 3) : -1,
                               " sens de l'entr\xE9" "e",
                               radicaux ? v.substr(0, v.size() > 3 ? v.size() - 2 : v.size()) : "",
                               verbe ? v.substr(0, v.size() > 2 ? v.size() - 1 : 1) + "t"
                                                  : "")
        .Ecris(w);
  }
  // Endings: the commonest ends of the text's words, reversed.
  std::map<std::string, int> fins_texte;
  for (const std::string& f : formes)
    for (size_t n = 1; n <= 4 && n < f.size(); ++n)
      ++fins_texte[std::string(f.rbegin(), f.rbegin() + n)];
  std::vector<std::pair<int, std::string>> par_frequence;
  for (const auto& [k, n] : fins_texte) par_frequence.emplace_back(-n, k);
  std::sort(par_frequence.begin(), par_frequence.end());
  std::set<std::string> cles;
  for (size_t k = 0; k < par_frequence.size() && cles.size() < 3000; ++k)
    cles.insert(par_frequence[k].second);
  while (cles.size() < 3000) cles.insert(lettres(5));
  w.EcritEntier(static_cast<int32_t>(cles.size()));
  for (const std::string& c : cles) {
    w.EcritChaine(c);
    const int n = 1 + static_cast<int>(alea() % 8);
    w.EcritEntier(n);
    for (int j = 0; j < n; ++j)
      lexique::TDef(static_cast<int>(alea() % 29), 1 + static_cast<int>(alea() % 3),
                    static_cast<uint32_t>(alea()))
          .Ecris(w);
  }
  w.EcritEntier(1000);
  auto it = vedettes.begin();
  for (int k = 0; k < 1000; ++k, ++it) {
    w.EcritChaine(liste[k % liste.size()] + (k >= static_cast<int>(liste.size()) ? "x" : ""));
    w.EcritEntier(1);
    w.EcritChaine(it->first);
    w.EcritEntier(0x141);
    w.EcritEntier(it->second);
  }
  return w.Octets();
}

const std::string& Octets() {
  static const std::string octets = LexiqueGenere();
  return octets;
}

// Writes the file on the first call and afterwards returns the same path. The process id keeps
// simultaneous runs apart, and the temporary stream is closed at the end of its statement, before
// the path is handed out.
const std::string& CheminGenere() {
  static const std::string chemin = [] {
    const std::string c = "/tmp/tabrin_bench_" + std::to_string(getpid()) + ".lex";
    std::ofstream(c, std::ios::binary) << Octets();
    return c;
  }();
  return chemin;
}

// 200,000 entries of model amo under headwords in descending order, or all
// under one headword; no endings, no irregular forms.
std::string LexiqueEnDesordre(bool egales) {
  const int n = 200000;
  lexique::TWriter w;
  w.EcritEntier(n);
  for (int k = 0; k < n; ++k) {
    w.EcritChaine(egales ? std::string("amo")
                         : "uerbum" + std::to_string(9000000 - k));
    lexique::TDonneesLexicales(lexique::kAmo, -1, " sens " + std::to_string(k), "", "")
        .Ecris(w);
  }
  w.EcritEntier(0);
  w.EcritEntier(0);
  return w.Octets();
}

const std::string& CheminEnDesordre(bool egales) {
  static const std::array<std::string, 2> chemins = [] {
    std::array<std::string, 2> c;
    for (int e = 0; e < 2; ++e) {
      c[e] = "/tmp/tabrin_bench_" + std::to_string(getpid()) +
             (e ? "_egales" : "_decroissant") + ".lex";
      std::ofstream(c[e], std::ios::binary) << LexiqueEnDesordre(e != 0);
    }
    return c;
  }();
  return chemins[egales ? 1 : 0];
}

// A failed load is only reported on stderr; the caller gets the tables as the loader left them.
lexique::TTablesLexicales Charge(const std::string& chemin) {
  lexique::TTablesLexicales t;
  TSilence s;
  if (!lexique::ChargeLexique(chemin, t, s)) std::fprintf(stderr, "lexique illisible: %s\n", chemin.c_str());
  return t;
}

// What the program does at start-up and when it opens another lexicon:
// the file loaded into new tables, which then replace the three global
// ones, the previous tables freed. Each run after the first replaces the
// tables of the run before.
void BM_ChargeLexique(benchmark::State& etat, const std::string& chemin) {
  TSilence s;
  for (auto _ : etat) {
    if (!lexique::ChargeLexique(chemin, s)) etat.SkipWithError("lexique illisible");
    benchmark::DoNotOptimize(lexique::Lexique->Compte());
    etat.counters["entrees"] = lexique::Lexique->Compte();
  }
  // Empties the globals, so that the next call of this function starts with no earlier tables to
  // free.
  lexique::Lexique.reset();
  lexique::ListeDes.reset();
  lexique::ListeIrreg.reset();
}

// The load alone, the previous tables living on meanwhile as in the
// program: their release is left out of the time.
void BM_ChargeLexiqueSansLiberation(benchmark::State& etat, const std::string& chemin) {
  std::unique_ptr<lexique::TTablesLexicales> precedentes;
  for (auto _ : etat) {
    auto t = std::make_unique<lexique::TTablesLexicales>(Charge(chemin));
    benchmark::DoNotOptimize(t->Lexique->Compte());
    // The assignment frees the tables of the previous iteration, hence the pause around it. It
    // leaves t null, so its destruction after the clock restarts costs nothing.
    etat.PauseTiming();
    precedentes = std::move(t);
    etat.ResumeTiming();
  }
}

void BM_AnalyseMot(benchmark::State& etat, const std::string& chemin) {
  const lexique::TTablesLexicales t = Charge(chemin);
  const std::vector<std::string> mots = MotsDuTexte();
  size_t trouves = 0;
  for (auto _ : etat) {
    // Reset on each pass, so that the counter below is the share of words found in one pass,
    // between 0 and 1, whatever the number of iterations.
    trouves = 0;
    for (const std::string& m : mots) {
      bool trouve;
      auto a = morpho::AnalyseMot(m, trouve, t.Vue());
      trouves += trouve;
      benchmark::DoNotOptimize(a);
    }
  }
  etat.counters["formes/s"] = benchmark::Counter(
      static_cast<double>(mots.size()) * etat.iterations(), benchmark::Counter::kIsRate);
  etat.counters["trouves"] = static_cast<double>(trouves) / mots.size();
}

void BM_PhraseCourante(benchmark::State& etat, const std::string& chemin) {
  const lexique::TTablesLexicales t = Charge(chemin);
  texte::TTexte texte(CheminDuTexte());
  for (auto _ : etat) {
    for (int p = 0; p < texte.Compte(); ++p) {
      texte.Courante = p;
      benchmark::DoNotOptimize(texte.PhraseCourante(t.Vue()));
    }
  }
  etat.counters["phrases/s"] = benchmark::Counter(
      static_cast<double>(texte.Compte()) * etat.iterations(), benchmark::Counter::kIsRate);
}

// A text of 60 MB of "a a a ...", cut into 30,000 sentences of 1,000
// words none of which is hidden, opened by the drill: it walks to its
// last sentence.
void BM_TexteSansLacune(benchmark::State& etat, const std::string& chemin) {
  const lexique::TTablesLexicales t = Charge(chemin);
  const std::string fichier = "/tmp/tabrin_bench_sans_lacune_" + std::to_string(getpid()) + ".txt";
  {
    std::ofstream sortie(fichier, std::ios::binary);
    const std::string mille = [] {
      std::string s;
      for (int i = 0; i < 1000; ++i) s += "a ";
      return s;
    }();
    for (int i = 0; i < 30000; ++i) sortie << mille;
  }
  struct THorlogeFixe : texte::THorloge {
    double Maintenant() const override { return 45000.5; }
  } horloge;
  for (auto _ : etat) {
    texte::TExercice exercice(t.Vue(), horloge);
    exercice.DonneTextes({fichier});
    std::vector<texte::TEchec> echecs;
    exercice.Continue(echecs);
    if (!exercice.RienAExercer()) etat.SkipWithError("un mot est caché");
    benchmark::DoNotOptimize(exercice.NumPhrase());
  }
  std::remove(fichier.c_str());
}

}  // namespace

int main(int argc, char** argv) {
  benchmark::RegisterBenchmark("ChargeLexique/genere", BM_ChargeLexique, CheminGenere())
      ->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("AnalyseMot/genere", BM_AnalyseMot, CheminGenere())
      ->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("PhraseCourante/genere", BM_PhraseCourante, CheminGenere())
      ->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("ChargeLexique/decroissant", BM_ChargeLexique,
                               CheminEnDesordre(false))
      ->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("ChargeLexique/egales", BM_ChargeLexique,
                               CheminEnDesordre(true))
      ->Unit(benchmark::kMillisecond);
  if (std::ifstream(TABRIN_LEX_LIVRE)) {
    const std::string livre = TABRIN_LEX_LIVRE;
    benchmark::RegisterBenchmark("ChargeLexique/livre", BM_ChargeLexique, livre)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("ChargeLexiqueSansLiberation/livre",
                                 BM_ChargeLexiqueSansLiberation, livre)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("AnalyseMot/livre", BM_AnalyseMot, livre)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("PhraseCourante/livre", BM_PhraseCourante, livre)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("TexteSansLacune/livre", BM_TexteSansLacune, livre)
        ->Unit(benchmark::kMillisecond)
        ->Iterations(1);
  }
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  std::remove(CheminGenere().c_str());
  std::remove(CheminEnDesordre(false).c_str());
  std::remove(CheminEnDesordre(true).c_str());
  if (CheminDuTexte() != kTexteEchantillon)
    std::remove(CheminDuTexte().c_str());
  return 0;
}
