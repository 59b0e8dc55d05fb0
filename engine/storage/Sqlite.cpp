#include "engine/storage/Sqlite.h"

namespace ov::sql {

Database::Database(const std::string& p, bool create, bool readOnly) : path(p) {
  int flags = readOnly ? SQLITE_OPEN_READONLY : (SQLITE_OPEN_READWRITE | (create ? SQLITE_OPEN_CREATE : 0));
  int rc = sqlite3_open_v2(p.c_str(), &db_, flags, nullptr);
  if (rc != SQLITE_OK) {
    std::string msg = db_ ? sqlite3_errmsg(db_) : "cannot open";
    if (db_) sqlite3_close(db_);
    db_ = nullptr;
    throw Error("cannot open " + p + ": " + msg);
  }
  sqlite3_busy_timeout(db_, 2000);
}

Database::~Database() { close(); }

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
  if (db_) sqlite3_close_v2(db_);
  db_ = nullptr;
}

void Database::exec(const std::string& sql) {
  if (!db_) throw Error("database is not open");
  char* err = nullptr;
  int rc = sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, &err);
  if (rc != SQLITE_OK) {
    std::string msg = err ? err : sqlite3_errmsg(db_);
    sqlite3_free(err);
    throw Error(msg);
  }
}

int Database::changes() const { return db_ ? sqlite3_changes(db_) : 0; }

Statement Database::prepare(const std::string& sql) {
  if (!db_) throw Error("database is not open");
  return Statement(db_, sql);
}

bool Database::quickCheck() {
  try {
    auto st = prepare("PRAGMA quick_check");
    return st.step() && st.getText(0) == "ok";
  } catch (const Error&) {
    return false;
  }
}

Statement::Statement(sqlite3* db, const std::string& sql) : db_(db) {
  int rc = sqlite3_prepare_v2(db, sql.c_str(), int(sql.size()), &st_, nullptr);
  if (rc != SQLITE_OK) throw Error(sqlite3_errmsg(db));
}

Statement::~Statement() {
  if (st_) sqlite3_finalize(st_);
}

Statement& Statement::bind(int i, std::int64_t v) {
  sqlite3_bind_int64(st_, i, v);
  return *this;
}
Statement& Statement::bind(int i, double v) {
  sqlite3_bind_double(st_, i, v);
  return *this;
}
Statement& Statement::bind(int i, const std::string& v) {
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
  throw Error(sqlite3_errmsg(db_));
}

void Statement::reset() {
  sqlite3_reset(st_);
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
    if (c == '\'') out += "''";
    else out += c;
  }
  out += "'";
  return out;
}

}  // namespace ov::sql
