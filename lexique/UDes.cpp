/*
 * Loads and saves a table of keys with their readings, and indexes the keys in a letter tree.
 * Loading reads all pairs, hands them to Remplit, then calls Indexe, which needs the final key
 * positions. The Ecris methods write counts and fields in the order the constructors read them, so
 * both sides must change together.
 */
#include "lexique/UDes.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "lexique/erreurs.h"
#include "lexique/flux.h"

namespace lexique {

// Members are initialised in the order the class declares them, not the order listed here, so that
// declaration order decides which integer each one gets.
TDef::TDef(TReader& lecteur)
    : Modele(lecteur.LitEntier()),
      Radical(lecteur.LitEntier()),
      Morpho(static_cast<uint32_t>(lecteur.LitEntier())) {}

void TDef::Ecris(TWriter& ecrivain) const {
  ecrivain.EcritEntier(Modele);
  ecrivain.EcritEntier(Radical);
  ecrivain.EcritEntier(static_cast<int32_t>(Morpho));
}

TListeDes::TListeDes(TReader& lecteur) : TListeDes() {
  const int32_t nb_cles = lecteur.LitEntier();
  std::vector<TPaire> paires;
  // Where each key's readings end, to say where a repeated key stands.
  std::vector<uint64_t> fins;
  // Each key takes some bytes of the file; a larger count reserves nothing.
  if (nb_cles > 0 && static_cast<uint64_t>(nb_cles) <= lecteur.Restant() / 4) {
    paires.reserve(static_cast<size_t>(nb_cles));
    fins.reserve(static_cast<size_t>(nb_cles));
  }
  for (int32_t k = 0; k < nb_cles; ++k) {
    std::string cle = lecteur.LitChaine();
    auto lectures = std::make_unique<TListeDefs>();
    const int32_t n = lecteur.LitEntier();
    for (int32_t j = 0; j < n; ++j) lectures->emplace_back(lecteur);
    paires.emplace_back(std::move(cle), std::move(lectures));
    fins.push_back(lecteur.Position());
  }
  // The pairs are moved away here, which is why the end positions are kept in a separate list for
  // the error.
  const int refusee = Remplit(std::move(paires));
  if (refusee >= 0) throw EDoublon(fins[static_cast<size_t>(refusee)]);
  Indexe();
}

// Each node links to its first child and next sibling by index, as pushing nodes may move the
// array. Keys "am" and "amo" share a and m, giving 4 nodes with the root.
void TListeDes::Indexe() {
  arbre_.assign(1, TNoeud{-1, -1, -1, 0});
  for (int i = 0; i < Compte(); ++i) {
    int32_t n = kRacine;
    for (char lettre : Cle(i)) {
      const auto c = static_cast<unsigned char>(MinusculeAscii(lettre));
      int32_t e = arbre_[static_cast<size_t>(n)].enfant;
      while (e >= 0 && arbre_[static_cast<size_t>(e)].lettre != c) e = arbre_[static_cast<size_t>(e)].frere;
      if (e < 0) {
        e = static_cast<int32_t>(arbre_.size());
        // The new node becomes its parent's first child, and the former first child becomes its
        // sibling.
        arbre_.push_back(TNoeud{-1, -1, arbre_[static_cast<size_t>(n)].enfant, c});
        arbre_[static_cast<size_t>(n)].enfant = e;
      }
      n = e;
    }
    // Only the node ending a key gets its position; nodes merely passed through keep -1.
    arbre_[static_cast<size_t>(n)].cle = i;
  }
  // Copies the root's children into a table indexed by letter, so it must follow the building of
  // the tree.
  racine_ = Racine();
  for (int32_t e = arbre_[kRacine].enfant; e >= 0; e = arbre_[static_cast<size_t>(e)].frere)
    racine_[arbre_[static_cast<size_t>(e)].lettre] = e;
  noeuds_indexes_ = Compte();
}

void TListeDes::Ecris(TWriter& ecrivain) const {
  ecrivain.EcritEntier(Compte());
  for (int i = 0; i < Compte(); ++i) {
    ecrivain.EcritChaine(Cle(i));
    ecrivain.EcritEntier(static_cast<int32_t>(Desinences(i).size()));
    for (const TDef& d : Desinences(i)) d.Ecris(ecrivain);
  }
}

}  // namespace lexique
