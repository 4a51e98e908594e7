#ifndef MORPHO_FLEXIONS_H_
#define MORPHO_FLEXIONS_H_

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "lexique/ULex.h"
#include "lexique/modeles.h"

namespace morpho {

// One inflected form of a lexicon entry, as the analyser would read it.
struct TFlexion {
  std::string Forme;     // system text, in the lexicon's spelling (u, i)
  uint32_t Morpho = 0;   // the reading's code, without the entry's gender
  int Radical = 0;       // 1, 2, 3: an ending on that radical; 0: the
                         // headword itself or an irregular form
  std::string Desinence; // the ending, for Radical 1 to 3
  bool Irreguliere = false;  // from the irregular forms
};

// The forms of the entries of three tables, generated the way the analyser
// reads them back: the headword's own reading, every ending of the entry's
// model on each of its radicals (the headword less the model's fixed
// ending, or the radicals it lists; perfect and supine radicals for verbs),
// and the irregular forms that name the entry's headword and model. Builds
// at construction the endings by model and the irregular forms by lemma;
// reads the tables, which must outlive it, and never changes them.
// Single-threaded.
class TFlexions {
 public:
  explicit TFlexions(const lexique::TTables& tables);
  TFlexions(const TFlexions&) = delete;
  TFlexions& operator=(const TFlexions&) = delete;

  // The forms of entry i, each (form, code) pair once, in this order: the
  // headword, the endings (radical 1, 2, then 3, in the table's order), the
  // irregular forms. Pronouns get no headword reading (their irregular
  // forms give every form), nor does a headword that is not a single word
  // ("hic, haec, hoc", "moenia, -ium"). Three departures from the analyser,
  // as grammars give the forms: an adjective of one ending of model fortis
  // (ingens, felix) has its headword as neuter nominative, vocative and
  // accusative singular, not the radical + "e" of the two-ending ones;
  // celer, -eris, -ere has its headword as masculine alone; sum and its
  // compounds get no passive, no perfect participle, no supine.
  // Requires: 0 <= i < Lexique.Compte().
  [[nodiscard]] std::vector<TFlexion> Formes(int i) const;

  // The radical that the model's endings of radical 1 attach to when it is
  // the headword less the model's fixed ending (empty for sum); nullopt
  // when the model lists its radicals, has none, or the headword does not
  // end so.
  [[nodiscard]] std::optional<std::string> RadicalDeVedette(int i) const;

  // The first entry spelled byte for byte vedette whose model (followed
  // through its reference) is modele, or -1.
  [[nodiscard]] int Entree(std::string_view vedette, int32_t modele) const;

  const lexique::TTables& Tables() const { return tables_; }

 private:
  struct TDesinence {
    std::string texte;  // written forwards
    int32_t radical;
    uint32_t morpho;
  };
  // An entry's radicals by radical number (1 to 3), as the analyser finds
  // them: radical 1 rebuilt from the headword or those the entry lists (in
  // Radices); the perfect and supine radicals of a verb (in Parfaits and
  // Supins).
  using TRadicaux = std::array<std::vector<std::string>, 4>;
  // The forms gathered by Formes, each (form, code) pair once.
  class TCollecte;

  // The steps of Formes, in its order.
  void AjouteVedette(int i, TCollecte& c) const;
  [[nodiscard]] TRadicaux Radicaux(int i) const;
  void AjouteDesinences(int i, const TRadicaux& radicaux, TCollecte& c) const;
  void AjouteIrregulieres(int i, TCollecte& c) const;
  void IrregulieresCommeDesinences(int32_t m, const TRadicaux& radicaux,
                                   std::vector<TFlexion>& formes) const;

  lexique::TTables tables_;
  std::array<std::vector<TDesinence>, lexique::kNombreDeModeles> desinences_;  // by model
  // lemma -> (form, reading) positions in ListeIrreg
  std::unordered_map<std::string, std::vector<std::pair<int, int>>> irreguliers_;
};

// How many endings an adjective of model fortis has, told by its headword:
// two for fortis, -e (a headword in -is), three for celer, -eris, -ere (a
// masculine headword in -er), one for ingens, felix, whose headword is its
// neuter too.
enum class TTerminaisons { Une, Deux, Trois };
[[nodiscard]] TTerminaisons TerminaisonsDeFortis(std::string_view vedette);

// Whether c is one of the letters a, e, i, o, u, y in either case.
[[nodiscard]] bool EstVoyelle(char c);

// Whether a reading of code falls in the cell that cible names: for each
// group in which cible has a bit, code has that bit (a cible of degree
// positif takes a code without degree too); a cible without mood takes only
// codes without mood. Other groups are not looked at.
[[nodiscard]] bool Couvre(uint32_t code, uint32_t cible);

// Whether an adjective's radical doubles its l in the superlative
// (facil-limus, simil-limus): those of facilis, difficilis, similis,
// dissimilis, gracilis, humilis; the other adjectives in -ilis take
// -issimus (utilissimus).
[[nodiscard]] bool DoubleLeL(std::string_view radical);

// Whether the superlative ending desinence makes a form on radical as far
// as its consonant goes: an ending that doubles the radical's last
// consonant (a consonant, then "im" or "um": -limus, -rimus, -lumus,
// -rumus and their cases) only after that consonant, and one in l only
// where DoubleLeL (facillimus, celerrimus; not fortlimus, utillimus). True
// for every other ending.
[[nodiscard]] bool ConsonneDoublee(std::string_view radical,
                                   std::string_view desinence);

// One form of a paradigm's cell.
struct TFormeDeCase {
  const TFlexion* Flexion;
  // An old, syncopated or rare ending beside the usual one, which a school
  // table leaves out: amasti beside amauisti, amabare beside amabaris,
  // fortissumus, amicom, amarier, audibam, ciuim; and a regular form where
  // the cell has an irregular one (bonior beside melior, poses beside
  // potes: the endings of the model would build them).
  bool Variante;
};

// The forms of formes (an entry of model modele) that fall in the cell
// cible, the usual ones first, then the variants, each in the order of
// formes. Leaves out the superlatives in -limus and -rimus that do not
// double the radical's last consonant (fortlimus), and the ones in
// -issimus of the adjectives that double it (ueterissimus, facilissimus).
[[nodiscard]] std::vector<TFormeDeCase> FormesDeLaCase(const std::vector<TFlexion>& formes,
                                                       uint32_t cible, int32_t modele);
// The first usual form of the cell, else its first variant, else "".
[[nodiscard]] std::string PremiereForme(const std::vector<TFlexion>& formes, uint32_t cible,
                                        int32_t modele);

}  // namespace morpho

#endif  // MORPHO_FLEXIONS_H_
