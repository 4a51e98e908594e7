// The drill: the main window runs its exercise until it is closed.

#include <QApplication>

#include "ui/princ.h"

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  ui::TForm1 fenetre;
  fenetre.show();
  return application.exec();
}
