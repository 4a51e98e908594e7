#ifndef COMPILATEUR_EXCLUSIONS_H_
#define COMPILATEUR_EXCLUSIONS_H_

// The forms that exclusions/ takes from an entry.

#include "compilateur/compilation.h"

namespace compilateur {

// An entry with excluded forms can only lose them if no ending reaches it:
// its whole paradigm (model radical, listed radicals, perfect and supine
// radicals) is spelled out as irregular forms less the excluded ones, its
// radicals are cleared and, when its model rebuilds the headword from the
// radical, it is moved to a model that reads it alike and cannot rebuild
// it (verbs to sum, or amo for a headword in -sum; nouns to miles;
// adjectives to miser, or bonus for a headword in -er), as for fero under
// sum; its irregular forms follow it, less the excluded ones. A verb
// whose excluded forms are all of its perfect and supine radicals (nisi
// of nitor) has only those radicals spelled out, and keeps its model. An
// exclusion
// whose entry is missing is a fault. Counts entries with
// excluded forms.
TCompte AppliqueExclusions(TCompilation& c);

}  // namespace compilateur

#endif  // COMPILATEUR_EXCLUSIONS_H_
