#ifndef UI_PRINC_H_
#define UI_PRINC_H_

#include <memory>
#include <string>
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
class QKeyEvent;
class QWidget;

namespace texte {
struct TEchec;
class TExercice;
class TMot;
class TPhrase;
class TSuivi;
class TTexte;
}  // namespace texte

namespace ui {

// What the window takes from the world: where its settings lie, the folder
// of the default lexicon, the clock and the modal boxes, and the texts
// named on the command line, which replace the settings' list when there
// are any. The window owns the clock and the boxes.
struct TEnvironnement {
  std::string CheminReglages;
  std::string DossierExecutable;  // ends with '/'
  std::unique_ptr<THorloge> Horloge;
  std::unique_ptr<TDialogues> Dialogues;
  std::vector<std::string> Textes;
};

// The running program's: the settings beside the executable, the system
// clock and QMessageBox.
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
  QAction* Exit1 = nullptr;
  QWidget* Panel1 = nullptr;
  QWidget* Panel2 = nullptr;
  TVuePhrase* EditTexte = nullptr;
  QLineEdit* EditM = nullptr;
  QSplitter* Splitter1 = nullptr;
  QPlainTextEdit* MemoA = nullptr;
  QTimer* Timer = nullptr;

  // Text of status panel i (0..3).
  [[nodiscard]] QString Panneau(int i) const;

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
  const texte::TSuivi* Suivi() const;

  static const QString& TexteInstruction();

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
  // "&Ouvrir un texte...": the file chosen becomes the current text.
  void Ouvrir1Click();
  // "&Recommencer le texte": the current text read again from its start.
  void Recommencer1Click();
  // "Texte &suivant": the entry of Textes after NumTexte.
  void Suivant1Click();

 protected:
  bool eventFilter(QObject* objet, QEvent* evenement) override;

 private:
  void ConstruitDisposition();
  void ConstruitMenu();
  void FormCreate();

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
  void MontreAide(const QString& texte);
  void EcritPanneau(int i, const QString& texte);
  // Shows the failure of an event that reached the event loop.
  void Signale(const std::exception& e);
  void SignaleInconnue();

  std::unique_ptr<THorloge> horloge_;
  std::unique_ptr<TDialogues> dialogues_;
  std::string chemin_reglages_;
  std::string dossier_executable_;
  std::vector<QLabel*> panneaux_;

  lexique::TTablesLexicales tables_;
  std::unique_ptr<texte::TExercice> exercice_;
  bool texte_ouvert_une_fois_ = false;
  bool marques_ = true;
  std::vector<std::string> textes_donnes_;
  QString nom_courant_;  // the current text's file name
  QString titre_;        // the caption of the current text
  int index_boite_ = -1;  // view index the box was opened at
  QString aide_;          // what the help pane was last given
};

}  // namespace ui

#endif  // UI_PRINC_H_
