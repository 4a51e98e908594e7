#include "lexique/liste_triee.h"

#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <string>
#include <vector>

#include "lexique/UIrreg.h"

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

// Eight bytes at a time, the order is the one byte after another gives,
// whatever the lengths and wherever the first difference falls: random
// keys from letters of both cases, their neighbours and high bytes.
TEST(CompareCles, CommeOctetParOctet) {
  auto un_a_un = [](std::string_view a, std::string_view b) {
    for (size_t i = 0; i < a.size() && i < b.size(); ++i) {
      const auto u = static_cast<unsigned char>(MinusculeAscii(a[i]));
      const auto v = static_cast<unsigned char>(MinusculeAscii(b[i]));
      if (u != v) return u < v ? -1 : 1;
    }
    return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
  };
  const std::string alphabet("aAzZbB@[`{\x80\xC9\xE9\xFF\0 ", 16);
  std::mt19937 alea(7);
  auto cle = [&] {
    std::string c(alea() % 21, 'a');
    for (char& o : c) o = alphabet[alea() % 4 == 0 ? alea() % alphabet.size() : alea() % 2];
    return c;
  };
  for (int k = 0; k < 20000; ++k) {
    const std::string a = cle();
    std::string b = alea() % 2 ? cle() : a;
    if (!b.empty() && alea() % 2) b[alea() % b.size()] = alphabet[alea() % alphabet.size()];
    ASSERT_EQ(CompareCles(a, b), un_a_un(a, b)) << a << " / " << b;
  }
}

// The eight bytes at once give what one byte after another gives: A-Z
// lowered, every other byte (the accented letters, the neighbours of A and
// Z, the bytes with the high bit) kept, zeros after a short key.
TEST(MemesOctets, CommeMemcmp) {
  const std::string base = "abcdefghijklmnopqrstuvwx";
  for (size_t n = 0; n <= base.size(); ++n) {
    const std::string a = base.substr(0, n);
    EXPECT_TRUE(MemesOctets(a.data(), std::string(a).data(), n)) << n;
    for (size_t k = 0; k < n; ++k) {
      std::string b = a;
      b[k] = static_cast<char>(b[k] ^ 0x80);
      EXPECT_FALSE(MemesOctets(a.data(), b.data(), n)) << n << " / " << k;
    }
  }
}

// Objects made in the arena go with the list, under every way it is
// emptied or replaced; the sanitizer build sees any double release or use
// after release.
TEST(TListeTriee, ObjetsDeLArene) {
  auto remplie = [] {
    TListeTriee<std::string> l(TDoublons::Acceptes);
    for (int i = 0; i < 500; ++i)
      l.Ajoute("cle" + std::to_string(i % 50), l.Nouveau("une valeur assez longue pour le tas " + std::to_string(i)));
    l.Ajoute("hors", std::make_unique<std::string>("sur le tas"));  // mixed with a heap object
    return l;
  };
  TListeTriee<std::string> a = remplie();
  EXPECT_EQ(a.Compte(), 501);
  const std::string* adresse = &a.Objet(0);
  a.Ajoute("a", a.Nouveau("devant"));
  EXPECT_EQ(&a.Objet(1), adresse);  // insertions move pairs, not objects

  TListeTriee<std::string> b = remplie();
  b = std::move(a);  // b's own objects go before its arena
  EXPECT_EQ(b.Compte(), 502);
  EXPECT_EQ(b.Objet(0), "devant");

  auto extraites = b.Extrait();  // handed out on the heap, b emptied
  EXPECT_EQ(b.Compte(), 0);
  b.Ajoute("z", b.Nouveau("encore"));
  b = remplie();
  TListeTriee<std::string> c(TDoublons::Ignores);
  for (auto& [cle, objet] : extraites) c.Ajoute(std::move(cle), std::move(objet));
  EXPECT_EQ(c.Compte(), 52);  // "a", "cle0".."cle49", "hors"
  EXPECT_EQ(c.Objet(c.Cherche("hors").position), "sur le tas");
  EXPECT_EQ(c.Objet(c.Cherche("a").position), "devant");
}

// A form's readings lie in its table's arena; taken out of the table they
// are copied to memory of their own, and outlive it.
TEST(TListeTriee, LecturesExtraitesSurvivent) {
  std::vector<TListeIrreg::TPaire> extraites;
  {
    TListeIrreg t;
    for (int i = 0; i < 200; ++i)
      t.Ajoute("forme" + std::to_string(i % 20), "lemme assez long pour le tas " + std::to_string(i),
               static_cast<uint32_t>(i), 17);
    ASSERT_EQ(t.Compte(), 20);
    extraites = t.Extrait();
  }
  ASSERT_EQ(extraites.size(), 20u);
  EXPECT_EQ(extraites[0].first, "forme0");
  ASSERT_EQ(extraites[0].second->size(), 10u);
  EXPECT_EQ((*extraites[0].second)[9].Lemme, "lemme assez long pour le tas 180");
  EXPECT_EQ((*extraites[0].second)[9].Morpho, 180u);
  extraites[0].second->emplace_back(
      1u, 17, "encore une lecture");  // storage of its own
  EXPECT_EQ(extraites[0].second->size(), 11u);
}

}  // namespace
}  // namespace lexique
