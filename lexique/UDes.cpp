#include "lexique/UDes.h"

#include <memory>

#include "lexique/flux.h"

namespace lexique {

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
  for (int32_t k = 0; k < nb_cles; ++k) {
    std::string cle = lecteur.LitChaine();
    auto lectures = std::make_unique<TListeDefs>();
    const int32_t n = lecteur.LitEntier();
    for (int32_t j = 0; j < n; ++j) lectures->emplace_back(lecteur);
    Ajoute(std::move(cle), std::move(lectures));
  }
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
