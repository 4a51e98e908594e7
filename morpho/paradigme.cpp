/*
 * Builds the tables of forms for one lexicon entry and renders them as text. ParadigmeDe fills in
 * the headword line and meaning, then hands the paradigm to a short-lived builder, which chooses
 * table layouts by the word's category. Each layout crosses row and column headings whose bits are
 * ORed into a target, asks a cell function for the forms matching it, and drops empty rows,
 * columns and tables. Compound verb cells are made from a participle and an auxiliary looked up
 * once per builder. The marked form is recorded in the cells while the tables are built, so
 * rendering only has to read it.
 */
#include "morpho/paradigme.h"

#include <algorithm>
#include <array>
#include <functional>
#include <optional>
#include <utility>

#include "lexique/casse.h"
#include "lexique/modeles.h"
#include "morpho/Ulistes.h"
#include "morpho/enonce.h"
#include "morpho/masques.h"
#include "morpho/utiles.h"

namespace morpho {

namespace {

using namespace masques;

// Lower-casing must come first, because Normalise changes only lower-case v and j: "Vir" becomes
// "vir", then "uir". Normalising first would leave the capital V to end up as v.
std::string Plie(std::string_view s) { return Normalise(lexique::MinusculesAscii(s)); }

std::string Majuscule(std::string s) {
  if (!s.empty()) s[0] = lexique::MajusculeAscii(s[0]);
  return s;
}

// The term of the lowest bit of code in a group.
template <size_t N>
std::string Terme(const std::array<const char*, N>& termes, int premier_bit, uint32_t code) {
  for (size_t k = 0; k < N; ++k)
    if (code & Bit(premier_bit + static_cast<int>(k))) return termes[k];
  // No bit of the group is set in code, so the heading part is empty.
  return {};
}

// A heading and the bits of its row or column.
struct TEntete {
  // These bits are ORed with those of the crossing heading to form a cell's target; 0 adds no
  // constraint.
  std::string texte;
  uint32_t code;
};

// The index k picks both the term and its bit, so the table Cas must stay in the order of the case
// bits.
std::vector<TEntete> Cas6() {
  std::vector<TEntete> r;
  for (int k = 0; k < 6; ++k) r.push_back({Cas[static_cast<size_t>(k)], Bit(kBitCas + k)});
  return r;
}

// Each heading carries two bits, a person and a number, so that one row fixes both. The three
// singular persons come first, then the three plural ones.
std::vector<TEntete> Personnes6() {
  std::vector<TEntete> r;
  for (uint32_t n : {kSingulier, kPluriel})
    for (int p = 0; p < 3; ++p)
      r.push_back({std::string(PersonnesDesGrammaires[static_cast<size_t>(p)]) + " " +
                       Terme(Nombres, kBitNombres, n),
                   Bit(kBitPersonnes + p) | n});
  return r;
}

TEntete Temps1(uint32_t t) { return {Terme(Temps, kBitTemps, t), t}; }

// "participe présent": the participle of tense t.
std::string Participe(uint32_t t) {
  return Terme(Modes, kBitModes, kParticipe) + " " + Terme(Temps, kBitTemps, t);
}

// Works for a single entry: its forms are fetched once in the constructor and each cell is then a
// search among them. Construit is the only entry point; the methods below it return cells or
// append tables.
class TConstructeur {
 public:
  TConstructeur(const TFlexions& flexions, int i, std::string_view marque)
      : flexions_(flexions),
        m_(flexions.Tables().Lexique.ModeleResolu(i)),
        formes_(flexions.Formes(i)),
        marque_(Plie(marque)) {}

  // A category with no branch here adds no table, which is how an invariable word ends up with
  // none.
  void Construit(TParadigme& p) {
    const int categorie = lexique::CategorieDe(m_);
    if (categorie == lexique::kNom) {
      Declinaison(p, false);
    } else if (categorie == lexique::kAdjectif || categorie == lexique::kPronom) {
      // Pronouns such as ego have no gender bit on any form. Three gender columns would mean
      // nothing for them, so they are laid out like a noun, with true passed so that no vocative
      // is invented.
      const bool genres = std::any_of(formes_.begin(), formes_.end(), [](const TFlexion& f) {
        return (f.Morpho & kGenres) != 0;
      });
      if (genres)
        Adjectif(p, categorie == lexique::kPronom);
      else
        Declinaison(p, true);
    } else if (categorie == lexique::kVerbe) {
      Verbe(p);
    }
  }

 private:
  // Collects the forms matching cible, usual ones in Formes and variants in Autres. A form already
  // in either list is not added again, so the place where it is first met decides its list.
  TCase Case(uint32_t cible) const {
    TCase c;
    for (const TFormeDeCase& f : FormesDeLaCase(formes_, cible, m_)) {
      std::vector<std::string>& v = f.Variante ? c.Autres : c.Formes;
      if (std::find(c.Formes.begin(), c.Formes.end(), f.Flexion->Forme) == c.Formes.end() &&
          std::find(c.Autres.begin(), c.Autres.end(), f.Flexion->Forme) == c.Autres.end())
        v.push_back(f.Flexion->Forme);
    }
    // When only variants exist, the first is promoted to a shown form; otherwise a cell that has
    // forms would print as blank.
    if (c.Formes.empty() && !c.Autres.empty()) {
      c.Formes.push_back(c.Autres.front());
      c.Autres.erase(c.Autres.begin());
    }
    return c;
  }

  // The cell of a nominal form of the verb: its citation, its forms beside.
  TCase Citation(uint32_t cible, bool gerondif) const {
    TCase c;
    // Usual forms and variants go together into Autres here, since what is shown is the citation
    // and these serve to recognise the marked form.
    for (const TFormeDeCase& f : FormesDeLaCase(formes_, cible, m_))
      if (std::find(c.Autres.begin(), c.Autres.end(), f.Flexion->Forme) == c.Autres.end())
        c.Autres.push_back(f.Flexion->Forme);
    if (c.Autres.empty()) return c;
    c.Citation = true;
    const auto premiere = [&](uint32_t bits) { return PremiereForme(formes_, cible | bits, m_); };
    std::string texte;
    if (gerondif) {
      for (uint32_t cas : {kAccusatif, kGenitif, kDatif, kAblatif}) {
        const std::string f = premiere(cas);
        // Skips a case whose form the text already contains: with amandum, amandi, amando, the
        // ablative amando repeats the dative and is not written twice.
        if (f.empty() || texte.find(f) != std::string::npos) continue;
        texte += (texte.empty() ? "" : ", ") + f;
      }
    } else {
      const std::string m = premiere(kNominatif | kSingulier | kMasculin);
      const std::string f = premiere(kNominatif | kSingulier | kFeminin);
      const std::string n = premiere(kNominatif | kSingulier | kNeutre);
      // Without a masculine nominative singular, the first form collected stands alone as the
      // citation, with no endings after it.
      texte = m.empty() ? c.Autres.front() : m;
      // One nominative for all three genders, as in amans, would say nothing of the stem, so the
      // genitive (amantis) is added in short form. With distinct nominatives, as in amatus, the
      // feminine and neuter follow instead.
      if (!m.empty() && f == m && n == m) {
        if (const std::string g = premiere(kGenitif | kSingulier | kMasculin); !g.empty())
          texte += ", " + Abrege(m, g);
      } else if (!m.empty()) {
        if (!f.empty() && f != m) texte += ", " + Abrege(m, f);
        if (!n.empty() && n != m) texte += ", " + Abrege(m, n);
      }
    }
    c.Formes.push_back(texte);
    return c;
  }

  void Marque(TCase& c) const {
    if (marque_.empty()) return;
    // Formes is visited last, so a match among the shown forms overrides one among the others. The
    // cell's own spelling is stored, not the folded one.
    for (const std::vector<std::string>* v : {&c.Autres, &c.Formes}) {
      // A citation is a composed text such as "amatus, -a, -um", not a form, so it is never
      // compared with the marked form.
      if (c.Citation && v == &c.Formes) continue;
      for (const std::string& f : *v)
        if (Plie(f) == marque_) c.Marquee = f;
    }
  }

  // Rows by columns; rows and columns left empty are dropped.
  void Ajoute(TParadigme& p, std::string titre, const std::vector<TEntete>& colonnes,
              const std::vector<TEntete>& lignes,
              const std::function<TCase(uint32_t)>& case_de) const {
    // All cells are computed before anything is kept, because a column can be dropped only once
    // every row has been seen.
    TTableau t;
    t.Titre = std::move(titre);
    std::vector<std::vector<TCase>> cases;
    for (const TEntete& l : lignes) {
      std::vector<TCase>& rang = cases.emplace_back();
      for (const TEntete& c : colonnes) rang.push_back(case_de(l.code | c.code));
    }
    std::vector<bool> colonne_pleine(colonnes.size(), false);
    for (const auto& rang : cases)
      for (size_t k = 0; k < rang.size(); ++k)
        if (!rang[k].EstVide()) colonne_pleine[k] = true;
    for (size_t k = 0; k < colonnes.size(); ++k)
      if (colonne_pleine[k]) t.Colonnes.push_back(colonnes[k].texte);
    for (size_t l = 0; l < lignes.size(); ++l) {
      if (std::all_of(cases[l].begin(), cases[l].end(),
                      [](const TCase& c) { return c.EstVide(); }))
        continue;
      t.Lignes.push_back(lignes[l].texte);
      std::vector<TCase>& rang = t.Cases.emplace_back();
      // Empty cells of a kept row are still pushed, so that each row has exactly as many cells as
      // there are kept columns; Lignes relies on this when it indexes the widths.
      for (size_t k = 0; k < colonnes.size(); ++k)
        if (colonne_pleine[k]) {
          Marque(cases[l][k]);
          rang.push_back(std::move(cases[l][k]));
        }
    }
    // A table with no row left is not added. Callers can therefore ask for tables that may not
    // exist, such as the comparative of an adjective that has none.
    if (!t.Lignes.empty()) p.Tableaux.push_back(std::move(t));
  }

  // A vocative that no ending gives is the nominative.
  TCase CaseNominale(uint32_t cible, bool pronom) const {
    TCase c = Case(cible);
    // The vocative bit is replaced by the nominative one while number, gender and degree stay in
    // the target. Pronouns are left out, so their missing vocative stays empty and its row can be
    // dropped.
    if (c.EstVide() && !pronom && (cible & kVocatif))
      c = Case((cible & ~kVocatif) | kNominatif);
    return c;
  }

  void Declinaison(TParadigme& p, bool pronom) const {
    Ajoute(p, "", {{Nombres[0], kSingulier}, {Nombres[1], kPluriel}}, Cas6(),
           [&](uint32_t cible) { return CaseNominale(cible, pronom); });
  }

  void Adjectif(TParadigme& p, bool pronom) const {
    const std::vector<TEntete> genres = {
        {Genres[0], kMasculin}, {Genres[1], kFeminin}, {Genres[2], kNeutre}};
    for (int d = 0; d < 3; ++d) {
      const uint32_t degre = Bit(kBitDegres + d);
      for (uint32_t nombre : {kSingulier, kPluriel}) {
        std::string titre = Majuscule(Terme(Nombres, kBitNombres, nombre));
        // The positive is titled by number alone ("Singulier"); the other degrees put their name
        // in front of the number.
        if (d > 0) titre = Majuscule(std::string(Degres[static_cast<size_t>(d)])) + " " + Terme(Nombres, kBitNombres, nombre);
        Ajoute(p, titre, genres, Cas6(),
               [&](uint32_t cible) { return CaseNominale(cible | degre | nombre, pronom); });
      }
    }
  }

  // The forms of sum (or of eo) for the compound tenses, from the lexicon.
  const std::vector<TFlexion>& Auxiliaire(const char* vedette, int32_t modele,
                                          std::optional<std::vector<TFlexion>>& cache) const {
    // The cache is filled even when the lexicon lacks the auxiliary: an empty list is stored, so
    // the lookup is not repeated for each cell and the compound cells stay empty.
    if (!cache) {
      const int e = flexions_.Entree(vedette, modele);
      cache.emplace(e >= 0 ? flexions_.Formes(e) : std::vector<TFlexion>());
    }
    return *cache;
  }

  // A participle's nominative with a form of sum: amatus sum, amati sumus.
  TCase Composee(uint32_t participe, uint32_t nombre, uint32_t cible_sum) const {
    TCase c;
    const std::string pp = PremiereForme(formes_, participe | kNominatif | kMasculin | nombre, m_);
    const std::string aux = PremiereForme(Auxiliaire("sum", lexique::kSum, sum_), cible_sum, lexique::kSum);
    // Both halves are needed; a lone participle or auxiliary would be a misleading form, so the
    // cell stays empty.
    if (pp.empty() || aux.empty()) return c;
    c.Formes.push_back(pp + " " + aux);
    c.Composee = true;
    return c;
  }

  void Verbe(TParadigme& p) const {
    const bool deponent = lexique::EstDeponent(m_);
    struct TVoix {
      uint32_t bit;
      std::string nom;
    };
    std::vector<TVoix> voix;
    // A deponent gets a single voice, searched under the active bit and only titled differently.
    // Code below must therefore test EstDeponent as well as the bit to recognise it.
    if (deponent)
      voix = {{kActif, TermeDeponent}};
    else
      voix = {{kActif, Voix[0]}, {kPassif, Voix[1]}};
    const std::vector<TEntete> personnes = Personnes6();
    // The perfect passive (or deponent) of a mood: the participle and sum
    // in the tense that stands for it.
    const auto perfectum = [&](uint32_t bit_voix, uint32_t mode) {
      // Captures by value, because the returned function is called after bit_voix and mode have
      // gone out of scope.
      return [this, bit_voix, mode](uint32_t cible) {
        TCase c = Case(cible | mode | bit_voix);
        // A form found in the entry itself wins over a compound. An ordinary active verb never
        // gets a compound, so its missing perfect stays empty.
        if (!c.EstVide() || (bit_voix == kActif && !lexique::EstDeponent(m_)))
          return c;
        const uint32_t temps = cible & (kParfait | kPlusQueParfait | kFuturAnterieur);
        // The auxiliary stands one step back in tense: amatus sum is a perfect built on a present,
        // amatus eram a pluperfect on an imperfect, amatus ero a future perfect on a future.
        const uint32_t aux = temps == kParfait           ? kPresent
                             : temps == kPlusQueParfait ? kImparfait
                                                        : kFutur;
        const uint32_t nombre = cible & (kSingulier | kPluriel);
        // The target keeps its person and number, swaps the tense and adds the mood and the active
        // bit. For first person singular perfect indicative this asks for the present sum, and the
        // participle is taken in the same number: amatus sum, but amati sumus.
        return Composee(kParticipe | kParfait, nombre,
                        (cible & ~(kParfait | kPlusQueParfait | kFuturAnterieur)) | aux | mode | kActif);
      };
    };
    const auto mode = [](uint32_t bit) { return Majuscule(Terme(Modes, kBitModes, bit)); };
    for (const TVoix& v : voix) {
      const std::string suffixe = " " + v.nom;
      const auto& t = kTempsDesGrammaires;
      Ajoute(p, mode(kIndicatif) + suffixe + " : infectum", {Temps1(t[0]), Temps1(t[1]), Temps1(t[2])},
             personnes, [&](uint32_t cible) { return Case(cible | kIndicatif | v.bit); });
      Ajoute(p, mode(kIndicatif) + suffixe + " : perfectum", {Temps1(t[3]), Temps1(t[4]), Temps1(t[5])},
             personnes, perfectum(v.bit, kIndicatif));
      Ajoute(p, mode(kSubjonctif) + suffixe,
             {Temps1(kPresent), Temps1(kImparfait), Temps1(kParfait), Temps1(kPlusQueParfait)},
             personnes, [&](uint32_t cible) {
               // The perfect tenses go through the function that can build compounds; the present
               // and imperfect come only from the entry's own forms.
               if (cible & (kParfait | kPlusQueParfait)) return perfectum(v.bit, kSubjonctif)(cible);
               return Case(cible | kSubjonctif | v.bit);
             });
      Ajoute(p, mode(kImperatif) + suffixe, {Temps1(kPresent), Temps1(kFutur)}, personnes,
             [&](uint32_t cible) { return Case(cible | kImperatif | v.bit); });
    }
    std::vector<TEntete> colonnes;
    for (const TVoix& v : voix) colonnes.push_back({v.nom, v.bit});
    Ajoute(p, mode(kInfinitif), colonnes, {Temps1(kPresent), Temps1(kParfait), Temps1(kFutur)},
           [&](uint32_t cible) { return Infinitif(cible); });
    // The single column has no heading and no bits, so each target is exactly its row's code. That
    // is what lets 0 stand for the supine and an equality test pick out the gerund.
    Ajoute(p, "Formes nominales", {{"", 0}},
           {{Participe(kPresent), kParticipe | kPresent},
            {Participe(kParfait), kParticipe | kParfait},
            {Participe(kFutur), kParticipe | kFutur},
            {Terme(Modes, kBitModes, kAdjectifVerbal), kAdjectifVerbal},
            {Terme(Modes, kBitModes, kGerondif), kGerondif},
            {TermeSupin, 0}},
           [&](uint32_t cible) { return cible == 0 ? Supin() : Citation(cible, cible == kGerondif); });
  }

  // The infinitive; the perfect passive, the future and the future passive
  // made as grammars give them: amatus esse, amaturus esse, amatum iri.
  TCase Infinitif(uint32_t cible) const {
    TCase c = Case(cible | kInfinitif);
    // A form listed for the entry is preferred; the constructions below only fill a gap.
    if (!c.EstVide()) return c;
    const bool deponent = lexique::EstDeponent(m_);
    const bool passif = (cible & kPassif) || deponent;
    const std::vector<TFlexion>& sum = Auxiliaire("sum", lexique::kSum, sum_);
    const std::string esse = PremiereForme(sum, kInfinitif | kPresent | kActif, lexique::kSum);
    std::string participe, aux = esse;
    // The voice bit of a deponent is the active one, hence the separate test: its perfect is
    // compound like a passive, while its future takes the future participle like an active.
    if ((cible & kParfait) && passif) {
      participe = PremiereForme(formes_, kParticipe | kParfait | kNominatif | kMasculin | kSingulier, m_);
    } else if ((cible & kFutur) && ((cible & kActif) || deponent)) {
      participe = PremiereForme(formes_, kParticipe | kFutur | kNominatif | kMasculin | kSingulier, m_);
    } else if ((cible & kFutur) && (cible & kPassif)) {
      // The future passive takes amatum from the accusative of the perfect participle, with the
      // present passive infinitive of eo: amatum iri.
      participe = PremiereForme(formes_, kParticipe | kParfait | kAccusatif | kSingulier | kMasculin, m_);
      aux = PremiereForme(Auxiliaire("eo", lexique::kEo, eo_), kInfinitif | kPresent | kPassif, lexique::kEo);
    }
    // Also reached with no participle chosen, for a missing present or an ordinary verb's missing
    // active perfect: the cell stays empty.
    if (participe.empty() || aux.empty()) return c;
    c.Formes.push_back(participe + " " + aux);
    c.Composee = true;
    return c;
  }

  // The supines: amatum, amatu (read «accusatif singulier supin», «ablatif
  // singulier supin»).
  TCase Supin() const {
    TCase c;
    for (uint32_t cible : {kAccusatif | kMasqueSupin, kAblatif | kMasqueSupin}) {
      const std::string f = PremiereForme(formes_, cible, m_);
      if (!f.empty() && std::find(c.Formes.begin(), c.Formes.end(), f) == c.Formes.end())
        c.Formes.push_back(f);
    }
    return c;
  }

  // Held by reference, so the flexions must outlive the builder.
  const TFlexions& flexions_;
  int32_t m_;
  std::vector<TFlexion> formes_;
  std::string marque_;
  // Mutable because const cell methods fill them on first use. Unset means not looked up yet; set
  // but empty means the lexicon has no such entry.
  mutable std::optional<std::vector<TFlexion>> sum_, eo_;
};

bool MemeForme(std::string_view a, std::string_view b) { return Plie(a) == Plie(b); }

}  // namespace

std::string TexteDeCase(const TCase& c, std::string_view debut, std::string_view fin) {
  std::string texte;
  bool montree = false;
  for (const std::string& f : c.Formes) {
    if (!texte.empty()) texte += ", ";
    // Compared after folding, so that differences of case, u/v or i/j do not stop a shown form
    // from being bracketed in place.
    if (!c.Citation && !c.Marquee.empty() && MemeForme(f, c.Marquee)) {
      texte.append(debut).append(f).append(fin);
      montree = true;
    } else {
      texte += f;
    }
  }
  // The marked form is not among those shown, so it is put after them: "amauisti, [amasti]" for a
  // variant, but "amatus, -a, -um [amatam]" after a citation, where a comma would make it look
  // like one more ending.
  if (!c.Marquee.empty() && !montree) {
    if (!texte.empty()) texte += c.Citation ? " " : ", ";
    texte.append(debut).append(c.Marquee).append(fin);
  }
  return texte;
}

bool TParadigme::Marque() const {
  for (const TTableau& t : Tableaux)
    for (const auto& rang : t.Cases)
      for (const TCase& c : rang)
        if (!c.Marquee.empty()) return true;
  return false;
}

std::vector<std::string> TParadigme::Lignes() const {
  std::vector<std::string> lignes;
  lignes.push_back(Sens.empty() ? Enonce : Enonce + " : " + Sens);
  for (const TTableau& t : Tableaux) {
    lignes.emplace_back();
    if (!t.Titre.empty()) lignes.push_back(t.Titre);
    // Widths are counts of bytes, so the columns line up for text of one byte per character.
    size_t gauche = 0;
    for (const std::string& l : t.Lignes) gauche = std::max(gauche, l.size());
    std::vector<size_t> largeurs;
    for (const std::string& c : t.Colonnes) largeurs.push_back(c.size());
    std::vector<std::vector<std::string>> textes;
    for (const auto& rang : t.Cases) {
      std::vector<std::string>& r = textes.emplace_back();
      for (size_t k = 0; k < rang.size(); ++k) {
        r.push_back(TexteDeCase(rang[k]));
        largeurs[k] = std::max(largeurs[k], r.back().size());
      }
    }
    const auto ligne = [&](const std::string& tete, const std::vector<std::string>& cases) {
      // The heading is padded to the longest one, which keeps the subtraction from going below
      // zero. With nominatif as the longest (9), cells start after 2 + 9 + 2 = 13 characters, in
      // the heading line too.
      std::string s = "  " + tete + std::string(gauche - tete.size(), ' ');
      for (size_t k = 0; k < cases.size(); ++k) {
        s += "  " + cases[k];
        // The last cell is not padded, and the loop below removes the blanks that empty cells at
        // the end of a row would leave.
        if (k + 1 < cases.size()) s += std::string(largeurs[k] - cases[k].size(), ' ');
      }
      while (!s.empty() && s.back() == ' ') s.pop_back();
      return s;
    };
    // The heading line is left out when the only column has no name, as for the nominal forms of a
    // verb; it would be a blank line.
    if (t.Colonnes.size() > 1 || (t.Colonnes.size() == 1 && !t.Colonnes[0].empty()))
      lignes.push_back(ligne("", t.Colonnes));
    for (size_t l = 0; l < t.Lignes.size(); ++l) lignes.push_back(ligne(t.Lignes[l], textes[l]));
  }
  return lignes;
}

TParadigme ParadigmeDe(const TFlexions& flexions, int i, std::string_view marque) {
  const lexique::TLexique& lex = flexions.Tables().Lexique;
  TParadigme p;
  p.Entree = i;
  p.Enonce = EnonceDe(flexions, i);
  // The meaning is read through the reference, while the headword line and the forms are asked for
  // entry i itself. Leading spaces are dropped because Lignes writes its own separator: " rose"
  // gives "rosa, f. : rose".
  std::string_view sens = lex.Objet(lex.Renvoi(i)).Sens;
  while (!sens.empty() && sens.front() == ' ') sens.remove_prefix(1);
  p.Sens = std::string(sens);
  TConstructeur(flexions, i, marque).Construit(p);
  return p;
}

}  // namespace morpho
