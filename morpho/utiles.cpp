/*
 * Small string helpers that cut a text at a character, strip endings and unify the spelling of u/v
 * and i/j, returning new strings.
 */
#include "morpho/utiles.h"

namespace morpho {

std::string AvantCar(char c, std::string_view s) {
  const size_t p = s.find(c);
  return p == std::string_view::npos ? std::string() : std::string(s.substr(0, p));
}

std::string ApresCar(char c, std::string_view s) {
  const size_t p = s.find(c);
  return std::string(p == std::string_view::npos ? s : s.substr(p + 1));
}

std::string SansSuffixe(std::string_view s, std::string_view suffixe) {
  // A form equal to the suffix is refused too, so an empty result can only mean that nothing was
  // stripped.
  if (suffixe.empty() || s.size() <= suffixe.size()) return {};
  if (s.substr(s.size() - suffixe.size()) != suffixe) return {};
  return std::string(s.substr(0, s.size() - suffixe.size()));
}

std::string SansEnclitique(std::string_view forme) {
  // The order matters: "que" must be tried before "ue", or "rosaque" would give "rosaq" instead of
  // "rosa".
  for (std::string_view e : {"que", "ue", "ve", "ne"}) {
    std::string r = SansSuffixe(forme, e);
    if (!r.empty()) return r;
  }
  return {};
}

std::string Normalise(std::string_view s) {
  std::string r(s);
  for (char& c : r) {
    if (c == 'v') c = 'u';
    else if (c == 'j') c = 'i';
  }
  return r;
}

}  // namespace morpho
