/*
 * Checks the two ways of building a session: from due cards, and from the weak categories found in
 * texts. In both, Phrases and Seuls run in parallel: a sentence with its closing mark split off,
 * and the index, from 0, of the one word to ask.
 */
#include "journal/seance.h"

#include <gtest/gtest.h>

#include "journal/description.h"
#include "tests/fabrique.h"
#include "texte/mots.h"

namespace journal {
namespace {

TEST(SeanceDeRevision, ChaqueCarteDansSaPhraseSaMarqueALaFin) {
  std::vector<TCarte> cartes(3);
  cartes[0].Phrase = "Puella rosam amat?!";
  cartes[0].Mot = 1;
  cartes[1].Phrase = "Uilla parua est";
  cartes[1].Mot = 3;  // only three words: a journal changed by hand
  cartes[2].Phrase = "Tum M. Tullius dixit.";
  cartes[2].Mot = 3;
  const TSeance s = SeanceDeRevision(cartes);
  // The second card is dropped and the third moves up into its place. The full stop of "M."
  // doesn't end the sentence, so dixit is word 3.
  ASSERT_EQ(s.Seuls, (std::vector<int>{1, 3}));
  EXPECT_EQ(s.Phrases[0], (std::pair<std::string, std::string>{"Puella rosam amat", "?!"}));
  EXPECT_EQ(s.Phrases[1], (std::pair<std::string, std::string>{"Tum M. Tullius dixit", "."}));
}

TEST(SeanceDePointsFaibles, LesPhrasesOuUnMotCacheEstDUneCategorieFaible) {
  // rosam and puellam accusative singular, amat present indicative.
  tests::TTablesTest tables;
  tables.Entree({"rosa", 0, 1, "", "", "rose"})
      .Entree({"puella", 0, 1, "", "", "jeune fille"})
      .Entree({"amo", 17, -1, "", "", "aimer"})
      .Desinence("am", 0, 1, 0x44)
      .Desinence("at", 17, 1, 0x8106040);
  const texte::TTexte un = texte::TTexte::DepuisOctets(
      "Amat. Puella rosam amat. Rosam amat. Puellam amat.");
  const std::vector<TCategorie> accusatif = {{TAxe::CasNombre, "accusatif singulier"}};
  // The first sentence has no accusative and is skipped as well.
  const TSeance s = SeanceDePointsFaibles({&un}, accusatif, tables.Vue(), 5);
  // One per sentence and per form: the second rosam is passed.
  ASSERT_EQ(s.Seuls, (std::vector<int>{1, 0}));
  // The space left after the previous sentence's mark stays at the head of the text.
  EXPECT_EQ(s.Phrases[0].first, " Puella rosam amat");
  EXPECT_EQ(s.Phrases[1].first, " Puellam amat");
  // The last argument caps the session: with 1, only the first match is kept.
  EXPECT_EQ(SeanceDePointsFaibles({&un}, accusatif, tables.Vue(), 1).Seuls.size(), 1u);
}

}  // namespace
}  // namespace journal
