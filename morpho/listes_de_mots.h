#ifndef MORPHO_LISTES_DE_MOTS_H_
#define MORPHO_LISTES_DE_MOTS_H_

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "lexique/ULex.h"

namespace morpho {

// Adds to lexique the entries of the word list prefixe + Modeles[modele] +
// ".txt", one "headword,meaning" per line with gender markers " m.", " f.",
// " n.", then rebuilds its radical indexes. The file is read whole first:
// when it cannot be opened, EOuverture is thrown and nothing is added.
// Requires: 0 <= modele <= 30.
void ChargeAPartirDe(lexique::TLexique& lexique, std::string_view prefixe,
                     int32_t modele);

// Statistics lines of the three tables.
std::vector<std::string> Stats(const lexique::TTables& tables);

}  // namespace morpho

#endif  // MORPHO_LISTES_DE_MOTS_H_
