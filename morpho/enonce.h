#ifndef MORPHO_ENONCE_H_
#define MORPHO_ENONCE_H_

#include <string>
#include <string_view>

#include "morpho/flexions.h"

namespace morpho {

// The énoncé of entry i, as French Latin dictionaries cite a word, built
// from the forms that its model, radicals and irregular forms give
// (TFlexions), in system text:
//   nouns: headword, genitive singular, gender: "rosa, -ae, f.",
//     "miles, -itis, m.", "res, rei, f."; "m. f." for a noun without
//     gender in the lexicon, which is of both ("ciuis, -is, m. f."); a
//     noun without singular, its genitive plural and "pl.":
//     "castra, -orum, n. pl.";
//   adjectives: the nominatives of the three genders, or of the two, or
//     the genitive of a one-ending adjective: "bonus, -a, -um",
//     "fortis, -e", "ingens, -entis";
//   verbs: 2nd person singular and infinitive present, perfect and supine:
//     "amo, -as, -are, -aui, -atum", "capio, -is, -ere, cepi, captum"; the
//     future participle for a verb without supine ("sum, es, esse, fui,
//     futurus");
//     a deponent, or a verb whose perfect is only passive in form, its
//     perfect participle and "sum": "sequor, -eris, -i, secutus sum";
//   pronouns, invariable words and headwords that are already a citation
//     ("hic, haec, hoc"): the headword as it stands (a noun's gets its
//     gender).
// A form is shortened to what follows the part it shares with the
// headword, from a syllable on ("-itis", "-chra", "-ii"), unless that would
// leave less than two letters before it or the headword has one syllable.
// Requires: 0 <= i < Lexique.Compte().
[[nodiscard]] std::string EnonceDe(const TFlexions& flexions, int i);

// How a dictionary writes forme after vedette (see EnonceDe): the cut
// falls at most at limite, the length of the radical that both share when
// the model rebuilds the headword from it.
[[nodiscard]] std::string Abrege(std::string_view vedette, std::string_view forme,
                                 size_t limite = std::string_view::npos);

// Whether a Latin word has one syllable (u and i before a vowel at the
// start of the word or between vowels are consonants; ae, au and oe are
// one vowel).
[[nodiscard]] bool Monosyllabe(std::string_view mot);

}  // namespace morpho

#endif  // MORPHO_ENONCE_H_
