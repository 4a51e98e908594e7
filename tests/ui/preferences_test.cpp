// The Préférences: the settings that say what is drilled, the dialog, and
// the window that writes the learner's choice and drills by it at once.

#include "ui/preferences.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QTextEdit>
#include <QtTest>

#include "lexique/fichier.h"
#include "tests/ui/soutien.h"
#include "texte/mots.h"
#include "ui/princ.h"

using texte::TChoix;
using texte::TDensite;

class TestPreferences : public QObject {
  Q_OBJECT

 private slots:
  // Settings to choice: each key read, others left at their defaults,
  // classique turning the capitals off unless the learner says.
  void lecture() {
    const TChoix defaut;
    QCOMPARE(ui::ChoixDesReglages(ui::TReglages::DepuisTexte(""), false), defaut);
    TChoix attendu;
    attendu.Densite = TDensite::UnSurTrois;
    attendu.Pronoms = false;
    attendu.ParticipesEtInfinitifs = false;
    attendu.Groupes[10] = false;  // conjugaison3mixte
    attendu.SansNomsPropres = true;
    QCOMPARE(ui::ChoixDesReglages(
                 ui::TReglages::DepuisTexte("[masquage]\npronoms=0\nparticipes=0\n"
                                            "densite=un-sur-trois\nconjugaison3mixte=0\n"
                                            "jamais_noms_propres=1\nverbes=oui\n"),
                 false),
             attendu);
    QVERIFY(!ui::ChoixDesReglages(ui::TReglages::DepuisTexte(""), true).SansCapitales);
    QVERIFY(ui::ChoixDesReglages(ui::TReglages::DepuisTexte("[masquage]\njamais_capitales=1\n"),
                                 true)
                .SansCapitales);
    // Written back, read back the same.
    std::string ecrit = "[masquage]\n";
    for (const ui::TReglages::TEntree& e : ui::EntreesDuChoix(attendu))
      ecrit += e.Cle + "=" + e.Valeur + "\n";
    QCOMPARE(ui::ChoixDesReglages(ui::TReglages::DepuisTexte(ecrit), true), attendu);
  }

  void dialogue() {
    TChoix choix;
    choix.Densite = TDensite::UnParPhrase;
    choix.Verbes = false;
    choix.Groupes[3] = false;
    const TChoix defaut = TChoix::Classique();
    ui::TPreferences d(choix, defaut);
    QCOMPARE(d.windowTitle(), QStringLiteral("Préférences"));
    QCOMPARE(d.Choix(), choix);
    QVERIFY(!d.Verbes->isChecked());
    QCOMPARE(d.Groupes[3]->text(), QStringLiteral("4e déclinaison"));
    QCOMPARE(d.Densite->count(), 4);
    d.Noms->setChecked(false);
    d.Invariables->setChecked(true);
    d.Densite->setCurrentIndex(1);
    const TChoix lu = d.Choix();
    QVERIFY(!lu.Noms);
    QVERIFY(lu.SansInvariablesFrequents);
    QCOMPARE(lu.Densite, TDensite::UnSurDeux);
    // The defaults button brings back the defaults given.
    auto* boutons = d.findChild<QDialogButtonBox*>(QStringLiteral("Boutons"));
    QVERIFY(boutons);
    boutons->button(QDialogButtonBox::RestoreDefaults)->click();
    QCOMPARE(d.Choix(), defaut);
  }

  // Chosen in the window: written to the learner's file only, applied to
  // the current sentence at once, read again at the next start.
  void fenetre() {
    tests::TDossier d;
    d.EcrisLexique();
    d.Ecris("t.txt", "Puella rosam amat. Rosam puella portat.");
    d.Ecris("tabrin.ini", tests::ReglagesDes({d.Chemin("t.txt")}));
    const std::string installe = lexique::LitFichier(d.Chemin("tabrin.ini"));
    const std::string utilisateur = d.Chemin("conf/tabrin/tabrin.ini");
    auto ouvre = [&](std::optional<TChoix> preferences, tests::TDialoguesTest*& boites) {
      ui::TEnvironnement e;
      e.CheminReglages = d.Chemin("tabrin.ini");
      e.CheminReglagesUtilisateur = utilisateur;
      e.DossierExecutable = d.Chemin("");
      auto dialogues = std::make_unique<tests::TDialoguesTest>();
      dialogues->preferences = std::move(preferences);
      boites = dialogues.get();
      e.Horloge = std::make_unique<tests::THorlogeTest>();
      e.Dialogues = std::move(dialogues);
      return std::make_unique<ui::TForm1>(std::move(e));
    };
    TChoix verbes;
    verbes.Noms = false;
    tests::TDialoguesTest* boites = nullptr;
    {
      auto f = ouvre(verbes, boites);
      QVERIFY(!f->Phrase()->Mot(0).Revele);
      f->Preferences1->trigger();
      QCOMPARE(boites->Textes("erreur"), QStringList{});
      // "Puella rosam amat": only the verb left hidden.
      QVERIFY(f->Phrase()->Mot(0).Revele);
      QVERIFY(f->Phrase()->Mot(1).Revele);
      QVERIFY(!f->Phrase()->Mot(2).Revele);
      QCOMPARE(f->Panneau(2), QStringLiteral("trouvés : 0 (0 sur 1)"));
    }
    QCOMPARE(lexique::LitFichier(d.Chemin("tabrin.ini")), installe);
    QVERIFY(lexique::LitFichier(utilisateur).find("noms=0\n") != std::string::npos);
    // Annuler changes nothing; the next start drills as chosen.
    auto f = ouvre(std::nullopt, boites);
    QCOMPARE(f->Exercice().Choix(), verbes);
    f->Preferences1->trigger();
    const QStringList demandees = boites->Textes(QStringLiteral("preferences"));
    QCOMPARE(demandees.size(), qsizetype{1});
    QCOMPARE(f->Exercice().Choix(), verbes);
    QVERIFY(f->Phrase()->Mot(0).Revele);
  }
};

QTEST_MAIN(TestPreferences)
#include "preferences_test.moc"
