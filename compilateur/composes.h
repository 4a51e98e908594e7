#ifndef COMPILATEUR_COMPOSES_H_
#define COMPILATEUR_COMPOSES_H_

// Compounds that take forms from the word they are made of.

#include "compilateur/compilation.h"

namespace compilateur {

// A compound of facio with a word other than a preposition keeps the a
// (patefacio, calefacio, tabefacio; the compounds with a preposition are
// in -ficio: conficio, conficior) and has for its passive the present
// system of fio on its first part: patefio, patefit, patefiebat,
// patefiat, patefieret, patefieri, read «passif». Each entry of model
// capio in -facio gets those forms, from the forms of fio's entry in the
// indicative, subjunctive, imperative and infinitive, as irregular forms.
// Counts the verbs. After RetireLesLacunes (fio's final forms).
TCompte AjoutePassifsEnFio(TCompilation& c);

// The compounds in -cumque of a declined word (qualiscumque of qualis,
// quantuscumque, quantuluscumque, quotuscumque, utercumque), entered
// under the model pronoms with their citation ("qualiscumque,
// qualecumque"), get every form of that word of the positive, with
// -cumque joined (qualicumque, quantacumque, utriuscumque), as irregular
// forms (not an entry whose forms irreguliers/ give: quicumque); and every form in -cumque of an entry (quicumque, quaecumque;
// ubicumque) gets its older spelling in -cunque (quicunque, ubicunque),
// unless that spelling is a headword of its own. Counts the forms in
// -cunque and the compounds.
// After RetireLesLacunes (the final forms of uter).
TComptes AjouteFormesEnCumque(TCompilation& c);

}  // namespace compilateur

#endif  // COMPILATEUR_COMPOSES_H_
