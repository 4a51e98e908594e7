/*
 * Turns the readings of a word into two compact strings, and turns the second of them back into
 * grammatical categories. DecritLectures writes the distinct lemmas and the distinct model:code
 * pairs; CodesDe parses those pairs, and CategoriesDe expands each one through the morphological
 * term tables. The separators written by the first must stay those the second looks for.
 */
#include "journal/description.h"

#include <algorithm>
#include <charconv>
#include <cstdint>

#include "lexique/modeles.h"
#include "morpho/Ulistes.h"
#include "texte/exercice.h"

namespace journal {

namespace {

// A linear search keeps the order of first appearance, which a sorted set would lose.
void AjouteUnique(std::vector<std::string>& liste, std::string valeur) {
  if (std::find(liste.begin(), liste.end(), valeur) == liste.end())
    liste.push_back(std::move(valeur));
}

void AjouteUnique(std::vector<TCategorie>& liste, TAxe axe, std::string libelle) {
  TCategorie c{axe, std::move(libelle)};
  if (std::find(liste.begin(), liste.end(), c) == liste.end()) liste.push_back(std::move(c));
}

std::string Joins(const std::vector<std::string>& morceaux, std::string_view entre) {
  std::string texte;
  for (size_t i = 0; i < morceaux.size(); ++i) {
    if (i > 0) texte += entre;
    texte += morceaux[i];
  }
  return texte;
}

bool Bit(uint32_t code, int bit) { return (code >> bit) & 1; }

// The terms of a group whose bits are set, from its first bit.
template <size_t N>
std::vector<const char*> Termes(uint32_t code, int premier,
                                const std::array<const char*, N>& termes) {
  std::vector<const char*> trouves;
  for (size_t i = 0; i < N; ++i)
    if (Bit(code, premier + static_cast<int>(i))) trouves.push_back(termes[i]);
  return trouves;
}

}  // namespace

TDescription DecritLectures(const std::vector<texte::TLecture>& lues) {
  std::vector<std::string> lemmes;
  std::vector<std::string> lectures;
  for (const texte::TLecture& l : lues) {
    AjouteUnique(lemmes, l.Vedette);
    // Model 17 with code 65 is written "17:65"; readings that differ only by lemma share one
    // entry.
    AjouteUnique(lectures, std::to_string(l.Modele) + ":" + std::to_string(l.Morpho));
  }
  return {Joins(lemmes, " | "), Joins(lectures, " ")};
}

std::vector<TCode> CodesDe(std::string_view lectures) {
  std::vector<TCode> codes;
  size_t debut = 0;
  while (debut < lectures.size()) {
    size_t fin = lectures.find(' ', debut);
    if (fin == std::string_view::npos) fin = lectures.size();
    const std::string_view paire = lectures.substr(debut, fin - debut);
    // Steps past the space. For "0:65 22:8192", fin is 4 and the next pair starts at 5; after the
    // last pair debut exceeds the size and ends the loop.
    debut = fin + 1;
    const size_t deux_points = paire.find(':');
    // Also skips the empty piece left by a doubled space.
    if (deux_points == std::string_view::npos) continue;
    TCode c{};
    const char* a = paire.data();
    // A pair is kept only if a number can be read on both sides of the colon.
    if (std::from_chars(a, a + deux_points, c.Modele).ec == std::errc{} &&
        std::from_chars(a + deux_points + 1, a + paire.size(), c.Morpho).ec == std::errc{})
      codes.push_back(c);
  }
  return codes;
}

std::vector<TCategorie> CategoriesDe(std::string_view lectures) {
  std::vector<TCategorie> categories;
  for (const auto [modele, code] : CodesDe(lectures)) {
    const int categorie = morpho::CategorieDuModele(modele);
    // Negative categories are dropped here, before modele serves as an index into Modeles below.
    if (categorie < 0 || categorie == lexique::kInvariable) continue;

    // Each case set is paired with each number set: two cases and one number give two categories,
    // while a code lacking either gives none.
    for (const char* cas : Termes(code, morpho::kBitCas, morpho::Cas))
      for (const char* nombre : Termes(code, morpho::kBitNombres, morpho::Nombres))
        AjouteUnique(categories, TAxe::CasNombre, std::string(cas) + " " + nombre);
    // (the supine's two mood bits are the one term supin)
    const std::vector<const char*> modes =
        (code & morpho::kMasqueSupin) == morpho::kMasqueSupin
            ? std::vector<const char*>{morpho::TermeSupin}
            : Termes(code, morpho::kBitModes, morpho::Modes);
    // Without a mood, tense and voice bits add nothing.
    if (!modes.empty()) {
      // In the order of the help pane's readings: "indicatif présent actif".
      std::string libelle;
      for (const char* m : modes) libelle.append(libelle.empty() ? "" : " ").append(m);
      for (const char* t : Termes(code, morpho::kBitTemps, morpho::Temps))
        libelle.append(" ").append(t);
      for (const char* v : Termes(code, morpho::kBitVoix, morpho::Voix))
        libelle.append(" ").append(v);
      AjouteUnique(categories, TAxe::TempsModeVoix, libelle);
    }
    // Added even when the code yielded no case or mood; readings sharing a model add it once.
    AjouteUnique(categories, TAxe::Modele, morpho::Modeles[static_cast<size_t>(modele)]);
  }
  return categories;
}

}  // namespace journal
