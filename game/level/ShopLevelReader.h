#pragma once
// The level data of a later shop (Animal, Fruit, Flower, Grain) as its level manager and target
// strip need it: the main and current level from the shop file's CurrentTable, the customer
// count from its LevelTable row, and the level's time and target from the shop's tuning arrays,
// indexed by the level number (the later shops play the tuning values, not the file's).
//
// It stands where the shop's own database manager (GrainShopDBMS, AnimalShopDBMS, ...) goes and
// carries the same public fields, so the level code reads it the same way; the full manager
// (orders, plots, prices, unlocks) takes its place in the scene.
#include <functional>

#include "engine/core/Object.h"
#include "game/persistence/ConnectDB.h"

namespace orchava {

class TargetPopUpStrip;

class ShopLevelReader : public ov::Component {
 public:
  explicit ShopLevelReader(int shopNumber);

  ov::Ref<ConnectDBTest> db;          // the scene's connection to the shop file
  ov::Ref<TargetPopUpStrip> target;   // shown the level's goal once it is read
  // The spawner's own levelCustomers, set to the level's customer count (empty: skipped).
  std::function<void(int)> setSpawnerCustomers;

  int mainLevel = 0;
  int currentPlayingLevel = 0;
  int levelTime = 0, levelTarget = 0, levelCustomers = 0;
  // Whether the read ran to its end; a failed read is logged and leaves the values 0.
  bool loaded = false;

  // The opening read, before the strip shows.
  void start() override;
  bool read();

  // UPDATE'CurrentTable' SET CurrentLevel={value} WHERE CurrentLevel={currentPlayingLevel}: a
  // current level changed since the scene opened is left alone; currentPlayingLevel stays.
  int updateCurrentLevel(int value);

  // Adds to the wallet's gem total ("TotalGems"), then refreshes the level-end screen's gem
  // text and the shared counters through the level manager's links.
  void buyGems(int amount);

  int shopNumber() const { return shop_; }
  // The tuning time and target of a level of this shop; 0 and 0 outside levels 1 to 40.
  static std::pair<int, int> tuningTimeAndTarget(int shopNumber, int level);

 private:
  int shop_;
};

}  // namespace orchava
