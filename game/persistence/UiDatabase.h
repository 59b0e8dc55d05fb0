#pragma once
// The home screen's view of the Veg shop's FarmingDB: reads the Veg main level, current level,
// stars and upgrade rows when the home screen starts, answers the level panels and the Veg
// upgrade screen, writes the level about to be played, and holds the wallet's home-screen
// operations (the master totals and the MainTable copy, and the first-run grant).
//
// It never runs the data-version rewrite: until the Veg shop has been entered once after an
// update, the home screen shows the installed file's values.
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Object.h"
#include "game/persistence/ConnectDB.h"
#include "game/persistence/ShopViewFigures.h"
#include "game/persistence/Wallet.h"

namespace orchava {

// The home screen's totals as the view refreshes them. Unbound, the view refreshes the live
// coin-and-gem bar for both, and skips it while the bar is absent.
class HomeTotalsDisplay {
 public:
  virtual ~HomeTotalsDisplay() = default;
  // The home-screen controller refreshes its totals (`UiGamaManager::assaignCoinsAndGems`, which
  // refreshes the coin-and-gem bar).
  virtual void assaignCoinsAndGems() = 0;
  // The coin-and-gem bar (`Offers::UpdateCoinsDiamonds`).
  virtual void updateCoinsDiamonds() = 0;
};

// The return check that ends the view's start (`UiGamaManager::checkReturnHome`); the home screen
// starts the later shops' views before this one, since the check reads their levels.
class HomeReturnCheck {
 public:
  virtual ~HomeReturnCheck() = default;
  virtual void checkReturnHome() = 0;
};

class UiDatabase : public ov::Component, public ShopViewFigures {
 public:
  static constexpr int kHighestLevel = 40;

  UiDatabase();

  ov::Ref<ConnectDBTest> db;  // the home screen's FarmingDB connection
  // Null: the coin-and-gem bar; no return check.
  HomeTotalsDisplay* totals = nullptr;
  HomeReturnCheck* returnCheck = nullptr;
  // The refreshes of an unbound view: the live coin-and-gem bar.
  static HomeTotalsDisplay& coinBar();

  int totalCoins = 0, totalGems = 0;
  int currentPlayingLevel = 0;

  // The start sequence: the reads, the wallet, then the return check. A read that fails stops
  // the sequence there (logged), so the wallet step and the return check do not run.
  void start() override;

  // Reads (they throw ov::sql::Error when the file cannot answer).
  void fetchMainTable();
  void fetchCurrentPlayingLevel();
  void fetchLevelStars();
  void fetchShopUpdateDetails();
  void fetchingTheLevelDetails();  // of the main level
  void fetchingTheLevelDetails(int level);
  std::pair<int, int> getUpdatedItemCoinsAndGems(const std::string& itemName, int state);
  int getCurrentStatusOfItem(const std::string& table, const std::string& column, const std::string& keyColumn,
                             const std::string& key);

  // Writes. A level above 40 is stored as 40; currentPlayingLevel is not changed.
  int updateCurrentPlayingLevel(int level);
  int setUpdateStatusOfItem(const std::string& table, const std::string& column, const std::string& keyColumn,
                            const std::string& key, int value);

  // Wallet. updateCoins/updateGems set this view's total and the copy to a total; the four
  // operations first bring the copy into line with the master, then change both. A spend the
  // master cannot pay is refused and changes nothing; each answers whether it was made.
  void updateCoins(int total);
  void updateGems(int total);
  // A reward through Wallet::grant (its record in the same commit), then this view's totals.
  Granted grant(const Reward& reward, const std::function<void()>& record = {});
  bool buyCoins(int n);
  bool buyGems(int n);
  bool useCoins(int n);
  bool useGems(int n);
  // A purchase of preferences (the master pays, the copy follows): nothing is kept unless all is.
  Bought purchase(Price price, const std::function<bool(PurchaseWrites&)>& writes);
  // A later shop's unlock: pays the price, sets the shop's unlock key and credits the reward,
  // or (CannotPay, WriteFailed) changes nothing.
  Bought buyShopUnlock(Price price, Price reward, const std::string& unlockKey);

  // The wallet step of the start: the master and the copy brought into line (or, on a store
  // without totals, the master seeded from the copy), then the first-run grant while
  // "GemsUpdate" is absent, which replaces both totals by the tuning amounts.
  void alignWalletAtStart();
  // A first start whose Veg file cannot be made (the folder cannot be written, nothing saved in
  // it): the wallet shows a first start's coins and gems rather than none, in the preference
  // store as it runs (in memory: the home screen says nothing made now is kept).
  void showStartingWalletUnkept();

 private:
  // Brings the copy and this view's totals into line with the master, then makes the move;
  // refused (nothing written) when the wallet refuses it.
  bool changeTotal(Currency c, Move m, int n);
  void setHeld(Currency c, int total);
  void refreshTotals();
};

}  // namespace orchava
