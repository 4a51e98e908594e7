#include "texte/reponse.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "tests/fabrique.h"

namespace texte {
namespace {

// The form as the text shows it (folded system text), what the learner
// typed (UTF-8), and whether a teacher takes it.
TEST(EstLaReponse, CommeUnProfesseur) {
  const struct {
    const char* forme;
    const char* tape;
    bool juste;
  } cas[] = {
      {"Rosam", "ROSAM", true},
      {"rosam", "rosam ", true},
      {"Marcus", "  Marcus\t", true},
      {"Marcus", "Marcus\xC2\xA0", true},                  // no-break space
      {"divisa", "d\xC4\xABv\xC4\xABsa", true},            // dīvīsa
      {"rosam", "ros\xC3\xA2m", true},                     // rosâm
      {"rosam", "rosa\xCC\x84m", true},                    // combining macron
      {"aequus", "\xC3\xA6quus", true},                    // æquus
      {"uilla", "villa", true},
      {"diuidit", "dividit", true},
      {"dividit", "diuidit", true},
      {"Iulia", "Julia", true},
      {"Iulia", "JULIA", true},
      {"uilla", "uillam", false},
      {"rosam", "rosa", false},
      {"rosam", "ros am", false},
      {"rosam", "rosarn", false},
      {"rosam", "ros\xCE\xB1m", false},     // α has no plain form
      {"rosam", "rosa\xE1\xB9\x83", true},  // ṃ folds to m, as in texts
      {"rosam", "", false},
  };
  for (const auto& c : cas)
    EXPECT_EQ(EstLaReponse(c.forme, c.tape), c.juste) << c.forme << " / " << c.tape;
}

TEST(AvecUneLettre, LaLettreSuivante) {
  const struct {
    const char* forme;
    const char* tape;
    std::optional<std::string> boite;
  } cas[] = {
      {"rosam", "", "r"},
      {"rosam", "ro", "ros"},
      {"rosam", "rox", "ros"},  // the wrong end goes
      {"rosam", "xro", "r"},
      {"Rosam", "", "R"},       // the letter as the text writes it
      {"rosam", "RO", "ROs"},   // what was typed stays as typed
      {"uilla", "vi", "vil"},
      {"dividit", "d\xC4\xAB", "d\xC4\xABv"},
      {"aequus", "\xC3\xA6", "\xC3\xA6q"},
      {"rosam", " ro ", "ros"},
      {"rosam", "rosam", std::nullopt},
      {"rosam", "rosamus", "rosam"},
      {"rosam", "ROSAM ", std::nullopt},
  };
  for (const auto& c : cas)
    EXPECT_EQ(AvecUneLettre(c.forme, c.tape), c.boite) << c.forme << " / " << c.tape;
}

// What the typed form is, from the analyser.
TEST(CeQueLaReponseEst, LecturesDeLaForme) {
  constexpr uint32_t kNomSg = 0x41, kAblSg = 0x60, kAccSg = 0x44;
  constexpr uint32_t kImp2Sg = 0x8405040, kInd3Sg = 0x8106040;
  tests::TTablesTest t;
  t.Entree({"cena", 0, 1, "", "", " d\xEEner"})
      .Entree({"ceno", 17, -1, "", "", " d\xEEner"})
      .Entree({"amo", 17, -1, "", "", " aimer"})
      .Entree({"Iulia", 0, 1, "", "", " Julie"})
      .Desinence("a", 0, 1, kNomSg)
      .Desinence("a", 0, 1, kAblSg)
      .Desinence("am", 0, 1, kAccSg)
      .Desinence("a", 17, 1, kImp2Sg)
      .Desinence("at", 17, 1, kInd3Sg);
  const struct {
    const char* tape;
    const char* texte;
  } cas[] = {
      {"cen\xC4\x81 ",
       "\xC2\xAB\xC2\xA0" "cen\xC4\x81\xC2\xA0\xC2\xBB : nominatif ou ablatif "
       "f\xC3\xA9minin singulier de cena ; 2e personne singulier "
       "imp\xC3\xA9ratif pr\xC3\xA9sent actif de ceno ; on attend une autre forme."},
      {"amat",
       "\xC2\xAB\xC2\xA0" "amat\xC2\xA0\xC2\xBB : 3e personne singulier "
       "indicatif pr\xC3\xA9sent actif d'amo ; on attend une autre forme."},
      // A capital J is an I, as in the text.
      {"Juliam",
       "\xC2\xAB\xC2\xA0Juliam\xC2\xA0\xC2\xBB : accusatif f\xC3\xA9minin "
       "singulier d'Iulia ; on attend une autre forme."},
      {"xqz",
       "\xC2\xAB\xC2\xA0xqz\xC2\xA0\xC2\xBB : forme inconnue ; on attend une autre forme."},
  };
  for (const auto& c : cas) EXPECT_EQ(CeQueLaReponseEst(c.tape, t.Vue()), c.texte) << c.tape;
}

}  // namespace
}  // namespace texte
