#include "ui/chrono.h"

#include <cassert>
#include <cmath>

namespace ui {

namespace {
constexpr int64_t kMsParJour = 86400000;
}  // namespace

int64_t Millisecondes(double jours) {
  const double ms = std::round(jours * static_cast<double>(kMsParJour));
  const double reste = std::fmod(ms, static_cast<double>(kMsParJour));
  const auto r = static_cast<int64_t>(reste);
  return r < 0 ? r + kMsParJour : r;
}

TSeparateurs SeparateursDe(const QLocale& locale) {
  TSeparateurs s{QStringLiteral(":"), locale.decimalPoint()};
  const QString format = locale.timeFormat(QLocale::ShortFormat);
  qsizetype i = 0;
  while (i < format.size() && format[i] != u'h' && format[i] != u'H') ++i;
  while (i < format.size() && (format[i] == u'h' || format[i] == u'H')) ++i;
  QString entre;
  for (; i < format.size() && format[i] != u'm'; ++i)
    if (format[i] != u'\'') entre += format[i];
  if (i < format.size() && !entre.isEmpty()) s.Heure = entre;
  return s;
}

QString HeureMinuteSeconde(int64_t ms, const TSeparateurs& s) {
  return QString::number(ms / 3600000) + u' ' + MinuteSeconde(ms, s);
}

QString MinuteSeconde(int64_t ms, const TSeparateurs& s) {
  return QString::number(ms / 60000 % 60) + s.Heure +
         QString::number(ms / 1000 % 60);
}

QString UneDecimale(double x, const TSeparateurs& s) {
  const long long dixiemes = std::llround(x * 10.0);
  const long long entiers = std::llabs(dixiemes) / 10;
  QString texte = dixiemes < 0 ? QStringLiteral("-") : QString();
  return texte + QString::number(entiers) + s.Decimal +
         QString::number(std::llabs(dixiemes) % 10);
}

QString TexteChrono(double depuis_texte, const TSeparateurs& s) {
  return QStringLiteral("chrono: ") +
         HeureMinuteSeconde(Millisecondes(depuis_texte), s);
}

QString TexteMoyenne(double temps_trouves, double sur_le_mot,
                     double depuis_texte, int nb_trouves,
                     const TSeparateurs& s) {
  assert(nb_trouves > 0);
  const int64_t total = Millisecondes(temps_trouves) + Millisecondes(sur_le_mot);
  const int64_t moyenne = total / nb_trouves;
  QString texte = QStringLiteral("moy/forme : ") + MinuteSeconde(moyenne, s);
  const int64_t ecoule = Millisecondes(depuis_texte);
  if (ecoule != 0) {
    const double taux = nb_trouves / (static_cast<double>(ecoule) / 60000.0);
    texte += QStringLiteral(" %1 mots/min.").arg(UneDecimale(taux, s));
  }
  return texte;
}

}  // namespace ui
