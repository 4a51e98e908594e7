// tabrin-analyse: the command-line face of the analyser, for teachers and
// for checking a lexicon.
//
//   tabrin-analyse [--lexique FICHIER] [--mode N] [--octets] [FORME ...]
//   tabrin-analyse [--lexique FICHIER] [--octets] --stats
//   tabrin-analyse [--lexique FICHIER] [--octets] --phrases TEXTE

#include <cstdio>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "lexique/ULex.h"
#include "lexique/cp1252.h"
#include "lexique/erreurs.h"
#include "lexique/fichier.h"
#include "morpho/USyntaxe.h"
#include "morpho/listes_de_mots.h"
#include "texte/decodage.h"
#include "texte/mots.h"

namespace {

constexpr char kVersion[] = "tabrin-analyse " TABRIN_VERSION "\n";

constexpr char kUsage[] =
    "Usage :\n"
    "  tabrin-analyse [--lexique FICHIER] [--mode N] [--octets] [FORME ...]\n"
    "  tabrin-analyse [--lexique FICHIER] [--octets] --stats\n"
    "  tabrin-analyse [--lexique FICHIER] [--octets] --phrases TEXTE\n"
    "\n"
    "Analyse chaque FORME (ou, sans FORME, chaque ligne de l'entr\xC3\xA9" "e\n"
    "standard) avec le lexique (par d\xC3\xA9" "faut dorvantica.lex, \xC3\xA0 "
    "c\xC3\xB4t\xC3\xA9 du programme).\n"
    "  --mode N     mode du rapport (0, 1 ou 2 ; 2 par d\xC3\xA9" "faut)\n"
    "  --octets     entr\xC3\xA9" "e et sortie en octets Windows-1252, sans "
    "conversion UTF-8\n"
    "  --stats      statistiques des tables du lexique\n"
    "  --phrases T  d\xC3\xA9" "coupe le texte T en phrases et en mots\n";

int ErreurUsage(const std::string& message) {
  if (!message.empty()) std::cerr << "tabrin-analyse : " << message << "\n";
  std::cerr << kUsage;
  return 2;
}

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

class TSortie {
 public:
  explicit TSortie(bool octets) : octets_(octets) {}
  // Takes system text; writes it converted for the terminal.
  void Ligne(const std::string& texte) {
    const std::string s = octets_ ? texte : lexique::Utf8DeCp1252(texte);
    std::fwrite(s.data(), 1, s.size(), stdout);
    std::fputc('\n', stdout);
  }
  std::string Entree(const std::string& brut) const {
    return octets_ ? brut : texte::Cp1252DeUtf8Replie(brut);
  }

 private:
  bool octets_;
};

class TNotificationErreur : public lexique::TNotification {
 public:
  explicit TNotificationErreur(bool octets) : octets_(octets) {}
  void Information(const std::string& message) override {
    std::cerr << (octets_ ? message : lexique::Utf8DeCp1252(message)) << "\n";
  }

 private:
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

void AnalyseForme(const std::string& forme, int mode, TSortie& sortie,
                  const lexique::TTables& tables) {
  bool trouve;
  const auto analyses = morpho::AnalyseMot(forme, trouve, tables);
  if (analyses)
    for (const std::string& ligne : analyses->Rapport(mode)) sortie.Ligne(ligne);
  sortie.Ligne("");
}

}  // namespace

int main(int argc, char** argv) {
  std::string chemin_lexique;
  int mode = 2;
  bool octets = false, stats = false;
  std::optional<std::string> texte;
  std::vector<std::string> formes;
  for (int k = 1; k < argc; ++k) {
    const std::string a = argv[k];
    auto valeur = [&]() -> std::optional<std::string> {
      if (k + 1 >= argc) return std::nullopt;
      return std::string(argv[++k]);
    };
    if (a == "--lexique") {
      auto v = valeur();
      if (!v) return ErreurUsage("--lexique demande un fichier");
      chemin_lexique = *v;
    } else if (a == "--mode") {
      auto v = valeur();
      const auto n = v ? EntierDe(*v) : std::nullopt;
      if (!n) return ErreurUsage("--mode demande un nombre entier");
      mode = *n;
    } else if (a == "--octets") {
      octets = true;
    } else if (a == "--stats") {
      stats = true;
    } else if (a == "--phrases") {
      auto v = valeur();
      if (!v) return ErreurUsage("--phrases demande un fichier texte");
      texte = *v;
    } else if (a == "--aide" || a == "--help" || a == "-h") {
      std::cout << kUsage;
      return 0;
    } else if (a == "--version") {
      std::cout << kVersion;
      return 0;
    } else if (a == "--") {
      for (++k; k < argc; ++k) formes.emplace_back(argv[k]);
    } else if (a.size() > 1 && a[0] == '-' && a[1] == '-') {
      return ErreurUsage("option inconnue : " + a);
    } else {
      formes.push_back(a);
    }
  }
  if ((stats && texte) || ((stats || texte) && !formes.empty()))
    return ErreurUsage("--stats, --phrases et les formes s'excluent");

  if (chemin_lexique.empty()) chemin_lexique = lexique::DossierExecutable() + "dorvantica.lex";
  TNotificationErreur notification(octets);
  const bool lexique_lu = lexique::ChargeLexique(chemin_lexique, notification);
  const lexique::TTables tables = lexique::TablesGlobales();
  const int statut = lexique_lu ? 0 : 1;
  TSortie sortie(octets);

  if (stats) {
    for (const std::string& l : morpho::Stats(tables)) sortie.Ligne(l);
  } else if (texte) {
    std::optional<texte::TTexte> t;
    try {
      t.emplace(*texte);
    } catch (const std::exception&) {
      std::cerr << "tabrin-analyse : texte illisible : " << *texte << "\n";
      return 2;
    }
    for (int p = 0; p < t->Compte(); ++p) {
      t->Courante = p;
      sortie.Ligne("# " + t->Phrase(p));
      const auto phrase = t->PhraseCourante(tables);
      for (int i = 0; i < phrase->Compte(); ++i) {
        const texte::TMot& m = phrase->Mot(i);
        sortie.Ligne(m.Forme + "\t" + Echappe(m.Suite) + "\t" +
                     std::to_string(m.Position) + "\t" + (m.Revele ? "1" : "0"));
      }
      sortie.Ligne("");
    }
  } else if (!formes.empty()) {
    for (const std::string& f : formes) AnalyseForme(sortie.Entree(f), mode, sortie, tables);
  } else {
    std::string ligne;
    int c;
    bool en_cours = false;
    while ((c = std::getchar()) != EOF) {
      if (c == '\n') {
        if (!ligne.empty() && ligne.back() == '\r') ligne.pop_back();
        AnalyseForme(sortie.Entree(ligne), mode, sortie, tables);
        ligne.clear();
        en_cours = false;
      } else {
        ligne += static_cast<char>(c);
        en_cours = true;
      }
    }
    if (en_cours) AnalyseForme(sortie.Entree(ligne), mode, sortie, tables);
  }
  std::fflush(stdout);
  return statut;
}
