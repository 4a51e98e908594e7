#ifndef LEXIQUE_LISTE_TRIEE_H_
#define LEXIQUE_LISTE_TRIEE_H_

#include <algorithm>
#include <cassert>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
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
// filled only by insertion, never re-sorted: the order of equal keys is fixed
// by the order of insertion alone. Owns its objects; an object keeps its
// address as long as it stays in the list. Invariant: under Refuses and
// Ignores no two keys compare equal. Single-threaded.
template <typename T>
class TListeTriee {
 public:
  explicit TListeTriee(TDoublons regle) : regle_(regle) {}
  TListeTriee(const TListeTriee&) = delete;
  TListeTriee& operator=(const TListeTriee&) = delete;
  TListeTriee(TListeTriee&&) noexcept = default;
  TListeTriee& operator=(TListeTriee&&) noexcept = default;

  // Binary search. Found: the first key that compares equal. Not found: the
  // first greater key, or Compte().
  [[nodiscard]] TPlace Cherche(std::string_view cle) const {
    // The search runs on the packed prefixes, which lie close together in
    // memory; the keys themselves are read only when prefixes tie.
    const uint64_t p = Prefixe(cle);
    // A key above the last one, as each key of a table read in its stored
    // order is, needs no search.
    if (paires_.empty() || prefixes_.back() < p ||
        (prefixes_.back() == p && CompareCles(paires_.back().first, cle) < 0))
      return {false, Compte()};
    size_t bas = 0, haut = paires_.size();
    while (bas < haut) {
      const size_t milieu = bas + (haut - bas) / 2;
      const uint64_t q = prefixes_[milieu];
      if (q < p || (q == p && CompareCles(paires_[milieu].first, cle) < 0))
        bas = milieu + 1;
      else
        haut = milieu;
    }
    const bool trouve = bas < paires_.size() && prefixes_[bas] == p &&
                        CompareCles(paires_[bas].first, cle) == 0;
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
    const std::string& cle = paires_[static_cast<size_t>(i)].first;
    const uint64_t p = prefixes_[static_cast<size_t>(i)];
    for (size_t j = static_cast<size_t>(i) + 1;
         j < paires_.size() && prefixes_[j] == p && CompareCles(paires_[j].first, cle) == 0; ++j)
      if (paires_[j].first == cle) return static_cast<int>(j);
    return -1;
  }

  // Looks the key up first. Acceptes: inserted before the keys that compare
  // equal. Ignores: an equal key leaves the list unchanged and objet is
  // dropped. Refuses: an equal key throws EDoublon, the list unchanged.
  // Returns the position of the new pair, or -1 when it was ignored.
  int Ajoute(std::string cle, std::unique_ptr<T> objet) {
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
  int Insere(int position, std::string cle, std::unique_ptr<T> objet) {
    assert(position >= 0 && position <= Compte());
    prefixes_.insert(prefixes_.begin() + position, Prefixe(cle));
    paires_.emplace(paires_.begin() + position, std::move(cle), std::move(objet));
    ++version_;
    return position;
  }

  // The same as Ajoute of each pair in turn. On an empty list under
  // Acceptes, one sort instead of as many insertions: keys in order, equal
  // keys in the reverse of their order in paires.
  void AjouteTous(std::vector<std::pair<std::string, std::unique_ptr<T>>> paires) {
    if (regle_ != TDoublons::Acceptes || !paires_.empty()) {
      for (auto& [cle, objet] : paires) Ajoute(std::move(cle), std::move(objet));
      return;
    }
    std::vector<uint64_t> prefixes(paires.size());
    std::vector<uint32_t> ordre(paires.size());
    for (size_t k = 0; k < paires.size(); ++k) {
      prefixes[k] = Prefixe(paires[k].first);
      ordre[k] = static_cast<uint32_t>(k);
    }
    std::sort(ordre.begin(), ordre.end(), [&](uint32_t a, uint32_t b) {
      if (prefixes[a] != prefixes[b]) return prefixes[a] < prefixes[b];
      const int c = CompareCles(paires[a].first, paires[b].first);
      return c != 0 ? c < 0 : a > b;
    });
    // Pair ordre[k] goes to k, one cycle of the permutation after another,
    // so that paires itself becomes the list.
    prefixes_.reserve(paires.size());
    for (uint32_t k : ordre) prefixes_.push_back(prefixes[k]);
    for (size_t debut = 0; debut < ordre.size(); ++debut) {
      if (ordre[debut] == debut) continue;
      auto tenue = std::move(paires[debut]);
      size_t k = debut;
      while (ordre[k] != debut) {
        const size_t suivant = ordre[k];
        paires[k] = std::move(paires[suivant]);
        ordre[k] = static_cast<uint32_t>(k);
        k = suivant;
      }
      paires[k] = std::move(tenue);
      ordre[k] = static_cast<uint32_t>(k);
    }
    paires_ = std::move(paires);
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
  const std::string& Cle(int i) const {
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

  // Takes every pair out, in order; the list is left empty.
  std::vector<std::pair<std::string, std::unique_ptr<T>>> Extrait() {
    prefixes_.clear();
    ++version_;
    return std::exchange(paires_, {});
  }

  void Efface() {
    paires_.clear();
    prefixes_.clear();
    ++version_;
  }
  TDoublons Regle() const { return regle_; }

 private:
  // GCC 12 at -O3 takes the bytes of a freshly built short string for
  // uninitialised when this is inlined into Ajoute; they are not.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#endif
  // The first eight bytes of a key, lower-cased (A-Z only), packed big-end
  // first and padded with zeros. A smaller prefix means a smaller key under
  // CompareCles; equal prefixes say nothing.
  static uint64_t Prefixe(std::string_view cle) {
    uint64_t p = 0;
    for (size_t i = 0; i < 8; ++i) {
      p <<= 8;
      if (i < cle.size()) p |= static_cast<unsigned char>(MinusculeAscii(cle[i]));
    }
    return p;
  }
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic pop
#endif

  TDoublons regle_;
  std::vector<std::pair<std::string, std::unique_ptr<T>>> paires_;
  std::vector<uint64_t> prefixes_;  // Prefixe of each key, in list order
  uint64_t version_ = 0;
};

}  // namespace lexique

#endif  // LEXIQUE_LISTE_TRIEE_H_
