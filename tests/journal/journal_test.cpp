/*
 * Exercises the journal on real files in scratch folders: creating, migrating, replacing or
 * refusing a file, running out of room, then keeping progress, recent texts and cards. Opening
 * returns an optional journal together with a message, and the tests check the two as a pair.
 * Files are often prepared or inspected through a separate SQLite connection, so what is checked
 * is what reached the disk, not what the journal object reports. The choice of path, the time
 * stamps and the grading of answers are tested without a file.
 */
#include "journal/journal.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <iterator>
#include <sstream>

#include "journal/emplacement.h"
#include "tests/journal/soutien.h"

namespace journal {
namespace {

// Reads in binary so that bytes compare exactly; a file that can't be opened gives an empty
// string.
std::string Lit(const std::string& chemin) {
  std::ifstream f(chemin, std::ios::binary);
  return {std::istreambuf_iterator<char>(f), {}};
}

// Replaces what the file held. The temporary stream is closed at the end of the statement, so the
// bytes are written out before the caller opens the file.
void Ecrit(const std::string& chemin, const std::string& octets) {
  std::ofstream(chemin, std::ios::binary) << octets;
}

// Runs SQL on a file with SQLite alone, as another program would.
void Sql(const std::string& chemin, const char* sql) {
  sqlite3* base = nullptr;
  // A failed ASSERT returns from this helper only; the test that called it goes on.
  ASSERT_EQ(sqlite3_open(chemin.c_str(), &base), SQLITE_OK);
  char* erreur = nullptr;
  EXPECT_EQ(sqlite3_exec(base, sql, nullptr, nullptr, &erreur), SQLITE_OK)
      << (erreur ? erreur : "");
  sqlite3_free(erreur);
  sqlite3_close(base);
}

// Returns -1 when the query fails or yields no row, so that a broken query is not mistaken for a
// count of 0.
int64_t Entier(const std::string& chemin, const char* sql) {
  sqlite3* base = nullptr;
  sqlite3_open(chemin.c_str(), &base);
  sqlite3_stmt* r = nullptr;
  int64_t n = -1;
  if (sqlite3_prepare_v2(base, sql, -1, &r, nullptr) == SQLITE_OK && sqlite3_step(r) == SQLITE_ROW)
    n = sqlite3_column_int64(r, 0);
  // The statement is finalized before the close, since sqlite3_close refuses to close a connection
  // that still has one.
  sqlite3_finalize(r);
  sqlite3_close(base);
  return n;
}

// Returns "?" when the query fails or yields no row. The text is copied into the string before the
// finalize, which ends the life of SQLite's own buffer. The column read must not be NULL.
std::string Texte(const std::string& chemin, const char* sql) {
  sqlite3* base = nullptr;
  sqlite3_open(chemin.c_str(), &base);
  sqlite3_stmt* r = nullptr;
  std::string texte = "?";
  if (sqlite3_prepare_v2(base, sql, -1, &r, nullptr) == SQLITE_OK && sqlite3_step(r) == SQLITE_ROW)
    texte = reinterpret_cast<const char*>(sqlite3_column_text(r, 0));
  sqlite3_finalize(r);
  sqlite3_close(base);
  return texte;
}

bool Contient(const std::string& texte, const std::string& morceau) {
  return texte.find(morceau) != std::string::npos;
}

TEST(TJournal, NouveauALaVersionCouranteEnWal) {
  TDossier dossier;
  // Neither of the two inner folders exists yet, so opening has to create them.
  const std::string chemin = dossier / "sous/dossier/journal.sqlite";
  auto o = TJournal::Ouvre(chemin, kMidi);
  ASSERT_TRUE(o.Journal) << o.Message;
  EXPECT_EQ(o.Message, "");
  EXPECT_TRUE(Enregistre(*o.Journal, Reponse(kMidi, "rosam", texte::TIssue::Juste)));
  // Closes the journal before another connection reads the file.
  o.Journal.reset();
  EXPECT_EQ(Entier(chemin, "PRAGMA user_version"), TJournal::kVersion);
  EXPECT_EQ(Entier(chemin, "SELECT count(*) FROM reponses"), 1);
  sqlite3* base = nullptr;
  sqlite3_open(chemin.c_str(), &base);
  sqlite3_stmt* r = nullptr;
  // WAL mode is recorded in the database file itself, so a fresh connection reports the mode the
  // journal left behind.
  sqlite3_prepare_v2(base, "PRAGMA journal_mode", -1, &r, nullptr);
  ASSERT_EQ(sqlite3_step(r), SQLITE_ROW);
  EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(r, 0)), "wal");
  sqlite3_finalize(r);
  sqlite3_close(base);
}

// The file as the first version of the program wrote it.
constexpr const char* kVersion1 = R"(
  CREATE TABLE textes (id INTEGER PRIMARY KEY, empreinte TEXT NOT NULL UNIQUE,
    chemin TEXT NOT NULL, titre TEXT NOT NULL, phrases INTEGER NOT NULL,
    ouvert REAL NOT NULL);
  CREATE INDEX textes_ouvert ON textes(ouvert);
  CREATE TABLE progression (texte INTEGER PRIMARY KEY REFERENCES textes(id),
    phrase INTEGER NOT NULL, trouves TEXT NOT NULL);
  CREATE TABLE lectures (id INTEGER PRIMARY KEY,
    texte INTEGER NOT NULL REFERENCES textes(id), debut REAL NOT NULL,
    fin REAL NOT NULL, trouves INTEGER NOT NULL, reveles INTEGER NOT NULL,
    erreurs INTEGER NOT NULL, temps_trouves REAL NOT NULL);
  CREATE TABLE reponses (id INTEGER PRIMARY KEY, moment REAL NOT NULL,
    texte INTEGER NOT NULL REFERENCES textes(id), chemin TEXT NOT NULL,
    phrase INTEGER NOT NULL, mot INTEGER NOT NULL, forme TEXT NOT NULL,
    lemmes TEXT NOT NULL, lectures TEXT NOT NULL, tape TEXT NOT NULL,
    issue INTEGER NOT NULL, premiere INTEGER NOT NULL, duree REAL NOT NULL);
  CREATE INDEX reponses_moment ON reponses(moment);
  INSERT INTO textes VALUES (1, '00000000000000aa', '/textes/un.txt', 'un', 3, 46380.5);
  INSERT INTO progression VALUES (1, 2, '0,3');
  INSERT INTO reponses VALUES (1, 46380.5, 1, '/textes/un.txt', 2, 3, 'rosam',
    'rosa', '0:68', 'rosa', 1, 1, 4.0);
  PRAGMA application_id = 1415668338;
  PRAGMA user_version = 1;
)";

// Starts from a file with one text, its saved progress and one answer. After opening, the progress
// must read back, a graded answer must produce a card, and the old answer must keep its outcome.
TEST(TJournal, MigreDepuisLaPremiereVersion) {
  TDossier dossier;
  const std::string chemin = dossier / "journal.sqlite";
  Sql(chemin, kVersion1);
  {
    auto o = TJournal::Ouvre(chemin, kMidi);
    ASSERT_TRUE(o.Journal) << o.Message;
    EXPECT_EQ(o.Message, "");
    // The text inserted by kVersion1: sentence 2, with the list '0,3' read back as the two words 0
    // and 3.
    const auto p = o.Journal->Progression("00000000000000aa");
    ASSERT_TRUE(p);
    EXPECT_EQ(p->Phrase, 2);
    EXPECT_EQ(p->Trouves, (std::vector<int>{0, 3}));
    // What version 2 added works on the old answers' text.
    EXPECT_TRUE(Enregistre(*o.Journal, Reponse(kMidi, "rosam", texte::TIssue::Juste), TNote::Bien));
    EXPECT_TRUE(o.Journal->Carte("rosam", "rosa"));
  }
  EXPECT_EQ(Entier(chemin, "PRAGMA user_version"), 2);
  EXPECT_EQ(Entier(chemin, "SELECT count(*) FROM reponses"), 2);
  // The first version's table has no revision column; the row it wrote reads as 0 in the new one.
  EXPECT_EQ(Entier(chemin, "SELECT revision FROM reponses WHERE id = 1"), 0);
  EXPECT_EQ(Entier(chemin, "SELECT issue FROM reponses WHERE id = 1"), 1);
}

TEST(TJournal, EndommageMisDeCoteEtRemplace) {
  // A real journal whose pages after the header are overwritten.
  TDossier modele;
  {
    auto o = TJournal::Ouvre(modele / "j.sqlite", kMidi);
    // Enough answers to take the file past 8192 bytes, so that there are pages beyond the header
    // to overwrite.
    for (int i = 0; i < 200; ++i)
      Enregistre(*o.Journal, Reponse(kMidi, "rosam" + std::to_string(i), texte::TIssue::Juste));
  }
  // Moves what is still in the write-ahead log into the main file, because only the main file is
  // read next.
  Sql(modele / "j.sqlite", "PRAGMA wal_checkpoint(TRUNCATE)");
  std::string pages = Lit(modele / "j.sqlite");
  ASSERT_GT(pages.size(), 8192u);
  // SQLite's header is the first 100 bytes, so it stays whole and the file is still recognised as
  // a database while its contents are garbage: byte 100, for instance, becomes 700 mod 256 = 188.
  for (size_t i = 100; i < pages.size(); ++i) pages[i] = static_cast<char>(i * 7);
  std::string autre_programme;
  {
    TDossier d;
    // A sound database, but one that doesn't carry the journal's application id.
    Sql(d / "autre.db", "CREATE TABLE carnet (nom TEXT); INSERT INTO carnet VALUES ('x');");
    autre_programme = Lit(d / "autre.db");
  }

  // Each kind of damage with the cause the message must give. The header cut at 60 bytes still
  // begins with SQLite's signature, so it is reported as corrupt and not as something other than a
  // database.
  struct Cas {
    const char* nom;
    std::string octets;
    const char* cause;
  } cas[] = {
      {"texte", "Ceci n'est pas un journal.\n", "ce n'est pas une base SQLite"},
      {"octets", std::string(3000, '\xA7'), "ce n'est pas une base SQLite"},
      {"pages abimees", pages, "la base est corrompue"},
      {"en-tete coupe", pages.substr(0, 60), "la base est corrompue"},
      {"autre programme", autre_programme, "c'est la base d'un autre programme"},
  };
  for (const Cas& c : cas) {
    TDossier dossier;
    const std::string chemin = dossier / "journal.sqlite";
    Ecrit(chemin, c.octets);
    // A quarter of a day after noon; the time passed here, not the system clock, ends up in the
    // name of the file set aside.
    auto o = TJournal::Ouvre(chemin, kMidi + 0.25);  // 18:00:00
    const std::string aside = chemin + ".endommage-20270101-180000";
    ASSERT_TRUE(o.Journal) << c.nom << ": " << o.Message;
    // The file set aside must hold the original bytes unchanged, whatever was wrong with them.
    EXPECT_TRUE(Lit(aside) == c.octets) << c.nom;
    EXPECT_TRUE(Contient(o.Message, chemin + " \xE9tait endommag\xE9 (" + c.cause + ")"))
        << c.nom << ": " << o.Message;
    EXPECT_TRUE(Contient(o.Message, "sous " + aside + " et un nouveau journal")) << c.nom;
    // The replacement has to be usable at once, not merely open.
    EXPECT_TRUE(Enregistre(*o.Journal, Reponse(kMidi, "rosam", texte::TIssue::Juste)))
        << c.nom;
  }
}

TEST(TJournal, UnFichierVideEstUnJournalNeuf) {
  TDossier dossier;
  Ecrit(dossier / "journal.sqlite", "");
  auto o = TJournal::Ouvre(dossier / "journal.sqlite", kMidi);
  ASSERT_TRUE(o.Journal);
  EXPECT_EQ(o.Message, "");
}

// Covers paths where no journal can be kept. Each must give no journal object and a message with
// the path, the cause and the notice that the exercise goes on unrecorded.
TEST(TJournal, InutilisableSansEnregistrerNiToucherAuFichier) {
  TDossier dossier;
  std::filesystem::create_directory(dossier / "un-dossier");
  ASSERT_EQ(mkfifo((dossier / "tube").c_str(), 0600), 0);
  Ecrit(dossier / "fichier", "x");
  // Carries the same application id as kVersion1 but a version above the current one, so it is
  // recognised as a journal yet refused, neither migrated nor treated as damaged.
  Sql(dossier / "futur.sqlite", "PRAGMA application_id = 1415668338; PRAGMA user_version = 9;"
                                "CREATE TABLE t (x);");
  struct Cas {
    std::string chemin;
    const char* cause;
  } cas[] = {
      {dossier / "un-dossier", "c'est un dossier"},
      {dossier / "tube", "ce n'est pas un fichier ordinaire"},
      {"/dev/full", "ce n'est pas un fichier ordinaire"},
      {"/proc/version", ""},  // read-only even for root
      {dossier / "fichier/journal.sqlite", "un \xE9l\xE9ment du chemin n'est pas un dossier"},
      {"/proc/tabrin-absent/journal.sqlite", "son dossier ne peut pas \xEAtre cr\xE9\xE9"},
      {dossier / "futur.sqlite", "il vient d'une version plus r\xE9" "cente de Tabrin"},
  };
  for (const Cas& c : cas) {
    auto o = TJournal::Ouvre(c.chemin, kMidi);
    EXPECT_FALSE(o.Journal) << c.chemin;
    // The literal is split after \xE9 because a hex escape takes all the hex digits that follow
    // it, and the c of "crit" is one.
    EXPECT_TRUE(Contient(o.Message, "Le journal " + c.chemin + " ne peut pas \xEAtre \xE9" "crit ("))
        << o.Message;
    EXPECT_TRUE(Contient(o.Message, c.cause)) << o.Message;
    EXPECT_TRUE(Contient(o.Message, "l'exercice continue sans enregistrer")) << o.Message;
  }
  // The version is still 9: refusing the file did not rewrite it.
  EXPECT_EQ(Entier(dossier / "futur.sqlite", "PRAGMA user_version"), 9);
  EXPECT_FALSE(std::filesystem::exists(dossier / "futur.sqlite.endommage"));
}

TEST(TJournal, DisquePleinLExerciceContinueEtLeDitUneFois) {
  TDossier dossier;
  const std::string chemin = dossier / "journal.sqlite";
  // Creates the tables while there is still room. The temporary journal is closed at the end of
  // this statement, before the fork, because a SQLite connection must not be carried into a child
  // process.
  ASSERT_TRUE(TJournal::Ouvre(chemin, kMidi).Journal);
  // In a child whose files may not grow past their size now plus a little.
  const pid_t enfant = fork();
  ASSERT_GE(enfant, 0);
  if (enfant == 0) {
    // By default this signal kills a process that writes past its file size limit; ignored, the
    // write fails with an error the journal can handle.
    std::signal(SIGXFSZ, SIG_IGN);
    auto o = TJournal::Ouvre(chemin, kMidi);
    if (!o.Journal) _exit(10);
    // The limit is 65536 bytes for each file the child writes. The 2000 answers hold 400000 bytes
    // of typed text alone, so the loop is bound to reach it.
    const rlimit limite{64 * 1024, 64 * 1024};
    setrlimit(RLIMIT_FSIZE, &limite);
    int echecs = 0, messages = 0;
    std::string message;
    for (int i = 0; i < 2000; ++i) {
      texte::TReponse r = Reponse(kMidi, "rosam", texte::TIssue::Juste);
      r.Tapee = std::string(200, 'a');
      if (!Enregistre(*o.Journal, r)) ++echecs;
      // Asked for after every answer, so that a message repeated on later failures would be
      // counted.
      const std::string m = o.Journal->PrendsMessage();
      if (!m.empty()) {
        ++messages;
        message = m;
      }
    }
    // Some answers must fail, exactly one message must come out, and the journal must have turned
    // itself off.
    const bool bon = echecs > 0 && messages == 1 && !o.Journal->Actif() &&
                     Contient(message, "Le journal " + chemin) &&
                     Contient(message, "sans enregistrer");
    // Leaves without running the test framework's exit code or the remaining tests in the child.
    // Status 10 means the journal didn't open, 11 that one of the conditions above failed.
    _exit(bon ? 0 : 11);
  }
  int statut = 0;
  waitpid(enfant, &statut, 0);
  // Fails if a signal ended the child, in which case its exit status would mean nothing.
  ASSERT_TRUE(WIFEXITED(statut));
  EXPECT_EQ(WEXITSTATUS(statut), 0);
  // The write that failed for lack of room must not have left the database corrupt.
  EXPECT_EQ(Texte(chemin, "PRAGMA integrity_check"), "ok");
}

TEST(TJournal, ProgressionReprisePuisRecommenceeEtFinie) {
  TDossier dossier;
  const std::string chemin = dossier / "journal.sqlite";
  const TTexteConnu texte{"00000000000000aa", "/textes/un.txt", "Tabrin - un.txt", 12, kMidi};
  {
    auto o = TJournal::Ouvre(chemin, kMidi);
    ASSERT_TRUE(o.Journal->OuvreTexte(texte));
    // A text that is known but has no saved place yields nothing, rather than a place at the
    // start.
    EXPECT_FALSE(o.Journal->Progression(texte.Empreinte));
    ASSERT_TRUE(o.Journal->EcritProgression(texte.Empreinte, {4, {1, 5, 6}}));
  }
  // A second journal on the same file, so the progress has to come from disk.
  auto o = TJournal::Ouvre(chemin, kMidi + 1);
  auto p = o.Journal->Progression(texte.Empreinte);
  ASSERT_TRUE(p);
  EXPECT_EQ(p->Phrase, 4);
  EXPECT_EQ(p->Trouves, (std::vector<int>{1, 5, 6}));
  EXPECT_FALSE(o.Journal->Progression("00000000000000bb"));

  Enregistre(*o.Journal, Reponse(kMidi, "rosam", texte::TIssue::Juste));
  // Starting over forgets the place in the text but keeps the answers already given.
  ASSERT_TRUE(o.Journal->Recommence(texte.Empreinte));
  EXPECT_FALSE(o.Journal->Progression(texte.Empreinte));
  EXPECT_EQ(Entier(chemin, "SELECT count(*) FROM reponses"), 1);

  // Sentences count from 0, so 11 is the last of the 12.
  o.Journal->EcritProgression(texte.Empreinte, {11, {}});
  // Finishing records the reading and also clears the saved place, so the text next opens from its
  // start.
  ASSERT_TRUE(o.Journal->FinitLecture(texte.Empreinte, {kMidi, kMidi + 0.01, 30, 2, 4, 600}));
  EXPECT_FALSE(o.Journal->Progression(texte.Empreinte));
  const auto lectures = o.Journal->Lectures(texte.Empreinte);
  ASSERT_EQ(lectures.size(), 1u);
  EXPECT_EQ(lectures[0].Trouves, 30);
  EXPECT_EQ(lectures[0].Erreurs, 4);
}

TEST(TJournal, TextesRecentsDuPlusRecent) {
  TDossier dossier;
  auto o = TJournal::Ouvre(dossier / "journal.sqlite", kMidi);
  // The texts are not added in order of time, so the order of the result must come from the
  // opening times.
  o.Journal->OuvreTexte({"a", "/t/a.txt", "A", 3, kMidi - 2});
  o.Journal->OuvreTexte({"b", "/t/b.txt", "B", 3, kMidi - 1});
  o.Journal->OuvreTexte({"c", "/t/c.txt", "C", 3, kMidi - 3});
  // Opened again by another path: the same text, now the newest.
  o.Journal->OuvreTexte({"a", "/ailleurs/a.txt", "A", 3, kMidi});
  // By opening time the order is a, b, c; the limit of 2 drops c. The fingerprint identifies a
  // text, so a appears once, under its latest path.
  const auto recents = o.Journal->TextesRecents(2);
  ASSERT_EQ(recents.size(), 2u);
  EXPECT_EQ(recents[0].Chemin, "/ailleurs/a.txt");
  EXPECT_EQ(recents[1].Chemin, "/t/b.txt");
}

TEST(TJournal, CarteNoteeParLaPremiereRencontreEtRevue) {
  TDossier dossier;
  auto o = TJournal::Ouvre(dossier / "journal.sqlite", kMidi);
  TJournal& j = *o.Journal;
  const TFsrs fsrs;
  const int aujourdhui = Jour(kMidi);
  // Typed with a capital, but the card is kept under the lower-case form, and the lookup ignores
  // case as well.
  ASSERT_TRUE(Enregistre(j, Reponse(kMidi, "Rosam", texte::TIssue::Juste), TNote::Bien));
  auto carte = j.Carte("rosam", "rosa");
  ASSERT_TRUE(carte);
  EXPECT_EQ(carte->Forme, "rosam");
  EXPECT_EQ(carte->Phrase, "Puella rosam amat");
  EXPECT_EQ(carte->Echeance, aujourdhui + 3);  // a first Good
  EXPECT_EQ(carte->Revisions, 1);

  // Due three days later; a lapse brings it back the next day.
  EXPECT_EQ(j.NombreDeCartesDues(aujourdhui + 2), 0);
  EXPECT_EQ(j.NombreDeCartesDues(aujourdhui + 3), 1);
  // Reviewed on the day it falls due. Again counts both as a revision and as a lapse.
  ASSERT_TRUE(Enregistre(j, Reponse(kMidi + 3, "rosam", texte::TIssue::Revelee), TNote::Encore));
  carte = j.Carte("ROSAM", "rosa");
  EXPECT_EQ(carte->Revisions, 2);
  EXPECT_EQ(carte->Oublis, 1);
  EXPECT_EQ(carte->Derniere, aujourdhui + 3);
  EXPECT_EQ(carte->Echeance, aujourdhui + 4);
  // Replays the same two reviews on the scheduler alone: Good with no earlier state, then Again
  // after 3 days. The journal matches only if it stores the state and counts the days since the
  // last review correctly.
  const TFsrs::TPas attendu = fsrs.Revise(fsrs.Revise({}, 0, TNote::Bien).Etat, 3, TNote::Encore);
  EXPECT_DOUBLE_EQ(carte->Etat.Stabilite, attendu.Etat.Stabilite);
  // Each of the two graded answers leaves its own row in the review history.
  EXPECT_EQ(Entier(dossier / "journal.sqlite", "SELECT count(*) FROM revisions"), 2);
}

TEST(TJournal, CartesDuesLesPlusEnRetardDAbordEtBornees) {
  TDossier dossier;
  auto o = TJournal::Ouvre(dossier / "journal.sqlite", kMidi);
  const TFsrs fsrs;
  // Again: due the next day; Hard: in two days; Good: in three.
  Enregistre(*o.Journal, Reponse(kMidi, "rosis", texte::TIssue::Juste), TNote::Bien);
  Enregistre(*o.Journal, Reponse(kMidi, "rosae", texte::TIssue::Revelee), TNote::Encore);
  Enregistre(*o.Journal, Reponse(kMidi, "rosas", texte::TIssue::Juste), TNote::Difficile);
  // Five days on, rosae is 4 days late, rosas 3 and rosis 2, which is the order expected although
  // rosis was recorded first.
  const int jour = Jour(kMidi) + 5;
  const auto dues = o.Journal->CartesDues(jour, 2);
  ASSERT_EQ(dues.size(), 2u);
  EXPECT_EQ(dues[0].Forme, "rosae");
  EXPECT_EQ(dues[1].Forme, "rosas");
  // The count has no limit: it gives 3 where the list above stops at 2.
  EXPECT_EQ(o.Journal->NombreDeCartesDues(jour), 3);
  EXPECT_EQ(o.Journal->NombreDeCartesDues(Jour(kMidi)), 0);
}

TEST(CheminDuJournal, OptionPuisReglagePuisDossiersDeDonnees) {
  // The option wins over the setting, and the setting over the data folders. A relative XDG folder
  // is passed over for the one under home, and a trailing slash is not doubled: /x/ and /x give
  // the same path.
  struct Cas {
    const char* option;
    const char* reglage;
    const char* xdg;
    const char* home;
    const char* attendu;
  } cas[] = {
      {"/a/j.sqlite", "/b/j.sqlite", "/x", "/h", "/a/j.sqlite"},
      {"", "/b/j.sqlite", "/x", "/h", "/b/j.sqlite"},
      {"", "", "/x", "/h", "/x/tabrin/journal.sqlite"},
      {"", "", "/x/", "/h", "/x/tabrin/journal.sqlite"},
      {"", "", "relatif", "/h", "/h/.local/share/tabrin/journal.sqlite"},
      {"", "", nullptr, "/h", "/h/.local/share/tabrin/journal.sqlite"},
      {"", "", nullptr, nullptr, ""},
      {"", "", "", "", ""},
  };
  for (const Cas& c : cas)
    EXPECT_EQ(CheminDuJournal(c.option, c.reglage, c.xdg, c.home), c.attendu)
        << c.option << "|" << c.reglage << "|" << (c.xdg ? c.xdg : "-");
}

TEST(Horodatage, DateEtHeureLocales) {
  EXPECT_EQ(Horodatage(kMidi), "20270101-120000");
  // Date-times count days from 30 December 1899, so 2.0 is midnight on 1 January 1900.
  EXPECT_EQ(Horodatage(2.0), "19000101-000000");
  // Day 46446 is 58 days after 1 January 2027, hence 28 February. 59/86400 has no exact binary
  // value, yet the seconds must still come out as 59.
  EXPECT_EQ(Horodatage(46446.0 + 59.0 / 86400), "20270228-000059");
  // The day number drops the time: noon, 46388.5, belongs to day 46388.
  EXPECT_EQ(Jour(kMidi), 46388);
}

}  // namespace
}  // namespace journal

namespace journal {
namespace {

TEST(TNotation, NoteLaFormeQuandElleEstFaite) {
  using texte::TIssue;
  // Answers in the order they are given, with what the notation must return for each. A wrong
  // answer or a hint gives no grade yet, but makes a later right answer Hard instead of Good.
  struct Cas {
    int phrase, mot;
    TIssue issue;
    bool premiere;
    std::optional<TNote> note;
  } cas[] = {
      {0, 1, TIssue::Juste, true, TNote::Bien},          // found at once
      {0, 2, TIssue::Fausse, true, {}},                  // wrong: not done
      {0, 2, TIssue::Juste, false, TNote::Difficile},    // found after it
      {0, 3, TIssue::Indice, true, {}},                  // a hint
      {0, 3, TIssue::Juste, false, TNote::Difficile},
      {0, 4, TIssue::Revelee, true, TNote::Encore},      // revealed at once
      {1, 1, TIssue::Fausse, true, {}},                  // same word, another sentence
      {1, 1, TIssue::Revelee, false, TNote::Encore},
  };
  // One object for all the rows, since it remembers which words were already tried. Changing the
  // order of the rows changes the results expected.
  TNotation notation;
  for (const Cas& c : cas) {
    texte::TReponse r;
    r.Phrase = c.phrase;
    r.Mot = c.mot;
    r.Issue = c.issue;
    const TNotation::TResultat n = notation.Note(r);
    EXPECT_EQ(n.Premiere, c.premiere) << c.phrase << "." << c.mot;
    EXPECT_EQ(n.Note, c.note) << c.phrase << "." << c.mot;
  }
}

}  // namespace
}  // namespace journal
