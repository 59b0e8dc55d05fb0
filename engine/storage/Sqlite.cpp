/*
 * Wraps SQLite's C handles and result codes in scoped C++ objects and exceptions. A Database owns
 * a connection and hands out Statements that are bound, stepped and read, while a Transaction
 * brackets the writes made on it. Connections opened by the constructor report to a commit hook,
 * which feeds the process-wide counters behind commitsTo and the test switches. Failed opens,
 * prepares, steps and execs throw an Error with the primary result code, and repairs and read-only
 * opens branch on that code. Statements and transactions hold plain pointers, so their connection
 * has to outlive their use.
 */
#include "engine/storage/Sqlite.h"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <mutex>

#include "engine/core/Log.h"
#include "engine/storage/FileFaults.h"
#include "engine/storage/Paths.h"

namespace ov::sql {

namespace {

std::atomic<std::int64_t> commits{0};

// Backups commit on a worker thread too.
std::mutex commitsMutex;

// Built on first use, so it exists whatever the order of static initialisation. The caller must
// hold commitsMutex for as long as it uses the map.
std::map<std::string, std::int64_t>& commitsByFile() {
  static std::map<std::string, std::int64_t> m;
  return m;
}

// The commit at which the test-only kill switch ends the process (0: never).
std::int64_t killAt() {
  static const std::int64_t at = [] {
    const char* v = std::getenv("ORCHAVA_TEST_KILL_AT_COMMIT");
    // Text that is no number parses to 0. Counting starts at 1, so 0 never matches a commit.
    return v && *v ? std::strtoll(v, nullptr, 10) : 0;
  }();
  return at;
}

bool logCommits() {
  static const bool on = [] {
    const char* v = std::getenv("ORCHAVA_TEST_LOG_COMMITS");
    return v && *v && *v != '0';
  }();
  return on;
}

// SQLite calls this before the commit takes effect, possibly on several threads at once; n comes
// from the atomic increment itself, so no two commits share a number.
int onCommit(void* db) {
  std::int64_t n = ++commits;
  if (const char* f = sqlite3_db_filename(static_cast<sqlite3*>(db), "main")) {
    std::lock_guard<std::mutex> lock(commitsMutex);
    ++commitsByFile()[f];
  }
  if (logCommits()) {
    const char* file = sqlite3_db_filename(static_cast<sqlite3*>(db), "main");
    std::fprintf(stderr, "database commit %lld %s\n", static_cast<long long>(n), file ? file : "");
  }
  if (n == killAt()) {
    std::fprintf(stderr, "killed at database commit %lld\n", static_cast<long long>(n));
    // _Exit runs no destructors or exit handlers, so the transaction is left as a crash would
    // leave it.
    std::_Exit(137);
  }
  // Zero lets the commit go on; any other value would make SQLite roll it back.
  return 0;
}

[[noreturn]] void fail(sqlite3* db, const std::string& what, int rc) {
  // The low byte is the primary code: an extended 266 (a read error) becomes 10, SQLITE_IOERR.
  // With a connection at hand its own last error is used and rc is ignored.
  throw Error(what, db ? sqlite3_errcode(db) & 0xff : rc & 0xff);
}

}  // namespace

std::int64_t commitsSoFar() { return commits.load(); }

std::int64_t commitsTo(const std::string& path) {
  std::error_code ec;
  // SQLite reports the file under its full path, so a relative path has to be resolved before the
  // look-up. If that fails, the path is looked up as given.
  std::string full = std::filesystem::weakly_canonical(path, ec).string();
  std::lock_guard<std::mutex> lock(commitsMutex);
  auto it = commitsByFile().find(ec ? path : full);
  return it == commitsByFile().end() ? 0 : it->second;
}

Database::Database(const std::string& p, bool create, bool readOnly) : path(p) {
  faults::install();
  int flags = readOnly ? SQLITE_OPEN_READONLY : (SQLITE_OPEN_READWRITE | (create ? SQLITE_OPEN_CREATE : 0));
  int rc = sqlite3_open_v2(p.c_str(), &db_, flags, nullptr);
  if (rc != SQLITE_OK) {
    // A failed open usually still yields a handle. The message and code are read from it before it
    // is closed here, because the destructor does not run when a constructor throws.
    std::string msg = db_ ? sqlite3_errmsg(db_) : "cannot open";
    int code = db_ ? sqlite3_errcode(db_) : rc;
    if (db_) sqlite3_close(db_);
    db_ = nullptr;
    throw Error("cannot open " + p + ": " + msg, code & 0xff);
  }
  sqlite3_busy_timeout(db_, 2000);
  // The hook is given the SQLite handle and not this object, so it stays valid when the Database
  // is moved.
  sqlite3_commit_hook(db_, onCommit, db_);
}

Database::~Database() { close(); }

Database Database::readAsItIs(const std::string& p) {
  try {
    Database db(p, /*create=*/false, /*readOnly=*/true);
    // Opening alone reads nothing from the file; this first query shows whether it can really be
    // read.
    db.prepare("SELECT COUNT(*) FROM sqlite_master").step();
    return db;
  } catch (const Error& e) {
    if (e.isDamage()) throw;
  }
  std::string uri = "file:";
  static const char kHex[] = "0123456789ABCDEF";
  for (unsigned char c : p) {
    // These characters would end or alter the path part of the URI: "a?b" becomes
    // "file:a%3Fb?immutable=1".
    if (c == '%' || c == '?' || c == '#' || c < 0x20) {
      uri += '%';
      uri += kHex[c >> 4];
      uri += kHex[c & 15];
    } else {
      uri += char(c);
    }
  }
  uri += "?immutable=1";
  Database db;
  db.path = p;
  faults::install();
  int rc = sqlite3_open_v2(uri.c_str(), &db.db_, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
  if (rc != SQLITE_OK) {
    std::string msg = db.db_ ? sqlite3_errmsg(db.db_) : "cannot open";
    int code = db.db_ ? sqlite3_errcode(db.db_) : rc;
    db.close();
    throw Error("cannot read " + p + ": " + msg, code & 0xff);
  }
  sqlite3_busy_timeout(db.db_, 2000);
  db.prepare("SELECT COUNT(*) FROM sqlite_master").step();
  return db;
}

Database& Database::operator=(Database&& o) noexcept {
  if (this != &o) {
    close();
    db_ = o.db_;
    path = std::move(o.path);
    o.db_ = nullptr;
  }
  return *this;
}

void Database::close() {
  // With statements still unfinalised, close_v2 puts off the real close until the last of them is
  // gone.
  if (db_) sqlite3_close_v2(db_);
  db_ = nullptr;
}

void Database::exec(const std::string& sql) {
  if (!db_) throw Error("database is not open");
  char* err = nullptr;
  // Execution stops at the first statement that fails; earlier ones keep their effect unless a
  // transaction encloses them.
  int rc = sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, &err);
  if (rc != SQLITE_OK) {
    std::string msg = err ? err : sqlite3_errmsg(db_);
    sqlite3_free(err);
    fail(db_, msg, rc);
  }
}

int Database::changes() const { return db_ ? sqlite3_changes(db_) : 0; }

Statement Database::prepare(const std::string& sql) {
  if (!db_) throw Error("database is not open");
  return Statement(db_, sql);
}

bool Database::quickCheck() {
  try {
    // False covers both a damaged file and a check that could not run; check() tells the two
    // apart.
    return check() == "ok";
  } catch (const Error&) {
    return false;
  }
}

std::string Database::check(bool whole) {
  std::string first = "no answer";
  {
    // The inner block finalises the statement before the cache is released, as a running one would
    // keep pages in use.
    auto st = prepare(whole ? "PRAGMA integrity_check(1)" : "PRAGMA quick_check(1)");
    if (st.step()) first = st.getText(0);
  }
  // The check read every page; the few the game reads again are read again.
  sqlite3_db_release_memory(db_);
  return first;
}

bool Database::repairIndexes() {
  const std::string whole = check(true);
  if (whole == "ok") return false;
  try {
    exec("REINDEX");
  } catch (const Error& e) {
    // A constraint failure means rows that clash in a unique index, so it is reported as damage.
    // Other errors, such as a full disk, go on unchanged.
    if (!e.isDamage() && e.code != SQLITE_CONSTRAINT) throw;
    throw Error("it fails the integrity check (" + whole + ") and its indexes cannot be rebuilt: " + e.what(), SQLITE_CORRUPT);
  }
  // REINDEX mends only indexes, so damage in the tables still shows up in this second check.
  const std::string again = check(true);
  if (again != "ok") throw Error("it fails the integrity check (" + again + ")", SQLITE_CORRUPT);
  return true;
}

void Database::backupTo(const std::string& dest) {
  if (!db_) throw Error("database is not open");
  namespace fs = std::filesystem;
  std::error_code ec;
  fs::create_directories(fs::path(dest).parent_path(), ec);
  std::string tmp = dest + ".part";
  // Something that is no file where the copy or its backup goes (a folder) would refuse every
  // backup from now on: it is set aside.
  for (const std::string& p : {dest, tmp}) {
    std::string aside, error;
    if (!Paths::setAsideIfNotFile(p, &aside, &error))
      throw Error("cannot back up to " + p + ": something that is no file is in its place and cannot be moved (" + error + ")",
                  SQLITE_CANTOPEN);
    if (!aside.empty()) Debug::logWarning("something that was no file was where the backup " + p + " goes; it is kept as " + aside);
  }
  // Leftovers of an interrupted backup go first, as SQLite could take an old journal for one
  // belonging to the new copy.
  fs::remove(tmp, ec);
  for (const char* side : {"-journal", "-wal"}) fs::remove(tmp + side, ec);
  {
    Database out(tmp);
    // Nothing else opens the copy before its rename: one sync of the whole file below does for
    // SQLite's journal and syncs.
    out.exec("PRAGMA journal_mode=OFF; PRAGMA synchronous=OFF");
    sqlite3_backup* b = sqlite3_backup_init(out.raw(), "main", db_, "main");
    // The copy's write counts as a commit for the test-only switches too.
    onCommit(out.raw());
    if (!b) fail(out.raw(), "cannot back up " + path + ": " + sqlite3_errmsg(out.raw()), SQLITE_ERROR);
    // -1 copies all pages in one step, so anything but SQLITE_DONE, a busy file included, fails
    // the backup.
    int rc = sqlite3_backup_step(b, -1);
    sqlite3_backup_finish(b);
    if (rc != SQLITE_DONE) {
      std::string msg = sqlite3_errstr(rc);
      out.close();
      fs::remove(tmp, ec);
      throw Error("cannot back up " + path + ": " + msg, rc & 0xff);
    }
    // A copy that did not come out whole never takes the last backup's place.
    std::string answer;
    try {
      answer = out.check();
    } catch (const Error& e) {
      // The error becomes the answer, so a check that cannot run takes the same clean-up path as a
      // bad copy.
      answer = e.what();
    }
    if (answer != "ok") {
      out.close();
      fs::remove(tmp, ec);
      throw Error("the copy of " + path + " is not sound (" + answer + "); the last backup is kept", SQLITE_IOERR);
    }
  }
  // The block above has closed the copy. It must reach the disk before the rename, or a power cut
  // could leave dest naming an incomplete file.
  int fd = ::open(tmp.c_str(), O_RDONLY | O_CLOEXEC);
  bool synced = fd >= 0 && ::fsync(fd) == 0;
  if (fd >= 0) ::close(fd);
  if (!synced) {
    fs::remove(tmp, ec);
    throw Error("cannot write the backup " + tmp + " to the disk", SQLITE_IOERR);
  }
  // The rename makes the whole copy the backup in one step.
  fs::rename(tmp, dest, ec);
  if (ec) {
    fs::remove(tmp, ec);
    throw Error("cannot put the backup " + dest + " in place: " + ec.message(), SQLITE_CANTOPEN);
  }
  // Syncing the folder makes the rename itself last. A failure here is ignored, since the new
  // backup is already in place.
  int dir = ::open(fs::path(dest).parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir >= 0) {
    ::fsync(dir);
    ::close(dir);
  }
}

// IMMEDIATE takes the write lock now, so a busy file fails here, after the busy timeout, and not
// at a later write.
Transaction::Transaction(Database& db) : db_(&db) { db.exec("BEGIN IMMEDIATE"); }

Transaction::~Transaction() {
  // Calls SQLite directly because exec can throw, which a destructor must not do.
  if (db_ && db_->isOpen()) sqlite3_exec(db_->raw(), "ROLLBACK", nullptr, nullptr, nullptr);
}

void Transaction::commit() {
  db_->exec("COMMIT");
  // Cleared only after COMMIT succeeds; if it throws, the destructor still rolls back.
  db_ = nullptr;
}

Statement::Statement(sqlite3* db, const std::string& sql) : db_(db) {
  int rc = sqlite3_prepare_v2(db, sql.c_str(), int(sql.size()), &st_, nullptr);
  if (rc != SQLITE_OK) fail(db, sqlite3_errmsg(db), rc);
}

Statement::~Statement() {
  if (st_) sqlite3_finalize(st_);
}

// Parameters count from 1, while the columns read by the getters count from 0.
Statement& Statement::bind(int i, std::int64_t v) {
  sqlite3_bind_int64(st_, i, v);
  return *this;
}
Statement& Statement::bind(int i, double v) {
  sqlite3_bind_double(st_, i, v);
  return *this;
}
Statement& Statement::bind(int i, const std::string& v) {
  // SQLITE_TRANSIENT makes SQLite copy the bytes at once, so temporaries can be bound.
  sqlite3_bind_text(st_, i, v.data(), int(v.size()), SQLITE_TRANSIENT);
  return *this;
}
Statement& Statement::bindBlob(int i, const std::vector<unsigned char>& v) {
  sqlite3_bind_blob(st_, i, v.data(), int(v.size()), SQLITE_TRANSIENT);
  return *this;
}
Statement& Statement::bindNull(int i) {
  sqlite3_bind_null(st_, i);
  return *this;
}

bool Statement::step() {
  int rc = sqlite3_step(st_);
  if (rc == SQLITE_ROW) return true;
  if (rc == SQLITE_DONE) return false;
  fail(db_, sqlite3_errmsg(db_), rc);
}

void Statement::reset() {
  sqlite3_reset(st_);
  // A reset alone would keep the old values; clearing them leaves unbound parameters as NULL in
  // the next run.
  sqlite3_clear_bindings(st_);
}

int Statement::columnCount() const { return sqlite3_column_count(st_); }
std::string Statement::columnName(int i) const {
  const char* n = sqlite3_column_name(st_, i);
  return n ? n : "";
}
bool Statement::isNull(int i) const { return sqlite3_column_type(st_, i) == SQLITE_NULL; }
std::int64_t Statement::getInt64(int i) const { return sqlite3_column_int64(st_, i); }
double Statement::getDouble(int i) const { return sqlite3_column_double(st_, i); }
std::string Statement::getText(int i) const {
  const unsigned char* t = sqlite3_column_text(st_, i);
  // The length is asked for after the text, since fetching the text may convert the value. Using
  // it keeps embedded zero bytes; NULL reads as an empty string.
  return t ? std::string(reinterpret_cast<const char*>(t), std::size_t(sqlite3_column_bytes(st_, i))) : std::string();
}
std::vector<unsigned char> Statement::getBlob(int i) const {
  const auto* p = static_cast<const unsigned char*>(sqlite3_column_blob(st_, i));
  int n = sqlite3_column_bytes(st_, i);
  return p ? std::vector<unsigned char>(p, p + n) : std::vector<unsigned char>();
}

std::string quote(const std::string& text) {
  std::string out = "'";
  for (char c : text) {
    // Only the single quote needs doubling; a backslash has no special meaning in an SQLite
    // literal.
    if (c == '\'') out += "''";
    else out += c;
  }
  out += "'";
  return out;
}

}  // namespace ov::sql
