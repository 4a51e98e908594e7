// The drill: the main window runs its exercise until it is closed.
//
//   tabrin [FICHIER ...]
//
// Texts named on the command line are opened in that order instead of the
// list of the settings file.

#include <string>
#include <utility>
#include <vector>

#include <QApplication>

#include "ui/princ.h"
#include "ui/traduction.h"

int main(int argc, char* argv[]) {
  // Qt takes its own options out of argv; what is left are the texts.
  QApplication application(argc, argv);
  ui::InstalleTraductionsFrancaises(application);
  ui::TEnvironnement environnement = ui::EnvironnementDuProgramme();
  for (int i = 1; i < argc; ++i) environnement.Textes.emplace_back(argv[i]);
  ui::TForm1 fenetre(std::move(environnement));
  fenetre.show();
  return application.exec();
}
