#include "ui/dialogues.h"

#include <QCoreApplication>
#include <QMessageBox>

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
  return QMessageBox::question(parent, Titre(), texte,
                               QMessageBox::Yes | QMessageBox::No) ==
         QMessageBox::Yes;
}

}  // namespace ui
