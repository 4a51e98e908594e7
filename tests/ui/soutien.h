#ifndef TESTS_UI_SOUTIEN_H_
#define TESTS_UI_SOUTIEN_H_

// What the window tests hand the real window: a clock moved by hand,
// scripted answers to its boxes, a tiny lexicon file and small text files
// in a temporary folder.

#include <cstdio>
#include <deque>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <QString>
#include <QTemporaryDir>

#include "lexique/ULex.h"
#include "lexique/flux.h"
#include "ui/dialogues.h"
#include "ui/horloge.h"
#include "ui/princ.h"

namespace tests {

// Starts at noon of an arbitrary day; Avance moves it by milliseconds.
class THorlogeTest : public ui::THorloge {
 public:
  double Maintenant() const override { return maintenant; }
  void Avance(double ms) { maintenant += ms / 86400000.0; }
  double maintenant = 45000.5;
};

// Records every box in order; Confirmation answers from a queue (No when
// empty) and first runs pendant, standing for the events that the real
// box's nested loop would let in; the file dialog answers from fichiers.
class TDialoguesTest : public ui::TDialogues {
 public:
  struct TBoite {
    QString genre;  // "information", "erreur" or "confirmation"
    QString texte;
  };
  void Information(QWidget*, const QString& texte) override {
    boites.push_back({"information", texte});
  }
  void Erreur(QWidget*, const QString& texte) override {
    boites.push_back({"erreur", texte});
  }
  bool Confirmation(QWidget*, const QString& texte) override {
    boites.push_back({"confirmation", texte});
    if (pendant) pendant();
    if (reponses.empty()) return false;
    const bool r = reponses.front();
    reponses.pop_front();
    return r;
  }
  // The file dialog: the next of fichiers, or none chosen.
  QString FichierTexte(QWidget*, const QString& dossier) override {
    boites.push_back({"fichier", dossier});
    return fichiers.isEmpty() ? QString() : fichiers.takeFirst();
  }
  // The save dialog: csv, or none chosen when empty.
  QString FichierCsv(QWidget*, const QString&) override { return csv; }
  // The Préférences dialog: OK with preferences when set, else Annuler.
  bool Preferences(QWidget*, texte::TChoix& choix, const texte::TChoix&) override {
    boites.push_back({"preferences", QString()});
    if (!preferences) return false;
    choix = *preferences;
    return true;
  }
  QStringList Textes(const QString& genre) const {
    QStringList l;
    for (const TBoite& b : boites)
      if (b.genre == genre) l << b.texte;
    return l;
  }

  std::vector<TBoite> boites;
  std::optional<texte::TChoix> preferences;
  std::deque<bool> reponses;
  QStringList fichiers;
  QString csv;
  std::function<void()> pendant;
};

// Model numbers and codes of the tiny lexicon.
constexpr int kUita = 0, kAmo = 17, kInvaria = 30;
constexpr uint32_t kNomSg = 0x41, kAccSg = 0x44;
constexpr uint32_t kInd3Sg = 0x8106040;  // 3e sg present indicative active

// A lexicon file: nouns puella, rosa, uilla (first declension, feminine;
// headword gives the nominative, ending -am the accusative), the verbs amo
// and porto (-at), and the invariable et.
inline std::string OctetsLexique() {
  lexique::TLexique lex;
  auto entree = [&](const char* vedette, int modele, int genre, const char* sens) {
    lex.Ajoute(vedette, std::make_unique<lexique::TDonneesLexicales>(
                            modele, genre, sens, "", ""));
  };
  entree("puella", kUita, 1, "jeune fille");
  entree("rosa", kUita, 1, "rose");
  entree("uilla", kUita, 1, "ferme");
  entree("amo", kAmo, -1, "aimer");
  entree("porto", kAmo, -1, "porter");
  entree("et", kInvaria, -1, "et");
  lexique::TListeDes des;
  auto desinence = [&](const char* envers, lexique::TDef def) {
    des.Ajoute(envers, std::make_unique<lexique::TListeDefs>(
                           lexique::TListeDefs{def}));
  };
  desinence("ma", lexique::TDef(kUita, 1, kAccSg));
  desinence("ta", lexique::TDef(kAmo, 1, kInd3Sg));
  lexique::TListeIrreg irreg;
  lexique::TWriter w;
  lex.Ecris(w);
  des.Ecris(w);
  irreg.Ecris(w);
  return w.Octets();
}

// A temporary folder with files written into it; removed with the object.
class TDossier {
 public:
  TDossier() { dossier_.setAutoRemove(true); }
  std::string Chemin(const std::string& nom) const {
    return dossier_.path().toStdString() + "/" + nom;
  }
  std::string Ecris(const std::string& nom, const std::string& octets) const {
    const std::string chemin = Chemin(nom);
    std::ofstream(chemin, std::ios::binary) << octets;
    return chemin;
  }
  std::string EcrisLexique(const std::string& nom = "dorvantica.lex") const {
    return Ecris(nom, OctetsLexique());
  }

 private:
  QTemporaryDir dossier_;
};

// A window over the folder: its settings tabrin.ini in the folder, which
// also stands for the executable's folder; the clock and boxes stay
// reachable through the pointers.
struct TFenetreTest {
  THorlogeTest* horloge = nullptr;
  TDialoguesTest* dialogues = nullptr;
  std::unique_ptr<ui::TForm1> fenetre;

  // reponses are queued before creation, for boxes asked at creation.
  explicit TFenetreTest(const TDossier& dossier,
                        std::function<void(TDialoguesTest&)> prepare = {},
                        double maintenant = 45000.5) {
    ui::TEnvironnement e;
    e.CheminReglages = dossier.Chemin("tabrin.ini");
    e.DossierExecutable = dossier.Chemin("");
    auto h = std::make_unique<THorlogeTest>();
    h->maintenant = maintenant;
    auto d = std::make_unique<TDialoguesTest>();
    horloge = h.get();
    dialogues = d.get();
    if (prepare) prepare(*d);
    e.Horloge = std::move(h);
    e.Dialogues = std::move(d);
    fenetre = std::make_unique<ui::TForm1>(std::move(e));
  }
  ui::TForm1* operator->() const { return fenetre.get(); }
};

// Settings that list the given files, in order, with keys t1, t2, ...
inline std::string ReglagesDes(const std::vector<std::string>& chemins) {
  std::string s = "[textes]\r\n";
  for (size_t i = 0; i < chemins.size(); ++i)
    s.append("t").append(std::to_string(i + 1)).append("=").append(chemins[i]).append("\r\n");
  return s;
}

}  // namespace tests

#endif  // TESTS_UI_SOUTIEN_H_
