#include "lexique/UIrreg.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "lexique/flux.h"

namespace lexique {

TListeIrreg::TListeIrreg(TReader& lecteur) : TListeIrreg() {
  const int32_t nb_formes = lecteur.LitEntier();
  std::vector<TPaire> groupes;
  // Each form takes some bytes of the file; a larger count reserves nothing.
  if (nb_formes > 0 &&
      static_cast<uint64_t>(nb_formes) <= lecteur.Restant() / 4)
    groupes.reserve(static_cast<size_t>(nb_formes));
  for (int32_t k = 0; k < nb_formes; ++k) {
    std::string forme = lecteur.LitChaine();
    const int32_t n = lecteur.LitEntier();
    TObjet lectures = Nouveau();
    // Each reading takes six bytes at least: a larger count reserves no
    // more than the file could fill.
    if (n > 0)
      lectures->reserve(std::min<uint64_t>(static_cast<uint64_t>(n),
                                           lecteur.Restant() / 6 + 1));
    for (int32_t j = 0; j < n; ++j) {
      std::string lemme = lecteur.LitChaine();
      const auto morpho = static_cast<uint32_t>(lecteur.LitEntier());
      const int32_t modele = lecteur.LitEntier();
      lectures->emplace_back(morpho, modele, std::move(lemme));
    }
    // A form without readings makes no group, as with Ajoute.
    if (!lectures->empty())
      groupes.emplace_back(std::move(forme), std::move(lectures));
  }
  // As Ajoute of each reading in turn: the group of the first form of keys
  // that compare equal, under its key, the readings of the others after.
  Remplit(std::move(groupes),
          [](TListeDonneesIrreg& groupe, TListeDonneesIrreg& autre) {
            groupe.insert(groupe.end(), std::make_move_iterator(autre.begin()),
                          std::make_move_iterator(autre.end()));
          });
  Indexe();
}

void TListeIrreg::Ecris(TWriter& ecrivain) const {
  ecrivain.EcritEntier(Compte());
  for (int i = 0; i < Compte(); ++i) {
    ecrivain.EcritChaine(Cle(i));
    ecrivain.EcritEntier(static_cast<int32_t>(Definitions(i).size()));
    for (const TDonneesIrreg& d : Definitions(i)) {
      ecrivain.EcritChaine(d.Lemme);
      ecrivain.EcritEntier(static_cast<int32_t>(d.Morpho));
      ecrivain.EcritEntier(d.Modele);
    }
  }
}

void TListeIrreg::Ajoute(std::string_view forme, std::string_view lemme,
                         uint32_t morpho, int32_t modele) {
  TPlace place = Cherche(forme);
  if (!place.trouve)
    place.position = Insere(place.position, std::string(forme), Nouveau());
  Objet(place.position).emplace_back(morpho, modele, std::string(lemme));
}

}  // namespace lexique
