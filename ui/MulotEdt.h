#ifndef UI_MULOTEDT_H_
#define UI_MULOTEDT_H_

#include <QPoint>

class QTextEdit;

namespace ui {

// Point and character conversions in a rich-text view, in the coordinates of
// its viewport (the view's client area) and in character indexes of its
// whole plain text, from 0. Both lay the document out if needed.

// The index of the character under (x, y): on the line nearest to y, the
// character whose cell holds x; left of a line its first character, right
// of it the index just past its last one (so a point beyond the end of the
// text gives the length of the text).
[[nodiscard]] int CarAuPoint(const QTextEdit& vue, int x, int y);

// The top-left corner of the character at index: the left edge of its cell
// and the top of its line. An index past the end gives the corner just
// after the last character. Requires: index >= 0.
[[nodiscard]] QPoint PointDuCar(const QTextEdit& vue, int index);

}  // namespace ui

#endif  // UI_MULOTEDT_H_
