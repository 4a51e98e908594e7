/*
 * Adds to an entry the forms that its Greek paradigm builds, each one a radical followed by an
 * ending. Every line of EntreesGrecques is matched to an entry by headword and model,
 * RadicauxGrecs picks the radicals, and each radical takes the endings of the paradigm in turn.
 * VocatifGrec reads the same tables but builds nothing.
 */
#include "compilateur/grec.h"

#include <string>
#include <vector>

#include "lexique/cp1252.h"
#include "lexique/modeles.h"
#include "morpho/Ulistes.h"
#include "morpho/masques.h"

namespace compilateur {

bool VocatifGrec(const TCompilation& c, const TEntree& e) {
  for (const TGrec& g : c.Sources.EntreesGrecques)
    if (g.vedette == e.vedette && g.modele == e.modele)
      for (const auto& d : c.Sources.ParadigmesGrecs.at(g.paradigme))
        if (d.second & morpho::masques::kVocatif) return true;
  return false;
}

namespace {

// The radicals that the Greek endings attach to (see AjouteFormesGrecques).
// nominatif: the paradigm's first ending, a nominative when lu_nominatif.
std::vector<std::string> RadicauxGrecs(const TEntree& e, const std::string& nominatif,
                                       bool lu_nominatif) {
  // (a paradigm of the nominative's own stem: Par-is, Par-in; Tro-as, Tro-asin)
  if (lu_nominatif && Finit(e.vedette, nominatif) && e.vedette.size() > nominatif.size())
    return {e.vedette.substr(0, e.vedette.size() - nominatif.size())};
  // An earlier pass may have cleared the list and left its copy in radicaux_deplies, which still
  // gives the radicals here.
  const std::string& listes = e.radicaux.empty() ? e.radicaux_deplies : e.radicaux;
  const char* fin = lexique::FinDe(e.modele);
  if (ModeleNominalListe(e.modele) && !listes.empty()) return Champs(listes);
  if (fin && Finit(e.vedette, fin))
    return {e.vedette.substr(0, e.vedette.size() - std::string_view(fin).size())};
  if (Finit(e.vedette, nominatif)) return {e.vedette.substr(0, e.vedette.size() - nominatif.size())};
  // With no radical the caller's loop adds nothing and reports no fault.
  return {};
}

}  // namespace

TCompte AjouteFormesGrecques(TCompilation& c) {
  int nombre = 0;
  for (const TGrec& g : c.Sources.EntreesGrecques) {
    const TEntree* e = nullptr;
    for (const TEntree& x : c.Entrees)
      if (!x.fusionnee && x.vedette == g.vedette && x.modele == g.modele) {
        e = &x;
        break;
      }
    if (!e) {
      c.Fautes.Erreur(g.ligne, "déclinaison grecque sans entrée «" +
                                   lexique::Utf8DeCp1252(g.vedette) + "» du modèle " +
                                   morpho::Modeles[g.modele]);
      continue;
    }
    // The lookup throws for an unknown paradigm, and front() below needs at least one ending.
    const auto& desinences = c.Sources.ParadigmesGrecs.at(g.paradigme);
    const uint32_t vedette = lexique::CodeDeVedette(e->modele, -1);
    const bool nominatif = desinences.front().second & morpho::masques::kNominatif;
    for (const std::string& r : RadicauxGrecs(*e, desinences.front().first, nominatif))
      for (const auto& [des, code] : desinences) {
        const std::string forme = r + des;
        // Both must match: a form spelled like the headword but with another code, such as a
        // vocative, is still offered to Ajoute.
        if (forme == e->vedette && code == vedette) continue;
        if (c.Formes.Ajoute({g.ligne, forme, e->vedette, e->modele, code})) ++nombre;
      }
  }
  return {nombre, ", {} formes des déclinaisons grecques"};
}

}  // namespace compilateur
