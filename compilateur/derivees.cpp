/*
 * Adds to c.Formes the readings that the endings of the models miss, in two separate passes over
 * c.Entrees. DeplieCitations cuts the first word of a citation headword down to its model radical
 * and files the forms built on it under the whole citation. AjouteFormesDeduites filters the
 * entries and hands each one kept to a short-lived TDeduction, which picks the forms to derive by
 * the entry's source model and the ending of its headword. Both passes drop a form that Exclue
 * reports for the entry, and both return their counts with the text of the message.
 */
#include "compilateur/derivees.h"

#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <tuple>

#include "compilateur/grec.h"
#include "compilateur/pluriels.h"
#include "lexique/ULex.h"
#include "lexique/cp1252.h"
#include "lexique/modeles.h"
#include "morpho/flexions.h"

namespace compilateur {

namespace {

// The model radical of a word: the word less the model's ending, when it
// ends so and is longer.
std::optional<std::string> RadicalDe(const std::string& mot, int m) {
  const char* fin = lexique::FinDe(m);
  // The size test refuses an empty radical: a word equal to the ending would otherwise turn the
  // bare endings of the model into forms.
  if (!fin || !Finit(mot, fin) || mot.size() == std::string_view(fin).size()) return std::nullopt;
  return mot.substr(0, mot.size() - std::string_view(fin).size());
}

}  // namespace

TCompte DeplieCitations(TCompilation& c) {
  std::set<std::tuple<std::string, int, std::string>> renvois;  // (citation, model, radical)
  // A full pass of its own, because the entry that refers to a citation may come after it in
  // c.Entrees.
  for (const TEntree& e : c.Entrees)
    if (const auto ref = lexique::TexteDeReference(e.sens); ref && !e.fusionnee)
      if (const auto r = RadicalDe(e.vedette, e.modele)) renvois.emplace(std::string(*ref), e.modele, *r);
  int nombre = 0;
  for (const TEntree& e : c.Entrees) {
    const size_t virgule = e.vedette.find(", ");
    if (e.fusionnee || e.pluriel || virgule == std::string::npos || CitationPlurielle(e.vedette) ||
        lexique::TexteDeReference(e.sens))
      continue;
    // For "edo, edidi, editum" the comma is at 3 and premier is "edo"; with an ending in -o the
    // radical is "ed".
    const std::string premier = e.vedette.substr(0, virgule);
    const auto r = RadicalDe(premier, e.modele);
    if (!r || renvois.count({e.vedette, e.modele, *r})) continue;
    auto ajoute = [&](const std::string& forme, uint32_t code) {
      if (!c.Exclue(e.vedette, e.modele, forme))
        c.Formes.Ajoute({e.ligne, forme, e.vedette, e.modele, code});
    };
    // The first word has its own reading, the headword's; the loop below adds the endings on the
    // radical.
    ajoute(premier, lexique::CodeDeVedette(e.modele, e.genre));
    for (const auto& [forme, code] : c.Sources.FormesSur(*r, e.modele, 1))
      ajoute(forme, code);
    ++nombre;
  }
  return {nombre, ", {} vedettes citées (edo, edidi, editum) lues aussi sur le radical du modèle"};
}

namespace {

// Adds the derived forms of one entry; counts them in vocatifs or
// contractions.
class TDeduction {
 public:
  TDeduction(TCompilation& c, const TEntree& e) : c_(c), e_(e) {}

  void Deduit(int& vocatifs, int& contractions, int& genitifs) {
    const std::string& v = e_.vedette;
    // The case is chosen by origine, the model of the sources, because modele may have been
    // changed since, as RetireLesLacunes does.
    switch (e_.origine) {
      case lexique::kMiles: case lexique::kCiuis: case lexique::kCorpus: case lexique::kMare:
        if (!VocatifGrec(c_, e_)) Ajoute(v, "vocatif singulier", vocatifs);
        break;
      case lexique::kFortis:
        if (morpho::TerminaisonsDeFortis(v) == morpho::TTerminaisons::Deux) {
          Ajoute(v, "vocatif masculin féminin singulier", vocatifs);
        } else if (morpho::TerminaisonsDeFortis(v) == morpho::TTerminaisons::Trois) {
          Ajoute(v, "vocatif masculin singulier", vocatifs);
        } else {
          // An adjective of one ending counts up to three readings in vocatifs: for ingens, two on
          // the headword and one on ingente.
          Ajoute(v, "vocatif masculin féminin neutre singulier", vocatifs);
          Ajoute(v, "nominatif accusatif neutre singulier", vocatifs);
          const std::string& radicaux = e_.radicaux.empty() ? e_.radicaux_deplies : e_.radicaux;
          // Only the first listed radical serves: "ingent" gives ingente. Without a comma, find
          // returns npos and substr keeps the whole string.
          if (!radicaux.empty())
            Ajoute(radicaux.substr(0, radicaux.find(',')) + "e",
                   "ablatif masculin féminin neutre singulier", vocatifs);
        }
        break;
      case lexique::kUetus:
        // (a comparative without positive, prior, interior: its neuter is
        // prius, an irregular form)
        if (Finit(v, "ior")) {
          Ajoute(v, "vocatif masculin féminin singulier", vocatifs);
          break;
        }
        Ajoute(v, "vocatif masculin féminin neutre singulier", vocatifs);
        Ajoute(v, "accusatif neutre singulier", vocatifs);
        break;
      case lexique::kTemplum:
        // Dropping two letters leaves the i of the stem: consilium gives consili.
        if (Finit(v, "ium")) Ajoute(v.substr(0, v.size() - 2), "génitif singulier", contractions);
        break;
      case lexique::kAmicus:
        if (Finit(v, "ius"))
          Ajoute(v.substr(0, v.size() - 2), "vocatif génitif singulier", contractions);
        break;
      case lexique::kUita:
        // (a compound: -icola, -igena, -ugena; not gena, lagena, scola)
        for (const char* fin : {"icola", "igena", "ugena"})
          if (Finit(v, fin)) Ajoute(v.substr(0, v.size() - 1) + "um", "génitif pluriel", genitifs);
        break;
    }
  }

 private:
  // lecture: the reading in the French terms, UTF-8.
  void Ajoute(const std::string& forme, std::string_view lecture, int& compte) {
    // irreguliers/ and exclusions/ are looked up under the source model, whereas the form is
    // stored under modele, the entry's current one.
    if (c_.Sources.Listees.count({forme, e_.vedette, e_.origine})) return;
    if (c_.Exclue(e_.vedette, e_.origine, forme)) return;
    // The accented terms are two-byte letters in UTF-8 and single bytes in cp1252, hence the
    // conversion. A reading that yields no code adds nothing and is not counted.
    if (const auto code = Lecture(e_.ligne, lexique::Cp1252DeUtf8(lecture), c_.Fautes)) {
      c_.Formes.AjouteToujours({e_.ligne, forme, e_.vedette, e_.modele, *code});
      ++compte;
    }
  }

  TCompilation& c_;
  const TEntree& e_;
};

}  // namespace

TComptes AjouteFormesDeduites(TCompilation& c) {
  int vocatifs = 0, contractions = 0, genitifs = 0;
  std::set<std::pair<std::string, int>> faites;
  for (const TEntree& e : c.Entrees) {
    // A plural-marked meaning may name a plural headword in the models
    // whose headword is a label; the others are always cited in the
    // singular (auxilium, "(pl.) troupes auxiliaires": auxili).
    const bool etiquette = ModeleNominalListe(e.origine);
    // The insertion into faites must stay last: a skipped entry then does not take the key, and a
    // later entry with the same headword and model still gets its forms.
    if (e.fusionnee || e.pluriel || (etiquette && e.sens.find("pl.") != std::string::npos) ||
        !faites.emplace(e.vedette, e.modele).second)
      continue;
    TDeduction(c, e).Deduit(vocatifs, contractions, genitifs);
  }
  return {{vocatifs,
           ", {} lectures de la 3e déclinaison ajoutées (vocatifs ; neutres et ablatifs en -e"
           " des adjectifs à une terminaison)"},
          {contractions, ", {} génitifs (et vocatifs) en -i des noms en -ium, -ius"},
          {genitifs, ", {} génitifs pluriels en -um des composés en -cola, -gena"}};
}

}  // namespace compilateur
