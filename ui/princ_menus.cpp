// The menu "&Fichier" of the main window: open a text, start it again, go
// on to the next one, quit.

#include "ui/princ.h"

#include <exception>
#include <string>
#include <utility>
#include <vector>

#include <QAction>
#include <QFile>
#include <QFileInfo>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>

#include "journal/journal.h"
#include "texte/exercice.h"
#include "texte/mots.h"
#include "ui/cp1252_qt.h"
#include "ui/preferences.h"
#include "ui/reglages.h"

namespace ui {

// Builds the file menu and carries out its commands on exercice_, the exercise shared with the
// rest of the window. The commands that open a text end alike: TexteOuvert takes note of the new
// text, PasseLesTextesFinis runs next, and AffichePhrase draws the sentence last. A failed opening
// is reported through SignaleEchec. ConstruitMenuRevision is called at the end because it inserts
// its submenu by position among the actions added here, so adding or moving an entry before the
// first separator means changing the index it uses.
void TForm1::ConstruitMenu() {
  Fichier1 = menuBar()->addMenu(QStringLiteral("&Fichier"));
  Fichier1->setObjectName(QStringLiteral("Fichier1"));
  Ouvrir1 = Fichier1->addAction(QStringLiteral("&Ouvrir un texte..."));
  Ouvrir1->setObjectName(QStringLiteral("Ouvrir1"));
  Ouvrir1->setShortcut(QKeySequence::Open);
  connect(Ouvrir1, &QAction::triggered, this, &TForm1::Ouvrir1Click);
  Recommencer1 = Fichier1->addAction(QStringLiteral("&Recommencer le texte"));
  Recommencer1->setObjectName(QStringLiteral("Recommencer1"));
  connect(Recommencer1, &QAction::triggered, this, &TForm1::Recommencer1Click);
  Suivant1 = Fichier1->addAction(QStringLiteral("Texte &suivant"));
  Suivant1->setObjectName(QStringLiteral("Suivant1"));
  connect(Suivant1, &QAction::triggered, this, &TForm1::Suivant1Click);
  Fichier1->addSeparator();
  Preferences1 = Fichier1->addAction(QStringLiteral("&Préférences..."));
  Preferences1->setObjectName(QStringLiteral("Preferences1"));
  Preferences1->setShortcut(QKeySequence::Preferences);
  connect(Preferences1, &QAction::triggered, this, &TForm1::Preferences1Click);
  Fichier1->addSeparator();
  // "&Exit" under [affichage] classique=1 (FormCreate).
  Exit1 = Fichier1->addAction(QStringLiteral("&Quitter"));
  Exit1->setObjectName(QStringLiteral("Exit1"));
  connect(Exit1, &QAction::triggered, this, &TForm1::Exit1Click);
  ConstruitMenuRevision();
}

// Restarting needs a text that came from a file and is not offered during a session.
void TForm1::MetAJourMenu() {
  // Called while the window is built, before the exercise exists.
  Recommencer1->setEnabled(exercice_ && !exercice_->Chemin().empty() &&
                           !exercice_->EnRevision());
  // NumTexte counts from 0: with three texts, number 1 leaves the command enabled (2 < 3) and
  // number 2 disables it (3 < 3 is false).
  Suivant1->setEnabled(exercice_ && exercice_->NumTexte() + 1 <
                                        static_cast<int>(exercice_->Textes().size()));
}

void TForm1::Exit1Click() { close(); }

void TForm1::Preferences1Click() {
  try {
    // The answer in progress is given up: the sentence may change under it.
    FermeLaBoite();
    exercice_->Abandonne();
    texte::TChoix choix = exercice_->Choix();
    // The defaults are handed to the dialog beside the current choice. They differ in the classic
    // mode, where SansCapitales is off.
    texte::TChoix defaut;
    if (classique_) defaut.SansCapitales = false;
    if (!dialogues_->Preferences(this, choix, defaut)) return;
    if (chemin_reglages_utilisateur_.empty()) {
      dialogues_->Erreur(this, QStringLiteral("Les préférences valent pour cette fois : aucun "
                                              "dossier de réglages de l'utilisateur n'est "
                                              "connu (HOME n'est pas donné)."));
    } else {
      // An empty cause means the file was written. Otherwise the learner is told why, and the
      // choice is applied below all the same, for this run.
      const std::string cause =
          EcritReglages(chemin_reglages_utilisateur_, EntreesDuChoix(choix));
      if (!cause.empty())
        dialogues_->Erreur(this, QStringLiteral("Les préférences valent pour cette fois ; "
                                                "elles n'ont pas pu être gardées :\n") +
                                     QStringDeCp1252(cause));
    }
    // Noted before DonneChoix, which may move the exercise to another sentence; the number on
    // screen is redrawn only if it did.
    const int phrase = exercice_->NumPhrase();
    exercice_->DonneChoix(choix);
    MontreAide(TexteInstruction());
    if (!classique_ && exercice_->Etat() == texte::TEtat::EnCours)
      AfficheTrouves(exercice_->Trouves());
    if (exercice_->NumPhrase() != phrase) AfficheNumPhrase();
    PasseLesTextesFinis();
    AffichePhrase();
  } catch (const std::exception& e) {
    Signale(e);
  } catch (...) {
    SignaleInconnue();
  }
}

// Common path for the file dialog and for "Textes récents". It catches nothing itself, so its
// callers must hold the try block.
void TForm1::OuvreFichier(const std::string& chemin, const QString& titre) {
  texte::TEchec echec;
  // A file that does not open leaves the current text as it was.
  if (!exercice_->OuvreFichier(chemin, echec)) {
    SignaleEchec(echec, NomDeLEntree(echec));
    return;
  }
  TexteOuvert(titre);
  PasseLesTextesFinis();
  AffichePhrase();
}

void TForm1::Ouvrir1Click() {
  try {
    // From the folder of the current text, where the next ones likely are.
    const std::string& courant = exercice_->Chemin();
    // An empty folder leaves the choice of the starting place to the dialog.
    const QString dossier =
        courant.empty() ? QString()
                        : QFileInfo(QFile::decodeName(courant.c_str())).absolutePath();
    const QString choisi = dialogues_->FichierTexte(this, dossier);
    if (choisi.isEmpty()) return;
    // The name goes back to the bytes of the file system, the form in which the exercise keeps
    // paths; decodeName above does the reverse.
    OuvreFichier(QFile::encodeName(choisi).toStdString(),
                 QStringLiteral("Tabrin - ") + QFileInfo(choisi).fileName());
  } catch (const std::exception& e) {
    Signale(e);
  } catch (...) {
    SignaleInconnue();
  }
}

// Reloads the current file and forgets the place saved for it. The text is reopened first, so if
// that fails the journal still holds the place.
void TForm1::Recommencer1Click() {
  try {
    if (exercice_->Chemin().empty()) return;
    texte::TEchec echec;
    if (!exercice_->Recommence(echec)) {
      SignaleEchec(echec, NomDeLEntree(echec));
      return;
    }
    // The journal keeps the answers and readings, only the place goes.
    if (journal_) {
      // Done before TexteOuvert, so that a resume from the journal does not bring the learner back
      // to the old sentence.
      journal_->Recommence(journal::EmpreinteDe(exercice_->Texte()->Empreinte()));
      MessageDuJournal();
    }
    // The text is the same one, so the window keeps its title.
    TexteOuvert(titre_);
    PasseLesTextesFinis();
    AffichePhrase();
  } catch (const std::exception& e) {
    Signale(e);
  } catch (...) {
    SignaleInconnue();
  }
}

void TForm1::Suivant1Click() {
  try {
    // The first of the following entries that opens; when none does, the
    // current text stays.
    std::vector<texte::TEchec> echecs;
    const bool ouvert = exercice_->OuvreSuivante(echecs);
    // Entries that failed are reported even when a later one opened, so the learner knows why some
    // were skipped.
    for (const texte::TEchec& e : echecs) SignaleEchec(e, NomDeLEntree(e));
    if (ouvert) {
      // The title counts from 1: the second entry has NumTexte 1 and shows "texte n° 2".
      TexteOuvert(QStringLiteral("Tabrin - texte n° %1").arg(exercice_->NumTexte() + 1));
      PasseLesTextesFinis();
      AffichePhrase();
    }
    // Refreshed whether or not a text opened, so the command is greyed once no entry follows.
    MetAJourMenu();
  } catch (const std::exception& e) {
    Signale(e);
  } catch (...) {
    SignaleInconnue();
  }
}

}  // namespace ui
