// The analyser on the shipped lexicon against its plain transcription
// (tests/morpho/modele.h), for every distinct word of the Latin texts kept
// beside the source tree: every report mode and the form of every analysis
// must be the same. Skipped when the lexicon was not built or the texts are
// absent.

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "lexique/ULex.h"
#include "lexique/casse.h"
#include "lexique/fichier.h"
#include "morpho/USyntaxe.h"
#include "tests/morpho/modele.h"

namespace morpho {
namespace {

class TSilence : public lexique::TNotification {
 public:
  void Information(const std::string&) override {}
};

// The words as the text model cuts them: runs of ASCII letters.
std::set<std::string> MotsDesTextes(const std::filesystem::path& dossier) {
  std::set<std::string> mots;
  for (const auto& f : std::filesystem::directory_iterator(dossier)) {
    if (f.path().extension() != ".txt") continue;
    std::string mot;
    for (char c : lexique::LitFichier(f.path().string()) + " ") {
      if (lexique::EstLettreAscii(c)) {
        mot += c;
      } else if (!mot.empty()) {
        mots.insert(mot);
        mot.clear();
      }
    }
  }
  return mots;
}

std::vector<std::string> Rapports(const TListeAnalyses* l) {
  std::vector<std::string> r;
  if (!l) return r;
  for (int mode : {0, 1, 2, 3}) {
    for (std::string& ligne : l->Rapport(mode)) r.push_back(std::move(ligne));
    r.emplace_back("--");
  }
  for (int i = 0; i < l->Compte(); ++i) r.push_back(l->Analyse(i).Forme);
  return r;
}

TEST(AnalyseLexiqueLivre, MotsDesTextesCommeLeModele) {
  const std::filesystem::path lexique = TABRIN_LEX_LIVRE;
  const std::filesystem::path textes = TABRIN_TEXTES;
  if (!std::filesystem::is_regular_file(lexique) || !std::filesystem::is_directory(textes))
    GTEST_SKIP() << "lexique livre ou textes absents : " << lexique << ", " << textes;
  lexique::TTablesLexicales t;
  TSilence silence;
  ASSERT_TRUE(lexique::ChargeLexique(lexique.string(), t, silence));
  const std::set<std::string> mots = MotsDesTextes(textes);
  ASSERT_GT(mots.size(), 1000u);
  int trouves = 0;
  for (const std::string& mot : mots) {
    bool trouve, trouve_modele;
    const auto a = AnalyseMot(mot, trouve, t.Vue());
    const auto b = modele::AnalyseMotModele(mot, trouve_modele, t.Vue());
    ASSERT_EQ(trouve, trouve_modele) << mot;
    ASSERT_EQ(Rapports(a.get()), Rapports(b.get())) << mot;
    // The report appended to a buffer is the same lines, each with its LF.
    for (int mode : {0, 1, 2, 3}) {
      std::string attendu = "avant\n", texte = "avant\n";
      if (a) {
        for (const std::string& ligne : a->Rapport(mode)) attendu += ligne + "\n";
        a->AjouteRapport(mode, texte);
      }
      ASSERT_EQ(texte, attendu) << mot << " mode " << mode;
    }
    trouves += trouve;
  }
  // The comparison means something only if the lexicon explains the texts.
  EXPECT_GT(trouves, static_cast<int>(mots.size() * 9 / 10));
}

}  // namespace
}  // namespace morpho
