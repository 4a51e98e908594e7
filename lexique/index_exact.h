#ifndef LEXIQUE_INDEX_EXACT_H_
#define LEXIQUE_INDEX_EXACT_H_

#include <cstdint>
#include <string_view>
#include <vector>

#include "lexique/casse.h"
#include "lexique/liste_triee.h"

namespace lexique {

// The positions of a sorted keyed list grouped by key, each group in
// ascending position. Spelled byte for byte (letter case counts), the
// groups are what a scan over equal keys keeps, found without the search
// and the scan; with case ignored (a list whose keys never compare equal),
// the one position that Cherche finds. A hash table with open addressing
// over the groups, a chain from each position to the next one of its group,
// and a bit per hash value in a table small enough to stay in cache, which
// turns most absent keys away before the hash table is read. Built from the
// list at one version of it; the owner rebuilds it when the list has
// changed. Single-threaded.
class TIndexExact {
 public:
  explicit TIndexExact(bool sans_casse = false) : sans_casse_(sans_casse) {}

  // The hash of a key made of debut followed by fin, letter case counting
  // (the index with case ignored hashes keys lower-cased). Continue extends
  // the hash of debut by the bytes of a suite, so that keys sharing a
  // beginning cost only their ends.
  [[nodiscard]] static uint32_t Hache(std::string_view debut, std::string_view fin = {}) {
    return Continue(Continue(kGraine, debut), fin);
  }
  [[nodiscard]] static uint32_t Continue(uint32_t h, std::string_view suite) {
    for (char c : suite) h = (h ^ static_cast<unsigned char>(c)) * 16777619u;
    return h;
  }

  template <typename T>
  void Construit(const TListeTriee<T>& liste) {
    const int n = liste.Compte();
    size_t taille = 16;
    while (3 * taille < 4 * static_cast<size_t>(n)) taille *= 2;  // load <= 3/4
    cases_.assign(taille, TCase{0, -1});
    size_t bits = 512;
    while (bits < 8 * static_cast<size_t>(n)) bits *= 2;
    filtre_.assign(bits / 64, 0);
    suivant_.assign(static_cast<size_t>(n), -1);
    // From the last position to the first, each one put at the head of its
    // group: the groups come out in ascending order.
    for (int i = n - 1; i >= 0; --i) {
      const std::string_view cle = liste.Cle(i);
      const uint32_t h = HacheCle(cle);
      const size_t b = Bit(h);
      filtre_[b / 64] |= uint64_t{1} << (b % 64);
      size_t c = h & (taille - 1);
      for (;; c = (c + 1) & (taille - 1)) {
        TCase& x = cases_[c];
        if (x.tete < 0) {
          x = {h, i};
          break;
        }
        if (x.hache == h && Egales(liste.Cle(x.tete), cle, {})) {
          suivant_[static_cast<size_t>(i)] = x.tete;
          x.tete = i;
          break;
        }
      }
    }
  }

  // The first position whose key is debut followed by fin, or -1; h is
  // Hache(debut, fin). Requires: letter case counts.
  template <typename T>
  [[nodiscard]] int Premier(const TListeTriee<T>& liste, std::string_view debut,
                            std::string_view fin, uint32_t h) const {
    if (cases_.empty()) return -1;
    const size_t b = Bit(h);
    if (!(filtre_[b / 64] & (uint64_t{1} << (b % 64)))) return -1;
    const size_t masque = cases_.size() - 1;
    for (size_t c = h & masque;; c = (c + 1) & masque) {
      const TCase& x = cases_[c];
      if (x.tete < 0) return -1;
      if (x.hache == h && Egales(liste.Cle(x.tete), debut, fin)) return x.tete;
    }
  }
  // The same for the key cle, hashed as the index hashes (whatever its rule
  // for letter case).
  template <typename T>
  [[nodiscard]] int Premier(const TListeTriee<T>& liste, std::string_view cle) const {
    return Premier(liste, cle, {}, HacheCle(cle));
  }

  // The next position of the group of position i, or -1.
  [[nodiscard]] int Suivant(int i) const { return suivant_[static_cast<size_t>(i)]; }

 private:
  struct TCase {
    uint32_t hache;
    int32_t tete;  // first position of the group, -1 for an empty slot
  };
  static constexpr uint32_t kGraine = 2166136261u;  // FNV-1a

  uint32_t HacheCle(std::string_view cle) const {
    if (!sans_casse_) return Hache(cle);
    uint32_t h = kGraine;
    for (char c : cle) h = (h ^ static_cast<unsigned char>(MinusculeAscii(c))) * 16777619u;
    return h;
  }

  // The filter's bit of a hash: from its high bits, the table slot being
  // taken from the low ones.
  size_t Bit(uint32_t h) const {
    return static_cast<size_t>((h * 2654435769u) >> 7) & (64 * filtre_.size() - 1);
  }

  bool Egales(std::string_view cle, std::string_view debut, std::string_view fin) const {
    if (cle.size() != debut.size() + fin.size()) return false;
    if (!sans_casse_) return cle.substr(0, debut.size()) == debut && cle.substr(debut.size()) == fin;
    return CompareCles(cle.substr(0, debut.size()), debut) == 0 &&
           CompareCles(cle.substr(debut.size()), fin) == 0;
  }

  bool sans_casse_;
  std::vector<TCase> cases_;
  std::vector<uint64_t> filtre_;
  std::vector<int32_t> suivant_;
};

}  // namespace lexique

#endif  // LEXIQUE_INDEX_EXACT_H_
