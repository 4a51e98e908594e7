#include "lexique/UIrreg.h"

#include <memory>

#include "lexique/flux.h"

namespace lexique {

TListeIrreg::TListeIrreg(TReader& lecteur) : TListeIrreg() {
  const int32_t nb_formes = lecteur.LitEntier();
  for (int32_t k = 0; k < nb_formes; ++k) {
    const std::string forme = lecteur.LitChaine();
    const int32_t n = lecteur.LitEntier();
    for (int32_t j = 0; j < n; ++j) {
      std::string lemme = lecteur.LitChaine();
      const auto morpho = static_cast<uint32_t>(lecteur.LitEntier());
      const int32_t modele = lecteur.LitEntier();
      Ajoute(forme, std::move(lemme), morpho, modele);
    }
  }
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

void TListeIrreg::Ajoute(std::string_view forme, std::string lemme,
                         uint32_t morpho, int32_t modele) {
  TPlace place = Cherche(forme);
  if (!place.trouve)
    TListeTriee::Ajoute(std::string(forme),
                        std::make_unique<TListeDonneesIrreg>());
  place = Cherche(forme);
  Objet(place.position).emplace_back(morpho, modele, std::move(lemme));
}

}  // namespace lexique
