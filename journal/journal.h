#ifndef JOURNAL_JOURNAL_H_
#define JOURNAL_JOURNAL_H_

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "journal/fsrs.h"
#include "texte/exercice.h"

namespace journal {

class TBase;

// What the journal adds to an answer of the drill (texte::TReponse).
struct TCirconstances {
  bool Premiere = true;     // the first answer on this word in this sitting
  bool Revision = false;    // given in a review session
  std::string TextePhrase;  // the sentence, system text, for the word's card
};

// An answer's outcome as the journal stores it (column reponses.issue).
enum TCodeIssue : int {
  kIssueJuste = 0,
  kIssueFausse = 1,
  kIssueRevelee = 2,
  kIssueIndice = 3
};
[[nodiscard]] TCodeIssue CodeDIssue(texte::TIssue issue);

// A text the learner has opened.
struct TTexteConnu {
  std::string Empreinte;
  std::string Chemin;  // the path it was last opened by
  std::string Titre;
  int NbPhrases = 0;
  double Ouvert = 0;   // when it was last opened
};

// Where the learner stands in a text: the current sentence and the words
// already found in it (indexes in the sentence, ascending).
struct TProgression {
  int Phrase = 0;
  std::vector<int> Trouves;
};

// The figures of one finished reading of a text.
struct TLectureFinie {
  double Debut = 0;
  double Fin = 0;
  int Trouves = 0;
  int Reveles = 0;
  int Erreurs = 0;
  double TempsTrouves = 0;  // seconds spent on the forms found
};

// One card: a form met hidden, with its headwords, the sentence it was last
// met in (the word Mot of it) and its review state. Text is system text.
struct TCarte {
  int64_t Id = 0;
  std::string Forme;      // lower case (ASCII)
  std::string Lemmes;
  std::string Phrase;
  int Mot = 0;
  std::string Chemin;     // of the text it was last met in
  TEtatMemoire Etat;
  int Derniere = 0;       // day of the last review
  int Echeance = 0;       // day it is due
  int Revisions = 0;
  int Oublis = 0;         // reviews graded Again
};

// The learner's journal: a SQLite file in WAL mode holding every answer
// as it is given, the progress in each text, its finished readings, and one
// card per form met hidden with its FSRS state. Each write is a transaction
// of its own, committed before the call returns; other processes may write
// the same file at once (busy timeout and retries). Once a write fails for
// a reason other than a busy file, the journal stops writing and says why
// once (Message). Days are date-times' whole parts. Single-threaded; owns
// its connection.
class TJournal {
 public:
  // The outcome of Ouvre: the journal, or null when the file cannot be
  // used; and a message (system text) when something is to be told: the
  // file was damaged and set aside, or the drill goes on without
  // recording. Both paths and the cause are named.
  struct TOuverture {
    std::unique_ptr<TJournal> Journal;
    std::string Message;
  };
  // Opens or creates the journal at chemin (its folder created when
  // missing), bringing an older schema up to date. A file that is not a
  // database, is damaged or is another program's database is renamed
  // chemin + ".endommage-AAAAMMJJ-HHMMSS" (maintenant's local time) and a
  // new one is started. A folder, a FIFO or another special file, a file
  // or folder that cannot be written, a journal of a newer version of the
  // program: null. Never throws for the file's state; never blocks on it.
  [[nodiscard]] static TOuverture Ouvre(const std::string& chemin,
                                        double maintenant);

  ~TJournal();
  TJournal(const TJournal&) = delete;
  TJournal& operator=(const TJournal&) = delete;

  // The schema version this program writes (PRAGMA user_version).
  static constexpr int kVersion = 2;

  const std::string& Chemin() const { return chemin_; }
  // Whether writes still go to the file.
  bool Actif() const { return actif_; }
  // The failure message (system text) not yet taken, then empty.
  [[nodiscard]] std::string PrendsMessage();

  // Notes that the text was opened (path, title, count of sentences).
  bool OuvreTexte(const TTexteConnu& texte);
  // Records one answer. With note, the word's card (made when missing) is
  // reviewed with that grade by fsrs, in the same transaction. Returns
  // whether it was recorded.
  bool Enregistre(const texte::TReponse& reponse, const TCirconstances& c,
                  std::optional<TNote> note, const TFsrs& fsrs);
  // Where the learner stands in the text, or nothing when it was never
  // started or was finished or started over.
  [[nodiscard]] std::optional<TProgression> Progression(std::string_view empreinte);
  bool EcritProgression(std::string_view empreinte, const TProgression& p);
  // Forgets the progress in the text; its answers and readings stay.
  bool Recommence(std::string_view empreinte);
  // Records a finished reading and forgets the progress.
  bool FinitLecture(std::string_view empreinte, const TLectureFinie& lecture);
  [[nodiscard]] std::vector<TLectureFinie> Lectures(std::string_view empreinte);

  // The texts opened, most recent first, at most n.
  [[nodiscard]] std::vector<TTexteConnu> TextesRecents(int n);
  // The cards due on day jour or before, most overdue first, at most n.
  [[nodiscard]] std::vector<TCarte> CartesDues(int jour, int n);
  [[nodiscard]] int NombreDeCartesDues(int jour);
  // The card of forme and lemmes (forme in any case), if any.
  [[nodiscard]] std::optional<TCarte> Carte(std::string_view forme,
                                            std::string_view lemmes);

  // The connection, for the statistics and the export, which only read.
  TBase& Base() { return *base_; }

 private:
  TJournal(std::string chemin, std::unique_ptr<TBase> base);

  // Runs ecrit in a transaction, retried while the file is busy. false when
  // it failed, the journal then stopping with a message.
  template <typename F>
  bool Ecrit(F&& ecrit);
  int64_t IdTexte(std::string_view empreinte);
  // lemmes: the answer's headwords as DecritLectures joins them.
  void NoteCarte(const texte::TReponse& reponse, const TCirconstances& c,
                 int64_t texte, const std::string& lemmes, TNote note,
                 const TFsrs& fsrs);

  std::string chemin_;
  std::unique_ptr<TBase> base_;
  bool actif_ = true;
  std::string message_;
};

// A text's hash (texte::TTexte::Empreinte) as the journal keeps it: 16 hex
// digits.
[[nodiscard]] std::string EmpreinteDe(uint64_t empreinte);

// The grades of one sitting of a text or of a review, answer by answer:
// whether an answer is the first on its word (sentence, word) in the
// sitting, and the grade once the word is done. A word revealed is Again;
// found after a wrong answer or a hint, Hard; found at the first answer,
// Good. Easy is never given: a first right answer is all the drill sees.
// A new sitting starts with a new object. Single-threaded.
class TNotation {
 public:
  struct TResultat {
    bool Premiere = true;
    std::optional<TNote> Note;  // none while the word is not done
  };
  [[nodiscard]] TResultat Note(const texte::TReponse& reponse);

 private:
  std::vector<std::pair<int, int>> touches_;  // words answered, in order
};

// The day of a date-time.
[[nodiscard]] int Jour(double moment);

// "AAAAMMJJ-HHMMSS" of a date-time.
[[nodiscard]] std::string Horodatage(double moment);

}  // namespace journal

#endif  // JOURNAL_JOURNAL_H_
