#ifndef LEXIQUE_ERREURS_H_
#define LEXIQUE_ERREURS_H_

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>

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

// A file that cannot be opened or read whole: missing, not accessible, not
// a regular file, being written, too large. what() is the opening message
// with the path; Cause() says why, in French (empty when not known), and
// Detail() is the line "path : cause" shown after a message.
class EOuverture : public std::runtime_error {
 public:
  explicit EOuverture(const std::string& chemin, std::string cause = {})
      : std::runtime_error("Impossible d'ouvrir le fichier " + chemin),
        chemin_(chemin),
        cause_(std::move(cause)) {}

  const std::string& Chemin() const { return chemin_; }
  const std::string& Cause() const { return cause_; }
  std::string Detail() const {
    return cause_.empty() ? chemin_ : chemin_ + " : " + cause_;
  }

 private:
  std::string chemin_;
  std::string cause_;
};

// A key added twice to a list that rejects duplicates. A reader that
// finds it gives the offset in its source where the repeated key ends.
class EDoublon : public std::runtime_error {
 public:
  explicit EDoublon(std::optional<uint64_t> octet = std::nullopt)
      : std::runtime_error(
            "La liste de cha\xEEnes n'autorise pas les doublons"),
        octet_(octet) {}

  const std::optional<uint64_t>& Octet() const { return octet_; }

 private:
  std::optional<uint64_t> octet_;
};

}  // namespace lexique

#endif  // LEXIQUE_ERREURS_H_
