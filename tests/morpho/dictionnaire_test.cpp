// The help pane's dictionary on small tables: the order of headwords, the
// order and wording of readings, the counts and their file, the shortening
// of forms in an énoncé.

#include "morpho/dictionnaire.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <fstream>

#include "morpho/enonce.h"
#include "morpho/frequences.h"
#include "tests/efface.h"
#include "tests/fabrique.h"

namespace morpho {
namespace {

using tests::TTablesTest;

// Codes built from the terms' bits.
constexpr uint32_t kNom = 0x1, kVoc = 0x2, kAcc = 0x4, kGen = 0x8, kDat = 0x10, kAbl = 0x20;
constexpr uint32_t kSg = 0x40, kPl = 0x80, kM = 0x100, kF = 0x200, kN = 0x400;
constexpr uint32_t kP1 = 0x800, kP2 = 0x1000, kP3 = 0x2000;
constexpr uint32_t kPres = 0x4000, kFut = 0x8000, kImpf = 0x10000, kParf = 0x20000;
constexpr uint32_t kInd = 0x100000, kSubj = 0x200000, kImp = 0x400000, kPart = 0x1000000;
constexpr uint32_t kActif = 0x8000000, kPassif = 0x10000000;

// condo (lego) and condio (audio), whose participles are spelled alike;
// rosa and rodo, whose rosae meet; imitor and imito, whose imitor meets.
TTablesTest Tables() {
  TTablesTest t;
  t.Entree({"condo", 19, -1, "condid", "condit", " fonder"})
      .Entree({"condio", 21, -1, "condiu", "condit", " assaisonner"})
      .Entree({"rosa", 0, 1, "", "", " rose"})
      .Entree({"rodo", 19, -1, "ros", "ros", " ronger"})
      .Entree({"imitor", 24, -1, "", "imitat", " imiter"})
      .Entree({"imito", 17, -1, "imitau", "imitat", " imiter"})
      .Desinence("a", 19, 3, kNom | kF | kSg | kPart | kParf | kPassif)
      .Desinence("a", 21, 3, kNom | kF | kSg | kPart | kParf | kPassif)
      .Desinence("it", 19, 2, kP3 | kSg | kInd | kParf | kActif)
      .Desinence("ae", 0, 1, kGen | kDat | kSg)
      .Desinence("ae", 0, 1, kNom | kPl)
      .Desinence("ae", 19, 3, kNom | kF | kPl | kPart | kParf | kPassif)
      .Desinence("or", 17, 1, kP1 | kSg | kInd | kPres | kPassif)
      .Desinence("atur", 24, 1, kP3 | kSg | kInd | kPres | kActif);
  return t;
}

std::vector<std::string> Vedettes(const TDictionnaire& d, std::string_view forme,
                                  const lexique::TTables& t) {
  bool trouve;
  const auto l = AnalyseMot(forme, trouve, t);
  std::vector<std::string> v;
  for (int k : d.Ordre(*l)) v.push_back(VedetteDe(l->Analyse(k), t.Lexique).Vedette);
  return v;
}

TEST(Dictionnaire, VedettesLesPlusFrequentesDAbord) {
  TTablesTest t = Tables();
  struct Cas {
    const char* forme;
    std::vector<std::string> sans_compte, avec_compte;
  } cas[] = {
      // Counted, the commoner first; uncounted, the list's order...
      {"condita", {"condio", "condo"}, {"condo", "condio"}},
      // ...but a headword before a participle spelled alike...
      {"rosae", {"rosa", "rodo"}, {"rodo", "rosa"}},
      // ...and the headword that is the form itself before the others.
      {"imitor", {"imitor", "imito"}, {"imito", "imitor"}},
  };
  TFrequences f;
  f.Ajoute("condo", 19, 6);
  f.Ajoute("condio", 21, 1);
  f.Ajoute("rodo", 19, 2);
  f.Ajoute("imito", 17, 1);
  const TDictionnaire sans(t.Vue(), TFrequences());
  const TDictionnaire avec(t.Vue(), std::move(f));
  for (const Cas& c : cas) {
    EXPECT_EQ(Vedettes(sans, c.forme, t.Vue()), c.sans_compte) << c.forme;
    EXPECT_EQ(Vedettes(avec, c.forme, t.Vue()), c.avec_compte) << c.forme;
  }
}

TEST(Dictionnaire, RapportEnonceEtLectures) {
  TTablesTest t = Tables();
  t.Entree({"sequor", 26, -1, "", "secut", " suivre"})
      .Desinence("itur", 26, 1, kP3 | kSg | kInd | kPres | kActif)
      .Desinence("eris", 26, 1, 0x1000 | kSg | kInd | kPres | kActif)
      .Desinence("i", 26, 1, 0x800000 | kPres | kActif)
      .Desinence("us", 26, 3, kNom | kM | kSg | kPart | kParf | kActif);
  const TDictionnaire d(t.Vue(), TFrequences());
  bool trouve;
  // A deponent's "actif" is "déponent"; the entry is its énoncé, " : " and
  // its meaning.
  EXPECT_EQ(d.Rapport(*AnalyseMot("sequitur", trouve, t.Vue())),
            (std::vector<std::string>{"sequitur", "  sequor, -eris, -i, secutus sum : suivre",
                                      "    3e personne singulier indicatif pr\xE9sent d\xE9ponent"}));
  EXPECT_EQ(d.Rapport(*AnalyseMot("uox", trouve, t.Vue())),
            (std::vector<std::string>{"uox", "uox ?"}));
}

TEST(Dictionnaire, LecturesDansLOrdreDeLaGrammaire) {
  TTablesTest t;
  const TDictionnaire d(t.Vue(), TFrequences());
  TAnalyse a("x", "x, y");
  // Found in the analyser's order (endings shortest first), and twice; of
  // genders that keep them apart.
  for (uint32_t code : {kAbl | kPl | kM, kNom | kPl | kF, kGen | kSg | kF, kDat | kSg | kM,
                        kNom | kPl | kF, kVoc | kSg | kN})
    a.Numeros.Ajoute(0, code);
  EXPECT_EQ(d.Lectures(a), (std::vector<std::string>{
                               "vocatif neutre singulier", "g\xE9nitif f\xE9minin singulier",
                               "datif masculin singulier", "nominatif f\xE9minin pluriel",
                               "ablatif masculin pluriel"}));
  // Verbs: by mood, then tense as grammars give them, then person.
  TAnalyse v("x", "x, y");
  for (uint32_t code : {kPart | kParf | kPassif | kNom | kM | kSg, kP1 | kSg | kSubj | kPres | kActif,
                        kP3 | kSg | kInd | kParf | kActif, kP3 | kSg | kInd | kFut | kActif,
                        kP3 | kSg | kInd | kImpf | kActif, kP1 | kSg | kInd | kImpf | kActif})
    v.Numeros.Ajoute(17, code);
  EXPECT_EQ(d.Lectures(v),
            (std::vector<std::string>{
                "1re personne singulier indicatif imparfait actif",
                "3e personne singulier indicatif imparfait actif",
                "3e personne singulier indicatif futur actif",
                "3e personne singulier indicatif parfait actif",
                "1re personne singulier subjonctif pr\xE9sent actif",
                "nominatif masculin singulier participe parfait passif"}));
}

// A form of several values is read as a French grammar reads it: the
// values of one group joined by "ou", the readings that differ only by
// their cases told once, persons as French writes them.
TEST(Dictionnaire, LecturesDeFormesAPlusieursValeurs) {
  const struct {
    const char* nom;
    int modele;
    std::vector<uint32_t> codes;
    std::vector<std::string> lignes;
  } cas[] = {
      {"rosa", 0, {kNom | kF | kSg, kVoc | kAbl | kF | kSg},
       {"nominatif ou vocatif ou ablatif f\xE9minin singulier"}},
      {"templa", 1, {kNom | kVoc | kAcc | kN | kPl},
       {"nominatif ou vocatif ou accusatif neutre pluriel"}},
      {"fortis", 14,
       {kNom | kM | kF | kSg, kVoc | kM | kF | kSg, kGen | kM | kF | kN | kSg, kAcc | kM | kF | kPl},
       {"nominatif ou vocatif masculin ou f\xE9minin singulier",
        "g\xE9nitif masculin ou f\xE9minin ou neutre singulier",
        "accusatif masculin ou f\xE9minin pluriel"}},
      // Cases of two participles stay apart from those of the noun.
      {"rosae", 0, {kGen | kF | kSg, kNom | kF | kPl, kDat | kF | kSg, kNom | kF | kPl | kPart | kParf | kPassif},
       {"g\xE9nitif ou datif f\xE9minin singulier", "nominatif f\xE9minin pluriel",
        "nominatif f\xE9minin pluriel participe parfait passif"}},
      {"qui", 29, {kNom | kM | kSg | kPl}, {"nominatif masculin singulier ou pluriel"}},
      {"sequimini", 26, {kP2 | kPl | kInd | kImp | kPres | kActif},
       {"2e personne pluriel indicatif ou imp\xE9ratif pr\xE9sent d\xE9ponent"}},
      {"amem", 17, {kP1 | kSg | kSubj | kPres | kActif},
       {"1re personne singulier subjonctif pr\xE9sent actif"}},
      // An invariable's reading has no term.
      {"et", 30, {0}, {}},
  };
  for (const auto& c : cas) {
    TAnalyse a(c.nom, std::string(c.nom) + ", y");
    for (uint32_t code : c.codes) a.Numeros.Ajoute(c.modele, code);
    EXPECT_EQ(LecturesDuDictionnaire(a), c.lignes) << c.nom;
  }
}

TEST(Frequences, FichierLuEtEcrit) {
  std::vector<int> fautes;
  const TFrequences f = TFrequences::Lit(
      "\xEF\xBB\xBF# vedette\tmod\xC3\xA8le\tnombre\n"
      "condo\tlego\t12\r\n"
      "\n"
      "c\xC5\x93pi\tlego\t3\n"        // œ has a Windows-1252 byte
      "condio\taudio\n"                // two fields
      "condio\tsuperbe\t1\n"           // no such model
      "condio\taudio\tdix\n"           // not a number
      "Caesar\tmiles\t1234567890\n"    // too long
      "d\xC3\xA9" "a\tuita\t2\n",
      &fautes);
  EXPECT_EQ(fautes, (std::vector<int>{5, 6, 7, 8}));
  EXPECT_EQ(f.Nombre("condo", 19), 12);
  EXPECT_EQ(f.Nombre("c\x9Cpi", 19), 3);
  EXPECT_EQ(f.Nombre("d\xE9" "a", 0), 2);
  EXPECT_EQ(f.Nombre("condo", 21), 0);  // the model is part of the key
  EXPECT_EQ(f.Ecrit(), "condo\tlego\t12\nc\xC5\x93pi\tlego\t3\nd\xC3\xA9" "a\tuita\t2\n");
}

TEST(Frequences, CheminEtFichierAbsent) {
  for (const auto& [lexique, frequences] :
       std::vector<std::pair<std::string, std::string>>{{"/a/dorvantica.lex", "/a/dorvantica.frq"},
                                                        {"lex", "lex.frq"},
                                                        {"/a.b/lex", "/a.b/lex.frq"},
                                                        {"/a/.lex", "/a/.lex.frq"}})
    EXPECT_EQ(CheminFrequences(lexique), frequences) << lexique;
  std::vector<std::string> avertissements;
  const std::string absent = ::testing::TempDir() + "tabrin_" + std::to_string(getpid()) + "_absent.frq";
  EXPECT_TRUE(ChargeFrequences(absent, avertissements).EstVide());
  EXPECT_TRUE(avertissements.empty());
  const std::string mauvais = ::testing::TempDir() + "tabrin_" + std::to_string(getpid()) + "_mauvais.frq";
  const tests::TEfface efface{mauvais};
  std::ofstream(mauvais) << "condo\tlego\t1\nrien\n";
  EXPECT_EQ(ChargeFrequences(mauvais, avertissements).Compte(), 1u);
  EXPECT_EQ(avertissements, (std::vector<std::string>{mauvais + ", ligne 2 : ligne illisible"}));
}

TEST(Compteur, UnMotAmbiguVaAuPlusFrequent) {
  TTablesTest t = Tables();
  TCompteur c(t.Vue().Lexique);
  bool trouve;
  for (const char* mot : {"condita", "condidit", "condidit", "condita", "rosae", "uox"})
    if (const auto l = AnalyseMot(mot, trouve, t.Vue())) c.Ajoute(*l);
  EXPECT_EQ(c.Mots(), 5);  // uox is no word of the tables
  const TFrequences f = c.Frequences();
  // condidit names condo alone, so both condita go to it too.
  EXPECT_NEAR(f.Nombre("condo", 19), 4, 0.01);
  EXPECT_NEAR(f.Nombre("condio", 21), 0, 0.01);
  // rosae is rosa's or rodo's, and nothing else tells.
  EXPECT_NEAR(f.Nombre("rosa", 0), 0.5, 0.01);
  EXPECT_EQ(f.Ecrit(), "condo\tlego\t4\nrodo\tlego\t1\nrosa\tuita\t1\n");
}

TEST(Enonce, AbregeCommeUnDictionnaire) {
  struct Cas {
    const char *vedette, *forme;
    size_t limite;
    const char* attendu;
  } cas[] = {
      {"rosa", "rosae", 3, "-ae"},          {"miles", "militis", -1u, "-itis"},
      {"corpus", "corporis", -1u, "-oris"}, {"ciuis", "ciuis", -1u, "-is"},
      {"ciuitas", "ciuitatis", -1u, "-atis"}, {"pater", "patris", -1u, "-tris"},
      {"res", "rei", 1, "rei"},             {"dies", "diei", 2, "-ei"},
      {"rex", "regis", -1u, "regis"},       {"spes", "spei", 2, "spei"},
      {"ager", "agri", 2, "agri"},          {"magister", "magistri", 6, "-tri"},
      {"pulcher", "pulchra", 5, "-chra"},   {"miser", "misera", 3, "-era"},
      {"filius", "filii", 4, "-ii"},        {"ingens", "ingentis", -1u, "-entis"},
      {"possum", "potes", 3, "potes"},      {"sum", "es", 0, "es"},
      {"sequor", "sequi", 4, "-i"},         {"uereor", "uereri", 3, "-eri"},
      {"paruus", "paruum", 4, "-um"},       {"mortuus", "mortuum", 5, "-um"},
  };
  for (const Cas& c : cas)
    EXPECT_EQ(Abrege(c.vedette, c.forme, c.limite), c.attendu) << c.vedette << " " << c.forme;
  for (const char* mot : {"res", "spes", "rex", "uis", "quis", "sum", "do", "urbs"})
    EXPECT_TRUE(Monosyllabe(mot)) << mot;
  for (const char* mot : {"dies", "deus", "ciuis", "eo", "uita", "rosa", "meus"})
    EXPECT_FALSE(Monosyllabe(mot)) << mot;
}

}  // namespace
}  // namespace morpho
