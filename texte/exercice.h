#ifndef TEXTE_EXERCICE_H_
#define TEXTE_EXERCICE_H_

#include <cstdint>
#include <exception>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "lexique/ULex.h"
#include "morpho/dictionnaire.h"
#include "texte/masquage.h"
#include "texte/mots.h"
#include "texte/suivi.h"
#include "texte/temps.h"

namespace texte {

// The clock of the drill. A date-time is a double counting days from
// 30 December 1899 in local time, whose fraction is the time of day;
// durations are differences of two of them. Tests hand in a clock they move
// by hand.
class THorloge {
 public:
  virtual ~THorloge() = default;
  virtual double Maintenant() const = 0;
};

// What came of one answer.
enum class TIssue {
  Juste,    // the form typed is the word's: it is shown and counted
  Fausse,   // another form was typed: the word stays hidden
  Revelee,  // shown on request, without credit
  Indice,   // a hint was taken (the next letter of the form)
};

// One reading of the word answered: the headword of its analysis (the entry
// line up to its first ","), its model and its morphological code.
struct TLecture {
  std::string Vedette;  // system text
  int32_t Modele = 0;
  uint32_t Morpho = 0;
};

// Every reading of every analysis of mot, in order.
[[nodiscard]] std::vector<TLecture> LecturesDe(const TMot& mot);

// One answer, as it happens: everything a journal keeps of it. A plain value
// that owns its strings.
struct TReponse {
  double Quand = 0;         // date-time of the answer
  std::string Chemin;       // the text's path, as it was opened
  uint64_t Empreinte = 0;   // TTexte::Empreinte of the text
  int Phrase = 0;           // 0-based index of the sentence in the text
  int Mot = 0;              // 0-based index of the word in its sentence
  int Position = 0;         // TMot::Position: 1-based, in the sentence string
  std::string Attendue;     // the word's form, system text
  std::vector<TLecture> Lectures;  // every reading of every analysis, in order
  std::string Tapee;        // the answer exactly as typed, UTF-8 (for
                            // Indice, the box before the hint); empty for
                            // Revelee
  TIssue Issue = TIssue::Juste;
  double Duree = 0;         // days since the word was opened (Choisit)
};

// The found-count figures as they stood right after a right answer, before
// the drill moved past a completed sentence.
struct TTrouves {
  int Texte = 0;   // forms found in the text (NbTrouves)
  int Phrase = 0;  // forms found in the sentence (NbTrouvesPhrase)
  int Mots = 0;    // words of the sentence, shown and hidden alike
  int Caches = 0;  // words of the sentence hidden when it began
};

// A hint: the box's new text (UTF-8) and the answer noted for it.
struct TIndice {
  std::string Boite;
  TReponse Reponse;
};

// Where the drill stands.
enum class TEtat {
  SansTexte,  // no text: none given, none could be opened, or none left
  EnCours,    // a text is open; its current sentence has a hidden word
  TexteFini,  // every word of the text is shown: its summary, then Continue
  ToutFini,   // the text finished was the last of the list: nothing opens
};

// A text that could not be opened.
struct TEchec {
  enum class TGenre {
    Illisible,   // the file could not be read: Cause says why
    SansPhrase,  // it was read but holds no sentence
  };
  TGenre Genre = TGenre::Illisible;
  int Entree = -1;    // its index in Textes(), -1 for a file outside the list
  std::string Chemin;
  std::string Cause;  // Illisible: French, system text (MessageDe)
};

// The French text of a failure, system text: "Mémoire insuffisante." for
// std::bad_alloc; for a file that could not be read, the message and the
// line "path : cause"; otherwise what().
[[nodiscard]] std::string MessageDe(const std::exception& e);

// The drill over a list of texts: the current text and sentence, the word
// being answered, the counters and times of the status line and the answer
// rules (a right answer shows the word and counts it, a wrong one is noted,
// a revealed word is shown without credit; a sentence whose words are all
// shown gives way to the next; the end of a text waits for Continue, which
// opens the next text of the list). It knows nothing of a window: the
// window forwards the user's actions to it, draws what it holds and shows
// the boxes (the summary and "finis" between TexteFini and Continue).
//
// Owns its list of texts (as paths, used as they are given), the current
// TTexte and TPhrase, and the TSuivi of the current text. The tables and
// the clock are the caller's and must outlive it. Pointers it hands out
// into the sentence (Phrase(), MotCourant()) stay valid until the next call
// that changes the sentence or the text: Repond, Revele, Continue and the
// Ouvre, Recommence and Reprend calls.
//
// Invariants: MotCourant() is null or a word of Phrase(); EnReponse()
// implies a hidden MotCourant(); Etat() is EnCours exactly when a text is
// open and its current sentence has a hidden word; Phrase() is null exactly
// in SansTexte. Single-threaded.
//
// Answers come back as TReponse values, as they happen, for a journal; the
// window passes them on. A resumed text (Reprend) and a review, where each
// sentence shows every word but one (OuvreRevision), run through the same
// rules.
class TExercice {
 public:
  TExercice(const lexique::TTables& tables, const THorloge& horloge);
  TExercice(const TExercice&) = delete;
  TExercice& operator=(const TExercice&) = delete;

  // --- The list of texts ---

  // Replaces the list; NumTexte() becomes -1. The current text, if any,
  // stays.
  void DonneTextes(std::vector<std::string> chemins);
  const std::vector<std::string>& Textes() const { return textes_; }
  // Index in Textes() of the last entry opened from the list; -1 before
  // the first, Textes().size() once none is left to open.
  int NumTexte() const { return num_texte_; }

  // --- Opening texts ---
  // Each returns whether a text was opened. A text opened starts at its
  // first sentence with fresh counters, summary and DebutTexte(); sentences
  // without a hidden word are passed at once, so the text may be TexteFini
  // as soon as it is opened.

  // From SansTexte (start-up) or TexteFini: when entries of the list follow
  // NumTexte(), opens the first of them that opens, each failure appended
  // to echecs; none opening leaves SansTexte with NumTexte() at the end of
  // the list. From TexteFini with no entry after NumTexte(): ToutFini.
  // Otherwise nothing happens.
  bool Continue(std::vector<TEchec>& echecs);
  // The first entry after NumTexte() that opens ("Texte suivant"); each
  // failure appended to echecs. When none opens the current text stays
  // and so does NumTexte().
  bool OuvreSuivante(std::vector<TEchec>& echecs);
  // Entry n of the list; on success NumTexte() becomes n. Requires:
  // 0 <= n < Textes().size().
  bool OuvreEntree(int n, TEchec& echec);
  // A file outside the list; NumTexte() stays. A failure leaves the
  // current text as it was.
  bool OuvreFichier(const std::string& chemin, TEchec& echec);
  // The current text read again from its file and started over. Requires:
  // !Chemin().empty().
  bool Recommence(TEchec& echec);
  // texte, which must hold a sentence, made the current text under chemin
  // (named in the answers; it need not be a file).
  void OuvreTexte(std::unique_ptr<TTexte> texte, std::string chemin);
  // A review: texte, under chemin, where sentence i shows every word but
  // word seuls[i], which is hidden whatever its analyses say. Requires:
  // texte holds seuls.size() sentences, and each seuls[i] is a word of its
  // sentence.
  void OuvreRevision(std::unique_ptr<TTexte> texte, std::vector<int> seuls,
                     std::string chemin);
  // Resumes the current text at sentence phrase with the words trouves
  // (indexes in that sentence) already shown; they count in
  // NbTrouvesPhrase() but not in NbTrouves() nor in the summary, which
  // belong to this sitting. Indexes outside the sentence are ignored.
  // Requires: Texte() is not null and 0 <= phrase < Texte()->Compte().
  void Reprend(int phrase, std::span<const int> trouves);

  // --- What is drilled ---

  // The words to hide from now on (AppliqueChoix on each sentence built;
  // not in a review, which hides its one word whatever the choice). The
  // current sentence is built again under it, the words already found or
  // revealed in it staying shown; an open answer is closed. By default
  // TChoix{}.
  void DonneChoix(const TChoix& choix);
  const TChoix& Choix() const { return choix_; }

  // The dictionary the help pane cites words by, which the summary's
  // readings follow too; null (the default): the mode-2 report, as the
  // original drill gives it. It must outlive the exercise, or be replaced.
  void DonneDictionnaire(const morpho::TDictionnaire* dictionnaire) {
    dictionnaire_ = dictionnaire;
  }
  // What the help pane shows of mot, each line followed by CR LF, its
  // first line the form itself: the dictionary's report (mode 4) when one
  // is given, else TMot::Aide.
  [[nodiscard]] std::string Aide(const TMot& mot) const;

  // --- Answering ---

  // Opens word i of the sentence for an answer when the drill is EnCours
  // and the word is hidden: it becomes MotCourant(), EnReponse() becomes
  // true and DebutMot() now. Otherwise nothing changes and false is
  // returned. Requires: i >= 0.
  bool Choisit(int i);
  // The same for the word whose Forme or Suite covers the 0-based position
  // p of the displayed sentence: returns its index when it was opened, -1
  // otherwise.
  int ChoisitA(int p);
  // Tab (en_avant) or Shift+Tab: a word left hidden by its last answer
  // (wrong, empty, or Escape then No) while no word is open is opened
  // again; otherwise the next or previous hidden word (LacuneVoisine). The
  // only hidden word, already open, stays as it is. Returns the index
  // opened, or -1 when nothing changed.
  int ChoisitVoisin(bool en_avant);

  // Enter with tape (UTF-8, as typed) in the box. While EnReponse(): the
  // answer is closed; a right one (EstLaReponse: folded, case, u/v and i/j
  // aside, blanks at the ends dropped) shows the word, counts it and adds
  // its time to TempsTrouves(); a wrong one is noted in the summary as
  // typed; then the drill moves past completed sentences. An answer empty
  // or of blanks tried nothing: nullopt, nothing noted. Not answering:
  // nullopt, nothing changes.
  std::optional<TReponse> Repond(std::string_view tape);
  // Escape confirmed: while EnReponse(), the word is shown without credit
  // and noted in the summary, and the drill moves on as for an answer.
  // Otherwise nullopt, nothing changes.
  std::optional<TReponse> Revele();
  // Escape, then No: the answer is closed, the word stays hidden and stays
  // MotCourant().
  void Abandonne();
  // Ctrl+Space with tape in the box: the box with one more right letter
  // (AvecUneLettre), the hint counted in the summary. The answer stays
  // open. nullopt, nothing counted, when not answering or when the box
  // already holds the whole form.
  std::optional<TIndice> Indice(std::string_view tape);

  // --- State ---

  TEtat Etat() const { return etat_; }
  // The last sentence of the last text is complete: nothing opens any more.
  bool Fini() const { return etat_ == TEtat::ToutFini; }
  bool EnReponse() const { return en_reponse_; }
  const TTexte* Texte() const { return texte_.get(); }
  const TPhrase* Phrase() const { return phrase_.get(); }
  const TMot* MotCourant() const;
  // Index of MotCourant() in Phrase(), or -1.
  int IndexCourant() const { return courant_; }
  // Index of the current sentence in the text: Texte()->Courante, and the
  // last sentence once the text is finished (Courante is then the count of
  // sentences); -1 without a text.
  int NumPhrase() const;
  // The path the current text was opened under; empty without one.
  const std::string& Chemin() const { return chemin_; }
  // Whether the current text is a review (OuvreRevision).
  bool EnRevision() const { return !seuls_.empty(); }

  double DebutTexte() const { return debut_texte_; }
  double DebutMot() const { return debut_mot_; }
  // Time spent on the forms found in the current text, in days.
  double TempsTrouves() const { return temps_trouves_; }
  int NbTrouves() const { return suivi_.NbTrouves(); }
  int NbTrouvesPhrase() const { return nb_trouves_phrase_; }
  // The words of the current sentence hidden when it was built (before
  // Reprend showed some of them), and those found or revealed in it
  // before a new choice (DonneChoix) was built over it.
  int NbCachesPhrase() const { return nb_caches_phrase_; }
  // The text is finished without one of its sentences having had a word
  // to drill (none the lexicon explains, or none chosen): there was
  // nothing to answer, and nothing to sum up.
  bool RienAExercer() const { return etat_ == TEtat::TexteFini && caches_texte_ == 0; }
  // The figures after the last right answer of the current text (zero
  // before the first).
  const TTrouves& DerniersTrouves() const { return derniers_trouves_; }
  // The figures as they stand (zero without a sentence).
  [[nodiscard]] TTrouves Trouves() const;
  // The last wrong answer typed for MotCourant() (UTF-8, as typed), or
  // nullptr. Valid until the next answer.
  const std::string* DerniereErreur() const;

  const TSuivi& Suivi() const { return suivi_; }
  const lexique::TTables& Tables() const { return tables_; }

  // The summary of the current text (TSuivi::Bilan, UTF-8 lines, titre
  // UTF-8): its duration runs from DebutTexte() to the moment the text was
  // finished, or to now while it is not.
  [[nodiscard]] std::vector<std::string> Bilan(std::string_view titre,
                                               const TSeparateurs& s) const;

 private:
  // texte (with a sentence) becomes the current text; every counter starts
  // again. seuls: see OuvreRevision.
  void Installe(std::unique_ptr<TTexte> texte, std::string chemin,
                std::vector<int> seuls);
  // The text of chemin, or null with echec filled.
  std::unique_ptr<TTexte> Lit(const std::string& chemin, int entree,
                              TEchec& echec) const;
  // The sentence Courante built anew, with no current word.
  void ConstruitPhrase();
  // Moves past every sentence with no hidden word; at the end of the text,
  // TexteFini.
  void PasseLesPhrasesCompletes();
  // The answer on MotCourant() closed with issue.
  TReponse Note(TIssue issue, std::string_view tape) const;
  TMot& Courant();

  lexique::TTables tables_;
  const THorloge& horloge_;

  std::vector<std::string> textes_;
  int num_texte_ = -1;

  TEtat etat_ = TEtat::SansTexte;
  std::unique_ptr<TTexte> texte_;
  std::unique_ptr<TPhrase> phrase_;
  std::string chemin_;
  std::vector<int> seuls_;  // review: the one hidden word of each sentence
  TChoix choix_;
  const morpho::TDictionnaire* dictionnaire_ = nullptr;
  std::vector<int> vus_;  // words of the sentence found or revealed in it
  int courant_ = -1;
  bool en_reponse_ = false;

  double debut_texte_ = 0;
  double fin_texte_ = 0;
  double debut_mot_ = 0;
  double temps_trouves_ = 0;
  int nb_trouves_phrase_ = 0;
  int nb_caches_phrase_ = 0;
  int caches_texte_ = 0;  // words hidden in the sentences built so far
  TTrouves derniers_trouves_;
  TSuivi suivi_;
};

}  // namespace texte

#endif  // TEXTE_EXERCICE_H_
