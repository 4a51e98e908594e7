#ifndef TESTS_LEXIQUE_MODELE_H_
#define TESTS_LEXIQUE_MODELE_H_

// The lexicon's lookups written as their algorithm reads, for the tests to
// pin the rules that the analyser follows through its indexes: each one by
// the plain search and scans of the keyed list (Cherche, FinDeSerie), with
// no index.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "lexique/ULex.h"

namespace lexique {
namespace modele {

// The candidates that CanonDe gives: items of an index, which stay owned by
// the index and must not outlive it, or one rebuilt item owned by the list.
class TListeK {
 public:
  void AjouteIndexe(const TK* k) { indexes_.push_back(k); }
  void AjouteConstruit(TK k) { construit_.emplace(std::move(k)); }

  int Compte() const {
    return construit_ ? 1 : static_cast<int>(indexes_.size());
  }
  // Requires: 0 <= i < Compte().
  const TK& Item(int i) const {
    return construit_ ? *construit_ : *indexes_[static_cast<size_t>(i)];
  }

 private:
  std::vector<const TK*> indexes_;
  std::optional<TK> construit_;
};

// Position of the first entry whose key compares equal to the headword
// that entry i's meaning refers to (TexteDeReference), or -1.
inline int Reference(const TLexique& lex, int i) {
  const auto texte = TexteDeReference(lex.Objet(i).Sens);
  if (!texte) return -1;
  const TPlace place = lex.Cherche(*texte);
  return place.trouve ? place.position : -1;
}

// The data of entry i or, unless direct, of the entry its reference names
// (followed one level only).
inline const TDonneesLexicales& Donnees(const TLexique& lex, int i,
                                        bool direct) {
  const int r = direct ? -1 : Reference(lex, i);
  return lex.Objet(r >= 0 ? r : i);
}

// The headword to show for entry i: that of the entry its reference names,
// when the reference resolves.
inline std::string CanonNumero(const TLexique& lex, int i) {
  const int r = Reference(lex, i);
  return lex.Cle(r >= 0 ? r : i);
}

// Whether an entry spelled byte for byte like forme has the model (that of
// the entry Donnees gives); index: that entry, else just past the run of
// keys that compare equal to forme, or the insertion place.
inline bool Trouve(const TLexique& lex, std::string_view forme, int& index,
                   int32_t m) {
  const TPlace place = lex.Cherche(forme);
  index = place.position;
  if (!place.trouve) return false;
  for (const int fin = lex.FinDeSerie(place.position, forme); index < fin;
       ++index)
    if (lex.Cle(index) == forme && Donnees(lex, index, false).Modele == m)
      return true;
  return false;
}

// The form, then one line " - key, meaning" per entry spelled like it.
inline std::vector<std::string> Canons(const TLexique& lex,
                                       std::string_view forme) {
  std::vector<std::string> lignes{std::string(forme)};
  const TPlace place = lex.Cherche(forme);
  if (!place.trouve) return lignes;
  for (int i = place.position; i < lex.FinDeSerie(place.position, forme); ++i)
    if (lex.Cle(i) == forme)
      lignes.push_back(" - " + lex.Cle(i) + ", " + lex.Objet(i).Sens);
  return lignes;
}

// The items of an index whose radical is byte for byte the given one.
inline TListeK CanonDe(const TRadicaux& index, std::string_view radical) {
  TListeK liste;
  const TPlace place = index.Cherche(radical);
  if (!place.trouve) return liste;
  for (int i = place.position; i < index.FinDeSerie(place.position, radical);
       ++i)
    if (index.Cle(i) == radical) liste.AjouteIndexe(&index.Objet(i));
  return liste;
}

// The candidate headwords of a radical under a model: the items of Radices
// for the models that read it, else the headword rebuilt with the model's
// fixed ending (none for the models without one).
inline TListeK CanonDe(const TLexique& lex, std::string_view radical,
                       int32_t m) {
  if (RadicalDeRadices(m)) return CanonDe(lex.Radices(), radical);
  TListeK liste;
  if (const char* fin = FinDe(m))
    liste.AjouteConstruit(TK(-1, std::string(radical) + fin));
  return liste;
}

}  // namespace modele
}  // namespace lexique

#endif  // TESTS_LEXIQUE_MODELE_H_
