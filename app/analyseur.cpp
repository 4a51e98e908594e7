#include "app/analyseur.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <iostream>
#include <memory>
#include <stdexcept>
#include <streambuf>
#include <string_view>

#include "lexique/cp1252.h"
#include "lexique/erreurs.h"
#include "lexique/fichier.h"
#include "morpho/USyntaxe.h"
#include "morpho/dictionnaire.h"
#include "morpho/frequences.h"
#include "morpho/listes_de_mots.h"
#include "texte/decodage.h"
#include "texte/mots.h"

namespace app {

namespace {

// clang-format off
constexpr char kUsage[] =
    "Usage :\n"
    "  tabrin-analyse [--lexique FICHIER] [--mode N] [--octets] [FORME ...]\n"
    "  tabrin-analyse [--lexique FICHIER] [--octets] --stats\n"
    "  tabrin-analyse [--lexique FICHIER] [--octets] --phrases TEXTE\n"
    "  tabrin-analyse [--lexique FICHIER] [--octets] --paradigme MOT\n"
    "  tabrin-analyse [--lexique FICHIER] --frequences TEXTE...\n"
    "\n"
    "Analyse chaque FORME (ou, sans FORME, chaque ligne de l'entr\xC3\xA9" "e\n"
    "standard) avec le lexique (par d\xC3\xA9" "faut dorvantica.lex, \xC3\xA0 "
    "c\xC3\xB4t\xC3\xA9 du programme).\n"
    "  --mode N     mode du rapport (0, 1 ou 2 ; 2 par d\xC3\xA9" "faut ; 4 : comme le\n"
    "               volet d'aide, \xC3\xA9" "nonc\xC3\xA9" "s et vedettes les plus fr\xC3\xA9" "quentes d'abord)\n"
    "  --octets     entr\xC3\xA9" "e et sortie en octets Windows-1252, sans "
    "conversion UTF-8\n"
    "  --stats      statistiques des tables du lexique\n"
    "  --phrases T  d\xC3\xA9" "coupe le texte T en phrases et en mots\n"
    "  --paradigme MOT  tableau de flexion des vedettes de MOT, MOT entre [ ]\n"
    "  --frequences     compte les vedettes des TEXTEs (lignes du fichier .frq)\n"
    "  --version    version du programme\n";
// clang-format on

// An optional sign and decimal digits, within int range.
std::optional<int> EntierDe(const std::string& s) {
  size_t i = (!s.empty() && (s[0] == '+' || s[0] == '-')) ? 1 : 0;
  if (i == s.size()) return std::nullopt;
  long long v = 0;
  for (; i < s.size(); ++i) {
    if (s[i] < '0' || s[i] > '9') return std::nullopt;
    v = v * 10 + (s[i] - '0');
    if (v > 2147483648LL) return std::nullopt;
  }
  if (s[0] == '-') v = -v;
  if (v > 2147483647LL || v < -2147483648LL) return std::nullopt;
  return static_cast<int>(v);
}

// A write to the output failed: the run stops.
class EEcriture : public std::runtime_error {
 public:
  EEcriture() : std::runtime_error("sortie") {}
};

// The output of a run: takes system text and writes it for the terminal,
// through a buffer of its own written out in blocks. Throws EEcriture once
// the stream has failed.
class TSortie {
 public:
  TSortie(std::ostream& flux, bool octets) : flux_(flux), octets_(octets) {
    tampon_.reserve(kBloc + kBloc / 4);
  }
  void Ligne(std::string_view texte) {
    Texte(texte);
    tampon_ += '\n';
    if (tampon_.size() >= kBloc) Ecrit();
  }
  // Lines of system text, each with its "\n".
  void Texte(std::string_view texte) {
    if (octets_)
      tampon_.append(texte);
    else
      lexique::AjouteUtf8DeCp1252(tampon_, texte);
    if (tampon_.size() >= kBloc) Ecrit();
  }
  // Text already in the terminal's form.
  void Brut(std::string_view s) {
    tampon_.append(s);
    if (tampon_.size() >= kBloc) Ecrit();
  }
  // Ecrit, then the stream's own buffer flushed.
  void EcritTout() {
    Ecrit();
    flux_.flush();
    if (!flux_) throw EEcriture();
  }
  // What is held goes to the stream, which buffers it its own way (line by
  // line on a terminal).
  void Ecrit() {
    if (!tampon_.empty())
      flux_.write(tampon_.data(), static_cast<std::streamsize>(tampon_.size()));
    tampon_.clear();
    if (!flux_) throw EEcriture();
  }

  static constexpr size_t kBloc = 64 * 1024;
  std::ostream& flux_;
  bool octets_;
  std::string tampon_;
};

bool EstAscii(std::string_view s) {
  uint64_t haut = 0;
  size_t i = 0;
  for (uint64_t mot; i + 8 <= s.size(); i += 8) {
    std::memcpy(&mot, s.data() + i, 8);
    haut |= mot;
  }
  for (; i < s.size(); ++i) haut |= static_cast<unsigned char>(s[i]);
  return (haut & 0x8080808080808080u) == 0;
}

// What the terminal typed, as system text: brut itself when it is already
// (bytes asked for, or ASCII, the same in both and with nothing to fold),
// else its folding, kept in tampon.
std::string_view DecodeEntree(std::string_view brut, bool octets, std::string& tampon) {
  if (octets || EstAscii(brut)) return brut;
  tampon = texte::Cp1252DeUtf8Replie(brut);
  return tampon;
}

class TNotificationErreur : public lexique::TNotification {
 public:
  TNotificationErreur(std::ostream& flux, bool octets)
      : flux_(flux), octets_(octets) {}
  void Information(const std::string& message) override {
    flux_ << (octets_ ? message : lexique::Utf8DeCp1252(message)) << "\n";
  }
  // The loader's message, then the file and why.
  void InformationAvecCause(const std::string& message,
                            const std::string& cause) override {
    Information(message);
    if (!cause.empty()) Information(cause);
  }

 private:
  std::ostream& flux_;
  bool octets_;
};

std::string Echappe(const std::string& suite) {
  std::string r;
  for (char c : suite) {
    if (c == '\\')
      r += "\\\\";
    else if (c == '\t')
      r += "\\t";
    else
      r += c;
  }
  return r;
}

// The report of forme, then an empty line; texte is a buffer of the caller.
// Mode 4 is the dictionary's, which dictionnaire holds (null in the others).
void AnalyseForme(std::string_view forme, int mode, TSortie& sortie,
                  const lexique::TTables& tables, std::string& texte,
                  const morpho::TDictionnaire* dictionnaire) {
  texte.clear();
  bool trouve;
  if (const auto analyses = morpho::AnalyseMot(forme, trouve, tables)) {
    if (dictionnaire)
      dictionnaire->AjouteRapport(*analyses, texte);
    else
      analyses->AjouteRapport(mode, texte);
  }
  texte += '\n';
  sortie.Texte(texte);
}

// The paradigm of each headword of mot, the commonest first, mot marked.
void EcritParadigmes(std::string_view mot, TSortie& sortie, const lexique::TTables& tables,
                     const morpho::TDictionnaire& dictionnaire) {
  bool trouve;
  const auto analyses = morpho::AnalyseMot(mot, trouve, tables);
  if (!analyses || !trouve) {
    sortie.Ligne(std::string(mot) + " ?");
    return;
  }
  std::vector<int> vues;
  for (int k : dictionnaire.Ordre(*analyses)) {
    const morpho::TAnalyse& a = analyses->Analyse(k);
    const int entree = morpho::VedetteDe(a, tables.Lexique).Entree;
    if (entree < 0 || std::find(vues.begin(), vues.end(), entree) != vues.end()) continue;
    if (!vues.empty()) sortie.Ligne("");
    vues.push_back(entree);
    const morpho::TParadigme p = dictionnaire.Paradigme(entree, a.Forme);
    for (const std::string& l : p.Lignes()) sortie.Ligne(l);
    if (p.Tableaux.empty()) sortie.Ligne("  (mot invariable)");
  }
}

enum class TLecture { Ligne, Fin, TropLongue };

// Whether entree is standard input read from a regular file: a read of it
// never waits for someone to type.
bool EstFichierStandard(const std::istream& entree) {
  struct stat etat;
  return &entree == &std::cin && fstat(STDIN_FILENO, &etat) == 0 && S_ISREG(etat.st_mode);
}

// The lines of a stream buffer, read in blocks. A line is given without its
// LF, and a CR before the LF dropped; the last line needs no LF. TropLongue
// as soon as a line, without that CR LF or LF, passes limite bytes: no more
// than limite + 2 bytes of a line are ever held. Bytes the stream buffer
// holds already, or any from a file (attente false), are taken in blocks;
// otherwise a read takes one line at most, byte by byte, so that it waits for
// no more than the line being typed, and the answers so far are handed to
// sortie before it.
class TLignes {
 public:
  TLignes(std::streambuf& tampon, size_t limite, TSortie& sortie, bool attente)
      : tampon_(tampon), limite_(limite), sortie_(sortie), attente_(attente) {}

  // The next line in ligne, valid until the next call.
  TLecture Suivante(std::string_view& ligne) {
    reste_.clear();
    for (;;) {
      if (debut_ == fin_ && !Remplit()) {
        // The end: what is held is the last line, its CR kept.
        if (reste_.size() > limite_) return TLecture::TropLongue;
        if (reste_.empty()) return TLecture::Fin;
        ligne = reste_;
        return TLecture::Ligne;
      }
      const char* d = bloc_.data() + debut_;
      const size_t n = fin_ - debut_;
      const auto* lf = static_cast<const char*>(std::memchr(d, '\n', n));
      const size_t longueur = lf ? static_cast<size_t>(lf - d) : n;
      if (reste_.size() + longueur > limite_ + 1) return TLecture::TropLongue;
      if (lf && reste_.empty()) {
        debut_ += longueur + 1;
        ligne = std::string_view(d, longueur);
      } else {
        reste_.append(d, longueur);
        debut_ += longueur + (lf ? 1 : 0);
        if (!lf) continue;
        ligne = reste_;
      }
      if (!ligne.empty() && ligne.back() == '\r') ligne.remove_suffix(1);
      if (ligne.size() > limite_) return TLecture::TropLongue;
      return TLecture::Ligne;
    }
  }

 private:
  bool Remplit() {
    if (fini_) return false;
    using traits = std::streambuf::traits_type;
    debut_ = fin_ = 0;
    const auto taille = static_cast<std::streamsize>(bloc_.size());
    const std::streamsize prets = tampon_.in_avail();
    if (prets > 0 || !attente_) {
      const std::streamsize n =
          tampon_.sgetn(bloc_.data(), prets > 0 ? std::min(prets, taille) : taille);
      fin_ = n > 0 ? static_cast<size_t>(n) : 0;
    } else {
      sortie_.Ecrit();
      while (fin_ < bloc_.size()) {
        const traits::int_type c = tampon_.sbumpc();
        if (traits::eq_int_type(c, traits::eof())) break;
        bloc_[fin_++] = traits::to_char_type(c);
        if (c == '\n') break;
      }
    }
    fini_ = fin_ == 0;
    return !fini_;
  }

  std::streambuf& tampon_;
  size_t limite_;
  TSortie& sortie_;
  bool attente_;
  std::vector<char> bloc_ = std::vector<char>(64 * 1024);
  size_t debut_ = 0;
  size_t fin_ = 0;
  bool fini_ = false;
  std::string reste_;  // a line cut by the end of a block
};

// The text at chemin, read as tabrin reads it; nullopt, the fault written
// to erreurs, when it cannot be read.
std::optional<texte::TTexte> LitUnTexte(const std::string& chemin, TSources& sources,
                                        std::ostream& erreurs) {
  try {
    return texte::TTexte::DepuisContenu(sources.LitTexte(chemin));
  } catch (const texte::ETexteBinaire& e) {
    erreurs << "tabrin-analyse : texte illisible : " << chemin << "\n"
            << chemin << " : " << lexique::Utf8DeCp1252(e.what()) << "\n";
  } catch (const lexique::EOuverture& e) {
    erreurs << "tabrin-analyse : texte illisible : " << chemin << "\n"
            << lexique::Utf8DeCp1252(e.Detail()) << "\n";
  } catch (const std::exception&) {
    erreurs << "tabrin-analyse : texte illisible : " << chemin << "\n";
  }
  return std::nullopt;
}

int ErreurUsage(std::ostream& erreurs, const std::string& message) {
  if (!message.empty()) erreurs << "tabrin-analyse : " << message << "\n";
  erreurs << kUsage;
  return 2;
}

int Execute(const TOptions& o, std::istream& entree, TSortie& sortie,
            std::ostream& erreurs, TSources& sources, size_t limite_ligne) {
  if (o.Aide) {
    sortie.Brut(kUsage);
    return 0;
  }
  if (o.Version) {
    sortie.Brut("tabrin-analyse " TABRIN_VERSION "\n");
    return 0;
  }
  const std::string chemin =
      o.Lexique.empty() ? lexique::DossierExecutable() + "dorvantica.lex"
                        : o.Lexique;
  TNotificationErreur notification(erreurs, o.Octets);
  const int statut = sources.ChargeLexique(chemin, notification) ? 0 : 1;
  const lexique::TTables tables = sources.Tables();

  // Mode 4 and the paradigms show the lexicon as the help pane does, with
  // the counts of its headwords from beside it.
  std::unique_ptr<morpho::TDictionnaire> dictionnaire;
  if (o.Mode == 4 || o.Paradigme) {
    std::vector<std::string> avertissements;
    morpho::TFrequences frequences = sources.ChargeFrequences(chemin, avertissements);
    for (const std::string& a : avertissements)
      erreurs << "tabrin-analyse : fr\xC3\xA9quences : "
              << (o.Octets ? a : lexique::Utf8DeCp1252(a)) << "\n";
    dictionnaire = std::make_unique<morpho::TDictionnaire>(tables, std::move(frequences));
  }
  const morpho::TDictionnaire* rapport = o.Mode == 4 ? dictionnaire.get() : nullptr;

  if (o.Frequences) {
    morpho::TCompteur compteur(tables.Lexique);
    for (const std::string& chemin_texte : o.Formes) {
      std::optional<texte::TTexte> t = LitUnTexte(chemin_texte, sources, erreurs);
      if (!t) return 2;
      for (t->Courante = 0; t->Courante < t->Compte(); ++t->Courante) {
        const auto phrase = t->PhraseCourante(tables);
        for (int i = 0; i < phrase->Compte(); ++i)
          if (phrase->Mot(i).Analyses) compteur.Ajoute(*phrase->Mot(i).Analyses);
      }
    }
    sortie.Brut("# vedette\tmod\xC3\xA8le\tnombre : tabrin-analyse --frequences, " +
                std::to_string(compteur.Mots()) + " mots de " + std::to_string(o.Formes.size()) +
                (o.Formes.size() > 1 ? " textes" : " texte") + "\n");
    sortie.Brut(compteur.Frequences().Ecrit());
  } else if (o.Paradigme) {
    std::string plie;
    EcritParadigmes(DecodeEntree(*o.Paradigme, o.Octets, plie), sortie, tables, *dictionnaire);
  } else if (o.Stats) {
    for (const std::string& l : morpho::Stats(tables)) sortie.Ligne(l);
  } else if (o.Texte) {
    std::optional<texte::TTexte> t = LitUnTexte(*o.Texte, sources, erreurs);
    if (!t) return 2;
    if (t->Compte() == 0) {
      erreurs << "tabrin-analyse : le texte " << *o.Texte << " "
              << lexique::Utf8DeCp1252(texte::kSansPhrase) << "\n";
      return 2;
    }
    for (const std::string& a : t->Avertissements())
      erreurs << "tabrin-analyse : " << *o.Texte << " : "
              << lexique::Utf8DeCp1252(a) << "\n";
    for (int p = 0; p < t->Compte(); ++p) {
      t->Courante = p;
      sortie.Ligne(std::string("# ").append(t->Phrase(p)));
      const auto phrase = t->PhraseCourante(tables);
      for (int i = 0; i < phrase->Compte(); ++i) {
        const texte::TMot& m = phrase->Mot(i);
        sortie.Ligne(m.Forme + "\t" + Echappe(m.Suite) + "\t" +
                     std::to_string(m.Position) + "\t" +
                     (m.Revele ? "1" : "0"));
      }
      sortie.Ligne("");
    }
  } else if (!o.Formes.empty()) {
    std::string texte, plie;
    for (const std::string& f : o.Formes)
      AnalyseForme(DecodeEntree(f, o.Octets, plie), o.Mode, sortie, tables, texte, rapport);
  } else if (std::streambuf* tampon = entree.rdbuf()) {
    TLignes lignes(*tampon, limite_ligne, sortie, !EstFichierStandard(entree));
    std::string texte, plie;
    std::string_view ligne;
    for (long numero = 1;; ++numero) {
      const TLecture l = lignes.Suivante(ligne);
      if (l == TLecture::Fin) break;
      if (l == TLecture::TropLongue) {
        sortie.EcritTout();
        erreurs << "tabrin-analyse : ligne " << numero
                << " de l'entrée standard trop longue (plus de " << limite_ligne
                << " octets) : lecture arrêtée\n";
        return 2;
      }
      AnalyseForme(DecodeEntree(ligne, o.Octets, plie), o.Mode, sortie, tables, texte, rapport);
    }
  }
  return statut;
}

}  // namespace

std::optional<TOptions> LitArguments(const std::vector<std::string>& arguments,
                                     std::string& erreur) {
  TOptions o;
  const auto faute = [&erreur](std::string message) -> std::optional<TOptions> {
    erreur = std::move(message);
    return std::nullopt;
  };
  const size_t n = arguments.size();
  for (size_t k = 0; k < n; ++k) {
    const std::string& a = arguments[k];
    auto valeur = [&]() -> const std::string* {
      return k + 1 < n ? &arguments[++k] : nullptr;
    };
    if (a == "--lexique") {
      const std::string* v = valeur();
      if (!v) return faute("--lexique demande un fichier");
      o.Lexique = *v;
    } else if (a == "--mode") {
      const std::string* v = valeur();
      const auto m = v ? EntierDe(*v) : std::nullopt;
      if (!m) return faute("--mode demande un nombre entier");
      o.Mode = *m;
    } else if (a == "--octets") {
      o.Octets = true;
    } else if (a == "--stats") {
      o.Stats = true;
    } else if (a == "--phrases") {
      const std::string* v = valeur();
      if (!v) return faute("--phrases demande un fichier texte");
      o.Texte = *v;
    } else if (a == "--paradigme") {
      const std::string* v = valeur();
      if (!v) return faute("--paradigme demande un mot");
      o.Paradigme = *v;
    } else if (a == "--frequences") {
      o.Frequences = true;
    } else if (a == "--aide" || a == "--help" || a == "-h") {
      o.Aide = true;
      return o;
    } else if (a == "--version") {
      o.Version = true;
      return o;
    } else if (a == "--") {
      o.Formes.insert(o.Formes.end(),
                      arguments.begin() + static_cast<std::ptrdiff_t>(k) + 1,
                      arguments.end());
      break;
    } else if (a.size() > 1 && a[0] == '-' && a[1] == '-') {
      return faute("option inconnue : " + a);
    } else {
      o.Formes.push_back(a);
    }
  }
  const int exclusifs = o.Stats + o.Texte.has_value() + o.Paradigme.has_value() + o.Frequences;
  if (exclusifs > 1 || ((o.Stats || o.Texte || o.Paradigme) && !o.Formes.empty()))
    return faute("--stats, --phrases, --paradigme, --frequences et les formes s'excluent");
  if (o.Frequences && o.Formes.empty()) return faute("--frequences demande au moins un texte");
  return o;
}

bool TSourcesFichiers::ChargeLexique(const std::string& chemin,
                                     lexique::TNotification& notification) {
  return lexique::ChargeLexique(chemin, tables_, notification);
}

lexique::TTables TSourcesFichiers::Tables() const { return tables_.Vue(); }

std::string TSourcesFichiers::LitTexte(const std::string& chemin) {
  return lexique::LitFichier(chemin);
}

morpho::TFrequences TSourcesFichiers::ChargeFrequences(const std::string& chemin_lexique,
                                                       std::vector<std::string>& avertissements) {
  return morpho::ChargeFrequences(morpho::CheminFrequences(chemin_lexique), avertissements);
}

int Lance(const std::vector<std::string>& arguments, std::istream& entree,
          std::ostream& sortie, std::ostream& erreurs, TSources& sources,
          size_t limite_ligne) {
  std::string erreur;
  const std::optional<TOptions> options = LitArguments(arguments, erreur);
  if (!options) {
    sortie.flush();
    return ErreurUsage(erreurs, erreur);
  }
  TSortie s(sortie, options->Octets);
  try {
    const int statut =
        Execute(*options, entree, s, erreurs, sources, limite_ligne);
    s.EcritTout();
    return statut;
  } catch (const EEcriture&) {
    erreurs << "tabrin-analyse : écriture de la sortie impossible (disque "
               "plein, sortie fermée ou en erreur)\n";
    return 2;
  }
}

}  // namespace app
