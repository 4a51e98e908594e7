/*
 * Builds forms of compound words from the forms of their simple word and adds them as irregular
 * forms of the compound. Both passes find the simple word with EntreeDe, read its forms through
 * FormesDe and join them to the other half of the compound, keeping or adjusting the code. They
 * add only forms, never entries, so the entry pointers they hold stay valid.
 */
#include "compilateur/composes.h"

#include <initializer_list>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "lexique/modeles.h"
#include "morpho/masques.h"

namespace compilateur {

namespace {

using namespace morpho::masques;

// The prepositions a compound of facio can start with: conficio weakens
// the a, and so would confacio if it is the same word.
bool EstPreposition(std::string_view s) {
  // The whole head is compared, not its start: re stops refacio, while are lets arefacio through.
  for (std::string_view p : {"a", "ab", "abs", "ad", "ante", "circum", "co", "com", "con", "de",
                             "di", "dis", "e", "ex", "in", "inter", "ob", "per", "post", "prae",
                             "praeter", "pro", "re", "red", "se", "sub", "super", "trans"})
    if (s == p) return true;
  return false;
}

// The first entry kept of headword vedette whose category is one of those
// of categories, or null.
const TEntree* EntreeDe(const TCompilation& c, const std::string& vedette,
                        std::initializer_list<int> categories) {
  for (const TEntree& e : c.Entrees) {
    // Keys are compared by their Tete, so vedette must be given without any ", " part. Entry order
    // decides between several matches, not the order of categories.
    if (e.fusionnee || Tete(e.vedette) != vedette) continue;
    for (int cat : categories)
      if (lexique::CategorieDe(e.modele) == cat) return &e;
  }
  return nullptr;
}

}  // namespace

TCompte AjoutePassifsEnFio(TCompilation& c) {
  const TEntree* fio = EntreeDe(c, "fio", {lexique::kVerbe});
  // An empty count has Nombre 0, which Resume skips before it looks for "{}" in the clause.
  if (!fio) return {};
  std::vector<std::pair<std::string, uint32_t>> passif;
  // Keeps the active forms of these four moods that start with fi, and swaps the active bit for
  // the passive one, since they serve as the passive of -facio.
  for (const auto& [forme, code] : c.FormesDe(*fio))
    if ((code & (kIndicatif | kSubjonctif | kImperatif | kInfinitif)) && (code & kActif) &&
        forme.starts_with("fi"))
      passif.emplace_back(forme, (code & ~kActif) | kPassif);
  int nombre = 0;
  for (const TEntree& e : c.Entrees) {
    if (e.fusionnee || e.modele != lexique::kCapio || !Finit(e.vedette, "facio")) continue;
    // 5 is the length of facio: patefacio leaves pate, and pate + fit gives patefit. An empty head
    // is facio itself, skipped below.
    const std::string tete = e.vedette.substr(0, e.vedette.size() - 5);
    if (tete.empty() || EstPreposition(tete)) continue;
    for (const auto& [forme, code] : passif)
      c.Formes.Ajoute({e.ligne, tete + forme, e.vedette, e.modele, code});
    // Counts verbs, even one whose forms were all there already.
    ++nombre;
  }
  return {nombre, ", {} composés en -facio avec leur passif en -fio (patefit, tabefieri)"};
}

TComptes AjouteFormesEnCumque(TCompilation& c) {
  constexpr std::string_view kCumque = "cumque";
  // (quicumque lists its own: the forms of qui also hold quocum, quoi)
  std::set<std::pair<std::string, int>> listes;
  // Taken before the loop adds anything. An entry with even one irregular form of its own is then
  // left wholly to its list.
  for (const TIrreg& i : c.Formes.Toutes()) listes.emplace(i.lemme, i.modele);
  int composes = 0;
  for (const TEntree& e : c.Entrees) {
    const std::string tete = Tete(e.vedette);
    if (e.fusionnee || e.modele != lexique::kPronoms || !Finit(tete, kCumque) ||
        tete.size() == kCumque.size() || listes.count({e.vedette, e.modele}))
      continue;
    // For qualiscumque this looks up qualis, whose forms then each take -cumque: quales gives
    // qualescumque.
    const TEntree* simple =
        EntreeDe(c, tete.substr(0, tete.size() - kCumque.size()), {lexique::kAdjectif, lexique::kPronom});
    if (!simple) continue;
    for (const auto& [forme, code] : c.FormesDe(*simple))
      if (!(code & (kComparatif | kSuperlatif)))
        c.Formes.Ajoute({e.ligne, forme + std::string(kCumque), e.vedette, e.modele, code});
    ++composes;
  }
  // Headwords in use, so that a -cunque spelling with an entry of its own is not also added under
  // the -cumque one.
  std::set<std::string> vedettes;
  for (const TEntree& e : c.Entrees)
    if (!e.fusionnee) vedettes.insert(Tete(e.vedette));
  int cunque = 0;
  for (const TEntree& e : c.Entrees) {
    if (e.fusionnee || !Finit(Tete(e.vedette), kCumque)) continue;
    // FormesDe returns a copy, so adding forms inside the loop is sound. It also includes what the
    // loop above added, which is why this step comes second.
    for (const auto& [forme, code] : c.FormesDe(e)) {
      // The headword comes back as a form too, and a key of several parts is not a single word.
      if (!Finit(forme, kCumque) || forme.find(", ") != std::string::npos) continue;
      // Drops the four letters mque: quicumque leaves quicu, then quicunque.
      const std::string ancienne = forme.substr(0, forme.size() - 4) + "nque";
      if (!vedettes.count(ancienne) && c.Formes.Ajoute({e.ligne, ancienne, e.vedette, e.modele, code}))
        ++cunque;
    }
  }
  return {{composes, ", {} composés en -cumque déclinés (qualicumque, quantacumque)"},
          {cunque, ", {} formes en -cunque (quicunque, ubicunque)"}};
}

}  // namespace compilateur
