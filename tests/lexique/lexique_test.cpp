/*
 * Checks how dictionary entries are split into fields, found, cross-referenced and indexed by
 * radical. Each test fills a TTablesTest through chained Entree calls, takes the lexicon from it
 * and queries that through the modele functions. Entries are kept in key order, not in order of
 * insertion, so tests look positions up or rely on that order. A meaning that begins with "cf. "
 * redirects to another entry, which affects the data, the canonical form and the model compared.
 */
#include <gtest/gtest.h>

#include "lexique/Token.h"
#include "lexique/ULex.h"
#include "tests/fabrique.h"
#include "tests/lexique/modele.h"

namespace lexique {
namespace {

using tests::TTablesTest;

// A non-empty string has one field more than it has separators, so the three commas of
// "amau,,amaa," give 4, the last one empty. Champ counts from 1 and returns an empty string for
// rank 0 or a rank past the end, so its result alone does not tell an empty field from an absent
// one.
TEST(Token, ChampsEtNombre) {
  EXPECT_EQ(NbChamps("", ','), 0);
  EXPECT_EQ(NbChamps("milit", ','), 1);
  EXPECT_EQ(NbChamps("amau,,amaa,", ','), 4);
  const char* attendus[] = {"amau", "", "amaa", "", ""};
  for (int k = 1; k <= 5; ++k) EXPECT_EQ(Champ("amau,,amaa,", ',', k), attendus[k - 1]) << k;
  EXPECT_EQ(Champ("amau", ',', 0), "");
  EXPECT_EQ(Champ("", ',', 1), "");
}

TEST(Donnees, RenvoisEnTete) {
  struct Cas {
    const char* sens;
    bool suivi;  // resolves to «ambulo»
  } cas[] = {
      {" cf. ambulo", true},
      {"cf. ambulo", true},
      {"cf. AMBULO", true},
      {" marcher, cf. ambulo", false},  // "cf. " not at the start: plain meaning
      {"marcher", false},
  };
  for (const Cas& c : cas) {
    TTablesTest t;
    t.Entree({"ambulo", 17, -1, "", "", " marcher"}).Entree({"amo", 17, -1, "", "", c.sens});
    const TLexique& l = t.Lexique();
    const int amo = l.Cherche("amo").position;
    // With true the reference is not followed; comparing addresses proves that the entry itself
    // comes back, not a copy.
    EXPECT_EQ(&modele::Donnees(l, amo, true), &l.Objet(amo)) << c.sens;
    EXPECT_EQ(modele::Donnees(l, amo, false).Sens,
              c.suivi ? " marcher" : c.sens)
        << c.sens;
    EXPECT_EQ(modele::CanonNumero(l, amo), c.suivi ? "ambulo" : "amo")
        << c.sens;
  }
}

// A reference whose target is not in the table leaves the entry standing for itself, in both its
// meaning and its canonical form.
TEST(Donnees, RenvoiAbsentOuEnChaine) {
  TTablesTest t;
  t.Entree({"amo", 17, -1, "", "", " cf. ambulo"});
  EXPECT_EQ(modele::Donnees(t.Lexique(), 0, false).Sens, " cf. ambulo");
  EXPECT_EQ(modele::CanonNumero(t.Lexique(), 0), "amo");
  TTablesTest u;
  u.Entree({"a", 30, -1, "", "", " cf. b"}).Entree({"b", 30, -1, "", "", " cf. c"})
      .Entree({"c", 30, -1, "", "", " fin"});
  EXPECT_EQ(modele::Donnees(u.Lexique(), 0, false).Sens,
            " cf. c");  // one level only
  TTablesTest v;
  // Just one "cf. " is stripped. The rest, "cf. y", is looked up as a key in its own right and
  // leads to "z".
  v.Entree({"x", 30, -1, "", "", "cf. cf. y"}).Entree({"cf. y", 30, -1, "", "", "z"});
  EXPECT_EQ(
      modele::Donnees(v.Lexique(), v.Lexique().Cherche("x").position, false)
          .Sens,
      "z");
}

TEST(Trouve, ModeleEtVariantesDeCasse) {
  TTablesTest t;
  // The list order becomes amo "2", amo "1", Roma, roma, at positions 0 to 3: among keys equal
  // apart from case, the latest insertion goes first.
  t.Entree({"roma", 0, 1, "", "", "a"}).Entree({"Roma", 0, 1, "", "", "Rome"})
      .Entree({"amo", 17, -1, "", "", "1"}).Entree({"amo", 17, -1, "", "", "2"});
  const TLexique& l = t.Lexique();
  int i;
  // «Roma» stands before «roma»; the byte-equal «roma» is still found.
  ASSERT_TRUE(modele::Trouve(l, "roma", i, 0));
  EXPECT_EQ(l.Cle(i), "roma");
  ASSERT_TRUE(modele::Trouve(l, "amo", i, 17));
  EXPECT_EQ(l.Objet(i).Sens, "2");  // the one inserted last stands first
  EXPECT_FALSE(modele::Trouve(l, "amo", i, 18));
  EXPECT_EQ(i, 2);  // just past the two «amo»
  EXPECT_FALSE(modele::Trouve(l, "bellum", i, 4));
  EXPECT_EQ(i, l.Cherche("bellum").position);
  // Keys differing only in case form one run, but a match needs equal bytes. "ROMA" therefore
  // matches neither entry, and i ends at 4, after both.
  EXPECT_FALSE(modele::Trouve(l, "ROMA", i, 0));
  EXPECT_EQ(i, l.Compte());  // past the run of «Roma» and «roma»
}

// The model compared is that of the entry referred to. "amo" is stored with 19 but points to
// "ambulo", so it answers to 17 and no longer to its own 19; i still designates "amo", not the
// target.
TEST(Trouve, ComparerLeModeleDuRenvoi) {
  TTablesTest t;
  t.Entree({"ambulo", 17, -1, "", "", " marcher"}).Entree({"amo", 19, -1, "", "", " cf. ambulo"});
  int i;
  EXPECT_TRUE(modele::Trouve(t.Lexique(), "amo", i, 17));
  EXPECT_EQ(t.Lexique().Cle(i), "amo");
  EXPECT_FALSE(modele::Trouve(t.Lexique(), "amo", i, 19));
}

TEST(Canons, LignesDesEntreesEgales) {
  TTablesTest t;
  t.Entree({"amo", 17, -1, "", "", " aimer"}).Entree({"amo", 17, -1, "", "", " cf. ambulo"})
      .Entree({"Amo", 17, -1, "", "", " autre"});
  // The key comes first, then a line for each entry with the same bytes, latest insertion first.
  // "Amo" belongs to the same run but is left out. An unknown key still yields its own line.
  const auto lignes = modele::Canons(t.Lexique(), "amo");
  const std::vector<std::string> attendu = {"amo", " - amo,  cf. ambulo", " - amo,  aimer"};
  EXPECT_EQ(lignes, attendu);
  EXPECT_EQ(modele::Canons(t.Lexique(), "rosa"),
            std::vector<std::string>{"rosa"});
}

// The model decides where the radical fields go. "milit", "agger" and "bou" make the 3 radices,
// and the empty fields of "agger,," and "bou," add nothing. For the verbs, "amau", "amaa" and "eg"
// are the perfects, "amat" and "act" the supines.
TEST(PeupleRadicaux, IndexSelonLeModele) {
  TTablesTest t;
  t.Entree({"miles", 5, 0, "milit", "", "soldat"})
      .Entree({"amo", 17, -1, "amau,amaa", "amat", "aimer"})
      .Entree({"ago", 19, -1, "eg", "act", "pousser"})
      .Entree({"ager", 3, 0, "ag", "", "champ"})  // model 3 lists no radicals
      .Entree({"agger", 5, 0, "agger,,", "", "levee"})
      .Entree({"bos", 5, 0, "bou,", "", "boeuf"});
  const TLexique& l = t.Lexique();
  EXPECT_EQ(l.Radices().Compte(), 3);
  EXPECT_EQ(l.Parfaits().Compte(), 3);
  EXPECT_EQ(l.Supins().Compte(), 2);
  const modele::TListeK k = modele::CanonDe(l, "milit", 5);
  ASSERT_EQ(k.Compte(), 1);
  EXPECT_EQ(k.Item(0).Canon, "miles");
  // Numero is the position in the sorted lexicon: "miles" was inserted first but stands last, at
  // 5.
  EXPECT_EQ(k.Item(0).Numero, l.Cherche("miles").position);
  EXPECT_EQ(modele::CanonDe(l.Parfaits(), "amaa").Item(0).Canon, "amo");
}

// For many models the canonical form is built from the radical alone, with Numero -1 because no
// entry is consulted: "man" under 9 gives -1 although "manus" is in the table. Models 29 to 31
// give nothing here. "MILIT" finds nothing under 5 because the radical must match in case.
TEST(CanonDe, ParModele) {
  TTablesTest t;
  t.Entree({"miles", 5, 0, "milit", "", "soldat"})
      .Entree({"manus", 9, 1, "ag", "", "main"})
      .Entree({"ago", 7, 2, "ag", "", "x"});
  const TLexique& l = t.Lexique();
  struct Cas {
    const char* radical;
    int modele;
    int nombre;
    const char* canon;
    int numero;
  } cas[] = {
      {"milit", 0, 1, "milita", -1}, {"ros", 0, 1, "rosa", -1}, {"amic", 1, 1, "amicus", -1},
      {"pu", 2, 1, "puer", -1},      {"templ", 4, 1, "templum", -1}, {"r", 10, 1, "res", -1},
      {"am", 17, 1, "amo", -1},      {"mon", 18, 1, "moneo", -1},  {"cap", 20, 1, "capio", -1},
      {"", 22, 1, "sum", -1},        {"imit", 24, 1, "imitor", -1}, {"uer", 25, 1, "uereor", -1},
      {"pat", 27, 1, "patior", -1},  {"ac", 16, 1, "acer", -1},    {"x", 29, 0, "", 0},
      {"x", 30, 0, "", 0},           {"x", 31, 0, "", 0},          {"man", 9, 1, "manus", -1},
      {"MILIT", 5, 0, "", 0},
  };
  for (const Cas& c : cas) {
    const modele::TListeK k = modele::CanonDe(l, c.radical, c.modele);
    ASSERT_EQ(k.Compte(), c.nombre) << c.radical << " " << c.modele;
    // Item(0) exists only when a result is expected; in the other rows canon and numero are
    // fillers and are not compared.
    if (c.nombre) {
      EXPECT_EQ(k.Item(0).Canon, c.canon);
      EXPECT_EQ(k.Item(0).Numero, c.numero);
    }
  }
  // Two entries list «ag»: the higher entry number first.
  const modele::TListeK ag = modele::CanonDe(l, "ag", 14);
  ASSERT_EQ(ag.Compte(), 2);
  EXPECT_GT(ag.Item(0).Numero, ag.Item(1).Numero);
}

}  // namespace
}  // namespace lexique
