#include "morpho/USyntaxe.h"

#include <array>
#include <initializer_list>
#include <optional>
#include <vector>

#include "lexique/casse.h"
#include "lexique/modeles.h"
#include "morpho/Ulistes.h"
#include "morpho/masques.h"
#include "morpho/utiles.h"

namespace morpho {

using lexique::TDonneesLexicales;
using lexique::TLexique;
using lexique::TPlace;
using lexique::TTables;

void TAnalyse::AjouteNumero(std::string_view ligne, int32_t modele,
                            uint32_t morpho) {
  Entree = ligne;
  Numeros.Ajoute(modele, morpho);
}

namespace {

// Whether reading a says nothing that b does not: same model, the same
// groups of terms, and in each group no term that b lacks.
bool Couverte(const lexique::TDef& a, const lexique::TDef& b) {
  if (a.Modele != b.Modele || (a.Morpho & ~b.Morpho) != 0) return false;
  for (uint32_t g : masques::kGroupes)
    if (((a.Morpho & g) != 0) != ((b.Morpho & g) != 0)) return false;
  return true;
}

}  // namespace

void TListeNumeros::SansRedites() {
  std::vector<lexique::TDef> gardees;
  bool redite = false;
  for (int i = 0; i < n_; ++i) {
    const lexique::TDef& a = Lecture(i);
    bool couverte = false;
    for (int j = 0; j < n_ && !couverte; ++j)
      couverte = j != i && Couverte(a, Lecture(j)) && (j < i || !Couverte(Lecture(j), a));
    if (couverte) redite = true;
    else gardees.push_back(a);
  }
  if (!redite) return;
  *this = TListeNumeros();
  for (const lexique::TDef& d : gardees) Ajoute(d.Modele, d.Morpho);
}

const lexique::TDef* TAnalyse::Lecture(int i) const {
  return i < Numeros.Compte() ? &Numeros.Lecture(i) : nullptr;
}

namespace {

// The lines of Detail, appended to lignes.
void AjouteDetail(const TAnalyse& a, std::vector<std::string>& lignes) {
  std::string& entree = lignes.emplace_back();
  entree.reserve(2 + a.Entree.size());
  entree.append("  ").append(a.Entree);
  for (int j = 0; j < a.Numeros.Compte(); ++j) {
    std::string& ligne = lignes.emplace_back();
    ligne.reserve(64);
    ligne.append("    ");
    AjouteMorphologie(ligne, a.Numeros.Lecture(j), false);
  }
}

}  // namespace

std::vector<std::string> TAnalyse::Detail() const {
  std::vector<std::string> lignes;
  lignes.reserve(1 + static_cast<size_t>(Numeros.Compte()));
  AjouteDetail(*this, lignes);
  return lignes;
}

namespace {

// A short sequence kept inside its owner up to N items, on the heap beyond:
// the analyser's bookkeeping holds a few items per form.
template <typename T, size_t N>
class TCourte {
 public:
  void Ajoute(const T& x) {
    if (n_ < N) petits_[n_++] = x;
    else reste_.push_back(x);
  }
  size_t Compte() const { return n_ + reste_.size(); }
  T& operator[](size_t i) { return i < N ? petits_[i] : reste_[i - N]; }
  void Vide() {
    n_ = 0;
    reste_.clear();
  }

 private:
  std::array<T, N> petits_{};
  size_t n_ = 0;
  std::vector<T> reste_;
};

}  // namespace

uint32_t AvecGenre(uint32_t morpho, const TDonneesLexicales& donnees) {
  if (donnees.Genre < 0 || donnees.Genre > 2 || (morpho & masques::kGenres) != 0) return morpho;
  return morpho | Masques[kBitGenres + donnees.Genre];
}

// An entry line is the headword of one entry, ", " and the meaning of
// another (the entry that the first one's reference leads to, or the same):
// the pair of entry numbers names it. The analyser adds its readings under
// that pair and writes the line out only the first time that a pair comes,
// instead of once per reading.
class TListeAnalyses::TAnalyseur {
 public:
  TAnalyseur(TListeAnalyses& liste, const TTables& t)
      : l_(liste), t_(t), lex_(t.Lexique) {}

  void EtapeVedette() {
    for (int i = lex_.PremiereVedette(l_.Forme); i >= 0; i = lex_.VedetteSuivante(i)) {
      const int r = lex_.Renvoi(i);
      const TDonneesLexicales& d = lex_.Objet(r);
      const int m = d.Modele;
      const lexique::TModele* modele = lexique::ModeleDe(m);
      if (!modele) {
        Ajoute(i, r, m, 0, d);
        continue;
      }
      // A neuter noun's headword is its accusative too, given first.
      if (modele->Categorie == lexique::kNom && d.Genre == 2)
        Ajoute(i, r, m, lexique::kAccusatifSingulier, d);
      Ajoute(i, r, m, modele->CodeVedette, d);
    }
  }

  void EtapeIrreguliers() {
    const int forme = t_.ListeIrreg.Position(l_.Forme);
    if (forme < 0) return;
    // A name's irregular forms are written with its capital: a word in lower
    // case (parum, pari, creta) is no form of Paros, Paris or Cres, though
    // the lookup ignores case. AnalyseMot finds the lower-case use of a
    // name when nothing else explains the word.
    const bool minuscule = !l_.Forme.empty() && l_.Forme[0] >= 'a' && l_.Forme[0] <= 'z';
    for (const lexique::TDonneesIrreg& r : t_.ListeIrreg.Definitions(forme)) {
      if (minuscule && !r.Lemme.empty() && lexique::EstMajusculeAscii(r.Lemme[0])) continue;
      // The run of entries spelled like the lemma with its model, from the
      // first one (Trouve's) on; case variants are passed over.
      for (int i = lex_.VedetteDuModele(lex_.PremiereVedette(r.Lemme), r.Modele);
           i >= 0 && lex_.ModeleResolu(i) == r.Modele; i = lex_.VedetteSuivante(i)) {
        const int renvoi = lex_.Renvoi(i);
        Ajoute(i, renvoi, r.Modele, r.Morpho, lex_.Objet(renvoi));
      }
    }
  }

  void EtapeDesinences() {
    const lexique::TListeDes& des = t_.ListeDes;
    const std::string_view forme = l_.Forme;
    int noeud = lexique::TListeDes::kRacine;
    for (size_t n = forme.size(); n >= 1; --n) {
      // The node of the ending forme[n-1..]; when no key goes on with this
      // letter, no longer ending is a key either.
      noeud = des.Enfant(noeud, forme[n - 1]);
      if (noeud < 0) break;
      const int cle = des.CleDuNoeud(noeud);
      if (cle < 0) continue;
      TSplit split(lex_, forme.substr(0, n - 1), vedettes_);
      for (const lexique::TDef& e : des.Desinences(cle)) {
        if (e.Radical == 1 && !TLexique::ModeleAIndex(e.Modele)) {
          // One candidate, the headword rebuilt from the radical.
          const int i = split.Reconstruite(e.Modele);
          if (i < 0) continue;
          const int renvoi = lex_.Renvoi(i);
          Ajoute(renvoi, renvoi, e.Modele, e.Morpho, lex_.Objet(renvoi));
          continue;
        }
        const int k = e.Radical == 2 ? 0 : e.Radical != 1 ? 1 : 2;
        const lexique::TRadicaux& index = k == 0   ? lex_.Parfaits()
                                          : k == 1 ? lex_.Supins()
                                                   : lex_.Radices();
        for (int p = split.Premier(index, k); p >= 0; p = index.RadicalSuivant(p)) {
          const lexique::TK& tk = index.Objet(p);
          const int i = lex_.VedetteDuModele(split.Vedette(tk), e.Modele);
          if (i < 0) continue;
          if (tk.Numero >= 0) {
            Ajoute(tk.Numero, lex_.Renvoi(tk.Numero), e.Modele, e.Morpho,
                   lex_.Objet(lex_.Renvoi(i)));
          } else if (!tk.Canon.empty()) {
            const int renvoi = lex_.Renvoi(i);
            Ajoute(renvoi, renvoi, e.Modele, e.Morpho, lex_.Objet(renvoi));
          }
        }
      }
    }
  }

 private:
  // What the readings of one ending share, looked up once: the first item
  // of each radical index for the radical, the first entry spelled like
  // each candidate headword. Its buffers belong to the analyser, so that a
  // split allocates nothing once the first one has.
  class TSplit {
   public:
    TSplit(const TLexique& lex, std::string_view radical,
           TCourte<std::pair<const lexique::TK*, int>, 8>& vedettes)
        : lex_(lex),
          radical_(radical),
          hache_(lexique::TIndexExact::Hache(radical)),
          vedettes_(vedettes) {
      vedettes_.Vide();
    }

    // k: 0 for Parfaits, 1 for Supins, 2 for Radices.
    int Premier(const lexique::TRadicaux& index, int k) {
      if (premiers_[k] == kInconnu) premiers_[k] = index.PremierRadical(radical_, hache_);
      return premiers_[k];
    }
    // What Trouve gives for the radical and the fixed ending of modele
    // under modele: the entry, or -1.
    int Reconstruite(int32_t modele) {
      const bool connu = modele >= 0 && modele < kModeles;
      if (connu && (modeles_connus_ >> modele & 1)) return modeles_[modele];
      const char* fin = TLexique::FinDuModele(modele);
      const int v = fin ? lex_.VedetteDuModele(Tete(fin), modele) : -1;
      if (connu) {
        modeles_[modele] = v;
        modeles_connus_ |= uint32_t{1} << modele;
      }
      return v;
    }
    // The first entry spelled like the radical and fin; models that share
    // a fixed ending look it up once.
    int Tete(const char* fin) {
      for (int k = 0; k < nb_fins_; ++k)
        if (fins_[k] == fin) return tetes_[k];
      const int v =
          lex_.PremiereVedette(radical_, fin, lexique::TIndexExact::Continue(hache_, fin));
      if (nb_fins_ < kFins) {
        fins_[nb_fins_] = fin;
        tetes_[nb_fins_++] = v;
      }
      return v;
    }
    int Vedette(const lexique::TK& tk) {
      for (size_t k = 0; k < vedettes_.Compte(); ++k)
        if (vedettes_[k].first == &tk) return vedettes_[k].second;
      const int v = lex_.PremiereVedette(tk.Canon);
      vedettes_.Ajoute({&tk, v});
      return v;
    }

   private:
    static constexpr int kInconnu = -2;
    static constexpr int kModeles = lexique::kNombreDeModeles;
    const TLexique& lex_;
    std::string_view radical_;
    uint32_t hache_;
    int premiers_[3] = {kInconnu, kInconnu, kInconnu};
    int modeles_[kModeles];     // valid where modeles_connus_ has its bit
    uint32_t modeles_connus_ = 0;
    static constexpr int kFins = 16;  // FinDuModele has twelve
    // Left unset (a split is made for every ending of every form): the
    // first nb_fins_ are valid.
    const char* fins_[kFins];
    int tetes_[kFins];
    int nb_fins_ = 0;
    TCourte<std::pair<const lexique::TK*, int>, 8>& vedettes_;
  };

  // Ajoute of the list, for the line made of the headword of entry vedette
  // and the meaning of entry sens.
  void Ajoute(int vedette, int sens, int32_t modele, uint32_t morpho,
              const TDonneesLexicales& donnees) {
    morpho = AvecGenre(morpho, donnees);
    const uint64_t ligne = (static_cast<uint64_t>(static_cast<uint32_t>(vedette)) << 32) |
                           static_cast<uint32_t>(sens);
    TAnalyse* analyse = nullptr;
    for (size_t k = 0; k < lignes_.Compte() && !analyse; ++k)
      if (lignes_[k].first == ligne) analyse = lignes_[k].second;
    if (analyse) {
      Entree(analyse, ligne, nullptr);
    } else {
      std::string texte = Texte(vedette, sens);
      const TPlace place = l_.Cherche(texte);
      if (place.trouve) {  // a line that differs only in letter case
        analyse = &l_.Objet(place.position);
        Entree(analyse, ligne, &texte);
      } else {
        if (l_.EstVide()) l_.Reserve(4);
        auto nouvelle = std::make_unique<TAnalyse>(l_.Forme, texte);
        nouvelle->Vedette = vedette;
        analyse = nouvelle.get();
        l_.Insere(place.position, std::move(texte), std::move(nouvelle));
        entrees_.Ajoute({analyse, ligne});
      }
      lignes_.Ajoute({ligne, analyse});
    }
    analyse->Numeros.Ajoute(modele, morpho);
    l_.Connu = true;
  }

  std::string Texte(int vedette, int sens) const {
    const std::string_view v = lex_.Cle(vedette);
    const std::string_view s = lex_.Objet(sens).Sens;
    std::string texte;
    texte.reserve(v.size() + 2 + s.size());
    texte.append(v).append(", ").append(s);
    return texte;
  }

  // Entree is the line last given for the analysis (lines that differ in
  // letter case share one).
  void Entree(TAnalyse* analyse, uint64_t ligne, const std::string* texte) {
    for (size_t k = 0; k < entrees_.Compte(); ++k) {
      auto& [a, x] = entrees_[k];
      if (a != analyse) continue;
      if (x != ligne) {
        analyse->Entree = texte ? *texte : Texte(Vedette(ligne), Sens(ligne));
        x = ligne;
      }
      return;
    }
    analyse->Entree = texte ? *texte : Texte(Vedette(ligne), Sens(ligne));
    entrees_.Ajoute({analyse, ligne});
  }
  static int Vedette(uint64_t ligne) { return static_cast<int>(ligne >> 32); }
  static int Sens(uint64_t ligne) { return static_cast<int>(ligne & 0xFFFFFFFFu); }

  TListeAnalyses& l_;
  const TTables& t_;
  const TLexique& lex_;
  TCourte<std::pair<uint64_t, TAnalyse*>, 8> lignes_;   // line -> its analysis
  TCourte<std::pair<TAnalyse*, uint64_t>, 8> entrees_;  // analysis -> line of its Entree
  TCourte<std::pair<const lexique::TK*, int>, 8> vedettes_;  // of TSplit
};

namespace {

// The headword of an entry line: the text before its first ", ".
std::string_view Vedette(std::string_view ligne) {
  return ligne.substr(0, ligne.find(", "));
}

bool EstUnDe(std::string_view mot, std::initializer_list<std::string_view> liste) {
  for (std::string_view m : liste)
    if (mot == m) return true;
  return false;
}

bool PersonnelOuPossessif(std::string_view vedette, const lexique::TDef& d) {
  const int c = Categorie(d);
  return (c == lexique::kPronom && EstUnDe(vedette, {"ego", "tu", "sui"})) ||
         (c == lexique::kAdjectif && EstUnDe(vedette, {"meus", "tuus", "suus", "noster", "uester"}));
}
bool Hic(std::string_view vedette, const lexique::TDef& d) {
  return Categorie(d) == lexique::kPronom && vedette == "hic";
}
bool HicOuSic(std::string_view vedette, const lexique::TDef& d) {
  return Hic(vedette, d) || (Categorie(d) == lexique::kInvariable && vedette == "sic");
}
bool DeuxiemePersonne(std::string_view, const lexique::TDef& d) {
  return Categorie(d) == lexique::kVerbe && (d.Morpho & masques::kDeuxieme) &&
         (d.Morpho & masques::kSingulier);
}
bool DeuxiemePersonneOuInvariable(std::string_view vedette, const lexique::TDef& d) {
  return DeuxiemePersonne(vedette, d) || Categorie(d) == lexique::kInvariable;
}

}  // namespace

const std::array<TEnclitiqueRare, 7> EnclitiquesRares = {{
    {"met", "", "", PersonnelOuPossessif},
    {"pte", "", "", PersonnelOuPossessif},
    {"ce", "", "", Hic},
    {"ine", "", "c", HicOuSic},  // hicine, haecine, sicine: the c is hic's own
    {"cine", "", "", HicOuSic},  // hascine, hoscine
    {"n", "s", "", DeuxiemePersonneOuInvariable},
    {"n", "", "", DeuxiemePersonne},
}};

std::string SansEnclitiqueRare(std::string_view forme, const TEnclitiqueRare& e) {
  // (a word of two letters, in or an, is none of these)
  if (forme.size() < 3) return {};
  std::string mot = SansSuffixe(forme, e.Fin);
  if (mot.empty() || !mot.ends_with(e.Avant)) return {};
  return mot.append(e.Ajout);
}

TListeAnalyses::TListeAnalyses(std::string_view forme, const TTables& tables)
    : TListeAnalyses(forme, tables, 0) {}

TListeAnalyses::TListeAnalyses(std::string_view forme, const TTables& tables,
                               int enclitiques)
    : TListeTriee(lexique::TDoublons::Ignores), Forme(forme) {
  if (forme.empty()) return;
  {
    TAnalyseur analyseur(*this, tables);
    analyseur.EtapeVedette();
    analyseur.EtapeIrreguliers();
    analyseur.EtapeDesinences();
  }
  for (int i = 0; i < Compte(); ++i) Objet(i).Numeros.SansRedites();
  if (!Connu && enclitiques < kEnclitiquesMax) {
    const std::string sans = SansEnclitique(forme);
    if (!sans.empty()) {
      TListeAnalyses autre(sans, tables, enclitiques + 1);
      if (Fusionne(autre)) Connu = true;
    }
  }
  // (in lower case only: a capitalised word is analysed in lower case
  // after, and as written the irregular forms, found whatever the case,
  // would read Sin as sis + ne, En as es + ne, though sin and en are words)
  const bool minuscule = forme[0] >= 'a' && forme[0] <= 'z';
  for (size_t k = 0; k < EnclitiquesRares.size() && minuscule && !Connu &&
                     enclitiques < kEnclitiquesMax;
       ++k) {
    const std::string sans = SansEnclitiqueRare(forme, EnclitiquesRares[k]);
    if (sans.empty()) continue;
    TListeAnalyses autre(sans, tables, enclitiques + 1);
    if (FusionneEnclitique(autre, EnclitiquesRares[k])) Connu = true;
  }
}

void TListeAnalyses::Ajoute(const std::string& ligne, int32_t modele,
                            uint32_t morpho,
                            const TDonneesLexicales& donnees) {
  morpho = AvecGenre(morpho, donnees);
  TPlace place = Cherche(ligne);
  if (!place.trouve) {
    place.position = TListeTriee::Ajoute(ligne, std::make_unique<TAnalyse>(Forme, ligne));
  }
  Objet(place.position).AjouteNumero(ligne, modele, morpho);
  Connu = true;
}

bool TListeAnalyses::Fusionne(TListeAnalyses& autre) {
  auto paires = autre.Extrait();
  autre.Connu = false;
  for (auto& [ligne, analyse] : paires)
    TListeTriee::Ajoute(std::move(ligne), std::move(analyse));
  return !paires.empty();
}

bool TListeAnalyses::FusionneEnclitique(TListeAnalyses& autre, const TEnclitiqueRare& e) {
  auto paires = autre.Extrait();
  autre.Connu = false;
  bool fusionne = false;
  for (auto& [ligne, analyse] : paires) {
    const std::string_view vedette = Vedette(analyse->Entree);
    TListeNumeros admises;
    for (int j = 0; j < analyse->Numeros.Compte(); ++j) {
      const lexique::TDef& d = analyse->Numeros.Lecture(j);
      if (e.Admet(vedette, d)) admises.Ajoute(d.Modele, d.Morpho);
    }
    if (admises.Compte() == 0) continue;
    analyse->Numeros = std::move(admises);
    TListeTriee::Ajoute(std::move(ligne), std::move(analyse));
    fusionne = true;
  }
  return fusionne;
}

void TListeAnalyses::Complete(TListeAnalyses& autre) {
  auto paires = autre.Extrait();
  autre.Connu = false;
  for (auto& [ligne, analyse] : paires) {
    const TPlace place = Cherche(ligne);
    if (!place.trouve) {
      TListeTriee::Ajoute(std::move(ligne), std::move(analyse));
    } else if (analyse->Numeros.Compte() > Objet(place.position).Numeros.Compte()) {
      Objet(place.position).Numeros = std::move(analyse->Numeros);
    }
  }
}

std::vector<std::string> TListeAnalyses::Rapport(int mode) const {
  std::vector<std::string> lignes;
  size_t n = 2;
  for (int i = 0; i < Compte(); ++i) n += 1 + static_cast<size_t>(Analyse(i).Numeros.Compte());
  lignes.reserve(n);
  if (mode == 0 || mode == 2) lignes.push_back(Forme);
  if (!Connu) {
    lignes.push_back(Forme + " ?");
    return lignes;
  }
  for (int i = 0; i < Compte(); ++i) {
    if (mode == 0 || mode == 1) {
      lignes.push_back(" " + Analyse(i).Entree);
    } else if (mode == 2) {
      AjouteDetail(Analyse(i), lignes);
    }
  }
  return lignes;
}

void TListeAnalyses::AjouteRapport(int mode, std::string& texte) const {
  if (mode == 0 || mode == 2) texte.append(Forme).push_back('\n');
  if (!Connu) {
    texte.append(Forme).append(" ?\n");
    return;
  }
  for (int i = 0; i < Compte(); ++i) {
    const TAnalyse& a = Analyse(i);
    if (mode == 0 || mode == 1) {
      texte.append(" ").append(a.Entree).push_back('\n');
    } else if (mode == 2) {
      texte.append("  ").append(a.Entree).push_back('\n');
      for (int j = 0; j < a.Numeros.Compte(); ++j) {
        texte.append("    ");
        AjouteMorphologie(texte, a.Numeros.Lecture(j), false);
        texte.push_back('\n');
      }
    }
  }
}

namespace {

// A word of two letters or more, all of them capitals.
bool EnCapitales(std::string_view mot) {
  int capitales = 0;
  for (char c : mot) {
    if (c >= 'a' && c <= 'z') return false;
    capitales += lexique::EstMajusculeAscii(c);
  }
  return capitales >= 2;
}

// The word as the lexicon spells it: v and j folded, and a capital J,
// which the lexicon writes I (Iulius).
std::string Plie(std::string_view mot) {
  std::string r = Normalise(mot);
  for (char& c : r)
    if (c == 'J') c = 'I';
  return r;
}

// The word in lower case but for its first letter.
std::string Capitalise(std::string_view mot) {
  std::string r = lexique::MinusculesAscii(mot);
  if (!r.empty()) r[0] = lexique::MajusculeAscii(r[0]);
  return r;
}

}  // namespace

std::unique_ptr<TListeAnalyses> AnalyseMot(std::string_view mot, bool& trouve,
                                           const TTables& tables) {
  trouve = false;
  if (mot.empty()) return nullptr;
  auto resultat = std::make_unique<TListeAnalyses>(Plie(mot), tables);
  trouve = resultat->Connu;
  // A word in capitals (an inscription, a title) is read as the lexicon
  // writes a proper name, with its first letter alone a capital.
  if (EnCapitales(mot)) {
    auto capitalise = std::make_unique<TListeAnalyses>(Plie(Capitalise(mot)), tables);
    if (!trouve) {
      resultat = std::move(capitalise);
      trouve = resultat->Connu;
    } else {
      resultat->Complete(*capitalise);
    }
  }
  bool capitale = false;
  if (trouve) {
    capitale = !resultat->Analyse(0).Entree.empty() &&
               lexique::EstMajusculeAscii(resultat->Analyse(0).Entree[0]);
  } else {
    resultat = std::make_unique<TListeAnalyses>(
        Normalise(lexique::MinusculesAscii(mot)), tables);
    trouve = resultat->Connu;
  }
  // A capitalised word that the irregular forms explain (they match any
  // case) would lose the readings that only its lower-case spelling finds:
  // the headword and ending stages compare headwords byte for byte. So a
  // word that starts with a capital is analysed in lower case as well.
  if (capitale || (trouve && lexique::EstMajusculeAscii(mot[0]))) {
    TListeAnalyses minuscule(Normalise(lexique::MinusculesAscii(mot)), tables);
    if (minuscule.Connu) resultat->Complete(minuscule);
  }
  // A lower-case use of a word that the lexicon writes with a capital
  // (larem, penates, oceano), when nothing else explains it.
  if (!trouve && !lexique::EstMajusculeAscii(mot[0])) {
    auto capitalise = std::make_unique<TListeAnalyses>(Plie(Capitalise(mot)), tables);
    if (capitalise->Connu) {
      resultat = std::move(capitalise);
      trouve = true;
    }
  }
  return resultat;
}

}  // namespace morpho
