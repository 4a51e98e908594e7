#ifndef COMPILATEUR_ADVERBES_H_
#define COMPILATEUR_ADVERBES_H_

// The degrees of the adverbs made from adjectives.

#include "compilateur/compilation.h"

namespace compilateur {

// An adverb made from an adjective (an invariable entry whose headword is
// the adjective's stem + -e, -iter, -ter or -er: moderate, libere,
// pulchre, fortiter, acriter, audacter, prudenter) compares as the
// adjective does: its comparative is the adjective's neuter comparative
// (moderatius, liberius, pulchrius, fortius, acrius, prudentius), its
// superlative the superlative's stem + -e (moderatissime, liberrime,
// pulcherrime, facillime, acerrime). These become irregular forms of the
// adverb read «comparatif» and «superlatif», unless they are headwords
// already, in any letter case (saepius, cupidissime; Manius, no degree of
// mane). Counts the adverbs.
// Needs the adjectives' final radicals (after RadicauxDeLaVedette).
TCompte AjouteDegresDesAdverbes(TCompilation& c);

}  // namespace compilateur

#endif  // COMPILATEUR_ADVERBES_H_
