#include "texte/exercice.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "tests/efface.h"
#include "tests/fabrique.h"

namespace texte {
namespace {

using tests::TTablesTest;

constexpr uint32_t kAccSg = 0x44;
constexpr uint32_t kInd3Sg = 0x8106040;
constexpr double kSeconde = 1.0 / 86400.0;

class THorlogeTest : public THorloge {
 public:
  double Maintenant() const override { return maintenant; }
  void Avance(double secondes) { maintenant += secondes * kSeconde; }
  double maintenant = 45000.5;
};

// Sentence 0 hides all three words; sentence 1 hides none (unknown names
// and an invariable); sentence 2 hides "rosam" and "amat".
const char kTexte[] = "Puella rosam amat. Marcus et Iulia! Marcus rosam amat.";

class TExerciceTest : public ::testing::Test {
 protected:
  TExerciceTest() {
    tables_.Entree({"puella", 0, 1, "", "", " jeune fille"})
        .Entree({"rosa", 0, 1, "", "", " rose"})
        .Entree({"amo", 17, -1, "", "", " aimer"})
        .Entree({"et", 30, -1, "", "", " et"})
        .Desinence("am", 0, 1, kAccSg)
        .Desinence("at", 17, 1, kInd3Sg);
  }

  // A file of the temporary folder, removed with the test.
  std::string Ecris(const std::string& nom, const std::string& octets) {
    const std::string chemin =
        ::testing::TempDir() + "tabrin_exercice_" + std::to_string(getpid()) + "_" + nom;
    effaces_.push_back(std::make_unique<tests::TEfface>());
    effaces_.back()->chemin = chemin;
    std::ofstream(chemin, std::ios::binary) << octets;
    return chemin;
  }
  std::string Absent() {
    return ::testing::TempDir() + "tabrin_exercice_" + std::to_string(getpid()) + "_absent.txt";
  }

  // Answers word i with its own form, after secondes on it.
  std::optional<TReponse> Trouve(int i, double secondes = 1) {
    EXPECT_TRUE(e_.Choisit(i)) << i;
    h_.Avance(secondes);
    return e_.Repond(e_.Phrase()->Mot(i).Forme);
  }

  TTablesTest tables_;
  THorlogeTest h_;
  TExercice e_{tables_.Vue(), h_};
  std::vector<std::unique_ptr<tests::TEfface>> effaces_;
};

TEST_F(TExerciceTest, UnTexteDuDebutALaFin) {
  const std::string un = Ecris("un.txt", kTexte);
  const std::string deux = Ecris("deux.txt", "Rosam amat.");
  e_.DonneTextes({un, deux});
  EXPECT_EQ(e_.Etat(), TEtat::SansTexte);
  std::vector<TEchec> echecs;
  ASSERT_TRUE(e_.Continue(echecs));
  EXPECT_TRUE(echecs.empty());
  EXPECT_EQ(e_.NumTexte(), 0);
  EXPECT_EQ(e_.Etat(), TEtat::EnCours);
  EXPECT_EQ(e_.DebutTexte(), h_.maintenant);
  ASSERT_EQ(e_.Phrase()->Compte(), 3);

  // Nothing open: answers do nothing.
  EXPECT_FALSE(e_.Repond("rosam"));
  EXPECT_FALSE(e_.Revele());

  // A right answer in another case; its time counts.
  ASSERT_TRUE(e_.Choisit(1));
  EXPECT_TRUE(e_.EnReponse());
  EXPECT_EQ(e_.MotCourant(), &e_.Phrase()->Mot(1));
  EXPECT_EQ(e_.DebutMot(), h_.maintenant);
  h_.Avance(4);
  std::optional<TReponse> r = e_.Repond("ROSAM");
  ASSERT_TRUE(r);
  EXPECT_EQ(r->Issue, TIssue::Juste);
  EXPECT_FALSE(e_.EnReponse());
  EXPECT_TRUE(e_.Phrase()->Mot(1).Revele);
  EXPECT_EQ(e_.NbTrouves(), 1);
  EXPECT_EQ(e_.NbTrouvesPhrase(), 1);
  EXPECT_EQ(Millisecondes(e_.TempsTrouves()), 4000);
  // A found word cannot be opened again.
  EXPECT_FALSE(e_.Choisit(1));

  // A wrong answer is noted and given back; the word stays hidden and
  // current; its time does not count.
  ASSERT_TRUE(e_.Choisit(2));
  h_.Avance(3);
  r = e_.Repond("amant");
  ASSERT_TRUE(r);
  EXPECT_EQ(r->Issue, TIssue::Fausse);
  EXPECT_FALSE(e_.Phrase()->Mot(2).Revele);
  EXPECT_EQ(e_.MotCourant(), &e_.Phrase()->Mot(2));
  ASSERT_NE(e_.DerniereErreur(), nullptr);
  EXPECT_EQ(*e_.DerniereErreur(), "amant");
  EXPECT_EQ(e_.Suivi().NbErreurs(), 1);
  EXPECT_EQ(Millisecondes(e_.TempsTrouves()), 4000);
  // An empty answer tried nothing.
  ASSERT_TRUE(e_.Choisit(2));
  EXPECT_FALSE(e_.Repond(""));
  EXPECT_FALSE(e_.EnReponse());
  EXPECT_EQ(e_.Suivi().NbErreurs(), 1);

  // Escape then No, then Yes: shown without credit.
  ASSERT_TRUE(e_.Choisit(2));
  e_.Abandonne();
  EXPECT_FALSE(e_.Revele());
  ASSERT_TRUE(e_.Choisit(2));
  r = e_.Revele();
  ASSERT_TRUE(r);
  EXPECT_EQ(r->Issue, TIssue::Revelee);
  EXPECT_EQ(e_.NbTrouves(), 1);
  EXPECT_EQ(e_.Suivi().NbReveles(), 1);

  // The last word of the sentence: the counts as they stood, then the
  // sentence without a hidden word is passed.
  Trouve(0);
  EXPECT_EQ(e_.DerniersTrouves().Texte, 2);
  EXPECT_EQ(e_.DerniersTrouves().Phrase, 2);
  EXPECT_EQ(e_.DerniersTrouves().Mots, 3);
  EXPECT_EQ(e_.DerniersTrouves().Caches, 3);
  // Sentence 2 hides two of its three words.
  EXPECT_EQ(e_.NbCachesPhrase(), 2);
  EXPECT_EQ(e_.NumPhrase(), 2);
  EXPECT_EQ(e_.NbTrouvesPhrase(), 0);
  EXPECT_EQ(e_.MotCourant(), nullptr);
  EXPECT_FALSE(e_.Phrase()->Mot(1).Revele);

  // The end of the text: it waits, its sentence complete, its summary's
  // time stopped.
  Trouve(1);
  Trouve(2, 5);
  EXPECT_EQ(e_.Etat(), TEtat::TexteFini);
  EXPECT_TRUE(e_.Phrase()->Complete());
  EXPECT_EQ(e_.NumPhrase(), 2);
  EXPECT_EQ(e_.Choisit(0), false);
  const std::vector<std::string> bilan = e_.Bilan("Bilan", {});
  h_.Avance(60);
  EXPECT_EQ(e_.Bilan("Bilan", {}), bilan);
  EXPECT_EQ(e_.NbTrouves(), 4);

  // The next text, with everything fresh; after it, nothing more.
  ASSERT_TRUE(e_.Continue(echecs));
  EXPECT_EQ(e_.NumTexte(), 1);
  EXPECT_EQ(e_.Chemin(), deux);
  EXPECT_EQ(e_.NbTrouves(), 0);
  EXPECT_EQ(e_.TempsTrouves(), 0.0);
  EXPECT_EQ(e_.Suivi().NbErreurs(), 0);
  EXPECT_EQ(e_.DebutTexte(), h_.maintenant);
  EXPECT_EQ(e_.DerniersTrouves().Texte, 0);
  Trouve(0);
  Trouve(1);
  EXPECT_EQ(e_.Etat(), TEtat::TexteFini);
  EXPECT_FALSE(e_.Continue(echecs));
  EXPECT_EQ(e_.Etat(), TEtat::ToutFini);
  EXPECT_TRUE(e_.Fini());
  ASSERT_NE(e_.Phrase(), nullptr);
  EXPECT_FALSE(e_.Continue(echecs));
  EXPECT_TRUE(echecs.empty());
}

// What a journal needs of each answer.
TEST_F(TExerciceTest, ReponseNotee) {
  const std::string chemin = Ecris("un.txt", kTexte);
  e_.DonneTextes({chemin});
  std::vector<TEchec> echecs;
  ASSERT_TRUE(e_.Continue(echecs));
  Trouve(0);
  Trouve(1);
  Trouve(2);
  // Sentence 2, "Marcus rosam amat": a wrong answer with a macron.
  ASSERT_TRUE(e_.Choisit(2));
  h_.Avance(7);
  const std::optional<TReponse> r = e_.Repond("am\xC4\x81mus ");
  ASSERT_TRUE(r);
  EXPECT_EQ(r->Issue, TIssue::Fausse);
  EXPECT_EQ(r->Quand, h_.maintenant);
  EXPECT_EQ(r->Chemin, chemin);
  EXPECT_EQ(r->Empreinte, e_.Texte()->Empreinte());
  EXPECT_EQ(r->Phrase, 2);
  EXPECT_EQ(r->Mot, 2);
  EXPECT_EQ(r->Position, 15);
  EXPECT_EQ(r->Attendue, "amat");
  ASSERT_EQ(r->Lectures.size(), 1u);
  EXPECT_EQ(r->Lectures[0].Vedette, "amo");
  EXPECT_EQ(r->Lectures[0].Modele, 17);
  EXPECT_EQ(r->Lectures[0].Morpho, kInd3Sg);
  EXPECT_EQ(r->Tapee, "am\xC4\x81mus ");
  ASSERT_NE(e_.DerniereErreur(), nullptr);
  EXPECT_EQ(*e_.DerniereErreur(), "am\xC4\x81mus ");
  EXPECT_EQ(Millisecondes(r->Duree), 7000);
  ASSERT_TRUE(e_.Choisit(2));
  const std::optional<TReponse> v = e_.Revele();
  ASSERT_TRUE(v);
  EXPECT_EQ(v->Tapee, "");
  EXPECT_EQ(v->Attendue, "amat");
}

// Answers judged as a teacher would, and hints.
TEST_F(TExerciceTest, ReponsesEtIndices) {
  e_.OuvreTexte(std::make_unique<TTexte>(TTexte::DepuisOctets("Puella rosam amat.")), "t");
  // Blanks at the ends and a macron: right, and counted once.
  ASSERT_TRUE(e_.Choisit(1));
  EXPECT_EQ(e_.Repond(" ros\xC4\x81m\xC2\xA0")->Issue, TIssue::Juste);
  // Blanks alone tried nothing.
  ASSERT_TRUE(e_.Choisit(2));
  EXPECT_FALSE(e_.Repond("  "));
  EXPECT_EQ(e_.Suivi().NbErreurs(), 0);
  // Hints: one letter at a time, the wrong end dropped; each is counted
  // and noted; the box stays open.
  ASSERT_TRUE(e_.Choisit(2));
  std::optional<TIndice> i = e_.Indice("ax");
  ASSERT_TRUE(i);
  EXPECT_EQ(i->Boite, "am");
  EXPECT_EQ(i->Reponse.Issue, TIssue::Indice);
  EXPECT_EQ(i->Reponse.Tapee, "ax");
  EXPECT_TRUE(e_.EnReponse());
  EXPECT_EQ(e_.Indice("ama")->Boite, "amat");
  EXPECT_FALSE(e_.Indice("amat"));
  EXPECT_EQ(e_.Suivi().NbIndices(), 2);
  EXPECT_EQ(e_.Repond("amat")->Issue, TIssue::Juste);
  EXPECT_FALSE(e_.Indice(""));
  EXPECT_EQ(e_.Suivi().NbIndices(), 2);
}

// What the learner chooses to drill applies at once to the current
// sentence, the words found in it staying shown, and to the next ones; a
// review keeps its one hidden word.
TEST_F(TExerciceTest, ChoixDuMasquage) {
  const std::string chemin = Ecris("un.txt", kTexte);
  e_.DonneTextes({chemin});
  std::vector<TEchec> echecs;
  ASSERT_TRUE(e_.Continue(echecs));
  Trouve(1);  // rosam
  TChoix sans_noms;
  sans_noms.Noms = false;
  e_.DonneChoix(sans_noms);
  // "Puella rosam amat": Puella now shown, rosam still found, amat left;
  // of the two gaps, one is found ("1 sur 2").
  EXPECT_TRUE(e_.Phrase()->Mot(0).Revele);
  EXPECT_TRUE(e_.Phrase()->Mot(1).Revele);
  EXPECT_FALSE(e_.Phrase()->Mot(2).Revele);
  EXPECT_EQ(e_.NbTrouvesPhrase(), 1);
  EXPECT_EQ(e_.Trouves().Caches, 2);
  EXPECT_EQ(e_.NbTrouves(), 1);
  Trouve(2);
  // Sentence 2, "Marcus rosam amat": the noun shown from the start.
  EXPECT_EQ(e_.NumPhrase(), 2);
  EXPECT_TRUE(e_.Phrase()->Mot(1).Revele);
  EXPECT_EQ(e_.NbCachesPhrase(), 1);
  // Nothing left to drill in it once verbs go too: the text ends.
  TChoix rien = sans_noms;
  rien.Verbes = false;
  e_.DonneChoix(rien);
  EXPECT_EQ(e_.Etat(), TEtat::TexteFini);
  e_.OuvreRevision(std::make_unique<TTexte>(TTexte::DepuisPhrases({{"Puella rosam amat", ""}})),
                   {1}, "revision");
  EXPECT_FALSE(e_.Phrase()->Mot(1).Revele);
}

// Sentences with nothing to hide are passed, however many, to the next
// one with a gap; at the end of the text the last sentence stays, to be
// drawn, though nothing was hidden in it.
TEST_F(TExerciceTest, PhrasesSansLacunePassees) {
  e_.DonneTextes({Ecris("un.txt", "Et et. Et! Rosam amat. Et et? Et.")});
  std::vector<TEchec> echecs;
  ASSERT_TRUE(e_.Continue(echecs));
  EXPECT_EQ(e_.NumPhrase(), 2);
  EXPECT_EQ(e_.Phrase()->Mot(0).Forme, "Rosam");
  Trouve(0);
  Trouve(1);
  EXPECT_EQ(e_.Etat(), TEtat::TexteFini);
  EXPECT_EQ(e_.NumPhrase(), 4);
  ASSERT_EQ(e_.Phrase()->Compte(), 1);
  EXPECT_EQ(e_.Phrase()->Mot(0).Forme, "Et");
  EXPECT_FALSE(e_.RienAExercer());
}

// The hash is the content's: the same bytes under two paths agree, other
// bytes differ.
TEST_F(TExerciceTest, EmpreinteDuContenu) {
  const TTexte a(Ecris("a.txt", kTexte));
  const TTexte b(Ecris("b.txt", kTexte));
  const TTexte c(Ecris("c.txt", std::string(kTexte) + " "));
  EXPECT_EQ(a.Empreinte(), b.Empreinte());
  EXPECT_NE(a.Empreinte(), c.Empreinte());
  EXPECT_EQ(a.Empreinte(), TTexte::DepuisOctets(kTexte).Empreinte());
  EXPECT_NE(TTexte::DepuisPhrases({{"ab", ""}, {"c", ""}}).Empreinte(),
            TTexte::DepuisPhrases({{"a", ""}, {"bc", ""}}).Empreinte());
}

// Paths are opened exactly as given: a blank at either end belongs to the
// name.
TEST_F(TExerciceTest, CheminsTelsQuels) {
  const std::string blancs = Ecris(" blancs.txt ", "Rosam amat.");
  e_.DonneTextes({blancs});
  std::vector<TEchec> echecs;
  ASSERT_TRUE(e_.Continue(echecs)) << (echecs.empty() ? "" : echecs[0].Cause);
  EXPECT_EQ(e_.Chemin(), blancs);
  EXPECT_EQ(e_.Textes(), std::vector<std::string>{blancs});
}

TEST_F(TExerciceTest, TextesQuiNeSOuvrentPas) {
  const std::string vide = Ecris("vide.txt", "1, 2, 3... !");
  const std::string bon = Ecris("bon.txt", "Rosam amat.");
  const std::string absent = Absent();
  e_.DonneTextes({absent, vide, bon, absent});
  std::vector<TEchec> echecs;
  ASSERT_TRUE(e_.Continue(echecs));
  EXPECT_EQ(e_.NumTexte(), 2);
  ASSERT_EQ(echecs.size(), 2u);
  EXPECT_EQ(echecs[0].Genre, TEchec::TGenre::Illisible);
  EXPECT_EQ(echecs[0].Entree, 0);
  EXPECT_EQ(echecs[0].Chemin, absent);
  EXPECT_NE(echecs[0].Cause.find(absent + " : fichier absent"), std::string::npos)
      << echecs[0].Cause;
  EXPECT_EQ(echecs[1].Genre, TEchec::TGenre::SansPhrase);
  EXPECT_EQ(echecs[1].Entree, 1);

  // "Texte suivant" with nothing that opens: the current text stays.
  echecs.clear();
  Trouve(0);
  EXPECT_FALSE(e_.OuvreSuivante(echecs));
  EXPECT_EQ(echecs.size(), 1u);
  EXPECT_EQ(e_.NumTexte(), 2);
  EXPECT_TRUE(e_.Phrase()->Mot(0).Revele);

  // At the end of the text, the last entry fails: no text left.
  Trouve(1);
  echecs.clear();
  EXPECT_FALSE(e_.Continue(echecs));
  EXPECT_EQ(echecs.size(), 1u);
  EXPECT_EQ(e_.Etat(), TEtat::SansTexte);
  EXPECT_EQ(e_.NumTexte(), 4);
  EXPECT_EQ(e_.Phrase(), nullptr);
  EXPECT_EQ(e_.Texte(), nullptr);
  EXPECT_TRUE(e_.Chemin().empty());
  EXPECT_FALSE(e_.Choisit(0));
  EXPECT_EQ(e_.ChoisitVoisin(true), -1);

  // A file outside the list that does not open leaves all as it was.
  TEchec echec;
  EXPECT_FALSE(e_.OuvreFichier(absent, echec));
  EXPECT_EQ(echec.Entree, -1);
  EXPECT_EQ(e_.Etat(), TEtat::SansTexte);
  ASSERT_TRUE(e_.OuvreFichier(bon, echec));
  EXPECT_EQ(e_.NumTexte(), 4);
  Trouve(0);
  ASSERT_TRUE(e_.Recommence(echec));
  EXPECT_FALSE(e_.Phrase()->Mot(0).Revele);
  EXPECT_EQ(e_.NbTrouves(), 0);
}

TEST_F(TExerciceTest, ChoixDuMot) {
  const std::string chemin = Ecris("un.txt", "Marcus et rosam amat, puella.");
  e_.DonneTextes({chemin});
  std::vector<TEchec> echecs;
  ASSERT_TRUE(e_.Continue(echecs));
  // "Marcus et rosam amat, puella": shown words and a place past the end
  // open nothing; a separator answers for the word before it.
  EXPECT_EQ(e_.ChoisitA(0), -1);
  EXPECT_EQ(e_.ChoisitA(8), -1);
  EXPECT_EQ(e_.ChoisitA(200), -1);
  EXPECT_FALSE(e_.EnReponse());
  EXPECT_EQ(e_.ChoisitA(21), 3);
  EXPECT_EQ(e_.ChoisitA(10), 2);
  // Tab goes round the hidden words; a word left hidden by its last
  // answer is taken up again first.
  EXPECT_EQ(e_.ChoisitVoisin(true), 3);
  EXPECT_EQ(e_.ChoisitVoisin(true), 4);
  EXPECT_EQ(e_.ChoisitVoisin(true), 2);
  EXPECT_EQ(e_.ChoisitVoisin(false), 4);
  ASSERT_TRUE(e_.Repond("puellae"));
  EXPECT_EQ(e_.ChoisitVoisin(false), 4);
  e_.Abandonne();
  EXPECT_EQ(e_.ChoisitVoisin(true), 4);
  ASSERT_TRUE(e_.Repond("puella"));
  EXPECT_EQ(e_.ChoisitVoisin(true), 2);
  // The only hidden word, open: nothing changes.
  Trouve(3);
  ASSERT_TRUE(e_.Choisit(2));
  EXPECT_EQ(e_.ChoisitVoisin(true), -1);
  EXPECT_TRUE(e_.EnReponse());
}

// A text resumed at a sentence with some words already found.
TEST_F(TExerciceTest, Reprise) {
  const std::string chemin = Ecris("un.txt", kTexte);
  e_.DonneTextes({chemin});
  std::vector<TEchec> echecs;
  ASSERT_TRUE(e_.Continue(echecs));
  const int trouves[] = {1, 7, -1};
  e_.Reprend(2, trouves);
  EXPECT_EQ(e_.NumPhrase(), 2);
  EXPECT_TRUE(e_.Phrase()->Mot(1).Revele);
  EXPECT_FALSE(e_.Phrase()->Mot(2).Revele);
  EXPECT_EQ(e_.NbTrouvesPhrase(), 1);
  EXPECT_EQ(e_.NbCachesPhrase(), 2);
  EXPECT_EQ(e_.NbTrouves(), 0);
  // Every hidden word already found: the drill moves on at once.
  const int tous[] = {0, 1, 2};
  e_.Reprend(0, tous);
  EXPECT_EQ(e_.NumPhrase(), 2);
  EXPECT_FALSE(e_.Phrase()->Mot(1).Revele);
  e_.Reprend(2, {tous + 1, 2});
  EXPECT_EQ(e_.Etat(), TEtat::TexteFini);
}

// A review: each sentence shows every word but one, which is hidden even
// when the drill would show it.
TEST_F(TExerciceTest, Revision) {
  e_.OuvreRevision(std::make_unique<TTexte>(TTexte::DepuisPhrases(
                       {{"Puella rosam amat", "!"}, {". Marcus et Iulia", ""}})),
                   {1, 1}, "revision");
  EXPECT_EQ(e_.Texte()->Phrase(1), ". Marcus et Iulia");
  EXPECT_EQ(e_.Texte()->MarqueFinale(0), "!");
  EXPECT_EQ(e_.Texte()->MarqueFinale(1), "");
  EXPECT_EQ(e_.Chemin(), "revision");
  EXPECT_TRUE(e_.EnRevision());
  const TPhrase* p = e_.Phrase();
  EXPECT_TRUE(p->Mot(0).Revele);
  EXPECT_FALSE(p->Mot(1).Revele);
  EXPECT_TRUE(p->Mot(2).Revele);
  EXPECT_FALSE(e_.Choisit(0));
  const std::optional<TReponse> r = Trouve(1);
  ASSERT_TRUE(r);
  EXPECT_EQ(r->Issue, TIssue::Juste);
  EXPECT_EQ(r->Chemin, "revision");
  EXPECT_EQ(e_.NumPhrase(), 1);
  EXPECT_FALSE(e_.Phrase()->Mot(1).Revele);
  ASSERT_TRUE(e_.Choisit(1));
  EXPECT_EQ(e_.Revele()->Attendue, "et");
  EXPECT_EQ(e_.Etat(), TEtat::TexteFini);
  EXPECT_EQ(e_.NbTrouves(), 1);
  // An ordinary text afterwards is drilled by the ordinary rule.
  e_.OuvreTexte(std::make_unique<TTexte>(TTexte::DepuisOctets("Puella et rosam.")), "t");
  EXPECT_FALSE(e_.EnRevision());
  EXPECT_FALSE(e_.Phrase()->Mot(0).Revele);
  EXPECT_TRUE(e_.Phrase()->Mot(1).Revele);
}

TEST(MessageDe, EnFrancais) {
  EXPECT_EQ(MessageDe(std::bad_alloc()), "M\xE9moire insuffisante.");
  EXPECT_EQ(MessageDe(std::out_of_range("Index de liste hors limites")),
            "Index de liste hors limites");
}

}  // namespace
}  // namespace texte
