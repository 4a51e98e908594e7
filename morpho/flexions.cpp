#include "morpho/flexions.h"

#include <set>

#include "lexique/Token.h"
#include "lexique/casse.h"
#include "morpho/Ulistes.h"

namespace morpho {

namespace {

bool EstUnMot(std::string_view s) {
  if (s.empty()) return false;
  for (char c : s)
    if (!lexique::EstLettreAscii(c)) return false;
  return true;
}

std::vector<std::string> Champs(std::string_view liste) {
  std::vector<std::string> r;
  for (int k = 1; k <= lexique::NbChamps(liste, ','); ++k)
    if (std::string c = lexique::Champ(liste, ',', k); !c.empty()) r.push_back(std::move(c));
  return r;
}

// The reading that the analyser gives a headword met as such.
uint32_t CodeDeVedette(int32_t m, int32_t genre) {
  if (m >= 0 && m <= 10) return genre == 2 ? 0x45 : 0x41;
  if (m == 11 || m == 12 || m == 13 || m == 16) return 0x141;
  if (m == 14 || m == 29) return 0x341;
  if (m == 15) return 0x741;
  if (m >= 17 && m <= 28) return 0x8104840;
  return 0;
}

constexpr uint32_t Groupe(int premier, int n) {
  return ((uint32_t{1} << n) - 1) << premier;
}

}  // namespace

bool Couvre(uint32_t code, uint32_t cible) {
  static constexpr uint32_t kGroupes[] = {
      Groupe(kBitCas, 6),   Groupe(kBitNombres, 2), Groupe(kBitGenres, 3),
      Groupe(kBitPersonnes, 3), Groupe(kBitTemps, 6), Groupe(kBitVoix, 2)};
  for (uint32_t g : kGroupes)
    if ((cible & g) && !(code & cible & g)) return false;
  constexpr uint32_t kModes = Groupe(kBitModes, 7);
  if ((cible & kModes) ? !(code & cible & kModes) : (code & kModes) != 0) return false;
  constexpr uint32_t kDegres = Groupe(kBitDegres, 3);
  constexpr uint32_t kPositif = uint32_t{1} << kBitDegres;
  if (cible & kDegres) {
    const bool positif = (cible & kPositif) && !(code & kDegres);
    if (!positif && !(code & cible & kDegres)) return false;
  }
  return true;
}

TFlexions::TFlexions(const lexique::TTables& tables) : tables_(tables) {
  const lexique::TListeDes& des = tables.ListeDes;
  for (int k = 0; k < des.Compte(); ++k) {
    const std::string_view cle = des.Cle(k);
    const std::string texte = lexique::MinusculesAscii(std::string(cle.rbegin(), cle.rend()));
    for (const lexique::TDef& d : des.Desinences(k))
      if (d.Modele >= 0 && d.Modele < static_cast<int32_t>(desinences_.size()))
        desinences_[static_cast<size_t>(d.Modele)].push_back({texte, d.Radical, d.Morpho});
  }
  const lexique::TListeIrreg& irr = tables.ListeIrreg;
  for (int f = 0; f < irr.Compte(); ++f) {
    const lexique::TListeDonneesIrreg& lectures = irr.Definitions(f);
    for (size_t j = 0; j < lectures.size(); ++j)
      irreguliers_[std::string(std::string_view(lectures[j].Lemme))].emplace_back(
          f, static_cast<int>(j));
  }
}

int TFlexions::Entree(std::string_view vedette, int32_t modele) const {
  const lexique::TLexique& lex = tables_.Lexique;
  if (lex.Compte() == 0) return -1;
  return lex.VedetteDuModele(lex.PremiereVedette(vedette), modele);
}

std::optional<std::string> TFlexions::RadicalDeVedette(int i) const {
  const lexique::TLexique& lex = tables_.Lexique;
  const int32_t m = lex.ModeleResolu(i);
  const char* fin = lexique::TLexique::FinDuModele(m);
  const std::string_view vedette = lex.Cle(i);
  if (!fin || lexique::TLexique::ModeleAIndex(m) || !vedette.ends_with(fin)) return std::nullopt;
  return std::string(vedette.substr(0, vedette.size() - std::string_view(fin).size()));
}

std::vector<TFlexion> TFlexions::Formes(int i) const {
  const lexique::TLexique& lex = tables_.Lexique;
  const std::string_view vedette = lex.Cle(i);
  const lexique::TDonneesLexicales& propre = lex.Objet(i);
  const lexique::TDonneesLexicales& resolue = lex.Objet(lex.Renvoi(i));
  const int32_t m = lex.ModeleResolu(i);

  std::vector<TFlexion> formes;
  std::set<std::pair<std::string, uint32_t>> vues;
  const auto ajoute = [&](std::string forme, uint32_t code, int radical, std::string desinence,
                          bool irreguliere = false) {
    if (vues.emplace(forme, code).second)
      formes.push_back({std::move(forme), code, radical, std::move(desinence), irreguliere});
  };

  // fortis, -e has two endings; ingens, felix, one (celer, -eris, -ere
  // keeps the radical's e).
  const bool une_terminaison =
      m == 14 && !vedette.ends_with("is") && !vedette.ends_with("er");
  if (EstUnMot(vedette) && CategorieDuModele(m) != 2) {
    if (const uint32_t code = CodeDeVedette(m, resolue.Genre))
      ajoute(std::string(vedette), code, 0, {});
    if (une_terminaison) ajoute(std::string(vedette), 0x447, 0, {});  // nom. voc. acc. n. sg.
  }

  std::array<std::vector<std::string>, 4> radicaux;  // by radical number
  if (lexique::TLexique::ModeleAIndex(m)) {
    if (lexique::TLexique::ModeleAIndex(propre.Modele) || propre.Modele == 9)
      radicaux[1] = Champs(propre.Radicaux);
  } else if (lexique::TLexique::FinDuModele(m)) {
    const char* fin = lexique::TLexique::FinDuModele(m);
    if (vedette.ends_with(fin))
      radicaux[1].push_back(std::string(vedette.substr(0, vedette.size() - std::string_view(fin).size())));
  }
  if (propre.Modele >= 17 && propre.Modele <= 28) {
    radicaux[2] = Champs(propre.Radicaux);
    radicaux[3] = Champs(propre.RadicauxSupin);
  }
  // sum and its compounds have no passive and no perfect participle: the
  // supine radicals they list are those of the future participle (futurus,
  // afuturus), which the model's radical-3 endings would also read as such.
  const bool comme_sum = m == 22 && vedette.ends_with("sum");
  constexpr uint32_t kPassif = 0x10000000, kParticipeParfait = 0x1000000 | 0x20000;
  if (m >= 0 && m < static_cast<int32_t>(desinences_.size())) {
    for (int r = 1; r <= 3; ++r)
      for (const TDesinence& d : desinences_[static_cast<size_t>(m)]) {
        if (d.radical != r) continue;
        if (comme_sum && ((d.morpho & kPassif) ||
                          (d.morpho & kParticipeParfait) == kParticipeParfait))
          continue;
        if (une_terminaison && r == 1 && d.texte == "e") continue;
        for (const std::string& radical : radicaux[static_cast<size_t>(r)])
          ajoute(radical + d.texte, d.morpho, r, d.texte);
      }
  }

  if (const auto p = irreguliers_.find(std::string(vedette)); p != irreguliers_.end()) {
    const lexique::TListeIrreg& irr = tables_.ListeIrreg;
    for (const auto& [f, j] : p->second) {
      const lexique::TDonneesIrreg& d = irr.Definition(f, j);
      if (d.Modele == m) ajoute(std::string(std::string_view(irr.Cle(f))), d.Morpho, 0, {}, true);
    }
  }
  return formes;
}

}  // namespace morpho

namespace morpho {

namespace {

constexpr uint32_t kVocatif = 0x02;
constexpr uint32_t kAblatif = 0x20;
constexpr uint32_t kSingulier = 0x40;
constexpr uint32_t kDeuxieme = 0x1000;
constexpr uint32_t kTroisieme = 0x2000;
constexpr uint32_t kPluriel = 0x80;
constexpr uint32_t kParfait = 0x20000;
constexpr uint32_t kPerfectum = 0x20000 | 0x40000 | 0x80000;
constexpr uint32_t kIndicatif = 0x100000;
constexpr uint32_t kSubjonctif = 0x200000;
constexpr uint32_t kInfinitif = 0x800000;
constexpr uint32_t kParticipe = 0x1000000;
constexpr uint32_t kGerondifs = 0x2000000 | 0x4000000;
constexpr uint32_t kSuperlatif = 0x80000000;

bool EstVoyelle(char c) { return std::string_view("aeiouyAEIOUY").find(c) != std::string_view::npos; }

// The adjectives in -ilis whose superlative doubles the l (facillimus); the
// others take -issimus (utilissimus).
bool DoubleLeL(std::string_view radical) {
  for (std::string_view r : {"facil", "difficil", "simil", "gracil", "humil"})
    if (radical.ends_with(r)) return true;
  return false;
}

// Whether a superlative is a form at all: -limus and -rimus only after the
// consonant they double, -issimus not where that consonant asks for them.
bool SuperlatifPossible(const TFlexion& f) {
  if (!(f.Morpho & kSuperlatif) || f.Radical != 1) return true;
  const std::string_view d = f.Desinence;
  const std::string_view radical = std::string_view(f.Forme).substr(0, f.Forme.size() - d.size());
  if (d.size() >= 4 && !EstVoyelle(d[0]) && d.substr(1, 2) == "im") {
    if (radical.empty() || radical.back() != d[0]) return false;
    return d[0] != 'l' || DoubleLeL(radical);
  }
  if (d.starts_with("issim") || d.starts_with("issum"))
    return !radical.ends_with("r") && !DoubleLeL(radical);
  return true;
}

bool EstVariante(const TFlexion& f, uint32_t cible, int32_t modele) {
  const std::string_view d = f.Desinence;
  if (f.Radical == 1 && (cible & kPerfectum)) return true;  // amasti, amarunt
  // The perfect's own endings start with a vowel; the others are short
  // forms (dixti, norim) that fit only some radicals.
  if (f.Radical == 2 && !d.empty() && !EstVoyelle(d[0])) return true;
  if (d.starts_with("issum") || d == "om" || d == "ubus") return true;
  if ((cible & kInfinitif) && d.ends_with("ier")) return true;
  if ((cible & kParticipe) && d.ends_with("ntum")) return true;
  if ((cible & kGerondifs) && d.find("und") != std::string_view::npos) return true;
  if (modele == 6 && (d == "im" || (d == "i" && (cible & kAblatif)))) return true;
  if (modele == 21 && d.starts_with("ib")) return true;  // audibam
  if (modele == 22 && d.starts_with("for")) return true;  // forem
  return false;
}

}  // namespace

std::vector<TFormeDeCase> FormesDeLaCase(const std::vector<TFlexion>& formes, uint32_t cible,
                                         int32_t modele) {
  // An irregular form stands for what the endings would build on the
  // radical (melior, potes, unius, fili), but not beside the endings
  // themselves, which are sum's own forms (sim beside the old siem), and a
  // noun's irregular forms go with its regular ones (domus, domi) but in
  // the vocative (fili, deus).
  bool irreguliere = false, sur_radical_vide = false;
  for (const TFlexion& f : formes) {
    if (!Couvre(f.Morpho, cible)) continue;
    if (f.Irreguliere && (CategorieDuModele(modele) != 0 || (cible & kVocatif))) irreguliere = true;
    if (f.Radical == 1 && f.Forme.size() == f.Desinence.size()) sur_radical_vide = true;
  }
  std::vector<TFormeDeCase> usuelles, variantes;
  for (const TFlexion& f : formes) {
    if (!Couvre(f.Morpho, cible) || !SuperlatifPossible(f)) continue;
    const bool ecartee = sur_radical_vide ? f.Irreguliere : irreguliere && f.Radical != 0;
    (EstVariante(f, cible, modele) || ecartee ? variantes : usuelles).push_back({&f, true});
  }
  // Endings that stand beside a commoner one in the same cell: -re beside
  // -ris (amabare, amabaris), -ere beside -erunt (amauere, amauerunt).
  const auto a_fin = [&usuelles](std::string_view fin) {
    for (const TFormeDeCase& c : usuelles)
      if (c.Flexion->Forme.ends_with(fin)) return true;
    return false;
  };
  const bool deuxieme = (cible & kDeuxieme) && (cible & kSingulier) &&
                        (cible & (kIndicatif | kSubjonctif));
  const bool troisieme = (cible & kTroisieme) && (cible & kPluriel) && (cible & kParfait) &&
                         (cible & kIndicatif);
  // A form of the cell with a particle joined (quemque, mecum, huiusce,
  // egomet), which the irregular forms list for the analyser.
  const auto avec_particule = [&usuelles](const std::string& forme) {
    for (std::string_view p : {"que", "cum", "ce", "met", "te", "pte"})
      if (forme.size() > p.size() && forme.ends_with(p))
        for (const TFormeDeCase& c : usuelles)
          if (c.Flexion->Forme.size() + p.size() == forme.size() && forme.starts_with(c.Flexion->Forme))
            return true;
    return false;
  };
  std::vector<TFormeDeCase> resultat;
  std::vector<TFormeDeCase> rares;
  for (TFormeDeCase c : usuelles) {
    const std::string& forme = c.Flexion->Forme;
    c.Variante = (deuxieme && forme.ends_with("re") && a_fin("ris")) ||
                 (troisieme && forme.ends_with("ere") && a_fin("erunt")) || avec_particule(forme);
    (c.Variante ? rares : resultat).push_back(c);
  }
  resultat.insert(resultat.end(), rares.begin(), rares.end());
  resultat.insert(resultat.end(), variantes.begin(), variantes.end());
  return resultat;
}

std::string PremiereForme(const std::vector<TFlexion>& formes, uint32_t cible, int32_t modele) {
  const std::vector<TFormeDeCase> c = FormesDeLaCase(formes, cible, modele);
  return c.empty() ? std::string() : c.front().Flexion->Forme;
}

}  // namespace morpho
