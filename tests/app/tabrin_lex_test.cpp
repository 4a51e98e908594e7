// Runs the real tabrin-lex: its arguments, exit statuses and output file.
// What it compiles is tested on the compiler library itself.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace fs = std::filesystem;

namespace {

// Each test runs the tabrin-lex binary through the shell on a small source folder and checks what
// a caller can observe: exit status, stderr text and the files left behind. SetUp builds a folder
// that compiles, a test may then alter it with Ecris, and Lance runs the program and keeps its
// stderr for the assertions that follow. Where stdout itself matters, the tests call std::system
// directly. In these cases status 1 goes with refused sources or output files, 2 with bad
// arguments or a failed write to stdout.
class TabrinLex : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps parallel test processes apart; tests within one process share this
    // path, so leftovers are removed first.
    dossier_ = fs::path(::testing::TempDir()) / ("tabrin_lex_" + std::to_string(getpid()));
    fs::remove_all(dossier_);
    for (const char* d : {"desinences", "irreguliers", "lexique"})
      fs::create_directories(dossier_ / d);
    // One ending and one entry of the same model, uita, are enough to compile; that single entry
    // is the "1 entrées" StatutsDeSortie expects.
    Ecris("desinences/uita.txt", "uita\tam\t1\taccusatif singulier\n");
    Ecris("lexique/base.txt", "rosa\tuita\tf\t\t\trose\n");
  }
  void TearDown() override { fs::remove_all(dossier_); }

  void Ecris(const std::string& nom, const std::string& texte) {
    // The temporary stream closes at the end of the statement, so the text is on disk before the
    // program runs. An existing file is replaced.
    std::ofstream(dossier_ / nom, std::ios::binary) << texte;
  }

  // Exit status of tabrin-lex ARGUMENTS; its stderr in erreurs_.
  int Lance(const std::string& arguments) {
    const std::string err = (dossier_ / "err.txt").string();
    // The shell splits the arguments, so a test passes an empty one as ''. The redirection
    // truncates err.txt, so erreurs_ holds the last run only.
    const std::string cmd = std::string(TABRIN_LEX) + " " + arguments + " 2>" + err + " >/dev/null";
    const int s = std::system(cmd.c_str());
    std::ifstream f(err);
    erreurs_.assign(std::istreambuf_iterator<char>(f), {});
    // -1 lies outside the 0 to 255 of real exit statuses, so an abnormal end matches no expected
    // value.
    return WIFEXITED(s) ? WEXITSTATUS(s) : -1;
  }

  fs::path dossier_;
  std::string erreurs_;
};

TEST_F(TabrinLex, StatutsDeSortie) {
  const std::string sortie = (dossier_ / "sortie.lex").string();
  EXPECT_EQ(Lance(dossier_.string() + " " + sortie), 0) << erreurs_;
  EXPECT_NE(erreurs_.find("tabrin-lex : 1 entrées"), std::string::npos) << erreurs_;
  EXPECT_TRUE(fs::is_regular_file(sortie));
  EXPECT_FALSE(fs::exists(sortie + ".tmp"));

  EXPECT_EQ(Lance(""), 2);
  EXPECT_NE(erreurs_.find("Usage : tabrin-lex"), std::string::npos);
  EXPECT_EQ(Lance("--inconnue " + dossier_.string() + " " + sortie), 2);
  EXPECT_EQ(Lance("--help"), 0);

  // Without this, the file from the first run would still be there and the last check would fail.
  fs::remove(sortie);
  Ecris("lexique/base.txt", "rosa\tuitta\tf\t\t\trose\n");
  EXPECT_EQ(Lance(dossier_.string() + " " + sortie), 1);
  EXPECT_NE(erreurs_.find("base.txt:1: modèle inconnu"), std::string::npos) << erreurs_;
  EXPECT_NE(erreurs_.find("lexique non écrit"), std::string::npos) << erreurs_;
  EXPECT_FALSE(fs::exists(sortie));
}

TEST_F(TabrinLex, SortieQuiNEstPasUnFichierOrdinaire) {
  const fs::path tube = dossier_ / "tube";
  ASSERT_EQ(::mkfifo(tube.c_str(), 0644), 0);
  EXPECT_EQ(Lance(dossier_.string() + " " + tube.string()), 1);
  EXPECT_NE(erreurs_.find("n'est pas un fichier ordinaire"), std::string::npos) << erreurs_;
  // symlink_status neither opens the pipe nor follows links: it shows the pipe was not replaced by
  // a regular file.
  EXPECT_EQ(fs::symlink_status(tube).type(), fs::file_type::fifo);
  for (const auto& e : fs::directory_iterator(dossier_))
    EXPECT_EQ(e.path().string().find(".tmp"), std::string::npos) << e.path();

  EXPECT_EQ(Lance(dossier_.string() + " ''"), 2);
  EXPECT_NE(erreurs_.find("tabrin-lex : chemin de sortie vide\nUsage"), std::string::npos)
      << erreurs_;
  EXPECT_EQ(Lance("'' " + (dossier_ / "x.lex").string()), 2);
  EXPECT_FALSE(fs::exists(dossier_ / "x.lex"));
}

TEST_F(TabrinLex, ErreurDEcritureSurLaSortieStandard) {
  for (const char* option : {"--help", "--version", "--modeles"}) {
    // Lance would append its own >/dev/null, and the later redirection wins over /dev/full, where
    // every write fails for lack of space.
    const int s = std::system(
        (std::string(TABRIN_LEX) + " " + option + " >/dev/full 2>/dev/null").c_str());
    EXPECT_EQ(WIFEXITED(s) ? WEXITSTATUS(s) : -1, 2) << option;
  }
}

// --variantes FICHIER: a link there is left as it is, and the lexicon is
// not written either.
TEST_F(TabrinLex, VariantesVersUnLien) {
  const fs::path cible = dossier_ / "cible.tsv";
  std::ofstream(cible) << "cible";
  fs::create_symlink(cible, dossier_ / "lien");
  const std::string sortie = (dossier_ / "sortie.lex").string();
  EXPECT_EQ(Lance("--variantes " + (dossier_ / "lien").string() + " " + dossier_.string() + " " +
                  sortie),
            1);
  EXPECT_NE(erreurs_.find("n'est pas un fichier ordinaire"), std::string::npos) << erreurs_;
  EXPECT_FALSE(fs::exists(sortie));
  std::ifstream f(cible);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(f), {}), "cible");
  EXPECT_EQ(Lance("--variantes '' " + dossier_.string() + " " + sortie), 2);
}

// The scripts of tools/ read the table of the models from tools/modeles.tsv:
// it must be what tabrin-lex --modeles prints.
TEST_F(TabrinLex, TableDesModelesDesOutils) {
  const std::string sortie = (dossier_ / "modeles.tsv").string();
  ASSERT_EQ(std::system((std::string(TABRIN_LEX) + " --modeles >" + sortie).c_str()), 0);
  auto lit = [](const std::string& chemin) {
    std::ifstream f(chemin, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), {});
  };
  const std::string table = lit(sortie);
  // lit returns an empty string for a file it cannot open; requiring a known row keeps two empty
  // tables from passing as equal.
  EXPECT_NE(table.find("\n9\tmanus\t0\tus\tvedette\tradices\t0x00000041\n"), std::string::npos)
      << table;
  EXPECT_EQ(table, lit(TABRIN_MODELES_TSV))
      << "tools/modeles.tsv differs: write it anew with tabrin-lex --modeles > tools/modeles.tsv";
}

}  // namespace
