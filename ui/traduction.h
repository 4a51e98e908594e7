#ifndef UI_TRADUCTION_H_
#define UI_TRADUCTION_H_

class QCoreApplication;

namespace ui {

// Installs Qt's own French translations (qtbase_fr from Qt's translations
// folder) in application, which owns them, so the standard dialogs speak
// French whatever the user's locale. Returns false, changing nothing, when
// they cannot be found.
bool InstalleTraductionsFrancaises(QCoreApplication& application);

}  // namespace ui

#endif  // UI_TRADUCTION_H_
