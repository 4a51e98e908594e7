#ifndef UI_PREFERENCES_H_
#define UI_PREFERENCES_H_

#include <array>
#include <vector>

#include <QDialog>

#include "texte/masquage.h"
#include "ui/reglages.h"

class QCheckBox;
class QComboBox;

namespace ui {

// What is drilled, read from the settings' section [masquage]: densite
// (tous, un-sur-deux, un-sur-trois, un-par-phrase), noms, adjectifs,
// pronoms, verbes, cas, temps, participes and each group's key
// (texte::kGroupes) at 1 or 0, and jamais_capitales, jamais_noms_propres,
// jamais_invariables at 1 or 0. A key missing or of another value keeps
// its default (texte::TChoix{}), but jamais_capitales, which classique
// turns off.
[[nodiscard]] texte::TChoix ChoixDesReglages(const TReglages& reglages, bool classique);

// The entries that write choix back, every key of the section.
[[nodiscard]] std::vector<TReglages::TEntree> EntreesDuChoix(const texte::TChoix& choix);

// The «Préférences» dialog: what is drilled, in French, with OK, Annuler
// and the button that brings back defaut. Shows a choice and gives back
// the one set.
class TPreferences : public QDialog {
  Q_OBJECT

 public:
  TPreferences(const texte::TChoix& choix, const texte::TChoix& defaut,
               QWidget* parent = nullptr);

  [[nodiscard]] texte::TChoix Choix() const;
  // Sets every control to choix.
  void Montre(const texte::TChoix& choix);

  QComboBox* Densite = nullptr;
  QCheckBox* Noms = nullptr;
  QCheckBox* Adjectifs = nullptr;
  QCheckBox* Pronoms = nullptr;
  QCheckBox* Verbes = nullptr;
  QCheckBox* Cas = nullptr;
  QCheckBox* Temps = nullptr;
  QCheckBox* Participes = nullptr;
  std::array<QCheckBox*, 13> Groupes{};
  QCheckBox* Capitales = nullptr;
  QCheckBox* NomsPropres = nullptr;
  QCheckBox* Invariables = nullptr;
};

}  // namespace ui

#endif  // UI_PREFERENCES_H_
