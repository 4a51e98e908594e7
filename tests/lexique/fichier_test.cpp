// Opening and reading files: only regular files, never blocking, bounded in
// size, a shared lock for the lexicon and none elsewhere, and every refusal
// saying which file and why.

#include "lexique/fichier.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "lexique/ULex.h"
#include "lexique/erreurs.h"
#include "lexique/flux.h"

namespace lexique {
namespace {

// Records each message as the window shows it, the cause on a second line.
class TNotes : public TNotification {
 public:
  void Information(const std::string& m) override { messages.push_back(m); }
  void InformationAvecCause(const std::string& m, const std::string& cause) override {
    messages.push_back(m + "\n" + cause);
  }
  std::vector<std::string> messages;
};

// A lexicon of one entry, one ending and no irregular form.
std::string PetitLexique() {
  TWriter w;
  w.EcritEntier(1);
  w.EcritChaine("rosa");
  TDonneesLexicales(0, 1, "rose", "", "").Ecris(w);
  w.EcritEntier(1);
  w.EcritChaine("ma");
  w.EcritEntier(1);
  TDef(0, 1, 0x44).Ecris(w);
  w.EcritEntier(0);
  return w.Octets();
}

// Another open file description of the file, holding a flock: it stands
// for another program (flock locks belong to open file descriptions, so it
// conflicts with the loader's own opening in this process).
class TAutreProgramme {
 public:
  TAutreProgramme(const std::string& chemin, int verrou)
      : fd_(open(chemin.c_str(), O_RDONLY)) {
    EXPECT_GE(fd_, 0);
    EXPECT_EQ(flock(fd_, verrou | LOCK_NB), 0);
  }
  ~TAutreProgramme() { close(fd_); }
  TAutreProgramme(const TAutreProgramme&) = delete;
  TAutreProgramme& operator=(const TAutreProgramme&) = delete;

 private:
  int fd_;
};

class Fichiers : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string modele = ::testing::TempDir() + "tabrin_fichier_XXXXXX";
    ASSERT_NE(mkdtemp(modele.data()), nullptr);
    dossier_ = modele + "/";
  }
  void TearDown() override { std::filesystem::remove_all(dossier_); }

  std::string Chemin(const std::string& nom) const { return dossier_ + nom; }
  std::string Ecris(const std::string& nom, const std::string& octets) const {
    std::ofstream(Chemin(nom), std::ios::binary) << octets;
    return Chemin(nom);
  }
  // A sparse file of taille bytes that starts with debut.
  std::string Creux(const std::string& nom, uint64_t taille,
                    const std::string& debut = {}) const {
    const std::string chemin = Ecris(nom, debut);
    EXPECT_EQ(truncate(chemin.c_str(), static_cast<off_t>(taille)), 0);
    return chemin;
  }
  std::string Tube(const std::string& nom) const {
    EXPECT_EQ(mkfifo(Chemin(nom).c_str(), 0600), 0);
    return Chemin(nom);
  }

  std::string dossier_;
};

// The cause of LitFichier's refusal, or "lu" when it reads.
std::string Refus(const std::string& chemin,
                  uint64_t limite = kTailleMaxTexte) {
  try {
    (void)LitFichier(chemin, limite);
    return "lu";
  } catch (const EOuverture& e) {
    EXPECT_EQ(std::string(e.what()),
              "Impossible d'ouvrir le fichier " + chemin);
    EXPECT_EQ(e.Chemin(), chemin);
    EXPECT_EQ(e.Detail(), chemin + " : " + e.Cause());
    return e.Cause();
  }
}

TEST_F(Fichiers, LitFichierRefuseCeQuiNEstPasUnFichierOrdinaireSansBloquer) {
  const struct {
    std::string chemin, cause;
  } cas[] = {
      // With no writer, a blocking open of a FIFO never returns.
      {Tube("tube"), "ce n'est pas un fichier ordinaire (tube nomm\xE9)"},
      // Endless: read until memory runs out if it were read.
      {"/dev/zero", "ce n'est pas un fichier ordinaire (p\xE9riph\xE9rique)"},
      {dossier_, "ce n'est pas un fichier ordinaire (dossier)"},
      {Chemin("absent.txt"), "fichier absent"},
      {Chemin("absent/texte.txt"), "fichier absent"},
      {Ecris("fichier", "x") + "/texte.txt",
       "un \xE9l\xE9ment du chemin n'est pas un dossier"},
  };
  for (const auto& c : cas) EXPECT_EQ(Refus(c.chemin), c.cause) << c.chemin;
}

TEST_F(Fichiers, LitFichierRefuseAuDelaDeLaLimiteSansLire) {
  const std::string dix = Ecris("dix", "0123456789");
  EXPECT_EQ(Refus(dix, 10), "lu");
  EXPECT_EQ(Refus(dix, 9), "fichier trop volumineux : 10 octets, au plus 9");
  // The default limit of a text, on a sparse file that takes no room.
  const std::string gros = Creux("gros.txt", kTailleMaxTexte + 1);
  EXPECT_EQ(Refus(gros),
            "fichier trop volumineux : 67108865 octets, au plus 67108864");
  EXPECT_EQ(LitFichier(Ecris("juste", "abc\r\ndef")), "abc\r\ndef");
}

// Texts, settings and word lists are read with no lock: a program that
// holds one on them, even an exclusive one, does not stop the reading.
TEST_F(Fichiers, LitFichierNePrendAucunVerrou) {
  const std::string chemin = Ecris("texte.txt", "Rosam uidet.");
  TAutreProgramme autre(chemin, LOCK_EX);
  EXPECT_EQ(LitFichier(chemin), "Rosam uidet.");
}

TEST_F(Fichiers, VerrouPartageEntreLecteursRefuseParUnEcrivain) {
  const std::string chemin = Ecris("l.lex", "abc");
  {
    TAutreProgramme lecteur(chemin, LOCK_SH);
    TFichierLu a(chemin, TVerrou::Partage, 100);
    TFichierLu b(chemin, TVerrou::Partage, 100);
    EXPECT_EQ(a.Taille(), 3u);
  }
  TAutreProgramme ecrivain(chemin, LOCK_EX);
  try {
    TFichierLu f(chemin, TVerrou::Partage, 100);
    ADD_FAILURE() << "opened while a writer holds it";
  } catch (const EOuverture& e) {
    EXPECT_EQ(e.Cause(), kCauseEnEcriture);
  }
  TFichierLu sans(chemin, TVerrou::Aucun, 100);
}

// While one program loads the lexicon, another loads it too (a window
// started while an analyser runs, two windows started together).
TEST_F(Fichiers, DeuxChargementsEnMemeTemps) {
  const std::string chemin = Ecris("dorvantica.lex", PetitLexique());
  TAutreProgramme premier(chemin, LOCK_SH);
  TTablesLexicales t;
  TNotes n;
  EXPECT_TRUE(ChargeLexique(chemin, t, n));
  EXPECT_TRUE(n.messages.empty());
  EXPECT_EQ(t.Lexique->Compte(), 1);
  EXPECT_EQ(t.ListeDes->Compte(), 1);
}

// After kLexiqueIllisible, one line: the path and why.
TEST_F(Fichiers, ChargeLexiqueDitQuelFichierEtPourquoi) {
  const std::string bon = Ecris("bon.lex", PetitLexique());
  struct TCas {
    std::string chemin, cause;
  };
  std::vector<TCas> cas = {
      {Chemin("absent.lex"), "fichier absent"},
      {Tube("tube.lex"), "ce n'est pas un fichier ordinaire (tube nomm\xE9)"},
      {dossier_, "ce n'est pas un fichier ordinaire (dossier)"},
      // A 7-byte header claiming a 2 GiB string inside a 2 GiB sparse file:
      // refused for its size before any of it is read.
      {Creux("creux.lex", uint64_t{2} << 30,
             std::string("\x02\x01\x0C\xFF\xFF\xFF\x7F", 7)),
       "fichier trop volumineux : 2147483648 octets, au plus 268435456"},
      {Creux("juste_trop.lex", kTailleMaxLexique + 1),
       "fichier trop volumineux : 268435457 octets, au plus 268435456"},
      {Ecris("vide.lex", ""),
       "fichier endommag\xE9 \xE0 l'octet 0 (donn\xE9"
       "es coup\xE9"
       "es ou longueur impossible)"},
      {Ecris("tag.lex", std::string("\x02\x00\x13", 3)),
       "fichier endommag\xE9 \xE0 l'octet 3 (valeur d'un type inattendu)"},
      {Ecris("double.lex", std::string("\x02\x00\x02\x02\x06\x01"
                                       "a\x02\x00\x06\x01"
                                       "A\x02\x00",
                                       14)),
       "fichier endommag\xE9 \xE0 l'octet 14 (terminaison en double)"},
      // Keys out of order: the repeated one ends at byte 14, before the
      // last key.
      {Ecris("double-desordre.lex", std::string("\x02\x00\x02\x03\x06\x01"
                                                "b\x02\x00\x06\x01"
                                                "B\x02\x00\x06\x01"
                                                "a\x02\x00",
                                                19)),
       "fichier endommag\xE9 \xE0 l'octet 14 (terminaison en double)"},
      {Ecris("coupe.lex", PetitLexique().substr(0, 12)),
       "fichier endommag\xE9 \xE0 l'octet 12 (donn\xE9"
       "es coup\xE9"
       "es ou longueur impossible)"},
  };
  for (const TCas& c : cas) {
    TTablesLexicales t;
    TNotes n;
    EXPECT_FALSE(ChargeLexique(c.chemin, t, n)) << c.chemin;
    EXPECT_EQ(n.messages,
              std::vector<std::string>{std::string(kLexiqueIllisible) + "\n" +
                                       c.chemin + " : " + c.cause})
        << c.chemin;
    EXPECT_EQ(t.Lexique->Compte() + t.ListeIrreg->Compte(), 0) << c.chemin;
  }
  {
    TAutreProgramme ecrivain(bon, LOCK_EX);
    TTablesLexicales t;
    TNotes n;
    EXPECT_FALSE(ChargeLexique(bon, t, n));
    EXPECT_EQ(n.messages,
              std::vector<std::string>{std::string(kLexiqueIllisible) + "\n" +
                                       bon + " : " + kCauseEnEcriture});
  }
  // The loader keeps no lock once done: a writer may take one.
  TTablesLexicales t;
  TNotes n;
  EXPECT_TRUE(ChargeLexique(bon, t, n));
  TAutreProgramme ecrivain(bon, LOCK_EX);
}

}  // namespace
}  // namespace lexique
