#ifndef UI_PRINC_H_
#define UI_PRINC_H_

#include <memory>
#include <string>
#include <vector>

#include <QMainWindow>
#include <QString>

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
// pane, the status line and the timer, and the exercise they run. Its
// widgets are owned through Qt parenting and live as long as the window;
// the texts and sentence are core objects it owns. Invariants: MotCourant
// is null or a word of Phrase; Phrase is null or a sentence of Texte; the
// answer box is visible only over a hidden word, MotCourant. The lexical
// tables it analyses with are the program's global ones, loaded by its
// creation. What the drill records of a text (wrong answers, revealed
// forms, the summary) is a core TSuivi it owns, renewed with each text.
// Lives on the GUI thread; nothing it calls throws past a slot.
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

  // The exercise state, read-only.
  const texte::TTexte* Texte() const { return Texte_.get(); }
  const texte::TPhrase* Phrase() const { return Phrase_.get(); }
  const texte::TMot* MotCourant() const { return MotCourant_; }
  double DebutTexte() const { return DebutTexte_; }
  double DebutMot() const { return DebutMot_; }
  double TempsTrouves() const { return TempsTrouves_; }
  int NbTrouves() const { return NbTrouves_; }
  int NbTrouvesPhrase() const { return NbTrouvesPhrase_; }
  const std::vector<std::string>& Textes() const { return Textes_; }
  int NumTexte() const { return NumTexte_; }
  // The last sentence of the last text is complete: nothing opens any more.
  bool Fini() const { return fini_; }
  // Whether hidden words are marked ([affichage] lacunes is not "0").
  bool Marques() const { return marques_; }
  const texte::TSuivi* Suivi() const { return suivi_.get(); }

  static const QString& TexteInstruction();

  // The event handlers, callable as the events call them.
  void EditTexteMouseDown(Qt::MouseButton bouton, Qt::KeyboardModifiers etat,
                          int x, int y);
  // key is a Qt key code; Return and Enter answer, Escape asks to reveal.
  // Returns whether the key was one of them (the box then does not type it).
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

  // The text of chemin, or null once its failure is reported; nom names
  // it in the messages.
  std::unique_ptr<texte::TTexte> LitTexte(const std::string& chemin,
                                          const QString& nom);
  // Opens the file chemin, chosen from the menu, as the current text titled
  // titre; a file that does not open leaves the current text as it was.
  void OuvreFichier(const std::string& chemin, const QString& titre);
  // Makes texte (which has a sentence) the current text, titled titre.
  void OuvreTexte(std::unique_ptr<texte::TTexte> texte, std::string chemin,
                  const QString& titre);
  // Opens the box over the hidden word MotCourant, at view index q.
  void OuvreLaBoite(int q);
  // Puts the open box over the character it was opened at, wide enough for
  // its word and for what is typed; again whenever the view moves its text.
  void PlaceLaBoite();
  // Hides the box, the keyboard going to the sentence panel.
  void FermeLaBoite();
  // The view index of the first letter of word i of Phrase.
  int DebutDuMot(int i) const;
  // The summary of the current text, for the help pane.
  [[nodiscard]] QString TexteDuBilan() const;
  void MetAJourMenu();
  // Tab or Shift+Tab in e, as Tabulation expects; false for other keys.
  static bool EstTabulation(const QKeyEvent& e, bool& en_avant);

  // Opens the entries of Textes after NumTexte in turn until one opens; a
  // failure is reported and the next entry tried. None left: SansTexte.
  void TexteSuivant();
  // Opens entry n of Textes and makes it NumTexte; false once its failure
  // is reported, nothing else changed. Requires: 0 <= n < Textes().size().
  bool OuvreEntree(int n);
  // No text could be opened: releases text and sentence, empties the view.
  void SansTexte();
  // While the current sentence has no hidden word, moves to the next
  // sentence or, at the end of the text, shows its summary, says "finis"
  // and opens the next, the summary kept below that text's instruction.
  void PasseLesPhrasesCompletes();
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

  std::unique_ptr<texte::TTexte> Texte_;
  std::unique_ptr<texte::TPhrase> Phrase_;
  texte::TMot* MotCourant_ = nullptr;
  double DebutTexte_ = 0;
  double DebutMot_ = 0;
  double TempsTrouves_ = 0;
  int NbTrouves_ = 0;
  int NbTrouvesPhrase_ = 0;
  std::vector<std::string> Textes_;
  int NumTexte_ = -1;
  bool fini_ = false;
  bool texte_ouvert_une_fois_ = false;
  bool marques_ = true;
  std::vector<std::string> textes_donnes_;
  std::unique_ptr<texte::TSuivi> suivi_;
  std::string chemin_courant_;
  QString nom_courant_;  // the current text's file name
  int index_boite_ = -1;  // view index the box was opened at
  QString aide_;          // what the help pane was last given
};

}  // namespace ui

#endif  // UI_PRINC_H_
