/*
 * Reads the folders of lexicon sources into one TSources, checking each record as it comes.
 * LitSources drives a TLecteur: LitDossier turns a folder into split lines, then the method for
 * that kind of record checks them and stores the good ones in sources. A bad record is reported to
 * the shared TFautes and skipped, so one run reports the faults of many lines. Order matters:
 * Greek entries look up paradigms already read, and Lexique takes its meanings from the map that
 * Sens filled, before SensOrphelins warns of what is left there.
 */
#include "compilateur/sources.h"

#include <algorithm>
#include <cstdlib>
#include <exception>
#include <iterator>

#include "compilateur/causes.h"
#include "compilateur/source.h"
#include "lexique/cp1252.h"
#include "lexique/erreurs.h"
#include "lexique/fichier.h"
#include "lexique/modeles.h"
#include "morpho/Ulistes.h"
#include "morpho/flexions.h"
#include "morpho/masques.h"

namespace compilateur {

namespace fs = std::filesystem;

// The fields of a TLigne are in Windows-1252 but messages are UTF-8, so a caller that quotes a
// field converts it first with Utf8DeCp1252.
void TFautes::Erreur(const TLigne& l, const std::string& message_utf8) {
  messages_ << l.fichier << ":" << l.numero << ": " << message_utf8 << "\n";
  ++nombre_;
}

void TFautes::Erreur(const std::string& chemin, const std::string& message_utf8) {
  messages_ << chemin << ": " << message_utf8 << "\n";
  ++nombre_;
}

// Leaves nombre_ alone, so a run with warnings but no faults still has a Compte of 0.
void TFautes::Avertissement(const TLigne& l, const std::string& message_utf8) {
  messages_ << l.fichier << ":" << l.numero << ": avertissement : " << message_utf8 << "\n";
}

// Scans the whole table on the first call for a pair (m, r) and keeps the result, even an empty
// one. Desinences must therefore be complete before the first call: an ending added later would
// not show for a pair already asked for. The reference returned stays valid while other pairs are
// added, since a std::map does not move its elements.
const std::vector<std::pair<std::string, uint32_t>>& TSources::DesinencesDe(int m, int r) const {
  auto [place, nouvelle] = desinences_de_.try_emplace({m, r});
  if (nouvelle)
    for (const auto& [cle, lectures] : Desinences)
      for (const lexique::TDef& d : lectures)
        if (d.Modele == m && d.Radical == r)
          place->second.emplace_back(std::string(cle.rbegin(), cle.rend()), d.Morpho);
  return place->second;
}

// Only readings with the superlative bit go through ConsonneDoublee; the other endings are joined
// to the radical unchecked. An empty radical is not refused here, so a caller that may have one
// tests for it.
std::vector<std::pair<std::string, uint32_t>> TSources::FormesSur(
    const std::string& radical, int m, int r) const {
  std::vector<std::pair<std::string, uint32_t>> formes;
  for (const auto& [des, code] : DesinencesDe(m, r))
    if (!(code & morpho::masques::kSuperlatif) ||
        morpho::ConsonneDoublee(radical, des))
      formes.emplace_back(radical + des, code);
  return formes;
}

// Reads the text from left to right, taking at each word the longest term that fits and adding its
// mask to the code. Blanks between terms are skipped, however many there are.
std::optional<uint32_t> Lecture(const TLigne& l, const std::string& texte, TFautes& fautes) {
  // Built and sorted once, on the first call, then shared by the later ones.
  static const std::vector<std::pair<std::string, uint32_t>> termes = [] {
    std::vector<std::pair<std::string, uint32_t>> t;
    // The term at index k of a table gets the mask at bit + k, so the order of the terms in each
    // table must follow the order of the bits in Masques.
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
    // The supine has a mask of its own instead of a place in one of the groups above.
    t.emplace_back(morpho::TermeSupin, morpho::kMasqueSupin);
    // Longest first, so "futur antérieur" wins over "futur".
    std::sort(t.begin(), t.end(),
              [](const auto& a, const auto& b) { return a.first.size() > b.first.size(); });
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
      // The term must be followed by a blank or the end of the text, so that "futur" is not found
      // at the start of a longer word. Near the end of the text, compare sees only the characters
      // left and a longer term simply differs.
      if (texte.compare(i, terme.size(), terme) == 0 &&
          (i + terme.size() == texte.size() || texte[i + terme.size()] == ' ')) {
        // Masks are joined with OR: the order of the terms does not matter, a repeated term
        // changes nothing, and two cases in one text set both bits.
        code |= masque;
        i += terme.size();
        trouve = true;
        break;
      }
    }
    if (!trouve) {
      // For the last word fin is npos; fin - i is then still larger than what is left, and substr
      // stops at the end of the text.
      const size_t fin = texte.find(' ', i);
      fautes.Erreur(l, "terme inconnu : «" + lexique::Utf8DeCp1252(texte.substr(i, fin - i)) + "»");
      return std::nullopt;
    }
  }
  // An empty or blank text gives 0, not nullopt. Lacunes refuses that value itself; the other
  // callers accept it.
  return code;
}

namespace {

// The blank at the end is part of the mark: a meaning counts as provisional only if it starts with
// these exact characters.
constexpr std::string_view kProvisoire = "(provisoire) ";

// Reads the folders into a TSources, one kind of record after the other.
class TLecteur {
 public:
  TLecteur(const TOptions& options, TFautes& fautes) : options_(options), fautes_(fautes) {}

  // The lines of the .txt files of dossier, in file name order, each split
  // at TAB into nb_champs fields; comments (#) and empty lines skipped. With
  // sans_doublons, a line given twice (same fields, in any of the files) is
  // an error naming both places.
  std::vector<TLigne> LitDossier(const fs::path& dossier, size_t nb_champs,
                                 bool facultatif = false, bool sans_doublons = false) {
    std::vector<TLigne> lignes;
    // Declared outside the loop over the files, so a line repeated in another file of the folder
    // is found too.
    std::map<std::vector<std::string>, std::pair<std::string, int>> vues;
    for (const fs::path& f : Fichiers(dossier, facultatif)) {
      std::string contenu;
      if (!Lit(f, contenu)) continue;
      for (TLigneSource& source : LitSource(contenu)) {
        // Made before the checks so that a fault of any kind can name the file and line.
        TLigne l{f.string(), source.Numero, {}};
        if (!source.Faute.empty()) {
          fautes_.Erreur(l, source.Faute);
          continue;
        }
        if (!Decoupe(source.Texte, nb_champs, l)) continue;
        if (sans_doublons) {
          // The first of two equal lines is kept, and a third is reported against that first one.
          // Lines that differ in a single field are not duplicates here.
          const auto [deja, nouvelle] = vues.try_emplace(l.champs, l.fichier, l.numero);
          if (!nouvelle) {
            fautes_.Erreur(l, "ligne en double : déjà donnée en " + deja->second.first + ":" +
                                  std::to_string(deja->second.second));
            continue;
          }
        }
        lignes.push_back(std::move(l));
      }
    }
    return lignes;
  }

  // A number returned from here is used unchecked as an index into kModeles and morpho::Modeles,
  // so a negative one must stop here.
  std::optional<int> Modele(const TLigne& l, const std::string& nom) {
    if (const int32_t m = lexique::NumeroDuModele(nom); m >= 0) return m;
    fautes_.Erreur(l, "modèle inconnu : " + lexique::Utf8DeCp1252(nom));
    return std::nullopt;
  }

  void Desinences(const std::vector<TLigne>& lignes);
  void Sens(const std::vector<TLigne>& lignes);
  void Lexique(const std::vector<TLigne>& lignes);
  void Irreguliers(const std::vector<TLigne>& lignes);
  void Exclusions(const std::vector<TLigne>& lignes);
  void Lacunes(const std::vector<TLigne>& lignes);
  void ParadigmesGrecs(const std::vector<TLigne>& lignes);
  void EntreesGrecques(const std::vector<TLigne>& lignes);
  void ChiffresRomains(const std::vector<TLigne>& lignes, const fs::path& dossier);
  void SensOrphelins();

  TSources sources;

 private:
  // The names *.txt in dossier, in name order, whatever they name (Lit
  // refuses what is not a regular file); none when an optional folder is
  // absent.
  std::vector<fs::path> Fichiers(const fs::path& dossier, bool facultatif) {
    std::vector<fs::path> fichiers;
    std::error_code ec;
    // With ec set, the state of the folder is unknown rather than absent: the code goes on to the
    // iterator, whose failure is reported as an unreadable folder with its cause. This holds for
    // optional folders too.
    if (!fs::exists(dossier, ec) && !ec) {
      if (!facultatif) fautes_.Erreur(dossier.string(), "dossier absent");
      return fichiers;
    }
    // The increment that takes ec reports a failure there instead of throwing, and the test of ec
    // ends the loop.
    for (fs::directory_iterator it(dossier, ec), fin; !ec && it != fin; it.increment(ec))
      if (it->path().extension() == ".txt") fichiers.push_back(it->path());
    // A listing that fails halfway is dropped whole, so that no part of a folder is taken for all
    // of it.
    if (ec) {
      fautes_.Erreur(dossier.string(), "dossier illisible (" + Cause(ec.value()) + ")");
      return {};
    }
    // A directory is listed in no set order. Sorting makes the order of the records, and so that
    // of the readings and of the meanings taken by SensDe, the same on each machine.
    std::sort(fichiers.begin(), fichiers.end());
    return fichiers;
  }

  // The bytes of a source file; false, with a fault that gives the cause,
  // when it is not a regular file (a FIFO or a device is not opened), a
  // link to nothing, too large or unreadable.
  bool Lit(const fs::path& f, std::string& contenu) {
    std::error_code ec;
    // symlink_status looks at the link itself and exists at its target, so both together single
    // out a dangling link, which gets a clearer message than a failed opening.
    if (fs::is_symlink(fs::symlink_status(f, ec)) && !fs::exists(f, ec) && !ec) {
      fautes_.Erreur(f.string(), "lien symbolique vers un fichier absent");
      return false;
    }
    try {
      contenu = lexique::LitFichier(f.string());
      return true;
    } catch (const lexique::EOuverture& e) {
      const std::string cause = e.Cause().empty() ? e.what() : e.Cause();
      fautes_.Erreur(f.string(), "fichier illisible (" + lexique::Utf8DeCp1252(cause) + ")");
    } catch (const std::exception& e) {
      fautes_.Erreur(f.string(), "fichier illisible (" + lexique::Utf8DeCp1252(e.what()) + ")");
    }
    return false;
  }

  // Splits a record at TAB into l.champs; false (a fault, or a comment or
  // an empty line) when it is not a record of nb_champs fields.
  bool Decoupe(const std::string& texte, size_t nb_champs, TLigne& l) {
    // Only a # in the first column makes a comment; after a blank it is part of a record.
    if (texte.empty() || texte[0] == '#') return false;
    size_t debut = 0;
    // Empty fields are kept, and n tabs give n + 1 fields: "a TAB TAB b" gives "a", "" and "b",
    // and a tab at the end adds an empty last field.
    for (;;) {
      const size_t tab = texte.find('\t', debut);
      l.champs.push_back(
          texte.substr(debut, tab == std::string::npos ? std::string::npos : tab - debut));
      if (tab == std::string::npos) break;
      debut = tab + 1;
    }
    if (l.champs.size() == nb_champs) return true;
    fautes_.Erreur(l, std::to_string(nb_champs) + " champs attendus (séparés par une tabulation), " +
                          std::to_string(l.champs.size()) + " trouvés");
    return false;
  }

  // The meaning of a lexique/ record: the next one of sens/ for its
  // headword and model, if any, with the line it came from.
  std::pair<std::string, std::optional<TLigne>> SensDe(const TLigne& l, int m) {
    auto francais = sens_.find({l.champs[0], m});
    if (francais == sens_.end() || francais->second.empty()) return {l.champs[5], std::nullopt};
    // Copied before the erase below, which destroys the element.
    std::pair<std::string, std::optional<TLigne>> sens{francais->second.front().second,
                                                       francais->second.front().first};
    francais->second.erase(francais->second.begin());
    return sens;
  }

  // Whether the radical lists of a lexique/ record suit its model.
  bool RadicauxAdmis(const TLigne& l, int m) {
    const std::string& radicaux = l.champs[3];
    const std::string& supins = l.champs[4];
    const lexique::TModele& modele = lexique::kModeles[static_cast<size_t>(m)];
    if (!radicaux.empty() && modele.Index == lexique::TIndexDeRadicaux::Aucun) {
      fautes_.Erreur(l, "le modèle " + std::string(modele.Nom) + " n'utilise pas de liste de radicaux");
      return false;
    }
    // (manus: indexed, but the analyser rebuilds the headword from radical 1)
    if (!radicaux.empty() && modele.Index == lexique::TIndexDeRadicaux::Radices &&
        modele.Radical != lexique::TRadicalDuModele::Radices) {
      fautes_.Erreur(l, "le modèle " + std::string(modele.Nom) +
                            " refait sa vedette sur le radical (vedette moins «" + std::string(modele.Fin) +
                            "») : ses radicaux listés ne donneraient aucune forme");
      return false;
    }
    if (!supins.empty() && modele.Index != lexique::TIndexDeRadicaux::ParfaitsEtSupins) {
      fautes_.Erreur(l, "seuls les verbes ont des radicaux de supin");
      return false;
    }
    return true;
  }

  // Held by reference: the options and the faults must outlive the reader.
  const TOptions& options_;
  TFautes& fautes_;

  // (headword, model) -> the meanings of sens/ not yet taken, with their line
  std::map<std::pair<std::string, int>, std::vector<std::pair<TLigne, std::string>>> sens_;
};

void TLecteur::Desinences(const std::vector<TLigne>& lignes) {
  std::set<std::tuple<int, std::string, int, uint32_t>> vues;
  for (const TLigne& l : lignes) {
    // The model and the reading are both looked up before either is tested, so that a line wrong
    // in both gives two messages at once.
    const auto m = Modele(l, l.champs[0]);
    const std::string& des = l.champs[1];
    const auto code = Lecture(l, l.champs[3], fautes_);
    if (!m || !code) continue;
    if (des.empty() || std::any_of(des.begin(), des.end(), [](char c) { return c == ' '; })) {
      fautes_.Erreur(l, "désinence vide ou avec un blanc");
      continue;
    }
    if (l.champs[2] != "1" && l.champs[2] != "2" && l.champs[2] != "3") {
      fautes_.Erreur(l, "radical 1, 2 ou 3 attendu");
      continue;
    }
    // The digit was checked above, so the subtraction gives 1, 2 or 3.
    const int radical = l.champs[2][0] - '0';
    const lexique::TModele& modele = lexique::kModeles[static_cast<size_t>(*m)];
    if (modele.Radical == lexique::TRadicalDuModele::Aucun) {
      fautes_.Erreur(l, "le modèle " + std::string(modele.Nom) + " n'a pas de désinences");
      continue;
    }
    if (radical != 1 && modele.Index != lexique::TIndexDeRadicaux::ParfaitsEtSupins) {
      fautes_.Erreur(l, "seuls les verbes ont des radicaux 2 et 3");
      continue;
    }
    // The key includes the reading: one ending may come back for the same model and radical with
    // another code, but not with the same one, even if its terms are written in another order.
    if (!vues.emplace(*m, des, radical, *code).second) {
      fautes_.Erreur(l, "désinence donnée deux fois");
      continue;
    }
    // The key is the ending reversed: "orum" is filed under "muro", and DesinencesDe turns it
    // back. Readings of one ending from several models gather under the same key.
    sources.Desinences[std::string(des.rbegin(), des.rend())].emplace_back(*m, radical, *code);
  }
}

void TLecteur::Sens(const std::vector<TLigne>& lignes) {
  for (const TLigne& l : lignes) {
    const auto m = Modele(l, l.champs[1]);
    if (!m) continue;
    if (l.champs[2].empty()) {
      fautes_.Erreur(l, "sens vide");
      continue;
    }
    // Whether the headword exists is not known yet; what Lexique leaves in this map is reported by
    // SensOrphelins.
    sens_[{l.champs[0], *m}].emplace_back(l, l.champs[2]);
  }
}

void TLecteur::Lexique(const std::vector<TLigne>& lignes) {
  for (const TLigne& l : lignes) {
    const std::string& vedette = l.champs[0];
    const auto m = Modele(l, l.champs[1]);
    if (!m) continue;
    // Taken before the other checks, so that a record refused below still uses up its meaning.
    // Otherwise the next record of the same headword and model would get the wrong one, or the
    // meaning would be reported as an orphan as well.
    auto [sens, ligne_sens] = SensDe(l, *m);
    // Stays -1 for "-", an entry without a gender.
    int genre = -1;
    if (l.champs[2] == "m") genre = 0;
    else if (l.champs[2] == "f") genre = 1;
    else if (l.champs[2] == "n") genre = 2;
    else if (l.champs[2] != "-") {
      fautes_.Erreur(l, "genre m, f, n ou - attendu");
      continue;
    }
    if (vedette.empty()) {
      fautes_.Erreur(l, "vedette vide");
      continue;
    }
    if (!RadicauxAdmis(l, *m)) continue;
    // Tests the meaning finally chosen: a provisional sixth field is not counted once sens/
    // supplies a real meaning.
    if (sens.rfind(kProvisoire, 0) == 0) {
      ++sources.Provisoires;
      if (options_.SansProvisoire) {
        fautes_.Erreur(l, "sens provisoire : écrire le sens français");
        continue;
      }
    }
    if (sens.empty()) {
      fautes_.Erreur(l, "sens vide");
      continue;
    }
    // The values follow the order of the fields of TEntree. The model is given twice, as modele,
    // which a pass may change, and as origine, which keeps the model of the sources.
    sources.Entrees.push_back({l, ligne_sens, vedette, *m, genre, l.champs[3], l.champs[4], sens,
                               false, {}, *m, false, false, {}});
  }
}

void TLecteur::Irreguliers(const std::vector<TLigne>& lignes) {
  for (const TLigne& l : lignes) {
    const auto m = Modele(l, l.champs[2]);
    const auto code = Lecture(l, l.champs[3], fautes_);
    if (!m || !code) continue;
    if (l.champs[0].empty()) {
      fautes_.Erreur(l, "forme vide");
      continue;
    }
    // The lemma is not looked up here, since the lexicon is read later; ConstruitTables reports
    // one that is absent.
    sources.Irreguliers.push_back({l, l.champs[0], l.champs[1], *m, *code});
    // A set without the reading: a form listed with two readings for one lemma and model is there
    // once.
    sources.Listees.emplace(l.champs[0], l.champs[1], *m);
  }
}

// Readings that an entry's model would give and that it must not have:
// "forme TAB lemme TAB modele" (a rare imperative, vocative or participle
// that would hide a frequent invariable word in the drill).
void TLecteur::Exclusions(const std::vector<TLigne>& lignes) {
  for (const TLigne& l : lignes) {
    const auto m = Modele(l, l.champs[2]);
    if (!m) continue;
    if (l.champs[0].empty() || l.champs[1].empty()) {
      fautes_.Erreur(l, "forme ou lemme vide");
      continue;
    }
    // Keyed by lemma, then model, though the form comes first in the line.
    sources.Exclusions[{l.champs[1], *m}].push_back({l, l.champs[0]});
  }
}

// Cells of its model that a word lacks: "vedette TAB modele TAB lecture"
// (possum has no imperative; fio no passive).
void TLecteur::Lacunes(const std::vector<TLigne>& lignes) {
  for (const TLigne& l : lignes) {
    const auto m = Modele(l, l.champs[1]);
    const auto code = Lecture(l, l.champs[2], fautes_);
    if (!m || !code) continue;
    // A code of 0 names no cell, so there would be nothing to take away.
    if (l.champs[0].empty() || *code == 0) {
      fautes_.Erreur(l, "vedette ou lecture vide");
      continue;
    }
    sources.Lacunes[{l.champs[0], *m}].push_back({l, *code});
  }
}

// Greek declensions: "paradigme TAB désinence TAB lecture" (grec/paradigmes,
// the nominative first) and "vedette TAB modele TAB paradigme" (grec/entrees).
void TLecteur::ParadigmesGrecs(const std::vector<TLigne>& lignes) {
  for (const TLigne& l : lignes) {
    const auto code = Lecture(l, l.champs[2], fautes_);
    if (!code) continue;
    if (l.champs[0].empty() || l.champs[1].empty()) {
      fautes_.Erreur(l, "paradigme ou désinence vide");
      continue;
    }
    // Endings keep the order of the lines, so the nominative comes first because the file puts it
    // there.
    sources.ParadigmesGrecs[l.champs[0]].emplace_back(l.champs[1], *code);
  }
}

void TLecteur::EntreesGrecques(const std::vector<TLigne>& lignes) {
  for (const TLigne& l : lignes) {
    const auto m = Modele(l, l.champs[1]);
    if (!m) continue;
    // Needs ParadigmesGrecs to have run. A paradigm whose lines were all refused is unknown here
    // too.
    if (!sources.ParadigmesGrecs.count(l.champs[2])) {
      fautes_.Erreur(l, "paradigme grec inconnu : " + lexique::Utf8DeCp1252(l.champs[2]));
      continue;
    }
    sources.EntreesGrecques.push_back({l, l.champs[0], *m, l.champs[2]});
  }
}

// The digits of the Roman numerals: "lettre TAB valeur", one line for each of
// the seven values. A folder that gives none is no fault: the lexicon then
// has no numerals.
void TLecteur::ChiffresRomains(const std::vector<TLigne>& lignes, const fs::path& dossier) {
  static constexpr int kValeurs[] = {1, 5, 10, 50, 100, 500, 1000};
  // One slot for each value, zeroed by the vector, so a lettre of 0 marks a slot not yet filled.
  std::vector<TChiffre> chiffres(std::size(kValeurs));
  int lus = 0;
  for (const TLigne& l : lignes) {
    const std::string& lettre = l.champs[0];
    const auto valeur = std::find(std::begin(kValeurs), std::end(kValeurs),
                                  std::atoi(l.champs[1].c_str()));
    if (lettre.size() != 1 || lettre[0] < 'a' || lettre[0] > 'z') {
      fautes_.Erreur(l, "chiffre romain : une lettre minuscule attendue");
      continue;
    }
    // atoi stops at the first character that is not a digit and accepts leading zeros, so the
    // value is written back and compared: "05" and "5x" both give 5, but neither equals "5". The
    // test for the end comes first because that iterator must not be read.
    if (valeur == std::end(kValeurs) || std::to_string(*valeur) != l.champs[1]) {
      fautes_.Erreur(l, "chiffre romain : valeur 1, 5, 10, 50, 100, 500 ou 1000 attendue");
      continue;
    }
    // The position in kValeurs is the slot: 50 goes to index 3, whatever the order of the lines.
    TChiffre& c = chiffres[static_cast<size_t>(valeur - std::begin(kValeurs))];
    if (c.lettre != 0) {
      fautes_.Erreur(l, "chiffre romain : valeur déjà donnée en " + c.ligne.fichier + ":" +
                            std::to_string(c.ligne.numero));
      continue;
    }
    c = {l, lettre[0], *valeur};
    ++lus;
  }
  // Also reached when each line was refused, in which case the faults are already written.
  if (lus == 0) return;
  // Numerals are all or nothing: with six good lines out of seven, this fault is added and
  // ChiffresRomains stays empty.
  if (lus != static_cast<int>(std::size(kValeurs))) {
    fautes_.Erreur(dossier.string(), "chiffres romains : les sept valeurs sont attendues");
    return;
  }
  sources.ChiffresRomains = std::move(chiffres);
}

// Meanings of sens/ that no entry took (the entry was renamed or dropped).
void TLecteur::SensOrphelins() {
  for (const auto& [cle, reste] : sens_)
    for (const auto& [ligne, sens] : reste)
      fautes_.Avertissement(ligne, "aucune entrée «" + lexique::Utf8DeCp1252(cle.first) +
                                       "» du modèle " + morpho::Modeles[cle.second] +
                                       " pour ce sens");
}

}  // namespace

TSources LitSources(const fs::path& donnees, const TOptions& options, TFautes& fautes) {
  std::error_code ec;
  if (!fs::is_directory(donnees, ec)) {
    fautes.Erreur(donnees.string(), fs::exists(donnees, ec) ? "n'est pas un dossier"
                                                            : "dossier des sources absent");
    // The result is empty, and only the count in fautes tells this from sources that hold nothing.
    return {};
  }
  TLecteur l(options, fautes);
  // No check for repeated lines is asked for here, because Desinences makes a stricter one on the
  // decoded reading.
  l.Desinences(l.LitDossier(donnees / "desinences", 4));
  l.Irreguliers(l.LitDossier(donnees / "irreguliers", 4, false, true));
  l.Exclusions(l.LitDossier(donnees / "exclusions", 3, true));
  l.Lacunes(l.LitDossier(donnees / "lacunes", 3, true, true));
  l.ParadigmesGrecs(l.LitDossier(donnees / "grec" / "paradigmes", 3, true));
  l.EntreesGrecques(l.LitDossier(donnees / "grec" / "entrees", 3, true));
  l.ChiffresRomains(l.LitDossier(donnees / "chiffres", 2, true, true), donnees / "chiffres");
  // Equal lines are allowed here: each is one more meaning waiting for an entry.
  l.Sens(l.LitDossier(donnees / "sens", 3, true));
  l.Lexique(l.LitDossier(donnees / "lexique", 6, false, true));
  l.SensOrphelins();
  // A member is not moved by a plain return as a local variable is; without std::move the whole of
  // the sources would be copied.
  return std::move(l.sources);
}

}  // namespace compilateur
