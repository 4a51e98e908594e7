// A string length of 2^31 - 1 in a 20-byte lexicon file must fail the load
// at once, with the message, and without allocating the string. The global
// allocation functions of this test executable are replaced by counting
// ones (tests/allocations.h), so a test can see the largest block requested
// while it runs.

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "lexique/ULex.h"
#include "lexique/erreurs.h"
#include "lexique/fichier.h"
#include "lexique/flux.h"
#include "tests/allocations.h"

namespace lexique {
namespace {

// The largest block allocated while it lives.
class TPlusGrandeAllocation {
 public:
  TPlusGrandeAllocation() { tests::RemetPlusGrandBloc(); }
  size_t Octets() const { return tests::PlusGrandBloc(); }
};

class TNotes : public TNotification {
 public:
  void Information(const std::string& m) override { messages.push_back(m); }
  std::vector<std::string> messages;
};

std::string Octets(std::initializer_list<int> l) {
  std::string s;
  for (int o : l) s += static_cast<char>(o);
  return s;
}

// Far below the claimed 2 GiB (or 4 GiB of UTF-16), above what loading a
// 20-byte file needs: a buffer of its size and a few small tables.
constexpr size_t kPlafond = 64 * 1024;

struct TCas {
  const char* nom;
  std::string octets;   // the whole 20-byte file
  size_t debut_chaine;  // offset of the huge string value
};

std::vector<TCas> Cas() {
  const std::string enorme = Octets({0xFF, 0xFF, 0xFF, 0x7F});
  auto fichier = [](std::string debut) {
    debut.resize(20, 'a');
    return debut;
  };
  return {
      {"tag 12, headword", fichier(Octets({2, 1, 12}) + enorme), 2},
      {"tag 20, headword", fichier(Octets({2, 1, 20}) + enorme), 2},
      {"tag 18, headword", fichier(Octets({2, 1, 18}) + enorme), 2},
      {"tag 12, meaning",
       fichier(Octets({2, 1, 6, 1, 'a', 2, 0, 2, 0xFF, 6, 0, 6, 0, 12}) +
               enorme),
       13},
      {"tag 12, ending key", fichier(Octets({2, 0, 2, 1, 12}) + enorme), 4},
      {"tag 20, irregular form",
       fichier(Octets({2, 0, 2, 0, 2, 1, 20}) + enorme), 6},
  };
}

void VerifieEchec(const TCas& c, bool ok, const TTablesLexicales& t,
                  const TNotes& n, size_t plus_grande) {
  EXPECT_FALSE(ok) << c.nom;
  EXPECT_EQ(n.messages, std::vector<std::string>{kLexiqueIllisible}) << c.nom;
  ASSERT_TRUE(t.Lexique && t.ListeDes && t.ListeIrreg) << c.nom;
  EXPECT_EQ(t.Lexique->Compte(), 0) << c.nom;
  EXPECT_EQ(t.ListeDes->Compte(), 0) << c.nom;
  EXPECT_EQ(t.ListeIrreg->Compte(), 0) << c.nom;
  EXPECT_LT(plus_grande, kPlafond) << c.nom;
}

TEST(LongueurEnorme, EchecImmediatSansAllouerEnMemoire) {
  for (const TCas& c : Cas()) {
    ASSERT_EQ(c.octets.size(), 20u) << c.nom;
    TTablesLexicales t;
    TNotes n;
    bool ok;
    size_t plus_grande;
    {
      TPlusGrandeAllocation mesure;
      ok = ChargeLexiqueMemoire(c.octets, t, n);
      plus_grande = mesure.Octets();
    }
    VerifieEchec(c, ok, t, n, plus_grande);
  }
}

TEST(LongueurEnorme, EchecImmediatSansAllouerDepuisUnFichier) {
  const std::string chemin = ::testing::TempDir() + "tabrin_allocation_" +
                             std::to_string(getpid()) + ".lex";
  for (const TCas& c : Cas()) {
    std::ofstream(chemin, std::ios::binary) << c.octets;
    TTablesLexicales t;
    TNotes n;
    bool ok;
    size_t plus_grande;
    {
      TPlusGrandeAllocation mesure;
      ok = ChargeLexique(chemin, t, n);
      plus_grande = mesure.Octets();
    }
    VerifieEchec(c, ok, t, n, plus_grande);
  }
  std::remove(chemin.c_str());
}

// The reader fails on the length itself: it consumes the tag and the four
// length bytes and nothing after them.
TEST(LongueurEnorme, LeLecteurSArreteALaLongueur) {
  for (const TCas& c : Cas()) {
    TReader r(std::string_view(c.octets).substr(c.debut_chaine));
    TPlusGrandeAllocation mesure;
    EXPECT_THROW((void)r.LitChaine(), EErreurLecture) << c.nom;
    EXPECT_EQ(r.Position(), 5u) << c.nom;
    EXPECT_LT(mesure.Octets(), kPlafond) << c.nom;
  }
}

}  // namespace
}  // namespace lexique
