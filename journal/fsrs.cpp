#include "journal/fsrs.h"

#include <algorithm>
#include <cassert>
#include <cmath>

namespace journal {

namespace {

constexpr double kStabiliteMin = 0.001;
constexpr double kStabiliteMax = 36500;

int Rang(TNote note) { return static_cast<int>(note); }

}  // namespace

TFsrs::TFsrs(const TReglagesFsrs& reglages) : reglages_(reglages) {
  assert(reglages.Retention > 0 && reglages.Retention < 1);
  assert(reglages.IntervalleMax >= 1);
  declin_ = -reglages_.Poids[20];
  facteur_ = std::pow(0.9, 1 / declin_) - 1;
  modulateur_ = (std::pow(reglages_.Retention, 1 / declin_) - 1) / facteur_;
}

double TFsrs::Retenabilite(double jours, double stabilite) const {
  return std::pow(1 + facteur_ * jours / stabilite, declin_);
}

double TFsrs::DifficulteInitiale(TNote note) const {
  const auto& w = reglages_.Poids;
  return w[4] - std::exp((Rang(note) - 1) * w[5]) + 1;
}

TEtatMemoire TFsrs::Suivant(const std::optional<TEtatMemoire>& etat, double r,
                            TNote note) const {
  const auto& w = reglages_.Poids;
  const int g = Rang(note);
  if (!etat)
    return {std::max(w[static_cast<size_t>(g - 1)], 0.1),
            std::clamp(DifficulteInitiale(note), 1.0, 10.0)};
  const double s = etat->Stabilite;
  const double d = etat->Difficulte;

  double stabilite;
  if (note == TNote::Encore) {
    const double oubli = w[11] * std::pow(d, -w[12]) *
                         (std::pow(s + 1, w[13]) - 1) * std::exp((1 - r) * w[14]);
    // Never above what it was before the lapse.
    stabilite = std::min(std::clamp(oubli, kStabiliteMin, kStabiliteMax), s);
  } else {
    const double penalite = note == TNote::Difficile ? w[15] : 1;
    const double bonus = note == TNote::Facile ? w[16] : 1;
    stabilite = std::clamp(
        s * (1 + std::exp(w[8]) * (11 - d) * std::pow(s, -w[9]) *
                     (std::exp((1 - r) * w[10]) - 1) * penalite * bonus),
        kStabiliteMin, kStabiliteMax);
  }

  // Difficulty moves by the grade, less as it nears 10, then reverts a
  // little towards that of a first Easy.
  const double delta = -w[6] * (g - 3);
  const double amortie = d + delta * (10 - d) / 9;
  const double difficulte =
      std::clamp(w[7] * DifficulteInitiale(TNote::Facile) + (1 - w[7]) * amortie, 1.0, 10.0);
  return {stabilite, difficulte};
}

int TFsrs::Intervalle(double stabilite) const {
  const double jours = std::round(stabilite * modulateur_);
  return static_cast<int>(std::min(std::max(1.0, jours),
                                   static_cast<double>(reglages_.IntervalleMax)));
}

TFsrs::TPas TFsrs::Revise(const std::optional<TEtatMemoire>& etat, int jours,
                          TNote note) const {
  assert(jours >= 0);
  const double r = etat ? Retenabilite(jours, etat->Stabilite) : 1;
  // The four grades' intervals are kept in order, a day apart at least, so
  // a better answer never comes back sooner; the maximum still holds after
  // that, so at the maximum several grades share it.
  std::array<int, 4> intervalles{};
  TEtatMemoire choisi;
  for (int g = 1; g <= 4; ++g) {
    const TEtatMemoire e = Suivant(etat, r, static_cast<TNote>(g));
    intervalles[static_cast<size_t>(g - 1)] = Intervalle(e.Stabilite);
    if (g == Rang(note)) choisi = e;
  }
  intervalles[0] = std::min(intervalles[0], intervalles[1]);
  for (size_t i = 1; i < 4; ++i)
    intervalles[i] = std::max(intervalles[i], intervalles[i - 1] + 1);
  return {choisi, std::min(intervalles[static_cast<size_t>(Rang(note) - 1)],
                           reglages_.IntervalleMax)};
}

}  // namespace journal
