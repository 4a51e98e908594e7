#ifndef UI_PARADIGME_H_
#define UI_PARADIGME_H_

#include <vector>

#include <QDialog>
#include <QPalette>
#include <QString>

#include "morpho/paradigme.h"

class QTabWidget;

namespace ui {

// The paradigm as rich text for a QTextBrowser: the énoncé and meaning,
// then each table under its title, the cells holding the marked form in
// the palette's highlight colours, the first of them at the anchor
// "marque".
[[nodiscard]] QString HtmlDuParadigme(const morpho::TParadigme& p, const QPalette& palette);

// The window of the paradigms of a word: one tab per headword (no tab bar
// for one), each its tables. Not modal, so the learner may keep it beside
// the drill; Échap or "Fermer" closes it. Its widgets are its children.
class TFenetreParadigme : public QDialog {
  Q_OBJECT

 public:
  explicit TFenetreParadigme(QWidget* parent);

  // Replaces the tabs with the paradigms (in order) and shows the window
  // scrolled to the first marked form. titre names the word.
  void Montre(const QString& titre, const std::vector<morpho::TParadigme>& paradigmes);

  QTabWidget* Onglets = nullptr;
};

}  // namespace ui

#endif  // UI_PARADIGME_H_
