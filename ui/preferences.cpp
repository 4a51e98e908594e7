/*
 * Turns the choice of what is drilled into settings entries and back, and lets the learner edit it
 * in a dialog. Two tables tie each density and each boolean member of the choice to its settings
 * key, and both the reading and the writing walk them, so the two directions agree on the keys.
 * The dialog touches no settings: it copies a choice into its controls, and Choix reads the
 * controls into a fresh one. The density table also fills the combo box, whose index is therefore
 * an index into that table.
 */
#include "ui/preferences.h"

#include <string>

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/cp1252_qt.h"

namespace ui {

namespace {

constexpr const char* kSection = "masquage";

struct TDensiteNommee {
  texte::TDensite Densite;
  const char* Cle;
  const char* Libelle;  // UTF-8
};
// The order here is that of the combo box, and Montre and Choix use the row number as its index.
// Rows may move without upsetting saved settings, which hold Cle and not the number; a changed Cle
// would no longer match what is already saved.
const TDensiteNommee kDensites[] = {
    {texte::TDensite::Tous, "tous", "tous les mots à décliner ou à conjuguer"},
    {texte::TDensite::UnSurDeux, "un-sur-deux", "un sur deux"},
    {texte::TDensite::UnSurTrois, "un-sur-trois", "un sur trois"},
    {texte::TDensite::UnParPhrase, "un-par-phrase", "un par phrase"},
};

// The boolean keys of the section, each with its member.
struct TCleBooleenne {
  const char* Cle;
  bool texte::TChoix::*Champ;
};
// A row here covers both reading and writing. The dialog doesn't use this table: a new boolean
// also needs its check box and a line in both Montre and Choix. The group keys share the section,
// so none may equal a key listed here or "densite".
const TCleBooleenne kCles[] = {
    {"noms", &texte::TChoix::Noms},
    {"adjectifs", &texte::TChoix::Adjectifs},
    {"pronoms", &texte::TChoix::Pronoms},
    {"verbes", &texte::TChoix::Verbes},
    {"cas", &texte::TChoix::CasEtNombres},
    {"temps", &texte::TChoix::TempsModesVoix},
    {"participes", &texte::TChoix::ParticipesEtInfinitifs},
    {"jamais_capitales", &texte::TChoix::SansCapitales},
    {"jamais_noms_propres", &texte::TChoix::SansNomsPropres},
    {"jamais_invariables", &texte::TChoix::SansInvariablesFrequents},
};

// The empty default stands for a missing key: like "2" or "oui", it matches neither test, and
// valeur keeps what the caller put there.
void LitBooleen(const TReglages& r, const char* cle, bool& valeur) {
  const std::string v = r.Chaine(kSection, cle, "");
  if (v == "1") valeur = true;
  if (v == "0") valeur = false;
}

}  // namespace

texte::TChoix ChoixDesReglages(const TReglages& reglages, bool classique) {
  texte::TChoix c;
  // Must come before the keys are read, so that an explicit jamais_capitales=1 still wins under
  // classique.
  if (classique) c.SansCapitales = false;
  const std::string densite = reglages.Chaine(kSection, "densite", "");
  for (const TDensiteNommee& d : kDensites)
    if (densite == d.Cle) c.Densite = d.Densite;
  for (const TCleBooleenne& b : kCles) LitBooleen(reglages, b.Cle, c.*b.Champ);
  for (size_t g = 0; g < texte::kGroupes.size(); ++g)
    LitBooleen(reglages, texte::kGroupes[g].Cle, c.Groupes[g]);
  return c;
}

std::vector<TReglages::TEntree> EntreesDuChoix(const texte::TChoix& choix) {
  std::vector<TReglages::TEntree> e;
  // Keys are unique per density, so one entry at most is written; a density without a row in the
  // table would write none.
  for (const TDensiteNommee& d : kDensites)
    if (d.Densite == choix.Densite) e.push_back({kSection, "densite", d.Cle, ""});
  for (const TCleBooleenne& b : kCles)
    e.push_back({kSection, b.Cle, choix.*b.Champ ? "1" : "0", ""});
  for (size_t g = 0; g < texte::kGroupes.size(); ++g)
    e.push_back({kSection, texte::kGroupes[g].Cle, choix.Groupes[g] ? "1" : "0", ""});
  return e;
}

TPreferences::TPreferences(const texte::TChoix& choix, const texte::TChoix& defaut,
                           QWidget* parent)
    : QDialog(parent) {
  setWindowTitle(QStringLiteral("Préférences"));
  auto* colonne = new QVBoxLayout(this);

  auto* caches = new QGroupBox(QStringLiteral("Mots cachés"), this);
  auto* formulaire = new QFormLayout(caches);
  Densite = new QComboBox(caches);
  Densite->setObjectName(QStringLiteral("Densite"));
  for (const TDensiteNommee& d : kDensites) Densite->addItem(QString::fromUtf8(d.Libelle));
  formulaire->addRow(QStringLiteral("&Densité :"), Densite);
  colonne->addWidget(caches);

  auto* rangee = new QHBoxLayout;
  auto* parties = new QGroupBox(QStringLiteral("Parties du discours"), this);
  auto* l_parties = new QVBoxLayout(parties);
  auto* formes = new QGroupBox(QStringLiteral("Formes"), this);
  auto* l_formes = new QVBoxLayout(formes);
  // Makes a check box, names it so that it can be found by object name, and adds it to layout l; p
  // owns it.
  auto case_a = [](const QString& libelle, const char* nom, QLayout* l, QWidget* p) {
    auto* c = new QCheckBox(libelle, p);
    c->setObjectName(QString::fromLatin1(nom));
    l->addWidget(c);
    return c;
  };
  Noms = case_a(QStringLiteral("&Noms"), "Noms", l_parties, parties);
  Adjectifs = case_a(QStringLiteral("&Adjectifs"), "Adjectifs", l_parties, parties);
  Pronoms = case_a(QStringLiteral("&Pronoms"), "Pronoms", l_parties, parties);
  Verbes = case_a(QStringLiteral("&Verbes"), "Verbes", l_parties, parties);
  Cas = case_a(QStringLiteral("&Cas et nombres"), "Cas", l_formes, formes);
  Temps = case_a(QStringLiteral("&Temps, modes et voix"), "Temps", l_formes, formes);
  Participes = case_a(QStringLiteral("Participes et &infinitifs"), "Participes", l_formes, formes);
  // Takes up the height left over, as this column has three boxes beside the four of its
  // neighbour.
  l_formes->addStretch();
  rangee->addWidget(parties);
  rangee->addWidget(formes);
  colonne->addLayout(rangee);

  auto* groupes = new QGroupBox(QStringLiteral("Déclinaisons et conjugaisons"), this);
  auto* grille = new QGridLayout(groupes);
  // Declensions and adjectives on the left, conjugations on the right.
  int gauche = 0, droite = 0;
  // Fills Groupes by position in kGroupes, the index Montre and Choix rely on. The array's size is
  // fixed in the header and Montre uses each of its pointers, so it must change along with
  // kGroupes.
  for (size_t g = 0; g < texte::kGroupes.size(); ++g) {
    const texte::TGroupe& groupe = texte::kGroupes[g];
    QString nom = QStringDeCp1252(groupe.Nom);
    nom[0] = nom[0].toUpper();
    auto* c = new QCheckBox(nom, groupes);
    c->setObjectName(QString::fromLatin1(groupe.Cle));
    // rfind with position 0 tests for a prefix. Each column counts its own rows: two left-hand
    // groups followed by a conjugation land at (0,0), (1,0) and (0,1).
    const bool verbe = std::string(groupe.Cle).rfind("conjugaison", 0) == 0 ||
                       std::string(groupe.Cle) == "irreguliers";
    grille->addWidget(c, verbe ? droite++ : gauche++, verbe ? 1 : 0);
    Groupes[g] = c;
  }
  colonne->addWidget(groupes);

  auto* jamais = new QGroupBox(QStringLiteral("Ne jamais cacher"), this);
  auto* l_jamais = new QVBoxLayout(jamais);
  Capitales = case_a(QStringLiteral("Les chiffres &romains et les mots en capitales"),
                     "Capitales", l_jamais, jamais);
  NomsPropres = case_a(QStringLiteral("Les noms p&ropres"), "NomsPropres", l_jamais, jamais);
  QString exemples;
  for (size_t i = 0; i < 3 && i < texte::InvariablesFrequents().size(); ++i)
    exemples += QStringDeCp1252(texte::InvariablesFrequents()[i]) + QStringLiteral(", ");
  // Each example was added with ", " after it; chopped(2) drops the last one, so "a, b, c, " gives
  // "a, b, c".
  Invariables = case_a(QStringLiteral("Les invariables &fréquents (%1…)").arg(exemples.chopped(2)),
                       "Invariables", l_jamais, jamais);
  colonne->addWidget(jamais);

  auto* boutons = new QDialogButtonBox(
      QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::RestoreDefaults, this);
  boutons->setObjectName(QStringLiteral("Boutons"));
  connect(boutons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(boutons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  // This button neither accepts nor rejects, so it needs its own connection and the dialog stays
  // open. Only the controls change, and Cancel still drops the result. defaut is captured by copy
  // because the click comes after the constructor's reference may have ended.
  connect(boutons->button(QDialogButtonBox::RestoreDefaults), &QPushButton::clicked, this,
          [this, defaut] { Montre(defaut); });
  colonne->addWidget(boutons);

  // Last, since Montre uses every control and the pointers are null until they are built.
  Montre(choix);
}

void TPreferences::Montre(const texte::TChoix& c) {
  for (int i = 0; i < static_cast<int>(std::size(kDensites)); ++i)
    if (kDensites[i].Densite == c.Densite) Densite->setCurrentIndex(i);
  Noms->setChecked(c.Noms);
  Adjectifs->setChecked(c.Adjectifs);
  Pronoms->setChecked(c.Pronoms);
  Verbes->setChecked(c.Verbes);
  Cas->setChecked(c.CasEtNombres);
  Temps->setChecked(c.TempsModesVoix);
  Participes->setChecked(c.ParticipesEtInfinitifs);
  for (size_t g = 0; g < Groupes.size(); ++g) Groupes[g]->setChecked(c.Groupes[g]);
  Capitales->setChecked(c.SansCapitales);
  NomsPropres->setChecked(c.SansNomsPropres);
  Invariables->setChecked(c.SansInvariablesFrequents);
}

texte::TChoix TPreferences::Choix() const {
  texte::TChoix c;
  // currentIndex is -1 when nothing is selected; the first row is then taken instead of reading
  // before the table.
  c.Densite = kDensites[std::max(0, Densite->currentIndex())].Densite;
  c.Noms = Noms->isChecked();
  c.Adjectifs = Adjectifs->isChecked();
  c.Pronoms = Pronoms->isChecked();
  c.Verbes = Verbes->isChecked();
  c.CasEtNombres = Cas->isChecked();
  c.TempsModesVoix = Temps->isChecked();
  c.ParticipesEtInfinitifs = Participes->isChecked();
  for (size_t g = 0; g < Groupes.size(); ++g) c.Groupes[g] = Groupes[g]->isChecked();
  c.SansCapitales = Capitales->isChecked();
  c.SansNomsPropres = NomsPropres->isChecked();
  c.SansInvariablesFrequents = Invariables->isChecked();
  return c;
}

}  // namespace ui
