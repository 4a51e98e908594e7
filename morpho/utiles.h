#ifndef MORPHO_UTILES_H_
#define MORPHO_UTILES_H_

#include <string>
#include <string_view>

namespace morpho {

// Text of s before the first c; empty when c is absent or first.
std::string AvantCar(char c, std::string_view s);
// Text of s after the first c; the whole of s when c is absent.
std::string ApresCar(char c, std::string_view s);

// s without its final suffix (byte for byte, case counts), or the empty
// string when the suffix is empty, s does not end with it or s equals it.
std::string SansSuffixe(std::string_view s, std::string_view suffixe);
// The form without "que", else "ue", else "ve", else "ne"; empty if none.
std::string SansEnclitique(std::string_view forme);

// Copy of s with every "v" made "u" and every "j" made "i" (lower case only).
std::string Normalise(std::string_view s);

}  // namespace morpho

#endif  // MORPHO_UTILES_H_
