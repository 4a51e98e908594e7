// Readings of the shipped lexicon that a Latin grammar decides: for each
// word, lines its report must hold and lines it must not (a reading that
// no Latin form has, a headword it is no form of). Skipped when the
// lexicon was not built.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "lexique/ULex.h"
#include "lexique/cp1252.h"
#include "morpho/USyntaxe.h"
#include "tests/morpho/livre.h"

namespace morpho {
namespace {

class LecturesLivre : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!TablesLivre()) GTEST_SKIP() << "lexique livré absent : " << TABRIN_LEX_LIVRE;
  }

  // The mode-2 report of mot as UTF-8 lines, each with its leading blanks
  // taken off; an entry line is cut at its first ", " (the headword).
  static std::vector<std::string> Lignes(const std::string& mot) {
    bool trouve = false;
    const auto a = AnalyseMot(lexique::Cp1252DeUtf8(mot), trouve, TablesLivre()->Vue());
    std::vector<std::string> lignes;
    for (const std::string& l : a->Rapport(2)) {
      const std::string u = lexique::Utf8DeCp1252(l);
      const size_t debut = u.find_first_not_of(' ');
      if (debut == std::string::npos) continue;
      const bool entree = debut == 2;
      std::string t = u.substr(debut);
      if (entree) t = "= " + t.substr(0, t.find(", "));
      lignes.push_back(std::move(t));
    }
    return lignes;
  }

  // Whether the report of mot has the line: a headword written "= potior",
  // a reading written as the analyser describes it.
  static bool A(const std::vector<std::string>& lignes, const std::string& ligne) {
    for (const std::string& l : lignes)
      if (l == ligne) return true;
    return false;
  }

  static std::string Texte(const std::vector<std::string>& lignes) {
    std::string t;
    for (const std::string& l : lignes) t += l + " | ";
    return t;
  }

  struct Cas {
    const char* mot;
    std::vector<std::string> avec, sans;
  };

  static void Verifie(const std::vector<Cas>& cas) {
    for (const Cas& c : cas) {
      const std::vector<std::string> l = Lignes(c.mot);
      for (const std::string& a : c.avec) EXPECT_TRUE(A(l, a)) << c.mot << " sans «" << a << "» : " << Texte(l);
      for (const std::string& s : c.sans) EXPECT_FALSE(A(l, s)) << c.mot << " avec «" << s << "» : " << Texte(l);
    }
  }
};

// Deponents of the third conjugation in -ior and of the fourth, and verbs
// the harvest gave under both: each conjugated as the grammars do.
TEST_F(LecturesLivre, VerbesSousLeurConjugaison) {
  Verifie({
      // potior, -iris, -iri: poteris is a form of possum only
      {"poteris", {"= possum"}, {"= potior"}},
      {"potiri", {"= potior", "infinitif présent actif"}, {}},
      {"poteretur", {"= potior"}, {}},
      // potior, potius, the comparative of potis: not of potus, drunk
      {"potiorem", {"= potior", "accusatif masculin féminin singulier"}, {"= potus"}},
      {"potius", {"= potior", "nominatif vocatif accusatif neutre singulier"}, {}},
      // fruor, frui (3rd): fruatur is a subjunctive, fruetur a future
      {"fruatur", {"3ème personne singulier subjonctif présent actif"},
       {"3ème personne singulier indicatif présent actif"}},
      {"fruetur", {"3ème personne singulier indicatif futur actif"},
       {"3ème personne singulier subjonctif présent actif"}},
      {"fruiturus", {"= fruor", "nominatif masculin singulier participe futur actif"}, {}},
      // morior, mori (3rd -io), moriturus
      {"moriris", {}, {"= morior"}},
      {"moriturus", {"= morior", "nominatif masculin singulier participe futur actif"}, {}},
      {"mortuus", {"= morior", "nominatif masculin singulier participe parfait actif"}, {}},
      // orior, oreris, oriri, ortus sum, oriturus; no future participle on
      // the perfect one's stem (orturus, exorturus, emortuurus)
      {"oreris", {"= orior"}, {}},
      {"oriturus", {"= orior", "nominatif masculin singulier participe futur actif"}, {}},
      {"orturus", {}, {"= orior"}},
      {"exorturus", {}, {"= exorior"}},
      {"emortuurus", {}, {"= emorior"}},
      // praescio, -ire (4th); compartior, -iri (4th)
      {"praescire", {"= praescio", "infinitif présent actif"}, {}},
      {"praescere", {}, {"= praescio"}},
      {"compartiri", {"= compartior"}, {}},
      {"compartitur", {"= compartior"}, {}},
  });
}

// Adjectives of the third declension: celer, celeris, celere; one ending
// (ingens, felix, audax, prudens), whose neuter is the headword.
TEST_F(LecturesLivre, AdjectifsDeLaTroisiemeDeclinaison) {
  Verifie({
      {"celeris", {"= celer", "nominatif vocatif féminin singulier"}, {}},
      {"celere", {"nominatif vocatif accusatif neutre singulier"}, {}},
      {"acris", {"nominatif vocatif génitif féminin singulier"}, {}},
      {"ingente", {"ablatif masculin féminin neutre singulier"},
       {"nominatif vocatif accusatif neutre singulier"}},
      {"felice", {"ablatif masculin féminin neutre singulier"},
       {"nominatif vocatif accusatif neutre singulier"}},
      {"ingens", {"nominatif accusatif neutre singulier"}, {}},
      {"prudentia", {"nominatif vocatif accusatif neutre pluriel"}, {}},
      {"forte", {"nominatif vocatif accusatif neutre singulier"}, {}},
  });
}

// Nouns of two genders or of common gender.
TEST_F(LecturesLivre, GenresDesNoms) {
  Verifie({
      // diadema, -atis, n. beside the late diadema, -ae, f.
      {"diadematis", {"génitif neutre singulier"}, {"génitif féminin singulier"}},
      {"diademae", {"génitif datif féminin singulier"}, {}},
      // sus, suis, m. f.; bos, dux, uates, uindex: of common gender, their
      // readings state none
      {"suis", {"= sus", "génitif singulier"}, {"génitif masculin singulier"}},
      {"bouem", {"accusatif singulier"}, {"accusatif masculin singulier"}},
      {"ducis", {"génitif singulier"}, {"génitif masculin singulier"}},
      {"uatem", {"accusatif singulier"}, {"accusatif masculin singulier"}},
      // ficus, f., in both declensions
      {"ficui", {"datif féminin singulier"}, {"datif masculin singulier"}},
      // lapis, lapidis, m. only: no lapem, no lapi
      {"lapem", {}, {"= lapis"}},
  });
}

// Irregular verbs and the forms they lack: possum (no imperative; pot-
// before a vowel), prosum (prod-), apsum and assum (before s only), fio
// (no passive); the passive in -fio of the compounds in -facio.
TEST_F(LecturesLivre, VerbesIrreguliersEtDefectifs) {
  Verifie({
      {"poses", {}, {"= possum"}},
      {"posesse", {}, {"= possum"}},
      {"possunto", {}, {"= possum"}},
      {"possumus", {"= possum"}, {}},
      {"potes", {"= possum"}, {}},
      // potis is the adjective (potis est), no person of possum
      {"potis", {"= potis"}, {"= possum"}},
      {"proes", {}, {"= prosum"}},
      {"prodest", {"= prosum"}, {}},
      {"profore", {"= prosum", "infinitif futur actif"}, {}},
      {"apes", {"= apes"}, {"= absum", "= apsum"}},
      {"ases", {}, {"= adsum", "= assum"}},
      {"apsunt", {"3ème personne pluriel indicatif présent actif"}, {}},
      {"abest", {"= absum"}, {}},
      {"fire", {}, {"= fio"}},
      {"fitur", {}, {"= fio"}},
      {"fibam", {}, {"= fio"}},
      {"fiebat", {"= fio", "3ème personne singulier indicatif imparfait actif"}, {}},
      {"mortuum", {"accusatif masculin singulier participe parfait actif"},
       {"accusatif singulier supin"}},
      {"tabefit", {"= tabefacio", "3ème personne singulier indicatif présent passif"}, {}},
      {"patefieri", {"= patefacio", "infinitif présent passif"}, {}},
      {"calefiebat", {"= calefacio", "3ème personne singulier indicatif imparfait passif"}, {}},
  });
}

// The compounds in -cumque, and their spelling in -cunque.
TEST_F(LecturesLivre, ComposesEnCumque) {
  Verifie({
      {"qualicumque", {"= qualiscumque", "datif ablatif masculin féminin neutre singulier"}, {}},
      {"quantacumque", {"= quantuscumque", "nominatif vocatif accusatif neutre pluriel"}, {}},
      {"quantulacumque", {"= quantuluscumque"}, {}},
      {"utriuscumque", {"= utercumque"}, {}},
      {"quicunque", {"= quicumque"}, {}},
      {"quaecunque", {"= quicumque"}, {}},
      {"ubicunque", {"= ubicumque"}, {}},
      {"quodcumque", {"= quicumque", "nominatif accusatif neutre singulier"}, {}},
  });
}

// Greek cases: the accusative in -in and vocative in -i of the names in
// -is, -idis (Parin, Themin), the poets' dative plural in -asin (Troasin).
TEST_F(LecturesLivre, CasGrecs) {
  Verifie({
      {"Parin", {"= Paris", "accusatif masculin singulier"}, {}},
      {"Pari", {"= Paris", "vocatif masculin singulier"}, {}},
      {"Themin", {"= Themis", "accusatif féminin singulier"}, {}},
      {"Nabin", {"= Nabis", "accusatif masculin singulier"}, {}},
      {"Troasin", {"= Troas", "datif féminin pluriel"}, {}},
      {"Arcasin", {"= Arcas", "datif masculin pluriel"}, {}},
      {"Briseida", {"= Briseis", "accusatif féminin singulier"}, {}},
      {"Brisein", {}, {"= Briseis"}},
  });
}

}  // namespace
}  // namespace morpho
