#ifndef LEXIQUE_INDEX_EXACT_H_
#define LEXIQUE_INDEX_EXACT_H_

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "lexique/casse.h"
#include "lexique/liste_triee.h"

namespace lexique {

// The first position of each key of a sorted keyed list. Spelled byte for
// byte (letter case counts), that is the first pair that a scan over equal
// keys keeps, found without the search and the scan (the list's
// SuivanteExacte gives the others); with case ignored (a list whose keys
// never compare equal), the one position that Cherche finds. A hash table
// with open addressing, four bytes a slot (the position and, above it, a
// few bits of the key's hash), and a bit per hash value in a table small
// enough to stay in cache, which turns most absent keys away before the
// hash table is read. Describes the list as it stood when Construit last
// ran: the owner of both builds it once the list is filled, and again after
// any change. Empty until then, it finds nothing. Single-threaded.
class TIndexExact {
 public:
  explicit TIndexExact(bool sans_casse = false) : sans_casse_(sans_casse) {}

  // The hash of a key made of debut followed by fin, letter case counting
  // (the index with case ignored hashes keys otherwise, HacheSansCasse).
  // Continue extends the hash of debut by the bytes of a suite, so that
  // keys sharing a beginning cost only their ends. A polynomial in the
  // bytes (h = h * kFacteur + byte, modulo 2^32). Continue takes a byte a
  // step, small enough to be inlined where the analyser adds a short
  // ending; Hache takes debut four bytes a step, whose four products do not
  // wait on each other: the same value, sooner for a whole key.
  [[nodiscard]] static uint32_t Hache(std::string_view debut, std::string_view fin = {}) {
    const auto* o = reinterpret_cast<const unsigned char*>(debut.data());
    const size_t n = debut.size();
    uint32_t h = kGraine;
    size_t i = 0;
    for (; i + 4 <= n; i += 4)
      h = h * kFacteur4 + o[i] * kFacteur3 + o[i + 1] * kFacteur2 + o[i + 2] * kFacteur + o[i + 3];
    return Continue(Continue(h, debut.substr(i)), fin);
  }
  [[nodiscard]] static uint32_t Continue(uint32_t h, std::string_view suite) {
    for (const char c : suite) h = h * kFacteur + static_cast<unsigned char>(c);
    return h;
  }

  // Builds the index of the list as it stands; the owner builds it again
  // after changing the list.
  template <typename T>
  void Construit(const TListeTriee<T>& liste) {
    const auto n = static_cast<uint32_t>(liste.Compte());
    bits_position_ = 1;
    while (bits_position_ < 32 && (uint64_t{1} << bits_position_) <= n) ++bits_position_;
    // Half full at most: most keys then find their own slot free, and a
    // lookup reads one slot or two.
    cases_.assign(2 * static_cast<size_t>(n) + 16, 0);
    size_t bits = 512;
    while (bits < 6 * static_cast<size_t>(n)) bits *= 2;  // 6 to 12 bits a key
    filtre_.assign(bits / 64, 0);
    const uint32_t masque = masque_position();
    for (uint32_t i = 0; i < n; ++i) {
      const std::string_view cle = liste.Cle(static_cast<int>(i));
      const uint32_t h = sans_casse_ ? HacheSansCasse(cle) : Hache(cle);
      const size_t b = Bit(h);
      filtre_[b / 64] |= uint64_t{1} << (b % 64);
      const uint32_t marque = h & ~masque;
      for (size_t c = Case(h);; c = c + 1 == cases_.size() ? 0 : c + 1) {
        const uint32_t x = cases_[c];
        if (x == 0) {
          cases_[c] = marque | (i + 1);
          break;
        }
        // The first position of a key keeps its slot.
        if ((x & ~masque) == marque &&
            Egales(liste.Cle(static_cast<int>(Position(x))), cle, {}))
          break;
      }
    }
  }

  // The hash of a key with letter case ignored, from its first eight bytes
  // lowered (PrefixeMinuscule), its length and the bytes after the eighth:
  // most keys cost one multiplication.
  [[nodiscard]] static uint32_t HacheSansCasse(std::string_view cle) {
    uint64_t h = (PrefixeMinuscule(cle) ^
                  (static_cast<uint64_t>(cle.size()) * 0x9E3779B97F4A7C15u)) *
                 0xBF58476D1CE4E5B9u;
    for (size_t i = 8; i < cle.size(); ++i)
      h = (h ^ static_cast<unsigned char>(MinusculeAscii(cle[i]))) *
          0x100000001B3u;
    h ^= h >> 31;
    h *= 0x94D049BB133111EBu;
    h ^= h >> 32;
    return static_cast<uint32_t>(h);
  }

  // The first position whose key is debut followed by fin, or -1; h is
  // Hache(debut, fin). Requires: letter case counts.
  template <typename T>
  [[nodiscard]] int Premier(const TListeTriee<T>& liste, std::string_view debut,
                            std::string_view fin, uint32_t h) const {
    if (cases_.empty()) return -1;
    const size_t b = Bit(h);
    if (!(filtre_[b / 64] & (uint64_t{1} << (b % 64)))) return -1;
    const uint32_t marque = Marque(h);
    for (size_t c = Case(h);; c = c + 1 == cases_.size() ? 0 : c + 1) {
      const uint32_t x = cases_[c];
      if (x == 0) return -1;
      if ((x & ~masque_position()) == marque &&
          Egales(liste.Cle(static_cast<int>(Position(x))), debut, fin))
        return static_cast<int>(Position(x));
    }
  }
  // The same for the key cle, hashed as the index hashes (whatever its rule
  // for letter case).
  template <typename T>
  [[nodiscard]] int Premier(const TListeTriee<T>& liste,
                            std::string_view cle) const {
    return Premier(liste, cle, {},
                   sans_casse_ ? HacheSansCasse(cle) : Hache(cle));
  }

 private:
  static constexpr uint32_t kGraine = 2166136261u;
  static constexpr uint32_t kFacteur = 0x9E3779B1u;  // odd: each step is one-to-one
  static constexpr uint32_t kFacteur2 = kFacteur * kFacteur;
  static constexpr uint32_t kFacteur3 = kFacteur2 * kFacteur;
  static constexpr uint32_t kFacteur4 = kFacteur3 * kFacteur;

  // A slot holds position + 1 (0: empty) in its low bits_position_ bits and
  // the top bits of the hash above them.
  uint32_t masque_position() const {
    return bits_position_ >= 32 ? ~uint32_t{0} : (uint32_t{1} << bits_position_) - 1;
  }
  uint32_t Marque(uint32_t h) const { return h & ~masque_position(); }
  uint32_t Position(uint32_t x) const { return (x & masque_position()) - 1; }
  // The slot of a hash, from its middle bits, spread over the table.
  size_t Case(uint32_t h) const {
    return static_cast<size_t>((static_cast<uint64_t>(h * 2246822519u) * cases_.size()) >> 32);
  }
  // The filter's bit of a hash.
  size_t Bit(uint32_t h) const {
    return static_cast<size_t>((h * 2654435769u) >> 7) & (64 * filtre_.size() - 1);
  }

  bool Egales(std::string_view cle, std::string_view debut, std::string_view fin) const {
    if (cle.size() != debut.size() + fin.size()) return false;
    if (!sans_casse_)
      return MemesOctets(cle.data(), debut.data(), debut.size()) &&
             MemesOctets(cle.data() + debut.size(), fin.data(), fin.size());
    return CompareCles(cle.substr(0, debut.size()), debut) == 0 &&
           CompareCles(cle.substr(debut.size()), fin) == 0;
  }

  bool sans_casse_;
  uint32_t bits_position_ = 1;
  std::vector<uint32_t> cases_;
  std::vector<uint64_t> filtre_;
};

}  // namespace lexique

#endif  // LEXIQUE_INDEX_EXACT_H_
