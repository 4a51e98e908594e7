#ifndef UI_PRINC_H_
#define UI_PRINC_H_

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <QMainWindow>
#include <QString>

#include "lexique/ULex.h"
#include "ui/dialogues.h"
#include "ui/horloge.h"
#include "ui/vue_phrase.h"

class QAction;
class QLabel;
class QLineEdit;
class QMenu;
class QPlainTextEdit;
class QSplitter;
class QTextEdit;
class QTimer;
class QToolButton;
class QKeyEvent;
class QShowEvent;
class QWidget;

namespace morpho {
class TDictionnaire;
}  // namespace morpho

namespace texte {
struct TEchec;
struct TTrouves;
class TExercice;
struct TReponse;
class TMot;
class TPhrase;
class TSuivi;
class TTexte;
}  // namespace texte

namespace journal {
class TFsrs;
class TJournal;
class TNotation;
struct TSeance;
}  // namespace journal

namespace ui {

class TFenetreParadigme;
class TReglages;

// What the window takes from the world: where its settings lie (beside the
// executable, and the learner's own), the folder
// of the default lexicon, the clock and the modal boxes, and the texts
// named on the command line, which replace the settings' list when there
// are any. The window owns the clock and the boxes.
struct TEnvironnement {
  std::string CheminReglages;
  // The learner's own settings, read after CheminReglages, their values
  // winning, and where what the learner changes is written; empty: none.
  std::string CheminReglagesUtilisateur;
  std::string DossierExecutable;  // ends with '/'
  std::unique_ptr<THorloge> Horloge;
  std::unique_ptr<TDialogues> Dialogues;
  std::vector<std::string> Textes;
  // The journal's path given on the command line (--journal), else empty.
  std::string Journal;
  // Where the journal lies when neither the command line nor the settings
  // say: the user's data folder (empty when it cannot be told). None: no
  // journal unless they say (tests).
  std::optional<std::string> JournalParDefaut;
};

// The running program's: the settings beside the executable and the
// learner's (CheminReglagesUtilisateur), the system clock and QMessageBox.
[[nodiscard]] TEnvironnement EnvironnementDuProgramme();

// The main window of the drill: the sentence view, the answer box, the help
// pane, the status line and the timer over the core's exercise
// (texte::TExercice), which holds the texts, the sentence, the current word,
// the counters, the times and the answer rules. The window forwards the
// user's presses and keys to it, draws what it holds and shows the boxes.
// Its widgets are owned through Qt parenting and live as long as the
// window; the lexical tables (loaded at creation) and the exercise are core
// objects it owns. Invariant: the answer box is visible exactly while the
// exercise is answering (EnReponse), over MotCourant. Lives on the GUI
// thread; nothing it calls throws past a slot.
class TForm1 : public QMainWindow {
  Q_OBJECT

 public:
  explicit TForm1(QWidget* parent = nullptr);
  // Runs FormCreate with the given environment.
  explicit TForm1(TEnvironnement environnement, QWidget* parent = nullptr);
  ~TForm1() override;
  TForm1(const TForm1&) = delete;
  TForm1& operator=(const TForm1&) = delete;

  // The controls; the window owns them.
  QMenu* Fichier1 = nullptr;
  QAction* Ouvrir1 = nullptr;
  QAction* Recommencer1 = nullptr;
  QAction* Suivant1 = nullptr;
  QAction* Preferences1 = nullptr;
  QAction* Exit1 = nullptr;
  QMenu* Recents1 = nullptr;
  QMenu* Revision1 = nullptr;
  QAction* Reviser1 = nullptr;
  QAction* PointsFaibles1 = nullptr;
  QAction* Statistiques1 = nullptr;
  QAction* Exporter1 = nullptr;
  QWidget* Panel1 = nullptr;
  QWidget* Panel2 = nullptr;
  TVuePhrase* EditTexte = nullptr;
  QLineEdit* EditM = nullptr;
  QSplitter* Splitter1 = nullptr;
  QPlainTextEdit* MemoA = nullptr;
  QTimer* Timer = nullptr;
  // F2, and the button at the right of the status line: the paradigm of the
  // word last found or revealed. Hidden under [affichage] classique=1.
  QAction* Paradigme1 = nullptr;
  QToolButton* BoutonParadigme = nullptr;

  // Text of status panel i (0..3).
  [[nodiscard]] QString Panneau(int i) const;

  // The learner's settings file, where what they change is written; empty
  // when there is none (EcritReglages).
  const std::string& CheminReglagesUtilisateur() const {
    return chemin_reglages_utilisateur_;
  }

  // The exercise the window runs; it exists once the window is created.
  const texte::TExercice& Exercice() const { return *exercice_; }
  // Its state, read-only (see texte::TExercice).
  const texte::TTexte* Texte() const;
  const texte::TPhrase* Phrase() const;
  const texte::TMot* MotCourant() const;
  double DebutTexte() const;
  double DebutMot() const;
  double TempsTrouves() const;
  int NbTrouves() const;
  int NbTrouvesPhrase() const;
  // The texts' paths, in order: the settings' or the command line's.
  const std::vector<std::string>& Textes() const;
  int NumTexte() const;
  // The last sentence of the last text is complete: nothing opens any more.
  bool Fini() const;
  // Whether hidden words are marked ([affichage] lacunes is not "0").
  bool Marques() const { return marques_; }
  // [affichage] classique=1: the original drill's texts and display: the
  // help pane as it first was (headword and meaning after a comma in
  // alphabetical order, the readings as found, no paradigm), "&Exit",
  // "finis", "Echap", "3ème", the found count over every word, times as
  // "0 1:9", no final mark.
  bool Classique() const { return classique_; }
  // The window of the last paradigm shown, or null.
  const TFenetreParadigme* FenetreParadigme() const { return fenetre_paradigme_; }
  const texte::TSuivi* Suivi() const;
  // The learner's journal, or null when nothing is recorded.
  journal::TJournal* Journal() const { return journal_.get(); }

  // The instruction text of the help pane: the original one under
  // Classique(), which names only Escape, else one that also names the
  // hint key.
  QString TexteInstruction() const;

  // The event handlers, callable as the events call them.
  void EditTexteMouseDown(Qt::MouseButton bouton, Qt::KeyboardModifiers etat,
                          int x, int y);
  // key is a Qt key code; Return and Enter answer, Escape asks to reveal,
  // Ctrl+Space writes the next right letter in the box. Returns whether the
  // key was one of them (the box then does not type it).
  bool EditMKeyDown(int key, Qt::KeyboardModifiers etat);
  // Tab (en_avant) or Shift+Tab: opens the box on the next or previous
  // hidden word (LacuneVoisine); nothing without one. With the box closed
  // on a word still hidden (a wrong answer, Escape then No), either key
  // opens that word again.
  void Tabulation(bool en_avant);

 public slots:
  void TimerTimer();
  void Exit1Click();
  // "&Préférences...": what is drilled, written to the learner's settings
  // and applied at once (TExercice::DonneChoix).
  void Preferences1Click();
  // "&Ouvrir un texte...": the file chosen becomes the current text.
  void Ouvrir1Click();
  // "&Recommencer le texte": the current text read again from its start.
  void Recommencer1Click();
  // "Texte &suivant": the entry of Textes after NumTexte.
  void Suivant1Click();
  // "&Réviser les formes dues" (Ctrl+R): the cards due, most overdue
  // first, each in its sentence with its word alone hidden.
  void Reviser1Click();
  // "Exercer mes &points faibles": sentences of the texts opened whose
  // hidden words carry the three weakest categories.
  void PointsFaibles1Click();
  // "&Statistiques...": the window of the learner's figures.
  void Statistiques1Click();
  // "&Exporter les réponses (CSV)...": every answer, for a teacher.
  void Exporter1Click();
  // F2: the paradigm of each headword of the word last found or revealed,
  // its form marked; nothing before one is.
  void Paradigme1Click();

 protected:
  bool eventFilter(QObject* objet, QEvent* evenement) override;
  void showEvent(QShowEvent* evenement) override;
  // Keeps the window's size and the splitter's place in the learner's
  // settings ([fenetre]) for the next start.
  void closeEvent(QCloseEvent* evenement) override;

 private:
  void ConstruitDisposition();
  void ConstruitMenu();
  void ConstruitMenuRevision();
  void FormCreate();

  // The journal of the settings or the command line, opened; its message,
  // if any, told.
  void OuvreLeJournal(const TReglages& reglages);
  // A text just opened: noted in the journal and, when the journal knows
  // where the learner stopped in it, resumed there. Returns what to tell
  // below the instruction (empty when nothing).
  QString RepriseDuJournal();
  // The answer r of the exercise recorded, with the card of its word
  // graded once the word is done, and the progress in the text.
  void NoteLaReponse(const std::optional<texte::TReponse>& r);
  // The text finished: its reading recorded.
  void FinDeLecture();
  // Tells, once, why the journal stopped writing.
  void MessageDuJournal();
  // The panel of the forms due today.
  void AfficheDues();
  // Fills "Textes récents" from the journal.
  void RemplitRecents();
  // Runs seance (titled titre) in place of the current text, which comes
  // back when it ends.
  void OuvreSeance(journal::TSeance seance, const QString& titre);
  // The end of a review or weak-points session: its summary, then the
  // text that was open before it.
  void FinDeSeance();
  // Today, as the journal counts days.
  int Aujourdhui() const;
  // The size and splitter kept in [fenetre], if any, given back.
  void RetablitFenetre(const TReglages& reglages);

  // Reports a text that could not be opened; nom names it.
  void SignaleEchec(const texte::TEchec& echec, const QString& nom);
  // The name of entry n of the list in the messages.
  QString NomDeLEntree(const texte::TEchec& echec) const;
  // After the exercise opened a text, titled titre: the view, the panels,
  // the timer and the instruction start again.
  void TexteOuvert(const QString& titre);
  // Opens the file chemin, chosen from the menu, as the current text titled
  // titre; a file that does not open leaves the current text as it was.
  void OuvreFichier(const std::string& chemin, const QString& titre);
  // Opens the box over the exercise's current word, at view index q.
  void OuvreLaBoite(int q);
  // Puts the open box over the character it was opened at, wide enough for
  // its word and for what is typed; again whenever the view moves its text.
  void PlaceLaBoite();
  // Hides the box, the keyboard going to the sentence panel.
  void FermeLaBoite();
  // The view index of the first letter of word i of Phrase.
  int DebutDuMot(int i) const;
  // The readings of the current word, as the help pane shows them: its
  // help text without the form line.
  [[nodiscard]] QString AideDuMot() const;
  // The summary of the current text, for the help pane.
  [[nodiscard]] QString TexteDuBilan() const;
  void MetAJourMenu();
  // Tab or Shift+Tab in e, as Tabulation expects; false for other keys.
  static bool EstTabulation(const QKeyEvent& e, bool& en_avant);

  // Start-up: opens the first entry of the list that opens, each failure
  // reported; none: SansTexte.
  void PremierTexte();
  // No text could be opened: the view emptied, the panels and the menu
  // reset.
  void SansTexte();
  // While the exercise stands at the end of a text: its summary, "finis",
  // then the next text of the list, the summary kept below that text's
  // instruction.
  void PasseLesTextesFinis();
  void AffichePhrase();
  void AfficheNumPhrase();
  // Shows texte in the help pane.
  void MontreAide(const QString& texte);
  // The end of a text (or a review session) named nom: "finis" under
  // Classique(), else a titled box naming it.
  void DitLaFin(const QString& nom, bool seance = false);
  // Panels 0 to 2 as a text starts (the chronometer at zero, no average,
  // nothing found yet), outside Classique().
  void RemetLesPanneaux();
  // Panel 2 with the counts of the sentence: its hidden words outside
  // Classique(), all its words under it.
  void AfficheTrouves(const texte::TTrouves& t);
  void EcritPanneau(int i, const QString& texte);
  // Shows the failure of an event that reached the event loop.
  void Signale(const std::exception& e);
  void SignaleInconnue();

  std::unique_ptr<THorloge> horloge_;
  std::unique_ptr<TDialogues> dialogues_;
  std::string chemin_reglages_;
  std::string chemin_reglages_utilisateur_;
  std::string dossier_executable_;
  std::vector<QLabel*> panneaux_;

  lexique::TTablesLexicales tables_;
  // The help pane's dictionary over tables_; null until the lexicon is
  // loaded. The exercise points to it (outside Classique()).
  std::unique_ptr<morpho::TDictionnaire> dictionnaire_;
  std::unique_ptr<texte::TExercice> exercice_;
  bool classique_ = false;
  // The word last found or revealed: its form and its headwords' entries,
  // each with the form to mark, in the help pane's order.
  QString mot_vu_;
  std::vector<std::pair<int, std::string>> entrees_vues_;
  TFenetreParadigme* fenetre_paradigme_ = nullptr;  // a child of the window
  // The entries of the current word, as entrees_vues_ holds them.
  [[nodiscard]] std::vector<std::pair<int, std::string>> EntreesDuMot() const;
  // Notes the word last found or revealed (none: form empty).
  void NoteMotVu(const QString& forme, std::vector<std::pair<int, std::string>> entrees);
  bool texte_ouvert_une_fois_ = false;
  bool marques_ = true;
  bool elargie_ = false;  // the window was made as wide as its status line
  std::vector<std::string> textes_donnes_;
  QString nom_courant_;  // the current text's file name
  QString titre_;        // the caption of the current text
  int index_boite_ = -1;  // view index the box was opened at
  QString aide_;          // what the help pane was last given

  std::string chemin_journal_;  // --journal, else empty
  std::optional<std::string> journal_par_defaut_;
  std::unique_ptr<journal::TJournal> journal_;
  std::unique_ptr<journal::TFsrs> fsrs_;
  std::unique_ptr<journal::TNotation> notation_;  // of the current sitting
  int revision_max_ = 20;
  QLabel* dues_ = nullptr;
  // The text the session replaced, to go back to: its path and caption.
  std::string chemin_avant_seance_;
  QString titre_avant_seance_;
  QString titre_seance_;
};

}  // namespace ui

#endif  // UI_PRINC_H_
