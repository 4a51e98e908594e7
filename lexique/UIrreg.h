#ifndef LEXIQUE_UIRREG_H_
#define LEXIQUE_UIRREG_H_

#include <cstdint>
#include <memory_resource>
#include <string>
#include <string_view>
#include <vector>

#include "lexique/UDes.h"
#include "lexique/index_exact.h"
#include "lexique/liste_triee.h"

namespace lexique {

// One reading of an irregular form: the model and headword (Lemme) of the
// lexicon entry it belongs to, and the form's code. Radical is always 0.
class TDonneesIrreg : public TDef {
 public:
  TDonneesIrreg(uint32_t morpho, int32_t modele, const std::string& lemme)
      : TDef(modele, 0, morpho), Lemme(lemme) {}
  TDonneesIrreg(uint32_t morpho, int32_t modele, std::string&& lemme)
      : TDef(modele, 0, morpho), Lemme(std::move(lemme)) {}

  std::string Lemme;
};

// The readings of one form. Those of a table's forms take their storage
// from the table's arena (a list made on its own, from the default memory
// resource).
using TListeDonneesIrreg = std::pmr::vector<TDonneesIrreg>;

// The irregular-forms table: each key a form as written, its object the
// form's readings in the order added, never empty. Keys are unique: every
// addition goes through Ajoute, which joins equal keys into one group. The
// groups and their readings lie in the table's arena.
class TListeIrreg : public TListeTriee<TListeDonneesIrreg> {
 public:
  TListeIrreg() : TListeTriee(TDoublons::Ignores) {}
  // Reads the irregular-forms section. Throws on a read failure.
  explicit TListeIrreg(TReader& lecteur);
  void Ecris(TWriter& ecrivain) const;

  // Adds one reading of Forme. The first reading of a form creates its group
  // at its sorted place, under the key as written then; later readings of a
  // key that compares equal join the end of that group.
  void Ajoute(std::string_view forme, std::string lemme, uint32_t morpho,
              int32_t modele);

  // Requires: 0 <= i < Compte(), 0 <= j < Definitions(i).size().
  const TListeDonneesIrreg& Definitions(int i) const { return Objet(i); }
  const TDonneesIrreg& Definition(int i, int j) const { return Objet(i)[j]; }

  // The position of the form that compares equal to forme, or -1: the
  // lookup's answer when it finds, from an index rebuilt on first use after
  // a change to the list.
  [[nodiscard]] int Position(std::string_view forme) const {
    return Index().Premier(*this, forme);
  }
  // Builds the index now (the loader does).
  void Indexe() const { Index(); }

 private:
  const TIndexExact& Index() const { return index_.De(*this); }

  TIndexALaDemande index_{true};

  // The position of the group of forme, made empty at its sorted place when
  // no key compares equal.
  int Groupe(std::string_view forme);
  int Groupe(std::string&& forme);  // the key taken from forme when new
};

}  // namespace lexique

#endif  // LEXIQUE_UIRREG_H_
