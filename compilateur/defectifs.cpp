#include "compilateur/defectifs.h"

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <utility>

#include "lexique/ULex.h"
#include "lexique/cp1252.h"
#include "lexique/modeles.h"
#include "morpho/Ulistes.h"
#include "morpho/masques.h"

namespace compilateur {

using namespace morpho::masques;

namespace {

constexpr uint32_t kPremiereEtDeuxiemePersonnes = kPremiere | kDeuxieme;
constexpr uint32_t kComparatifEtSuperlatif = kComparatif | kSuperlatif;

// The terms of group g in code, as bits: one bit each, but the supine,
// written with the two bits of the gerund and the gerundive, which is one
// term of the moods.
std::vector<uint32_t> Termes(uint32_t code, uint32_t g) {
  std::vector<uint32_t> termes;
  uint32_t reste = code & g;
  if ((reste & morpho::kMasqueSupin) == morpho::kMasqueSupin) {
    termes.push_back(morpho::kMasqueSupin);
    reste &= ~morpho::kMasqueSupin;
  }
  for (uint32_t b = 1; b != 0; b <<= 1)
    if (reste & b) termes.push_back(b);
  return termes;
}

// The bits of the terms of group g in code that are (dedans) or are not
// terms of lacune.
uint32_t Part(uint32_t code, uint32_t lacune, uint32_t g, bool dedans) {
  const std::vector<uint32_t> siens = Termes(lacune, g);
  uint32_t bits = 0;
  for (uint32_t t : Termes(code, g))
    if ((std::find(siens.begin(), siens.end(), t) != siens.end()) == dedans) bits |= t;
  return bits;
}

// The cells of code that lacune names taken out, what is left appended to
// restes as disjoint blocks: for each group the lacune states in turn, the
// block of the cells whose term in that group is not the lacune's, the
// groups before it kept to the lacune's terms.
void Retire(uint32_t code, uint32_t lacune, std::vector<uint32_t>& restes) {
  for (uint32_t g : kGroupes)
    if ((lacune & g) && !Part(code, lacune, g, true)) {
      restes.push_back(code);
      return;
    }
  uint32_t pris = code;
  for (uint32_t g : kGroupes) {
    if (!(lacune & g)) continue;
    if (const uint32_t hors = Part(code, lacune, g, false)) restes.push_back((pris & ~g) | hors);
    pris = (pris & ~g) | Part(code, lacune, g, true);
  }
}

enum class TLacunes { Aucune, Impersonnel, Pronominal, NeutreEnUs, Listees };

std::vector<uint32_t> Lacunes(TLacunes l) {
  switch (l) {
    case TLacunes::Impersonnel:
      return {kPremiereEtDeuxiemePersonnes, kImperatif,
              kIndicatif | kSubjonctif | kImperatif | kInfinitif | kPassif};
    case TLacunes::Pronominal:
      return {kComparatifEtSuperlatif};
    case TLacunes::NeutreEnUs:
      return {kPluriel, kAccusatif | kVocatif};
    case TLacunes::Listees:
    case TLacunes::Aucune:
      break;
  }
  return {};
}

bool Impersonnel(const std::string& sens) { return sens.starts_with("(impers.)"); }

// Whether no form of radical 1 (the headword, the endings on the model's
// radical) falls in a cell of lacunes.
bool HorsDuRadical1(const TCompilation& c, const TEntree& e, const std::vector<uint32_t>& lacunes) {
  const auto intact = [&](uint32_t code) {
    const std::vector<uint32_t> reste = SansLacunes(code, lacunes);
    return reste.size() == 1 && reste[0] == code;
  };
  if (!intact(lexique::CodeDeVedette(e.modele, e.genre))) return false;
  if (!RadicauxDuModele(e).empty())
    for (const auto& d : c.Sources.DesinencesDe(e.modele, 1))
      if (!intact(d.second)) return false;
  return true;
}

// (headword, model)
using TCle = std::pair<std::string, int>;

// A reference to a rebuilt impersonal headword (lubeo "cf. libeo") names
// its citation, as the headword is dropped; a reference to such a
// reference follows it (repeated until nothing changes).
void VersLesCitations(TCompilation& c, const std::set<TCle>& impersonnels) {
  std::map<TCle, std::string> citations;  // rebuilt headword -> its citation
  for (bool change = true; change;) {
    change = false;
    for (const TEntree& e : c.Entrees)
      if (const auto ref = lexique::TexteDeReference(e.sens);
          ref && ModeleVerbal(e.modele) && impersonnels.count({std::string(*ref), e.modele}))
        citations.emplace(TCle{e.vedette, e.modele}, std::string(*ref));
    for (TEntree& e : c.Entrees)
      if (const auto ref = lexique::TexteDeReference(e.sens); ref) {
        const auto v = citations.find({std::string(*ref), e.modele});
        if (v != citations.end() && v->second != e.vedette) {
          e.sens = "cf. " + v->second;
          change = true;
        }
      }
  }
}

// The forms of e that a pass before spelled out from the model (the
// exclusions: potus loses potius there) lose the cells of lacunes too;
// those of irreguliers/ (under the source model modele_source) stay.
void RetireDesFormesDepliees(TCompilation& c, const TEntree& e, int modele_source,
                             const std::vector<uint32_t>& lacunes) {
  std::vector<TIrreg> restes;
  c.Formes.Retire([&](const TIrreg& i) {
    if (i.lemme != e.vedette || i.modele != e.modele ||
        c.Sources.Listees.count({i.forme, i.lemme, modele_source}))
      return false;
    const std::vector<uint32_t> r = SansLacunes(i.code, lacunes);
    if (r.size() == 1 && r[0] == i.code) return false;
    for (uint32_t x : r) restes.push_back({i.ligne, i.forme, i.lemme, i.modele, x});
    return true;
  });
  for (TIrreg& i : restes) c.Formes.Ajoute(std::move(i));
}

// The perfect and supine radicals of e spelled out less the cells of
// lacunes, and cleared.
void DeplieLesRadicauxListes(TCompilation& c, TEntree& e, const std::vector<uint32_t>& lacunes) {
  for (int numero : {2, 3})
    for (const std::string& r : Champs(numero == 2 ? e.radicaux : e.supins))
      for (const auto& [forme, code] : c.Sources.FormesSur(r, e.modele, numero))
        for (uint32_t reste : SansLacunes(code, lacunes))
          c.Formes.Ajoute({e.ligne, forme, e.vedette, e.modele, reste});
  e.radicaux.clear();
  e.supins.clear();
}

}  // namespace

std::vector<uint32_t> SansLacunes(uint32_t code, const std::vector<uint32_t>& lacunes) {
  std::vector<uint32_t> morceaux{code};
  for (uint32_t lacune : lacunes) {
    std::vector<uint32_t> restes;
    for (uint32_t m : morceaux) Retire(m, lacune, restes);
    morceaux = std::move(restes);
  }
  return morceaux;
}

TCompte RetireLesLacunes(TCompilation& c) {
  std::set<TCle> pronominaux, impersonnels;
  for (const TIrreg& i : c.Formes.Toutes())
    if (lexique::CategorieDe(i.modele) == lexique::kAdjectif && (i.code & kGenitif) &&
        (i.code & kSingulier) && Finit(i.forme, "ius"))
      pronominaux.emplace(i.lemme, i.modele);
  for (const TEntree& e : c.Entrees)
    if (!e.fusionnee && ModeleVerbal(e.modele) && Impersonnel(e.sens))
      impersonnels.emplace(e.vedette, e.modele);

  VersLesCitations(c, impersonnels);

  std::map<TCle, TCle> vers;  // (headword, model) of the entry -> where its forms went
  std::set<TCle> listees_prises;
  int nombre = 0;
  for (TEntree& e : c.Entrees) {
    if (e.fusionnee) continue;
    const auto ref = lexique::TexteDeReference(e.sens);
    const bool vers_citation = ref && impersonnels.count({std::string(*ref), e.modele});
    TLacunes l = TLacunes::Aucune;
    if (impersonnels.count({e.vedette, e.modele}) || vers_citation) l = TLacunes::Impersonnel;
    else if (pronominaux.count({e.vedette, e.modele})) l = TLacunes::Pronominal;
    else if (e.modele == lexique::kAmicus && e.genre == 2) l = TLacunes::NeutreEnUs;
    std::vector<uint32_t> lacunes = Lacunes(l);
    const TCle source{e.vedette, e.origine >= 0 ? e.origine : e.modele};
    if (const auto listees = c.Sources.Lacunes.find(source); listees != c.Sources.Lacunes.end()) {
      for (const TLacune& x : listees->second) lacunes.push_back(x.code);
      listees_prises.insert(source);
      if (l == TLacunes::Aucune) l = TLacunes::Listees;
    }
    if (l == TLacunes::Aucune) continue;
    if (l == TLacunes::Listees) RetireDesFormesDepliees(c, e, source.second, lacunes);
    // Cells of the listed radicals alone (morior has no supine): those
    // radicals are spelled out less the cells, and the entry keeps its
    // model (a deponent stays one).
    if (l == TLacunes::Listees && HorsDuRadical1(c, e, lacunes)) {
      DeplieLesRadicauxListes(c, e, lacunes);
      ++nombre;
      continue;
    }
    const TCle cible = vers_citation ? TCle{std::string(*ref), e.modele}
                                     : TCle{e.vedette, ModeleSansVedette(e)};
    // (the headword is left to the analyser, which reads it by its model,
    // and the passes after this one: the vocative of a noun moved to miles)
    for (const auto& [forme, code] : c.FormesDuModele(e))
      for (uint32_t reste : forme == e.vedette ? std::vector<uint32_t>{} : SansLacunes(code, lacunes))
        c.Formes.Ajoute({e.ligne, forme, cible.first, cible.second, reste});
    // (the neuter's vocative is its nominative, as in the third declension)
    if (l == TLacunes::NeutreEnUs)
      c.Formes.Ajoute({e.ligne, e.vedette, cible.first, cible.second, kVocatif | kSingulier});
    vers[{e.vedette, e.modele}] = cible;
    if (vers_citation) {
      e.fusionnee = true;
      c.Variantes.emplace_back(e.vedette, cible.first);
    }
    e.radicaux.clear();
    e.supins.clear();
    e.modele = cible.second;
    ++nombre;
  }
  c.Formes.Change([&](TIrreg& i) {
    const auto v = vers.find({i.lemme, i.modele});
    if (v != vers.end()) std::tie(i.lemme, i.modele) = v->second;
  });
  for (const auto& [cle, lignes] : c.Sources.Lacunes)
    if (!listees_prises.count(cle))
      for (const TLacune& x : lignes)
        c.Fautes.Erreur(x.ligne, "aucune entrée «" + lexique::Utf8DeCp1252(cle.first) + "» du modèle " +
                                     morpho::Modeles[cle.second] + " pour cette lacune");
  return {nombre, ", {} entrées défectives (impersonnels, adjectifs pronominaux, neutres en -us,"
                  " lacunes/)"};
}

}  // namespace compilateur
