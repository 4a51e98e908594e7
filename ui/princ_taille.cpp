// The main window's size and splitter, kept in the learner's settings.

#include "ui/princ.h"

#include <algorithm>
#include <string>
#include <vector>

#include <QCloseEvent>
#include <QMenuBar>
#include <QScreen>
#include <QSplitter>

#include "ui/cp1252_qt.h"
#include "ui/reglages.h"

namespace ui {

namespace {

// The integer of section/cle, or -1 when it is absent or does not read.
int Entier(const TReglages& r, const char* cle) {
  const std::string texte = r.Chaine("fenetre", cle, "");
  if (texte.empty() || texte.size() > 6 ||
      !std::all_of(texte.begin(), texte.end(), [](char c) { return c >= '0' && c <= '9'; }))
    return -1;
  return std::stoi(texte);
}

}  // namespace

void TForm1::RetablitFenetre(const TReglages& reglages) {
  const int largeur = Entier(reglages, "largeur");
  const int hauteur = Entier(reglages, "hauteur");
  const int separation = Entier(reglages, "separation");
  if (largeur >= 300 && hauteur >= 200) {
    // Never larger than the screen it opens on, and centred there again.
    QSize taille(largeur, hauteur);
    if (const QScreen* ecran = screen())
      taille = taille.boundedTo(ecran->availableGeometry().size());
    resize(taille);
    if (const QScreen* ecran = screen())
      move(ecran->availableGeometry().center() - rect().center());
    // The learner's size stands: the window is not widened to its status
    // line (showEvent).
    elargie_ = true;
  }
  if (separation >= 40) {
    // The window is not laid out yet: the splitter's room is the window's
    // height less the menu bar, the status line and the handle.
    const int total = height() - menuBar()->sizeHint().height() - 30 - Splitter1->handleWidth();
    const int haut = std::min(separation, std::max(40, total - 40));
    Splitter1->setSizes({haut, std::max(40, total - haut)});
  }
  if (Entier(reglages, "maximisee") == 1) setWindowState(windowState() | Qt::WindowMaximized);
}

void TForm1::closeEvent(QCloseEvent* evenement) {
  if (!chemin_reglages_utilisateur_.empty()) {
    std::vector<TReglages::TEntree> valeurs;
    const bool maximisee = isMaximized();
    valeurs.push_back({"fenetre", "maximisee", maximisee ? "1" : "0", {}});
    if (!maximisee) {
      valeurs.push_back({"fenetre", "largeur", std::to_string(width()), {}});
      valeurs.push_back({"fenetre", "hauteur", std::to_string(height()), {}});
    }
    valeurs.push_back({"fenetre", "separation", std::to_string(Splitter1->sizes().value(0)), {}});
    // Closing goes on: the size is not worth a box the learner must answer.
    const std::string erreur = EcritReglages(chemin_reglages_utilisateur_, valeurs);
    if (!erreur.empty())
      qWarning("tabrin : la taille de la fenêtre n'a pas pu être gardée : %s",
               qUtf8Printable(QStringDeCp1252(erreur)));
  }
  QMainWindow::closeEvent(evenement);
}

}  // namespace ui
