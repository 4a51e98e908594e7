#ifndef LEXIQUE_FICHIER_H_
#define LEXIQUE_FICHIER_H_

#include <string>
#include <string_view>
#include <vector>

namespace lexique {

// An existing file opened for reading only, and not shared: while one is
// open, another opening of the same file (by any program that asks for an
// exclusive lock too) fails. Closes on destruction.
class TFichierExclusif {
 public:
  // Throws EOuverture with the path when the file is missing, not
  // accessible or held by another program.
  explicit TFichierExclusif(const std::string& chemin);
  ~TFichierExclusif();
  TFichierExclusif(const TFichierExclusif&) = delete;
  TFichierExclusif& operator=(const TFichierExclusif&) = delete;

  int Descripteur() const { return fd_; }

 private:
  int fd_;
};

// The whole file as bytes. Throws EOuverture.
std::string LitFichier(const std::string& chemin);

// Splits text into lines at CR, LF and CR LF; a NUL byte ends the text. The
// last line needs no line end, and a line end at the very end adds no empty
// line.
std::vector<std::string> DecoupeLignes(std::string_view texte);

// Full path of the running executable (empty if the system cannot tell).
std::string CheminExecutable();
// Its directory, ending with a path separator.
std::string DossierExecutable();

}  // namespace lexique

#endif  // LEXIQUE_FICHIER_H_
