/*
 * Gives a text its own heap bytes, and prints it by length rather than up to a zero byte.
 */
#include "lexique/chaine.h"

#include <new>
#include <ostream>

namespace lexique {

// Only constructors call this: it frees no earlier bytes, and an empty text keeps the null,
// unowned defaults.
void TChaine::Copie(std::string_view texte) {
  if (texte.empty()) return;
  if (texte.size() >= (size_t{1} << 31)) throw std::bad_alloc();
  char* octets = new char[texte.size()];
  std::memcpy(octets, texte.data(), texte.size());
  donnees_ = octets;
  taille_ = static_cast<uint32_t>(texte.size());
  propre_ = 1;
}

std::ostream& operator<<(std::ostream& flux, const TChaine& texte) {
  return flux << texte.Texte();
}

}  // namespace lexique
