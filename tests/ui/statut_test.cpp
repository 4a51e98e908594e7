// The status line: the time and number formats, and the panels that the
// real window writes on its ticks, with a clock moved by hand.

#include "ui/chrono.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QTextEdit>
#include <QTimer>
#include <QtTest>

#include "tests/ui/soutien.h"
#include "texte/mots.h"
#include "ui/MulotEdt.h"
#include "ui/cp1252_qt.h"
#include "ui/princ.h"

namespace {

// One second as a fraction of a day, the unit in which the tested functions take their times: 25 *
// 3600 * kSeconde is one day and 1/24.
constexpr double kSeconde = 1.0 / 86400.0;

ui::TSeparateurs Francais() {
  return ui::SeparateursDe(QLocale(QLocale::French, QLocale::France));
}

}  // namespace

// Each test gets a fresh folder from init. Tests of the window open it with Ouvre, move the clock
// with Avance, then call TimerTimer to run a tick at once; tests of the formats call the functions
// directly and open no window.
class TestStatut : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<tests::TDossier> dossier_;
  std::unique_ptr<tests::TFenetreTest> f_;

  ui::TForm1& F() { return *f_->fenetre; }
  // classique: the original drill's status line ([affichage] classique=1),
  // which most of these tests pin down.
  void Ouvre(const std::vector<std::string>& noms, bool classique = true) {
    std::vector<std::string> chemins;
    for (const std::string& n : noms) chemins.push_back(dossier_->Chemin(n));
    // Written before the window is made from the folder. Without classique no [affichage] section
    // is written at all, so the display tested is the one that comes with no such setting.
    dossier_->Ecris("tabrin.ini", std::string(classique ? "[affichage]\nclassique=1\n" : "") +
                                      tests::ReglagesDes(chemins));
    f_ = std::make_unique<tests::TFenetreTest>(*dossier_);
    F().setLocale(QLocale(QLocale::French, QLocale::France));
    F().show();
    QVERIFY(QTest::qWaitForWindowExposed(&F()));
  }
  // Clicks on word i of the current sentence. Its offset is the sum of the lengths of Forme and
  // Suite over the earlier words, one byte per character in Windows-1252: after one word of 6
  // letters with a Suite of 1, n is 7 and PointDuCar is given 8.
  void Presse(int i) {
    const texte::TPhrase& p = *F().Phrase();
    int n = 0;
    for (int k = 0; k < i; ++k)
      n += static_cast<int>(p.Mot(k).Forme.size() + p.Mot(k).Suite.size());
    const int h = F().EditTexte->fontMetrics().height();
    QTest::mouseClick(F().EditTexte->viewport(), Qt::LeftButton, {},
                      ui::PointDuCar(*F().EditTexte, n + 1) + QPoint(2, h / 2));
  }
  // Types the right form of word i, then Return; Presse(i) has to come first to open the box. The
  // form is read before Return, since an answer that completes the sentence can replace Phrase().
  void Repond(int i) {
    QTest::keyClicks(F().EditM, ui::QStringDeCp1252(F().Phrase()->Mot(i).Forme));
    QTest::keyClick(F().EditM, Qt::Key_Return);
  }
  void Avance(double secondes) { f_->horloge->Avance(secondes * 1000); }

 private slots:
  void init() {
    dossier_ = std::make_unique<tests::TDossier>();
    dossier_->EcrisLexique();
    // Five hidden words in one sentence, then a second text.
    dossier_->Ecris("un.txt", "Puella uillam portat, rosam amat.");
    dossier_->Ecris("deux.txt", "Uilla rosam portat.");
  }
  // The window goes before the folder that it was built on.
  void cleanup() {
    f_.reset();
    dossier_.reset();
  }

  // The result is rounded to the nearest millisecond (0.4 gives 0, 0.6 gives 1) and kept within
  // one day: 25 hours leave 1 hour, 3600000 ms, and one second before zero wraps to 86400000 -
  // 1000 = 86399000.
  void millisecondes_data() {
    QTest::addColumn<double>("jours");
    QTest::addColumn<qint64>("ms");
    QTest::newRow("zéro") << 0.0 << qint64{0};
    QTest::newRow("une seconde") << kSeconde << qint64{1000};
    QTest::newRow("arrondi") << 0.0004 / 86400.0 << qint64{0};
    QTest::newRow("arrondi haut") << 0.0006 / 86400.0 << qint64{1};
    QTest::newRow("25 heures") << 25 * 3600 * kSeconde << qint64{3600000};
    QTest::newRow("négatif") << -kSeconde << qint64{86399000};
  }
  void millisecondes() {
    QFETCH(double, jours);
    QFETCH(qint64, ms);
    QCOMPARE(ui::Millisecondes(jours), ms);
  }

  // Finnish writes its times with a '.', so its row fails if the hour separator is a fixed ':'.
  void separateurs_data() {
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("heure");
    QTest::addColumn<QString>("decimal");
    QTest::newRow("fr_FR") << QLocale(QLocale::French, QLocale::France)
                           << QStringLiteral(":") << QStringLiteral(",");
    QTest::newRow("en_US") << QLocale(QLocale::English, QLocale::UnitedStates)
                           << QStringLiteral(":") << QStringLiteral(".");
    QTest::newRow("fi_FI") << QLocale(QLocale::Finnish, QLocale::Finland)
                           << QStringLiteral(".") << QStringLiteral(",");
  }
  void separateurs() {
    QFETCH(QLocale, locale);
    QFETCH(QString, heure);
    QFETCH(QString, decimal);
    const ui::TSeparateurs s = ui::SeparateursDe(locale);
    QCOMPARE(s.Heure, heure);
    QCOMPARE(s.Decimal, decimal);
  }

  // Hours, minutes and seconds have no leading zeros: 3723 = 3600 + 2 * 60 + 3 reads 1 2:3. Whole
  // days drop out, so 25 h reads 1 0:0. Rounding to the millisecond comes first, then seconds are
  // cut: 0.4 s reads 0, but 59999.6 ms becomes 60000 and reads one minute.
  void chrono_data() {
    QTest::addColumn<double>("secondes");
    QTest::addColumn<QString>("texte");
    QTest::newRow("1 s") << 1.0 << QStringLiteral("chrono: 0 0:1");
    QTest::newRow("1 h 2 min 3 s") << 3723.0 << QStringLiteral("chrono: 1 2:3");
    QTest::newRow("25 h") << 25 * 3600.0 << QStringLiteral("chrono: 1 0:0");
    QTest::newRow("0,4 s") << 0.4 << QStringLiteral("chrono: 0 0:0");
    QTest::newRow("59,9996 s") << 59.9996 << QStringLiteral("chrono: 0 1:0");
  }
  void chrono() {
    QFETCH(double, secondes);
    QFETCH(QString, texte);
    QCOMPARE(ui::TexteChrono(secondes * kSeconde, Francais()), texte);
  }

  // The average is (trouves + surLeMot) / nb, the rate nb over the minutes since the text opened.
  // In the first row (40 + 8) / 4 = 12 s, and 4 forms in 2 minutes make 2,0.
  void moyenne_data() {
    QTest::addColumn<double>("trouves");   // seconds on the forms found
    QTest::addColumn<double>("surLeMot");  // seconds on the current word
    QTest::addColumn<double>("texte");     // seconds since the text opened
    QTest::addColumn<int>("nb");
    QTest::addColumn<QString>("attendu");
    QTest::newRow("exemple") << 40.0 << 8.0 << 120.0 << 4
                             << QStringLiteral("moy/forme : 0:12 2,0 mots/min.");
    QTest::newRow("75 s") << 75.0 << 0.0 << 600.0 << 1
                          << QStringLiteral("moy/forme : 1:15 0,1 mots/min.");
    // 3725 s is 1 h 2 min 5 s, and the hour is not shown.
    QTest::newRow("heures cachées") << 3725.0 << 0.0 << 7200.0 << 1
                                    << QStringLiteral("moy/forme : 2:5 0,0 mots/min.");
    QTest::newRow("3 en 1 min 30") << 0.0 << 0.0 << 90.0 << 3
                                   << QStringLiteral("moy/forme : 0:0 2,0 mots/min.");
    QTest::newRow("5 en 3 min") << 0.0 << 0.0 << 180.0 << 5
                                << QStringLiteral("moy/forme : 0:0 1,7 mots/min.");
    QTest::newRow("reste tronqué") << 10.0 << 0.0 << 60.0 << 3
                                   << QStringLiteral("moy/forme : 0:3 3,0 mots/min.");
    QTest::newRow("aucun temps écoulé") << 0.0 << 0.0 << 0.0 << 2
                                        << QStringLiteral("moy/forme : 0:0");
    // Whole days drop out of the elapsed time too, so exactly 86400 s counts as zero and the rate
    // is left out, as in the row above.
    QTest::newRow("un jour juste") << 0.0 << 0.0 << 86400.0 << 2
                                   << QStringLiteral("moy/forme : 0:0");
  }
  void moyenne() {
    QFETCH(double, trouves);
    QFETCH(double, surLeMot);
    QFETCH(double, texte);
    QFETCH(int, nb);
    QFETCH(QString, attendu);
    QCOMPARE(ui::TexteMoyenne(trouves * kSeconde, surLeMot * kSeconde,
                              texte * kSeconde, nb, Francais()),
             attendu);
  }

  void separateurAnglais() {
    const ui::TSeparateurs s =
        ui::SeparateursDe(QLocale(QLocale::English, QLocale::UnitedStates));
    QCOMPARE(ui::TexteMoyenne(40 * kSeconde, 8 * kSeconde, 120 * kSeconde, 4, s),
             QStringLiteral("moy/forme : 0:12 2.0 mots/min."));
    // 0.25 is exact in binary, so this is a true tie: it goes up to 0.3, where rounding half to
    // even would give 0.2.
    QCOMPARE(ui::UneDecimale(0.25, s), QStringLiteral("0.3"));
    QCOMPARE(ui::UneDecimale(1234.56, s), QStringLiteral("1234.6"));
  }

  // The window's own ticks.
  void panneauZero() {
    Ouvre({"un.txt"});
    Avance(1);
    F().TimerTimer();
    QCOMPARE(F().Panneau(0), QStringLiteral("chrono: 0 0:1"));
    Avance(3722);
    F().TimerTimer();
    QCOMPARE(F().Panneau(0), QStringLiteral("chrono: 1 2:3"));
    QCOMPARE(F().Panneau(1), QStringLiteral("moy"));
  }

  void panneauUn() {
    Ouvre({"un.txt"});
    // Before the first right answer, box open or not: not written.
    Presse(0);
    Avance(10);
    F().TimerTimer();
    QCOMPARE(F().Panneau(1), QStringLiteral("moy"));
    Repond(0);  // 10 s on the first form
    Presse(1);
    Avance(30);
    Repond(1);  // 30 s on the second
    // The open third box adds its own 20 s to the average, but not to the count of forms it is
    // divided by.
    Presse(2);
    Avance(20);
    F().TimerTimer();  // (40 + 20) / 2 = 30 s; 2 forms in 60 s
    QCOMPARE(F().Panneau(1), QStringLiteral("moy/forme : 0:30 2,0 mots/min."));
    QCOMPARE(F().Panneau(0), QStringLiteral("chrono: 0 1:0"));
    // Box hidden: panel 1 keeps its text.
    QTest::keyClick(F().EditM, Qt::Key_Return);  // wrong: empty answer
    // The minute still counts on panel 0: 60 + 60 = 120 s. If panel 1 were worked out again, its
    // rate would fall to 2 forms in 2 minutes, 1,0.
    Avance(60);
    F().TimerTimer();
    QCOMPARE(F().Panneau(1), QStringLiteral("moy/forme : 0:30 2,0 mots/min."));
    QCOMPARE(F().Panneau(0), QStringLiteral("chrono: 0 2:0"));
  }

  void parMinuit() {
    Ouvre({"un.txt"});
    Presse(0);
    Avance(6);
    Repond(0);
    // The box opens just before midnight and is still open after it.
    f_->horloge->maintenant = std::floor(f_->horloge->maintenant) + 1 - 5 * kSeconde;
    const double ouverture = f_->horloge->maintenant;
    Presse(1);
    QCOMPARE(F().DebutMot(), ouverture);
    // From 5 s before midnight to 4 s after it; with times of day alone the difference would be
    // negative.
    Avance(9);
    F().TimerTimer();  // (6 + 9) / 1 = 15 s
    // The rate is left unchecked: the clock was set forward to the end of its day, so the time
    // since the text opened depends on where it started.
    QVERIFY2(F().Panneau(1).startsWith(QStringLiteral("moy/forme : 0:15 ")),
             qPrintable(F().Panneau(1)));
  }

  void texteSuivantGardeLaMoyenne() {
    Ouvre({"un.txt", "deux.txt"});
    for (int i = 0; i < 4; ++i) {
      Presse(i);
      Avance(5);
      Repond(i);
    }
    // Four forms took 20 s and the fifth box stays open 5 s: 25 / 4 = 6.25 s, shown as 0:6, and 4
    // forms in 25 s make 9,6 a minute.
    Presse(4);
    Avance(5);
    F().TimerTimer();
    const QString moyenne = F().Panneau(1);
    QCOMPARE(moyenne, QStringLiteral("moy/forme : 0:6 9,6 mots/min."));
    Repond(4);
    QCOMPARE(F().windowTitle(), QStringLiteral("Tabrin - texte n° 2"));
    // The chronometer starts again; the average waits for a right answer.
    Avance(2);
    Presse(0);
    F().TimerTimer();
    QCOMPARE(F().Panneau(0), QStringLiteral("chrono: 0 0:2"));
    QCOMPARE(F().Panneau(1), moyenne);
  }

  void arretApresLeDernierTexte() {
    Ouvre({"deux.txt"});
    for (int i = 0; i < 3; ++i) {
      Presse(i);
      Avance(4);
      Repond(i);
    }
    QVERIFY(!F().Timer->isActive());
    QCOMPARE(f_->dialogues->Textes("information"),
             QStringList{QStringLiteral("finis")});
  }

  void chronometre_data() {
    QTest::addColumn<double>("secondes");
    QTest::addColumn<QString>("texte");
    QTest::newRow("1 min 09 s") << 69.0 << QStringLiteral("chrono : 0:01:09");
    QTest::newRow("1 h 2 min 3 s") << 3723.0 << QStringLiteral("chrono : 1:02:03");
    QTest::newRow("zéro") << 0.0 << QStringLiteral("chrono : 0:00:00");
  }
  void chronometre() {
    QFETCH(double, secondes);
    QFETCH(QString, texte);
    QCOMPARE(ui::TexteChrono(secondes * kSeconde, Francais(), ui::TFormeDesTemps::Chronometre),
             texte);
    QCOMPARE(ui::TexteMoyenne(40 * kSeconde, 8 * kSeconde, 120 * kSeconde, 4, Francais(),
                              ui::TFormeDesTemps::Chronometre),
             QStringLiteral("moy/forme : 0:12 ; 2,0 mots/min."));
  }

  // Outside the classic display, each panel starts again with each text,
  // the found count over the sentence's hidden words, again at each new
  // sentence.
  void panneauxRemisAZero() {
    // The middle sentence hides nothing, so the drill goes straight from the first sentence to the
    // third.
    dossier_->Ecris("trois.txt", "Puella rosam portat. Marcus et Iulia. Uilla amat.");
    Ouvre({"trois.txt", "deux.txt"}, false);
    QCOMPARE(F().Panneau(0), QStringLiteral("chrono : 0:00:00"));
    QCOMPARE(F().Panneau(2), QStringLiteral("trouvés : 0 (0 sur 3)"));
    Avance(69);
    F().TimerTimer();
    QCOMPARE(F().Panneau(0), QStringLiteral("chrono : 0:01:09"));
    for (int i = 0; i < 2; ++i) {
      Presse(i);
      Avance(5);
      Repond(i);
    }
    QCOMPARE(F().Panneau(2), QStringLiteral("trouvés : 2 (2 sur 3)"));
    Presse(2);
    Avance(5);
    F().TimerTimer();
    // Two forms found in 5 + 5 s and 5 s on the open word give 15 / 2 = 7.5 s, cut to 0:07. The
    // text has been open 69 + 15 = 84 s, 1.4 minutes: 2 / 1.4 = 1.43, shown as 1,4.
    QCOMPARE(F().Panneau(1), QStringLiteral("moy/forme : 0:07 ; 1,4 mots/min."));
    Repond(2);
    // The next sentence with a gap is the third: two of its words hidden.
    QCOMPARE(F().Panneau(3), QStringLiteral("phrase 3/3"));
    // The first number runs on through the whole text; the pair in brackets starts again with the
    // sentence.
    QCOMPARE(F().Panneau(2), QStringLiteral("trouvés : 3 (0 sur 2)"));
    Presse(0);
    Repond(0);
    Presse(1);
    Repond(1);
    // The next text: every panel as it starts.
    QCOMPARE(F().windowTitle(), QStringLiteral("Tabrin - texte n° 2"));
    QCOMPARE(F().Panneau(0), QStringLiteral("chrono : 0:00:00"));
    QCOMPARE(F().Panneau(1), QStringLiteral("moy"));
    QCOMPARE(F().Panneau(2), QStringLiteral("trouvés : 0 (0 sur 3)"));
    // So do "Recommencer" and "Ouvrir".
    Presse(0);
    Repond(0);
    F().Recommencer1->trigger();
    QCOMPARE(F().Panneau(2), QStringLiteral("trouvés : 0 (0 sur 3)"));
  }

  void timerReel() {
    // The window's timer calls the tick by itself.
    Ouvre({"un.txt"});
    // TimerTimer is not called here: the clock stays at 7 s while the test waits up to 3 s of real
    // time for the window's own timer.
    Avance(7);
    QTRY_COMPARE_WITH_TIMEOUT(F().Panneau(0), QStringLiteral("chrono: 0 0:7"), 3000);
  }
};

// The class with Q_OBJECT is defined in a .cpp, so moc's output has to be included after it.
QTEST_MAIN(TestStatut)
#include "statut_test.moc"
