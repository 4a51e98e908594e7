/*
 * Turns a set of study figures into a dialog of three bar charts and a tree, all built in the
 * constructor. Each block there fills the bar sets and a list of labels side by side, keeps the
 * highest value where the scale depends on it, and hands them to Graphique, which returns a view
 * ready for the grid. The figures are copied into the widgets and no reference to them is kept, so
 * the window does not follow later changes. Two of the buttons only relay their clicks as the
 * window's signals.
 */
#include "ui/statistiques.h"

#include <algorithm>

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QDate>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QStackedBarSeries>
#include <QTreeWidget>
#include <QValueAxis>
#include <QVBoxLayout>

#include "ui/cp1252_qt.h"

namespace ui {

namespace {

// Days are counted from 30 December 1899 as day 0, so day 2 is 1 January 1900 and day 45000 is 15
// March 2023.
QDate DateDu(int jour) { return QDate(1899, 12, 30).addDays(jour); }

// Padded to two digits, as in 05/03, where Jour gives the shorter 5/3.
QString Date(int jour) { return DateDu(jour).toString(QStringLiteral("dd/MM")); }

QString Jour(int jour) { return DateDu(jour).toString(QStringLiteral("d/M")); }

// A chart of bars, its value axis from 0 to at least 1. Under the bars,
// every label of categories when they are few (debout: written upwards);
// else (a label per day) one in five, on its bar.
QChartView* Graphique(const QString& titre, QAbstractBarSeries* series,
                      const QStringList& categories, double maximum, bool debout) {
  // The chart takes ownership of the series and axes added to it, and the view made below takes
  // the chart. The view itself has no parent until the caller puts it in a layout. The series and
  // an axis must both be in the chart before attachAxis can tie them together.
  auto* chart = new QChart();
  chart->setTitle(titre);
  chart->addSeries(series);
  if (debout) {
    auto* x = new QBarCategoryAxis();
    x->append(categories);
    x->setLabelsAngle(-90);
    chart->addAxis(x, Qt::AlignBottom);
    series->attachAxis(x);
  } else {
    auto* x = new QCategoryAxis();
    // Bars are centred on whole positions from 0, so half a unit is left on both sides: 30 days
    // give -0.5 to 29.5, and the first and last bars are drawn whole.
    x->setRange(-0.5, categories.size() - 0.5);
    x->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    // The position given with a label is the index of its bar: 30 days are labelled at 0, 5, 10,
    // 15, 20 and 25.
    for (int i = 0; i < categories.size(); i += 5) x->append(categories[i], i);
    x->setGridLineVisible(false);
    chart->addAxis(x, Qt::AlignBottom);
    series->attachAxis(x);
  }
  auto* y = new QValueAxis();
  // The floor of 1 keeps the axis from collapsing to an empty range when all the bars are zero.
  y->setRange(0, std::max(1.0, maximum));
  y->setLabelFormat(QStringLiteral("%d"));
  // Works from the range already set, widening it to round tick values, so it must come after
  // setRange.
  y->applyNiceNumbers();
  chart->addAxis(y, Qt::AlignLeft);
  series->attachAxis(y);
  // With a single bar set the title already says what is shown, so the legend appears only for the
  // stacked chart.
  chart->legend()->setVisible(series->count() > 1);
  chart->legend()->setAlignment(Qt::AlignTop);
  chart->setMargins(QMargins(2, 2, 2, 2));
  auto* vue = new QChartView(chart);
  vue->setRenderHint(QPainter::Antialiasing);
  vue->setMinimumSize(380, 240);
  return vue;
}

// Windows-1252 text, decoded where it is shown, in the order of the PointsFaibles arrays. The last
// literal is cut after \xE9 because the "c" that follows is a hexadecimal digit and would be read
// as part of the escape.
const char* const kAxes[journal::kNombreAxes] = {
    "Cas et nombre", "Temps, mode et voix", "Mod\xE8le de d\xE9" "clinaison ou de conjugaison"};

}  // namespace

TFenetreStatistiques::TFenetreStatistiques(const journal::TStatistiques& s, int aujourdhui,
                                           QWidget* parent)
    : QDialog(parent) {
  setWindowTitle(QStringLiteral("Statistiques"));
  setObjectName(QStringLiteral("Statistiques"));
  auto* grille = new QGridLayout();

  {
    auto* justes = new QBarSet(QStringLiteral("justes"));
    auto* fausses = new QBarSet(QStringLiteral("fausses"));
    auto* revelees = new QBarSet(QStringLiteral("révélées"));
    justes->setColor(QColor(0x3a, 0x9a, 0x4a));
    fausses->setColor(QColor(0xc8, 0x3c, 0x32));
    revelees->setColor(QColor(0xe8, 0xa0, 0x30));
    QStringList jours;
    int maximum = 0;
    // One value goes into each set and one label into jours per day, so that index i means the
    // same day in all four.
    for (const journal::TJourReponses& j : s.ParJour) {
      *justes << j.Justes;
      *fausses << j.Fausses;
      *revelees << j.Revelees;
      jours << Jour(j.Jour);
      // The bars are stacked, so the scale must hold their sum: 12 right, 3 wrong and 1 revealed
      // need 16.
      maximum = std::max(maximum, j.Justes + j.Fausses + j.Revelees);
    }
    auto* series = new QStackedBarSeries();
    series->append(justes);
    series->append(fausses);
    series->append(revelees);
    grille->addWidget(Graphique(QStringLiteral("Réponses par jour (30 derniers jours)"), series,
                                jours, maximum, false),
                      0, 0);
  }
  {
    auto* taux = new QBarSet(QStringLiteral("% justes du premier coup"));
    taux->setColor(QColor(0x30, 0x70, 0xc0));
    QStringList semaines;
    // A week without first answers is drawn as 0 rather than divided by zero. The 100.0 keeps the
    // division in floating point: 7 right out of 8 gives 87.5.
    for (const journal::TSemaine& w : s.ParSemaine) {
      *taux << (w.Premieres > 0 ? 100.0 * w.Justes / w.Premieres : 0.0);
      semaines << Date(w.Lundi);
    }
    auto* series = new QBarSeries();
    series->append(taux);
    grille->addWidget(Graphique(QStringLiteral("Justes du premier coup, par semaine (%)"),
                                series, semaines, 100, true),
                      0, 1);
  }
  {
    auto* dues = new QBarSet(QStringLiteral("formes à revoir"));
    dues->setColor(QColor(0x80, 0x50, 0xa0));
    QStringList jours;
    int maximum = 0;
    for (const journal::TJourDues& d : s.Dues) {
      *dues << d.Cartes;
      // Both numbers use the day count of DateDu, so equality is enough to find today.
      jours << (d.Jour == aujourdhui ? QStringLiteral("auj.") : Jour(d.Jour));
      maximum = std::max(maximum, d.Cartes);
    }
    auto* series = new QBarSeries();
    series->append(dues);
    grille->addWidget(Graphique(QStringLiteral("Révisions dues (30 prochains jours)"), series,
                                jours, maximum, false),
                      1, 0);
  }
  {
    auto* cadre = new QWidget();
    auto* pile = new QVBoxLayout(cadre);
    pile->setContentsMargins(0, 0, 0, 0);
    pile->addWidget(new QLabel(QStringLiteral("<b>Mes points faibles</b> (justes du premier coup)")));
    PointsFaibles = new QTreeWidget();
    PointsFaibles->setObjectName(QStringLiteral("PointsFaibles"));
    PointsFaibles->setHeaderLabels(
        {QStringLiteral("Catégorie"), QStringLiteral("Justes"), QStringLiteral("Réponses")});
    PointsFaibles->setRootIsDecorated(true);
    for (int a = 0; a < journal::kNombreAxes; ++a) {
      // Created with the tree as parent, the item is already in the view when it is spanned and
      // expanded below; Qt ignores both calls on an item outside a tree.
      auto* axe = new QTreeWidgetItem(PointsFaibles, {QStringDeCp1252(kAxes[a])});
      for (const journal::TPointFaible& p : s.PointsFaibles[static_cast<size_t>(a)]) {
        // Adding 0.5 before the cast rounds to the nearest whole per cent: a rate of 0.625 gives
        // 62.5, then 63.
        new QTreeWidgetItem(
            axe, {QStringDeCp1252(p.Categorie.Libelle),
                  QStringLiteral("%1 %").arg(static_cast<int>(100 * p.Taux() + 0.5)),
                  QStringLiteral("%1 sur %2").arg(p.Justes).arg(p.Premieres)});
      }
      // The axis's name over the whole row: the first column alone cuts
      // «Modèle de déclinaison ou de conjugaison».
      axe->setFirstColumnSpanned(true);
      axe->setExpanded(true);
    }
    PointsFaibles->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    PointsFaibles->header()->setSectionResizeMode(1, QHeaderView::ResizeToContents);
    PointsFaibles->header()->setSectionResizeMode(2, QHeaderView::ResizeToContents);
    pile->addWidget(PointsFaibles);
    grille->addWidget(cadre, 1, 1);
  }

  auto* boutons = new QDialogButtonBox(QDialogButtonBox::Close);
  QPushButton* exercer =
      boutons->addButton(QStringLiteral("Exercer mes &points faibles"), QDialogButtonBox::ActionRole);
  QPushButton* exporter =
      boutons->addButton(QStringLiteral("E&xporter (CSV)..."), QDialogButtonBox::ActionRole);
  exercer->setObjectName(QStringLiteral("Exercer"));
  exporter->setObjectName(QStringLiteral("Exporter"));
  // Signal to signal: the window does no work itself, and stays open, since buttons with the
  // action role do not close a dialog.
  connect(exercer, &QPushButton::clicked, this, &TFenetreStatistiques::Exercer);
  connect(exporter, &QPushButton::clicked, this, &TFenetreStatistiques::Exporter);
  // The Close button has the reject role, so its click arrives as rejected.
  connect(boutons, &QDialogButtonBox::rejected, this, &QDialog::reject);

  auto* tout = new QVBoxLayout(this);
  tout->addWidget(new QLabel(QStringLiteral("%1 réponses en tout, %2 formes suivies.")
                                 .arg(locale().toString(s.Reponses))
                                 .arg(locale().toString(s.Cartes))));
  // The stretch of 1 gives the spare height to the grid; the line of totals and the buttons keep
  // theirs.
  tout->addLayout(grille, 1);
  tout->addWidget(boutons);
  resize(960, 680);
}

}  // namespace ui
