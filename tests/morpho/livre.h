#ifndef TESTS_MORPHO_LIVRE_H_
#define TESTS_MORPHO_LIVRE_H_

// The shipped lexicon (TABRIN_LEX_LIVRE, compiled beside the programs) for
// the tests that read it, loaded once for the whole test program.

#include <filesystem>
#include <memory>
#include <string>

#include "lexique/ULex.h"

namespace morpho {

// Its tables, or null when it was not built or does not load (the tests
// then skip). They last as long as the program.
inline const lexique::TTablesLexicales* TablesLivre() {
  static const std::unique_ptr<lexique::TTablesLexicales> tables = [] {
    class TSilence : public lexique::TNotification {
     public:
      void Information(const std::string&) override {}
    } silence;
    auto t = std::make_unique<lexique::TTablesLexicales>();
    if (!std::filesystem::is_regular_file(TABRIN_LEX_LIVRE) ||
        !lexique::ChargeLexique(TABRIN_LEX_LIVRE, *t, silence))
      t.reset();
    return t;
  }();
  return tables.get();
}

}  // namespace morpho

#endif  // TESTS_MORPHO_LIVRE_H_
