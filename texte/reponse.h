#ifndef TEXTE_REPONSE_H_
#define TEXTE_REPONSE_H_

#include <optional>
#include <string>
#include <string_view>

#include "lexique/ULex.h"

namespace texte {

// How a typed answer is judged, as a teacher would: the spelling the text
// uses is not the learner's to guess. Answers come as UTF-8, exactly as
// typed.

// The answer as system text, folded as texts are (DecodeTexte: macrons,
// breves, diaeresis and accents dropped, æ and œ spelt out), without the
// blanks (space, tab, no-break space) at either end.
[[nodiscard]] std::string ReponseRepliee(std::string_view tape);

// The key two spellings are compared on: ASCII lower case, v as u, j as i.
[[nodiscard]] std::string CleDeComparaison(std::string_view texte);

// Whether tape is the form written in the text: equal once folded
// (ReponseRepliee), letter case, u/v and i/j aside. "uillam" is not
// "uilla".
[[nodiscard]] bool EstLaReponse(std::string_view forme, std::string_view tape);

// The box after a hint on forme: what was typed, without its blanks at
// either end, kept up to its longest start that agrees with the form
// (as EstLaReponse compares), then the form's next letter; when that
// start is the whole form, only what follows it goes. nullopt when the box
// holds the form and nothing more. UTF-8 in and out.
[[nodiscard]] std::optional<std::string> AvecUneLettre(std::string_view forme,
                                                       std::string_view tape);

// What the typed form is, for the help pane after a wrong answer, in
// UTF-8: "« cena » : nominatif ou ablatif féminin singulier de cena ; on
// attend une autre forme." Each headword's readings as the help pane
// gives them (morpho::LecturesDuDictionnaire), after a comma; other
// headwords after a semicolon.
// A form the analyser does not know: "« xqz » : forme inconnue ; on
// attend une autre forme." The form is shown as typed, without the blanks
// at its ends.
[[nodiscard]] std::string CeQueLaReponseEst(std::string_view tape,
                                            const lexique::TTables& tables);

}  // namespace texte

#endif  // TEXTE_REPONSE_H_
