#include "game/persistence/ShopFiles.h"

#include <filesystem>

#include "engine/core/Log.h"
#include "engine/storage/Paths.h"

namespace orchava {

namespace fs = std::filesystem;

const std::vector<std::string>& shopDatabaseNames() {
  static const std::vector<std::string> names = {"FarmingDB", "AnimalDB", "FruitDB",
                                                 "FlowerDB",  "GrainDB",  "NewFlowerDB"};
  return names;
}

std::string shippedShopFilePath(const std::string& dbName) { return ov::Paths::join(ov::Paths::appData(), dbName); }

std::string writableShopFilePath(const std::string& dbName) {
  return ov::Paths::join(ov::Paths::writable(), dbName);
}

namespace {

// A copy is usable when it is a non-empty file that SQLite opens and finds sound. An empty file
// would open as an empty database and fail later, table by table, so it counts as damaged.
bool usable(const std::string& path) {
  std::error_code ec;
  if (!fs::is_regular_file(path, ec) || fs::file_size(path, ec) == 0 || ec) return false;
  try {
    ov::sql::Database db(path, /*create=*/false);
    return db.quickCheck();
  } catch (const ov::sql::Error&) {
    return false;
  }
}

// SQLite's side files of a database; a leftover journal would be played back into a fresh copy.
const char* const kSideFiles[] = {"-journal", "-wal", "-shm"};

// Moves the damaged file and its side files aside under one free name.
void keepDamaged(const std::string& path) {
  std::string target = path + ".damaged";
  for (int n = 2; ov::Paths::exists(target) || ov::Paths::exists(target + "-journal"); ++n)
    target = path + ".damaged-" + std::to_string(n);
  std::error_code ec;
  if (ov::Paths::exists(path)) {
    fs::rename(path, target, ec);
    if (ec) throw ov::sql::Error("cannot move the damaged " + path + " aside: " + ec.message());
  }
  for (const char* side : kSideFiles) {
    if (!ov::Paths::exists(path + side)) continue;
    fs::rename(path + side, target + side, ec);
    if (ec) throw ov::sql::Error("cannot move " + path + side + " aside: " + ec.message());
  }
  ov::Debug::logWarning("The database " + path + " was missing or damaged; what was left of it is kept as " +
                        target + " and a fresh copy is made");
}

bool anyLeft(const std::string& path) {
  if (ov::Paths::exists(path)) return true;
  for (const char* side : kSideFiles)
    if (ov::Paths::exists(path + side)) return true;
  return false;
}

void copyShipped(const std::string& dbName, const std::string& dest) {
  std::string source = shippedShopFilePath(dbName);
  std::string bytes;
  if (!ov::Paths::readFile(source, bytes) || bytes.empty())
    throw ov::sql::Error("the shipped database " + source + " cannot be read");
  std::string error;
  if (!ov::Paths::writeFileAtomic(dest, bytes, &error))
    throw ov::sql::Error("cannot copy " + source + " to " + dest + ": " + error);
}

}  // namespace

std::shared_ptr<ov::sql::Database> openShopFile(const std::string& dbName) {
  std::string dest = writableShopFilePath(dbName);
  if (!usable(dest)) {
    if (anyLeft(dest)) keepDamaged(dest);
    copyShipped(dbName, dest);
    if (!usable(dest)) {
      // Our own copy of a bad shipment: nothing of the player's is in it.
      std::error_code ec;
      fs::remove(dest, ec);
      throw ov::sql::Error("the shipped database " + shippedShopFilePath(dbName) + " is damaged");
    }
  }
  return std::make_shared<ov::sql::Database>(dest, /*create=*/false);
}

}  // namespace orchava
