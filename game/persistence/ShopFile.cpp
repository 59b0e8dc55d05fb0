/*
 * Starts a shop's opening load with its scene and passes reads and writes on to the shop's
 * connection. start hands over to the openingLoad of the derived manager. The other calls go
 * through conn(), which throws instead of returning a null connection, so db has to be set before
 * they run.
 */
#include "game/persistence/ShopFile.h"

#include "engine/core/Log.h"
#include "game/migration/DataVersion130.h"
#include "game/persistence/ShopQueries.h"
#include "game/persistence/SqlText.h"

namespace orchava {

using sqltext::is;
using sqltext::table;

ShopFile::ShopFile() {
  // The load comes before the scene's other start calls, which may read what it loaded.
  executionOrder = -100;
}

void ShopFile::start() { openingLoad(); }

ConnectDBTest& ShopFile::conn() {
  ConnectDBTest* c = db.get();
  if (!c) throw ov::sql::Error(ov::cat(managerName(), " has no database connection"));
  return *c;
}

void ShopFile::ModifyDatabase(const std::string& shopName, const std::string& version) {
  DataVersion130(conn()).ModifyDatabase(shopName, version);
}

// stars stays 0 when no row reaches the callback, so a level without a row reads like one without
// stars.
int ShopFile::getLevelCurrentStar(int level) {
  int stars = 0;
  shopdb::forEachRow(conn().fetchFromDatabase(table("LevelTable"), {"Stars"}, is("LevelNo", level)),
                     [&](ov::sql::Statement& r) { stars = r.getInt(0); });
  return stars;
}

// Stores the value without comparing: 1 written over 3 leaves 1.
int ShopFile::updateStars(int level, int stars) {
  return conn().updateFieldstoDatabse(table("LevelTable"), {is("Stars", stars)}, is("LevelNo", level));
}

int ShopFile::getCurrentStatusOfItem(const std::string& tableName, const std::string& column,
                                     const std::string& keyColumn, const std::string& key) {
  return shopdb::currentStatusOfItem(conn(), tableName, column, keyColumn, key);
}

int ShopFile::setUpdateStatusOfItem(const std::string& tableName, const std::string& column,
                                    const std::string& keyColumn, const std::string& key, int value) {
  return shopdb::setStatusOfItem(conn(), tableName, column, keyColumn, key, value);
}

}  // namespace orchava
