#ifndef UI_VUE_PHRASE_H_
#define UI_VUE_PHRASE_H_

#include <string_view>
#include <vector>

#include <QList>
#include <QRect>
#include <QTextEdit>

namespace texte {
class TPhrase;
}  // namespace texte

namespace ui {

// The sentence view: a rich-text view that draws a sentence word by word,
// a shown word in the font colour and a hidden one in the background
// colour. With marks, each hidden word's extent also gets a tinted box,
// one per line it covers, and its trailing separators stay in the font
// colour so the sentence can be read; without, the separators after a
// hidden word are hidden too. Holds no pointer into the sentence: what it
// draws is copied when Affiche runs. GUI thread only.
class TVuePhrase : public QTextEdit {
  Q_OBJECT

 public:
  explicit TVuePhrase(QWidget* parent = nullptr);

  // Replaces the content by phrase (nothing when null), then marque (the
  // mark that ended the sentence, system text) in the font colour.
  void Affiche(const texte::TPhrase* phrase, bool marques,
               std::string_view marque = {});

  // The boxes of the marks, in viewport coordinates, in sentence order;
  // empty without marks.
  [[nodiscard]] QList<QRect> Marques() const;
  // The colour the marks are filled with: the highlight colour made light
  // over the window colour, so it suits light and dark themes alike.
  [[nodiscard]] QColor CouleurMarque() const;

 signals:
  // The text moved within the viewport: the view was resized (the words
  // wrap anew) or scrolled. Whatever stands over a character must follow.
  void Deplace();

 protected:
  void paintEvent(QPaintEvent* evenement) override;
  void resizeEvent(QResizeEvent* evenement) override;

 private:
  struct TEtendue {
    int debut;  // index of the first letter in the view
    int fin;    // index just past the last letter
  };
  std::vector<TEtendue> lacunes_;
};

}  // namespace ui

#endif  // UI_VUE_PHRASE_H_
