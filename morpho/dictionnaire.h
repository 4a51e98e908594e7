#ifndef MORPHO_DICTIONNAIRE_H_
#define MORPHO_DICTIONNAIRE_H_

#include <string>
#include <string_view>
#include <vector>

#include "lexique/UDes.h"
#include "lexique/ULex.h"
#include "morpho/USyntaxe.h"
#include "morpho/flexions.h"
#include "morpho/frequences.h"
#include "morpho/paradigme.h"

namespace morpho {

// The analyses of a word shown as a French school dictionary shows them
// (what the help pane and report mode 4 give): the commonest headword
// first, each cited by its énoncé and meaning ("rosa, -ae, f. : rose"),
// its readings under it one per line in the order grammars teach them.
// Holds the forms of the tables (TFlexions) and the counts of the
// headwords; the tables must outlive it. Single-threaded.
class TDictionnaire {
 public:
  TDictionnaire(const lexique::TTables& tables, TFrequences frequences);
  TDictionnaire(const TDictionnaire&) = delete;
  TDictionnaire& operator=(const TDictionnaire&) = delete;

  // The positions of the analyses of liste, the headword met most often
  // first (TFrequences); of equal counts, the headword that is the form
  // itself, then those of which the form is not only a participle, gerund
  // or gerundive, then the list's order.
  [[nodiscard]] std::vector<int> Ordre(const TListeAnalyses& liste) const;

  // The entry line of an analysis: the énoncé of its headword, " : ", the
  // meaning its line gives. An analysis that names no entry keeps its line.
  [[nodiscard]] std::string Entree(const TAnalyse& analyse) const;

  // The descriptions of the readings of an analysis (LecturesDuDictionnaire).
  [[nodiscard]] std::vector<std::string> Lectures(const TAnalyse& analyse) const;

  // Report mode 4: the form, then for each analysis in Ordre its Entree
  // after two blanks and its Lectures after four; a form not found gives
  // the form and the form followed by " ?". Each line followed by "\n",
  // appended to texte.
  void AjouteRapport(const TListeAnalyses& liste, std::string& texte) const;
  [[nodiscard]] std::vector<std::string> Rapport(const TListeAnalyses& liste) const;

  // The paradigm of an entry, marque marked (ParadigmeDe).
  [[nodiscard]] TParadigme Paradigme(int entree, std::string_view marque = {}) const {
    return ParadigmeDe(flexions_, entree, marque);
  }

 private:
  TFlexions flexions_;
  TFrequences frequences_;
};

// The order of French grammars of two readings (see Lectures): whether a
// comes before b.
[[nodiscard]] bool AvantDansLaGrammaire(uint32_t a, uint32_t b);

// The descriptions of the readings of an analysis as the dictionary gives
// them, each once, with no leading blank: the readings that differ only by
// their cases told once with all of them ("nominatif ou vocatif ou ablatif
// féminin singulier"), in the order of French grammars: by mood (none
// first, then indicatif, subjonctif, impératif, infinitif, participe,
// gérondif, adjectif verbal), tense (présent, imparfait, futur, parfait,
// plus-que-parfait, futur antérieur), voice, degree, number, person, case
// (nominatif, vocatif, accusatif, génitif, datif, ablatif) and gender. A
// reading of no category (an invariable's) gives no line.
[[nodiscard]] std::vector<std::string> LecturesDuDictionnaire(const TAnalyse& analyse);

// The description of a reading as the dictionary gives it: the terms of
// Morphologie in its order, without its leading blank, but the several
// values of one group joined by " ou " ("vocatif ou ablatif féminin
// singulier", "masculin ou féminin"), the persons as French writes them
// ("1re personne", "2e personne", "3e personne"), and "déponent" for
// "actif" in a deponent's reading without degree.
[[nodiscard]] std::string Description(const lexique::TDef& lecture);

}  // namespace morpho

#endif  // MORPHO_DICTIONNAIRE_H_
