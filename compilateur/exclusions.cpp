/*
 * Spells out the entries that have excluded forms as irregular forms, so that single forms can be
 * left out. One pass over the entries writes the forms and notes each change of model. The
 * irregular forms are then filtered and moved to the new models, and exclusions that met no entry
 * become faults.
 */
#include "compilateur/exclusions.h"

#include <map>
#include <set>
#include <string>

#include "lexique/cp1252.h"
#include "morpho/Ulistes.h"

namespace compilateur {

TCompte AppliqueExclusions(TCompilation& c) {
  std::map<std::pair<std::string, int>, int> nouveaux;  // (lemma, old model) -> new model
  std::set<std::pair<std::string, int>> prises;         // the exclusions that found their entry
  int nombre = 0;
  for (TEntree& e : c.Entrees) {
    const auto ex = c.Sources.Exclusions.find({e.vedette, e.modele});
    if (e.fusionnee || ex == c.Sources.Exclusions.end()) continue;
    // A merged entry never gets here, so an exclusion that only it matches is reported at the end
    // as having no entry.
    prises.insert(ex->first);
    std::set<std::string> exclues;
    for (const TExclusion& x : ex->second) exclues.insert(x.forme);
    // A verb whose excluded forms are all of its perfect and supine
    // radicals (nisi of nitor, natura of nascor) has those alone spelled
    // out, and keeps its model: a deponent stays one.
    bool radical1 = exclues.count(e.vedette) > 0;
    for (const std::string& r : RadicauxDuModele(e))
      for (const auto& d : c.Sources.DesinencesDe(e.modele, 1)) radical1 = radical1 || exclues.count(r + d.first);
    const bool partiel = !radical1 && ModeleVerbal(e.modele);
    const int nouveau = partiel ? e.modele : ModeleSansVedette(e);
    // The endings are looked up under e.modele, still the old model here, while the form is stored
    // under nouveau: the calls must precede the assignment to e.modele.
    auto deplie = [&](const std::vector<std::string>& radicaux, int numero) {
      for (const std::string& r : radicaux)
        for (const auto& [forme, code] :
             c.Sources.FormesSur(r, e.modele, numero))
          if (!exclues.count(forme))
            c.Formes.Ajoute({e.ligne, forme, e.vedette, nouveau, code});
    };
    if (!partiel) deplie(RadicauxDuModele(e), 1);
    if (ModeleVerbal(e.modele)) {
      deplie(Champs(e.radicaux), 2);
      deplie(Champs(e.supins), 3);
    }
    // Copied before the clearing below, since RadicauxGrecs falls back on this list when radicaux
    // is empty.
    if (ModeleNominalListe(e.modele)) e.radicaux_deplies = e.radicaux;
    if (nouveau != e.modele) nouveaux[{e.vedette, e.modele}] = nouveau;
    e.radicaux.clear();
    e.supins.clear();
    e.modele = nouveau;
    ++nombre;
  }
  // Removal comes before the move: the exclusions are keyed by the old model, which Change
  // overwrites.
  c.Formes.Retire([&](const TIrreg& i) { return c.Exclue(i.lemme, i.modele, i.forme); });
  c.Formes.Change([&](TIrreg& i) {
    const auto n = nouveaux.find({i.lemme, i.modele});
    if (n != nouveaux.end()) i.modele = n->second;
  });
  for (const auto& [cle, liste] : c.Sources.Exclusions)
    if (!prises.count(cle))
      for (const TExclusion& x : liste)
        c.Fautes.Erreur(x.ligne, "exclusion sans entrée «" + lexique::Utf8DeCp1252(cle.first) +
                                     "» du modèle " + morpho::Modeles[cle.second]);
  return {nombre, ", {} entrées aux formes exclues"};
}

}  // namespace compilateur
