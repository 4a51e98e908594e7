#ifndef COMPILATEUR_GREC_H_
#define COMPILATEUR_GREC_H_

// The Greek declensions of grec/.

#include "compilateur/compilation.h"

namespace compilateur {

// The forms of the Greek declensions that no Latin model gives (aethera,
// Pana, nymphe, Daphnes, Aenean), added as irregular forms of the entries
// that grec/entrees names: on the headword less the paradigm's nominative
// ending, when the paradigm starts with one that the headword ends with
// (Daphn-e; Par-is, Par-in beside the radical Parid-), else on each listed
// radical (aether-, lampad-), or on the headword less its model's ending
// (nymph-a).
// The headword's own nominative is left to the analyser's headword stage.
// A line naming no entry is a fault. Counts forms added.
TCompte AjouteFormesGrecques(TCompilation& c);

// Whether a Greek paradigm gives the entry its vocative (Aenea), which is
// then not the headword.
bool VocatifGrec(const TCompilation& c, const TEntree& e);

}  // namespace compilateur

#endif  // COMPILATEUR_GREC_H_
