/*
 * Wraps the core's time formatting for Qt: separators go to Windows-1252 bytes, the core writes
 * the figures, and the result comes back as a QString. SeparateursDe draws the separators from a
 * locale. The two status-line builders take day counts, reduce them to milliseconds themselves,
 * and pick the plain or the chronometer form.
 */
#include "ui/chrono.h"

#include <cassert>

#include "texte/temps.h"
#include "ui/cp1252_qt.h"

namespace ui {

namespace {
texte::TSeparateurs DuCoeur(const TSeparateurs& s) {
  return {Cp1252DeQString(s.Heure), Cp1252DeQString(s.Decimal)};
}
}  // namespace

int64_t Millisecondes(double jours) { return texte::Millisecondes(jours); }

TSeparateurs SeparateursDe(const QLocale& locale) {
  TSeparateurs s{QStringLiteral(":"), locale.decimalPoint()};
  const QString format = locale.timeFormat(QLocale::ShortFormat);
  // Skips to the hours and past them, then gathers what stands before the minutes, without the
  // quotes: "HH:mm" gives ":", "HH 'h' mm" gives " h ".
  qsizetype i = 0;
  while (i < format.size() && format[i] != u'h' && format[i] != u'H') ++i;
  while (i < format.size() && (format[i] == u'h' || format[i] == u'H')) ++i;
  QString entre;
  for (; i < format.size() && format[i] != u'm'; ++i)
    if (format[i] != u'\'') entre += format[i];
  // With no minutes after the hours, or nothing between them, ":" stays.
  if (i < format.size() && !entre.isEmpty()) s.Heure = entre;
  return s;
}

QString HeureMinuteSeconde(int64_t ms, const TSeparateurs& s) {
  return QStringDeCp1252(texte::HeureMinuteSeconde(ms, DuCoeur(s)));
}

QString MinuteSeconde(int64_t ms, const TSeparateurs& s) {
  return QStringDeCp1252(texte::MinuteSeconde(ms, DuCoeur(s)));
}

QString UneDecimale(double x, const TSeparateurs& s) {
  return QStringDeCp1252(texte::UneDecimale(x, DuCoeur(s)));
}

QString TexteChrono(double depuis_texte, const TSeparateurs& s, TFormeDesTemps forme) {
  const int64_t ms = Millisecondes(depuis_texte);
  if (forme == TFormeDesTemps::Chronometre)
    return QStringLiteral("chrono : ") +
           QStringDeCp1252(texte::Chronometre(ms, DuCoeur(s)));
  return QStringLiteral("chrono: ") + HeureMinuteSeconde(ms, s);
}

QString TexteMoyenne(double temps_trouves, double sur_le_mot,
                     double depuis_texte, int nb_trouves,
                     const TSeparateurs& s, TFormeDesTemps forme) {
  assert(nb_trouves > 0);
  // Each part is reduced to one day before the sum: 100,000 + 29,000 ms over 2 forms averages
  // 64,500, written "1:4" or "1:04".
  const int64_t total = Millisecondes(temps_trouves) + Millisecondes(sur_le_mot);
  const int64_t moyenne = total / nb_trouves;
  const bool chronometre = forme == TFormeDesTemps::Chronometre;
  QString texte = QStringLiteral("moy/forme : ") +
                  (chronometre ? QStringDeCp1252(texte::MinuteSecondes(moyenne, DuCoeur(s)))
                               : MinuteSeconde(moyenne, s));
  const int64_t ecoule = Millisecondes(depuis_texte);
  // Guards the division; 3 forms in 90,000 ms give 3 / 1.5 = 2 a minute.
  if (ecoule != 0) {
    const double taux = nb_trouves / (static_cast<double>(ecoule) / 60000.0);
    texte += (chronometre ? QStringLiteral(" ; %1 mots/min.") : QStringLiteral(" %1 mots/min."))
                 .arg(UneDecimale(taux, s));
  }
  return texte;
}

}  // namespace ui
