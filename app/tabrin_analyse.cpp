// tabrin-analyse: the command-line face of the analyser, for teachers and
// for checking a lexicon.
//
//   tabrin-analyse [--lexique FICHIER] [--mode N] [--octets] [FORME ...]
//   tabrin-analyse [--lexique FICHIER] [--octets] --stats
//   tabrin-analyse [--lexique FICHIER] [--octets] --phrases TEXTE
//
// The work is app::Lance (analyseur.h); this file ties it to the process.

#include <cstdio>
#include <iostream>
#include <new>
#include <string>
#include <vector>

#include "app/analyseur.h"

int main(int argc, char** argv) {
  const std::vector<std::string> arguments(argv + 1, argv + argc);
  app::TSourcesFichiers sources;
  int statut;
  try {
    statut = app::Lance(arguments, std::cin, std::cout, std::cerr, sources);
  } catch (const std::bad_alloc&) {
    std::cerr << "tabrin-analyse : mémoire épuisée\n";
    return 2;
  }
  // A read error of standard input ends it like its end: not a success.
  if (std::ferror(stdin)) {
    std::cerr << "tabrin-analyse : erreur de lecture de l'entrée standard\n";
    return 2;
  }
  return statut;
}
