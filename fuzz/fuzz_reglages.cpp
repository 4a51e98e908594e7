// Fuzz target of the settings reader (ui/reglages, plain C++ over inih).
// Arbitrary bytes are read by TReglages::DepuisTexte and compared with a
// plain reading of the rules its header states:
//   - UTF-16 and UTF-32 read as UTF-8, other bytes holding a NUL refused
//     with Utf8DeFichier's cause and no entry;
//   - lines split at CR, LF or CR LF;
//   - white space (space, TAB, VT, FF) that starts a line ignored; a line then longer than
//     LongueurMaximale() skipped and its number noted;
//   - a UTF-8 byte-order mark starting the first line dropped;
//   - a line starting with ";" or "#" a comment;
//   - "[" opens a section named up to the first "]" (no "]": skipped);
//   - otherwise a line with "=" is an entry: the key before the first "=",
//     the value after it, without the white space around them; no ":"
//     delimiter, no inline ";" comment, no continuation line;
//   - any other line skipped, and so is any other line holding the
//     control byte 0x1E or 0x1F.
// Lookups by Chaine and Entrees must then agree with the entries, letter
// case of section and key names ignored. The input is also taken as an
// executable path for CheminReglages.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz/verifie.h"
#include "lexique/casse.h"
#include "texte/decodage.h"
#include "ui/reglages.h"

namespace {

using ui::TReglages;

struct TLecture {
  std::vector<TReglages::TEntree> entrees;
  std::vector<int> trop_longues;
};

bool Blanc(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' ||
         c == '\r';
}

std::string_view SansBlancs(std::string_view s) {
  while (!s.empty() && Blanc(s.front())) s.remove_prefix(1);
  while (!s.empty() && Blanc(s.back())) s.remove_suffix(1);
  return s;
}

std::vector<std::string_view> Lignes(std::string_view texte) {
  std::vector<std::string_view> lignes;
  size_t debut = 0;
  while (debut < texte.size()) {
    size_t fin = debut;
    while (fin < texte.size() && texte[fin] != '\r' && texte[fin] != '\n')
      ++fin;
    lignes.push_back(texte.substr(debut, fin - debut));
    if (fin < texte.size() && texte[fin] == '\r' && fin + 1 < texte.size() &&
        texte[fin + 1] == '\n')
      ++fin;
    debut = fin + 1;
  }
  return lignes;
}

TLecture Lecture(std::string_view texte) {
  TLecture r;
  std::string section;
  int numero = 0;
  for (std::string_view ligne : Lignes(texte)) {
    ++numero;
    while (!ligne.empty() && (ligne.front() == ' ' || ligne.front() == '\t' ||
                              ligne.front() == '\v' || ligne.front() == '\f'))
      ligne.remove_prefix(1);
    if (static_cast<int>(ligne.size()) > TReglages::LongueurMaximale()) {
      r.trop_longues.push_back(numero);
      continue;
    }
    if (numero == 1 && ligne.substr(0, 3) == "\xEF\xBB\xBF")
      ligne.remove_prefix(3);
    ligne = SansBlancs(ligne);
    if (ligne.empty() || ligne[0] == ';' || ligne[0] == '#') continue;
    if (ligne[0] == '[') {
      const size_t fin = ligne.find(']');
      if (fin != std::string_view::npos) section = ligne.substr(1, fin - 1);
      continue;
    }
    if (ligne.find_first_of("\x1E\x1F") != std::string_view::npos) continue;
    const size_t egal = ligne.find('=');
    if (egal == std::string_view::npos) continue;
    // Read from memory: no file.
    r.entrees.push_back({section,
                         std::string(SansBlancs(ligne.substr(0, egal))),
                         std::string(SansBlancs(ligne.substr(egal + 1))), {}});
  }
  return r;
}

bool MemeNom(std::string_view a, std::string_view b) {
  return lexique::MinusculesAscii(a) == lexique::MinusculesAscii(b);
}

// The value of the first entry of section with key, or defaut.
std::string Valeur(const TLecture& l, std::string_view section,
                   std::string_view cle, std::string_view defaut) {
  for (const TReglages::TEntree& e : l.entrees)
    if (MemeNom(e.Section, section) && MemeNom(e.Cle, cle)) return e.Valeur;
  return std::string(defaut);
}

bool Egales(const TReglages::TEntree& a, const TReglages::TEntree& b) {
  return a.Section == b.Section && a.Cle == b.Cle && a.Valeur == b.Valeur;
}

bool Egales(const std::vector<TReglages::TEntree>& a,
            const std::vector<TReglages::TEntree>& b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (!Egales(a[i], b[i])) return false;
  return true;
}

void VerifieChemin(std::string_view executable) {
  const std::string r = ui::CheminReglages(executable);
  VERIFIE(r.size() >= 4 && r.compare(r.size() - 4, 4, ".ini") == 0);
  const std::string_view base = std::string_view(r).substr(0, r.size() - 4);
  VERIFIE(executable.substr(0, base.size()) == base);
  const std::string_view extension = executable.substr(base.size());
  if (!extension.empty()) {
    // The last dot of the name, not the one that starts it.
    VERIFIE(extension[0] == '.');
    VERIFIE(extension.find_first_of("/.", 1) == std::string_view::npos);
    VERIFIE(!base.empty() && base.back() != '/');
  } else {
    const size_t barre = executable.rfind('/');
    const std::string_view nom =
        executable.substr(barre == std::string_view::npos ? 0 : barre + 1);
    VERIFIE(nom.rfind('.') == std::string_view::npos || nom.rfind('.') == 0);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view octets(reinterpret_cast<const char*>(data), size);
  const TReglages reglages = TReglages::DepuisTexte(octets);
  VerifieChemin(octets);
  // UTF-16 and UTF-32 are read as their UTF-8; any other bytes holding a
  // NUL are refused whole, with the cause.
  std::string lu;
  try {
    lu = texte::Utf8DeFichier(std::string(octets));
  } catch (const texte::ETexteBinaire& e) {
    VERIFIE(octets.find('\0') != std::string_view::npos);
    VERIFIE(reglages.Erreur() == e.what());
    VERIFIE(reglages.Entrees("").empty() && reglages.Entrees("textes").empty() &&
            reglages.LignesTropLongues().empty());
    return 0;
  }
  VERIFIE(reglages.Erreur().empty());
  VERIFIE(lu.find('\0') == std::string::npos);
  const TLecture attendu = Lecture(lu);
  VERIFIE(reglages.LignesTropLongues() == attendu.trop_longues);

  // Every entry is seen through the two lookups, names in upper case.
  std::vector<TReglages::TEntree> vues;
  std::vector<std::string> sections;
  for (const TReglages::TEntree& e : attendu.entrees) {
    bool deja = false;
    for (const std::string& s : sections) deja = deja || MemeNom(s, e.Section);
    if (!deja) sections.push_back(e.Section);
  }
  for (const std::string& s : sections) {
    const std::vector<TReglages::TEntree> lues =
        reglages.Entrees(lexique::MajusculesAscii(s));
    std::vector<TReglages::TEntree> voulues;
    for (const TReglages::TEntree& e : attendu.entrees)
      if (MemeNom(e.Section, s)) voulues.push_back(e);
    VERIFIE(Egales(lues, voulues));
    vues.insert(vues.end(), lues.begin(), lues.end());
  }
  VERIFIE(vues.size() == attendu.entrees.size());
  for (const TReglages::TEntree& e : attendu.entrees)
    VERIFIE(reglages.Chaine(lexique::MajusculesAscii(e.Section),
                            lexique::MinusculesAscii(e.Cle), "\x01") ==
            Valeur(attendu, e.Section, e.Cle, "\x01"));
  // The two lookups of start-up, found or defaulted.
  VERIFIE(reglages.Chaine("lexique", "lexique", "") ==
          Valeur(attendu, "lexique", "lexique", ""));
  std::vector<TReglages::TEntree> textes;
  for (const TReglages::TEntree& e : attendu.entrees)
    if (MemeNom(e.Section, "textes")) textes.push_back(e);
  VERIFIE(Egales(reglages.Entrees("Textes"), textes));
  return 0;
}
