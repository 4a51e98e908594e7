#include "compilateur/adverbes.h"

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "lexique/ULex.h"
#include "lexique/casse.h"
#include "lexique/modeles.h"
#include "morpho/flexions.h"
#include "morpho/masques.h"

namespace compilateur {

namespace {

using morpho::masques::kComparatif;
using morpho::masques::kSuperlatif;

// The comparative and superlative of an adverb.
struct TDegres {
  std::string comparatif, superlatif;
};

// The degrees of an adverb made on the oblique stem r of an adjective of
// model m (bonus moderat-, miser liber-, pulcher pulchr-, fortis fort-,
// acer acr-): the comparative in -ius, the superlative -issime, -rime
// after an r, -lime after the l of facilis.
TDegres DegresSur(const std::string& r, int m) {
  TDegres d{r + "ius", r + "issime"};
  if (m == lexique::kMiser) d.superlatif = r + "rime";
  if (m == lexique::kPulcher || m == lexique::kAcer)
    d.superlatif = r.substr(0, r.size() - 1) + "errime";
  if ((m == lexique::kFortis || m == lexique::kUetus) && r.ends_with("r")) d.superlatif = r + "rime";
  if (m == lexique::kFortis && morpho::DoubleLeL(r)) d.superlatif = r + "lime";
  return d;
}

}  // namespace

TCompte AjouteDegresDesAdverbes(TCompilation& c) {
  // The oblique stems of the adjectives, with their degrees: an adverb in
  // -e is made on those of bonus, miser and pulcher, one in -iter, -ter or
  // -er on those of fortis, uetus and acer.
  std::map<std::string, std::vector<TDegres>> en_e, en_iter, en_ter, en_er;
  for (const TEntree& e : c.Entrees) {
    if (e.fusionnee || lexique::TexteDeReference(e.sens)) continue;
    const int m = e.modele;
    std::vector<std::string> obliques;
    if (m == lexique::kBonus) {
      obliques = RadicauxDuModele(e);
    } else if (m == lexique::kMiser && Finit(e.vedette, "er")) {
      obliques = {e.vedette};
    } else if ((m == lexique::kPulcher || m == lexique::kAcer) && Finit(e.vedette, "er")) {
      obliques = {e.vedette.substr(0, e.vedette.size() - 2) + "r"};
    } else if (m == lexique::kFortis || m == lexique::kUetus) {
      obliques = Champs(e.radicaux.empty() ? e.radicaux_deplies : e.radicaux);
      if (!obliques.empty()) obliques.resize(1);
    }
    for (const std::string& r : obliques) {
      if (r.size() < 2) continue;
      const TDegres d = DegresSur(r, m);
      if (m == lexique::kBonus || m == lexique::kMiser || m == lexique::kPulcher) {
        en_e[r].push_back(d);
        if (m == lexique::kBonus) en_iter[r].push_back(d);  // firmiter
      } else if (Finit(r, "nt") || Finit(r, "rt")) {
        en_er[r].push_back(d);  // prudenter, sollerter
      } else {
        en_iter[r].push_back(d);  // fortiter, acriter, celeriter, feliciter
        if (Finit(r, "c")) en_ter[r].push_back(d);  // audacter
      }
    }
  }
  // A form that is a headword already, in any case, is left to it: an
  // adverb's entry of its own (saepius), or a name (Manius, not a degree of
  // mane), which the irregular forms, found whatever the case, would reach.
  std::set<std::string> vedettes;
  for (const TEntree& e : c.Entrees)
    if (!e.fusionnee) vedettes.insert(lexique::MinusculesAscii(Tete(e.vedette)));
  int nombre = 0;
  for (const TEntree& e : c.Entrees) {
    if (e.fusionnee || e.modele != lexique::kInvaria || lexique::TexteDeReference(e.sens)) continue;
    const std::string& v = e.vedette;
    const TDegres* degres = nullptr;
    auto essaie = [&](const std::map<std::string, std::vector<TDegres>>& par_radical,
                      std::string_view fin) {
      if (degres || !Finit(v, fin) || v.size() <= fin.size()) return;
      const auto d = par_radical.find(v.substr(0, v.size() - fin.size()));
      // (a stem of two adjectives of different degrees names neither)
      if (d != par_radical.end() && d->second.size() == 1) degres = &d->second.front();
    };
    essaie(en_e, "e");
    essaie(en_iter, "iter");
    essaie(en_ter, "ter");
    essaie(en_er, "er");
    if (!degres) continue;
    bool ajoute = false;
    for (const auto& [forme, code] :
         {std::pair{degres->comparatif, kComparatif}, std::pair{degres->superlatif, kSuperlatif}})
      if (!vedettes.count(lexique::MinusculesAscii(forme)))
        ajoute |= c.Formes.Ajoute({e.ligne, forme, v, lexique::kInvaria, code});
    nombre += ajoute;
  }
  return {nombre, ", {} adverbes avec leur comparatif et leur superlatif (moderatius, moderatissime)"};
}

}  // namespace compilateur
