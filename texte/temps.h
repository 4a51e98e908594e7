#ifndef TEXTE_TEMPS_H_
#define TEXTE_TEMPS_H_

#include <cstdint>
#include <string>

namespace texte {

// The time values of the drill, as the status line writes them.
// Date-times and durations are doubles counting days; every figure uses
// ASCII digits without leading zeros.

// ms(d): d as whole milliseconds, rounded to the nearest, keeping only its
// part within one day (0 .. 86,399,999, a negative d counted back from the
// next day).
[[nodiscard]] int64_t Millisecondes(double jours);

// The user's separators, as system text: between hours, minutes and
// seconds, and before the decimals.
struct TSeparateurs {
  std::string Heure = ":";
  std::string Decimal = ",";
};

// The time of day of ms (milliseconds after midnight) as "h n:s" and "n:s".
[[nodiscard]] std::string HeureMinuteSeconde(int64_t ms, const TSeparateurs& s);
[[nodiscard]] std::string MinuteSeconde(int64_t ms, const TSeparateurs& s);
// The same as a chronometer reads: "h:mm:ss" and "n:ss", minutes after
// hours and seconds always on two digits.
[[nodiscard]] std::string Chronometre(int64_t ms, const TSeparateurs& s);
[[nodiscard]] std::string MinuteSecondes(int64_t ms, const TSeparateurs& s);
// x to the nearest tenth, halves away from zero, one decimal always written.
[[nodiscard]] std::string UneDecimale(double x, const TSeparateurs& s);

}  // namespace texte

#endif  // TEXTE_TEMPS_H_
