// The lexicon compiler: reads the sources, runs the passes that turn them
// into the three lexical tables, and tells what it did.

#include "compilateur/compilateur.h"

#include <cstdio>
#include <sstream>

#include "compilateur/chiffres.h"
#include "compilateur/adverbes.h"
#include "compilateur/compilation.h"
#include "compilateur/composes.h"
#include "compilateur/defectifs.h"
#include "compilateur/derivees.h"
#include "compilateur/exclusions.h"
#include "compilateur/grec.h"
#include "compilateur/homographes.h"
#include "compilateur/pluriels.h"
#include "compilateur/renvois.h"
#include "compilateur/sources.h"
#include "compilateur/tables.h"
#include "compilateur/variantes.h"
#include "lexique/modeles.h"
#include "morpho/Ulistes.h"
#include "morpho/listes_de_mots.h"

namespace compilateur {

namespace fs = std::filesystem;

namespace {

// Runs passe until a run finds nothing more; the counts add up.
TCompte JusquAStable(TCompte (*passe)(TCompilation&), TCompilation& c) {
  TCompte total = passe(c);
  int n = total.Nombre;
  while (n > 0) {
    n = passe(c).Nombre;
    total.Nombre += n;
  }
  return total;
}

// Adds the word lists of options.Listes to the lexicon; counts the lists
// that could not be read, each told on messages.
int AjouteListes(const TOptions& options, lexique::TLexique& lexique, std::ostream& messages) {
  int illisibles = 0;
  for (const std::string& prefixe : options.Listes) {
    for (int m = 0; m < lexique::kNombreDeModeles; ++m) {
      const std::string chemin = prefixe + morpho::Modeles[m] + ".txt";
      if (!fs::exists(chemin)) continue;
      try {
        morpho::ChargeAPartirDe(lexique, prefixe, m);
      } catch (const std::exception&) {
        messages << chemin << ": liste de mots illisible\n";
        ++illisibles;
      }
    }
  }
  return illisibles;
}

}  // namespace

// The passes, in the order they must run. Each adds irregular forms in
// turn, and the order of a form's readings in the file is the order they
// were added in: the order is part of the output, not only of the logic.
lexique::TTablesLexicales Compile(const fs::path& donnees, const TOptions& options,
                                  TBilan& bilan, std::ostream& messages) {
  TFautes fautes(messages);
  TSources sources = LitSources(donnees, options, fautes);
  bilan.Note({sources.Provisoires, " ({} sens provisoires)"});
  TCompilation c(options, fautes, std::move(sources));
  // First: the plural headwords take their final keys, which the other
  // passes find entries by.
  bilan.Note(CleDesPluriels(c));
  // Before the merge of homographs, so that the dropped singulars are not
  // merged; repeated, since a reference to a dropped singular becomes a
  // reference to its citation only after the run that dropped it.
  bilan.Note(JusquAStable(PlurielsCites, c));
  // Before the variants are derived: only the entry kept has variants.
  bilan.Note(FusionneHomographes(c));
  // Before exclusions: a variant takes its radicals from its origin as the
  // sources give them.
  if (!options.SansVariantesDerivees) bilan.Note(DeriveVariantes(c));
  // Before every pass that spells out radicals: an excluded form must not
  // be spelled out, and an entry may change model here.
  bilan.Note(AppliqueExclusions(c));
  // Its forms come after those the exclusions spell out and before the
  // homographs' (the order of readings in the file); it reads radicals
  // whether still listed or already spelled out.
  bilan.Note(AjouteFormesGrecques(c));
  // Before DeplieHomographes: a plural entry's radicals give plural
  // readings only, not those of its model.
  PlurielsSeuls(c);
  bilan.Note(DeplieHomographes(c));
  // On the radicals DeplieHomographes leaves listed.
  bilan.Note(DeplieUneTerminaison(c));
  // Needs the final keys and references of the citations.
  bilan.Note(DeplieCitations(c));
  // Needs the citations as DeplieCitations leaves them (an impersonal gives
  // its forms to its citation); before the radicals are final.
  bilan.Note(RetireLesLacunes(c));
  // On the final forms of fio and of the pronominal adjectives (uter).
  bilan.Note(AjoutePassifsEnFio(c));
  bilan.Note(AjouteFormesEnCumque(c));
  // Last of the passes on entries: the radicals still listed are final.
  RadicauxDeLaVedette(c);
  // On the adjectives' final radicals.
  bilan.Note(AjouteDegresDesAdverbes(c));
  // On the final entries and forms, which it must not read into: a
  // numeral spelled like a word of the lexicon is left to that word.
  bilan.Note(AjouteChiffresRomains(c));
  TOrigines origines;
  std::unique_ptr<lexique::TLexique> lexique = ConstruitLexique(c, origines);
  // On the lexicon: references name its keys.
  bilan.Note(ResoutRenvois(c, *lexique, origines));
  // After everything that spreads an entry's forms to others (merges,
  // citations, spelled-out paradigms): these forms are the entry's own.
  bilan.Note(AjouteFormesDeduites(c));
  lexique::TTablesLexicales tables = ConstruitTables(c, std::move(lexique));
  const int listes_illisibles = AjouteListes(options, *tables.Lexique, messages);
  bilan.Erreurs = fautes.Compte() + listes_illisibles;
  bilan.Variantes = ListeDesVariantes(c);
  return tables;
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
             (d.Fin.empty() ? std::string("-") : std::string(d.Fin)) + '\t' + radical + '\t' + index + '\t' + code + '\n';
  }
  return table;
}

std::string Resume(const lexique::TTablesLexicales& tables, const TBilan& b) {
  std::ostringstream s;
  s << "tabrin-lex : " << tables.Lexique->Compte() << " entrées, " << tables.ListeDes->Compte()
    << " désinences, " << tables.ListeIrreg->Compte() << " formes irrégulières";
  for (const TCompte& c : b.Comptes) {
    if (c.Nombre <= 0) continue;
    const size_t place = c.Clause.find("{}");
    s << c.Clause.substr(0, place) << c.Nombre << c.Clause.substr(place + 2);
  }
  return s.str();
}

}  // namespace compilateur
