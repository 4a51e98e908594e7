// tabrin-lex: compiles the lexicon sources (UTF-8 text, one record per line)
// into the lexicon file that the analyser and the drill read.
//
//   tabrin-lex [--listes PREFIXE] [--sans-provisoire] [--sans-renvois]
//              [--variantes FICHIER] DONNEES SORTIE
//   tabrin-lex --modeles   (the table of the models, TSV, on stdout)
//
// Every fault is reported as "fichier:ligne: message" on stderr and makes the
// exit status 1; nothing is written then, and an output path (lexicon or
// variants) that exists but is not a regular file is left as it is. Usage
// errors (an empty path among them) and a failed write on stdout exit
// with 2.

#include <filesystem>
#include <iostream>
#include <string>
#include <string_view>
#include <vector>

#include "compilateur/compilateur.h"

namespace fs = std::filesystem;

namespace {

constexpr char kVersion[] = "tabrin-lex " TABRIN_VERSION "\n";

constexpr char kUsage[] =
    "Usage : tabrin-lex [--listes PREFIXE] [--sans-provisoire] [--sans-renvois]\n"
    "                   [--variantes FICHIER] DONNEES SORTIE\n"
    "  DONNEES  dossier des sources (desinences/, irreguliers/, lexique/)\n"
    "  SORTIE   fichier lexique \xC3\xA0 \xC3\xA9" "crire (dorvantica.lex)\n"
    "  --listes PREFIXE   ajoute les listes de mots PREFIXE<mod\xC3\xA8le>.txt\n"
    "  --sans-provisoire  refuse tout sens encore provisoire\n"
    "  --sans-renvois     donne aux variantes (cf. ...) le sens de leur vedette\n"
    "                     au lieu du renvoi : elles restent leurs propres lemmes\n"
    "  --variantes F      \xC3\xA9" "crit dans F les variantes (variante TAB vedette) dont\n"
    "                     les formes sont montr\xC3\xA9" "es sous une autre vedette, et les\n"
    "                     comparatifs et superlatifs avec leur positif\n"
    "  --modeles          \xC3\xA9" "crit la table des mod\xC3\xA8les (TSV) et s'arr\xC3\xAAte\n"
    "  --version          version du programme\n";

// What --help, --version and --modeles print: the exit status is 0, or 2
// when stdout cannot take it (a full disk, /dev/full).
int Ecrit(std::string_view texte) {
  std::cout << texte << std::flush;
  if (std::cout) return 0;
  std::cerr << "tabrin-lex : erreur d'écriture sur la sortie standard\n";
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> positionnels;
  std::vector<std::string> listes;
  bool sans_provisoire = false;
  bool sans_renvois = false;
  std::string variantes;
  for (int k = 1; k < argc; ++k) {
    const std::string a = argv[k];
    if (a == "--listes") {
      if (k + 1 >= argc) {
        std::cerr << kUsage;
        return 2;
      }
      listes.emplace_back(argv[++k]);
    } else if (a == "--variantes") {
      if (k + 1 >= argc) {
        std::cerr << kUsage;
        return 2;
      }
      variantes = argv[++k];
      if (variantes.empty()) {
        std::cerr << "tabrin-lex : chemin des variantes vide\n" << kUsage;
        return 2;
      }
    } else if (a == "--sans-provisoire") {
      sans_provisoire = true;
    } else if (a == "--sans-renvois") {
      sans_renvois = true;
    } else if (a == "--aide" || a == "--help" || a == "-h") {
      return Ecrit(kUsage);
    } else if (a == "--modeles") {
      return Ecrit(compilateur::TableDesModeles());
    } else if (a == "--version") {
      return Ecrit(kVersion);
    } else if (a.rfind("--", 0) == 0) {
      std::cerr << "tabrin-lex : option inconnue : " << a << "\n" << kUsage;
      return 2;
    } else {
      positionnels.push_back(a);
    }
  }
  if (positionnels.size() != 2) {
    std::cerr << kUsage;
    return 2;
  }
  if (positionnels[0].empty() || positionnels[1].empty()) {
    std::cerr << "tabrin-lex : " << (positionnels[0].empty() ? "dossier des sources" : "chemin de sortie")
              << " vide\n" << kUsage;
    return 2;
  }
  const fs::path donnees = positionnels[0];
  const std::string sortie = positionnels[1];

  compilateur::TOptions options;
  options.SansProvisoire = sans_provisoire;
  options.SansRenvois = sans_renvois;
  options.Listes = listes;
  compilateur::TBilan bilan;
  const lexique::TTablesLexicales tables =
      compilateur::Compile(donnees, options, bilan, std::cerr);
  if (bilan.Erreurs > 0) {
    std::cerr << "tabrin-lex : " << bilan.Erreurs << " erreur(s), lexique non écrit\n";
    return 1;
  }
  if (!compilateur::EcritSorties(tables, sortie, bilan, variantes, std::cerr)) return 1;
  std::cerr << compilateur::Resume(tables, bilan) << "\n";
  return 0;
}
