#include "game/persistence/LevelEndUnit.h"

#include <algorithm>
#include <climits>
#include <filesystem>
#include <memory>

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

// The file that holds the wallet's copy.
constexpr const char* kCopyFile = "FarmingDB";

// The copy's file attached to a later shop's connection, by this name.
constexpr const char* kCopySchema = "walletcopy";

void ensureCopyCreditTable(ov::sql::Database& db, const std::string& schema) {
  db.exec(std::string("CREATE TABLE IF NOT EXISTS ") + schema + LevelEndUnit::kCopyCreditTable +
          " (DbName TEXT PRIMARY KEY, Serial INTEGER NOT NULL)");
}

// The serial of dbName's last credit the copy holds (0: none).
std::int64_t copySerial(ov::sql::Database& copy, const std::string& dbName) {
  auto has = copy.prepare("SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = ?");
  has.bind(1, LevelEndUnit::kCopyCreditTable);
  if (!has.step()) return 0;
  auto st = copy.prepare(std::string("SELECT Serial FROM ") + LevelEndUnit::kCopyCreditTable + " WHERE DbName = ?");
  st.bind(1, dbName);
  return st.step() ? st.getInt64(0) : 0;
}

// Writes the copy's totals and the serial of dbName's credit they hold, in the open transaction;
// schema names the copy's file on a connection it is attached to ("walletcopy.").
void writeCopy(ov::sql::Database& copy, const std::string& dbName, std::int64_t serial, int coins, int gems,
               const std::string& schema = "") {
  ensureCopyCreditTable(copy, schema);
  auto up = copy.prepare("UPDATE " + schema + "MainTable SET Coins = ?, Gems = ?");
  up.bind(1, coins).bind(2, gems);
  up.step();
  auto st = copy.prepare(std::string("INSERT OR REPLACE INTO ") + schema + LevelEndUnit::kCopyCreditTable +
                         " (DbName, Serial) VALUES (?, ?)");
  st.bind(1, dbName).bind(2, serial);
  st.step();
}

// The copy's file on a later shop's own connection, attached once and kept with it: the level
// end writes it in its own commit, with no connection of its own to open (the log file made
// again and its checkpoint synced at every close). False when the copy's file is not there.
bool attachCopy(ov::sql::Database& shop) {
  auto has = shop.prepare("SELECT 1 FROM pragma_database_list WHERE name = ?");
  has.bind(1, kCopySchema);
  if (has.step()) return true;
  const std::string path = writableShopFilePath(kCopyFile);
  std::error_code ec;
  if (!std::filesystem::is_regular_file(path, ec)) return false;
  auto st = shop.prepare(std::string("ATTACH DATABASE ? AS ") + kCopySchema);
  st.bind(1, path);
  st.step();
  shop.exec(std::string("PRAGMA ") + kCopySchema + ".synchronous=NORMAL");
  return true;
}

bool tryAttachCopy(ov::sql::Database& shop, const std::string& dbName) {
  try {
    return attachCopy(shop);
  } catch (const std::exception& e) {
    ov::Debug::logWarning(ov::cat("The wallet's copy in ", kCopyFile, " cannot be reached from ", dbName, " (",
                                  e.what(), "); the home screen writes it"));
    return false;
  }
}

// Another connection to the copy's file, for a later shop's pending credit at its open.
std::unique_ptr<ov::sql::Database> openCopyFile() {
  auto db = std::make_unique<ov::sql::Database>(writableShopFilePath(kCopyFile), /*create=*/false);
  db->exec("PRAGMA synchronous=NORMAL");
  return db;
}

}  // namespace

void LevelEndUnit::prepareConnection(ov::sql::Database& shopFile, const std::string& dbName) {
  startLogLater(shopFile.path);
  if (dbName != kCopyFile && tryAttachCopy(shopFile, dbName)) startLogLater(writableShopFilePath(kCopyFile));
}

std::string LevelEndUnit::appliedKey(const std::string& dbName) { return dbName + "LevelEndCreditApplied"; }

LevelEndUnit::LevelEndUnit(std::shared_ptr<ov::sql::Database> shopFile, std::string dbName)
    : shop_(std::move(shopFile)), dbName_(std::move(dbName)) {
  coins0_ = Wallet::total(Currency::Coins);
  gems0_ = Wallet::total(Currency::Gems);
  ov::engine().prefs().beginBatch();
  prefsOpen_ = true;
  if (shop_ && shop_->isOpen()) {
    if (dbName_ != kCopyFile) copyAttached_ = tryAttachCopy(*shop_, dbName_);
    try {
      shop_->exec("BEGIN IMMEDIATE");
      shopOpen_ = true;
    } catch (const std::exception& e) {
      ov::Debug::logError("The level end cannot begin its write to " + shop_->path + ": " + e.what());
      shopFailed_ = true;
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

// Off the frame: the level-end screen shows while the copies are taken.
void LevelEndUnit::backUp() { backUpLater(shop_.get()); }

bool LevelEndUnit::store() {
  // A shop file that cannot take the unit keeps the totals from taking it alone.
  if (shopFailed_) {
    noteCannotSave(shop_->path, "the level end cannot be written");
    ov::Debug::logError("The level end could not be stored in " + shop_->path +
                        "; nothing of it is kept and the level can be played for it again");
    return false;
  }
  if (shopOpen_) {
    std::int64_t serial = 0;
    const int coins = Wallet::total(Currency::Coins), gems = Wallet::total(Currency::Gems);
    const bool copyHere = dbName_ == kCopyFile;
    try {
      ensureCreditTable(*shop_);
      Credit last = readCredit(*shop_);
      serial = std::max(last.serial, applied(dbName_)) + 1;
      auto st = shop_->prepare(std::string("INSERT OR REPLACE INTO ") + kCreditTable +
                               " (Id, Serial, Coins, Gems) VALUES (1, ?, ?, ?)");
      st.bind(1, serial).bind(2, coins - coins0_).bind(3, gems - gems0_);
      st.step();
      if (copyHere) writeCopy(*shop_, dbName_, serial, coins, gems);
      else if (copyAttached_) writeAttachedCopy(serial, coins, gems);
      // One commit: the shop's file first, then the attached copy's.
      shop_->exec("COMMIT");
      shopOpen_ = false;
      ov::Prefs::setInt(appliedKey(dbName_), int(serial));
    } catch (const std::exception& e) {
      ov::Debug::logError("The level end could not be stored in " + shop_->path + ": " + e.what() +
                          "; nothing of it is kept and the level can be played for it again");
      if (auto* sqlError = dynamic_cast<const ov::sql::Error*>(&e); sqlError && !sqlError->isDamage())
        noteCannotSave(shop_->path, e.what());
      return false;  // the destructor rolls both back
    }
  }
  ov::engine().prefs().commitBatch();
  prefsOpen_ = false;
  return true;
}

// A later shop's unit writes the copy in FarmingDB too, so the wallet it credited is there
// should the preferences be lost; the serial says which credit the copy holds. A copy that
// cannot take it leaves the shop's own writes as they are.
void LevelEndUnit::writeAttachedCopy(std::int64_t serial, int coins, int gems) {
  shop_->exec("SAVEPOINT walletcopy");
  try {
    writeCopy(*shop_, dbName_, serial, coins, gems, std::string(kCopySchema) + ".");
    shop_->exec("RELEASE walletcopy");
  } catch (const std::exception& e) {
    sqlite3_exec(shop_->raw(), "ROLLBACK TO walletcopy; RELEASE walletcopy", nullptr, nullptr, nullptr);
    ov::Debug::logWarning(ov::cat("The wallet's copy in ", kCopyFile, " could not be written at the level end of ",
                                  dbName_, " (", e.what(), "); the home screen writes it"));
  }
}

void LevelEndUnit::completePending(ov::sql::Database& shopFile, const std::string& dbName) {
  try {
    if (!hasCreditTable(shopFile)) return;
    Credit c = readCredit(shopFile);
    if (c.serial <= applied(dbName)) return;
    ov::PrefStore& prefs = ov::engine().prefs();
    const int coins = std::max(c.coins, 0), gems = std::max(c.gems, 0);
    if (ov::Prefs::hasKey(Wallet::kTotalCoins)) {
      prefs.beginBatch();
      Wallet::setTotal(Currency::Coins, *Wallet::totalAfter(Currency::Coins, Move::Earn, coins));
      Wallet::setTotal(Currency::Gems, *Wallet::totalAfter(Currency::Gems, Move::Earn, gems));
      ov::Prefs::setInt(appliedKey(dbName), int(c.serial));
      prefs.commitBatch();
      ov::Debug::logWarning(ov::cat("The last level end of ", dbName, " was stopped before its wallet was saved; its ",
                                    coins, " coins and ", gems, " gems are credited now"));
      return;
    }
    // Without master totals the wallet is taken from the copy: it gets the credit unless its
    // serial shows it holds it already.
    std::unique_ptr<ov::sql::Database> own;
    ov::sql::Database* copy = &shopFile;
    if (dbName != kCopyFile) {
      own = openCopyFile();
      copy = own.get();
    }
    if (copySerial(*copy, dbName) >= c.serial) {
      ov::Prefs::setInt(appliedKey(dbName), int(c.serial));
      ov::Debug::logWarning(ov::cat("The last level end of ", dbName, " was stopped before its wallet was saved; the ",
                                    "wallet's copy already holds its ", coins, " coins and ", gems, " gems"));
      return;
    }
    {
      ov::sql::Transaction t(*copy);
      auto st = copy->prepare("SELECT Coins, Gems FROM MainTable");
      if (!st.step()) throw ov::sql::Error("the wallet's copy has no row");
      std::int64_t held[2] = {st.getInt64(0), st.getInt64(1)};
      auto cap = [](std::int64_t v) { return int(std::min<std::int64_t>(v, INT_MAX)); };
      writeCopy(*copy, dbName, c.serial, cap(held[0] + coins), cap(held[1] + gems));
      t.commit();
    }
    ov::Prefs::setInt(appliedKey(dbName), int(c.serial));
    ov::Debug::logWarning(ov::cat("The last level end of ", dbName, " was stopped before its wallet was saved; its ",
                                  coins, " coins and ", gems, " gems are credited to the wallet's copy now"));
  } catch (const std::exception& e) {
    ov::Debug::logError("The pending level-end credit of " + shopFile.path + " could not be completed: " + e.what());
  }
}

void LevelEndUnit::takeAppliedFromCopy(ov::sql::Database& copy) {
  try {
    auto has = copy.prepare("SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = ?");
    has.bind(1, kCopyCreditTable);
    if (!has.step()) return;
    auto st = copy.prepare(std::string("SELECT DbName, Serial FROM ") + kCopyCreditTable);
    while (st.step()) {
      std::string dbName = st.getText(0);
      std::int64_t serial = st.getInt64(1);
      if (serial > applied(dbName)) ov::Prefs::setInt(appliedKey(dbName), int(serial));
    }
  } catch (const std::exception& e) {
    ov::Debug::logError(std::string("The credits the wallet's copy holds could not be read: ") + e.what());
  }
}

}  // namespace orchava
