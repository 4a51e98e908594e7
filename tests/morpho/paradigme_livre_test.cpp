// Énoncés and paradigms of the shipped lexicon, one word of each model
// family, against the tables of a school Latin grammar (not against what
// the code gives). Skipped when the lexicon was not built.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "lexique/ULex.h"
#include "lexique/modeles.h"
#include "morpho/enonce.h"
#include "morpho/flexions.h"
#include "morpho/paradigme.h"
#include "tests/morpho/livre.h"

namespace morpho {
namespace {

using TRangs = std::vector<std::vector<std::string>>;

// Holds one TFlexions for the whole suite and the lookups the tests share. A test finds an entry
// by headword and model, builds its énoncé or paradigm, and compares the text with what a grammar
// prints.
class LexiqueLivre : public ::testing::Test {
 protected:
  // Runs once before the first test, so the inflexions are built a single time and not again for
  // each test. When TablesLivre gives null, flexions_ stays null, and SetUp reads that as the
  // signal to skip.
  static void SetUpTestSuite() {
    if (const lexique::TTablesLexicales* t = TablesLivre())
      flexions_ = std::make_unique<TFlexions>(t->Vue());
  }
  // Frees the inflexions at the end of the suite. The tables whose view they were built on are a
  // function static of TablesLivre and outlast them, so the order of destruction holds.
  static void TearDownTestSuite() { flexions_.reset(); }
  // Runs before each test. A skip here keeps the test body from running, which is why the bodies
  // and helpers can dereference flexions_ without testing it.
  void SetUp() override {
    if (!flexions_) GTEST_SKIP() << "lexique livré absent : " << TABRIN_LEX_LIVRE;
  }

  // Both keys are needed, since one spelling can stand under several models: potior is looked up
  // here under kUetus as an adjective, while the lexicon also has a verb potior. Callers take a
  // negative result to mean that there is no such entry.
  static int Entree(const char* vedette, int32_t modele) {
    return flexions_->Entree(vedette, modele);
  }

  // The table of that title, cell by cell as shown (forms joined by ", ").
  static TRangs Tableau(const TParadigme& p, const std::string& titre) {
    // Titles are compared byte for byte and the first match wins. A title that is absent gives an
    // empty TRangs, which makes a comparison with expected cells fail, and which the deponent
    // check on sequor uses as proof that a table does not exist. A caller that indexes the result
    // directly needs the table to be there.
    for (const TTableau& t : p.Tableaux) {
      if (t.Titre != titre) continue;
      TRangs r;
      for (const auto& rang : t.Cases) {
        // The reference stays valid while the row is filled, because r grows again only at the
        // next row. Rows keep their own lengths; nothing here pads them to a common width.
        std::vector<std::string>& l = r.emplace_back();
        for (const TCase& c : rang) l.push_back(TexteDeCase(c));
      }
      return r;
    }
    return {};
  }

  // Null before the suite is set up, after it is torn down, and throughout when the lexicon is not
  // available.
  static inline std::unique_ptr<TFlexions> flexions_;
};

// The énoncé is what a dictionary prints after the headword: genitive and gender for a noun, the
// other genders or the genitive for an adjective, the principal parts for a verb. Later forms are
// cut to an ending where that is clear (miles, -itis) and given whole after a monosyllable (rex,
// regis; do, das, dare). Deponents end on their perfect, as in imitatus sum, and sum has its
// future participle where other verbs have a supine.
TEST_F(LexiqueLivre, EnoncesDesFamillesDeModeles) {
  using namespace lexique;
  struct Cas {
    // Spelled as the lexicon keys it, with u for v (ciuis, uenio); the key of a pronoun is its
    // full citation, as in "hic, haec, hoc".
    const char* vedette;
    int32_t modele;
    // Compared whole, so commas, hyphens, spaces and the gender mark all count.
    const char* enonce;
  } cas[] = {
      {"rosa", kUita, "rosa, -ae, f."},
      {"dominus", kAmicus, "dominus, -i, m."},
      {"filius", kAmicus, "filius, -ii, m."},
      {"puer", kPuer, "puer, -eri, m."},
      {"ager", kAger, "ager, agri, m."},
      {"templum", kTemplum, "templum, -i, n."},
      {"miles", kMiles, "miles, -itis, m."},
      {"ciuitas", kMiles, "ciuitas, -atis, f."},
      {"pater", kMiles, "pater, -tris, m."},
      {"rex", kMiles, "rex, regis, m."},
      {"ciuis", kCiuis, "ciuis, -is, m. f."},  // of both genders
      {"corpus", kCorpus, "corpus, -oris, n."},
      {"mare", kMare, "mare, -is, n."},
      {"manus", kManus, "manus, -us, f."},
      {"res", kRes, "res, rei, f."},
      {"bonus", kBonus, "bonus, -a, -um"},
      {"miser", kMiser, "miser, -era, -erum"},
      {"pulcher", kPulcher, "pulcher, -chra, -chrum"},
      {"fortis", kFortis, "fortis, -e"},
      {"ingens", kFortis, "ingens, -entis"},
      {"felix", kFortis, "felix, -icis"},
      {"uetus", kUetus, "uetus, -eris"},
      {"acer", kAcer, "acer, acris, acre"},
      {"celer", kFortis, "celer, -eris, -ere"},
      {"prior", kUetus, "prior, prius"},
      {"amo", kAmo, "amo, -as, -are, -aui, -atum"},
      {"do", kAmo, "do, das, dare, dedi, datum"},
      {"moneo", kMoneo, "moneo, -es, -ere, -ui, -itum"},
      {"uideo", kMoneo, "uideo, -es, -ere, uidi, uisum"},
      {"lego", kLego, "lego, -is, -ere, legi, lectum"},
      {"capio", kCapio, "capio, -is, -ere, cepi, captum"},
      {"audio", kAudio, "audio, -is, -ire, -iui, -itum"},
      {"uenio", kAudio, "uenio, -is, -ire, ueni, uentum"},
      {"sum", kSum, "sum, es, esse, fui, futurus"},
      // (spelled out without its imperative, under a model that rebuilds
      // no headword in -sum)
      {"possum", kAmo, "possum, potes, posse, potui"},
      {"absum", kSum, "absum, abes, abesse, abfui, abfuturus"},
      {"fio", kSum, "fio, fis, fieri"},
      {"fero", kSum, "fero, fers, ferre, tuli, latum"},
      {"eo", kEo, "eo, is, ire, iui, itum"},
      {"audeo", kMoneo, "audeo, -es, -ere, ausus sum"},  // a perfect passive in form
      {"imitor", kImitor, "imitor, -aris, -ari, imitatus sum"},
      {"uereor", kUereor, "uereor, -eris, -eri, ueritus sum"},
      {"sequor", kSequor, "sequor, -eris, -i, secutus sum"},
      {"patior", kPatior, "patior, -eris, -i, passus sum"},
      {"largior", kPotior, "largior, -iris, -iri, largitus sum"},
      // (spelled out, under a deponent model: its present is of the third
      // conjugation)
      {"orior", kUereor, "orior, oreris, oriri, ortus sum"},
      {"hic, haec, hoc", kPronoms, "hic, haec, hoc"},
      {"et", kInvaria, "et"},
  };
  for (const Cas& c : cas) {
    const int e = Entree(c.vedette, c.modele);
    // A missing entry stops the test, as a negative index must not reach EnonceDe. A wrong énoncé
    // is only an EXPECT, so the remaining words are still checked and one run shows all the
    // differences.
    ASSERT_GE(e, 0) << c.vedette;
    EXPECT_EQ(EnonceDe(*flexions_, e), c.enonce) << c.vedette;
  }
}

// One noun for each declension pattern, checked in full. Cases run nominative, vocative,
// accusative, genitive, dative, ablative, the order of French school grammars, so for dominus the
// second row holds domine and domini. Forms spelled alike are repeated in each cell they fill:
// manus appears in six of its twelve.
TEST_F(LexiqueLivre, DeclinaisonsDesNoms) {
  using namespace lexique;
  // Rows nominatif to ablatif, columns singulier, pluriel.
  struct Cas {
    const char* vedette;
    int32_t modele;
    // Indexed by case, then number: for rosa, rangs[3][1] is the genitive plural rosarum.
    TRangs rangs;
  } cas[] = {
      {"rosa", kUita, {{"rosa", "rosae"}, {"rosa", "rosae"}, {"rosam", "rosas"},
                       {"rosae", "rosarum"}, {"rosae", "rosis"}, {"rosa", "rosis"}}},
      {"dominus", kAmicus, {{"dominus", "domini"}, {"domine", "domini"}, {"dominum", "dominos"},
                            {"domini", "dominorum"}, {"domino", "dominis"}, {"domino", "dominis"}}},
      {"puer", kPuer, {{"puer", "pueri"}, {"puer", "pueri"}, {"puerum", "pueros"},
                       {"pueri", "puerorum"}, {"puero", "pueris"}, {"puero", "pueris"}}},
      {"ager", kAger, {{"ager", "agri"}, {"ager", "agri"}, {"agrum", "agros"},
                       {"agri", "agrorum"}, {"agro", "agris"}, {"agro", "agris"}}},
      {"templum", kTemplum, {{"templum", "templa"}, {"templum", "templa"}, {"templum", "templa"},
                             {"templi", "templorum"}, {"templo", "templis"}, {"templo", "templis"}}},
      {"consul", kMiles, {{"consul", "consules"}, {"consul", "consules"}, {"consulem", "consules"},
                          {"consulis", "consulum"}, {"consuli", "consulibus"},
                          {"consule", "consulibus"}}},
      {"ciuis", kCiuis, {{"ciuis", "ciues"}, {"ciuis", "ciues"}, {"ciuem", "ciues"},
                         {"ciuis", "ciuium"}, {"ciui", "ciuibus"}, {"ciue", "ciuibus"}}},
      {"corpus", kCorpus, {{"corpus", "corpora"}, {"corpus", "corpora"}, {"corpus", "corpora"},
                           {"corporis", "corporum"}, {"corpori", "corporibus"},
                           {"corpore", "corporibus"}}},
      {"mare", kMare, {{"mare", "maria"}, {"mare", "maria"}, {"mare", "maria"},
                       {"maris", "marium"}, {"mari", "maribus"}, {"mari", "maribus"}}},
      {"manus", kManus, {{"manus", "manus"}, {"manus", "manus"}, {"manum", "manus"},
                         {"manus", "manuum"}, {"manui", "manibus"}, {"manu", "manibus"}}},
      {"res", kRes, {{"res", "res"}, {"res", "res"}, {"rem", "res"},
                     {"rei", "rerum"}, {"rei", "rebus"}, {"re", "rebus"}}},
  };
  for (const Cas& c : cas) {
    const int e = Entree(c.vedette, c.modele);
    ASSERT_GE(e, 0) << c.vedette;
    const TParadigme p = ParadigmeDe(*flexions_, e);
    // A noun has a single table with both numbers side by side, unlike adjectives, whose numbers
    // are separate tables. The size is asserted because the next line reads Tableaux[0].
    ASSERT_EQ(p.Tableaux.size(), 1u) << c.vedette;
    // The row labels are kept apart from the cells, and Tableau returns cells alone, so their
    // number needs a check of its own.
    EXPECT_EQ(p.Tableaux[0].Lignes.size(), 6u) << c.vedette;
    EXPECT_EQ(Tableau(p, ""), c.rangs) << c.vedette;
  }
}

// Here a table is one number, or one degree and number, with a column for each gender. Degrees
// belong to the paradigm of the positive, so the entry bonus must yield melior and the entry uetus
// must yield ueterrimus. Words of the third declension are chosen for where they part: the
// ablative is forti but uetere, and celer has a masculine of its own although it shares the model
// of fortis.
TEST_F(LexiqueLivre, DeclinaisonsDesAdjectifsEtPronoms) {
  using namespace lexique;
  // Rows nominatif to ablatif (a pronoun has no vocative), columns
  // masculin, féminin, neutre.
  struct Cas {
    const char* vedette;
    int32_t modele;
    // Picks one table out of the several an adjective has, which is why the same headword comes
    // back with different titles.
    const char* titre;
    // Six rows for an adjective but five for a pronoun, so the second row is the vocative bone for
    // bonus and the accusative hunc for hic.
    TRangs rangs;
  } cas[] = {
      {"bonus", kBonus, "Singulier",
       {{"bonus", "bona", "bonum"}, {"bone", "bona", "bonum"}, {"bonum", "bonam", "bonum"},
        {"boni", "bonae", "boni"}, {"bono", "bonae", "bono"}, {"bono", "bona", "bono"}}},
      {"bonus", kBonus, "Pluriel",
       {{"boni", "bonae", "bona"}, {"boni", "bonae", "bona"}, {"bonos", "bonas", "bona"},
        {"bonorum", "bonarum", "bonorum"}, {"bonis", "bonis", "bonis"}, {"bonis", "bonis", "bonis"}}},
      {"bonus", kBonus, "Comparatif singulier",
       {{"melior", "melior", "melius"}, {"melior", "melior", "melius"},
        {"meliorem", "meliorem", "melius"}, {"melioris", "melioris", "melioris"},
        {"meliori", "meliori", "meliori"}, {"meliore", "meliore", "meliore"}}},
      {"miser", kMiser, "Singulier",
       {{"miser", "misera", "miserum"}, {"miser", "misera", "miserum"},
        {"miserum", "miseram", "miserum"}, {"miseri", "miserae", "miseri"},
        {"misero", "miserae", "misero"}, {"misero", "misera", "misero"}}},
      {"pulcher", kPulcher, "Singulier",
       {{"pulcher", "pulchra", "pulchrum"}, {"pulcher", "pulchra", "pulchrum"},
        {"pulchrum", "pulchram", "pulchrum"}, {"pulchri", "pulchrae", "pulchri"},
        {"pulchro", "pulchrae", "pulchro"}, {"pulchro", "pulchra", "pulchro"}}},
      {"fortis", kFortis, "Singulier",
       {{"fortis", "fortis", "forte"}, {"fortis", "fortis", "forte"},
        {"fortem", "fortem", "forte"}, {"fortis", "fortis", "fortis"},
        {"forti", "forti", "forti"}, {"forti", "forti", "forti"}}},
      {"fortis", kFortis, "Pluriel",
       {{"fortes", "fortes", "fortia"}, {"fortes", "fortes", "fortia"},
        {"fortes", "fortes", "fortia"}, {"fortium", "fortium", "fortium"},
        {"fortibus", "fortibus", "fortibus"}, {"fortibus", "fortibus", "fortibus"}}},
      {"fortis", kFortis, "Superlatif singulier",
       {{"fortissimus", "fortissima", "fortissimum"}, {"fortissime", "fortissima", "fortissimum"},
        {"fortissimum", "fortissimam", "fortissimum"}, {"fortissimi", "fortissimae", "fortissimi"},
        {"fortissimo", "fortissimae", "fortissimo"}, {"fortissimo", "fortissima", "fortissimo"}}},
      {"acer", kAcer, "Singulier",
       {{"acer", "acris", "acre"}, {"acer", "acris", "acre"}, {"acrem", "acrem", "acre"},
        {"acris", "acris", "acris"}, {"acri", "acri", "acri"}, {"acri", "acri", "acri"}}},
      {"potior", kUetus, "Singulier",
       {{"potior", "potior", "potius"}, {"potior", "potior", "potius"},
        {"potiorem", "potiorem", "potius"}, {"potioris", "potioris", "potioris"},
        {"potiori", "potiori", "potiori"}, {"potiore", "potiore", "potiore"}}},
      {"celer", kFortis, "Singulier",
       {{"celer", "celeris", "celere"}, {"celer", "celeris", "celere"},
        {"celerem", "celerem", "celere"}, {"celeris", "celeris", "celeris"},
        {"celeri", "celeri", "celeri"}, {"celeri", "celeri", "celeri"}}},
      {"uetus", kUetus, "Singulier",
       {{"uetus", "uetus", "uetus"}, {"uetus", "uetus", "uetus"},
        {"ueterem", "ueterem", "uetus"}, {"ueteris", "ueteris", "ueteris"},
        {"ueteri", "ueteri", "ueteri"}, {"uetere", "uetere", "uetere"}}},
      {"uetus", kUetus, "Superlatif singulier",
       {{"ueterrimus", "ueterrima", "ueterrimum"}, {"ueterrime", "ueterrima", "ueterrimum"},
        {"ueterrimum", "ueterrimam", "ueterrimum"}, {"ueterrimi", "ueterrimae", "ueterrimi"},
        {"ueterrimo", "ueterrimae", "ueterrimo"}, {"ueterrimo", "ueterrima", "ueterrimo"}}},
      {"hic, haec, hoc", kPronoms, "Singulier",
       {{"hic", "haec", "hoc"}, {"hunc", "hanc", "hoc"}, {"huius", "huius", "huius"},
        {"huic", "huic", "huic"}, {"hoc", "hac", "hoc"}}},
      {"hic, haec, hoc", kPronoms, "Pluriel",
       {{"hi", "hae", "haec"}, {"hos", "has", "haec"}, {"horum", "harum", "horum"},
        {"his", "his", "his"}, {"his", "his", "his"}}},
  };
  for (const Cas& c : cas) {
    const int e = Entree(c.vedette, c.modele);
    ASSERT_GE(e, 0) << c.vedette;
    // The title is printed beside the headword, since the headword alone would not tell which case
    // failed. A table missing from the paradigm shows up as an empty value against the expected
    // rows.
    EXPECT_EQ(Tableau(ParadigmeDe(*flexions_, e), c.titre), c.rangs) << c.vedette << " " << c.titre;
  }
}

// Tense tables hold one tense to a column, and each case checks one column from top to bottom.
// Verbs are picked where the conjugations differ: the future is amabo and monebo but legam and
// audiam, and capio has capiunt beside caperem. In compound tenses the participle agrees in
// number, amatus sum but amati sumus.
TEST_F(LexiqueLivre, ConjugaisonsDesVerbes) {
  using namespace lexique;
  // One column of a table: rows 1st to 3rd person singular, then plural.
  struct Cas {
    const char* vedette;
    int32_t modele;
    // The é of a title is the single byte \xE9 of Windows-1252, since Tableau compares the bytes
    // as they stand; a UTF-8 é would match no table.
    const char* titre;
    // Counted from 0. In the infectum of the indicative: present, imperfect, future; in its
    // perfectum: perfect, pluperfect, future perfect. In the subjunctive, 0 is the present, 1 the
    // imperfect and 3 the pluperfect, so amauissem is in column 3.
    size_t colonne;
    std::vector<std::string> formes;
  } cas[] = {
      {"amo", kAmo, "Indicatif actif : infectum", 0, {"amo", "amas", "amat", "amamus", "amatis", "amant"}},
      {"amo", kAmo, "Indicatif actif : infectum", 1,
       {"amabam", "amabas", "amabat", "amabamus", "amabatis", "amabant"}},
      {"amo", kAmo, "Indicatif actif : infectum", 2,
       {"amabo", "amabis", "amabit", "amabimus", "amabitis", "amabunt"}},
      {"amo", kAmo, "Indicatif actif : perfectum", 0,
       {"amaui", "amauisti", "amauit", "amauimus", "amauistis", "amauerunt"}},
      {"amo", kAmo, "Indicatif actif : perfectum", 1,
       {"amaueram", "amaueras", "amauerat", "amaueramus", "amaueratis", "amauerant"}},
      {"amo", kAmo, "Indicatif actif : perfectum", 2,
       {"amauero", "amaueris", "amauerit", "amauerimus", "amaueritis", "amauerint"}},
      {"amo", kAmo, "Subjonctif actif", 0, {"amem", "ames", "amet", "amemus", "ametis", "ament"}},
      {"amo", kAmo, "Subjonctif actif", 1,
       {"amarem", "amares", "amaret", "amaremus", "amaretis", "amarent"}},
      {"amo", kAmo, "Subjonctif actif", 3,
       {"amauissem", "amauisses", "amauisset", "amauissemus", "amauissetis", "amauissent"}},
      {"amo", kAmo, "Indicatif passif : infectum", 0,
       {"amor", "amaris", "amatur", "amamur", "amamini", "amantur"}},
      {"amo", kAmo, "Indicatif passif : infectum", 1,
       {"amabar", "amabaris", "amabatur", "amabamur", "amabamini", "amabantur"}},
      {"amo", kAmo, "Indicatif passif : perfectum", 0,
       {"amatus sum", "amatus es", "amatus est", "amati sumus", "amati estis", "amati sunt"}},
      {"moneo", kMoneo, "Indicatif actif : infectum", 0,
       {"moneo", "mones", "monet", "monemus", "monetis", "monent"}},
      {"moneo", kMoneo, "Indicatif actif : infectum", 2,
       {"monebo", "monebis", "monebit", "monebimus", "monebitis", "monebunt"}},
      {"moneo", kMoneo, "Subjonctif actif", 0,
       {"moneam", "moneas", "moneat", "moneamus", "moneatis", "moneant"}},
      {"lego", kLego, "Indicatif actif : infectum", 0,
       {"lego", "legis", "legit", "legimus", "legitis", "legunt"}},
      {"lego", kLego, "Indicatif actif : infectum", 2,
       {"legam", "leges", "leget", "legemus", "legetis", "legent"}},
      {"lego", kLego, "Indicatif actif : perfectum", 0,
       {"legi", "legisti", "legit", "legimus", "legistis", "legerunt"}},
      {"lego", kLego, "Indicatif passif : infectum", 0,
       {"legor", "legeris", "legitur", "legimur", "legimini", "leguntur"}},
      {"capio", kCapio, "Indicatif actif : infectum", 0,
       {"capio", "capis", "capit", "capimus", "capitis", "capiunt"}},
      {"capio", kCapio, "Indicatif actif : infectum", 1,
       {"capiebam", "capiebas", "capiebat", "capiebamus", "capiebatis", "capiebant"}},
      {"capio", kCapio, "Subjonctif actif", 1,
       {"caperem", "caperes", "caperet", "caperemus", "caperetis", "caperent"}},
      {"audio", kAudio, "Indicatif actif : infectum", 0,
       {"audio", "audis", "audit", "audimus", "auditis", "audiunt"}},
      {"audio", kAudio, "Indicatif actif : infectum", 1,
       {"audiebam", "audiebas", "audiebat", "audiebamus", "audiebatis", "audiebant"}},
      {"audio", kAudio, "Indicatif actif : infectum", 2,
       {"audiam", "audies", "audiet", "audiemus", "audietis", "audient"}},
      {"sum", kSum, "Indicatif actif : infectum", 0, {"sum", "es", "est", "sumus", "estis", "sunt"}},
      {"sum", kSum, "Indicatif actif : infectum", 2, {"ero", "eris", "erit", "erimus", "eritis", "erunt"}},
      {"sum", kSum, "Subjonctif actif", 0, {"sim", "sis", "sit", "simus", "sitis", "sint"}},
      {"sum", kSum, "Subjonctif actif", 1,
       {"essem", "esses", "esset", "essemus", "essetis", "essent"}},
      {"eo", kEo, "Indicatif actif : infectum", 0, {"eo", "is", "it", "imus", "itis", "eunt"}},
      // (potior's poteretur is no form of the other verbs of its model)
      {"largior", kPotior, "Subjonctif d\xE9ponent", 1,
       {"largirer", "largireris", "largiretur", "largiremur", "largiremini", "largirentur"}},
      {"fio", kSum, "Indicatif actif : infectum", 1,
       {"fiebam", "fiebas", "fiebat", "fiebamus", "fiebatis", "fiebant"}},
      {"imitor", kImitor, "Indicatif d\xE9ponent : infectum", 0,
       {"imitor", "imitaris", "imitatur", "imitamur", "imitamini", "imitantur"}},
      {"imitor", kImitor, "Indicatif d\xE9ponent : perfectum", 0,
       {"imitatus sum", "imitatus es", "imitatus est", "imitati sumus", "imitati estis",
        "imitati sunt"}},
      {"sequor", kSequor, "Indicatif d\xE9ponent : infectum", 2,
       {"sequar", "sequeris", "sequetur", "sequemur", "sequemini", "sequentur"}},
  };
  for (const Cas& c : cas) {
    const int e = Entree(c.vedette, c.modele);
    ASSERT_GE(e, 0) << c.vedette;
    const TRangs t = Tableau(ParadigmeDe(*flexions_, e), c.titre);
    // Turns the column into a list to compare with formes. A row too short to have the column adds
    // nothing, so a missing cell gives a shorter list and a failed comparison, not a read past the
    // end of the row.
    std::vector<std::string> colonne;
    for (const auto& rang : t)
      if (c.colonne < rang.size()) colonne.push_back(rang[c.colonne]);
    EXPECT_EQ(colonne, c.formes) << c.vedette << " " << c.titre << " " << c.colonne;
  }
  // The infinitives and nominal forms, made forms included.
  const TParadigme amo = ParadigmeDe(*flexions_, Entree("amo", kAmo));
  // The rows by person, as the help pane writes them.
  for (const TTableau& t : amo.Tableaux) {
    // The tables are walked by hand because Tableau drops the row labels, which are what is wanted
    // here.
    if (t.Titre != "Subjonctif actif") continue;
    EXPECT_EQ(t.Lignes, (std::vector<std::string>{
                            "1re personne singulier", "2e personne singulier",
                            "3e personne singulier", "1re personne pluriel",
                            "2e personne pluriel", "3e personne pluriel"}));
  }
  // Rows are present, perfect and future; columns are active and passive. The compound infinitives
  // are put together from other forms: amatus esse from the participle, amatum iri from the
  // supine.
  EXPECT_EQ(Tableau(amo, "Infinitif"), (TRangs{{"amare", "amari"},
                                               {"amauisse", "amatus esse"},
                                               {"amaturus esse", "amatum iri"}}));
  // One cell to a row: present, perfect and future participles, gerundive, gerund, supine.
  // Participles stand as citations, while the gerund and the supine list their forms within the
  // cell.
  EXPECT_EQ(Tableau(amo, "Formes nominales"),
            (TRangs{{"amans, -antis"}, {"amatus, -a, -um"}, {"amaturus, -a, -um"},
                    {"amandus, -a, -um"}, {"amandum, amandi, amando"}, {"amatum, amatu"}}));
  const TParadigme sequor = ParadigmeDe(*flexions_, Entree("sequor", kSequor));
  // A deponent has one voice, hence one column where amo has two; the future infinitive secuturus
  // esse is active in form all the same.
  EXPECT_EQ(Tableau(sequor, "Infinitif"),
            (TRangs{{"sequi"}, {"secutus esse"}, {"secuturus esse"}}));
  // An empty result means that no table bears this title: the tables of sequor are titled as
  // deponent, so none may appear under the passive.
  EXPECT_EQ(Tableau(sequor, "Indicatif passif : infectum"), TRangs{});  // deponent
}

// The third argument of ParadigmeDe is a form met in a text; the cells it can fill get a non-empty
// Marquee, and TexteDeCase adds it in brackets when the cell would not otherwise show it. The
// capital of Rosae must not prevent the match.
TEST_F(LexiqueLivre, LaFormeDuTexteMarquee) {
  using namespace lexique;
  // Every cell of the form, even a variant the table hides, and a
  // participle's declined form beside its citation.
  const TParadigme rosa = ParadigmeDe(*flexions_, Entree("rosa", kUita), "Rosae");
  int marquees = 0;
  // Counts cells, not distinct forms, as each case that the form can stand for is marked by
  // itself. All of them lie in the single table of the noun.
  for (const auto& rang : rosa.Tableaux[0].Cases)
    for (const TCase& c : rang) marquees += !c.Marquee.empty();
  EXPECT_EQ(marquees, 4);  // génitif, datif singulier; nominatif, vocatif pluriel
  // Row 1 is the second person singular and column 0 the perfect. The contracted amasti is a
  // variant the table leaves out, so it is added in brackets after a comma, beside amauisti.
  EXPECT_EQ(Tableau(ParadigmeDe(*flexions_, Entree("amo", kAmo), "amasti"),
                    "Indicatif actif : perfectum")[1][0],
            "amauisti, [amasti]");
  // The accusative plural amatos has no cell of its own, since the table cites the participle as
  // amatus, -a, -um. The mark goes on row 1, the perfect participle, and the form follows the
  // citation without a comma.
  const TParadigme amatos = ParadigmeDe(*flexions_, Entree("amo", kAmo), "amatos");
  EXPECT_TRUE(amatos.Marque());
  EXPECT_EQ(Tableau(amatos, "Formes nominales")[1][0], "amatus, -a, -um [amatos]");
  // Marque tells whether the form was found anywhere in the paradigm; rosa is no form of amo, so
  // no cell is marked.
  EXPECT_FALSE(ParadigmeDe(*flexions_, Entree("amo", kAmo), "rosa").Marque());
}

}  // namespace
}  // namespace morpho
