#ifndef COMPILATEUR_CHIFFRES_H_
#define COMPILATEUR_CHIFFRES_H_

// The Roman numerals, written out from the digits of chiffres/.

#include <string>
#include <vector>

#include "compilateur/compilation.h"

namespace compilateur {

// The spellings of n (1 to 3999) with the seven digits given in the order of
// their values (1, 5, 10, 50, 100, 500, 1000): the subtractive one (xiv,
// xc, cd) and those that write a 4 or a 9 by addition, as texts also do
// (xiiii, uiiii, lxxxx, cccc), in no particular order.
std::vector<std::string> EcrituresRomaines(int n, const std::string& chiffres);

// An invariable entry for each spelling of each number from 1 to 3999
// (EcrituresRomaines with the digits of c.Sources.ChiffresRomains), whose
// meaning says the number: "12 en chiffres romains (XII)". A spelling that
// the lexicon already reads otherwise (a headword, an irregular form, or a
// radical of an entry with an ending of its model: cui, diu, di, mi, lui)
// is left to it, unless its digits are only those of 1, 5 and 10, which
// texts number chapters and legions with (i, ii, ui: a form of eo, of is,
// of uis too). Reads the final entries and forms: run once the passes on
// entries are done. Nothing without chiffres/. Counts the entries added.
TCompte AjouteChiffresRomains(TCompilation& c);

}  // namespace compilateur

#endif  // COMPILATEUR_CHIFFRES_H_
