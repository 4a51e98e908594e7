// Runs the real tabrin-analyse on a small lexicon and checks its output.

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include "lexique/ULex.h"
#include "lexique/flux.h"

namespace {

struct TResultat {
  std::string sortie;
  int statut;
};

// Each test runs in its own process, several at once: names carry the pid.
std::string Dossier() { return ::testing::TempDir() + "tabrin_" + std::to_string(getpid()) + "_"; }

// Runs the program through /bin/sh with the given arguments and input.
TResultat Lance(const std::string& arguments, const std::string& entree = "") {
  const std::string fichier_entree = Dossier() + "tabrin_entree.txt";
  std::ofstream(fichier_entree, std::ios::binary) << entree;
  const std::string commande = std::string(TABRIN_ANALYSE) + " " + arguments + " < " +
                               fichier_entree + " 2>" + Dossier() + "tabrin_erreurs.txt";
  FILE* p = popen(commande.c_str(), "r");
  std::string sortie;
  char tampon[4096];
  size_t n;
  while ((n = fread(tampon, 1, sizeof tampon, p)) > 0) sortie.append(tampon, n);
  const int s = pclose(p);
  return {sortie, WIFEXITED(s) ? WEXITSTATUS(s) : -1};
}

std::string Erreurs() {
  std::ifstream f(Dossier() + "tabrin_erreurs.txt", std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(f), {});
}

class TabrinAnalyse : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    lexique::TWriter w;
    w.EcritEntier(2);
    w.EcritChaine("rosa");
    lexique::TDonneesLexicales(0, 1, " rose", "", "").Ecris(w);
    w.EcritChaine("et");
    lexique::TDonneesLexicales(30, -1, " et", "", "").Ecris(w);
    w.EcritEntier(1);
    w.EcritChaine("ma");
    w.EcritEntier(1);
    lexique::TDef(0, 1, 0x44).Ecris(w);
    const std::string deux_sections = w.Octets();
    w.EcritEntier(0);
    lexique_ = Dossier() + "tabrin_cli.lex";
    std::ofstream(lexique_, std::ios::binary) << w.Octets();
    coupe_ = Dossier() + "tabrin_cli_coupe.lex";
    std::ofstream(coupe_, std::ios::binary) << deux_sections;
    texte_ = Dossier() + "tabrin_cli.txt";
    std::ofstream(texte_, std::ios::binary) << "Rosam\tet rosa\\ uidet. Et";
  }
  // Nothing is left in the temporary folder: each test runs in a process
  // of its own, which writes these files under its pid.
  static void TearDownTestSuite() {
    for (const std::string& f : {lexique_, coupe_, texte_}) std::remove(f.c_str());
  }
  void TearDown() override {
    for (const char* f : {"tabrin_entree.txt", "tabrin_erreurs.txt", "tabrin_tube.txt",
                          "tabrin_sans_phrase.txt"})
      std::remove((Dossier() + f).c_str());
  }
  static inline std::string lexique_, coupe_, texte_;
  std::string Lex() const { return "--lexique " + lexique_; }
};

TEST_F(TabrinAnalyse, FormesEnArgumentsEtModes) {
  const TResultat r = Lance(Lex() + " rosam '' xyz");
  EXPECT_EQ(r.statut, 0);
  EXPECT_EQ(r.sortie,
            "rosam\n  rosa,  rose\n    accusatif f\xC3\xA9minin singulier\n\n"
            "\n"
            "xyz\nxyz ?\n\n");
  EXPECT_EQ(Lance(Lex() + " --mode 1 rosam").sortie, " rosa,  rose\n\n");
  EXPECT_EQ(Lance(Lex() + " --mode -3 rosam").sortie, "\n");
  EXPECT_EQ(Lance(Lex() + " --mode +0 rosa").sortie, "rosa\n rosa,  rose\n\n");
}

TEST_F(TabrinAnalyse, EntreeStandard) {
  EXPECT_EQ(Lance(Lex() + " --mode 1", "rosam\r\n\nrosa").sortie,
            " rosa,  rose\n\n\n rosa,  rose\n\n");
  EXPECT_EQ(Lance(Lex() + " --mode 1", "rosam\n").sortie, " rosa,  rose\n\n");
  EXPECT_EQ(Lance(Lex(), "").sortie, "");
  // UTF-8 input converted, accents and macrons folded, in arguments too;
  // --octets passes bytes through.
  EXPECT_EQ(Lance(Lex() + " --mode 0", "ros\xC3\xA9\n").sortie, "rose\nrose ?\n\n");
  EXPECT_EQ(Lance(Lex() + " --mode 1", "ros\xC4\x81m\n").sortie, " rosa,  rose\n\n");
  EXPECT_EQ(Lance(Lex() + " --mode 1 ros\xC4\x81m").sortie, " rosa,  rose\n\n");
  EXPECT_EQ(Lance(Lex() + " --mode 0 --octets", "ros\xE9\n").sortie, "ros\xE9\nros\xE9 ?\n\n");
  // A character without a Windows-1252 form is neither a letter nor "?";
  // a bad byte is read as its Windows-1252 character, as texts read it.
  EXPECT_EQ(Lance(Lex() + " --mode 0", "\xE4\xB8\x80\n").sortie, "\xC2\xA4\n\xC2\xA4 ?\n\n");
  EXPECT_EQ(Lance(Lex() + " --mode 0", "ros\xE9\n").sortie, "rose\nrose ?\n\n");
  EXPECT_EQ(Lance(Lex() + " --mode 1 ro\xEF\xAC\x81", "").sortie, "rofi ?\n\n");
}

TEST_F(TabrinAnalyse, StatsEtPhrases) {
  const TResultat s = Lance(Lex() + " --stats");
  EXPECT_EQ(s.statut, 0);
  EXPECT_NE(s.sortie.find("\n2 entr\xC3\xA9" "es\n1 d\xC3\xA9sinences\n0 formes"), std::string::npos);
  const TResultat p = Lance(Lex() + " --phrases " + texte_);
  EXPECT_EQ(p.statut, 0);
  // The text after the last final stop is a sentence too.
  EXPECT_EQ(p.sortie,
            "# Rosam\tet rosa\\ uidet\nRosam\t\\t\t1\t0\net\t \t7\t1\nrosa\t\\\\ \t10\t0\n"
            "uidet\t\t16\t1\n\n#  Et\nEt\t\t2\t1\n\n");
}

// Mode 4 and the paradigms read the counts beside the lexicon; --frequences
// writes them.
TEST_F(TabrinAnalyse, DictionnaireParadigmeEtFrequences) {
  const std::string frq = lexique_.substr(0, lexique_.size() - 4) + ".frq";
  std::ofstream(frq, std::ios::binary) << "rosa\tuita\t3\nrosa\n";
  const TResultat d = Lance(Lex() + " --mode 4 rosam");
  EXPECT_EQ(d.statut, 0);
  EXPECT_EQ(d.sortie, "rosam\n  rosa, f. : rose\n    accusatif f\xC3\xA9minin singulier\n\n");
  EXPECT_EQ(Erreurs(), "tabrin-analyse : fr\xC3\xA9quences : " + frq + ", ligne 2 : ligne illisible\n");
  std::remove(frq.c_str());
  const TResultat p = Lance(Lex() + " --paradigme Rosam");
  EXPECT_EQ(p.statut, 0);
  EXPECT_EQ(p.sortie,
            "rosa, f. : rose\n\n"
            "             singulier\n"
            "  nominatif  rosa\n"
            "  vocatif    rosa\n"
            "  accusatif  [rosam]\n");
  EXPECT_EQ(Erreurs(), "");
  EXPECT_EQ(Lance(Lex() + " --paradigme et").sortie, "et : et\n  (mot invariable)\n");
  EXPECT_EQ(Lance(Lex() + " --paradigme xyz").sortie, "xyz ?\n");
  const TResultat f = Lance(Lex() + " --frequences " + texte_);
  EXPECT_EQ(f.statut, 0);
  EXPECT_EQ(f.sortie,
            "# vedette\tmod\xC3\xA8le\tnombre : tabrin-analyse --frequences, 4 mots de 1 texte\n"
            "et\tinvaria\t2\nrosa\tuita\t2\n");
  EXPECT_EQ(Lance(Lex() + " --frequences /inexistant.txt").statut, 2);
  for (const char* usage : {"--frequences", "--paradigme", "--paradigme rosa rosam",
                            "--stats --frequences x"}) {
    const TResultat u = Lance(Lex() + " " + usage);
    EXPECT_EQ(u.statut, 2) << usage;
    EXPECT_NE(Erreurs().find("Usage"), std::string::npos) << usage;
  }
}

TEST_F(TabrinAnalyse, Echecs) {
  const TResultat a = Lance("--lexique /inexistant.lex rosam");
  EXPECT_EQ(a.statut, 1);
  EXPECT_EQ(a.sortie, "rosam\nrosam ?\n\n");
  // The loader's message, then the file and why.
  EXPECT_EQ(Erreurs(), "Lexique illisible ou absent.cr\xC3\xA9" "ation d'un nouveau lexique\n"
                       "/inexistant.lex : fichier absent\n");
  // Only section 3 failed: the endings stay, the lexicon is empty.
  const TResultat c = Lance("--lexique " + coupe_ + " --stats");
  EXPECT_EQ(c.statut, 1);
  EXPECT_NE(c.sortie.find("0 entr\xC3\xA9" "es\n1 d\xC3\xA9sinences"), std::string::npos);
  EXPECT_EQ(Lance("--lexique /inexistant.lex --phrases /inexistant.txt").statut, 2);
  for (const char* usage : {"--mode", "--mode x", "--mode 1x", "--lexique", "--phrases",
                            "--inconnue", "--stats rosa"}) {
    const TResultat u = Lance(Lex() + " " + usage);
    EXPECT_EQ(u.statut, 2) << usage;
    EXPECT_EQ(u.sortie, "") << usage;
    EXPECT_NE(Erreurs().find("Usage"), std::string::npos) << usage;
  }
}

// Exit status of tabrin-analyse ARGUMENTS run through /bin/sh with REDIRECTIONS.
int Statut(const std::string& arguments, const std::string& redirections) {
  const std::string commande = std::string(TABRIN_ANALYSE) + " " + arguments + " " + redirections +
                               " 2>" + Dossier() + "tabrin_erreurs.txt";
  const int s = std::system(commande.c_str());
  return WIFEXITED(s) ? WEXITSTATUS(s) : -1;
}

// Every mode checks its writes and the final flush.
TEST_F(TabrinAnalyse, ErreurDEcriture) {
  for (const std::string& arguments :
       {Lex() + " rosam", Lex() + " --stats", Lex() + " --phrases " + texte_, std::string("--help"),
        Lex() + " < " + texte_}) {
    EXPECT_EQ(Statut(arguments, ">/dev/full"), 2) << arguments;
    EXPECT_NE(Erreurs().find("tabrin-analyse : \xC3\xA9" "criture de la sortie impossible"),
              std::string::npos)
        << arguments << ": " << Erreurs();
  }
  EXPECT_EQ(Statut(Lex() + " rosam", ">/dev/null"), 0);
  // The run stops at the first failed write, without reading the rest of an
  // endless input.
  const int s = std::system(("yes rosam | timeout 20 " + std::string(TABRIN_ANALYSE) + " " +
                             Lex() + " >/dev/full 2>/dev/null")
                                .c_str());
  EXPECT_EQ(WIFEXITED(s) ? WEXITSTATUS(s) : -1, 2);
}

// A line of standard input is bounded: past 64 KiB without a line end the
// reading stops with an error, what came before being analysed.
TEST_F(TabrinAnalyse, LigneTropLongue) {
  const TResultat r = Lance(Lex() + " --mode 1", "rosam\n" + std::string(100000, '\0'));
  EXPECT_EQ(r.statut, 2);
  EXPECT_EQ(r.sortie, " rosa,  rose\n\n");
  EXPECT_EQ(Erreurs(),
            "tabrin-analyse : ligne 2 de l'entr\xC3\xA9" "e standard trop longue (plus de 65536 "
            "octets) : lecture arr\xC3\xAAt\xC3\xA9" "e\n");
  const TResultat juste = Lance(Lex() + " --mode 1", std::string(65536, 'a') + "\r\nrosam");
  EXPECT_EQ(juste.statut, 0) << Erreurs();
  EXPECT_TRUE(juste.sortie == std::string(65536, 'a') + " ?\n\n rosa,  rose\n\n");
}

// Input read in blocks: lines that straddle the end of a block, with LF or
// CR LF, read as each form given alone; empty lines and a last line without
// its LF too.
TEST_F(TabrinAnalyse, LignesAChevalSurLesBlocs) {
  const TResultat seules = Lance(Lex() + " --mode 2 rosam amo puellae rosa");
  ASSERT_EQ(seules.statut, 0) << Erreurs();
  const TResultat vide = Lance(Lex() + " --mode 2", "\n");
  std::string entree, attendue;
  for (int k = 0; entree.size() < 200000; ++k) {
    entree += k % 3 ? "rosam\namo\r\npuellae\n\nrosa\n" : "rosam\r\namo\npuellae\r\n\r\nrosa\n";
    attendue += seules.sortie.substr(0, seules.sortie.rfind("rosa\n")) + vide.sortie +
                seules.sortie.substr(seules.sortie.rfind("rosa\n"));
  }
  entree += "rosam";
  attendue += Lance(Lex() + " --mode 2 rosam").sortie;
  const TResultat r = Lance(Lex() + " --mode 2", entree);
  EXPECT_EQ(r.statut, 0) << Erreurs();
  EXPECT_TRUE(r.sortie == attendue);
  // From a pipe, read line by line: the same, and the line bound the same.
  for (const std::string& texte :
       {entree, std::string(65536, 'a') + "\r\nrosam", "rosam\n" + std::string(65537, 'a')}) {
    const TResultat fichier_lu = Lance(Lex() + " --mode 2", texte);
    const std::string fichier = Dossier() + "tabrin_tube.txt";
    std::ofstream(fichier, std::ios::binary) << texte;
    FILE* p = popen(("cat " + fichier + " | " + std::string(TABRIN_ANALYSE) + " " + Lex() +
                     " --mode 2 2>/dev/null")
                        .c_str(),
                    "r");
    std::string tube;
    char tampon[4096];
    for (size_t n; (n = fread(tampon, 1, sizeof tampon, p)) > 0;) tube.append(tampon, n);
    const int statut = pclose(p);
    EXPECT_EQ(WIFEXITED(statut) ? WEXITSTATUS(statut) : -1, fichier_lu.statut);
    EXPECT_TRUE(tube == fichier_lu.sortie) << texte.size();
  }
}

// A text that gives no sentence is said so, as the window does.
TEST_F(TabrinAnalyse, TexteSansPhrase) {
  struct Cas {
    const char* nom;
    std::string octets;
  } cas[] = {
      {"sans lettre", "12, 13 ; 14.\n"},
      {"vide", ""},
  };
  const std::string chemin = Dossier() + "tabrin_sans_phrase.txt";
  for (const Cas& c : cas) {
    std::ofstream(chemin, std::ios::binary) << c.octets;
    const TResultat r = Lance(Lex() + " --phrases " + chemin);
    EXPECT_EQ(r.statut, 2) << c.nom;
    EXPECT_EQ(r.sortie, "") << c.nom;
    EXPECT_EQ(Erreurs(), "tabrin-analyse : le texte " + chemin +
                             " ne contient aucune phrase : aucun mot n'y est \xC3\xA9"
                             "crit en lettres de A \xC3\xA0 Z.\n")
        << c.nom;
  }
}

// A text is decoded like the window's: UTF-16 with or without a mark,
// UTF-32 with one; other bytes holding a NUL are refused with the cause.
TEST_F(TabrinAnalyse, CodagesDuTexte) {
  const std::string chemin = Dossier() + "tabrin_sans_phrase.txt";
  for (const std::string& octets :
       {std::string("\xFF\xFER\0o\0s\0a\0.\0", 12), std::string("\0R\0o\0s\0a\0.", 10),
        std::string("\0\0\xFE\xFF\0\0\0R\0\0\0o\0\0\0s\0\0\0a", 20)}) {
    std::ofstream(chemin, std::ios::binary) << octets;
    const TResultat r = Lance(Lex() + " --phrases " + chemin);
    EXPECT_EQ(r.statut, 0) << Erreurs();
    EXPECT_EQ(r.sortie, "# Rosa\nRosa\t\t1\t0\n\n") << octets.size();
  }
  std::ofstream(chemin, std::ios::binary) << std::string("R\0\0\0o\0\0\0", 8);
  const TResultat r = Lance(Lex() + " --phrases " + chemin);
  EXPECT_EQ(r.statut, 2);
  EXPECT_EQ(r.sortie, "");
  EXPECT_EQ(Erreurs(), "tabrin-analyse : texte illisible : " + chemin + "\n" + chemin +
                           " : il contient un octet nul \xC3\xA0 la position 1 (compt\xC3\xA9"
                           "e depuis 0) : c'est sans doute de l'UTF-32 sans marque d'ordre des "
                           "octets ; enregistrez-le en UTF-8 ou en Windows-1252.\n");
}

// What the text warns of goes to the error stream, the sentences to the
// output: the run succeeds.
TEST_F(TabrinAnalyse, AvertissementsDuTexte) {
  std::string longue;
  for (int i = 0; i < 1001; ++i) longue += "a ";
  struct Cas {
    const char* nom;
    std::string octets;
    std::string avertissement;  // UTF-8, after "tabrin-analyse : TEXTE : "
    int phrases;
  } cas[] = {
      {"phrase de plus de 1000 mots", longue + ".",
       "Une phrase de plus de 1000 mots est coup\xC3\xA9" "e tous les 1000 mots : "
       "phrases 1 \xC3\xA0 2.",
       2},
      {"octet invalide en UTF-8", "Puella am\xC4\xAB" "cum amat. Caf\xE9 uidet.\n",
       "Ce texte est en UTF-8 sauf un octet invalide, lu en Windows-1252 : position 24 du "
       "fichier (compt\xC3\xA9" "e depuis 0).",
       2},
  };
  const std::string chemin = Dossier() + "tabrin_sans_phrase.txt";
  for (const Cas& c : cas) {
    std::ofstream(chemin, std::ios::binary) << c.octets;
    const TResultat r = Lance(Lex() + " --phrases " + chemin);
    EXPECT_EQ(r.statut, 0) << c.nom;
    EXPECT_EQ(Erreurs(), "tabrin-analyse : " + chemin + " : " + c.avertissement + "\n") << c.nom;
    size_t phrases = 0;
    for (size_t p = 0; (p = r.sortie.find("# ", p)) != std::string::npos; p += 2)
      phrases += p == 0 || r.sortie[p - 1] == '\n';
    EXPECT_EQ(phrases, static_cast<size_t>(c.phrases)) << c.nom;
  }
}

}  // namespace
