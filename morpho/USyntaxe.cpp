#include "morpho/USyntaxe.h"

#include <array>
#include <optional>

#include "lexique/casse.h"
#include "morpho/Ulistes.h"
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

const lexique::TDef* TAnalyse::Lecture(int i) const {
  return i < Numeros.Compte() ? &Numeros.Lecture(i) : nullptr;
}

std::vector<std::string> TAnalyse::Detail() const {
  std::vector<std::string> lignes{"  " + Entree};
  for (int j = 0; j < Numeros.Compte(); ++j)
    lignes.push_back("    " + Morphologie(Numeros.Lecture(j), false));
  return lignes;
}

TListeAnalyses::TListeAnalyses(std::string_view forme, const TTables& tables)
    : TListeTriee(lexique::TDoublons::Ignores), Forme(forme) {
  if (forme.empty()) return;
  EtapeVedette(tables);
  EtapeIrreguliers(tables);
  EtapeDesinences(tables);
  if (!Connu) {
    const std::string sans = SansEnclitique(forme);
    if (!sans.empty()) {
      TListeAnalyses autre(sans, tables);
      if (Fusionne(autre)) Connu = true;
    }
  }
}

void TListeAnalyses::Ajoute(const std::string& ligne, int32_t modele,
                            uint32_t morpho,
                            const TDonneesLexicales& donnees) {
  if (donnees.Genre >= 0 && donnees.Genre <= 2)
    morpho |= Masques[kBitGenres + donnees.Genre];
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

void TListeAnalyses::EtapeVedette(const TTables& t) {
  const TLexique& lex = t.Lexique;
  const TPlace place = lex.Cherche(Forme);
  if (!place.trouve) return;
  const int fin = lex.FinDeSerie(place.position, Forme);
  for (int i = place.position; i < fin; ++i) {
    if (lex.Cle(i) != Forme) continue;  // a case variant is not this word
    const TDonneesLexicales& d = lex.Donnees(i, false);
    const std::string ligne = lex.Cle(i) + ", " + d.Sens;
    const int m = d.Modele;
    uint32_t code = 0;
    if (m >= 0 && m <= 10) {
      if (d.Genre == 2) Ajoute(ligne, m, 0x44, d);  // accusatif singulier
      code = 0x41;
    } else if (m == 11 || m == 12 || m == 13 || m == 16) {
      code = 0x141;
    } else if (m == 14 || m == 29) {
      code = 0x341;
    } else if (m == 15) {
      code = 0x741;
    } else if (m >= 17 && m <= 28) {
      code = 0x8104840;
    }
    Ajoute(ligne, m, code, d);
  }
}

void TListeAnalyses::EtapeIrreguliers(const TTables& t) {
  const TLexique& lex = t.Lexique;
  const TPlace place = t.ListeIrreg.Cherche(Forme);
  if (!place.trouve) return;
  for (const lexique::TDonneesIrreg& r : t.ListeIrreg.Definitions(place.position)) {
    int i;
    if (!lex.Trouve(r.Lemme, i, r.Modele)) continue;
    const int fin = lex.FinDeSerie(i, r.Lemme);
    for (; i < fin; ++i) {
      if (lex.Cle(i) != r.Lemme) continue;  // case variants are passed over
      const TDonneesLexicales& d = lex.Donnees(i, false);
      if (d.Modele != r.Modele) break;
      Ajoute(lex.Cle(i) + ", " + d.Sens, r.Modele, r.Morpho, d);
    }
  }
}

namespace {

// What one split of a form needs from the lexicon, looked up once: the
// readings of one ending share models and candidate headwords. The lists
// it hands out, and the items in them, stay valid while it lives.
class TCandidatsDeSplit {
 public:
  TCandidatsDeSplit(const TLexique& lex, std::string_view radical)
      : lex_(lex), radical_(radical) {
    reconstruits_.reserve(kFinsDistinctes);  // never reallocated: items stay put
  }

  // The same list as CanonDe of the ending's radical number gives.
  const lexique::TListeK& Candidats(const lexique::TDef& e) {
    if (e.Radical == 2) return Une(parfaits_, [&] { return lex_.Parfaits().CanonDe(radical_); });
    if (e.Radical != 1) return Une(supins_, [&] { return lex_.Supins().CanonDe(radical_); });
    if (TLexique::ModeleAIndex(e.Modele))
      return Une(radices_, [&] { return lex_.Radices().CanonDe(radical_); });
    const char* fin = TLexique::FinDuModele(e.Modele);
    if (!fin) return vide_;
    for (const auto& [f, liste] : reconstruits_)
      if (f == fin) return liste;
    reconstruits_.emplace_back(fin, lex_.CanonDe(radical_, e.Modele));
    return reconstruits_.back().second;
  }

  // Trouve(k.Canon, index, modele), looking each candidate up only once.
  bool Trouve(const lexique::TK& k, int& index, int32_t modele) {
    const TSerie* s = nullptr;
    for (const TSerie& x : series_)
      if (x.k == &k) s = &x;
    if (!s) {
      const TPlace p = lex_.Cherche(k.Canon);
      series_.push_back({&k, p.trouve, p.position,
                         p.trouve ? lex_.FinDeSerie(p.position, k.Canon) : p.position});
      s = &series_.back();
    }
    index = s->debut;
    return s->trouve && lex_.TrouveDansSerie(k.Canon, s->debut, s->fin, index, modele);
  }

 private:
  static constexpr size_t kFinsDistinctes = 12;

  template <typename F>
  static const lexique::TListeK& Une(std::optional<lexique::TListeK>& place, F cherche) {
    if (!place) place.emplace(cherche());
    return *place;
  }

  struct TSerie {
    const lexique::TK* k;
    bool trouve;
    int debut, fin;
  };
  const TLexique& lex_;
  std::string_view radical_;
  std::optional<lexique::TListeK> parfaits_, supins_, radices_;
  std::vector<std::pair<const char*, lexique::TListeK>> reconstruits_;
  const lexique::TListeK vide_;
  std::vector<TSerie> series_;
};

}  // namespace

void TListeAnalyses::EtapeDesinences(const TTables& t) {
  const TLexique& lex = t.Lexique;
  const int longueur = static_cast<int>(Forme.size());
  std::string cle;
  cle.reserve(Forme.size());
  for (int n = longueur; n >= 1; --n) {
    cle += Forme[n - 1];
    const TPlace place = t.ListeDes.Cherche(cle);
    if (!place.trouve) {
      // Keys that begin with cle stand from its insertion place on; when
      // none does, no longer split can find a key either.
      if (place.position == t.ListeDes.Compte() ||
          lexique::CompareCles(std::string_view(t.ListeDes.Cle(place.position)).substr(0, cle.size()),
                               cle) != 0)
        break;
      continue;
    }
    TCandidatsDeSplit split(lex, std::string_view(Forme).substr(0, n - 1));
    for (const lexique::TDef& e : t.ListeDes.Desinences(place.position)) {
      const lexique::TListeK& candidats = split.Candidats(e);
      for (int k = 0; k < candidats.Compte(); ++k) {
        const lexique::TK& tk = candidats.Item(k);
        int i;
        if (!split.Trouve(tk, i, e.Modele)) continue;
        if (tk.Numero >= 0) {
          Ajoute(lex.Cle(tk.Numero) + ", " + lex.Donnees(tk.Numero, false).Sens,
                 e.Modele, e.Morpho, lex.Donnees(i, false));
        } else if (!tk.Canon.empty()) {
          const TDonneesLexicales& d = lex.Donnees(i, false);
          Ajoute(lex.CanonNumero(i) + ", " + d.Sens, e.Modele, e.Morpho, d);
        }
      }
    }
  }
}

std::vector<std::string> TListeAnalyses::Rapport(int mode) const {
  std::vector<std::string> lignes;
  if (mode == 0 || mode == 2) lignes.push_back(Forme);
  if (!Connu) {
    lignes.push_back(Forme + " ?");
    return lignes;
  }
  for (int i = 0; i < Compte(); ++i) {
    if (mode == 0 || mode == 1) {
      lignes.push_back(" " + Analyse(i).Entree);
    } else if (mode == 2) {
      for (std::string& l : Analyse(i).Detail()) lignes.push_back(std::move(l));
    }
  }
  return lignes;
}

std::unique_ptr<TListeAnalyses> AnalyseMot(std::string_view mot, bool& trouve,
                                           const TTables& tables) {
  trouve = false;
  if (mot.empty()) return nullptr;
  auto resultat = std::make_unique<TListeAnalyses>(Normalise(mot), tables);
  trouve = resultat->Connu;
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
  return resultat;
}

}  // namespace morpho
