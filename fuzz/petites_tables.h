#ifndef FUZZ_PETITES_TABLES_H_
#define FUZZ_PETITES_TABLES_H_

// The small lexical tables of the fuzz targets that analyse words: a few
// nouns, a verb, an invariable word, endings and irregular forms, so that
// words are analysed, hidden and reported.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "lexique/ULex.h"

namespace fuzz {

// Morphological bits used by the small tables.
constexpr uint32_t kNom = 1u << 0, kAcc = 1u << 2, kAbl = 1u << 5;
constexpr uint32_t kSing = 1u << 6, kPlur = 1u << 7;
constexpr uint32_t kP1 = 1u << 11, kP3 = 1u << 13;
constexpr uint32_t kPresent = 1u << 14, kParfait = 1u << 17;
constexpr uint32_t kIndicatif = 1u << 20, kActif = 1u << 27;

inline lexique::TTablesLexicales PetitesTables() {
  lexique::TTablesLexicales t;
  t.Lexique = std::make_unique<lexique::TLexique>();
  t.ListeDes = std::make_unique<lexique::TListeDes>();
  t.ListeIrreg = std::make_unique<lexique::TListeIrreg>();
  struct E {
    const char *vedette, *radicaux, *supins, *sens;
    int modele, genre;
  } entrees[] = {
      {"rosa", "", "", " rose", 0, 1},
      {"Roma", "", "", " Rome", 0, 1},
      {"roma", "", "", " autre", 0, 1},
      {"dominus", "", "", " ma\xEEtre", 1, 0},
      {"templum", "", "", " temple", 4, 2},
      {"rex", "reg", "", " roi", 5, 0},
      {"amo", "amau", "amat", " aimer", 17, -1},
      {"ambulo", "", "", " cf. amo", 17, -1},
      {"sum", "fu", "", " \xEAtre", 22, -1},
      {"et", "", "", " et", 30, -1},
      {"in", "", "", " dans", 30, -1},
  };
  for (const E& e : entrees)
    t.Lexique->Ajoute(e.vedette,
                      std::make_unique<lexique::TDonneesLexicales>(
                          e.modele, e.genre, e.sens, e.radicaux, e.supins));
  t.Lexique->PeupleRadicaux();
  struct D {
    const char* cle;  // the ending backwards
    int modele, radical;
    uint32_t code;
  } desinences[] = {
      {"a", 0, 1, kNom | kSing},
      {"a", 0, 1, kAbl | kSing},
      {"ma", 0, 1, kAcc | kSing},
      {"su", 1, 1, kNom | kSing},
      {"mu", 1, 1, kAcc | kSing},
      {"mu", 4, 1, kNom | kAcc | kSing},
      {"me", 5, 1, kAcc | kSing},
      {"se", 5, 1, kNom | kPlur},
      {"o", 17, 1, kP1 | kSing | kPresent | kIndicatif | kActif},
      {"ta", 17, 1, kP3 | kSing | kPresent | kIndicatif | kActif},
      {"ti", 17, 2, kP3 | kSing | kParfait | kIndicatif | kActif},
  };
  for (const D& d : desinences) {
    lexique::TPlace p = t.ListeDes->Cherche(d.cle);
    if (!p.trouve)
      t.ListeDes->Ajoute(d.cle, std::make_unique<lexique::TListeDefs>());
    p = t.ListeDes->Cherche(d.cle);
    t.ListeDes->Objet(p.position).emplace_back(d.modele, d.radical, d.code);
  }
  t.ListeIrreg->Ajoute("est", "sum", kP3 | kSing | kPresent | kIndicatif, 22);
  t.ListeIrreg->Ajoute("sunt", "sum", kP3 | kPlur | kPresent | kIndicatif, 22);
  t.ListeIrreg->Ajoute("fuit", "sum", kP3 | kSing | kParfait | kIndicatif, 22);
  t.ListeDes->Indexe();
  t.ListeIrreg->Indexe();
  return t;
}

// Says nothing of a lexicon that cannot be read.
class TSilence : public lexique::TNotification {
 public:
  void Information(const std::string&) override {}
};

// The small tables, or the lexicon file that TABRIN_FUZZ_LEXIQUE names, for
// longer runs on real tables.
// cible names the target in the message when that file cannot be loaded.
inline lexique::TTablesLexicales ChargeTables(const char* cible) {
  const char* chemin = std::getenv("TABRIN_FUZZ_LEXIQUE");
  if (!chemin) return PetitesTables();
  lexique::TTablesLexicales t;
  TSilence silence;
  if (!lexique::ChargeLexique(chemin, t, silence)) {
    std::fprintf(stderr, "%s: cannot load %s\n", cible, chemin);
    std::exit(2);
  }
  return t;
}

// Loaded once, on the first call.
inline const lexique::TTablesLexicales& Tables(const char* cible) {
  static const lexique::TTablesLexicales t = ChargeTables(cible);
  return t;
}

}  // namespace fuzz

#endif  // FUZZ_PETITES_TABLES_H_
