// The answer box of the main window: presses in the sentence view, keys in
// the box, Tab between the gaps, and the summary at the end of a text.

#include "ui/princ.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include <QFontMetrics>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QStyle>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTimer>

#include "lexique/ULex.h"
#include "morpho/dictionnaire.h"
#include "morpho/frequences.h"
#include "texte/exercice.h"
#include "texte/mots.h"
#include "texte/reponse.h"
#include "texte/suivi.h"
#include "ui/MulotEdt.h"
#include "ui/chrono.h"
#include "ui/cp1252_qt.h"
#include "ui/paradigme.h"
#include "ui/vue_phrase.h"

namespace ui {

namespace {

// Room for the text cursor after the last letter typed.
constexpr int kCurseur = 2;

bool EstLettreAscii(QChar c) {
  const char16_t u = c.unicode();
  return (u >= u'A' && u <= u'Z') || (u >= u'a' && u <= u'z');
}

}  // namespace

void TForm1::EditTexteMouseDown(Qt::MouseButton, Qt::KeyboardModifiers, int x,
                                int y) {
  if (exercice_->Etat() != texte::TEtat::EnCours) return;
  QTextCursor curseur = EditTexte->textCursor();
  const int dernier = std::max(0, EditTexte->document()->characterCount() - 1);
  curseur.setPosition(std::clamp(CarAuPoint(*EditTexte, x, y), 0, dernier));
  EditTexte->setTextCursor(curseur);
  int q = EditTexte->textCursor().position();

  if (exercice_->ChoisitA(q) < 0) {
    // Nothing opened: the keys stay with the open box, which the press
    // would have taken them from.
    if (exercice_->EnReponse()) EditM->setFocus();
    return;
  }
  const QString affiche = EditTexte->toPlainText();
  while (q > 0 && q <= affiche.size() && EstLettreAscii(affiche[q - 1])) --q;
  OuvreLaBoite(q);
}

int TForm1::DebutDuMot(int i) const {
  const texte::TPhrase& phrase = *exercice_->Phrase();
  int n = 0;
  for (int k = 0; k < i; ++k)
    n += static_cast<int>(phrase.Mot(k).Forme.size() + phrase.Mot(k).Suite.size());
  return n;
}

void TForm1::OuvreLaBoite(int q) {
  QTextCursor curseur = EditTexte->textCursor();
  curseur.setPosition(q);
  EditTexte->setTextCursor(curseur);
  index_boite_ = q;

  if (const std::string* essai = exercice_->DerniereErreur()) {
    EditM->setText(QString::fromStdString(*essai));
    EditM->selectAll();
  } else {
    EditM->clear();
  }
  PlaceLaBoite();
  EditM->show();
  EditM->raise();
  EditM->setFocus();

  MontreAide(AideDuMot());
  MemoA->show();
}

QString TForm1::AideDuMot() const {
  const std::string aide = exercice_->Aide(*exercice_->MotCourant());
  // The first line is the form itself, the answer.
  const size_t fin = aide.find('\n');
  return QStringDeCp1252(fin == std::string::npos ? std::string_view()
                                                  : std::string_view(aide).substr(fin + 1));
}

std::vector<std::pair<int, std::string>> TForm1::EntreesDuMot() const {
  std::vector<std::pair<int, std::string>> entrees;
  const texte::TMot* mot = exercice_->MotCourant();
  if (!dictionnaire_ || !mot || !mot->Analyses) return entrees;
  for (int k : dictionnaire_->Ordre(*mot->Analyses)) {
    const morpho::TAnalyse& a = mot->Analyses->Analyse(k);
    const int e = morpho::VedetteDe(a, tables_.Vue().Lexique).Entree;
    if (e < 0 || std::any_of(entrees.begin(), entrees.end(),
                             [e](const auto& x) { return x.first == e; }))
      continue;
    entrees.emplace_back(e, a.Forme);
  }
  return entrees;
}

void TForm1::NoteMotVu(const QString& forme, std::vector<std::pair<int, std::string>> entrees) {
  mot_vu_ = forme;
  entrees_vues_ = std::move(entrees);
  Paradigme1->setEnabled(!classique_ && !entrees_vues_.empty());
}

void TForm1::Paradigme1Click() {
  try {
    if (classique_ || entrees_vues_.empty() || !dictionnaire_) return;
    std::vector<morpho::TParadigme> paradigmes;
    for (const auto& [entree, marque] : entrees_vues_)
      paradigmes.push_back(dictionnaire_->Paradigme(entree, marque));
    if (!fenetre_paradigme_) fenetre_paradigme_ = new TFenetreParadigme(this);
    fenetre_paradigme_->Montre(mot_vu_, paradigmes);
  } catch (const std::exception& e) {
    Signale(e);
  } catch (...) {
    SignaleInconnue();
  }
}

void TForm1::PlaceLaBoite() {
  const texte::TMot* mot = exercice_->MotCourant();
  if (!mot || index_boite_ < 0) return;
  const QPoint pt = PointDuCar(*EditTexte, index_boite_);

  // As wide as the word and two characters more, four characters at the
  // least, but within the view and short of the next word on the line, so
  // it covers no word to its right; the word itself always fits.
  const QFontMetrics mesures(EditM->font());
  const int car = mesures.averageCharWidth();
  const int lettres = mesures.horizontalAdvance(QStringDeCp1252(mot->Forme));
  const int cadre =
      2 * (EditM->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, EditM) + 2);
  const int droite = EditTexte->viewport()->width();
  int limite = droite - pt.x();
  const int index = exercice_->IndexCourant();
  if (index + 1 < exercice_->Phrase()->Compte()) {
    const QPoint suivant = PointDuCar(*EditTexte, DebutDuMot(index + 1));
    if (suivant.y() == pt.y() && suivant.x() > pt.x())
      limite = std::min(limite, suivant.x() - pt.x() - 1);
  }
  int largeur = std::min(std::max(lettres, 4 * car) + 2 * car + cadre,
                         std::max(limite, lettres + cadre));
  const int x = std::max(0, std::min(pt.x(), droite - largeur));
  // What is typed stays in sight: longer than the word, it makes the box
  // grow over the words that follow, up to the view's edge.
  const int tape = mesures.horizontalAdvance(EditM->text());
  if (tape > lettres)
    largeur = std::max(largeur, std::min(tape + cadre + kCurseur, droite - x));
  // Centred on the line, so it reaches the lines around it equally little.
  const int hauteur = EditM->height();
  const int y = pt.y() - (hauteur - EditTexte->fontMetrics().height()) / 2;
  EditM->setGeometry(x, y, largeur, hauteur);
}

void TForm1::FermeLaBoite() {
  // Moved first: hiding the focused box would pass the keyboard on by the
  // focus chain.
  if (EditM->hasFocus()) Panel1->setFocus();
  EditM->hide();
}

bool TForm1::EstTabulation(const QKeyEvent& e, bool& en_avant) {
  if (e.modifiers() & (Qt::ControlModifier | Qt::AltModifier)) return false;
  if (e.key() == Qt::Key_Backtab ||
      (e.key() == Qt::Key_Tab && (e.modifiers() & Qt::ShiftModifier))) {
    en_avant = false;
    return true;
  }
  en_avant = true;
  return e.key() == Qt::Key_Tab;
}

void TForm1::Tabulation(bool en_avant) {
  const int i = exercice_->ChoisitVoisin(en_avant);
  if (i >= 0) OuvreLaBoite(DebutDuMot(i));
}

bool TForm1::EditMKeyDown(int key, Qt::KeyboardModifiers etat) {
  const bool entree = key == Qt::Key_Return || key == Qt::Key_Enter;
  const bool echap = key == Qt::Key_Escape;
  const bool indice = key == Qt::Key_Space && (etat & Qt::ControlModifier);
  if (!entree && !echap && !indice) return false;
  if (!exercice_->EnReponse()) return true;
  const int phrase = exercice_->NumPhrase();
  if (indice) {
    if (const std::optional<texte::TIndice> i =
            exercice_->Indice(EditM->text().toStdString())) {
      EditM->setText(QString::fromStdString(i->Boite));
      EditM->end(false);
      NoteLaReponse(i->Reponse);
    }
    return true;
  }

  QString aide = TexteInstruction();
  // The word's headwords, for the paradigm once it is shown: the sentence
  // may be gone by then.
  const QString forme = QStringDeCp1252(exercice_->MotCourant()->Forme);
  std::vector<std::pair<int, std::string>> entrees = EntreesDuMot();
  if (entree) {
    const QString tape = EditM->text();
    const std::optional<texte::TReponse> r = exercice_->Repond(tape.toStdString());
    NoteLaReponse(r);
    if (r && r->Issue == texte::TIssue::Juste) {
      NoteMotVu(forme, std::move(entrees));
      AfficheTrouves(exercice_->DerniersTrouves());
    } else if (r && !classique_) {
      // What was typed is, and the word's own readings stay below it.
      aide = QString::fromStdString(texte::CeQueLaReponseEst(
                 r->Tapee, exercice_->Tables())) +
             QStringLiteral("\r\n\r\n") + AideDuMot();
    }
  } else {
    const bool oui =
        dialogues_->Confirmation(this, QStringLiteral("afficher la solution ?"));
    // The box ran a nested event loop; the exercise reveals only a word
    // still being answered.
    if (oui) {
      const std::optional<texte::TReponse> r = exercice_->Revele();
      if (r) NoteMotVu(forme, std::move(entrees));
      NoteLaReponse(r);
    } else {
      exercice_->Abandonne();
    }
  }
  FermeLaBoite();
  MontreAide(aide);
  AfficheNumPhrase();
  // A new sentence: its own counts, nothing found in it yet.
  if (!classique_ && exercice_->Etat() == texte::TEtat::EnCours &&
      exercice_->NumPhrase() != phrase)
    AfficheTrouves(exercice_->Trouves());
  PasseLesTextesFinis();
  AffichePhrase();
  return true;
}

QString TForm1::TexteDuBilan() const {
  const TSeparateurs s = SeparateursDe(locale());
  const std::vector<std::string> lignes = exercice_->Bilan(
      (exercice_->EnRevision()
           ? QStringLiteral("Bilan de la séance «\u00A0%1\u00A0»").arg(titre_seance_)
           : QStringLiteral("Bilan du texte «\u00A0%1\u00A0»").arg(nom_courant_))
          .toStdString(),
      {Cp1252DeQString(s.Heure), Cp1252DeQString(s.Decimal)});
  std::string texte;
  for (size_t i = 0; i < lignes.size(); ++i)
    texte += (i > 0 ? "\r\n" : "") + lignes[i];
  return QString::fromStdString(texte);
}

}  // namespace ui
