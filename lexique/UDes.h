#ifndef LEXIQUE_UDES_H_
#define LEXIQUE_UDES_H_

#include <cstdint>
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
};

}  // namespace lexique

#endif  // LEXIQUE_UDES_H_
