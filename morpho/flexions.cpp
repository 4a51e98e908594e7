#include "morpho/flexions.h"

#include <set>

#include "lexique/Token.h"
#include "lexique/casse.h"
#include "lexique/modeles.h"
#include "morpho/Ulistes.h"
#include "morpho/masques.h"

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

}  // namespace

TTerminaisons TerminaisonsDeFortis(std::string_view vedette) {
  if (vedette.ends_with("is")) return TTerminaisons::Deux;
  if (vedette.ends_with("er")) return TTerminaisons::Trois;
  return TTerminaisons::Une;
}

bool EstVoyelle(char c) { return std::string_view("aeiouyAEIOUY").find(c) != std::string_view::npos; }

bool Couvre(uint32_t code, uint32_t cible) {
  using namespace masques;
  for (uint32_t g : {kCas, kNombres, kGenres, kPersonnes, kTemps, kVoix})
    if ((cible & g) && !(code & cible & g)) return false;
  if ((cible & kModes) ? !(code & cible & kModes) : (code & kModes) != 0) return false;
  // The supine's two mood bits name it alone, not a gerund or a gerundive.
  const bool supin = (code & kMasqueSupin) == kMasqueSupin;
  if ((cible & kModes) && supin != ((cible & kMasqueSupin) == kMasqueSupin)) return false;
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
  const lexique::TModele* modele = lexique::ModeleDe(m);
  const std::string_view vedette = lex.Cle(i);
  if (!modele || modele->Radical != lexique::TRadicalDuModele::Vedette || modele->Fin.empty() ||
      !vedette.ends_with(modele->Fin))
    return std::nullopt;
  const std::string_view fin = modele->Fin;
  return std::string(vedette.substr(0, vedette.size() - fin.size()));
}

// The forms of an entry as they are gathered: each (form, code) pair once,
// in the order first given.
class TFlexions::TCollecte {
 public:
  void Ajoute(std::string forme, uint32_t code, int radical, std::string desinence,
              bool irreguliere = false) {
    if (vues_.emplace(forme, code).second)
      formes.push_back({std::move(forme), code, radical, std::move(desinence), irreguliere});
  }

  std::vector<TFlexion> formes;

 private:
  std::set<std::pair<std::string, uint32_t>> vues_;
};

namespace {

bool UneTerminaison(int32_t m, std::string_view vedette) {
  return m == lexique::kFortis && TerminaisonsDeFortis(vedette) == TTerminaisons::Une;
}

}  // namespace

std::vector<TFlexion> TFlexions::Formes(int i) const {
  TCollecte c;
  AjouteVedette(i, c);
  const TRadicaux radicaux = Radicaux(i);
  AjouteDesinences(i, radicaux, c);
  AjouteIrregulieres(i, c);
  IrregulieresCommeDesinences(tables_.Lexique.ModeleResolu(i), radicaux, c.formes);
  return std::move(c.formes);
}

void TFlexions::AjouteVedette(int i, TCollecte& c) const {
  const lexique::TLexique& lex = tables_.Lexique;
  const std::string_view vedette = lex.Cle(i);
  const int32_t m = lex.ModeleResolu(i);
  if (!EstUnMot(vedette) || lexique::CategorieDe(m) == lexique::kPronom) return;
  // celer is the masculine alone: its feminine is celeris (an irregular
  // form), though the analyser reads any fortis headword as both; and a
  // comparative without positive of model uetus (prior, potior) is not
  // its neuter, prius.
  const bool en_er =
      m == lexique::kFortis && TerminaisonsDeFortis(vedette) == TTerminaisons::Trois;
  const bool en_ior = m == lexique::kUetus && vedette.ends_with("ior");
  if (uint32_t code = lexique::CodeDeVedette(m, lex.Objet(lex.Renvoi(i)).Genre)) {
    if (en_er) code &= ~masques::kFeminin;
    if (en_ior) code &= ~masques::kNeutre;
    c.Ajoute(std::string(vedette), code, 0, {});
  }
  if (UneTerminaison(m, vedette))
    c.Ajoute(std::string(vedette),
             masques::kNominatif | masques::kVocatif | masques::kAccusatif | masques::kNeutre |
                 masques::kSingulier,
             0, {});
}

TFlexions::TRadicaux TFlexions::Radicaux(int i) const {
  const lexique::TLexique& lex = tables_.Lexique;
  const lexique::TDonneesLexicales& propre = lex.Objet(i);
  const int32_t m = lex.ModeleResolu(i);
  TRadicaux radicaux;
  if (lexique::RadicalDeRadices(m)) {
    if (lexique::IndexDe(propre.Modele) == lexique::TIndexDeRadicaux::Radices)
      radicaux[1] = Champs(propre.Radicaux);
  } else if (std::optional<std::string> r = RadicalDeVedette(i)) {
    radicaux[1].push_back(std::move(*r));
  }
  if (lexique::IndexDe(propre.Modele) == lexique::TIndexDeRadicaux::ParfaitsEtSupins) {
    radicaux[2] = Champs(propre.Radicaux);
    radicaux[3] = Champs(propre.RadicauxSupin);
  }
  return radicaux;
}

void TFlexions::AjouteDesinences(int i, const TRadicaux& radicaux, TCollecte& c) const {
  const std::string_view vedette = tables_.Lexique.Cle(i);
  const int32_t m = tables_.Lexique.ModeleResolu(i);
  if (m < 0 || m >= static_cast<int32_t>(desinences_.size())) return;
  // sum and its compounds have no passive, no perfect participle and no
  // supine: the supine radicals they list are those of the future
  // participle (futurus, afuturus), which the model's radical-3 endings
  // would also read as such.
  const bool comme_sum = m == lexique::kSum && vedette.ends_with(lexique::kFinSum);
  constexpr uint32_t kParticipeParfait = masques::kParticipe | masques::kParfait;
  const bool une_terminaison = UneTerminaison(m, vedette);
  for (int r = 1; r <= 3; ++r)
    for (const TDesinence& d : desinences_[static_cast<size_t>(m)]) {
      if (d.radical != r) continue;
      if (comme_sum && ((d.morpho & masques::kPassif) ||
                        (d.morpho & kParticipeParfait) == kParticipeParfait ||
                        (d.morpho & kMasqueSupin) == kMasqueSupin))
        continue;
      if (une_terminaison && r == 1 && d.texte == "e") continue;
      for (const std::string& radical : radicaux[static_cast<size_t>(r)])
        c.Ajoute(radical + d.texte, d.morpho, r, d.texte);
    }
}

void TFlexions::AjouteIrregulieres(int i, TCollecte& c) const {
  const std::string_view vedette = tables_.Lexique.Cle(i);
  const int32_t m = tables_.Lexique.ModeleResolu(i);
  const auto p = irreguliers_.find(std::string(vedette));
  if (p == irreguliers_.end()) return;
  const lexique::TListeIrreg& irr = tables_.ListeIrreg;
  for (const auto& [f, j] : p->second) {
    const lexique::TDonneesIrreg& d = irr.Definition(f, j);
    if (d.Modele != m) continue;
    // A form's key is spelled as its first reading wrote it: the
    // vocative celer of the adjective shares its key with the name Celer.
    std::string forme(std::string_view(irr.Cle(f)));
    if (!forme.empty() && !vedette.empty() && !lexique::EstMajusculeAscii(vedette[0]))
      forme[0] = lexique::MinusculeAscii(forme[0]);
    c.Ajoute(std::move(forme), d.Morpho, 0, {}, true);
  }
}

// The compiler spells out as irregular forms the radicals that it drops
// from an entry (a homograph of another model, lego lire and lego
// déléguer; an excluded reading): such a form is the model's ending on a
// radical the entry would list, and is taken as that ending, so that the
// table treats it as the others (legsti, a short form, beside legisti).
// The radicals rebuilt from the headword are never dropped, so an
// irregular form there stays one (melior beside bonior).
void TFlexions::IrregulieresCommeDesinences(int32_t m, const TRadicaux& radicaux,
                                            std::vector<TFlexion>& formes) const {
  if (m < 0 || m >= static_cast<int32_t>(desinences_.size())) return;
  const auto radical_laisse = [&](int r) {
    return r == 1 ? lexique::RadicalDeRadices(m) && radicaux[1].empty()
                  : r >= 2 && r <= 3 && radicaux[static_cast<size_t>(r)].empty();
  };
  for (TFlexion& f : formes) {
    if (!f.Irreguliere) continue;
    const TDesinence* meilleure = nullptr;
    for (const TDesinence& d : desinences_[static_cast<size_t>(m)])
      if (radical_laisse(d.radical) && d.morpho == f.Morpho && f.Forme.size() > d.texte.size() &&
          f.Forme.ends_with(d.texte) && (!meilleure || d.texte.size() > meilleure->texte.size()))
        meilleure = &d;
    if (meilleure) {
      f.Radical = meilleure->radical;
      f.Desinence = meilleure->texte;
      f.Irreguliere = false;
    }
  }
}

}  // namespace morpho

namespace morpho {

namespace {

using namespace masques;
constexpr uint32_t kGerondifs = kGerondif | kAdjectifVerbal;

bool EstDoublante(std::string_view d) {
  return d.size() >= 4 && !EstVoyelle(d[0]) &&
         (d.substr(1, 2) == "im" || d.substr(1, 2) == "um");
}

// Whether a superlative is a form at all: the doubling endings as
// ConsonneDoublee has them, -issimus not where that consonant asks for them.
bool SuperlatifPossible(const TFlexion& f) {
  if (!(f.Morpho & kSuperlatif) || f.Radical != 1) return true;
  const std::string_view d = f.Desinence;
  const std::string_view radical = std::string_view(f.Forme).substr(0, f.Forme.size() - d.size());
  if (EstDoublante(d)) return ConsonneDoublee(radical, d);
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
  if (modele == lexique::kCiuis && (d == "im" || (d == "i" && (cible & kAblatif)))) return true;
  if (modele == lexique::kUetus && d == "i" && (cible & kAblatif)) return true;  // uetere
  if (modele == lexique::kAudio && d.starts_with("ib")) return true;  // audibam
  // potior's imperfect subjunctive of the third conjugation (poteretur),
  // which the model gives every verb: largiretur, not largeretur
  if (modele == lexique::kPotior && f.Radical == 1 && d.starts_with("er")) return true;
  if (modele == lexique::kSum && d.starts_with("for")) return true;  // forem
  return false;
}

}  // namespace

bool DoubleLeL(std::string_view radical) {
  for (std::string_view r : {"facil", "difficil", "simil", "gracil", "humil"})
    if (radical.ends_with(r)) return true;
  return false;
}

bool ConsonneDoublee(std::string_view radical, std::string_view desinence) {
  if (!EstDoublante(desinence)) return true;
  if (radical.empty() || radical.back() != desinence[0]) return false;
  return desinence[0] != 'l' || DoubleLeL(radical);
}

namespace {

// The usual forms of one cell, and the rule that marks some of them rare
// beside a commoner one of the same cell. Points into the forms of
// FormesDeLaCase, which outlive it.
class TUsuelles {
 public:
  TUsuelles(const std::vector<TFormeDeCase>& usuelles, uint32_t cible, int32_t modele)
      : usuelles_(usuelles), cible_(cible), modele_(modele) {}

  [[nodiscard]] bool Rare(const TFlexion& f) const {
    const std::string& forme = f.Forme;
    const bool deuxieme = (cible_ & kDeuxieme) && (cible_ & kSingulier) &&
                          (cible_ & (kIndicatif | kSubjonctif));
    const bool troisieme = (cible_ & kTroisieme) && (cible_ & kPluriel) &&
                           (cible_ & kParfait) && (cible_ & kIndicatif);
    const bool accusatif_pluriel = (cible_ & kAccusatif) && (cible_ & kPluriel);
    // Endings that stand beside a commoner one in the same cell: -re beside
    // -ris (amabare, amabaris), -ere beside -erunt (amauere, amauerunt).
    return (f.Irreguliere && AncienneFin(forme)) ||
           (deuxieme && forme.ends_with("re") && AFin("ris")) ||
           (troisieme && forme.ends_with("ere") && AFin("erunt")) ||
           (accusatif_pluriel && forme.ends_with("is") && AFin("es")) ||  // ciuis, fortis
           ((cible_ & kDatif) && forme.ends_with("u") && AFin("ui")) ||    // manu
           EnUmus(forme) || EnIi(forme) || AvecParticule(forme);
  }

 private:
  bool AFin(std::string_view fin) const {
    for (const TFormeDeCase& c : usuelles_)
      if (c.Flexion->Forme.ends_with(fin)) return true;
    return false;
  }
  bool AForme(const std::string& f) const {
    for (const TFormeDeCase& c : usuelles_)
      if (c.Flexion->Forme == f) return true;
    return false;
  }
  // The old superlatives in -umus beside those in -imus (optumus).
  bool EnUmus(const std::string& forme) const {
    const size_t um = forme.find("um");
    if (!(cible_ & kSuperlatif) || um == std::string::npos || um + 2 == forme.size()) return false;
    return AForme(forme.substr(0, um) + "im" + forme.substr(um + 2));
  }
  // A form of the cell with a particle joined (quemque, mecum, huiusce,
  // hunce, egomet), which the irregular forms list for the analyser.
  bool AvecParticule(const std::string& forme) const {
    for (std::string_view p : {"que", "cum", "ce", "met", "te", "pte", "e"})
      if (forme.size() > p.size() && forme.ends_with(p))
        for (const TFormeDeCase& c : usuelles_) {
          const std::string& f = c.Flexion->Forme;
          if (f.size() + p.size() == forme.size() && forme.starts_with(f) &&
              (p != "e" || f.ends_with("c")))
            return true;
        }
    return false;
  }
  // A pronoun's old spelling with ii beside the one with i (hii, hiis).
  bool EnIi(const std::string& forme) const {
    const size_t ii = forme.find("ii");
    if (lexique::CategorieDe(modele_) != lexique::kPronom || ii == std::string::npos) return false;
    return AForme(forme.substr(0, ii) + forme.substr(ii + 1));
  }
  // The old or rare endings of EstVariante on a form the compiler spelled
  // out (unom beside unum, nitier beside niti, nitundus beside nitendus,
  // amantum beside amantium), which has no ending of its own: an entry
  // moved to another model, whose forms are all irregular.
  bool AncienneFin(const std::string& forme) const {
    const size_t n = forme.size();
    if (forme.ends_with("om") && AForme(forme.substr(0, n - 2) + "um")) return true;
    if ((cible_ & kInfinitif) && forme.ends_with("ier") && AForme(forme.substr(0, n - 2)))
      return true;
    if ((cible_ & kParticipe) && forme.ends_with("ntum") && AForme(forme.substr(0, n - 2) + "ium"))
      return true;
    const size_t und = forme.rfind("und");
    return (cible_ & kGerondifs) && und != std::string::npos &&
           AForme(forme.substr(0, und) + "end" + forme.substr(und + 3));
  }

  const std::vector<TFormeDeCase>& usuelles_;
  uint32_t cible_;
  int32_t modele_;
};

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
    if (f.Irreguliere && (lexique::CategorieDe(modele) != lexique::kNom || (cible & kVocatif)))
      irreguliere = true;
    if (f.Radical == 1 && f.Forme.size() == f.Desinence.size()) sur_radical_vide = true;
  }
  std::vector<TFormeDeCase> usuelles, variantes;
  for (const TFlexion& f : formes) {
    if (!Couvre(f.Morpho, cible) || !SuperlatifPossible(f)) continue;
    const bool ecartee = sur_radical_vide ? f.Irreguliere : irreguliere && f.Radical != 0;
    (EstVariante(f, cible, modele) || ecartee ? variantes : usuelles).push_back({&f, true});
  }
  const TUsuelles regle(usuelles, cible, modele);
  std::vector<TFormeDeCase> resultat;
  std::vector<TFormeDeCase> rares;
  for (TFormeDeCase c : usuelles) {
    c.Variante = regle.Rare(*c.Flexion);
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
