// Timing of a sentence opened in the sentence view: its words built and
// analysed (TPhrase), drawn (TVuePhrase::Affiche, which lays the text out)
// and painted with the marks of its gaps, and drawn again after an answer.
// The sentence is a passage of Caesar repeated to the given word count,
// analysed with the shipped lexicon when it was built, else with none.
// Runs on Qt's offscreen platform.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <string>

#include <QApplication>
#include <QImage>
#include <QPixmap>

#include "lexique/ULex.h"
#include "texte/mots.h"
#include "ui/vue_phrase.h"

namespace {

class TSilence : public lexique::TNotification {
 public:
  void Information(const std::string&) override {}
};

const lexique::TTablesLexicales& Tables() {
  static const lexique::TTablesLexicales tables = [] {
    lexique::TTablesLexicales t;
    TSilence silence;
    lexique::ChargeLexique(TABRIN_LEX_LIVRE, t, silence);
    return t;
  }();
  return tables;
}

std::string Phrase(int mots) {
  static const char* kPassage[] = {
      "Gallia", "est",     "omnis",  "diuisa",  "in",        "partes",
      "tres",   "quarum",  "unam",   "incolunt", "Belgae",   "aliam",
      "Aquitani", "tertiam", "qui",  "ipsorum", "lingua",    "Celtae",
      "nostra", "Galli",   "appellantur"};
  std::string s;
  for (int i = 0; i < mots; ++i) {
    s += kPassage[i % (sizeof kPassage / sizeof kPassage[0])];
    s += i % 7 == 6 ? ", " : " ";
  }
  return s;
}

// Opening: the sentence built, drawn and painted once.
void BM_OuvrePhrase(benchmark::State& etat) {
  const std::string texte = Phrase(static_cast<int>(etat.range(0)));
  ui::TVuePhrase vue;
  vue.resize(600, 200);
  vue.show();
  for (auto _ : etat) {
    texte::TPhrase phrase(texte, Tables().Vue());
    vue.Affiche(&phrase, true);
    benchmark::DoNotOptimize(vue.viewport()->grab());
    vue.Affiche(nullptr, true);
  }
  etat.SetLabel("mots : " + std::to_string(etat.range(0)));
}
BENCHMARK(BM_OuvrePhrase)->Arg(1000)->Arg(4000)->Arg(32000)->Unit(benchmark::kMillisecond);

// An answer: the same sentence, one more word shown, drawn and painted.
void BM_RedessinePhrase(benchmark::State& etat) {
  texte::TPhrase phrase(Phrase(static_cast<int>(etat.range(0))), Tables().Vue());
  ui::TVuePhrase vue;
  vue.resize(600, 200);
  vue.show();
  for (auto _ : etat) {
    vue.Affiche(&phrase, true);
    benchmark::DoNotOptimize(vue.viewport()->grab());
  }
}
BENCHMARK(BM_RedessinePhrase)->Arg(4000)->Arg(32000)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  QApplication application(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
