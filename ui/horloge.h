#ifndef UI_HORLOGE_H_
#define UI_HORLOGE_H_

namespace ui {

// The clock of the exercise. A date-time is a double counting days, whose
// fraction is the time of day; durations are differences of two of them.
// Tests hand the window a clock they move by hand.
class THorloge {
 public:
  virtual ~THorloge() = default;
  // The current local date and time.
  virtual double Maintenant() const = 0;
};

// The system's local time, counted in days from 30 December 1899.
class THorlogeSysteme : public THorloge {
 public:
  double Maintenant() const override;
};

}  // namespace ui

#endif  // UI_HORLOGE_H_
