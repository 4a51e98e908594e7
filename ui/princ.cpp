#include "ui/princ.h"

#include <algorithm>
#include <cstdlib>
#include <exception>
#include <utility>

#include <QAction>
#include <QApplication>
#include <QColor>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPalette>
#include <QPlainTextEdit>
#include <QScreen>
#include <QSplitter>
#include <QStatusBar>
#include <QTextBlock>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QTimer>
#include <QToolButton>

#include "journal/emplacement.h"
#include "journal/fsrs.h"
#include "journal/journal.h"
#include "lexique/ULex.h"
#include "lexique/fichier.h"
#include "morpho/dictionnaire.h"
#include "morpho/frequences.h"
#include "texte/exercice.h"
#include "texte/mots.h"
#include "texte/suivi.h"
#include "ui/MulotEdt.h"
#include "ui/cp1252_qt.h"
#include "ui/paradigme.h"
#include "ui/preferences.h"
#include "ui/reglages.h"
#include "ui/vue_phrase.h"

namespace ui {

namespace {

// The loader's message is a failure of start-up: it goes with the others
// into the one box shown before the window.
class TNotificationFenetre : public lexique::TNotification {
 public:
  TNotificationFenetre(TDialogues& dialogues, QWidget* parent)
      : dialogues_(dialogues), parent_(parent) {}
  void Information(const std::string& message) override {
    dialogues_.Erreur(parent_, QStringDeCp1252(message));
  }
  void InformationAvecCause(const std::string& message,
                            const std::string& cause) override {
    dialogues_.Erreur(parent_, QStringDeCp1252(message + "\n" + cause));
  }

 private:
  TDialogues& dialogues_;
  QWidget* parent_;
};

// Sized in pixels, like the fixed geometry of the layout, so the text keeps its proportion to the
// controls whatever the screen's resolution in points.
QFont PoliceDe(const QWidget& w, int pixels) {
  QFont police = w.font();
  police.setPixelSize(pixels);
  return police;
}

// Minimum widths in pixels of the status panels, by panel index.
constexpr int kLargeurs[4] = {100, 200, 120, 75};

}  // namespace

TEnvironnement EnvironnementDuProgramme() {
  TEnvironnement e;
  e.CheminReglages = CheminReglages(lexique::CheminExecutable());
  e.CheminReglagesUtilisateur = ui::CheminReglagesUtilisateur();
  e.DossierExecutable = lexique::DossierExecutable();
  e.Horloge = std::make_unique<THorlogeSysteme>();
  e.Dialogues = std::make_unique<TDialoguesQt>();
  e.JournalParDefaut =
      journal::CheminDuJournal("", "", std::getenv("XDG_DATA_HOME"), std::getenv("HOME"));
  return e;
}

QString TForm1::TexteInstruction() const {
  const QString consigne = QStringLiteral(
      "Retrouve les mots cachés en cliquant dessus, et en les conjuguant ou "
      "déclinant à la forme indiquée.\r\n");
  if (classique_) return consigne + QStringLiteral("Pour avoir la solution : Echap.");
  return consigne +
         QStringLiteral("Pour avoir la solution : Échap ; une lettre de plus : Ctrl+Espace.");
}

void TForm1::DitLaFin(const QString& nom, bool seance) {
  if (classique_)
    dialogues_->Information(this, QStringLiteral("finis"));
  else if (seance)
    dialogues_->FinDuTexte(this,
                           QStringLiteral("La séance «\u00A0%1\u00A0» est finie.").arg(nom));
  else
    dialogues_->FinDuTexte(this, QStringLiteral("«\u00A0%1\u00A0» est fini.").arg(nom));
}

TForm1::TForm1(QWidget* parent) : TForm1(EnvironnementDuProgramme(), parent) {}

TForm1::TForm1(TEnvironnement environnement, QWidget* parent)
    : QMainWindow(parent),
      horloge_(std::move(environnement.Horloge)),
      dialogues_(std::move(environnement.Dialogues)),
      chemin_reglages_(std::move(environnement.CheminReglages)),
      chemin_reglages_utilisateur_(std::move(environnement.CheminReglagesUtilisateur)),
      dossier_executable_(std::move(environnement.DossierExecutable)),
      textes_donnes_(std::move(environnement.Textes)),
      chemin_journal_(std::move(environnement.Journal)),
      journal_par_defaut_(std::move(environnement.JournalParDefaut)) {
  ConstruitDisposition();
  // The failures of start-up (settings, texts) are gathered and shown in
  // one box before the window, however many there are.
  std::unique_ptr<TDialogues> propres = std::move(dialogues_);
  auto regroupes = std::make_unique<TDialoguesRegroupes>(*propres);
  TDialoguesRegroupes& regroupement = *regroupes;
  dialogues_ = std::move(regroupes);
  try {
    FormCreate();
  } catch (const std::exception& e) {
    Signale(e);
  } catch (...) {
    SignaleInconnue();
  }
  // Whatever stopped the creation, the window has an exercise to ask.
  if (!exercice_) {
    if (!tables_.Lexique) tables_.Lexique = std::make_unique<lexique::TLexique>();
    if (!tables_.ListeDes) tables_.ListeDes = std::make_unique<lexique::TListeDes>();
    if (!tables_.ListeIrreg) tables_.ListeIrreg = std::make_unique<lexique::TListeIrreg>();
    exercice_ = std::make_unique<texte::TExercice>(tables_.Vue(), *horloge_);
  }
  dialogues_.swap(propres);
  try {
    regroupement.Montre(this);
  } catch (...) {
    // A failing box must not stop the window from being created.
  }
}

// Defined here because the header only declares TTexte, TPhrase and TSuivi, and unique_ptr needs
// the complete types to delete them.
TForm1::~TForm1() = default;

void TForm1::ConstruitDisposition() {
  setWindowTitle(QStringLiteral("Form1"));
  setFont(PoliceDe(*this, 11));

  ConstruitMenu();

  Splitter1 = new QSplitter(Qt::Vertical, this);
  Splitter1->setObjectName(QStringLiteral("Splitter1"));
  Splitter1->setHandleWidth(12);
  Splitter1->setChildrenCollapsible(false);
  setCentralWidget(Splitter1);

  Panel1 = new QWidget(Splitter1);
  Panel1->setObjectName(QStringLiteral("Panel1"));
  // Holds the keyboard while the box is closed, so Tab reaches the drill;
  // given it by the window, never by a click, so that a press in the
  // sentence leaves the keys (and the selection) with an open box.
  Panel1->setFocusPolicy(Qt::TabFocus);
  auto* rangee = new QHBoxLayout(Panel1);
  rangee->setContentsMargins(0, 0, 0, 0);
  rangee->setSpacing(0);

  EditTexte = new TVuePhrase(Panel1);
  EditTexte->setObjectName(QStringLiteral("EditTexte"));
  EditTexte->setFrameShape(QFrame::NoFrame);
  EditTexte->setFont(PoliceDe(*this, 19));
  EditTexte->setLineWrapMode(QTextEdit::WidgetWidth);
  EditTexte->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // Read-only and without any mouse or keyboard selection: a selection
  // would paint the hidden words in the highlight colours.
  EditTexte->setReadOnly(true);
  EditTexte->setTextInteractionFlags(Qt::NoTextInteraction);
  EditTexte->setFocusPolicy(Qt::NoFocus);
  EditTexte->setContextMenuPolicy(Qt::NoContextMenu);
  EditTexte->setPlainText(QStringLiteral("EditTexte"));
  EditTexte->viewport()->installEventFilter(this);
  rangee->addWidget(EditTexte, 1);

  Panel2 = new QWidget(Panel1);
  Panel2->setObjectName(QStringLiteral("Panel2"));
  Panel2->setFixedWidth(70);
  Panel2->setAutoFillBackground(true);
  QPalette fond = Panel2->palette();
  fond.setColor(QPalette::Window, fond.color(QPalette::Base));
  Panel2->setPalette(fond);
  rangee->addWidget(Panel2);

  // Not in the layout: moved by hand over the word being answered.
  EditM = new QLineEdit(Panel1);
  EditM->setObjectName(QStringLiteral("EditM"));
  EditM->setFrame(true);
  EditM->setFont(PoliceDe(*this, 19));
  EditM->setText(QStringLiteral("EditM"));
  EditM->setGeometry(304, 59, 121, 30);
  EditM->hide();
  EditM->installEventFilter(this);
  connect(EditM, &QLineEdit::textChanged, this, [this] {
    if (!EditM->isHidden()) PlaceLaBoite();
  });
  connect(EditTexte, &TVuePhrase::Deplace, this, [this] {
    if (!EditM->isHidden()) PlaceLaBoite();
  });

  MemoA = new QPlainTextEdit(Splitter1);
  MemoA->setObjectName(QStringLiteral("MemoA"));
  MemoA->setFrameShape(QFrame::NoFrame);
  MemoA->setFont(PoliceDe(*this, 16));
  MemoA->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  MemoA->setReadOnly(true);
  MemoA->setPlainText(QStringLiteral("MemoA"));
  MemoA->setTabChangesFocus(true);

  Splitter1->addWidget(Panel1);
  Splitter1->addWidget(MemoA);
  Splitter1->setStretchFactor(0, 0);
  Splitter1->setStretchFactor(1, 1);

  Paradigme1 = new QAction(QStringLiteral("&Paradigme (F2)"), this);
  Paradigme1->setObjectName(QStringLiteral("Paradigme1"));
  Paradigme1->setShortcut(Qt::Key_F2);
  Paradigme1->setShortcutContext(Qt::WindowShortcut);
  Paradigme1->setToolTip(
      QStringLiteral("Tableau de flexion du dernier mot trouvé ou révélé"));
  Paradigme1->setEnabled(false);
  addAction(Paradigme1);
  connect(Paradigme1, &QAction::triggered, this, &TForm1::Paradigme1Click);

  const QString textes[4] = {QStringLiteral("chrono"), QStringLiteral("moy"),
                             QStringLiteral("trouvés"), QStringLiteral("phrase")};
  statusBar()->setFixedHeight(30);
  for (int i = 0; i < 4; ++i) {
    auto* panneau = new QLabel(textes[i], statusBar());
    panneau->setObjectName(QStringLiteral("Panneau%1").arg(i));
    panneau->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    panneau->setMinimumWidth(kLargeurs[i]);
    statusBar()->addWidget(panneau);
    panneaux_.push_back(panneau);
  }
  BoutonParadigme = new QToolButton(statusBar());
  BoutonParadigme->setObjectName(QStringLiteral("BoutonParadigme"));
  BoutonParadigme->setDefaultAction(Paradigme1);
  BoutonParadigme->setFocusPolicy(Qt::NoFocus);
  statusBar()->addPermanentWidget(BoutonParadigme);

  Timer = new QTimer(this);
  Timer->setObjectName(QStringLiteral("Timer"));
  Timer->setInterval(1000);
  connect(Timer, &QTimer::timeout, this, &TForm1::TimerTimer);
  Timer->start();

  // 622 x 452 of client area under the menu bar, centred on the desktop.
  resize(622, 452 + menuBar()->sizeHint().height());
  Splitter1->setSizes({193, 217});
  if (const QScreen* ecran = screen())
    move(ecran->availableGeometry().center() - rect().center());
  // Tab is the drill's wherever the keyboard is, once every control exists.
  Panel1->installEventFilter(this);
  MemoA->installEventFilter(this);
  installEventFilter(this);
}

void TForm1::FormCreate() {
  QPalette info = MemoA->palette();
  info.setColor(QPalette::Base, info.color(QPalette::ToolTipBase));
  MemoA->setPalette(info);

  // The settings beside the executable, then the learner's over them.
  auto signale = [this](const TReglages& r, const std::string& chemin) {
    if (!r.Erreur().empty())
      dialogues_->Erreur(
          this, QStringLiteral("Le fichier de réglages n'a pas pu être lu ; les "
                               "réglages par défaut s'appliquent.\n") +
                    QStringDeCp1252(r.Erreur()));
    for (const int ligne : r.LignesTropLongues())
      dialogues_->Erreur(
          this, QStringLiteral("Fichier de réglages %1 : la ligne %2 dépasse %3 "
                               "caractères ; elle est ignorée.")
                    .arg(QStringDeCp1252(chemin))
                    .arg(ligne)
                    .arg(TReglages::LongueurMaximale()));
  };
  TReglages reglages(chemin_reglages_);
  signale(reglages, chemin_reglages_);
  if (!chemin_reglages_utilisateur_.empty()) {
    const TReglages utilisateur(chemin_reglages_utilisateur_);
    signale(utilisateur, chemin_reglages_utilisateur_);
    reglages.Superpose(utilisateur);
  }
  // A relative path is taken from the file that gives it.
  auto depuis = [this](const TReglages::TEntree& e) {
    return CheminDepuisReglages(e.Valeur, e.Fichier.empty() ? chemin_reglages_ : e.Fichier);
  };
  const TReglages::TEntree* lexique_donne = reglages.Entree("lexique", "lexique");
  const std::string chemin_lexique = !lexique_donne || lexique_donne->Valeur.empty()
                                         ? dossier_executable_ + "dorvantica.lex"
                                         : depuis(*lexique_donne);
  TNotificationFenetre notification(*dialogues_, this);
  lexique::ChargeLexique(chemin_lexique, tables_, notification);
  exercice_ = std::make_unique<texte::TExercice>(tables_.Vue(), *horloge_);

  marques_ = reglages.Chaine("affichage", "lacunes", "") != "0";
  classique_ = reglages.Chaine("affichage", "classique", "") == "1";
  // The counts of the headwords lie beside the lexicon; without them the
  // help pane keeps the lexicon's order.
  std::vector<std::string> avertissements;
  morpho::TFrequences frequences =
      morpho::ChargeFrequences(morpho::CheminFrequences(chemin_lexique), avertissements);
  for (const std::string& a : avertissements)
    dialogues_->Erreur(this, QStringLiteral("Fréquences des vedettes : ") + QStringDeCp1252(a));
  dictionnaire_ = std::make_unique<morpho::TDictionnaire>(tables_.Vue(), std::move(frequences));
  // Under classique=1 the help pane and the summary keep the original
  // report.
  if (!classique_) exercice_->DonneDictionnaire(dictionnaire_.get());
  Paradigme1->setVisible(!classique_);
  BoutonParadigme->setVisible(!classique_);
  if (classique_) Exit1->setText(QStringLiteral("&Exit"));
  exercice_->DonneChoix(ChoixDesReglages(reglages, classique_));

  // Paths are kept as they are given: a blank at either end is part of a
  // file name. A relative one may lie beside the settings.
  std::vector<std::string> textes;
  if (textes_donnes_.empty()) {
    for (const TReglages::TEntree& e : reglages.Entrees("textes"))
      textes.push_back(depuis(e));
  } else {
    for (const std::string& chemin : textes_donnes_)
      textes.push_back(CheminDepuisReglages(chemin, chemin_reglages_));
  }
  const bool aucun = textes.empty();
  exercice_->DonneTextes(std::move(textes));

  if (aucun)
    dialogues_->Erreur(
        this, QStringLiteral("Aucun texte n'est indiqué dans la section "
                             "[textes] du fichier de réglages %1.")
                  .arg(QStringDeCp1252(chemin_reglages_)));
  RetablitFenetre(reglages);
  OuvreLeJournal(reglages);
  PremierTexte();
  AffichePhrase();
  MetAJourMenu();
}

const texte::TTexte* TForm1::Texte() const { return exercice_->Texte(); }
const texte::TPhrase* TForm1::Phrase() const { return exercice_->Phrase(); }
const texte::TMot* TForm1::MotCourant() const { return exercice_->MotCourant(); }
double TForm1::DebutTexte() const { return exercice_->DebutTexte(); }
double TForm1::DebutMot() const { return exercice_->DebutMot(); }
double TForm1::TempsTrouves() const { return exercice_->TempsTrouves(); }
int TForm1::NbTrouves() const { return exercice_->NbTrouves(); }
int TForm1::NbTrouvesPhrase() const { return exercice_->NbTrouvesPhrase(); }
const std::vector<std::string>& TForm1::Textes() const { return exercice_->Textes(); }
int TForm1::NumTexte() const { return exercice_->NumTexte(); }
bool TForm1::Fini() const { return exercice_->Fini(); }
const texte::TSuivi* TForm1::Suivi() const { return &exercice_->Suivi(); }

QString TForm1::NomDeLEntree(const texte::TEchec& echec) const {
  if (echec.Entree < 0)
    return QStringLiteral("Le fichier %1").arg(QFile::decodeName(echec.Chemin.c_str()));
  return QStringLiteral("Le texte n° %1 (fichier %2)")
      .arg(echec.Entree + 1)
      .arg(QStringDeCp1252(echec.Chemin));
}

void TForm1::SignaleEchec(const texte::TEchec& echec, const QString& nom) {
  if (echec.Genre == texte::TEchec::TGenre::SansPhrase)
    dialogues_->Erreur(
        this, nom + QStringLiteral(" ") + QStringDeCp1252(texte::kSansPhrase));
  else
    dialogues_->Erreur(this, nom + QStringLiteral(" n'a pas pu être ouvert :\n") +
                                 QStringDeCp1252(echec.Cause));
}

void TForm1::PremierTexte() {
  std::vector<texte::TEchec> echecs;
  const bool ouvert = exercice_->Continue(echecs);
  for (const texte::TEchec& e : echecs) SignaleEchec(e, NomDeLEntree(e));
  if (ouvert)
    TexteOuvert(QStringLiteral("Tabrin - texte n° %1").arg(exercice_->NumTexte() + 1));
  else
    SansTexte();
  PasseLesTextesFinis();
}

void TForm1::TexteOuvert(const QString& titre) {
  FermeLaBoite();
  NoteMotVu({}, {});
  nom_courant_ =
      QFileInfo(QFile::decodeName(exercice_->Chemin().c_str())).fileName();
  texte_ouvert_une_fois_ = true;
  titre_ = titre;
  setWindowTitle(titre);
  AffichePhrase();
  AfficheNumPhrase();
  Timer->start();
  // What the text warns of is said once, below the instruction.
  QString aide = TexteInstruction();
  for (const std::string& a : exercice_->Texte()->Avertissements())
    aide += QStringLiteral("\r\n\r\n") + QStringDeCp1252(a);
  const QString reprise = RepriseDuJournal();
  // Once resumed: the found count is that of the sentence resumed.
  RemetLesPanneaux();
  if (!reprise.isEmpty()) aide += QStringLiteral("\r\n\r\n") + reprise;
  MontreAide(aide);
  MetAJourMenu();
}

void TForm1::SansTexte() {
  FermeLaBoite();
  NoteMotVu({}, {});
  EditTexte->clear();
  setWindowTitle(QStringLiteral("Tabrin"));
  titre_.clear();
  EcritPanneau(0, QStringLiteral("chrono"));
  // No sentence: the counts of the text that went before say nothing any
  // more (the original drill kept them).
  if (!classique_) {
    EcritPanneau(1, QStringLiteral("moy"));
    EcritPanneau(2, QStringLiteral("trouvés"));
    EcritPanneau(3, QStringLiteral("phrase"));
  }
  MontreAide(texte_ouvert_une_fois_
                 ? QStringLiteral("Aucun autre texte n'a pu être ouvert.")
                 : QStringLiteral("Aucun texte n'a pu être ouvert."));
  MetAJourMenu();
}

void TForm1::PasseLesTextesFinis() {
  // The texts passed over for having nothing to drill, named once below
  // what comes next.
  QStringList sans_rien;
  while (exercice_->Etat() == texte::TEtat::TexteFini) {
    if (exercice_->EnRevision()) {
      FinDeSeance();
      // Nothing to go back to: the session stays, finished.
      if (exercice_->EnRevision()) break;
      continue;
    }
    Timer->stop();
    FermeLaBoite();
    AffichePhrase();
    QString bilan;
    if (exercice_->RienAExercer()) {
      // Nothing was asked: no summary and no "finis".
      sans_rien << QStringLiteral("«\u00A0%1\u00A0»").arg(nom_courant_);
      bilan = QStringLiteral("Aucun mot à retrouver dans %1 : aucun de %2 mots n'est à "
                             "décliner ou à conjuguer, d'après le lexique et les préférences.")
                  .arg(sans_rien.join(QStringLiteral(", ")),
                       sans_rien.size() > 1 ? QStringLiteral("leurs") : QStringLiteral("ses"));
    } else {
      sans_rien.clear();
      FinDeLecture();
      bilan = TexteDuBilan();
      MontreAide(bilan);
      DitLaFin(nom_courant_);
    }
    std::vector<texte::TEchec> echecs;
    const bool ouvert = exercice_->Continue(echecs);
    for (const texte::TEchec& e : echecs) SignaleEchec(e, NomDeLEntree(e));
    if (exercice_->Fini()) {
      if (!sans_rien.isEmpty()) MontreAide(bilan);
      break;
    }
    if (ouvert)
      TexteOuvert(QStringLiteral("Tabrin - texte n° %1").arg(exercice_->NumTexte() + 1));
    else
      SansTexte();
    // The summary could not be scrolled behind the box: it stays below
    // what the next text shows, until a word is opened.
    MontreAide(aide_ + QStringLiteral("\r\n\r\n") + bilan);
  }
  MetAJourMenu();
}

void TForm1::AffichePhrase() {
  const texte::TTexte* t = exercice_->Texte();
  // The mark that ended the sentence, after its last word.
  const std::string_view marque =
      classique_ || !t ? std::string_view() : t->MarqueFinale(exercice_->NumPhrase());
  EditTexte->Affiche(exercice_->Phrase(), marques_, marque);
}

void TForm1::MontreAide(const QString& texte) {
  aide_ = texte;
  QString lignes = texte;
  // Pairs go first: replacing a lone "\r" before them would turn "a\r\nb" into "a\n\nb", with a
  // blank line.
  lignes.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  lignes.replace(u'\r', u'\n');
  MemoA->setPlainText(lignes);
}

bool TForm1::eventFilter(QObject* objet, QEvent* evenement) {
  // Nothing of the drill reacts while the window is being created.
  if (!exercice_) return QMainWindow::eventFilter(objet, evenement);
  const QEvent::Type type = evenement->type();
  if (objet == EditTexte->viewport() &&
      (type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick)) {
    const auto* souris = static_cast<QMouseEvent*>(evenement);
    const QPoint point = souris->position().toPoint();
    try {
      EditTexteMouseDown(souris->button(), souris->modifiers(), point.x(),
                         point.y());
    } catch (const std::exception& e) {
      Signale(e);
    } catch (...) {
      SignaleInconnue();
    }
    return true;
  }
  bool en_avant = true;
  if (type == QEvent::KeyPress &&
      (objet == EditM || objet == Panel1 || objet == MemoA || objet == this) &&
      EstTabulation(*static_cast<QKeyEvent*>(evenement), en_avant)) {
    try {
      Tabulation(en_avant);
    } catch (const std::exception& e) {
      Signale(e);
    } catch (...) {
      SignaleInconnue();
    }
    return true;
  }
  // F2 where the shortcut does not reach (a window that the system does
  // not make active, as under a bare X server); a shortcut that fires
  // leaves no key press behind.
  if (type == QEvent::KeyPress &&
      (objet == EditM || objet == Panel1 || objet == MemoA || objet == this) &&
      static_cast<QKeyEvent*>(evenement)->key() == Qt::Key_F2 &&
      static_cast<QKeyEvent*>(evenement)->modifiers() == Qt::NoModifier) {
    if (Paradigme1->isEnabled() && Paradigme1->isVisible()) Paradigme1->trigger();
    return true;
  }
  if (objet == EditM && type == QEvent::KeyPress) {
    const auto* touche = static_cast<QKeyEvent*>(evenement);
    try {
      return EditMKeyDown(touche->key(), touche->modifiers());
    } catch (const std::exception& e) {
      Signale(e);
    } catch (...) {
      SignaleInconnue();
    }
    return true;
  }
  return QMainWindow::eventFilter(objet, evenement);
}

void TForm1::Signale(const std::exception& e) {
  try {
    dialogues_->Erreur(this, QStringDeCp1252(texte::MessageDe(e)));
  } catch (...) {
    // Nothing may leave an event handler, not even a failing message box.
  }
}

// For what is thrown without deriving from std::exception, and so carries no message to show.
void TForm1::SignaleInconnue() {
  try {
    dialogues_->Erreur(this, QStringLiteral("Erreur inattendue."));
  } catch (...) {
  }
}

}  // namespace ui
