// Writing the compiled tables and the variants list to their files.

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <string>
#include <string_view>

#include "compilateur/compilateur.h"
#include "lexique/cp1252.h"
#include "lexique/flux.h"

namespace compilateur {

namespace {

// Why a system call failed, in French, for the messages of EcritLexique.
std::string Cause(int erreur) {
  switch (erreur) {
    case ENOSPC: return "plus de place sur le disque";
    case EDQUOT: return "quota de disque dépassé";
    case EACCES: case EPERM: return "permission refusée";
    case EROFS: return "système de fichiers en lecture seule";
    case ENOENT: return "dossier absent";
    case ENOTDIR: return "un élément du chemin n'est pas un dossier";
    case EISDIR: return "c'est un dossier";
    case EIO: return "erreur d'entrée-sortie";
    case EFBIG: return "fichier trop grand";
    case ENAMETOOLONG: return "chemin trop long";
    case EXDEV: return "autre système de fichiers";
    default: return "erreur système " + std::to_string(erreur) + " : " + std::strerror(erreur);
  }
}

// Writes all of octets to fd; false with errno set when it cannot.
bool EcritTout(int fd, std::string_view octets) {
  while (!octets.empty()) {
    const ssize_t n = ::write(fd, octets.data(), octets.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    octets.remove_prefix(static_cast<size_t>(n));
  }
  return true;
}

}  // namespace

bool EcritLexique(const lexique::TTablesLexicales& tables, const std::string& sortie,
                  std::ostream& messages) {
  if (sortie.empty()) {
    messages << "tabrin-lex : chemin de sortie vide\n";
    return false;
  }
  // Only a regular file may be replaced: a device, a FIFO, a directory or a
  // symbolic link at that path is left as it is.
  mode_t mode = 0644;
  struct stat etat;
  if (::lstat(sortie.c_str(), &etat) == 0) {
    if (!S_ISREG(etat.st_mode)) {
      messages << "tabrin-lex : " << sortie
               << " existe et n'est pas un fichier ordinaire (lien, périphérique, tube ou"
                  " dossier) : lexique non écrit\n";
      return false;
    }
    mode = etat.st_mode & 07777;
  } else if (errno != ENOENT) {
    messages << "tabrin-lex : impossible d'examiner " << sortie << " (" << Cause(errno) << ")\n";
    return false;
  }

  lexique::TWriter w;
  tables.Lexique->Ecris(w);
  tables.ListeDes->Ecris(w);
  tables.ListeIrreg->Ecris(w);

  // A temporary name of this run's own in the output's folder, so that the
  // rename is atomic and compilers running at once each leave a whole file.
  std::string provisoire = sortie + ".tmp.XXXXXX";
  const int fd = ::mkstemp(provisoire.data());
  if (fd < 0) {
    messages << "tabrin-lex : impossible de créer un fichier temporaire à côté de " << sortie
             << " (" << Cause(errno) << ") : lexique non écrit\n";
    return false;
  }
  const auto echec = [&](const std::string& quoi, int erreur) {
    ::unlink(provisoire.c_str());
    messages << "tabrin-lex : " << quoi << " (" << Cause(erreur) << ") : lexique non écrit\n";
    return false;
  };
  if (::fchmod(fd, mode) != 0 || !EcritTout(fd, w.Octets()) || ::fsync(fd) != 0) {
    const int erreur = errno;
    ::close(fd);
    return echec("impossible d'écrire " + provisoire, erreur);
  }
  if (::close(fd) != 0) return echec("impossible d'écrire " + provisoire, errno);
  if (::rename(provisoire.c_str(), sortie.c_str()) != 0)
    return echec("impossible de remplacer " + sortie, errno);
  return true;
}

bool EcritVariantes(const TBilan& bilan, const std::string& chemin, std::ostream& messages) {
  std::ofstream f(chemin, std::ios::binary | std::ios::trunc);
  for (const auto& [variante, principale] : bilan.Variantes)
    f << lexique::Utf8DeCp1252(variante) << '\t' << lexique::Utf8DeCp1252(principale) << '\n';
  f.close();
  if (!f) {
    messages << "tabrin-lex : impossible d'écrire " << chemin << "\n";
    return false;
  }
  return true;
}

}  // namespace compilateur
