#ifndef UI_DIALOGUES_H_
#define UI_DIALOGUES_H_

#include <QString>
#include <QStringList>

#include "texte/masquage.h"

class QWidget;

namespace ui {

// The window's modal boxes. Each call returns once the user has answered;
// the real boxes run a nested event loop meanwhile. Tests hand the window
// scripted answers that never block.
class TDialogues {
 public:
  virtual ~TDialogues() = default;
  // A message with an OK button ("finis", the unreadable lexicon).
  virtual void Information(QWidget* parent, const QString& texte) = 0;
  // A failure with an OK button (a text that cannot be opened).
  virtual void Erreur(QWidget* parent, const QString& texte) = 0;
  // The end of a text, with an OK button; by default an Information.
  virtual void FinDuTexte(QWidget* parent, const QString& texte) {
    Information(parent, texte);
  }
  // The «Préférences» dialog on choix (defaut for its defaults button):
  // true, choix set, on OK; false, choix unchanged, otherwise. By default
  // nothing is asked.
  virtual bool Preferences(QWidget* parent, texte::TChoix& choix,
                           const texte::TChoix& defaut) {
    (void)parent;
    (void)choix;
    (void)defaut;
    return false;
  }
  // A question with a question icon and the buttons Yes and No; true for Yes.
  virtual bool Confirmation(QWidget* parent, const QString& texte) = 0;
  // The path of a text file the user chooses, starting in dossier (the
  // current directory when empty); empty when none is chosen.
  virtual QString FichierTexte(QWidget* parent, const QString& dossier) = 0;
  // The path the user chooses to write a CSV file to, proposing propose;
  // empty when none is chosen. None by default.
  virtual QString FichierCsv(QWidget* parent, const QString& propose);
};

// Gathers the failures reported through it, to show them later in one box
// (start-up: thousands of missing texts or bad settings lines must not give
// as many boxes). Information, Confirmation and FichierTexte go to the
// target at once.
// Keeps the first kGardees texts and counts the others, so memory stays
// bounded. The target must outlive it.
class TDialoguesRegroupes : public TDialogues {
 public:
  static constexpr int kGardees = 5;

  explicit TDialoguesRegroupes(TDialogues& cible) : cible_(cible) {}

  void Information(QWidget* parent, const QString& texte) override;
  void Erreur(QWidget* parent, const QString& texte) override;
  void FinDuTexte(QWidget* parent, const QString& texte) override;
  bool Preferences(QWidget* parent, texte::TChoix& choix,
                   const texte::TChoix& defaut) override;
  bool Confirmation(QWidget* parent, const QString& texte) override;
  QString FichierTexte(QWidget* parent, const QString& dossier) override;
  QString FichierCsv(QWidget* parent, const QString& propose) override;

  // Shows what was gathered in one failure box of the target, if anything
  // was, and starts again empty.
  void Montre(QWidget* parent);
  // The text of that box for n failures of which the first ones are
  // premieres: one failure alone as it is; several as a count, the first
  // ones, and how many more there are.
  [[nodiscard]] static QString Resume(const QStringList& premieres, int n);

 private:
  TDialogues& cible_;
  QStringList premieres_;
  int nombre_ = 0;
};

// The same through QMessageBox, titled "Tabrin" (the end of a text "Fin
// du texte").
class TDialoguesQt : public TDialogues {
 public:
  void Information(QWidget* parent, const QString& texte) override;
  void FinDuTexte(QWidget* parent, const QString& texte) override;
  // TPreferences.
  bool Preferences(QWidget* parent, texte::TChoix& choix,
                   const texte::TChoix& defaut) override;
  void Erreur(QWidget* parent, const QString& texte) override;
  bool Confirmation(QWidget* parent, const QString& texte) override;
  // The standard file dialog, on the files "*.txt".
  QString FichierTexte(QWidget* parent, const QString& dossier) override;
  // The standard save dialog, on the files "*.csv".
  QString FichierCsv(QWidget* parent, const QString& propose) override;
};

}  // namespace ui

#endif  // UI_DIALOGUES_H_
