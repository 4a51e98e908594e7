// The status line of the main window: its panels as a text starts, the
// found count, the sentence number, the ticks of the chronometer, and the
// window's width that holds it all.

#include "ui/princ.h"

#include <exception>

#include <QLabel>
#include <QLayout>
#include <QScreen>
#include <QShowEvent>
#include <QStatusBar>
#include <QTimer>

#include "texte/exercice.h"
#include "ui/chrono.h"

namespace ui {

void TForm1::RemetLesPanneaux() {
  if (classique_) return;
  EcritPanneau(0, TexteChrono(0, SeparateursDe(locale()), TFormeDesTemps::Chronometre));
  EcritPanneau(1, QStringLiteral("moy"));
  AfficheTrouves(exercice_->Trouves());
}

void TForm1::AfficheTrouves(const texte::TTrouves& t) {
  EcritPanneau(2, QStringLiteral("trouvés : %1 (%2 sur %3)")
                      .arg(t.Texte)
                      .arg(t.Phrase)
                      .arg(classique_ ? t.Mots : t.Caches));
}

void TForm1::showEvent(QShowEvent* evenement) {
  QMainWindow::showEvent(evenement);
  // The status line holds more than the original four panels (the forms
  // due, the paradigm's button): the window is made as wide as they need,
  // once their layout is settled and before it is drawn, so that none is
  // drawn over another. The original width stays under classique=1.
  if (elargie_ || classique_) return;
  elargie_ = true;
  statusBar()->layout()->activate();
  const int largeur = statusBar()->sizeHint().width();
  if (largeur <= width()) return;
  resize(largeur, height());
  if (const QScreen* ecran = screen())
    move(ecran->availableGeometry().center() - rect().center());
}

void TForm1::AfficheNumPhrase() {
  if (!exercice_->Texte()) return;
  EcritPanneau(3, QStringLiteral("phrase %1/%2")
                      .arg(exercice_->NumPhrase() + 1)
                      .arg(exercice_->Texte()->Compte()));
}

void TForm1::EcritPanneau(int i, const QString& texte) {
  panneaux_[static_cast<size_t>(i)]->setText(texte);
}

QString TForm1::Panneau(int i) const {
  return panneaux_.at(static_cast<size_t>(i))->text();
}

void TForm1::TimerTimer() {
  try {
    // A tick may come from the lexicon's box, before the exercise exists.
    if (!exercice_ || !exercice_->Texte()) {
      EcritPanneau(0, QStringLiteral("chrono"));
      return;
    }
    const texte::TExercice& e = *exercice_;
    const TSeparateurs separateurs = SeparateursDe(locale());
    const double maintenant = horloge_->Maintenant();
    const TFormeDesTemps forme =
        classique_ ? TFormeDesTemps::Classique : TFormeDesTemps::Chronometre;
    EcritPanneau(0, TexteChrono(maintenant - e.DebutTexte(), separateurs, forme));
    if (e.EnReponse() && e.NbTrouves() > 0)
      EcritPanneau(1, TexteMoyenne(e.TempsTrouves(), maintenant - e.DebutMot(),
                                   maintenant - e.DebutTexte(), e.NbTrouves(),
                                   separateurs, forme));
  } catch (const std::exception& e) {
    Signale(e);
  } catch (...) {
    SignaleInconnue();
  }
}

}  // namespace ui
