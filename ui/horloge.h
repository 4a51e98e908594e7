#ifndef UI_HORLOGE_H_
#define UI_HORLOGE_H_

#include "texte/exercice.h"

namespace ui {

// The clock of the exercise (texte::THorloge): a date-time is a double
// counting days, whose fraction is the time of day. Tests hand the window a
// clock they move by hand.
using THorloge = texte::THorloge;

// The system's local time, counted in days from 30 December 1899.
class THorlogeSysteme : public THorloge {
 public:
  double Maintenant() const override;
};

}  // namespace ui

#endif  // UI_HORLOGE_H_
