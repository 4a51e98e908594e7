// The drill: the main window runs its exercise until it is closed.
//
//   tabrin [--journal FICHIER] [FICHIER ...]
//
// Texts named on the command line are opened in that order instead of the
// list of the settings file; --journal names the learner's journal instead
// of the settings' or the default one.

#include <cstdio>
#include <string>
#include <string_view>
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
  for (int i = 1; i < argc; ++i) {
    const std::string_view argument = argv[i];
    if (argument == "--journal") {
      if (i + 1 >= argc) {
        std::fputs("tabrin : --journal demande le chemin d'un fichier.\n", stderr);
        return 2;
      }
      environnement.Journal = argv[++i];
    } else if (argument.substr(0, 10) == "--journal=") {
      environnement.Journal = std::string(argument.substr(10));
    } else {
      environnement.Textes.emplace_back(argument);
    }
  }
  ui::TForm1 fenetre(std::move(environnement));
  fenetre.show();
  return application.exec();
}
