#include "lexique/UIrreg.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <utility>

#include "lexique/flux.h"

namespace lexique {

TListeDonneesIrreg::TListeDonneesIrreg(TListeDonneesIrreg&& autre) {
  if (autre.etat_ & kPropres) {
    donnees_ = std::exchange(autre.donnees_, nullptr);
    taille_ = std::exchange(autre.taille_, 0);
    etat_ = std::exchange(autre.etat_, 0);
    return;
  }
  if (autre.taille_ == 0) return;
  donnees_ = Alloue(nullptr, autre.taille_);
  etat_ = autre.taille_ | kPropres;
  // Copied: the texts of a reading may be views of the arena's bytes.
  for (uint32_t j = 0; j < autre.taille_; ++j) {
    ::new (donnees_ + j) TDonneesIrreg(std::as_const(autre.donnees_[j]));
    Note(donnees_[j]);
    ++taille_;
  }
  autre.Libere();
}

TDonneesIrreg* TListeDonneesIrreg::Alloue(TArene* arene, size_t n) {
  if (n >= (size_t{1} << 30) || n > SIZE_MAX / sizeof(TDonneesIrreg)) throw std::bad_alloc();
  void* p = arene ? arene->Alloue(n * sizeof(TDonneesIrreg), alignof(TDonneesIrreg))
                  : ::operator new(n * sizeof(TDonneesIrreg), std::align_val_t{alignof(TDonneesIrreg)});
  return static_cast<TDonneesIrreg*>(p);
}

void TListeDonneesIrreg::Remplace(TDonneesIrreg* neuves, bool propres, size_t n) noexcept {
  for (uint32_t j = 0; j < taille_; ++j) {
    ::new (neuves + j) TDonneesIrreg(std::move(donnees_[j]));
    donnees_[j].~TDonneesIrreg();
  }
  if (etat_ & kPropres) ::operator delete(donnees_, std::align_val_t{alignof(TDonneesIrreg)});
  donnees_ = neuves;
  etat_ = (etat_ & kTextesPropres) | (static_cast<uint32_t>(n) & kCapacite) | (propres ? kPropres : 0);
}

void TListeDonneesIrreg::Libere() noexcept {
  if (etat_ & kTextesPropres)
    for (uint32_t j = 0; j < taille_; ++j) donnees_[j].~TDonneesIrreg();
  if (etat_ & kPropres) ::operator delete(donnees_, std::align_val_t{alignof(TDonneesIrreg)});
  donnees_ = nullptr;
  taille_ = 0;
  etat_ = 0;
}

TListeIrreg::TListeIrreg(TReader& lecteur) : TListeIrreg() {
  const int32_t nb_formes = lecteur.LitEntier();
  // The hashes of the index, made as each group comes after the last (a
  // table read in its stored order); one fewer than the groups as soon as
  // one comes elsewhere.
  std::vector<uint32_t> haches;
  // Each form takes some bytes of the file; a larger count reserves nothing.
  if (nb_formes > 0 && static_cast<uint64_t>(nb_formes) <= lecteur.Restant() / 4) {
    Reserve(nb_formes);
    haches.reserve(static_cast<size_t>(nb_formes));
  }
  TArene& arene = Arene();
  // Most readings name the lemma of the reading before: they share its bytes.
  std::string_view lemme_precedent;
  for (int32_t k = 0; k < nb_formes; ++k) {
    TChaine forme = TChaine::Vue(lecteur.LitChaine(arene));
    const int32_t n = lecteur.LitEntier();
    TListeDonneesIrreg* groupe = nullptr;  // made or found by the first reading, as Ajoute does
    for (int32_t j = 0; j < n; ++j) {
      lemme_precedent = lecteur.LitChaine(arene, lemme_precedent);
      TChaine lemme = TChaine::Vue(lemme_precedent);
      const auto morpho = static_cast<uint32_t>(lecteur.LitEntier());
      const int32_t modele = lecteur.LitEntier();
      if (!groupe) {
        // The group of the form, made at its sorted place under the key as
        // written when no key compares equal. Its address holds: the list
        // keeps its objects in place.
        const uint64_t p = Prefixe(forme);
        const TPlace place = Cherche(forme, p);
        if (place.trouve) {
          groupe = &Objet(place.position);
        } else {
          // Each reading takes six bytes at least: a larger count is cut
          // short by the reads, and reserves no more than the file could fill.
          const auto place_lectures =
              n == 1 ? size_t{1}
                     : static_cast<size_t>(std::min<uint64_t>(static_cast<uint64_t>(n),
                                                              lecteur.Restant() / 6 + 1));
          if (place.position == Compte()) haches.push_back(TIndexExact::HacheSansCasse(p, forme));
          groupe = &Objet(
              Insere(place.position, std::move(forme), Nouveau(&arene, place_lectures), p));
        }
      }
      groupe->Ajoute(&arene, morpho, modele, std::move(lemme));
    }
  }
  if (haches.size() == static_cast<size_t>(Compte()))
    index_.Construit(*this, haches.data());
  else
    Indexe();
  // Every group was made above, in the arena, its readings there too and
  // their lemmas views.
  NoteRemplie();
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
  const int groupe = Groupe(forme);
  Objet(groupe).Ajoute(&Arene(), morpho, modele, Texte(lemme));
}

int TListeIrreg::Groupe(std::string_view forme) {
  const uint64_t p = Prefixe(forme);
  const TPlace place = Cherche(forme, p);
  if (place.trouve) return place.position;
  return Insere(place.position, Texte(forme), Nouveau(), p);
}

}  // namespace lexique
