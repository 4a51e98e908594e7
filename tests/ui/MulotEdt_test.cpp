// Point and character conversions over a real QTextEdit.

#include "ui/MulotEdt.h"

#include <QFontMetrics>
#include <QScrollBar>
#include <QTextEdit>
#include <QtTest>

using ui::CarAuPoint;
using ui::PointDuCar;

class TestMulotEdt : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<QTextEdit> vue_;
  int hauteur_ = 0;

  void Montre(const QString& texte, int largeur) {
    vue_ = std::make_unique<QTextEdit>();
    QFont police = vue_->font();
    police.setPixelSize(19);
    vue_->setFont(police);
    vue_->setFrameShape(QFrame::NoFrame);
    vue_->setPlainText(texte);
    vue_->resize(largeur, 200);
    vue_->show();
    QVERIFY(QTest::qWaitForWindowExposed(vue_.get()));
    hauteur_ = vue_->fontMetrics().height();
  }

 private slots:
  void cleanup() { vue_.reset(); }

  void allerRetour() {
    const QString texte = QStringLiteral("Arma virumque cano, Troiae qui primus ab oris");
    Montre(texte, 200);  // narrow: the text wraps
    int lignes = 1;
    for (int i = 0; i < texte.size(); ++i) {
      const QPoint coin = PointDuCar(*vue_, i);
      if (i > 0 && coin.y() > PointDuCar(*vue_, i - 1).y()) ++lignes;
      // Inside the cell: the character itself.
      QCOMPARE(CarAuPoint(*vue_, coin.x() + 1, coin.y() + hauteur_ / 2), i);
      // Its corner is where the previous character's cell ends, on a line.
      if (i > 0 && coin.y() == PointDuCar(*vue_, i - 1).y())
        QVERIFY(coin.x() > PointDuCar(*vue_, i - 1).x());
    }
    QVERIFY(lignes >= 2);
  }

  void coinDuPremierCaractere() {
    Montre(QStringLiteral("rosam"), 300);
    const QRect curseur = vue_->cursorRect(vue_->textCursor());
    QCOMPARE(PointDuCar(*vue_, 0), curseur.topLeft());
    const int m = static_cast<int>(vue_->document()->documentMargin());
    QCOMPARE(PointDuCar(*vue_, 0), QPoint(m, m));
  }

  void horsDuTexte() {
    const QString texte = QStringLiteral("Arma virumque cano");
    Montre(texte, 400);
    const QPoint debut = PointDuCar(*vue_, 0);
    // Right of the line, below it, far below: just past the last character.
    QCOMPARE(CarAuPoint(*vue_, 390, debut.y() + 2), texte.size());
    QCOMPARE(CarAuPoint(*vue_, 390, 190), texte.size());
    // Left of the line and above it: the first character.
    QCOMPARE(CarAuPoint(*vue_, 0, debut.y() + 2), 0);
    QCOMPARE(CarAuPoint(*vue_, 5, 0), 0);
    // An index past the end: the corner after the last character.
    QCOMPARE(PointDuCar(*vue_, 500), PointDuCar(*vue_, static_cast<int>(texte.size())));
  }

  void defilement() {
    QString texte;
    for (int i = 0; i < 40; ++i) texte += QStringLiteral("uilla ");
    Montre(texte, 120);
    vue_->resize(120, 60);
    QTest::qWait(0);
    const int i = static_cast<int>(texte.size()) - 3;
    const QPoint avant = PointDuCar(*vue_, i);
    vue_->verticalScrollBar()->setValue(vue_->verticalScrollBar()->maximum());
    const QPoint apres = PointDuCar(*vue_, i);
    QVERIFY(vue_->verticalScrollBar()->value() > 0);
    QCOMPARE(apres.y(), avant.y() - vue_->verticalScrollBar()->value());
    QCOMPARE(CarAuPoint(*vue_, apres.x() + 1, apres.y() + hauteur_ / 2), i);
  }

  void vide() {
    Montre(QString(), 200);
    QCOMPARE(CarAuPoint(*vue_, 50, 50), 0);
    QCOMPARE(PointDuCar(*vue_, 0), PointDuCar(*vue_, 3));
  }
};

QTEST_MAIN(TestMulotEdt)
#include "MulotEdt_test.moc"
