// --version of the command-line programs: one line on stdout naming the
// program and the project's version, exit 0, before any file is touched.

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <regex>
#include <string>

namespace {

struct TResultat {
  std::string sortie;
  int statut;
};

// Runs COMMANDE through /bin/sh; stderr is joined to stdout so that any
// stray message shows in the comparison.
TResultat Lance(const std::string& commande) {
  FILE* p = popen((commande + " 2>&1 </dev/null").c_str(), "r");
  std::string sortie;
  char tampon[512];
  size_t n;
  while ((n = fread(tampon, 1, sizeof tampon, p)) > 0) sortie.append(tampon, n);
  const int s = pclose(p);
  return {sortie, WIFEXITED(s) ? WEXITSTATUS(s) : -1};
}

TEST(Version, UneLigneEtStatutZero) {
  ASSERT_TRUE(std::regex_match(TABRIN_VERSION, std::regex(R"([0-9]+(\.[0-9]+)+)")))
      << TABRIN_VERSION;
  struct TCas {
    const char* programme;
    const char* nom;
    const char* arguments;
  };
  // The other arguments would fail (missing lexicon or data, unknown form
  // count): --version answers first and reads nothing.
  const TCas cas[] = {
      {TABRIN_ANALYSE, "tabrin-analyse", "--version"},
      {TABRIN_ANALYSE, "tabrin-analyse", "--lexique /inexistant.lex --version rosam"},
      {TABRIN_LEX, "tabrin-lex", "--version"},
      {TABRIN_LEX, "tabrin-lex", "/inexistant --version"},
  };
  for (const TCas& c : cas) {
    const TResultat r = Lance(std::string(c.programme) + " " + c.arguments);
    EXPECT_EQ(r.statut, 0) << c.nom << " " << c.arguments;
    EXPECT_EQ(r.sortie, std::string(c.nom) + " " + TABRIN_VERSION + "\n")
        << c.nom << " " << c.arguments;
  }
}

}  // namespace
