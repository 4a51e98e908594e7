#ifndef LEXIQUE_UIRREG_H_
#define LEXIQUE_UIRREG_H_

#include <cassert>
#include <cstddef>
#include <cstdint>
#include <new>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "lexique/UDes.h"
#include "lexique/arene.h"
#include "lexique/index_exact.h"
#include "lexique/liste_triee.h"

namespace lexique {

// One reading of an irregular form: the model and headword (Lemme) of the
// lexicon entry it belongs to, and the form's code. Radical is always 0.
class TDonneesIrreg : public TDef {
 public:
  TDonneesIrreg(uint32_t morpho, int32_t modele, TChaine lemme)
      : TDef(modele, 0, morpho), Lemme(std::move(lemme)) {}

  TChaine Lemme;
};

// The readings of one form, in the order added, read by position. Their
// storage is taken from the arena that the owner passes to each addition
// (the table's), or from the heap without one; it grows by doubling, an
// arena keeping the old storage until it goes. A pointer and two counts,
// where a std::pmr::vector would be twice that. Moving a list out of an
// arena gives the new one storage and texts of its own on the heap, so
// that it outlives the arena.
class TListeDonneesIrreg {
 public:
  TListeDonneesIrreg() = default;
  // Empty, with room for n readings from arene (nullptr: the heap).
  // Requires: n < 2^30.
  TListeDonneesIrreg(TArene* arene, size_t n) {
    if (n == 0) return;
    donnees_ = Alloue(arene, n);
    // One store for the word: fresh memory is then never read to be
    // changed in part, and the reads that follow take the value stored.
    etat_ = (static_cast<uint32_t>(n) & kCapacite) | (arene == nullptr ? kPropres : 0);
  }
  TListeDonneesIrreg(const TListeDonneesIrreg&) = delete;
  TListeDonneesIrreg& operator=(const TListeDonneesIrreg&) = delete;
  TListeDonneesIrreg(TListeDonneesIrreg&& autre);
  TListeDonneesIrreg& operator=(TListeDonneesIrreg&&) = delete;
  // A list of a loaded table owns nothing: it goes without a write.
  ~TListeDonneesIrreg() {
    if (etat_ & (kPropres | kTextesPropres)) Libere();
  }

  size_t size() const { return taille_; }
  bool empty() const { return taille_ == 0; }
  // Requires: j < size().
  const TDonneesIrreg& operator[](size_t j) const {
    assert(j < taille_);
    return donnees_[j];
  }
  const TDonneesIrreg* begin() const { return donnees_; }
  const TDonneesIrreg* end() const { return donnees_ + taille_; }

  // Appends the reading TDonneesIrreg(args...). arene: where new storage
  // comes from (nullptr: the heap), the same at every call.
  template <typename... A>
  void Ajoute(TArene* arene, A&&... args) {
    if (taille_ == Capacite()) {
      Agrandit(arene, taille_ == 0 ? 1 : 2 * static_cast<size_t>(taille_),
               std::forward<A>(args)...);
      return;
    }
    ::new (donnees_ + taille_) TDonneesIrreg(std::forward<A>(args)...);
    Note(donnees_[taille_]);
    ++taille_;
  }
  // Room for n readings in all. Requires: n < 2^30.
  void Reserve(TArene* arene, size_t n) {
    if (n > Capacite()) Deplace(arene, n);
  }

 private:
  // Moves the readings to storage for n of them, then appends
  // TDonneesIrreg(args...) when args are given.
  template <typename... A>
  void Agrandit(TArene* arene, size_t n, A&&... args) {
    TDonneesIrreg* neuves = Alloue(arene, n);
    try {
      ::new (neuves + taille_) TDonneesIrreg(std::forward<A>(args)...);
    } catch (...) {
      if (!arene) ::operator delete(neuves, std::align_val_t{alignof(TDonneesIrreg)});
      throw;
    }
    Remplace(neuves, arene == nullptr, n);
    Note(donnees_[taille_]);
    ++taille_;
  }
  // Whether a reading holds a text of its own, which its destruction frees
  // (a loaded table's readings hold views only: nothing to destroy).
  void Note(const TDonneesIrreg& d) noexcept {
    if (d.Lemme.EstPropre()) etat_ |= kTextesPropres;
  }
  void Deplace(TArene* arene, size_t n) { Remplace(Alloue(arene, n), arene == nullptr, n); }
  static TDonneesIrreg* Alloue(TArene* arene, size_t n);
  // Moves the readings into neuves (room for n), which become the storage.
  void Remplace(TDonneesIrreg* neuves, bool propres, size_t n) noexcept;
  void Libere() noexcept;

  // etat_: the capacity in its low 30 bits, then two flags.
  static constexpr uint32_t kCapacite = 0x3FFFFFFFu;
  static constexpr uint32_t kPropres = 1u << 30;        // the storage is on the heap, owned here
  static constexpr uint32_t kTextesPropres = 1u << 31;  // a reading may hold a text of its own
  size_t Capacite() const { return etat_ & kCapacite; }

  TDonneesIrreg* donnees_ = nullptr;
  uint32_t taille_ = 0;
  uint32_t etat_ = 0;  // the capacity, kPropres, kTextesPropres
};
static_assert(sizeof(TListeDonneesIrreg) == 16);

// The irregular-forms table: each key a form as written, its object the
// form's readings in the order added, never empty. Keys are unique: every
// addition goes through Ajoute, which joins equal keys into one group. The
// groups and their readings lie in the table's arena.
class TListeIrreg : public TListeTriee<TListeDonneesIrreg, TChaine> {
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
};

}  // namespace lexique

#endif  // LEXIQUE_UIRREG_H_
