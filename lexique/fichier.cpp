/*
 * Opens regular files under a size limit, reads them whole, cuts text into lines and locates the
 * running program. LitFichier builds a TFichierLu, whose constructor does every check on the file,
 * then reads its descriptor to the end; the destructor closes it on return and on a throw alike.
 * Refusals and read errors leave as EOuverture, with a cause worded by the functions and constants
 * at the top. The executable lookup reports failure by an empty path instead.
 */
#include "lexique/fichier.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <new>
#include <string>
#include <vector>

#include "lexique/erreurs.h"

namespace lexique {

// The literal is cut after \xE9 because a hex escape takes every hex digit that follows, and the c
// of "criture" is one.
const char kCauseEnEcriture[] =
    "en cours d'\xE9"
    "criture par un autre programme (verrou exclusif)";
const char kCauseMemoire[] = "m\xE9moire insuffisante";

std::string CauseTropVolumineux(uint64_t taille, uint64_t limite) {
  return "fichier trop volumineux : " + std::to_string(taille) +
         " octets, au plus " + std::to_string(limite);
}

std::string CauseErrno(int erreur) {
  switch (erreur) {
    case ENOENT:
      return "fichier absent";
    case ENOSPC:
      return "plus de place sur le disque";
    case EDQUOT:
      return "quota de disque d\xE9pass\xE9";
    case EROFS:
      return "syst\xE8me de fichiers en lecture seule";
    case EISDIR:
      return "c'est un dossier";
    case EACCES:
    case EPERM:
      return "acc\xE8s refus\xE9";
    case ENOTDIR:
      return "un \xE9l\xE9ment du chemin n'est pas un dossier";
    case ENAMETOOLONG:
      return "chemin trop long";
    case ELOOP:
      return "trop de liens symboliques";
    case EMFILE:
    case ENFILE:
      return "trop de fichiers ouverts";
    case ENOMEM:
      return kCauseMemoire;
    default:
      return "erreur syst\xE8me n\xB0 " + std::to_string(erreur);
  }
}

namespace {

// Empty for a regular file.
std::string CauseGenre(mode_t mode) {
  if (S_ISREG(mode)) return {};
  std::string genre = "autre";
  if (S_ISDIR(mode))
    genre = "dossier";
  else if (S_ISFIFO(mode))
    genre = "tube nomm\xE9";
  else if (S_ISCHR(mode) || S_ISBLK(mode))
    genre = "p\xE9riph\xE9rique";
  else if (S_ISSOCK(mode))
    genre = "socket";
  return "ce n'est pas un fichier ordinaire (" + genre + ")";
}

}  // namespace

TFichierLu::TFichierLu(const std::string& chemin, TVerrou verrou,
                       uint64_t limite) {
  // Looked at before opening, so that a device or a FIFO is not even
  // opened; looked at again once open, in case the name was replaced.
  struct stat etat;
  // stat follows symbolic links, so a link to a regular file is accepted.
  if (stat(chemin.c_str(), &etat) != 0)
    throw EOuverture(chemin, CauseErrno(errno));
  if (std::string genre = CauseGenre(etat.st_mode); !genre.empty())
    throw EOuverture(chemin, std::move(genre));
  do {
    // O_NONBLOCK keeps the call from waiting for a writer if a FIFO has taken the name since stat.
    fd_ = open(chemin.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  } while (fd_ < 0 && errno == EINTR);
  if (fd_ < 0) throw EOuverture(chemin, CauseErrno(errno));
  // A constructor that throws never runs its destructor, so failures past this point are gathered
  // in cause and the descriptor is closed by hand before the one throw.
  std::string cause;
  if (fstat(fd_, &etat) != 0) {
    cause = CauseErrno(errno);
  } else if (cause = CauseGenre(etat.st_mode); cause.empty()) {
    taille_ = etat.st_size > 0 ? static_cast<uint64_t>(etat.st_size) : 0;
    if (taille_ > limite) cause = CauseTropVolumineux(taille_, limite);
  }
  if (cause.empty() && verrou == TVerrou::Partage) {
    int r;
    do {
      r = flock(fd_, LOCK_SH | LOCK_NB);
    } while (r != 0 && errno == EINTR);
    // Only a writer's lock refuses: a file system without flock does not.
    if (r != 0 && errno == EWOULDBLOCK) cause = kCauseEnEcriture;
  }
  if (!cause.empty()) {
    close(fd_);
    throw EOuverture(chemin, std::move(cause));
  }
  // O_NONBLOCK was wanted for the opening only; the other status flags are kept.
  const int drapeaux = fcntl(fd_, F_GETFL);
  if (drapeaux >= 0) fcntl(fd_, F_SETFL, drapeaux & ~O_NONBLOCK);
}

TFichierLu::~TFichierLu() { close(fd_); }

std::string LitFichier(const std::string& chemin, uint64_t limite) {
  TFichierLu fichier(chemin, TVerrou::Aucun, limite);
  try {
    std::string contenu;
    // Taille() is only a hint: the loop runs until read returns 0, so a file that shrinks or grows
    // meanwhile is still read to its actual end, within limite.
    contenu.reserve(static_cast<size_t>(fichier.Taille()));
    char tampon[65536];
    for (;;) {
      const ssize_t lus = read(fichier.Descripteur(), tampon, sizeof tampon);
      if (lus < 0) {
        if (errno == EINTR) continue;
        throw EOuverture(chemin,
                         "erreur de lecture (" + CauseErrno(errno) + ")");
      }
      if (lus == 0) break;
      // The file may grow while it is read.
      if (contenu.size() + static_cast<size_t>(lus) > limite)
        throw EOuverture(
            chemin, CauseTropVolumineux(
                        contenu.size() + static_cast<size_t>(lus), limite));
      contenu.append(tampon, static_cast<size_t>(lus));
    }
    return contenu;
  } catch (const std::bad_alloc&) {
    throw EOuverture(chemin, kCauseMemoire);
  }
}

// For "a\r\n\nb", the CR at 1 gives "a" and the LF after it is skipped, the LF at 3 gives an empty
// line, and "b" is the unended rest.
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
  // readlink writes no final NUL, so the text is built from the length it returns.
  const ssize_t n = readlink("/proc/self/exe", tampon.data(), PATH_MAX);
  if (n <= 0) return {};
  return std::string(tampon.data(), static_cast<size_t>(n));
}

std::string DossierExecutable() {
  const std::string chemin = CheminExecutable();
  const size_t p = chemin.rfind('/');
  // The separator is kept: "/opt/x/prog" gives "/opt/x/". An empty path has none and falls back to
  // the current directory.
  return p == std::string::npos ? std::string("./") : chemin.substr(0, p + 1);
}

}  // namespace lexique
