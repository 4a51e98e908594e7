#ifndef TEXTE_MASQUAGE_H_
#define TEXTE_MASQUAGE_H_

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "lexique/UDes.h"

namespace texte {

class TMot;
class TPhrase;

// What the learner chooses to drill, as the Préférences dialog sets it:
// among the words the drill would hide (TMot's rule: a word with a
// reading that is not invariable), which stay hidden. A plain value.

// How many of the words chosen are hidden.
enum class TDensite {
  Tous,         // every one (the drill's own rule)
  UnSurDeux,    // one in two
  UnSurTrois,   // one in three
  UnParPhrase,  // one in each sentence
};

// A declension, a class of adjectives or a conjugation, as French school
// grammars teach them, and the paradigm models it gathers (the numbers of
// lexique::kModeles). Pronouns and invariables belong to none.
struct TGroupe {
  const char* Cle;  // its key in the settings ("declinaison1"...)
  const char* Nom;  // its French name, Windows-1252 ("1re déclinaison")
  std::array<int32_t, 4> Modeles;  // -1 after the last
};
extern const std::array<TGroupe, 13> kGroupes;

struct TChoix {
  TDensite Densite = TDensite::Tous;
  // Parts of speech.
  bool Noms = true;
  bool Adjectifs = true;
  bool Pronoms = true;
  bool Verbes = true;
  // Categories of readings: declined forms (cases and numbers), finite
  // verb forms (tenses, moods and voices), the verb's nominal forms
  // (participles, infinitives, gerunds and gerundives).
  bool CasEtNombres = true;
  bool TempsModesVoix = true;
  bool ParticipesEtInfinitifs = true;
  // kGroupes, by index.
  std::array<bool, 13> Groupes = {true, true, true, true, true, true, true,
                                  true, true, true, true, true, true};
  // Never hidden: words written wholly in capitals (Roman numerals such
  // as XII, titles, headings) and numerals in lower case (xii);
  // proper names; the frequent invariables (EstInvariableFrequent).
  bool SansCapitales = true;
  bool SansNomsPropres = false;
  bool SansInvariablesFrequents = false;

  // Every option off: the drill's own rule, word for word.
  static TChoix Classique();
  bool operator==(const TChoix&) const = default;
};

// Whether one reading is of a kind the choice drills: its part of speech,
// its category and its group are all chosen. A reading outside every
// category (no case, no mood) or every group is held back only by a
// choice that leaves out some category, or some group.
[[nodiscard]] bool LectureChoisie(const lexique::TDef& lecture, const TChoix& choix);

// Whether mot, which the drill's rule hides, stays hidden under choix
// before density: one of its readings is chosen (LectureChoisie), and it
// is none of the words choix never hides.
[[nodiscard]] bool MotChoisi(const TMot& mot, const TChoix& choix);

// Shows the words of phrase that choix leaves out, then, of those still
// hidden, all but one in two, one in three (the first of them hidden, then
// every second or third), or one in the sentence (the middle one): a
// hidden word's neighbours stay visible. Applied to a sentence as it is
// built, all its words as the drill's rule set them; TChoix::Classique()
// changes nothing.
void AppliqueChoix(TPhrase& phrase, const TChoix& choix);

// Whether forme (as written) is one of the frequent invariable words of
// tools/invariables-frequents.txt, which the program carries: compared in
// lower case, v as u, j as i.
[[nodiscard]] bool EstInvariableFrequent(std::string_view forme);
// The list itself, in its file's order.
[[nodiscard]] const std::vector<std::string_view>& InvariablesFrequents();

// Whether forme is a Roman numeral: in capitals (XII, IV, M), or in lower
// case with three letters or more, one of them x, l or c (xii, lxx), so
// that Latin words such as vi, di or dii are not taken for numerals.
[[nodiscard]] bool EstNombreRomain(std::string_view forme);

}  // namespace texte

#endif  // TEXTE_MASQUAGE_H_
