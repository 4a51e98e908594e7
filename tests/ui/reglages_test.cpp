// The settings reader and the settings path.

#include "ui/reglages.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QtTest>

#include "lexique/fichier.h"
#include "tests/ui/soutien.h"
#include "ui/cp1252_qt.h"

using ui::TReglages;

namespace {

// The entries of section as "key=value" lines.
QStringList Lignes(const TReglages& r, const char* section) {
  // Keys keep the spelling of the file and entries keep its order, so comparisons on this list
  // check both. The bytes are decoded as UTF-8.
  QStringList l;
  for (const TReglages::TEntree& e : r.Entrees(section))
    l << QString::fromStdString(e.Cle + "=" + e.Valeur);
  return l;
}

}  // namespace

// QtTest runs the private slots as tests, in the order of declaration. A slot named x_data is not
// a test itself: it fills a table, and x runs once per row, reading the columns with QFETCH by the
// exact names and types given to addColumn. A failed QCOMPARE or QVERIFY returns from the slot at
// once, so anything shared by the whole process, such as the environment or the current directory,
// has to be put back with that in mind.
class TestReglages : public QObject {
  Q_OBJECT

 private slots:
  // The settings path is the executable's with its last extension replaced by .ini.
  void cheminReglages_data() {
    QTest::addColumn<QString>("executable");
    QTest::addColumn<QString>("reglages");
    QTest::newRow("sans extension") << "/opt/tabrin/tabrin" << "/opt/tabrin/tabrin.ini";
    QTest::newRow("extension") << "/opt/tabrin/tabrin.exe" << "/opt/tabrin/tabrin.ini";
    // Only the last extension goes: tabrin.v2.bin gives tabrin.v2.ini, not tabrin.ini.
    QTest::newRow("deux points") << "/opt/tabrin/tabrin.v2.bin" << "/opt/tabrin/tabrin.v2.ini";
    // A dot in a folder name is no extension; cutting there would give /opt/tabrin.ini.
    QTest::newRow("point dans le dossier") << "/opt/tabrin.d/tabrin" << "/opt/tabrin.d/tabrin.ini";
    // The leading dot of a hidden file starts its name, so .ini is added after it instead of
    // replacing the whole name.
    QTest::newRow("nom caché") << "/opt/.tabrin" << "/opt/.tabrin.ini";
    QTest::newRow("relatif") << "tabrin" << "tabrin.ini";
    QTest::newRow("vide") << "" << ".ini";
  }
  void cheminReglages() {
    QFETCH(QString, executable);
    QFETCH(QString, reglages);
    QCOMPARE(QString::fromStdString(ui::CheminReglages(executable.toStdString())),
             reglages);
  }

  void lecture_data() {
    QTest::addColumn<QString>("fichier");
    QTest::addColumn<QStringList>("textes");  // entries of [textes]
    QTest::addColumn<QString>("lexique");     // [lexique] lexique, "-" if none
    // Sections and keys are found whatever their case; the lookups in lecture use lower case.
    QTest::newRow("casse des noms")
        << "[LEXIQUE]\r\nLeXiQuE=a.lex\r\n[Textes]\r\nx=1.txt\r\n"
        << QStringList{"x=1.txt"} << "a.lex";
    // Blanks are trimmed around keys and values but kept inside them, so "   a b.lex  \t" is read
    // as "a b.lex".
    QTest::newRow("blancs autour des valeurs")
        << "[lexique]\n  lexique =   a b.lex  \t\n[textes]\n\tt =  c d.txt \n"
        << QStringList{"t=c d.txt"} << "a b.lex";
    QTest::newRow("ordre du fichier")
        << "[textes]\nb=2\na=1\nc=3\n" << QStringList{"b=2", "a=1", "c=3"} << "-";
    // Entrees keeps repeated keys, even those that differ only in case, while Chaine returns the
    // first: p, not q.
    QTest::newRow("clé répétée")
        << "[textes]\nt=un.txt\nT=deux.txt\n[lexique]\nlexique=p\nlexique=q\n"
        << QStringList{"t=un.txt", "T=deux.txt"} << "p";
    QTest::newRow("= dans la valeur")
        << "[textes]\nt=a=b.txt\n" << QStringList{"t=a=b.txt"} << "-";
    // A colon does not separate key from value: splitting there would give "c=\x=C:\textes\a.txt ;
    // b". A semicolon inside a line starts no comment, with or without a blank before it.
    QTest::newRow("deux-points et point-virgule")
        << "[textes]\nc:\\x=C:\\textes\\a.txt ; b\nd=e;f\n"
        << QStringList{"c:\\x=C:\\textes\\a.txt ; b", "d=e;f"} << "-";
    // A comment starts with ; or # at the head of a line. A line without = is skipped and the
    // lines after it are still read.
    QTest::newRow("commentaires et lignes sans =")
        << "; note\n[textes]\n# autre\nrien\nt=1\n" << QStringList{"t=1"} << "-";
    // An indented line is an entry of its own, never the rest of the value above it; form feed and
    // vertical tab count as blanks too.
    QTest::newRow("pas de suite de ligne")
        << "[textes]\nt=1\n   u=2\n   sans egal\n\f\vv=3\n" << QStringList{"t=1", "u=2", "v=3"}
        << "-";
    QTest::newRow("marque d'ordre des octets")
        << "\xEF\xBB\xBF[textes]\na=1\n" << QStringList{"a=1"} << "-";
    // A section opened again adds to its earlier entries instead of replacing them.
    QTest::newRow("section reprise")
        << "[textes]\na=1\n[lexique]\nlexique=l\n[textes]\nb=2\n"
        << QStringList{"a=1", "b=2"} << "l";
    // The name runs to the closing bracket, so this section is "textes ;x" and t=1 does not show
    // up under textes.
    QTest::newRow("point-virgule dans un nom de section")
        << "[lexique]\nlexique=l\n[textes ;x]\nt=1\n" << QStringList{} << "l";
    QTest::newRow("marque d'ordre des octets et blancs")
        << "\xEF\xBB\xBF  [textes]\na=1\n" << QStringList{"a=1"} << "-";
    QTest::newRow("point-virgule dans une clé")
        << "[textes]\na ;b=1\n" << QStringList{"a ;b=1"} << "-";
    // A line holding byte 1E or 1F is dropped whole, wherever the byte stands: in the key, after
    // the = or after a colon. The literal is split before the 3 because \x1F3 would be read as one
    // hexadecimal escape.
    QTest::newRow("octets de contrôle 1E et 1F")
        << "[textes]\na=1\nb\x1E=2\nc=\x1F" "3\nd:\x1E=4\ne=5\n" << QStringList{"a=1", "e=5"} << "-";
    // A key present with no value gives the empty string, not the default "-", which is for an
    // absent key.
    QTest::newRow("valeur vide") << "[lexique]\nlexique=\n" << QStringList{} << "";
    // CR alone ends a line, and the last line is read without any line end.
    QTest::newRow("fins de ligne CR seules")
        << "[textes]\ra=1\rb=2" << QStringList{"a=1", "b=2"} << "-";
    QTest::newRow("vide") << "" << QStringList{} << "-";
  }
  void lecture() {
    QFETCH(QString, fichier);
    QFETCH(QStringList, textes);
    QFETCH(QString, lexique);
    const TReglages r = TReglages::DepuisTexte(fichier.toStdString());
    QCOMPARE(Lignes(r, "textes"), textes);
    // The default "-" lets the table tell an absent key from an empty value.
    QCOMPARE(QString::fromStdString(r.Chaine("lexique", "lexique", "-")), lexique);
  }

  // Settings saved in UTF-16 or UTF-32 are read, their paths in UTF-8;
  // a NUL in other bytes makes the file unreadable, with the cause, instead
  // of ending it unseen.
  void codages_data() {
    QTest::addColumn<QByteArray>("octets");
    QTest::addColumn<QStringList>("textes");
    QTest::addColumn<QString>("erreur");
    const QString texte = QStringLiteral("[textes]\r\nt=Dīcō.txt\r\n");
    const QStringList lu{QStringLiteral("t=Dīcō.txt")};
    // Writes texte as UTF-16 in the byte order asked for, with or without its mark. The letters ī
    // and ō have a high byte that is not zero: ī is U+012B, so 2B 01 in little endian and 01 2B in
    // big endian.
    auto utf16 = [&texte](bool le, bool marque) {
      QByteArray o;
      if (marque) o += le ? "\xFF\xFE" : "\xFE\xFF";
      for (const QChar c : texte) {
        const char bas = static_cast<char>(c.unicode() & 0xFF),
                   haut = static_cast<char>(c.unicode() >> 8);
        o += le ? bas : haut;
        o += le ? haut : bas;
      }
      return o;
    };
    QTest::newRow("UTF-16LE") << utf16(true, true) << lu << QString();
    QTest::newRow("UTF-16BE") << utf16(false, true) << lu << QString();
    QTest::newRow("UTF-16LE sans marque") << utf16(true, false) << lu << QString();
    // The length is given because the literal is full of NULs: eight units of four bytes, 32 in
    // all. Its first two bytes are also the UTF-16LE mark, so the reader must look at the two NULs
    // that follow. The entry is in section a, hence the empty textes; codages checks it apart.
    QTest::newRow("UTF-32LE")
        << QByteArray("\xFF\xFE\0\0[\0\0\0a\0\0\0]\0\0\0\n\0\0\0t\0\0\0=\0\0\0x\0\0\0", 32)
        << QStringList{} << QString();
    // "[textes]\n" takes 9 bytes and "t=a.txt" 7, which puts the NUL at 16. No entry is kept, not
    // even the one before it. The %1 stands for the path, known only once codages has written the
    // file.
    QTest::newRow("octet nul")
        << QByteArray("[textes]\nt=a.txt\0\nu=b.txt\n", 26) << QStringList{}
        << QStringLiteral("%1 : il contient un octet nul à la position 16 (comptée depuis 0) : "
                          "ce n'est sans doute pas un texte brut ; enregistrez-le en UTF-8 "
                          "ou en Windows-1252.");
  }
  void codages() {
    QFETCH(QByteArray, octets);
    QFETCH(QStringList, textes);
    QFETCH(QString, erreur);
    tests::TDossier d;
    const std::string chemin = d.Ecris("r.ini", octets.toStdString());
    const TReglages r(chemin);
    QCOMPARE(Lignes(r, "textes"), textes);
    // Erreur gives Windows-1252 bytes, unlike the paths in the entries, so it is decoded before
    // comparing. An empty text has no %1 for arg to fill.
    QCOMPARE(ui::QStringDeCp1252(r.Erreur()),
             erreur.isEmpty() ? QString() : erreur.arg(QString::fromStdString(chemin)));
    if (QByteArray(QTest::currentDataTag()) == "UTF-32LE")
      QCOMPARE(r.Chaine("a", "t", "-"), std::string("x"));
  }

  void ligneTropLongue() {
    // With its "t=" this line is two bytes over the limit, while juste is exactly at it and must
    // be read.
    const std::string longue = "t=" + std::string(TReglages::LongueurMaximale(), 'x');
    const std::string juste = "u=" + std::string(TReglages::LongueurMaximale() - 2, 'y');
    const TReglages r =
        TReglages::DepuisTexte("[textes]\n" + longue + "\n" + juste + "\nv=1\n");
    // Lines are counted from 1 and the section header is the first, so the long one is 2. It is
    // dropped whole rather than cut, and reading goes on at the next line.
    QCOMPARE(r.LignesTropLongues(), std::vector<int>{2});
    const auto e = r.Entrees("textes");
    QCOMPARE(e.size(), size_t{2});
    QCOMPARE(e[0].Valeur, std::string(TReglages::LongueurMaximale() - 2, 'y'));
    QCOMPARE(e[1].Cle, std::string("v"));
  }

  // A long section name is kept whole: neither cut short to another name
  // nor lost.
  void sectionLongue() {
    const std::string nom = "textes" + std::string(150, 'u') + "s";
    const TReglages r = TReglages::DepuisTexte("[" + nom + "]\na=1\n[textes]\nb=2\n");
    QCOMPARE(Lignes(r, "textes"), QStringList{"b=2"});
    QCOMPARE(Lignes(r, nom.c_str()), QStringList{"a=1"});
    // The first 49 bytes, "textes" and 43 u, are only the start of the name and must find nothing.
    QCOMPARE(Lignes(r, nom.substr(0, 49).c_str()), QStringList{});
  }

  // Only one mark is dropped (bytes given as they are: QString would drop
  // one itself).
  void deuxMarquesDOrdre() {
    const TReglages r =
        TReglages::DepuisTexte("\xEF\xBB\xBF\xEF\xBB\xBF[lexique]\nlexique=1\n");
    // The second mark stays before the bracket, so that line opens no section and lexique=1 falls
    // in the unnamed one, "".
    QCOMPARE(r.Chaine("lexique", "lexique", "-"), std::string("-"));
    QCOMPARE(r.Chaine("", "lexique", "-"), std::string("1"));
  }

  // A path line far over inih's own 200 bytes is read whole.
  void cheminLong() {
    // The path is 367 bytes long: three names of 120, three slashes and ".txt". The u=2 after it
    // shows that no piece of the long line is taken for a line of its own.
    const std::string chemin = "/" + std::string(120, 'a') + "/" +
                               std::string(120, 'b') + "/" +
                               std::string(120, 'c') + ".txt";
    const TReglages r =
        TReglages::DepuisTexte("[textes]\nt=" + chemin + "\nu=2\n");
    QCOMPARE(Lignes(r, "textes"),
             (QStringList{QString::fromStdString("t=" + chemin), "u=2"}));
    QVERIFY(r.LignesTropLongues().empty());
    QVERIFY(TReglages::LongueurMaximale() >= 4096 + 100);
  }

  // An empty or relative XDG_CONFIG_HOME counts as unset, and $HOME/.config is used instead. With
  // neither variable the path is empty.
  void cheminUtilisateur_data() {
    QTest::addColumn<QByteArray>("xdg");   // "-": unset
    QTest::addColumn<QByteArray>("home");  // "-": unset
    QTest::addColumn<QString>("chemin");
    QTest::newRow("XDG_CONFIG_HOME") << QByteArray("/x/conf") << QByteArray("/home/l")
                                     << "/x/conf/tabrin/tabrin.ini";
    QTest::newRow("par défaut") << QByteArray("-") << QByteArray("/home/l")
                                << "/home/l/.config/tabrin/tabrin.ini";
    QTest::newRow("vide") << QByteArray("") << QByteArray("/home/l")
                          << "/home/l/.config/tabrin/tabrin.ini";
    QTest::newRow("relatif, ignoré") << QByteArray("conf") << QByteArray("/home/l")
                                     << "/home/l/.config/tabrin/tabrin.ini";
    QTest::newRow("ni l'un ni l'autre") << QByteArray("-") << QByteArray("-") << "";
  }
  void cheminUtilisateur() {
    QFETCH(QByteArray, xdg);
    QFETCH(QByteArray, home);
    QFETCH(QString, chemin);
    const QByteArray ancien_xdg = qgetenv("XDG_CONFIG_HOME"), ancien_home = qgetenv("HOME");
    // "-" stands for unset because an empty value is a case of its own.
    auto pose = [](const char* nom, const QByteArray& v) {
      if (v == "-")
        qunsetenv(nom);
      else
        qputenv(nom, v);
    };
    pose("XDG_CONFIG_HOME", xdg);
    pose("HOME", home);
    // The result is kept and the environment restored before comparing: a failed QCOMPARE leaves
    // the slot at once, and the tests that follow would run with the changed variables.
    const std::string lu = ui::CheminReglagesUtilisateur();
    qputenv("HOME", ancien_home);
    // A null array means that the variable was not set, which differs from set but empty.
    if (ancien_xdg.isNull())
      qunsetenv("XDG_CONFIG_HOME");
    else
      qputenv("XDG_CONFIG_HOME", ancien_xdg);
    QCOMPARE(QString::fromStdString(lu), chemin);
  }

  // The learner's settings over the installed ones: their keys win, their
  // list of texts replaces the other, the rest stays; each entry knows its
  // file.
  void superposition() {
    tests::TDossier d;
    const std::string systeme = d.Ecris(
        "systeme.ini",
        "[lexique]\nlexique=sys.lex\n[textes]\na=un.txt\nb=deux.txt\n"
        "[affichage]\nlacunes=0\nclassique=1\n");
    const std::string utilisateur =
        d.Ecris("moi.ini", "[affichage]\nCLASSIQUE=0\n[Textes]\nt=mien.txt\n");
    TReglages r(systeme);
    // The argument wins over r, and keys match whatever their case: CLASSIQUE=0 replaces
    // classique=1, while lacunes, absent from moi.ini, keeps its value.
    r.Superpose(TReglages(utilisateur));
    QCOMPARE(Lignes(r, "textes"), QStringList{"t=mien.txt"});
    QCOMPARE(r.Entrees("textes")[0].Fichier, utilisateur);
    QCOMPARE(r.Chaine("affichage", "classique", "-"), std::string("0"));
    QCOMPARE(r.Chaine("affichage", "lacunes", "-"), std::string("0"));
    // An entry that was not replaced still names the installed file.
    QCOMPARE(r.Entree("lexique", "lexique")->Fichier, systeme);
    // Without texts of its own, the installed list stays.
    TReglages s(systeme);
    s.Superpose(TReglages::DepuisTexte("[lexique]\nlexique=moi.lex\n"));
    QCOMPARE(Lignes(s, "textes"), (QStringList{"a=un.txt", "b=deux.txt"}));
    QCOMPARE(s.Chaine("lexique", "lexique", "-"), std::string("moi.lex"));
  }

  // What the learner changes: the other lines kept as they are, keys set
  // in place or added to their section, sections added at the end.
  void ecriture_data() {
    QTest::addColumn<QByteArray>("avant");  // "-": no file, nor its folder
    QTest::addColumn<QByteArray>("apres");
    // The missing folders are made too. A new file gets \n line ends and a blank line between
    // sections.
    QTest::newRow("fichier et dossier absents")
        << QByteArray("-") << QByteArray("[affichage]\ndensite=2\n\n[journal]\nfichier=/j.sqlite\n");
    // The changed line is written anew as densite=2, with the key spelled as given and no blanks
    // around the =, while the header keeps its capital. Added lines follow the file's CRLF.
    QTest::newRow("valeur remplacée, le reste gardé")
        << QByteArray("; mes réglages\r\n[Affichage]\r\nlacunes = 0\r\nDensite = 1 \r\n\r\n[textes]\r\na=x\r\n")
        << QByteArray("; mes réglages\r\n[Affichage]\r\nlacunes = 0\r\ndensite=2\r\n\r\n[textes]\r\na=x\r\n"
                      "\r\n[journal]\r\nfichier=/j.sqlite\r\n");
    // The new key goes after the last entry of its section, before the blank line that sets off
    // the next one. The last line had no line end and gets one first, or densite=2 would be joined
    // to lacunes=0.
    QTest::newRow("clé ajoutée à sa section")
        << QByteArray("[journal]\n# où\nautre=1\n\n[affichage]\nlacunes=0")
        << QByteArray("[journal]\n# où\nautre=1\nfichier=/j.sqlite\n\n[affichage]\nlacunes=0\ndensite=2\n");
    QTest::newRow("commentaire qui ressemble à la clé")
        << QByteArray("[affichage]\n;densite=9\n")
        << QByteArray("[affichage]\n;densite=9\ndensite=2\n\n[journal]\nfichier=/j.sqlite\n");
  }
  void ecriture() {
    QFETCH(QByteArray, avant);
    QFETCH(QByteArray, apres);
    tests::TDossier d;
    const std::string chemin = d.Chemin("conf/tabrin/tabrin.ini");
    if (avant != "-") {
      // Ecris makes no folder, so this one must exist first. In the "-" case it is left out on
      // purpose, for EcritReglages to make.
      QVERIFY(QDir().mkpath(QString::fromStdString(d.Chemin("conf/tabrin"))));
      d.Ecris("conf/tabrin/tabrin.ini", avant.toStdString());
    }
    // An empty string means success; otherwise the result is the message to show.
    QCOMPARE(ui::EcritReglages(chemin, {{"affichage", "densite", "2", ""},
                                        {"journal", "fichier", "/j.sqlite", ""}}),
             std::string());
    QCOMPARE(QByteArray::fromStdString(lexique::LitFichier(chemin)), apres);
    const TReglages relu(chemin);
    QCOMPARE(relu.Chaine("affichage", "densite", "-"), std::string("2"));
    QCOMPARE(relu.Chaine("journal", "fichier", "-"), std::string("/j.sqlite"));
    // No temporary or lock file may remain beside the settings.
    QCOMPARE(QDir(QString::fromStdString(d.Chemin("conf/tabrin"))).entryList(QDir::Files),
             QStringList{"tabrin.ini"});
  }

  // A link is written through; what cannot be written leaves the file
  // whole and says why.
  void ecritureRefusee() {
    tests::TDossier d;
    const std::string vrai = d.Ecris("vrai.ini", "[a]\nb=1\n");
    const std::string lien = d.Chemin("lien.ini");
    // The target is relative to the link's own folder, so the current directory does not matter.
    QCOMPARE(symlink("vrai.ini", lien.c_str()), 0);
    QCOMPARE(ui::EcritReglages(lien, {{"a", "b", "2", ""}}), std::string());
    // Still a link: writing must change its target, not put a regular file in its place.
    QVERIFY(QFileInfo(QString::fromStdString(lien)).isSymLink());
    QCOMPARE(lexique::LitFichier(vrai), std::string("[a]\nb=2\n"));

    // A line break in a value would start a new line in the file, so the value is refused and the
    // b=2 written above stays. The literal is split after \xE9 because the c that follows is a
    // hexadecimal digit.
    QCOMPARE(ui::EcritReglages(vrai, {{"a", "b", "deux\nlignes", ""}}),
             vrai + " : valeur impossible \xE0 \xE9" "crire (a/b)");
    QCOMPARE(lexique::LitFichier(vrai), std::string("[a]\nb=2\n"));

    // A folder that cannot be made (a file stands in its way; root too is
    // refused): the cause, and nothing left behind.
    const std::string bouche = d.Ecris("fichier", "x");
    QCOMPARE(ui::QStringDeCp1252(ui::EcritReglages(bouche + "/tabrin/tabrin.ini",
                                                  {{"a", "b", "2", ""}})),
             QString::fromStdString(bouche) +
                 QStringLiteral("/tabrin/tabrin.ini : un élément du chemin n'est pas un dossier"));
    QCOMPARE(lexique::LitFichier(bouche), std::string("x"));
  }

  // A settings file that is not a regular file is neither waited on (a
  // FIFO) nor read; an absent one is no fault; a lock held on it by
  // another program does not stop the reading.
  void fichiersSpeciaux() {
    tests::TDossier d;
    const std::string tube = d.Chemin("tube.ini");
    // Nobody opens the other end, so a plain blocking open for reading would hang here.
    QCOMPARE(mkfifo(tube.c_str(), 0600), 0);
    const TReglages r(tube);
    QVERIFY(r.Entrees("textes").empty());
    QCOMPARE(ui::QStringDeCp1252(r.Erreur()),
             QString::fromStdString(tube) +
                 QStringLiteral(
                     " : ce n'est pas un fichier ordinaire (tube nommé)"));
    const TReglages dossier(d.Chemin(""));
    // Only the end of the message is compared; being ASCII, it needs no decoding from
    // Windows-1252.
    QVERIFY(QString::fromStdString(dossier.Erreur())
                .endsWith(QStringLiteral("(dossier)")));
    QCOMPARE(TReglages(d.Chemin("absent.ini")).Erreur(), std::string());
    // A missing folder counts as an absent file, not as an error.
    QCOMPARE(TReglages(d.Chemin("absent/r.ini")).Erreur(), std::string());

    const std::string chemin = d.Ecris("r.ini", "[textes]\nk=v\n");
    // flock locks belong to the open file, not to the process, so this second opening conflicts
    // just as one in another program would. It is closed only after the reading, since closing
    // releases the lock.
    const int autre = open(chemin.c_str(), O_RDONLY);
    QCOMPARE(flock(autre, LOCK_EX | LOCK_NB), 0);
    const TReglages verrouille(chemin);
    close(autre);
    QCOMPARE(Lignes(verrouille, "textes"), QStringList{"k=v"});
    QCOMPARE(verrouille.Erreur(), std::string());
  }

  void cheminDepuisReglages() {
    tests::TDossier installation, courant;
    installation.Ecris("la.txt", "x");
    courant.Ecris("ici.txt", "x");
    // The same name in both folders, to show which one wins.
    installation.Ecris("ici.txt", "x");
    QVERIFY(QDir().mkpath(QString::fromStdString(installation.Chemin("sous"))));
    installation.Ecris("sous/t.txt", "x");
    const QString avant = QDir::currentPath();
    QVERIFY(QDir::setCurrent(QString::fromStdString(courant.Chemin(""))));
    const std::string ini = installation.Chemin("tabrin.ini");
    // The settings folder is used only for a relative path that is not found from the current
    // directory but exists there: la.txt becomes the one in installation. Other paths come back
    // unchanged, including nulle-part.txt, found in neither folder, and the empty path.
    const struct {
      std::string chemin, reglages, attendu;
    } cas[] = {
        // Found from the current directory: unchanged, even if the settings
        // folder has one too.
        {"ici.txt", ini, "ici.txt"},
        {"la.txt", ini, installation.Chemin("la.txt")},
        {"sous/t.txt", ini, installation.Chemin("sous/t.txt")},
        {"nulle-part.txt", ini, "nulle-part.txt"},
        {installation.Chemin("absent.txt"), ini,
         installation.Chemin("absent.txt")},
        {"la.txt", "tabrin.ini",
         "la.txt"},  // settings in the current directory
        {"", ini, ""},
    };
    for (const auto& c : cas)
      QVERIFY2(ui::CheminDepuisReglages(c.chemin, c.reglages) == c.attendu,
               c.chemin.c_str());
    // The tests share one current directory, and courant is deleted when this slot ends.
    QVERIFY(QDir::setCurrent(avant));
  }

  void fichier() {
    tests::TDossier d;
    const std::string chemin = d.Ecris("r.ini", "[textes]\r\nk=v\r\n");
    QCOMPARE(Lignes(TReglages(chemin), "textes"), QStringList{"k=v"});
    // An absent file acts as an empty one: no entries, and Chaine gives the caller's default.
    const TReglages absent(d.Chemin("absent.ini"));
    QVERIFY(absent.Entrees("textes").empty());
    QCOMPARE(absent.Chaine("lexique", "lexique", "d"), std::string("d"));
  }
};

// Supplies main. The moc output is included below because the Q_OBJECT class is declared in a
// source file, not in a header.
QTEST_MAIN(TestReglages)
#include "reglages_test.moc"
