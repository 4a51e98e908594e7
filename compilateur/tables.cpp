#include "compilateur/tables.h"

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "lexique/casse.h"
#include "lexique/cp1252.h"
#include "morpho/Ulistes.h"

namespace compilateur {

namespace {

// Two entries of one headword and model are one word to the analyser,
// which finds every form but the headword under the first of them: the
// second meaning would show on the headword alone. Entries of one meaning
// were merged (homographes.h), a singular referring to its plural
// citation dropped (pluriels.h); two meanings left are a fault naming
// both places. Whether e is the first entry kept of its headword and model.
bool SeulDeSonModele(TCompilation& c, const TEntree& e,
                     std::map<std::pair<std::string, int>, const TEntree*>& premieres) {
  const auto [p, nouvelle] = premieres.try_emplace({e.vedette, e.modele}, &e);
  if (nouvelle || p->second->sens == e.sens) return true;
  const TLigne& premiere = p->second->ligne;
  c.Fautes.Erreur(e.ligne, "entrée «" + lexique::Utf8DeCp1252(e.vedette) + "» du modèle " +
                               morpho::Modeles[e.modele] + " déjà donnée en " + premiere.fichier +
                               ":" + std::to_string(premiere.numero) +
                               " avec un autre sens : réunir les deux sens en une entrée");
  return false;
}

}  // namespace

std::unique_ptr<lexique::TLexique> ConstruitLexique(TCompilation& c, TOrigines& origines) {
  std::vector<lexique::TLexique::TPaire> entrees;
  std::set<std::pair<std::string, int>> irregulieres;
  for (const TIrreg& i : c.Formes.Toutes()) irregulieres.emplace(i.lemme, i.modele);
  std::map<std::pair<std::string, int>, const TEntree*> premieres;
  for (const TEntree& e : c.Entrees) {
    if (e.fusionnee || !SeulDeSonModele(c, e, premieres)) continue;
    if (!FinOk(e.vedette, e.modele) && !irregulieres.count({e.vedette, e.modele}) &&
        e.vedette.find(", ") == std::string::npos) {
      c.Fautes.Erreur(e.ligne, "la vedette «" + lexique::Utf8DeCp1252(e.vedette) +
                                   "» ne finit pas comme le modèle " + morpho::Modeles[e.modele]);
      continue;
    }
    auto d = std::make_unique<lexique::TDonneesLexicales>(e.modele, e.genre, e.sens, e.radicaux,
                                                         e.supins);
    origines[d.get()] = &e;
    entrees.emplace_back(e.vedette, std::move(d));
  }
  // Sorted once: Ajoute of each in turn would cost as many moves as there
  // are entries after its place (all of them, for one headword).
  auto lex = std::make_unique<lexique::TLexique>();
  lex->Remplit(std::move(entrees));
  return lex;
}

lexique::TTablesLexicales ConstruitTables(TCompilation& c,
                                          std::unique_ptr<lexique::TLexique> lexique) {
  lexique::TTablesLexicales t;
  t.Lexique = std::move(lexique);
  t.Lexique->PeupleRadicaux();
  t.ListeDes = std::make_unique<lexique::TListeDes>();
  for (const auto& [cle, lectures] : c.Sources.Desinences)
    t.ListeDes->Ajoute(cle, std::make_unique<lexique::TListeDefs>(lectures));
  std::set<std::pair<std::string, int>> vedettes;
  for (int i = 0; i < t.Lexique->Compte(); ++i)
    vedettes.emplace(t.Lexique->Cle(i), t.Lexique->Objet(i).Modele);
  std::vector<const TIrreg*> admises;
  for (const TIrreg& i : c.Formes.Toutes()) {
    if (!vedettes.count({i.lemme, i.modele})) {
      c.Fautes.Erreur(i.ligne, "lemme absent du lexique avec le modèle " +
                                   std::string(morpho::Modeles[i.modele]) + " : «" +
                                   lexique::Utf8DeCp1252(i.lemme) + "»");
      continue;
    }
    admises.push_back(&i);
  }
  // Added in key order, so that each new form goes at the end of the list
  // instead of moving the ones after it; the sort is stable, so the forms
  // of one key keep the order they were given in, which is the order of
  // their readings.
  std::stable_sort(admises.begin(), admises.end(), [](const TIrreg* a, const TIrreg* b) {
    return lexique::CompareCles(a->forme, b->forme) < 0;
  });
  t.ListeIrreg = std::make_unique<lexique::TListeIrreg>();
  for (const TIrreg* i : admises) t.ListeIrreg->Ajoute(i->forme, i->lemme, i->code, i->modele);
  t.ListeDes->Indexe();
  t.ListeIrreg->Indexe();
  return t;
}

}  // namespace compilateur
