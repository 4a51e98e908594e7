#ifndef TESTS_JOURNAL_SOUTIEN_H_
#define TESTS_JOURNAL_SOUTIEN_H_

// What the journal tests share: a scratch folder removed at the end, and
// answers made in one line.

#include <unistd.h>

#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "journal/journal.h"

namespace journal {

// A new folder under the test's temporary folder, removed with all it
// holds when the object goes.
class TDossier {
 public:
  TDossier() {
    static int n = 0;
    chemin_ = ::testing::TempDir() + "tabrin_journal_" + std::to_string(getpid()) + "_" +
              std::to_string(++n);
    std::filesystem::remove_all(chemin_);
    std::filesystem::create_directories(chemin_);
  }
  ~TDossier() {
    std::error_code e;
    std::filesystem::permissions(chemin_, std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::add, e);
    std::filesystem::remove_all(chemin_, e);
  }
  TDossier(const TDossier&) = delete;
  TDossier& operator=(const TDossier&) = delete;
  std::string operator/(const std::string& nom) const { return chemin_ + "/" + nom; }
  const std::string& Chemin() const { return chemin_; }

 private:
  std::string chemin_;
};

// 1 January 2027 at noon, as a date-time.
inline constexpr double kMidi = 46388.5;

inline TReponse Reponse(double moment, std::string forme, TIssue issue,
                        bool premiere = true, std::string lectures = "0:65") {
  TReponse r;
  r.Moment = moment;
  r.Chemin = "/textes/un.txt";
  r.Empreinte = "00000000000000aa";
  r.Phrase = 1;
  r.Mot = 2;
  r.Forme = std::move(forme);
  r.Lemmes = "rosa";
  r.Lectures = std::move(lectures);
  r.Tape = issue == TIssue::Juste ? r.Forme : "rosae";
  r.Issue = issue;
  r.Premiere = premiere;
  r.Duree = 3.5;
  r.TextePhrase = "Puella rosam amat";
  return r;
}

}  // namespace journal

#endif  // TESTS_JOURNAL_SOUTIEN_H_
