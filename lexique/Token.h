#ifndef LEXIQUE_TOKEN_H_
#define LEXIQUE_TOKEN_H_

#include <string>
#include <string_view>

namespace lexique {

// Number of fields of s split at c: 0 for an empty s, else one more than the
// occurrences of c.
int NbChamps(std::string_view s, char c);

// Field k (1-based) of s split at every c; empty when k < 1, s is empty or s
// has fewer than k fields.
std::string Champ(std::string_view s, char c, int k);

}  // namespace lexique

#endif  // LEXIQUE_TOKEN_H_
