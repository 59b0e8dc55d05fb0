#pragma once
// The wallet: one coin total and one gem total for the whole game. The preference totals
// "TotalCoins" and "TotalGems" are the master; FarmingDB's MainTable (Coins, Gems) holds a copy
// that the Veg home-screen view and the Veg scene's database manager keep in line. The first-run
// grant ("GemsUpdate") is given by the Veg home-screen view (UiDatabase).
//
// No total goes below zero through these operations: a change that the master cannot pay is
// refused and writes nothing, and its caller reports that to the player (the not-enough popups).
// Only game/persistence writes the master keys (the CTest check WalletKeys); everything else
// earns through Wallet::grant and spends and buys through Wallet::purchase.
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace ov::sql {
class Database;
}

namespace orchava {

class ConnectDBBase;

enum class Currency { Coins, Gems };
enum class Move { Earn, Spend };

// What a purchase costs; both parts are paid together or neither is.
struct Price {
  int coins = 0;
  int gems = 0;
};

// What a reward pays: coins, gems and boosters of the three kinds (the stock keys below).
struct Reward {
  int coins = 0;
  int gems = 0;
  int frozen = 0;
  int extraCrop = 0;
  int vip = 0;
  bool empty() const { return !coins && !gems && !frozen && !extraCrop && !vip; }
};

enum class Granted {
  Yes,
  Refused,      // a negative amount: nothing was written
  WriteFailed,  // the preference store did not take it: nothing was kept, nothing is to be shown
};

enum class Bought {
  Yes,
  CannotPay,    // the totals cannot pay the price (or it is negative): nothing was written
  WriteFailed,  // a write failed or the caller's writes said no: nothing was kept
};

// What a purchase's writes may change besides the shop file's rows. Preferences set here are
// kept with the totals in one unit; a preference set straight on the store would not be.
class PurchaseWrites {
 public:
  void setInt(const std::string& key, int value) { prefs_.emplace_back(key, value); }
  // A text preference: only in a purchase of preferences alone (with a shop file the writes
  // fail, since the file's pending debit keeps whole numbers only).
  void setString(const std::string& key, const std::string& value) { texts_.emplace_back(key, value); }
  // The shop file the purchase was given, in its open transaction (null: preferences only).
  ov::sql::Database* shopFile() const { return shop_; }

 private:
  friend class Wallet;
  explicit PurchaseWrites(ov::sql::Database* shop) : shop_(shop) {}
  ov::sql::Database* shop_;
  std::vector<std::pair<std::string, int>> prefs_;
  std::vector<std::pair<std::string, std::string>> texts_;
};

class Wallet {
 public:
  static constexpr const char* kTotalCoins = "TotalCoins";
  static constexpr const char* kTotalGems = "TotalGems";
  static constexpr const char* kGemsUpdate = "GemsUpdate";
  // The booster stock, whole-game counts in the preference store.
  static constexpr const char* kFrozenBoosterCount = "FrozenBoosterCount";
  static constexpr const char* kExtraCropBoosterCount = "ExtraCropBoosterCount";
  static constexpr const char* kVipBoosterCount = "VipBoosterCount";
  // What the player is told when a grant or a purchase was not stored.
  static constexpr const char* kRewardNotSaved = "The reward could not be saved, please try again.. !";
  static constexpr const char* kPurchaseNotSaved = "The purchase could not be saved, please try again.. !";

  // The connection whose MainTable holds the copy (FarmingDB); without one only the master
  // changes.
  explicit Wallet(ConnectDBBase* db) : db_(db) {}

  // The master key and the copy's column of a currency.
  static const char* masterKey(Currency c);
  static const char* copyColumn(Currency c);

  // The master total (0 while its key is absent).
  static int total(Currency c);
  static void setTotal(Currency c, int total);
  // The master total after earning or spending n, or nothing when the move is refused: a spend
  // larger than the total, or a negative amount (which would turn an earn into a spend and a
  // spend into an earn). A total at the top of the range stays there.
  static std::optional<int> totalAfter(Currency c, Move m, int n);

  // UPDATE'MainTable' SET Coins={total} (or Gems): 1 written, 0 failed (the master is unaffected).
  int writeCopy(Currency c, int total);

  // A reward: the coins, gems and boosters of `reward` and the caller's record that it was
  // given (a date, a streak, the next spin time, a claimed flag, a counter) are stored in one
  // commit of the preference store, so a stop anywhere pays it whole or not at all, and never
  // twice. `record` runs inside that commit and sets its preferences straight on the store; a
  // throw from it keeps nothing. The copy follows the totals after the commit.
  //
  // Inside another unit of the store (a level end) the grant joins it and is kept with it.
  // WriteFailed: nothing of the reward nor of the record is kept (the store reads back as its
  // file holds it); the caller says so with kRewardNotSaved and shows nothing as added. A store
  // running in memory (its file could not be opened) answers WriteFailed too, after trying the
  // file again: what it holds would be gone at the restart.
  Granted grant(const Reward& reward, const std::function<void()>& record = {});

  // A purchase: tests that the master totals pay `price`, then spends it in one unit with the
  // caller's own writes, so the player is charged once and only for what is stored.
  //
  // shopFile: the file whose rows `writes` changes through its usual update calls (the
  // connection's own statements), or null for a purchase of preferences only. `writes` runs
  // inside the shop file's transaction and answers false when a write of its own failed (an
  // update that returned 0, a row that is not there); it sets preferences through its
  // PurchaseWrites. A throw from it counts as false.
  //
  // Answers Yes when all of it is stored: the totals are lower by the price, the copy follows
  // where this wallet has one in that same file, and the caller's rows and preferences are set.
  // CannotPay and WriteFailed keep nothing, not even a partial write. A free price (0, 0) is a
  // purchase too.
  //
  // Crash-safety, as the level end's unit (LevelEndUnit.h): with a shop file, the file commits
  // first and decides, holding a pending debit under a serial with the preferences to set; the
  // preference store commits the spend, those preferences and the serial it applied. A stop
  // between the two leaves a debit the next open of the file completes
  // (completePendingPurchase). A stop before the first commit keeps nothing. Not to be called
  // inside another unit on the same file (its transaction is already open: WriteFailed).
  Bought purchase(Price price, ConnectDBBase* shopFile, const std::function<bool(PurchaseWrites&)>& writes);

  // The preference key holding the serial of the last purchase of dbName applied to the totals.
  static std::string purchaseAppliedKey(const std::string& dbName);
  // Completes a purchase the shop file holds and the totals have not taken: the price is spent
  // (down to zero at most: the item is already the player's) and its preferences are set.
  static void completePendingPurchase(ov::sql::Database& shopFile, const std::string& dbName);

  // The first-run amounts: the tuning values FirstTimeFreeCoins and FirstTimeFreeGems of the
  // game controller's DataHolder, or the asset's built-in values when no controller exists.
  static int firstRunAmount(Currency c);

 private:
  // Makes the move on the master and writes the new total into the copy; answers the new total,
  // or nothing (and writes nothing) when the move is refused. Only the persistence views that
  // keep their own copy of the totals use it, and only for spends.
  friend class UiDatabase;
  friend class DatabaseManagement;
  friend class LaterShopDBMS;
  std::optional<int> apply(Currency c, Move m, int n);

  ConnectDBBase* db_;
};

}  // namespace orchava
