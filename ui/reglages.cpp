#include "ui/reglages.h"

#include <ini.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <optional>

#include "lexique/casse.h"
#include "lexique/erreurs.h"
#include "lexique/fichier.h"
#include "texte/decodage.h"

namespace ui {

namespace {

// inih splits a line at its first "=" or ":" and cuts it at " ;". Before a
// line reaches it, every ":" of the key part and every ";" is swapped for a control byte that the handler swaps back, so the
// value runs from the first "=" to the end of the line. A line that already
// holds one of those bytes could not be told apart: it is skipped.
constexpr char kDeuxPoints = '\x1F';
constexpr char kPointVirgule = '\x1E';
// inih also cuts a section name to a few dozen bytes and ends it at " ;":
// every section line reaches it as this byte and the number of the name,
// which the handler looks up.
constexpr char kSection = '\x1D';

// inih's line buffer: room for a line of a path as long as the system
// allows (PATH_MAX, 4096) with its key, and more.
constexpr int kTailleLigne = 16384;

struct TSource {
  std::vector<std::string> lignes;
  std::vector<std::string> sections;
  size_t suivante = 0;
};

std::string Protege(std::string ligne, std::vector<std::string>& sections) {
  if (ligne.empty() || ligne[0] == ';' || ligne[0] == '#') return ligne;
  if (ligne[0] == '[') {
    const size_t fin = ligne.find(']');
    if (fin == std::string::npos) return ligne;
    sections.push_back(ligne.substr(1, fin - 1));
    return std::string("[") + kSection + std::to_string(sections.size() - 1) + "]";
  }
  if (ligne.find(kDeuxPoints) != std::string::npos ||
      ligne.find(kPointVirgule) != std::string::npos)
    return std::string();
  const size_t egal = ligne.find('=');
  const size_t fin_cle = egal == std::string::npos ? ligne.size() : egal;
  std::replace(ligne.begin(), ligne.begin() + static_cast<long>(fin_cle), ':',
               kDeuxPoints);
  std::replace(ligne.begin(), ligne.end(), ';', kPointVirgule);
  return ligne;
}

std::string Restaure(const char* texte) {
  std::string s(texte);
  std::replace(s.begin(), s.end(), kDeuxPoints, ':');
  std::replace(s.begin(), s.end(), kPointVirgule, ';');
  return s;
}

// inih's line reader: hands out one prepared line per call.
char* LitLigne(char* tampon, int taille, void* flux) {
  auto* source = static_cast<TSource*>(flux);
  if (source->suivante >= source->lignes.size()) return nullptr;
  const std::string& ligne = source->lignes[source->suivante++];
  const size_t n = std::min(ligne.size(), static_cast<size_t>(taille - 1));
  std::memcpy(tampon, ligne.data(), n);
  tampon[n] = '\0';
  return tampon;
}

// Something is there under the name, even if it cannot be read.
bool Existe(const std::string& chemin) {
  struct stat etat;
  return stat(chemin.c_str(), &etat) == 0 ||
         (errno != ENOENT && errno != ENOTDIR);
}

bool MemeNom(std::string_view a, std::string_view b) {
  return lexique::MinusculesAscii(a) == lexique::MinusculesAscii(b);
}

}  // namespace

std::string CheminDepuisReglages(const std::string& chemin,
                                 std::string_view chemin_reglages) {
  if (chemin.empty() || chemin[0] == '/' || Existe(chemin)) return chemin;
  const size_t barre = chemin_reglages.rfind('/');
  if (barre == std::string_view::npos) return chemin;
  std::string voisin(chemin_reglages.substr(0, barre + 1));
  voisin += chemin;
  return Existe(voisin) ? voisin : chemin;
}

std::string CheminReglages(std::string_view executable) {
  const size_t barre = executable.rfind('/');
  const size_t debut_nom = barre == std::string_view::npos ? 0 : barre + 1;
  const size_t point = executable.rfind('.');
  std::string chemin(executable);
  if (point != std::string_view::npos && point > debut_nom)
    chemin.resize(point);
  return chemin + ".ini";
}

int TReglages::LongueurMaximale() { return kTailleLigne - 1; }

TReglages::TReglages(const std::string& chemin) {
  // No file is no settings, not a fault; a file that is there but cannot
  // be read is said.
  struct stat etat;
  if (stat(chemin.c_str(), &etat) != 0 && (errno == ENOENT || errno == ENOTDIR))
    return;
  std::string octets;
  try {
    octets = lexique::LitFichier(chemin);
  } catch (const lexique::EOuverture& e) {
    erreur_ = e.Detail();
    return;
  }
  Lit(std::move(octets), chemin);
}

TReglages TReglages::DepuisTexte(std::string_view texte) {
  TReglages r;
  r.Lit(std::string(texte), "");
  return r;
}

void TReglages::Lit(std::string octets, const std::string& chemin) {
  // The values are paths, bytes for the file system: UTF-16 and UTF-32
  // become UTF-8, and other bytes are taken as they are.
  try {
    octets = texte::Utf8DeFichier(std::move(octets));
  } catch (const texte::ETexteBinaire& e) {
    erreur_ = chemin.empty() ? std::string(e.what()) : chemin + " : " + e.what();
    return;
  }
  Analyse(octets, chemin);
}

void TReglages::Analyse(std::string_view texte, const std::string& fichier) {
  // inih drops a byte-order mark of its first line: it is given an empty
  // first line, and the mark is dropped here, once.
  TSource source;
  source.lignes.emplace_back();
  int numero = 0;
  for (std::string& ligne : lexique::DecoupeLignes(texte)) {
    ++numero;
    // inih takes a line that starts with white space for the continuation
    // of the previous value: none reaches it.
    const size_t debut = ligne.find_first_not_of(" \t\v\f");
    ligne.erase(0, debut == std::string::npos ? ligne.size() : debut);
    if (static_cast<int>(ligne.size()) > LongueurMaximale()) {
      trop_longues_.push_back(numero);
      ligne.clear();
    }
    // The byte-order mark is dropped here, so that a section line behind it
    // is seen as one.
    if (numero == 1 && ligne.rfind("\xEF\xBB\xBF", 0) == 0) {
      const size_t suite = ligne.find_first_not_of(" \t\v\f", 3);
      ligne.erase(0, suite == std::string::npos ? ligne.size() : suite);
    }
    source.lignes.push_back(Protege(std::move(ligne), source.sections));
  }
  struct TContexte {
    TReglages* reglages;
    const std::vector<std::string>* sections;
    const std::string* fichier;
  } contexte{this, &source.sections, &fichier};
  auto note = [](void* utilisateur, const char* section, const char* cle,
                 const char* valeur) -> int {
    const auto* c = static_cast<TContexte*>(utilisateur);
    // Entries before any section line belong to the unnamed section.
    std::string nom;
    if (section[0] == kSection)
      nom = c->sections->at(std::stoul(section + 1));
    c->reglages->entrees_.push_back({nom, Restaure(cle), Restaure(valeur), *c->fichier});
    return 1;
  };
  // inih's line buffer is set through its run-time options: a fixed heap
  // buffer of kTailleLigne bytes instead of its 200 bytes on the stack. The
  // options are the library's own variables; this is their only user, and
  // it sets them before every parse.
  ini_use_stack = false;
  ini_allow_realloc = false;
  ini_initial_alloc = kTailleLigne;
  ini_max_line = kTailleLigne;
  // Lines inih cannot parse only make it return their number; the entries
  // around them are kept, which is the behaviour wanted here.
  (void)ini_parse_stream(&LitLigne, &source, note, &contexte);
}

std::string TReglages::Chaine(std::string_view section, std::string_view cle,
                              std::string_view defaut) const {
  for (const TEntree& e : entrees_)
    if (MemeNom(e.Section, section) && MemeNom(e.Cle, cle)) return e.Valeur;
  return std::string(defaut);
}

const TReglages::TEntree* TReglages::Entree(std::string_view section,
                                            std::string_view cle) const {
  for (const TEntree& e : entrees_)
    if (MemeNom(e.Section, section) && MemeNom(e.Cle, cle)) return &e;
  return nullptr;
}

void TReglages::Superpose(const TReglages& dessus) {
  std::vector<TEntree> entrees;
  auto remplacee = [&](const TEntree& e) {
    if (MemeNom(e.Section, "textes"))
      return !dessus.Entrees(e.Section).empty();
    return dessus.Entree(e.Section, e.Cle) != nullptr;
  };
  // dessus's entries first, so that lookups find them; the others after,
  // in their order.
  entrees = dessus.entrees_;
  for (TEntree& e : entrees_)
    if (!remplacee(e)) entrees.push_back(std::move(e));
  entrees_ = std::move(entrees);
}

std::vector<TReglages::TEntree> TReglages::Entrees(
    std::string_view section) const {
  std::vector<TEntree> resultat;
  for (const TEntree& e : entrees_)
    if (MemeNom(e.Section, section)) resultat.push_back(e);
  return resultat;
}

std::string CheminReglagesUtilisateur() {
  const char* xdg = std::getenv("XDG_CONFIG_HOME");
  if (xdg && xdg[0] == '/') return std::string(xdg) + "/tabrin/tabrin.ini";
  const char* maison = std::getenv("HOME");
  if (maison && maison[0] != '\0')
    return std::string(maison) + "/.config/tabrin/tabrin.ini";
  return {};
}

namespace {

// The line's section name, when it opens one.
std::optional<std::string> SectionDe(std::string_view ligne) {
  const size_t debut = ligne.find_first_not_of(" \t\v\f");
  if (debut == std::string_view::npos || ligne[debut] != '[') return std::nullopt;
  const size_t fin = ligne.find(']', debut);
  if (fin == std::string_view::npos) return std::nullopt;
  return std::string(ligne.substr(debut + 1, fin - debut - 1));
}

// The line's key, when it gives one (not a comment, holds "=").
std::optional<std::string> CleDe(std::string_view ligne) {
  const size_t debut = ligne.find_first_not_of(" \t\v\f");
  if (debut == std::string_view::npos || ligne[debut] == ';' || ligne[debut] == '#' ||
      ligne[debut] == '[')
    return std::nullopt;
  const size_t egal = ligne.find('=', debut);
  if (egal == std::string_view::npos) return std::nullopt;
  std::string_view cle = ligne.substr(debut, egal - debut);
  while (!cle.empty() && std::string_view(" \t\v\f").find(cle.back()) != std::string_view::npos)
    cle.remove_suffix(1);
  return std::string(cle);
}

// The file's lines with values set, as EcritReglages says.
// Lines are split at LF and keep a CR that ends them; the lines added end
// as the file's first line does.
std::vector<std::string> AvecLesValeurs(std::vector<std::string> lignes,
                                        const std::vector<TReglages::TEntree>& valeurs) {
  const std::string cr = !lignes.empty() && lignes[0].ends_with('\r') ? "\r" : "";
  for (const TReglages::TEntree& v : valeurs) {
    const std::string nouvelle = v.Cle + "=" + v.Valeur + cr;
    std::string section;  // of the line being read; "" before any
    std::optional<size_t> fin_section;  // after the section's last entry
    bool fait = false;
    for (size_t i = 0; i < lignes.size() && !fait; ++i) {
      if (const std::optional<std::string> nom = SectionDe(lignes[i])) {
        section = *nom;
        if (MemeNom(section, v.Section)) fin_section = i + 1;
        continue;
      }
      if (!MemeNom(section, v.Section)) continue;
      const std::optional<std::string> cle = CleDe(lignes[i]);
      if (cle && MemeNom(*cle, v.Cle)) {
        lignes[i] = v.Cle + "=" + v.Valeur + (lignes[i].ends_with('\r') ? "\r" : "");
        fait = true;
      } else if (lignes[i].find_first_not_of(" \t\r") != std::string::npos) {
        fin_section = i + 1;
      }
    }
    if (fait) continue;
    if (fin_section) {
      lignes.insert(lignes.begin() + static_cast<long>(*fin_section), nouvelle);
    } else if (v.Section.empty()) {
      lignes.insert(lignes.begin(), nouvelle);
    } else {
      if (!lignes.empty() && lignes.back() != cr) lignes.push_back(cr);
      lignes.push_back("[" + v.Section + "]" + cr);
      lignes.push_back(nouvelle);
    }
  }
  return lignes;
}

}  // namespace

std::string EcritReglages(const std::string& chemin,
                          const std::vector<TReglages::TEntree>& valeurs) {
  for (const TReglages::TEntree& v : valeurs)
    if (v.Valeur.find_first_of(std::string("\r\n\0", 3)) != std::string::npos ||
        v.Cle.find_first_of(std::string("=[;#\r\n\0", 7)) != std::string::npos ||
        v.Cle.empty())
      return chemin + " : valeur impossible \xE0 \xE9" "crire (" + v.Section + "/" + v.Cle + ")";
  // A link is followed, so that a settings file kept elsewhere stays where
  // it is; what is there must be a regular file.
  std::string cible = chemin;
  std::error_code erreur;
  if (std::filesystem::is_symlink(chemin, erreur)) {
    const std::filesystem::path lien = std::filesystem::read_symlink(chemin, erreur);
    if (!erreur)
      cible = (lien.is_absolute() ? lien
                                  : std::filesystem::path(chemin).parent_path() / lien)
                  .string();
  }
  std::string octets;
  struct stat etat;
  mode_t mode = 0644;
  if (stat(cible.c_str(), &etat) == 0) {
    mode = etat.st_mode & 07777;
    try {
      octets = lexique::LitFichier(cible);
    } catch (const lexique::EOuverture& e) {
      return e.Detail();
    }
  } else if (errno != ENOENT) {
    return cible + " : " + lexique::CauseErrno(errno);
  }
  // Each line keeps its own end; new lines end with LF.
  std::vector<std::string> lignes;
  for (size_t debut = 0; debut < octets.size();) {
    size_t fin = octets.find('\n', debut);
    if (fin == std::string::npos) fin = octets.size();
    lignes.push_back(octets.substr(debut, fin - debut));
    debut = fin + 1;
  }
  std::string sortie;
  for (const std::string& l : AvecLesValeurs(std::move(lignes), valeurs))
    sortie += l + "\n";

  const std::filesystem::path dossier = std::filesystem::path(cible).parent_path();
  if (!dossier.empty()) std::filesystem::create_directories(dossier, erreur);
  std::string temporaire = cible + ".tmp.XXXXXX";
  const int fd = ::mkstemp(temporaire.data());
  if (fd < 0) return cible + " : " + lexique::CauseErrno(errno);
  // mkstemp makes it private; the settings keep the mode they had.
  (void)::fchmod(fd, mode);
  const char* p = sortie.data();
  size_t reste = sortie.size();
  int faute = 0;
  while (reste > 0 && faute == 0) {
    const ssize_t n = ::write(fd, p, reste);
    if (n < 0 && errno != EINTR) faute = errno;
    if (n > 0) {
      p += n;
      reste -= static_cast<size_t>(n);
    }
  }
  if (faute == 0 && ::fsync(fd) != 0) faute = errno;
  if (::close(fd) != 0 && faute == 0) faute = errno;
  if (faute == 0 && ::rename(temporaire.c_str(), cible.c_str()) != 0) faute = errno;
  if (faute != 0) {
    ::unlink(temporaire.c_str());
    return cible + " : " + lexique::CauseErrno(faute);
  }
  return {};
}

}  // namespace ui
