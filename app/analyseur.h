#ifndef APP_ANALYSEUR_H_
#define APP_ANALYSEUR_H_

// The work of tabrin-analyse, without its process: arguments, reading of
// standard input, conversion between the terminal's UTF-8 and the system's
// Windows-1252, and what it does (forms in report modes 0 to 4, --stats,
// --phrases, --paradigme, --frequences). The program
// and its fuzz target both run it.

#include <cstddef>
#include <istream>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "lexique/ULex.h"
#include "morpho/frequences.h"

namespace app {

// Longest line of standard input, in bytes without its line end (LF or
// CR LF): a form is a word, so a longer line is an error, not a buffer that
// grows until memory runs out.
inline constexpr size_t kLimiteLigne = 64 * 1024;

// What the arguments ask for.
struct TOptions {
  std::string Lexique;  // empty: dorvantica.lex beside the program
  int Mode = 2;
  bool Octets = false;  // Windows-1252 bytes in and out, no UTF-8
  bool Stats = false;
  bool Aide = false;
  bool Version = false;  // --version: the program's name and version
  std::optional<std::string> Texte;  // --phrases
  std::optional<std::string> Paradigme;  // --paradigme MOT
  bool Frequences = false;  // --frequences: Formes are texts to count in
  std::vector<std::string> Formes;
};

// The arguments (without the program name), or nullopt with the usage fault
// in erreur (UTF-8).
[[nodiscard]] std::optional<TOptions> LitArguments(
    const std::vector<std::string>& arguments, std::string& erreur);

// Where the lexicon and the texts come from.
class TSources {
 public:
  virtual ~TSources() = default;
  // Loads the lexicon at chemin, telling a fault through notification.
  // False when it could not be read; Tables() then holds what the loader
  // kept (empty tables, or the endings alone).
  virtual bool ChargeLexique(const std::string& chemin,
                             lexique::TNotification& notification) = 0;
  // Requires: ChargeLexique has run. Valid as long as this object.
  virtual lexique::TTables Tables() const = 0;
  // The bytes of the text file at chemin; throws when it cannot be read.
  virtual std::string LitTexte(const std::string& chemin) = 0;
  // The counts of the headwords of the lexicon at chemin_lexique, for
  // report mode 4 and the paradigms; a line per fault in avertissements.
  // None by default.
  virtual morpho::TFrequences ChargeFrequences(const std::string& chemin_lexique,
                                               std::vector<std::string>& avertissements) {
    (void)chemin_lexique;
    (void)avertissements;
    return {};
  }
};

// The files themselves: the lexicon into tables of its own, texts by
// lexique::LitFichier.
class TSourcesFichiers : public TSources {
 public:
  bool ChargeLexique(const std::string& chemin,
                     lexique::TNotification& notification) override;
  lexique::TTables Tables() const override;
  std::string LitTexte(const std::string& chemin) override;
  // The file beside the lexicon (morpho::CheminFrequences).
  morpho::TFrequences ChargeFrequences(const std::string& chemin_lexique,
                                       std::vector<std::string>& avertissements) override;

 private:
  lexique::TTablesLexicales tables_;
};

// One run of tabrin-analyse with these arguments. Reports go to sortie,
// messages to erreurs (UTF-8, or bytes with --octets), input comes from
// entree when no form is given. Returns the exit status: 0; 1 when the
// lexicon could not be read (the run goes on with what was kept); 2 on a
// usage fault, an unreadable text or one without a sentence, a line of
// entree over limite_ligne bytes (the run stops there), or a write to
// sortie that failed (the run stops at once). sortie is flushed before the
// return.
int Lance(const std::vector<std::string>& arguments, std::istream& entree,
          std::ostream& sortie, std::ostream& erreurs, TSources& sources,
          size_t limite_ligne = kLimiteLigne);

}  // namespace app

#endif  // APP_ANALYSEUR_H_
