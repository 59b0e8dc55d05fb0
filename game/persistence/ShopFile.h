#pragma once
// One shop's file as its scene's database manager serves it: the Veg DatabaseManagement and the
// later shops' LaterShopDBMS. The parts of a level (its manager, its end screen, the view switch,
// the customers' orders) hold the manager as a ShopFile and do not ask which shop it serves.
//
// The opening load runs in start, before the scene's other start calls, and fills the level's
// figures and order lists below; a load that fails leaves loaded() false and sends the player
// home. Writes answer 1 or 0 as the connection does.
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Object.h"
#include "game/persistence/ConnectDB.h"

namespace orchava {

// What the level start copies from the shop's database manager.
struct LevelFigures {
  int mainLevel = 0;
  int currentPlayingLevel = 0;
  int levelTime = 0;    // seconds
  int levelTarget = 0;  // coins
};

class ShopFile : public ov::Component {
 public:
  ShopFile();

  ov::Ref<ConnectDBTest> db;  // the scene's connection to the shop file

  int mainLevel = 0;
  int currentPlayingLevel = 0;
  int levelTime = 0, levelTarget = 0, levelCustomers = 0;
  std::vector<int> customerPatienceTime, customerNoOfProducts;
  // The item codes of all the level's order rows, in row order, "N" removed.
  std::vector<std::string> customerProductsOrderId;

  LevelFigures levelFigures() const { return {mainLevel, currentPlayingLevel, levelTime, levelTarget}; }
  // Whether the opening load ran to its end (false before it and after a failed one).
  bool loaded() const { return loaded_; }
  ConnectDBBase* shopConnection() const { return db.get(); }

  void start() override;
  // The whole opening load in the shop's order, guarded: a read that fails stops it, and then the
  // loading overlay is closed and the player sent home with a toast. Answers whether it ran to
  // its end.
  virtual bool openingLoad() = 0;

  // The steps of the opening load every shop has (reads throw ov::sql::Error).
  void ModifyDatabase(const std::string& shopName, const std::string& version);
  virtual void fetchCurrentValues() = 0;
  virtual void fetchingTheLevelDetails() = 0;
  virtual void fetchOrderDetails() = 0;
  virtual void unlockItems() = 0;
  virtual void fetchShopUpdateDetails() = 0;

  // --- reads and writes while the level runs ---
  int getLevelCurrentStar(int level);
  int updateStars(int level, int stars);
  // The current level, a compare-and-set on the level read at the scene's start.
  virtual int updateCurrentLevel(int level) = 0;
  // The main level one step above the one read at the scene's start; the in-memory value stays.
  virtual int raiseMainLevel() = 0;
  int getCurrentStatusOfItem(const std::string& table, const std::string& column, const std::string& keyColumn,
                             const std::string& key);
  int setUpdateStatusOfItem(const std::string& table, const std::string& column, const std::string& keyColumn,
                            const std::string& key, int value);
  // {Coins, Gems}: the cost of the next upgrade; 0 and 0 without a row.
  virtual std::pair<int, int> getUpdatedItemCoinsAndGems(const std::string& itemName, int state) = 0;

  // The shop's wallet moves (game/persistence/Wallet.h), with the refreshes the shop's scene
  // shows them by; each answers whether it was made.
  virtual bool buyGems(int n) = 0;
  virtual bool spendGems(int n) = 0;

 protected:
  // The connection, or a throw naming the manager.
  ConnectDBTest& conn();
  virtual const char* managerName() const = 0;
  bool loaded_ = false;
};

}  // namespace orchava
