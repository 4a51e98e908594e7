#ifndef LEXIQUE_ERREURS_H_
#define LEXIQUE_ERREURS_H_

#include <stdexcept>
#include <string>

namespace lexique {

// The few failures of the core. what() is the system's own French message,
// in Windows-1252.

// The data ends inside a value, or a length is impossible.
class EErreurLecture : public std::runtime_error {
 public:
  EErreurLecture() : std::runtime_error("Erreur de lecture du flux") {}
};

// A tag that is not allowed where an integer or a string is expected.
class EValeurIncorrecte : public std::runtime_error {
 public:
  EValeurIncorrecte()
      : std::runtime_error("Valeur de propri\xE9t\xE9 incorrecte") {}
};

// A file that is missing, not accessible or in use.
class EOuverture : public std::runtime_error {
 public:
  explicit EOuverture(const std::string& chemin)
      : std::runtime_error("Impossible d'ouvrir le fichier " + chemin) {}
};

// A key added twice to a list that rejects duplicates.
class EDoublon : public std::runtime_error {
 public:
  EDoublon()
      : std::runtime_error(
            "La liste de cha\xEEnes n'autorise pas les doublons") {}
};

}  // namespace lexique

#endif  // LEXIQUE_ERREURS_H_
