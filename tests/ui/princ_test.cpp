// Drives the real main window on the offscreen platform: presses in the
// sentence view, keys in the answer box, sentences and texts following one
// another, and the failures of settings, texts and lexicon.

#include "ui/princ.h"

#include <unistd.h>

#include <QAction>
#include <QDir>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QSplitter>
#include <QStatusBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextTable>
#include <QTextEdit>
#include <QTextDocument>
#include <QTimer>
#include <QImage>
#include <QFontMetrics>
#include <QTabWidget>
#include <QTextBrowser>
#include <QToolButton>
#include <QtTest>

#include "lexique/fichier.h"
#include "tests/ui/soutien.h"
#include "texte/mots.h"
#include "texte/suivi.h"
#include "ui/MulotEdt.h"
#include "ui/chrono.h"
#include "ui/cp1252_qt.h"
#include "ui/paradigme.h"
#include "ui/reglages.h"
#include "ui/traduction.h"

using tests::TDialoguesTest;
using tests::TDossier;
using tests::TFenetreTest;
using ui::CarAuPoint;
using ui::PointDuCar;

namespace {

// Sentence 0: seven words, three hidden (rosam, amat, puellam). Sentence 1:
// no hidden word. Sentence 2: five hidden words, "portat" followed by ", ".
const char kTexteUn[] =
    "Marcus et Iulia rosam amat et puellam. Marcus et Iulia.\r\n"
    "Puella uillam portat, rosam amat.";
const char kTexteDeux[] = "Uilla rosam portat.";

// s with every "%1" replaced by d (QString::arg would warn on none).
QString Avec(QString s, const QString& d) { return s.replace(QStringLiteral("%1"), d); }

QString Instruction() {
  return QStringLiteral(
      "Retrouve les mots cachés en cliquant dessus, et en les conjuguant ou "
      "déclinant à la forme indiquée.\nPour avoir la solution : Échap ; une "
      "lettre de plus : Ctrl+Espace.");
}

// The box at the end of the text nom.
QString Fin(const QString& nom) {
  return QStringLiteral("«\u00A0%1\u00A0» est fini.").arg(nom);
}

}  // namespace

class TestPrinc : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<TDossier> dossier_;
  std::unique_ptr<TFenetreTest> f_;

  ui::TForm1& F() { return *f_->fenetre; }

  // A window over the texts listed (by name in the folder) and the tiny
  // lexicon beside its settings, shown.
  void Ouvre(const std::vector<std::string>& noms,
             std::function<void(TDialoguesTest&)> prepare = {}) {
    std::vector<std::string> chemins;
    for (const std::string& n : noms) chemins.push_back(dossier_->Chemin(n));
    dossier_->Ecris("tabrin.ini", tests::ReglagesDes(chemins));
    OuvreSurReglages(std::move(prepare));
  }
  void OuvreSurReglages(std::function<void(TDialoguesTest&)> prepare = {}) {
    f_ = std::make_unique<TFenetreTest>(*dossier_, std::move(prepare));
    F().show();
    QVERIFY(QTest::qWaitForWindowExposed(&F()));
  }

  // 0-based index in the view of the first letter of word i.
  int Debut(int i) {
    const texte::TPhrase& p = *F().Phrase();
    int n = 0;
    for (int k = 0; k < i; ++k)
      n += static_cast<int>(p.Mot(k).Forme.size() + p.Mot(k).Suite.size());
    return n;
  }
  // A point inside the cell of the character at index.
  QPoint DansLeCar(int index) {
    const int hauteur = F().EditTexte->fontMetrics().height();
    return PointDuCar(*F().EditTexte, index) + QPoint(2, hauteur / 2);
  }
  void Presse(int index) {
    QTest::mouseClick(F().EditTexte->viewport(), Qt::LeftButton, {},
                      DansLeCar(index));
  }
  void PresseMot(int i) { Presse(Debut(i) + 1); }
  void Repond(const QString& texte) {
    // QTest types ASCII only; other letters go in as if pasted.
    bool ascii = true;
    for (const QChar c : texte) ascii = ascii && c.unicode() < 128;
    if (ascii)
      QTest::keyClicks(F().EditM, texte);
    else
      F().EditM->insert(texte);
    QTest::keyClick(F().EditM, Qt::Key_Return);
  }
  // Opens word i and answers with its own form.
  void Trouve(int i) {
    PresseMot(i);
    Repond(ui::QStringDeCp1252(F().Phrase()->Mot(i).Forme));
  }
  bool Cache(int i) { return !F().Phrase()->Mot(i).Revele; }
  // The box starts at the character at index and is centred on its line.
  void VerifieSurLeCar(int index) {
    const QPoint pt = PointDuCar(*F().EditTexte, index);
    const QRect boite = F().EditM->geometry();
    QCOMPARE(boite.x(), pt.x());
    const int milieu_ligne = pt.y() + F().EditTexte->fontMetrics().height() / 2;
    QVERIFY2(std::abs(boite.center().y() - milieu_ligne) <= 1,
             qPrintable(QStringLiteral("%1 / %2").arg(boite.center().y()).arg(milieu_ligne)));
  }

  // The colour each character of the view is drawn in.
  QList<QColor> Couleurs() {
    QList<QColor> c;
    for (QTextBlock b = F().EditTexte->document()->begin(); b.isValid();
         b = b.next())
      for (auto it = b.begin(); !it.atEnd(); ++it)
        for (int k = 0; k < it.fragment().length(); ++k)
          c << it.fragment().charFormat().foreground().color();
    return c;
  }

 private slots:
  void init() {
    dossier_ = std::make_unique<TDossier>();
    dossier_->EcrisLexique();
    dossier_->Ecris("un.txt", kTexteUn);
    dossier_->Ecris("deux.txt", kTexteDeux);
  }
  void cleanup() {
    f_.reset();
    dossier_.reset();
  }

  void disposition() {
    Ouvre({"un.txt"});
    ui::TForm1& f = F();
    QCOMPARE(f.windowTitle(), QStringLiteral("Tabrin - texte n° 1"));
    QCOMPARE(f.menuBar()->actions().size(), 2);
    QCOMPARE(f.Fichier1->title(), QStringLiteral("&Fichier"));
    const QList<QAction*> actions = f.Fichier1->actions();
    QCOMPARE(actions.size(), 8);
    QCOMPARE(actions[0], f.Ouvrir1);
    QCOMPARE(f.Ouvrir1->text(), QStringLiteral("&Ouvrir un texte..."));
    QCOMPARE(actions[1], f.Recommencer1);
    QCOMPARE(f.Recommencer1->text(), QStringLiteral("&Recommencer le texte"));
    QCOMPARE(actions[2], f.Suivant1);
    QCOMPARE(f.Suivant1->text(), QStringLiteral("Texte &suivant"));
    QCOMPARE(actions[3]->menu(), f.Recents1);
    QCOMPARE(f.Recents1->title(), QStringLiteral("&Textes récents"));
    QVERIFY(actions[4]->isSeparator());
    QCOMPARE(actions[5], f.Preferences1);
    QCOMPARE(f.Preferences1->text(), QStringLiteral("&Préférences..."));
    QVERIFY(actions[6]->isSeparator());
    QCOMPARE(actions[7], f.Exit1);
    QCOMPARE(f.Exit1->text(), QStringLiteral("&Quitter"));
    // Within each menu, and along the menu bar, no two entries share their
    // Alt letter: a shared one only moves between them, opening nothing.
    const QList<QList<QAction*>> rangees = {f.menuBar()->actions(), f.Fichier1->actions(),
                                            f.Revision1->actions()};
    for (const QList<QAction*>& rangee : rangees) {
      QStringList vues;
      for (const QAction* a : rangee) {
        const QString texte = a->menu() ? a->menu()->title() : a->text();
        const QKeySequence lettre = QKeySequence::mnemonic(texte);
        if (lettre.isEmpty()) continue;
        QVERIFY2(!vues.contains(lettre.toString()), qPrintable(texte));
        vues << lettre.toString();
      }
    }
    QVERIFY(f.EditM->hasFrame());
    // 622 px wide, or as wide as the status line needs: no panel is drawn
    // over its neighbour (classique keeps 622 exactly).
    QCOMPARE(f.centralWidget()->height(), 452 - 30);
    QVERIFY(f.centralWidget()->width() >= 622);
    QVERIFY2(f.width() >= f.statusBar()->sizeHint().width(),
             qPrintable(QStringLiteral("%1 %2").arg(f.width()).arg(f.statusBar()->sizeHint().width())));
    QWidget* precedent = nullptr;
    for (QWidget* w : f.statusBar()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
      if (w->isHidden() || !w->inherits("QLabel")) continue;
      if (precedent && precedent->geometry().intersects(w->geometry()))
        QFAIL(qPrintable(precedent->objectName() + QStringLiteral(" / ") + w->objectName()));
      precedent = w;
    }
    QCOMPARE(f.Panel1->height(), 193);
    QCOMPARE(f.Splitter1->handleWidth(), 12);
    QCOMPARE(f.MemoA->height(), 217);
    QCOMPARE(f.statusBar()->height(), 30);
    QCOMPARE(f.Panel2->width(), 70);
    QCOMPARE(f.Panel2->geometry().right(), f.Panel1->width() - 1);
    QCOMPARE(f.EditTexte->geometry(),
             QRect(0, 0, f.Panel1->width() - 70, 193));
    QCOMPARE(f.EditM->parentWidget(), f.Panel1);
    QCOMPARE(f.EditTexte->parentWidget(), f.Panel1);
    QVERIFY(f.EditM->isHidden());
    QCOMPARE(f.EditM->size(), QSize(121, 30));
    QCOMPARE(f.EditTexte->font().pixelSize(), 19);
    QCOMPARE(f.EditM->font().pixelSize(), 19);
    QCOMPARE(f.MemoA->font().pixelSize(), 16);
    QCOMPARE(f.MemoA->palette().color(QPalette::Base),
             f.palette().color(QPalette::ToolTipBase));
    QCOMPARE(f.Timer->interval(), 1000);
    QVERIFY(f.Timer->isActive());
    // Reset as the text opens: the chronometer at zero, no average yet, the
    // sentence's three hidden words.
    QCOMPARE(f.Panneau(0), QStringLiteral("chrono : 0:00:00"));
    QCOMPARE(f.Panneau(1), QStringLiteral("moy"));
    QCOMPARE(f.Panneau(2), QStringLiteral("trouvés : 0 (0 sur 3)"));
    QCOMPARE(f.Panneau(3), QStringLiteral("phrase 1/3"));
    QCOMPARE(f.MemoA->toPlainText(), Instruction());
    QCOMPARE(f.EditTexte->toPlainText(),
             QStringLiteral("Marcus et Iulia rosam amat et puellam."));
    QCOMPARE(f.NumTexte(), 0);
    QCOMPARE(f.DebutTexte(), f_->horloge->maintenant);
    QVERIFY(f_->dialogues->boites.empty());
  }

  void couleurs_data() {
    QTest::addColumn<QString>("affichage");
    QTest::addColumn<QString>("attendu");  // T: text colour, F: background
    // "Marcus et Iulia rosam amat et puellam". With lacunes=0 a hidden word
    // carries its trailing blank into the background colour.
    QTest::newRow("lacunes=0") << QStringLiteral("[affichage]\nlacunes=0\n")
                               << QStringLiteral("TTTTTTTTTTTTTTTTFFFFFFFFFFFTTTFFFFFFFT");
    QTest::newRow("sans réglage") << QString()
                                  << QStringLiteral("TTTTTTTTTTTTTTTTFFFFFTFFFFTTTTFFFFFFFT");
    QTest::newRow("autre valeur") << QStringLiteral("[affichage]\nlacunes=non\n")
                                  << QStringLiteral("TTTTTTTTTTTTTTTTFFFFFTFFFFTTTTFFFFFFFT");
  }
  void couleurs() {
    QFETCH(QString, affichage);
    QFETCH(QString, attendu);
    dossier_->Ecris("tabrin.ini", affichage.toStdString() +
                                      tests::ReglagesDes({dossier_->Chemin("un.txt")}));
    OuvreSurReglages();
    QCOMPARE(F().Marques(), !affichage.contains(QStringLiteral("=0")));
    const QColor texte = F().EditTexte->palette().color(QPalette::Text);
    const QColor fond = F().EditTexte->palette().color(QPalette::Base);
    QVERIFY(texte != fond);
    const QList<QColor> c = Couleurs();
    QCOMPARE(c.size(), attendu.size());
    for (int i = 0; i < c.size(); ++i)
      QVERIFY2(c[i] == (attendu[i] == u'T' ? texte : fond),
               qPrintable(QStringLiteral("caractère %1").arg(i)));
    Trouve(3);
    QCOMPARE(Couleurs()[Debut(3)], texte);
    QCOMPARE(Couleurs()[Debut(4)], fond);
  }

  // [affichage] classique=1 gives back the original drill's texts: its
  // menu, instruction, found count over every word, times, "finis", the
  // instruction alone after a wrong answer, no final mark, "3ème".
  void classique() {
    dossier_->Ecris("tabrin.ini", "[affichage]\nclassique=1\n" +
                                      tests::ReglagesDes({dossier_->Chemin("deux.txt")}));
    OuvreSurReglages();
    ui::TForm1& f = F();
    QVERIFY(f.Classique());
    QCOMPARE(f.centralWidget()->size(), QSize(622, 452 - 30));
    QCOMPARE(f.Exit1->text(), QStringLiteral("&Exit"));
    QCOMPARE(f.EditTexte->toPlainText(), QStringLiteral("Uilla rosam portat"));
    const QString instruction = QStringLiteral(
        "Retrouve les mots cachés en cliquant dessus, et en les conjuguant ou "
        "déclinant à la forme indiquée.\nPour avoir la solution : Echap.");
    QCOMPARE(f.MemoA->toPlainText(), instruction);
    QCOMPARE(f.Panneau(0), QStringLiteral("chrono"));
    QCOMPARE(f.Panneau(2), QStringLiteral("trouvés"));
    PresseMot(2);
    QVERIFY(f.MemoA->toPlainText().contains(QStringLiteral("3ème personne")));
    Repond(QStringLiteral("portant"));
    QCOMPARE(f.MemoA->toPlainText(), instruction);
    f_->horloge->Avance(1000);
    f.TimerTimer();
    QCOMPARE(f.Panneau(0), QStringLiteral("chrono: 0 0:1"));
    Trouve(1);
    QCOMPARE(f.Panneau(2), QStringLiteral("trouvés : 1 (1 sur 3)"));
    Trouve(0);
    Trouve(2);
    QCOMPARE(f_->dialogues->Textes("information"), QStringList{QStringLiteral("finis")});
    // The summary's readings are the original report's too.
    QVERIFY(f.MemoA->toPlainText().contains(QStringLiteral("\n     3ème personne singulier")));
  }

  // Outside it, the readings are the dictionary's, in the help pane, the
  // line on a wrong answer and the summary alike: "3e personne", the
  // entry cited by its énoncé.
  void ordinauxFrancais() {
    Ouvre({"deux.txt"});
    ui::TForm1& f = F();
    PresseMot(2);
    QVERIFY(f.MemoA->toPlainText().contains(QStringLiteral("    3e personne singulier")));
    QVERIFY(!f.MemoA->toPlainText().contains(QStringLiteral("ème")));
    Repond(QStringLiteral("amat"));
    QVERIFY(f.MemoA->toPlainText().startsWith(
        QStringLiteral("« amat » : 3e personne singulier indicatif présent actif d'amo ;")));
    QVERIFY(!f.MemoA->toPlainText().contains(QStringLiteral("ème")));
    Trouve(0);
    Trouve(1);
    Trouve(2);
    QVERIFY(f.Fini());
    QVERIFY(f.MemoA->toPlainText().contains(QStringLiteral("\n    3e personne singulier")));
    QVERIFY(!f.MemoA->toPlainText().contains(QStringLiteral("ème")));
  }

  // The mark that ended the sentence follows its last word, shown.
  void marqueFinale() {
    dossier_->Ecris("question.txt", "Rosam amat?! Puella uillam portat");
    Ouvre({"question.txt"});
    ui::TForm1& f = F();
    QCOMPARE(f.EditTexte->toPlainText(), QStringLiteral("Rosam amat?!"));
    const QColor texte = f.EditTexte->palette().color(QPalette::Text);
    QCOMPARE(Couleurs().back(), texte);
    // Past the last word, on the mark: nothing opens.
    Presse(static_cast<int>(f.EditTexte->toPlainText().size()) - 1);
    QVERIFY(f.EditM->isHidden());
    Trouve(0);
    Trouve(1);
    // The last sentence, with no mark of its own, is drilled too.
    QCOMPARE(f.EditTexte->toPlainText(), QStringLiteral("Puella uillam portat"));
  }

  // With the box open, a press that finds no hidden word leaves the keys
  // with the box.
  void focusRendu() {
    Ouvre({"un.txt"});
    ui::TForm1& f = F();
    QVERIFY(QTest::qWaitForWindowActive(&f));
    PresseMot(3);
    QTRY_VERIFY(f.EditM->hasFocus());
    QTest::mouseClick(f.EditTexte->viewport(), Qt::LeftButton, {},
                      QPoint(f.EditTexte->viewport()->width() - 2,
                             f.EditTexte->viewport()->height() - 2));
    QVERIFY(!f.EditM->isHidden());
    QTRY_VERIFY(f.EditM->hasFocus());
    PresseMot(0);
    QTRY_VERIFY(f.EditM->hasFocus());
    // A wrong answer given back, selected: after such a press, what is
    // typed still replaces it.
    Repond(QStringLiteral("rosa"));
    PresseMot(3);
    QCOMPARE(f.EditM->selectedText(), QStringLiteral("rosa"));
    QTest::mouseClick(f.EditTexte->viewport(), Qt::LeftButton, {},
                      QPoint(f.EditTexte->viewport()->width() - 2,
                             f.EditTexte->viewport()->height() - 2));
    QTRY_VERIFY(f.EditM->hasFocus());
    QCOMPARE(f.EditM->selectedText(), QStringLiteral("rosa"));
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("rosam"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QVERIFY(!Cache(3));
  }

  void presseSurUnMotCache() {
    Ouvre({"un.txt"});
    QVERIFY(QTest::qWaitForWindowActive(&F()));
    f_->horloge->Avance(5000);
    const int debut = Debut(3);  // rosam
    Presse(debut + 3);
    ui::TForm1& f = F();
    QVERIFY(!f.EditM->isHidden());
    QCOMPARE(f.MotCourant(), &f.Phrase()->Mot(3));
    QCOMPARE(f.EditTexte->textCursor().position(), debut);
    // Over the first letter: the view stands at the origin of Panel1.
    QCOMPARE(f.EditTexte->viewport()->mapTo(f.Panel1, QPoint(0, 0)),
             QPoint(0, 0));
    VerifieSurLeCar(debut);
    QVERIFY(f.EditM->geometry().contains(DansLeCar(debut)));
    QCOMPARE(f.EditM->text(), QString());
    QTRY_VERIFY(f.EditM->hasFocus());
    QCOMPARE(f.DebutMot(), f_->horloge->maintenant);
    QCOMPARE(f.MemoA->toPlainText(),
             QStringLiteral("  rosa, f. : rose\n    accusatif féminin singulier\n"));
    QVERIFY(!f.MemoA->isHidden());

    // Another hidden word moves the box and notes a new time.
    f_->horloge->Avance(1000);
    PresseMot(6);  // puellam
    QCOMPARE(f.MotCourant(), &f.Phrase()->Mot(6));
    VerifieSurLeCar(Debut(6));
    QCOMPARE(f.DebutMot(), f_->horloge->maintenant);
    QCOMPARE(f.MemoA->toPlainText(),
             QStringLiteral("  puella, f. : jeune fille\n    accusatif féminin singulier\n"));
  }

  void presseSurLesSeparateurs() {
    Ouvre({"un.txt"});
    Trouve(3);
    Trouve(4);
    Trouve(6);  // on to sentence 2: "Puella uillam portat, rosam amat"
    QCOMPARE(F().Panneau(3), QStringLiteral("phrase 3/3"));
    const int portat = Debut(2);
    const int virgule = portat + 6;
    // The first separator after the word walks back to its first letter.
    Presse(virgule);
    QCOMPARE(F().MotCourant(), &F().Phrase()->Mot(2));
    VerifieSurLeCar(portat);
    // The second stays where it is, and still answers for the word.
    Presse(virgule + 1);
    QCOMPARE(F().MotCourant(), &F().Phrase()->Mot(2));
    VerifieSurLeCar(virgule + 1);
    Repond(QStringLiteral("portat"));
    QVERIFY(!Cache(2));
    QCOMPARE(F().NbTrouves(), 4);
  }

  void presseSansMotCache() {
    Ouvre({"un.txt"});
    ui::TForm1& f = F();
    // Shown word, then past the end of the sentence: nothing opens.
    PresseMot(0);
    QVERIFY(f.EditM->isHidden());
    QCOMPARE(f.MotCourant(), nullptr);
    QTest::mouseClick(f.EditTexte->viewport(), Qt::LeftButton, {},
                      QPoint(f.EditTexte->viewport()->width() - 2,
                             f.EditTexte->viewport()->height() - 2));
    QVERIFY(f.EditM->isHidden());
    QCOMPARE(f.MotCourant(), nullptr);
    // With the box open, such presses leave it and its word alone.
    PresseMot(3);
    const QPoint place = f.EditM->pos();
    f.EditM->setText(QStringLiteral("ros"));
    PresseMot(1);
    QTest::mouseClick(f.EditTexte->viewport(), Qt::RightButton, {},
                      QPoint(f.EditTexte->viewport()->width() - 2,
                             f.EditTexte->viewport()->height() - 2));
    QVERIFY(!f.EditM->isHidden());
    QCOMPARE(f.EditM->pos(), place);
    QCOMPARE(f.EditM->text(), QStringLiteral("ros"));
    QCOMPARE(f.MotCourant(), &f.Phrase()->Mot(3));
    QTest::keyClicks(f.EditM, QStringLiteral("am"));
    QTest::keyClick(f.EditM, Qt::Key_Return);
    QVERIFY(!Cache(3));
    QCOMPARE(f.NbTrouves(), 1);
  }

  void motTrouveCompteUneFois() {
    Ouvre({"un.txt"});
    ui::TForm1& f = F();
    Trouve(3);
    QCOMPARE(f.NbTrouves(), 1);
    // The found word cannot be opened again, and a box opened elsewhere
    // answers for its own word only.
    PresseMot(3);
    QVERIFY(f.EditM->isHidden());
    PresseMot(4);
    PresseMot(3);
    QCOMPARE(f.MotCourant(), &f.Phrase()->Mot(4));
    Repond(QStringLiteral("rosam"));
    QCOMPARE(f.NbTrouves(), 1);
    QVERIFY(Cache(4));
    // Keys reaching a closed box do nothing.
    QTest::keyClick(f.EditM, Qt::Key_Return);
    QTest::keyClick(f.EditM, Qt::Key_Escape);
    QCOMPARE(f.NbTrouves(), 1);
    QVERIFY(f_->dialogues->Textes("confirmation").isEmpty());
  }

  void bonneReponseAutreCasse() {
    Ouvre({"un.txt"});
    ui::TForm1& f = F();
    PresseMot(3);
    f_->horloge->Avance(4000);
    Repond(QStringLiteral("ROSAM"));
    QVERIFY(!Cache(3));
    QCOMPARE(f.NbTrouves(), 1);
    QCOMPARE(f.NbTrouvesPhrase(), 1);
    QCOMPARE(f.Panneau(2), QStringLiteral("trouvés : 1 (1 sur 3)"));
    QCOMPARE(ui::Millisecondes(f.TempsTrouves()), 4000);
    QVERIFY(f.EditM->isHidden());
    QCOMPARE(f.MemoA->toPlainText(), Instruction());
    QCOMPARE(f.Panneau(3), QStringLiteral("phrase 1/3"));
  }

  void mauvaisesReponses_data() {
    QTest::addColumn<QString>("reponse");
    QTest::newRow("trop court") << QStringLiteral("rosa");
    QTest::newRow("vide") << QString();
    QTest::newRow("u pour v ailleurs") << QStringLiteral("rosarn");
  }
  void mauvaisesReponses() {
    QFETCH(QString, reponse);
    Ouvre({"un.txt"});
    ui::TForm1& f = F();
    PresseMot(3);
    Repond(reponse);
    QVERIFY(Cache(3));
    QVERIFY(f.EditM->isHidden());
    QCOMPARE(f.NbTrouves(), 0);
    QCOMPARE(f.Panneau(2), QStringLiteral("trouvés : 0 (0 sur 3)"));
    // The wrong answer is said for what it is, above the word's readings,
    // and counted; an empty box tried nothing.
    if (reponse.isEmpty()) {
      QCOMPARE(f.MemoA->toPlainText(), Instruction());
      QCOMPARE(f.Suivi()->NbErreurs(), 0);
    } else {
      const QString ce_qu_elle_est =
          reponse == QStringLiteral("rosa")
              ? QStringLiteral("nominatif féminin singulier de rosa")
              : QStringLiteral("forme inconnue");
      QCOMPARE(f.MemoA->toPlainText(),
               QStringLiteral("« ") + reponse + QStringLiteral(" » : ") + ce_qu_elle_est +
                   QStringLiteral(" ; on attend une autre forme.\n\n"
                                  "  rosa, f. : rose\n    accusatif féminin singulier\n"));
      // The plain text shows no-break spaces as blanks.
      QVERIFY(f.MemoA->document()->toRawText().startsWith(
          QStringLiteral("«\u00A0") + reponse + QStringLiteral("\u00A0» : ")));
      QCOMPARE(f.Suivi()->NbErreurs(), 1);
    }
    // A new press opens the box again, with a new time and the wrong
    // answer back in it, selected.
    f_->horloge->Avance(2000);
    PresseMot(3);
    QVERIFY(!f.EditM->isHidden());
    QCOMPARE(f.DebutMot(), f_->horloge->maintenant);
    QCOMPARE(f.EditM->text(), reponse);
    QCOMPARE(f.EditM->selectedText(), reponse);
    // Typing replaces it.
    QTest::keyClicks(f.EditM, QStringLiteral("rosam"));
    QTest::keyClick(f.EditM, Qt::Key_Return);
    QVERIFY(!Cache(3));
    QCOMPARE(f.MemoA->toPlainText(), Instruction());
  }

  void echapNonPuisOui() {
    Ouvre({"un.txt"});
    ui::TForm1& f = F();
    Trouve(3);
    Trouve(4);
    f_->dialogues->reponses = {false, true};
    PresseMot(6);
    QTest::keyClick(f.EditM, Qt::Key_Escape);
    QCOMPARE(f_->dialogues->Textes("confirmation"),
             QStringList{QStringLiteral("afficher la solution ?")});
    QVERIFY(Cache(6));
    QVERIFY(f.EditM->isHidden());
    QCOMPARE(f.MemoA->toPlainText(), Instruction());
    // Yes on the last hidden word: the next sentence, no counter grows.
    PresseMot(6);
    f_->horloge->Avance(3000);
    QTest::keyClick(f.EditM, Qt::Key_Escape);
    QCOMPARE(f_->dialogues->Textes("confirmation").size(), 2);
    QCOMPARE(f.NbTrouves(), 2);
    QCOMPARE(f.NbTrouvesPhrase(), 0);
    QCOMPARE(f.Panneau(2), QStringLiteral("trouvés : 2 (0 sur 5)"));
    QCOMPARE(f.Panneau(3), QStringLiteral("phrase 3/3"));
    QCOMPARE(f.TempsTrouves(), 0.0);
    QCOMPARE(f.EditTexte->toPlainText(),
             QStringLiteral("Puella uillam portat, rosam amat."));
  }

  void tickPendantLaConfirmation() {
    Ouvre({"un.txt"});
    ui::TForm1& f = F();
    f.setLocale(QLocale(QLocale::French, QLocale::France));
    Trouve(3);
    PresseMot(4);
    f_->horloge->Avance(61000);
    f_->dialogues->reponses = {true};
    f_->dialogues->pendant = [this] {
      F().TimerTimer();
      QVERIFY(Cache(4));
    };
    QTest::keyClick(f.EditM, Qt::Key_Escape);
    QCOMPARE(f.Panneau(0), QStringLiteral("chrono : 0:01:01"));
    QVERIFY(f.Panneau(1).startsWith(QStringLiteral("moy/forme : 1:01 ; ")));
    QVERIFY(!Cache(4));
    QCOMPARE(f.NbTrouves(), 1);
  }

  void dernierMotDePhrase() {
    Ouvre({"un.txt"});
    ui::TForm1& f = F();
    Trouve(3);
    Trouve(4);
    QCOMPARE(f.Panneau(3), QStringLiteral("phrase 1/3"));
    Trouve(6);
    // Sentence 1 has no hidden word: the exercise goes straight past it.
    QCOMPARE(f.Panneau(2), QStringLiteral("trouvés : 3 (0 sur 5)"));
    QCOMPARE(f.Panneau(3), QStringLiteral("phrase 3/3"));
    QCOMPARE(f.Texte()->Courante, 2);
    QCOMPARE(f.NbTrouvesPhrase(), 0);
    QCOMPARE(f.NbTrouves(), 3);
    QCOMPARE(f.MotCourant(), nullptr);
    QCOMPARE(f.EditTexte->toPlainText(),
             QStringLiteral("Puella uillam portat, rosam amat."));
    Trouve(0);
    QCOMPARE(f.Panneau(2), QStringLiteral("trouvés : 4 (1 sur 5)"));
  }

  void dernierMotDuTexte() {
    Ouvre({"un.txt", "deux.txt"});
    ui::TForm1& f = F();
    f.setLocale(QLocale(QLocale::French, QLocale::France));
    for (int i : {3, 4, 6}) Trouve(i);
    for (int i : {0, 1, 2, 3}) Trouve(i);
    PresseMot(4);
    f_->horloge->Avance(2000);
    f.TimerTimer();
    const QString moyenne = f.Panneau(1);
    QVERIFY(moyenne.startsWith(QStringLiteral("moy/forme : ")));
    f_->horloge->Avance(1000);
    Repond(QStringLiteral("amat"));
    QCOMPARE(f_->dialogues->Textes("information"),
             QStringList{Fin(QStringLiteral("un.txt"))});
    QCOMPARE(f.windowTitle(), QStringLiteral("Tabrin - texte n° 2"));
    QCOMPARE(f.NumTexte(), 1);
    QCOMPARE(f.NbTrouves(), 0);
    QCOMPARE(f.NbTrouvesPhrase(), 0);
    QCOMPARE(f.TempsTrouves(), 0.0);
    QCOMPARE(f.DebutTexte(), f_->horloge->maintenant);
    QVERIFY(f.Timer->isActive());
    QCOMPARE(f.Panneau(3), QStringLiteral("phrase 1/1"));
    QCOMPARE(f.Panneau(2), QStringLiteral("trouvés : 0 (0 sur 3)"));
    // Every panel starts again with the text.
    QCOMPARE(f.Panneau(1), QStringLiteral("moy"));
    QCOMPARE(f.EditTexte->toPlainText(), QStringLiteral("Uilla rosam portat."));
    // The instruction, then the first text's summary, to be read once the
    // box is gone.
    const QStringList aide = f.MemoA->toPlainText().split(u'\n');
    QCOMPARE(aide.mid(0, 4).join(u'\n'),
             Instruction() + QStringLiteral("\n\nBilan du texte « un.txt »"));
    QVERIFY(aide.contains(QStringLiteral("Formes trouvées : 8")));
    // A word opened, then closed: the instruction alone.
    PresseMot(0);
    QTest::keyClick(f.EditM, Qt::Key_Escape);
    QCOMPARE(f.MemoA->toPlainText(), Instruction());
  }

  void dernierTexte() {
    Ouvre({"deux.txt"});
    ui::TForm1& f = F();
    Trouve(0);
    Trouve(1);
    Trouve(2);
    QCOMPARE(f_->dialogues->Textes("information"),
             QStringList{Fin(QStringLiteral("deux.txt"))});
    QVERIFY(f.Fini());
    QVERIFY(!f.Timer->isActive());
    QCOMPARE(f.windowTitle(), QStringLiteral("Tabrin - texte n° 1"));
    // The completed sentence stays, all of it in the text colour.
    QCOMPARE(f.EditTexte->toPlainText(), QStringLiteral("Uilla rosam portat."));
    const QColor texte = f.EditTexte->palette().color(QPalette::Text);
    for (const QColor& c : Couleurs()) QCOMPARE(c, texte);
    PresseMot(1);
    QVERIFY(f.EditM->isHidden());
    QTest::keyClick(f.EditM, Qt::Key_Escape);
    QTest::keyClick(f.EditM, Qt::Key_Return);
    QCOMPARE(f_->dialogues->boites.size(), size_t{1});
    QCOMPARE(f.NbTrouves(), 3);
  }

  void texteSansMotCache() {
    dossier_->Ecris("rien.txt", "Marcus et Iulia. Et Marcus.");
    dossier_->Ecris("debut.txt", "Marcus et Iulia. Puella amat.");
    Ouvre({"rien.txt", "debut.txt"});
    ui::TForm1& f = F();
    // The first text has nothing to find: it is passed over at once, with
    // no "finis" and no summary, and said below the next one's instruction.
    QVERIFY(f_->dialogues->boites.empty());
    QCOMPARE(f.windowTitle(), QStringLiteral("Tabrin - texte n° 2"));
    QCOMPARE(f.Panneau(3), QStringLiteral("phrase 2/2"));
    QCOMPARE(f.EditTexte->toPlainText(), QStringLiteral("Puella amat."));
    QVERIFY(f.Timer->isActive());
    QVERIFY(f.MemoA->toPlainText().startsWith(Instruction()));
    QVERIFY(f.MemoA->toPlainText().contains(
        QStringLiteral("Aucun mot à retrouver dans « rien.txt »")));
    QVERIFY(!f.MemoA->toPlainText().contains(QStringLiteral("Bilan")));
  }

  // What the text warns of is said below the instruction when it opens.
  void avertissements_data() {
    QTest::addColumn<QByteArray>("octets");
    QTest::addColumn<QString>("avertissement");
    QTest::addColumn<QString>("numero");
    QByteArray longue;
    for (int i = 0; i < 1001; ++i) longue += "puella ";
    QTest::newRow("phrase de plus de 1000 mots")
        << (longue + "amat.")
        << QStringLiteral("Une phrase de plus de 1000 mots est coupée tous les "
                          "1000 mots : phrases 1 à 2.")
        << QStringLiteral("phrase 1/2");
    QTest::newRow("octet invalide en UTF-8")
        << QByteArray("Puella am\xC4\xAB" "cum amat. Caf\xE9 uidet.\n")
        << QStringLiteral("Ce texte est en UTF-8 sauf un octet invalide, lu en "
                          "Windows-1252 : position 24 du fichier (comptée depuis 0).")
        << QStringLiteral("phrase 1/2");
  }
  void avertissements() {
    QFETCH(QByteArray, octets);
    QFETCH(QString, avertissement);
    QFETCH(QString, numero);
    dossier_->Ecris("averti.txt", octets.toStdString());
    Ouvre({"averti.txt"});
    ui::TForm1& f = F();
    QCOMPARE(f.MemoA->toPlainText(), Instruction() + QStringLiteral("\n\n") + avertissement);
    QCOMPARE(f.Panneau(3), numero);
    QVERIFY(f_->dialogues->Textes("erreur").isEmpty());
  }

  void vueEnLectureSeule() {
    Ouvre({"un.txt"});
    ui::TForm1& f = F();
    const QString avant = f.EditTexte->toPlainText();
    QTest::keyClicks(f.EditTexte, QStringLiteral("xyz"));
    QTest::keyClick(f.EditTexte, Qt::Key_Backspace);
    QCOMPARE(f.EditTexte->toPlainText(), avant);
    QVERIFY(f.EditTexte->isReadOnly());
    QCOMPARE(f.EditTexte->textInteractionFlags(), Qt::NoTextInteraction);
  }

  void echecs_data() {
    QTest::addColumn<QStringList>("textes");
    QTest::addColumn<QStringList>("erreurs");  // start of each message
    QTest::addColumn<QString>("titre");
    QTest::newRow("aucun texte")
        << QStringList{} << QStringList{QStringLiteral("Aucun texte n'est indiqué")}
        << QStringLiteral("Tabrin");
    QTest::newRow("fichier absent, puis un texte")
        << QStringList{QStringLiteral("absent.txt"), QStringLiteral("deux.txt")}
        << QStringList{QStringLiteral("Le texte n° 1 (fichier %1absent.txt) n'a pas "
                                      "pu être ouvert :\nImpossible d'ouvrir le "
                                      "fichier %1absent.txt")}
        << QStringLiteral("Tabrin - texte n° 2");
    QTest::newRow("octet nul, puis un texte")
        << QStringList{QStringLiteral("nul.txt"), QStringLiteral("deux.txt")}
        << QStringList{QStringLiteral(
               "Le texte n° 1 (fichier %1nul.txt) n'a pas pu être ouvert :\n"
               "Impossible d'ouvrir le fichier %1nul.txt\n%1nul.txt : il contient "
               "un octet nul à la position 9 (comptée depuis 0) : ce n'est sans "
               "doute pas un texte brut ; enregistrez-le en UTF-8 ou en "
               "Windows-1252.")}
        << QStringLiteral("Tabrin - texte n° 2");
    QTest::newRow("sans phrase, puis un texte")
        << QStringList{QStringLiteral("vide.txt"), QStringLiteral("deux.txt")}
        << QStringList{QStringLiteral("Le texte n° 1 (fichier %1vide.txt) ne "
                                      "contient aucune phrase")}
        << QStringLiteral("Tabrin - texte n° 2");
    // Start-up failures come in one box.
    QTest::newRow("aucun ne s'ouvre")
        << QStringList{QStringLiteral("vide.txt"), QStringLiteral("absent.txt")}
        << QStringList{QStringLiteral(
               "2 problèmes au démarrage :\n\nLe texte n° 1 "
               "(fichier %1vide.txt)")}
        << QStringLiteral("Tabrin");
  }
  void echecs() {
    QFETCH(QStringList, textes);
    QFETCH(QStringList, erreurs);
    QFETCH(QString, titre);
    dossier_->Ecris("vide.txt", "12, 13 ; 14.");
    dossier_->Ecris("nul.txt", std::string("Roma est.\0Alia.", 15));
    std::vector<std::string> noms;
    for (const QString& t : textes) noms.push_back(t.toStdString());
    Ouvre(noms);
    ui::TForm1& f = F();
    const QString dossier = QString::fromStdString(dossier_->Chemin(""));
    const QStringList recues = f_->dialogues->Textes("erreur");
    QCOMPARE(recues.size(), erreurs.size());
    for (int i = 0; i < erreurs.size(); ++i)
      QVERIFY2(recues[i].startsWith(Avec(erreurs[i], dossier)), qPrintable(recues[i]));
    QCOMPARE(f.windowTitle(), titre);
    if (titre != QStringLiteral("Tabrin")) {
      QCOMPARE(f.EditTexte->toPlainText(), QStringLiteral("Uilla rosam portat."));
      return;
    }
    // Nothing left to open: an empty view and nothing that reacts.
    QCOMPARE(f.Texte(), nullptr);
    QCOMPARE(f.Phrase(), nullptr);
    QCOMPARE(f.EditTexte->toPlainText(), QString());
    QCOMPARE(f.MemoA->toPlainText(), QStringLiteral("Aucun texte n'a pu être ouvert."));
    QTest::mouseClick(f.EditTexte->viewport(), Qt::LeftButton, {}, QPoint(5, 5));
    QVERIFY(f.EditM->isHidden());
    QTest::keyClick(f.EditM, Qt::Key_Return);
    QTest::keyClick(f.EditM, Qt::Key_Escape);
    f_->horloge->Avance(3000);
    f.TimerTimer();
    QCOMPARE(f.Panneau(0), QStringLiteral("chrono"));
    QCOMPARE(f.Panneau(1), QStringLiteral("moy"));
    QCOMPARE(f_->dialogues->boites.size(), static_cast<size_t>(erreurs.size()));
  }

  void texteIllisibleApresUnTexte() {
    Ouvre({"deux.txt", "absent.txt"});
    ui::TForm1& f = F();
    for (int i : {0, 1, 2}) Trouve(i);
    QCOMPARE(f_->dialogues->boites.size(), size_t{2});
    QCOMPARE(f_->dialogues->boites[0].texte, Fin(QStringLiteral("deux.txt")));
    QCOMPARE(f_->dialogues->boites[1].genre, QStringLiteral("erreur"));
    QCOMPARE(f.Texte(), nullptr);
    QCOMPARE(f.EditTexte->toPlainText(), QString());
    // The summary of the text done stays below the message.
    QCOMPARE(f.MemoA->toPlainText().split(u'\n').mid(0, 3),
             (QStringList{QStringLiteral("Aucun autre texte n'a pu être ouvert."),
                          QString(), QStringLiteral("Bilan du texte « deux.txt »")}));
    // The panels speak of no sentence.
    QCOMPARE(f.Panneau(0), QStringLiteral("chrono"));
    QCOMPARE(f.Panneau(2), QStringLiteral("trouvés"));
    QCOMPARE(f.Panneau(3), QStringLiteral("phrase"));
  }

  void lexiqueIllisible() {
    dossier_->Ecris("dorvantica.lex", "pas un lexique");
    Ouvre({"deux.txt"});
    // One box, with the original message, then the file and the cause;
    // every word is then shown and the text, with nothing to drill, ends
    // without a "finis".
    QCOMPARE(f_->dialogues->boites.size(), size_t{1});
    QCOMPARE(f_->dialogues->Textes("erreur"),
             (QStringList{
                 QStringLiteral("Lexique illisible ou absent.création "
                                "d'un nouveau lexique\n%1 : fichier endommagé "
                                "à l'octet 1 (valeur d'un type inattendu)")
                     .arg(QString::fromStdString(
                         dossier_->Chemin("dorvantica.lex")))}));
    QVERIFY(F().Fini());
    QCOMPARE(F().EditTexte->toPlainText(), QStringLiteral("Uilla rosam portat."));
    QVERIFY(F().MemoA->toPlainText().startsWith(
        QStringLiteral("Aucun mot à retrouver dans « deux.txt »")));
  }

  // An absent lexicon and absent texts: one box for all of it.
  void lexiqueEtTextesAbsents() {
    std::remove(dossier_->Chemin("dorvantica.lex").c_str());
    Ouvre({"absent.txt", "deux.txt", "autre-absent.txt"});
    QCOMPARE(f_->dialogues->boites.size(), size_t{1});
    const QString boite = f_->dialogues->Textes("erreur").value(0);
    QVERIFY2(boite.startsWith(QStringLiteral(
                 "3 problèmes au démarrage :\n\nLexique illisible ou absent.création "
                 "d'un nouveau lexique\n")),
             qPrintable(boite));
    QVERIFY(boite.contains(QStringLiteral("Le texte n° 1 (fichier")));
    QVERIFY(boite.contains(QStringLiteral("Le texte n° 3 (fichier")));
    // The one text that opened had nothing to drill; none is left.
    QCOMPARE(F().Texte(), nullptr);
    QCOMPARE(F().MemoA->toPlainText(),
             QStringLiteral("Aucun autre texte n'a pu être ouvert.\n\nAucun mot à retrouver "
                            "dans « deux.txt » : aucun de ses mots n'est à décliner ou à "
                            "conjuguer, d'après le lexique et les préférences."));
  }

  void cheminDuLexique_data() {
    QTest::addColumn<QString>("section");
    QTest::addColumn<bool>("lu");
    QTest::newRow("pas de clé") << QString() << true;
    QTest::newRow("valeur vide") << QStringLiteral("[lexique]\nlexique=  \n") << true;
    QTest::newRow("chemin donné, casse libre")
        << QStringLiteral("[LEXIQUE]\nLexique = %1autre.lex\n") << true;
    QTest::newRow("chemin absent")
        << QStringLiteral("[lexique]\nlexique=%1nulle-part.lex\n") << false;
  }
  void cheminDuLexique() {
    QFETCH(QString, section);
    QFETCH(bool, lu);
    // Only the expected file holds a lexicon.
    std::remove(dossier_->Chemin("dorvantica.lex").c_str());
    const bool autre = section.contains(QStringLiteral("autre.lex"));
    dossier_->EcrisLexique(autre ? "autre.lex" : "dorvantica.lex");
    const QString dossier = QString::fromStdString(dossier_->Chemin(""));
    dossier_->Ecris("tabrin.ini",
                    Avec(section, dossier).toStdString() +
                        tests::ReglagesDes({dossier_->Chemin("deux.txt")}));
    OuvreSurReglages();
    QCOMPARE(f_->dialogues->Textes("erreur").isEmpty(), lu);
    QCOMPARE(Cache(0), lu);
  }

  void listeDesTextes() {
    dossier_->Ecris("a=b.txt", kTexteDeux);
    const std::string d = dossier_->Chemin("");
    dossier_->Ecris("tabrin.ini",
                    "[Textes]\n"
                    "b = " + d + "un.txt  \n"
                    "A=" + d + "a=b.txt\n"
                    "b=" + d + "deux.txt\n");
    OuvreSurReglages();
    ui::TForm1& f = F();
    // File order, not key order; a value holding "="; a repeated key keeps
    // its own value. The list holds the paths themselves.
    const std::vector<std::string> attendu = {d + "un.txt", d + "a=b.txt",
                                              d + "deux.txt"};
    QCOMPARE(f.Textes(), attendu);
    QCOMPARE(f.Panneau(3), QStringLiteral("phrase 1/3"));
  }

  void reglagesBesideExecutable() {
    const std::string exe = lexique::CheminExecutable();
    ui::TEnvironnement e = ui::EnvironnementDuProgramme();
    QCOMPARE(e.CheminReglages, exe + ".ini");
    QCOMPARE(e.DossierExecutable, lexique::DossierExecutable());
    QVERIFY(e.JournalParDefaut && e.JournalParDefaut->ends_with("/tabrin/journal.sqlite"));
    // The tests do not write in the user's journal.
    e.JournalParDefaut.reset();
    // From another current directory, a relative text path is found there.
    char ancien[4096];
    QVERIFY(getcwd(ancien, sizeof ancien) != nullptr);
    QVERIFY(chdir(dossier_->Chemin("").c_str()) == 0);
    {
      std::ofstream(e.CheminReglages, std::ios::binary)
          << "[lexique]\nlexique=" << dossier_->Chemin("dorvantica.lex")
          << "\n[textes]\nt=deux.txt\n";
    }
    auto dialogues = std::make_unique<TDialoguesTest>();
    TDialoguesTest* d = dialogues.get();
    e.Dialogues = std::move(dialogues);
    e.Horloge = std::make_unique<tests::THorlogeTest>();
    {
      ui::TForm1 f(std::move(e));
      QCOMPARE(f.windowTitle(), QStringLiteral("Tabrin - texte n° 1"));
      QCOMPARE(f.EditTexte->toPlainText(), QStringLiteral("Uilla rosam portat."));
      QVERIFY(d->boites.empty());
    }
    std::remove((exe + ".ini").c_str());
    QVERIFY(chdir(ancien) == 0);
  }

  // The mark is painted under each hidden word, across a line wrap, and
  // not under shown words; lacunes=0 paints none.
  void marques_data() {
    QTest::addColumn<bool>("marques");
    QTest::newRow("marques") << true;
    QTest::newRow("lacunes=0") << false;
  }
  void marques() {
    QFETCH(bool, marques);
    dossier_->Ecris("tabrin.ini", std::string(marques ? "" : "[affichage]\nlacunes = 0\n") +
                                      tests::ReglagesDes({dossier_->Chemin("un.txt")}));
    OuvreSurReglages();
    ui::TForm1& f = F();
    const QImage image = f.EditTexte->viewport()->grab().toImage();
    const QColor fond = f.EditTexte->palette().color(QPalette::Base);
    auto couleur = [&](int index) {
      return QColor(image.pixel(DansLeCar(index) + QPoint(1, 0)));
    };
    for (int i = 0; i < f.Phrase()->Compte(); ++i) {
      const bool attendu = marques && Cache(i);
      QVERIFY2((couleur(Debut(i)) != fond) == attendu || !Cache(i),
               qPrintable(QStringLiteral("mot %1").arg(i)));
      if (attendu) QCOMPARE(couleur(Debut(i)), f.EditTexte->CouleurMarque());
    }
    QCOMPARE(f.EditTexte->Marques().size(), marques ? 3 : 0);
    // A narrow view wraps "puellam" onto the next line: its mark follows.
    f.resize(260, f.height());
    QTRY_VERIFY(PointDuCar(*f.EditTexte, Debut(6)).y() > PointDuCar(*f.EditTexte, 0).y());
    if (!marques) return;
    const QList<QRect> boites = f.EditTexte->Marques();
    QCOMPARE(boites.size(), 3);
    QVERIFY(boites[2].contains(DansLeCar(Debut(6))));
    const QImage etroite = f.EditTexte->viewport()->grab().toImage();
    QCOMPARE(QColor(etroite.pixel(DansLeCar(Debut(6)) + QPoint(1, 0))),
             f.EditTexte->CouleurMarque());
  }

  // A sentence is laid out once per drawing, not once per word: the
  // document changes in one edit however many words it has (drawn word
  // by word, a sentence of 4,000 words took 41 s to open).
  void phraseDessineeDUnSeulTenant() {
    std::string longue;
    for (int i = 0; i < 300; ++i) longue += "Marcus rosam amat, ";
    dossier_->Ecris("longue.txt", longue + "et puellam.");
    Ouvre({"longue.txt"});
    ui::TForm1& f = F();
    int changements = 0;
    connect(f.EditTexte->document(), &QTextDocument::contentsChange, &f,
            [&changements] { ++changements; });
    Trouve(1);
    // A few (emptied, filled, the caret put back), not one per word.
    QVERIFY2(changements <= 3, qPrintable(QString::number(changements)));
    QVERIFY(!Cache(1));
    // 601 gaps, one found: a mark for each of the others.
    QCOMPARE(f.EditTexte->Marques().size(), 600);
  }

  // The box is as wide as its word and a few characters, covers none of
  // the shown words after it, and never passes the view's right edge.
  void largeurDeLaBoite() {
    Ouvre({"un.txt"});
    ui::TForm1& f = F();
    const QFontMetrics m(f.EditM->font());
    for (const int i : {3, 4, 6}) {
      PresseMot(i);
      const QRect boite = f.EditM->geometry();
      const int mot = m.horizontalAdvance(ui::QStringDeCp1252(f.Phrase()->Mot(i).Forme));
      QVERIFY2(boite.width() > mot, qPrintable(QString::number(i)));
      QVERIFY(boite.right() < f.EditTexte->viewport()->width());
      const bool dernier = i + 1 == f.Phrase()->Compte();
      if (!dernier) {
        const QPoint suivant = PointDuCar(*f.EditTexte, Debut(i + 1));
        QCOMPARE(suivant.y(), boite.y() + (boite.height() - f.EditTexte->fontMetrics().height()) / 2);
        QVERIFY2(boite.right() < suivant.x(), qPrintable(QString::number(i)));
      } else {
        // Room enough: a few characters more than the word.
        QVERIFY(boite.width() >= std::max(mot, 4 * m.averageCharWidth()) +
                                     2 * m.averageCharWidth());
      }
    }
    // "amat" (4) then "et" (shown): a press on "et" reaches the view.
    PresseMot(4);
    QVERIFY(!f.EditM->geometry().contains(DansLeCar(Debut(5))));
    // Against the right edge: a narrow view puts "puellam" at a line start
    // with the box still inside.
    f.resize(200, f.height());
    QTRY_VERIFY(f.EditTexte->viewport()->width() < 140);
    PresseMot(6);
    QVERIFY(f.EditM->geometry().right() < f.EditTexte->viewport()->width());
  }

  // What is typed stays in sight: past the word's room the box grows over
  // the words after it, never past the view's edge; a wrong answer given
  // back on reopening is seen whole too.
  void boiteALaMesureDeLaReponse() {
    Ouvre({"un.txt"});
    ui::TForm1& f = F();
    const QFontMetrics m(f.EditM->font());
    PresseMot(4);  // "amat", then the shown "et": little room
    const int avant = f.EditM->width();
    // No longer than the word: the box keeps its size.
    QTest::keyClicks(f.EditM, QStringLiteral("amat"));
    QCOMPARE(f.EditM->width(), avant);
    f.EditM->clear();
    QTest::keyClicks(f.EditM, QStringLiteral("amauerantque"));
    QVERIFY(f.EditM->width() > avant);
    QVERIFY(f.EditM->width() > m.horizontalAdvance(f.EditM->text()));
    QCOMPARE(f.EditM->x(), PointDuCar(*f.EditTexte, Debut(4)).x());
    QVERIFY(f.EditM->geometry().right() < f.EditTexte->viewport()->width());
    // Far more than the line holds: the box stops at the edge.
    QTest::keyClicks(f.EditM, QString(60, u'x'));
    QCOMPARE(f.EditM->geometry().right(), f.EditTexte->viewport()->width() - 1);
    f.EditM->clear();
    QCOMPARE(f.EditM->width(), avant);
    Repond(QStringLiteral("amauerunt"));
    QVERIFY(Cache(4));
    PresseMot(4);
    QCOMPARE(f.EditM->selectedText(), QStringLiteral("amauerunt"));
    QVERIFY(f.EditM->width() > m.horizontalAdvance(f.EditM->text()));
  }

  // The open box stays over its word when the view lays the sentence out
  // again: a narrower window wraps the word to the next line, a wider one
  // brings it back.
  void boiteSuitSonMot() {
    Ouvre({"un.txt"});
    ui::TForm1& f = F();
    PresseMot(6);
    QTest::keyClicks(f.EditM, QStringLiteral("pue"));
    const int y_avant = f.EditM->y();
    f.resize(200, f.height());
    QTRY_VERIFY(PointDuCar(*f.EditTexte, Debut(6)).y() > y_avant);
    VerifieSurLeCar(Debut(6));
    QCOMPARE(f.EditM->text(), QStringLiteral("pue"));
    f.resize(622, f.height());
    QTRY_COMPARE(PointDuCar(*f.EditTexte, Debut(6)).y(),
                 PointDuCar(*f.EditTexte, 0).y());
    VerifieSurLeCar(Debut(6));
  }

  // A sentence longer than the view scrolls; the open box scrolls with it.
  void boiteSuitLeDefilement() {
    std::string longue;
    for (int i = 0; i < 40; ++i) longue += "Marcus et Iulia rosam amat ";
    dossier_->Ecris("longue.txt", longue + "et puellam.");
    Ouvre({"longue.txt"});
    ui::TForm1& f = F();
    f.resize(220, f.height());
    QScrollBar& barre = *f.EditTexte->verticalScrollBar();
    QTRY_VERIFY(barre.maximum() > 40);
    QTest::keyClick(&f, Qt::Key_Tab);
    QCOMPARE(f.MotCourant(), &f.Phrase()->Mot(3));
    const int y_avant = f.EditM->y();
    barre.setValue(40);
    QVERIFY(f.EditM->y() < y_avant);
    VerifieSurLeCar(Debut(3));
  }

  // After a wrong answer, an empty one or Escape then No, Tab and
  // Shift+Tab take the same word up again; from the open box Tab goes on.
  void repriseAuClavier() {
    Ouvre({"un.txt"});
    ui::TForm1& f = F();
    QTest::keyClick(&f, Qt::Key_Tab);
    QCOMPARE(f.MotCourant(), &f.Phrase()->Mot(3));
    QTest::keyClick(f.EditM, Qt::Key_Tab);
    QCOMPARE(f.MotCourant(), &f.Phrase()->Mot(4));
    Repond(QStringLiteral("amant"));
    QVERIFY(f.EditM->isHidden());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(f.MotCourant(), &f.Phrase()->Mot(4));
    QVERIFY(!f.EditM->isHidden());
    VerifieSurLeCar(Debut(4));
    QCOMPARE(f.EditM->selectedText(), QStringLiteral("amant"));
    f.EditM->clear();
    QTest::keyClick(f.EditM, Qt::Key_Return);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(f.MotCourant(), &f.Phrase()->Mot(4));
    f_->dialogues->reponses = {false};
    QTest::keyClick(f.EditM, Qt::Key_Escape);
    QVERIFY(f.EditM->isHidden());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(f.MotCourant(), &f.Phrase()->Mot(4));
    QTest::keyClick(f.EditM, Qt::Key_Tab);
    QCOMPARE(f.MotCourant(), &f.Phrase()->Mot(6));
    // A word found: Tab goes on from it.
    Repond(QStringLiteral("puellam"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(f.MotCourant(), &f.Phrase()->Mot(3));
  }

  // F2 and the status line's button show the paradigm of the word last
  // found or revealed, its form marked; [affichage] classique=1 gives the
  // help pane back as it first was, without them.
  void paradigmeEtAideClassique() {
    Ouvre({"un.txt"});
    ui::TForm1& f = F();
    QVERIFY(!f.Classique());
    QVERIFY(f.BoutonParadigme->isVisible());
    QVERIFY(!f.Paradigme1->isEnabled());
    QTest::keyClick(&f, Qt::Key_F2);  // nothing found yet: nothing shown
    QVERIFY(!f.FenetreParadigme());
    Trouve(3);  // rosam
    QVERIFY(f.Paradigme1->isEnabled());
    QTest::keyClick(&f, Qt::Key_F2);
    const ui::TFenetreParadigme* p = f.FenetreParadigme();
    QVERIFY(p && p->isVisible());
    QCOMPARE(p->windowTitle(), QStringLiteral("Tabrin - paradigme de «\u00A0rosam\u00A0»"));
    QCOMPARE(p->Onglets->count(), 1);
    QCOMPARE(p->Onglets->tabText(0), QStringLiteral("rosa"));
    const QString texte = static_cast<QTextBrowser*>(p->Onglets->widget(0))->toPlainText();
    QVERIFY2(texte.startsWith(QStringLiteral("rosa, f. : rose")), qPrintable(texte));
    QVERIFY2(texte.contains(QStringLiteral("accusatif\nrosam")), qPrintable(texte));
    // The form of the text in bold, in a cell of the highlight colour.
    const QTextCursor marque = static_cast<QTextBrowser*>(p->Onglets->widget(0))
                                   ->document()->find(QStringLiteral("rosam"));
    QVERIFY(!marque.isNull());
    QVERIFY(marque.charFormat().fontWeight() >= QFont::Bold);
    QVERIFY(marque.currentTable());
    QCOMPARE(marque.currentTable()->cellAt(marque).format().background().color(),
             f.palette().color(QPalette::Highlight));
    // A word revealed becomes the one shown, in the same window.
    f_->dialogues->reponses.push_back(true);
    PresseMot(6);  // puellam
    QTest::keyClick(f.EditM, Qt::Key_Escape);
    f.BoutonParadigme->click();
    QCOMPARE(f.FenetreParadigme(), p);
    QCOMPARE(p->windowTitle(), QStringLiteral("Tabrin - paradigme de «\u00A0puellam\u00A0»"));
    QCOMPARE(p->Onglets->tabText(0), QStringLiteral("puella"));

    dossier_->Ecris("tabrin.ini", std::string("[affichage]\nclassique=1\n") +
                                      tests::ReglagesDes({dossier_->Chemin("un.txt")}));
    OuvreSurReglages();
    ui::TForm1& g = F();
    QVERIFY(g.Classique());
    QVERIFY(!g.BoutonParadigme->isVisible());
    PresseMot(3);
    QCOMPARE(g.MemoA->toPlainText(),
             QStringLiteral("  rosa, rose\n    accusatif féminin singulier\n"));
    Repond(QStringLiteral("rosam"));
    QTest::keyClick(&g, Qt::Key_F2);
    QVERIFY(!g.FenetreParadigme());
  }

  void tabulation() {
    Ouvre({"un.txt"});
    ui::TForm1& f = F();
    // No current word: Tab opens the first gap, then each next one, round.
    QTest::keyClick(&f, Qt::Key_Tab);
    QCOMPARE(f.MotCourant(), &f.Phrase()->Mot(3));
    QVERIFY(!f.EditM->isHidden());
    VerifieSurLeCar(Debut(3));
    QCOMPARE(f.MemoA->toPlainText(),
             QStringLiteral("  rosa, f. : rose\n    accusatif féminin singulier\n"));
    QTest::keyClick(f.EditM, Qt::Key_Tab);
    QCOMPARE(f.MotCourant(), &f.Phrase()->Mot(4));
    QTest::keyClick(f.EditM, Qt::Key_Tab);
    QCOMPARE(f.MotCourant(), &f.Phrase()->Mot(6));
    QTest::keyClick(f.EditM, Qt::Key_Tab);
    QCOMPARE(f.MotCourant(), &f.Phrase()->Mot(3));
    QTest::keyClick(f.EditM, Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(f.MotCourant(), &f.Phrase()->Mot(6));
    QTest::keyClick(f.EditM, Qt::Key_Tab, Qt::ShiftModifier);
    QCOMPARE(f.MotCourant(), &f.Phrase()->Mot(4));
    // A whole text without the mouse: Tab, the form, Enter.
    Ouvre({"deux.txt", "un.txt"});
    ui::TForm1& g = F();
    for (const char* forme : {"Uilla", "rosam", "portat"}) {
      QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget()
                                                  : static_cast<QWidget*>(&g),
                      Qt::Key_Tab);
      QVERIFY2(!g.EditM->isHidden(), forme);
      QTest::keyClicks(g.EditM, QString::fromLatin1(forme));
      QTest::keyClick(g.EditM, Qt::Key_Return);
      QVERIFY(g.EditM->isHidden());
    }
    QCOMPARE(g.NumTexte(), 1);
    QCOMPARE(g.windowTitle(), QStringLiteral("Tabrin - texte n° 2"));
    // A new sentence has no current word: Shift+Tab starts from its last gap.
    QTest::keyClick(&g, Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(g.MotCourant(), &g.Phrase()->Mot(6));
    // The only gap left, open: Tab keeps what is typed.
    Trouve(3);
    Trouve(4);
    PresseMot(6);
    QTest::keyClicks(g.EditM, QStringLiteral("puel"));
    QTest::keyClick(g.EditM, Qt::Key_Tab);
    QCOMPARE(g.EditM->text(), QStringLiteral("puel"));
    QVERIFY(!g.EditM->isHidden());
  }

  void bilan() {
    Ouvre({"deux.txt"});
    ui::TForm1& f = F();
    f.setLocale(QLocale(QLocale::French, QLocale::France));
    // "Uilla rosam portat": one wrong then right, one found, one revealed.
    PresseMot(0);
    Repond(QStringLiteral("Uillam"));
    PresseMot(0);
    f_->horloge->Avance(4000);
    Repond(QStringLiteral("uilla"));
    PresseMot(1);
    f_->horloge->Avance(6000);
    Repond(QStringLiteral("rosam"));
    f_->dialogues->reponses = {true};
    PresseMot(2);
    f_->horloge->Avance(50000);
    QTest::keyClick(f.EditM, Qt::Key_Escape);
    QVERIFY(f.Fini());
    QCOMPARE(f_->dialogues->Textes("information"), QStringList{Fin(QStringLiteral("deux.txt"))});
    // The view's plain text turns no-break spaces into blanks.
    const QString brut = f.MemoA->document()->toRawText();
    QVERIFY(brut.contains(QStringLiteral("Formes trouvées\u00A0: 2")));
    QVERIFY(brut.contains(QStringLiteral("«\u00A0deux.txt\u00A0»")));
    const QStringList lignes = f.MemoA->toPlainText().split(u'\n');
    const QString nbsp(u' ');
    const QStringList debut = {
        QStringLiteral("Bilan du texte «%1deux.txt%1»").arg(nbsp),
        QStringLiteral("Formes trouvées%1: 2").arg(nbsp),
        QStringLiteral("Formes révélées (Échap)%1: 1").arg(nbsp),
        QStringLiteral("Réponses fausses%1: 1").arg(nbsp),
        QStringLiteral("Temps total%1: 1%1min 00%1s").arg(nbsp),
        QStringLiteral("Moyenne par forme%1: 5%1s").arg(nbsp),
        QStringLiteral("Rythme%1: 2,0 mots/min.").arg(nbsp),
        QString(),
        QStringLiteral("Formes révélées%1:").arg(nbsp),
        QStringLiteral("portat"),
    };
    QCOMPARE(lignes.mid(0, debut.size()), debut);
    QVERIFY(lignes.contains(QStringLiteral("Uilla (réponse%1: «%1Uillam%1»)").arg(nbsp)));
    QVERIFY(lignes.contains(QStringLiteral("  uilla, f. : ferme")));
    // It stays: no further press or key changes the pane.
    PresseMot(1);
    QTest::keyClick(&f, Qt::Key_Tab);
    QCOMPARE(f.MemoA->toPlainText().split(u'\n'), lignes);
  }

  // Ctrl+Space gives the next right letter; answers are judged folded and
  // kept as typed, in the summary too, with the hints counted.
  void indicesEtReponsesTapees() {
    Ouvre({"deux.txt"});
    ui::TForm1& f = F();
    PresseMot(1);  // rosam
    QTest::keyClicks(f.EditM, QStringLiteral("rx"));
    QTest::keyClick(f.EditM, Qt::Key_Space, Qt::ControlModifier);
    QCOMPARE(f.EditM->text(), QStringLiteral("ro"));
    QCOMPARE(f.EditM->cursorPosition(), 2);
    QTest::keyClick(f.EditM, Qt::Key_Space, Qt::ControlModifier);
    QCOMPARE(f.EditM->text(), QStringLiteral("ros"));
    QVERIFY(!f.EditM->isHidden());
    QCOMPARE(f.Suivi()->NbIndices(), 2);
    f.EditM->clear();
    Repond(QStringLiteral("rosām "));
    QVERIFY(!Cache(1));
    PresseMot(0);
    Repond(QStringLiteral("uillās"));
    QVERIFY(Cache(0));
    PresseMot(0);
    QCOMPARE(f.EditM->text(), QStringLiteral("uillās"));
    Repond(QStringLiteral("Villa"));
    f_->dialogues->reponses = {true};
    PresseMot(2);
    QTest::keyClick(f.EditM, Qt::Key_Escape);
    QVERIFY(f.Fini());
    const QStringList lignes = f.MemoA->toPlainText().split(u'\n');
    // The plain text shows no-break spaces as blanks.
    const QString nbsp(u' ');
    QVERIFY(lignes.contains(QStringLiteral("Formes trouvées%1: 2").arg(nbsp)));
    QVERIFY(lignes.contains(QStringLiteral("Indices (Ctrl+Espace)%1: 2").arg(nbsp)));
    QVERIFY(lignes.contains(QStringLiteral("Uilla (réponse%1: «%1uillās%1»)").arg(nbsp)));
  }

  void menuFichier() {
    dossier_->Ecris("macrons.txt",
                    "I\xC5\xAB" "lia rosam port\xC4\x81t et puellam am\xC4\x81t. "
                    "Puell\xC4\x81 uillam portat.");
    Ouvre({"un.txt", "deux.txt"});
    ui::TForm1& f = F();
    QVERIFY(f.Recommencer1->isEnabled());
    QVERIFY(f.Suivant1->isEnabled());
    // Nothing chosen, then an unreadable file: the current text stays.
    Trouve(3);
    f.Ouvrir1->trigger();
    f_->dialogues->fichiers = {QString::fromStdString(dossier_->Chemin("absent.txt"))};
    f.Ouvrir1->trigger();
    QCOMPARE(f_->dialogues->Textes("erreur").size(), 1);
    // The dialog starts in the current text's folder.
    QCOMPARE(QDir(f_->dialogues->Textes("fichier")[0]),
             QDir(QString::fromStdString(dossier_->Chemin(""))));
    QVERIFY(f_->dialogues->Textes("erreur")[0].startsWith(
        QStringLiteral("Le fichier %1 n'a pas pu être ouvert")
            .arg(QString::fromStdString(dossier_->Chemin("absent.txt")))));
    QCOMPARE(f.windowTitle(), QStringLiteral("Tabrin - texte n° 1"));
    QVERIFY(!Cache(3));
    // A UTF-8 text with macrons, folded.
    f_->dialogues->fichiers = {QString::fromStdString(dossier_->Chemin("macrons.txt"))};
    f.Ouvrir1->trigger();
    QCOMPARE(f.windowTitle(), QStringLiteral("Tabrin - macrons.txt"));
    QCOMPARE(f.EditTexte->toPlainText(),
             QStringLiteral("Iulia rosam portat et puellam amat."));
    QCOMPARE(f.Panneau(3), QStringLiteral("phrase 1/2"));
    QCOMPARE(f.NbTrouves(), 0);
    Trouve(2);
    QCOMPARE(f.NbTrouves(), 1);
    // Again from its start.
    f.Recommencer1->trigger();
    QCOMPARE(f.windowTitle(), QStringLiteral("Tabrin - macrons.txt"));
    QVERIFY(Cache(2));
    QCOMPARE(f.NbTrouves(), 0);
    QCOMPARE(f.Suivi()->NbTrouves(), 0);
    // The next text of the list after the one last opened from it.
    f.Suivant1->trigger();
    QCOMPARE(f.windowTitle(), QStringLiteral("Tabrin - texte n° 2"));
    QVERIFY(!f.Suivant1->isEnabled());
    // After the last text: it can be started again.
    for (int i : {0, 1, 2}) Trouve(i);
    QVERIFY(f.Fini());
    f.Recommencer1->trigger();
    QVERIFY(!f.Fini());
    QVERIFY(f.Timer->isActive());
    QCOMPARE(f.EditTexte->toPlainText(), QStringLiteral("Uilla rosam portat."));
    QVERIFY(Cache(0));
  }

  // "Texte suivant" skips an entry that does not open, and keeps the
  // current text when none of the following ones opens.
  void texteSuivantIllisible() {
    Ouvre({"un.txt", "absent.txt", "deux.txt", "absent.txt"});
    ui::TForm1& f = F();
    f.Suivant1->trigger();
    QCOMPARE(f_->dialogues->Textes("erreur").size(), 1);
    QCOMPARE(f.windowTitle(), QStringLiteral("Tabrin - texte n° 3"));
    QCOMPARE(f.NumTexte(), 2);
    QVERIFY(f.Suivant1->isEnabled());
    Trouve(0);
    f.Suivant1->trigger();
    QCOMPARE(f_->dialogues->Textes("erreur").size(), 2);
    QCOMPARE(f.windowTitle(), QStringLiteral("Tabrin - texte n° 3"));
    QCOMPARE(f.NumTexte(), 2);
    QVERIFY(!Cache(0));
    QCOMPARE(f.EditTexte->toPlainText(), QStringLiteral("Uilla rosam portat."));
  }

  void textesDeLaLigneDeCommande() {
    auto dialogues = std::make_unique<TDialoguesTest>();
    TDialoguesTest* d = dialogues.get();
    dossier_->EcrisLexique();
    dossier_->Ecris("tabrin.ini", tests::ReglagesDes({dossier_->Chemin("un.txt")}));
    ui::TEnvironnement e;
    e.CheminReglages = dossier_->Chemin("tabrin.ini");
    e.DossierExecutable = dossier_->Chemin("");
    e.Horloge = std::make_unique<tests::THorlogeTest>();
    e.Dialogues = std::move(dialogues);
    e.Textes = {TABRIN_FIXTURES "/macrons-utf8.txt", dossier_->Chemin("deux.txt")};
    ui::TForm1 f(std::move(e));
    QVERIFY(d->boites.empty());
    QCOMPARE(f.Textes().size(), size_t{2});
    QCOMPARE(f.windowTitle(), QStringLiteral("Tabrin - texte n° 1"));
    QCOMPARE(f.EditTexte->toPlainText(),
             QStringLiteral("Puellae rosas in horto legunt; Marcus, uilicus, aquam portat."));
    QVERIFY(f.Suivant1->isEnabled());
    f.Suivant1->trigger();
    QCOMPARE(f.EditTexte->toPlainText(), QStringLiteral("Uilla rosam portat."));
  }

  // A file name with a blank at either end, given on the command line, is
  // opened under that very name.
  void cheminAvecBlancs() {
    dossier_->Ecris(" blancs.txt ", kTexteDeux);
    dossier_->Ecris("tabrin.ini", "");
    ui::TEnvironnement e;
    e.CheminReglages = dossier_->Chemin("tabrin.ini");
    e.DossierExecutable = dossier_->Chemin("");
    auto dialogues = std::make_unique<TDialoguesTest>();
    TDialoguesTest* d = dialogues.get();
    e.Horloge = std::make_unique<tests::THorlogeTest>();
    e.Dialogues = std::move(dialogues);
    e.Textes = {dossier_->Chemin(" blancs.txt ")};
    ui::TForm1 f(std::move(e));
    QCOMPARE(d->Textes("erreur"), QStringList{});
    QCOMPARE(f.Textes(), std::vector<std::string>{dossier_->Chemin(" blancs.txt ")});
    QCOMPARE(f.EditTexte->toPlainText(), QStringLiteral("Uilla rosam portat."));
  }

  void traductionsFrancaises() {
    QVERIFY(ui::InstalleTraductionsFrancaises(*qApp));
    QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"),
             QStringLiteral("Annuler"));
    QCOMPARE(QCoreApplication::translate("QFileDialog", "&Open"),
             QStringLiteral("&Ouvrir"));
  }

  void exit() {
    Ouvre({"un.txt"});
    QVERIFY(F().isVisible());
    F().Exit1->trigger();
    QVERIFY(!F().isVisible());
  }
};

QTEST_MAIN(TestPrinc)
#include "princ_test.moc"
