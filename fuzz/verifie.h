#ifndef FUZZ_VERIFIE_H_
#define FUZZ_VERIFIE_H_

// A property the fuzz targets check: when it does not hold, the target says
// which one and aborts, which libFuzzer reports as a finding.

#include <cstdio>
#include <cstdlib>

namespace fuzz {

[[noreturn]] inline void Echec(const char* propriete, const char* fichier, int ligne) {
  std::fprintf(stderr, "%s: property broken (line %d): %s\n", fichier, ligne, propriete);
  std::abort();
}

}  // namespace fuzz

#define VERIFIE(c)                                 \
  do {                                             \
    if (!(c)) ::fuzz::Echec(#c, __FILE__, __LINE__); \
  } while (0)

#endif  // FUZZ_VERIFIE_H_
