/*
 * Wraps an SQLite connection and its statements, turning the failures checked here into ESqlite. A
 * statement is prepared on an open connection, bound, stepped, then read column by column. It
 * keeps a reference to the connection, which supplies its error messages.
 */
#include "journal/base.h"

#include <sqlite3.h>

namespace journal {

TBase::TBase(const std::string& chemin, bool creer) {
  const int drapeaux = SQLITE_OPEN_READWRITE | (creer ? SQLITE_OPEN_CREATE : 0) |
                       SQLITE_OPEN_NOMUTEX;
  const int code = sqlite3_open_v2(chemin.c_str(), &base_, drapeaux, nullptr);
  if (code != SQLITE_OK) {
    // SQLite usually leaves a handle even when opening fails, so its message is copied before the
    // close frees it. The destructor does not run when a constructor throws.
    const std::string message = base_ ? sqlite3_errmsg(base_) : sqlite3_errstr(code);
    sqlite3_close(base_);
    base_ = nullptr;
    throw ESqlite(code, message);
  }
  // Later codes carry detail above the low byte: 517 is 2 * 256 + 5, and Primaire() gives 5.
  sqlite3_extended_result_codes(base_, 1);
}

TBase::~TBase() { sqlite3_close(base_); }

void TBase::Echoue(int code) const {
  throw ESqlite(code, base_ ? sqlite3_errmsg(base_) : sqlite3_errstr(code));
}

void TBase::Execute(const char* sql) {
  const int code = sqlite3_exec(base_, sql, nullptr, nullptr, nullptr);
  if (code != SQLITE_OK) Echoue(code);
}

// A NULL in an existing row gives 0, not defaut.
int64_t TBase::Entier(const char* sql, int64_t defaut) {
  TRequete requete(*this, sql);
  return requete.Pas() ? requete.Entier(0) : defaut;
}

TRequete::TRequete(TBase& base, std::string_view sql) : base_(base) {
  const int code = sqlite3_prepare_v2(base.Poignee(), sql.data(),
                                      static_cast<int>(sql.size()), &requete_, nullptr);
  if (code != SQLITE_OK) base.Echoue(code);
}

TRequete::~TRequete() { sqlite3_finalize(requete_); }

TRequete& TRequete::Lie(int i, int64_t valeur) {
  const int code = sqlite3_bind_int64(requete_, i, valeur);
  if (code != SQLITE_OK) base_.Echoue(code);
  return *this;
}

TRequete& TRequete::Lie(int i, double valeur) {
  const int code = sqlite3_bind_double(requete_, i, valeur);
  if (code != SQLITE_OK) base_.Echoue(code);
  return *this;
}

TRequete& TRequete::Lie(int i, std::string_view texte) {
  const int code = sqlite3_bind_text64(requete_, i, texte.data(), texte.size(),
                                       SQLITE_TRANSIENT, SQLITE_UTF8);
  if (code != SQLITE_OK) base_.Echoue(code);
  return *this;
}

bool TRequete::Pas() {
  const int code = sqlite3_step(requete_);
  if (code == SQLITE_ROW) return true;
  if (code == SQLITE_DONE) return false;
  // Reset before throwing, so that a caller who catches the error can step again.
  sqlite3_reset(requete_);
  base_.Echoue(code);
}

void TRequete::Recommence() { sqlite3_reset(requete_); }

int64_t TRequete::Entier(int i) const { return sqlite3_column_int64(requete_, i); }
double TRequete::Reel(int i) const { return sqlite3_column_double(requete_, i); }
std::string TRequete::Texte(int i) const {
  // Fetched before its length, because the fetch may convert the value to UTF-8 and change the
  // byte count. NULL becomes an empty string.
  const auto* octets = reinterpret_cast<const char*>(sqlite3_column_text(requete_, i));
  return octets ? std::string(octets, static_cast<size_t>(sqlite3_column_bytes(requete_, i)))
                : std::string();
}

}  // namespace journal
