#include "morpho/dictionnaire.h"

#include <algorithm>
#include <array>
#include <bit>
#include <tuple>

#include "lexique/modeles.h"
#include "morpho/Ulistes.h"
#include "morpho/enonce.h"
#include "morpho/masques.h"

namespace morpho {

namespace {

// The rank of the lowest bit of a group in code, or -1 when it has none:
// the n bits from premier_bit.
int Rang(uint32_t code, int premier_bit, size_t n) {
  const uint32_t bits = (code >> premier_bit) & ((uint32_t{1} << n) - 1);
  return bits ? std::countr_zero(bits) : -1;
}

// The rank of the code's tense in the order of the grammars, or -1.
int RangDuTemps(uint32_t code) {
  for (size_t k = 0; k < std::size(masques::kTempsDesGrammaires); ++k)
    if (code & masques::kTempsDesGrammaires[k]) return static_cast<int>(k);
  return -1;
}

auto Cle(uint32_t c) {
  return std::make_tuple(Rang(c, kBitModes, Modes.size()), RangDuTemps(c),
                         Rang(c, kBitVoix, Voix.size()),
                         std::max(Rang(c, kBitDegres, Degres.size()), 0),
                         Rang(c, kBitNombres, Nombres.size()),
                         Rang(c, kBitPersonnes, Personnes.size()), Rang(c, kBitCas, Cas.size()),
                         Rang(c, kBitGenres, Genres.size()));
}

}  // namespace

bool AvantDansLaGrammaire(uint32_t a, uint32_t b) { return Cle(a) < Cle(b); }

namespace {

// The terms of the bits of code in the group of termes.size() bits from
// premier_bit, lowest first, joined by " ou " as French grammars give a
// form of several values: "nominatif ou vocatif", "masculin ou féminin".
// Empty when none is set.
template <size_t N>
std::string Termes(uint32_t code, int premier_bit, const std::array<const char*, N>& termes) {
  std::string texte;
  for (size_t k = 0; k < N; ++k) {
    if (!(code & (uint32_t{1} << (premier_bit + static_cast<int>(k))))) continue;
    if (!texte.empty()) texte += " ou ";
    texte += termes[k];
  }
  return texte;
}

}  // namespace

std::string Description(const lexique::TDef& lecture) {
  using masques::kActif, masques::kDegres;
  const uint32_t code = lecture.Morpho;
  const bool deponent =
      lexique::EstDeponent(lecture.Modele) && (code & kActif) && !(code & kDegres);
  const bool supin = (code & kMasqueSupin) == kMasqueSupin;
  // The groups in the order of the code's descriptions (Morphologie): the
  // cases, or else the persons; genders, numbers, moods, tenses, voices,
  // degrees. The supine's two mood bits are one term, and so is a
  // deponent's voice.
  auto plus = [](std::string termes, const char* terme) {
    return termes.empty() ? std::string(terme) : termes + " ou " + terme;
  };
  std::string cas = Termes(code, kBitCas, Cas);
  const std::string groupes[] = {
      cas.empty() ? Termes(code, kBitPersonnes, PersonnesDesGrammaires) : std::move(cas),
      Termes(code, kBitGenres, Genres),
      Termes(code, kBitNombres, Nombres),
      supin ? plus(Termes(code & ~kMasqueSupin, kBitModes, Modes), TermeSupin)
            : Termes(code, kBitModes, Modes),
      Termes(code, kBitTemps, Temps),
      deponent ? plus(Termes(code & ~kActif, kBitVoix, Voix), TermeDeponent)
               : Termes(code, kBitVoix, Voix),
      Termes(code, kBitDegres, Degres),
  };
  std::string d;
  for (const std::string& g : groupes) {
    if (g.empty()) continue;
    if (!d.empty()) d += ' ';
    d += g;
  }
  return d;
}

TDictionnaire::TDictionnaire(const lexique::TTables& tables, TFrequences frequences)
    : flexions_(tables), frequences_(std::move(frequences)) {}

namespace {

// Whether every reading of an analysis is a nominal form of a verb
// (participle, gerund, gerundive): rosae of rodo beside rosa.
bool FormeNominaleSeule(const TAnalyse& a) {
  constexpr uint32_t kNominales = masques::kParticipe | masques::kGerondif | masques::kAdjectifVerbal;
  if (a.Numeros.Compte() == 0) return false;
  for (int j = 0; j < a.Numeros.Compte(); ++j)
    if (!(a.Numeros.Lecture(j).Morpho & kNominales)) return false;
  return true;
}

}  // namespace

std::vector<int> TDictionnaire::Ordre(const TListeAnalyses& liste) const {
  // Headwords met equally often (most often never, in the texts counted):
  // the headword that is the form itself, then one of which the form is
  // not only a participle, then the list's order.
  struct TRang {
    double nombre;
    bool vedette;
    bool nominale;
    int k;
  };
  std::vector<TRang> rangs;
  for (int k = 0; k < liste.Compte(); ++k) {
    const TAnalyse& a = liste.Analyse(k);
    const TVedette v = VedetteDe(a, flexions_.Tables().Lexique);
    rangs.push_back({frequences_.Nombre(v.Vedette, v.Modele), v.Vedette == a.Forme,
                     FormeNominaleSeule(a), k});
  }
  std::stable_sort(rangs.begin(), rangs.end(), [](const TRang& a, const TRang& b) {
    if (a.nombre != b.nombre) return a.nombre > b.nombre;
    if (a.vedette != b.vedette) return a.vedette;
    return !a.nominale && b.nominale;
  });
  std::vector<int> ordre;
  for (const TRang& r : rangs) ordre.push_back(r.k);
  return ordre;
}

std::string TDictionnaire::Entree(const TAnalyse& analyse) const {
  const lexique::TLexique& lex = flexions_.Tables().Lexique;
  const TVedette v = VedetteDe(analyse, lex);
  if (v.Entree < 0) return analyse.Entree;
  std::string_view sens = analyse.Entree;
  if (sens.size() >= v.Vedette.size() + 2 && sens.substr(v.Vedette.size(), 2) == ", ")
    sens.remove_prefix(v.Vedette.size() + 2);
  else
    sens = lex.Objet(lex.Renvoi(v.Entree)).Sens;
  while (!sens.empty() && sens.front() == ' ') sens.remove_prefix(1);
  return EnonceDe(flexions_, v.Entree) + " : " + std::string(sens);
}

std::vector<std::string> TDictionnaire::Lectures(const TAnalyse& analyse) const {
  return LecturesDuDictionnaire(analyse);
}

std::vector<std::string> LecturesDuDictionnaire(const TAnalyse& analyse) {
  // The readings that differ only by their cases are one, of all their
  // cases: rosa's "nominatif" and "vocatif ou ablatif" féminin singulier.
  std::vector<lexique::TDef> lectures;
  for (int j = 0; j < analyse.Numeros.Compte(); ++j) {
    const lexique::TDef& l = analyse.Numeros.Lecture(j);
    auto meme = [&l](const lexique::TDef& g) {
      return g.Modele == l.Modele && (g.Morpho & ~masques::kCas) == (l.Morpho & ~masques::kCas) &&
             (g.Morpho & masques::kCas) && (l.Morpho & masques::kCas);
    };
    const auto g = std::find_if(lectures.begin(), lectures.end(), meme);
    if (g == lectures.end())
      lectures.push_back(l);
    else
      g->Morpho |= l.Morpho;
  }
  std::stable_sort(lectures.begin(), lectures.end(), [](const lexique::TDef& a, const lexique::TDef& b) {
    return AvantDansLaGrammaire(a.Morpho, b.Morpho);
  });
  std::vector<std::string> lignes;
  for (const lexique::TDef& l : lectures) {
    std::string d = Description(l);
    if (!d.empty() && std::find(lignes.begin(), lignes.end(), d) == lignes.end())
      lignes.push_back(std::move(d));
  }
  return lignes;
}

void TDictionnaire::AjouteRapport(const TListeAnalyses& liste, std::string& texte) const {
  texte.append(liste.Forme).push_back('\n');
  if (!liste.Connu) {
    texte.append(liste.Forme).append(" ?\n");
    return;
  }
  for (int k : Ordre(liste)) {
    const TAnalyse& a = liste.Analyse(k);
    texte.append("  ").append(Entree(a)).push_back('\n');
    for (const std::string& l : Lectures(a)) texte.append("    ").append(l).push_back('\n');
  }
}

std::vector<std::string> TDictionnaire::Rapport(const TListeAnalyses& liste) const {
  std::string texte;
  AjouteRapport(liste, texte);
  std::vector<std::string> lignes;
  for (size_t debut = 0; debut < texte.size();) {
    const size_t fin = texte.find('\n', debut);
    lignes.push_back(texte.substr(debut, fin - debut));
    debut = fin + 1;
  }
  return lignes;
}

}  // namespace morpho
