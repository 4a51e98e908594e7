#include "lexique/liste_triee.h"

#include <gtest/gtest.h>

#include <memory>

namespace lexique {
namespace {

std::unique_ptr<int> N(int v) { return std::make_unique<int>(v); }

TEST(TListeTriee, DoublonsAcceptesStandentALEnvers) {
  TListeTriee<int> l(TDoublons::Acceptes);
  l.Ajoute("b", N(1));
  l.Ajoute("a", N(2));
  l.Ajoute("B", N(3));
  l.Ajoute("b", N(4));
  ASSERT_EQ(l.Compte(), 4);
  EXPECT_EQ(l.Cle(0), "a");
  EXPECT_EQ(l.Objet(1), 4);  // the last added stands first among equal keys
  EXPECT_EQ(l.Objet(2), 3);
  EXPECT_EQ(l.Objet(3), 1);
  const TPlace p = l.Cherche("B");
  EXPECT_TRUE(p.trouve);
  EXPECT_EQ(p.position, 1);
  EXPECT_EQ(l.FinDeSerie(1, "b"), 4);
}

TEST(TListeTriee, CherchePositionDInsertion) {
  TListeTriee<int> l(TDoublons::Ignores);
  l.Ajoute("amo", N(1));
  l.Ajoute("rosa", N(2));
  EXPECT_EQ(l.Cherche("bellum").position, 1);
  EXPECT_FALSE(l.Cherche("bellum").trouve);
  EXPECT_EQ(l.Cherche("zzz").position, 2);
  EXPECT_EQ(l.Cherche("").position, 0);
  EXPECT_EQ(l.Ajoute("ROSA", N(3)), -1);
  EXPECT_EQ(l.Compte(), 2);
  EXPECT_EQ(l.Objet(1), 2);
}

TEST(TListeTriee, DoublonsRefusesLevent) {
  TListeTriee<int> l(TDoublons::Refuses);
  l.Ajoute("mura", N(1));
  EXPECT_THROW(l.Ajoute("MURA", N(2)), EDoublon);
  EXPECT_EQ(l.Compte(), 1);
}

TEST(CompareCles, CasseIgnoreeSurAsciiSeulement) {
  EXPECT_EQ(CompareCles("Roma", "roma"), 0);
  EXPECT_LT(CompareCles("amo", "amor"), 0);
  EXPECT_LT(CompareCles("a", "B"), 0);
  EXPECT_NE(CompareCles("\xC9", "\xE9"), 0);  // accented letters keep their case
}

}  // namespace
}  // namespace lexique
