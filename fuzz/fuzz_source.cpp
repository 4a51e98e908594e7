// Fuzz target of the lexicon compiler's source reader. Arbitrary bytes are
// read by compilateur::LitSource. Checked:
//   - the lines are numbered 1, 2, ... and there is one per line of the
//     bytes (LF ends a line; a last line needs none), a byte-order mark at
//     the start set aside;
//   - a line is either text or a fault with a message, never both;
//   - a line is at fault exactly when its bytes (CR LF or LF removed) hold a
//     NUL, a CR, or are not the UTF-8 form of Windows-1252 text; otherwise
//     its text, written back as UTF-8, gives those bytes again.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "compilateur/source.h"
#include "fuzz/verifie.h"
#include "lexique/cp1252.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view octets(reinterpret_cast<const char*>(data), size);
  const std::vector<compilateur::TLigneSource> lignes =
      compilateur::LitSource(octets);

  if (octets.starts_with("\xEF\xBB\xBF")) octets.remove_prefix(3);
  std::vector<std::string_view> bruts;
  while (!octets.empty()) {
    const size_t lf = octets.find('\n');
    std::string_view l = octets.substr(0, lf);
    if (lf != std::string_view::npos && l.ends_with('\r')) l.remove_suffix(1);
    bruts.push_back(l);
    octets.remove_prefix(lf == std::string_view::npos ? octets.size() : lf + 1);
  }
  VERIFIE(lignes.size() == bruts.size());
  for (size_t k = 0; k < lignes.size(); ++k) {
    const compilateur::TLigneSource& l = lignes[k];
    const std::string_view brut = bruts[k];
    VERIFIE(l.Numero == static_cast<int>(k) + 1);
    VERIFIE(l.Faute.empty() || l.Texte.empty());
    const auto strict = lexique::Cp1252DeUtf8Strict(brut);
    const bool lisible = brut.find('\0') == std::string_view::npos &&
                         brut.find('\r') == std::string_view::npos && strict &&
                         lexique::Utf8DeCp1252(*strict) == brut;
    VERIFIE(l.Faute.empty() == lisible);
    if (lisible) VERIFIE(l.Texte == *strict);
    if (!lisible)
      VERIFIE(
          lexique::Cp1252DeUtf8Strict(l.Faute).has_value());  // UTF-8 message
  }
  return 0;
}
