/*
 * Converts between points of a text view and character indexes by walking Qt's own layout. Both
 * directions find a block, then a line in it, then a place in that line. Line coordinates are
 * relative to their block and blocks to the document, so each conversion combines the block's
 * origin and the scroll offset.
 */
#include "ui/MulotEdt.h"

#include <algorithm>
#include <cassert>

#include <QAbstractTextDocumentLayout>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextLayout>

namespace ui {

namespace {

// Viewport coordinates to document coordinates and back.
QPointF Decalage(const QTextEdit& vue) {
  // Added to a viewport point to get a document point, subtracted for the way back.
  return QPointF(vue.horizontalScrollBar()->value(),
                 vue.verticalScrollBar()->value());
}

// The block layout of block, laid out, with its origin in the document.
const QTextLayout* Disposition(const QTextEdit& vue, const QTextBlock& bloc,
                               QPointF& origine) {
  QAbstractTextDocumentLayout* disposition = vue.document()->documentLayout();
  // Asked for before the lines are read, since computing the rectangle makes Qt lay the block out.
  origine = disposition->blockBoundingRect(bloc).topLeft();
  return bloc.layout();
}

}  // namespace

int CarAuPoint(const QTextEdit& vue, int x, int y) {
  const QTextDocument& document = *vue.document();
  const QPointF point = QPointF(x, y) + Decalage(vue);
  // The line nearest to the point: the first line whose bottom lies below
  // it, or the very last line.
  QTextBlock trouve;
  int ligne_trouvee = -1;
  for (QTextBlock bloc = document.begin(); bloc.isValid(); bloc = bloc.next()) {
    QPointF origine;
    const QTextLayout* disposition = Disposition(vue, bloc, origine);
    // A block without lines has nothing to hit and must not replace the last usable one.
    if (!disposition || disposition->lineCount() == 0) continue;
    const int n = disposition->lineCount();
    trouve = bloc;
    // Provisional: the last line seen stays chosen when the point is below all the text.
    ligne_trouvee = n - 1;
    bool dessous = false;
    for (int i = 0; i < n; ++i) {
      const QTextLine ligne = disposition->lineAt(i);
      // The test is strict, so a point exactly on a line's bottom edge belongs to the next line. A
      // point above the text satisfies it at the first line.
      if (point.y() < origine.y() + ligne.y() + ligne.height()) {
        ligne_trouvee = i;
        dessous = true;
        break;
      }
    }
    if (dessous) break;
  }
  if (ligne_trouvee < 0) return 0;
  QPointF origine;
  const QTextLayout* disposition = Disposition(vue, trouve, origine);
  const QTextLine ligne = disposition->lineAt(ligne_trouvee);
  // CursorOnCharacter picks the character whose cell holds x, where the default mode would pick
  // the nearest gap between characters.
  const int dans_bloc =
      ligne.xToCursor(point.x() - origine.x(), QTextLine::CursorOnCharacter);
  return trouve.position() + dans_bloc;
}

QPoint PointDuCar(const QTextEdit& vue, int index) {
  assert(index >= 0);
  const QTextDocument& document = *vue.document();
  // characterCount includes the final paragraph separator, so one less is the length of the text,
  // 0 when empty.
  const int dernier = std::max(0, document.characterCount() - 1);
  index = std::min(index, dernier);
  const QTextBlock bloc = document.findBlock(index);
  QPointF origine;
  const QTextLayout* disposition = Disposition(vue, bloc, origine);
  if (!disposition || disposition->lineCount() == 0) return {0, 0};
  const int dans_bloc = index - bloc.position();
  QTextLine ligne = disposition->lineForTextPosition(dans_bloc);
  if (!ligne.isValid()) ligne = disposition->lineAt(disposition->lineCount() - 1);
  const QPointF coin =
      origine + QPointF(ligne.cursorToX(dans_bloc), ligne.y()) - Decalage(vue);
  return coin.toPoint();
}

}  // namespace ui
