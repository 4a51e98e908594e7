// Writing the compiled lexicon and the variants list to their files.

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "compilateur/causes.h"
#include "compilateur/compilateur.h"
#include "lexique/cp1252.h"

namespace compilateur {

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

namespace {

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

// Whether nom is the name of a temporary file of the output named sortie:
// sortie + ".tmp." + the six characters of mkstemp.
bool EstProvisoireDe(std::string_view nom, std::string_view sortie) {
  constexpr std::string_view kSuffixe = ".tmp.";
  if (nom.size() != sortie.size() + kSuffixe.size() + 6 || !nom.starts_with(sortie) ||
      nom.substr(sortie.size(), kSuffixe.size()) != kSuffixe)
    return false;
  for (const char c : nom.substr(sortie.size() + kSuffixe.size()))
    if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'))) return false;
  return true;
}

// Removes the temporary files of sortie that no compile holds: a compile
// holds a shared lock on its own from its creation until it is renamed,
// so one that nobody locks is what a compile killed while writing left.
void RetireProvisoiresMorts(const std::string& sortie) {
  const std::filesystem::path chemin(sortie);
  const std::filesystem::path dossier =
      chemin.has_parent_path() ? chemin.parent_path() : std::filesystem::path(".");
  const std::string nom = chemin.filename().string();
  std::unique_ptr<DIR, int (*)(DIR*)> d(::opendir(dossier.c_str()), ::closedir);
  if (!d) return;  // (mkstemp will tell why the folder cannot be written)
  while (const dirent* e = ::readdir(d.get())) {
    if (!EstProvisoireDe(e->d_name, nom)) continue;
    const std::string reste = (dossier / e->d_name).string();
    const int fd = ::open(reste.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) continue;
    struct stat ouvert, nomme;
    if (::fstat(fd, &ouvert) == 0 && S_ISREG(ouvert.st_mode) &&
        ::flock(fd, LOCK_EX | LOCK_NB) == 0 && ::lstat(reste.c_str(), &nomme) == 0 &&
        nomme.st_ino == ouvert.st_ino && nomme.st_dev == ouvert.st_dev)
      ::unlink(reste.c_str());
    ::close(fd);
  }
}

// One output being written: checked, then written into a temporary file
// of a unique name beside it (locked, see RetireProvisoiresMorts), then
// renamed over it. The temporary file is removed if the output is not
// renamed into place. Each step that fails says why in erreur.
class TProvisoire {
 public:
  TProvisoire() = default;
  TProvisoire(const TProvisoire&) = delete;
  TProvisoire& operator=(const TProvisoire&) = delete;
  ~TProvisoire() {
    if (fd_ < 0) return;
    ::unlink(nom_.c_str());
    ::close(fd_);
  }

  // Only a regular file may be replaced: a device, a FIFO, a directory or
  // a symbolic link at that path is left as it is.
  bool Cree(const std::string& sortie, std::string& erreur) {
    sortie_ = sortie;
    mode_t mode = 0644;
    struct stat etat;
    if (::lstat(sortie.c_str(), &etat) == 0) {
      if (!S_ISREG(etat.st_mode)) {
        erreur = sortie +
                 " existe et n'est pas un fichier ordinaire (lien, périphérique, tube ou dossier)";
        return false;
      }
      mode = etat.st_mode & 07777;
    } else if (errno != ENOENT) {
      erreur = "impossible d'examiner " + sortie + " (" + Cause(errno) + ")";
      return false;
    }
    RetireProvisoiresMorts(sortie);
    // (a compile removing dead files may take this one between its
    // creation and its lock: it is then made anew)
    for (int essai = 0; essai < 8; ++essai) {
      nom_ = sortie + ".tmp.XXXXXX";
      fd_ = ::mkstemp(nom_.data());
      if (fd_ < 0) {
        erreur = "impossible de créer un fichier temporaire à côté de " + sortie + " (" +
                 Cause(errno) + ")";
        return false;
      }
      struct stat ouvert, nomme;
      if (::flock(fd_, LOCK_SH) == 0 && ::fstat(fd_, &ouvert) == 0 &&
          ::lstat(nom_.c_str(), &nomme) == 0 && nomme.st_ino == ouvert.st_ino &&
          nomme.st_dev == ouvert.st_dev)
        break;
      ::close(fd_);
      fd_ = -1;
    }
    if (fd_ < 0) {
      erreur = "impossible de créer un fichier temporaire à côté de " + sortie;
      return false;
    }
    if (::fchmod(fd_, mode) != 0) return Echec("impossible d'écrire " + nom_, erreur);
    return true;
  }

  bool Ecrit(std::string_view octets, std::string& erreur) {
    if (!EcritTout(fd_, octets) || ::fsync(fd_) != 0)
      return Echec("impossible d'écrire " + nom_, erreur);
    return true;
  }

  // The lock is held until the file has its final name. The data is on
  // the disk by then (fsync), so closing cannot lose it.
  bool Remplace(std::string& erreur) {
    if (::rename(nom_.c_str(), sortie_.c_str()) != 0)
      return Echec("impossible de remplacer " + sortie_, erreur);
    ::close(fd_);
    fd_ = -1;
    return true;
  }

 private:
  bool Echec(const std::string& quoi, std::string& erreur) {
    erreur = quoi + " (" + Cause(errno) + ")";
    return false;
  }

  std::string sortie_;
  std::string nom_;
  int fd_ = -1;
};

struct TSortie {
  std::string chemin;
  std::string octets;
};

// Writes each output in full before any is renamed into place, so that a
// failure leaves every old file as it was. non_ecrits: what the message
// says was not written.
bool EcritToutes(const std::vector<TSortie>& sorties, const char* non_ecrits,
                 std::ostream& messages) {
  std::vector<TProvisoire> provisoires(sorties.size());
  std::string erreur;
  for (size_t k = 0; k < sorties.size(); ++k)
    if (!provisoires[k].Cree(sorties[k].chemin, erreur) ||
        !provisoires[k].Ecrit(sorties[k].octets, erreur)) {
      messages << "tabrin-lex : " << erreur << " : " << non_ecrits << "\n";
      return false;
    }
  for (size_t k = 0; k < sorties.size(); ++k)
    if (!provisoires[k].Remplace(erreur)) {
      messages << "tabrin-lex : " << erreur << " : "
               << (k == 0 ? non_ecrits : "variantes non écrites (le lexique est écrit)") << "\n";
      return false;
    }
  return true;
}

std::string OctetsDesVariantes(const TBilan& bilan) {
  std::string octets;
  for (const auto& [variante, principale] : bilan.Variantes)
    octets += lexique::Utf8DeCp1252(variante) + '\t' + lexique::Utf8DeCp1252(principale) + '\n';
  return octets;
}

}  // namespace

bool EcritSorties(const lexique::TTablesLexicales& tables, const std::string& sortie,
                  const TBilan& bilan, const std::string& variantes, std::ostream& messages) {
  if (sortie.empty()) {
    messages << "tabrin-lex : chemin de sortie vide\n";
    return false;
  }
  std::vector<TSortie> sorties{{sortie, lexique::OctetsDuLexique(tables.Vue())}};
  if (variantes.empty()) return EcritToutes(sorties, "lexique non écrit", messages);
  std::error_code ec;
  if (variantes == sortie || std::filesystem::equivalent(variantes, sortie, ec)) {
    messages << "tabrin-lex : " << variantes
             << " : les variantes ne peuvent remplacer le lexique : lexique et variantes non"
                " écrits\n";
    return false;
  }
  sorties.push_back({variantes, OctetsDesVariantes(bilan)});
  return EcritToutes(sorties, "lexique et variantes non écrits", messages);
}

bool EcritLexique(const lexique::TTablesLexicales& tables, const std::string& sortie,
                  std::ostream& messages) {
  return EcritSorties(tables, sortie, {}, "", messages);
}

bool EcritVariantes(const TBilan& bilan, const std::string& chemin, std::ostream& messages) {
  if (chemin.empty()) {
    messages << "tabrin-lex : chemin des variantes vide\n";
    return false;
  }
  return EcritToutes({{chemin, OctetsDesVariantes(bilan)}}, "variantes non écrites", messages);
}

}  // namespace compilateur
