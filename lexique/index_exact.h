#ifndef LEXIQUE_INDEX_EXACT_H_
#define LEXIQUE_INDEX_EXACT_H_

#include <cstdint>
#include <string_view>
#include <vector>

#include "lexique/liste_triee.h"

namespace lexique {

// The positions of a sorted keyed list grouped by key spelled byte for byte
// (letter case counts), each group in ascending position: the pairs that a
// scan over equal keys keeps, without the search and the scan. A hash table
// with open addressing over the groups, and a chain from each position to
// the next one of its group. Built from the list at one version of it; the
// owner rebuilds it when the list has changed. Single-threaded.
class TIndexExact {
 public:
  template <typename T>
  void Construit(const TListeTriee<T>& liste) {
    const int n = liste.Compte();
    size_t taille = 16;
    while (3 * taille < 4 * static_cast<size_t>(n)) taille *= 2;  // load <= 3/4
    cases_.assign(taille, TCase{0, -1});
    suivant_.assign(static_cast<size_t>(n), -1);
    std::vector<int32_t> dernier(static_cast<size_t>(n), -1);  // per group head
    for (int i = 0; i < n; ++i) {
      const std::string_view cle = liste.Cle(i);
      const uint32_t h = Hache(cle, {});
      size_t c = h & (taille - 1);
      for (;; c = (c + 1) & (taille - 1)) {
        TCase& x = cases_[c];
        if (x.tete < 0) {
          x = {h, i};
          dernier[i] = i;
          break;
        }
        if (x.hache == h && liste.Cle(x.tete) == cle) {
          suivant_[dernier[x.tete]] = i;
          dernier[x.tete] = i;
          break;
        }
      }
    }
  }

  // The first position whose key is debut followed by fin, or -1.
  template <typename T>
  [[nodiscard]] int Premier(const TListeTriee<T>& liste, std::string_view debut,
                            std::string_view fin = {}) const {
    if (cases_.empty()) return -1;
    const uint32_t h = Hache(debut, fin);
    const size_t masque = cases_.size() - 1;
    for (size_t c = h & masque;; c = (c + 1) & masque) {
      const TCase& x = cases_[c];
      if (x.tete < 0) return -1;
      if (x.hache != h) continue;
      const std::string& cle = liste.Cle(x.tete);
      if (cle.size() == debut.size() + fin.size() &&
          std::string_view(cle).substr(0, debut.size()) == debut &&
          std::string_view(cle).substr(debut.size()) == fin)
        return x.tete;
    }
  }

  // The next position of the group of position i, or -1.
  [[nodiscard]] int Suivant(int i) const { return suivant_[static_cast<size_t>(i)]; }

 private:
  struct TCase {
    uint32_t hache;
    int32_t tete;  // first position of the group, -1 for an empty slot
  };

  // FNV-1a over the bytes of debut, then of fin.
  static uint32_t Hache(std::string_view debut, std::string_view fin) {
    uint32_t h = 2166136261u;
    for (char c : debut) h = (h ^ static_cast<unsigned char>(c)) * 16777619u;
    for (char c : fin) h = (h ^ static_cast<unsigned char>(c)) * 16777619u;
    return h;
  }

  std::vector<TCase> cases_;
  std::vector<int32_t> suivant_;
};

}  // namespace lexique

#endif  // LEXIQUE_INDEX_EXACT_H_
