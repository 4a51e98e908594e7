#ifndef COMPILATEUR_COMPILATION_H_
#define COMPILATEUR_COMPILATION_H_

// The state that the compiler's passes share: the entries and the irregular
// forms as they stand between two passes, what was read of the other
// sources, and where faults go. Compile (compilateur.cpp) makes one, runs
// the passes on it in order, then builds the tables from it (tables.h).
//
// A pass is a function of a TCompilation& declared in the header of its
// group (pluriels.h, homographes.h, variantes.h, exclusions.h, grec.h,
// derivees.h, renvois.h) with its contract: what it reads, what it
// changes. One that the summary line tells of returns its TCompte (or
// TComptes), the count with the clause that tells it, written beside the
// code that counts. Adding a pass: write it in its group's file (or a new
// one), and add one line to Compile, at the place its needs set, saying
// why it stands there. Single-threaded, like the whole compiler.

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include "compilateur/compilateur.h"
#include "compilateur/sources.h"

namespace compilateur {

// The irregular forms of the lexicon being built, in the order they were
// added (which fixes the order of a form's readings in the file), with the
// one set that keeps them unique by (form, lemma, model, code). Owns them.
// The set counts copies, so that a form added twice on purpose
// (AjouteToujours) and removed once is still seen.
class TFormes {
 public:
  TFormes() = default;
  TFormes(const TFormes&) = delete;
  TFormes& operator=(const TFormes&) = delete;

  // Adds f unless an equal form (same form, lemma, model and code) is
  // there; whether it was added.
  bool Ajoute(TIrreg f);
  // Adds f even when an equal form is there: for the passes whose own rule
  // decides what is new.
  void AjouteToujours(TIrreg f);
  [[nodiscard]] bool Contient(const std::string& forme, const std::string& lemme, int modele,
                              uint32_t code) const;

  // Removes the forms for which retire(form) is true; the others keep
  // their order.
  template <typename F>
  void Retire(F retire) {
    std::vector<TIrreg> gardees;
    for (TIrreg& f : formes_) {
      if (retire(std::as_const(f))) {
        Oublie(f);
        continue;
      }
      gardees.push_back(std::move(f));
    }
    formes_ = std::move(gardees);
  }
  // Lets change(form) rename a form's lemma or model in place.
  template <typename F>
  void Change(F change) {
    for (TIrreg& f : formes_) {
      Oublie(f);
      change(f);
      ++vues_[Cle(f)];
    }
  }

  [[nodiscard]] const std::vector<TIrreg>& Toutes() const { return formes_; }

 private:
  using TCle = std::tuple<std::string, std::string, int, uint32_t>;
  static TCle Cle(const TIrreg& f) { return {f.forme, f.lemme, f.modele, f.code}; }
  void Oublie(const TIrreg& f);

  std::vector<TIrreg> formes_;
  std::map<TCle, int> vues_;
};

// The state of one compilation (see the top of this file).
struct TCompilation {
  TCompilation(const TOptions& options, TFautes& fautes, TSources sources);
  TCompilation(const TCompilation&) = delete;
  TCompilation& operator=(const TCompilation&) = delete;

  const TOptions& Options;
  TFautes& Fautes;
  // The entries, changed by the passes; an entry that a pass drops is
  // marked fusionnee and stays, so that the others can still see it.
  std::vector<TEntree> Entrees;
  TFormes Formes;
  // (variant, main): spellings shown under another headword, as the passes
  // that make them note them (the references of the sources are added by
  // ListeDesVariantes).
  std::vector<std::pair<std::string, std::string>> Variantes;
  // What was read besides the entries and irregular forms; never changed.
  // (declared last: made from what is left once the members above took
  // the entries and forms)
  const TSources Sources;

  // Every form of an entry with its code: the headword, the endings of its
  // model on its radicals, the irregular forms that name it.
  [[nodiscard]] std::vector<std::pair<std::string, uint32_t>> FormesDe(const TEntree& e) const;
  // The same without the irregular forms: what the model gives the entry.
  [[nodiscard]] std::vector<std::pair<std::string, uint32_t>> FormesDuModele(
      const TEntree& e) const;
  // Whether exclusions/ excludes forme from the entry (vedette, modele).
  [[nodiscard]] bool Exclue(const std::string& vedette, int modele,
                            const std::string& forme) const;
};

// Helpers that several groups of passes use.

// Models whose radical 1 is a listed radical (Radices), and those whose
// listed radicals are perfect and supine radicals (lexique/modeles.h).
bool ModeleNominalListe(int m);
bool ModeleVerbal(int m);
inline bool Finit(std::string_view mot, std::string_view fin) { return mot.ends_with(fin); }
// A headword whose model rebuilds it from a radical must end like the
// model's headwords.
bool FinOk(const std::string& vedette, int m);
// The non-empty fields of a comma-separated radical list.
std::vector<std::string> Champs(const std::string& liste);
// The radicals that the endings of radical 1 attach to: the headword less
// its model's ending, or, for a model whose headword is only a label, the
// listed radicals.
std::vector<std::string> RadicauxDuModele(const TEntree& e);
// The model that an entry whose forms are all spelled out as irregular
// forms moves to: itself when its headword is only a label, else one that
// reads the same endings on listed radicals or that has every form listed
// (verbs to sum, or amo for a headword in -sum; deponents to uereor, or
// patior for a headword in -eor, a deponent staying one; nouns to miles;
// adjectives to miser, or bonus for a headword in -er), so that no ending
// reaches it.
int ModeleSansVedette(const TEntree& e);
// An adjective of model fortis of one ending (ingens, felix), whose
// headword is its neuter too (morpho::TerminaisonsDeFortis).
bool UneTerminaison(const TEntree& e);
// The gender bit of a gender code, 0 for none.
uint32_t MasqueDeGenre(int genre);
// The first sense of a meaning, up to the first " ; ".
std::string PremierSens(const std::string& sens);
// An entry line shows a key up to its first ", " ("oportet, oportuit,
// oportere" is shown as oportet).
std::string Tete(const std::string& cle);

}  // namespace compilateur

#endif  // COMPILATEUR_COMPILATION_H_
