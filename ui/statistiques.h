#ifndef UI_STATISTIQUES_H_
#define UI_STATISTIQUES_H_

#include <QDialog>

#include "journal/statistiques.h"

class QTreeWidget;

namespace ui {

// The «Statistiques» window: answers per day over the last 30 days (right,
// wrong and revealed stacked), the rate of right first answers per week,
// the reviews due per day for the next 30 days, and «Mes points faibles»,
// the rate of right first answers by category, worst first, with counts.
// Shows the figures it is given; asks for the weak-points session and the
// export through its signals. Its widgets are Qt children.
class TFenetreStatistiques : public QDialog {
  Q_OBJECT

 public:
  TFenetreStatistiques(const journal::TStatistiques& s, int aujourdhui,
                       QWidget* parent = nullptr);

  // The weak-points list, for the tests.
  QTreeWidget* PointsFaibles = nullptr;

 signals:
  void Exercer();
  void Exporter();
};

}  // namespace ui

#endif  // UI_STATISTIQUES_H_
