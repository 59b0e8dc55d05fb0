/*
 * Reads a later shop's levels, stars and upgrade rows into fields when the component starts, and
 * passes later reads and writes to the shopdb helpers or the connection. Reads go through conn(),
 * which throws when there is no connection, while writes test connection() themselves and return
 * 0. The main level read first picks the level whose details are loaded, and the played figures
 * then depend on the level last found.
 */
#include "game/persistence/LaterShopUiDatabase.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "game/Game.h"
#include "game/persistence/LaterShopDBMS.h"
#include "game/persistence/ShopQueries.h"
#include "game/persistence/SqlText.h"

namespace orchava {

using ov::sql::Statement;
using shopdb::forEachRow;
using sqltext::is;
using sqltext::table;

// Touches no database: connection() is still pure virtual while this base is being built, so
// reading waits for start().
LaterShopUiDatabase::LaterShopUiDatabase(int shopNumber) : row_(&laterShopViewRow(shopNumber)) {
  // Before the Veg view, whose start ends with the return check that reads these levels.
  executionOrder = -10;
}

ConnectDBBase& LaterShopUiDatabase::conn() const {
  ConnectDBBase* c = connection();
  if (!c) throw ov::sql::Error(ov::cat(row_->className, " has no database connection"));
  return *c;
}

// The main table comes first because the level details are looked up by mainLevel. One failure
// skips the remaining reads, and what was read before it stays.
void LaterShopUiDatabase::start() {
  try {
    fetchMainTable();
    fetchLevelStars();
    fetchShopUpdateDetails();
    fetchingTheLevelDetails();
  } catch (const std::exception& e) {
    ov::Debug::logError(ov::cat("The file of ", row_->className, " cannot be read on the home screen: ", e.what()));
  }
}

void LaterShopUiDatabase::fetchMainTable() {
  forEachRow(conn().fetchFromDatabase(table("CurrentTable"), {"MainLevel", "CurrentLevel"}), [&](Statement& r) {
    mainLevel = r.getInt(0);
    curreneLevel = r.getInt(1);
  });
}

// Appends without clearing, so a second call would list the stars twice.
void LaterShopUiDatabase::fetchLevelStars() {
  forEachRow(conn().fetchFromDatabase(table("LevelTable"), {"Stars"}),
             [&](Statement& r) { unlockedLevelsStars.push_back(r.getInt(0)); });
}

// The three lists run in parallel: one index in each stands for the same ShopUpdate row.
void LaterShopUiDatabase::fetchShopUpdateDetails() {
  forEachRow(conn().fetchFromDatabase(table("ShopUpdate"), {"Name", "State", "Unlock"}), [&](Statement& r) {
    updateNames.push_back(r.getText(0));
    updateState.push_back(r.getInt(1));
    updateUnlock.push_back(r.getInt(2));
  });
}

void LaterShopUiDatabase::fetchingTheLevelDetails() { fetchingTheLevelDetails(mainLevel); }

void LaterShopUiDatabase::fetchingTheLevelDetails(int level) {
  forEachRow(conn().fetchFromDatabase(table("LevelTable"), {"LevelTime", "TargetCoins", "NoOfCus"}, is("LevelNo", level)),
             [&](Statement& r) {
               levelTime = r.getInt(0);
               levelTarget = r.getInt(1);
               levelCustomers = r.getInt(2);
               // Set inside the row callback, so a level without a row leaves shownLevel_ matching
               // the figures still held.
               shownLevel_ = level;
             });
}

// Tuning values win when there are any for shownLevel_; otherwise the time read from LevelTable is
// returned.
int LaterShopUiDatabase::playedLevelTime() const {
  auto t = LaterShopDBMS::tuningTimeAndTarget(row_->shopNumber, shownLevel_);
  return t ? t->first : levelTime;
}

int LaterShopUiDatabase::playedLevelTarget() const {
  auto t = LaterShopDBMS::tuningTimeAndTarget(row_->shopNumber, shownLevel_);
  return t ? t->second : levelTarget;
}

// A request for 43 is stored as 40, while 12 goes through unchanged. The old level in the
// condition comes from curreneLevel, which this call does not change.
int LaterShopUiDatabase::updateCurrentPlayingLevel(int level) {
  ov::Debug::log(ov::cat("updateCurrentPlayingLevel ++++++++++++++++ level: ", level));
  if (level > kHighestLevel) {
    ov::Debug::log(ov::cat("updateCurrentPlayingLevel ++++++++++++++++ lvl>40: ", level));
    level = kHighestLevel;
  }
  ConnectDBBase* c = connection();
  if (!c) return 0;
  return c->updateFieldstoDatabse(table("CurrentTable"), {is("CurrentLevel", level)}, is("CurrentLevel", curreneLevel));
}

// With mainLevel at 39, a value of 41 writes 40 to the row still holding 39; mainLevel itself
// stays 39 here.
int LaterShopUiDatabase::updateMainTable(int value) {
  ConnectDBBase* c = connection();
  if (!c) return 0;
  return c->updateFieldstoDatabse(table("CurrentTable"), {is("MainLevel", std::min(value, kHighestLevel))},
                                  is("MainLevel", mainLevel));
}

std::pair<int, int> LaterShopUiDatabase::getUpdatedItemCoinsAndGems(const std::string& code, int state) {
  return shopdb::upgradeCost(conn(), code, state, "ItemDetails");
}

int LaterShopUiDatabase::getCurrentStatusOfItem(const std::string& tableName, const std::string& column,
                                                const std::string& keyColumn, const std::string& key) {
  return shopdb::currentStatusOfItem(conn(), tableName, column, keyColumn, key);
}

int LaterShopUiDatabase::setUpdateStatusOfItem(const std::string& tableName, const std::string& column,
                                               const std::string& keyColumn, const std::string& key, int value) {
  ConnectDBBase* c = connection();
  return c ? shopdb::setStatusOfItem(*c, tableName, column, keyColumn, key, value) : 0;
}

// Two keys pick the row, one text and one integer. Without a connection the result is 0 and
// nothing is written.
int LaterShopUiDatabase::setUpdateStatusOfAnimal(const std::string& tableName, const std::string& column,
                                                 const std::string& keyColumn1, const std::string& key1,
                                                 const std::string& keyColumn2, int key2, int value) {
  ConnectDBBase* c = connection();
  return c ? shopdb::setStatusOfPlot(*c, tableName, column, keyColumn1, key1, keyColumn2, key2, value) : 0;
}

int LaterShopUiDatabase::getFreeAnimalUnlockId(const std::string& tableName, const std::string& column,
                                               const std::string& keyColumn1, const std::string& key1,
                                               const std::string& keyColumn2, int key2) {
  // Tested before conn(), so a shop without the probe gets a logged 0 even when it has no
  // connection, and does not throw.
  if (!row_->hasFreeUnlockProbe) {
    ov::Debug::logError(ov::cat(row_->className, " has no free-plot probe"));
    return 0;
  }
  return shopdb::statusOfPlot(conn(), tableName, column, keyColumn1, key1, keyColumn2, key2);
}

// Each constructor's shop constant picks the row, while the base's template argument fixes the
// connection type; the two must name the same shop. db is not assigned here.
AnimalUiDatabase::AnimalUiDatabase() : LaterShopView(kAnimalShop) {}
FruitUiDatabase::FruitUiDatabase() : LaterShopView(kFruitShop) {}
FlowerUiDatabase::FlowerUiDatabase() : LaterShopView(kFlowerShop) {}
GrainUiDatabase::GrainUiDatabase() : LaterShopView(kGrainShop) {}

}  // namespace orchava
