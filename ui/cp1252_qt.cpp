/*
 * Converts text between Windows-1252 bytes and Qt strings, character by character through
 * lexique's tables.
 */
#include "ui/cp1252_qt.h"

#include <QList>

#include "lexique/cp1252.h"

namespace ui {

QString QStringDeCp1252(std::string_view octets) {
  QString texte;
  texte.reserve(static_cast<qsizetype>(octets.size()));
  for (const char c : octets)
    texte.append(QChar(static_cast<char16_t>(
        lexique::UnicodeDe(static_cast<unsigned char>(c)))));
  return texte;
}

std::string Cp1252DeQString(const QString& texte) {
  std::string octets;
  // UCS-4 joins surrogate pairs, so an emoji gives one '?' and not two.
  for (const char32_t point : texte.toUcs4()) octets += lexique::Cp1252De(point);
  return octets;
}

}  // namespace ui
