/*
 * Turns the journal's answers and cards into figures by day, week and category, and exports the
 * answers as CSV. Statistiques runs one SQL query per figure on the journal's connection; the day
 * and week helpers first lay out zeroed slots, then add each grouped row to the slot its day
 * selects, so days without rows still show. PlusFaibles works on figures already read and touches
 * no database. ExporteCsv streams rows straight from its query to the output.
 */
#include "journal/statistiques.h"

#include <algorithm>
#include <map>
#include <ostream>
#include <tuple>

#include "journal/base.h"
#include "journal/journal.h"
#include "lexique/UDes.h"
#include "lexique/cp1252.h"
#include "morpho/dictionnaire.h"

namespace journal {

namespace {

// Day 2 (1 January 1900) was a Monday.
int Lundi(int jour) {
  // Division in C++ rounds toward zero, so negative offsets are shifted by 6 to round down. Day 10
  // gives 8 / 7 = 1, Monday 9; day 1 gives (-1 - 6) / 7 = -1, Monday -5.
  const int decale = jour - 2;
  const int semaine = decale >= 0 ? decale / 7 : (decale - 6) / 7;
  return semaine * 7 + 2;
}

// Weaker first: a lower rate of right first answers, then more of them.
bool PlusFaible(const TPointFaible& a, const TPointFaible& b) {
  // a.Justes / a.Premieres < b.Justes / b.Premieres
  const long long gauche = 1LL * a.Justes * b.Premieres;
  // Cross products compare the rates without division or rounding, and 1LL widens them past int.
  // For 1 of 2 against 2 of 4 both sides are 4, so the tie goes to the one with 4 answers.
  const long long droite = 1LL * b.Justes * a.Premieres;
  if (gauche != droite) return gauche < droite;
  return a.Premieres > b.Premieres;
}

void ParJour(TBase& base, int aujourdhui, TStatistiques& s) {
  // One slot per day in order, so a day's index is its distance from premier: with today 100,
  // premier is 71 and day 73 is slot 2.
  const int premier = aujourdhui - kJoursMontres + 1;
  for (int j = premier; j <= aujourdhui; ++j) s.ParJour.push_back({j, 0, 0, 0});
  TRequete r(base,
             "SELECT CAST(moment AS INTEGER) AS j, issue, count(*) FROM reponses "
             "WHERE moment >= ?1 AND moment < ?2 GROUP BY j, issue");
  // The upper bound is excluded and set to tomorrow, which takes in answers given at any hour of
  // today.
  r.Lie(1, static_cast<double>(premier)).Lie(2, static_cast<double>(aujourdhui + 1));
  while (r.Pas()) {
    const int j = static_cast<int>(r.Entier(0));
    if (j < premier || j > aujourdhui) continue;
    TJourReponses& jour = s.ParJour[static_cast<size_t>(j - premier)];
    const int n = static_cast<int>(r.Entier(2));
    switch (r.Entier(1)) {
      case kIssueJuste:
        jour.Justes += n;
        break;
      case kIssueFausse:
        jour.Fausses += n;
        break;
      case kIssueRevelee:
        jour.Revelees += n;
        break;
      default: break;  // a hint
    }
  }
}

void ParSemaine(TBase& base, int aujourdhui, int semaines, TStatistiques& s) {
  // Starting on a Monday makes every slot a whole week. With today 10 and 2 weeks, premier is 9 -
  // 7 = 2; day 12 would belong to Monday 9, slot 1.
  const int premier = Lundi(aujourdhui) - 7 * (semaines - 1);
  for (int i = 0; i < semaines; ++i) s.ParSemaine.push_back({premier + 7 * i, 0, 0});
  TRequete r(
      base,
      "SELECT CAST(moment AS INTEGER) AS j, count(*), sum(issue = ?3) "
      "FROM reponses WHERE premiere = 1 AND moment >= ?1 AND moment < ?2 "
      "GROUP BY j");
  r.Lie(1, static_cast<double>(premier)).Lie(2, static_cast<double>(aujourdhui + 1));
  // In SQLite a comparison yields 1 or 0, so the sum over issue = ?3 counts the right answers.
  r.Lie(3, int64_t{kIssueJuste});
  while (r.Pas()) {
    const int j = static_cast<int>(r.Entier(0));
    const int i = (Lundi(j) - premier) / 7;
    if (i < 0 || i >= semaines) continue;
    s.ParSemaine[static_cast<size_t>(i)].Premieres += static_cast<int>(r.Entier(1));
    s.ParSemaine[static_cast<size_t>(i)].Justes += static_cast<int>(r.Entier(2));
  }
}

void Dues(TBase& base, int aujourdhui, TStatistiques& s) {
  for (int j = 0; j < kJoursMontres; ++j) s.Dues.push_back({aujourdhui + j, 0});
  TRequete r(base,
             "SELECT max(echeance, ?1) AS j, count(*) FROM cartes "
             "WHERE echeance < ?2 GROUP BY j");
  // The two-argument max is SQLite's scalar one: it lifts overdue days to today before grouping.
  // With today 100, a card due on 95 lands in slot 0, one due on 103 in slot 3, and one due on 130
  // is left out.
  r.Lie(1, int64_t{aujourdhui}).Lie(2, int64_t{aujourdhui + kJoursMontres});
  while (r.Pas()) {
    const int j = static_cast<int>(r.Entier(0)) - aujourdhui;
    if (j >= 0 && j < kJoursMontres)
      s.Dues[static_cast<size_t>(j)].Cartes += static_cast<int>(r.Entier(1));
  }
}

void PointsFaibles(TBase& base, TStatistiques& s) {
  std::map<std::tuple<int, std::string>, TPointFaible> points;
  // Grouped by their readings first: far fewer distinct readings than
  // answers.
  TRequete r(base,
             "SELECT lectures, count(*), sum(issue = ?1) FROM reponses "
             "WHERE premiere = 1 GROUP BY lectures");
  // Only first answers are read, so later tries on the same word do not change a rate.
  r.Lie(1, int64_t{kIssueJuste});
  while (r.Pas()) {
    const int n = static_cast<int>(r.Entier(1));
    const int justes = static_cast<int>(r.Entier(2));
    for (TCategorie& c : CategoriesDe(r.Texte(0))) {
      // The same category can come from many distinct readings; the axis and label key gathers
      // them in one entry, created at zero on first sight.
      auto [it, nouveau] = points.try_emplace(
          std::make_tuple(static_cast<int>(c.Axe), c.Libelle), TPointFaible{c, 0, 0});
      it->second.Premieres += n;
      it->second.Justes += justes;
    }
  }
  // The map is walked by axis, then label, and the sort is stable, so categories equal in rate and
  // count stay in label order. Its values are moved out, so the map must not be read after this.
  for (auto& [cle, point] : points)
    s.PointsFaibles[static_cast<size_t>(point.Categorie.Axe)].push_back(std::move(point));
  for (auto& liste : s.PointsFaibles)
    std::stable_sort(liste.begin(), liste.end(), PlusFaible);
}

}  // namespace

TStatistiques Statistiques(TJournal& journal, int aujourdhui, int semaines) {
  TStatistiques s;
  try {
    TBase& base = journal.Base();
    ParJour(base, aujourdhui, s);
    ParSemaine(base, aujourdhui, semaines, s);
    Dues(base, aujourdhui, s);
    PointsFaibles(base, s);
    // This total counts every row, hints included, so it can exceed the sum of the daily figures.
    s.Reponses = static_cast<int>(base.Entier("SELECT count(*) FROM reponses"));
    s.Cartes = static_cast<int>(base.Entier("SELECT count(*) FROM cartes"));
  } catch (const ESqlite&) {
    // A fresh object is returned because s may be partly filled when a query throws.
    return TStatistiques{};
  }
  return s;
}

std::vector<TPointFaible> PlusFaibles(const TStatistiques& s, int n, int minimum) {
  // With minimum 5, a category at 0 of 4 is left out for too few answers and one at 5 of 5 for
  // having no error, while 3 of 5 stays. The cut to n comes after sorting all axes together.
  std::vector<TPointFaible> tous;
  for (const auto& liste : s.PointsFaibles)
    for (const TPointFaible& p : liste)
      if (p.Premieres >= minimum && p.Justes < p.Premieres) tous.push_back(p);
  std::stable_sort(tous.begin(), tous.end(), PlusFaible);
  if (static_cast<int>(tous.size()) > n) tous.resize(static_cast<size_t>(n));
  return tous;
}

namespace {

// The apostrophe goes in before the quoting test, so it ends up inside the quotes: =a;b becomes
// "'=a;b". An inner quote is doubled, a"b giving "a""b".
std::string Champ(std::string texte) {
  if (!texte.empty() && (texte[0] == '=' || texte[0] == '+' || texte[0] == '-' ||
                         texte[0] == '@' || texte[0] == '\t' || texte[0] == '\r'))
    texte.insert(texte.begin(), '\'');
  if (texte.find_first_of(";\"\r\n") == std::string::npos) return texte;
  std::string cite = "\"";
  for (const char c : texte) {
    if (c == '"') cite += '"';
    cite += c;
  }
  return cite + "\"";
}

// "AAAA-MM-JJ HH:MM:SS" of a date-time.
std::string DateLisible(double moment) {
  // Offset 8 is the hyphen and is skipped: 20240305-142530 becomes 2024-03-05 14:25:30.
  const std::string h = Horodatage(moment);  // AAAAMMJJ-HHMMSS
  return h.substr(0, 4) + "-" + h.substr(4, 2) + "-" + h.substr(6, 2) + " " +
         h.substr(9, 2) + ":" + h.substr(11, 2) + ":" + h.substr(13, 2);
}

// The French description of each reading of lectures, as the help pane
// words it, joined by " / ".
std::string Descriptions(const std::string& lectures) {
  std::string texte;
  // Readings without a description are skipped before the separator is added, so none is left
  // dangling. The text is joined in code page 1252 and converted to UTF-8 once, at the end.
  for (const TCode& c : CodesDe(lectures)) {
    const std::string description = morpho::Description(lexique::TDef(c.Modele, 0, c.Morpho));
    if (description.empty()) continue;
    if (!texte.empty()) texte += " / ";
    texte += description;
  }
  return lexique::Utf8DeCp1252(texte);
}

// The outcome of code issue as the export writes it (UTF-8).
const char* NomDIssue(int64_t issue) {
  switch (issue) {
    case kIssueJuste:
      return "juste";
    case kIssueFausse:
      return "fausse";
    case kIssueRevelee:
      // The literal is split because a hex escape takes every hex digit that follows, and the
      // final "e" is one.
      return "r\xC3\xA9v\xC3\xA9l\xC3\xA9"
             "e";
    case kIssueIndice:
      return "indice";
    default:
      return "?";
  }
}

}  // namespace

int ExporteCsv(TJournal& journal, std::ostream& sortie) {
  // From here a failed write throws instead of passing silently; the setting stays on the caller's
  // stream after the return.
  sortie.exceptions(std::ios_base::failbit | std::ios_base::badbit);
  sortie << "\xEF\xBB\xBF"
         << "date;texte;phrase;mot;forme;lemmes;lectures;r\xC3\xA9ponse;issue;"
            "premi\xC3\xA8re;dur\xC3\xA9" "e (s);r\xC3\xA9vision\r\n";
  TRequete r(journal.Base(),
             "SELECT moment, chemin, phrase, mot, forme, lemmes, lectures, tape, "
             "issue, premiere, duree, revision FROM reponses ORDER BY moment, id");
  int n = 0;
  while (r.Pas()) {
    const int64_t issue = r.Entier(8);
    char duree[32];
    // One decimal, then a decimal comma: 12.34 is written 12,3. The comma needs no quoting, since
    // fields are separated by semicolons.
    std::snprintf(duree, sizeof duree, "%.1f", r.Reel(10));
    std::string virgule = duree;
    std::replace(virgule.begin(), virgule.end(), '.', ',');
    // The fields must follow the order of the header row. Sentence and word are stored from 0 and
    // shown from 1.
    sortie << DateLisible(r.Reel(0)) << ';' << Champ(r.Texte(1)) << ';'
           << r.Entier(2) + 1 << ';' << r.Entier(3) + 1 << ';'
           << Champ(r.Texte(4)) << ';' << Champ(r.Texte(5)) << ';'
           << Champ(Descriptions(r.Texte(6))) << ';' << Champ(r.Texte(7)) << ';'
           << NomDIssue(issue) << ';' << (r.Entier(9) ? "oui" : "non") << ';'
           << virgule << ';' << (r.Entier(11) ? "oui" : "non") << "\r\n";
    ++n;
  }
  // Flushing before the return lets an error on buffered rows throw rather than be hidden behind a
  // count.
  sortie.flush();
  return n;
}

}  // namespace journal
