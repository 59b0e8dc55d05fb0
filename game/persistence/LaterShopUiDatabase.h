#pragma once
// The home screen's views of the later shops' files (Animal, Fruit, Flower, Grain): the main and
// current level, every level's stars and the ShopUpdate rows, read when the home screen starts;
// one level's time, target and customers for the level target panel; and the writes of the
// level chosen to play and of the upgrades bought on the home screen. The views never run the
// data version rewrite: until a shop has been entered they show its shipped values.
//
// The four views are one core over the shop's row below; the thin classes keep each shop's
// names and connection class (GrainUiDatabase on ConnectDBTest4, AnimalUiDatabase on
// ConnectDBTest1, FlowerUiDatabase on ConnectDBTest3, FruitUiDatabase on ConnectDBTest2). The
// lists are filled once and never refreshed while the home screen lives.
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Object.h"
#include "game/ShopRow.h"
#include "game/persistence/ConnectDB.h"
#include "game/persistence/ShopViewFigures.h"

namespace orchava {

struct LaterShopViewRow {
  int shopNumber;
  const char* className;
  bool hasFreeUnlockProbe;     // getFreeAnimalUnlockId (not the Animal view)
};
// The row of a later shop, from its shop's row; any other number gives the Grain row.
inline const LaterShopViewRow& laterShopViewRow(int shopNumber) {
  return *shopField(shopNumber, &ShopRow::homeView, ShopRows::of(kGrainShop).homeView);
}

class LaterShopUiDatabase : public ov::Component, public ShopViewFigures {
 public:
  static constexpr int kHighestLevel = 40;

  explicit LaterShopUiDatabase(int shopNumber);
  int shopNumber() const { return row_->shopNumber; }
  const LaterShopViewRow& row() const { return *row_; }

  int curreneLevel = 0;

  // The creation reads; a file that cannot be read is reported and leaves the values 0.
  void start() override;

  void fetchMainTable();
  void fetchLevelStars();
  void fetchShopUpdateDetails();
  // Of the main level.
  void fetchingTheLevelDetails();
  // Of one level; a level without a row keeps the previous values.
  void fetchingTheLevelDetails(int level);
  // Levels above 40 become 40; written only while CurrentLevel still holds curreneLevel.
  int updateCurrentPlayingLevel(int level);
  // Capped at 40 the same way, written only while MainLevel still holds mainLevel.
  int updateMainTable(int value);
  std::pair<int, int> getUpdatedItemCoinsAndGems(const std::string& code, int state);
  int getCurrentStatusOfItem(const std::string& table, const std::string& column, const std::string& keyColumn,
                             const std::string& key);
  int setUpdateStatusOfItem(const std::string& table, const std::string& column, const std::string& keyColumn,
                            const std::string& key, int value);
  int setUpdateStatusOfAnimal(const std::string& table, const std::string& column, const std::string& keyColumn1,
                              const std::string& key1, const std::string& keyColumn2, int key2, int value);
  // 0 for a missing row, so a probe over the ids stops there.
  int getFreeAnimalUnlockId(const std::string& table, const std::string& column, const std::string& keyColumn1,
                            const std::string& key1, const std::string& keyColumn2, int key2);

  // What the level target panel shows: the time and target the shop plays for the level last
  // read (the tuning values), not the row's own.
  int playedLevelTime() const;
  int playedLevelTarget() const;
  int shownLevel() const { return shownLevel_; }

 protected:
  virtual ConnectDBBase* connection() const = 0;

 private:
  ConnectDBBase& conn() const;
  const LaterShopViewRow* row_;
  int shownLevel_ = 0;
};

template <class Connection>
class LaterShopView : public LaterShopUiDatabase {
 public:
  explicit LaterShopView(int shop) : LaterShopUiDatabase(shop) {}
  ov::Ref<Connection> db;

 protected:
  ConnectDBBase* connection() const override { return db.get(); }
};

class AnimalUiDatabase : public LaterShopView<ConnectDBTest1> {
 public:
  AnimalUiDatabase();
};
class FruitUiDatabase : public LaterShopView<ConnectDBTest2> {
 public:
  FruitUiDatabase();
};
class FlowerUiDatabase : public LaterShopView<ConnectDBTest3> {
 public:
  FlowerUiDatabase();
};
class GrainUiDatabase : public LaterShopView<ConnectDBTest4> {
 public:
  GrainUiDatabase();
};

}  // namespace orchava
