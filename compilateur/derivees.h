#ifndef COMPILATEUR_DERIVEES_H_
#define COMPILATEUR_DERIVEES_H_

// Forms that no ending gives, derived from the headwords.

#include "compilateur/compilation.h"

namespace compilateur {

// A headword that is a dictionary citation ("edo, edidi, editum") is a key
// that no text word equals, and the analyser rebuilds no radical from it:
// only its listed radicals are reached (edidit, editum), and the forms of
// the present system would show under a homograph alone (edo «manger»).
// When the citation's first word ends like its model, the forms of the
// model radical (that word less the model's ending, with the first word
// itself) become irregular forms of the citation, less its excluded forms.
// Not when an entry of the same model and radical refers to the citation
// (oporteo "cf. oportet, oportuit"), which already gives those forms, nor
// for a citation naming a plural, whose forms are its plural ones
// (pluriels.h). Counts the citations so read.
TCompte DeplieCitations(TCompilation& c);

// Forms that no ending gives, derived from each headword (once per
// headword and model) and added as irregular forms, unless irreguliers/
// lists the form for the entry, exclusions/ excludes it, or the entry is
// a plural (keyed so, or a label model whose meaning says "pl."):
// - third declension: the vocative singular is the nominative, the
//   headword, which the analyser reads as a nominative only (and
//   accusative, for a neuter noun), unless a Greek paradigm gives the
//   vocative; the fortis adjectives of one ending (ingens, felix) are
//   neuter too and have an ablative in -e (ingente), which the endings of
//   fortis, in -i, lack; celer is masculine only (celeris, celere);
// - nouns in -ium, -ius: the genitive singular in -i (consili, imperi,
//   Pompei), in -ius the vocative too (fili, Gai), which the endings of
//   templum and amicus on the radical consili-, fili- cannot give;
// - the first-declension compounds in -cola and -gena (caelicola,
//   terrigena, Troiugena): the genitive plural in -um of verse
//   (caelicolum), which the other nouns of uita do not have.
// Counts the third-declension readings, the contracted genitives, then
// the genitives in -um.
TComptes AjouteFormesDeduites(TCompilation& c);

}  // namespace compilateur

#endif  // COMPILATEUR_DERIVEES_H_
