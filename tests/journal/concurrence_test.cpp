// The journal with other processes: one killed in the middle of its
// writes, two writing the same file at once.

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <set>
#include <string>

#include "journal/journal.h"
#include "tests/journal/soutien.h"

namespace journal {
namespace {

// Forks real processes that write to one SQLite journal, then checks from the parent that what
// they recorded is there. Children report failure through exit codes, or by no longer feeding the
// pipe, because a failed assertion in a child would not reach the parent's results. Both tests
// then reread the file over a plain SQLite connection, collecting the typed texts in a set, so
// every answer written needs a text of its own to be counted.
std::set<std::string> Tapes(const std::string& chemin, std::string& integrite) {
  sqlite3* base = nullptr;
  sqlite3_open(chemin.c_str(), &base);
  std::set<std::string> tapes;
  sqlite3_stmt* r = nullptr;
  sqlite3_prepare_v2(base, "SELECT tape FROM reponses", -1, &r, nullptr);
  while (sqlite3_step(r) == SQLITE_ROW)
    tapes.insert(reinterpret_cast<const char*>(sqlite3_column_text(r, 0)));
  sqlite3_finalize(r);
  sqlite3_prepare_v2(base, "PRAGMA integrity_check", -1, &r, nullptr);
  if (sqlite3_step(r) == SQLITE_ROW)
    integrite = reinterpret_cast<const char*>(sqlite3_column_text(r, 0));
  sqlite3_finalize(r);
  sqlite3_close(base);
  return tapes;
}

TEST(TJournal, UnProcessusTueNePerdAucuneReponseEnregistree) {
  TDossier dossier;
  const std::string chemin = dossier / "journal.sqlite";
  int tube[2];
  ASSERT_EQ(pipe(tube), 0);
  const pid_t enfant = fork();
  ASSERT_GE(enfant, 0);
  if (enfant == 0) {
    close(tube[0]);
    auto o = TJournal::Ouvre(chemin, kMidi);
    if (!o.Journal) _exit(1);
    for (int i = 0;; ++i) {
      texte::TReponse r = Reponse(kMidi + i * 1e-5, "rosam", texte::TIssue::Fausse);
      r.Tapee = "essai" + std::to_string(i);
      // Every fifth answer also reviews a card.
      std::optional<TNote> note;
      if (i % 5 == 0) note = TNote::Difficile;
      if (!Enregistre(*o.Journal, r, note)) _exit(2);
      // Told only once the commit has returned.
      if (write(tube[1], &i, sizeof i) != sizeof i) _exit(3);
    }
  }
  // The parent must drop its own write end, or the reads below would never see end of file once
  // the child is dead.
  close(tube[1]);
  std::set<std::string> confirmees;
  int i = 0;
  while (confirmees.size() < 300 && read(tube[0], &i, sizeof i) == sizeof i)
    confirmees.insert("essai" + std::to_string(i));
  // The child loops until killed. Indexes it had already sent stay in the pipe, so they are
  // drained after the wait and count as confirmed too.
  kill(enfant, SIGKILL);
  int statut = 0;
  waitpid(enfant, &statut, 0);
  while (read(tube[0], &i, sizeof i) == sizeof i) confirmees.insert("essai" + std::to_string(i));
  close(tube[0]);
  ASSERT_TRUE(WIFSIGNALED(statut));
  ASSERT_EQ(confirmees.size() >= 300, true);

  std::string integrite;
  const std::set<std::string> tapes = Tapes(chemin, integrite);
  EXPECT_EQ(integrite, "ok");
  // Checked one way only: the kill may fall between a commit and its report, so the file may hold
  // an answer that was never confirmed.
  for (const std::string& t : confirmees) EXPECT_TRUE(tapes.count(t)) << t << " lost";
  // And the journal opens again as it was left.
  auto o = TJournal::Ouvre(chemin, kMidi);
  ASSERT_TRUE(o.Journal) << o.Message;
  EXPECT_EQ(o.Message, "");
}

TEST(TJournal, DeuxEcrivainsALaFoisNePerdentRien) {
  TDossier dossier;
  const std::string chemin = dossier / "journal.sqlite";
  ASSERT_TRUE(TJournal::Ouvre(chemin, kMidi).Journal);
  constexpr int kParEcrivain = 300;
  pid_t enfants[2];
  for (int e = 0; e < 2; ++e) {
    enfants[e] = fork();
    ASSERT_GE(enfants[e], 0);
    if (enfants[e] == 0) {
      auto o = TJournal::Ouvre(chemin, kMidi);
      if (!o.Journal) _exit(1);
      for (int i = 0; i < kParEcrivain; ++i) {
        texte::TReponse r = Reponse(kMidi, "rosam", texte::TIssue::Juste);
        // The writer's number keeps the texts apart, "0-0" to "1-299", so the set reaches 600 only
        // if no answer is missing.
        r.Tapee = std::to_string(e) + "-" + std::to_string(i);
        // Both review the same card too.
        if (!Enregistre(*o.Journal, r, TNote::Bien)) _exit(2);
        if (!o.Journal->EcritProgression(EmpreinteDe(r.Empreinte), {i, {e}})) _exit(3);
      }
      // Leaves without running destructors or returning to the test runner, which belong to the
      // parent.
      _exit(0);
    }
  }
  for (const pid_t enfant : enfants) {
    int statut = 0;
    waitpid(enfant, &statut, 0);
    ASSERT_TRUE(WIFEXITED(statut));
    EXPECT_EQ(WEXITSTATUS(statut), 0);
  }
  std::string integrite;
  EXPECT_EQ(Tapes(chemin, integrite).size(), 2u * kParEcrivain);
  EXPECT_EQ(integrite, "ok");
  auto o = TJournal::Ouvre(chemin, kMidi);
  // Two interleaved updates starting from the same count would lose a review and end below 600.
  EXPECT_EQ(o.Journal->Carte("rosam", "rosa")->Revisions, 2 * kParEcrivain);
}

}  // namespace
}  // namespace journal
