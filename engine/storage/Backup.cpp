#include "engine/storage/Backup.h"

#include <cstdint>
#include <filesystem>
#include <map>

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

void saveIfChanged(sql::Database& db) {
  // Keyed by file: a connection opened again starts with no record and is copied once more.
  static std::map<std::string, std::int64_t> lastChanges;
  std::int64_t changes = sqlite3_total_changes64(db.raw());
  std::string key = db.path + "#" + std::to_string(reinterpret_cast<std::uintptr_t>(db.raw()));
  auto it = lastChanges.find(key);
  if (it != lastChanges.end() && it->second == changes && Paths::exists(pathFor(db.path))) return;
  db.backupTo(pathFor(db.path));
  lastChanges[key] = changes;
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
