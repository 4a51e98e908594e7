#ifndef COMPILATEUR_PLURIELS_H_
#define COMPILATEUR_PLURIELS_H_

// Passes on the words used in the plural only.

#include <string_view>

#include "compilateur/compilation.h"

namespace compilateur {

// A headword of a model whose radicals are listed is only a label: the
// analyser reads it as a nominative singular all the same. A noun or an
// adjective used in the plural (moenia, maiores, Quirites, a people:
// "(pl.)" or "peuple" in its first sense) whose headword is its own
// nominative plural is therefore keyed as a dictionary cites it, with the
// genitive plural ending ("moenia, -ium"), which no text word can equal:
// the form itself keeps its plural readings from the endings. The
// irregular forms and the references naming it follow. Marks such entries
// pluriel. Counts entries rekeyed.
// Comes first: every later pass finds entries by their final keys.
TCompte CleDesPluriels(TCompilation& c);

// Whether a key is a citation naming a plural ("arma, -orum", "insidiae,
// -arum", "singuli, -ae, -a").
bool CitationPlurielle(std::string_view cle);

// A citation that names a plural, which no text word equals, is reached
// through an entry of its model whose rebuilt headword is the unused
// singular (armum "cf. arma, -orum"): the endings would give that entry's
// singular readings too (Belgae «génitif datif singulier»). Its plural
// forms become irregular forms of the citation instead, the singular entry
// is dropped (fusionnee) and noted as a variant of the citation, and the
// references to it name the citation. The citation of a people (a
// masculine proper noun: Aruerni, Belgae) takes the singular's singular
// forms too, one of that people (Vercingetorix Aruernus). Counts entries
// dropped; a run that drops none changes nothing, so Compile repeats it
// until then (an entry that referred to a dropped singular refers to the
// citation only after the run that dropped it).
TCompte PlurielsCites(TCompilation& c);

// An entry keyed as a plural ("moenia, -ium", "Quirites, -ium", "omnes,
// -ium") is used in the plural only, but the endings of its model would
// read its listed radicals in the singular too (moenis «génitif neutre
// singulier», Quiritis «génitif masculin singulier»). Its radicals are
// therefore spelled out as irregular forms of the plural readings only
// (a reading of both numbers keeps its plural; one of the singular alone
// or of a degree is dropped), and cleared. (Its entries are counted by
// CleDesPluriels.)
void PlurielsSeuls(TCompilation& c);

}  // namespace compilateur

#endif  // COMPILATEUR_PLURIELS_H_
