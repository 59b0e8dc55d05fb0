#pragma once
// The Veg shop's level manager (scene 1). Its level comes from the Veg database manager; its
// farm facts are written by the Veg plots.
#include <string>

#include "game/level/LevelManagerCore.h"

namespace ov {
class Animator;
}

namespace orchava {

class DatabaseManagement;

class Gamemanager : public LevelManagerCore {
 public:
  Gamemanager() : LevelManagerCore(kVegShop) {}

  ov::Ref<DatabaseManagement> db;
  // The Veg name of the missed-customer count.
  int& no_Of_CustomerMissed = noOfCustomerMissed;

  // Veg farm progress, written by the plots; a ready crop starts the screen-switch help.
  bool isCropReady = false, isCropSeeded = false, isCropCollected = false;
  int totalNoOfTimesCropedCount = 0;
  // A plot was sown (or its growing crop restored).
  void cropSown() { isCropSeeded = true; }
  // A plot's crop has grown ripe: it grows no more.
  void cropRipe() {
    isCropReady = true;
    isCropSeeded = false;
  }
  // A ripe crop went into the shop and its plot is empty again; counted for the go-to-shop help.
  void cropHarvested() {
    totalNoOfTimesCropedCount += 1;
    isCropSeeded = false;
    isCropCollected = true;
    isCropReady = false;
  }
  // True once limit crops were taken since the last time it said so; it counts again from 0.
  bool cropsTakenReached(int limit) {
    if (totalNoOfTimesCropedCount < limit) return false;
    totalNoOfTimesCropedCount = 0;
    return true;
  }

  ov::Ref<ov::GameObject> farmDustbin;
  ov::Ref<ov::GameObject> sickelCutAnimation, sickelCutAnimationChild0, sickelCutAnimationChild1;
  ov::Ref<ov::Animator> storageSlidingAnimator;

  void start() override;

  // Waits 2 s, then marks the level started. Nothing starts it.
  ov::Routine StartGamePlay();
  int GetInt(const std::string& key);
  void showMoreGames() {}
  // Slides the storage panel in or out.
  void storageButtn();

  // The Veg name of the farm save of the exits.
  void saveDataToDataBase() { saveToDatabase(); }

  void buyCoins(int no_Of_Coins) override;
  ShopFile* shopFile() const override;
  // Refreshes the shared coin and gem display; the Veg database manager calls it after every
  // wallet change.
  void assaignCoinsAndGems() override;
  FarmNews farmNews() const override { return {isCropReady, isCropSeeded || isCropCollected}; }

 protected:
  bool cropReadyForHelp() const override { return isCropReady && !isGameOver; }
};

}  // namespace orchava
