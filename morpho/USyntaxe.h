#ifndef MORPHO_USYNTAXE_H_
#define MORPHO_USYNTAXE_H_

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "lexique/ULex.h"
#include "lexique/UDes.h"
#include "lexique/liste_triee.h"

namespace morpho {

// The readings of one analysis, in the order found. Every reading has
// Radical 0: the radical number of an ending is not kept. Most analyses have
// a few readings: up to kPetit are kept inside, more all on the heap.
class TListeNumeros {
 public:
  void Ajoute(int32_t modele, uint32_t morpho) {
    if (n_ < kPetit) {
      petites_[n_++] = lexique::TDef(modele, 0, morpho);
      return;
    }
    if (grandes_.empty()) grandes_.assign(petites_.begin(), petites_.end());
    grandes_.emplace_back(modele, 0, morpho);
    ++n_;
  }
  int Compte() const { return n_; }
  // Drops every reading that another reading of the same model already
  // states: an equal one found before it, or one with the same groups of
  // terms and more terms in some of them (the headword reading «accusatif
  // neutre singulier» of genu beside its irregular «nominatif vocatif
  // accusatif datif ablatif neutre singulier»). The others keep their order.
  void SansRedites();
  // Requires: 0 <= i < Compte().
  const lexique::TDef& Lecture(int i) const {
    return n_ <= kPetit ? petites_[static_cast<size_t>(i)] : grandes_[static_cast<size_t>(i)];
  }

 private:
  static constexpr int kPetit = 4;
  std::array<lexique::TDef, kPetit> petites_{
      {{0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}}};
  std::vector<lexique::TDef> grandes_;  // all of them, past kPetit
  int n_ = 0;
};

// One lemma reading of a form: the form, the entry line (headword, ", ",
// meaning) and its readings, which it owns.
class TAnalyse {
 public:
  TAnalyse(std::string forme, std::string entree)
      : Forme(std::move(forme)), Entree(std::move(entree)) {}
  TAnalyse(const TAnalyse&) = delete;
  TAnalyse& operator=(const TAnalyse&) = delete;

  // Entree becomes ligne; one reading (modele, 0, morpho) is appended.
  void AjouteNumero(std::string_view ligne, int32_t modele, uint32_t morpho);

  // Reading i, or nullptr when i is past the last one. Requires: i >= 0.
  [[nodiscard]] const lexique::TDef* Lecture(int i) const;

  // The entry line after two blanks, then one line per reading after four
  // blanks.
  [[nodiscard]] std::vector<std::string> Detail() const;

  std::string Forme;
  std::string Entree;
  TListeNumeros Numeros;
  // The lexicon entry whose headword the line shows (the first that gave
  // the analysis a reading), or -1 for an analysis made from a line alone.
  int Vedette = -1;
};

// morpho with the gender bit of an entry's gender (0..2), unless it states
// a gender of its own: a noun's irregular form may have another gender
// than its entry (loca, neuter plural of locus, masculine).
uint32_t AvecGenre(uint32_t morpho, const lexique::TDonneesLexicales& donnees);

// The enclitics that attach to a few words only, tried in this order on a
// form that nothing else explains: -met and -pte on the personal pronouns
// and the possessives (egomet, suismet, suopte, mepte), -ce and -cine on
// the forms of hic (hisce, hicine, hascine; sicine), and the -n of a
// question, -ne without its e, after a second person (uiden for uidesne,
// nostin for nostine) or an invariable word (satin for satisne), whose
// final s goes with the e.
struct TEnclitiqueRare {
  std::string_view Fin;    // what the form ends with
  std::string_view Ajout;  // what takes its place in the word (satin: "s")
  std::string_view Avant;  // the letter the word must end with, or nothing
  // Whether the reading lecture of the entry whose headword is vedette
  // (its line up to the first ", ") takes this enclitic.
  bool (*Admet)(std::string_view vedette, const lexique::TDef& lecture);
};
extern const std::array<TEnclitiqueRare, 7> EnclitiquesRares;

// The word that forme is with the enclitic e (Fin replaced by Ajout), or
// the empty string when forme does not end so, is Fin alone or has fewer
// than three letters.
std::string SansEnclitiqueRare(std::string_view forme, const TEnclitiqueRare& e);

// All analyses of one form, keyed by entry line, sorted, case ignored,
// duplicates ignored. Built complete by its constructor, which reads the
// three tables and never changes them. Owns its analyses. Single-threaded.
class TListeAnalyses : public lexique::TListeTriee<TAnalyse> {
 public:
  // Analyses forme: headword, irregular form, radical plus ending and,
  // when those find nothing, the form without an enclitic: -que, -ue, -ve,
  // -ne, else, for a form in lower case, one of EnclitiquesRares, in their
  // order, the first that leaves a word it allows.
  TListeAnalyses(std::string_view forme, const lexique::TTables& tables);

  // Adds one reading to the analysis of ligne, creating it if needed; the
  // gender of donnees (0..2) adds its bit to morpho (AvecGenre).
  void Ajoute(const std::string& ligne, int32_t modele, uint32_t morpho,
              const lexique::TDonneesLexicales& donnees);

  // Moves every analysis of autre into this list at its sorted place; one
  // whose line this list already holds (case ignored) is discarded. Returns
  // whether autre held any analysis; autre is left empty.
  bool Fusionne(TListeAnalyses& autre);

  // Fusionne of the analyses of autre, the form without one of the
  // enclitics that attach to a few words only (EnclitiquesRares), that
  // this enclitic allows, with the readings it allows. Returns whether any
  // analysis was moved; autre is left empty.
  bool FusionneEnclitique(TListeAnalyses& autre, const TEnclitiqueRare& enclitique);

  // Moves the analyses of autre, made of the same word in lower case, into
  // this list: a line this list lacks is inserted at its place; a line it
  // holds already takes the readings of autre when autre has more of them
  // (the lower-case word has all the readings of the irregular forms, which
  // match a word whatever its case, and those of its headword and endings
  // besides); otherwise autre's analysis is discarded. autre is left empty.
  void Complete(TListeAnalyses& autre);

  // Requires: 0 <= i < Compte().
  const TAnalyse& Analyse(int i) const { return Objet(i); }

  // Report lines: mode 0 the form and one line per analysis, 1 the
  // analyses alone, 2 the form and each analysis's Detail.
  [[nodiscard]] std::vector<std::string> Rapport(int mode) const;
  // The lines of Rapport(mode), each followed by "\n", appended to texte.
  void AjouteRapport(int mode, std::string& texte) const;

  // How many enclitics are stripped one after the other, at most: no real
  // word carries more than one or two, and every level copies the form and
  // runs the four stages again, so an endless "queque..." would cost time
  // and stack in proportion to its length, squared.
  static constexpr int kEnclitiquesMax = 8;

  bool Connu = false;
  std::string Forme;

 private:
  class TAnalyseur;

  // enclitiques: how many were stripped to reach forme.
  TListeAnalyses(std::string_view forme, const lexique::TTables& tables, int enclitiques);
};

// Analyses a word as written in a text: v, j and a capital J folded; a word
// in capitals also as its capitalised spelling (HANNIBAL as Hannibal); a
// lower-case second attempt for a word that starts with a capital or whose
// first analysis names a capitalised headword; a capitalised attempt for a
// lower-case word that nothing else explains (larem as Larem, of Lar).
// Returns nullptr (and trouve false) for an empty word; otherwise a new list
// owned by the caller, trouve being whether it holds an analysis.
std::unique_ptr<TListeAnalyses> AnalyseMot(std::string_view mot, bool& trouve,
                                           const lexique::TTables& tables);

}  // namespace morpho

#endif  // MORPHO_USYNTAXE_H_
