#include "engine/storage/Backup.h"

#include <cstdint>
#include <filesystem>
#include <map>
#include <mutex>

#include "engine/storage/Paths.h"
#include "engine/storage/Sqlite.h"

namespace ov::backup {

namespace fs = std::filesystem;

std::string pathFor(const std::string& file) {
  fs::path p(file);
  return (p.parent_path() / "backups" / p.filename()).string();
}

bool good(const std::string& file) {
  std::string b = pathFor(file);
  std::error_code ec;
  if (!fs::is_regular_file(b, ec) || fs::file_size(b, ec) == 0 || ec) return false;
  try {
    sql::Database db(b, /*create=*/false);
    return db.quickCheck();
  } catch (const sql::Error&) {
    return false;
  }
}

namespace {

// Keyed by file and connection: a connection opened again starts with no record and is copied
// once more. Main thread only.
std::map<std::string, std::int64_t>& lastChanges() {
  static std::map<std::string, std::int64_t> m;
  return m;
}

std::string changeKey(sql::Database& db) {
  return db.path + "#" + std::to_string(reinterpret_cast<std::uintptr_t>(db.raw()));
}

// True when db changed since its last backup (or has none); records the change count as backed up.
bool changedSinceBackup(sql::Database& db) {
  std::int64_t changes = sqlite3_total_changes64(db.raw());
  std::string key = changeKey(db);
  auto it = lastChanges().find(key);
  if (it != lastChanges().end() && it->second == changes && Paths::exists(pathFor(db.path))) return false;
  lastChanges()[key] = changes;
  return true;
}

// One copy at a time: each writes its backup's ".part" beside it.
std::mutex copyMutex;

void copyIfSound(sql::Database& db) {
  std::lock_guard<std::mutex> lock(copyMutex);
  std::string answer = db.check(/*whole=*/true);
  if (answer != "ok")
    throw sql::Error("it fails SQLite's integrity check (" + answer + "), so its last backup is kept", SQLITE_CORRUPT);
  db.backupTo(pathFor(db.path));
}

}  // namespace

void saveIfChanged(sql::Database& db) {
  std::string key = changeKey(db);
  if (!changedSinceBackup(db)) return;
  try {
    copyIfSound(db);
  } catch (...) {
    lastChanges().erase(key);
    throw;
  }
}

std::string claimIfChanged(sql::Database& db) { return changedSinceBackup(db) ? changeKey(db) : std::string(); }

void retry(const std::string& key) { lastChanges().erase(key); }

void saveFrom(const std::string& path) {
  sql::Database db(path, /*create=*/false);
  copyIfSound(db);
}

void restore(const std::string& file) {
  std::string bytes;
  if (!Paths::readFile(pathFor(file), bytes) || bytes.empty())
    throw sql::Error("the backup " + pathFor(file) + " cannot be read", SQLITE_CANTOPEN);
  std::error_code ec;
  for (const char* side : {"-journal", "-wal", "-shm"}) fs::remove(file + side, ec);
  std::string error;
  if (!Paths::writeFileAtomic(file, bytes, &error))
    throw sql::Error("cannot put the backup of " + file + " in place: " + error, SQLITE_CANTOPEN);
}

}  // namespace ov::backup
