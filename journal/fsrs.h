#ifndef JOURNAL_FSRS_H_
#define JOURNAL_FSRS_H_

#include <array>
#include <optional>

namespace journal {

// The grade of one review, as FSRS numbers them.
enum class TNote : int { Encore = 1, Difficile = 2, Bien = 3, Facile = 4 };

// What the scheduler knows of a card's memory: its stability (the interval,
// in days, after which recall falls to 90 %) and its difficulty (1 to 10).
struct TEtatMemoire {
  double Stabilite = 0;
  double Difficulte = 0;
};

// The settings of the scheduler: its 21 weights, the retention it aims at
// (0 < Retention < 1) and the longest interval it gives, in days (>= 1).
struct TReglagesFsrs {
  static constexpr std::array<double, 21> kPoidsParDefaut = {
      0.212,  1.2931, 2.3065, 8.2956, 6.4133, 0.8334, 3.0194,
      0.001,  1.8722, 0.1666, 0.796,  1.4835, 0.0614, 0.2629,
      1.6483, 0.6014, 1.8729, 0.5425, 0.0912, 0.0658, 0.1542};
  std::array<double, 21> Poids = kPoidsParDefaut;
  double Retention = 0.9;
  int IntervalleMax = 36500;
};

// The FSRS-6 scheduler over whole days: the memory state after a review and
// the interval, in days, before the next one. Reviews come in calendar days
// (0 for a second review on the same day), with no learning steps and no
// random spread of the intervals. Immutable, so usable from any thread.
class TFsrs {
 public:
  // Requires: 0 < reglages.Retention < 1, reglages.IntervalleMax >= 1.
  explicit TFsrs(const TReglagesFsrs& reglages = {});

  struct TPas {
    TEtatMemoire Etat;
    int Intervalle;  // days until the card is due again, >= 1
  };

  // The review of a card graded note, jours days after its last review;
  // etat is empty for a card never reviewed (jours is then not read).
  // Requires: jours >= 0.
  [[nodiscard]] TPas Revise(const std::optional<TEtatMemoire>& etat,
                            int jours, TNote note) const;

  // The probability of recall jours days after a review that left the
  // given stability.
  [[nodiscard]] double Retenabilite(double jours, double stabilite) const;

 private:
  // The state after grade note at retrievability r.
  [[nodiscard]] TEtatMemoire Suivant(const std::optional<TEtatMemoire>& etat,
                                     double r, TNote note) const;
  [[nodiscard]] int Intervalle(double stabilite) const;
  [[nodiscard]] double DifficulteInitiale(TNote note) const;

  TReglagesFsrs reglages_;
  double declin_;     // -w20
  double facteur_;    // 0.9^(1/declin) - 1
  double modulateur_; // interval per day of stability at the aimed retention
};

}  // namespace journal

#endif  // JOURNAL_FSRS_H_
