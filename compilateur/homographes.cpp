#include "compilateur/homographes.h"

#include <map>
#include <set>
#include <string>

#include "lexique/ULex.h"
#include "lexique/modeles.h"

namespace compilateur {

TCompte FusionneHomographes(TCompilation& c) {
  std::map<std::pair<std::string, std::string>, TEntree*> premieres;
  int nombre = 0;
  for (TEntree& e : c.Entrees) {
    if (lexique::kModeles[static_cast<size_t>(e.modele)].Radical ==
            lexique::TRadicalDuModele::Aucun ||
        lexique::TexteDeReference(e.sens) || !FinOk(e.vedette, e.modele))
      continue;
    auto [p, nouvelle] = premieres.emplace(std::make_pair(e.vedette, e.sens), &e);
    if (nouvelle) continue;
    TEntree& premiere = *p->second;
    // A noun of two genders (diadema, -atis, n. and diadema, -ae, f.)
    // keeps each gender on its own forms: an irregular form that states
    // one keeps it; a noun of common gender (-) states both.
    uint32_t genre = MasqueDeGenre(premiere.genre);
    if (lexique::CategorieDe(e.modele) == lexique::kNom && e.genre != premiere.genre)
      genre = e.genre >= 0 ? MasqueDeGenre(e.genre) : MasqueDeGenre(0) | MasqueDeGenre(1);
    std::set<std::pair<std::string, uint32_t>> deja;
    for (const auto& [forme, code] : c.FormesDe(premiere))
      deja.emplace(forme, code | MasqueDeGenre(premiere.genre));
    for (const auto& [forme, code] : c.FormesDe(e))
      if (deja.emplace(forme, code | genre).second)
        c.Formes.AjouteToujours({e.ligne, forme, premiere.vedette, premiere.modele,
                                 genre == MasqueDeGenre(premiere.genre) ? code : code | genre});
    c.Formes.Retire([&](const TIrreg& i) { return i.lemme == e.vedette && i.modele == e.modele; });
    e.fusionnee = true;
    ++nombre;
  }
  return {nombre, ", {} entrées fondues dans une entrée de même vedette et de même sens"};
}

namespace {

// Whether the headword of a lower-case entry followed by an enclitic is
// one of its own forms (ratio, ratione).
bool LuAvecEnclitique(const TCompilation& c, const TEntree& e) {
  if (e.vedette.empty() || (e.vedette[0] >= 'A' && e.vedette[0] <= 'Z')) return false;
  const std::string& listes = e.radicaux.empty() ? e.radicaux_deplies : e.radicaux;
  const auto& desinences = c.Sources.DesinencesDe(e.origine, 1);
  for (const char* enclitique : {"que", "ue", "ve", "ne"})
    for (const std::string& r : Champs(listes))
      for (const auto& d : desinences)
        if (r + d.first == e.vedette + enclitique) return true;
  return false;
}

// The forms of the endings of radical number numero on each radical of
// the list, as irregular forms of e; an adjective of one ending has no
// neuter in -e (below).
void Deplie(TCompilation& c, const TEntree& e, const std::string& radicaux, int numero) {
  const bool sans_e = numero == 1 && UneTerminaison(e);
  for (const std::string& r : Champs(radicaux))
    for (const auto& [forme, code] : c.Sources.FormesSur(r, e.modele, numero))
      if (!(sans_e && forme == r + "e"))
        c.Formes.Ajoute({e.ligne, forme, e.vedette, e.modele, code});
}

}  // namespace

TCompte DeplieHomographes(TCompilation& c) {
  std::map<std::string, std::set<int>> verbaux;
  std::map<std::string, int> nb_nominaux;
  for (const TEntree& e : c.Entrees) {
    if (e.fusionnee) continue;
    if (ModeleNominalListe(e.modele) && !e.radicaux.empty()) ++nb_nominaux[e.vedette];
    if (ModeleVerbal(e.modele)) verbaux[e.vedette].insert(e.modele);
  }
  int nombre = 0;
  for (TEntree& e : c.Entrees) {
    if (e.fusionnee) continue;
    if (ModeleNominalListe(e.modele) && !e.radicaux.empty() &&
        (nb_nominaux[e.vedette] > 1 || LuAvecEnclitique(c, e))) {
      Deplie(c, e, e.radicaux, 1);
      e.radicaux_deplies = e.radicaux;
      e.radicaux.clear();
      ++nombre;
    } else if (ModeleVerbal(e.modele) && verbaux[e.vedette].size() > 1 &&
               (!e.radicaux.empty() || !e.supins.empty())) {
      Deplie(c, e, e.radicaux, 2);
      Deplie(c, e, e.supins, 3);
      e.radicaux.clear();
      e.supins.clear();
      ++nombre;
    }
  }
  return {nombre, ", {} entrées d'homographes aux radicaux écrits en formes irrégulières"};
}

TCompte DeplieUneTerminaison(TCompilation& c) {
  int nombre = 0;
  for (TEntree& e : c.Entrees) {
    if (e.fusionnee || !UneTerminaison(e) || e.radicaux.empty()) continue;
    Deplie(c, e, e.radicaux, 1);
    e.radicaux_deplies = e.radicaux;
    e.radicaux.clear();
    ++nombre;
  }
  return {nombre, ", {} adjectifs à une terminaison aux radicaux écrits en formes irrégulières"
                  " (ingente n'est pas un neutre)"};
}

}  // namespace compilateur
