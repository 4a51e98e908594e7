// The window with a journal: a text resumed across a restart, a review
// session run by keyboard alone, the statistics window and the export.

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QSplitter>
#include <QTreeWidget>
#include <QtTest>

#include <fstream>
#include <iterator>

#include "journal/journal.h"
#include "tests/ui/soutien.h"
#include "texte/exercice.h"
#include "texte/mots.h"
#include "ui/cp1252_qt.h"
#include "ui/princ.h"
#include "ui/reglages.h"
#include "ui/statistiques.h"

using tests::TDossier;
using tests::TFenetreTest;

namespace {

// Sentence 0: rosam, amat, puellam hidden. Sentence 1: nothing hidden.
// Sentence 2: Puella, uillam, portat, rosam, amat hidden.
const char kTexte[] =
    "Marcus et Iulia rosam amat et puellam. Marcus et Iulia.\r\n"
    "Puella uillam portat, rosam amat.";

}  // namespace

// Drives a real window by key events against a temporary folder that init() makes anew for each
// test. Ouvre() builds the window; Ferme() followed by Ouvre() stands for a restart, since the
// folder with its journal and settings outlives the window and maintenant_ carries the clock
// across. What a later window knows of an earlier one therefore comes from disk.
class TestJournal : public QObject {
  Q_OBJECT

  std::unique_ptr<TDossier> dossier_;
  // Declared after dossier_, so it is destroyed first, the order cleanup() also keeps: the window
  // goes before the folder it was opened on.
  std::unique_ptr<TFenetreTest> f_;
  // A day count with the time as its fraction: half way through day 45000, the day the tests hand
  // to Statistiques().
  double maintenant_ = 45000.5;

  ui::TForm1& F() { return *f_->fenetre; }
  // A window over texte.txt with the journal journal.sqlite beside its
  // settings, its clock at maintenant_.
  void Ouvre(std::function<void(tests::TDialoguesTest&)> prepare = {}) {
    // Without this reset, make_unique would build the new window while the old one was still alive
    // on the same journal, because the assignment frees the old one last.
    f_.reset();
    f_ = std::make_unique<TFenetreTest>(*dossier_, std::move(prepare), maintenant_);
    F().show();
    QVERIFY(QTest::qWaitForWindowExposed(&F()));
  }
  void Ferme() {
    // Read before the reset, which destroys the clock along with the window.
    maintenant_ = f_->horloge->maintenant;
    f_.reset();
  }
  // Tab to the next gap, the answer typed, Enter.
  void Repond(const char* forme) {
    QTest::keyClick(&F(), Qt::Key_Tab);
    QVERIFY(F().EditM->isVisible());
    QTest::keyClicks(F().EditM, QString::fromLatin1(forme));
    QTest::keyClick(F().EditM, Qt::Key_Return);
  }
  // Tab to the next gap, Escape, Yes.
  void Revele() {
    QTest::keyClick(&F(), Qt::Key_Tab);
    // Queued before Escape is sent: the question is asked and answered inside keyClick, so a later
    // push would miss it.
    f_->dialogues->reponses.push_back(true);
    QTest::keyClick(F().EditM, Qt::Key_Escape);
  }
  QString Dues() { return F().findChild<QLabel*>(QStringLiteral("PanneauDues"))->text(); }
  // Words the text shows from the start count as revealed too, so a fresh sentence 0 gives 3 out
  // of its 7 words.
  int HiddenWords() {
    int n = 0;
    for (int i = 0; i < F().Phrase()->Compte(); ++i) n += !F().Phrase()->Mot(i).Revele;
    return n;
  }

 private slots:
  void init() {
    dossier_ = std::make_unique<TDossier>();
    dossier_->EcrisLexique();
    dossier_->Ecris("texte.txt", kTexte);
    dossier_->Ecris("tabrin.ini", "[textes]\nt=texte.txt\n[journal]\nfichier=journal.sqlite\n");
    // Qt Test runs all the slots on one object, so a clock moved by one test would otherwise leak
    // into the next.
    maintenant_ = 45000.5;
  }
  void cleanup() {
    f_.reset();
    dossier_.reset();
  }

  void repriseApresRedemarrage() {
    Ouvre();
    QVERIFY(F().Journal());
    Repond("rosam");
    Repond("amat");
    Repond("puellam");  // sentence 1 has no gap: sentence 2
    Repond("Puella");
    Repond("uillas");   // wrong: the word stays hidden
    QCOMPARE(F().Texte()->Courante, 2);
    Ferme();

    Ouvre();
    QCOMPARE(F().Texte()->Courante, 2);
    QVERIFY(F().Phrase()->Mot(0).Revele);   // Puella, found before
    QVERIFY(!F().Phrase()->Mot(1).Revele);  // uillam
    QCOMPARE(F().Panneau(3), QStringLiteral("phrase 3/3"));
    // The found count starts again at 0 with the new window, while the bracket counts the gap
    // already shown, Puella, among the sentence's five.
    QCOMPARE(F().Panneau(2), QStringLiteral("trouvés : 0 (1 sur 5)"));
    QVERIFY(F().MemoA->toPlainText().contains(
        QStringLiteral("Reprise à la phrase 3 sur 3, un mot déjà montré")));

    // The same content by another path resumes too.
    Ferme();
    // Same bytes under another name: the place reached has to be found by content, as this path
    // has never been opened.
    dossier_->Ecris("copie.txt", kTexte);
    dossier_->Ecris("tabrin.ini", "[textes]\nt=copie.txt\n[journal]\nfichier=journal.sqlite\n");
    Ouvre();
    QCOMPARE(F().Texte()->Courante, 2);

    // Started over: from the first sentence, the history kept.
    F().Recommencer1->trigger();
    QCOMPARE(F().Texte()->Courante, 0);
    QCOMPARE(HiddenWords(), 3);
    Ferme();
    Ouvre();
    QCOMPARE(F().Texte()->Courante, 0);
    QVERIFY(!F().MemoA->toPlainText().contains(QStringLiteral("Reprise")));
    // rosam, amat, puellam, Puella and the wrong uillas: starting over and reopening neither
    // remove nor add an answer.
    QCOMPARE(journal::Statistiques(*F().Journal(), 45000).Reponses, 5);

    // «Textes récents» lists the path last used.
    emit F().Recents1->aboutToShow();
    // The menu is filled on aboutToShow, so emitting the signal refreshes it without opening a
    // popup. One entry for two paths shows that identical content is listed once.
    const QList<QAction*> recents = F().Recents1->actions();
    QCOMPARE(recents.size(), 1);
    QCOMPARE(recents[0]->toolTip(), QString::fromStdString(dossier_->Chemin("copie.txt")));
  }

  void revisionAuClavier() {
    Ouvre();
    Repond("rosam");    // Good: due in 3 days
    Revele();           // amat revealed: Again, due tomorrow
    Repond("puellas");  // wrong, then right: Hard, due in 2 days
    // puellam is the only gap left in sentence 0, so Tab comes back to it; selecting everything
    // makes the new answer replace whatever the field still holds.
    QTest::keyClick(&F(), Qt::Key_Tab);
    F().EditM->selectAll();
    QTest::keyClicks(F().EditM, QStringLiteral("puellam"));
    QTest::keyClick(F().EditM, Qt::Key_Return);
    QCOMPARE(Dues(), QStringLiteral("rien à revoir"));
    Ferme();

    maintenant_ += 2;  // two days later: amat and puellam are due
    Ouvre();
    // Day 45002: amat was due on 45001 and puellam on 45002, while rosam waits until 45003, hence
    // 2.
    QCOMPARE(Dues(), QStringLiteral("à revoir : 2"));
    const std::string avant = F().Exercice().Chemin();
    QTest::keyClick(&F(), Qt::Key_R, Qt::ControlModifier);
    QVERIFY(F().Exercice().EnRevision());
    QCOMPARE(F().windowTitle(), QStringLiteral("Tabrin - révision"));
    // One entry for each due form, not for each sentence: both forms come from sentence 0, which
    // is therefore presented twice.
    QCOMPARE(F().Texte()->Compte(), 2);
    QVERIFY(F().MemoA->toPlainText().endsWith(QStringLiteral(
        "Révision : 2 formes dues, les plus en retard d'abord, chacune dans la phrase où vous "
        "l'avez vue en dernier.")));
    // Most overdue first: amat, in its sentence, the one word hidden.
    QCOMPARE(HiddenWords(), 1);
    // Counting from Marcus at 0, rosam is word 3, amat 4 and puellam 6.
    QCOMPARE(QString::fromLatin1(F().Phrase()->Mot(4).Forme.c_str()), QStringLiteral("amat"));
    QVERIFY(!F().Phrase()->Mot(4).Revele);
    Repond("amat");
    QCOMPARE(HiddenWords(), 1);
    QVERIFY(!F().Phrase()->Mot(6).Revele);  // puellam
    // The help pane answers for the word as in the drill.
    QTest::keyClick(&F(), Qt::Key_Tab);
    QVERIFY(F().MemoA->toPlainText().contains(QStringLiteral("puella")));
    QTest::keyClicks(F().EditM, QStringLiteral("puellam"));
    QTest::keyClick(F().EditM, Qt::Key_Return);

    // The summary, the end of the session, then the text that was open.
    QCOMPARE(f_->dialogues->Textes(QStringLiteral("information")).back(),
             QStringLiteral("La séance «\u00A0révision\u00A0» est finie."));
    QVERIFY(F().MemoA->toPlainText().contains(QStringLiteral("Bilan de la séance « révision »")));
    QVERIFY(!F().Exercice().EnRevision());
    QCOMPARE(F().Exercice().Chemin(), avant);
    QCOMPARE(Dues(), QStringLiteral("rien à revoir"));
    const auto carte = F().Journal()->Carte("amat", "amo");
    QVERIFY(carte);
    // The reveal on day 45000 and the right answer on day 45002 both count as revisions.
    QCOMPARE(carte->Revisions, 2);
    QCOMPARE(carte->Chemin, dossier_->Chemin("texte.txt"));  // still its own sentence
    // Only a due day after today is required, so the test does not fix the length of the new
    // interval.
    QVERIFY(carte->Echeance > 45002);
  }

  void rienADireSansFormeDue() {
    Ouvre();
    QVERIFY(!F().Reviser1->isEnabled());
    // A disabled action cannot be reached by the user, so the handler is called directly to check
    // its own answer to an empty list.
    F().Reviser1Click();
    QCOMPARE(f_->dialogues->Textes(QStringLiteral("information")),
             QStringList{QStringLiteral("Aucune forme n'est à revoir aujourd'hui.")});
    QVERIFY(!F().Exercice().EnRevision());
  }

  void statistiquesEtExport() {
    Ouvre();
    Repond("rosam");
    Revele();
    ui::TFenetreStatistiques fenetre(journal::Statistiques(*F().Journal(), 45000), 45000);
    QTreeWidget* points = fenetre.PointsFaibles;
    QCOMPARE(points->topLevelItemCount(), 3);
    QTreeWidgetItem* cas = points->topLevelItem(0);
    QCOMPARE(cas->text(0), QStringLiteral("Cas et nombre"));
    // Only rosam falls under this heading; amat, a verb form, is counted in the next group.
    QCOMPARE(cas->childCount(), 1);
    QCOMPARE(cas->child(0)->text(0), QStringLiteral("accusatif singulier"));
    QCOMPARE(cas->child(0)->text(2), QStringLiteral("1 sur 1"));
    QTreeWidgetItem* verbes = points->topLevelItem(1);
    // A revealed word counts as an answer that was not right: 0 out of 1.
    QCOMPARE(verbes->child(0)->text(1), QStringLiteral("0 %"));

    const QString csv = QString::fromStdString(dossier_->Chemin("export.csv"));
    // The test dialogues return this path as the file chosen for the export, so it has to be set
    // before the action runs.
    f_->dialogues->csv = csv;
    F().Exporter1->trigger();
    std::ifstream lu(csv.toStdString(), std::ios::binary);
    const std::string octets{std::istreambuf_iterator<char>(lu), {}};
    QCOMPARE(std::count(octets.begin(), octets.end(), '\n'), 3);  // header and two answers
    QVERIFY(octets.find(";rosam;rosa;accusatif f\xC3\xA9minin singulier;rosam;juste;oui;") !=
            std::string::npos);
    // The empty field between the two semicolons is the typed answer, which a reveal does not
    // have. The literal is cut before the final e because a hexadecimal escape would take that
    // letter as another digit.
    QVERIFY(octets.find(";amat;amo;3e personne singulier indicatif pr\xC3\xA9sent actif;;"
                        "r\xC3\xA9v\xC3\xA9l\xC3\xA9" "e;oui;") != std::string::npos);
    QCOMPARE(f_->dialogues->Textes(QStringLiteral("information")).back(),
             QStringLiteral("2 réponses écrites dans %1.").arg(csv));
  }

  // A relative [journal] fichier= lies beside the settings file that
  // gives it: the learner's, not the installed ones.
  void journalPresDesReglagesDeLEleve() {
    QVERIFY(QDir().mkpath(QString::fromStdString(dossier_->Chemin("config"))));
    // Both settings files now name a journal, and only the learner's may count. The list of texts
    // still comes from the installed file.
    dossier_->Ecris("config/tabrin.ini", "[journal]\nfichier=eleve.sqlite\n");
    ui::TEnvironnement e;
    e.CheminReglages = dossier_->Chemin("tabrin.ini");
    e.CheminReglagesUtilisateur = dossier_->Chemin("config/tabrin.ini");
    e.DossierExecutable = dossier_->Chemin("");
    e.Horloge = std::make_unique<tests::THorlogeTest>();
    e.Dialogues = std::make_unique<tests::TDialoguesTest>();
    {
      ui::TForm1 f(std::move(e));
      QVERIFY(f.Journal());
    }
    // Checked once the window is gone. The two absent files tell the possible mistakes apart: the
    // learner's name resolved against the installed folder, or the installed name used at all.
    QVERIFY(QFileInfo::exists(QString::fromStdString(dossier_->Chemin("config/eleve.sqlite"))));
    QVERIFY(!QFileInfo::exists(QString::fromStdString(dossier_->Chemin("eleve.sqlite"))));
    QVERIFY(!QFileInfo::exists(QString::fromStdString(dossier_->Chemin("journal.sqlite"))));
  }

  void tailleEtSeparationGardees() {
    const std::string utilisateur = dossier_->Chemin("config/tabrin.ini");
    // TForm1 takes its environment by move, so each window needs a newly built one.
    auto fenetre = [&] {
      ui::TEnvironnement e;
      e.CheminReglages = dossier_->Chemin("tabrin.ini");
      e.CheminReglagesUtilisateur = utilisateur;
      e.DossierExecutable = dossier_->Chemin("");
      e.Horloge = std::make_unique<tests::THorlogeTest>();
      e.Dialogues = std::make_unique<tests::TDialoguesTest>();
      return std::make_unique<ui::TForm1>(std::move(e));
    };
    {
      auto f = fenetre();
      f->show();
      QVERIFY(QTest::qWaitForWindowExposed(f.get()));
      f->resize(700, 520);
      f->Splitter1->setSizes({150, 300});
      // Lets the pending resize and layout events run, so that the sizes are settled when the
      // window closes.
      QTest::qWait(10);
      f->close();
    }
    const ui::TReglages lus(utilisateur);
    // The default is an empty string, so a key that was not saved fails the comparison instead of
    // passing unnoticed.
    QCOMPARE(lus.Chaine("fenetre", "largeur", ""), std::string("700"));
    QCOMPARE(lus.Chaine("fenetre", "hauteur", ""), std::string("520"));
    QCOMPARE(lus.Chaine("fenetre", "separation", ""), std::string("150"));
    auto f = fenetre();
    f->show();
    QVERIFY(QTest::qWaitForWindowExposed(f.get()));
    QCOMPARE(f->size(), QSize(700, 520));
    QCOMPARE(f->Splitter1->sizes().value(0), 150);
  }

  void journalInutilisableLExerciceContinue() {
    // The dot names the settings folder itself, which exists but cannot be opened as a journal
    // file.
    dossier_->Ecris("tabrin.ini", "[textes]\nt=texte.txt\n[journal]\nfichier=.\n");
    Ouvre();
    QVERIFY(!F().Journal());
    const QStringList infos = f_->dialogues->Textes(QStringLiteral("information"));
    QCOMPARE(infos.size(), 1);
    QVERIFY(infos[0].contains(QStringLiteral("c'est un dossier")));
    QCOMPARE(Dues(), QStringLiteral("sans journal"));
    Repond("rosam");
    QVERIFY(F().Phrase()->Mot(3).Revele);
    // Still one message after an answer: the missing journal is announced at start-up and not
    // again for each word.
    QCOMPARE(f_->dialogues->Textes(QStringLiteral("information")).size(), 1);
  }
};

// The class is declared in a .cpp file, so its moc output has to be included after it for the
// Q_OBJECT code to be defined.
QTEST_MAIN(TestJournal)
#include "journal_test.moc"
