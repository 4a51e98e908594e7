// The analyser against a plain transcription of its algorithm, on random
// tables: the analyser reads headwords, radicals and endings through indexes,
// writes each entry line once and stops the splits early; none of it may
// change what it finds.

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "lexique/casse.h"
#include "morpho/USyntaxe.h"
#include "tests/fabrique.h"
#include "tests/morpho/modele.h"

namespace morpho {
namespace {

TEST(AnalyseContreModele, TablesAleatoires) {
  std::mt19937 alea(42);
  auto mot = [&](int min, int max) {
    static const char lettres[] = "abcAe";
    std::string s;
    const int n = min + static_cast<int>(alea() % (max - min + 1));
    for (int k = 0; k < n; ++k) s += lettres[alea() % 5];
    return s;
  };
  for (int essai = 0; essai < 40; ++essai) {
    tests::TTablesTest t;
    for (int k = 0; k < 60; ++k) {
      const int m = static_cast<int>(alea() % 32);
      std::string sens = alea() % 6 ? "s" + std::to_string(alea() % 5) : "cf. " + mot(1, 4);
      t.Entree({mot(1, 5), m, static_cast<int>(alea() % 5) - 1, mot(0, 3) + "," + mot(0, 3),
                mot(0, 3), sens});
    }
    for (int k = 0; k < 40; ++k)
      t.Desinence(mot(1, 3), static_cast<int>(alea() % 31), 1 + static_cast<int>(alea() % 3),
                  static_cast<uint32_t>(alea()));
    for (int k = 0; k < 20; ++k)
      t.Irreg(mot(1, 5), mot(1, 5), static_cast<uint32_t>(alea()), static_cast<int>(alea() % 31));
    for (int k = 0; k < 200; ++k) {
      const std::string f = mot(1, 8);
      TListeAnalyses l(f, t.Vue());
      std::vector<std::string> r = l.Rapport(2);
      for (int i = 0; i < l.Compte(); ++i) r.push_back(l.Analyse(i).Forme);
      ASSERT_EQ(r, modele::RapportModele(f, t.Vue())) << "essai " << essai << " forme " << f;
      // The word as a text gives it: enclitics, capitals, v and j.
      for (std::string w : {f + "que", f + "ne" + "que", "V" + f, f + "j", "J" + f,
                            lexique::MajusculesAscii(f), f + "ce"}) {
        bool trouve, trouve_modele;
        const auto a = AnalyseMot(w, trouve, t.Vue());
        const auto b = modele::AnalyseMotModele(w, trouve_modele, t.Vue());
        ASSERT_EQ(trouve, trouve_modele) << w;
        ASSERT_EQ(a->Rapport(2), b->Rapport(2)) << "essai " << essai << " mot " << w;
      }
    }
  }
}

}  // namespace
}  // namespace morpho
