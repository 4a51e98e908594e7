/*
 * Shows a sentence as coloured text and paints boxes over its hidden words. Affiche writes the
 * text and notes in lacunes_ the character range of each marked gap; Marques turns those ranges
 * into rectangles from the current layout and scroll position, and paintEvent fills them. No
 * rectangle is stored, so wrapping and scrolling need no update here, but a caller that keeps the
 * result of Marques must ask again after Deplace.
 */
#include "ui/vue_phrase.h"

#include <algorithm>

#include <QAbstractTextDocumentLayout>
#include <QPainter>
#include <QResizeEvent>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>

#include "texte/mots.h"
#include "ui/cp1252_qt.h"

namespace ui {

TVuePhrase::TVuePhrase(QWidget* parent) : QTextEdit(parent) {
  // The text is replaced as a whole by Affiche, so there is no editing history worth keeping.
  document()->setUndoRedoEnabled(false);
  connect(verticalScrollBar(), &QScrollBar::valueChanged, this,
          &TVuePhrase::Deplace);
  connect(horizontalScrollBar(), &QScrollBar::valueChanged, this,
          &TVuePhrase::Deplace);
}

void TVuePhrase::resizeEvent(QResizeEvent* evenement) {
  // The base class lays the document out again for the new width.
  QTextEdit::resizeEvent(evenement);
  // Emitted after the base class has done its work, so that a slot calling Marques gets boxes for
  // the new width.
  emit Deplace();
}

void TVuePhrase::Affiche(const texte::TPhrase* phrase, bool marques,
                         std::string_view marque) {
  // The ranges index the old text and must go before it does: clearing can move the scroll bars,
  // and a slot on Deplace may then call Marques.
  lacunes_.clear();
  clear();
  if (!phrase) return;
  const QPalette& couleurs = palette();
  const QColor police = couleurs.color(QPalette::Text);
  const QColor fond = couleurs.color(QPalette::Base);
  QTextCursor curseur = textCursor();
  // Groups the insertions into one edit, so the document is laid out once at the end instead of
  // after each word.
  curseur.beginEditBlock();
  for (int i = 0; i < phrase->Compte(); ++i) {
    const texte::TMot& mot = phrase->Mot(i);
    QTextCharFormat format;
    format.setForeground(mot.Revele ? police : fond);
    if (!mot.Revele && marques) {
      // The range is read from the cursor on both sides of the insertion and is half-open: a
      // four-letter word inserted at 10 gives 10 to 14. The separators go in afterwards, outside
      // the range.
      const int debut = curseur.position();
      curseur.insertText(QStringDeCp1252(mot.Forme), format);
      lacunes_.push_back({debut, curseur.position()});
      format.setForeground(police);
      curseur.insertText(QStringDeCp1252(mot.Suite), format);
    } else {
      curseur.insertText(QStringDeCp1252(mot.Forme + mot.Suite), format);
    }
  }
  if (!marque.empty()) {
    QTextCharFormat format;
    format.setForeground(police);
    curseur.insertText(QStringDeCp1252(marque), format);
  }
  curseur.endEditBlock();
  setTextCursor(curseur);
  // The boxes are not part of the document, so the whole viewport is redrawn to bring them up to
  // date.
  viewport()->update();
}

// Mixed channel by channel in integers: 48 over 255 gives (48 + 765) / 4 = 203.
QColor TVuePhrase::CouleurMarque() const {
  const QColor accent = palette().color(QPalette::Highlight);
  const QColor fond = palette().color(QPalette::Base);
  // A quarter of the highlight over the window colour.
  auto mele = [](int a, int b) { return (a + 3 * b) / 4; };
  return QColor(mele(accent.red(), fond.red()), mele(accent.green(), fond.green()),
                mele(accent.blue(), fond.blue()));
}

QList<QRect> TVuePhrase::Marques() const {
  QList<QRect> boites;
  const QPointF defilement(horizontalScrollBar()->value(),
                           verticalScrollBar()->value());
  QAbstractTextDocumentLayout* disposition = document()->documentLayout();
  for (const TEtendue& e : lacunes_) {
    // A gap is followed into the next blocks in case its text holds a paragraph break.
    for (QTextBlock bloc = document()->findBlock(e.debut);
         bloc.isValid() && bloc.position() < e.fin; bloc = bloc.next()) {
      const QTextLayout* lignes = bloc.layout();
      if (!lignes) continue;
      const QPointF origine =
          disposition->blockBoundingRect(bloc).topLeft() - defilement;
      // The first line that ends past the gap's start, found by halving:
      // a sentence of thousands of gaps over thousands of lines is drawn
      // without visiting every line for every gap.
      int k = 0;
      for (int n = lignes->lineCount(); n > 0;) {
        const int moitie = n / 2;
        const QTextLine l = lignes->lineAt(k + moitie);
        if (bloc.position() + l.textStart() + l.textLength() <= e.debut) {
          k += moitie + 1;
          n -= moitie + 1;
        } else {
          n = moitie;
        }
      }
      for (; k < lignes->lineCount(); ++k) {
        const QTextLine ligne = lignes->lineAt(k);
        const int debut_ligne = bloc.position() + ligne.textStart();
        if (debut_ligne >= e.fin) break;
        // Keeps the part of the gap on this line: a gap from 10 to 25 over lines starting at 0 and
        // 18 gives 10 to 18, then 18 to 25. An empty part gives no box.
        const int a = std::max(e.debut, debut_ligne);
        const int b = std::min(e.fin, debut_ligne + ligne.textLength());
        if (a >= b) continue;
        // Line layouts count characters from the start of their block, hence the subtraction.
        const qreal x1 = ligne.cursorToX(a - bloc.position());
        const qreal x2 = ligne.cursorToX(b - bloc.position());
        boites << QRectF(origine.x() + x1, origine.y() + ligne.y(), x2 - x1,
                         ligne.height())
                      .toAlignedRect();
      }
    }
  }
  return boites;
}

void TVuePhrase::paintEvent(QPaintEvent* evenement) {
  QTextEdit::paintEvent(evenement);
  if (lacunes_.empty()) return;
  // Over the text: the hidden letters are in the window colour, so the
  // box hides them as well as the window colour did.
  QPainter peintre(viewport());
  const QColor accent = palette().color(QPalette::Highlight);
  for (const QRect& r : Marques()) {
    // One pixel less above and below keeps the boxes of neighbouring lines apart. For a rectangle
    // on rows 10 to 29 the tint covers 11 to 28, and the underline its last two rows, 27 and 28.
    peintre.fillRect(r.adjusted(0, 1, 0, -1), CouleurMarque());
    peintre.fillRect(QRect(r.left(), r.bottom() - 2, r.width(), 2), accent);
  }
}

}  // namespace ui
