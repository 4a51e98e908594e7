// EcritLexique and EcritSorties: what they replace, what they refuse, what
// they leave behind.

#include <gtest/gtest.h>
#include <signal.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "compilateur/compilateur.h"
#include "lexique/ULex.h"

namespace fs = std::filesystem;

namespace {

// Tables of n entries, so that different n give different files.
lexique::TTablesLexicales Tables(int n) {
  lexique::TTablesLexicales t;
  t.Lexique = std::make_unique<lexique::TLexique>();
  for (int k = 0; k < n; ++k)
    t.Lexique->Ajoute("rosa" + std::to_string(k),
                      std::make_unique<lexique::TDonneesLexicales>(0, 1, "rose", "", ""));
  t.ListeDes = std::make_unique<lexique::TListeDes>();
  t.ListeIrreg = std::make_unique<lexique::TListeIrreg>();
  return t;
}

std::string Contenu(const fs::path& p) {
  std::ifstream f(p, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(f), {});
}

// While it lives, no file may grow past octets bytes, as on a full disk: a
// write past the limit fails (EFBIG) instead of raising SIGXFSZ.
class TDisquePlein {
 public:
  explicit TDisquePlein(rlim_t octets) : signal_(::signal(SIGXFSZ, SIG_IGN)) {
    ::getrlimit(RLIMIT_FSIZE, &limite_);
    rlimit petite = limite_;
    petite.rlim_cur = octets;
    pose_ = ::setrlimit(RLIMIT_FSIZE, &petite) == 0;
  }
  ~TDisquePlein() {
    ::setrlimit(RLIMIT_FSIZE, &limite_);
    ::signal(SIGXFSZ, signal_);
  }
  bool Pose() const { return pose_; }

 private:
  sighandler_t signal_;
  rlimit limite_{};
  bool pose_ = false;
};

class EcritLexique : public ::testing::Test {
 protected:
  void SetUp() override {
    dossier_ = fs::path(::testing::TempDir()) /
               ("ecriture_" + std::to_string(getpid()) + "_" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dossier_);
    fs::create_directories(dossier_);
  }
  void TearDown() override { fs::remove_all(dossier_); }

  bool Ecris(const lexique::TTablesLexicales& t, const std::string& sortie) {
    std::ostringstream m;
    const bool ok = compilateur::EcritLexique(t, sortie, m);
    messages_ = m.str();
    return ok;
  }
  // The paths that are no regular file, in the test's folder: a FIFO
  // "tube", a directory "dossier", a link "lien" to the file cible (which
  // holds "cible") and a dangling link "lien-mort".
  void CreeLesAutresFichiers(const fs::path& cible) {
    std::ofstream(cible) << "cible";
    ASSERT_EQ(::mkfifo((dossier_ / "tube").c_str(), 0644), 0);
    fs::create_directory(dossier_ / "dossier");
    fs::create_symlink(cible, dossier_ / "lien");
    fs::create_symlink(dossier_ / "absent", dossier_ / "lien-mort");
  }
  // The names in the test's folder: no temporary file may stay there.
  std::set<std::string> Noms() const {
    std::set<std::string> n;
    for (const auto& e : fs::directory_iterator(dossier_)) n.insert(e.path().filename().string());
    return n;
  }

  fs::path dossier_;
  std::string messages_;
};

TEST_F(EcritLexique, RemplaceUnFichierOrdinaire) {
  const fs::path sortie = dossier_ / "x.lex";
  std::ofstream(sortie) << "ancien";
  fs::permissions(sortie, fs::perms(0640));
  ASSERT_TRUE(Ecris(Tables(2), sortie.string())) << messages_;
  EXPECT_EQ(Contenu(sortie), lexique::OctetsDuLexique(Tables(2).Vue()));
  EXPECT_EQ(fs::status(sortie).permissions(), fs::perms(0640));
  EXPECT_EQ(Noms(), std::set<std::string>{"x.lex"});
  ASSERT_TRUE(Ecris(Tables(1), (dossier_ / "nouveau.lex").string())) << messages_;
  EXPECT_EQ(fs::status(dossier_ / "nouveau.lex").permissions(), fs::perms(0644));
}

// A FIFO, a directory or a link at the output path stays what it is (a
// device takes the same path, not tried here: /dev/null is the machine's),
// and nothing is left beside it.
TEST_F(EcritLexique, RefuseCeQuiNEstPasUnFichierOrdinaire) {
  const fs::path cible = dossier_ / "cible.lex";
  ASSERT_NO_FATAL_FAILURE(CreeLesAutresFichiers(cible));
  const std::set<std::string> avant = Noms();
  struct Cas {
    std::string sortie;
    fs::file_type type;
  } cas[] = {
      {(dossier_ / "tube").string(), fs::file_type::fifo},
      {(dossier_ / "dossier").string(), fs::file_type::directory},
      {(dossier_ / "lien").string(), fs::file_type::symlink},
      {(dossier_ / "lien-mort").string(), fs::file_type::symlink},
  };
  for (const Cas& c : cas) {
    EXPECT_FALSE(Ecris(Tables(1), c.sortie)) << c.sortie;
    EXPECT_NE(messages_.find(c.sortie + " existe et n'est pas un fichier ordinaire"),
              std::string::npos)
        << messages_;
    EXPECT_EQ(fs::symlink_status(c.sortie).type(), c.type) << c.sortie;
  }
  EXPECT_EQ(Contenu(cible), "cible");
  EXPECT_FALSE(fs::exists(dossier_ / "absent"));
  EXPECT_EQ(Noms(), avant);

  EXPECT_FALSE(Ecris(Tables(1), ""));
  EXPECT_EQ(messages_, "tabrin-lex : chemin de sortie vide\n");
  EXPECT_FALSE(Ecris(Tables(1), (dossier_ / "absent" / "x.lex").string()));
  EXPECT_NE(messages_.find("impossible de créer un fichier temporaire"), std::string::npos)
      << messages_;
}

// A write that fails (here past the file size limit, as on a full disk)
// leaves the old lexicon and no temporary file.
TEST_F(EcritLexique, EchecDEcritureNeLaisseRien) {
  const fs::path sortie = dossier_ / "x.lex";
  std::ofstream(sortie) << "ancien";
  bool ecrit;
  {
    TDisquePlein plein(64);
    ASSERT_TRUE(plein.Pose());
    ecrit = Ecris(Tables(50), sortie.string());
  }
  EXPECT_FALSE(ecrit);
  EXPECT_NE(messages_.find("impossible d'écrire"), std::string::npos) << messages_;
  EXPECT_NE(messages_.find("lexique non écrit"), std::string::npos) << messages_;
  EXPECT_EQ(Contenu(sortie), "ancien");
  EXPECT_EQ(Noms(), std::set<std::string>{"x.lex"});
}

// Compilers writing the same output at once each succeed, and the file is
// always one of the whole lexicons.
TEST_F(EcritLexique, EcrituresSimultanees) {
  const std::string sortie = (dossier_ / "x.lex").string();
  constexpr int kFils = 4;
  std::vector<lexique::TTablesLexicales> tables;
  std::set<std::string> possibles;
  for (int k = 0; k < kFils; ++k) {
    tables.push_back(Tables(200 + k));
    possibles.insert(lexique::OctetsDuLexique(tables.back().Vue()));
  }
  std::vector<int> reussites(kFils, 0);
  std::vector<std::thread> fils;
  for (int k = 0; k < kFils; ++k)
    fils.emplace_back([&, k] {
      for (int fois = 0; fois < 20; ++fois) {
        std::ostringstream m;
        reussites[k] += compilateur::EcritLexique(tables[k], sortie, m);
      }
    });
  for (std::thread& f : fils) f.join();
  for (int k = 0; k < kFils; ++k) EXPECT_EQ(reussites[k], 20) << k;
  EXPECT_EQ(possibles.count(Contenu(sortie)), 1u);
  EXPECT_EQ(Noms(), std::set<std::string>{"x.lex"});
}

// A bilan of n variants.
compilateur::TBilan Variantes(int n) {
  compilateur::TBilan b;
  for (int k = 0; k < n; ++k) b.Variantes.emplace_back("uariante" + std::to_string(k), "uia");
  return b;
}

// The variants file follows the lexicon's rules, and neither output is
// replaced unless both were written whole.
TEST_F(EcritLexique, VariantesAuxMemesRegles) {
  const fs::path sortie = dossier_ / "x.lex";
  const fs::path cible = dossier_ / "cible.tsv";
  ASSERT_NO_FATAL_FAILURE(CreeLesAutresFichiers(cible));
  auto ecris = [&](const std::string& variantes) {
    std::ofstream(sortie) << "ancien";
    std::ostringstream m;
    const bool ok = compilateur::EcritSorties(Tables(1), sortie.string(), Variantes(3),
                                              variantes, m);
    messages_ = m.str();
    return ok;
  };
  std::ofstream(sortie) << "ancien";
  const std::set<std::string> avant = Noms();
  for (const char* nom : {"tube", "dossier", "lien", "lien-mort"}) {
    const std::string variantes = (dossier_ / nom).string();
    const fs::file_type type = fs::symlink_status(variantes).type();
    EXPECT_FALSE(ecris(variantes)) << nom;
    EXPECT_NE(messages_.find(variantes + " existe et n'est pas un fichier ordinaire"),
              std::string::npos)
        << messages_;
    EXPECT_NE(messages_.find("lexique et variantes non écrits"), std::string::npos) << messages_;
    EXPECT_EQ(fs::symlink_status(variantes).type(), type) << nom;
    EXPECT_EQ(Contenu(sortie), "ancien") << nom;
  }
  EXPECT_EQ(Contenu(cible), "cible");
  EXPECT_FALSE(fs::exists(dossier_ / "absent"));
  EXPECT_EQ(Noms(), avant);

  const fs::path variantes = dossier_ / "v.tsv";
  ASSERT_TRUE(ecris(variantes.string())) << messages_;
  EXPECT_EQ(Contenu(sortie), lexique::OctetsDuLexique(Tables(1).Vue()));
  EXPECT_EQ(Contenu(variantes), "uariante0\tuia\nuariante1\tuia\nuariante2\tuia\n");
}

// A variants file that cannot be written whole (here past the file size
// limit, as on a full disk) leaves both old files, with the cause.
TEST_F(EcritLexique, VariantesSurUnDisquePlein) {
  const fs::path sortie = dossier_ / "x.lex";
  const fs::path variantes = dossier_ / "v.tsv";
  std::ofstream(sortie) << "ancien";
  std::ofstream(variantes) << "anciennes";
  ASSERT_LT(lexique::OctetsDuLexique(Tables(1).Vue()).size(), 256u);
  std::ostringstream m;
  bool ecrit;
  {
    TDisquePlein plein(256);
    ASSERT_TRUE(plein.Pose());
    ecrit = compilateur::EcritSorties(Tables(1), sortie.string(), Variantes(100),
                                      variantes.string(), m);
  }
  EXPECT_FALSE(ecrit);
  EXPECT_NE(m.str().find("impossible d'écrire " + variantes.string() + ".tmp."),
            std::string::npos)
      << m.str();
  EXPECT_NE(m.str().find("(fichier trop grand) : lexique et variantes non écrits"),
            std::string::npos)
      << m.str();
  EXPECT_EQ(Contenu(sortie), "ancien");
  EXPECT_EQ(Contenu(variantes), "anciennes");
  EXPECT_EQ(Noms(), (std::set<std::string>{"v.tsv", "x.lex"}));
}

// The temporary files of compiles that died (kill -9) are removed by the
// next compile to the same output; those of a compile still writing (it
// holds a lock on its file), and those of other outputs, stay.
TEST_F(EcritLexique, ProvisoiresDesCompilationsMortesRetires) {
  const fs::path sortie = dossier_ / "x.lex";
  for (const char* nom : {"x.lex.tmp.AbC123", "x.lex.tmp.Zz9876", "y.lex.tmp.QwErTy",
                          "x.lex.tmp.notes", "x.lex.tmp.zzzzzz.1"})
    std::ofstream(dossier_ / nom) << "reste";
  const int vivant = ::open((dossier_ / "x.lex.tmp.Zz9876").c_str(), O_RDONLY);
  ASSERT_GE(vivant, 0);
  ASSERT_EQ(::flock(vivant, LOCK_SH), 0);
  ASSERT_TRUE(Ecris(Tables(1), sortie.string())) << messages_;
  ::close(vivant);
  EXPECT_EQ(Noms(), (std::set<std::string>{"x.lex", "x.lex.tmp.Zz9876", "y.lex.tmp.QwErTy",
                                           "x.lex.tmp.notes", "x.lex.tmp.zzzzzz.1"}));
}

}  // namespace
