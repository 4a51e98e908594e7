// The window's start-up under hostile settings: thousands of failures in
// one box, files that are not regular files, files too large, long paths,
// and paths relative to the settings folder (a moved installation).

#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFileInfo>
#include <QTextEdit>
#include <QtTest>

#include "lexique/fichier.h"
#include "tests/ui/soutien.h"
#include "texte/mots.h"
#include "ui/dialogues.h"
#include "ui/princ.h"
#include "ui/reglages.h"

using tests::TDossier;
using tests::TFenetreTest;

namespace {

const char kTexte[] = "Uilla rosam portat.";

QString Q(const std::string& s) { return QString::fromStdString(s); }

// The header and the first failures of a gathered box for n failures.
QString DebutRegroupe(int n, const QString& premiere) {
  return QStringLiteral("%1 problèmes au démarrage :\n\n").arg(n) + premiere;
}

}  // namespace

class TestDemarrage : public QObject {
  Q_OBJECT

 private:
  QString courant_;

 private slots:
  void init() { courant_ = QDir::currentPath(); }
  void cleanup() { QDir::setCurrent(courant_); }

  void resume_data() {
    QTest::addColumn<QStringList>("premieres");
    QTest::addColumn<int>("n");
    QTest::addColumn<QString>("texte");
    QTest::newRow("une seule, telle quelle") << QStringList{"a"} << 1 << "a";
    QTest::newRow("deux") << QStringList{"a", "b"} << 2
                          << "2 problèmes au démarrage :\n\na\n\nb";
    QTest::newRow("une de plus")
        << QStringList{"a", "b", "c", "d", "e"} << 6
        << "6 problèmes au démarrage :\n\na\n\nb\n\nc\n\nd\n\ne"
           "\n\n… et 1 autre.";
    QTest::newRow("beaucoup de plus")
        << QStringList{"a", "b", "c", "d", "e"} << 4000
        << "4000 problèmes au démarrage :\n\na\n\nb\n\nc\n\nd"
           "\n\ne\n\n… et 3995 autres.";
  }
  void resume() {
    QFETCH(QStringList, premieres);
    QFETCH(int, n);
    QFETCH(QString, texte);
    QCOMPARE(ui::TDialoguesRegroupes::Resume(premieres, n), texte);
  }

  // 10,000 missing texts: one box before the window, not 10,000.
  void milleTextesAbsentsUneBoite() {
    TDossier d;
    d.EcrisLexique();
    std::vector<std::string> chemins;
    for (int i = 1; i <= 10000; ++i)
      chemins.push_back(d.Chemin("absent" + std::to_string(i) + ".txt"));
    d.Ecris("tabrin.ini", tests::ReglagesDes(chemins));
    TFenetreTest f(d);
    QCOMPARE(f.dialogues->boites.size(), size_t{1});
    const QString premier = Q(d.Chemin("absent1.txt"));
    const QString texte = f.dialogues->boites[0].texte;
    QCOMPARE(f.dialogues->boites[0].genre, QStringLiteral("erreur"));
    QVERIFY2(
        texte.startsWith(DebutRegroupe(
            10000,
            QStringLiteral(
                "Le texte n° 1 (fichier %1) n'a pas pu être ouvert :\n"
                "Impossible d'ouvrir le fichier %1\n%1 : fichier absent\n\n")
                .arg(premier))),
        qPrintable(texte.left(400)));
    QVERIFY(texte.contains(QStringLiteral("Le texte n° 5 (fichier")));
    QVERIFY(!texte.contains(QStringLiteral("Le texte n° 6 (fichier")));
    QVERIFY(texte.endsWith(QStringLiteral("\n\n… et 9995 autres.")));
    QCOMPARE(f->Texte(), nullptr);
  }

  // Settings lines over the reader's limit are gathered too; the entries
  // around them are kept and the text opens.
  void lignesTropLonguesUneBoite() {
    TDossier d;
    d.EcrisLexique();
    d.Ecris("un.txt", kTexte);
    std::string reglages = "[textes]\r\n";
    const std::string longue(ui::TReglages::LongueurMaximale() + 1, 'x');
    for (int i = 0; i < 40; ++i) reglages += "l" + longue + "=y\r\n";
    reglages += "t=" + d.Chemin("un.txt") + "\r\n";
    d.Ecris("tabrin.ini", reglages);
    TFenetreTest f(d);
    QCOMPARE(f.dialogues->Textes("erreur").size(), 1);
    const QString texte = f.dialogues->Textes("erreur")[0];
    QVERIFY2(
        texte.startsWith(DebutRegroupe(
            40, QStringLiteral("Fichier de réglages %1 : la ligne 2 dépasse %2 "
                               "caractères ; elle est ignorée.")
                    .arg(Q(d.Chemin("tabrin.ini")))
                    .arg(ui::TReglages::LongueurMaximale()))),
        qPrintable(texte.left(300)));
    QVERIFY(texte.endsWith(QStringLiteral("… et 35 autres.")));
    QCOMPARE(f->windowTitle(), QStringLiteral("Tabrin - texte n° 1"));
  }

  // A text under a path of some 300 bytes: its settings line is far over
  // 200 bytes.
  void cheminLong() {
    TDossier d;
    d.EcrisLexique();
    std::string dossier;
    for (const char c : {'a', 'b', 'c'}) {
      dossier += std::string(100, c) + "/";
      QVERIFY(QDir().mkpath(Q(d.Chemin(dossier))));
    }
    const std::string chemin = d.Ecris(dossier + "texte.txt", kTexte);
    QVERIFY(chemin.size() > 300);
    d.Ecris("tabrin.ini", tests::ReglagesDes({chemin}));
    TFenetreTest f(d);
    QCOMPARE(f.dialogues->boites.size(), size_t{0});
    QCOMPARE(f->windowTitle(), QStringLiteral("Tabrin - texte n° 1"));
    QCOMPARE(f->EditTexte->toPlainText(), QStringLiteral("Uilla rosam portat."));
  }

  // Settings, lexicon and texts that are FIFOs (whose blocking open would
  // never return), a device and a directory: the window appears, and each
  // box says which file and why, in French.
  void fichiersQuiNeSontPasOrdinaires() {
    TDossier d;
    for (const char* nom : {"tabrin.ini", "dorvantica.lex"})
      QCOMPARE(mkfifo(d.Chemin(nom).c_str(), 0600), 0);
    {
      TFenetreTest f(d);
      // One box for the three: settings, lexicon and the empty list.
      QCOMPARE(f.dialogues->boites.size(), size_t{1});
      const QStringList erreurs = f.dialogues->Textes("erreur");
      QCOMPARE(erreurs.size(), 1);
      QVERIFY2(
          erreurs[0].startsWith(DebutRegroupe(
              3, QStringLiteral(
                     "Le fichier de réglages n'a pas pu être lu ; les réglages "
                     "par défaut s'appliquent.\n%1 : ce n'est pas un fichier "
                     "ordinaire (tube nommé)\n\nLexique illisible ou absent.création d'un "
                     "nouveau lexique\n%2 : ce n'est pas un fichier ordinaire (tube "
                     "nommé)\n\nAucun texte n'est indiqué")
                     .arg(Q(d.Chemin("tabrin.ini")), Q(d.Chemin("dorvantica.lex"))))),
          qPrintable(erreurs[0]));
    }
    TDossier e;
    e.EcrisLexique();
    QCOMPARE(mkfifo(e.Chemin("tube.txt").c_str(), 0600), 0);
    e.Ecris("tabrin.ini", tests::ReglagesDes({e.Chemin("tube.txt"), "/dev/zero",
                                              e.Chemin("")}));
    TFenetreTest f(e);
    const QStringList erreurs = f.dialogues->Textes("erreur");
    QCOMPARE(erreurs.size(), 1);
    for (const QString& attendu :
         {QStringLiteral("%1 : ce n'est pas un fichier ordinaire (tube nommé)")
              .arg(Q(e.Chemin("tube.txt"))),
          QStringLiteral("Impossible d'ouvrir le fichier /dev/zero\n/dev/zero "
                         ": ce n'est pas "
                         "un fichier ordinaire (périphérique)"),
          QStringLiteral("%1 : ce n'est pas un fichier ordinaire (dossier)")
              .arg(Q(e.Chemin("")))})
      QVERIFY2(erreurs[0].contains(attendu), qPrintable(erreurs[0]));
    QVERIFY(!erreurs[0].contains(QStringLiteral("std::")));
  }

  // Past its limit a text is refused before it is read (a sparse file
  // takes no room).
  void texteTropGros() {
    TDossier d;
    d.EcrisLexique();
    const std::string chemin = d.Ecris("gros.txt", "Uilla rosam portat.");
    QCOMPARE(truncate(chemin.c_str(),
                      static_cast<off_t>(lexique::kTailleMaxTexte + 1)),
             0);
    d.Ecris("tabrin.ini", tests::ReglagesDes({chemin}));
    TFenetreTest f(d);
    QCOMPARE(
        f.dialogues->Textes("erreur"),
        QStringList{QStringLiteral(
                        "Le texte n° 1 (fichier %1) n'a pas pu être ouvert :\n"
                        "Impossible d'ouvrir le fichier %1\n%1 : fichier trop "
                        "volumineux : 67108865 octets, au plus 67108864")
                        .arg(Q(chemin))});
  }

  // Relative paths that lead nowhere from the current directory are taken
  // from the settings folder; one that exists from the current directory
  // is used as it is.
  void cheminsRelatifs() {
    TDossier installation, ailleurs;
    QVERIFY(QDir().mkpath(Q(installation.Chemin("textes"))));
    QVERIFY(QDir().mkpath(Q(installation.Chemin("lex"))));
    installation.EcrisLexique("lex/petit.lex");
    installation.Ecris("textes/un.txt", kTexte);
    installation.Ecris("textes/deux.txt", "Rosam portat.");
    installation.Ecris("tabrin.ini",
                       "[lexique]\r\nlexique=lex/petit.lex\r\n[textes]\r\n"
                       "a=textes/un.txt\r\nb=textes/deux.txt\r\n");
    QVERIFY(QDir::setCurrent(Q(ailleurs.Chemin(""))));
    QVERIFY(QDir().mkpath(QStringLiteral("textes")));
    ailleurs.Ecris("textes/un.txt", "Uilla portat.");
    {
      TFenetreTest f(installation);
      // The lexicon was found: no box, and rosam is hidden.
      QCOMPARE(f.dialogues->boites.size(), size_t{0});
      QCOMPARE(f->EditTexte->toPlainText(), QStringLiteral("Uilla portat."));
    }
    QVERIFY(QDir("textes").removeRecursively());
    TFenetreTest f(installation);
    QCOMPARE(f.dialogues->boites.size(), size_t{0});
    QCOMPARE(f->EditTexte->toPlainText(), QStringLiteral("Uilla rosam portat."));
    QCOMPARE(f->Texte()->Compte(), 1);
  }

  // The learner's own settings lie over those beside the program: their
  // list of texts and their lexicon win, each relative path taken from the
  // file that gives it.
  void reglagesDeLUtilisateur() {
    TDossier installation, moi;
    installation.EcrisLexique("installe.lex");
    installation.Ecris("installe.txt", "Rosam portat.");
    installation.Ecris("tabrin.ini",
                       "[lexique]\nlexique=installe.lex\n[textes]\nt=installe.txt\n"
                       "[affichage]\nlacunes=0\n");
    QVERIFY(QDir().mkpath(Q(moi.Chemin("tabrin"))));
    moi.Ecris("tabrin/mien.txt", kTexte);
    moi.Ecris("tabrin/tabrin.ini", "[textes]\nm=mien.txt\n");
    ui::TEnvironnement e;
    e.CheminReglages = installation.Chemin("tabrin.ini");
    e.CheminReglagesUtilisateur = moi.Chemin("tabrin/tabrin.ini");
    e.DossierExecutable = installation.Chemin("");
    auto boites = std::make_unique<tests::TDialoguesTest>();
    tests::TDialoguesTest& d = *boites;
    e.Horloge = std::make_unique<tests::THorlogeTest>();
    e.Dialogues = std::move(boites);
    ui::TForm1 f(std::move(e));
    QCOMPARE(d.boites.size(), size_t{0});
    QCOMPARE(f.Textes(), std::vector<std::string>{moi.Chemin("tabrin/mien.txt")});
    QCOMPARE(f.EditTexte->toPlainText(), QStringLiteral("Uilla rosam portat."));
    QVERIFY(!f.Marques());
    QCOMPARE(f.CheminReglagesUtilisateur(), moi.Chemin("tabrin/tabrin.ini"));
  }

  // Run by tests/ui/installation.cmake on an installation moved elsewhere,
  // from another directory: every text it lists opens.
  void installationDeplacee() {
    const QString dossier = qEnvironmentVariable("TABRIN_INSTALLATION");
    if (dossier.isEmpty()) QSKIP("TABRIN_INSTALLATION n'est pas donné");
    QVERIFY(!QFileInfo::exists(QStringLiteral("textes")));
    ui::TEnvironnement e;
    e.CheminReglages = (dossier + QStringLiteral("/tabrin.ini")).toStdString();
    e.DossierExecutable = (dossier + QStringLiteral("/")).toStdString();
    auto boites = std::make_unique<tests::TDialoguesTest>();
    tests::TDialoguesTest& d = *boites;
    e.Horloge = std::make_unique<tests::THorlogeTest>();
    e.Dialogues = std::move(boites);
    ui::TForm1 f(std::move(e));
    // Without a compiled lexicon (a build without one) its one box says so,
    // every word is shown and the texts follow one another at once: the
    // window then stands on the last one.
    const QStringList erreurs = d.Textes("erreur");
    if (QFileInfo::exists(dossier + QStringLiteral("/dorvantica.lex"))) {
      QCOMPARE(erreurs, QStringList{});
    } else {
      QCOMPARE(erreurs.size(), 1);
      QVERIFY2(erreurs[0].startsWith(QStringLiteral("Lexique illisible ou absent.")),
               qPrintable(erreurs[0]));
    }
    QVERIFY(f.Texte() != nullptr);
    QVERIFY(f.windowTitle().startsWith(QStringLiteral("Tabrin - texte n° ")));
    QCOMPARE(f.Textes().size(), size_t{3});
    for (const std::string& chemin : f.Textes())
      QVERIFY2(texte::TTexte(chemin).Compte() > 0, chemin.c_str());
  }
};

QTEST_MAIN(TestDemarrage)
#include "demarrage_test.moc"
