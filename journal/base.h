#ifndef JOURNAL_BASE_H_
#define JOURNAL_BASE_H_

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace journal {

// A failure of SQLite: its result code (extended) and its message.
class ESqlite : public std::runtime_error {
 public:
  ESqlite(int code, const std::string& message)
      : std::runtime_error(message), code_(code) {}
  int Code() const { return code_; }
  // The primary code (SQLITE_BUSY, SQLITE_CORRUPT, ...).
  int Primaire() const { return code_ & 0xFF; }

 private:
  int code_;
};

// One open SQLite connection; closes it on destruction. Single-threaded.
class TBase {
 public:
  // Opens chemin for reading and writing, creating it when creer. Throws
  // ESqlite.
  TBase(const std::string& chemin, bool creer);
  ~TBase();
  TBase(const TBase&) = delete;
  TBase& operator=(const TBase&) = delete;

  sqlite3* Poignee() const { return base_; }
  // Runs one or more statements without results. Throws ESqlite.
  void Execute(const char* sql);
  // The integer of the first column of the first row of sql, or defaut.
  int64_t Entier(const char* sql, int64_t defaut = 0);
  // Throws ESqlite with the connection's last error for code.
  [[noreturn]] void Echoue(int code) const;

 private:
  sqlite3* base_ = nullptr;
};

// One prepared statement of a TBase, which must outlive it. Single-threaded.
class TRequete {
 public:
  TRequete(TBase& base, std::string_view sql);
  ~TRequete();
  TRequete(const TRequete&) = delete;
  TRequete& operator=(const TRequete&) = delete;

  // Parameters are numbered from 1; the text is copied by SQLite.
  TRequete& Lie(int i, int64_t valeur);
  TRequete& Lie(int i, double valeur);
  TRequete& Lie(int i, std::string_view texte);

  // Runs one step: true while a row is there. Throws ESqlite.
  bool Pas();
  // Runs to the end, ignoring rows.
  void Execute() {
    while (Pas()) {
    }
  }
  // Ready to run again, parameters kept.
  void Recommence();

  // Columns of the current row, from 0.
  int64_t Entier(int i) const;
  double Reel(int i) const;
  std::string Texte(int i) const;

 private:
  TBase& base_;
  sqlite3_stmt* requete_ = nullptr;
};

}  // namespace journal

#endif  // JOURNAL_BASE_H_
