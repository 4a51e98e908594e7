// Compiles small source folders built by the test.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <fstream>
#include <sstream>
#include <set>
#include <string>
#include <vector>

#include "compilateur/chiffres.h"
#include "compilateur/compilateur.h"
#include "lexique/ULex.h"
#include "lexique/cp1252.h"
#include "morpho/USyntaxe.h"

namespace fs = std::filesystem;

namespace {

class TNotes : public lexique::TNotification {
 public:
  void Information(const std::string&) override { ++n; }
  int n = 0;
};

class Compilateur : public ::testing::Test {
 protected:
  void SetUp() override {
    dossier_ = fs::path(::testing::TempDir()) / ("compilateur_" + std::to_string(getpid()));
    fs::remove_all(dossier_);
    for (const char* d : {"desinences", "irreguliers", "lexique"}) fs::create_directories(dossier_ / d);
    Ecris("desinences/uita.txt",
          "# uita\nuita\tam\t1\taccusatif singulier\nuita\tae\t1\tgénitif datif singulier\n"
          "uita\tae\t1\tnominatif vocatif pluriel\n");
    Ecris("desinences/amo.txt", "amo\tauit\t2\t3ème personne singulier indicatif parfait actif\n");
    Ecris("irreguliers/sum.txt",
          "est\tsum\tsum\t3ème personne singulier indicatif présent actif\n"
          "fert\tfero\tsum\t3ème personne singulier indicatif présent actif\n");
    Ecris("lexique/base.txt",
          "rosa\tuita\tf\t\t\trose\nsum\tsum\t-\tfu\t\têtre\namo\tamo\t-\tamau\tamat\t(provisoire) love\n"
          "ambulo\tamo\t-\t\t\tcf. amo\nfero\tsum\t-\ttul\tlat\tporter\n");
  }
  void TearDown() override { fs::remove_all(dossier_); }

  void Ecris(const std::string& nom, const std::string& texte) {
    std::ofstream(dossier_ / nom, std::ios::binary) << texte;
  }

  // Compiles and writes sortie.lex as tabrin-lex does: 0 when written, 1
  // on a fault; the messages in erreurs_.
  int Compile(const std::string& option = "") {
    compilateur::TOptions options;
    options.SansProvisoire = option == "--sans-provisoire";
    options.SansRenvois = option == "--sans-renvois";
    compilateur::TBilan bilan;
    std::ostringstream messages;
    const lexique::TTablesLexicales tables =
        compilateur::Compile(dossier_, options, bilan, messages);
    int statut = 1;
    if (bilan.Erreurs == 0 &&
        compilateur::EcritLexique(tables, (dossier_ / "sortie.lex").string(), messages)) {
      messages << compilateur::Resume(tables, bilan) << "\n";
      statut = 0;
    }
    erreurs_ = messages.str();
    return statut;
  }

  // Loads the lexicon that Compile wrote.
  bool Charge(lexique::TTablesLexicales& t) {
    TNotes n;
    return lexique::ChargeLexique((dossier_ / "sortie.lex").string(), t, n);
  }

  fs::path dossier_;
  std::string erreurs_;
};

TEST_F(Compilateur, CompileLesTroisTables) {
  ASSERT_EQ(Compile(), 0) << erreurs_;
  EXPECT_NE(erreurs_.find("1 sens provisoires"), std::string::npos);
  lexique::TTablesLexicales t;
  ASSERT_TRUE(Charge(t));
  EXPECT_EQ(t.Lexique->Compte(), 5);  // fero: every form irregular
  EXPECT_EQ(t.Lexique->Parfaits().Compte(), 3);
  const lexique::TPlace ea = t.ListeDes->Cherche("ea");
  ASSERT_TRUE(ea.trouve);
  ASSERT_EQ(t.ListeDes->Desinences(ea.position).size(), 2u);
  EXPECT_EQ(t.ListeDes->Desinence(ea.position, 0).Morpho, 0x58u);
  EXPECT_EQ(t.ListeDes->Desinence(ea.position, 1).Morpho, 0x83u);
  EXPECT_TRUE(t.ListeDes->Cherche("tiua").trouve);
  EXPECT_EQ(t.ListeIrreg->Definition(t.ListeIrreg->Cherche("est").position, 0).Morpho, 0x104000u | 0x8000000u | 0x2000u | 0x40u);
}

TEST_F(Compilateur, SensFrancaisEtRefusDesProvisoires) {
  EXPECT_EQ(Compile("--sans-provisoire"), 1);
  EXPECT_NE(erreurs_.find("base.txt:3: sens provisoire"), std::string::npos) << erreurs_;
  fs::create_directories(dossier_ / "sens");
  Ecris("sens/a.txt", "amo\tamo\taimer\nuox\tuita\tvoix\n");
  ASSERT_EQ(Compile("--sans-provisoire"), 0) << erreurs_;
  EXPECT_NE(erreurs_.find("a.txt:2: avertissement"), std::string::npos) << erreurs_;
  lexique::TTablesLexicales t;
  ASSERT_TRUE(Charge(t));
  EXPECT_EQ(t.Lexique->Objet(t.Lexique->Cherche("amo").position).Sens, "aimer");
}

TEST_F(Compilateur, RenvoisEnChaineMenesALeurFin) {
  Ecris("lexique/x.txt", "deambulo\tamo\t-\t\t\tcf. ambulo\n");
  ASSERT_EQ(Compile(), 0) << erreurs_;
  lexique::TTablesLexicales t;
  ASSERT_TRUE(Charge(t));
  EXPECT_EQ(t.Lexique->Objet(t.Lexique->Cherche("deambulo").position).Sens, "cf. amo");
  const int deambulo = t.Lexique->Cherche("deambulo").position;
  EXPECT_EQ(t.Lexique->Objet(t.Lexique->Renvoi(deambulo)).Sens, "(provisoire) love");
}

// A reference to an entry of another model would hide the variant's forms,
// which the analyser looks for under the model of the entry referred to.
TEST_F(Compilateur, RenvoiVersUnAutreModeleRemplaceParLeSens) {
  Ecris("lexique/x.txt",
        "rosea\tuita\tf\t\t\tcf. fero\nuocula\tuita\tf\t\t\tcf. rosa\n"
        "amo\tinvaria\t-\t\t\tpar amour\n");
  ASSERT_EQ(Compile(), 0) << erreurs_;
  EXPECT_NE(erreurs_.find("2 renvois vers un autre modèle"), std::string::npos) << erreurs_;
  lexique::TTablesLexicales t;
  ASSERT_TRUE(Charge(t));
  auto sens = [&](const char* vedette) {
    return t.Lexique->Objet(t.Lexique->Cherche(vedette).position).Sens;
  };
  EXPECT_EQ(sens("rosea"), "porter");
  EXPECT_EQ(sens("uocula"), "cf. rosa");  // same model: kept
  // The entry amo of model invaria, added last, stands first and is the one
  // that a reference to amo reaches: ambulo takes the meaning of the
  // homograph of its own model.
  EXPECT_EQ(sens("ambulo"), "(provisoire) love");

  // Without references, the variant of the same model takes the meaning too.
  ASSERT_EQ(Compile("--sans-renvois"), 0) << erreurs_;
  EXPECT_NE(erreurs_.find("1 renvois remplacés par le sens"), std::string::npos) << erreurs_;
  ASSERT_TRUE(Charge(t));
  EXPECT_EQ(sens("uocula"), "rose");
  EXPECT_EQ(sens("rosea"), "porter");
}

// The headword of the third declension is also its vocative: it becomes an
// irregular form read as vocative (and as neuter nominative and accusative
// for an adjective of one ending), unless the sources give that form or the
// headword is a plural.
TEST_F(Compilateur, VocatifDeLaTroisiemeDeclinaison) {
  Ecris("lexique/x.txt",
        "miles\tmiles\tm\tmilit\t\tsoldat\ncorpus\tcorpus\tn\tcorpor\t\tcorps\n"
        "Eburones\tmiles\tm\tEburon\t\tÉburons (pl.)\nuetus\tuetus\t-\tueter\t\tvieux\n"
        "bos\tmiles\tm\tbou\t\tbœuf\n"
        "ingens\tfortis\t-\tingent\t\ténorme\nceler\tfortis\t-\tceler\t\trapide\n"
        "breuis\tfortis\t-\tbreu\t\tcourt\n");
  Ecris("irreguliers/noms.txt", "bos\tbos\tmiles\tnominatif vocatif singulier\n");
  ASSERT_EQ(Compile(), 0) << erreurs_;
  EXPECT_NE(erreurs_.find("9 lectures de la 3e déclinaison"), std::string::npos) << erreurs_;
  lexique::TTablesLexicales t;
  ASSERT_TRUE(Charge(t));
  auto codes = [&](const char* forme) {
    std::vector<uint32_t> c;
    const lexique::TPlace p = t.ListeIrreg->Cherche(forme);
    if (p.trouve)
      for (size_t j = 0; j < t.ListeIrreg->Definitions(p.position).size(); ++j)
        c.push_back(t.ListeIrreg->Definition(p.position, static_cast<int>(j)).Morpho);
    return c;
  };
  EXPECT_EQ(codes("miles"), std::vector<uint32_t>{0x42u});
  EXPECT_EQ(codes("corpus"), std::vector<uint32_t>{0x42u});
  EXPECT_EQ(codes("uetus"), (std::vector<uint32_t>{0x742u, 0x444u}));
  EXPECT_EQ(codes("bos"), std::vector<uint32_t>{0x43u});  // the listed one only
  EXPECT_EQ(codes("ingens"), (std::vector<uint32_t>{0x742u, 0x445u}));  // one ending
  EXPECT_EQ(codes("ingente"), std::vector<uint32_t>{0x760u});          // and its ablative
  EXPECT_EQ(codes("celer"), std::vector<uint32_t>{0x142u});            // celeris, celere
  EXPECT_EQ(codes("breuis"), std::vector<uint32_t>{0x342u});
  EXPECT_TRUE(codes("Eburones").empty());
}

// Nouns in -ium and -ius: genitive (and, in -ius, vocative) in -i.
TEST_F(Compilateur, GenitifsContractes) {
  Ecris("lexique/x.txt",
        "consilium\ttemplum\tn\t\t\tconseil\nGaius\tamicus\tm\t\t\tGaius\n"
        "arma\tuita\tf\t\t\tarmes\nspolium\ttemplum\tn\t\t\tdépouilles (pl.)\n");
  ASSERT_EQ(Compile(), 0) << erreurs_;
  EXPECT_NE(erreurs_.find("3 génitifs (et vocatifs) en -i"), std::string::npos) << erreurs_;
  lexique::TTablesLexicales t;
  ASSERT_TRUE(Charge(t));
  auto code = [&](const char* forme) -> uint32_t {
    const lexique::TPlace p = t.ListeIrreg->Cherche(forme);
    return p.trouve ? t.ListeIrreg->Definition(p.position, 0).Morpho : 0;
  };
  EXPECT_EQ(code("consili"), 0x48u);  // génitif singulier
  EXPECT_EQ(code("Gai"), 0x4Au);      // vocatif génitif singulier
  // A plural-marked meaning does not make a templum headword plural: its
  // genitive is contracted too.
  EXPECT_EQ(code("spoli"), 0x48u);  // génitif singulier
}

// The report (mode 2) of a word analysed with the lexicon that Compile wrote,
// as one UTF-8 text, lines ended by '|'.
std::string Rapport(const lexique::TTablesLexicales& t, const char* mot) {
  bool trouve = false;
  const auto a = morpho::AnalyseMot(mot, trouve, t.Vue());
  std::string texte;
  for (const std::string& l : a->Rapport(2)) texte += l + "|";
  return lexique::Utf8DeCp1252(texte);
}

// A word and its report in mode 2, lines joined by "|".
struct TRapportAttendu {
  const char* mot;
  const char* rapport;
};

// The model of the first entry of headword vedette, or -1.
int ModeleDe(const lexique::TTablesLexicales& t, const std::string& vedette) {
  for (int i = 0; i < t.Lexique->Compte(); ++i)
    if (std::string(t.Lexique->Cle(i)) == vedette) return t.Lexique->Objet(i).Modele;
  return -1;
}

void VerifieRapports(const lexique::TTablesLexicales& t,
                     std::initializer_list<TRapportAttendu> cas) {
  for (const TRapportAttendu& c : cas) EXPECT_EQ(Rapport(t, c.mot), c.rapport) << c.mot;
}

// An adjective of one ending has its headword as neuter: the ending "e"
// of fortis, read as a neuter nominative, gives it no form (ingente is only
// its ablative), while the adjectives of two endings keep it (breue).
TEST_F(Compilateur, AdjectifAUneTerminaisonSansNeutreEnE) {
  Ecris("desinences/fortis.txt",
        "fortis\te\t1\tnominatif vocatif accusatif neutre singulier\n"
        "fortis\ti\t1\tdatif ablatif masculin féminin neutre singulier\n");
  Ecris("lexique/x.txt",
        "ingens\tfortis\t-\tingent\t\ténorme\nbreuis\tfortis\t-\tbreu\t\tcourt\n"
        "par\tfortis\t-\tpar\t\tégal\npar\tmiles\tm\tpar\t\tcompagnon\n");
  ASSERT_EQ(Compile(), 0) << erreurs_;
  lexique::TTablesLexicales t;
  ASSERT_TRUE(Charge(t));
  VerifieRapports(t, {
      {"ingente", "ingente|  ingens, énorme|    ablatif masculin féminin neutre singulier|"},
      {"ingenti", "ingenti|  ingens, énorme|    datif ablatif masculin féminin neutre singulier|"},
      {"breue", "breue|  breuis, court|    nominatif vocatif accusatif neutre singulier|"},
      // also when a homograph has its radicals spelled out
      {"pare", "pare|  par, égal|    ablatif masculin féminin neutre singulier|"},
  });
}

TEST_F(Compilateur, HomographesDeDeuxModelesSansLecturesCroisees) {
  Ecris("desinences/miles.txt", "miles\tis\t1\tgénitif singulier\n");
  Ecris("desinences/fortis.txt",
        "fortis\tis\t1\tgénitif masculin féminin neutre singulier\n"
        "fortis\tior\t1\tnominatif masculin féminin singulier comparatif\n");
  Ecris("desinences/lego.txt",
        "lego\tit\t1\t3ème personne singulier indicatif présent actif\n"
        "lego\ti\t2\t1ère personne singulier indicatif parfait actif\n");
  Ecris("desinences/amo.txt",
        "amo\tat\t1\t3ème personne singulier indicatif présent actif\n"
        "amo\ti\t2\t1ère personne singulier indicatif parfait actif\n");
  Ecris("lexique/x.txt",
        "par\tmiles\tm\tpar\t\tcompagnon\npar\tfortis\t-\tpar\t\tégal\n"
        "lego\tlego\t-\tleg\tlect\tlire\nlego\tamo\t-\tlegau\tlegat\tdéléguer\n");
  ASSERT_EQ(Compile(), 0) << erreurs_;
  lexique::TTablesLexicales t;
  ASSERT_TRUE(Charge(t));
  VerifieRapports(t, {
      // the noun gets no comparative, each entry its own reading once
      {"parior", "parior|  par, égal|    nominatif masculin féminin singulier comparatif|"},
      {"paris",
       "paris|  par, compagnon|    génitif masculin singulier|"
       "  par, égal|    génitif masculin féminin neutre singulier|"},
      // the vocatives derived from the headwords are kept although the
      // radicals are spelled out as irregular forms
      {"par",
       "par|  par, compagnon|    nominatif masculin singulier|    vocatif masculin singulier|"
       "  par, égal|    nominatif masculin féminin singulier|"
       "    vocatif masculin féminin neutre singulier|    nominatif accusatif neutre singulier|"},
      // one perfect reading, not one per model of the headword
      {"legi", "legi|  lego, lire|     1ère personne singulier indicatif parfait actif|"},
      {"legaui", "legaui|  lego, déléguer|     1ère personne singulier indicatif parfait actif|"},
      {"legit", "legit|  lego, lire|     3ème personne singulier indicatif présent actif|"},
  });
}

TEST_F(Compilateur, VedettePlurielleCiteeAvecSonGenitif) {
  Ecris("desinences/mare.txt",
        "mare\tia\t1\tnominatif vocatif accusatif pluriel\nmare\tium\t1\tgénitif pluriel\n");
  Ecris("desinences/miles.txt",
        "miles\tes\t1\tnominatif vocatif accusatif pluriel\nmiles\tum\t1\tgénitif pluriel\n"
        "miles\tis\t1\tgénitif singulier\nmiles\tem\t1\taccusatif singulier\n"
        "miles\tibus\t1\tdatif ablatif pluriel\nmiles\te\t1\tablatif singulier pluriel\n");
  Ecris("lexique/x.txt",
        "moenia\tmare\tn\tmoen\t\tremparts (pl.) ; ville\nmoenium\ttemplum\tn\t\t\tcf. moenia\n"
        "Senones\tmiles\tm\tSenon\t\tSénons (peuple de Gaule)\n"
        "sedes\tmiles\tf\tsed\t\tsiège ; (pl.) demeure\n");
  ASSERT_EQ(Compile(), 0) << erreurs_;
  EXPECT_NE(erreurs_.find("2 vedettes au pluriel"), std::string::npos) << erreurs_;
  lexique::TTablesLexicales t;
  ASSERT_TRUE(Charge(t));
  // No nominative singular from the headword, no vocative singular derived.
  EXPECT_EQ(Rapport(t, "moenia"),
            "moenia|  moenia, -ium, remparts (pl.) ; ville|    nominatif vocatif accusatif neutre pluriel|");
  EXPECT_EQ(Rapport(t, "Senones"),
            "Senones|  Senones, -um, Sénons (peuple de Gaule)|"
            "    nominatif vocatif accusatif masculin pluriel|");
  // Its radicals give the plural readings only: none of the singular, and
  // a reading of both numbers keeps its plural.
  EXPECT_EQ(Rapport(t, "Senonis"), "senonis|senonis ?|");
  EXPECT_EQ(Rapport(t, "Senonem"), "senonem|senonem ?|");
  EXPECT_EQ(Rapport(t, "Senonibus"),
            "Senonibus|  Senones, -um, Sénons (peuple de Gaule)|    datif ablatif masculin pluriel|");
  EXPECT_EQ(Rapport(t, "Senone"),
            "Senone|  Senones, -um, Sénons (peuple de Gaule)|    ablatif masculin pluriel|");
  // A singular whose later sense is plural keeps its headword.
  EXPECT_NE(Rapport(t, "sedes").find("  sedes, siège ; (pl.) demeure|    nominatif féminin singulier|"),
            std::string::npos);
  // The reference follows the new key.
  EXPECT_NE(Rapport(t, "moenium").find("moenia, -ium, remparts"), std::string::npos);
}

// A variant that refers to its main headword of the same model leaves it
// the radicals they share: a form of them is shown once, under the main
// headword; the variant keeps its own radicals.
TEST_F(Compilateur, VarianteSansLesRadicauxDeSaVedette) {
  Ecris("desinences/capio.txt",
        "capio\tit\t1\t3ème personne singulier indicatif présent actif\n"
        "capio\tit\t2\t3ème personne singulier indicatif parfait actif\n"
        "capio\tus\t3\tnominatif masculin singulier participe parfait passif\n");
  Ecris("lexique/x.txt",
        "eicio\tcapio\t-\teiec\teiect\tjeter dehors\n"
        "eiicio\tcapio\t-\teiec,eiiec\teiect\tcf. eicio\n");
  ASSERT_EQ(Compile(), 0) << erreurs_;
  lexique::TTablesLexicales t;
  ASSERT_TRUE(Charge(t));
  VerifieRapports(t, {
      {"eiecit", "eiecit|  eicio, jeter dehors|     3ème personne singulier indicatif parfait actif|"},
      {"eiectus", "eiectus|  eicio, jeter dehors|    nominatif masculin singulier participe parfait passif|"},
      {"eiiecit", "eiiecit|  eiicio, jeter dehors|     3ème personne singulier indicatif parfait actif|"},
      {"eiicit", "eiicit|  eicio, jeter dehors|     3ème personne singulier indicatif présent actif|"},
  });
}

TEST_F(Compilateur, HomographesDeMemeSensFondus) {
  Ecris("desinences/amicus.txt", "amicus\tum\t1\taccusatif singulier\namicus\ti\t1\tgénitif singulier\n");
  Ecris("desinences/manus.txt", "manus\tum\t1\taccusatif singulier\nmanus\tus\t1\tgénitif singulier\n");
  Ecris("desinences/uita.txt", "uita\tae\t1\tgénitif datif singulier\n");
  Ecris("desinences/corpus.txt", "corpus\tis\t1\tgénitif singulier\n");
  Ecris("lexique/x.txt",
        "laurus\tamicus\tf\t\t\tlaurier\nlaurus\tmanus\tf\t\t\tlaurier\n"
        "diadema\tcorpus\tn\tdiademat\t\tdiadème\ndiadema\tuita\tf\t\t\tdiadème\n"
        "penus\tamicus\tm\t\t\tvivres\npenus\tmanus\t-\t\t\tvivres\n");
  ASSERT_EQ(Compile(), 0) << erreurs_;
  EXPECT_NE(erreurs_.find("3 entrées fondues"), std::string::npos) << erreurs_;
  lexique::TTablesLexicales t;
  ASSERT_TRUE(Charge(t));
  VerifieRapports(t, {
      // the reading both models give, once; each model's own kept
      {"laurum", "laurum|  laurus, laurier|    accusatif féminin singulier|"},
      {"lauri", "lauri|  laurus, laurier|    génitif féminin singulier|"},
      {"laurus", "laurus|  laurus, laurier|    nominatif féminin singulier|    génitif féminin singulier|"},
      // a noun of two genders: each model's forms keep their own
      {"diadematis", "diadematis|  diadema, diadème|    génitif neutre singulier|"},
      {"diademae", "diademae|  diadema, diadème|    génitif datif féminin singulier|"},
      {"diadema", "diadema|  diadema, diadème|    accusatif neutre singulier|    nominatif neutre singulier|"
                  "    nominatif féminin singulier|    vocatif neutre singulier|"},
      // (of common gender, both: the reading that says less is not shown)
      {"penum", "penum|  penus, vivres|    accusatif masculin féminin singulier|"},
      {"penus", "penus|  penus, vivres|    nominatif masculin féminin singulier|"
                "    génitif masculin féminin singulier|"},
  });
}

TEST_F(Compilateur, VariantesDePrefixeDerivees) {
  Ecris("desinences/lego.txt",
        "lego\tit\t1\t3ème personne singulier indicatif présent actif\n"
        "lego\tit\t2\t3ème personne singulier indicatif parfait actif\n");
  Ecris("lexique/x.txt",
        "impono\tlego\t-\timposu\timposit\tposer sur\n"
        "exspecto\tamo\t-\texspect\texspectat\tattendre\n"
        "illido\tlego\t-\tillis\tillis\theurter contre\ninlido\tlego\t-\t\t\tbroyer\n"
        "collido\tlego\t-\tcollis\tcollis\theurter\ncorrido\tlego\t-\t\t\tracler\n"
        "conrido\tlego\t-\t\t\tcf. corrido\n"
        "tricesimus\tbonus\t-\t\t\ttrentième\nlibidinosus\tbonus\t-\t\t\tdébauché\n"
        "oporteo\tmoneo\t-\t\t\tcf. oportet, oportuit\noportet, oportuit\tmoneo\t-\t\t\til faut\n");
  Ecris("desinences/bonus.txt", "bonus\tum\t1\taccusatif masculin singulier\n");
  ASSERT_EQ(Compile(), 0) << erreurs_;
  lexique::TTablesLexicales t;
  ASSERT_TRUE(Charge(t));
  VerifieRapports(t, {
      // unassimilated prefix, on the model radical and on the listed ones
      {"inponit", "inponit|  impono, poser sur|     3ème personne singulier indicatif présent actif|"},
      {"inposuit", "inposuit|  impono, poser sur|     3ème personne singulier indicatif parfait actif|"},
      {"conlidit", "conlidit|  collido, heurter|     3ème personne singulier indicatif présent actif|"},
      // exs- written ex-
      {"expectauit", "expectauit|  exspecto, attendre|     3ème personne singulier indicatif parfait actif|"},
      // an ordinal in -ensimus, in -gesimus
      {"tricensimum", "tricensimum|  tricesimus, trentième|    accusatif masculin singulier|"},
      {"trigesumum", "trigesumum|  tricesimus, trentième|    accusatif masculin singulier|"},
      // the lub- of the old spelling of libido and its family
      {"lubidinosum", "lubidinosum|  libidinosus, débauché|    accusatif masculin singulier|"},
      // inlido is another word: nothing derived from illido over it
      {"inlidit", "inlidit|  inlido, broyer|     3ème personne singulier indicatif présent actif|"},
  });

  // The variants file: the references of the sources and the derived spellings.
  compilateur::TBilan bilan;
  std::ostringstream messages;
  compilateur::Compile(dossier_, {}, bilan, messages);
  const std::vector<std::pair<std::string, std::string>> attendues = {
      {"ambulo", "amo"}, {"conlido", "collido"}, {"conrido", "corrido"},
      {"expecto", "exspecto"}, {"inpono", "impono"}, {"lubidinosus", "libidinosus"},
      {"oporteo", "oportet"}, {"tricensimus", "tricesimus"}, {"tricensumus", "tricesimus"},
      {"tricesumus", "tricesimus"}, {"trigesimus", "tricesimus"}, {"trigesumus", "tricesimus"}};
  EXPECT_EQ(bilan.Variantes, attendues);
  const fs::path fichier = dossier_ / "variantes.tsv";
  ASSERT_TRUE(compilateur::EcritVariantes(bilan, fichier.string(), messages));
  std::ifstream f(fichier);
  std::string premiere;
  std::getline(f, premiere);
  EXPECT_EQ(premiere, "ambulo\tamo");
}

// The variants file also names the comparatives and superlatives that some
// dictionaries cite as headwords, with their positive: on the model radical,
// on listed radicals, and from irregular forms; not a form that doubles a
// consonant the radical lacks, nor one that is a headword or a form of two
// positives.
TEST_F(Compilateur, VariantesDeDegre) {
  Ecris("desinences/bonus.txt",
        "bonus\tior\t1\tnominatif vocatif masculin féminin singulier comparatif\n"
        "bonus\tissimus\t1\tnominatif masculin singulier superlatif\n"
        "bonus\tissimum\t1\taccusatif masculin singulier superlatif\n");
  Ecris("desinences/fortis.txt",
        "fortis\tior\t1\tnominatif vocatif masculin féminin singulier comparatif\n"
        "fortis\tlimus\t1\tnominatif masculin singulier superlatif\n"
        "fortis\tissimus\t1\tnominatif masculin singulier superlatif\n");
  Ecris("irreguliers/degres.txt",
        "optimus\tbonus\tbonus\tnominatif masculin singulier superlatif\n"
        "optimum\tbonus\tbonus\taccusatif masculin singulier superlatif\n");
  Ecris("lexique/x.txt",
        "bonus\tbonus\t-\t\t\tbon\ndignus\tbonus\t-\t\t\tdigne\nlargus\tbonus\t-\t\t\tlarge\n"
        "largior\timitor\t-\t\t\tdonner\nfacilis\tfortis\t-\tfacil\t\tfacile\n"
        "alacrus\tbonus\t-\t\t\tvif\nalacris\tfortis\t-\talacr\t\tvif\n");
  ASSERT_EQ(Compile(), 0) << erreurs_;
  compilateur::TBilan bilan;
  std::ostringstream messages;
  compilateur::Compile(dossier_, {}, bilan, messages);
  const std::vector<std::pair<std::string, std::string>> attendues = {
      {"ambulo", "amo"},          {"bonior", "bonus"},         {"bonissimus", "bonus"},
      {"dignior", "dignus"},
      {"dignissimus", "dignus"},  {"facilior", "facilis"},     {"facilissimus", "facilis"},
      {"facillimus", "facilis"},  {"largissimus", "largus"},   {"optimus", "bonus"}};
  EXPECT_EQ(bilan.Variantes, attendues);
}

// The superlatives that double a consonant (facillimus, celerrimus) are
// spelled out, where the compiler writes an entry's radicals as irregular
// forms (a homograph, an adjective of one ending), only on a radical that
// ends with that consonant, and in l only on those of DoubleLeL; so they
// are not in the variants either (Atheniensis, ingens, utilis).
TEST_F(Compilateur, SuperlatifsDoublesSeulementApresLeurConsonne) {
  Ecris("desinences/fortis.txt",
        "fortis\tis\t1\tgénitif masculin féminin neutre singulier\n"
        "fortis\tissimus\t1\tnominatif masculin singulier superlatif\n"
        "fortis\tlimus\t1\tnominatif masculin singulier superlatif\n"
        "fortis\trimus\t1\tnominatif masculin singulier superlatif\n");
  Ecris("desinences/ciuis.txt", "ciuis\tis\t1\tgénitif singulier\n");
  Ecris("lexique/x.txt",
        "Atheniensis\tciuis\tm\tAtheniens\t\tAthénien\n"
        "Atheniensis\tfortis\t-\tAtheniens\t\td'Athènes\n"
        "ingens\tfortis\t-\tingent\t\ténorme\nutilis\tfortis\t-\tutil\t\tutile\n"
        "celer\tfortis\t-\tceler\t\trapide\nfacilis\tfortis\t-\tfacil\t\tfacile\n");
  ASSERT_EQ(Compile(), 0) << erreurs_;
  lexique::TTablesLexicales t;
  ASSERT_TRUE(Charge(t));
  VerifieRapports(
      t, {{"Atheniensissimus",
           "Atheniensissimus|  Atheniensis, d'Athènes|    nominatif masculin singulier superlatif|"},
          {"Athenienslimus", "athenienslimus|athenienslimus ?|"},
          {"Atheniensrimus", "atheniensrimus|atheniensrimus ?|"},
          {"ingentissimus",
           "ingentissimus|  ingens, énorme|    nominatif masculin singulier superlatif|"},
          {"ingentlimus", "ingentlimus|ingentlimus ?|"},
          {"ingentrimus", "ingentrimus|ingentrimus ?|"}});
  compilateur::TBilan bilan;
  std::ostringstream messages;
  compilateur::Compile(dossier_, {}, bilan, messages);
  const std::vector<std::pair<std::string, std::string>> attendues = {
      {"Atheniensissimus", "Atheniensis"}, {"ambulo", "amo"},
      {"celerissimus", "celer"},           {"celerrimus", "celer"},
      {"facilissimus", "facilis"},         {"facillimus", "facilis"},
      {"ingentissimus", "ingens"},         {"utilissimus", "utilis"}};
  EXPECT_EQ(bilan.Variantes, attendues);
}

TEST_F(Compilateur, DeclinaisonsGrecques) {
  fs::create_directories(dossier_ / "grec" / "paradigmes");
  fs::create_directories(dossier_ / "grec" / "entrees");
  Ecris("grec/paradigmes/p.txt",
        "3\ta\taccusatif singulier\n"
        "e\te\tnominatif singulier\ne\tes\tgénitif singulier\ne\ten\taccusatif singulier\n"
        "is-in\tis\tnominatif singulier\nis-in\tin\taccusatif singulier\n"
        "as-ad\tas\tnominatif singulier\nas-ad\tasin\tdatif pluriel\n");
  Ecris("grec/entrees/e.txt",
        "aether\tmiles\t3\nnympha\tuita\te\nDaphne\tmiles\te\nParis\tmiles\tis-in\n"
        "Troas\tmiles\t3\nTroas\tmiles\tas-ad\n");
  Ecris("lexique/x.txt",
        "aether\tmiles\tm\taether\t\téther\nnympha\tuita\tf\t\t\tnymphe\nDaphne\tmiles\tf\t\t\tDaphné\n"
        "Paris\tmiles\tm\tParid\t\tPâris\nTroas\tmiles\tf\tTroad\t\tTroyenne\n");
  ASSERT_EQ(Compile(), 0) << erreurs_;
  EXPECT_NE(erreurs_.find("9 formes des déclinaisons grecques"), std::string::npos) << erreurs_;
  lexique::TTablesLexicales t;
  ASSERT_TRUE(Charge(t));
  VerifieRapports(t, {
      {"aethera", "aethera|  aether, éther|    accusatif masculin singulier|"},
      {"nymphe", "nymphe|  nympha, nymphe|    nominatif féminin singulier|"},
      {"nymphes", "nymphes|  nympha, nymphe|    génitif féminin singulier|"},
      // without radicals, on the headword less the paradigm's nominative;
      // the headword's nominative comes once, from the headword stage (the
      // vocative is the third declension's)
      {"Daphne", "Daphne|  Daphne, Daphné|    nominatif féminin singulier|    vocatif féminin singulier|"},
      {"Daphnen", "Daphnen|  Daphne, Daphné|    accusatif féminin singulier|"},
      // a paradigm that starts with a nominative the headword ends with
      // takes the headword less it, though the entry lists its radical
      {"Parin", "Parin|  Paris, Pâris|    accusatif masculin singulier|"},
      {"Paridin", "paridin|paridin ?|"},
      {"Troasin", "Troasin|  Troas, Troyenne|    datif féminin pluriel|"},
      {"Troada", "Troada|  Troas, Troyenne|    accusatif féminin singulier|"},
  });

  Ecris("grec/entrees/e.txt", "aether\tmiles\tx\nether\tmiles\t3\n");
  EXPECT_EQ(Compile(), 1);
  EXPECT_NE(erreurs_.find("e.txt:1: paradigme grec inconnu : x"), std::string::npos) << erreurs_;
  EXPECT_NE(erreurs_.find("e.txt:2: déclinaison grecque sans entrée «ether» du modèle miles"),
            std::string::npos)
      << erreurs_;
}

TEST_F(Compilateur, AblatifCapitaliseNonLuSousUnEnclitique) {
  Ecris("desinences/miles.txt", "miles\te\t1\tablatif singulier\nmiles\tis\t1\tgénitif singulier\n");
  Ecris("lexique/x.txt", "ratio\tmiles\tf\tration\t\traison\nmiles\tmiles\tm\tmilit\t\tsoldat\n");
  ASSERT_EQ(Compile(), 0) << erreurs_;
  lexique::TTablesLexicales t;
  ASSERT_TRUE(Charge(t));
  // A capitalised ablative is not stripped of "ne" into the vocative ratio,
  // which stays.
  EXPECT_EQ(Rapport(t, "Ratione"), "Ratione|  ratio, raison|    ablatif féminin singulier|");
  EXPECT_EQ(Rapport(t, "ratione"), "ratione|  ratio, raison|    ablatif féminin singulier|");
  EXPECT_EQ(Rapport(t, "Rationis"), "Rationis|  ratio, raison|    génitif féminin singulier|");
  EXPECT_EQ(Rapport(t, "ratio"),
            "ratio|  ratio, raison|    nominatif féminin singulier|    vocatif féminin singulier|");
  EXPECT_EQ(Rapport(t, "miles"),
            "miles|  miles, soldat|    nominatif masculin singulier|    vocatif masculin singulier|");
}

TEST_F(Compilateur, SingulierInusiteFonduDansSaCitationAuPluriel) {
  Ecris("lexique/x.txt",
        "insidiae, -arum\tuita\tf\t\t\tembûches\ninsidia\tuita\tf\t\t\tcf. insidiae, -arum\n"
        "insidiola\tuita\tf\t\t\tcf. insidia\n");
  ASSERT_EQ(Compile(), 0) << erreurs_;
  EXPECT_NE(erreurs_.find("2 singuliers inusités fondus"), std::string::npos) << erreurs_;
  lexique::TTablesLexicales t;
  ASSERT_TRUE(Charge(t));
  // The plural of the endings only, under the citation; the singular
  // headword is no entry, and a reference to it names the citation.
  EXPECT_EQ(Rapport(t, "insidiae"), "insidiae|  insidiae, -arum, embûches|    nominatif vocatif féminin pluriel|");
  EXPECT_EQ(Rapport(t, "insidiam"), "insidiam|insidiam ?|");
  EXPECT_EQ(Rapport(t, "insidia"), "insidia|insidia ?|");
  EXPECT_EQ(Rapport(t, "insidiolae"), "insidiolae|  insidiae, -arum, embûches|    nominatif vocatif féminin pluriel|");
  EXPECT_EQ(Rapport(t, "insidiolam"), "insidiolam|insidiolam ?|");

  // A distributive: its genitive plural in -um too, no singular.
  Ecris("desinences/bonus.txt", "bonus\ti\t1\tnominatif vocatif masculin pluriel\n"
                                "bonus\tum\t1\taccusatif masculin singulier\n");
  Ecris("lexique/x.txt", "bini, -ae, -a\tbonus\t-\t\t\tdeux par deux\nbinus\tbonus\t-\t\t\tcf. bini, -ae, -a\n");
  ASSERT_EQ(Compile(), 0) << erreurs_;
  ASSERT_TRUE(Charge(t));
  EXPECT_EQ(Rapport(t, "bini"), "bini|  bini, -ae, -a, deux par deux|    nominatif vocatif masculin pluriel|");
  EXPECT_EQ(Rapport(t, "binum"), "binum|  bini, -ae, -a, deux par deux|    génitif masculin neutre pluriel|");
}

// Each run drops the singulars that refer to the citation, and makes the
// references to them name it: a chain of three needs three runs.
TEST_F(Compilateur, SinguliersInusitesEnChaine) {
  Ecris("lexique/x.txt",
        "insidiae, -arum\tuita\tf\t\t\tembûches\ninsidia\tuita\tf\t\t\tcf. insidiae, -arum\n"
        "insidiola\tuita\tf\t\t\tcf. insidia\ninsidiolula\tuita\tf\t\t\tcf. insidiola\n");
  ASSERT_EQ(Compile(), 0) << erreurs_;
  EXPECT_NE(erreurs_.find("3 singuliers inusités fondus"), std::string::npos) << erreurs_;
  lexique::TTablesLexicales t;
  ASSERT_TRUE(Charge(t));
  EXPECT_EQ(Rapport(t, "insidiolulae"),
            "insidiolulae|  insidiae, -arum, embûches|    nominatif vocatif féminin pluriel|");
  EXPECT_EQ(Rapport(t, "insidiolulam"), "insidiolulam|insidiolulam ?|");
}

// The singular of a people cited in the plural is one of that people: its
// singular forms go to the citation too. A feminine proper noun (a town)
// keeps its plural only.
TEST_F(Compilateur, SingulierDUnPeuple) {
  Ecris("desinences/amicus.txt", "amicus\ti\t1\tnominatif vocatif pluriel\n"
                                 "amicus\tum\t1\taccusatif singulier\n");
  Ecris("desinences/uita.txt", "uita\tae\t1\tnominatif vocatif pluriel\n"
                               "uita\tam\t1\taccusatif singulier\n");
  Ecris("lexique/x.txt",
        "Aruerni, -orum\tamicus\tm\t\t\tArvernes (pl.)\nAruernus\tamicus\tm\t\t\tcf. Aruerni, -orum\n"
        "Athenae, -arum\tuita\tf\t\t\tAthènes (pl.)\nAthena\tuita\tf\t\t\tcf. Athenae, -arum\n");
  ASSERT_EQ(Compile(), 0) << erreurs_;
  lexique::TTablesLexicales t;
  ASSERT_TRUE(Charge(t));
  EXPECT_EQ(Rapport(t, "Aruernus"), "Aruernus|  Aruerni, -orum, Arvernes (pl.)|    nominatif masculin singulier|");
  EXPECT_EQ(Rapport(t, "Aruernum"), "Aruernum|  Aruerni, -orum, Arvernes (pl.)|    accusatif masculin singulier|");
  EXPECT_EQ(Rapport(t, "Aruerni"), "Aruerni|  Aruerni, -orum, Arvernes (pl.)|    nominatif vocatif masculin pluriel|");
  EXPECT_EQ(Rapport(t, "Athenam"), "athenam|athenam ?|");
}

// Three kinds of words lack forms of their model: an impersonal verb (its
// rebuilt headword and a reference to it lead to the citation), a
// pronominal adjective (no degrees), a neuter in -us (singular only, its
// accusative and vocative the nominative).
TEST_F(Compilateur, ImpersonnelAdjectifPronominalNeutreEnUs) {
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
  Ecris("lexique/x.txt",
        "libeo\tmoneo\t-\t\t\tcf. libet, libuit\n"
        "libet, libuit\tmoneo\t-\tlibu\tlibit\t(impers.) il plaît\n"
        "lubeo\tmoneo\t-\t\t\tcf. libeo\n"
        "uirus\tamicus\tn\t\t\tvenin\nuir\tmiles\tm\t\t\thomme\n"
        "unus\tbonus\t-\t\t\tun\nlongus\tbonus\t-\t\t\tlong\n");
  Ecris("irreguliers/noms.txt", "uirum\tuir\tmiles\taccusatif singulier\n");
  ASSERT_EQ(Compile(), 0) << erreurs_;
  lexique::TTablesLexicales t;
  ASSERT_TRUE(Charge(t));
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
  for (const Cas& c : cas) EXPECT_EQ(Rapport(t, c.mot), c.rapport) << c.mot;
}

// The cells lacunes/ lists are taken from the entry's model, its irregular
// forms kept: possum has no imperative, and pot- before a vowel; morior
// has no supine, and stays a deponent.
TEST_F(Compilateur, LacunesListees) {
  Ecris("desinences/sum.txt",
        "sum\tes\t1\t2ème personne singulier indicatif impératif présent actif\n"
        "sum\tsumus\t1\t1ère personne pluriel indicatif présent actif\n"
        "sum\tesse\t1\tinfinitif présent actif\n"
        "sum\tsunto\t1\t3ème personne pluriel impératif futur actif\n"
        "sum\ti\t2\t1ère personne singulier indicatif parfait actif\n");
  Ecris("desinences/patior.txt",
        "patior\teris\t1\t2ème personne singulier indicatif présent actif\n"
        "patior\tus\t3\tnominatif masculin singulier participe parfait actif\n"
        "patior\tum\t3\taccusatif masculin singulier participe parfait actif\n"
        "patior\tum\t3\taccusatif singulier supin\n");
  Ecris("lexique/x.txt", "possum\tsum\t-\tpotu\t\tpouvoir\nmorior\tpatior\t-\t\tmortu\tmourir\n"
                         "orior\tpatior\t-\t\tort\tse lever\n");
  Ecris("irreguliers/possum.txt",
        "potes\tpossum\tsum\t2ème personne singulier indicatif présent actif\n"
        "posse\tpossum\tsum\tinfinitif présent actif\n");
  fs::create_directories(dossier_ / "lacunes");
  Ecris("lacunes/v.txt",
        "possum\tsum\t2ème personne singulier indicatif présent\npossum\tsum\timpératif\n"
        "possum\tsum\tinfinitif présent\nmorior\tpatior\tsupin\n"
        "orior\tpatior\t2ème personne singulier indicatif présent\n");
  ASSERT_EQ(Compile(), 0) << erreurs_;
  lexique::TTablesLexicales t;
  ASSERT_TRUE(Charge(t));
  VerifieRapports(t, {
      {"poses", "poses|poses ?|"},
      {"posesse", "posesse|posesse ?|"},
      {"possunto", "possunto|possunto ?|"},
      {"potes", "potes|  possum, pouvoir|     2ème personne singulier indicatif présent actif|"},
      {"possumus", "possumus|  possum, pouvoir|     1ère personne pluriel indicatif présent actif|"},
      {"potui", "potui|  possum, pouvoir|     1ère personne singulier indicatif parfait actif|"},
      {"mortuum", "mortuum|  morior, mourir|    accusatif masculin singulier participe parfait actif|"},
      {"moreris", "moreris|  morior, mourir|     2ème personne singulier indicatif présent actif|"},
  });
  EXPECT_EQ(ModeleDe(t, "morior"), lexique::kPatior);
  // spelled out whole, a deponent moves to a deponent model that cannot
  // rebuild its headword
  VerifieRapports(t, {{"oreris", "oreris|oreris ?|"},
                      {"ortus", "ortus|  orior, se lever|    nominatif masculin singulier participe parfait actif|"}});
  EXPECT_EQ(ModeleDe(t, "orior"), lexique::kUereor);

  // a line that names no entry is a fault at its line
  Ecris("lacunes/w.txt", "possum\tamo\timpératif\n");
  EXPECT_EQ(Compile(), 1);
  EXPECT_NE(erreurs_.find("w.txt:1: aucune entrée «possum» du modèle amo"), std::string::npos) << erreurs_;
}

// The compounds of facio with a word other than a preposition take the
// present of fio for passive; those in -cumque of a declined word its
// forms, and the forms in -cumque their spelling in -cunque.
TEST_F(Compilateur, PassifsEnFioEtComposesEnCumque) {
  Ecris("desinences/fortis.txt", "fortis\ti\t1\tdatif ablatif masculin féminin neutre singulier\n"
                                 "fortis\tior\t1\tnominatif masculin féminin singulier comparatif\n");
  Ecris("lexique/x.txt",
        "fio\tsum\t-\t\t\tdevenir\npatefacio\tcapio\t-\tpatefec\tpatefact\touvrir\n"
        "confacio\tcapio\t-\t\t\tcf. conficio\nconficio\tcapio\t-\t\t\tachever\n"
        "qualis\tfortis\t-\tqual\t\tquel\n"
        "qualiscumque, qualecumque\tpronoms\t-\t\t\tquel que soit\n"
        "ubicumque\tinvaria\t-\t\t\tpartout où\nquandocumque\tinvaria\t-\t\t\tchaque fois que\n"
        "quandocunque\tinvaria\t-\t\t\tcf. quandocumque\n");
  Ecris("irreguliers/fio.txt",
        "fit\tfio\tsum\t3ème personne singulier indicatif présent actif\n"
        "fieri\tfio\tsum\tinfinitif présent actif\n");
  ASSERT_EQ(Compile(), 0) << erreurs_;
  lexique::TTablesLexicales t;
  ASSERT_TRUE(Charge(t));
  VerifieRapports(t, {
      {"patefit", "patefit|  patefacio, ouvrir|     3ème personne singulier indicatif présent passif|"},
      {"patefieri", "patefieri|  patefacio, ouvrir|     infinitif présent passif|"},
      {"patefio", "patefio|  patefacio, ouvrir|     1ère personne singulier indicatif présent passif|"},
      {"confit", "confit|confit ?|"},
      {"qualicumque", "qualicumque|  qualiscumque, qualecumque, quel que soit|"
                      "    datif ablatif masculin féminin neutre singulier|"},
      {"qualiorcumque", "qualiorcumque|qualiorcumque ?|"},
      {"qualicunque", "qualicunque|  qualiscumque, qualecumque, quel que soit|"
                      "    datif ablatif masculin féminin neutre singulier|"},
      {"ubicunque", "ubicunque|  ubicumque, partout où|    |"},
  });
  const lexique::TPlace p = t.ListeIrreg->Cherche("quandocunque");
  EXPECT_FALSE(p.trouve);  // a headword of its own
}

// A reference to a headword that has an entry of another model (the noun
// proximus beside the adjective; the name Decimus beside decimus) could
// lead the analyser to that entry, whose model reads none of the
// variant's forms: the variant takes the meaning of its own model's entry.
TEST_F(Compilateur, RenvoiVersUneVedetteDeDeuxModeles) {
  Ecris("desinences/bonus.txt", "bonus\ta\t1\tnominatif féminin singulier\n");
  Ecris("desinences/amicus.txt", "amicus\to\t1\tdatif singulier\n");
  Ecris("lexique/x.txt",
        "proximus\tamicus\tm\t\t\tvoisin\nproximus\tbonus\t-\t\t\tle plus proche\n"
        "proxumus\tbonus\t-\t\t\tcf. proximus\n"
        "Decimus\tamicus\tm\t\t\tDécimus\ndecimus\tbonus\t-\t\t\tdixième\n"
        "decumus\tbonus\t-\t\t\tcf. decimus\n");
  ASSERT_EQ(Compile(), 0) << erreurs_;
  lexique::TTablesLexicales t;
  ASSERT_TRUE(Charge(t));
  EXPECT_EQ(Rapport(t, "proxuma"), "proxuma|  proxumus, le plus proche|    nominatif féminin singulier|");
  EXPECT_EQ(Rapport(t, "proxumo"), "proxumo|proxumo ?|");
  EXPECT_EQ(Rapport(t, "decuma"), "decuma|  decumus, dixième|    nominatif féminin singulier|");
}

// An adverb made from an adjective takes its comparative and superlative
// from it, unless they are headwords already (an adverb's own entry, a
// name); a compound in -cola, -gena has the genitive plural in -um.
TEST_F(Compilateur, DegresDesAdverbesEtGenitifsEnUm) {
  Ecris("desinences/bonus.txt", "bonus\tius\t1\tnominatif vocatif accusatif neutre singulier comparatif\n");
  Ecris("lexique/x.txt",
        "moderatus\tbonus\t-\t\t\tmodéré\nmoderate\tinvaria\t-\t\t\tmodérément\n"
        "liber\tmiser\t-\t\t\tlibre\nlibere\tinvaria\t-\t\t\tlibrement\n"
        "pulcher\tpulcher\t-\t\t\tbeau\npulchre\tinvaria\t-\t\t\tbien\n"
        "acer\tacer\t-\t\t\taigu\nacriter\tinvaria\t-\t\t\tvivement\n"
        "facilis\tfortis\t-\tfacil\t\tfacile\nfaciliter\tinvaria\t-\t\t\tfacilement\n"
        "prudens\tfortis\t-\tprudent\t\tsage\nprudenter\tinvaria\t-\t\t\tsagement\n"
        "prudentius\tinvaria\t-\t\t\tplus sagement\n"
        "manus\tbonus\t-\t\t\tbon\nmane\tinvaria\t-\t\t\tle matin\nManius\tamicus\tm\t\t\tManius\n"
        "caelicola\tuita\tm\t\t\thabitant du ciel\nscola\tuita\tf\t\t\técole\n");
  ASSERT_EQ(Compile(), 0) << erreurs_;
  lexique::TTablesLexicales t;
  ASSERT_TRUE(Charge(t));
  VerifieRapports(t, {
      {"moderatissime", "moderatissime|  moderate, modérément|     superlatif|"},
      {"liberius", "liberius|  libere, librement|     comparatif|"},
      {"liberrime", "liberrime|  libere, librement|     superlatif|"},
      {"pulchrius", "pulchrius|  pulchre, bien|     comparatif|"},
      {"pulcherrime", "pulcherrime|  pulchre, bien|     superlatif|"},
      {"acrius", "acrius|  acriter, vivement|     comparatif|"},
      {"acerrime", "acerrime|  acriter, vivement|     superlatif|"},
      {"facillime", "facillime|  faciliter, facilement|     superlatif|"},
      {"prudentissime", "prudentissime|  prudenter, sagement|     superlatif|"},
      // the adverb's own entry stays alone
      {"prudentius", "prudentius|  prudentius, plus sagement|    |"},
      // no degree of mane on the name Manius (the endings give manus hers)
      {"Manius", "Manius|  Manius, Manius|    nominatif masculin singulier|"
                 "  manus, bon|    nominatif vocatif accusatif neutre singulier comparatif|"},
      {"caelicolum", "caelicolum|  caelicola, habitant du ciel|    génitif masculin pluriel|"},
      {"scolum", "scolum|scolum ?|"},
  });
  EXPECT_EQ(Rapport(t, "moderatius"),
            "moderatius|  moderate, modérément|     comparatif|"
            "  moderatus, modéré|    nominatif vocatif accusatif neutre singulier comparatif|");
}

TEST_F(Compilateur, CitationAtteinteParRenvoi) {
  Ecris("desinences/moneo.txt", "moneo\tet\t1\t3ème personne singulier indicatif présent actif\n");
  Ecris("lexique/x.txt",
        "oporteo\tmoneo\t-\t\t\tcf. oportet, oportuit\n"
        "oportet, oportuit\tmoneo\t-\t\t\t(impers.) il faut\n");
  ASSERT_EQ(Compile(), 0) << erreurs_;
  lexique::TTablesLexicales t;
  ASSERT_TRUE(Charge(t));
  EXPECT_EQ(Rapport(t, "oportet"),
            "oportet|  oportet, oportuit, (impers.) il faut|"
            "     3ème personne singulier indicatif présent actif|");
}

// A headword cited as a dictionary does (edo, edidi, editum) gets the forms
// of its model radical, beside a homograph of the plain headword; not when a
// reference of its radical already leads to it.
TEST_F(Compilateur, VedetteCiteeLueSurLeRadicalDuModele) {
  Ecris("desinences/lego.txt",
        "lego\tit\t1\t3ème personne singulier indicatif présent actif\n"
        "lego\tere\t1\tinfinitif présent actif\n"
        "lego\tit\t2\t3ème personne singulier indicatif parfait actif\n");
  Ecris("desinences/moneo.txt", "moneo\tet\t1\t3ème personne singulier indicatif présent actif\n");
  Ecris("lexique/x.txt",
        "edo\tlego\t-\ted\tes\tmanger\nedo, edidi, editum\tlego\t-\tedid\tedit\tpublier\n"
        "pudeo\tmoneo\t-\t\t\tcf. pudeo, puduit\npudeo, puduit\tmoneo\t-\tpudu\t\tavoir honte\n");
  ASSERT_EQ(Compile(), 0) << erreurs_;
  lexique::TTablesLexicales t;
  ASSERT_TRUE(Charge(t));
  VerifieRapports(t, {
      // the present system under both headwords
      {"edere",
       "edere|  edo, edidi, editum, publier|     infinitif présent actif|"
       "  edo, manger|     infinitif présent actif|"},
      {"edo",
       "edo|  edo, edidi, editum, publier|     1ère personne singulier indicatif présent actif|"
       "  edo, manger|     1ère personne singulier indicatif présent actif|"},
      // the perfect of each its own (edit is also the perfect of edo «manger»)
      {"edidit", "edidit|  edo, edidi, editum, publier|     3ème personne singulier indicatif parfait actif|"},
      {"edit",
       "edit|  edo, edidi, editum, publier|     3ème personne singulier indicatif présent actif|"
       "  edo, manger|     3ème personne singulier indicatif présent actif|"
       "     3ème personne singulier indicatif parfait actif|"},
      // reached through its reference: the reading once
      {"pudet", "pudet|  pudeo, puduit, avoir honte|     3ème personne singulier indicatif présent actif|"},
  });
}

TEST_F(Compilateur, FormesExclues) {
  Ecris("desinences/lego.txt",
        "lego\te\t1\t2ème personne singulier impératif présent actif\n"
        "lego\tit\t1\t3ème personne singulier indicatif présent actif\n"
        "lego\tit\t2\t3ème personne singulier indicatif parfait actif\n");
  Ecris("lexique/x.txt", "sino\tlego\t-\tsiu\tsit\tlaisser\nsine\tinvaria\t-\t\t\tsans\n");
  fs::create_directories(dossier_ / "exclusions");
  Ecris("exclusions/x.txt", "# rare\nsine\tsino\tlego\n");
  ASSERT_EQ(Compile(), 0) << erreurs_;
  lexique::TTablesLexicales t;
  ASSERT_TRUE(Charge(t));
  VerifieRapports(t, {
      {"sine", "sine|  sine, sans|    |"},
      {"sinit", "sinit|  sino, laisser|     3ème personne singulier indicatif présent actif|"},
      {"siuit", "siuit|  sino, laisser|     3ème personne singulier indicatif parfait actif|"},
      {"sino", "sino|  sino, laisser|     1ère personne singulier indicatif présent actif|"},
  });

  // An excluded form of a supine radical alone: the verb keeps its model
  // (a deponent stays one), only that radical is spelled out.
  Ecris("desinences/sequor.txt",
        "sequor\titur\t1\t3ème personne singulier indicatif présent actif\n"
        "sequor\ti\t3\tgénitif masculin neutre singulier participe parfait actif\n"
        "sequor\tus\t3\tnominatif masculin singulier participe parfait actif\n");
  Ecris("lexique/x.txt", "nitor\tsequor\t-\t\tnis\tfaire effort\nnisi\tinvaria\t-\t\t\tsi ne\n");
  Ecris("exclusions/x.txt", "nisi\tnitor\tsequor\n");
  ASSERT_EQ(Compile(), 0) << erreurs_;
  lexique::TTablesLexicales u;
  ASSERT_TRUE(Charge(u));
  VerifieRapports(u, {
      {"nisi", "nisi|  nisi, si ne|    |"},
      {"nisus", "nisus|  nitor, faire effort|    nominatif masculin singulier participe parfait actif|"},
      {"nititur", "nititur|  nitor, faire effort|     3ème personne singulier indicatif présent actif|"},
  });
  EXPECT_EQ(ModeleDe(u, "nitor"), lexique::kSequor);

  // An exclusion that names no entry is a fault, with its file and line.
  Ecris("exclusions/x.txt", "sine\tsinus\tamicus\n");
  EXPECT_EQ(Compile(), 1);
  EXPECT_NE(erreurs_.find("x.txt:1: exclusion sans entrée «sinus» du modèle amicus"), std::string::npos)
      << erreurs_;
}

TEST_F(Compilateur, ErreursAvecFichierEtLigne) {
  struct Cas {
    const char* fichier;
    const char* contenu;
    const char* message;
  } cas[] = {
      {"desinences/x.txt", "uitta\tam\t1\taccusatif singulier\n", "x.txt:1: modèle inconnu : uitta"},
      {"desinences/x.txt", "uita\tam\t1\taccusatif singular\n", "x.txt:1: terme inconnu : «singular»"},
      {"desinences/x.txt", "\nuita\tam\t1\taccusatif singulier\n", "x.txt:2: désinence donnée deux fois"},
      {"desinences/x.txt", "uita\tam\t2\taccusatif singulier\n", "x.txt:1: seuls les verbes"},
      {"desinences/x.txt", "uita\tam\taccusatif\n", "x.txt:1: 4 champs attendus"},
      {"lexique/x.txt", "ager\tager\tm\tagr\t\tchamp\n", "x.txt:1: le modèle ager n'utilise pas"},
      // (manus radicals are indexed, but its forms come from headword less "us")
      {"lexique/x.txt", "\nmanus\tmanus\tf\tman\t\tmain\n",
       "x.txt:2: le modèle manus refait sa vedette sur le radical (vedette moins «us»)"},
      {"lexique/x.txt", "rosa\tamicus\tf\t\t\trose\n", "x.txt:1: la vedette «rosa» ne finit pas"},
      {"lexique/x.txt", "eo\teo\t-\ti\tit\tcf. ire\n", "x.txt:1: renvoi vers une vedette absente"},
      {"lexique/x.txt", "ab\tinvaria\t-\t\t\tcf. ba\nba\tinvaria\t-\t\t\tcf. ab\n", "x.txt:1: renvoi sans fin"},
      {"irreguliers/x.txt", "fuit\tfio\tsum\t3ème personne\n", "x.txt:1: lemme absent du lexique"},
  };
  for (const Cas& c : cas) {
    Ecris(c.fichier, c.contenu);
    EXPECT_EQ(Compile(), 1) << c.fichier << " " << c.contenu;
    EXPECT_NE(erreurs_.find(c.message), std::string::npos) << erreurs_;
    EXPECT_FALSE(fs::exists(dossier_ / "sortie.lex"));
    fs::remove(dossier_ / c.fichier);
  }
}

// The sources are read strictly: a fault names its file and line, and the
// lines after it are still read (a NUL once hid the end of a file).
TEST_F(Compilateur, SourcesLuesStrictement) {
  struct Cas {
    const char* fichier;
    std::string contenu;
    std::vector<std::string> messages;
  } cas[] = {
      {"desinences/x.txt",
       std::string("uita\tam\t1\taccusatif pluriel\n\0\nuitta\ta\t1\tablatif singulier\n", 58),
       {"x.txt:2: octet nul en colonne 1", "x.txt:3: modèle inconnu : uitta"}},
      {"lexique/x.txt", "zz\xC4\x81mo\tamo\t-\t\t\taimer\n",
       {"x.txt:1: caractère U+0101 («ā») sans équivalent en Windows-1252, en colonne 3"}},
      {"lexique/x.txt", "ros\xE9\tuita\tf\t\t\trose\n",
       {"x.txt:1: séquence UTF-8 invalide en colonne 4 (octet 0xE9)"}},
      {"lexique/x.txt", "uia\tuita\tf\t\t\troute\ruox\tuita\tf\t\t\tvoix\n",
       {"x.txt:1: retour chariot (CR) isolé en colonne 19"}},
      {"lexique/x.txt", "amo\tamo\t-\tamau\tamat\t(provisoire) love\n",
       {"x.txt:1: ligne en double : déjà donnée en " + (dossier_ / "lexique/base.txt").string() + ":3"}},
      {"irreguliers/x.txt",
       "# x\nfert\tfero\tsum\t3ème personne singulier indicatif présent actif\n",
       {"x.txt:2: ligne en double : déjà donnée en " + (dossier_ / "irreguliers/sum.txt").string() +
        ":2"}},
  };
  for (const Cas& c : cas) {
    Ecris(c.fichier, c.contenu);
    EXPECT_EQ(Compile(), 1) << c.fichier << " " << c.contenu;
    for (const std::string& m : c.messages)
      EXPECT_NE(erreurs_.find(m), std::string::npos) << m << "\n" << erreurs_;
    EXPECT_FALSE(fs::exists(dossier_ / "sortie.lex"));
    fs::remove(dossier_ / c.fichier);
  }
  // The same lines with one field changed, a byte-order mark, CR LF ends.
  // (a second entry of amo keeps its meaning: two meanings are refused)
  Ecris("lexique/x.txt", "\xEF\xBB\xBF" "amo\tamo\t-\tamau,amaa\tamat\t(provisoire) love\r\n");
  Ecris("irreguliers/x.txt", "fert\tfero\tsum\t3ème personne singulier indicatif présent passif\r\n");
  EXPECT_EQ(Compile(), 0) << erreurs_;
}

// What the compiler once passed over in silence, or told without a cause.
TEST_F(Compilateur, FautesDitesAvecLeurCause) {
  const std::string base = (dossier_ / "lexique/base.txt").string();
  struct Cas {
    const char* nom;
    std::function<void()> prepare;
    std::string message;
  } cas[] = {
      {"lexique/gros.txt",
       [&] {
         const fs::path gros = dossier_ / "lexique/gros.txt";
         std::ofstream(gros).close();
         fs::resize_file(gros, (uint64_t{64} << 20) + 1);  // sparse: nothing is written
       },
       "gros.txt: fichier illisible (fichier trop volumineux : 67108865 octets, au plus 67108864)"},
      {"lexique/tube.txt", [&] { ASSERT_EQ(::mkfifo((dossier_ / "lexique/tube.txt").c_str(), 0644), 0); },
       "tube.txt: fichier illisible (ce n'est pas un fichier ordinaire (tube nommé))"},
      {"lexique/nul.txt", [&] { fs::create_symlink("/dev/null", dossier_ / "lexique/nul.txt"); },
       "nul.txt: fichier illisible (ce n'est pas un fichier ordinaire (périphérique))"},
      {"lexique/mort.txt", [&] { fs::create_symlink(dossier_ / "absent", dossier_ / "lexique/mort.txt"); },
       "mort.txt: lien symbolique vers un fichier absent"},
      // (the second meaning would show on the nominative only)
      {"lexique/x.txt", [&] { Ecris("lexique/x.txt", "# x\nrosa\tuita\tf\t\t\tfleur\n"); },
       "x.txt:2: entrée «rosa» du modèle uita déjà donnée en " + base +
           ":1 avec un autre sens : réunir les deux sens en une entrée"},
  };
  for (const Cas& c : cas) {
    c.prepare();
    EXPECT_EQ(Compile(), 1) << c.nom;
    EXPECT_NE(erreurs_.find(c.message), std::string::npos) << c.message << "\n" << erreurs_;
    fs::remove(dossier_ / c.nom);
  }
  // A singular that refers to its plural citation is dropped, and leaves
  // the headword to the other word.
  Ecris("lexique/x.txt",
        "Getae, -arum\tuita\tm\t\t\tles Gètes (peuple)\nGeta\tuita\tm\t\t\tcf. Getae, -arum\n"
        "Geta\tuita\tm\t\t\tGéta (empereur)\n");
  EXPECT_EQ(Compile(), 0) << erreurs_;

  fs::remove_all(dossier_ / "irreguliers");
  EXPECT_EQ(Compile(), 1);
  EXPECT_NE(erreurs_.find((dossier_ / "irreguliers").string() + ": dossier absent"),
            std::string::npos)
      << erreurs_;
  fs::remove_all(dossier_);
  EXPECT_EQ(Compile(), 1);
  EXPECT_EQ(erreurs_, dossier_.string() + ": dossier des sources absent\n");
}

// The Roman numerals that chiffres/ gives the digits of: every spelling of
// 1 to 3999, subtractive and additive, an invariable entry that says its
// number; a spelling the lexicon reads otherwise is left to it, but for the
// numerals of I, V and X alone.
TEST_F(Compilateur, ChiffresRomains) {
  const std::vector<std::string> quatre = compilateur::EcrituresRomaines(4, "iuxlcdm");
  EXPECT_EQ(std::set<std::string>(quatre.begin(), quatre.end()), (std::set<std::string>{"iu", "iiii"}));
  const std::vector<std::string> e = compilateur::EcrituresRomaines(1999, "iuxlcdm");
  EXPECT_EQ(e.size(), 8u);
  for (const char* x : {"mcmxcix", "mdcccclxxxxuiiii", "mcmlxxxxix"})
    EXPECT_NE(std::find(e.begin(), e.end(), x), e.end()) << x;

  const std::string chiffres = "i\t1\nu\t5\nx\t10\nl\t50\nc\t100\nd\t500\nm\t1000\n";
  fs::create_directories(dossier_ / "chiffres");
  Ecris("chiffres/romains.txt", chiffres);
  Ecris("desinences/lego.txt", "lego\ti\t2\t1\xC3\xA8re personne singulier indicatif parfait actif\n");
  Ecris("lexique/x.txt", "diu\tinvaria\t-\t\t\tlongtemps\ncieo\tlego\t-\tci\t\tmouvoir\n");
  Ecris("irreguliers/x.txt", "ii\tsum\tsum\t1\xC3\xA8re personne singulier indicatif parfait actif\n");
  ASSERT_EQ(Compile(), 0) << erreurs_;
  EXPECT_NE(erreurs_.find(", 6909 chiffres romains"), std::string::npos) << erreurs_;
  lexique::TTablesLexicales t;
  ASSERT_TRUE(Charge(t));
  auto sens = [&](const char* mot) {
    std::vector<std::string> s;
    const int fin = t.Lexique->FinDeSerie(t.Lexique->Cherche(mot).position, mot);
    for (int i = t.Lexique->Cherche(mot).position; i < fin; ++i)
      s.emplace_back(t.Lexique->Objet(i).Sens);
    return s;
  };
  EXPECT_EQ(sens("xiiii"), std::vector<std::string>{"14 en chiffres romains (XIIII)"});
  EXPECT_EQ(sens("xuiiii"), std::vector<std::string>{"19 en chiffres romains (XVIIII)"});
  EXPECT_EQ(sens("mmmcmxcix"), std::vector<std::string>{"3999 en chiffres romains (MMMCMXCIX)"});
  EXPECT_EQ(sens("diu"), std::vector<std::string>{"longtemps"});  // a headword
  EXPECT_TRUE(sens("cii").empty());                                // ci + i, a perfect
  EXPECT_EQ(sens("ii"), std::vector<std::string>{"2 en chiffres romains (II)"});  // I alone: kept

  struct Cas {
    std::string contenu;
    const char* message;
  } fautes[] = {
      {chiffres + "k\t7\n", "romains.txt:8: chiffre romain : valeur 1, 5, 10"},
      {"I\t1\n", "romains.txt:1: chiffre romain : une lettre minuscule attendue"},
      {"i\t1\nj\t1\n", "romains.txt:2: chiffre romain : valeur déjà donnée en"},
      {"i\t1\nu\t5\n", "chiffres: chiffres romains : les sept valeurs sont attendues"},
  };
  for (const Cas& c : fautes) {
    Ecris("chiffres/romains.txt", c.contenu);
    EXPECT_EQ(Compile(), 1) << c.contenu;
    EXPECT_NE(erreurs_.find(c.message), std::string::npos) << erreurs_;
  }
}

}  // namespace
