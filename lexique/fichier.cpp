#include "lexique/fichier.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <vector>

#include "lexique/erreurs.h"

namespace lexique {

TFichierExclusif::TFichierExclusif(const std::string& chemin)
    : fd_(open(chemin.c_str(), O_RDONLY | O_CLOEXEC)) {
  if (fd_ < 0) throw EOuverture(chemin);
  struct stat etat;
  if (fstat(fd_, &etat) != 0 || S_ISDIR(etat.st_mode) ||
      flock(fd_, LOCK_EX | LOCK_NB) != 0) {
    close(fd_);
    throw EOuverture(chemin);
  }
}

TFichierExclusif::~TFichierExclusif() { close(fd_); }

std::string LitFichier(const std::string& chemin) {
  TFichierExclusif fichier(chemin);
  std::string contenu;
  char tampon[65536];
  for (;;) {
    const ssize_t lus = read(fichier.Descripteur(), tampon, sizeof tampon);
    if (lus < 0) {
      if (errno == EINTR) continue;
      throw EOuverture(chemin);
    }
    if (lus == 0) break;
    contenu.append(tampon, static_cast<size_t>(lus));
  }
  return contenu;
}

std::vector<std::string> DecoupeLignes(std::string_view texte) {
  const size_t nul = texte.find('\0');
  if (nul != std::string_view::npos) texte = texte.substr(0, nul);
  std::vector<std::string> lignes;
  size_t debut = 0;
  while (debut < texte.size()) {
    size_t fin = texte.find_first_of("\r\n", debut);
    if (fin == std::string_view::npos) {
      lignes.emplace_back(texte.substr(debut));
      break;
    }
    lignes.emplace_back(texte.substr(debut, fin - debut));
    if (texte[fin] == '\r' && fin + 1 < texte.size() && texte[fin + 1] == '\n')
      ++fin;
    debut = fin + 1;
  }
  return lignes;
}

std::string CheminExecutable() {
  std::vector<char> tampon(PATH_MAX + 1);
  const ssize_t n = readlink("/proc/self/exe", tampon.data(), PATH_MAX);
  if (n <= 0) return {};
  return std::string(tampon.data(), static_cast<size_t>(n));
}

std::string DossierExecutable() {
  const std::string chemin = CheminExecutable();
  const size_t p = chemin.rfind('/');
  return p == std::string::npos ? std::string("./") : chemin.substr(0, p + 1);
}

}  // namespace lexique
