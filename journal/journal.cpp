/*
 * Stores a reader's texts, answers, progress and review cards in one SQLite file, and keeps the
 * program running when that file fails. Ouvre checks and upgrades the file, moving a damaged one
 * away, and hands back a journal, a message, or both. Once open, each write goes through Ecrit,
 * which wraps it in a transaction, retries when the file is busy, and on a lasting failure turns
 * writing off and leaves a message for PrendsMessage. Reads outside a write swallow SQLite errors
 * and return nothing or what they have so far. An answer that carries a grade also updates its
 * card.
 */
#include "journal/journal.h"

#include <sqlite3.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <new>
#include <system_error>
#include <thread>
#include <utility>

#include "journal/base.h"
#include "journal/description.h"
#include "lexique/casse.h"
#include "lexique/cp1252.h"

namespace journal {

namespace {

// 'Tabr': marks the file as this program's journal.
constexpr int kApplication = 0x54616272;
constexpr int kAttenteMs = 10000;  // SQLite's own wait on a busy file
constexpr int kEssais = 3;         // transactions tried again after that

// Schema changes, one per version from 1 on; each brings the file from
// the version before it. Never edit one that has shipped: add the next.
constexpr const char* kMigrations[] = {
    // 1: answers, texts, progress and finished readings.
    R"(CREATE TABLE textes (
         id INTEGER PRIMARY KEY,
         empreinte TEXT NOT NULL UNIQUE,
         chemin TEXT NOT NULL,
         titre TEXT NOT NULL,
         phrases INTEGER NOT NULL,
         ouvert REAL NOT NULL);
       CREATE INDEX textes_ouvert ON textes(ouvert);
       CREATE TABLE progression (
         texte INTEGER PRIMARY KEY REFERENCES textes(id),
         phrase INTEGER NOT NULL,
         trouves TEXT NOT NULL);
       CREATE TABLE lectures (
         id INTEGER PRIMARY KEY,
         texte INTEGER NOT NULL REFERENCES textes(id),
         debut REAL NOT NULL,
         fin REAL NOT NULL,
         trouves INTEGER NOT NULL,
         reveles INTEGER NOT NULL,
         erreurs INTEGER NOT NULL,
         temps_trouves REAL NOT NULL);
       CREATE TABLE reponses (
         id INTEGER PRIMARY KEY,
         moment REAL NOT NULL,
         texte INTEGER NOT NULL REFERENCES textes(id),
         chemin TEXT NOT NULL,
         phrase INTEGER NOT NULL,
         mot INTEGER NOT NULL,
         forme TEXT NOT NULL,
         lemmes TEXT NOT NULL,
         lectures TEXT NOT NULL,
         tape TEXT NOT NULL,
         issue INTEGER NOT NULL,
         premiere INTEGER NOT NULL,
         duree REAL NOT NULL);
       CREATE INDEX reponses_moment ON reponses(moment);)",
    // 2: review cards, their review log, and answers given in review.
    R"(ALTER TABLE reponses ADD COLUMN revision INTEGER NOT NULL DEFAULT 0;
       CREATE TABLE cartes (
         id INTEGER PRIMARY KEY,
         forme TEXT NOT NULL,
         lemmes TEXT NOT NULL,
         phrase TEXT NOT NULL,
         mot INTEGER NOT NULL,
         texte INTEGER REFERENCES textes(id),
         stabilite REAL NOT NULL,
         difficulte REAL NOT NULL,
         derniere INTEGER NOT NULL,
         echeance INTEGER NOT NULL,
         revisions INTEGER NOT NULL,
         oublis INTEGER NOT NULL,
         UNIQUE (forme, lemmes));
       CREATE INDEX cartes_echeance ON cartes(echeance);
       CREATE TABLE revisions (
         id INTEGER PRIMARY KEY,
         carte INTEGER NOT NULL REFERENCES cartes(id),
         moment REAL NOT NULL,
         note INTEGER NOT NULL,
         jours INTEGER NOT NULL,
         stabilite REAL NOT NULL,
         difficulte REAL NOT NULL,
         intervalle INTEGER NOT NULL);)",
};
// A file at version n is upgraded by kMigrations[n], so the array needs exactly one entry per
// version; adding one means raising kVersion too.
static_assert(std::size(kMigrations) == TJournal::kVersion);

// The French cause of a SQLite failure (Windows-1252).
std::string CauseSqlite(const ESqlite& e) {
  switch (e.Primaire()) {
    case SQLITE_NOTADB:
      return "ce n'est pas une base SQLite";
    case SQLITE_CORRUPT:
      return "la base est corrompue";
    case SQLITE_FULL:
      return "le disque est plein";
    case SQLITE_READONLY:
      return "le fichier est en lecture seule";
    case SQLITE_CANTOPEN:
      return "il ne peut pas \xEAtre ouvert";
    case SQLITE_PERM:
    case SQLITE_AUTH:
      return "acc\xE8s refus\xE9";
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
      return "il reste occup\xE9 par un autre programme";
    case SQLITE_IOERR:
      // The literal is split after \xE9 because the e that follows is a hexadecimal digit and
      // would be read as part of the escape.
      return "erreur d'entr\xE9" "e-sortie (" + std::string(e.what()) + ")";
    case SQLITE_NOMEM:
      return "m\xE9moire insuffisante";
    default:
      return e.what();
  }
}

std::string CauseErrno(int erreur) {
  switch (erreur) {
    case EACCES:
    case EPERM:
      return "acc\xE8s refus\xE9";
    case EROFS:
      return "le syst\xE8me de fichiers est en lecture seule";
    case ENOSPC:
      return "le disque est plein";
    case ENOTDIR:
      return "un \xE9l\xE9ment du chemin n'est pas un dossier";
    case ENAMETOOLONG:
      return "le chemin est trop long";
    default:
      return std::strerror(erreur);
  }
}

// Decides whether Ouvre moves the file away: these two codes blame its contents, while the others,
// such as a full disk, leave it where it is.
bool EstEndommage(const ESqlite& e) {
  return e.Primaire() == SQLITE_NOTADB || e.Primaire() == SQLITE_CORRUPT;
}

// Why a journal file is not to be used as it is: damaged (set aside) or
// unusable (the drill goes on without it).
struct EEndommage {
  std::string Cause;
};
struct EInutilisable {
  std::string Cause;
};

std::string SansEnregistrer(const std::string& chemin, const std::string& cause) {
  return "Le journal " + chemin + " ne peut pas \xEAtre \xE9" "crit (" + cause +
         ") : l'exercice continue sans enregistrer les r\xE9ponses.";
}

bool Existe(const std::string& chemin) {
  struct stat etat {};
  return ::lstat(chemin.c_str(), &etat) == 0;
}

// Brings base up to kVersion. Throws EEndommage, EInutilisable or ESqlite.
void Prepare(TBase& base) {
  sqlite3_busy_timeout(base.Poignee(), kAttenteMs);
  // Nothing is changed before the file is known to be a journal.
  const int64_t application = base.Entier("PRAGMA application_id");
  int64_t version = base.Entier("PRAGMA user_version");
  if (application != 0 && application != kApplication)
    throw EEndommage{"c'est la base d'un autre programme"};
  if (application == 0 &&
      base.Entier("SELECT count(*) FROM sqlite_schema") != 0)
    throw EEndommage{"c'est la base d'un autre programme"};
  // Not thrown as damage, since Ouvre would then move a good journal away and start an empty one.
  if (version > TJournal::kVersion)
    throw EInutilisable{"il vient d'une version plus r\xE9" "cente de Tabrin"};
  // These run before BEGIN: inside a transaction SQLite does not switch to WAL and ignores a
  // change of foreign_keys.
  base.Execute("PRAGMA journal_mode=WAL");
  base.Execute("PRAGMA synchronous=FULL");
  base.Execute("PRAGMA foreign_keys=ON");
  // Each step in a transaction of its own; a write at the least, so that a
  // file that cannot be written is known now.
  do {
    base.Execute("BEGIN IMMEDIATE");
    try {
      if (version < TJournal::kVersion) {
        base.Execute(kMigrations[version]);
        ++version;
      }
      base.Execute(("PRAGMA user_version=" + std::to_string(version)).c_str());
      base.Execute(("PRAGMA application_id=" + std::to_string(kApplication)).c_str());
      base.Execute("COMMIT");
    } catch (...) {
      // Called without the wrapper so that a failed rollback is ignored and the first exception is
      // the one that goes on.
      sqlite3_exec(base.Poignee(), "ROLLBACK", nullptr, nullptr, nullptr);
      throw;
    }
  } while (version < TJournal::kVersion);
}

// {3, 7, 12} gives "3,7,12" and an empty list an empty text, which Nombres reads back as an empty
// list.
std::string Liste(const std::vector<int>& nombres) {
  std::string texte;
  for (const int n : nombres) {
    if (!texte.empty()) texte += ',';
    texte += std::to_string(n);
  }
  return texte;
}

// Undoes Liste. In "3,,7" the empty piece makes stoi throw and is dropped, giving {3, 7}; a last
// number with no comma after it runs to the end of the text.
std::vector<int> Nombres(const std::string& texte) {
  std::vector<int> nombres;
  size_t debut = 0;
  while (debut < texte.size()) {
    size_t fin = texte.find(',', debut);
    if (fin == std::string::npos) fin = texte.size();
    try {
      nombres.push_back(std::stoi(texte.substr(debut, fin - debut)));
    } catch (const std::exception&) {
      // A number that does not read is left out.
    }
    debut = fin + 1;
  }
  return nombres;
}

// The database holds UTF-8 while the program's own texts are Windows-1252: forms, sentences and
// titles are converted on the way in by Utf8 and on the way out by Systeme, paths are not.
std::string Utf8(std::string_view systeme) { return lexique::Utf8DeCp1252(systeme); }
std::string Systeme(std::string_view utf8) { return lexique::Cp1252DeUtf8(utf8); }

// Reads by column position, so it must follow the order of kColonnesCarte.
TCarte CarteDe(const TRequete& r) {
  TCarte c;
  c.Id = r.Entier(0);
  c.Forme = Systeme(r.Texte(1));
  c.Lemmes = Systeme(r.Texte(2));
  c.Phrase = Systeme(r.Texte(3));
  c.Mot = static_cast<int>(r.Entier(4));
  c.Chemin = r.Texte(5);
  c.Etat = {r.Reel(6), r.Reel(7)};
  c.Derniere = static_cast<int>(r.Entier(8));
  c.Echeance = static_cast<int>(r.Entier(9));
  c.Revisions = static_cast<int>(r.Entier(10));
  c.Oublis = static_cast<int>(r.Entier(11));
  return c;
}

// The left join keeps a card whose texte is null, with an empty path. The closing blank lets
// callers append their WHERE clause.
constexpr const char* kColonnesCarte =
    "SELECT c.id, c.forme, c.lemmes, c.phrase, c.mot, coalesce(t.chemin, ''), "
    "c.stabilite, c.difficulte, c.derniere, c.echeance, c.revisions, c.oublis "
    "FROM cartes c LEFT JOIN textes t ON t.id = c.texte ";

}  // namespace

int Jour(double moment) { return static_cast<int>(std::floor(moment)); }

// 45000.75 gives 20230315-180000: day 45000 is 15 March 2023, and 0.75 of 86400 seconds is 18
// hours.
std::string Horodatage(double moment) {
  using namespace std::chrono;
  // Date-times count days from 30 December 1899.
  const sys_days origine = sys_days(year{1899} / December / 30);
  const int jour = Jour(moment);
  const year_month_day date(origine + days{jour});
  long secondes = std::lround((moment - jour) * 86400.0);
  // In the last half second of a day rounding gives 86400, which would print as hour 24; it is
  // held at 23:59:59.
  if (secondes >= 86400) secondes = 86399;
  char texte[64];
  std::snprintf(texte, sizeof texte, "%04d%02u%02u-%02ld%02ld%02ld",
                static_cast<int>(date.year()), static_cast<unsigned>(date.month()),
                static_cast<unsigned>(date.day()), secondes / 3600,
                secondes / 60 % 60, secondes % 60);
  return texte;
}

std::string EmpreinteDe(uint64_t empreinte) {
  char texte[17];
  std::snprintf(texte, sizeof texte, "%016llx", static_cast<unsigned long long>(empreinte));
  return texte;
}

// Grades a word by how it was reached. Right at the first try is Bien; a wrong answer or a hint
// gives no grade but marks the word as touched, so a right answer after it is only Difficile; a
// revealed word is Encore. Facile is not given here. touches_ keeps its words from call to call,
// so the result depends on the order of the answers.
TNotation::TResultat TNotation::Note(const texte::TReponse& reponse) {
  const std::pair<int, int> mot{reponse.Phrase, reponse.Mot};
  const bool premiere = std::find(touches_.begin(), touches_.end(), mot) == touches_.end();
  if (premiere) touches_.push_back(mot);
  switch (reponse.Issue) {
    case texte::TIssue::Juste:
      return {premiere, premiere ? TNote::Bien : TNote::Difficile};
    case texte::TIssue::Revelee:
      return {premiere, TNote::Encore};
    case texte::TIssue::Fausse:
    case texte::TIssue::Indice:
      break;
  }
  return {premiere, std::nullopt};
}

TCodeIssue CodeDIssue(texte::TIssue issue) {
  switch (issue) {
    case texte::TIssue::Juste:
      return kIssueJuste;
    case texte::TIssue::Fausse:
      return kIssueFausse;
    case texte::TIssue::Revelee:
      return kIssueRevelee;
    case texte::TIssue::Indice:
      return kIssueIndice;
  }
  return kIssueFausse;
}

TJournal::TJournal(std::string chemin, std::unique_ptr<TBase> base)
    : chemin_(std::move(chemin)), base_(std::move(base)) {}

TJournal::~TJournal() = default;

// Tries twice at most: when the first round finds a damaged file it is renamed and the second
// starts a new one. Journal stays null on each failure, with the reason in Message; both are set
// when a new journal replaced a damaged one.
TJournal::TOuverture TJournal::Ouvre(const std::string& chemin, double maintenant) {
  TOuverture resultat;
  if (chemin.empty()) {
    resultat.Message =
        "Le journal n'a pas d'emplacement (ni XDG_DATA_HOME ni HOME ne sont "
        "d\xE9" "finis) : l'exercice continue sans enregistrer les r\xE9ponses.";
    return resultat;
  }
  std::string mis_de_cote;
  std::string cause_dommage;
  for (int tour = 0; tour < 2; ++tour) {
    try {
      struct stat etat {};
      if (::stat(chemin.c_str(), &etat) == 0) {
        if (S_ISDIR(etat.st_mode)) throw EInutilisable{"c'est un dossier"};
        if (!S_ISREG(etat.st_mode))
          throw EInutilisable{"ce n'est pas un fichier ordinaire"};
      } else if (errno == ENOENT) {
        // A bare file name has an empty parent: nothing is created and erreur stays clear.
        const std::filesystem::path dossier = std::filesystem::path(chemin).parent_path();
        std::error_code erreur;
        if (!dossier.empty()) std::filesystem::create_directories(dossier, erreur);
        if (erreur)
          throw EInutilisable{"son dossier ne peut pas \xEAtre cr\xE9\xE9 : " +
                              CauseErrno(erreur.value())};
      } else {
        throw EInutilisable{CauseErrno(errno)};
      }
      auto base = std::make_unique<TBase>(chemin, true);
      // SQLite can open a write-protected file read-only without reporting an error, so it is
      // asked here.
      if (sqlite3_db_readonly(base->Poignee(), "main") == 1)
        throw EInutilisable{"le fichier est en lecture seule"};
      Prepare(*base);
      resultat.Journal.reset(new TJournal(chemin, std::move(base)));
      if (!mis_de_cote.empty())
        resultat.Message = "Le journal " + chemin + " \xE9tait endommag\xE9 (" +
                           cause_dommage + ") : il a \xE9t\xE9 mis de c\xF4t\xE9 sous " +
                           mis_de_cote + " et un nouveau journal a \xE9t\xE9 commenc\xE9.";
      return resultat;
    } catch (const EInutilisable& e) {
      resultat.Message = SansEnregistrer(chemin, e.Cause);
      return resultat;
    } catch (const EEndommage& e) {
      cause_dommage = e.Cause;
    } catch (const ESqlite& e) {
      if (!EstEndommage(e)) {
        resultat.Message = SansEnregistrer(chemin, CauseSqlite(e));
        return resultat;
      }
      cause_dommage = CauseSqlite(e);
    } catch (const std::bad_alloc&) {
      resultat.Message = SansEnregistrer(chemin, "m\xE9moire insuffisante");
      return resultat;
    }
    if (tour > 0) break;
    // Set aside with its write-ahead log; the shared-memory index is only
    // a cache of that log.
    mis_de_cote = chemin + ".endommage-" + Horodatage(maintenant);
    // rename would silently replace a file of that name, so a second one in the same second gets
    // -2, the next -3.
    for (int n = 2; Existe(mis_de_cote); ++n)
      mis_de_cote = chemin + ".endommage-" + Horodatage(maintenant) + "-" + std::to_string(n);
    if (std::rename(chemin.c_str(), mis_de_cote.c_str()) != 0) {
      resultat.Message = "Le journal " + chemin + " est endommag\xE9 (" + cause_dommage +
                         ") et n'a pas pu \xEAtre mis de c\xF4t\xE9 (" +
                         CauseErrno(errno) +
                         ") : l'exercice continue sans enregistrer les r\xE9ponses.";
      return resultat;
    }
    // The log must keep the name of its database to be found again, and left here it would lie
    // beside the new journal under its name. The result is not checked, as there may be no log.
    std::rename((chemin + "-wal").c_str(), (mis_de_cote + "-wal").c_str());
    std::remove((chemin + "-shm").c_str());
  }
  resultat.Message = "Le journal " + chemin + " est endommag\xE9 (" + cause_dommage +
                     ") : l'exercice continue sans enregistrer les r\xE9ponses.";
  return resultat;
}

std::string TJournal::PrendsMessage() { return std::exchange(message_, {}); }

// Runs ecrit in one transaction and returns true once it is committed. ecrit may run again after a
// busy failure, so it must have no lasting effect outside the database. An ecrit that returns
// early without writing still counts as a success. Exceptions other than ESqlite and bad_alloc are
// rolled back and passed on.
template <typename F>
bool TJournal::Ecrit(F&& ecrit) {
  // After a lasting failure later writes do nothing, and the message of the first failure is not
  // overwritten.
  if (!actif_) return false;
  for (int essai = 0;; ++essai) {
    try {
      base_->Execute("BEGIN IMMEDIATE");
      try {
        ecrit();
        base_->Execute("COMMIT");
      } catch (...) {
        sqlite3_exec(base_->Poignee(), "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
      }
      return true;
    } catch (const ESqlite& e) {
      const bool occupe = e.Primaire() == SQLITE_BUSY || e.Primaire() == SQLITE_LOCKED;
      // Pauses of 20, 40 and 60 ms between attempts; the fourth busy failure is final.
      if (occupe && essai < kEssais) {
        std::this_thread::sleep_for(std::chrono::milliseconds(20 * (essai + 1)));
        continue;
      }
      actif_ = false;
      message_ = SansEnregistrer(chemin_, CauseSqlite(e));
      return false;
    } catch (const std::bad_alloc&) {
      actif_ = false;
      message_ = SansEnregistrer(chemin_, "m\xE9moire insuffisante");
      return false;
    }
  }
}

int64_t TJournal::IdTexte(std::string_view empreinte) {
  TRequete cherche(*base_, "SELECT id FROM textes WHERE empreinte = ?1");
  cherche.Lie(1, empreinte);
  if (cherche.Pas()) return cherche.Entier(0);
  return -1;
}

// Updates the row in place when the fingerprint is known, so its id and the answers, cards and
// progress that refer to it hold.
bool TJournal::OuvreTexte(const TTexteConnu& texte) {
  return Ecrit([&] {
    TRequete r(*base_,
               "INSERT INTO textes (empreinte, chemin, titre, phrases, ouvert) "
               "VALUES (?1, ?2, ?3, ?4, ?5) ON CONFLICT (empreinte) DO UPDATE SET "
               "chemin = ?2, titre = ?3, phrases = ?4, ouvert = ?5");
    r.Lie(1, texte.Empreinte).Lie(2, texte.Chemin).Lie(3, Utf8(texte.Titre));
    r.Lie(4, int64_t{texte.NbPhrases}).Lie(5, texte.Ouvert);
    r.Execute();
  });
}

bool TJournal::Enregistre(const texte::TReponse& reponse, const TCirconstances& c,
                          std::optional<TNote> note, const TFsrs& fsrs) {
  // Worked out before the transaction, so the write lock is not held meanwhile and a retry uses
  // them again.
  const std::string empreinte = EmpreinteDe(reponse.Empreinte);
  const TDescription d = DecritLectures(reponse.Lectures);
  return Ecrit([&] {
    int64_t texte = IdTexte(empreinte);
    // An unknown text gets a row with no title and 0 sentences, since the answer must refer to
    // one; TextesRecents leaves such a row out until OuvreTexte fills it in.
    if (texte < 0) {
      TRequete r(*base_,
                 "INSERT INTO textes (empreinte, chemin, titre, phrases, ouvert) "
                 "VALUES (?1, ?2, '', 0, ?3)");
      r.Lie(1, empreinte).Lie(2, reponse.Chemin).Lie(3, reponse.Quand);
      r.Execute();
      texte = sqlite3_last_insert_rowid(base_->Poignee());
    }
    TRequete r(*base_,
               "INSERT INTO reponses (moment, texte, chemin, phrase, mot, forme, "
               "lemmes, lectures, tape, issue, premiere, duree, revision) VALUES "
               "(?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11, ?12, ?13)");
    r.Lie(1, reponse.Quand).Lie(2, texte).Lie(3, reponse.Chemin);
    r.Lie(4, int64_t{reponse.Phrase}).Lie(5, int64_t{reponse.Mot});
    r.Lie(6, Utf8(reponse.Attendue)).Lie(7, Utf8(d.Lemmes)).Lie(8, d.Lectures);
    r.Lie(9, reponse.Tapee).Lie(10, int64_t{CodeDIssue(reponse.Issue)});
    // Duree is in days and stored in seconds: 0.0001 becomes 8.64.
    r.Lie(11, int64_t{c.Premiere}).Lie(12, reponse.Duree * 86400.0);
    r.Lie(13, int64_t{c.Revision});
    r.Execute();
    // In the same transaction, so that an answer and the card it changes are kept or lost
    // together.
    if (note) NoteCarte(reponse, c, texte, d.Lemmes, *note, fsrs);
  });
}

// Applies one grade to the card of this form and these lemmas, creating it if there is none, and
// logs the review. The old state is read first because the scheduler works out the new one from it
// and from the days elapsed. Runs inside the transaction of Enregistre and throws on failure.
void TJournal::NoteCarte(const texte::TReponse& reponse,
                         const TCirconstances& c, int64_t texte,
                         const std::string& lemmes_systeme, TNote note,
                         const TFsrs& fsrs) {
  // Must be the same folding as in Carte, or that lookup would miss the card.
  const std::string forme = Utf8(lexique::MinusculesAscii(reponse.Attendue));
  const std::string lemmes = Utf8(lemmes_systeme);
  const int jour = Jour(reponse.Quand);
  std::optional<TEtatMemoire> etat;
  int jours = 0;
  int64_t id = -1;
  {
    TRequete r(*base_,
               "SELECT id, stabilite, difficulte, derniere FROM cartes "
               "WHERE forme = ?1 AND lemmes = ?2");
    r.Lie(1, forme).Lie(2, lemmes);
    if (r.Pas()) {
      id = r.Entier(0);
      etat = TEtatMemoire{r.Reel(1), r.Reel(2)};
      // A clock set back would give a negative count, which Revise forbids: a last review on day
      // 45003 and an answer on 45001 count as 0 days.
      jours = std::max(0, jour - static_cast<int>(r.Entier(3)));
    }
  }
  const TFsrs::TPas pas = fsrs.Revise(etat, jours, note);
  const int64_t oubli = note == TNote::Encore ? 1 : 0;
  if (id < 0) {
    TRequete r(*base_,
               "INSERT INTO cartes (forme, lemmes, phrase, mot, texte, stabilite, "
               "difficulte, derniere, echeance, revisions, oublis) VALUES "
               "(?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, 1, ?10)");
    r.Lie(1, forme).Lie(2, lemmes).Lie(3, Utf8(c.TextePhrase));
    r.Lie(4, int64_t{reponse.Mot}).Lie(5, texte).Lie(6, pas.Etat.Stabilite);
    r.Lie(7, pas.Etat.Difficulte).Lie(8, int64_t{jour});
    // With the default settings a new card graded Bien gets 3 days, so one made on day 45000 is
    // due on 45003.
    r.Lie(9, int64_t{jour + pas.Intervalle}).Lie(10, oubli);
    r.Execute();
    id = sqlite3_last_insert_rowid(base_->Poignee());
  } else if (c.Revision) {
    // Reviewed in the sentence it was last met in, which stays its own.
    TRequete r(*base_,
               "UPDATE cartes SET stabilite = ?2, difficulte = ?3, derniere = ?4, "
               "echeance = ?5, revisions = revisions + 1, oublis = oublis + ?6 "
               "WHERE id = ?1");
    r.Lie(1, id).Lie(2, pas.Etat.Stabilite).Lie(3, pas.Etat.Difficulte);
    r.Lie(4, int64_t{jour}).Lie(5, int64_t{jour + pas.Intervalle}).Lie(6, oubli);
    r.Execute();
  } else {
    // Met outside a review, the card moves to the new sentence, so the word index and the text
    // must change with it.
    TRequete r(*base_,
               "UPDATE cartes SET phrase = ?2, mot = ?3, texte = ?4, stabilite = ?5, "
               "difficulte = ?6, derniere = ?7, echeance = ?8, "
               "revisions = revisions + 1, oublis = oublis + ?9 WHERE id = ?1");
    r.Lie(1, id).Lie(2, Utf8(c.TextePhrase)).Lie(3, int64_t{reponse.Mot});
    r.Lie(4, texte).Lie(5, pas.Etat.Stabilite).Lie(6, pas.Etat.Difficulte);
    r.Lie(7, int64_t{jour}).Lie(8, int64_t{jour + pas.Intervalle}).Lie(9, oubli);
    r.Execute();
  }
  // One row per grade: jours is the gap before this review, while the stability, difficulty and
  // interval are those after it.
  TRequete r(*base_,
             "INSERT INTO revisions (carte, moment, note, jours, stabilite, "
             "difficulte, intervalle) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7)");
  r.Lie(1, id).Lie(2, reponse.Quand).Lie(3, int64_t{static_cast<int>(note)});
  r.Lie(4, int64_t{jours}).Lie(5, pas.Etat.Stabilite).Lie(6, pas.Etat.Difficulte);
  r.Lie(7, int64_t{pas.Intervalle});
  r.Execute();
}

// An unknown text, a text without progress and a failed read all give nullopt; a failed read does
// not turn writing off.
std::optional<TProgression> TJournal::Progression(std::string_view empreinte) {
  try {
    TRequete r(*base_,
               "SELECT p.phrase, p.trouves FROM progression p JOIN textes t "
               "ON t.id = p.texte WHERE t.empreinte = ?1");
    r.Lie(1, empreinte);
    if (!r.Pas()) return std::nullopt;
    return TProgression{static_cast<int>(r.Entier(0)), Nombres(r.Texte(1))};
  } catch (const ESqlite&) {
    return std::nullopt;
  }
}

bool TJournal::EcritProgression(std::string_view empreinte, const TProgression& p) {
  return Ecrit([&] {
    const int64_t texte = IdTexte(empreinte);
    // The transaction then commits empty, so the caller gets true though nothing was stored.
    if (texte < 0) return;
    TRequete r(*base_,
               "INSERT INTO progression (texte, phrase, trouves) VALUES (?1, ?2, ?3) "
               "ON CONFLICT (texte) DO UPDATE SET phrase = ?2, trouves = ?3");
    r.Lie(1, texte).Lie(2, int64_t{p.Phrase}).Lie(3, Liste(p.Trouves));
    r.Execute();
  });
}

// Deletes only the progress: the answers, finished readings and cards remain. Having nothing to
// delete is not a failure.
bool TJournal::Recommence(std::string_view empreinte) {
  return Ecrit([&] {
    TRequete r(*base_,
               "DELETE FROM progression WHERE texte = "
               "(SELECT id FROM textes WHERE empreinte = ?1)");
    r.Lie(1, empreinte);
    r.Execute();
  });
}

bool TJournal::FinitLecture(std::string_view empreinte, const TLectureFinie& l) {
  return Ecrit([&] {
    const int64_t texte = IdTexte(empreinte);
    if (texte < 0) return;
    TRequete r(*base_,
               "INSERT INTO lectures (texte, debut, fin, trouves, reveles, erreurs, "
               "temps_trouves) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7)");
    r.Lie(1, texte).Lie(2, l.Debut).Lie(3, l.Fin).Lie(4, int64_t{l.Trouves});
    r.Lie(5, int64_t{l.Reveles}).Lie(6, int64_t{l.Erreurs}).Lie(7, l.TempsTrouves);
    r.Execute();
    // In the same transaction as the insertion, so a finished reading does not remain in progress
    // beside its record.
    TRequete efface(*base_, "DELETE FROM progression WHERE texte = ?1");
    efface.Lie(1, texte);
    efface.Execute();
  });
}

std::vector<TLectureFinie> TJournal::Lectures(std::string_view empreinte) {
  std::vector<TLectureFinie> lectures;
  try {
    TRequete r(*base_,
               "SELECT l.debut, l.fin, l.trouves, l.reveles, l.erreurs, "
               "l.temps_trouves FROM lectures l JOIN textes t ON t.id = l.texte "
               "WHERE t.empreinte = ?1 ORDER BY l.fin");
    r.Lie(1, empreinte);
    // A failure midway ends the loop, and the readings got so far are returned.
    while (r.Pas())
      lectures.push_back({r.Reel(0), r.Reel(1), static_cast<int>(r.Entier(2)),
                          static_cast<int>(r.Entier(3)), static_cast<int>(r.Entier(4)),
                          r.Reel(5)});
  } catch (const ESqlite&) {
  }
  return lectures;
}

std::vector<TTexteConnu> TJournal::TextesRecents(int n) {
  std::vector<TTexteConnu> textes;
  try {
    // Rows that Enregistre made for an unopened text have 0 sentences and are left out.
    TRequete r(*base_,
               "SELECT empreinte, chemin, titre, phrases, ouvert FROM textes "
               "WHERE phrases > 0 ORDER BY ouvert DESC LIMIT ?1");
    r.Lie(1, int64_t{n});
    while (r.Pas())
      textes.push_back({r.Texte(0), r.Texte(1), Systeme(r.Texte(2)),
                        static_cast<int>(r.Entier(3)), r.Reel(4)});
  } catch (const ESqlite&) {
  }
  return textes;
}

std::vector<TCarte> TJournal::CartesDues(int jour, int n) {
  std::vector<TCarte> cartes;
  try {
    // The longest overdue come first; the id settles ties, so the order is the same from one call
    // to the next.
    TRequete r(*base_, std::string(kColonnesCarte) +
                           "WHERE c.echeance <= ?1 ORDER BY c.echeance, c.id LIMIT ?2");
    r.Lie(1, int64_t{jour}).Lie(2, int64_t{n});
    while (r.Pas()) cartes.push_back(CarteDe(r));
  } catch (const ESqlite&) {
  }
  return cartes;
}

int TJournal::NombreDeCartesDues(int jour) {
  try {
    // Same condition as CartesDues but without its limit, so the count can exceed the cards
    // returned there.
    TRequete r(*base_, "SELECT count(*) FROM cartes WHERE echeance <= ?1");
    r.Lie(1, int64_t{jour});
    return r.Pas() ? static_cast<int>(r.Entier(0)) : 0;
  } catch (const ESqlite&) {
    return 0;
  }
}

std::optional<TCarte> TJournal::Carte(std::string_view forme, std::string_view lemmes) {
  try {
    TRequete r(*base_, std::string(kColonnesCarte) +
                           "WHERE c.forme = ?1 AND c.lemmes = ?2");
    r.Lie(1, Utf8(lexique::MinusculesAscii(forme))).Lie(2, Utf8(lemmes));
    if (r.Pas()) return CarteDe(r);
  } catch (const ESqlite&) {
  }
  return std::nullopt;
}

}  // namespace journal
