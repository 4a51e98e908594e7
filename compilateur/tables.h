#ifndef COMPILATEUR_TABLES_H_
#define COMPILATEUR_TABLES_H_

// The three lexical tables made from the state the passes leave.

#include <memory>

#include "compilateur/compilation.h"
#include "compilateur/renvois.h"
#include "lexique/ULex.h"

namespace compilateur {

// The lexicon of the entries kept (not fusionnee), without its radical
// indexes yet; origines: the entry each was made from, which must outlive
// its use (no entry is added to c.Entrees after this). A headword that does
// not end like its model is a fault, since the endings could never reach
// it, unless every form of it is listed in irreguliers/ or it is a
// dictionary citation ("oportet, oportuit, oportere"), which no text word
// equals and which the entries referring to it lead to.
std::unique_ptr<lexique::TLexique> ConstruitLexique(TCompilation& c, TOrigines& origines);

// The three tables: lexique with its radical indexes built, the endings,
// and the irregular forms whose lemma is in lexique with their model (any
// other is a fault).
lexique::TTablesLexicales ConstruitTables(TCompilation& c,
                                          std::unique_ptr<lexique::TLexique> lexique);

}  // namespace compilateur

#endif  // COMPILATEUR_TABLES_H_
