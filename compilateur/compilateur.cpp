// The lexicon compiler: reads the sources (UTF-8 text, one record per line)
// and builds the three lexical tables, then writes them as one lexicon file.

#include "compilateur/compilateur.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <cstdio>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "compilateur/source.h"
#include "lexique/casse.h"
#include "lexique/cp1252.h"
#include "lexique/fichier.h"
#include "lexique/flux.h"
#include "lexique/modeles.h"
#include "morpho/Ulistes.h"
#include "morpho/listes_de_mots.h"

namespace compilateur {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kProvisoire = "(provisoire) ";

// One line of a source file, already in Windows-1252, split at TAB.
struct TLigne {
  std::string fichier;
  int numero;
  std::vector<std::string> champs;
};

class TCompilateur {
  struct TEntree {
    TLigne ligne;
    std::optional<TLigne> ligne_sens;  // where the French meaning came from
    std::string vedette;
    int modele;
    int genre;
    std::string radicaux, supins, sens;
    bool pluriel = false;            // keyed as a plural ("moenia, -ium")
    std::string radicaux_deplies;    // nominal radicals spelled out as irregular forms
    int origine = -1;                // the model of the sources, before any move
    bool fusionnee = false;          // merged into an entry of the same headword and meaning
    bool derivee = false;            // a spelling variant derived by the prefix rules
    std::string origine_vedette;     // for a derived variant: the headword it comes from
  };
  struct TGrec {
    TLigne ligne;
    std::string vedette;
    int modele;
    std::string paradigme;
  };
  struct TExclusion {
    TLigne ligne;
    std::string forme;
    bool prise = false;
  };
  struct TIrreg {
    TLigne ligne;
    std::string forme, lemme;
    int modele;
    uint32_t code;
  };

  struct TSens {
    TLigne ligne;
    std::string sens;
  };

 public:
  TCompilateur(bool sans_provisoire, bool sans_renvois, std::ostream& messages)
      : sans_provisoire_(sans_provisoire), sans_renvois_(sans_renvois), messages_(messages) {}

  void Erreur(const TLigne& l, const std::string& message_utf8) {
    messages_ << l.fichier << ":" << l.numero << ": " << message_utf8 << "\n";
    ++erreurs_;
  }
  int Erreurs() const { return erreurs_; }

  // The lines of the .txt files of dossier, in file name order, each split
  // at TAB into nb_champs fields; comments (#) and empty lines skipped. With
  // sans_doublons, a line given twice (same fields, in any of the files) is
  // an error naming both places.
  std::vector<TLigne> LitDossier(const fs::path& dossier, size_t nb_champs,
                                 bool facultatif = false, bool sans_doublons = false) {
    std::vector<TLigne> lignes;
    std::error_code ec;
    if (facultatif && !fs::exists(dossier, ec) && !ec) return lignes;
    std::vector<fs::path> fichiers;
    for (fs::directory_iterator it(dossier, ec), fin; !ec && it != fin; it.increment(ec))
      if (it->is_regular_file(ec) && it->path().extension() == ".txt")
        fichiers.push_back(it->path());
    if (ec) {
      messages_ << dossier.string() << ": dossier illisible\n";
      ++erreurs_;
      return lignes;
    }
    std::sort(fichiers.begin(), fichiers.end());
    std::map<std::vector<std::string>, std::pair<std::string, int>> vues;
    for (const fs::path& f : fichiers) {
      std::string contenu;
      try {
        contenu = lexique::LitFichier(f.string());
      } catch (const std::exception& e) {
        messages_ << f.string() << ": fichier illisible (" << lexique::Utf8DeCp1252(e.what())
                  << ")\n";
        ++erreurs_;
        continue;
      }
      for (TLigneSource& source : LitSource(contenu)) {
        TLigne l{f.string(), source.Numero, {}};
        if (!source.Faute.empty()) {
          Erreur(l, source.Faute);
          continue;
        }
        const std::string& texte = source.Texte;
        if (texte.empty() || texte[0] == '#') continue;
        size_t debut = 0;
        for (;;) {
          const size_t tab = texte.find('\t', debut);
          l.champs.push_back(texte.substr(debut, tab == std::string::npos ? std::string::npos : tab - debut));
          if (tab == std::string::npos) break;
          debut = tab + 1;
        }
        if (l.champs.size() != nb_champs) {
          Erreur(l, std::to_string(nb_champs) + " champs attendus (séparés par une tabulation), " +
                        std::to_string(l.champs.size()) + " trouvés");
          continue;
        }
        if (sans_doublons) {
          const auto [deja, nouvelle] = vues.try_emplace(l.champs, l.fichier, l.numero);
          if (!nouvelle) {
            Erreur(l, "ligne en double : déjà donnée en " + deja->second.first + ":" +
                          std::to_string(deja->second.second));
            continue;
          }
        }
        lignes.push_back(std::move(l));
      }
    }
    return lignes;
  }

  std::optional<int> Modele(const TLigne& l, const std::string& nom) {
    if (const int32_t m = lexique::NumeroDuModele(nom); m >= 0) return m;
    Erreur(l, "modèle inconnu : " + lexique::Utf8DeCp1252(nom));
    return std::nullopt;
  }

  // A reading written with the French terms, in any order.
  std::optional<uint32_t> Lecture(const TLigne& l, const std::string& texte) {
    static const std::vector<std::pair<std::string, uint32_t>> termes = [] {
      std::vector<std::pair<std::string, uint32_t>> t;
      auto groupe = [&t](const auto& tab, int bit) {
        for (size_t k = 0; k < tab.size(); ++k) t.emplace_back(tab[k], morpho::Masques[bit + k]);
      };
      groupe(morpho::Cas, morpho::kBitCas);
      groupe(morpho::Nombres, morpho::kBitNombres);
      groupe(morpho::Genres, morpho::kBitGenres);
      groupe(morpho::Personnes, morpho::kBitPersonnes);
      groupe(morpho::Temps, morpho::kBitTemps);
      groupe(morpho::Modes, morpho::kBitModes);
      groupe(morpho::Voix, morpho::kBitVoix);
      groupe(morpho::Degres, morpho::kBitDegres);
      // Longest first, so "futur antérieur" wins over "futur".
      std::sort(t.begin(), t.end(), [](const auto& a, const auto& b) {
        return a.first.size() > b.first.size();
      });
      return t;
    }();
    uint32_t code = 0;
    size_t i = 0;
    while (i < texte.size()) {
      if (texte[i] == ' ') {
        ++i;
        continue;
      }
      bool trouve = false;
      for (const auto& [terme, masque] : termes) {
        if (texte.compare(i, terme.size(), terme) == 0 &&
            (i + terme.size() == texte.size() || texte[i + terme.size()] == ' ')) {
          code |= masque;
          i += terme.size();
          trouve = true;
          break;
        }
      }
      if (!trouve) {
        const size_t fin = texte.find(' ', i);
        Erreur(l, "terme inconnu : «" + lexique::Utf8DeCp1252(texte.substr(i, fin - i)) + "»");
        return std::nullopt;
      }
    }
    return code;
  }

  void Desinences(const std::vector<TLigne>& lignes) {
    std::set<std::tuple<int, std::string, int, uint32_t>> vues;
    for (const TLigne& l : lignes) {
      const auto m = Modele(l, l.champs[0]);
      const std::string& des = l.champs[1];
      const auto code = Lecture(l, l.champs[3]);
      if (!m || !code) continue;
      if (des.empty() || std::any_of(des.begin(), des.end(), [](char c) { return c == ' '; })) {
        Erreur(l, "désinence vide ou avec un blanc");
        continue;
      }
      if (l.champs[2] != "1" && l.champs[2] != "2" && l.champs[2] != "3") {
        Erreur(l, "radical 1, 2 ou 3 attendu");
        continue;
      }
      const int radical = l.champs[2][0] - '0';
      if (lexique::kModeles[*m].Radical == lexique::TRadicalDuModele::Aucun) {
        Erreur(l, "le modèle " + std::string(morpho::Modeles[*m]) + " n'a pas de désinences");
        continue;
      }
      if (radical != 1 && !ModeleVerbal(*m)) {
        Erreur(l, "seuls les verbes ont des radicaux 2 et 3");
        continue;
      }
      if (!vues.emplace(*m, des, radical, *code).second) {
        Erreur(l, "désinence donnée deux fois");
        continue;
      }
      std::string cle(des.rbegin(), des.rend());
      auto& liste = par_cle_[cle];
      liste.emplace_back(*m, radical, *code);
    }
  }

  void Sens(const std::vector<TLigne>& lignes) {
    for (const TLigne& l : lignes) {
      const auto m = Modele(l, l.champs[1]);
      if (!m) continue;
      if (l.champs[2].empty()) {
        Erreur(l, "sens vide");
        continue;
      }
      sens_[{l.champs[0], *m}].push_back({l, l.champs[2]});
    }
  }

  void Lexique(const std::vector<TLigne>& lignes) {
    for (const TLigne& l : lignes) {
      const std::string& vedette = l.champs[0];
      const auto m = Modele(l, l.champs[1]);
      if (!m) continue;
      std::string sens = l.champs[5];
      std::optional<TLigne> ligne_sens;
      auto francais = sens_.find({vedette, *m});
      if (francais != sens_.end() && !francais->second.empty()) {
        sens = francais->second.front().sens;
        ligne_sens = francais->second.front().ligne;
        francais->second.erase(francais->second.begin());
      }
      int genre = -1;
      if (l.champs[2] == "m") genre = 0;
      else if (l.champs[2] == "f") genre = 1;
      else if (l.champs[2] == "n") genre = 2;
      else if (l.champs[2] != "-") {
        Erreur(l, "genre m, f, n ou - attendu");
        continue;
      }
      const std::string& radicaux = l.champs[3];
      const std::string& supins = l.champs[4];
      if (vedette.empty()) {
        Erreur(l, "vedette vide");
        continue;
      }
      const lexique::TModele& modele = lexique::kModeles[*m];
      if (!radicaux.empty() && modele.Index == lexique::TIndexDeRadicaux::Aucun) {
        Erreur(l, "le modèle " + std::string(modele.Nom) + " n'utilise pas de liste de radicaux");
        continue;
      }
      // (manus: indexed, but the analyser rebuilds the headword from radical 1)
      if (!radicaux.empty() && modele.Index == lexique::TIndexDeRadicaux::Radices &&
          modele.Radical != lexique::TRadicalDuModele::Radices) {
        Erreur(l, "le modèle " + std::string(modele.Nom) +
                      " refait sa vedette sur le radical (vedette moins «" + modele.Fin +
                      "») : ses radicaux listés ne donneraient aucune forme");
        continue;
      }
      if (!supins.empty() && !ModeleVerbal(*m)) {
        Erreur(l, "seuls les verbes ont des radicaux de supin");
        continue;
      }
      if (sens.rfind(kProvisoire, 0) == 0) {
        ++provisoires_;
        if (sans_provisoire_) {
          Erreur(l, "sens provisoire : écrire le sens français");
          continue;
        }
      }
      if (sens.empty()) {
        Erreur(l, "sens vide");
        continue;
      }
      entrees_.push_back({l, ligne_sens, vedette, *m, genre, radicaux, supins, sens, false, {}, *m, false, false, {}});
    }
  }

  void Irreguliers(const std::vector<TLigne>& lignes) {
    for (const TLigne& l : lignes) {
      const auto m = Modele(l, l.champs[2]);
      const auto code = Lecture(l, l.champs[3]);
      if (!m || !code) continue;
      if (l.champs[0].empty()) {
        Erreur(l, "forme vide");
        continue;
      }
      irreguliers_.push_back({l, l.champs[0], l.champs[1], *m, *code});
      listees_.emplace(l.champs[0], l.champs[1], *m);
    }
  }

  // Readings that an entry's model would give and that it must not have:
  // "forme TAB lemme TAB modele" (a rare imperative, vocative or participle
  // that would hide a frequent invariable word in the drill).
  void Exclusions(const std::vector<TLigne>& lignes) {
    for (const TLigne& l : lignes) {
      const auto m = Modele(l, l.champs[2]);
      if (!m) continue;
      if (l.champs[0].empty() || l.champs[1].empty()) {
        Erreur(l, "forme ou lemme vide");
        continue;
      }
      exclusions_[{l.champs[1], *m}].push_back({l, l.champs[0]});
    }
  }

  // Greek declensions: "paradigme TAB désinence TAB lecture" (grec/paradigmes,
  // the nominative first) and "vedette TAB modele TAB paradigme" (grec/entrees).
  void ParadigmesGrecs(const std::vector<TLigne>& lignes) {
    for (const TLigne& l : lignes) {
      const auto code = Lecture(l, l.champs[2]);
      if (!code) continue;
      if (l.champs[0].empty() || l.champs[1].empty()) {
        Erreur(l, "paradigme ou désinence vide");
        continue;
      }
      paradigmes_grecs_[l.champs[0]].emplace_back(l.champs[1], *code);
    }
  }
  void EntreesGrecques(const std::vector<TLigne>& lignes) {
    for (const TLigne& l : lignes) {
      const auto m = Modele(l, l.champs[1]);
      if (!m) continue;
      if (!paradigmes_grecs_.count(l.champs[2])) {
        Erreur(l, "paradigme grec inconnu : " + lexique::Utf8DeCp1252(l.champs[2]));
        continue;
      }
      entrees_grecques_.push_back({l, l.champs[0], *m, l.champs[2]});
    }
  }

  // Builds the three tables; checks what needs the whole lexicon.
  lexique::TTablesLexicales Construit() {
    lexique::TTablesLexicales t;
    t.Lexique = std::make_unique<lexique::TLexique>();
    CleDesPluriels();
    // (twice: an entry referring to a dropped singular refers to the citation)
    PlurielsCites();
    PlurielsCites();
    FusionneHomographes();
    if (variantes_derivees_) DeriveVariantes();
    AppliqueExclusions();
    AjouteFormesGrecques();
    PlurielsSeuls();
    DeplieHomographes();
    DeplieCitations();
    RadicauxDeLaVedette();
    std::set<std::pair<std::string, int>> vedettes, irregulieres;
    for (const TIrreg& i : irreguliers_) irregulieres.emplace(i.lemme, i.modele);
    for (TEntree& e : entrees_) {
      if (e.fusionnee) continue;
      // The endings can never reach a headword that does not end like its
      // model: only a verb whose every form is listed as irregular may, or a
      // dictionary citation ("oportet, oportuit, oportere"), which no text
      // word equals and which the entries referring to it lead to.
      if (!FinOk(e.vedette, e.modele) && !irregulieres.count({e.vedette, e.modele}) &&
          e.vedette.find(", ") == std::string::npos) {
        Erreur(e.ligne, "la vedette «" + lexique::Utf8DeCp1252(e.vedette) +
                            "» ne finit pas comme le modèle " + morpho::Modeles[e.modele]);
        continue;
      }
      vedettes.emplace(e.vedette, e.modele);
      auto d = std::make_unique<lexique::TDonneesLexicales>(e.modele, e.genre, e.sens,
                                                           e.radicaux, e.supins);
      origine_[d.get()] = &e;
      t.Lexique->Ajoute(e.vedette, std::move(d));
    }
    ResoutRenvois(*t.Lexique);
    AjouteFormesDeduites();
    t.Lexique->PeupleRadicaux();
    t.ListeDes = std::make_unique<lexique::TListeDes>();
    for (auto& [cle, lectures] : par_cle_)
      t.ListeDes->Ajoute(cle, std::make_unique<lexique::TListeDefs>(lectures));
    t.ListeIrreg = std::make_unique<lexique::TListeIrreg>();
    std::vector<const TIrreg*> admises;
    for (const TIrreg& i : irreguliers_) {
      if (!vedettes.count({i.lemme, i.modele})) {
        Erreur(i.ligne, "lemme absent du lexique avec le modèle " + std::string(morpho::Modeles[i.modele]) +
                            " : «" + lexique::Utf8DeCp1252(i.lemme) + "»");
        continue;
      }
      admises.push_back(&i);
    }
    // Added in key order, so that each new form goes at the end of the list
    // instead of moving the ones after it; the sort is stable, so the forms
    // of one key keep the order they were given in, which is the order of
    // their readings.
    std::stable_sort(admises.begin(), admises.end(), [](const TIrreg* a, const TIrreg* b) {
      return lexique::CompareCles(a->forme, b->forme) < 0;
    });
    for (const TIrreg* i : admises) t.ListeIrreg->Ajoute(i->forme, i->lemme, i->code, i->modele);
    return t;
  }

  int Provisoires() const { return provisoires_; }
  int Chaines() const { return chaines_; }
  int EntreModeles() const { return entre_modeles_; }
  int SansRenvoi() const { return sans_renvoi_; }
  int Vocatifs() const { return vocatifs_; }
  int Contractions() const { return contractions_; }
  int Pluriels() const { return pluriels_; }
  int Deplies() const { return deplies_; }
  int Citations() const { return citations_; }
  int Exclues() const { return exclues_; }
  int Fusionnees() const { return fusionnees_; }
  int Derivees() const { return derivees_; }
  int Grecques() const { return grecques_; }
  int NbPlurielsCites() const { return pluriels_cites_; }
  void SansVariantesDerivees() { variantes_derivees_ = false; }

  // Every spelling variant whose forms the lexicon shows under a main
  // headword: the references of the sources and the derived variants. Both
  // are given as an entry line begins, up to its first ", " (a key such as
  // "oportet, oportuit, oportere" is shown as the headword oportet).
  std::vector<std::pair<std::string, std::string>> Variantes() const {
    auto tete = [](const std::string& cle) { return cle.substr(0, cle.find(", ")); };
    std::set<std::pair<std::string, std::string>> v;
    for (const auto& [variante, principale] : variantes_) v.emplace(tete(variante), tete(principale));
    for (const TEntree& e : entrees_)
      if (const auto ref = lexique::TexteDeReference(e.sens); ref && !e.derivee && !e.fusionnee)
        v.emplace(tete(e.vedette), tete(std::string(*ref)));
    Degres(v);
    std::vector<std::pair<std::string, std::string>> liste;
    for (const auto& p : v)
      if (p.first != p.second) liste.push_back(p);
    return liste;
  }

  // The comparatives and superlatives of the adjectives, as a dictionary
  // that gives them a headword of their own cites them (the nominative
  // masculine singular: dignior, dignissimus, acerrimus, facillimus,
  // optimus), with the positive that the lexicon files them under. An ending
  // that doubles the radical's last consonant (facil-limus, celer-rimus) is
  // taken only after that consonant. A form that is a headword of its own
  // (largior, the verb; prior) or a variant already is left as it is, and
  // so is a form of two positives.
  void Degres(std::set<std::pair<std::string, std::string>>& v) const {
    using morpho::Masques;
    const uint32_t cite = Masques[morpho::kBitCas] | Masques[morpho::kBitNombres] |
                          Masques[morpho::kBitGenres];
    const uint32_t degres = Masques[morpho::kBitDegres + 1] | Masques[morpho::kBitDegres + 2];
    auto cite_un_degre = [&](uint32_t code) { return (code & cite) == cite && (code & degres); };
    auto tete = [](const std::string& cle) { return cle.substr(0, cle.find(", ")); };
    std::set<std::string> pris;
    for (const TEntree& e : entrees_) pris.insert(tete(e.vedette));
    for (const auto& p : v) pris.insert(p.first);
    std::map<std::string, std::set<std::string>> positifs;
    auto ajoute = [&](const std::string& forme, const std::string& vedette) {
      if (!pris.count(forme)) positifs[forme].insert(vedette);
    };
    std::map<std::pair<std::string, int>, std::vector<const TIrreg*>> irreguliers;
    for (const TIrreg& i : irreguliers_) irreguliers[{i.lemme, i.modele}].push_back(&i);
    for (const TEntree& e : entrees_) {
      if (e.fusionnee || e.derivee || lexique::TexteDeReference(e.sens)) continue;
      const int m = e.origine >= 0 ? e.origine : e.modele;
      if (lexique::CategorieDe(m) != lexique::kAdjectif) continue;
      for (const std::string& r : RadicauxDuModele(e))
        for (const auto& [des, code] : DesinencesDe(e.modele, 1)) {
          const bool double_consonne = des.size() == 5 && des.ends_with("imus") &&
                                       std::string_view("aeiou").find(des[0]) == std::string_view::npos;
          if (!cite_un_degre(code) || r.empty() || (double_consonne && r.back() != des[0])) continue;
          ajoute(r + des, tete(e.vedette));
        }
      if (const auto i = irreguliers.find({e.vedette, e.modele}); i != irreguliers.end())
        for (const TIrreg* f : i->second)
          if (cite_un_degre(f->code)) ajoute(f->forme, tete(e.vedette));
    }
    // (a form of two positives, alacrior of alacer and alacris, names neither)
    for (const auto& [forme, vedettes] : positifs)
      if (vedettes.size() == 1) v.emplace(forme, *vedettes.begin());
  }

  // Meanings of sens/ that no entry took (the entry was renamed or dropped).
  void SensOrphelins() {
    for (const auto& [cle, reste] : sens_)
      for (const TSens& s : reste)
        messages_ << s.ligne.fichier << ":" << s.ligne.numero
                  << ": avertissement : aucune entrée «" << lexique::Utf8DeCp1252(cle.first)
                  << "» du modèle " << morpho::Modeles[cle.second] << " pour ce sens\n";
  }

 private:
  // A reference is followed one level only, so a reference to a reference
  // would show "cf. ..." to the learner: each is made to name the end of its
  // chain. A reference to nothing, or a loop, is an error.
  void ResoutRenvois(lexique::TLexique& lex) {
    for (int i = 0; i < lex.Compte(); ++i) {
      lexique::TDonneesLexicales& d = lex.Objet(i);
      const auto ref = lexique::TexteDeReference(d.Sens);
      if (!ref) continue;
      const TEntree& e = *origine_.at(&d);
      const TLigne& l = e.ligne_sens ? *e.ligne_sens : e.ligne;
      lexique::TPlace cible = lex.Cherche(*ref);
      if (!cible.trouve) {
        Erreur(l, "renvoi vers une vedette absente : «" + lexique::Utf8DeCp1252(std::string(*ref)) + "»");
        continue;
      }
      int pas = 0;
      while (const auto suite = lexique::TexteDeReference(lex.Objet(cible.position).Sens)) {
        cible = lex.Cherche(*suite);
        if (!cible.trouve || ++pas > 20) break;
      }
      if (!cible.trouve || pas > 20) {
        Erreur(l, "renvoi sans fin ou vers une vedette absente : «" +
                      lexique::Utf8DeCp1252(std::string(*ref)) + "»");
        continue;
      }
      if (pas > 0) {
        d.Sens = "cf. " + lex.Cle(cible.position);
        ++chaines_;
      }
      // The analyser finds an entry's forms under the model of the entry its
      // reference leads to: a variant of another model would lose them all.
      // It takes the meaning itself instead, from an entry of its own model
      // under that headword when there is one.
      // Without references (--sans-renvois) every variant takes the meaning,
      // and its forms are shown under its own headword.
      const lexique::TDonneesLexicales& but = lex.Objet(cible.position);
      if (sans_renvois_ && but.Modele == d.Modele) {
        d.Sens = but.Sens;
        ++sans_renvoi_;
      } else if (but.Modele != d.Modele) {
        std::string sens = but.Sens.Chaine();
        for (int j = cible.position;
             j < lex.Compte() && lexique::CompareCles(lex.Cle(j), lex.Cle(cible.position)) == 0; ++j)
          if (lex.Objet(j).Modele == d.Modele && !lexique::TexteDeReference(lex.Objet(j).Sens)) {
            sens = lex.Objet(j).Sens;
            break;
          }
        d.Sens = sens;
        ++entre_modeles_;
      }
    }
  }

  // Forms that no ending gives, derived from each headword and added as
  // irregular forms, unless the sources list the form for the entry or the
  // meaning marks a plural ("pl."), the headword then naming a plural:
  // - third declension: the vocative singular is the nominative, the
  //   headword, which the analyser reads as a nominative only (and
  //   accusative, for a neuter noun); the fortis adjectives of one ending
  //   (ingens, felix) are neuter too and have an ablative in -e (ingente),
  //   which the endings of fortis, in -i, lack; celer is masculine only
  //   (celeris, celere);
  // - nouns in -ium, -ius: the genitive singular in -i (consili, imperi,
  //   Pompei), in -ius the vocative too (fili, Gai), which the endings of
  //   templum and amicus on the radical consili-, fili- cannot give.
  void AjouteFormesDeduites() {
    // (the forms that irreguliers/ lists, not those spelled out from radicals)
    const auto& listees = listees_;
    std::set<std::pair<std::string, int>> faites;
    for (const TEntree& e : entrees_) {
      // A plural-marked meaning may name a plural headword in the models
      // whose headword is a label; the others are always cited in the
      // singular (auxilium, "(pl.) troupes auxiliaires": auxili).
      const bool etiquette = ModeleNominalListe(e.origine);
      if (e.fusionnee || e.pluriel || (etiquette && e.sens.find("pl.") != std::string::npos) ||
          !faites.emplace(e.vedette, e.modele).second)
        continue;
      auto ajoute = [&](const std::string& forme, std::string_view lecture, int& compte) {
        if (listees.count({forme, e.vedette, e.origine})) return;
        if (const auto ex = exclusions_.find({e.vedette, e.origine});
            ex != exclusions_.end() &&
            std::any_of(ex->second.begin(), ex->second.end(),
                        [&](const TExclusion& x) { return x.forme == forme; }))
          return;
        if (const auto code = Lecture(e.ligne, lexique::Cp1252DeUtf8(lecture))) {
          irreguliers_.push_back({e.ligne, forme, e.vedette, e.modele, *code});
          ++compte;
        }
      };
      switch (e.origine) {
        case lexique::kMiles: case lexique::kCiuis: case lexique::kCorpus: case lexique::kMare:
          if (!VocatifGrec(e)) ajoute(e.vedette, "vocatif singulier", vocatifs_);
          break;
        case lexique::kFortis:
          if (Finit(e.vedette, "is")) {
            ajoute(e.vedette, "vocatif masculin féminin singulier", vocatifs_);
          } else if (Finit(e.vedette, "er")) {
            ajoute(e.vedette, "vocatif masculin singulier", vocatifs_);
          } else {
            ajoute(e.vedette, "vocatif masculin féminin neutre singulier", vocatifs_);
            ajoute(e.vedette, "nominatif accusatif neutre singulier", vocatifs_);
            const std::string& radicaux = e.radicaux.empty() ? e.radicaux_deplies : e.radicaux;
            if (!radicaux.empty())
              ajoute(radicaux.substr(0, radicaux.find(',')) + "e",
                     "ablatif masculin féminin neutre singulier", vocatifs_);
          }
          break;
        case lexique::kUetus:
          ajoute(e.vedette, "vocatif masculin féminin neutre singulier", vocatifs_);
          ajoute(e.vedette, "accusatif neutre singulier", vocatifs_);
          break;
        case lexique::kTemplum:
          if (Finit(e.vedette, "ium"))
            ajoute(e.vedette.substr(0, e.vedette.size() - 2), "génitif singulier", contractions_);
          break;
        case lexique::kAmicus:
          if (Finit(e.vedette, "ius"))
            ajoute(e.vedette.substr(0, e.vedette.size() - 2), "vocatif génitif singulier",
                   contractions_);
          break;
      }
    }
  }

  static bool Finit(std::string_view mot, std::string_view fin) { return mot.ends_with(fin); }

  // Whether the headword of a lower-case entry followed by an enclitic is
  // one of its own forms (ratio, ratione). An irregular form is found
  // whatever the case of its letters, and the analyser strips an enclitic
  // from a word that nothing else explains: a sentence-initial Ratione,
  // which the endings do not reach on the radical ration-, would be read as
  // the derived vocative ratio and nothing else. Such an entry's radicals
  // are spelled out as irregular forms (DeplieHomographes), which are found
  // whatever the case.
  bool LuAvecEnclitique(const TEntree& e) const {
    if (e.vedette.empty() || (e.vedette[0] >= 'A' && e.vedette[0] <= 'Z')) return false;
    const std::string& listes = e.radicaux.empty() ? e.radicaux_deplies : e.radicaux;
    const auto& desinences = DesinencesDe(e.origine, 1);
    for (const char* enclitique : {"que", "ue", "ve", "ne"})
      for (const std::string& r : Champs(listes))
        for (const auto& d : desinences)
          if (r + d.first == e.vedette + enclitique) return true;
    return false;
  }

  // Models whose radical 1 is a listed radical (Radices), and those whose
  // listed radicals are perfect and supine radicals.
  static bool ModeleNominalListe(int m) { return lexique::RadicalDeRadices(m); }
  static bool ModeleVerbal(int m) {
    return lexique::IndexDe(m) == lexique::TIndexDeRadicaux::ParfaitsEtSupins;
  }

  static std::vector<std::string> Champs(const std::string& liste) {
    std::vector<std::string> champs;
    size_t debut = 0;
    for (;;) {
      const size_t virgule = liste.find(',', debut);
      std::string champ = liste.substr(debut, virgule == std::string::npos ? std::string::npos
                                                                          : virgule - debut);
      if (!champ.empty()) champs.push_back(std::move(champ));
      if (virgule == std::string::npos) return champs;
      debut = virgule + 1;
    }
  }

  // The endings of model m on radical number r, each with its readings, in
  // the order of the table (ending spelled forwards).
  // Made on first use for each (m, r): the endings are all read by then.
  const std::vector<std::pair<std::string, uint32_t>>& DesinencesDe(int m, int r) const {
    auto [place, nouvelle] = desinences_de_.try_emplace({m, r});
    if (nouvelle)
      for (const auto& [cle, lectures] : par_cle_)
        for (const lexique::TDef& d : lectures)
          if (d.Modele == m && d.Radical == r)
            place->second.emplace_back(std::string(cle.rbegin(), cle.rend()), d.Morpho);
    return place->second;
  }

  // The first sense of a meaning, up to the first " ; ".
  static std::string PremierSens(const std::string& sens) { return sens.substr(0, sens.find(" ; ")); }

  // A headword of a model whose radicals are listed is only a label: the
  // analyser reads it as a nominative singular all the same. A noun or an
  // adjective used in the plural (moenia, maiores, Quirites, a people) whose
  // headword is its own nominative plural is therefore keyed as a dictionary
  // cites it, with the genitive plural ending ("moenia, -ium"), which no
  // text word can equal: the form itself keeps its plural readings from the
  // endings. The irregular forms and the references naming it follow.
  void CleDesPluriels() {
    std::map<std::pair<std::string, int>, std::string> nouvelles;
    std::set<std::string> gardees;
    for (TEntree& e : entrees_) {
      if (!ModeleNominalListe(e.modele) || e.radicaux.empty()) {
        gardees.insert(e.vedette);
        continue;
      }
      const std::string premier = PremierSens(e.sens);
      const bool pluriel = premier.find("(pl.)") != std::string::npos ||
                           premier.find("peuple") != std::string::npos;
      std::string nominatif, genitif;
      for (const auto& [des, code] : DesinencesDe(e.modele, 1)) {
        const bool pl = (code & morpho::Masques[morpho::kBitNombres + 1]) != 0;
        const bool degre = (code & (morpho::Masques[morpho::kBitDegres + 1] |
                                    morpho::Masques[morpho::kBitDegres + 2])) != 0;
        if (!pl || degre) continue;
        if ((code & morpho::Masques[morpho::kBitCas]) != 0)
          for (const std::string& r : Champs(e.radicaux))
            if (e.vedette == r + des) nominatif = des;
        if ((code & morpho::Masques[morpho::kBitCas + 3]) != 0 && genitif.empty()) genitif = des;
      }
      if (!pluriel || nominatif.empty() || genitif.empty()) {
        gardees.insert(e.vedette);
        continue;
      }
      const std::string cle = e.vedette + ", -" + genitif;
      nouvelles[{e.vedette, e.modele}] = cle;
      e.vedette = cle;
      e.pluriel = true;
      ++pluriels_;
    }
    for (TIrreg& i : irreguliers_) {
      const auto n = nouvelles.find({i.lemme, i.modele});
      if (n != nouvelles.end()) i.lemme = n->second;
    }
    std::map<std::string, std::string> par_vedette;
    for (const auto& [ancienne, cle] : nouvelles)
      if (!gardees.count(ancienne.first)) par_vedette[ancienne.first] = cle;
    for (TEntree& e : entrees_) {
      const auto ref = lexique::TexteDeReference(e.sens);
      if (!ref) continue;
      const auto n = par_vedette.find(std::string(*ref));
      if (n != par_vedette.end()) e.sens = "cf. " + n->second;
    }
  }

  // Spellings of a prefix before the letter that follows it: the
  // assimilated one, which the lexicon cites, and the unassimilated one,
  // which texts also write (inpiger, inmiscuit, conloquium, subpositus,
  // obcaecatus, adsigno); and exs- before a consonant or a vowel, which late
  // texts write ex- (expecto, exul); one prefix rule at most applies to a
  // headword.
  static const std::vector<std::pair<std::string, std::string>>& Prefixes() {
    static const std::vector<std::pair<std::string, std::string>> p = {
        {"imp", "inp"},   {"imb", "inb"},   {"imm", "inm"},   {"ill", "inl"},   {"irr", "inr"},
        {"comp", "conp"}, {"comb", "conb"}, {"comm", "conm"}, {"coll", "conl"}, {"corr", "conr"},
        {"acc", "adc"},   {"acq", "adq"},   {"aff", "adf"},   {"agg", "adg"},   {"all", "adl"},
        {"ann", "adn"},   {"app", "adp"},   {"arr", "adr"},   {"ass", "ads"},   {"att", "adt"},
        {"occ", "obc"},   {"off", "obf"},   {"opp", "obp"},   {"succ", "subc"}, {"suff", "subf"},
        {"sugg", "subg"}, {"summ", "subm"}, {"supp", "subp"}, {"surr", "subr"}, {"asc", "adsc"},
        {"asp", "adsp"},  {"ast", "adst"},  {"agn", "adgn"},  {"exs", "ex"},
        // "-..." respells the end of the headword: the ordinals in -esimus,
        // which old texts write -ensimus, -esumus, -ensumus, and the
        // adjectives in -imus written -umus (finitumus, legitumus);
        {"-esimus", "-ensimus"},
        {"-esimus", "-esumus"},
        {"-esimus", "-ensumus"},
        {"-itimus", "-itumus"},
        // "=..." respells it everywhere: the old uort-, uors- of uert-, uers-
        // (conuorto, uorsor).
        {"=uert", "=uort"},
        {"=uers", "=uors"},
    };
    return p;
  }

  // The spelling variants that the prefix rules derive from each headword:
  // an entry of the same model whose radicals are respelled alike and whose
  // meaning refers to the headword ("cf. impono" for inpono), so that the
  // learner sees the main headword. A derived spelling that is already a
  // headword of the lexicon (another word, or a variant the sources give) is
  // skipped, and so is one that a rule derives from two headwords.
  void DeriveVariantes() {
    std::set<std::string> vedettes;
    for (const TEntree& e : entrees_) vedettes.insert(e.vedette);
    std::map<std::pair<std::string, int>, std::vector<TEntree>> nouvelles;
    std::map<std::pair<std::string, int>, std::set<std::string>> sources;
    for (const TEntree& e : entrees_) {
      // (the verbs whose forms are all listed, fero and its compounds, list
      // their own spellings)
      if (e.fusionnee || e.modele == lexique::kPronoms || e.vedette.find(", ") != std::string::npos ||
          !FinOk(e.vedette, e.modele))
        continue;
      auto ajoute = [&](const std::string& variante, const std::string& radicaux,
                        const std::string& supins) {
        if (variante == e.vedette || vedettes.count(variante)) return;
        const auto ref = lexique::TexteDeReference(e.sens);
        const std::string main = ref ? std::string(*ref) : e.vedette;
        sources[{variante, e.modele}].insert(main);
        TEntree v = e;
        v.vedette = variante;
        v.radicaux = radicaux;
        v.supins = supins;
        v.sens = "cf. " + main;
        v.derivee = true;
        v.origine_vedette = e.vedette;
        nouvelles[{variante, e.modele}].push_back(std::move(v));
      };
      // Replaces a by b in each radical of a list: at its start, at its end
      // (the suffix rules touch the headword only) or everywhere.
      auto respelle = [](const std::string& liste, const std::string& a, const std::string& b,
                         char sorte) {
        if (sorte == '-') return liste;
        std::string r;
        for (std::string c : Champs(liste)) {
          if (!r.empty()) r += ',';
          if (sorte == '=') {
            for (size_t k = c.find(a); k != std::string::npos; k = c.find(a, k + b.size()))
              c.replace(k, a.size(), b);
          } else if (c.starts_with(a)) {
            c = b + c.substr(a.size());
          }
          r += c;
        }
        return r;
      };
      bool prefixe_fait = false;
      for (const auto& [regle, autre] : Prefixes()) {
        const char sorte = regle.front() == '-' || regle.front() == '=' ? regle.front() : 'p';
        const std::string a = sorte == 'p' ? regle : regle.substr(1);
        const std::string b = sorte == 'p' ? autre : autre.substr(1);
        std::string variante = e.vedette;
        if (sorte == '=') continue;  // below, all at once
        if (sorte == 'p') {
          if (prefixe_fait || !e.vedette.starts_with(a) || e.vedette.size() < a.size() + 2) continue;
          prefixe_fait = true;
          variante = b + e.vedette.substr(a.size());
        } else if (sorte == '-') {
          if (!e.vedette.ends_with(a) || e.vedette.size() < a.size() + 3) continue;
          variante = e.vedette.substr(0, e.vedette.size() - a.size()) + b;
        }
        ajoute(variante, respelle(e.radicaux, a, b, sorte), respelle(e.supins, a, b, sorte));
      }
      // The "=" rules respell the headword and its radicals together
      // (conuerto, conuers- give conuorto, conuors-).
      std::string variante = e.vedette, radicaux = e.radicaux, supins = e.supins;
      for (const auto& [regle, autre] : Prefixes())
        if (regle.front() == '=') {
          variante = respelle(variante, regle.substr(1), autre.substr(1), '=');
          radicaux = respelle(radicaux, regle.substr(1), autre.substr(1), '=');
          supins = respelle(supins, regle.substr(1), autre.substr(1), '=');
        }
      ajoute(variante, radicaux, supins);
    }
    // The analyser shows a form of a listed radical under the headword of the
    // entry that lists it: the respelled radicals are therefore spelled out
    // as irregular forms of the entry they come from, which show its headword.
    std::set<std::tuple<std::string, std::string, int, uint32_t>> deja;
    for (const TIrreg& i : irreguliers_) deja.emplace(i.forme, i.lemme, i.modele, i.code);
    // The radicals of every entry, by headword and model.
    std::map<std::pair<std::string, int>, std::set<std::string>> radicaux_de;
    for (const TEntree& o : entrees_)
      for (const std::string& r : Champs(o.radicaux + "," + o.supins))
        radicaux_de[{o.vedette, o.modele}].insert(r);
    const std::set<std::string> aucun;
    for (auto& [cle, liste] : nouvelles) {
      if (sources[cle].size() != 1) continue;
      TEntree& v = liste.front();
      // (a radical that no rule respelled is the origin's own)
      const auto origine = radicaux_de.find({v.origine_vedette, v.modele});
      const std::set<std::string>& siens = origine == radicaux_de.end() ? aucun : origine->second;
      auto deplie = [&](const std::string& radicaux, int numero) {
        for (const std::string& r : Champs(radicaux))
          for (const auto& [des, code] : DesinencesDe(v.modele, numero))
            if (!siens.count(r) && deja.emplace(r + des, v.origine_vedette, v.modele, code).second)
              irreguliers_.push_back({v.ligne, r + des, v.origine_vedette, v.modele, code});
      };
      if (ModeleNominalListe(v.modele)) deplie(v.radicaux, 1);
      if (ModeleVerbal(v.modele)) {
        deplie(v.radicaux, 2);
        deplie(v.supins, 3);
      }
      v.radicaux.clear();
      v.supins.clear();
      entrees_.push_back(std::move(v));
      variantes_.emplace_back(cle.first, *sources[cle].begin());
      ++derivees_;
    }
  }

  // The forms of the Greek declensions that no Latin model gives (aethera,
  // Pana, nymphe, Daphnes, Aenean), added as irregular forms of the entries
  // that grec/entrees names: on each listed radical (aether-, lampad-), or
  // on the headword less its model's ending (nymph-a), or less the
  // paradigm's nominative ending for an entry without radicals (Daphn-e).
  // The headword's own nominative is left to the analyser's headword stage.
  // Whether a Greek paradigm gives the entry its vocative (Aenea), which is
  // then not the headword.
  bool VocatifGrec(const TEntree& e) const {
    for (const TGrec& g : entrees_grecques_)
      if (g.vedette == e.vedette && g.modele == e.modele)
        for (const auto& d : paradigmes_grecs_.at(g.paradigme))
          if (d.second & morpho::Masques[morpho::kBitCas + 1]) return true;
    return false;
  }

  void AjouteFormesGrecques() {
    std::set<std::tuple<std::string, std::string, int, uint32_t>> deja;
    for (const TIrreg& i : irreguliers_) deja.emplace(i.forme, i.lemme, i.modele, i.code);
    for (const TGrec& g : entrees_grecques_) {
      const TEntree* e = nullptr;
      for (const TEntree& x : entrees_)
        if (!x.fusionnee && x.vedette == g.vedette && x.modele == g.modele) {
          e = &x;
          break;
        }
      if (!e) {
        Erreur(g.ligne, "déclinaison grecque sans entrée «" + lexique::Utf8DeCp1252(g.vedette) +
                            "» du modèle " + morpho::Modeles[g.modele]);
        continue;
      }
      const auto& desinences = paradigmes_grecs_.at(g.paradigme);
      std::vector<std::string> radicaux;
      const std::string& listes = e->radicaux.empty() ? e->radicaux_deplies : e->radicaux;
      const char* fin = lexique::FinDe(e->modele);
      const std::string& nominatif = desinences.front().first;
      if (ModeleNominalListe(e->modele) && !listes.empty())
        radicaux = Champs(listes);
      else if (fin && Finit(e->vedette, fin))
        radicaux.push_back(e->vedette.substr(0, e->vedette.size() - std::string_view(fin).size()));
      else if (Finit(e->vedette, nominatif))
        radicaux.push_back(e->vedette.substr(0, e->vedette.size() - nominatif.size()));
      const uint32_t vedette = CodeDeVedette(e->modele, -1);
      for (const std::string& r : radicaux)
        for (const auto& [des, code] : desinences) {
          const std::string forme = r + des;
          if (forme == e->vedette && code == vedette) continue;
          if (deja.emplace(forme, e->vedette, e->modele, code).second) {
            irreguliers_.push_back({g.ligne, forme, e->vedette, e->modele, code});
            ++grecques_;
          }
        }
    }
  }

  // A citation that names a plural ("arma, -orum", "insidiae, -arum",
  // "singuli, -ae, -a"), which no text word equals, is reached through an
  // entry of its model whose rebuilt headword is the unused singular (armum
  // "cf. arma, -orum"): the endings would give that entry's singular readings
  // too (Belgae «génitif datif singulier»). Its plural forms become irregular
  // forms of the citation instead, and the singular entry is dropped; the
  // references to it name the citation.
  static bool CitationPlurielle(std::string_view cle) {
    return cle.find(", -orum") != std::string_view::npos || cle.find(", -arum") != std::string_view::npos ||
           cle.ends_with(", -ae, -a");
  }

  void PlurielsCites() {
    std::set<std::pair<std::string, int>> citations;
    for (const TEntree& e : entrees_)
      if (CitationPlurielle(e.vedette)) citations.emplace(e.vedette, e.modele);
    std::set<std::tuple<std::string, std::string, int, uint32_t>> deja;
    for (const TIrreg& i : irreguliers_) deja.emplace(i.forme, i.lemme, i.modele, i.code);
    const uint32_t pluriel = morpho::Masques[morpho::kBitNombres + 1];
    std::map<std::string, std::string> vers;  // dropped headword -> citation
    std::set<std::string> gardees;
    for (TEntree& e : entrees_) {
      if (e.fusionnee) continue;
      const auto ref = lexique::TexteDeReference(e.sens);
      const char* fin = lexique::FinDe(e.modele);
      if (!ref || !fin || ModeleVerbal(e.modele) || !Finit(e.vedette, fin) ||
          !citations.count({std::string(*ref), e.modele})) {
        gardees.insert(e.vedette);
        continue;
      }
      const std::string citation(*ref);
      std::vector<std::pair<std::string, uint32_t>> formes = FormesDe(e);
      // The distributives and the hundreds have a genitive plural in -um
      // (binum, quaternum, ducentum) beside -orum.
      if (e.modele == lexique::kBonus && citation.ends_with(", -ae, -a"))
        formes.emplace_back(e.vedette.substr(0, e.vedette.size() - 2) + "um",
                            morpho::Masques[morpho::kBitCas + 3] | pluriel |
                                morpho::Masques[morpho::kBitGenres] | morpho::Masques[morpho::kBitGenres + 2]);
      for (const auto& [forme, code] : formes)
        if ((code & pluriel) && deja.emplace(forme, citation, e.modele, code).second)
          irreguliers_.push_back({e.ligne, forme, citation, e.modele, code});
      e.fusionnee = true;
      vers[e.vedette] = citation;
      variantes_.emplace_back(e.vedette, citation);
      ++pluriels_cites_;
    }
    std::vector<TIrreg> gardes;
    for (TIrreg& i : irreguliers_) {
      const auto v = vers.find(i.lemme);
      if (v != vers.end() && !gardees.count(i.lemme) && i.lemme != v->second) continue;
      gardes.push_back(std::move(i));
    }
    irreguliers_ = std::move(gardes);
    for (TEntree& e : entrees_) {
      const auto ref = lexique::TexteDeReference(e.sens);
      if (!ref) continue;
      const auto v = vers.find(std::string(*ref));
      if (v != vers.end() && !gardees.count(v->first)) e.sens = "cf. " + v->second;
    }
  }

  // The code that the analyser gives a headword met as such (the headword
  // stage), before the entry's gender is added.
  static uint32_t CodeDeVedette(int m, int genre) { return lexique::CodeDeVedette(m, genre); }

  static uint32_t MasqueDeGenre(int genre) {
    return genre >= 0 && genre <= 2 ? morpho::Masques[morpho::kBitGenres + genre] : 0u;
  }

  // The radicals that the endings of radical 1 attach to: the headword less
  // its model's ending, or, for a model whose headword is only a label, the
  // listed radicals.
  static std::vector<std::string> RadicauxDuModele(const TEntree& e) {
    const char* fin = lexique::FinDe(e.modele);
    if (fin && Finit(e.vedette, fin))
      return {e.vedette.substr(0, e.vedette.size() - std::string_view(fin).size())};
    if (ModeleNominalListe(e.modele)) return Champs(e.radicaux);
    return {};
  }

  // Every form of an entry with its code: the headword, the endings of its
  // model on its radicals, the irregular forms that name it.
  std::vector<std::pair<std::string, uint32_t>> FormesDe(const TEntree& e) const {
    std::vector<std::pair<std::string, uint32_t>> formes;
    formes.emplace_back(e.vedette, CodeDeVedette(e.modele, e.genre));
    auto sur = [&](const std::vector<std::string>& radicaux, int numero) {
      for (const std::string& r : radicaux)
        for (const auto& [des, code] : DesinencesDe(e.modele, numero)) formes.emplace_back(r + des, code);
    };
    sur(RadicauxDuModele(e), 1);
    if (ModeleVerbal(e.modele)) {
      sur(Champs(e.radicaux), 2);
      sur(Champs(e.supins), 3);
    }
    for (const TIrreg& i : irreguliers_)
      if (i.lemme == e.vedette && i.modele == e.modele) formes.emplace_back(i.forme, i.code);
    return formes;
  }

  // Two entries of one headword with one meaning make one analysis, and a
  // form that both models build would get its reading twice (morior under
  // patior and potior, laurus under amicus and manus, pario, sono; iris
  // twice under ciuis with two radicals). The
  // later entry is merged into the first: the forms it has that the first
  // lacks become irregular forms of the first (read with its gender), and it
  // is dropped. Entries
  // whose meaning is a reference, or of model invaria or pronoms, are left.
  void FusionneHomographes() {
    std::map<std::pair<std::string, std::string>, TEntree*> premieres;
    for (TEntree& e : entrees_) {
      // (a headword that does not end like its model is reported below)
      if (lexique::kModeles[e.modele].Radical == lexique::TRadicalDuModele::Aucun ||
          lexique::TexteDeReference(e.sens) || !FinOk(e.vedette, e.modele)) continue;
      auto [p, nouvelle] = premieres.emplace(std::make_pair(e.vedette, e.sens), &e);
      if (nouvelle) continue;
      TEntree& premiere = *p->second;
      std::set<std::pair<std::string, uint32_t>> deja;
      for (const auto& [forme, code] : FormesDe(premiere))
        deja.emplace(forme, code | MasqueDeGenre(premiere.genre));
      for (const auto& [forme, code] : FormesDe(e))
        if (deja.emplace(forme, code | MasqueDeGenre(premiere.genre)).second)
          irreguliers_.push_back({e.ligne, forme, premiere.vedette, premiere.modele, code});
      std::vector<TIrreg> gardes;
      for (TIrreg& i : irreguliers_)
        if (!(i.lemme == e.vedette && i.modele == e.modele)) gardes.push_back(std::move(i));
      irreguliers_ = std::move(gardes);
      e.fusionnee = true;
      ++fusionnees_;
    }
  }

  // An entry with excluded forms can only lose them if no ending reaches it:
  // its whole paradigm (model radical, listed radicals, perfect and supine
  // radicals, and the irregular forms that name it) is spelled out as
  // irregular forms less the excluded ones, its radicals are dropped and,
  // when its model rebuilds the headword from the radical, it is moved to a
  // model that reads it alike and cannot rebuild it (verbs to sum, or amo
  // for a headword in -sum; nouns to miles; adjectives to miser, or bonus for
  // a headword in -er), as for fero under sum.
  void AppliqueExclusions() {
    std::map<std::pair<std::string, int>, int> nouveaux;  // (lemma, old model) -> new model
    std::set<std::tuple<std::string, std::string, int, uint32_t>> deja;
    for (const TIrreg& i : irreguliers_) deja.emplace(i.forme, i.lemme, i.modele, i.code);
    for (TEntree& e : entrees_) {
      const auto ex = exclusions_.find({e.vedette, e.modele});
      if (e.fusionnee || ex == exclusions_.end()) continue;
      std::set<std::string> exclues;
      for (TExclusion& x : ex->second) {
        exclues.insert(x.forme);
        x.prise = true;
      }
      const char* fin = lexique::FinDe(e.modele);
      int nouveau = e.modele;
      if (fin && Finit(e.vedette, fin)) {
        if (ModeleVerbal(e.modele))
          nouveau = Finit(e.vedette, "sum") ? lexique::kAmo : lexique::kSum;
        else if (lexique::CategorieDe(e.modele) == lexique::kNom)
          nouveau = lexique::kMiles;
        else
          nouveau = Finit(e.vedette, "er") ? lexique::kBonus : lexique::kMiser;
      }
      auto ajoute = [&](const std::string& forme, uint32_t code) {
        if (!exclues.count(forme) && deja.emplace(forme, e.vedette, nouveau, code).second)
          irreguliers_.push_back({e.ligne, forme, e.vedette, nouveau, code});
      };
      auto deplie = [&](const std::vector<std::string>& radicaux, int numero) {
        for (const std::string& r : radicaux)
          for (const auto& [des, code] : DesinencesDe(e.modele, numero)) ajoute(r + des, code);
      };
      deplie(RadicauxDuModele(e), 1);
      if (ModeleVerbal(e.modele)) {
        deplie(Champs(e.radicaux), 2);
        deplie(Champs(e.supins), 3);
      }
      if (ModeleNominalListe(e.modele)) e.radicaux_deplies = e.radicaux;
      if (nouveau != e.modele) nouveaux[{e.vedette, e.modele}] = nouveau;
      e.radicaux.clear();
      e.supins.clear();
      e.modele = nouveau;
      ++exclues_;
    }
    std::vector<TIrreg> gardes;
    for (TIrreg& i : irreguliers_) {
      const auto ex = exclusions_.find({i.lemme, i.modele});
      if (ex != exclusions_.end() &&
          std::any_of(ex->second.begin(), ex->second.end(),
                      [&](const TExclusion& x) { return x.forme == i.forme; }))
        continue;
      const auto n = nouveaux.find({i.lemme, i.modele});
      if (n != nouveaux.end()) i.modele = n->second;
      gardes.push_back(std::move(i));
    }
    irreguliers_ = std::move(gardes);
    for (const auto& [cle, liste] : exclusions_)
      for (const TExclusion& x : liste)
        if (!x.prise)
          Erreur(x.ligne, "exclusion sans entrée «" + lexique::Utf8DeCp1252(cle.first) +
                              "» du modèle " + morpho::Modeles[cle.second]);
  }

  // A spelling variant that refers to its main headword of the same model
  // (eiicio, cf. eicio) and lists a radical of it (eiec-) would give each
  // form of that radical twice, once under each headword, with the same
  // meaning and readings: eiecimus showed eicio and eiicio. The variant
  // leaves such radicals to its main headword.
  void RadicauxDeLaVedette() {
    // (the listed or perfect radicals, then the supine radicals)
    std::map<std::pair<std::string, int>, std::pair<std::set<std::string>, std::set<std::string>>> radicaux;
    for (const TEntree& e : entrees_)
      if (!e.fusionnee && !lexique::TexteDeReference(e.sens)) {
        auto& [listes, supins] = radicaux[{e.vedette, e.modele}];
        for (const std::string& r : Champs(e.radicaux)) listes.insert(r);
        for (const std::string& r : Champs(e.supins)) supins.insert(r);
      }
    auto sans = [](const std::string& liste, const std::set<std::string>& pris) {
      std::string reste;
      for (const std::string& r : Champs(liste))
        if (!pris.count(r)) reste += (reste.empty() ? "" : ",") + r;
      return reste;
    };
    for (TEntree& e : entrees_) {
      const auto ref = lexique::TexteDeReference(e.sens);
      if (e.fusionnee || !ref) continue;
      const auto principale = radicaux.find({std::string(*ref), e.modele});
      if (principale == radicaux.end()) continue;
      e.radicaux = sans(e.radicaux, principale->second.first);
      e.supins = sans(e.supins, principale->second.second);
    }
  }

  // An entry keyed as a plural ("moenia, -ium", "Quirites, -ium", "omnes,
  // -ium") is used in the plural only, but the endings of its model would
  // read its listed radicals in the singular too (moenis «génitif neutre
  // singulier», Quiritis «génitif masculin singulier»). Its radicals are
  // therefore spelled out as irregular forms of the plural readings only:
  // a reading of both numbers keeps its plural, a reading of the singular
  // alone or of a degree is dropped.
  void PlurielsSeuls() {
    const uint32_t singulier = morpho::Masques[morpho::kBitNombres];
    const uint32_t pluriel = morpho::Masques[morpho::kBitNombres + 1];
    const uint32_t degres = morpho::Masques[morpho::kBitDegres + 1] | morpho::Masques[morpho::kBitDegres + 2];
    std::set<std::tuple<std::string, std::string, int, uint32_t>> deja;
    for (const TIrreg& i : irreguliers_) deja.emplace(i.forme, i.lemme, i.modele, i.code);
    for (TEntree& e : entrees_) {
      if (!e.pluriel || e.fusionnee || !ModeleNominalListe(e.modele) || e.radicaux.empty()) continue;
      for (const std::string& r : Champs(e.radicaux))
        for (const auto& [des, code] : DesinencesDe(e.modele, 1)) {
          if (!(code & pluriel) || (code & degres)) continue;
          const uint32_t lecture = code & ~singulier;
          if (deja.emplace(r + des, e.vedette, e.modele, lecture).second)
            irreguliers_.push_back({e.ligne, r + des, e.vedette, e.modele, lecture});
        }
      e.radicaux_deplies = e.radicaux;
      e.radicaux.clear();
    }
  }

  // The analyser takes every radical of the indexes under every model that
  // reads that index and that the headword has: when one headword has entries
  // of two models whose radicals are listed (the noun par, paris and the
  // adjective par), each entry's radicals get the other's readings too (par
  // «comparatif»), and a form that both models build (legi, dixisse) gets one
  // reading per model. The radicals of such entries are therefore spelled out
  // as irregular forms of their own entry and model, once per reading, and
  // dropped from the entry: the nominal radicals when the headword has two
  // entries of the models miles, ciuis, corpus, mare, fortis, uetus (also of
  // one model, which would give every entry the gender of the first), the
  // perfect and supine radicals when it has entries of two verb models.
  // Likewise the nominal radicals of an entry read with an enclitic
  // (LuAvecEnclitique).
  void DeplieHomographes() {
    std::map<std::string, std::set<int>> nominaux, verbaux;
    std::map<std::string, int> nb_nominaux;
    for (const TEntree& e : entrees_) {
      if (e.fusionnee) continue;
      if (ModeleNominalListe(e.modele) && !e.radicaux.empty()) {
        nominaux[e.vedette].insert(e.modele);
        ++nb_nominaux[e.vedette];
      }
      if (ModeleVerbal(e.modele)) verbaux[e.vedette].insert(e.modele);
    }
    std::set<std::tuple<std::string, std::string, int, uint32_t>> deja;
    for (const TIrreg& i : irreguliers_) deja.emplace(i.forme, i.lemme, i.modele, i.code);
    auto deplie = [&](TEntree& e, const std::string& radicaux, int numero) {
      for (const std::string& r : Champs(radicaux))
        for (const auto& [des, code] : DesinencesDe(e.modele, numero))
          if (deja.emplace(r + des, e.vedette, e.modele, code).second)
            irreguliers_.push_back({e.ligne, r + des, e.vedette, e.modele, code});
    };
    for (TEntree& e : entrees_) {
      if (e.fusionnee) continue;
      if (ModeleNominalListe(e.modele) && !e.radicaux.empty() &&
          (nb_nominaux[e.vedette] > 1 || LuAvecEnclitique(e))) {
        deplie(e, e.radicaux, 1);
        e.radicaux_deplies = e.radicaux;
        e.radicaux.clear();
        ++deplies_;
      } else if (ModeleVerbal(e.modele) && verbaux[e.vedette].size() > 1 &&
                 (!e.radicaux.empty() || !e.supins.empty())) {
        deplie(e, e.radicaux, 2);
        deplie(e, e.supins, 3);
        e.radicaux.clear();
        e.supins.clear();
        ++deplies_;
      }
    }
  }

  // A headword that is a dictionary citation ("edo, edidi, editum") is a key
  // that no text word equals, and the analyser rebuilds no radical from it:
  // only its listed radicals are reached (edidit, editum), and the forms of
  // the present system would show under a homograph alone (edo «manger»).
  // When the citation's first word ends like its model, the forms of the
  // model radical (that word less the model's ending, with the first word
  // itself) become irregular forms of the citation. Not when an entry of the
  // same model and radical refers to the citation (oporteo "cf. oportet,
  // oportuit"), which already gives those forms, nor for a citation naming
  // a plural, whose forms are its plural ones (PlurielsCites, CleDesPluriels).
  void DeplieCitations() {
    auto radical = [](const std::string& mot, int m) -> std::optional<std::string> {
      const char* fin = lexique::FinDe(m);
      if (!fin || !Finit(mot, fin) || mot.size() == std::string_view(fin).size()) return std::nullopt;
      return mot.substr(0, mot.size() - std::string_view(fin).size());
    };
    std::set<std::tuple<std::string, int, std::string>> renvois;  // (citation, model, radical)
    for (const TEntree& e : entrees_)
      if (const auto ref = lexique::TexteDeReference(e.sens); ref && !e.fusionnee)
        if (const auto r = radical(e.vedette, e.modele)) renvois.emplace(std::string(*ref), e.modele, *r);
    std::set<std::tuple<std::string, std::string, int, uint32_t>> deja;
    for (const TIrreg& i : irreguliers_) deja.emplace(i.forme, i.lemme, i.modele, i.code);
    for (const TEntree& e : entrees_) {
      const size_t virgule = e.vedette.find(", ");
      if (e.fusionnee || e.pluriel || virgule == std::string::npos || CitationPlurielle(e.vedette) ||
          lexique::TexteDeReference(e.sens))
        continue;
      const std::string premier = e.vedette.substr(0, virgule);
      const auto r = radical(premier, e.modele);
      if (!r || renvois.count({e.vedette, e.modele, *r})) continue;
      const auto ex = exclusions_.find({e.vedette, e.modele});
      auto ajoute = [&](const std::string& forme, uint32_t code) {
        if (ex != exclusions_.end() &&
            std::any_of(ex->second.begin(), ex->second.end(),
                        [&](const TExclusion& x) { return x.forme == forme; }))
          return;
        if (deja.emplace(forme, e.vedette, e.modele, code).second)
          irreguliers_.push_back({e.ligne, forme, e.vedette, e.modele, code});
      };
      ajoute(premier, CodeDeVedette(e.modele, e.genre));
      for (const auto& [des, code] : DesinencesDe(e.modele, 1)) ajoute(*r + des, code);
      ++citations_;
    }
  }

  // A headword whose model rebuilds it from a radical must end like the
  // model's headwords.
  static bool FinOk(const std::string& vedette, int m) {
    const char* fin = lexique::FinDe(m);
    return !fin || Finit(vedette, fin);
  }

  bool sans_provisoire_;
  bool sans_renvois_;
  std::ostream& messages_;
  std::map<std::pair<std::string, int>, std::vector<TSens>> sens_;
  std::map<const lexique::TDonneesLexicales*, const TEntree*> origine_;
  int chaines_ = 0;
  int entre_modeles_ = 0;
  int sans_renvoi_ = 0;
  int vocatifs_ = 0;
  int contractions_ = 0;
  int pluriels_ = 0;
  int deplies_ = 0;
  int citations_ = 0;
  int exclues_ = 0;
  int fusionnees_ = 0;
  int derivees_ = 0;
  int grecques_ = 0;
  int pluriels_cites_ = 0;
  std::set<std::tuple<std::string, std::string, int>> listees_;  // (form, lemma, model) of irreguliers/
  std::map<std::string, std::vector<std::pair<std::string, uint32_t>>> paradigmes_grecs_;
  std::vector<TGrec> entrees_grecques_;
  bool variantes_derivees_ = true;
  std::vector<std::pair<std::string, std::string>> variantes_;  // (variant, main)
  std::map<std::pair<std::string, int>, std::vector<TExclusion>> exclusions_;
  int erreurs_ = 0;
  int provisoires_ = 0;
  std::map<std::string, lexique::TListeDefs> par_cle_;
  mutable std::map<std::pair<int, int>, std::vector<std::pair<std::string, uint32_t>>>
      desinences_de_;
  std::vector<TEntree> entrees_;
  std::vector<TIrreg> irreguliers_;
};


}  // namespace

lexique::TTablesLexicales Compile(const fs::path& donnees, const TOptions& options,
                                  TBilan& bilan, std::ostream& messages) {
  TCompilateur c(options.SansProvisoire, options.SansRenvois, messages);
  if (options.SansVariantesDerivees) c.SansVariantesDerivees();
  c.Desinences(c.LitDossier(donnees / "desinences", 4));
  c.Irreguliers(c.LitDossier(donnees / "irreguliers", 4, false, true));
  c.Exclusions(c.LitDossier(donnees / "exclusions", 3, true));
  c.ParadigmesGrecs(c.LitDossier(donnees / "grec" / "paradigmes", 3, true));
  c.EntreesGrecques(c.LitDossier(donnees / "grec" / "entrees", 3, true));
  c.Sens(c.LitDossier(donnees / "sens", 3, true));
  c.Lexique(c.LitDossier(donnees / "lexique", 6, false, true));
  c.SensOrphelins();
  lexique::TTablesLexicales tables = c.Construit();
  int listes_illisibles = 0;
  for (const std::string& prefixe : options.Listes) {
    for (int m = 0; m < lexique::kNombreDeModeles; ++m) {
      const std::string chemin = prefixe + morpho::Modeles[m] + ".txt";
      if (!fs::exists(chemin)) continue;
      try {
        morpho::ChargeAPartirDe(*tables.Lexique, prefixe, m);
      } catch (const std::exception&) {
        messages << chemin << ": liste de mots illisible\n";
        ++listes_illisibles;
      }
    }
  }
  bilan.Erreurs = c.Erreurs() + listes_illisibles;
  bilan.Provisoires = c.Provisoires();
  bilan.Chaines = c.Chaines();
  bilan.EntreModeles = c.EntreModeles();
  bilan.SansRenvoi = c.SansRenvoi();
  bilan.Vocatifs = c.Vocatifs();
  bilan.Contractions = c.Contractions();
  bilan.Pluriels = c.Pluriels();
  bilan.Deplies = c.Deplies();
  bilan.Citations = c.Citations();
  bilan.Exclues = c.Exclues();
  bilan.Fusionnees = c.Fusionnees();
  bilan.Derivees = c.Derivees();
  bilan.Grecques = c.Grecques();
  bilan.PlurielsCites = c.NbPlurielsCites();
  bilan.Variantes = c.Variantes();
  return tables;
}

namespace {

// Why a system call failed, in French, for the messages of EcritLexique.
std::string Cause(int erreur) {
  switch (erreur) {
    case ENOSPC: return "plus de place sur le disque";
    case EDQUOT: return "quota de disque dépassé";
    case EACCES: case EPERM: return "permission refusée";
    case EROFS: return "système de fichiers en lecture seule";
    case ENOENT: return "dossier absent";
    case ENOTDIR: return "un élément du chemin n'est pas un dossier";
    case EISDIR: return "c'est un dossier";
    case EIO: return "erreur d'entrée-sortie";
    case EFBIG: return "fichier trop grand";
    case ENAMETOOLONG: return "chemin trop long";
    case EXDEV: return "autre système de fichiers";
    default: return "erreur système " + std::to_string(erreur) + " : " + std::strerror(erreur);
  }
}

// Writes all of octets to fd; false with errno set when it cannot.
bool EcritTout(int fd, std::string_view octets) {
  while (!octets.empty()) {
    const ssize_t n = ::write(fd, octets.data(), octets.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    octets.remove_prefix(static_cast<size_t>(n));
  }
  return true;
}

}  // namespace

bool EcritLexique(const lexique::TTablesLexicales& tables, const std::string& sortie,
                  std::ostream& messages) {
  if (sortie.empty()) {
    messages << "tabrin-lex : chemin de sortie vide\n";
    return false;
  }
  // Only a regular file may be replaced: a device, a FIFO, a directory or a
  // symbolic link at that path is left as it is.
  mode_t mode = 0644;
  struct stat etat;
  if (::lstat(sortie.c_str(), &etat) == 0) {
    if (!S_ISREG(etat.st_mode)) {
      messages << "tabrin-lex : " << sortie
               << " existe et n'est pas un fichier ordinaire (lien, périphérique, tube ou"
                  " dossier) : lexique non écrit\n";
      return false;
    }
    mode = etat.st_mode & 07777;
  } else if (errno != ENOENT) {
    messages << "tabrin-lex : impossible d'examiner " << sortie << " (" << Cause(errno) << ")\n";
    return false;
  }

  lexique::TWriter w;
  tables.Lexique->Ecris(w);
  tables.ListeDes->Ecris(w);
  tables.ListeIrreg->Ecris(w);

  // A temporary name of this run's own in the output's folder, so that the
  // rename is atomic and compilers running at once each leave a whole file.
  std::string provisoire = sortie + ".tmp.XXXXXX";
  const int fd = ::mkstemp(provisoire.data());
  if (fd < 0) {
    messages << "tabrin-lex : impossible de créer un fichier temporaire à côté de " << sortie
             << " (" << Cause(errno) << ") : lexique non écrit\n";
    return false;
  }
  const auto echec = [&](const std::string& quoi, int erreur) {
    ::unlink(provisoire.c_str());
    messages << "tabrin-lex : " << quoi << " (" << Cause(erreur) << ") : lexique non écrit\n";
    return false;
  };
  if (::fchmod(fd, mode) != 0 || !EcritTout(fd, w.Octets()) || ::fsync(fd) != 0) {
    const int erreur = errno;
    ::close(fd);
    return echec("impossible d'écrire " + provisoire, erreur);
  }
  if (::close(fd) != 0) return echec("impossible d'écrire " + provisoire, errno);
  if (::rename(provisoire.c_str(), sortie.c_str()) != 0)
    return echec("impossible de remplacer " + sortie, errno);
  return true;
}

bool EcritVariantes(const TBilan& bilan, const std::string& chemin, std::ostream& messages) {
  std::ofstream f(chemin, std::ios::binary | std::ios::trunc);
  for (const auto& [variante, principale] : bilan.Variantes)
    f << lexique::Utf8DeCp1252(variante) << '\t' << lexique::Utf8DeCp1252(principale) << '\n';
  f.close();
  if (!f) {
    messages << "tabrin-lex : impossible d'écrire " << chemin << "\n";
    return false;
  }
  return true;
}

std::string TableDesModeles() {
  std::string table = "numero\tnom\tcategorie\tfin\tradical\tindex\tcode_vedette\n";
  for (int32_t m = 0; m < lexique::kNombreDeModeles; ++m) {
    const lexique::TModele& d = lexique::kModeles[static_cast<size_t>(m)];
    const char* radical = d.Radical == lexique::TRadicalDuModele::Vedette   ? "vedette"
                          : d.Radical == lexique::TRadicalDuModele::Radices ? "radices"
                                                                            : "aucun";
    const char* index = d.Index == lexique::TIndexDeRadicaux::Radices ? "radices"
                        : d.Index == lexique::TIndexDeRadicaux::ParfaitsEtSupins
                            ? "parfaits-supins"
                            : "aucun";
    char code[16];
    std::snprintf(code, sizeof code, "0x%08X", static_cast<unsigned>(d.CodeVedette));
    table += std::to_string(m) + '\t' + d.Nom + '\t' + std::to_string(d.Categorie) + '\t' +
             (d.Fin ? d.Fin : "-") + '\t' + radical + '\t' + index + '\t' + code + '\n';
  }
  return table;
}

std::string Resume(const lexique::TTablesLexicales& tables, const TBilan& b) {
  std::ostringstream s;
  s << "tabrin-lex : " << tables.Lexique->Compte() << " entrées, " << tables.ListeDes->Compte()
    << " désinences, " << tables.ListeIrreg->Compte() << " formes irrégulières";
  if (b.Vocatifs > 0)
    s << ", " << b.Vocatifs
      << " lectures de la 3e déclinaison ajoutées (vocatifs ; neutres et ablatifs en -e"
         " des adjectifs à une terminaison)";
  if (b.Contractions > 0)
    s << ", " << b.Contractions << " génitifs (et vocatifs) en -i des noms en -ium, -ius";
  if (b.Pluriels > 0) s << ", " << b.Pluriels << " vedettes au pluriel («moenia, -ium»)";
  if (b.Deplies > 0)
    s << ", " << b.Deplies << " entrées d'homographes aux radicaux écrits en formes irrégulières";
  if (b.Citations > 0)
    s << ", " << b.Citations << " vedettes citées (edo, edidi, editum) lues aussi sur le radical du modèle";
  if (b.PlurielsCites > 0)
    s << ", " << b.PlurielsCites << " singuliers inusités fondus dans leur citation au pluriel (arma, -orum)";
  if (b.Grecques > 0) s << ", " << b.Grecques << " formes des déclinaisons grecques";
  if (b.Derivees > 0)
    s << ", " << b.Derivees << " variantes de préfixe dérivées (inpono, conloquium, expecto)";
  if (b.Fusionnees > 0)
    s << ", " << b.Fusionnees << " entrées fondues dans une entrée de même vedette et de même sens";
  if (b.Exclues > 0) s << ", " << b.Exclues << " entrées aux formes exclues";
  if (b.Provisoires > 0) s << " (" << b.Provisoires << " sens provisoires)";
  if (b.Chaines > 0) s << ", " << b.Chaines << " renvois en chaîne menés à leur fin";
  if (b.EntreModeles > 0)
    s << ", " << b.EntreModeles << " renvois vers un autre modèle remplacés par le sens";
  if (b.SansRenvoi > 0) s << ", " << b.SansRenvoi << " renvois remplacés par le sens";
  return s.str();
}

}  // namespace compilateur
