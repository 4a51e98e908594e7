// The analyser against a plain transcription of its algorithm, on random
// tables: the analyser looks each candidate up once per split and stops the
// splits early; both must change nothing in what it finds.

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "morpho/USyntaxe.h"
#include "morpho/utiles.h"
#include "tests/fabrique.h"

namespace morpho {
namespace {

using lexique::TLexique;
using lexique::TTables;

// Every stage as written, one lookup per use, every split tried.
void Modele(TListeAnalyses& l, const std::string& f, const TTables& t) {
  const TLexique& lex = t.Lexique;
  const lexique::TPlace v = lex.Cherche(f);
  if (v.trouve) {
    for (int i = v.position; i < lex.FinDeSerie(v.position, f); ++i) {
      if (lex.Cle(i) != f) continue;
      const auto& d = lex.Donnees(i, false);
      const std::string ligne = lex.Cle(i) + ", " + d.Sens;
      const int m = d.Modele;
      uint32_t code = 0;
      if (m >= 0 && m <= 10) {
        if (d.Genre == 2) l.Ajoute(ligne, m, 0x44, d);
        code = 0x41;
      } else if (m == 11 || m == 12 || m == 13 || m == 16) {
        code = 0x141;
      } else if (m == 14 || m == 29) {
        code = 0x341;
      } else if (m == 15) {
        code = 0x741;
      } else if (m >= 17 && m <= 28) {
        code = 0x8104840;
      }
      l.Ajoute(ligne, m, code, d);
    }
  }
  const lexique::TPlace ir = t.ListeIrreg.Cherche(f);
  if (ir.trouve) {
    for (const auto& r : t.ListeIrreg.Definitions(ir.position)) {
      int i;
      if (!lex.Trouve(r.Lemme, i, r.Modele)) continue;
      for (const int fin = lex.FinDeSerie(i, r.Lemme); i < fin; ++i) {
        if (lex.Cle(i) != r.Lemme) continue;
        if (lex.Donnees(i, false).Modele != r.Modele) break;
        l.Ajoute(lex.Cle(i) + ", " + lex.Donnees(i, false).Sens, r.Modele, r.Morpho,
                 lex.Donnees(i, false));
      }
    }
  }
  for (int n = static_cast<int>(f.size()); n >= 1; --n) {
    const std::string cle(f.rbegin(), f.rend() - (n - 1));
    const std::string radical = f.substr(0, n - 1);
    const lexique::TPlace p = t.ListeDes.Cherche(cle);
    if (!p.trouve) continue;
    for (const lexique::TDef& e : t.ListeDes.Desinences(p.position)) {
      const lexique::TListeK c = e.Radical == 1   ? lex.CanonDe(radical, e.Modele)
                                 : e.Radical == 2 ? lex.Parfaits().CanonDe(radical)
                                                  : lex.Supins().CanonDe(radical);
      for (int k = 0; k < c.Compte(); ++k) {
        const lexique::TK& tk = c.Item(k);
        int i;
        if (tk.Numero >= 0 && lex.Trouve(tk.Canon, i, e.Modele))
          l.Ajoute(lex.Cle(tk.Numero) + ", " + lex.Donnees(tk.Numero, false).Sens, e.Modele,
                   e.Morpho, lex.Donnees(i, false));
        else if (!tk.Canon.empty() && lex.Trouve(tk.Canon, i, e.Modele))
          l.Ajoute(lex.CanonNumero(i) + ", " + lex.Donnees(i, false).Sens, e.Modele, e.Morpho,
                   lex.Donnees(i, false));
      }
    }
  }
}

std::vector<std::string> RapportModele(const std::string& f, const TTables& t) {
  TListeAnalyses l("", t);
  l.Forme = f;
  Modele(l, f, t);
  if (!l.Connu) {
    const std::string s = SansEnclitique(f);
    if (!s.empty()) {
      TListeAnalyses autre("", t);
      autre.Forme = s;
      Modele(autre, s, t);
      if (l.Fusionne(autre)) l.Connu = true;
    }
  }
  std::vector<std::string> r = l.Rapport(2);
  for (int i = 0; i < l.Compte(); ++i) r.push_back(l.Analyse(i).Forme);
  return r;
}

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
      ASSERT_EQ(r, RapportModele(f, t.Vue())) << "essai " << essai << " forme " << f;
    }
  }
}

}  // namespace
}  // namespace morpho
