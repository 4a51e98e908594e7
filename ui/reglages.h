#ifndef UI_REGLAGES_H_
#define UI_REGLAGES_H_

#include <string>
#include <string_view>
#include <vector>

namespace ui {

// The settings file of an executable: its path with the extension of the
// file name replaced by ".ini", or ".ini" appended when the name has none
// (a dot that starts the name begins no extension).
[[nodiscard]] std::string CheminReglages(std::string_view executable);

// A path given in the settings at chemin_reglages. An absolute path, or one
// that names something from the current directory, is returned unchanged;
// a relative path that names nothing from there is taken from the folder of
// the settings file when something is there, so that an installation moved
// elsewhere and started from anywhere finds the files it lists by relative
// paths. Otherwise chemin is returned unchanged.
[[nodiscard]] std::string CheminDepuisReglages(
    const std::string& chemin, std::string_view chemin_reglages);

// The learner's own settings file: $XDG_CONFIG_HOME/tabrin/tabrin.ini, or
// ~/.config/tabrin/tabrin.ini when XDG_CONFIG_HOME is unset, empty or not
// an absolute path; empty when HOME is not known either.
[[nodiscard]] std::string CheminReglagesUtilisateur();

// An INI file read once into its entries, in file order. Section and key
// names compare without regard to ASCII letter case. A value is what follows
// the first "=" of its line, and a key what precedes it, without the white
// space around them (ASCII space, tab, vertical tab, form feed). A file in
// UTF-16 or UTF-32 is read as UTF-8, and a file that holds a NUL byte
// otherwise is refused (texte::Utf8DeFichier). Lines are split at CR, LF
// or CR LF; white space that starts a line is ignored; a UTF-8 byte-order
// mark that starts the file is
// dropped; a line starting with ";" or "#" is a comment; "[" opens a section
// named up to the first "]"; any other line without "=" is skipped, and so
// is any other line holding the control byte 0x1E or 0x1F. A
// section named twice goes on where it left off. Parsed with inih, whose own
// rules are kept away from the values: its ":" delimiter, its inline ";"
// comments and its continuation lines do not apply. A line longer than
// LongueurMaximale() bytes once its leading white space is dropped is
// skipped and its number noted. Immutable once built.
class TReglages {
 public:
  struct TEntree {
    std::string Section;
    std::string Cle;
    std::string Valeur;
    std::string Fichier;  // the file it was read from (empty: from memory)
  };

  // A missing or unreadable file gives a settings object with no entries;
  // an unreadable one (not a regular file, too large, not accessible,
  // holding a NUL) also says why in Erreur(). Never blocks, on a FIFO
  // either.
  explicit TReglages(const std::string& chemin);
  // The same on the bytes of a file; Erreur() is then the cause alone.
  [[nodiscard]] static TReglages DepuisTexte(std::string_view texte);

  // The value of the first entry of section with key, or defaut when there
  // is none. A key given with an empty value yields the empty string.
  [[nodiscard]] std::string Chaine(std::string_view section,
                                   std::string_view cle,
                                   std::string_view defaut) const;

  // The first entry of section with key, or nullptr.
  [[nodiscard]] const TEntree* Entree(std::string_view section,
                                      std::string_view cle) const;

  // The entries of section in file order, each with its own value, a
  // repeated key included.
  [[nodiscard]] std::vector<TEntree> Entrees(std::string_view section) const;

  // Lays the settings dessus over these, as the learner's file lies over
  // the settings beside the executable: a key dessus gives wins, and a
  // section dessus lists texts in ([textes]) replaces the whole section,
  // so that the learner's list of texts stands for the installed one.
  // Erreur() and LignesTropLongues() stay this file's own.
  void Superpose(const TReglages& dessus);

  // "path : cause" (Windows-1252) when the file is there but could not be
  // read; empty when it was read or is absent.
  const std::string& Erreur() const { return erreur_; }

  // 1-based numbers of the lines skipped for their length.
  const std::vector<int>& LignesTropLongues() const { return trop_longues_; }
  static int LongueurMaximale();

 private:
  TReglages() = default;
  // Decodes the bytes of the file at chemin (empty: not named) and
  // analyses them, or notes why they are refused.
  void Lit(std::string octets, const std::string& chemin);
  // fichier: the path the entries are noted as read from.
  void Analyse(std::string_view texte, const std::string& fichier);

  std::vector<TEntree> entrees_;
  std::vector<int> trop_longues_;
  std::string erreur_;
};

// Sets, in the settings file at chemin, each (section, key) of valeurs to
// its value, keeping every other line as it is (comments, other keys,
// their order): a key already there has its first line rewritten, others
// are added at the end of their section, a section missing is added at
// the end of the file. The file and its folder are made when missing.
// Written to a temporary file renamed over the old one, so a failure
// leaves the old file whole. Returns the empty string, or "path : cause"
// in French (Windows-1252).
[[nodiscard]] std::string EcritReglages(
    const std::string& chemin, const std::vector<TReglages::TEntree>& valeurs);

}  // namespace ui

#endif  // UI_REGLAGES_H_
