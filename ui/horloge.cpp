/*
 * Reads the system clock as a count of days: 31 December 1899 at 18:00 gives 1 + 64800000 /
 * 86400000 = 1.75.
 */
#include "ui/horloge.h"

#include <QDate>
#include <QDateTime>
#include <QTime>

namespace ui {

double THorlogeSysteme::Maintenant() const {
  // Read once, so that date and time belong to the same instant around midnight.
  const QDateTime maintenant = QDateTime::currentDateTime();
  const double jours =
      static_cast<double>(QDate(1899, 12, 30).daysTo(maintenant.date()));
  return jours + maintenant.time().msecsSinceStartOfDay() / 86400000.0;
}

}  // namespace ui
