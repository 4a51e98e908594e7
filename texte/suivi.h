#ifndef TEXTE_SUIVI_H_
#define TEXTE_SUIVI_H_

#include <string>
#include <string_view>
#include <vector>

#include "texte/temps.h"

namespace texte {

class TMot;
class TPhrase;

// The hidden word that Tab (en_avant) or Shift+Tab reaches in phrase from
// the word at index courant: the next hidden word after it, or the
// previous one before it, going round past either end; from courant -1
// (no current word) Tab reaches the first hidden word and Shift+Tab the
// last. The current word itself is reached again when it is the only
// hidden one. Returns -1 when no word is hidden.
[[nodiscard]] int LacuneVoisine(const TPhrase& phrase, int courant,
                                bool en_avant);

// What happened in the drill of one text, for its summary: the forms
// found, those revealed with Escape, the hints taken, and the wrong
// answers, each word's in the order typed, kept as typed (UTF-8). Words
// are named by their sentence and their index in it; forms and readings
// are copied, so the record outlives the sentences. Single-threaded, plain
// value.
class TSuivi {
 public:
  // A right answer on mot.
  void Trouve();
  // mot, word mot_index of sentence phrase, revealed without credit; aide
  // is its help text as the help pane shows it (TExercice::Aide: lines
  // ended by CR LF, the first the form), whose readings the summary keeps.
  void Revele(int phrase, int mot_index, const TMot& mot, std::string_view aide);
  // tape (UTF-8, as typed), a wrong answer for word mot_index of sentence
  // phrase, aide as for Revele. An answer equal to the last one for that
  // word is counted again.
  void Erreur(int phrase, int mot_index, const TMot& mot, std::string_view aide,
              std::string tape);
  // A hint taken.
  void Indice() { ++nb_indices_; }

  // The last wrong answer typed for that word (UTF-8), or nullptr. Points
  // into the record; valid until its next change.
  [[nodiscard]] const std::string* DerniereErreur(int phrase,
                                                  int mot_index) const;

  int NbTrouves() const { return nb_trouves_; }
  int NbReveles() const { return static_cast<int>(reveles_.size()); }
  int NbErreurs() const { return nb_erreurs_; }
  int NbIndices() const { return nb_indices_; }

  // The summary, one line per string, in UTF-8: titre (UTF-8), the counts,
  // the total time duree and the average time per form found (temps_trouves
  // divided among them), both in hours, minutes and seconds ("1 min 05 s"),
  // and the rate of forms per minute of duree ("0.0", with s's decimal
  // separator, system text); then the revealed forms and the wrongly
  // answered ones, each with the answers exactly as typed and its
  // readings. The count of hints is given when one was taken.
  [[nodiscard]] std::vector<std::string> Bilan(std::string_view titre,
                                               double duree,
                                               double temps_trouves,
                                               const TSeparateurs& s) const;

 private:
  struct TForme {
    int Phrase;
    int Mot;
    std::string Forme;
    std::vector<std::string> Lectures;  // the readings, without the form line
    std::vector<std::string> Reponses;  // wrong answers, in the order typed
  };

  static TForme FormeDe(int phrase, int mot_index, const TMot& mot, std::string_view aide);

  int nb_trouves_ = 0;
  int nb_erreurs_ = 0;
  int nb_indices_ = 0;
  std::vector<TForme> reveles_;
  std::vector<TForme> erreurs_;
};

}  // namespace texte

#endif  // TEXTE_SUIVI_H_
