#ifndef LEXIQUE_CHAINE_H_
#define LEXIQUE_CHAINE_H_

#include <concepts>
#include <cstdint>
#include <cstring>
#include <iosfwd>
#include <iterator>
#include <string>
#include <string_view>
#include <type_traits>

namespace lexique {

// A text of a table (a headword, a meaning, a lemma, a radical), in
// Windows-1252. Either its own, on the heap, or a view of bytes that the
// table holding it keeps in its arena: a loaded table makes a view of each
// text it reads, so that its hundred thousand texts cost neither an
// allocation each nor a std::string's 32 bytes. Reads like a
// std::string_view, to which it converts.
//
// A copy is always a text of its own. A move keeps what it is, so a view
// only moves within its table; whatever takes an object out of a table
// (Extrait, a readings list leaving its arena) copies its texts. 16 bytes.
class TChaine;

// What reads as a std::string_view, other than a TChaine.
template <typename S>
concept Textuel =
    std::convertible_to<const S&, std::string_view> && !std::same_as<std::remove_cvref_t<S>, TChaine>;

class TChaine {
 public:
  using const_iterator = const char*;
  using const_reverse_iterator = std::reverse_iterator<const char*>;

  TChaine() noexcept = default;
  TChaine(std::string_view texte) { Copie(texte); }  // NOLINT: implicit on purpose
  TChaine(const std::string& texte) { Copie(texte); }  // NOLINT
  TChaine(const char* texte) { Copie(texte); }  // NOLINT
  TChaine(const TChaine& autre) { Copie(autre); }
  TChaine(TChaine&& autre) noexcept
      : donnees_(autre.donnees_), taille_(autre.taille_), propre_(autre.propre_) {
    autre.Oublie();
  }
  TChaine& operator=(const TChaine& autre) {
    if (this != &autre) *this = TChaine(autre);
    return *this;
  }
  TChaine& operator=(TChaine&& autre) noexcept {
    if (this != &autre) {
      Libere();
      donnees_ = autre.donnees_;
      taille_ = autre.taille_;
      propre_ = autre.propre_;
      autre.Oublie();
    }
    return *this;
  }
  TChaine& operator=(std::string_view texte) { return *this = TChaine(texte); }
  TChaine& operator=(const std::string& texte) { return *this = TChaine(texte); }
  TChaine& operator=(const char* texte) { return *this = TChaine(texte); }
  ~TChaine() { Libere(); }

  // A view of texte, whose bytes must outlive it (a table's arena).
  // Requires: texte.size() < 2^31.
  [[nodiscard]] static TChaine Vue(std::string_view texte) noexcept {
    TChaine c;
    c.donnees_ = texte.data();
    c.taille_ = static_cast<uint32_t>(texte.size());
    return c;
  }
  // Whether the text is a view (an empty text is neither).
  bool EstUneVue() const noexcept { return taille_ != 0 && !propre_; }
  // Whether the text is its own, on the heap.
  bool EstPropre() const noexcept { return propre_ != 0; }
  // Makes a view a text of its own.
  void Detache() {
    if (EstUneVue()) *this = TChaine(Texte());
  }

  std::string_view Texte() const noexcept { return {donnees_, taille_}; }
  operator std::string_view() const noexcept { return Texte(); }  // NOLINT
  std::string Chaine() const { return std::string(Texte()); }

  const char* data() const noexcept { return donnees_; }
  size_t size() const noexcept { return taille_; }
  bool empty() const noexcept { return taille_ == 0; }
  // Requires: i < size().
  char operator[](size_t i) const noexcept { return donnees_[i]; }
  const char* begin() const noexcept { return donnees_; }
  const char* end() const noexcept { return donnees_ + taille_; }
  const_reverse_iterator rbegin() const noexcept { return const_reverse_iterator(end()); }
  const_reverse_iterator rend() const noexcept { return const_reverse_iterator(begin()); }
  std::string_view substr(size_t debut, size_t n = std::string_view::npos) const {
    return Texte().substr(debut, n);
  }

  // Against another text or anything that reads as a std::string_view
  // (std::string, a literal), byte for byte.
  friend bool operator==(const TChaine& a, const TChaine& b) noexcept {
    return a.Texte() == b.Texte();
  }
  template <Textuel S>
  friend bool operator==(const TChaine& a, const S& b) noexcept {
    return a.Texte() == std::string_view(b);
  }
  friend auto operator<=>(const TChaine& a, const TChaine& b) noexcept {
    return a.Texte() <=> b.Texte();
  }
  template <Textuel S>
  friend auto operator<=>(const TChaine& a, const S& b) noexcept {
    return a.Texte() <=> std::string_view(b);
  }

  // Concatenations give a std::string, as those of std::string do.
  friend std::string operator+(const TChaine& a, const TChaine& b) {
    return Concatene(a.Texte(), b.Texte());
  }
  template <Textuel S>
  friend std::string operator+(const TChaine& a, const S& b) {
    return Concatene(a.Texte(), std::string_view(b));
  }
  template <Textuel S>
  friend std::string operator+(const S& a, const TChaine& b) {
    return Concatene(std::string_view(a), b.Texte());
  }

 private:
  static std::string Concatene(std::string_view a, std::string_view b) {
    std::string s;
    s.reserve(a.size() + b.size());
    s.append(a).append(b);
    return s;
  }
  void Copie(std::string_view texte);
  void Libere() noexcept {
    if (propre_) delete[] donnees_;
  }
  void Oublie() noexcept {
    donnees_ = nullptr;
    taille_ = 0;
    propre_ = 0;
  }

  const char* donnees_ = nullptr;
  uint32_t taille_ = 0;
  uint32_t propre_ = 0;  // the bytes are on the heap, owned here
};
static_assert(sizeof(TChaine) == 16);

std::ostream& operator<<(std::ostream& flux, const TChaine& texte);

}  // namespace lexique

#endif  // LEXIQUE_CHAINE_H_
