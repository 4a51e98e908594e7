#include "compilateur/pluriels.h"

#include <map>
#include <set>
#include <string>

#include "lexique/ULex.h"
#include "lexique/modeles.h"
#include "morpho/masques.h"

namespace compilateur {

using namespace morpho::masques;

namespace {

constexpr uint32_t kComparatifEtSuperlatif = kComparatif | kSuperlatif;

// The key "vedette, -genitif" of an entry cited in the plural, or "" when
// the entry is not one: its first sense marks a plural or a people, and
// its headword is a nominative plural of its model on a listed radical.
std::string CleAuPluriel(const TCompilation& c, const TEntree& e) {
  const std::string premier = PremierSens(e.sens);
  if (premier.find("(pl.)") == std::string::npos && premier.find("peuple") == std::string::npos)
    return "";
  std::string nominatif, genitif;
  for (const auto& [des, code] : c.Sources.DesinencesDe(e.modele, 1)) {
    if (!(code & kPluriel) || (code & kComparatifEtSuperlatif)) continue;
    if ((code & kNominatif) != 0)
      for (const std::string& r : Champs(e.radicaux))
        if (e.vedette == r + des) nominatif = des;
    if ((code & kGenitif) != 0 && genitif.empty()) genitif = des;
  }
  if (nominatif.empty() || genitif.empty()) return "";
  return e.vedette + ", -" + genitif;
}

}  // namespace

TCompte CleDesPluriels(TCompilation& c) {
  std::map<std::pair<std::string, int>, std::string> nouvelles;
  std::set<std::string> gardees;
  int nombre = 0;
  for (TEntree& e : c.Entrees) {
    const std::string cle =
        ModeleNominalListe(e.modele) && !e.radicaux.empty() ? CleAuPluriel(c, e) : "";
    if (cle.empty()) {
      gardees.insert(e.vedette);
      continue;
    }
    nouvelles[{e.vedette, e.modele}] = cle;
    e.vedette = cle;
    e.pluriel = true;
    ++nombre;
  }
  c.Formes.Change([&](TIrreg& i) {
    const auto n = nouvelles.find({i.lemme, i.modele});
    if (n != nouvelles.end()) i.lemme = n->second;
  });
  // (a reference names a headword, not a model: it follows only when no
  // entry of another model keeps that headword)
  std::map<std::string, std::string> par_vedette;
  for (const auto& [ancienne, cle] : nouvelles)
    if (!gardees.count(ancienne.first)) par_vedette[ancienne.first] = cle;
  for (TEntree& e : c.Entrees) {
    const auto ref = lexique::TexteDeReference(e.sens);
    if (!ref) continue;
    const auto n = par_vedette.find(std::string(*ref));
    if (n != par_vedette.end()) e.sens = "cf. " + n->second;
  }
  return {nombre, ", {} vedettes au pluriel («moenia, -ium»)"};
}

bool CitationPlurielle(std::string_view cle) {
  return cle.find(", -orum") != std::string_view::npos ||
         cle.find(", -arum") != std::string_view::npos || cle.ends_with(", -ae, -a");
}

namespace {

// A masculine proper noun whose plural is cited names a people (Aruerni,
// Belgae, Treueri): its singular is one of them (Vercingetorix Aruernus).
bool SingulierDUnPeuple(const TEntree& e) {
  return e.genre == 0 && !e.vedette.empty() && e.vedette[0] >= 'A' && e.vedette[0] <= 'Z';
}

// The plural forms of a singular entry e of the citation, given to the
// citation; all its forms for one of a people.
void DonneLesPluriels(TCompilation& c, const TEntree& e, const std::string& citation) {
  std::vector<std::pair<std::string, uint32_t>> formes = c.FormesDe(e);
  // The distributives and the hundreds have a genitive plural in -um
  // (binum, quaternum, ducentum) beside -orum.
  if (e.modele == lexique::kBonus && citation.ends_with(", -ae, -a"))
    formes.emplace_back(e.vedette.substr(0, e.vedette.size() - 2) + "um",
                        kGenitif | kPluriel | kMasculin | kNeutre);
  const bool tous = SingulierDUnPeuple(e);
  for (const auto& [forme, code] : formes)
    if ((code & kPluriel) || tous) c.Formes.Ajoute({e.ligne, forme, citation, e.modele, code});
}

}  // namespace

TCompte PlurielsCites(TCompilation& c) {
  std::set<std::pair<std::string, int>> citations;
  for (const TEntree& e : c.Entrees)
    if (CitationPlurielle(e.vedette)) citations.emplace(e.vedette, e.modele);
  std::map<std::string, std::string> vers;  // dropped headword -> citation
  std::set<std::string> gardees;
  int nombre = 0;
  for (TEntree& e : c.Entrees) {
    if (e.fusionnee) continue;
    const auto ref = lexique::TexteDeReference(e.sens);
    const char* fin = lexique::FinDe(e.modele);
    if (!ref || !fin || ModeleVerbal(e.modele) || !Finit(e.vedette, fin) ||
        !citations.count({std::string(*ref), e.modele})) {
      gardees.insert(e.vedette);
      continue;
    }
    const std::string citation(*ref);
    DonneLesPluriels(c, e, citation);
    e.fusionnee = true;
    vers[e.vedette] = citation;
    c.Variantes.emplace_back(e.vedette, citation);
    ++nombre;
  }
  c.Formes.Retire([&](const TIrreg& i) {
    const auto v = vers.find(i.lemme);
    return v != vers.end() && !gardees.count(i.lemme) && i.lemme != v->second;
  });
  for (TEntree& e : c.Entrees) {
    const auto ref = lexique::TexteDeReference(e.sens);
    if (!ref) continue;
    const auto v = vers.find(std::string(*ref));
    if (v != vers.end() && !gardees.count(v->first)) e.sens = "cf. " + v->second;
  }
  return {nombre, ", {} singuliers inusités fondus dans leur citation au pluriel (arma, -orum)"};
}

void PlurielsSeuls(TCompilation& c) {
  for (TEntree& e : c.Entrees) {
    if (!e.pluriel || e.fusionnee || !ModeleNominalListe(e.modele) || e.radicaux.empty()) continue;
    for (const std::string& r : Champs(e.radicaux))
      for (const auto& [forme, code] : c.Sources.FormesSur(r, e.modele, 1)) {
        if (!(code & kPluriel) || (code & kComparatifEtSuperlatif)) continue;
        c.Formes.Ajoute(
            {e.ligne, forme, e.vedette, e.modele, code & ~kSingulier});
      }
    e.radicaux_deplies = e.radicaux;
    e.radicaux.clear();
  }
}

}  // namespace compilateur
