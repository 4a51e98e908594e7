/*
 * Builds the citation of a lexicon entry as a Latin dictionary prints it: the headword, then a
 * noun's genitive and gender, an adjective's other endings or genitive, or a verb's principal
 * parts. EnonceDe gets the entry's inflected forms once, picks cells from them by masks of case,
 * number, tense and so on, and leaves out a cell that is empty. Abrege shortens nominal and
 * present forms against the headword, FormePrincipale the perfect and supine against the radical.
 * Both give the form whole when Monosyllabe holds for the headword.
 */
#include "morpho/enonce.h"

#include <algorithm>
#include <optional>

#include "lexique/casse.h"
#include "lexique/modeles.h"
#include "morpho/Ulistes.h"
#include "morpho/masques.h"

namespace morpho {

namespace {

// The cells an énoncé is made of.
using namespace masques;
constexpr uint32_t kGenitifSingulier = kGenitif | kSingulier;
constexpr uint32_t kGenitifPluriel = kGenitif | kPluriel;
constexpr uint32_t kNominatifSingulier = kNominatif | kSingulier | kPositif;
constexpr uint32_t kDeuxiemeSingulierPresent = kDeuxieme | kSingulier | kPresent | kIndicatif | kActif;
constexpr uint32_t kInfinitifPresent = kInfinitif | kPresent | kActif;
constexpr uint32_t kPremiereSingulierParfait = kPremiere | kSingulier | kParfait | kIndicatif | kActif;
constexpr uint32_t kParticipeParfait = kParfait | kParticipe;
constexpr uint32_t kParticipeNominatif = kNominatif | kSingulier | kMasculin | kParticipeParfait;
constexpr uint32_t kParticipeFutur = kNominatif | kSingulier | kMasculin | kFutur | kParticipe;
// The supine is the neuter of the perfect participle: amatum, itum.
constexpr uint32_t kSupin = kAccusatif | kSingulier | kMasculin | kParticipeParfait;
// Looked up when the masculine cell is empty; the two cells read alike, as amatum does.
constexpr uint32_t kSupinNeutre = kAccusatif | kSingulier | kNeutre | kParticipeParfait;

// True for an empty headword or one with something other than ASCII letters, such as a blank.
// EnonceDe cites no inflected form for it: a noun gets its gender alone, an adjective or verb
// nothing.
bool EstCitation(std::string_view vedette) {
  return vedette.empty() ||
         !std::all_of(vedette.begin(), vedette.end(), [](char c) { return lexique::EstLettreAscii(c); });
}

std::string Genre(int32_t genre) {
  switch (genre) {
    case 0: return "m.";
    case 1: return "f.";
    case 2: return "n.";
    default: return {};
  }
}

// A perfect or a supine after the present: shortened only when it is the
// present's radical and more than the bare ending (amaui: -aui, monitum:
// -itum; but legi, captum, cepi in full).
std::string FormePrincipale(std::string_view vedette, const std::optional<std::string>& radical,
                            const std::string& forme) {
  if (!radical || radical->size() < 2 || Monosyllabe(vedette) || !forme.starts_with(*radical))
    return forme;
  const std::string reste = forme.substr(radical->size());
  // For moneo with the radical mon, monui leaves ui and gives -ui; for dico with dic, dictum
  // leaves tum, which starts with a consonant, and stays whole.
  if (reste.empty() || !EstVoyelle(reste[0]) || reste == "i" || reste == "um") return forme;
  return "-" + reste;
}

}  // namespace

// Counts syllables by their vowels, u and i being vowels or consonants by their place. A word with
// no vowel, even an empty one, also gives true.
bool Monosyllabe(std::string_view mot) {
  int syllabes = 0;
  bool dans_voyelle = false;
  for (size_t k = 0; k < mot.size(); ++k) {
    const char c = lexique::MinusculeAscii(mot[k]);
    bool voyelle = EstVoyelle(c);
    const bool suivie = k + 1 < mot.size() && EstVoyelle(mot[k + 1]);
    // Before a vowel, u or i is a consonant at the start of the word or after another vowel: iam
    // has one syllable.
    if ((c == 'u' || c == 'i') && suivie && (k == 0 || EstVoyelle(mot[k - 1]))) voyelle = false;
    if (c == 'u' && k > 0 && lexique::MinusculeAscii(mot[k - 1]) == 'q') voyelle = false;
    if (!voyelle) {
      dans_voyelle = false;
      continue;
    }
    // ae, oe and au add no syllable to the one already open, while ou and other pairs do: laus
    // counts one, deus two.
    const bool diphtongue = dans_voyelle && (c == 'e' || c == 'u') && k > 0 &&
                            std::string_view("ao").find(lexique::MinusculeAscii(mot[k - 1])) !=
                                std::string_view::npos &&
                            !(c == 'u' && lexique::MinusculeAscii(mot[k - 1]) == 'o');
    if (!diphtongue) ++syllabes;
    dans_voyelle = true;
  }
  return syllabes <= 1;
}

std::string Abrege(std::string_view vedette, std::string_view forme, size_t limite) {
  if (forme.empty()) return {};
  size_t p = 0;
  while (p < vedette.size() && p < forme.size() && vedette[p] == forme[p]) ++p;
  // rosa and rosae share four letters; with a limit of 3 the cut moves back and gives -ae instead
  // of -e.
  p = std::min(p, limite);
  if (p >= forme.size()) p = forme.size() - 1;
  const auto muta = [](char c) { return std::string_view("bcdgptf").find(c) != std::string_view::npos; };
  if (p > 0 && (forme[p] == 'r' || forme[p] == 'l') && !EstVoyelle(forme[p - 1])) {
    // A consonant and a liquid open the syllable together: -chra, -gri.
    if (muta(forme[p - 1]))
      --p;
    else if (forme[p - 1] == 'h' && p >= 2 && std::string_view("cpt").find(forme[p - 2]) != std::string_view::npos)
      p -= 2;
    else
      while (p > 0 && !EstVoyelle(forme[p])) --p;
  } else {
    while (p > 0 && !EstVoyelle(forme[p])) --p;
    if (p > 0 && forme[p] == 'i' && forme[p - 1] == 'i') --p;  // filius, -ii (but paruus, -a, -um)
  }
  // With fewer than two letters to drop, the form stays whole: for ager and agri the cut falls
  // back from 2 to 1, before the g.
  if (p < 2 || Monosyllabe(vedette)) return std::string(forme);
  return "-" + std::string(forme.substr(p));
}

std::string EnonceDe(const TFlexions& flexions, int i) {
  const lexique::TLexique& lex = flexions.Tables().Lexique;
  const std::string vedette(std::string_view(lex.Cle(i)));
  const int32_t m = lex.ModeleResolu(i);
  const int categorie = lexique::CategorieDe(m);
  int32_t genre = lex.Objet(i).Genre;
  // A gender outside 0 to 2 is taken from the entry this one refers to; if that has none either, a
  // noun is cited as m. f.
  if (genre < 0 || genre > 2) genre = lex.Objet(lex.Renvoi(i)).Genre;
  if (categorie < 0 || categorie == lexique::kPronom || categorie == lexique::kInvariable)
    return vedette;

  const std::vector<TFlexion> formes = flexions.Formes(i);
  const auto forme = [&](uint32_t cible) { return PremiereForme(formes, cible, m); };
  const std::optional<std::string> radical = flexions.RadicalDeVedette(i);
  size_t limite = radical ? radical->size() : std::string_view::npos;
  // celer, -eris, -ere, as dictionaries cite it: the e that the radical
  // keeps goes with the endings.
  if (m == lexique::kFortis && TerminaisonsDeFortis(vedette) == TTerminaisons::Trois)
    limite = vedette.size() - 2;
  const auto abrege = [&](const std::string& f) { return Abrege(vedette, f, limite); };

  std::string e = vedette;
  if (categorie == lexique::kNom) {
    // No singular among the forms means a plural noun: its genitive plural is cited and pl. added,
    // as in arma, -orum, n. pl. An entry without forms gets no pl.
    const bool singulier = std::any_of(formes.begin(), formes.end(),
                                       [](const TFlexion& f) { return (f.Morpho & kSingulier) != 0; });
    if (!EstCitation(vedette)) {
      std::string genitif = forme(kGenitifSingulier);
      if (genitif.empty() && !singulier) genitif = forme(kGenitifPluriel);
      if (!genitif.empty()) e += ", " + abrege(genitif);
    }
    // A noun without gender in the lexicon is of both (ciuis, dies).
    const std::string g = Genre(genre);
    e += ", " + (g.empty() ? std::string("m. f.") : g);
    if (!singulier && !formes.empty()) e += " pl.";
    return e;
  }
  if (EstCitation(vedette)) return e;
  if (categorie == lexique::kAdjectif) {
    const std::string masculin = forme(kNominatifSingulier | kMasculin);
    const std::string feminin = forme(kNominatifSingulier | kFeminin);
    const std::string neutre = forme(kNominatifSingulier | kNeutre);
    const std::string& m_ = masculin.empty() ? vedette : masculin;
    // One ending for the three genders: the genitive is cited instead (felix, -icis). Two endings
    // give the neuter (fortis, -e), three the feminine and the neuter (bonus, -a, -um).
    if ((feminin.empty() || feminin == m_) && (neutre.empty() || neutre == m_)) {
      if (const std::string g = forme(kGenitif | kSingulier | kMasculin | kPositif); !g.empty())
        e += ", " + abrege(g);
    } else if (feminin.empty() || feminin == m_) {
      // (a comparative is cited with its neuter whole: prior, prius)
      e += ", " + (vedette.ends_with("ior") ? neutre : abrege(neutre));
    } else {
      e += ", " + abrege(feminin);
      if (!neutre.empty()) e += ", " + abrege(neutre);
    }
    return e;
  }
  // Verbs. The compounds of sum and a form that the irregular forms give
  // are cited whole, as for an irregular verb (absum, abes, abesse;
  // possum, potes, posse; fio, fis, fieri).
  const auto abrege_verbe = [&](const std::string& f) {
    const bool irreguliere = std::any_of(formes.begin(), formes.end(), [&](const TFlexion& x) {
      return x.Irreguliere && x.Forme == f;
    });
    return irreguliere || m == lexique::kSum ? f : abrege(f);
  };
  // A regular verb such as amo ends as amo, -as, -are, -aui, -atum; a missing cell leaves no gap.
  if (const std::string f = forme(kDeuxiemeSingulierPresent); !f.empty()) e += ", " + abrege_verbe(f);
  if (const std::string f = forme(kInfinitifPresent); !f.empty()) e += ", " + abrege_verbe(f);
  // A deponent's perfect is left empty so that the participle branch below gives hortatus sum; a
  // verb without a perfect active cell goes there too.
  const std::string parfait = lexique::EstDeponent(m) ? std::string() : forme(kPremiereSingulierParfait);
  if (!parfait.empty()) {
    e += ", " + FormePrincipale(vedette, radical, parfait);
    std::string supin = forme(kSupin);
    if (supin.empty()) supin = forme(kSupinNeutre);
    if (!supin.empty())
      e += ", " + FormePrincipale(vedette, radical, supin);
    else if (const std::string f = forme(kParticipeFutur); !f.empty())
      e += ", " + f;  // sum, es, esse, fui, futurus
  } else if (const std::string p = forme(kParticipeNominatif); !p.empty()) {
    e += ", " + p + " sum";
  }
  return e;
}

}  // namespace morpho
