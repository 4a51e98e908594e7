#ifndef LEXIQUE_LISTE_TRIEE_H_
#define LEXIQUE_LISTE_TRIEE_H_

#include <algorithm>
#include <bit>
#include <cassert>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <memory_resource>
#include <new>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "lexique/arene.h"
#include "lexique/casse.h"
#include "lexique/chaine.h"
#include "lexique/erreurs.h"

namespace lexique {

// Rule for keys that compare equal, fixed when the list is created.
enum class TDoublons { Acceptes, Refuses, Ignores };

// Result of a lookup: whether an equal key exists, and a position.
struct TPlace {
  bool trouve;
  int position;
};

// (key, object) pairs in ascending order of CompareCles (A-Z and a-z equal),
// filled only by insertion, never re-sorted: the order of equal keys is fixed
// by the order of insertion alone. Owns its objects; an object keeps its
// address as long as it stays in the list. An object is either its own
// heap allocation (handed in as a std::unique_ptr) or made by Nouveau in
// the list's arena, where a loaded table puts its many small objects so
// that they cost neither an allocation nor a release each. Invariant: under
// Refuses and Ignores no two keys compare equal. Single-threaded.
//
// Keys are std::string, or TChaine for a loaded table, whose keys and
// texts are views of bytes kept in its arena (Texte makes them). Such a
// view must not leave the list: Extrait gives keys and objects texts of
// their own.
template <typename T, typename K = std::string>
class TListeTriee {
 public:
  // The address of an object of the list and, in its lowest bit (objects
  // are aligned on two bytes at least), whether it was made in the arena:
  // a pointer's size, where a deleter holding the arena would double it.
  class TPointeur {
   public:
    TPointeur() = default;
    TPointeur(std::nullptr_t) noexcept {}  // NOLINT: implicit, as for T*
    // An object of its own (from a std::unique_ptr<T>).
    TPointeur(T* objet) noexcept : valeur_(reinterpret_cast<std::uintptr_t>(objet)) {}  // NOLINT
    TPointeur(T* objet, bool dans_arene) noexcept
        : valeur_(reinterpret_cast<std::uintptr_t>(objet) | (dans_arene ? 1u : 0u)) {}

    T* get() const noexcept { return reinterpret_cast<T*>(valeur_ & ~std::uintptr_t{1}); }
    bool DansLArene() const noexcept { return (valeur_ & 1u) != 0; }
    T& operator*() const noexcept { return *get(); }
    T* operator->() const noexcept { return get(); }
    explicit operator bool() const noexcept { return valeur_ != 0; }
    friend bool operator==(TPointeur a, TPointeur b) noexcept { return a.valeur_ == b.valeur_; }
    friend bool operator==(TPointeur a, std::nullptr_t) noexcept { return a.valeur_ == 0; }

   private:
    std::uintptr_t valeur_ = 0;
  };
  // How an object of the list goes: deleted, or, made in the arena, only
  // destroyed (its memory goes with the arena).
  struct TLiberation {
    using pointer = TPointeur;
    TLiberation() = default;
    // From a std::unique_ptr<T>: the object is deleted.
    TLiberation(std::default_delete<T>) noexcept {}  // NOLINT: implicit on purpose
    void operator()(TPointeur objet) const noexcept {
      if (objet.DansLArene())
        objet->~T();
      else
        delete objet.get();
    }
  };
  // An object owned by the list, or on its way there.
  using TObjet = std::unique_ptr<T, TLiberation>;
  static_assert(alignof(T) >= 2, "the arena bit needs the lowest bit of addresses");

  explicit TListeTriee(TDoublons regle) : regle_(regle) {}
  TListeTriee(const TListeTriee&) = delete;
  TListeTriee& operator=(const TListeTriee&) = delete;
  TListeTriee(TListeTriee&&) noexcept = default;
  // The objects of this list go before the arena they may live in.
  TListeTriee& operator=(TListeTriee&& autre) noexcept {
    if (this != &autre) {
      Abandonne();
      paires_.clear();
      paires_ = std::move(autre.paires_);
      prefixes_ = std::move(autre.prefixes_);
      arene_ = std::move(autre.arene_);
      regle_ = autre.regle_;
      version_chargee_ = autre.version_chargee_;
      version_ = autre.version_++;
    }
    return *this;
  }
  ~TListeTriee() { Abandonne(); }

  // Said by the code that has just filled the list (a loader): every object
  // of the list is in its arena and holds nothing of its own, its texts
  // views and its storage the arena's. Until the list changes or hands an
  // object out for writing, its objects then go with the arena, unread,
  // instead of one by one: a loaded table is freed without a cache miss
  // for each of its objects.
  void NoteRemplie() { version_chargee_ = version_; }

  // A new object built from args in the list's arena, for this list only:
  // it must not go into another list.
  template <typename... A>
  [[nodiscard]] TObjet Nouveau(A&&... args) {
    // Extrait hands such objects out as copies (or moves) on the heap.
    static_assert(std::is_move_constructible_v<T>);
    TArene& arene = Arene();
    void* place = arene.Alloue(sizeof(T), alignof(T));
    // If the constructor throws, the bytes stay unused in the arena.
    return TObjet(TPointeur(::new (place) T(std::forward<A>(args)...), true));
  }

  // The list's arena, made on first use: memory for what its objects hold
  // (a readings list of a table, say). Lives as long as the list, or until
  // the list is emptied.
  TArene& Arene() {
    if (!arene_) arene_ = std::make_unique<TArene>();
    return *arene_;
  }

  // A view of a copy of texte in the list's arena, for a key or a text of
  // an object of this list only (the copy goes with the arena).
  [[nodiscard]] TChaine Texte(std::string_view texte) {
    return texte.empty() ? TChaine() : TChaine::Vue(Arene().Copie(texte));
  }

  // Binary search. Found: the first key that compares equal. Not found: the
  // first greater key, or Compte().
  [[nodiscard]] TPlace Cherche(std::string_view cle) const { return Cherche(cle, Prefixe(cle)); }
  // The same, given p = Prefixe(cle).
  [[nodiscard]] TPlace Cherche(std::string_view cle, uint64_t p) const {
    // The search runs on the packed prefixes, which lie close together in
    // memory; the keys themselves are read only when prefixes tie.
    // A key above the last one, as each key of a table read in its stored
    // order is, needs no search.
    if (paires_.empty() || prefixes_.back() < p ||
        (prefixes_.back() == p && CompareMemePrefixe(paires_.back().first, cle) < 0))
      return {false, Compte()};
    size_t bas = 0, haut = paires_.size();
    while (bas < haut) {
      const size_t milieu = bas + (haut - bas) / 2;
      const uint64_t q = prefixes_[milieu];
      if (q < p || (q == p && CompareMemePrefixe(paires_[milieu].first, cle) < 0))
        bas = milieu + 1;
      else
        haut = milieu;
    }
    const bool trouve = bas < paires_.size() && prefixes_[bas] == p &&
                        CompareMemePrefixe(paires_[bas].first, cle) == 0;
    return {trouve, static_cast<int>(bas)};
  }

  // End (one past the last) of the run of keys that compare equal to the key
  // at `debut`. Requires: 0 <= debut <= Compte().
  [[nodiscard]] int FinDeSerie(int debut, std::string_view cle) const {
    int i = debut;
    while (i < Compte() && CompareCles(paires_[i].first, cle) == 0) ++i;
    return i;
  }

  // The next position after i, in the run of keys that compare equal to the
  // key at i, whose key is byte for byte that key; -1 when none is.
  // Requires: 0 <= i < Compte().
  [[nodiscard]] int SuivanteExacte(int i) const {
    const K& cle = paires_[static_cast<size_t>(i)].first;
    const uint64_t p = prefixes_[static_cast<size_t>(i)];
    for (size_t j = static_cast<size_t>(i) + 1;
         j < paires_.size() && prefixes_[j] == p && CompareMemePrefixe(paires_[j].first, cle) == 0; ++j)
      if (paires_[j].first == cle) return static_cast<int>(j);
    return -1;
  }

  // Looks the key up first. Acceptes: inserted before the keys that compare
  // equal. Ignores: an equal key leaves the list unchanged and objet is
  // dropped. Refuses: an equal key throws EDoublon, the list unchanged.
  // Returns the position of the new pair, or -1 when it was ignored.
  int Ajoute(K cle, TObjet objet) {
    const uint64_t p = Prefixe(cle);
    const TPlace place = Cherche(cle, p);
    if (place.trouve) {
      if (regle_ == TDoublons::Ignores) return -1;
      if (regle_ == TDoublons::Refuses) throw EDoublon();
    }
    return Insere(place.position, std::move(cle), std::move(objet), p);
  }

  // Inserts the pair at position, which a lookup of cle has just given (the
  // rule for equal keys applied); returns it. Spares Ajoute's lookup.
  // Requires: 0 <= position <= Compte(), the list unchanged since.
  // The key is taken from cle (a short key's move is a copy: it is made
  // once, into the list).
  int Insere(int position, K&& cle, TObjet objet) {
    const uint64_t p = Prefixe(cle);
    return Insere(position, std::move(cle), std::move(objet), p);
  }
  // The same, given p = Prefixe(cle).
  int Insere(int position, K&& cle, TObjet objet, uint64_t p) {
    assert(position >= 0 && position <= Compte());
    assert(DeCetteListe(objet));
    assert(p == Prefixe(cle));
    if (position == Compte()) {  // as a table read in its stored order is filled
      prefixes_.push_back(p);
      paires_.emplace_back(std::move(cle), std::move(objet));
    } else {
      prefixes_.insert(prefixes_.begin() + position, p);
      paires_.emplace(paires_.begin() + position, std::move(cle), std::move(objet));
    }
    ++version_;
    return position;
  }

  // The same as Ajoute of each pair in turn. On an empty list under
  // Acceptes, one sort instead of as many insertions: keys in order, equal
  // keys in the reverse of their order in paires.
  void AjouteTous(std::vector<std::pair<K, TObjet>> paires) {
    if (regle_ != TDoublons::Acceptes || !paires_.empty()) {
      for (auto& [cle, objet] : paires) Ajoute(std::move(cle), std::move(objet));
      return;
    }
    // Sorted as (prefix, position) pairs, which hold what most comparisons
    // need; the keys are read only when prefixes tie.
    struct TRang {
      uint64_t prefixe;
      uint32_t k;
    };
    std::vector<TRang> ordre(paires.size());
    for (size_t k = 0; k < paires.size(); ++k) {
      ordre[k] = {Prefixe(paires[k].first), static_cast<uint32_t>(k)};
      assert(DeCetteListe(paires[k].second));
    }
    std::sort(ordre.begin(), ordre.end(), [&](const TRang& a, const TRang& b) {
      if (a.prefixe != b.prefixe) return a.prefixe < b.prefixe;
      const int c = CompareMemePrefixe(paires[a.k].first, paires[b.k].first);
      return c != 0 ? c < 0 : a.k > b.k;
    });
    prefixes_.reserve(paires.size());
    std::vector<std::pair<K, TObjet>> triees;
    triees.reserve(paires.size());
    for (const TRang& r : ordre) {
      prefixes_.push_back(r.prefixe);
      triees.push_back(std::move(paires[r.k]));
    }
    paires_ = std::move(triees);
    ++version_;
  }

  // Room for n pairs, so that filling the list up to n moves nothing.
  void Reserve(int n) {
    if (n <= 0) return;
    paires_.reserve(static_cast<size_t>(n));
    prefixes_.reserve(static_cast<size_t>(n));
  }

  // Changes with every change made through the list (pairs added or taken
  // out, an object handed out for writing): an index built over the list is
  // current while the version it was built at is.
  uint64_t Version() const { return version_; }

  int Compte() const { return static_cast<int>(paires_.size()); }
  bool Vide() const { return paires_.empty(); }

  // Requires: 0 <= i < Compte(). The list keeps ownership.
  const K& Cle(int i) const {
    assert(i >= 0 && i < Compte());
    return paires_[i].first;
  }
  const T& Objet(int i) const {
    assert(i >= 0 && i < Compte());
    return *paires_[i].second;
  }
  T& Objet(int i) {
    assert(i >= 0 && i < Compte());
    ++version_;
    return *paires_[i].second;
  }

  // Takes every pair out, in order; the list is left empty. Objects made
  // in the arena are first copied (moved, when they cannot be copied) into
  // objects of their own on the heap (with the default memory resource,
  // for one that takes an allocator), so that every object handed out can
  // go into any list; keys that are views become keys of their own.
  std::vector<std::pair<K, TObjet>> Extrait() {
    if (arene_) {
      for (auto& paire : paires_) {
        paire.second = SurLeTas(std::move(paire.second));
        if constexpr (std::is_same_v<K, TChaine>) paire.first.Detache();
      }
    }
    std::vector<std::pair<K, TObjet>> paires = std::exchange(paires_, {});
    Efface();
    return paires;
  }

  // Removes every pair; the arena's memory goes with them.
  void Efface() {
    Abandonne();
    paires_.clear();
    prefixes_.clear();
    if (arene_) arene_->Libere();
    ++version_;
  }
  TDoublons Regle() const { return regle_; }

  // Prefixe of the key at i. Requires: 0 <= i < Compte().
  uint64_t PrefixeA(int i) const {
    assert(i >= 0 && i < Compte());
    return prefixes_[static_cast<size_t>(i)];
  }

  // The first eight bytes of a key, lower-cased (A-Z only), packed big-end
  // first and padded with zeros. A smaller prefix means a smaller key under
  // CompareCles; equal prefixes say nothing.
  [[nodiscard]] static uint64_t Prefixe(std::string_view cle) {
    return MinusculesHuit(OctetsAuPlusHuit(cle.data(), cle.size() < 8 ? cle.size() : 8));
  }

 private:
  // CompareCles of two keys of equal prefixes: their first eight bytes,
  // when both have as many, compare equal and are passed over.
  // Ends of eight bytes or fewer, as most are, compare as one word each,
  // without a loop: zeros pad the shorter, and a tie goes to the length, as
  // in CompareCles (zero is the lowest byte).
  static int CompareMemePrefixe(std::string_view a, std::string_view b) {
    if (a.size() < 8 || b.size() < 8) return CompareCles(a, b);
    a.remove_prefix(8);
    b.remove_prefix(8);
    if (a.size() > 8 || b.size() > 8) return CompareCles(a, b);
    const uint64_t u = MinusculesHuit(OctetsAuPlusHuit(a.data(), a.size()));
    const uint64_t v = MinusculesHuit(OctetsAuPlusHuit(b.data(), b.size()));
    if (u != v) return u < v ? -1 : 1;
    if (a.size() == b.size()) return 0;
    return a.size() < b.size() ? -1 : 1;
  }

  // Whether an object can be this list's: of its own, or made in an arena
  // when this list has one (whose, the address does not tell).
  bool DeCetteListe(const TObjet& objet) const {
    return !objet.get().DansLArene() || arene_ != nullptr;
  }

  // An object of the arena, copied when it can be (a copy's texts are its
  // own), else moved (a moved object that holds texts makes them its own).
  static TObjet SurLeTas(TObjet objet) {
    if constexpr (std::is_copy_constructible_v<T>) {
      if (objet.get().DansLArene()) return std::make_unique<T>(std::as_const(*objet));
    } else if constexpr (std::is_move_constructible_v<T>) {
      if (objet.get().DansLArene()) {
        if constexpr (std::uses_allocator_v<T, std::pmr::polymorphic_allocator<std::byte>>)
          return std::make_unique<T>(std::move(*objet), std::pmr::polymorphic_allocator<std::byte>());
        else
          return std::make_unique<T>(std::move(*objet));
      }
    }
    return objet;
  }

  // The objects of a list that NoteRemplie describes, left to the arena.
  void Abandonne() noexcept {
    if (version_ != version_chargee_) return;
    for (auto& paire : paires_)
      if (paire.second.get().DansLArene()) (void)paire.second.release();
  }

  TDoublons regle_;
  // Declared before the pairs, so that it goes after their objects.
  std::unique_ptr<TArene> arene_;
  std::vector<std::pair<K, TObjet>> paires_;
  std::vector<uint64_t> prefixes_;  // Prefixe of each key, in list order
  uint64_t version_ = 0;
  uint64_t version_chargee_ = ~uint64_t{0};  // the version NoteRemplie saw
};

}  // namespace lexique

#endif  // LEXIQUE_LISTE_TRIEE_H_
