#ifndef LEXIQUE_FICHIER_H_
#define LEXIQUE_FICHIER_H_

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace lexique {

// Largest files the programs read: a larger one is refused at once, before
// anything is read, so that memory is bounded by these and not by the file
// system.
inline constexpr uint64_t kTailleMaxLexique = uint64_t{256} << 20;
inline constexpr uint64_t kTailleMaxTexte = uint64_t{64} << 20;

// How a file is locked while it is open. Partage: a shared flock, which
// other readers share and a writer's exclusive lock refuses (the writer
// then holds the file, "being written").
enum class TVerrou { Aucun, Partage };

// An existing regular file opened for reading only. The opening never
// blocks (a FIFO or a device is refused, not waited on). Closes, and drops
// its lock, on destruction. Single-threaded.
class TFichierLu {
 public:
  // Throws EOuverture with the path and the cause when the file is
  // missing, not accessible, not a regular file, larger than limite bytes
  // or, under TVerrou::Partage, locked by a writer.
  TFichierLu(const std::string& chemin, TVerrou verrou, uint64_t limite);
  ~TFichierLu();
  TFichierLu(const TFichierLu&) = delete;
  TFichierLu& operator=(const TFichierLu&) = delete;

  int Descripteur() const { return fd_; }
  // Size in bytes when opened; at most the limit.
  uint64_t Taille() const { return taille_; }

 private:
  int fd_ = -1;
  uint64_t taille_ = 0;
};

// The whole file as bytes, with no lock. Throws EOuverture with the cause
// when TFichierLu refuses it, when it grows past limite while read, when
// reading fails, or when memory runs out.
std::string LitFichier(const std::string& chemin,
                       uint64_t limite = kTailleMaxTexte);

// The causes of EOuverture, in French (Windows-1252): that of an errno
// value (reading or writing a file), and a few of the loader's own.
std::string CauseErrno(int erreur);
std::string CauseTropVolumineux(uint64_t taille, uint64_t limite);
extern const char kCauseEnEcriture[];
extern const char kCauseMemoire[];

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
