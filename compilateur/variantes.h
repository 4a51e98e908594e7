#ifndef COMPILATEUR_VARIANTES_H_
#define COMPILATEUR_VARIANTES_H_

// Spelling variants: those the prefix rules derive, and the list of every
// variant shown under another headword (tabrin-lex --variantes).

#include <string>
#include <utility>
#include <vector>

#include "compilateur/compilation.h"

namespace compilateur {

// The spelling variants that the prefix rules derive from each headword
// (inpono from impono, conloquium, expecto; the old -ensimus, -umus,
// uort- spellings): an entry of the same model whose meaning refers to the
// headword ("cf. impono" for inpono), so that the learner sees the main
// headword, marked derivee and noted in c.Variantes. The analyser shows a
// form of a listed radical under the headword of the entry that lists it,
// so the respelled radicals are spelled out as irregular forms of the
// entry they come from, and the variant keeps none. A derived spelling
// that is already a headword (another word, or a variant the sources
// give) is skipped, and so is one that a rule derives from two headwords.
// The entries of model pronoms, whose forms are all listed, citations and
// headwords that do not end like their model give none. Counts variants derived.
TCompte DeriveVariantes(TCompilation& c);

// Every spelling variant whose forms the lexicon shows under a main
// headword, sorted, as (variant, main) each given as an entry line begins
// (Tete): those that the passes noted, the references of the sources, and
// the comparatives and superlatives of the adjectives as a dictionary that
// gives them a headword of their own cites them (dignior, acerrimus,
// optimus) with the positive the lexicon files them under. Reads the
// final state: run once the passes are done.
std::vector<std::pair<std::string, std::string>> ListeDesVariantes(const TCompilation& c);

}  // namespace compilateur

#endif  // COMPILATEUR_VARIANTES_H_
