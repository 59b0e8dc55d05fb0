/*
 * Keeps the home screen's figures and its coin and gem totals, which exist in three places: the
 * master totals behind Wallet, the copy in the shop file, and the members of this view. start()
 * reads the file, brings the three into line and then runs the return check. Later changes go
 * through Wallet first, after which the members are set and the display refreshed. Reads throw
 * without a connection, while the level and item status writes answer 0.
 */
#include "game/persistence/UiDatabase.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/storage/Paths.h"
#include "engine/storage/Prefs.h"
#include "game/persistence/LevelEndUnit.h"
#include "game/persistence/ShopFiles.h"
#include "game/persistence/ShopFileHost.h"
#include "game/persistence/ShopQueries.h"
#include "game/persistence/SqlText.h"

namespace orchava {

using ov::sql::Statement;
using shopdb::forEachRow;
using sqltext::table;

namespace {

// The live coin-and-gem bar, for both refreshes of a view the home screen left unbound.
class CoinBarTotals final : public HomeTotalsDisplay {
 public:
  void assaignCoinsAndGems() override { updateCoinsDiamonds(); }
  void updateCoinsDiamonds() override {
    shopFileHost().updateCoinsDiamonds();
  }
};

// Callers can use the result without a null test, since an unbound view gets the shared bar.
HomeTotalsDisplay& totalsOf(HomeTotalsDisplay* bound) { return bound ? *bound : UiDatabase::coinBar(); }

// Turns a missing connection into the error type the reads already throw, so callers have one kind
// of failure to handle.
ConnectDBTest& connOf(const ov::Ref<ConnectDBTest>& db) {
  ConnectDBTest* c = db.get();
  if (!c) throw ov::sql::Error("UiDatabase has no database connection");
  return *c;
}
}  // namespace

UiDatabase::UiDatabase() = default;

HomeTotalsDisplay& UiDatabase::coinBar() {
  // Built on the first call and shared by every unbound view; it holds no data, so sharing it has
  // no effect between views.
  static CoinBarTotals bar;
  return bar;
}

// The order matters: fetchMainTable must come first, because the level details are read for
// mainLevel and the wallet step may seed the master from the totals it loads.
void UiDatabase::start() {
  try {
    fetchMainTable();
    fetchCurrentPlayingLevel();
    fetchLevelStars();
    fetchShopUpdateDetails();
    fetchingTheLevelDetails();
  } catch (const std::exception& e) {
    ov::Debug::logError(std::string("The Veg shop's file cannot be read on the home screen: ") + e.what());
    // Returning here keeps alignWalletAtStart from running on totals that may never have been
    // read, which it could otherwise store as the master.
    showStartingWalletUnkept();
    return;
  }
  alignWalletAtStart();
  if (returnCheck) returnCheck->checkReturnHome();
}

// --- reads ---------------------------------------------------------------------------------------

void UiDatabase::fetchMainTable() {
  shopdb::fetchMainTable(connOf(db), mainLevel, totalCoins, totalGems);
  totalsOf(totals).assaignCoinsAndGems();
}

void UiDatabase::fetchCurrentPlayingLevel() { shopdb::fetchCurrentLevel(connOf(db), currentPlayingLevel); }

// The list is appended to and not cleared, so element i stands for level i + 1 only as long as
// this runs once per view.
void UiDatabase::fetchLevelStars() {
  forEachRow(connOf(db).fetchFromDatabase(table("LevelTable"), {"Stars"}),
             [&](Statement& r) { unlockedLevelsStars.push_back(r.getInt(0)); });
}

void UiDatabase::fetchShopUpdateDetails() {
  forEachRow(connOf(db).fetchFromDatabase(table("ShopUpdate"), {"Name", "State", "Unlock"}), [&](Statement& r) {
    updateNames.push_back(r.getText(0));
    updateState.push_back(r.getInt(1));
    updateUnlock.push_back(r.getInt(2));
  });
}

void UiDatabase::fetchingTheLevelDetails() { fetchingTheLevelDetails(mainLevel); }

// A level without a row leaves the three figures of the level read before it in place.
void UiDatabase::fetchingTheLevelDetails(int level) {
  shopdb::fetchLevelDetails(connOf(db), level, levelTime, levelTarget, levelCustomers);
}

std::pair<int, int> UiDatabase::getUpdatedItemCoinsAndGems(const std::string& itemName, int state) {
  return shopdb::upgradeCost(connOf(db), itemName, state);
}

int UiDatabase::getCurrentStatusOfItem(const std::string& tableName, const std::string& column,
                                       const std::string& keyColumn, const std::string& key) {
  return shopdb::currentStatusOfItem(connOf(db), tableName, column, keyColumn, key);
}

// --- writes --------------------------------------------------------------------------------------

int UiDatabase::updateCurrentPlayingLevel(int level) {
  // The pointer is tested here instead of going through connOf, so a missing connection is a
  // failed write and not an exception.
  ConnectDBTest* c = db.get();
  if (!c) return 0;
  // Only the upper end is capped: 43 is stored as 40, while 0 or a negative level is passed on as
  // it is.
  return c->update1FieldtoDatabse(table("CurrentTable"), {sqltext::is("Level", std::min(level, kHighestLevel))});
}

int UiDatabase::setUpdateStatusOfItem(const std::string& tableName, const std::string& column,
                                      const std::string& keyColumn, const std::string& key, int value) {
  ConnectDBTest* c = db.get();
  if (!c) return 0;
  return shopdb::setStatusOfItem(*c, tableName, column, keyColumn, key, value);
}

// --- wallet --------------------------------------------------------------------------------------

void UiDatabase::setHeld(Currency c, int total) {
  (c == Currency::Coins ? totalCoins : totalGems) = total;
  // Only the copy and the member are set here, not the master. A caller therefore passes a total
  // read from the master, or sets the master itself as the first-run step does.
  Wallet(db.get()).writeCopy(c, total);
  totalsOf(totals).assaignCoinsAndGems();
}

void UiDatabase::updateCoins(int total) { setHeld(Currency::Coins, total); }

void UiDatabase::updateGems(int total) { setHeld(Currency::Gems, total); }

void UiDatabase::refreshTotals() { totalsOf(totals).assaignCoinsAndGems(); }

// The test comes before any write, so a refused move leaves the copy and the members alone. With a
// master of 100, a copy of 90 and a spend of 30, the copy is first raised to 100 and the move then
// leaves 70 in both.
bool UiDatabase::changeTotal(Currency c, Move m, int n) {
  if (!Wallet::totalAfter(c, m, n)) return false;
  updateCoins(Wallet::total(Currency::Coins));
  updateGems(Wallet::total(Currency::Gems));
  std::optional<int> total = Wallet(db.get()).apply(c, m, n);
  (c == Currency::Coins ? totalCoins : totalGems) = *total;
  refreshTotals();
  ov::Prefs::save();
  return true;
}

// The copy is brought into line before the grant is tried, so that part stays even when the grant
// is refused.
Granted UiDatabase::grant(const Reward& reward, const std::function<void()>& record) {
  updateCoins(Wallet::total(Currency::Coins));
  updateGems(Wallet::total(Currency::Gems));
  Granted g = Wallet(db.get()).grant(reward, record);
  if (g != Granted::Yes) return g;
  // The members are read back from the master rather than added to, so they cannot drift from what
  // the grant stored.
  totalCoins = Wallet::total(Currency::Coins);
  totalGems = Wallet::total(Currency::Gems);
  refreshTotals();
  if (reward.gems) totalsOf(totals).updateCoinsDiamonds();
  return g;
}

bool UiDatabase::buyCoins(int n) { return grant({.coins = n}) == Granted::Yes; }

bool UiDatabase::buyGems(int n) { return grant({.gems = n}) == Granted::Yes; }

bool UiDatabase::useCoins(int n) { return changeTotal(Currency::Coins, Move::Spend, n); }

bool UiDatabase::useGems(int n) { return changeTotal(Currency::Gems, Move::Spend, n); }

// The file copy is written by the setHeld calls after a Yes, so any other answer leaves this
// view's totals and the display as they were.
Bought UiDatabase::purchase(Price price, const std::function<bool(PurchaseWrites&)>& writes) {
  Bought b = Wallet(db.get()).purchase(price, nullptr, writes);
  if (b != Bought::Yes) return b;
  setHeld(Currency::Coins, Wallet::total(Currency::Coins));
  setHeld(Currency::Gems, Wallet::total(Currency::Gems));
  totalsOf(totals).updateCoinsDiamonds();
  return b;
}

Bought UiDatabase::buyShopUnlock(Price price, Price reward, const std::string& unlockKey) {
  // A negative reward is refused because subtracting it below would raise the price. The full
  // price is tested here, since the purchase further down sees only the reduced one.
  if (reward.coins < 0 || reward.gems < 0 || !Wallet::totalAfter(Currency::Coins, Move::Spend, price.coins) ||
      !Wallet::totalAfter(Currency::Gems, Move::Spend, price.gems))
    return Bought::CannotPay;
  // The totals pay the whole price (tested above); the purchase spends what is left of it after
  // the reward, so the spend, the key and the reward are one unit. Where the reward is larger
  // than the price, the purchase and the credit of the rest are one commit of the preference
  // store (the copy follows).
  const Price spent{std::max(0, price.coins - reward.coins), std::max(0, price.gems - reward.gems)};
  // For each currency at most one of spent and more is above zero. A price of 500 coins and 10
  // gems with a reward of 200 coins and 15 gems gives spent 300 and 0, more 0 and 5, so credit is
  // true because of the gems.
  const Price more{std::max(0, reward.coins - price.coins), std::max(0, reward.gems - price.gems)};
  const bool credit = more.coins > 0 || more.gems > 0;
  ov::PrefStore& prefs = ov::engine().prefs();
  // Has to be read before beginBatch, which changes what inBatch answers. It is true only when
  // this call opens the outermost batch.
  const bool outer = credit && !prefs.inBatch();
  if (credit) prefs.beginBatch();
  Bought b = Wallet(db.get()).purchase(spent, credit ? nullptr : db.get(), [&unlockKey](PurchaseWrites& w) {
    w.setInt(unlockKey, 1);
    return true;
  });
  if (credit) {
    if (b == Bought::Yes && Wallet(db.get()).grant({.coins = more.coins, .gems = more.gems}) != Granted::Yes)
      b = Bought::WriteFailed;
    // Inside a caller's batch the inner one is closed with commitBatch even after a failure;
    // rollbackBatch is used only on a batch that this call opened as the outermost.
    if (b == Bought::Yes || !outer) {
      // A commit that fails overrides the earlier result, so a purchase that had answered Yes is
      // reported as WriteFailed.
      if (!prefs.commitBatch()) b = Bought::WriteFailed;
    } else {
      prefs.rollbackBatch();
    }
    if (b != Bought::Yes) {
      // The copy goes back to what the store kept.
      setHeld(Currency::Coins, Wallet::total(Currency::Coins));
      setHeld(Currency::Gems, Wallet::total(Currency::Gems));
      return b;
    }
  }
  // Matters only when nothing is credited; the credit branch has already returned for any answer
  // but Yes.
  if (b != Bought::Yes) return b;
  setHeld(Currency::Coins, Wallet::total(Currency::Coins));
  setHeld(Currency::Gems, Wallet::total(Currency::Gems));
  refreshTotals();
  return Bought::Yes;
}

void UiDatabase::showStartingWalletUnkept() {
  // Any sign of an earlier game ends this step: a stored coin total, recorded play, or one shop
  // file on disk. Otherwise the first-run amounts could replace a player's totals.
  if (ov::Prefs::hasKey(Wallet::kTotalCoins) || installHasPlay()) return;
  for (const std::string& name : shopDatabaseNames())
    if (ov::Paths::exists(writableShopFilePath(name))) return;  // the player's, though unread
  totalCoins = Wallet::firstRunAmount(Currency::Coins);
  totalGems = Wallet::firstRunAmount(Currency::Gems);
  Wallet::setTotal(Currency::Coins, totalCoins);
  Wallet::setTotal(Currency::Gems, totalGems);
  ov::Debug::logWarning(ov::cat("No saved game and no file can be made: the home screen shows a first start's ",
                                totalCoins, " coins and ", totalGems, " gems, which are not kept"));
  refreshTotals();
  totalsOf(totals).updateCoinsDiamonds();
}

void UiDatabase::alignWalletAtStart() {
  // The key decides the direction. With a master of 300 and 250 in the file, the copy becomes 300;
  // without the key, the 250 read from the file becomes the master.
  if (ov::Prefs::hasKey(Wallet::kTotalCoins)) {
    updateCoins(Wallet::total(Currency::Coins));
    updateGems(Wallet::total(Currency::Gems));
  } else {
    Wallet::setTotal(Currency::Coins, totalCoins);
    Wallet::setTotal(Currency::Gems, totalGems);
    // Runs only when the master was just seeded from the file. The pointer is tested first because
    // connection() is called through it.
    if (ConnectDBTest* c = db.get(); c && c->connection()) LevelEndUnit::takeAppliedFromCopy(*c->connection());
    totalsOf(totals).updateCoinsDiamonds();
  }

  if (ov::Prefs::hasKey(Wallet::kGemsUpdate)) return;
  // Set before the played-install test, so that both a first run and a recovered wallet pass this
  // point once and later starts return above.
  ov::Prefs::setInt(Wallet::kGemsUpdate, 1);
  // Lost preferences on a played install are no first run: the totals just taken from the
  // shop file stay.
  if (installHasPlay()) {
    ov::Debug::logWarning(ov::cat("The preferences were lost; the wallet is kept from the saved game: ", totalCoins,
                                  " coins and ", totalGems, " gems"));
    return;
  }
  int coins = Wallet::firstRunAmount(Currency::Coins);
  int gems = Wallet::firstRunAmount(Currency::Gems);
  // These two write the copy and the members, and the setTotal calls after them write the same
  // amounts to the master, so all three places agree before the save.
  updateCoins(coins);
  updateGems(gems);
  Wallet::setTotal(Currency::Gems, gems);
  Wallet::setTotal(Currency::Coins, coins);
  ov::Prefs::save();
  ov::Debug::log(ov::cat(" +++++  default gems ---- ", gems));
  ov::Debug::log(ov::cat(" +++++  defalt coins ---- ", coins));
  refreshTotals();
  totalsOf(totals).updateCoinsDiamonds();
}

}  // namespace orchava
