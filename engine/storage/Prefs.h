#pragma once
// The key-value preference store: typed keys kept in an SQLite file and written through,
// so a value once set survives a crash and the file is never left half-written.
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <variant>

#include "engine/storage/Sqlite.h"

namespace ov {

class PrefStore {
 public:
  // An empty path keeps the store in memory only.
  explicit PrefStore(const std::string& path);
  ~PrefStore();

  bool hasKey(const std::string& key) const;
  // A key of another type reads as the default, as the store's callers expect.
  int getInt(const std::string& key, int def = 0) const;
  float getFloat(const std::string& key, float def = 0) const;
  std::string getString(const std::string& key, const std::string& def = "") const;
  void setInt(const std::string& key, int v);
  void setFloat(const std::string& key, float v);
  void setString(const std::string& key, const std::string& v);
  void deleteKey(const std::string& key);
  void deleteAll();
  // Values are already on disk; kept so callers can mark the points they expect a save. A store
  // running in memory for a passing reason tries its file again here.
  void save();
  // One transaction for the writes until commitBatch (nested calls join the open one); a batch
  // rolled back also puts the values back as the file holds them. commitBatch answers false when
  // the commit failed, or a write inside the batch did, and the batch was rolled back.
  void beginBatch();
  bool commitBatch();
  void rollbackBatch();
  bool inBatch() const { return batchDepth_ > 0; }
  // Copies the file to its backup (engine/storage/Backup.h).
  void backup();
  // For a backup taken elsewhere: the change record's key when the file changed since its last
  // backup (ov::backup::claimIfChanged), empty when not or when the store runs in memory.
  std::string claimBackup();
  // The file could not be opened for a passing reason: values live in memory for now.
  bool inMemory() const { return inMemory_; }
  const std::string& path() const { return path_; }
  // Where a damaged file was moved, if one was found at open.
  const std::string& damagedCopy() const { return damagedCopy_; }
  // The file's indexes were found damaged at open and rebuilt from its rows (nothing lost).
  bool repairedAtOpen() const { return repaired_; }

 private:
  using Value = std::variant<int, float, std::string>;
  void open();
  // Opens the file and reads it, then writes what was set in memory meanwhile; false on a
  // passing failure, throws sql::Error on damage.
  bool tryOpen(std::string* why);
  // fresh: the file was made by this open (nothing in it to lose yet).
  static std::map<std::string, Value> readAll(sql::Database& db, bool fresh = false);
  static std::map<std::string, Value> readValues(sql::Database& db);
  // Reads the file without writing to it (a read-only folder), into what is in memory.
  void readAsItIs();
  void write(const std::string& key, const Value& v);
  void writeRow(const std::string& key, const Value& v);
  void removeRow(const std::string& key);
  bool inMemory_ = false;
  int batchDepth_ = 0;
  bool batchFailed_ = false;  // a write inside the open batch failed
  std::set<std::string> unsaved_;  // keys changed while in memory
  std::string path_;
  std::string damagedCopy_;
  bool repaired_ = false;
  std::unique_ptr<sql::Database> db_;
  std::map<std::string, Value> values_;
};

// The game's view of the store (the engine's current one).
struct Prefs {
  static bool hasKey(const std::string& k);
  static int getInt(const std::string& k, int def = 0);
  static float getFloat(const std::string& k, float def = 0);
  static std::string getString(const std::string& k, const std::string& def = "");
  static void setInt(const std::string& k, int v);
  static void setFloat(const std::string& k, float v);
  static void setString(const std::string& k, const std::string& v);
  static void deleteKey(const std::string& k);
  static void deleteAll();
  static void save();
};

}  // namespace ov
