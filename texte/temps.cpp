/*
 * Reduces day counts to milliseconds within one day, then splits these by integer division into
 * clock figures, so fractions of a second are dropped.
 */
#include "texte/temps.h"

#include <cmath>
#include <cstdlib>

namespace texte {

namespace {
constexpr int64_t kMsParJour = 86400000;
}  // namespace

int64_t Millisecondes(double jours) {
  const double ms = std::round(jours * static_cast<double>(kMsParJour));
  // fmod keeps the sign: -0.25 day leaves -21,600,000, and adding a day gives 64,800,000, or 18 h.
  const double reste = std::fmod(ms, static_cast<double>(kMsParJour));
  const auto r = static_cast<int64_t>(reste);
  return r < 0 ? r + kMsParJour : r;
}

std::string HeureMinuteSeconde(int64_t ms, const TSeparateurs& s) {
  return std::to_string(ms / 3600000) + ' ' + MinuteSeconde(ms, s);
}

std::string MinuteSeconde(int64_t ms, const TSeparateurs& s) {
  return std::to_string(ms / 60000 % 60) + s.Heure +
         std::to_string(ms / 1000 % 60);
}

namespace {
std::string DeuxChiffres(int64_t v) {
  return (v < 10 ? "0" : "") + std::to_string(v);
}
}  // namespace

std::string Chronometre(int64_t ms, const TSeparateurs& s) {
  return std::to_string(ms / 3600000) + s.Heure + DeuxChiffres(ms / 60000 % 60) +
         s.Heure + DeuxChiffres(ms / 1000 % 60);
}

std::string MinuteSecondes(int64_t ms, const TSeparateurs& s) {
  return std::to_string(ms / 60000 % 60) + s.Heure + DeuxChiffres(ms / 1000 % 60);
}

std::string UneDecimale(double x, const TSeparateurs& s) {
  // Rounding before the split lets a carry reach the units: 9.96 gives 100 tenths, so "10" and
  // "0". The sign comes from the rounded value, so -0.04 has no minus.
  const long long dixiemes = std::llround(x * 10.0);
  const long long absolu = std::llabs(dixiemes);
  return std::string(dixiemes < 0 ? "-" : "") + std::to_string(absolu / 10) +
         s.Decimal + std::to_string(absolu % 10);
}

}  // namespace texte
