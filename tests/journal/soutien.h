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

// An answer on the word "forme" of "Puella rosam amat", of headword rosa
// and readings lectures ("model:code" pairs).
inline texte::TReponse Reponse(double moment, std::string forme, texte::TIssue issue,
                               std::string lectures = "0:68") {
  texte::TReponse r;
  r.Quand = moment;
  r.Chemin = "/textes/un.txt";
  r.Empreinte = 0xaa;
  r.Phrase = 1;
  r.Mot = 2;
  r.Attendue = std::move(forme);
  size_t debut = 0;
  while (debut < lectures.size()) {
    size_t fin = lectures.find(' ', debut);
    if (fin == std::string::npos) fin = lectures.size();
    const std::string paire = lectures.substr(debut, fin - debut);
    const size_t deux_points = paire.find(':');
    r.Lectures.push_back({"rosa", std::stoi(paire.substr(0, deux_points)),
                          static_cast<uint32_t>(std::stoul(paire.substr(deux_points + 1)))});
    debut = fin + 1;
  }
  r.Tapee = issue == texte::TIssue::Juste ? r.Attendue : "rosae";
  r.Issue = issue;
  r.Duree = 3.5 / 86400;
  return r;
}

// Records r as the first answer on its word, or not, in a text.
inline bool Enregistre(TJournal& j, const texte::TReponse& r, std::optional<TNote> note = {},
                       bool premiere = true) {
  return j.Enregistre(r, {premiere, false, "Puella rosam amat"}, note, TFsrs());
}

}  // namespace journal

#endif  // TESTS_JOURNAL_SOUTIEN_H_
