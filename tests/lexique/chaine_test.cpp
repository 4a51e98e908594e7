#include "lexique/chaine.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

namespace lexique {
namespace {

// A view stays a view when moved, and becomes a text of its own when
// copied or detached: the copy outlives the bytes it was made from.
TEST(TChaine, VueCopieDetache) {
  std::string octets = "rosae";
  TChaine vue = TChaine::Vue(octets);
  EXPECT_TRUE(vue.EstUneVue());
  EXPECT_EQ(vue.data(), octets.data());

  TChaine copie = vue;
  TChaine deplacee = std::move(vue);
  EXPECT_TRUE(vue.empty());
  EXPECT_TRUE(deplacee.EstUneVue());
  EXPECT_TRUE(copie.EstPropre());
  TChaine detachee = deplacee;
  deplacee.Detache();
  EXPECT_TRUE(deplacee.EstPropre());

  octets.assign("XXXXX");  // the viewed bytes change: the copies do not
  EXPECT_EQ(copie, "rosae");
  EXPECT_EQ(deplacee, "rosae");
  EXPECT_EQ(detachee, "rosae");

  TChaine vide = TChaine::Vue({});
  EXPECT_FALSE(vide.EstUneVue());
  EXPECT_FALSE(vide.EstPropre());
  vide.Detache();
  EXPECT_TRUE(vide.empty());
}

// Compares and joins like the std::string it stands for, whatever the other
// side (another text, a std::string, a literal, a view).
TEST(TChaine, CommeUneChaine) {
  const TChaine amo("amo");
  const TChaine vue = TChaine::Vue("amo");
  EXPECT_EQ(amo, vue);
  EXPECT_EQ(amo, std::string("amo"));
  EXPECT_EQ(amo, std::string_view("amo"));
  EXPECT_TRUE("amo" == amo);
  EXPECT_NE(amo, "amor");
  EXPECT_LT(amo, "amor");
  EXPECT_GT(TChaine("b"), amo);
  EXPECT_EQ(amo + ", " + vue, "amo, amo");
  EXPECT_EQ(" - " + amo, " - amo");
  EXPECT_EQ(std::string("cf. ") + amo, "cf. amo");
  EXPECT_EQ(std::string(amo.rbegin(), amo.rend()), "oma");
  EXPECT_EQ(amo.substr(1), "mo");
  TChaine sens;
  sens = std::string("aimer");
  EXPECT_EQ(sens.Chaine(), "aimer");
  sens = "cf. amo";
  EXPECT_EQ(sens.size(), 7u);
  sens = sens;  // NOLINT: assigned to itself, left unchanged
  EXPECT_EQ(sens, "cf. amo");
}

}  // namespace
}  // namespace lexique
