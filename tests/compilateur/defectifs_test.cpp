// The words that lack some forms of their model: the cells taken out of a
// reading, and the three kinds of words compiled from small sources.

#include "compilateur/defectifs.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "compilateur/compilateur.h"
#include "lexique/ULex.h"
#include "lexique/cp1252.h"
#include "morpho/USyntaxe.h"

namespace compilateur {
namespace {

namespace fs = std::filesystem;

// A lacune takes out the cells it names and leaves the others as disjoint
// blocks; a reading without a term of a group it states keeps all.
TEST(SansLacunes, CellulesRetirees) {
  constexpr uint32_t nom = 0x1, voc = 0x2, acc = 0x4, sg = 0x40, pl = 0x80, p1 = 0x800,
                     p2 = 0x1000, p3 = 0x2000, pres = 0x4000, ind = 0x100000, imp = 0x400000,
                     inf = 0x800000, part = 0x1000000, act = 0x8000000, pass = 0x10000000,
                     comp = 0x40000000, sup = 0x80000000;
  struct Cas {
    uint32_t code;
    std::vector<uint32_t> lacunes, restes;
  } cas[] = {
      {nom | voc | acc | pl, {pl}, {}},
      {nom | voc | acc | sg | pl, {pl}, {nom | voc | acc | sg}},
      {nom | voc | acc | sg, {acc | voc}, {nom | sg}},
      {p2 | p3 | sg | imp | act, {p1 | p2, imp}, {}},
      {p2 | sg | pres | ind | pass, {p1 | p2}, {}},
      {p3 | sg | pres | ind | pass, {ind | inf | pass}, {}},
      {p3 | sg | pres | ind | act, {ind | inf | pass}, {p3 | sg | pres | ind | act}},
      {nom | sg | part | pass, {ind | inf | pass}, {nom | sg | part | pass}},
      {inf | pres | act | pass, {ind | inf | pass}, {inf | pres | act}},
      {acc | sg | comp, {comp | sup}, {}},
      {acc | sg, {comp | sup}, {acc | sg}},
      // two groups: the block outside the first, then outside the second
      {nom | acc | sg | pl, {acc | pl}, {nom | sg | pl, acc | sg}},
  };
  for (const Cas& c : cas)
    EXPECT_EQ(SansLacunes(c.code, c.lacunes), c.restes) << std::hex << c.code;
}

class Defectifs : public ::testing::Test {
 protected:
  void SetUp() override {
    dossier_ = fs::path(::testing::TempDir()) / ("defectifs_" + std::to_string(getpid()));
    fs::remove_all(dossier_);
    for (const char* d : {"desinences", "irreguliers", "lexique"}) fs::create_directories(dossier_ / d);
    Ecris("desinences/moneo.txt",
          "moneo\tet\t1\t3ème personne singulier indicatif présent actif\n"
          "moneo\teris\t1\t2ème personne singulier indicatif présent passif\n"
          "moneo\teri\t1\tinfinitif présent passif\n"
          "moneo\tens\t1\tnominatif vocatif masculin féminin neutre singulier participe présent actif\n"
          "moneo\tit\t2\t3ème personne singulier indicatif parfait actif\n"
          "moneo\tisti\t2\t2ème personne singulier indicatif parfait actif\n"
          "moneo\tum\t3\tnominatif vocatif accusatif neutre singulier participe parfait passif\n");
    Ecris("desinences/amicus.txt",
          "amicus\ti\t1\tgénitif singulier\namicus\ti\t1\tnominatif vocatif pluriel\n"
          "amicus\tum\t1\taccusatif singulier\namicus\to\t1\tdatif ablatif singulier\n"
          "amicus\te\t1\tvocatif singulier\namicus\tos\t1\taccusatif pluriel\n");
    Ecris("desinences/bonus.txt",
          "bonus\tum\t1\taccusatif masculin singulier\n"
          "bonus\tius\t1\tnominatif vocatif accusatif neutre singulier comparatif\n");
    Ecris("irreguliers/adjectifs.txt",
          "unius\tunus\tbonus\tgénitif masculin féminin neutre singulier\n");
    Ecris("lexique/base.txt",
          "libeo\tmoneo\t-\t\t\tcf. libet, libuit\n"
          "libet, libuit\tmoneo\t-\tlibu\tlibit\t(impers.) il plaît\n"
          "lubeo\tmoneo\t-\t\t\tcf. libeo\n"
          "uirus\tamicus\tn\t\t\tvenin\nuir\tmiles\tm\t\t\thomme\n"
          "unus\tbonus\t-\t\t\tun\nlongus\tbonus\t-\t\t\tlong\n");
    Ecris("irreguliers/noms.txt", "uirum\tuir\tmiles\taccusatif singulier\n");
  }
  void TearDown() override { fs::remove_all(dossier_); }

  void Ecris(const std::string& nom, const std::string& texte) {
    std::ofstream(dossier_ / nom, std::ios::binary) << texte;
  }

  // The mode-2 report of mot, lines joined by "|".
  static std::string Rapport(const lexique::TTablesLexicales& t, const char* mot) {
    bool trouve = false;
    const auto a = morpho::AnalyseMot(mot, trouve, t.Vue());
    std::string texte;
    for (const std::string& l : a->Rapport(2)) texte += l + "|";
    return lexique::Utf8DeCp1252(texte);
  }

  fs::path dossier_;
};

TEST_F(Defectifs, ImpersonnelAdjectifPronominalNeutreEnUs) {
  struct Cas {
    const char* mot;
    const char* rapport;
  } cas[] = {
      // the impersonal: third persons, infinitive, participles; its
      // rebuilt headword and a reference to it lead to the citation
      {"libet", "libet|  libet, libuit, (impers.) il plaît|     3ème personne singulier indicatif présent actif|"},
      {"lubet", "lubet|  libet, libuit, (impers.) il plaît|     3ème personne singulier indicatif présent actif|"},
      {"liberis", "liberis|liberis ?|"},
      {"liberi", "liberi|liberi ?|"},
      {"libuisti", "libuisti|libuisti ?|"},
      {"libuit", "libuit|  libet, libuit, (impers.) il plaît|     3ème personne singulier indicatif parfait actif|"},
      {"libitum", "libitum|  libet, libuit, (impers.) il plaît|"
                  "    nominatif vocatif accusatif neutre singulier participe parfait passif|"},
      // no degrees for a pronominal adjective, which another keeps
      {"unius", "unius|  unus, un|    génitif masculin féminin neutre singulier|"},
      {"unum", "unum|  unus, un|    accusatif masculin singulier|"},
      {"longius", "longius|  longus, long|    nominatif vocatif accusatif neutre singulier comparatif|"},
      // the neuter in -us: singular only, its accusative and vocative
      // the nominative
      {"uirus", "uirus|  uirus, venin|    accusatif neutre singulier|    nominatif neutre singulier|"
                "    vocatif neutre singulier|"},
      {"uiri", "uiri|  uirus, venin|    génitif neutre singulier|"},
      {"uirum", "uirum|  uir, homme|    accusatif masculin singulier|"},
      {"uiros", "uiros|uiros ?|"},
  };
  TBilan bilan;
  std::ostringstream messages;
  const lexique::TTablesLexicales t = Compile(dossier_, TOptions{}, bilan, messages);
  ASSERT_EQ(bilan.Erreurs, 0) << messages.str();
  for (const Cas& c : cas) EXPECT_EQ(Rapport(t, c.mot), c.rapport) << c.mot;
}

}  // namespace
}  // namespace compilateur
