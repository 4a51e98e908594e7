#ifndef LEXIQUE_UIRREG_H_
#define LEXIQUE_UIRREG_H_

#include <cassert>
#include <cstdint>
#include <memory_resource>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "lexique/UDes.h"
#include "lexique/index_exact.h"
#include "lexique/liste_triee.h"

namespace lexique {

// One reading of an irregular form: the model and headword (Lemme) of the
// lexicon entry it belongs to, and the form's code. Radical is always 0.
class TDonneesIrreg : public TDef {
 public:
  TDonneesIrreg(uint32_t morpho, int32_t modele, std::string lemme)
      : TDef(modele, 0, morpho), Lemme(std::move(lemme)) {}

  std::string Lemme;
};

// The readings of one form, in the order added; those of a loaded table
// lie in its arena.
using TListeDonneesIrreg = std::pmr::vector<TDonneesIrreg>;

// The irregular-forms table: each key a form as written, its object the
// form's readings in the order added, never empty. Keys are unique: every
// addition goes through Ajoute, which joins equal keys into one group, or
// through the reading constructor, which joins them the same way.
class TListeIrreg : public TListeTriee<TListeDonneesIrreg> {
 public:
  TListeIrreg() : TListeTriee(TDoublons::Ignores) {}
  // Reads the irregular-forms section. Throws on a read failure.
  explicit TListeIrreg(TReader& lecteur);
  void Ecris(TWriter& ecrivain) const;

  // Adds one reading of Forme. The first reading of a form creates its group
  // at its sorted place, under the key as written then; later readings of a
  // key that compares equal join the end of that group.
  void Ajoute(std::string_view forme, std::string_view lemme, uint32_t morpho,
              int32_t modele);

  // Requires: 0 <= i < Compte(), 0 <= j < Definitions(i).size().
  const TListeDonneesIrreg& Definitions(int i) const { return Objet(i); }
  const TDonneesIrreg& Definition(int i, int j) const {
    return Objet(i)[static_cast<size_t>(j)];
  }

  // The position of the form that compares equal to forme, or -1: the
  // lookup's answer when it finds, from the index of the forms at the last
  // Indexe, which the reading constructor calls; whoever fills the table
  // with Ajoute calls it once done.
  [[nodiscard]] int Position(std::string_view forme) const {
    assert(formes_indexees_ == Compte());
    return index_.Premier(*this, forme);
  }
  void Indexe() {
    index_.Construit(*this);
    formes_indexees_ = Compte();
  }

 private:
  TIndexExact index_{true};
  int formes_indexees_ = 0;  // Compte() at the last Indexe, for the assertions
};

}  // namespace lexique

#endif  // LEXIQUE_UIRREG_H_
