#include "compilateur/renvois.h"

#include <set>
#include <string>

#include "lexique/casse.h"
#include "lexique/cp1252.h"

namespace compilateur {

void RadicauxDeLaVedette(TCompilation& c) {
  // (the listed or perfect radicals, then the supine radicals)
  std::map<std::pair<std::string, int>, std::pair<std::set<std::string>, std::set<std::string>>>
      radicaux;
  for (const TEntree& e : c.Entrees)
    if (!e.fusionnee && !lexique::TexteDeReference(e.sens)) {
      auto& [listes, supins] = radicaux[{e.vedette, e.modele}];
      for (const std::string& r : Champs(e.radicaux)) listes.insert(r);
      for (const std::string& r : Champs(e.supins)) supins.insert(r);
    }
  auto sans = [](const std::string& liste, const std::set<std::string>& pris) {
    std::string reste;
    for (const std::string& r : Champs(liste))
      if (!pris.count(r)) reste += (reste.empty() ? "" : ",") + r;
    return reste;
  };
  for (TEntree& e : c.Entrees) {
    const auto ref = lexique::TexteDeReference(e.sens);
    if (e.fusionnee || !ref) continue;
    const auto principale = radicaux.find({std::string(*ref), e.modele});
    if (principale == radicaux.end()) continue;
    e.radicaux = sans(e.radicaux, principale->second.first);
    e.supins = sans(e.supins, principale->second.second);
  }
}

namespace {

constexpr int kPasMax = 20;  // a longer chain is taken for a loop

// The end of the chain of references that starts at the entry d: its
// position, or nullopt (with a fault) for a reference to nothing or a
// loop; pas: the references followed past the first.
std::optional<int> FinDeChaine(TCompilation& c, const lexique::TLexique& lex, const TLigne& l,
                               std::string_view ref, int& pas) {
  lexique::TPlace cible = lex.Cherche(ref);
  if (!cible.trouve) {
    c.Fautes.Erreur(l, "renvoi vers une vedette absente : «" +
                           lexique::Utf8DeCp1252(std::string(ref)) + "»");
    return std::nullopt;
  }
  pas = 0;
  while (const auto suite = lexique::TexteDeReference(lex.Objet(cible.position).Sens)) {
    cible = lex.Cherche(*suite);
    if (!cible.trouve || ++pas > kPasMax) break;
  }
  if (!cible.trouve || pas > kPasMax) {
    c.Fautes.Erreur(l, "renvoi sans fin ou vers une vedette absente : «" +
                           lexique::Utf8DeCp1252(std::string(ref)) + "»");
    return std::nullopt;
  }
  return cible.position;
}

// The meaning that an entry of model m referring to the entry at cible
// takes: that of an entry of model m under the same headword that is no
// reference, else the target's own.
std::string SensDuModele(const lexique::TLexique& lex, int cible, int32_t m) {
  for (int j = cible; j < lex.Compte() && lexique::CompareCles(lex.Cle(j), lex.Cle(cible)) == 0;
       ++j)
    if (lex.Objet(j).Modele == m && !lexique::TexteDeReference(lex.Objet(j).Sens))
      return lex.Objet(j).Sens;
  return lex.Objet(cible).Sens;
}

// Whether the headword of the entry at cible (letter case ignored) has an
// entry of another model than m: the lexicon file gives such entries in
// the reverse of their order here, so the analyser may follow a reference
// to it to that other entry (proxumus "cf. proximus" to the noun
// proximus, decumus "cf. decimus" to the name Decimus).
bool AutreModeleSousLaVedette(const lexique::TLexique& lex, int cible, int32_t m) {
  int debut = cible;
  while (debut > 0 && lexique::CompareCles(lex.Cle(debut - 1), lex.Cle(cible)) == 0) --debut;
  for (int j = debut; j < lex.Compte() && lexique::CompareCles(lex.Cle(j), lex.Cle(cible)) == 0;
       ++j)
    if (lex.Objet(j).Modele != m) return true;
  return false;
}

}  // namespace

TComptes ResoutRenvois(TCompilation& c, lexique::TLexique& lex, const TOrigines& origines) {
  int chaines = 0, entre_modeles = 0, sans_renvoi = 0;
  for (int i = 0; i < lex.Compte(); ++i) {
    lexique::TDonneesLexicales& d = lex.Objet(i);
    const auto ref = lexique::TexteDeReference(d.Sens);
    if (!ref) continue;
    const TEntree& e = *origines.at(&d);
    int pas = 0;
    const auto cible = FinDeChaine(c, lex, e.ligne_sens ? *e.ligne_sens : e.ligne, *ref, pas);
    if (!cible) continue;
    if (pas > 0) {
      d.Sens = "cf. " + lex.Cle(*cible);
      ++chaines;
    }
    const lexique::TDonneesLexicales& but = lex.Objet(*cible);
    if (c.Options.SansRenvois && but.Modele == d.Modele && !AutreModeleSousLaVedette(lex, *cible, d.Modele)) {
      d.Sens = but.Sens;
      ++sans_renvoi;
    } else if (but.Modele != d.Modele || AutreModeleSousLaVedette(lex, *cible, d.Modele)) {
      d.Sens = SensDuModele(lex, *cible, d.Modele);
      ++entre_modeles;
    }
  }
  return {{chaines, ", {} renvois en chaîne menés à leur fin"},
          {entre_modeles, ", {} renvois vers un autre modèle remplacés par le sens"},
          {sans_renvoi, ", {} renvois remplacés par le sens"}};
}

}  // namespace compilateur
