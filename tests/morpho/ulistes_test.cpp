/*
 * Checks the Latin morphology helpers against literal tables: a bit-coded form becomes its French
 * description, a model number becomes a category, and small string functions split, strip or
 * normalise words. Accented letters in the expected text are Windows-1252 bytes, so é is \xE9.
 */
#include "morpho/Ulistes.h"

#include <gtest/gtest.h>

#include "lexique/UDes.h"
#include "morpho/utiles.h"

namespace morpho {
namespace {

TEST(Morphologie, Descriptions) {
  struct Cas {
    uint32_t code;
    const char* attendu;
  } cas[] = {
      {0x141, "nominatif masculin singulier"},
      {0x444, "accusatif neutre singulier"},
      {0x741, "nominatif masculin f\xE9minin neutre singulier"},
      {0x8104840, " 1\xE8re personne singulier indicatif pr\xE9sent actif"},
      {0, ""},
      {0x80000000, " superlatif"},
      {0x800 | 0x1 | 0x2, "nominatif vocatif"},  // every case named, persons dropped
      {0x43, "nominatif vocatif singulier"},
      {0x18 | 0x40, "g\xE9nitif datif singulier"},
      {0x10880000 | 0x2000 | 0x80, " 3\xE8me personne pluriel infinitif plus-que-parfait passif"},
      {0x4000000 | 0x4 | 0x200 | 0x40, "accusatif f\xE9minin singulier adjectif verbal"},
      // the gerund's and the gerundive's bits together are the supine
      {0x6000000 | 0x4, "accusatif supin"},
      {0x6000000 | 0x20, "ablatif supin"},
      {0x2000000 | 0x8, "g\xE9nitif g\xE9rondif"},
  };
  // With false as second argument the model and radical are left out, so code 0 gives an empty
  // string.
  for (const Cas& c : cas)
    EXPECT_EQ(Morphologie(lexique::TDef(11, 1, c.code), false), c.attendu) << std::hex << c.code;
  EXPECT_EQ(Morphologie(lexique::TDef(1, 2, 0x41), true),
            "nominatif singulier mod\xE8le amicus radical 2");
  // Model 40 has no name to print, so its number appears instead, where model 1 gave amicus.
  EXPECT_EQ(Morphologie(lexique::TDef(40, -3, 0), true), " mod\xE8le 40 radical -3");
}

TEST(Categorie, ParModele) {
  // The pairs sit on both sides of each range limit; 31 and -1 fall outside and give -1.
  const std::pair<int, int> cas[] = {{0, 0}, {10, 0}, {11, 1}, {16, 1}, {17, 3}, {28, 3},
                                     {29, 2}, {30, 4}, {31, -1}, {-1, -1}};
  for (auto [m, c] : cas) EXPECT_EQ(Categorie(lexique::TDef(m, 0, 0)), c) << m;
  EXPECT_STREQ(Modeles[30], "invaria");
  EXPECT_STREQ(Modeles[29], "pronoms");
  EXPECT_EQ(Masques[31], 0x80000000u);
}

TEST(Utiles, Chaines) {
  EXPECT_EQ(AvantCar(',', "amo, aimer"), "amo");
  // Without the separator AvantCar gives an empty string, but ApresCar returns the whole text.
  EXPECT_EQ(AvantCar(',', "amo"), "");
  EXPECT_EQ(ApresCar(',', "sum, esse, fui"), " esse, fui");
  EXPECT_EQ(ApresCar(',', "amo"), "amo");
  EXPECT_EQ(SansSuffixe("rosaque", "que"), "rosa");
  EXPECT_EQ(SansSuffixe("que", "que"), "");
  EXPECT_EQ(SansSuffixe("rosa", ""), "");
  // Removing que would leave nothing, so only ue goes.
  EXPECT_EQ(SansEnclitique("que"), "q");
  EXPECT_EQ(SansEnclitique("neque"), "ne");
  // Matching is case-sensitive, and no enclitic found gives an empty string.
  EXPECT_EQ(SansEnclitique("ROSAQUE"), "");
  EXPECT_EQ(SansEnclitique("uirumue"), "uirum");
  EXPECT_EQ(Normalise("Vivus jam J"), "Viuus iam J");
}

}  // namespace
}  // namespace morpho
