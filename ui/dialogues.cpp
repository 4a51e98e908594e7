#include "ui/dialogues.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>

namespace ui {

namespace {
QString Titre() { return QCoreApplication::applicationName(); }
}  // namespace

void TDialoguesQt::Information(QWidget* parent, const QString& texte) {
  QMessageBox boite(QMessageBox::NoIcon, Titre(), texte, QMessageBox::Ok,
                    parent);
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
  return boite.exec() == QMessageBox::Yes;
}

}  // namespace ui

namespace ui {

QString TDialoguesQt::FichierTexte(QWidget* parent, const QString& dossier) {
  return QFileDialog::getOpenFileName(parent, QStringLiteral("Ouvrir un texte"),
                                      dossier,
                                      QStringLiteral("Textes (*.txt)"));
}

}  // namespace ui
