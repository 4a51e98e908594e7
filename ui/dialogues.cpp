/*
 * Puts the program's questions and messages to the user through Qt's modal boxes, with a second
 * implementation that can stand in front of another one. That one passes calls straight to its
 * target, except failures, which it stores. Stored failures reach the user only when Montre is
 * called, which merges them into a single failure box of the target.
 */
#include "ui/dialogues.h"

#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>

#include "ui/preferences.h"

namespace ui {

namespace {
QString Titre() { return QStringLiteral("Tabrin"); }
}  // namespace

void TDialoguesRegroupes::Information(QWidget* parent, const QString& texte) {
  cible_.Information(parent, texte);
}

void TDialoguesRegroupes::FinDuTexte(QWidget* parent, const QString& texte) {
  cible_.FinDuTexte(parent, texte);
}

bool TDialoguesRegroupes::Preferences(QWidget* parent, texte::TChoix& choix,
                                      const texte::TChoix& defaut) {
  return cible_.Preferences(parent, choix, defaut);
}

// The parent is ignored because nothing is shown here; Montre brings its own. Past kGardees texts
// only the count grows, and Resume later works out from it how many were left out.
void TDialoguesRegroupes::Erreur(QWidget*, const QString& texte) {
  if (premieres_.size() < kGardees) premieres_ << texte;
  ++nombre_;
}

bool TDialoguesRegroupes::Confirmation(QWidget* parent, const QString& texte) {
  return cible_.Confirmation(parent, texte);
}

QString TDialoguesRegroupes::FichierTexte(QWidget* parent, const QString& dossier) {
  return cible_.FichierTexte(parent, dossier);
}

void TDialoguesRegroupes::Montre(QWidget* parent) {
  if (nombre_ == 0) return;
  const QString texte = Resume(premieres_, nombre_);
  // The record is emptied before the box opens, because the target may run a nested event loop: a
  // failure reported meanwhile is then kept for the next Montre instead of being wiped with those
  // already shown.
  premieres_.clear();
  nombre_ = 0;
  cible_.Erreur(parent, texte);
}

QString TDialoguesRegroupes::Resume(const QStringList& premieres, int n) {
  if (n == 1 && premieres.size() == 1) return premieres.front();
  QString texte = QStringLiteral("%1 problèmes au démarrage :").arg(n);
  for (const QString& p : premieres) texte += QStringLiteral("\n\n") + p;
  // With 5 texts kept, n = 6 ends in "1 autre" and n = 7 in "2 autres"; up to 5 failures no
  // closing line is added.
  const int autres = n - static_cast<int>(premieres.size());
  if (autres == 1)
    texte += QStringLiteral("\n\n… et 1 autre.");
  else if (autres > 1)
    texte += QStringLiteral("\n\n… et %1 autres.").arg(autres);
  return texte;
}

void TDialoguesQt::Information(QWidget* parent, const QString& texte) {
  QMessageBox boite(QMessageBox::NoIcon, Titre(), texte, QMessageBox::Ok,
                    parent);
  boite.exec();
}

bool TDialoguesQt::Preferences(QWidget* parent, texte::TChoix& choix,
                               const texte::TChoix& defaut) {
  // The dialog is built from the values of choix, which is written only after acceptance, so
  // cancelling leaves the caller's choices as they were.
  TPreferences dialogue(choix, defaut, parent);
  if (dialogue.exec() != QDialog::Accepted) return false;
  choix = dialogue.Choix();
  return true;
}

void TDialoguesQt::FinDuTexte(QWidget* parent, const QString& texte) {
  QMessageBox boite(QMessageBox::Information, QStringLiteral("Fin du texte"), texte,
                    QMessageBox::Ok, parent);
  boite.exec();
}

void TDialoguesQt::Erreur(QWidget* parent, const QString& texte) {
  QMessageBox::critical(parent, Titre(), texte);
}

bool TDialoguesQt::Confirmation(QWidget* parent, const QString& texte) {
  QMessageBox boite(QMessageBox::Question, Titre(), texte,
                    QMessageBox::Yes | QMessageBox::No, parent);
  // The program speaks French whatever translations Qt finds.
  boite.button(QMessageBox::Yes)->setText(QStringLiteral("Oui"));
  boite.button(QMessageBox::No)->setText(QStringLiteral("Non"));
  // Renaming a button does not change its identity, so the result still compares with Yes;
  // whatever else ends the box counts as a refusal.
  return boite.exec() == QMessageBox::Yes;
}

}  // namespace ui

namespace ui {

QString TDialogues::FichierCsv(QWidget*, const QString&) { return {}; }

QString TDialoguesRegroupes::FichierCsv(QWidget* parent, const QString& propose) {
  return cible_.FichierCsv(parent, propose);
}

// Qt gives an empty string on cancel, which is what callers take as no choice, and by default asks
// before an existing file is chosen.
QString TDialoguesQt::FichierCsv(QWidget* parent, const QString& propose) {
  return QFileDialog::getSaveFileName(parent, QStringLiteral("Exporter les réponses"),
                                      propose, QStringLiteral("Tableur (*.csv)"));
}

QString TDialoguesQt::FichierTexte(QWidget* parent, const QString& dossier) {
  return QFileDialog::getOpenFileName(parent, QStringLiteral("Ouvrir un texte"),
                                      dossier,
                                      QStringLiteral("Textes (*.txt)"));
}

}  // namespace ui
