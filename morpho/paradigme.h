#ifndef MORPHO_PARADIGME_H_
#define MORPHO_PARADIGME_H_

#include <string>
#include <string_view>
#include <vector>

#include "morpho/flexions.h"

namespace morpho {

// One cell of a paradigm table.
struct TCase {
  // What the cell shows: its usual forms or, for a nominal form of a verb
  // (participle, gerundive...), one citation of it ("amatus, -a, -um").
  std::vector<std::string> Formes;
  // The cell's other forms, not shown: variants (amasti beside amauisti),
  // the declined forms of a cited participle.
  std::vector<std::string> Autres;
  bool Citation = false;  // Formes holds a citation, Autres its forms
  bool Composee = false;  // a participle with a form of sum or eo: amatus sum
  // The marked form (the form of the text) as the cell holds it, or empty.
  std::string Marquee;

  [[nodiscard]] bool EstVide() const {
    return Formes.empty() && Autres.empty();
  }
};

// A table of cells: a title ("Indicatif actif : infectum", "Singulier"),
// column and row headings, the cells by row then column. Rows and columns
// without any form are left out.
struct TTableau {
  std::string Titre;
  std::vector<std::string> Colonnes;
  std::vector<std::string> Lignes;
  std::vector<std::vector<TCase>> Cases;  // [row][column]
};

// The paradigm of one lexicon entry: its énoncé and meaning, then its
// tables in the order of French school grammars. Nouns: one table, rows
// nominatif, vocatif, accusatif, génitif, datif, ablatif, columns singulier,
// pluriel. Adjectives and pronouns: per degree, a table of the singular and
// one of the plural, columns masculin, féminin, neutre (a pronoun without
// genders, ego, as a noun). Verbs, for each voice (a deponent's is
// "déponent"): indicatif (infectum: présent, imparfait, futur; perfectum:
// parfait, plus-que-parfait, futur antérieur), subjonctif, impératif, rows
// by person; then infinitif and the nominal forms (participles, adjectif
// verbal, gérondif, supin). The passive and deponent perfectum is made of
// the perfect participle and the forms of sum, as grammars give it. A
// vocative that no ending gives is the nominative. No table for an
// invariable word. All text is system text.
struct TParadigme {
  int Entree = -1;
  std::string Enonce;  // "rosa, -ae, f."
  std::string Sens;
  std::vector<TTableau> Tableaux;

  // Whether some cell holds the marked form.
  [[nodiscard]] bool Marque() const;
  // The paradigm as lines of text for a terminal: the énoncé and meaning,
  // then each table under its title, its columns aligned, the marked form
  // between [ ] (after the cell's shown forms when it is not one of them).
  [[nodiscard]] std::vector<std::string> Lignes() const;
};

// The text of a cell as Lignes writes it, the marked form between debut and
// fin.
[[nodiscard]] std::string TexteDeCase(const TCase& c, std::string_view debut = "[",
                                      std::string_view fin = "]");

// The paradigm of entry i, the cells holding marque marked (compared after
// both are lower-cased with v as u and j as i; an empty marque marks none).
// The meaning is that of the entry its reference leads to.
// Requires: 0 <= i < Lexique.Compte().
[[nodiscard]] TParadigme ParadigmeDe(const TFlexions& flexions, int i,
                                     std::string_view marque = {});

}  // namespace morpho

#endif  // MORPHO_PARADIGME_H_
