#include "texte/mots.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <fstream>
#include <string>
#include <unordered_map>
#include <vector>

#include "lexique/casse.h"
#include "lexique/erreurs.h"
#include "tests/allocations.h"
#include "tests/efface.h"
#include "tests/fabrique.h"

namespace texte {
namespace {

using tests::TTablesTest;

// Each sentence of the text followed by "|" and its final mark.
std::vector<std::string> Phrases(const std::string& octets) {
  const TTexte t = TTexte::DepuisOctets(octets);
  std::vector<std::string> p;
  for (int i = 0; i < t.Compte(); ++i)
    p.push_back(std::string(t.Phrase(i)) + "|" + std::string(t.MarqueFinale(i)));
  return p;
}

TEST(TTexte, Decoupage) {
  struct Cas {
    const char* texte;
    std::vector<std::string> phrases;
  } cas[] = {
      {"Tum M. Tullius dixit.", {"Tum M. Tullius dixit|."}},
      {"Cn. Pompeius venit.", {"Cn|.", " Pompeius venit|."}},
      {"a.bc.", {"a.bc|."}},  // a mark at position 2 never ends a sentence
      {"Cur me uocas?", {"Cur me uocas|?"}},
      // Marks that follow the end are kept with it: the second closes
      // nothing, the third leads the next sentence and belongs to no word.
      {"Venit!? Abiit.", {"Venit|!?", " Abiit|."}},
      {"Dixit... Tum abiit.", {"Dixit|...", ". Tum abiit|."}},
      {"Gallia est\r\nomnis.", {"Gallia est omnis|."}},
      {"a\n\nbc.", {"a  bc|."}},
      {"Roma est.\0Alia.", {"Roma est|."}},
      // The text after the last end is a sentence without a mark, when it
      // holds a letter.
      {"Gallia est omnis divisa", {"Gallia est omnis divisa|"}},
      {"Gallia est. Omnis divisa", {"Gallia est|.", " Omnis divisa|"}},
      {"Gallia\rest\nomnis\r\n", {"Gallia est omnis|"}},
      {"Gallia est. \r\n 12 ; \r\n", {"Gallia est|."}},
      {"", {}},
  };
  for (const Cas& c : cas) EXPECT_EQ(Phrases(c.texte), c.phrases) << c.texte;
  EXPECT_EQ(Phrases(std::string("Roma est.\0Alia.", 15)), std::vector<std::string>{"Roma est|."});
}

// n words "a", each followed by a blank.
std::string Mots(int n) {
  std::string s;
  for (int i = 0; i < n; ++i) s += "a ";
  return s;
}

int CompteMots(std::string_view p) {
  int n = 0;
  for (size_t i = 0; i < p.size(); ++i)
    n += lexique::EstLettreAscii(p[i]) && (i == 0 || !lexique::EstLettreAscii(p[i - 1]));
  return n;
}

// A sentence of more than kMotsMaxPhrase words is cut where the bound
// falls, the learner is told, and no text is lost.
TEST(TTexte, PhrasesTropLongues) {
  static_assert(kMotsMaxPhrase == 1000, "the cases count in thousands");
  struct Cas {
    const char* nom;
    std::string texte;
    std::vector<int> mots;  // the words of each sentence
    std::vector<std::string> avertissements;
  } cas[] = {
      {"1000 mots", Mots(1000) + ".", {1000}, {}},
      {"1001 mots", Mots(1001) + ".", {1000, 1},
       {"Une phrase de plus de 1000 mots est coup\xE9" "e tous les 1000 mots : "
        "phrases 1 \xE0 2."}},
      {"2500 mots sans fin", Mots(2500), {1000, 1000, 500},
       {"Une phrase de plus de 1000 mots est coup\xE9" "e tous les 1000 mots : "
        "phrases 1 \xE0 3."}},
      {"deux longues", "Breuis. " + Mots(2001) + ". Media. " + Mots(1001) + ".",
       {1, 1000, 1000, 1, 1, 1000, 1},
       {"2 phrases de plus de 1000 mots sont coup\xE9" "es tous les 1000 mots, "
        "la premi\xE8re en phrases 2 \xE0 4."}},
  };
  for (const Cas& c : cas) {
    const TTexte t = TTexte::DepuisOctets(c.texte);
    std::vector<int> mots;
    std::string recoupe;
    for (int i = 0; i < t.Compte(); ++i) {
      mots.push_back(CompteMots(t.Phrase(i)));
      recoupe += std::string(t.Phrase(i)) + std::string(t.MarqueFinale(i));
      // A piece ends where the next begins, without a mark.
      EXPECT_EQ(t.Coupee(i), t.MarqueFinale(i).empty() && i + 1 < t.Compte()) << c.nom << i;
    }
    EXPECT_EQ(mots, c.mots) << c.nom;
    EXPECT_EQ(t.Avertissements(), c.avertissements) << c.nom;
    std::string sans_blancs = c.texte;
    std::erase(sans_blancs, ' ');
    std::erase(recoupe, ' ');
    EXPECT_EQ(recoupe, sans_blancs) << c.nom;
  }
}

// The sentences of a text with one huge sentence are built one after the
// other within a small multiple of the text: each word with its analyses
// takes hundreds of bytes, a whole sentence of them hundreds of times the
// text.
TEST(TTexte, MemoireDUneImmensePhrase) {
  const std::string octets = Mots(300000) + ".";
  TTablesTest tables;
  tests::RemetPic();
  const long long avant = tests::OctetsEnUsage();
  TTexte t = TTexte::DepuisOctets(octets);
  do {
    (void)t.PhraseCourante(tables.Vue());
  } while (t.PhraseSuivante());
  EXPECT_LT(tests::Pic() - avant, 8 * static_cast<long long>(octets.size()));
  EXPECT_EQ(t.Compte(), 300);
}

TEST(TTexte, PhraseSuivanteEtFichier) {
  const std::string chemin = ::testing::TempDir() + "tabrin_texte_" + std::to_string(getpid()) + ".txt";
  std::ofstream(chemin, std::ios::binary) << "Una est. Altera est.";
  const tests::TEfface efface{chemin};
  TTexte t(chemin);
  TTablesTest tables;
  EXPECT_EQ(t.Courante, 0);
  EXPECT_EQ(t.PhraseCourante(tables.Vue())->Mot(0).Forme, "Una");
  EXPECT_TRUE(t.PhraseSuivante());
  EXPECT_FALSE(t.PhraseSuivante());
  // The failed advance still moves the cursor, one past the last sentence, so asking for the
  // current sentence then throws.
  EXPECT_EQ(t.Courante, 2);
  EXPECT_THROW((void)t.PhraseCourante(tables.Vue()), std::out_of_range);
  EXPECT_THROW(TTexte("/inexistant/texte.txt"), lexique::EOuverture);
}

TEST(TPhrase, MotsSuitesEtPositions) {
  TTablesTest t;
  TPhrase p("Arma virumque cano, ", t.Vue());
  ASSERT_EQ(p.Compte(), 3);
  EXPECT_EQ(p.Mot(0).Suite, " ");
  EXPECT_EQ(p.Mot(1).Position, 6);
  EXPECT_EQ(p.Mot(2).Suite, ", ");
  EXPECT_EQ(p.Mot(2).Position, 15);
  // MotA counts from 0, Position from 1: "virumque" has Position 6 but starts at index 5.
  // Separators answer for the word before them, and index 20, the length, gives null.
  for (int i = 0; i <= 4; ++i) EXPECT_EQ(p.MotA(i), &p.Mot(0)) << i;
  for (int i = 5; i <= 13; ++i) EXPECT_EQ(p.MotA(i), &p.Mot(1)) << i;
  for (int i = 14; i <= 19; ++i) EXPECT_EQ(p.MotA(i), &p.Mot(2)) << i;
  EXPECT_EQ(p.MotA(20), nullptr);
  EXPECT_THROW(p.Mot(3), std::out_of_range);

  TPhrase q(" (Arma) cano", t.Vue());
  ASSERT_EQ(q.Compte(), 2);
  EXPECT_EQ(q.Mot(0).Suite, ") ");
  EXPECT_EQ(q.Mot(0).Position, 3);
  TPhrase r("res-publica Caesar2", t.Vue());
  ASSERT_EQ(r.Compte(), 3);
  EXPECT_EQ(r.Mot(0).Suite, "-");
  EXPECT_EQ(r.Mot(2).Suite, "2");
}

TEST(TMot, CacheSelonLesCategories) {
  TTablesTest t;
  t.Entree({"et", 30, -1, "", "", " et"}).Entree({"cum", 30, -1, "", "", " avec"})
      .Entree({"cum", 17, -1, "", "", " x"}).Entree({"rosam", 40, -1, "", "", " y"});
  TPhrase p("et cum Rosam ignotum", t.Vue());
  EXPECT_TRUE(p.Mot(0).Revele);   // invariable only
  EXPECT_FALSE(p.Mot(1).Revele);  // one verb reading hides it
  EXPECT_FALSE(p.Mot(2).Revele);  // a model outside the table hides it too
  EXPECT_TRUE(p.Mot(3).Revele);   // not in the lexicon
  EXPECT_FALSE(p.Complete());
  EXPECT_EQ(p.Mot(1).Aide().substr(0, 5), "cum\r\n");
  EXPECT_TRUE(TPhrase("", t.Vue()).Complete());
}

// The first word of a sentence is shown when a lower-case headword reads it
// as invariable, whatever a capitalised headword adds; elsewhere, or when
// only capitalised headwords read it, the proper name's readings count.
TEST(TMot, PremierMotDePhrase) {
  TTablesTest t;
  t.Entree({"inde", 30, -1, "", "", " de la"}).Entree({"Indus", 1, 0, "", "", " Indien"})
      .Entree({"Romae", 30, -1, "", "", " a Rome"}).Entree({"Roma", 0, 1, "", "", " Rome"})
      .Desinence("e", 1, 1, 0x42).Desinence("ae", 0, 1, 0x48);
  struct Cas {
    const char* phrase;
    std::vector<bool> reveles;
  } cas[] = {
      {"Inde Inde", {true, false}},
      {" (Inde) abiit", {true, true}},
      {"Romae Inde", {false, false}},
  };
  for (const Cas& c : cas) {
    TPhrase p(c.phrase, t.Vue());
    std::vector<bool> reveles;
    for (int i = 0; i < p.Compte(); ++i) reveles.push_back(p.Mot(i).Revele);
    EXPECT_EQ(reveles, c.reveles) << c.phrase;
  }
}

// The sentences the drill passes without building them are exactly those
// whose built words are all shown, the forms it remembers from sentence
// to sentence (a first word apart) included.
TEST(TPhrase, RienACacherCommeLesMotsConstruits) {
  TTablesTest t;
  t.Entree({"inde", 30, -1, "", "", " de la"}).Entree({"Indus", 1, 0, "", "", " Indien"})
      .Entree({"et", 30, -1, "", "", " et"}).Entree({"rosa", 0, 1, "", "", " rose"})
      .Desinence("e", 1, 1, 0x42).Desinence("am", 0, 1, 0x44);
  const char* phrases[] = {"Inde et inde", "et Inde", "Inde", "et rosam", "(Rosam) et",
                           "ignotum, et...", "", " ; ", "et-et et"};
  std::unordered_map<std::string, bool> vues;
  for (int passe = 0; passe < 2; ++passe)
    for (const char* phrase : phrases)
      EXPECT_EQ(RienACacher(phrase, t.Vue(), vues), TPhrase(phrase, t.Vue()).Complete())
          << phrase << ", passe " << passe;
}

// Case is ignored, but length, accents and u against v must match exactly.
TEST(TMot, EstLaForme) {
  TTablesTest t;
  TPhrase p("Rosam virum", t.Vue());
  const struct {
    int mot;
    const char* reponse;
    bool juste;
  } cas[] = {{0, "ROSAM", true},   {0, "rosam", true}, {0, "rosam ", false},
             {0, "ros\xE2m", false}, {0, "Rosa", false}, {1, "uirum", false}};
  for (const auto& c : cas) EXPECT_EQ(p.Mot(c.mot).EstLaForme(c.reponse), c.juste) << c.reponse;
}

}  // namespace
}  // namespace texte
