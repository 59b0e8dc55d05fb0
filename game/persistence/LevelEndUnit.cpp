#include "game/persistence/LevelEndUnit.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/storage/Prefs.h"
#include "engine/storage/Sqlite.h"
#include "game/persistence/ShopFiles.h"
#include "game/persistence/Wallet.h"

namespace orchava {

namespace {

void ensureCreditTable(ov::sql::Database& db) {
  db.exec(std::string("CREATE TABLE IF NOT EXISTS ") + LevelEndUnit::kCreditTable +
          " (Id INTEGER PRIMARY KEY CHECK (Id = 1), Serial INTEGER NOT NULL, Coins INTEGER NOT NULL,"
          " Gems INTEGER NOT NULL)");
}

struct Credit {
  std::int64_t serial = 0;
  int coins = 0, gems = 0;
};

Credit readCredit(ov::sql::Database& db) {
  Credit c;
  auto st = db.prepare(std::string("SELECT Serial, Coins, Gems FROM ") + LevelEndUnit::kCreditTable + " WHERE Id = 1");
  if (st.step()) c = {st.getInt64(0), st.getInt(1), st.getInt(2)};
  return c;
}

bool hasCreditTable(ov::sql::Database& db) {
  auto st = db.prepare("SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = ?");
  st.bind(1, LevelEndUnit::kCreditTable);
  return st.step();
}

std::int64_t applied(const std::string& dbName) {
  return std::int64_t(ov::Prefs::getInt(LevelEndUnit::appliedKey(dbName)));
}

}  // namespace

std::string LevelEndUnit::appliedKey(const std::string& dbName) { return dbName + "LevelEndCreditApplied"; }

LevelEndUnit::LevelEndUnit(std::shared_ptr<ov::sql::Database> shopFile, std::string dbName)
    : shop_(std::move(shopFile)), dbName_(std::move(dbName)) {
  coins0_ = Wallet::total(Currency::Coins);
  gems0_ = Wallet::total(Currency::Gems);
  ov::engine().prefs().beginBatch();
  prefsOpen_ = true;
  if (shop_ && shop_->isOpen()) {
    try {
      shop_->exec("BEGIN IMMEDIATE");
      shopOpen_ = true;
    } catch (const std::exception& e) {
      ov::Debug::logError("The level end cannot begin its write to " + shop_->path + ": " + e.what());
    }
  }
}

LevelEndUnit::~LevelEndUnit() {
  if (shopOpen_ && shop_->isOpen()) sqlite3_exec(shop_->raw(), "ROLLBACK", nullptr, nullptr, nullptr);
  if (prefsOpen_) ov::engine().prefs().rollbackBatch();
}

bool LevelEndUnit::commit() {
  if (!store()) return false;
  backUp();
  return true;
}

void LevelEndUnit::backUp() {
  if (shop_ && shop_->isOpen()) backupShopFile(*shop_);
  ov::engine().prefs().backup();
}

bool LevelEndUnit::store() {
  if (shopOpen_) {
    try {
      ensureCreditTable(*shop_);
      Credit last = readCredit(*shop_);
      std::int64_t serial = std::max(last.serial, applied(dbName_)) + 1;
      auto st = shop_->prepare(std::string("INSERT OR REPLACE INTO ") + kCreditTable +
                               " (Id, Serial, Coins, Gems) VALUES (1, ?, ?, ?)");
      st.bind(1, serial).bind(2, Wallet::total(Currency::Coins) - coins0_).bind(3, Wallet::total(Currency::Gems) - gems0_);
      st.step();
      shop_->exec("COMMIT");
      shopOpen_ = false;
      ov::Prefs::setInt(appliedKey(dbName_), int(serial));
    } catch (const std::exception& e) {
      ov::Debug::logError("The level end could not be stored in " + shop_->path + ": " + e.what() +
                          "; nothing of it is kept and the level can be played for it again");
      return false;  // the destructor rolls both back
    }
  }
  ov::engine().prefs().commitBatch();
  prefsOpen_ = false;
  return true;
}

void LevelEndUnit::completePending(ov::sql::Database& shopFile, const std::string& dbName) {
  try {
    if (!hasCreditTable(shopFile)) return;
    Credit c = readCredit(shopFile);
    if (c.serial <= applied(dbName)) return;
    ov::PrefStore& prefs = ov::engine().prefs();
    prefs.beginBatch();
    // Without master totals the wallet is taken from the shop file's copy, which has the credit.
    if (ov::Prefs::hasKey(Wallet::kTotalCoins)) {
      Wallet::setTotal(Currency::Coins, *Wallet::totalAfter(Currency::Coins, Move::Earn, std::max(c.coins, 0)));
      Wallet::setTotal(Currency::Gems, *Wallet::totalAfter(Currency::Gems, Move::Earn, std::max(c.gems, 0)));
    }
    ov::Prefs::setInt(appliedKey(dbName), int(c.serial));
    prefs.commitBatch();
    ov::Debug::logWarning(ov::cat("The last level end of ", dbName, " was stopped before its wallet was saved; its ",
                                  c.coins, " coins and ", c.gems, " gems are credited now"));
  } catch (const std::exception& e) {
    ov::Debug::logError("The pending level-end credit of " + shopFile.path + " could not be read: " + e.what());
  }
}

}  // namespace orchava
