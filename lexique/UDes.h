#ifndef LEXIQUE_UDES_H_
#define LEXIQUE_UDES_H_

#include <array>
#include <cassert>
#include <cstdint>
#include <string_view>
#include <vector>

#include "lexique/liste_triee.h"

namespace lexique {

class TReader;
class TWriter;

// One morphological reading: paradigm model, radical number and code.
// Radical is 1, 2 or 3 in the endings table (model, perfect, supine radical)
// and 0 in every other reading.
class TDef {
 public:
  TDef(int32_t modele, int32_t radical, uint32_t morpho)
      : Modele(modele), Radical(radical), Morpho(morpho) {}
  // Reads Modele, Radical, Morpho, in this order.
  explicit TDef(TReader& lecteur);
  void Ecris(TWriter& ecrivain) const;

  int32_t Modele;
  int32_t Radical;
  uint32_t Morpho;
};

using TListeDefs = std::vector<TDef>;

// The endings table: each key is an ending written backwards (last letter
// first), its object the ending's readings in stored order (possibly none).
// Keys are unique (duplicates rejected). Owns its lists.
class TListeDes : public TListeTriee<TListeDefs> {
 public:
  TListeDes() : TListeTriee(TDoublons::Refuses) {}
  // Reads the endings section. Throws on a read failure or a duplicate key.
  explicit TListeDes(TReader& lecteur);

  // Writes the section back: key count, then per key the key, the reading
  // count and each reading.
  void Ecris(TWriter& ecrivain) const;

  // Requires: 0 <= i < Compte(), 0 <= j < Desinences(i).size().
  const TListeDefs& Desinences(int i) const { return Objet(i); }
  const TDef& Desinence(int i, int j) const { return Objet(i)[j]; }

  // The keys as a tree of their letters, A-Z read as a-z, so that a form
  // read from its last letter meets the key of each longer ending in turn
  // without a search: Enfant gives the node that one more letter leads to
  // (from the root, 0), or -1 when no key goes on with that letter;
  // CleDuNoeud the position of the key that ends at a node, or -1. The tree
  // is that of the keys at the last Indexe, which the reading constructor
  // calls; whoever fills the table otherwise calls it once done.
  static constexpr int kRacine = 0;
  [[nodiscard]] int Enfant(int noeud, char lettre) const {
    assert(noeuds_indexes_ == Compte());
    const auto c = static_cast<unsigned char>(MinusculeAscii(lettre));
    if (noeud == kRacine) return racine_[c];
    for (int n = arbre_[static_cast<size_t>(noeud)].enfant; n >= 0;
         n = arbre_[static_cast<size_t>(n)].frere)
      if (arbre_[static_cast<size_t>(n)].lettre == c) return n;
    return -1;
  }
  [[nodiscard]] int CleDuNoeud(int noeud) const {
    return arbre_[static_cast<size_t>(noeud)].cle;
  }

  // Builds the tree of the keys as they stand.
  void Indexe();

 private:
  struct TNoeud {
    int32_t cle;     // position of the key ending here, or -1
    int32_t enfant;  // first node one letter further, or -1
    int32_t frere;   // next node under the same parent, or -1
    unsigned char lettre;
  };
  std::vector<TNoeud> arbre_{TNoeud{-1, -1, -1, 0}};
  // The children of the root, by letter.
  std::array<int32_t, 256> racine_ = Racine();
  int noeuds_indexes_ = 0;  // Compte() at the last Indexe, for the assertions

  static constexpr std::array<int32_t, 256> Racine() {
    std::array<int32_t, 256> r{};
    r.fill(-1);
    return r;
  }
};

}  // namespace lexique

#endif  // LEXIQUE_UDES_H_
