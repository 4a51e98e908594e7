// The main window's memory: the journal opened at start-up, each answer
// recorded, texts resumed where the learner stopped, "Textes récents", the
// review of the forms due and the sessions on weak points, the statistics
// window and the export for a teacher.

#include "ui/princ.h"

#include <exception>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QKeySequence>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QSaveFile>
#include <QStringList>
#include <QSplitter>
#include <QStatusBar>
#include <QTimer>

#include "journal/fsrs.h"
#include "journal/journal.h"
#include "journal/seance.h"
#include "journal/statistiques.h"
#include "texte/exercice.h"
#include "texte/mots.h"
#include "ui/cp1252_qt.h"
#include "ui/reglages.h"
#include "ui/statistiques.h"

namespace ui {

namespace {

// Ties the running exercise to journal_, which may be null: the window then still works, and the
// commands that need it answer with a message. RepriseDuJournal registers the open text and goes
// back to its saved place, NoteLaReponse grades and stores an answer and rewrites that place, and
// FinDeLecture stores the totals of a reading. A session takes over the exercise through
// OuvreSeance, and FinDeSeance reopens the file remembered in chemin_avant_seance_. Due cards and
// statistics are reckoned with the same day, given by Aujourdhui.
constexpr int kRecents = 10;

// A number of the settings within [min, max], or defaut when it is absent
// or does not read.
double Nombre(const TReglages& r, const char* section, const char* cle, double defaut,
              double min, double max) {
  const std::string texte = r.Chaine(section, cle, "");
  if (texte.empty()) return defaut;
  char* fin = nullptr;
  const double x = std::strtod(texte.c_str(), &fin);
  // The whole value must be a number: "12abc" stops at the a and gives defaut. The range test is
  // written as a negation so that a NaN, which fails both comparisons, is refused too. With bounds
  // 0.5 and 0.99, a value of 1.2 gives defaut and is not clamped to 0.99.
  if (fin == texte.c_str() || *fin != '\0' || !(x >= min && x <= max)) return defaut;
  return x;
}

}  // namespace

// Needs Fichier1 with its first separator already in place, because "Textes récents" is inserted
// by position: actions 0 to 2 are open, restart and next, and action 3 is the separator it goes in
// front of.
void TForm1::ConstruitMenuRevision() {
  Recents1 = new QMenu(QStringLiteral("&Textes récents"), Fichier1);
  Recents1->setObjectName(QStringLiteral("Recents1"));
  // After "Texte suivant", before the separator.
  Fichier1->insertMenu(Fichier1->actions().at(3), Recents1)
      ->setObjectName(QStringLiteral("Recents1Action"));
  // The list is rebuilt each time the submenu is about to show, so it follows the journal without
  // being updated elsewhere. The exception is caught here because it must not pass through Qt's
  // signal delivery.
  connect(Recents1, &QMenu::aboutToShow, this, [this] {
    try {
      RemplitRecents();
    } catch (const std::exception& e) {
      Signale(e);
    }
  });

  Revision1 = menuBar()->addMenu(QStringLiteral("&Révision"));
  Revision1->setObjectName(QStringLiteral("Revision1"));
  Reviser1 = Revision1->addAction(QStringLiteral("&Réviser les formes dues"));
  Reviser1->setObjectName(QStringLiteral("Reviser1"));
  Reviser1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_R));
  connect(Reviser1, &QAction::triggered, this, &TForm1::Reviser1Click);
  PointsFaibles1 = Revision1->addAction(QStringLiteral("Exercer mes &points faibles"));
  PointsFaibles1->setObjectName(QStringLiteral("PointsFaibles1"));
  connect(PointsFaibles1, &QAction::triggered, this, &TForm1::PointsFaibles1Click);
  Revision1->addSeparator();
  Statistiques1 = Revision1->addAction(QStringLiteral("&Statistiques..."));
  Statistiques1->setObjectName(QStringLiteral("Statistiques1"));
  connect(Statistiques1, &QAction::triggered, this, &TForm1::Statistiques1Click);
  Exporter1 = Revision1->addAction(QStringLiteral("&Exporter les réponses (CSV)..."));
  Exporter1->setObjectName(QStringLiteral("Exporter1"));
  connect(Exporter1, &QAction::triggered, this, &TForm1::Exporter1Click);

  dues_ = new QLabel(statusBar());
  dues_->setObjectName(QStringLiteral("PanneauDues"));
  dues_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  statusBar()->addPermanentWidget(dues_);
}

// The day comes from horloge_, not straight from the system, so it agrees with the times written
// to the journal.
int TForm1::Aujourdhui() const { return journal::Jour(horloge_->Maintenant()); }

// Sets up the scheduler and the session size first, then picks the journal's path in this order:
// chemin_journal_, the entry of the settings, journal_par_defaut_. If none is given, no journal is
// opened.
void TForm1::OuvreLeJournal(const TReglages& reglages) {
  journal::TReglagesFsrs f;
  f.Retention = Nombre(reglages, "revision", "retention", 0.9, 0.5, 0.99);
  f.IntervalleMax =
      static_cast<int>(Nombre(reglages, "revision", "intervalle_max", 36500, 1, 36500));
  fsrs_ = std::make_unique<journal::TFsrs>(f);
  // Upper limit on the forms of one session, used for reviews and for weak points alike. The cast
  // drops decimals, so 20.7 gives 20.
  revision_max_ = static_cast<int>(Nombre(reglages, "revision", "formes", 20, 1, 1000));

  // A relative path lies beside the settings file that gives it, whether
  // the journal is there yet or not: it is made there.
  std::string reglage;
  if (const TReglages::TEntree* e = reglages.Entree("journal", "fichier")) {
    reglage = e->Valeur;
    // The entry's own file decides the folder, and chemin_reglages_ stands in when the entry names
    // none. For example "j.db" read from /home/x/conf/a.ini becomes /home/x/conf/j.db, while a
    // value starting with '/' is kept as it is.
    const std::string& fichier = e->Fichier.empty() ? chemin_reglages_ : e->Fichier;
    if (!reglage.empty() && reglage[0] != '/')
      reglage = (std::filesystem::path(fichier).parent_path() / reglage).string();
  }
  if (chemin_journal_.empty() && reglage.empty() && !journal_par_defaut_) {
    AfficheDues();
    return;
  }
  // Dereferencing journal_par_defaut_ is valid in the last branch: when both strings are empty,
  // the test above has already returned unless a default is set.
  const std::string chemin = !chemin_journal_.empty() ? chemin_journal_
                             : !reglage.empty()       ? reglage
                                                      : *journal_par_defaut_;
  journal::TJournal::TOuverture o = journal::TJournal::Ouvre(chemin, horloge_->Maintenant());
  journal_ = std::move(o.Journal);
  if (!o.Message.empty()) dialogues_->Information(this, QStringDeCp1252(o.Message));
  AfficheDues();
}

// Called after the journal has been written to, so that what it has to say reaches the learner at
// once. An empty message opens no dialog.
void TForm1::MessageDuJournal() {
  if (!journal_) return;
  const std::string message = journal_->PrendsMessage();
  if (!message.empty()) dialogues_->Information(this, QStringDeCp1252(message));
}

// Redraws the due count in the status bar and enables the review command to match: 0 greys it, 3
// shows "à revoir : 3". Without a journal the command keeps its state, and Reviser1Click tests for
// the journal itself.
void TForm1::AfficheDues() {
  if (!dues_) return;
  if (!journal_) {
    dues_->setText(QStringLiteral("sans journal"));
    return;
  }
  const int n = journal_->NombreDeCartesDues(Aujourdhui());
  dues_->setText(n == 0 ? QStringLiteral("rien à revoir")
                        : QStringLiteral("à revoir : %1").arg(n));
  dues_->setToolTip(QStringLiteral("Formes dont la révision est due (Ctrl+R)"));
  Reviser1->setEnabled(n > 0);
}

// Returns the sentence telling the learner where the text resumes, or an empty string when it
// starts at the beginning. The grading state is renewed even without a journal, since
// NoteLaReponse needs notation_ for each text.
QString TForm1::RepriseDuJournal() {
  notation_ = std::make_unique<journal::TNotation>();
  const texte::TTexte* texte = exercice_->Texte();
  // Outside a session there is nothing to go back to. A path left here would make a later
  // FinDeSeance reopen the wrong text.
  if (!exercice_->EnRevision()) chemin_avant_seance_.clear();
  if (!journal_ || !texte || exercice_->EnRevision()) return {};
  const std::string empreinte = journal::EmpreinteDe(texte->Empreinte());
  journal_->OuvreTexte({empreinte, exercice_->Chemin(),
                        Cp1252DeQString(nom_courant_), texte->Compte(),
                        horloge_->Maintenant()});
  MessageDuJournal();
  const std::optional<journal::TProgression> p = journal_->Progression(empreinte);
  // The saved place is used only if it fits the text: in one of 30 sentences, Phrase must be 0 to
  // 29. Sentence 0 with no word found is the same as a fresh start, so nothing is announced.
  if (!p || p->Phrase < 0 || p->Phrase >= texte->Compte() ||
      (p->Phrase == 0 && p->Trouves.empty()))
    return {};
  exercice_->Reprend(p->Phrase, p->Trouves);
  AffichePhrase();
  AfficheNumPhrase();
  const int trouves = exercice_->NbTrouvesPhrase();
  QString mots = trouves == 0   ? QString()
                 : trouves == 1 ? QStringLiteral(", un mot déjà montré")
                                : QStringLiteral(", %1 mots déjà montrés").arg(trouves);
  // Phrase counts from 0 and the message from 1: a saved 4 in a text of 30 sentences, with two
  // words shown, reads "Reprise à la phrase 5 sur 30, 2 mots déjà montrés".
  return QStringLiteral("Reprise à la phrase %1 sur %2%3 ; « Recommencer le texte » "
                        "le reprend du début.")
      .arg(p->Phrase + 1)
      .arg(texte->Compte())
      .arg(mots);
}

// Grades the answer, then stores it with its circumstances. Grading comes before the journal test,
// so notation_ sees the answers even when nothing is recorded. An empty r is ignored.
void TForm1::NoteLaReponse(const std::optional<texte::TReponse>& r) {
  if (!r || !notation_) return;
  const journal::TNotation::TResultat n = notation_->Note(*r);
  if (!journal_) return;
  const texte::TTexte* texte = exercice_->Texte();
  journal::TCirconstances c;
  c.Premiere = n.Premiere;
  c.Revision = exercice_->EnRevision();
  // The sentence is stored with its final mark, so the answer can be read without the text. If the
  // index lies outside the text, TextePhrase stays empty.
  if (texte && r->Phrase >= 0 && r->Phrase < texte->Compte())
    c.TextePhrase = std::string(texte->Phrase(r->Phrase)) +
                    std::string(texte->MarqueFinale(r->Phrase));
  journal_->Enregistre(*r, c, n.Note, *fsrs_);
  // Where the learner stands now, for the next start.
  if (!c.Revision && exercice_->Etat() == texte::TEtat::EnCours && exercice_->Phrase()) {
    // Not done during a session, whose sentences are numbered in its own made-up text and give no
    // place in a file. What is saved is the sentence number and the indices of its revealed words,
    // such as {0, 2}, which RepriseDuJournal later hands to Reprend.
    journal::TProgression p;
    p.Phrase = exercice_->NumPhrase();
    const texte::TPhrase& phrase = *exercice_->Phrase();
    for (int i = 0; i < phrase.Compte(); ++i)
      if (phrase.Mot(i).Revele) p.Trouves.push_back(i);
    journal_->EcritProgression(journal::EmpreinteDe(texte->Empreinte()), p);
  }
  MessageDuJournal();
  if (n.Note) AfficheDues();
}

// Reads the totals from the exercise as it stands, so it must run while the text just read is
// still the open one. Sessions are not counted as readings.
void TForm1::FinDeLecture() {
  const texte::TTexte* texte = exercice_->Texte();
  if (!journal_ || !texte || exercice_->EnRevision()) return;
  const texte::TSuivi& s = exercice_->Suivi();
  // TempsTrouves is a fraction of a day and 86400 turns it into seconds: 0.001 becomes 86.4.
  journal_->FinitLecture(journal::EmpreinteDe(texte->Empreinte()),
                         {exercice_->DebutTexte(), horloge_->Maintenant(), s.NbTrouves(),
                          s.NbReveles(), s.NbErreurs(), exercice_->TempsTrouves() * 86400.0});
  MessageDuJournal();
}

void TForm1::RemplitRecents() {
  Recents1->clear();
  if (!journal_) {
    Recents1->addAction(QStringLiteral("(sans journal)"))->setEnabled(false);
    return;
  }
  const std::vector<journal::TTexteConnu> recents = journal_->TextesRecents(kRecents);
  if (recents.empty()) Recents1->addAction(QStringLiteral("(aucun)"))->setEnabled(false);
  for (size_t i = 0; i < recents.size(); ++i) {
    const std::string chemin = recents[i].Chemin;
    const QString nom = QFile::decodeName(chemin.c_str());
    // The first nine entries get the keys 1 to 9 and the tenth gets 0, which is why kRecents stops
    // at 10. An & in a file name is doubled, or the menu would take it for a shortcut mark.
    QAction* a = Recents1->addAction(
        QStringLiteral("&%1 %2").arg(i + 1 < 10 ? QString::number(i + 1) : QStringLiteral("0"))
            .arg(QFileInfo(nom).fileName().replace(u'&', QStringLiteral("&&"))));
    a->setToolTip(nom);
    a->setStatusTip(nom);
    // The path and name are captured by value, because recents is gone by the time an entry is
    // clicked.
    connect(a, &QAction::triggered, this, [this, chemin, nom] {
      try {
        if (exercice_->EnRevision()) chemin_avant_seance_.clear();
        OuvreFichier(chemin, QStringLiteral("Tabrin - ") + QFileInfo(nom).fileName());
      } catch (const std::exception& e) {
        Signale(e);
      }
    });
  }
}

// Starts a session in place of the current text, which it remembers first. If a session is already
// running, the text remembered is left alone, so the end of the second one still leads back to the
// learner's own file.
void TForm1::OuvreSeance(journal::TSeance seance, const QString& titre) {
  if (!exercice_->EnRevision()) {
    chemin_avant_seance_ = exercice_->Chemin();
    titre_avant_seance_ = titre_;
  }
  auto texte = std::make_unique<texte::TTexte>(texte::TTexte::DepuisPhrases(seance.Phrases));
  exercice_->OuvreRevision(std::move(texte), std::move(seance.Seuls),
                           Cp1252DeQString(titre));
  titre_seance_ = titre;
  TexteOuvert(QStringLiteral("Tabrin - ") + titre);
  PasseLesTextesFinis();
  AffichePhrase();
}

// The order matters: the summary is made while the session is still the open exercise, since
// reopening the former file replaces it. It is then shown again under that file's instruction.
void TForm1::FinDeSeance() {
  Timer->stop();
  FermeLaBoite();
  AffichePhrase();
  const QString bilan = TexteDuBilan();
  MontreAide(bilan);
  DitLaFin(titre_seance_, true);
  AfficheDues();
  // Takes the path and empties the member in one step, so that it serves for one return only. It
  // is empty when no file was open before the session.
  const std::string chemin = std::exchange(chemin_avant_seance_, {});
  texte::TEchec echec;
  if (!chemin.empty() && exercice_->OuvreFichier(chemin, echec)) {
    TexteOuvert(titre_avant_seance_);
  } else {
    if (!chemin.empty()) SignaleEchec(echec, NomDeLEntree(echec));
    // Nothing to go back to: the session's last sentence stays, with its
    // summary below.
    return;
  }
  MontreAide(aide_ + QStringLiteral("\r\n\r\n") + bilan);
}

void TForm1::Reviser1Click() {
  try {
    if (!journal_) {
      dialogues_->Information(this, QStringLiteral("Sans journal, aucune forme n'est à revoir."));
      return;
    }
    // Takes at most revision_max_ of the cards due today.
    journal::TSeance seance =
        journal::SeanceDeRevision(journal_->CartesDues(Aujourdhui(), revision_max_));
    if (seance.Seuls.empty()) {
      dialogues_->Information(this, QStringLiteral("Aucune forme n'est à revoir aujourd'hui."));
      AfficheDues();
      return;
    }
    // Counted before the session is moved into OuvreSeance, after which Seuls can no longer be
    // relied on.
    const int formes = static_cast<int>(seance.Seuls.size());
    OuvreSeance(std::move(seance), QStringLiteral("révision"));
    // What the session is, below the instruction, as for the weak points.
    if (exercice_->EnRevision())
      MontreAide(aide_ + QStringLiteral("\r\n\r\n") +
                 (formes == 1 ? QStringLiteral("Révision : une forme due, dans la phrase où vous "
                                               "l'avez vue en dernier.")
                              : QStringLiteral("Révision : %1 formes dues, les plus en retard "
                                               "d'abord, chacune dans la phrase où vous l'avez "
                                               "vue en dernier.")
                                    .arg(formes)));
  } catch (const std::exception& e) {
    Signale(e);
  } catch (...) {
    SignaleInconnue();
  }
}

void TForm1::PointsFaibles1Click() {
  try {
    if (!journal_) {
      dialogues_->Information(this, QStringLiteral("Sans journal, les points faibles ne sont pas connus."));
      return;
    }
    // Three steps follow: find up to three weakest categories, reread the known texts, and pick
    // from them sentences that exercise those categories. Each step that finds nothing ends with
    // its own message.
    const journal::TStatistiques s = journal::Statistiques(*journal_, Aujourdhui());
    std::vector<journal::TCategorie> faibles;
    QStringList noms;
    for (const journal::TPointFaible& p : journal::PlusFaibles(s, 3)) {
      faibles.push_back(p.Categorie);
      const QString libelle = QStringDeCp1252(p.Categorie.Libelle);
      noms << QStringLiteral("%1 (%2 justes sur %3)")
                  .arg(p.Categorie.Axe == journal::TAxe::Modele
                           ? QStringLiteral("modèle ") + libelle
                           : libelle)
                  .arg(p.Justes)
                  .arg(p.Premieres);
    }
    if (faibles.empty()) {
      dialogues_->Information(
          this, QStringLiteral("Pas encore assez de réponses pour connaître vos points faibles."));
      return;
    }
    // The texts opened, as long as their files still hold what was read.
    std::vector<std::unique_ptr<texte::TTexte>> lus;
    for (const journal::TTexteConnu& t : journal_->TextesRecents(50)) {
      try {
        auto texte = std::make_unique<texte::TTexte>(t.Chemin);
        // A file changed since it was recorded has another fingerprint and is skipped.
        if (journal::EmpreinteDe(texte->Empreinte()) == t.Empreinte) lus.push_back(std::move(texte));
      } catch (const std::exception&) {
        // A text moved or gone is left out.
      }
    }
    // Plain pointers for the call below; lus keeps ownership and must outlive them.
    std::vector<const texte::TTexte*> textes;
    for (const auto& t : lus) textes.push_back(t.get());
    journal::TSeance seance =
        journal::SeanceDePointsFaibles(textes, faibles, tables_.Vue(), revision_max_);
    if (seance.Seuls.empty()) {
      dialogues_->Information(
          this, QStringLiteral("Les textes ouverts n'ont pas de phrase sur vos points faibles."));
      return;
    }
    OuvreSeance(std::move(seance), QStringLiteral("points faibles"));
    // OuvreSeance may come back with the session no longer running, and the list of weak points
    // would then be out of place.
    if (exercice_->EnRevision())
      MontreAide(aide_ + QStringLiteral("\r\n\r\nVos points faibles : ") +
                 noms.join(QStringLiteral(", ")) + QStringLiteral("."));
  } catch (const std::exception& e) {
    Signale(e);
  } catch (...) {
    SignaleInconnue();
  }
}

void TForm1::Statistiques1Click() {
  try {
    if (!journal_) {
      dialogues_->Information(this, QStringLiteral("Sans journal, il n'y a pas de statistiques."));
      return;
    }
    TFenetreStatistiques fenetre(journal::Statistiques(*journal_, Aujourdhui()),
                                 Aujourdhui(), this);
    // The session starts from a timer of 0 ms, once control is back in the event loop, so that it
    // does not open inside the signal of a dialog being closed. Capturing fenetre by reference is
    // sound, as the connection ends with it.
    connect(&fenetre, &TFenetreStatistiques::Exercer, this, [this, &fenetre] {
      fenetre.accept();
      QTimer::singleShot(0, this, &TForm1::PointsFaibles1Click);
    });
    connect(&fenetre, &TFenetreStatistiques::Exporter, this, &TForm1::Exporter1Click);
    fenetre.exec();
  } catch (const std::exception& e) {
    Signale(e);
  } catch (...) {
    SignaleInconnue();
  }
}

void TForm1::Exporter1Click() {
  try {
    if (!journal_) {
      dialogues_->Information(this, QStringLiteral("Sans journal, il n'y a rien à exporter."));
      return;
    }
    const QString choisi = dialogues_->FichierCsv(
        this, QDir::home().filePath(QStringLiteral("tabrin-reponses.csv")));
    if (choisi.isEmpty()) return;
    // The export is built in memory first, so an exception while reading the journal leaves the
    // chosen file untouched.
    std::ostringstream csv;
    const int n = journal::ExporteCsv(*journal_, csv);
    QSaveFile fichier(choisi);
    const std::string octets = csv.str();
    // QSaveFile writes to a temporary file and puts it in place at commit, which is reached only
    // if every byte was written. On failure, a file already there keeps its old content.
    if (!fichier.open(QIODevice::WriteOnly) ||
        fichier.write(octets.data(), static_cast<qint64>(octets.size())) !=
            static_cast<qint64>(octets.size()) ||
        !fichier.commit()) {
      // Both values go into one arg call, so a "%2" inside the path is not taken for a place to
      // fill.
      dialogues_->Erreur(this, QStringLiteral("Le fichier %1 n'a pas pu être écrit :\n%2")
                                   .arg(choisi, fichier.errorString()));
      return;
    }
    dialogues_->Information(this, QStringLiteral("%1 réponses écrites dans %2.").arg(n).arg(choisi));
  } catch (const std::exception& e) {
    Signale(e);
  } catch (...) {
    SignaleInconnue();
  }
}

}  // namespace ui
