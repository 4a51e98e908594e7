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
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "compilateur/source.h"
#include "lexique/cp1252.h"
#include "lexique/fichier.h"
#include "lexique/flux.h"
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
    for (int m = 0; m < 31; ++m)
      if (nom == morpho::Modeles[m]) return m;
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
      if (*m >= 29) {
        Erreur(l, "le modèle " + std::string(morpho::Modeles[*m]) + " n'a pas de désinences");
        continue;
      }
      if (radical != 1 && *m < 17) {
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
      const bool lit_radicaux = (*m >= 5 && *m <= 9) || *m == 14 || *m == 15 || (*m >= 17 && *m <= 28);
      if (!radicaux.empty() && !lit_radicaux) {
        Erreur(l, "le modèle " + std::string(morpho::Modeles[*m]) + " n'utilise pas de liste de radicaux");
        continue;
      }
      if (!supins.empty() && !(*m >= 17 && *m <= 28)) {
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
      entrees_.push_back({l, ligne_sens, vedette, *m, genre, radicaux, supins, sens});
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
    }
  }

  // Builds the three tables; checks what needs the whole lexicon.
  lexique::TTablesLexicales Construit() {
    lexique::TTablesLexicales t;
    t.Lexique = std::make_unique<lexique::TLexique>();
    std::set<std::pair<std::string, int>> vedettes, irregulieres;
    for (const TIrreg& i : irreguliers_) irregulieres.emplace(i.lemme, i.modele);
    for (TEntree& e : entrees_) {
      // The endings can never reach a headword that does not end like its
      // model: only a verb whose every form is listed as irregular may.
      if (!FinOk(e.vedette, e.modele) && !irregulieres.count({e.vedette, e.modele})) {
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
    for (const TIrreg& i : irreguliers_) {
      if (!vedettes.count({i.lemme, i.modele})) {
        Erreur(i.ligne, "lemme absent du lexique avec le modèle " + std::string(morpho::Modeles[i.modele]) +
                            " : «" + lexique::Utf8DeCp1252(i.lemme) + "»");
        continue;
      }
      t.ListeIrreg->Ajoute(i.forme, i.lemme, i.code, i.modele);
    }
    return t;
  }

  int Provisoires() const { return provisoires_; }
  int Chaines() const { return chaines_; }
  int EntreModeles() const { return entre_modeles_; }
  int SansRenvoi() const { return sans_renvoi_; }
  int Vocatifs() const { return vocatifs_; }
  int Contractions() const { return contractions_; }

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
        std::string sens = but.Sens;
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
    std::set<std::tuple<std::string, std::string, int>> listees;
    for (const TIrreg& i : irreguliers_) listees.emplace(i.forme, i.lemme, i.modele);
    std::set<std::pair<std::string, int>> faites;
    for (const TEntree& e : entrees_) {
      if (e.sens.find("pl.") != std::string::npos || !faites.emplace(e.vedette, e.modele).second)
        continue;
      auto ajoute = [&](const std::string& forme, std::string_view lecture, int& compte) {
        if (listees.count({forme, e.vedette, e.modele})) return;
        if (const auto code = Lecture(e.ligne, lexique::Cp1252DeUtf8(lecture))) {
          irreguliers_.push_back({e.ligne, forme, e.vedette, e.modele, *code});
          ++compte;
        }
      };
      switch (e.modele) {
        case 5: case 6: case 7: case 8:
          ajoute(e.vedette, "vocatif singulier", vocatifs_);
          break;
        case 14:
          if (Finit(e.vedette, "is")) {
            ajoute(e.vedette, "vocatif masculin féminin singulier", vocatifs_);
          } else if (Finit(e.vedette, "er")) {
            ajoute(e.vedette, "vocatif masculin singulier", vocatifs_);
          } else {
            ajoute(e.vedette, "vocatif masculin féminin neutre singulier", vocatifs_);
            ajoute(e.vedette, "nominatif accusatif neutre singulier", vocatifs_);
            if (!e.radicaux.empty())
              ajoute(e.radicaux.substr(0, e.radicaux.find(',')) + "e",
                     "ablatif masculin féminin neutre singulier", vocatifs_);
          }
          break;
        case 15:
          ajoute(e.vedette, "vocatif masculin féminin neutre singulier", vocatifs_);
          ajoute(e.vedette, "accusatif neutre singulier", vocatifs_);
          break;
        case 4:
          if (Finit(e.vedette, "ium"))
            ajoute(e.vedette.substr(0, e.vedette.size() - 2), "génitif singulier", contractions_);
          break;
        case 1:
          if (Finit(e.vedette, "ius"))
            ajoute(e.vedette.substr(0, e.vedette.size() - 2), "vocatif génitif singulier",
                   contractions_);
          break;
      }
    }
  }

  static bool Finit(std::string_view mot, std::string_view fin) { return mot.ends_with(fin); }

  // A headword whose model rebuilds it from a radical must end like the
  // model's headwords.
  static bool FinOk(const std::string& vedette, int m) {
    const char* fin = lexique::TLexique::FinDuModele(m);
    return !fin || Finit(vedette, fin);
  }

  struct TEntree {
    TLigne ligne;
    std::optional<TLigne> ligne_sens;  // where the French meaning came from
    std::string vedette;
    int modele;
    int genre;
    std::string radicaux, supins, sens;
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
  int erreurs_ = 0;
  int provisoires_ = 0;
  std::map<std::string, lexique::TListeDefs> par_cle_;
  std::vector<TEntree> entrees_;
  std::vector<TIrreg> irreguliers_;
};


}  // namespace

lexique::TTablesLexicales Compile(const fs::path& donnees, const TOptions& options,
                                  TBilan& bilan, std::ostream& messages) {
  TCompilateur c(options.SansProvisoire, options.SansRenvois, messages);
  c.Desinences(c.LitDossier(donnees / "desinences", 4));
  c.Irreguliers(c.LitDossier(donnees / "irreguliers", 4, false, true));
  c.Sens(c.LitDossier(donnees / "sens", 3, true));
  c.Lexique(c.LitDossier(donnees / "lexique", 6, false, true));
  c.SensOrphelins();
  lexique::TTablesLexicales tables = c.Construit();
  int listes_illisibles = 0;
  for (const std::string& prefixe : options.Listes) {
    for (int m = 0; m < 31; ++m) {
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
  if (b.Provisoires > 0) s << " (" << b.Provisoires << " sens provisoires)";
  if (b.Chaines > 0) s << ", " << b.Chaines << " renvois en chaîne menés à leur fin";
  if (b.EntreModeles > 0)
    s << ", " << b.EntreModeles << " renvois vers un autre modèle remplacés par le sens";
  if (b.SansRenvoi > 0) s << ", " << b.SansRenvoi << " renvois remplacés par le sens";
  return s.str();
}

}  // namespace compilateur
