/*
 * Writes paradigms as HTML and shows them in a window with one tab each. Montre drives the whole
 * path: it discards the old pages, fills new ones from HtmlDuParadigme, measures them to size the
 * window, shows it, and finally scrolls. The HTML and the window share the anchor name "marque",
 * which must stay the same in both. The core's texts are in Windows-1252 and are converted and
 * escaped before they enter the markup.
 */
#include "ui/paradigme.h"

#include <algorithm>

#include <QScreen>

#include <QDialogButtonBox>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTextBrowser>
#include <QTextDocument>
#include <QVBoxLayout>

#include "ui/cp1252_qt.h"

namespace ui {

namespace {

QString Echappe(const std::string& texte) { return QStringDeCp1252(texte).toHtmlEscaped(); }

// The cell's text, the marked form in bold.
QString TexteDeLaCase(const morpho::TCase& c) {
  // Two control characters stand in for the bold tags while the text is escaped, since real tags
  // would come out as visible "&lt;b&gt;". They pass through conversion and escaping unchanged and
  // are swapped for tags afterwards.
  static const std::string debut = "\x01", fin = "\x02";
  QString t = Echappe(morpho::TexteDeCase(c, debut, fin));
  t.replace(QChar(1), QStringLiteral("<b>")).replace(QChar(2), QStringLiteral("</b>"));
  return c.Composee ? QStringLiteral("<i>%1</i>").arg(t) : t;
}

}  // namespace

QString HtmlDuParadigme(const morpho::TParadigme& p, const QPalette& palette) {
  // The colours are written into the HTML as fixed names, so a page keeps those of the palette it
  // was built with.
  const QString fond = palette.color(QPalette::Highlight).name();
  const QString encre = palette.color(QPalette::HighlightedText).name();
  const QString filet = palette.color(QPalette::Mid).name();
  QString h = QStringLiteral("<p style=\"font-size:large\"><b>%1</b>").arg(Echappe(p.Enonce));
  if (!p.Sens.empty()) h += QStringLiteral(" : ") + Echappe(p.Sens);
  h += QStringLiteral("</p>");
  if (p.Tableaux.empty()) h += QStringLiteral("<p><i>mot invariable</i></p>");
  // Set at the first marked cell of the whole paradigm and not reset between tables, so the anchor
  // name occurs at most once.
  bool ancre = false;
  for (const morpho::TTableau& t : p.Tableaux) {
    if (!t.Titre.empty()) h += QStringLiteral("<h4>%1</h4>").arg(Echappe(t.Titre));
    h += QStringLiteral("<table cellspacing=\"0\" cellpadding=\"4\" border=\"1\" "
                        "style=\"border-color:%1; border-style:solid\">")
             .arg(filet);
    // A single column with an empty name needs no heading, so the heading row is left out then, as
    // it is with no columns.
    const bool entetes = t.Colonnes.size() > 1 || (t.Colonnes.size() == 1 && !t.Colonnes[0].empty());
    if (entetes) {
      h += QStringLiteral("<tr><th></th>");
      for (const std::string& c : t.Colonnes) h += QStringLiteral("<th>%1</th>").arg(Echappe(c));
      h += QStringLiteral("</tr>");
    }
    for (size_t l = 0; l < t.Lignes.size(); ++l) {
      h += QStringLiteral("<tr><th align=\"left\">%1</th>").arg(Echappe(t.Lignes[l]));
      // Cases is indexed by row in step with Lignes, so it must hold an entry for each row title.
      for (const morpho::TCase& c : t.Cases[l]) {
        if (c.Marquee.empty()) {
          h += QStringLiteral("<td>%1</td>").arg(TexteDeLaCase(c));
          continue;
        }
        h += QStringLiteral("<td bgcolor=\"%1\" style=\"color:%2\">").arg(fond, encre);
        if (!ancre) h += QStringLiteral("<a name=\"marque\"></a>");
        ancre = true;
        h += TexteDeLaCase(c) + QStringLiteral("</td>");
      }
      h += QStringLiteral("</tr>");
    }
    h += QStringLiteral("</table>");
  }
  return h;
}

TFenetreParadigme::TFenetreParadigme(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("FenetreParadigme"));
  auto* disposition = new QVBoxLayout(this);
  Onglets = new QTabWidget(this);
  Onglets->setObjectName(QStringLiteral("Onglets"));
  Onglets->setTabBarAutoHide(true);
  disposition->addWidget(Onglets);
  auto* boutons = new QDialogButtonBox(QDialogButtonBox::Close, this);
  boutons->button(QDialogButtonBox::Close)->setText(QStringLiteral("&Fermer"));
  // Close has the reject role, so the button box emits rejected and not accepted when it is
  // pressed.
  connect(boutons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  disposition->addWidget(boutons);
}

void TFenetreParadigme::Montre(const QString& titre,
                               const std::vector<morpho::TParadigme>& paradigmes) {
  setWindowTitle(QStringLiteral("Tabrin - paradigme de \u00AB\u00A0%1\u00A0\u00BB").arg(titre));
  // removeTab only detaches a page, so each is deleted by hand; otherwise old pages would pile up
  // as children of the window. Index 0 is used throughout because the remaining tabs move down.
  while (Onglets->count() > 0) {
    QWidget* page = Onglets->widget(0);
    Onglets->removeTab(0);
    delete page;
  }
  for (const morpho::TParadigme& p : paradigmes) {
    auto* page = new QTextBrowser(Onglets);
    page->setOpenLinks(false);
    page->setHtml(HtmlDuParadigme(p, palette()));
    // The tab shows the énoncé up to its first ", ": "bonus, a, um" gives "bonus". Without one,
    // find returns npos and substr keeps the whole text.
    const std::string vedette = p.Enonce.substr(0, p.Enonce.find(", "));
    Onglets->addTab(page, QStringDeCp1252(vedette));
  }
  // As large as the tables need, within the screen.
  qreal largeur = 0, hauteur = 0;
  for (int k = 0; k < Onglets->count(); ++k) {
    // The page's document is laid out to the page's width; a copy, without
    // a width, gives the tables' own.
    const QTextBrowser* page = static_cast<QTextBrowser*>(Onglets->widget(k));
    QTextDocument d;
    // The copy needs the page's font, or its measured size would not match what the page draws.
    d.setDefaultFont(page->font());
    d.setHtml(page->toHtml());
    largeur = std::max(largeur, d.size().width());
    hauteur = std::max(hauteur, d.size().height());
  }
  if (Onglets->count() > 0) {
    const QSize voulue(static_cast<int>(largeur) + 80, static_cast<int>(hauteur) + 120);
    const QSize ecran = screen() ? screen()->availableSize() * 0.9 : QSize(1000, 700);
    // std::clamp requires its lower bound not to exceed the upper one. On a screen 400 wide, 90 %
    // is 360, so std::max raises the upper bound to 420 and the width becomes 420.
    resize(std::clamp(voulue.width(), 420, std::max(420, ecran.width())),
           std::clamp(voulue.height(), 300, std::max(300, ecran.height())));
  }
  show();
  raise();
  activateWindow();
  // Scrolling comes after resizing because the page width decides where lines wrap, and so where
  // the anchor lies. A page with no marked form has no such anchor.
  for (int k = 0; k < Onglets->count(); ++k)
    static_cast<QTextBrowser*>(Onglets->widget(k))->scrollToAnchor(QStringLiteral("marque"));
}

}  // namespace ui
