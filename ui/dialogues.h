#ifndef UI_DIALOGUES_H_
#define UI_DIALOGUES_H_

#include <QString>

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
  // A question with a question icon and the buttons Yes and No; true for Yes.
  virtual bool Confirmation(QWidget* parent, const QString& texte) = 0;
  // The path of a text file the user chooses, starting in dossier (the
  // current directory when empty); empty when none is chosen.
  virtual QString FichierTexte(QWidget* parent, const QString& dossier) = 0;
};

// The same through QMessageBox, titled with the application's name.
class TDialoguesQt : public TDialogues {
 public:
  void Information(QWidget* parent, const QString& texte) override;
  void Erreur(QWidget* parent, const QString& texte) override;
  bool Confirmation(QWidget* parent, const QString& texte) override;
  // The standard file dialog, on the files "*.txt".
  QString FichierTexte(QWidget* parent, const QString& dossier) override;
};

}  // namespace ui

#endif  // UI_DIALOGUES_H_
