// The exact-spelling index: its hash extended piece by piece is the hash of
// the whole key (the analyser hashes a radical once, then each ending
// after it), and its lookups give what a scan of the list gives.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "lexique/index_exact.h"
#include "lexique/liste_triee.h"

namespace lexique {
namespace {

TEST(TIndexExact, HacheProlongeeCommeEntiere) {
  const std::vector<std::string> cles = {
      "", "a", "amo", "amicus", "abcdefghijklm", "\xE9t\xE9", "AMICUS", std::string("ab\0cd", 5),
      "\xFF\xFE\xFD\xFC\xFB\xFA\xF9"};
  for (const std::string& s : cles) {
    const uint32_t h = TIndexExact::Hache(s);
    for (size_t i = 0; i <= s.size(); ++i) {
      const std::string a = s.substr(0, i), b = s.substr(i);
      EXPECT_EQ(TIndexExact::Hache(a, b), h) << s << " / " << i;
      EXPECT_EQ(TIndexExact::Continue(TIndexExact::Hache(a), b), h) << s << " / " << i;
      for (size_t j = i; j <= s.size(); ++j)
        EXPECT_EQ(TIndexExact::Continue(TIndexExact::Continue(TIndexExact::Hache(a),
                                                              s.substr(i, j - i)),
                                        s.substr(j)),
                  h)
            << s << " / " << i << " / " << j;
    }
  }
  // Keys that differ only in letter case, or by a byte moved, hash apart.
  EXPECT_NE(TIndexExact::Hache("amicus"), TIndexExact::Hache("Amicus"));
  EXPECT_NE(TIndexExact::Hache("amicus"), TIndexExact::Hache("maicus"));
}

struct TRien {
  int n = 0;
};

// A list of keys that share beginnings and differ in case, of lengths 1 to
// 12, some of them twice.
std::unique_ptr<TListeTriee<TRien>> Liste(std::vector<std::string>& cles) {
  auto liste = std::make_unique<TListeTriee<TRien>>(TDoublons::Acceptes);
  const std::vector<std::string> debuts = {"a", "am", "Am", "amic", "AMIC", "abcdefgh", "abcdefgH"};
  const std::vector<std::string> fins = {"", "o", "us", "i", "orum", "\xE9", "ibus"};
  for (const std::string& d : debuts)
    for (const std::string& f : fins) {
      cles.push_back(d + f);
      liste->Ajoute(d + f, std::make_unique<TRien>());
    }
  liste->Ajoute("amo", std::make_unique<TRien>());
  return liste;
}

TEST(TIndexExact, PremierCommeUnParcours) {
  std::vector<std::string> cles;
  const auto liste = Liste(cles);
  TIndexExact index;
  index.Construit(*liste);
  // The first position spelled byte for byte like the key, as a scan finds it.
  auto premier = [&](const std::string& cle) {
    for (int i = 0; i < liste->Compte(); ++i)
      if (liste->Cle(i) == cle) return i;
    return -1;
  };
  cles.insert(cles.end(), {"AMO", "amicorum2", "", "b", "abcdefghorum"});
  for (const std::string& cle : cles) {
    EXPECT_EQ(index.Premier(*liste, cle), premier(cle)) << cle;
    for (size_t i = 0; i <= cle.size(); ++i)
      EXPECT_EQ(index.Premier(*liste, cle.substr(0, i), cle.substr(i),
                              TIndexExact::Continue(TIndexExact::Hache(cle.substr(0, i)),
                                                    cle.substr(i))),
                premier(cle))
          << cle << " / " << i;
  }
}

TEST(TIndexExact, SansCasseCommeCherche) {
  std::vector<std::string> cles;
  auto liste = std::make_unique<TListeTriee<TRien>>(TDoublons::Ignores);
  for (const char* d : {"a", "amic", "abcdefgh", "abcdefghijklmnopq", "\xE9t\xE9"})
    for (const char* f : {"", "o", "US", "orum", "ibus", "abcdefghij"}) {
      cles.push_back(std::string(d) + f);
      liste->Ajoute(std::string(d) + f, std::make_unique<TRien>());
    }
  TIndexExact index(true);
  index.Construit(*liste);
  cles.insert(cles.end(), {"AMICUS", "Abcdefghorum", "ABCDEFGHIJKLMNOPQABCDEFGHIJ", "amicx", ""});
  for (const std::string& cle : cles) {
    const TPlace place = liste->Cherche(cle);
    EXPECT_EQ(index.Premier(*liste, cle), place.trouve ? place.position : -1) << cle;
  }
}

}  // namespace
}  // namespace lexique
