#ifndef UI_CHRONO_H_
#define UI_CHRONO_H_

#include <cstdint>

#include <QLocale>
#include <QString>

namespace ui {

// Time values of the status line. Date-times and durations are doubles
// counting days; every text uses ASCII digits without leading zeros.

// ms(d): d as whole milliseconds, rounded to the nearest, keeping only its
// part within one day (0 .. 86,399,999, a negative d counted back from the
// next day).
[[nodiscard]] int64_t Millisecondes(double jours);

// The user's separators: between hours, minutes and seconds, and before the
// decimals.
struct TSeparateurs {
  QString Heure;
  QString Decimal;
};
// The time separator is what stands between the hours and the minutes of
// the locale's short time format (":" when it cannot be told); the decimal
// separator is the locale's decimal point.
[[nodiscard]] TSeparateurs SeparateursDe(const QLocale& locale);

// The time of day of ms (milliseconds after midnight) as "h n:s" and "n:s".
[[nodiscard]] QString HeureMinuteSeconde(int64_t ms, const TSeparateurs& s);
[[nodiscard]] QString MinuteSeconde(int64_t ms, const TSeparateurs& s);
// x to the nearest tenth, halves away from zero, one decimal always written.
[[nodiscard]] QString UneDecimale(double x, const TSeparateurs& s);

// How the status line writes its times: as the original drill did
// ("chrono: 0 1:9"), or as a chronometer reads ("chrono : 0:01:09").
enum class TFormeDesTemps { Classique, Chronometre };

// Panel 0: "chrono: " and the time since the text was opened, in the form
// "h n:s"; Chronometre: "chrono : " and "h:mm:ss".
[[nodiscard]] QString TexteChrono(double depuis_texte, const TSeparateurs& s,
                                  TFormeDesTemps forme = TFormeDesTemps::Classique);

// Panel 1: "moy/forme : " and the average time per form found ("n:s"),
// then the rate " %s mots/min."; the rate is left out when ms(depuis_texte)
// is 0. Chronometre: the average as "n:ss", then " ; " and the rate.
// temps_trouves is the time spent on the forms found, sur_le_mot the time
// since the box was opened on the current word. Requires: nb_trouves > 0.
[[nodiscard]] QString TexteMoyenne(double temps_trouves, double sur_le_mot,
                                   double depuis_texte, int nb_trouves,
                                   const TSeparateurs& s,
                                   TFormeDesTemps forme = TFormeDesTemps::Classique);

}  // namespace ui

#endif  // UI_CHRONO_H_
