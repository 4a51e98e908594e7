#ifndef COMPILATEUR_COMPILATEUR_H_
#define COMPILATEUR_COMPILATEUR_H_

#include <filesystem>
#include <ostream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "lexique/ULex.h"

namespace compilateur {

// How the sources are compiled.
struct TOptions {
  bool SansProvisoire = false;  // a meaning still marked "(provisoire)" is an error
  bool SansRenvois = false;     // variants take their main headword's meaning
  bool SansVariantesDerivees = false;  // no variants derived by the prefix rules
  std::vector<std::string> Listes;  // word-list prefixes added after the sources
};

// One count of the summary line, with the clause that tells it: "{}" in
// Clause stands for Nombre ("{} vedettes au pluriel"). A clause whose count
// is 0 is not shown.
struct TCompte {
  int Nombre = 0;
  std::string_view Clause;  // UTF-8; a literal, which outlives the count
};
using TComptes = std::vector<TCompte>;

// What a compilation did: its fault count, the counts of its passes in the
// order they ran, and the variants it shows under another headword.
struct TBilan {
  int Erreurs = 0;
  TComptes Comptes;
  // (variant, main): the spellings whose forms are shown under a main
  // headword
  std::vector<std::pair<std::string, std::string>> Variantes;

  void Note(const TCompte& c) { Comptes.push_back(c); }
  void Note(const TComptes& c) { Comptes.insert(Comptes.end(), c.begin(), c.end()); }
};

// Compiles the sources of donnees: desinences/, irreguliers/ and lexique/,
// each a folder of .txt files read in name order by LitSource (source.h),
// exclusions/ if present (readings an entry must not have: "forme TAB lemme
// TAB modele"), grec/ if present (paradigmes/: Greek endings; entrees/: the
// entries declined so), and sens/ if present, the French meanings of entries
// ("vedette TAB modele TAB sens"), which take the place of the meanings given
// in lexique/ (the n-th line for a headword and model goes to the n-th such
// entry). A line given twice in irreguliers/ or lexique/ is a fault. Each
// fault is written to messages as
// "fichier:ligne: message" (UTF-8) and counted in bilan.Erreurs; the tables
// are then not fit to be written.
lexique::TTablesLexicales Compile(const std::filesystem::path& donnees,
                                  const TOptions& options, TBilan& bilan,
                                  std::ostream& messages);

// Writes the three tables as a lexicon file at sortie and, unless
// variantes is empty, the variants of bilan (UTF-8 lines "variant TAB
// main", for an evaluation that lemmatises variants apart) at variantes.
// Each goes into a temporary file of a unique name in its folder, locked
// while it is written, then renamed over its path, so that a reader (or
// another compiler writing the same path) sees either the old file or a
// whole new one; both are written whole before either is renamed. An
// existing path that is not a regular file (a device, a FIFO, a directory,
// a symbolic link) is refused and left as it is; an empty sortie is
// refused, and so is variantes naming sortie. The temporary files of
// compiles that died while writing to the same paths are removed. False,
// with a message that gives the cause, when a file was not written;
// nothing is then replaced (unless only the last rename failed, which the
// message says), and the temporary files are removed.
bool EcritSorties(const lexique::TTablesLexicales& tables, const std::string& sortie,
                  const TBilan& bilan, const std::string& variantes, std::ostream& messages);
// The same for the lexicon alone, or the variants alone.
bool EcritLexique(const lexique::TTablesLexicales& tables,
                  const std::string& sortie, std::ostream& messages);
bool EcritVariantes(const TBilan& bilan, const std::string& chemin, std::ostream& messages);

// The table of the models (lexique/modeles.h) as tab-separated lines, for
// the scripts of tools/: a header line, then one line per model in number
// order: numero, nom, categorie (0-4), fin (the fixed ending, "-" for none),
// radical (where radical 1 comes from: vedette, radices or aucun), index
// (the indexes its listed radicals fill: aucun, radices or parfaits-supins),
// code_vedette (the headword's reading, 0x and 8 hexadecimal digits).
std::string TableDesModeles();

// One line saying what was written ("tabrin-lex : N entrées, ..."), then
// the clauses of bilan.Comptes.
std::string Resume(const lexique::TTablesLexicales& tables, const TBilan& bilan);

}  // namespace compilateur

#endif  // COMPILATEUR_COMPILATEUR_H_
