/*
 * Copies the text, then maps the copy in place byte by byte, so its length never changes.
 */
#include "lexique/casse.h"

namespace lexique {

std::string MinusculesAscii(std::string_view s) {
  std::string r(s);
  for (char& c : r) c = MinusculeAscii(c);
  return r;
}

std::string MajusculesAscii(std::string_view s) {
  std::string r(s);
  for (char& c : r) c = MajusculeAscii(c);
  return r;
}

}  // namespace lexique
