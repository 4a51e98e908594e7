#include "morpho/USyntaxe.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <fstream>

#include "lexique/erreurs.h"
#include "morpho/listes_de_mots.h"
#include "tests/efface.h"
#include "tests/fabrique.h"

namespace morpho {
namespace {

using tests::TTablesTest;

// Collects the codes of an analysis in stored order. The loop has no count to go by: it ends at
// the null that Lecture gives past the last reading, which the Modes test checks.
std::vector<uint32_t> Codes(const TAnalyse& a) {
  std::vector<uint32_t> c;
  for (int j = 0; a.Lecture(j); ++j) c.push_back(a.Lecture(j)->Morpho);
  return c;
}

// The form is itself the headword and the tables hold no endings, so the codes depend on model and
// gender alone. Gender g in 0..2 adds 0x100 << g: model 4 with gender 2 turns 0x44 and 0x41 into
// 0x444 and 0x441, accusative before nominative.
TEST(Vedette, CodesParModele) {
  struct Cas {
    int modele, genre;
    std::vector<uint32_t> codes;
  } cas[] = {
      {4, 2, {0x444, 0x441}}, {1, 0, {0x141}},  {14, -1, {0x341}}, {15, -1, {0x741}},
      {17, -1, {0x8104840}},  {17, 1, {0x8104A40}}, {30, -1, {0}}, {30, 0, {0x100}},
      {29, -1, {0x341}},      {12, 7, {0x141}},  // a gender outside 0..2 adds no bit
  };
  for (const Cas& c : cas) {
    // A fresh lexicon for each case: the headword is the same throughout, so entries left from
    // earlier cases would add analyses of their own.
    TTablesTest t;
    t.Entree({"uox", c.modele, c.genre, "", "", " sens"});
    TListeAnalyses l("uox", t.Vue());
    ASSERT_EQ(l.Compte(), 1) << c.modele;
    EXPECT_EQ(Codes(l.Analyse(0)), c.codes) << c.modele;
    // Two spaces, because the line is the headword, then ", ", then a sense that begins with a
    // space itself.
    EXPECT_EQ(l.Analyse(0).Entree, "uox,  sens");
  }
}

TEST(Vedette, HomographesEtCasse) {
  TTablesTest t;
  t.Entree({"amo", 17, -1, "", "", " aimer"}).Entree({"amo", 17, -1, "", "", " aimer"})
      .Entree({"amo", 19, -1, "", "", " autre"}).Entree({"Amo", 17, -1, "", "", " dieu"});
  TListeAnalyses l("amo", t.Vue());
  ASSERT_EQ(l.Compte(), 2);  // same line shared; the case variant passed over
  EXPECT_EQ(l.Analyse(0).Entree, "amo,  aimer");
  EXPECT_EQ(l.Analyse(0).Numeros.Compte(), 1);  // the two equal readings shown once
  TListeAnalyses m("AMO", t.Vue());
  EXPECT_FALSE(m.Connu);
}

// An irregular form names a lemma and a model, and each entry matching both gives an analysis. Of
// the four entries, the one of model 19 and the capitalised "Sum" are left out.
TEST(Irreguliers, SerieDEntreesDuModele) {
  TTablesTest t;
  t.Entree({"sum", 22, -1, "", "", " etre"}).Entree({"sum", 22, -1, "", "", " exister"})
      .Entree({"sum", 19, -1, "", "", " autre"}).Entree({"Sum", 22, -1, "", "", " x"})
      .Irreg("est", "sum", 0x8304000 | 0x2000 | 0x40, 22);
  TListeAnalyses l("EST", t.Vue());  // the lookup ignores case
  ASSERT_EQ(l.Compte(), 2);
  EXPECT_EQ(l.Analyse(0).Entree, "sum,  etre");
  EXPECT_EQ(l.Analyse(1).Entree, "sum,  exister");
  // The analysis keeps the spelling it was asked for, not the stored "est".
  EXPECT_EQ(l.Analyse(0).Forme, "EST");
}

// The irregular forms match whatever the case, but a name's are not read
// into a common word written in lower case (parum, the adverb, is no form of
// Paros); a capitalised word still gets them, and a lower-case use of the
// name that nothing else explains finds it through AnalyseMot.
TEST(Irreguliers, NomPropreEtMinuscule) {
  TTablesTest t;
  t.Entree({"parum", 30, -1, "", "", " peu"}).Entree({"Paros", 5, 1, "", "", " Paros"})
      .Irreg("Parum", "Paros", 0x44, 5).Irreg("Paron", "Paros", 0x44, 5)
      .Irreg("qui", "qui, quae, quod", 0x141, 29).Entree({"qui, quae, quod", 29, -1, "", "", " qui"});
  struct Cas {
    const char* mot;
    std::vector<std::string> liste, mot_entier;
  } cas[] = {
      {"parum", {"parum,  peu"}, {"parum,  peu"}},
      {"Parum", {"Paros,  Paros"}, {"Paros,  Paros", "parum,  peu"}},
      {"paron", {}, {"Paros,  Paros"}},
      {"QUI", {"qui, quae, quod,  qui"}, {"qui, quae, quod,  qui"}},
  };
  for (const Cas& c : cas) {
    TListeAnalyses l(c.mot, t.Vue());
    std::vector<std::string> liste, mot_entier;
    for (int i = 0; i < l.Compte(); ++i) liste.push_back(l.Analyse(i).Entree);
    EXPECT_EQ(liste, c.liste) << c.mot;
    bool trouve;
    const auto m = AnalyseMot(c.mot, trouve, t.Vue());
    for (int i = 0; i < m->Compte(); ++i) mot_entier.push_back(m->Analyse(i).Entree);
    EXPECT_EQ(mot_entier, c.mot_entier) << c.mot;
  }
}

// An irregular form of a noun that states its gender keeps it: loca is the
// neuter plural of the masculine locus. One that states none takes the
// entry's.
TEST(Irreguliers, GenreDeLaForme) {
  TTablesTest t;
  t.Entree({"locus", 1, 0, "", "", " lieu"})
      .Irreg("loca", "locus", 0x487, 1)   // nominatif vocatif accusatif neutre pluriel
      .Irreg("loci", "locus", 0x48, 1);   // génitif singulier
  TListeAnalyses loca("loca", t.Vue());
  ASSERT_TRUE(loca.Connu);
  EXPECT_EQ(Codes(loca.Analyse(0)), std::vector<uint32_t>{0x487});
  TListeAnalyses loci("loci", t.Vue());
  ASSERT_TRUE(loci.Connu);
  EXPECT_EQ(Codes(loci.Analyse(0)), std::vector<uint32_t>{0x148});
}

// The ending's third argument says which radical it joins. "am" takes radical 1, here "ros" from
// the headword; "it" takes radical 2, so "amauit" is "amau" + "it"; "us" takes radical 3, so
// "amatus" is "amat" + "us". For "miles", radical 1 is the "milit" given with the entry. The
// entry's gender is added to the ending's code: 0x44 becomes 0x244 for "rosa" and 0x144 for
// "miles".
TEST(Desinences, ClesEtRadicaux) {
  TTablesTest t;
  t.Entree({"rosa", 0, 1, "", "", " rose"})
      .Entree({"miles", 5, 0, "milit", "", " soldat"})
      .Entree({"amo", 17, -1, "amau", "amat", " aimer"})
      .Entree({"ambulo", 17, -1, "", "", " cf. amo"})
      .Desinence("am", 0, 1, 0x44)
      .Desinence("em", 5, 1, 0x44)
      .Desinence("it", 17, 2, 0x2120000 | 0x8000000 | 0x2000 | 0x40)
      .Desinence("us", 17, 3, 0x1020000 | 0x10000000 | 0x141)
      .Desinence("at", 17, 1, 0x8104000 | 0x2000 | 0x40);
  struct Cas {
    const char* forme;
    const char* entree;
    uint32_t code;
  } cas[] = {
      {"rosam", "rosa,  rose", 0x244},
      {"militem", "miles,  soldat", 0x144},
      {"amauit", "amo,  aimer", 0x2122000 | 0x8000000 | 0x40},
      {"amatus", "amo,  aimer", 0x11020141},
      {"ambulat", "amo,  aimer", 0x8106040},  // the reference is followed
  };
  for (const Cas& c : cas) {
    TListeAnalyses l(c.forme, t.Vue());
    ASSERT_EQ(l.Compte(), 1) << c.forme;
    EXPECT_EQ(l.Analyse(0).Entree, c.entree) << c.forme;
    EXPECT_EQ(Codes(l.Analyse(0)), std::vector<uint32_t>{c.code}) << c.forme;
  }
}

// A reading that another of the same analysis states in full is shown once:
// equal, or with the same groups of terms and fewer terms in one. A reading
// of other groups (the degree a positive lacks) or of another model stays.
TEST(Lectures, SansRedites) {
  struct Cas {
    std::vector<std::pair<int32_t, uint32_t>> lectures;
    std::vector<uint32_t> restent;
  } cas[] = {
      {{{4, 0x444}, {4, 0x441}, {4, 0x47F}}, {0x47F}},  // genu: the full one
      {{{11, 0x141}, {11, 0x149}, {11, 0x248}}, {0x149, 0x248}},  // alius
      {{{11, 0x181}, {11, 0x181}}, {0x181}},
      {{{11, 0x141}, {11, 0x80000141}}, {0x141, 0x80000141}},  // positive, superlative
      {{{11, 0x141}, {1, 0x143}}, {0x141, 0x143}},
      {{{17, 0x08104840}, {17, 0x08304840}, {17, 0x08104840}}, {0x08304840}},
  };
  for (const Cas& c : cas) {
    TListeNumeros n;
    for (const auto& [modele, code] : c.lectures) n.Ajoute(modele, code);
    n.SansRedites();
    std::vector<uint32_t> restent;
    for (int i = 0; i < n.Compte(); ++i) restent.push_back(n.Lecture(i).Morpho);
    EXPECT_EQ(restent, c.restent) << std::hex << c.lectures[0].second;
  }
}

TEST(Desinences, OrdreDesLectures) {
  TTablesTest t;
  t.Entree({"rosa", 0, 1, "", "", " rose"})
      .Desinence("a", 0, 1, 0x41).Desinence("a", 0, 1, 0x42).Desinence("sa", 0, 1, 0x20);
  TListeAnalyses l("rosa", t.Vue());  // headword, then endings shortest first
  ASSERT_EQ(l.Compte(), 1);
  // The ending's nominative says again what the headword reading says.
  EXPECT_EQ(Codes(l.Analyse(0)), (std::vector<uint32_t>{0x241, 0x242}));
  t.Entree({"roa", 0, 1, "", "", " autre"});
  TListeAnalyses m("rosa", t.Vue());  // every split is tried: ros+a and ro+sa
  ASSERT_EQ(m.Compte(), 2);
  EXPECT_EQ(Codes(m.Analyse(0)), std::vector<uint32_t>{0x220});
}

// "rosaque" is an entry, so its "que" stays on and "rosa" is not reported.
TEST(Enclitique, SeulementQuandRienNeVaut) {
  TTablesTest t;
  t.Entree({"rosa", 0, 1, "", "", " rose"}).Entree({"rosaque", 30, -1, "", "", " x"});
  TListeAnalyses l("rosaque", t.Vue());
  ASSERT_EQ(l.Compte(), 1);
  EXPECT_EQ(l.Analyse(0).Entree, "rosaque,  x");
  TListeAnalyses m("rosaue", t.Vue());
  ASSERT_TRUE(m.Connu);
  // The analysis carries the stripped form, while the list keeps the word as asked.
  EXPECT_EQ(m.Analyse(0).Forme, "rosa");
  EXPECT_EQ(m.Forme, "rosaue");
  // One stripping is enough here: it leaves "rosaque", which is an entry.
  TListeAnalyses n("rosaqueque", t.Vue());
  EXPECT_TRUE(n.Connu);
  TListeAnalyses vide("", t.Vue());
  EXPECT_FALSE(vide.Connu);
  EXPECT_EQ(vide.Compte(), 0);
}

// Each stripped enclitic analyses the form again; the stripping stops after
// kEnclitiquesMax of them, so that a word made of "que" or "ne" repeated
// costs a bounded number of passes instead of one per enclitic (and as many
// nested frames and copies of the form).
TEST(Enclitique, ProfondeurBornee) {
  TTablesTest t;
  t.Entree({"ros", 30, -1, "", "", " x"});
  auto repete = [](const std::string& s, int n) {
    std::string r;
    for (int k = 0; k < n; ++k) r += s;
    return r;
  };
  for (const std::string e : {"que", "ne", "ue"}) {
    // Exactly as many enclitics as may be stripped, so "ros" is still reached; one more, in trop
    // below, leaves the word unknown.
    const std::string fond = "ros" + repete(e, TListeAnalyses::kEnclitiquesMax);
    TListeAnalyses l(fond, t.Vue());
    ASSERT_TRUE(l.Connu) << fond;
    EXPECT_EQ(l.Analyse(0).Forme, "ros");
    TListeAnalyses trop(fond + e, t.Vue());
    EXPECT_FALSE(trop.Connu) << e;
  }
  // 120,000 letters: the analysis returns, nothing explains the word, and
  // the report is that of an unknown form.
  for (const std::string e : {"que", "ne"}) {
    // Dividing by the length of the enclitic keeps the word at 120,000 letters: 40,000 times "que"
    // or 60,000 times "ne".
    const std::string mot = repete(e, 120000 / static_cast<int>(e.size()));
    // Starts true so that the check below proves the call wrote false.
    bool trouve = true;
    const auto l = AnalyseMot(mot, trouve, t.Vue());
    ASSERT_TRUE(l);
    EXPECT_FALSE(trouve);
    EXPECT_EQ(l->Rapport(2), (std::vector<std::string>{mot, mot + " ?"}));
    const auto m = AnalyseMot("ros" + mot, trouve, t.Vue());
    EXPECT_FALSE(trouve);
  }
}

// An empty word gives a null list, whereas an unknown one gives a list whose report shows the
// lower-case form last tried. "via" is found as "uia" because v is rewritten. "Via" fails as spelt
// and is tried again in lower case. "Roma" is found as spelt, and the entry "roma" is added to it.
TEST(AnalyseMot, NormaliseEtCapitales) {
  TTablesTest t;
  t.Entree({"uia", 0, 1, "", "", " route"}).Entree({"Roma", 0, 1, "", "", " Rome"})
      .Entree({"roma", 0, 1, "", "", " autre"});
  bool trouve = true;
  EXPECT_EQ(AnalyseMot("", trouve, t.Vue()), nullptr);
  EXPECT_FALSE(trouve);
  auto via = AnalyseMot("via", trouve, t.Vue());
  EXPECT_TRUE(trouve);
  EXPECT_EQ(via->Forme, "uia");
  auto Via = AnalyseMot("Via", trouve, t.Vue());  // found only in lower case
  EXPECT_TRUE(trouve);
  EXPECT_EQ(Via->Rapport(0)[0], "uia");
  auto Roma = AnalyseMot("Roma", trouve, t.Vue());  // capital: both entries
  ASSERT_EQ(Roma->Compte(), 2);
  auto absent = AnalyseMot("Xyz", trouve, t.Vue());
  EXPECT_FALSE(trouve);
  EXPECT_EQ(absent->Rapport(2), (std::vector<std::string>{"xyz", "xyz ?"}));
}

// A capitalised word met by an irregular form keeps what its lower-case
// spelling has besides: another entry, and the readings of the same entry
// that the endings give.
TEST(AnalyseMot, CapitaleEtFormesIrregulieres) {
  // "Deum" already matches the irregular "deum", whose lookup ignores case, so a lower-case pass
  // run only after a failure would lose the reading of de + um. Both readings belong to one entry:
  // 0x88 | 0x100 = 0x188, then 0x44 | 0x100 = 0x144.
  TTablesTest t;
  t.Entree({"deus", 1, 0, "", "", " dieu"}).Entree({"hic", 30, -1, "", "", " ici"})
      .Entree({"hic", 29, -1, "", "", " celui-ci"})
      .Desinence("um", 1, 1, 0x44)                // accusatif singulier
      .Irreg("deum", "deus", 0x88, 1)              // génitif pluriel
      .Irreg("hic", "hic", 0x141, 29);             // nominatif masculin singulier
  bool trouve = false;
  for (const char* mot : {"Deum", "deum"}) {
    auto l = AnalyseMot(mot, trouve, t.Vue());
    ASSERT_TRUE(trouve);
    ASSERT_EQ(l->Compte(), 1) << mot;
    ASSERT_EQ(l->Analyse(0).Numeros.Compte(), 2) << mot;
    EXPECT_EQ(l->Analyse(0).Numeros.Lecture(0).Morpho, 0x188u);
    EXPECT_EQ(l->Analyse(0).Numeros.Lecture(1).Morpho, 0x144u);
  }
  auto Hic = AnalyseMot("Hic", trouve, t.Vue());
  auto hic = AnalyseMot("hic", trouve, t.Vue());
  EXPECT_EQ(Hic->Rapport(1), hic->Rapport(1));
  EXPECT_EQ(Hic->Compte(), 2);
}

// The enclitics of a few words: each one on the words it goes with, and not
// on another word that the same letters would leave.
TEST(AnalyseMot, EnclitiquesRares) {
  TTablesTest t;
  t.Entree({"ego, mei", 29, -1, "", "", " je"}).Entree({"meus", 11, -1, "", "", " mon"})
      .Entree({"rosa", 0, 1, "", "", " rose"}).Entree({"hic, haec, hoc", 29, -1, "", "", " ce"})
      .Entree({"sic", 30, -1, "", "", " ainsi"}).Entree({"satis", 30, -1, "", "", " assez"})
      .Entree({"uideo", 18, -1, "", "", " voir"}).Entree({"res", 10, 1, "", "", " chose"})
      .Irreg("me", "ego, mei", 0x64, 29).Irreg("hic", "hic, haec, hoc", 0x141, 29)
      .Irreg("has", "hic, haec, hoc", 0x284, 29).Irreg("hi", "hic, haec, hoc", 0x181, 29)
      .Desinence("o", 11, 1, 0x530).Desinence("a", 0, 1, 0x42)
      .Desinence("es", 18, 1, 0x08105040).Desinence("es", 10, 1, 0x81);
  struct Cas {
    const char* mot;
    const char* entree;  // nullptr: not found
    uint32_t code;
  } cas[] = {
      {"mepte", "ego, mei,  je", 0x64},     {"memet", "ego, mei,  je", 0x64},
      {"meopte", "meus,  mon", 0x530},      {"rosapte", nullptr, 0},
      {"rosamet", nullptr, 0},              {"hicine", "hic, haec, hoc,  ce", 0x141},
      {"hascine", "hic, haec, hoc,  ce", 0x284}, {"hasce", "hic, haec, hoc,  ce", 0x284},
      {"sicine", "sic,  ainsi", 0},         {"sice", nullptr, 0},
      {"satin", "satis,  assez", 0},        {"uiden", "uideo,  voir", 0x08105040},
      {"ren", nullptr, 0},                  {"rosan", nullptr, 0},
      {"en", nullptr, 0},  // too short to be es + ne
  };
  for (const Cas& c : cas) {
    bool trouve;
    const auto l = AnalyseMot(c.mot, trouve, t.Vue());
    ASSERT_EQ(trouve, c.entree != nullptr) << c.mot;
    if (!c.entree) continue;
    ASSERT_EQ(l->Compte(), 1) << c.mot;
    EXPECT_EQ(l->Analyse(0).Entree, c.entree) << c.mot;
    EXPECT_EQ(Codes(l->Analyse(0)), std::vector<uint32_t>{c.code}) << c.mot;
    EXPECT_EQ(l->Forme, c.mot);
  }
  // A capitalised word that is a word in lower case is not read with an
  // enclitic: Sin at the head of a sentence is sin, not sis + ne, though
  // the irregular form sis matches it whatever the case.
  t.Entree({"sin", 30, -1, "", "", " si au contraire"}).Entree({"sum", 22, -1, "", "", " etre"})
      .Irreg("sis", "sum", 0x08201040, 22);
  bool trouve;
  const auto sin = AnalyseMot("Sin", trouve, t.Vue());
  ASSERT_TRUE(trouve);
  ASSERT_EQ(sin->Compte(), 1);
  EXPECT_EQ(sin->Analyse(0).Entree, "sin,  si au contraire");
}

// A word in capitals is read as the lexicon writes a proper name, a capital
// J as the I the lexicon writes, and a lower-case word that only a
// capitalised headword explains finds it.
TEST(AnalyseMot, CapitalesEtNomsPropres) {
  TTablesTest t;
  t.Entree({"Hannibal", 5, 0, "Hannibal", "", " Hannibal"}).Entree({"Roma", 0, 1, "", "", " Rome"})
      .Entree({"Iulia", 0, 1, "", "", " Julie"}).Entree({"Lar", 5, 0, "Lar", "", " Lare"})
      .Entree({"XII", 30, -1, "", "", " douze"}).Entree({"uia", 0, 1, "", "", " route"})
      .Desinence("ae", 0, 1, 0x58).Desinence("em", 5, 1, 0x44).Desinence("am", 0, 1, 0x44);
  struct Cas {
    const char* mot;
    const char* forme;
    std::vector<std::string> entrees;
  } cas[] = {
      {"HANNIBAL", "Hannibal", {"Hannibal,  Hannibal"}},
      {"ROMAE", "Romae", {"Roma,  Rome"}},
      {"Julia", "Iulia", {"Iulia,  Julie"}},
      {"JULIAM", "Iuliam", {"Iulia,  Julie"}},
      {"larem", "Larem", {"Lar,  Lare"}},
      {"XII", "XII", {"XII,  douze"}},
      {"VIAM", "uiam", {"uia,  route"}},
      {"uiam", "uiam", {"uia,  route"}},
      {"xyz", "xyz", {}},
  };
  for (const Cas& c : cas) {
    bool trouve;
    const auto l = AnalyseMot(c.mot, trouve, t.Vue());
    EXPECT_EQ(trouve, !c.entrees.empty()) << c.mot;
    EXPECT_EQ(l->Forme, c.forme) << c.mot;
    std::vector<std::string> entrees;
    for (int i = 0; i < l->Compte(); ++i) entrees.push_back(l->Analyse(i).Entree);
    EXPECT_EQ(entrees, c.entrees) << c.mot;
  }
}

// Mode 0 gives the form and the entries, mode 1 the entries alone, mode 2 also a line for each
// reading. The description of "amo" starts with a space of its own, hence five spaces instead of
// four; code 0 describes nothing, which leaves the bare indent. A mode without a layout gives no
// line for a known form, but an unknown one still gets its "?" line.
TEST(Rapport, Modes) {
  TTablesTest t;
  t.Entree({"amo", 17, -1, "", "", " aimer"}).Entree({"amo", 30, -1, "", "", " autre"});
  TListeAnalyses l("amo", t.Vue());
  EXPECT_EQ(l.Rapport(0), (std::vector<std::string>{"amo", " amo,  aimer", " amo,  autre"}));
  EXPECT_EQ(l.Rapport(1), (std::vector<std::string>{" amo,  aimer", " amo,  autre"}));
  EXPECT_EQ(l.Rapport(2),
            (std::vector<std::string>{"amo", "  amo,  aimer",
                                      "     1\xE8re personne singulier indicatif pr\xE9sent actif",
                                      "  amo,  autre", "    "}));
  EXPECT_TRUE(l.Rapport(7).empty());
  TListeAnalyses x("zz", t.Vue());
  EXPECT_EQ(x.Rapport(5), std::vector<std::string>{"zz ?"});
  EXPECT_EQ(l.Analyse(0).Lecture(1), nullptr);
}

TEST(ListesDeMots, ChargeAPartirDeEtStats) {
  const std::string prefixe = ::testing::TempDir() + "tabrin_liste_" + std::to_string(getpid()) + "_";
  // The temporary stream closes at the end of the statement, so the text is written out before the
  // loader opens the file. The process number in the name keeps parallel runs apart.
  std::ofstream(prefixe + "uita.txt", std::ios::binary)
      << "rosa, rose f.\r\ndies, jour m. f.\nsine virgula\n\nsum, esse, fui";
  std::ofstream(prefixe + "invaria.txt", std::ios::binary) << "et, et";
  const tests::TEfface uita{prefixe + "uita.txt"}, invaria{prefixe + "invaria.txt"};
  TTablesTest t;
  t.Entree({"miles", 5, 0, "milit", "", " soldat"});
  ChargeAPartirDe(t.Lexique(), prefixe, 0);
  ChargeAPartirDe(t.Lexique(), prefixe, 30);
  const lexique::TLexique& l = t.Lexique();
  // One entry made by hand, five lines from the first file (the empty one and the last, which has
  // no line end, both count) and one from the second.
  ASSERT_EQ(l.Compte(), 7);
  const int rosa = l.Cherche("rosa").position;
  // The sense runs from the first comma to the end of the line without its CR, and later commas
  // stay in it, as for "sum". The gender is read from the sense: "f." gives 1, and "m. f." gives
  // 0.
  EXPECT_EQ(l.Objet(rosa).Sens, " rose f.");
  EXPECT_EQ(l.Objet(rosa).Genre, 1);
  EXPECT_EQ(l.Objet(l.Cherche("dies").position).Genre, 0);
  EXPECT_EQ(l.Objet(l.Cherche("sum").position).Sens, " esse, fui");
  EXPECT_EQ(l.Cle(0), "");  // two lines without a comma
  EXPECT_EQ(l.Cle(1), "");
  // The indexes were rebuilt: «milit» names the moved «miles».
  EXPECT_EQ(l.Cle(l.Radices().Objet(0).Numero), "miles");
  // No file was written for model 1; the failed load must leave the entries as they were.
  EXPECT_THROW(ChargeAPartirDe(t.Lexique(), prefixe, 1), lexique::EOuverture);
  EXPECT_EQ(l.Compte(), 7);
  const auto s = Stats(t.Vue());
  ASSERT_EQ(s.size(), 6u);
  EXPECT_EQ(s[1], "=========================");
  // The literal is cut after \xE9 because a hexadecimal escape would take the following "e" as
  // another digit.
  EXPECT_EQ(s[3], "7 entr\xE9" "es");
  EXPECT_EQ(s[4], "0 d\xE9sinences");
  EXPECT_EQ(s[5], "0 formes irr\xE9guli\xE8res");
}

}  // namespace
}  // namespace morpho
