#ifndef COMPILATEUR_SOURCES_H_
#define COMPILATEUR_SOURCES_H_

// The lexicon's sources as plain data: what LitSources reads from the
// folders of data/ (each file's lines read by LitSource, source.h), checked
// record by record, before any pass of the compiler runs.

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "compilateur/compilateur.h"
#include "lexique/UDes.h"

namespace compilateur {

// One record of a source file, in Windows-1252, split at TAB.
struct TLigne {
  std::string fichier;
  int numero;
  std::vector<std::string> champs;
};

// One entry of lexique/, as the passes change it.
struct TEntree {
  TLigne ligne;
  std::optional<TLigne> ligne_sens;  // where the French meaning came from
  std::string vedette;
  int modele;
  int genre;
  std::string radicaux, supins, sens;
  bool pluriel = false;            // keyed as a plural ("moenia, -ium")
  std::string radicaux_deplies;    // nominal radicals spelled out as irregular forms
  int origine = -1;                // the model of the sources, before any move
  bool fusionnee = false;          // dropped: merged into another entry, or replaced
  bool derivee = false;            // a spelling variant derived by the prefix rules
  std::string origine_vedette;     // for a derived variant: the headword it comes from
};

// One irregular form: a line of irreguliers/, or a form that a pass adds.
struct TIrreg {
  TLigne ligne;
  std::string forme, lemme;
  int modele;
  uint32_t code;
};

// A form that exclusions/ takes from an entry.
struct TExclusion {
  TLigne ligne;
  std::string forme;
};

// A cell that lacunes/ takes from an entry's model: a reading in the
// French terms, which stands for every cell it names.
struct TLacune {
  TLigne ligne;
  uint32_t code;
};

// An entry of grec/entrees: the Greek paradigm that declines it too.
struct TGrec {
  TLigne ligne;
  std::string vedette;
  int modele;
  std::string paradigme;
};

// A digit of chiffres/: a letter as the lexicon spells it (u for V) and its
// value.
struct TChiffre {
  TLigne ligne;
  char lettre;
  int valeur;
};

// Where the faults of a compilation go: "fichier:ligne: message" lines
// (UTF-8) on messages, each counted. Warnings are written, not counted.
class TFautes {
 public:
  explicit TFautes(std::ostream& messages) : messages_(messages) {}
  TFautes(const TFautes&) = delete;
  TFautes& operator=(const TFautes&) = delete;

  void Erreur(const TLigne& l, const std::string& message_utf8);
  // A fault of a whole file or folder: "chemin: message".
  void Erreur(const std::string& chemin, const std::string& message_utf8);
  void Avertissement(const TLigne& l, const std::string& message_utf8);
  [[nodiscard]] int Compte() const { return nombre_; }

 private:
  std::ostream& messages_;
  int nombre_ = 0;
};

// What the sources hold, checked record by record.
struct TSources {
  // The endings: each ending written backwards -> its readings, in the
  // order of the files, keys in byte order.
  std::map<std::string, lexique::TListeDefs> Desinences;
  std::vector<TEntree> Entrees;     // lexique/, meanings from sens/ in place
  std::vector<TIrreg> Irreguliers;  // irreguliers/
  // (form, lemma, model) of irreguliers/
  std::set<std::tuple<std::string, std::string, int>> Listees;
  // (lemma, model) -> the forms excluded from it
  std::map<std::pair<std::string, int>, std::vector<TExclusion>> Exclusions;
  // (headword, model) -> the cells of its model that the word lacks
  std::map<std::pair<std::string, int>, std::vector<TLacune>> Lacunes;
  // Greek paradigm -> (ending, code), the nominative first
  std::map<std::string, std::vector<std::pair<std::string, uint32_t>>> ParadigmesGrecs;
  std::vector<TGrec> EntreesGrecques;
  // The seven digits of the Roman numerals (chiffres/), in the order of the
  // values 1, 5, 10, 50, 100, 500, 1000; empty without chiffres/.
  std::vector<TChiffre> ChiffresRomains;
  int Provisoires = 0;  // meanings still marked "(provisoire)"

  // The endings of model m on radical number r, each with its reading, in
  // the order of the table (ending spelled forwards). Made on first use
  // for each (m, r).
  [[nodiscard]] const std::vector<std::pair<std::string, uint32_t>>& DesinencesDe(int m,
                                                                                 int r) const;
  // The forms that those endings make on the radical radical, each with
  // its reading, in the same order: radical + each ending, but the
  // superlatives whose doubled consonant the radical does not end with
  // (morpho::ConsonneDoublee: no Antiochenslimus, no utillimus), which the
  // analyser would read on a listed radical but no Latin has. Every pass
  // that spells a radical's forms out takes them from here.
  [[nodiscard]] std::vector<std::pair<std::string, uint32_t>> FormesSur(
      const std::string& radical, int m, int r) const;

 private:
  mutable std::map<std::pair<int, int>, std::vector<std::pair<std::string, uint32_t>>>
      desinences_de_;
};

// Reads the sources of donnees (see Compile, compilateur.h), in this
// order: desinences/, irreguliers/, exclusions/, lacunes/, grec/paradigmes,
// grec/entrees, chiffres/, sens/, lexique/; then warns of the meanings of sens/ that
// no entry took. Each fault goes to fautes and its record is left out.
TSources LitSources(const std::filesystem::path& donnees, const TOptions& options,
                    TFautes& fautes);

// A reading written with the French terms, in any order ("accusatif
// singulier"); nullopt, with a fault on l, for an unknown term.
std::optional<uint32_t> Lecture(const TLigne& l, const std::string& texte, TFautes& fautes);

}  // namespace compilateur

#endif  // COMPILATEUR_SOURCES_H_
