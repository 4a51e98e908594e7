#include "compilateur/defectifs.h"

#include <array>
#include <map>
#include <set>
#include <string>
#include <utility>

#include "lexique/ULex.h"
#include "lexique/modeles.h"
#include "morpho/Ulistes.h"

namespace compilateur {

using morpho::Masques;

namespace {

// The bits of each group of terms of a code.
constexpr std::array<uint32_t, 8> kGroupes = {0x3Fu,     0xC0u,      0x700u,      0x3800u,
                                              0xFC000u,  0x7F00000u, 0x18000000u, 0xE0000000u};

const uint32_t kVocatif = Masques[morpho::kBitCas + 1];
const uint32_t kAccusatif = Masques[morpho::kBitCas + 2];
const uint32_t kGenitif = Masques[morpho::kBitCas + 3];
const uint32_t kSingulier = Masques[morpho::kBitNombres];
const uint32_t kPluriel = Masques[morpho::kBitNombres + 1];
const uint32_t kPremiereEtDeuxiemePersonnes =
    Masques[morpho::kBitPersonnes] | Masques[morpho::kBitPersonnes + 1];
const uint32_t kIndicatif = Masques[morpho::kBitModes];
const uint32_t kSubjonctif = Masques[morpho::kBitModes + 1];
const uint32_t kImperatif = Masques[morpho::kBitModes + 2];
const uint32_t kInfinitif = Masques[morpho::kBitModes + 3];
const uint32_t kPassif = Masques[morpho::kBitVoix + 1];
const uint32_t kComparatifEtSuperlatif =
    Masques[morpho::kBitDegres + 1] | Masques[morpho::kBitDegres + 2];

// The cells of code that lacune names taken out, what is left appended to
// restes as disjoint blocks: for each group the lacune states in turn, the
// block of the cells whose term in that group is not the lacune's, the
// groups before it kept to the lacune's terms.
void Retire(uint32_t code, uint32_t lacune, std::vector<uint32_t>& restes) {
  for (uint32_t g : kGroupes)
    if ((lacune & g) && !(code & lacune & g)) {
      restes.push_back(code);
      return;
    }
  uint32_t pris = code;
  for (uint32_t g : kGroupes) {
    if (!(lacune & g)) continue;
    if (const uint32_t hors = code & g & ~lacune) restes.push_back((pris & ~g) | hors);
    pris = (pris & ~g) | (code & g & lacune);
  }
}

enum class TLacunes { Aucune, Impersonnel, Pronominal, NeutreEnUs };

std::vector<uint32_t> Lacunes(TLacunes l) {
  switch (l) {
    case TLacunes::Impersonnel:
      return {kPremiereEtDeuxiemePersonnes, kImperatif,
              kIndicatif | kSubjonctif | kImperatif | kInfinitif | kPassif};
    case TLacunes::Pronominal:
      return {kComparatifEtSuperlatif};
    case TLacunes::NeutreEnUs:
      return {kPluriel, kAccusatif | kVocatif};
    case TLacunes::Aucune:
      break;
  }
  return {};
}

bool Impersonnel(const std::string& sens) { return sens.starts_with("(impers.)"); }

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
  using TCle = std::pair<std::string, int>;
  std::set<TCle> pronominaux, impersonnels;
  for (const TIrreg& i : c.Formes.Toutes())
    if (lexique::CategorieDe(i.modele) == lexique::kAdjectif && (i.code & kGenitif) &&
        (i.code & kSingulier) && Finit(i.forme, "ius"))
      pronominaux.emplace(i.lemme, i.modele);
  for (const TEntree& e : c.Entrees)
    if (!e.fusionnee && ModeleVerbal(e.modele) && Impersonnel(e.sens))
      impersonnels.emplace(e.vedette, e.modele);

  // A reference to a rebuilt impersonal headword (lubeo "cf. libeo") names
  // its citation, as the headword is dropped.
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

  std::map<TCle, TCle> vers;  // (headword, model) of the entry -> where its forms went
  int nombre = 0;
  for (TEntree& e : c.Entrees) {
    if (e.fusionnee) continue;
    const auto ref = lexique::TexteDeReference(e.sens);
    const bool vers_citation = ref && impersonnels.count({std::string(*ref), e.modele});
    TLacunes l = TLacunes::Aucune;
    if (impersonnels.count({e.vedette, e.modele}) || vers_citation) l = TLacunes::Impersonnel;
    else if (pronominaux.count({e.vedette, e.modele})) l = TLacunes::Pronominal;
    else if (e.modele == lexique::kAmicus && e.genre == 2) l = TLacunes::NeutreEnUs;
    if (l == TLacunes::Aucune) continue;
    const TCle cible = vers_citation ? TCle{std::string(*ref), e.modele}
                                     : TCle{e.vedette, ModeleSansVedette(e)};
    const std::vector<uint32_t> lacunes = Lacunes(l);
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
  return {nombre, ", {} entrées défectives (impersonnels, adjectifs pronominaux, neutres en -us)"};
}

}  // namespace compilateur
