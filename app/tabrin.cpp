// The drill: the main window runs its exercise until it is closed.
//
//   tabrin [--journal FICHIER] [--] [FICHIER ...]
//   tabrin --help | --version
//
// Texts named on the command line are opened in that order instead of the
// list of the settings file; --journal names the learner's journal instead
// of the settings' or the default one. --help and --version answer before
// any window or display is asked for.

#include <cstdio>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <QApplication>

#include "ui/princ.h"
#include "ui/traduction.h"

namespace {

constexpr char kVersion[] = "tabrin " TABRIN_VERSION "\n";

constexpr char kAide[] =
    "Usage : tabrin [--journal FICHIER] [--] [FICHIER...]\n"
    "        tabrin --help | --version\n"
    "Exerciseur de flexion latine : montre les textes FICHIER (sans eux, ceux\n"
    "des r\xC3\xA9glages) une phrase \xC3\xA0 la fois, leurs mots d\xC3\xA9"
    "clinables et conjugables\n"
    "cach\xC3\xA9s ; on clique sur un mot cach\xC3\xA9 (ou Tab) et l'on tape sa forme.\n"
    "\n"
    "  --journal FICHIER  journal des r\xC3\xA9ponses \xC3\xA0 utiliser (au lieu de celui\n"
    "                     des r\xC3\xA9glages ou de ~/.local/share/tabrin/)\n"
    "  --                 la suite ne nomme que des fichiers\n"
    "  --help             cette aide\n"
    "  --version          version du programme\n"
    "Les options de Qt (-platform, -style...) sont accept\xC3\xA9"
    "es aussi.\n"
    "\n"
    "R\xC3\xA9glages : tabrin.ini \xC3\xA0 c\xC3\xB4t\xC3\xA9 du programme, puis\n"
    "$XDG_CONFIG_HOME/tabrin/tabrin.ini (~/.config/tabrin/tabrin.ini), dont les\n"
    "valeurs l'emportent ; voir man tabrin.\n";

// What --help and --version print: exit 0, or 1 when stdout cannot take
// it (a full disk, /dev/full).
int Ecrit(const char* texte) {
  if (std::fputs(texte, stdout) >= 0 && std::fflush(stdout) == 0) return 0;
  std::fputs("tabrin : erreur d'\xC3\xA9" "criture sur la sortie standard\n", stderr);
  return 1;
}

}  // namespace

int main(int argc, char* argv[]) {
  // Before Qt, which would want a display: up to "--", --help or --version
  // is all that is asked.
  for (int i = 1; i < argc; ++i) {
    const std::string_view argument = argv[i];
    if (argument == "--") break;
    if (argument == "--help" || argument == "-h") return Ecrit(kAide);
    if (argument == "--version") return Ecrit(kVersion);
    if (argument == "--journal") ++i;
  }
  // Qt takes its own options out of argv; what is left are ours and the
  // texts.
  QApplication application(argc, argv);
  ui::InstalleTraductionsFrancaises(application);
  ui::TEnvironnement environnement = ui::EnvironnementDuProgramme();
  bool options = true;
  for (int i = 1; i < argc; ++i) {
    const std::string_view argument = argv[i];
    if (options && argument == "--") {
      options = false;
    } else if (options && argument == "--journal") {
      if (i + 1 >= argc) {
        std::fputs("tabrin : --journal demande le chemin d'un fichier.\n", stderr);
        return 2;
      }
      environnement.Journal = argv[++i];
    } else if (options && argument.substr(0, 10) == "--journal=") {
      environnement.Journal = std::string(argument.substr(10));
    } else if (options && argument.size() > 1 && argument[0] == '-') {
      // A text whose name starts with "-" comes after "--".
      std::fprintf(stderr,
                   "tabrin : option inconnue : %s (tabrin --help les donne ; un "
                   "fichier dont le nom commence par \xC2\xAB - \xC2\xBB vient apr\xC3\xA8s "
                   "\xC2\xAB -- \xC2\xBB)\n",
                   argv[i]);
      return 2;
    } else {
      environnement.Textes.emplace_back(argument);
    }
  }
  ui::TForm1 fenetre(std::move(environnement));
  fenetre.show();
  return application.exec();
}
