#ifndef COMPILATEUR_RENVOIS_H_
#define COMPILATEUR_RENVOIS_H_

// Passes on the references ("cf. vedette") between entries.

#include <map>

#include "compilateur/compilation.h"
#include "lexique/ULex.h"

namespace compilateur {

// A spelling variant that refers to its main headword of the same model
// (eiicio, cf. eicio) and lists a radical of it (eiec-) would give each
// form of that radical twice, once under each headword, with the same
// meaning and readings: eiecimus showed eicio and eiicio. The variant
// leaves such radicals (listed, perfect or supine) to its main headword.
void RadicauxDeLaVedette(TCompilation& c);

// The entry that each entry of the lexicon was made from (tables.h).
using TOrigines = std::map<const lexique::TDonneesLexicales*, const TEntree*>;

// Runs on the lexicon once built, since a reference names a key of it:
// - a reference is followed one level only, so a reference to a reference
//   would show "cf. ..." to the learner: each is made to name the end of
//   its chain; a reference to nothing, or a loop, is a fault at the line
//   its meaning came from;
// - the analyser finds an entry's forms under the model of the entry its
//   reference leads to: a variant of another model would lose them all,
//   so it takes the meaning itself instead, from an entry of its own model
//   under that headword when there is one;
// - with Options.SansRenvois every variant takes the meaning, and its
//   forms are shown under its own headword.
// Counts the chains, the references to another model, and those replaced
// by SansRenvois.
TComptes ResoutRenvois(TCompilation& c, lexique::TLexique& lex, const TOrigines& origines);

}  // namespace compilateur

#endif  // COMPILATEUR_RENVOIS_H_
