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

#ifdef TABRIN_FENETRE
// The window's program answers --help and --version without a display,
// and says when stdout cannot take them; an unknown option is refused
// rather than opened as a text.
TEST(Version, FenetreSansAffichage) {
  const std::string tabrin = std::string("env -u DISPLAY -u WAYLAND_DISPLAY ") + TABRIN_FENETRE;
  TResultat r = Lance(tabrin + " --version");
  EXPECT_EQ(r.statut, 0);
  EXPECT_EQ(r.sortie, std::string("tabrin ") + TABRIN_VERSION + "\n");
  r = Lance(tabrin + " -platform offscreen texte.txt --help");
  EXPECT_EQ(r.statut, 0);
  EXPECT_EQ(r.sortie.rfind("Usage : tabrin [--journal FICHIER] [--] [FICHIER...]\n", 0), 0u)
      << r.sortie;
  EXPECT_NE(r.sortie.find("~/.config/tabrin/tabrin.ini"), std::string::npos);
  for (const char* option : {" --version", " --help"}) {
    r = Lance("{ " + tabrin + option + " >/dev/full; }");
    EXPECT_EQ(r.statut, 1) << option;
    EXPECT_EQ(r.sortie, "tabrin : erreur d'\xC3\xA9" "criture sur la sortie standard\n") << option;
  }
  r = Lance("QT_QPA_PLATFORM=offscreen " + tabrin + " --aide");
  EXPECT_EQ(r.statut, 2);
  EXPECT_NE(r.sortie.find("tabrin : option inconnue : --aide"), std::string::npos) << r.sortie;
}
#endif

}  // namespace
