/*
 * Decides which words of a sentence the drill hides, by narrowing what the sentence hid when it
 * was built. AppliqueChoix runs over the words still hidden and asks MotChoisi about each:
 * exclusions on the written form come first, then one reading accepted by LectureChoisie is
 * enough. Words refused are marked Revele, and the density then thins out those that remain.
 * Nothing here hides a word that was already shown.
 */
#include "texte/masquage.h"

#include <algorithm>
#include <string>

#include "lexique/casse.h"
#include "lexique/modeles.h"
#include "morpho/Ulistes.h"
#include "morpho/utiles.h"
#include "texte/mots.h"

namespace texte {

using namespace lexique;  // the model numbers

// A row's position is the index GroupeDe returns and LectureChoisie uses in TChoix::Groupes, so
// rows cannot be moved or inserted without matching that array. -1 fills the unused places. The
// literals are split after \xE9 because the c that follows is a hex digit and would be read as
// part of the escape.
const std::array<TGroupe, 13> kGroupes = {{
    {"declinaison1", "1re d\xE9" "clinaison", {kUita, -1, -1, -1}},
    {"declinaison2", "2e d\xE9" "clinaison", {kAmicus, kPuer, kAger, kTemplum}},
    {"declinaison3", "3e d\xE9" "clinaison", {kMiles, kCiuis, kCorpus, kMare}},
    {"declinaison4", "4e d\xE9" "clinaison", {kManus, -1, -1, -1}},
    {"declinaison5", "5e d\xE9" "clinaison", {kRes, -1, -1, -1}},
    {"adjectifs1", "adjectifs de la 1re classe", {kBonus, kMiser, kPulcher, -1}},
    {"adjectifs2", "adjectifs de la 2e classe", {kFortis, kUetus, kAcer, -1}},
    {"conjugaison1", "1re conjugaison", {kAmo, kImitor, -1, -1}},
    {"conjugaison2", "2e conjugaison", {kMoneo, kUereor, -1, -1}},
    {"conjugaison3", "3e conjugaison", {kLego, kSequor, -1, -1}},
    {"conjugaison3mixte", "3e conjugaison mixte", {kCapio, kPatior, -1, -1}},
    {"conjugaison4", "4e conjugaison", {kAudio, kPotior, -1, -1}},
    {"irreguliers", "verbes irr\xE9guliers (sum, eo)", {kSum, kEo, -1, -1}},
}};

namespace {

// The mood bits of the verb's nominal forms: infinitif, participe,
// gérondif, adjectif verbal; and of its finite forms.
uint32_t Masque(int premier, int n) {
  // ORs n consecutive entries of morpho::Masques starting at premier; the whole run must lie
  // inside that table.
  uint32_t m = 0;
  for (int k = 0; k < n; ++k) m |= morpho::Masques[static_cast<size_t>(premier + k)];
  return m;
}
const uint32_t kModesPersonnels = Masque(morpho::kBitModes, 3);
const uint32_t kModesNominaux = Masque(morpho::kBitModes + 3, 4);
const uint32_t kCas = Masque(morpho::kBitCas, 6);

// Entries must be spelled as EstInvariableFrequent builds its key, in lower case and then
// normalised, or they never match.
const std::vector<std::string_view> kInvariables = {
#include "invariables_frequents.inc"
};

bool EstCapitale(char c) { return c >= 'A' && c <= 'Z'; }

bool EnCapitales(std::string_view forme) {
  // all_of is true of an empty range, hence the test for empty. A one-letter form such as "A"
  // counts as capitals.
  return !forme.empty() && std::all_of(forme.begin(), forme.end(), EstCapitale);
}

// A proper name: written with a capital, and read as a headword that has
// one (Marcus, Roma); a capital that starts a sentence on a common word
// (Puella) makes none.
bool EstNomPropre(const TMot& mot) {
  if (mot.Forme.empty() || !EstCapitale(mot.Forme[0]) || !mot.Analyses) return false;
  for (int i = 0; i < mot.Analyses->Compte(); ++i) {
    const std::string& entree = mot.Analyses->Analyse(i).Entree;
    if (!entree.empty() && EstCapitale(entree[0])) return true;
  }
  return false;
}

// First group listing modele, or -1 when none does; LectureChoisie has its own rule for that case.
int GroupeDe(int32_t modele) {
  for (size_t g = 0; g < kGroupes.size(); ++g)
    for (const int32_t m : kGroupes[g].Modeles)
      if (m == modele) return static_cast<int>(g);
  return -1;
}

}  // namespace

TChoix TChoix::Classique() {
  TChoix c;
  c.SansCapitales = false;
  return c;
}

// A reading must pass three filters in turn: its category, its morphological code, then the group
// of its model. A category without a switch of its own goes straight to the second.
bool LectureChoisie(const lexique::TDef& lecture, const TChoix& choix) {
  switch (morpho::Categorie(lecture)) {
    case kNom:
      if (!choix.Noms) return false;
      break;
    case kAdjectif:
      if (!choix.Adjectifs) return false;
      break;
    case kPronom:
      if (!choix.Pronoms) return false;
      break;
    case kVerbe:
      if (!choix.Verbes) return false;
      break;
    default:
      break;
  }
  const uint32_t code = lecture.Morpho;
  const bool toutes = choix.CasEtNombres && choix.TempsModesVoix && choix.ParticipesEtInfinitifs;
  // The order of these tests matters: a code with both a nominal mood bit and a case bit is
  // settled here, so CasEtNombres has no say in it. A code with none of these bits passes only
  // when all three switches are on.
  if (code & kModesNominaux) {
    if (!choix.ParticipesEtInfinitifs) return false;
  } else if (code & kModesPersonnels) {
    if (!choix.TempsModesVoix) return false;
  } else if (code & kCas) {
    if (!choix.CasEtNombres) return false;
  } else if (!toutes) {
    return false;
  }
  const int groupe = GroupeDe(lecture.Modele);
  if (groupe >= 0) return choix.Groupes[static_cast<size_t>(groupe)];
  // A model outside the groups belongs to no switch, so it is accepted only while every group is
  // on.
  return std::all_of(choix.Groupes.begin(), choix.Groupes.end(), [](bool b) { return b; });
}

bool MotChoisi(const TMot& mot, const TChoix& choix) {
  if (choix.SansCapitales && (EnCapitales(mot.Forme) || EstNombreRomain(mot.Forme)))
    return false;
  if (choix.SansNomsPropres && EstNomPropre(mot)) return false;
  if (choix.SansInvariablesFrequents && EstInvariableFrequent(mot.Forme)) return false;
  if (!mot.Analyses) return false;
  for (int i = 0; i < mot.Analyses->Compte(); ++i) {
    const morpho::TListeNumeros& n = mot.Analyses->Analyse(i).Numeros;
    for (int j = 0; j < n.Compte(); ++j) {
      const lexique::TDef& d = n.Lecture(j);
      // An invariable reading hides nothing by the drill's rule either.
      if (morpho::Categorie(d) != kInvariable && LectureChoisie(d, choix)) return true;
    }
  }
  return false;
}

void AppliqueChoix(TPhrase& phrase, const TChoix& choix) {
  // The classic choice leaves the sentence exactly as it was built, so not even words without an
  // accepted reading are revealed.
  if (choix == TChoix::Classique()) return;
  std::vector<int> candidats;
  for (int i = 0; i < phrase.Compte(); ++i) {
    TMot& mot = phrase.Mot(i);
    if (mot.Revele) continue;
    if (MotChoisi(mot, choix))
      candidats.push_back(i);
    else
      mot.Revele = true;
  }
  if (choix.Densite == TDensite::Tous || candidats.empty()) return;
  if (choix.Densite == TDensite::UnParPhrase) {
    // The middle candidate, the later of the two when the count is even: index 2 of 4 as of 5.
    const int garde = candidats[candidats.size() / 2];
    for (const int i : candidats) phrase.Mot(i).Revele = i != garde;
    return;
  }
  const int pas = choix.Densite == TDensite::UnSurDeux ? 2 : 3;
  // Candidates passed over since the last one hidden; the first is hidden.
  // A candidate after a hidden one is always passed over, so no two hidden
  // words stand side by side.
  int passes = pas;
  // With pas 2 the candidates hidden are the 1st, 3rd, 5th; with pas 3, the 1st, 4th, 7th. Only
  // candidates are counted, not the words shown between them.
  for (const int i : candidats) {
    if (passes >= pas - 1) {
      passes = 0;
    } else {
      phrase.Mot(i).Revele = true;
      ++passes;
    }
  }
}

const std::vector<std::string_view>& InvariablesFrequents() { return kInvariables; }

bool EstInvariableFrequent(std::string_view forme) {
  const std::string cle = morpho::Normalise(lexique::MinusculesAscii(forme));
  return std::find(kInvariables.begin(), kInvariables.end(), cle) != kInvariables.end();
}

bool EstNombreRomain(std::string_view forme) {
  if (forme.empty()) return false;
  const bool capitales = EnCapitales(forme);
  if (!capitales) {
    // Outside full capitals, short or ambiguous forms are left as words: "vi" is too short and
    // "vii" has no x, l or c, while "xii" goes on to be parsed.
    if (forme.size() < 3 || forme.find_first_of("xlc") == std::string_view::npos) return false;
  }
  const std::string s = lexique::MajusculesAscii(forme);
  // Thousands, hundreds, tens, units, each as the usual subtractive
  // notation writes them.
  size_t i = 0;
  // Consumes at most one digit of a place and advances i; when nothing matches, the place is zero
  // and i stays. "IV" has to be tried before "I", which would otherwise match first and leave the
  // V unread.
  auto lit = [&](char un, char cinq, char dix) {
    const std::string_view reste = std::string_view(s).substr(i);
    // The nine digits of a place, longest first where they share a start.
    const std::string chiffres[] = {
        std::string{un, dix},          std::string{un, cinq},
        std::string{cinq, un, un, un}, std::string{cinq, un, un},
        std::string{cinq, un},         std::string{cinq},
        std::string{un, un, un},       std::string{un, un},
        std::string{un}};
    for (const std::string& c : chiffres)
      if (reste.substr(0, c.size()) == c) {
        i += c.size();
        return;
      }
  };
  while (i < s.size() && s[i] == 'M' && i < 4) ++i;
  lit('C', 'D', 'M');
  lit('X', 'L', 'C');
  lit('I', 'V', 'X');
  // Any letter left over refuses the form. "XIV" reads X then IV and ends at 3, its length; "IIII"
  // stops after III, at 3 of 4.
  return i == s.size() && s.find_first_not_of("MDCLXVI") == std::string::npos;
}

}  // namespace texte
