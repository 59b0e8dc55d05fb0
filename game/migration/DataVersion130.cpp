/*
 * Sends the updates built by Rows130 to a shop's database and keeps in preferences which steps are
 * done. ModifyDatabase opens a transaction, runs the pending steps and commits. Each step passes
 * its statements through send, which counts failures in tally_, and ends in finishStep, which
 * turns that count into a done flag or a warning. Inside a transaction the flags wait in
 * doneFlags_ until the commit has succeeded.
 */
#include "game/migration/DataVersion130.h"

#include <optional>

#include "engine/core/Log.h"
#include "engine/storage/Prefs.h"
#include "engine/storage/Sqlite.h"
#include "game/migration/Rows130.h"
#include "game/persistence/ConnectDB.h"

namespace orchava {

using migration::Update;

namespace {
constexpr const char* kVegShop = "VegShop";
}

std::string DataVersion130::priceAndCostFlag(const std::string& shopName, const std::string& version) {
  return shopName + "ModifyingDatabaseUptoVersion" + version;
}

std::string DataVersion130::levelAndOrderFlag(const std::string& shopName, const std::string& version) {
  return shopName + "ModifyingOrderManagementTableUptoVersion" + version;
}

void DataVersion130::fileReplaced(const std::string& dbName) {
  // The shop whose rewrite targets each file (NewFlowerDB has none).
  static const std::pair<const char*, const char*> kShopOfFile[] = {
      {"FarmingDB", kVegShop}, {"AnimalDB", "AnimalShop"}, {"FruitDB", "FruitShop"},
      {"FlowerDB", "FlowerShop"}, {"GrainDB", "GrainShop"}};
  for (const auto& [file, shop] : kShopOfFile) {
    if (dbName != file) continue;
    ov::Prefs::deleteKey(priceAndCostFlag(shop, kVersion));
    ov::Prefs::deleteKey(levelAndOrderFlag(shop, kVersion));
  }
}

void DataVersion130::ModifyDatabase(const std::string& shopName, const std::string& version) {
  if (version != kVersion) {
    ov::Debug::logWarning(ov::cat("No data version rewrite is known for version \"", version, "\""));
    return;
  }
  bool veg = shopName == kVegShop;
  // An empty update list marks an unknown shop. VegShop gets an empty list there as well, so it
  // has to be tested first.
  if (!veg && migration::laterShopItemUpdates(shopName).empty()) {
    ov::Debug::logWarning(ov::cat("No data version rewrite is known for the shop \"", shopName, "\""));
    return;
  }
  const bool priceStep = ov::Prefs::getInt(priceAndCostFlag(shopName, version)) == 0;
  const bool orderStep = veg && ov::Prefs::getInt(levelAndOrderFlag(shopName, version)) == 0;
  if (!priceStep && !orderStep) return;

  // The entry's steps are one transaction (one commit, not one per statement); their flags
  // are set once it is committed, so a stop before leaves them pending.
  ov::sql::Database* c = db_.connection();
  std::optional<ov::sql::Transaction> unit;
  try {
    // Without an open connection there is no transaction; the statements are still sent, and
    // finishStep then sets the flag itself if none failed.
    if (c && c->isOpen()) unit.emplace(*c);
  } catch (const ov::sql::Error& e) {
    ov::Debug::logError(ov::cat("The data version rewrite cannot begin its write: ", e.what()));
    return;
  }
  deferFlags_ = unit.has_value();
  if (priceStep) UpdateDatabase(shopName, version);
  if (orderStep) {
    // Cleared here and not in UpdateOrderManagementTableDatabase, so that the 40 level statements
    // and the order rows are judged together. The column add does not go through send and is not
    // counted.
    tally_ = {};
    // Fails when the column is already there; the level rows below tell whether it is.
    db_.insertNewColumnToExistingTable(migration::kLevelTable, migration::kJuiceTypeColumn);
    for (const auto& u : migration::vegLevelUpdates()) send(u);
    UpdateOrderManagementTableDatabase(shopName, version);
  }
  if (!unit) return;
  deferFlags_ = false;
  try {
    // The commit comes even when a statement failed: what was written is kept, and only the failed
    // step's flag is missing from doneFlags_.
    unit->commit();
  } catch (const ov::sql::Error& e) {
    ov::Debug::logError(ov::cat("The data version rewrite of ", shopName, " could not be stored (", e.what(),
                                "); it runs again at the next entry"));
    // Names left in the list would be marked done by the next successful commit on this object.
    doneFlags_.clear();
    return;
  }
  for (const std::string& flag : doneFlags_) ov::Prefs::setInt(flag, 1);
  doneFlags_.clear();
}

void DataVersion130::UpdateDatabase(const std::string& shopName, const std::string& version) {
  auto updates = shopName == kVegShop ? migration::vegPriceAndCostUpdates() : migration::laterShopItemUpdates(shopName);
  if (updates.empty()) {
    ov::Debug::logWarning(ov::cat("No data version rewrite is known for the shop \"", shopName, "\""));
    return;
  }
  // For Veg the count reaches 96: 17 things, 3 juices and 4 machines, each at four states.
  tally_ = {};
  for (const auto& u : updates) send(u);
  finishStep(priceAndCostFlag(shopName, version), shopName, "price-and-cost");
}

void DataVersion130::UpdateOrderManagementTableDatabase(const std::string& shopName, const std::string& version) {
  std::string error;
  auto rows = migration::loadVegOrderRows(migration::vegOrderRowsPath(), &error);
  if (!rows) {
    ov::Debug::logError("The Veg order rows of data version " + version + " cannot be loaded: " + error);
    // Counts as a failure although no statement was sent; otherwise the level rows alone could
    // mark the whole step done.
    ++tally_.failed;
  } else {
    for (const auto& r : *rows) UpdateField(r.levelNo, r.customerNo, r.product1, r.product2, r.product3);
  }
  finishStep(levelAndOrderFlag(shopName, version), shopName, "level-and-order");
}

void DataVersion130::UpdateField(int LevelNo, int CustomerNo, const std::string& Product1, const std::string& Product2,
                                 const std::string& Product3) {
  send(migration::orderUpdate({LevelNo, CustomerNo, Product1, Product2, Product3}));
}

void DataVersion130::send(const Update& u) {
  ++tally_.sent;
  // The number of keys picks the call. An update without keys makes at() throw instead of reading
  // past the end.
  int done = u.keys.size() == 1 ? db_.updateFieldstoDatabse(u.quotedTable(), u.assignments(), u.keys[0].text())
                                : db_.update2FieldstoDatabse(u.quotedTable(), u.assignments(), u.keys.at(0).text(),
                                                             u.keys.at(1).text());
  if (!done) ++tally_.failed;
}

void DataVersion130::finishStep(const std::string& flag, const std::string& shopName, const char* step) {
  if (tally_.failed == 0) {
    if (deferFlags_) doneFlags_.push_back(flag);
    else ov::Prefs::setInt(flag, 1);
  } else {
    ov::Debug::logWarning(ov::cat("Data version rewrite: ", tally_.failed, " of ", tally_.sent, " statements of the ",
                                  shopName, " ", step, " step failed; the step runs again at the next entry"));
  }
  tally_ = {};
}

}  // namespace orchava
