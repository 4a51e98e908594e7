/*
 * Checks which words of a sentence stay hidden once drill choices are applied, along with the
 * tests for Roman numerals and frequent invariables. A fixture fills a small lexicon so that one
 * sentence of eleven words mixes nouns, an adjective, verb forms, proper names and invariables.
 * For each row of a table, a helper builds that sentence, applies the choices and turns the shown
 * or hidden state of its words into a string of 0s and 1s to compare. The other tests need no
 * lexicon and pass bare strings.
 */
#include "texte/masquage.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "lexique/modeles.h"
#include "tests/fabrique.h"
#include "texte/mots.h"

namespace texte {
namespace {

// Codes: nominative and accusative singular, 3rd singular present
// indicative active, 2nd singular present imperative active, accusative
// feminine singular perfect participle passive, present infinitive active.
constexpr uint32_t kNomSg = 0x41, kAccSg = 0x44, kInd3Sg = 0x8106040,
                   kImp2Sg = 0x8405040, kPartAcc = 0x11020244, kInf = 0x8804000;

class TMasquageTest : public ::testing::Test {
 protected:
  TMasquageTest() {
    // "ne" is entered as an invariable and can also be read as a verb, through neo and the ending
    // "e". The rows depend on both readings: it is hidden under Classique but shown once verbs are
    // excluded.
    tables_.Entree({"puella", lexique::kUita, 1, "", "", " jeune fille"})
        .Entree({"rosa", lexique::kUita, 1, "", "", " rose"})
        .Entree({"Roma", lexique::kUita, 1, "", "", " Rome"})
        .Entree({"Marcus", lexique::kAmicus, 0, "", "", " Marcus"})
        .Entree({"bonus", lexique::kBonus, -1, "", "", " bon"})
        .Entree({"amo", lexique::kAmo, -1, "", "", " aimer"})
        .Entree({"neo", lexique::kMoneo, -1, "", "", " filer"})
        .Entree({"ne", lexique::kInvaria, -1, "", "", " ne...pas"})
        .Entree({"et", lexique::kInvaria, -1, "", "", " et"})
        .Desinence("am", lexique::kUita, 1, kAccSg)
        .Desinence("am", lexique::kBonus, 1, kAccSg | 0x200)
        .Desinence("at", lexique::kAmo, 1, kInd3Sg)
        .Desinence("atam", lexique::kAmo, 1, kPartAcc)
        .Desinence("are", lexique::kAmo, 1, kInf)
        .Desinence("e", lexique::kMoneo, 1, kImp2Sg);
  }
  // Hidden (1) or shown (0), word by word, once choix is applied.
  std::string Caches(const TChoix& choix) {
    // Built anew on each call because the choices act on the Revele flags, so one row's result
    // cannot carry over into the next.
    TPhrase p(kPhrase, tables_.Vue());
    AppliqueChoix(p, choix);
    std::string s;
    for (int i = 0; i < p.Compte(); ++i) s += p.Mot(i).Revele ? '0' : '1';
    return s;
  }
  // Puella bonam rosam amat et amatam amare ne Marcus ROSAM Roma
  static constexpr char kPhrase[] =
      "Puella bonam rosam amat et amatam amare ne Marcus ROSAM Roma";
  tests::TTablesTest tables_;
};

TEST_F(TMasquageTest, TableDesChoix) {
  const struct {
    const char* nom;
    std::function<void(TChoix&)> change;  // from TChoix::Classique()
    // Position 4, "et", is 0 in each row. The densities count only words that could be hidden,
    // here ten under Classique: one in two keeps places 0, 2, 5, 7 and 9, stepping over "et", and
    // one per sentence keeps place 6, the sixth of the ten.
    const char* caches;
  } cas[] = {
      {"la règle de l'exerciseur", [](TChoix&) {}, "11110111111"},
      {"par défaut : capitales montrées", [](TChoix& c) { c = TChoix{}; }, "11110111101"},
      {"sans les noms", [](TChoix& c) { c.Noms = false; }, "01010111000"},
      {"sans les adjectifs", [](TChoix& c) { c.Adjectifs = false; }, "10110111111"},
      {"sans les verbes", [](TChoix& c) { c.Verbes = false; }, "11100000111"},
      {"sans cas ni nombres", [](TChoix& c) { c.CasEtNombres = false; }, "00010111000"},
      {"sans temps, modes, voix", [](TChoix& c) { c.TempsModesVoix = false; }, "11100110111"},
      {"sans participes ni infinitifs",
       [](TChoix& c) { c.ParticipesEtInfinitifs = false; }, "11110001111"},
      {"sans la 1re conjugaison", [](TChoix& c) { c.Groupes[7] = false; }, "11100001111"},
      {"sans la 1re déclinaison", [](TChoix& c) { c.Groupes[0] = false; }, "01010111100"},
      {"jamais les noms propres", [](TChoix& c) { c.SansNomsPropres = true; }, "11110111010"},
      {"jamais les invariables fréquents",
       [](TChoix& c) { c.SansInvariablesFrequents = true; }, "11110110111"},
      {"un sur deux", [](TChoix& c) { c.Densite = TDensite::UnSurDeux; }, "10100101010"},
      {"un sur trois", [](TChoix& c) { c.Densite = TDensite::UnSurTrois; }, "10010001001"},
      {"un par phrase", [](TChoix& c) { c.Densite = TDensite::UnParPhrase; }, "00000010000"},
      {"un sur deux des verbes",
       [](TChoix& c) {
         // Leaves four candidates, at places 3, 5, 6 and 7; one in two keeps the first and third,
         // places 3 and 6.
         c.Densite = TDensite::UnSurDeux;
         c.Noms = c.Adjectifs = false;
       },
       "00010010000"},
  };
  for (const auto& c : cas) {
    TChoix choix = TChoix::Classique();
    c.change(choix);
    EXPECT_EQ(Caches(choix), c.caches) << c.nom;
  }
}

TEST(NombreRomain, ChiffresEtMots) {
  // Lower-case "vi", "di", "dii" and "mi" would read as 6, 501, 502 and 1001, but they are also
  // Latin words and must be refused. Mixed case and the empty string are refused too.
  const struct {
    const char* forme;
    bool romain;
  } cas[] = {
      {"XII", true},  {"IV", true},     {"MCMXCIV", true}, {"C", true},   {"MMMM", true},
      {"xii", true},  {"lxx", true},    {"xlii", true},    {"IIII", false}, {"VX", false},
      {"IC", false},  {"vi", false},    {"dii", false},    {"di", false}, {"mi", false},
      {"Xii", false}, {"rosa", false},  {"", false},
  };
  for (const auto& c : cas) EXPECT_EQ(EstNombreRomain(c.forme), c.romain) << c.forme;
}

TEST(InvariablesFrequents, LaListeDesOutils) {
  ASSERT_FALSE(InvariablesFrequents().empty());
  // The examples the Préférences dialog gives come first.
  ASSERT_GE(InvariablesFrequents().size(), 3u);
  EXPECT_EQ(InvariablesFrequents()[0], "quam");
  EXPECT_EQ(InvariablesFrequents()[1], "quod");
  EXPECT_EQ(InvariablesFrequents()[2], "quoque");
  // Case and the u/v spelling must not matter.
  for (const char* forme : {"Quod", "QVOQVE", "uero", "Vero", "ibi", "NE", "subito"})
    EXPECT_TRUE(EstInvariableFrequent(forme)) << forme;
  // Near misses such as "ib" and "nee" show that the whole form must match.
  for (const char* forme : {"rosa", "qua", "quos", "modo", "nee", "ib", ""})
    EXPECT_FALSE(EstInvariableFrequent(forme)) << forme;
}

}  // namespace
}  // namespace texte
