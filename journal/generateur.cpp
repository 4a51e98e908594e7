/*
 * Builds a journal database from random draws. The old file is removed, the journal's own opening
 * code creates the schema, then texts, answers and cards go in within a single transaction, in
 * that order because the later rows refer to the texts. One random engine is passed through the
 * steps, so adding or moving a draw changes the values drawn after it. Form numbers tie the tables
 * together: the same number gives the same form and lemma names in answers and cards.
 */
#include "journal/generateur.h"

#include <cstdio>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include "journal/base.h"
#include "journal/journal.h"
#include "lexique/modeles.h"
#include "morpho/Ulistes.h"

namespace journal {

namespace {

// Also the range of text ids: in a new file the rows get ids 1 to 60, which the answers and cards
// draw from.
constexpr int kTextes = 60;
constexpr int kFormes = 40000;

// The models of a part of speech, in model number order.
std::vector<int32_t> ModelesDe(lexique::TCategorie categorie) {
  std::vector<int32_t> modeles;
  for (int32_t m = 0; m < lexique::kNombreDeModeles; ++m)
    if (lexique::CategorieDe(m) == categorie) modeles.push_back(m);
  return modeles;
}

// A reading code of a noun, an adjective or a verb, as "model:code": a
// case, number and gender (and a degree for an adjective), or a person,
// number, tense, mood (indicative or subjunctive) and voice.
std::string LectureAuHasard(std::mt19937& alea) {
  static const std::vector<int32_t> noms = ModelesDe(lexique::kNom),
                                    adjectifs = ModelesDe(lexique::kAdjectif),
                                    verbes = ModelesDe(lexique::kVerbe);
  std::uniform_int_distribution<int> sorte(0, 2);
  // One bit drawn among nombre neighbours starting at premier: with premier 3 and nombre 2 it
  // gives 8 or 16.
  auto bit = [&alea](int premier, size_t nombre) {
    return uint32_t{1} << (premier + std::uniform_int_distribution<int>(
                                         0, static_cast<int>(nombre) - 1)(alea));
  };
  // The list must not be empty, or the upper bound of the draw would be -1.
  auto modele = [&alea](const std::vector<int32_t>& modeles) {
    return std::to_string(modeles[static_cast<size_t>(std::uniform_int_distribution<int>(
        0, static_cast<int>(modeles.size()) - 1)(alea))]);
  };
  using namespace morpho;
  switch (sorte(alea)) {
    case 0:
      return modele(noms) + ":" +
             std::to_string(bit(kBitCas, Cas.size()) | bit(kBitNombres, Nombres.size()) |
                            bit(kBitGenres, Genres.size()));
    case 1:
      return modele(adjectifs) + ":" +
             std::to_string(bit(kBitCas, Cas.size()) | bit(kBitNombres, Nombres.size()) |
                            bit(kBitGenres, Genres.size()) | bit(kBitDegres, Degres.size()));
    default:
      return modele(verbes) + ":" +
             std::to_string(bit(kBitPersonnes, Personnes.size()) |
                            bit(kBitNombres, Nombres.size()) | bit(kBitTemps, Temps.size()) |
                            bit(kBitModes, 2) | bit(kBitVoix, Voix.size()));
  }
}

void GenereTextes(TBase& base, int aujourdhui) {
  TRequete t(base,
             "INSERT INTO textes (empreinte, chemin, titre, phrases, ouvert) "
             "VALUES (?1, ?2, ?3, ?4, ?5)");
  for (int i = 0; i < kTextes; ++i) {
    // Sixteen hexadecimal digits and the final null; the tenth text gets 000000000000000a.
    char empreinte[17];
    std::snprintf(empreinte, sizeof empreinte, "%016x", i + 1);
    t.Lie(1, std::string_view(empreinte)).Lie(2, "/textes/texte-" + std::to_string(i) + ".txt");
    t.Lie(3, "texte " + std::to_string(i)).Lie(4, int64_t{40});
    // Text 0 was opened today at noon and each next one a day earlier, so no two tie for recency.
    t.Lie(5, static_cast<double>(aujourdhui - i) + 0.5);
    t.Execute();
    t.Recommence();
  }
}

void GenereReponses(TBase& base, int reponses, int aujourdhui, int annee,
                    const std::vector<std::string>& lectures, std::mt19937& alea) {
  TRequete r(base,
             "INSERT INTO reponses (moment, texte, chemin, phrase, mot, forme, "
             "lemmes, lectures, tape, issue, premiere, duree, revision) VALUES "
             "(?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11, ?12, ?13)");
  std::uniform_real_distribution<double> moment(0, annee);
  std::uniform_int_distribution<int> texte(1, kTextes), phrase(0, 39), mot(0, 15),
      forme(0, kFormes - 1), issue(0, 99);
  for (int i = 0; i < reponses; ++i) {
    const int f = forme(alea);
    const int tirage = issue(alea);
    // Of the values 0 to 99, 0 to 69 are right, 70 to 87 wrong, 88 to 96 revealed and 97 to 99
    // hints.
    const TCodeIssue resultat = tirage < 70   ? kIssueJuste
                                : tirage < 88 ? kIssueFausse
                                : tirage < 97 ? kIssueRevelee
                                              : kIssueIndice;
    const int t = texte(alea);
    // With aujourdhui 45000 and annee 365, moments fall after 44636 and up to 45001, the end of
    // the current day.
    r.Lie(1, aujourdhui + 1 - moment(alea)).Lie(2, int64_t{t});
    // Ids start at 1 but the file names at 0.
    r.Lie(3, "/textes/texte-" + std::to_string(t - 1) + ".txt");
    r.Lie(4, int64_t{phrase(alea)}).Lie(5, int64_t{mot(alea)});
    // Six forms in a row share a lemma: forms 12 to 17 have lemme2.
    r.Lie(6, "forme" + std::to_string(f)).Lie(7, "lemme" + std::to_string(f / 6));
    r.Lie(8, lectures[static_cast<size_t>(f)]);
    r.Lie(9, resultat == kIssueJuste ? "forme" + std::to_string(f) : "autre");
    r.Lie(10, int64_t{resultat}).Lie(11, int64_t{i % 3 != 0});
    r.Lie(12, 2.0 + (i % 17)).Lie(13, int64_t{i % 5 == 0});
    r.Execute();
    r.Recommence();
  }
}

void GenereCartes(TBase& base, int cartes, int aujourdhui, std::mt19937& alea) {
  TRequete c(base,
             "INSERT INTO cartes (forme, lemmes, phrase, mot, texte, stabilite, "
             "difficulte, derniere, echeance, revisions, oublis) VALUES "
             "(?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11)");
  std::uniform_int_distribution<int> echeance(-30, 60), texte(1, kTextes);
  std::uniform_real_distribution<double> stabilite(0.2, 200), difficulte(1, 10);
  for (int i = 0; i < cartes; ++i) {
    const int e = aujourdhui + echeance(alea);
    // Numbering by i keeps each pair of form and lemma unique, as the table demands.
    c.Lie(1, "forme" + std::to_string(i)).Lie(2, "lemme" + std::to_string(i / 6));
    c.Lie(3, "Puella rosam forme" + std::to_string(i) + " amat");
    // Word 2, counted from 0, is the form put into the sentence above.
    c.Lie(4, int64_t{2}).Lie(5, int64_t{texte(alea)});
    c.Lie(6, stabilite(alea)).Lie(7, difficulte(alea)).Lie(8, int64_t{e - 10});
    c.Lie(9, int64_t{e}).Lie(10, int64_t{1 + i % 7}).Lie(11, int64_t{i % 3});
    c.Execute();
    c.Recommence();
  }
}

}  // namespace

void GenereJournal(const std::string& chemin, int reponses, int cartes, int aujourdhui,
                   uint32_t graine, int annee) {
  // SQLite would take a leftover write-ahead log for that of the new file, so it goes too; a file
  // that is not there is no error here.
  std::remove(chemin.c_str());
  std::remove((chemin + "-wal").c_str());
  std::remove((chemin + "-shm").c_str());
  TJournal::TOuverture ouverture = TJournal::Ouvre(chemin, aujourdhui);
  if (!ouverture.Journal) throw std::runtime_error(ouverture.Message);
  TBase& base = ouverture.Journal->Base();
  std::mt19937 alea(graine);
  std::vector<std::string> lectures;
  for (int i = 0; i < kFormes; ++i) {
    std::string l = LectureAuHasard(alea);
    // A quarter of the forms are ambiguous.
    if (i % 4 == 0) l.append(" ").append(LectureAuHasard(alea));
    lectures.push_back(std::move(l));
  }
  // One transaction for all the rows: committing each alone would force a disk sync per row, and a
  // failure midway leaves none of them.
  base.Execute("BEGIN");
  GenereTextes(base, aujourdhui);
  GenereReponses(base, reponses, aujourdhui, annee, lectures, alea);
  GenereCartes(base, cartes, aujourdhui, alea);
  base.Execute("COMMIT");
}

}  // namespace journal
