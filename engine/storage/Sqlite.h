#pragma once
// A thin RAII layer over SQLite. Errors are thrown as ov::sql::Error with SQLite's message.
#include <sqlite3.h>

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace ov::sql {

struct Error : std::runtime_error {
  explicit Error(const std::string& what, int code = SQLITE_ERROR) : std::runtime_error(what), code(code) {}
  // SQLite's primary result code (SQLITE_CORRUPT, SQLITE_FULL, ...).
  int code;
  // Damage in the file itself, as opposed to a passing failure (a full disk, an I/O error, no
  // permission, a busy or read-only file) that says nothing about the file's content.
  bool isDamage() const { return code == SQLITE_CORRUPT || code == SQLITE_NOTADB; }
};

class Statement;

class Database {
 public:
  Database() = default;
  // Opens (and by default creates) the file; throws on failure.
  explicit Database(const std::string& path, bool create = true, bool readOnly = false);
  ~Database();
  // Opens the file for reading only, as it is: in a read-only folder, where SQLite cannot make
  // the side files a WAL-mode file needs, the file alone is read (SQLite's immutable mode).
  // Throws on failure (damage with its code).
  static Database readAsItIs(const std::string& path);
  Database(Database&& o) noexcept : path(std::move(o.path)), db_(o.db_) { o.db_ = nullptr; }
  Database& operator=(Database&& o) noexcept;
  Database(const Database&) = delete;
  Database& operator=(const Database&) = delete;

  bool isOpen() const { return db_ != nullptr; }
  void close();
  // Runs one or more statements without results.
  void exec(const std::string& sql);
  // Rows changed by the last statement.
  int changes() const;
  Statement prepare(const std::string& sql);
  // "ok" when PRAGMA quick_check passes.
  bool quickCheck();
  // What PRAGMA quick_check (whole: integrity_check, which also reads every index against its
  // table) reports first, "ok" when the file is sound; throws Error (with SQLite's code) when the
  // check cannot run, as on a full disk or a file that is no database.
  std::string check(bool whole = false);
  // Damage in the indexes alone passes the quick check and leaves look-ups wrong (a key found
  // missing and written twice): the whole check finds it, and the indexes are rebuilt from the
  // rows (REINDEX). True when they were rebuilt, false when the file was whole; throws a damage
  // Error when it is still not whole (rows that break a unique index cannot be indexed again).
  bool repairIndexes();
  // A copy of the whole database at dest through SQLite's online backup, written beside it
  // and renamed into place, so dest is always a whole copy. Throws on failure.
  void backupTo(const std::string& dest);
  sqlite3* raw() const { return db_; }
  std::string path;

 private:
  sqlite3* db_ = nullptr;
};

// One transaction: begun at construction, rolled back at destruction unless committed.
class Transaction {
 public:
  explicit Transaction(Database& db);
  ~Transaction();
  Transaction(const Transaction&) = delete;
  Transaction& operator=(const Transaction&) = delete;
  void commit();

 private:
  Database* db_;
};

// The test-only kill switch: with ORCHAVA_TEST_KILL_AT_COMMIT=k in the environment the process
// ends (exit status 137, no clean-up) as its k-th write transaction is about to commit, so
// crash tests can stop a run at every write; with ORCHAVA_TEST_LOG_COMMITS=1 each commit's
// number and file go to standard error. Unset, they cost nothing.
std::int64_t commitsSoFar();
// Write transactions committed to the file at this path so far in this process (for benchmarks).
std::int64_t commitsTo(const std::string& path);

class Statement {
 public:
  Statement(sqlite3* db, const std::string& sql);
  ~Statement();
  Statement(Statement&& o) noexcept : st_(o.st_), db_(o.db_) { o.st_ = nullptr; }
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;

  Statement& bind(int i, std::int64_t v);
  Statement& bind(int i, int v) { return bind(i, std::int64_t(v)); }
  Statement& bind(int i, double v);
  Statement& bind(int i, const std::string& v);
  Statement& bind(int i, const char* v) { return bind(i, std::string(v)); }
  Statement& bindBlob(int i, const std::vector<unsigned char>& v);
  Statement& bindNull(int i);
  // True while a row is available.
  bool step();
  void reset();
  int columnCount() const;
  std::string columnName(int i) const;
  bool isNull(int i) const;
  std::int64_t getInt64(int i) const;
  int getInt(int i) const { return int(getInt64(i)); }
  double getDouble(int i) const;
  std::string getText(int i) const;
  std::vector<unsigned char> getBlob(int i) const;

 private:
  sqlite3_stmt* st_ = nullptr;
  sqlite3* db_ = nullptr;
};

// SQLite's own text-literal quoting: 'it''s'.
std::string quote(const std::string& text);

}  // namespace ov::sql
