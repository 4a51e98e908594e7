/*
 * Counts and extracts the fields of separator-delimited text, keeping empty fields between
 * adjacent separators.
 */
#include "lexique/Token.h"

#include <algorithm>

namespace lexique {

int NbChamps(std::string_view s, char c) {
  if (s.empty()) return 0;
  return 1 + static_cast<int>(std::count(s.begin(), s.end(), c));
}

std::string Champ(std::string_view s, char c, int k) {
  if (k < 1 || s.empty()) return {};
  size_t debut = 0;
  for (int n = 1; n < k; ++n) {
    const size_t sep = s.find(c, debut);
    if (sep == std::string_view::npos) return {};
    debut = sep + 1;
  }
  // For "a,,c" with k = 2, debut and fin are both 2, giving an empty field.
  const size_t fin = s.find(c, debut);
  return std::string(s.substr(debut, fin == std::string_view::npos ? s.npos : fin - debut));
}

}  // namespace lexique
