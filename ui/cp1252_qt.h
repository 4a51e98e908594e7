#ifndef UI_CP1252_QT_H_
#define UI_CP1252_QT_H_

#include <string>
#include <string_view>

#include <QString>

namespace ui {

// The one crossing between the core's Windows-1252 bytes and Qt's strings.
// Each byte becomes exactly one UTF-16 unit, so a byte offset in a sentence
// is also a character index in the view that shows it.
QString QStringDeCp1252(std::string_view octets);

// Each character without a Windows-1252 form becomes '?'.
std::string Cp1252DeQString(const QString& texte);

}  // namespace ui

#endif  // UI_CP1252_QT_H_
