/*
 * Analyses a Latin form by direct search, giving a list of readings that tests can set beside
 * another analyser's. AnalyseMotModele chooses which spellings of a word to look up and merges
 * their lists; ListeModele analyses one spelling and strips enclitics while it stays unknown;
 * Modele adds the readings of a form as headword, as irregular form, then as stem plus ending. The
 * stages share one TListeAnalyses, whose Connu flag decides whether a fallback runs. Their order
 * matters, since it is the order in which analyses are added.
 */
#ifndef TESTS_MORPHO_MODELE_H_
#define TESTS_MORPHO_MODELE_H_

// The analyser written as its algorithm reads, for the tests to compare the
// real one with: every stage as written, one lookup per use through the
// plain lookups of the lexicon (Cherche, FinDeSerie, and Trouve, CanonDe,
// Donnees of tests/lexique/modele.h), every split tried, no index.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "lexique/ULex.h"
#include "lexique/casse.h"
#include "lexique/modeles.h"
#include "morpho/USyntaxe.h"
#include "morpho/utiles.h"
#include "tests/lexique/modele.h"

namespace morpho {
namespace modele {

using lexique::TLexique;
using lexique::TTables;

// Every stage as written, one lookup per use, every split tried.
inline void Modele(TListeAnalyses& l, const std::string& f, const TTables& t) {
  const TLexique& lex = t.Lexique;
  const lexique::TPlace v = lex.Cherche(f);
  if (v.trouve) {
    for (int i = v.position; i < lex.FinDeSerie(v.position, f); ++i) {
      // The series may hold keys spelled otherwise than f, so they are passed over without ending
      // the walk.
      if (lex.Cle(i) != f) continue;
      const auto& d = lexique::modele::Donnees(lex, i, false);
      const std::string ligne = lex.Cle(i) + ", " + d.Sens;
      const int m = d.Modele;
      const lexique::TModele* modele = lexique::ModeleDe(m);
      // Such a noun's headword is read as an accusative singular too, ahead of the code its model
      // gives to headwords.
      if (modele && modele->Categorie == lexique::kNom && d.Genre == 2)
        l.Ajoute(ligne, m, lexique::kAccusatifSingulier, d);
      l.Ajoute(ligne, m, modele ? modele->CodeVedette : 0, d);
    }
  }
  const lexique::TPlace ir = t.ListeIrreg.Cherche(f);
  if (ir.trouve) {
    for (const auto& r : t.ListeIrreg.Definitions(ir.position)) {
      // A name's forms do not read a word in lower case.
      if (!f.empty() && f[0] >= 'a' && f[0] <= 'z' && lexique::EstMajusculeAscii(r.Lemme[0])) continue;
      int i;
      if (!lexique::modele::Trouve(lex, r.Lemme, i, r.Modele)) continue;
      // Homographs of the same model are each added; another spelling is skipped, but another
      // model ends the run.
      for (const int fin = lex.FinDeSerie(i, r.Lemme); i < fin; ++i) {
        if (lex.Cle(i) != r.Lemme) continue;
        if (lexique::modele::Donnees(lex, i, false).Modele != r.Modele) break;
        l.Ajoute(
            lex.Cle(i) + ", " + lexique::modele::Donnees(lex, i, false).Sens,
            r.Modele, r.Morpho, lexique::modele::Donnees(lex, i, false));
      }
    }
  }
  for (int n = static_cast<int>(f.size()); n >= 1; --n) {
    // The ending is read backwards, as the key of ListeDes, shortest first: for rosae, n = 5 gives
    // "e" on rosa, n = 4 gives "ea" on ros. At n = 1 the whole form is the ending and the stem is
    // empty.
    const std::string cle(f.rbegin(), f.rend() - (n - 1));
    const std::string radical = f.substr(0, n - 1);
    const lexique::TPlace p = t.ListeDes.Cherche(cle);
    if (!p.trouve) continue;
    for (const lexique::TDef& e : t.ListeDes.Desinences(p.position)) {
      // The ending says which stem it takes: 1 is sought in the lexicon under the ending's model,
      // 2 among the perfects, the rest among the supines.
      const lexique::modele::TListeK c =
          e.Radical == 1   ? lexique::modele::CanonDe(lex, radical, e.Modele)
          : e.Radical == 2 ? lexique::modele::CanonDe(lex.Parfaits(), radical)
                           : lexique::modele::CanonDe(lex.Supins(), radical);
      for (int k = 0; k < c.Compte(); ++k) {
        const lexique::TK& tk = c.Item(k);
        int i;
        // With a Numero, the line shown comes from that entry while the data come from the one
        // found by Canon and model; without one, both come from the latter.
        if (tk.Numero >= 0 &&
            lexique::modele::Trouve(lex, tk.Canon, i, e.Modele))
          l.Ajoute(lex.Cle(tk.Numero) + ", " +
                       lexique::modele::Donnees(lex, tk.Numero, false).Sens,
                   e.Modele, e.Morpho, lexique::modele::Donnees(lex, i, false));
        else if (!tk.Canon.empty() &&
                 lexique::modele::Trouve(lex, tk.Canon, i, e.Modele))
          l.Ajoute(lexique::modele::CanonNumero(lex, i) + ", " +
                       lexique::modele::Donnees(lex, i, false).Sens,
                   e.Modele, e.Morpho, lexique::modele::Donnees(lex, i, false));
      }
    }
  }
  // Done last, because different stages or splits can add the same code to one analysis.
  for (int i = 0; i < l.Compte(); ++i) const_cast<TAnalyse&>(l.Analyse(i)).Numeros.SansRedites();
}


// The list of a form with the enclitic stage as written: every enclitic
// stripped in turn until something is found or nothing is left, then each
// rare enclitic in its order.
inline std::unique_ptr<TListeAnalyses> ListeModele(const std::string& f, const TTables& t) {
  auto l = std::make_unique<TListeAnalyses>("", t);
  l->Forme = f;
  if (f.empty()) return l;
  Modele(*l, f, t);
  if (!l->Connu) {
    const std::string s = SansEnclitique(f);
    if (!s.empty()) {
      // The recursion runs all stages on the shortened form, so stacked enclitics come off one by
      // one.
      std::unique_ptr<TListeAnalyses> autre = ListeModele(s, t);
      if (l->Fusionne(*autre)) l->Connu = true;
    }
  }
  for (const TEnclitiqueRare& e : EnclitiquesRares) {
    // Reading f[0] is sound because an empty form has already returned.
    if (l->Connu || !(f[0] >= 'a' && f[0] <= 'z')) break;
    const std::string s = SansEnclitiqueRare(f, e);
    if (s.empty()) continue;
    std::unique_ptr<TListeAnalyses> autre = ListeModele(s, t);
    if (l->FusionneEnclitique(*autre, e)) l->Connu = true;
  }
  return l;
}

// The mode-2 report of ListeModele, then the form of each analysis.
inline std::vector<std::string> RapportModele(const std::string& f, const TTables& t) {
  const auto l = ListeModele(f, t);
  std::vector<std::string> r = l->Rapport(2);
  for (int i = 0; i < l->Compte(); ++i) r.push_back(l->Analyse(i).Forme);
  return r;
}

// AnalyseMot as written, on ListeModele.
inline std::unique_ptr<TListeAnalyses> AnalyseMotModele(std::string_view mot, bool& trouve,
                                                        const TTables& t) {
  trouve = false;
  if (mot.empty()) return nullptr;
  auto plie = [](std::string s) {
    s = Normalise(s);
    for (char& c : s)
      if (c == 'J') c = 'I';
    return s;
  };
  auto capitalise = [](std::string_view s) {
    std::string r = lexique::MinusculesAscii(s);
    r[0] = lexique::MajusculeAscii(r[0]);
    return r;
  };
  bool minuscule = false;
  int n = 0;
  for (char c : mot) {
    minuscule = minuscule || (c >= 'a' && c <= 'z');
    n += c >= 'A' && c <= 'Z';
  }
  // ROMA counts as written in capitals and is also tried as Roma; a lone A does not, nor does
  // Roma.
  const bool capitales = !minuscule && n >= 2;
  auto resultat = ListeModele(plie(std::string(mot)), t);
  trouve = resultat->Connu;
  if (capitales) {
    auto c = ListeModele(plie(capitalise(mot)), t);
    if (!trouve) {
      resultat = std::move(c);
      trouve = resultat->Connu;
    } else {
      resultat->Complete(*c);
    }
  }
  bool capitale = false;
  if (trouve) {
    capitale = !resultat->Analyse(0).Entree.empty() &&
               lexique::EstMajusculeAscii(resultat->Analyse(0).Entree[0]);
  } else {
    resultat = ListeModele(Normalise(lexique::MinusculesAscii(mot)), t);
    trouve = resultat->Connu;
  }
  // A capital may merely open a sentence, so the common word's readings are added to the name's.
  if (capitale || (trouve && lexique::EstMajusculeAscii(mot[0]))) {
    auto minuscule = ListeModele(Normalise(lexique::MinusculesAscii(mot)), t);
    if (minuscule->Connu) resultat->Complete(*minuscule);
  }
  // Last resort for a name typed without its capital: roma is tried as Roma.
  if (!trouve && !lexique::EstMajusculeAscii(mot[0])) {
    auto c = ListeModele(plie(capitalise(mot)), t);
    if (c->Connu) {
      resultat = std::move(c);
      trouve = true;
    }
  }
  return resultat;
}

}  // namespace modele
}  // namespace morpho

#endif  // TESTS_MORPHO_MODELE_H_
