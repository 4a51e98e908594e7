/*
 * Fills a lexicon from a word list whose file name comes from the model, cutting each line at its
 * first comma, and formats the entry counts of the three tables.
 */
#include "morpho/listes_de_mots.h"

#include <cassert>
#include <memory>

#include "lexique/fichier.h"
#include "morpho/Ulistes.h"
#include "morpho/utiles.h"

namespace morpho {

void ChargeAPartirDe(lexique::TLexique& lexique, std::string_view prefixe,
                     int32_t modele) {
  assert(modele >= 0 && modele <= 30);
  const std::string chemin =
      std::string(prefixe) + Modeles[modele] + ".txt";
  const std::vector<std::string> lignes =
      lexique::DecoupeLignes(lexique::LitFichier(chemin));
  for (const std::string& ligne : lignes) {
    // Stays -1 without a marker. The whole line is searched, meaning included, and " m." wins over
    // " f.", which wins over " n.".
    int32_t genre = -1;
    if (ligne.find(" m.") != std::string::npos)
      genre = 0;
    else if (ligne.find(" f.") != std::string::npos)
      genre = 1;
    else if (ligne.find(" n.") != std::string::npos)
      genre = 2;
    auto donnees = std::make_unique<lexique::TDonneesLexicales>(
        modele, genre, ApresCar(',', ligne), "", "");
    lexique.Ajoute(AvantCar(',', ligne), std::move(donnees));
  }
  // Insertions moved entry numbers: the indexes must name the right entries.
  lexique.PeupleRadicaux();
}

// "entr\xE9" "es" is cut in two because the escape would otherwise take the next e as a hex digit.
std::vector<std::string> Stats(const lexique::TTables& tables) {
  return {
      "Lexique de Dorvantica - Statistiques",
      "=========================",
      " ",
      std::to_string(tables.Lexique.Compte()) + " entr\xE9" "es",
      std::to_string(tables.ListeDes.Compte()) + " d\xE9sinences",
      std::to_string(tables.ListeIrreg.Compte()) + " formes irr\xE9guli\xE8res",
  };
}

}  // namespace morpho
