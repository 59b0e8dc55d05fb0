#include "engine/storage/Prefs.h"

#include <chrono>
#include <filesystem>
#include <set>
#include <utility>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/storage/Backup.h"
#include "engine/storage/FileFaults.h"

namespace ov {

namespace fs = std::filesystem;

PrefStore::PrefStore(const std::string& path) : path_(path) { open(); }
PrefStore::~PrefStore() = default;

std::map<std::string, PrefStore::Value> PrefStore::readAll(sql::Database& db, bool fresh) {
  // A file made just now holds nothing to lose: its switch to the log and its table need no
  // syncs (the log's first write would sync the log and its folder).
  db.exec(fresh ? "PRAGMA synchronous=OFF; PRAGMA journal_mode=WAL;" : "PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL;");
  {
    auto check = db.prepare("PRAGMA quick_check");
    if (!check.step() || check.getText(0) != "ok") throw sql::Error("quick check failed", SQLITE_CORRUPT);
  }
  db.exec("CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY, kind INTEGER NOT NULL, value)");
  if (fresh) db.exec("PRAGMA synchronous=NORMAL;");
  return readValues(db);
}

std::map<std::string, PrefStore::Value> PrefStore::readValues(sql::Database& db) {
  auto st = db.prepare("SELECT key, kind, value FROM prefs");
  std::map<std::string, Value> vals;
  while (st.step()) {
    int kind = st.getInt(1);
    if (kind == 0) vals[st.getText(0)] = st.getInt(2);
    else if (kind == 1) vals[st.getText(0)] = float(st.getDouble(2));
    else vals[st.getText(0)] = st.getText(2);
  }
  return vals;
}

bool PrefStore::tryOpen(std::string* why) {
  try {
    fs::create_directories(fs::path(path_).parent_path());
    std::error_code ec;
    const bool fresh = !fs::exists(path_, ec) && !ec && !fs::exists(path_ + "-wal", ec) && !ec &&
                       !fs::exists(path_ + "-journal", ec) && !ec;
    auto db = std::make_unique<sql::Database>(path_);
    std::map<std::string, Value> vals = readAll(*db, fresh);
    // Damage the quick check passes (an index) would have every write of a key add a second row.
    if (!fresh && db->repairIndexes()) {
      repaired_ = true;
      Debug::logWarning(cat("preference file ", path_, " had damaged indexes; they are rebuilt from its rows"));
    }
    db_ = std::move(db);
    // What was set while the file could not be opened is newer than what it holds.
    for (const std::string& key : unsaved_) {
      auto it = values_.find(key);
      if (it == values_.end()) vals.erase(key);
      else vals[key] = it->second;
    }
    values_ = std::move(vals);
    std::set<std::string> keys = std::move(unsaved_);
    unsaved_.clear();
    for (const std::string& key : keys) {
      auto it = values_.find(key);
      if (it == values_.end()) removeRow(key);
      else writeRow(key, it->second);
    }
    inMemory_ = false;
    return true;
  } catch (const sql::Error& e) {
    db_.reset();
    if (why) *why = e.what();
    if (e.isDamage()) throw;
    return false;
  } catch (const fs::filesystem_error& e) {
    db_.reset();
    if (why) *why = e.what();
    return false;
  }
}

void PrefStore::readAsItIs() {
  std::error_code ec;
  if (!fs::is_regular_file(path_, ec)) return;
  try {
    sql::Database db = sql::Database::readAsItIs(path_);
    if (db.check() != "ok") return;
    std::map<std::string, Value> vals = readValues(db);
    for (const std::string& key : unsaved_) {
      auto it = values_.find(key);
      if (it == values_.end()) vals.erase(key);
      else vals[key] = it->second;
    }
    values_ = std::move(vals);
  } catch (const sql::Error& e) {
    Debug::log(cat("preference file ", path_, " cannot be read either: ", e.what()));
  }
}

void PrefStore::open() {
  if (path_.empty()) return;
  std::error_code ec;
  bool missing = !fs::exists(path_, ec);
  // An empty file would open as an empty store: what it held is lost, as with damage; so is
  // anything that is no file in its place (a folder).
  bool empty = !missing && fs::is_regular_file(path_, ec) && fs::file_size(path_, ec) == 0;
  bool notFile = !missing && !fs::is_regular_file(path_, ec);
  std::string why = notFile ? "it is not a regular file" : "the file is empty";
  try {
    if (empty || notFile) throw sql::Error(why, SQLITE_NOTADB);
    if (missing && backup::good(path_)) {
      backup::restore(path_);
      Debug::logWarning(cat("preference file ", path_, " was missing; restored from its backup"));
    }
    if (tryOpen(&why)) return;
    // A full disk, an I/O error, no permission or a read-only folder says nothing about the
    // file: it stays where it is, and the store is tried again at the next save.
    if (!inMemory_) Debug::logError(cat("preferences cannot be written for now (", why,
                                        "); the game goes on with them as they are, in memory, and tries again later"));
    inMemory_ = true;
    // What the file holds is read as it is, so the wallet and unlocks show as saved.
    readAsItIs();
    return;
  } catch (const sql::Error& e) {
    why = e.what();
  }
  db_.reset();
  auto stamp = std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
  damagedCopy_ = path_ + ".damaged-" + std::to_string(stamp);
  if (int refused = faults::renameError(path_)) ec = std::make_error_code(std::errc(refused));
  else fs::rename(path_, damagedCopy_, ec);
  if (ec) {
    // The damaged file stays where it is and nothing is put over it: it is read no further.
    Debug::logError(cat("preference file ", path_, " is damaged (", why, ") and cannot be moved aside (", ec.message(),
                        "); the game goes on with preferences in memory only"));
    damagedCopy_.clear();
    inMemory_ = true;
    return;
  }
  for (const char* side : {"-wal", "-shm"}) fs::remove(path_ + side, ec);
  bool restored = false;
  if (backup::good(path_)) {
    try {
      backup::restore(path_);
      restored = true;
    } catch (const sql::Error& e) {
      Debug::logError(cat("the backup of ", path_, " cannot be used: ", e.what()));
    }
  }
  if (restored)
    Debug::logWarning(cat("preference file ", path_, " is damaged (", why, "); moved to ", damagedCopy_,
                          " and restored from its backup"));
  else
    Debug::logWarning(cat("preference file ", path_, " is damaged (", why, "); moved to ", damagedCopy_,
                          " and started afresh: there is no good backup"));
  try {
    if (tryOpen(&why)) return;
  } catch (const sql::Error& e) {
    why = e.what();
  }
  Debug::logError(cat("preferences kept in memory only: ", why));
  inMemory_ = true;
}

void PrefStore::beginBatch() {
  if (batchDepth_++ > 0 || !db_) return;
  try {
    db_->exec("BEGIN IMMEDIATE");
  } catch (const std::exception& e) {
    Debug::logError(cat("preferences: no transaction could be begun: ", e.what()));
  }
}

bool PrefStore::commitBatch() {
  if (batchDepth_ == 0 || --batchDepth_ > 0 || !db_) return true;
  if (batchFailed_) {
    Debug::logError("preferences not saved: a write of the batch failed");
    rollbackBatch();
    return false;
  }
  if (sqlite3_get_autocommit(db_->raw())) return true;
  try {
    db_->exec("COMMIT");
    return true;
  } catch (const std::exception& e) {
    Debug::logError(cat("preferences not saved: ", e.what()));
    rollbackBatch();
    return false;
  }
}

void PrefStore::rollbackBatch() {
  batchDepth_ = 0;
  batchFailed_ = false;
  if (!db_) return;
  // A commit that failed may have rolled back already (a full disk does), and a batch whose
  // transaction never began has nothing to roll back: either way what is in memory goes back
  // to what the file holds.
  if (!sqlite3_get_autocommit(db_->raw())) sqlite3_exec(db_->raw(), "ROLLBACK", nullptr, nullptr, nullptr);
  try {
    // Only read: on a full disk the checks and set-up of an open would fail as the batch did.
    values_ = readValues(*db_);
  } catch (const std::exception& e) {
    Debug::logError(cat("preferences could not be read again: ", e.what()));
  }
}

void PrefStore::backup() {
  if (!db_) return;
  try {
    backup::saveIfChanged(*db_);
  } catch (const sql::Error& e) {
    Debug::logError(cat("the preferences could not be backed up: ", e.what()));
  }
}

std::string PrefStore::claimBackup() { return db_ ? backup::claimIfChanged(*db_) : std::string(); }

bool PrefStore::hasKey(const std::string& key) const { return values_.count(key) > 0; }

int PrefStore::getInt(const std::string& key, int def) const {
  auto it = values_.find(key);
  if (it == values_.end()) return def;
  if (auto* v = std::get_if<int>(&it->second)) return *v;
  return def;
}

float PrefStore::getFloat(const std::string& key, float def) const {
  auto it = values_.find(key);
  if (it == values_.end()) return def;
  if (auto* v = std::get_if<float>(&it->second)) return *v;
  return def;
}

std::string PrefStore::getString(const std::string& key, const std::string& def) const {
  auto it = values_.find(key);
  if (it == values_.end()) return def;
  if (auto* v = std::get_if<std::string>(&it->second)) return *v;
  return def;
}

void PrefStore::writeRow(const std::string& key, const Value& v) {
  auto st = db_->prepare("INSERT OR REPLACE INTO prefs (key, kind, value) VALUES (?, ?, ?)");
  st.bind(1, key).bind(2, int(v.index()));
  if (auto* i = std::get_if<int>(&v)) st.bind(3, *i);
  else if (auto* f = std::get_if<float>(&v)) st.bind(3, double(*f));
  else st.bind(3, std::get<std::string>(v));
  st.step();
}

void PrefStore::removeRow(const std::string& key) { db_->prepare("DELETE FROM prefs WHERE key = ?").bind(1, key).step(); }

void PrefStore::write(const std::string& key, const Value& v) {
  values_[key] = v;
  if (!db_) {
    if (inMemory_) unsaved_.insert(key);
    return;
  }
  try {
    writeRow(key, v);
  } catch (const std::exception& e) {
    Debug::logError(cat("preference '", key, "' not saved: ", e.what()));
    if (batchDepth_ > 0) batchFailed_ = true;
  }
}

void PrefStore::setInt(const std::string& key, int v) { write(key, v); }
void PrefStore::setFloat(const std::string& key, float v) { write(key, v); }
void PrefStore::setString(const std::string& key, const std::string& v) { write(key, v); }

void PrefStore::deleteKey(const std::string& key) {
  values_.erase(key);
  if (!db_) {
    if (inMemory_) unsaved_.insert(key);
    return;
  }
  try {
    removeRow(key);
  } catch (const std::exception& e) {
    Debug::logError(cat("preference '", key, "' not deleted: ", e.what()));
    if (batchDepth_ > 0) batchFailed_ = true;
  }
}

void PrefStore::deleteAll() {
  if (!db_ && inMemory_)
    for (auto& [k, v] : values_) unsaved_.insert(k);
  values_.clear();
  if (db_) {
    try {
      db_->exec("DELETE FROM prefs");
    } catch (const std::exception& e) {
      Debug::logError(cat("preferences not cleared: ", e.what()));
    }
  }
}

void PrefStore::save() {
  if (!db_ && inMemory_) {
    std::string why;
    try {
      if (tryOpen(&why)) Debug::log(cat("preferences are saved to ", path_, " again"));
    } catch (const sql::Error&) {
      // Damage found on a retry is handled as at the start.
      inMemory_ = false;
      open();
    }
  }
}

bool Prefs::hasKey(const std::string& k) { return engine().prefs().hasKey(k); }
int Prefs::getInt(const std::string& k, int def) { return engine().prefs().getInt(k, def); }
float Prefs::getFloat(const std::string& k, float def) { return engine().prefs().getFloat(k, def); }
std::string Prefs::getString(const std::string& k, const std::string& def) { return engine().prefs().getString(k, def); }
void Prefs::setInt(const std::string& k, int v) { engine().prefs().setInt(k, v); }
void Prefs::setFloat(const std::string& k, float v) { engine().prefs().setFloat(k, v); }
void Prefs::setString(const std::string& k, const std::string& v) { engine().prefs().setString(k, v); }
void Prefs::deleteKey(const std::string& k) { engine().prefs().deleteKey(k); }
void Prefs::deleteAll() { engine().prefs().deleteAll(); }
void Prefs::save() { engine().prefs().save(); }

}  // namespace ov
