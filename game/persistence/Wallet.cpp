/*
 * Keeps the coin and gem totals in the preference store and mirrors them into the copy held in
 * MainTable. A grant, a purchase and a plain move first work out their new totals with totalAfter,
 * so a refused change stops before it writes. A grant is one batch of the preference store. A
 * purchase spans two stores: the shop file commits first, with its rows and a numbered debit, and
 * the preference batch then saves the lower totals with that number. When the second commit does
 * not happen, completePendingPurchase compares the two numbers and takes the debit once.
 */
#include "game/persistence/Wallet.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/FrameNote.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/storage/Prefs.h"
#include "engine/storage/Sqlite.h"
#include "game/persistence/ConnectDB.h"
#include "game/persistence/ShopFileHost.h"
#include "game/persistence/ShopFiles.h"
#include "game/persistence/SqlText.h"

namespace orchava {

namespace {

// The pending debit of a purchase and the preferences it sets, one row each.
constexpr const char* kDebitTable = "PurchaseDebit";
constexpr const char* kDebitPrefsTable = "PurchaseDebitPrefs";

// Serial 0 stands for no stored debit, since storeDebit hands out numbers from 1 up.
struct Debit {
  std::int64_t serial = 0;
  int coins = 0, gems = 0;
};

// Asks the schema first, because preparing a SELECT on a table that does not exist is an error in
// SQLite.
bool hasTable(ov::sql::Database& db, const char* name) {
  auto st = db.prepare("SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = ?");
  st.bind(1, name);
  return st.step();
}

// The table must exist by now: storeDebit creates it just before, and completePendingPurchase
// tests for it. Without a row the zero default comes back.
Debit readDebit(ov::sql::Database& db) {
  Debit d;
  auto st = db.prepare(std::string("SELECT Serial, Coins, Gems FROM ") + kDebitTable + " WHERE Id = 1");
  if (st.step()) d = {st.getInt64(0), st.getInt(1), st.getInt(2)};
  return d;
}

std::int64_t appliedPurchase(const std::string& dbName) {
  return std::int64_t(ov::Prefs::getInt(Wallet::purchaseAppliedKey(dbName)));
}

// Stores the debit and its preferences in the shop file's open transaction; answers its serial.
std::int64_t storeDebit(ov::sql::Database& db, const std::string& dbName, Price price,
                        const std::vector<std::pair<std::string, int>>& prefs) {
  // Table creation is transactional in SQLite, so a purchase that rolls back takes a newly made
  // table with it.
  db.exec(std::string("CREATE TABLE IF NOT EXISTS ") + kDebitTable +
          " (Id INTEGER PRIMARY KEY CHECK (Id = 1), Serial INTEGER NOT NULL, Coins INTEGER NOT NULL,"
          " Gems INTEGER NOT NULL)");
  db.exec(std::string("CREATE TABLE IF NOT EXISTS ") + kDebitPrefsTable +
          " (Key TEXT PRIMARY KEY, Value INTEGER NOT NULL)");
  // The number must exceed both records, or the new debit would pass for one already applied. With
  // 0 in a fresh shop file and 6 applied in the preferences, the next is 7, not 1.
  std::int64_t serial = std::max(readDebit(db).serial, appliedPurchase(dbName)) + 1;
  auto st = db.prepare(std::string("INSERT OR REPLACE INTO ") + kDebitTable + " (Id, Serial, Coins, Gems) VALUES (1, ?, ?, ?)");
  st.bind(1, serial).bind(2, price.coins).bind(3, price.gems);
  st.step();
  // The preferences of the previous purchase go, or completing this debit would set them again.
  db.exec(std::string("DELETE FROM ") + kDebitPrefsTable);
  for (const auto& [key, value] : prefs) {
    // A key set twice by the caller keeps its last value, as it does when purchase sets the list
    // in order.
    auto row = db.prepare(std::string("INSERT OR REPLACE INTO ") + kDebitPrefsTable + " (Key, Value) VALUES (?, ?)");
    row.bind(1, key).bind(2, value);
    row.step();
  }
  return serial;
}

// Used when the item is already the player's, so it cannot refuse: a debit of 50 against a total
// of 30 leaves 0.
int spentDownToZero(Currency c, int n) { return int(std::max<std::int64_t>(0, std::int64_t(Wallet::total(c)) - n)); }

}  // namespace

const char* Wallet::masterKey(Currency c) { return c == Currency::Coins ? kTotalCoins : kTotalGems; }

const char* Wallet::copyColumn(Currency c) { return c == Currency::Coins ? "Coins" : "Gems"; }

int Wallet::total(Currency c) { return ov::Prefs::getInt(masterKey(c)); }

void Wallet::setTotal(Currency c, int total) { ov::Prefs::setInt(masterKey(c), total); }

std::optional<int> Wallet::totalAfter(Currency c, Move m, int n) {
  if (n < 0) return std::nullopt;
  // The sum is made in 64 bits so that the range test sees the real value: 2147483640 plus 10 is
  // 2147483650 here and is then cut to 2147483647.
  std::int64_t now = total(c);
  std::int64_t next = m == Move::Earn ? now + n : now - n;
  if (m == Move::Spend && next < 0) return std::nullopt;
  // A total that has reached the top stays there rather than wrapping round to a negative one.
  if (next > INT_MAX) next = INT_MAX;
  return static_cast<int>(next);
}

// Answers the update's result, and 0 without a connection. Only purchase acts on it, and only when
// the copy is part of its transaction.
int Wallet::writeCopy(Currency c, int total) {
  if (!db_) return 0;
  return db_->update1FieldtoDatabse(sqltext::table("MainTable"), {sqltext::is(copyColumn(c), total)});
}

// The master is set before the copy and the copy's result is not looked at, so the answer is the
// master's new total even when the copy lags.
std::optional<int> Wallet::apply(Currency c, Move m, int n) {
  std::optional<int> next = totalAfter(c, m, n);
  if (!next) return std::nullopt;
  setTotal(c, *next);
  writeCopy(c, *next);
  return next;
}

Granted Wallet::grant(const Reward& reward, const std::function<void()>& record) {
  if (reward.coins < 0 || reward.gems < 0 || reward.frozen < 0 || reward.extraCrop < 0 || reward.vip < 0) {
    ov::Debug::logWarning(ov::cat("A reward of a negative amount was refused (", reward.coins, " coins, ", reward.gems,
                                  " gems)"));
    return Granted::Refused;
  }
  // Both results hold a value, because an earn is refused only for a negative amount and those
  // were turned away above.
  const int coins = *totalAfter(Currency::Coins, Move::Earn, reward.coins);
  const int gems = *totalAfter(Currency::Gems, Move::Earn, reward.gems);
  ov::PrefStore& prefs = ov::engine().prefs();
  // Must be read before beginBatch below, after which a batch is open in either case.
  const bool joined = prefs.inBatch();
  // A store running in memory (its file could not be opened) would lose the reward at the
  // restart: it is not paid, and stays to collect, unless the file opens now.
  if (!joined && prefs.inMemory()) prefs.save();
  if (!joined && prefs.inMemory()) {
    ov::Debug::logWarning(ov::cat("A reward of ", reward.coins, " coins and ", reward.gems,
                                  " gems was not paid: the preferences cannot be saved for now"));
    return Granted::WriteFailed;
  }
  prefs.beginBatch();
  try {
    setTotal(Currency::Coins, coins);
    setTotal(Currency::Gems, gems);
    // A zero count is skipped, so its key is neither created nor rewritten. The others are added
    // in 64 bits and stop at INT_MAX.
    for (auto [key, n] : {std::pair{kFrozenBoosterCount, reward.frozen}, std::pair{kExtraCropBoosterCount, reward.extraCrop},
                          std::pair{kVipBoosterCount, reward.vip}})
      if (n) ov::Prefs::setInt(key, int(std::min<std::int64_t>(INT_MAX, std::int64_t(ov::Prefs::getInt(key)) + n)));
    if (record) record();
  } catch (const std::exception& e) {
    ov::Debug::logError(std::string("A reward could not be stored: ") + e.what());
    // The unit it joined decides for the whole of it.
    if (joined) {
      // Closes the level this grant opened; the rethrow then tells the outer unit, which alone can
      // drop the whole.
      prefs.commitBatch();
      throw;
    }
    prefs.rollbackBatch();
    return Granted::WriteFailed;
  }
  if (!prefs.commitBatch()) {
    ov::Debug::logWarning(ov::cat("A reward of ", reward.coins, " coins and ", reward.gems,
                                  " gems was not saved; nothing of it is kept"));
    return Granted::WriteFailed;
  }
  // Only a currency the reward changes is copied. A failed copy does not alter the answer, since
  // the master already holds the total.
  if (reward.coins) writeCopy(Currency::Coins, coins);
  if (reward.gems) writeCopy(Currency::Gems, gems);
  return Granted::Yes;
}

Bought Wallet::purchase(Price price, ConnectDBBase* shopFile, const std::function<bool(PurchaseWrites&)>& writes) {
  // Both totals are fixed here and stored after `writes` has run, so a total changed inside
  // `writes` would be overwritten.
  std::optional<int> coins = totalAfter(Currency::Coins, Move::Spend, price.coins);
  std::optional<int> gems = totalAfter(Currency::Gems, Move::Spend, price.gems);
  if (!coins || !gems) return Bought::CannotPay;
  ov::FrameNote::add("purchase");

  std::shared_ptr<ov::sql::Database> shop = shopFile ? shopFile->sharedConnection() : nullptr;
  if (shopFile && (!shop || !shop->isOpen())) {
    ov::Debug::logError(ov::cat("A purchase in ", shopFile->dbName, " found its file closed; nothing is bought"));
    return Bought::WriteFailed;
  }
  // The copy goes into the unit when it lives in the purchase's own file.
  const bool copyInUnit = db_ && shop && db_->connection() == shop.get();
  PurchaseWrites w(shop.get());
  std::int64_t serial = 0;
  bool ok = false;
  if (shop) {
    try {
      // IMMEDIATE takes the write lock now, so a busy file fails before the caller's writes have
      // run rather than halfway through them.
      shop->exec("BEGIN IMMEDIATE");
    } catch (const std::exception& e) {
      ov::Debug::logError("A purchase cannot begin its write to " + shop->path + ": " + e.what());
      return Bought::WriteFailed;
    }
  }
  try {
    ok = writes(w);
    if (ok && shop && !w.texts_.empty()) {
      ov::Debug::logError("A purchase with a shop file cannot keep text preferences; nothing is bought");
      ok = false;
    }
    // Each update must report exactly one row; any other count fails the purchase and rolls it
    // back.
    if (ok && copyInUnit) ok = writeCopy(Currency::Coins, *coins) == 1 && writeCopy(Currency::Gems, *gems) == 1;
    if (ok && shop) {
      // The debit is the last write before COMMIT, so the caller's rows and the record of what
      // they cost become durable together.
      serial = storeDebit(*shop, shopFile->dbName, price, w.prefs_);
      shop->exec("COMMIT");
    }
  } catch (const std::exception& e) {
    ov::Debug::logError(std::string("A purchase could not be stored: ") + e.what());
    ok = false;
  }
  if (!ok) {
    // Autocommit is off only while a transaction is open. SQLite ends the transaction by itself on
    // some errors, and a ROLLBACK would then have nothing to undo.
    if (shop && shop->isOpen() && !sqlite3_get_autocommit(shop->raw()))
      sqlite3_exec(shop->raw(), "ROLLBACK", nullptr, nullptr, nullptr);
    ov::Debug::logWarning("A purchase's writes failed; nothing of it is kept and nothing is charged");
    return Bought::WriteFailed;
  }

  ov::PrefStore& prefs = ov::engine().prefs();
  prefs.beginBatch();
  setTotal(Currency::Coins, *coins);
  setTotal(Currency::Gems, *gems);
  for (const auto& [key, value] : w.prefs_) ov::Prefs::setInt(key, value);
  for (const auto& [key, value] : w.texts_) ov::Prefs::setString(key, value);
  // Saved in the same batch as the lowered totals, so the number counts as applied exactly when
  // the price has been taken.
  if (shop) ov::Prefs::setInt(purchaseAppliedKey(shopFile->dbName), int(serial));
  if (!prefs.commitBatch()) {
    if (!shop) return Bought::WriteFailed;
    // The shop file holds the purchase: its debit is taken now, or at the next open.
    completePendingPurchase(*shop, shopFile->dbName);
    return Bought::Yes;
  }
  // The copies go to the worker, as the level end's do: the frame only commits.
  if (shop) backUpLater(shop.get());
  // Here the copy lives outside the unit, so it is written only after the purchase is stored, and
  // its result is not checked.
  if (db_ && !copyInUnit) {
    writeCopy(Currency::Coins, *coins);
    writeCopy(Currency::Gems, *gems);
  }
  return Bought::Yes;
}

std::string Wallet::purchaseAppliedKey(const std::string& dbName) { return dbName + "PurchaseApplied"; }

void Wallet::completePendingPurchase(ov::sql::Database& shopFile, const std::string& dbName) {
  try {
    if (!hasTable(shopFile, kDebitTable)) return;
    Debit d = readDebit(shopFile);
    // This makes a repeated call harmless: with 5 in the file and 4 applied the debit is taken and
    // 5 is saved, and the next call finds 5 against 5 and returns.
    if (d.serial <= appliedPurchase(dbName)) return;
    std::vector<std::pair<std::string, int>> keys;
    if (hasTable(shopFile, kDebitPrefsTable)) {
      auto st = shopFile.prepare(std::string("SELECT Key, Value FROM ") + kDebitPrefsTable);
      while (st.step()) keys.emplace_back(st.getText(0), st.getInt(1));
    }
    ov::PrefStore& prefs = ov::engine().prefs();
    prefs.beginBatch();
    // Without master totals the wallet is taken from the shop file's copy, which has the debit.
    if (ov::Prefs::hasKey(kTotalCoins)) {
      setTotal(Currency::Coins, spentDownToZero(Currency::Coins, d.coins));
      setTotal(Currency::Gems, spentDownToZero(Currency::Gems, d.gems));
    }
    for (const auto& [key, value] : keys) ov::Prefs::setInt(key, value);
    ov::Prefs::setInt(purchaseAppliedKey(dbName), int(d.serial));
    if (prefs.commitBatch())
      ov::Debug::logWarning(ov::cat("The last purchase in ", dbName, " was stopped before its wallet was saved; its ",
                                    d.coins, " coins and ", d.gems, " gems are spent now"));
  } catch (const std::exception& e) {
    // The failure is only logged; the debit stays in the file and can be completed by a later
    // call.
    ov::Debug::logError("The pending purchase of " + shopFile.path + " could not be read: " + e.what());
  }
}

int Wallet::firstRunAmount(Currency c) {
  const ShopFileHost& host = shopFileHost();
  return c == Currency::Coins ? host.firstTimeFreeCoins() : host.firstTimeFreeGems();
}

}  // namespace orchava
