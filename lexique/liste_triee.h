#ifndef LEXIQUE_LISTE_TRIEE_H_
#define LEXIQUE_LISTE_TRIEE_H_

#include <algorithm>
#include <cassert>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <memory_resource>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "lexique/casse.h"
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
// filled by Ajoute one pair at a time or by Remplit all at once, which gives
// the same order; never re-sorted otherwise, so the order of equal keys is
// fixed by the order of the additions alone. Owns its objects; an object
// keeps its address as long as it stays in the list. Invariant: under
// Refuses and Ignores no two keys compare equal. Single-threaded.
//
// An object is its own heap allocation (handed in as a std::unique_ptr), or
// made by Nouveau in the list's arena, where a loader puts the many small
// objects of a table: they then cost no allocation and no release each, the
// arena's memory going all at once.
template <typename T>
class TListeTriee {
 public:
  // How an object of the list goes: deleted, or, made by Nouveau, destroyed
  // where it stands in the arena.
  struct TLiberation {
    TLiberation() = default;
    // From a std::unique_ptr<T>: implicit on purpose.
    TLiberation(std::default_delete<T>) noexcept {}  // NOLINT
    explicit TLiberation(bool arene) noexcept : dans_arene(arene) {}
    void operator()(T* objet) const noexcept {
      if (dans_arene)
        objet->~T();
      else
        delete objet;
    }
    bool dans_arene = false;
  };
  using TObjet = std::unique_ptr<T, TLiberation>;
  using TPaire = std::pair<std::string, TObjet>;

  explicit TListeTriee(TDoublons regle) : regle_(regle) {}
  TListeTriee(const TListeTriee&) = delete;
  TListeTriee& operator=(const TListeTriee&) = delete;
  TListeTriee(TListeTriee&&) noexcept = default;
  // This list's objects go before the arena they may lie in.
  TListeTriee& operator=(TListeTriee&& autre) noexcept {
    if (this != &autre) {
      paires_.clear();
      regle_ = autre.regle_;
      arene_ = std::move(autre.arene_);
      paires_ = std::move(autre.paires_);
    }
    return *this;
  }

  // A new object made from args in the list's arena, for this list only.
  // An allocator-aware object (a std::pmr container) takes its storage from
  // the arena too.
  template <typename... A>
  [[nodiscard]] TObjet Nouveau(A&&... args) {
    if (!arene_)
      arene_ = std::make_unique<std::pmr::monotonic_buffer_resource>();
    std::pmr::polymorphic_allocator<T> allocation(arene_.get());
    T* place = allocation.allocate(1);
    // If the constructor throws, the bytes stay unused in the arena.
    allocation.construct(place, std::forward<A>(args)...);
    return TObjet(place, TLiberation(true));
  }

  // Binary search. Found: the first key that compares equal. Not found: the
  // first greater key, or Compte().
  [[nodiscard]] TPlace Cherche(std::string_view cle) const {
    const auto p =
        std::lower_bound(paires_.begin(), paires_.end(), cle,
                         [](const TPaire& paire, std::string_view c) {
                           return CompareCles(paire.first, c) < 0;
                         });
    const bool trouve = p != paires_.end() && CompareCles(p->first, cle) == 0;
    return {trouve, static_cast<int>(p - paires_.begin())};
  }

  // End (one past the last) of the run of keys that compare equal to cle,
  // from debut on. Requires: 0 <= debut <= Compte().
  [[nodiscard]] int FinDeSerie(int debut, std::string_view cle) const {
    int i = debut;
    while (i < Compte() &&
           CompareCles(paires_[static_cast<size_t>(i)].first, cle) == 0)
      ++i;
    return i;
  }

  // The next position after i, in the run of keys that compare equal to the
  // key at i, whose key is byte for byte that key; -1 when none is.
  // Requires: 0 <= i < Compte().
  [[nodiscard]] int SuivanteExacte(int i) const {
    const std::string& cle = Cle(i);
    for (int j = i + 1; j < Compte() && CompareCles(Cle(j), cle) == 0; ++j)
      if (Cle(j) == cle) return j;
    return -1;
  }

  // Looks the key up first. Acceptes: inserted before the keys that compare
  // equal. Ignores: an equal key leaves the list unchanged and objet is
  // dropped. Refuses: an equal key throws EDoublon, the list unchanged.
  // Returns the position of the new pair, or -1 when it was ignored.
  int Ajoute(std::string cle, TObjet objet) {
    const TPlace place = Cherche(cle);
    if (place.trouve) {
      if (regle_ == TDoublons::Ignores) return -1;
      if (regle_ == TDoublons::Refuses) throw EDoublon();
    }
    return Insere(place.position, std::move(cle), std::move(objet));
  }

  // Inserts the pair at position, which a lookup of cle has just given (the
  // rule for equal keys applied); returns it. Spares Ajoute's lookup.
  // Requires: 0 <= position <= Compte(), the list unchanged since.
  int Insere(int position, std::string cle, TObjet objet) {
    assert(position >= 0 && position <= Compte());
    paires_.emplace(paires_.begin() + position, std::move(cle),
                    std::move(objet));
    return position;
  }

  // Fills the empty list with paires as Ajoute of each in turn would, in
  // O(n log n) whatever their order: one stable sort by key (none when the
  // keys come in order, as Ecris writes them), then each run of keys that
  // compare equal as the rule has it. Acceptes: the run in the reverse of its
  // order in paires. Ignores: the run's first pair kept; for each other pair,
  // in order, joint(kept object, its object) is called before it is dropped.
  // Refuses: returns the rank in paires of the first pair that Ajoute would
  // have refused, and leaves the list empty. Otherwise returns -1.
  template <typename F>
  int Remplit(std::vector<TPaire> paires, F&& joint) {
    assert(paires_.empty());
    // Keys in order, as Ecris writes them, need no sort: the pairs are
    // taken as they are, each run of equal headwords turned round.
    bool en_ordre = true, egales = false;
    for (size_t i = 1; i < paires.size() && en_ordre; ++i) {
      const int c = CompareCles(paires[i - 1].first, paires[i].first);
      en_ordre = c <= 0;
      egales = egales || c == 0;
    }
    if (en_ordre && (!egales || regle_ == TDoublons::Acceptes)) {
      for (size_t debut = 0, fin; egales && debut < paires.size();
           debut = fin) {
        for (fin = debut + 1;
             fin < paires.size() &&
             CompareCles(paires[debut].first, paires[fin].first) == 0;)
          ++fin;
        std::reverse(paires.begin() + static_cast<std::ptrdiff_t>(debut),
                     paires.begin() + static_cast<std::ptrdiff_t>(fin));
      }
      paires_ = std::move(paires);
      return -1;
    }
    // Otherwise one stable sort of their ranks by key, most comparisons
    // made on the keys' first eight bytes, held beside the ranks.
    std::vector<std::pair<uint64_t, uint32_t>> ordre(paires.size());
    for (size_t k = 0; k < paires.size(); ++k)
      ordre[k] = {PrefixeMinuscule(paires[k].first), static_cast<uint32_t>(k)};
    std::sort(ordre.begin(), ordre.end(),
              [&paires](const auto& a, const auto& b) {
                if (a.first != b.first) return a.first < b.first;
                const int c =
                    CompareCles(paires[a.second].first, paires[b.second].first);
                return c != 0 ? c < 0 : a.second < b.second;
              });
    const auto egales_a = [&](size_t a, size_t b) {
      return ordre[a].first == ordre[b].first &&
             CompareCles(paires[ordre[a].second].first,
                         paires[ordre[b].second].first) == 0;
    };
    std::vector<TPaire> triees;
    triees.reserve(paires.size());
    uint32_t refusee = UINT32_MAX;
    for (size_t debut = 0, fin; debut < ordre.size(); debut = fin) {
      for (fin = debut + 1; fin < ordre.size() && egales_a(debut, fin);) ++fin;
      if (regle_ == TDoublons::Acceptes) {
        for (size_t k = fin; k-- > debut;)
          triees.push_back(std::move(paires[ordre[k].second]));
        continue;
      }
      if (fin - debut > 1 && regle_ == TDoublons::Refuses)
        refusee = std::min(refusee, ordre[debut + 1].second);
      if (regle_ == TDoublons::Ignores)
        for (size_t k = debut + 1; k < fin; ++k)
          joint(*paires[ordre[debut].second].second,
                *paires[ordre[k].second].second);
      triees.push_back(std::move(paires[ordre[debut].second]));
    }
    if (refusee != UINT32_MAX) return static_cast<int>(refusee);
    paires_ = std::move(triees);
    return -1;
  }
  int Remplit(std::vector<TPaire> paires) {
    return Remplit(std::move(paires), [](T&, T&) {});
  }

  // Room for n pairs, so that filling the list up to n moves nothing.
  void Reserve(int n) {
    if (n > 0) paires_.reserve(static_cast<size_t>(n));
  }

  int Compte() const { return static_cast<int>(paires_.size()); }
  bool EstVide() const { return paires_.empty(); }

  // Requires: 0 <= i < Compte(). The list keeps ownership.
  const std::string& Cle(int i) const {
    assert(i >= 0 && i < Compte());
    return paires_[static_cast<size_t>(i)].first;
  }
  const T& Objet(int i) const {
    assert(i >= 0 && i < Compte());
    return *paires_[static_cast<size_t>(i)].second;
  }
  T& Objet(int i) {
    assert(i >= 0 && i < Compte());
    return *paires_[static_cast<size_t>(i)].second;
  }

  // Takes every pair out, in order; the list is left empty. Objects of the
  // arena are handed out as copies of their own on the heap (a std::pmr
  // container's copy takes the default memory resource).
  std::vector<TPaire> Extrait() {
    if constexpr (std::is_copy_constructible_v<T>) {
      for (TPaire& paire : paires_)
        if (paire.second.get_deleter().dans_arene)
          paire.second = TObjet(new T(std::as_const(*paire.second)));
    }
    std::vector<TPaire> paires = std::exchange(paires_, {});
    arene_.reset();
    return paires;
  }

  // Removes every pair; the arena's memory goes with them.
  void Efface() {
    paires_.clear();
    arene_.reset();
  }

 private:
  TDoublons regle_;
  // Declared before the pairs, so that it goes after their objects.
  std::unique_ptr<std::pmr::monotonic_buffer_resource> arene_;
  std::vector<TPaire> paires_;
};

}  // namespace lexique

#endif  // LEXIQUE_LISTE_TRIEE_H_
