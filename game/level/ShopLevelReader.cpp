/*
 * Loads the level a later shop is about to play. start() calls read(), which takes the level
 * numbers from one table, uses the current level to find the customer count in another, and takes
 * time and target from the tuning arrays. The results stay in public fields for the strip, the
 * spawner and the manager. The current level read here also guards the later write in
 * updateCurrentLevel.
 */
#include "game/level/ShopLevelReader.h"

#include "engine/core/Log.h"
#include "engine/storage/Prefs.h"
#include "game/level/LevelManagerCore.h"
#include "game/level/TargetPopUp.h"
#include "game/persistence/SqlText.h"
#include "game/shell/GameController.h"

namespace orchava {

ShopLevelReader::ShopLevelReader(int shopNumber) : shop_(shopNumber) {
  executionOrder = -100;  // before the strip and the manager start
}

std::pair<int, int> ShopLevelReader::tuningTimeAndTarget(int shopNumber, int level) {
  // The level number is itself the array index, so 1 reads entry 1 and entry 0 is not used; 0 or
  // 41 returns here before any array is touched.
  if (level < 1 || level > 40) return {0, 0};
  // The run's tuning assets, or the built-in values when no controller is there.
  static const AnimalShopData kAnimal;
  static const FruitShopData kFruit;
  static const FlowerShopData kFlower;
  static const GrainShopData kGrain;
  GameController* gc = ov::alive(GameController::instance) ? GameController::instance : nullptr;
  auto i = std::size_t(level);
  switch (shopNumber) {
    case kAnimalShop: {
      const AnimalShopData& d = gc && gc->animalShopData ? *gc->animalShopData : kAnimal;
      return {d.AnimalShopLevelTime[i], d.AnimalShopLevelTarget[i]};
    }
    case kFruitShop: {
      const FruitShopData& d = gc && gc->fruitShopData ? *gc->fruitShopData : kFruit;
      return {d.FruitShopLevelTime[i], d.FruitShopLevelTarget[i]};
    }
    case kFlowerShop: {
      const FlowerShopData& d = gc && gc->flowerShopData ? *gc->flowerShopData : kFlower;
      return {d.FlowerShopLevelTime[i], d.FlowerShopLevelTarget[i]};
    }
    case kGrainShop: {
      const GrainShopData& d = gc && gc->grainShopData ? *gc->grainShopData : kGrain;
      return {d.GrainShopLevelTime[i], d.GrainShopLevelTarget[i]};
    }
    default: return {0, 0};
  }
}

void ShopLevelReader::start() {
  read();
  // The result of read() is not checked: after a failed first read the strip shows 0 for time and
  // target.
  if (TargetPopUpStrip* t = target.get()) t->setTargetDisplay(currentPlayingLevel, levelTarget, levelTime);
}

bool ShopLevelReader::read() {
  loaded = false;
  try {
    ConnectDBTest* c = db.get();
    if (!c) throw ov::sql::Error("no database connection in the scene");
    {
      // The inner block destroys this statement before the second query opens. With several rows
      // the last one wins.
      auto st = c->fetchFromDatabase(sqltext::table("CurrentTable"), {"MainLevel", "CurrentLevel"});
      while (st.step()) {
        mainLevel = st.getInt(0);
        currentPlayingLevel = st.getInt(1);
      }
    }
    auto st = c->fetchFromDatabase(sqltext::table("LevelTable"), {"LevelTime", "TargetCoins", "NoOfCus"},
                                   sqltext::is("LevelNo", currentPlayingLevel));
    // The later shops play the tuning time and target; the row gives the customer count only.
    while (st.step()) {
      // Runs only when the table has a row for the level; without one the three values stay as
      // they were and loaded still becomes true.
      auto [time, targetCoins] = tuningTimeAndTarget(shop_, currentPlayingLevel);
      levelTime = time;
      levelTarget = targetCoins;
      levelCustomers = st.getInt(2);
    }
    if (setSpawnerCustomers) setSpawnerCustomers(levelCustomers);
    loaded = true;
  } catch (const std::exception& e) {
    ov::Debug::logError(ov::cat("The level of shop ", shop_, " could not be read: ", e.what()));
  }
  return loaded;
}

int ShopLevelReader::updateCurrentLevel(int value) {
  ConnectDBTest* c = db.get();
  if (!c) return 0;
  // After playing level 7, a call with 8 changes the row; a second call with 9 still looks for 7
  // and changes nothing.
  return c->updateFieldstoDatabse(sqltext::table("CurrentTable"), {sqltext::is("CurrentLevel", value)},
                                  sqltext::is("CurrentLevel", currentPlayingLevel));
}

void ShopLevelReader::buyGems(int amount) {
  ov::Prefs::setInt("TotalGems", ov::Prefs::getInt("TotalGems") + amount);
  if (LevelManagerCore* m = LevelManagerCore::forShop(shop_)) {
    use(m->seams().levelEnd).displayTotaCoinsAndGems();
    use(m->seams().host).updateCoinsDiamonds();
  }
}

}  // namespace orchava
