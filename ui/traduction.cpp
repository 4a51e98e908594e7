/*
 * Loads the French qtbase catalogue into a translator and hands it to the application, leaving
 * before anything is installed when loading fails.
 */
#include "ui/traduction.h"

#include <memory>

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace ui {

bool InstalleTraductionsFrancaises(QCoreApplication& application) {
  auto traducteur = std::make_unique<QTranslator>();
  if (!traducteur->load(QLocale(QLocale::French, QLocale::France), QStringLiteral("qtbase"),
                        QStringLiteral("_"),
                        QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
    return false;
  // Released only once loaded; the application, as its parent, then deletes it.
  QTranslator* installe = traducteur.release();
  installe->setParent(&application);
  QCoreApplication::installTranslator(installe);
  return true;
}

}  // namespace ui
