#ifndef COMPILATEUR_DEFECTIFS_H_
#define COMPILATEUR_DEFECTIFS_H_

// The words that lack some forms of their model.

#include <cstdint>
#include <vector>

#include "compilateur/compilation.h"

namespace compilateur {

// The cells of a reading that one of lacunes names (a cell matches when, in
// every group of terms the lacune states, the cell's term is one of the
// lacune's) are taken out of it: what is left, as readings that stand for
// disjoint blocks of cells, none if nothing is. A reading without a term of
// a group that the lacune states keeps all its cells.
std::vector<uint32_t> SansLacunes(uint32_t code, const std::vector<uint32_t>& lacunes);

// Three kinds of words lack cells that the endings of their model give
// every other word of the model:
// - an impersonal verb (its meaning starts with "(impers.)": libet,
//   oportet, pudet) has no first or second person, no imperative and no
//   passive but its participles (liberis, 2nd person passive, is no form
//   of libet);
// - a pronominal adjective (an irregular genitive singular in -ius names
//   it: unus, nullus, alter, uter) has no comparative or superlative
//   (unius is no neuter comparative);
// - a neuter noun of the second declension in -us (uirus, pelagus, uulgus)
//   has no plural, and its accusative and vocative are its nominative
//   (uirum, uiri as a plural, uiros are forms of uir only).
// A fourth kind is listed in lacunes/ (Sources.Lacunes, by headword and
// model of the sources): possum, with no imperative and pot- before a
// vowel (poses, poseram are no forms), morior, with no supine.
// Such an entry's forms from its model are spelled out as irregular forms
// less those cells, its radicals are cleared and it moves to a model that
// reads it alike and rebuilds no headword (ModeleSansVedette), its own
// irregular forms following it. A listed entry whose forms of radical 1
// lack nothing has only its perfect and supine radicals spelled out so,
// and keeps its model (a deponent stays one). A line of lacunes/ that
// names no entry is a fault. An impersonal rebuilt headword that refers
// to its citation (libeo, "cf. libet, libuit, libere") gives its forms to
// the citation and is dropped, as a variant of it. Counts entries.
// After DeplieCitations (the citations' final keys and radicals), before
// RadicauxDeLaVedette (radicals listed at the end are final).
TCompte RetireLesLacunes(TCompilation& c);

}  // namespace compilateur

#endif  // COMPILATEUR_DEFECTIFS_H_
