// The tuning assets: built-in values, reached through the game controller, before any remote
// configuration has run.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "engine/storage/Sqlite.h"
#include "game/ShopNumbers.h"
#include "game/shell/GameController.h"
#include "support/TestApp.h"

namespace orchava {
namespace {

// Each test gets a new app with an empty setup callback and one controller in it, so a tuning
// value changed by one test does not reach the next.
class TuningTest : public ::testing::Test {
 protected:
  TuningTest() : app([](ov::Engine&) {}) {
    app.engine().beginBatch();
    controller = ov::GameObject::create("GameController")->addComponent<GameController>();
    app.engine().endBatch();
  }
  ovtest::TestApp app;
  GameController* controller = nullptr;
};

TEST_F(TuningTest, EveryReaderSeesTheBuiltInValuesBeforeAnyRemoteValue) {
  // Fatal on purpose, since the lines below go through the instance pointer.
  ASSERT_EQ(GameController::instance, controller);
  const DataHolder& d = *GameController::instance->dataHolder;
  EXPECT_TRUE(d.ContinueGameMode == "AutoMode" || d.ContinueGameMode == "VideoAd" || d.ContinueGameMode == "Diamond");
  EXPECT_EQ(d.ContinueGameStatus, "ON");
  // The reward is stored as text; std::stoi throws, and so fails the test, if it does not start
  // with a number.
  EXPECT_GT(std::stoi(d.FreeGemsEveryLevelComplete), 0);
  EXPECT_GT(d.CustomerPatienceTimeInSeconds, 0);
  EXPECT_GT(d.FirstTimeFreeCoins, 0);
  for (int t : {d.TomatoPreparingTime, d.CarrotPreparingTime, d.BrinjalPreparingTime, d.CornPreparingTime,
                d.PotatoPreparingTime, d.CucumberPreparingTime, d.RFlowerPreparingTime, d.WSeedsPreparingTime,
                d.ApplePreparingTime, d.BerrysPreparingTime, d.CowFoodPreparingTime, d.SheepFoodPreparingTime})
    EXPECT_GT(t, 0);
  // Array lengths are fixed by the assets; remote values write elements in place.
  EXPECT_EQ(d.SpinnerReward.size(), 8u);
  EXPECT_EQ(d.Level35to40Reward.size(), 3u);
  std::set<std::string> order(d.ShopUnlockOrder.begin(), d.ShopUnlockOrder.end());
  // Compared as a set, so the four shops may come in any order, but none may be missing and no
  // other name may appear.
  EXPECT_EQ(order, (std::set<std::string>{"AnimalShop", "FruitShop", "FlowerShop", "GrainShop"}));
  const InAppHolder& packs = *GameController::instance->inappData;
  EXPECT_EQ(packs.Booster7.size(), 2u);
  // One check for three amounts: a zero in any of them makes the product 0.
  EXPECT_GT(packs.Booster1 * packs.Booster2 * packs.Booster3, 0);
}

TEST_F(TuningTest, LaterShopLevelArraysAreIndexedByTheLevelNumber) {
  auto& c = *GameController::instance;
  const LevelArray* arrays[] = {
      &c.levelTuning(orchava::kAnimalShop).time, &c.levelTuning(orchava::kAnimalShop).target,
      &c.levelTuning(orchava::kFruitShop).time,  &c.levelTuning(orchava::kFruitShop).target,
      &c.levelTuning(orchava::kFlowerShop).time, &c.levelTuning(orchava::kFlowerShop).target,
      &c.levelTuning(orchava::kGrainShop).time,  &c.levelTuning(orchava::kGrainShop).target,
      &c.levelTuning(orchava::kVegShop).time,    &c.levelTuning(orchava::kVegShop).target};
  for (const LevelArray* a : arrays) {
    // 41 is the placeholder plus levels 1 to 40, so a level number is the index itself, with no
    // minus one.
    ASSERT_EQ(a->size(), 41u);
    EXPECT_EQ((*a)[0], 0) << "element 0 is a placeholder";
    // Starts at the second element, because the placeholder is 0 and would fail the test for
    // positive values.
    EXPECT_TRUE(std::all_of(a->begin() + 1, a->end(), [](int v) { return v > 0; }));
  }
}

// The home screen's level panel shows the level rows while the later shops play the level data
// holder: both start out equal, so the panel shows what the level will ask.
TEST_F(TuningTest, BuiltInLevelsEqualTheShippedLevelRows) {
  auto& c = *GameController::instance;
  // The arrays are held by reference, so the rows compare the controller's own data and must not
  // outlive it.
  struct Shop {
    const char* file;
    const LevelArray& time;
    const LevelArray& target;
  };
  const Shop shops[] = {{"FarmingDB", c.levelTuning(orchava::kVegShop).time, c.levelTuning(orchava::kVegShop).target},
                        {"AnimalDB", c.levelTuning(orchava::kAnimalShop).time, c.levelTuning(orchava::kAnimalShop).target},
                        {"FruitDB", c.levelTuning(orchava::kFruitShop).time, c.levelTuning(orchava::kFruitShop).target},
                        {"FlowerDB", c.levelTuning(orchava::kFlowerShop).time, c.levelTuning(orchava::kFlowerShop).target},
                        {"GrainDB", c.levelTuning(orchava::kGrainShop).time, c.levelTuning(orchava::kGrainShop).target}};
  for (const auto& s : shops) {
    SCOPED_TRACE(s.file);
    ov::sql::Database db(std::string(ORCHAVA_DEFAULT_DATA_DIR) + "/" + s.file, false, true);
    auto rows = db.prepare("SELECT LevelNo,LevelTime,TargetCoins FROM LevelTable");
    int n = 0;
    while (rows.step()) {
      int level = rows.getInt(0);
      // Checked before the level is used as an index; the arrays end at element 40.
      ASSERT_TRUE(level >= 1 && level <= 40);
      EXPECT_EQ(s.time[level], rows.getInt(1)) << "level " << level;
      EXPECT_EQ(s.target[level], rows.getInt(2)) << "level " << level;
      ++n;
    }
    // Without the count, an empty or short table would pass, since the loop would simply compare
    // fewer rows.
    EXPECT_EQ(n, 40);
  }
}

TEST_F(TuningTest, TheFirstControllerStaysTheInstanceUntilItIsDestroyed) {
  app.engine().beginBatch();
  ov::GameObject::create("GameController2")->addComponent<GameController>();
  app.engine().endBatch();
  app.frames(1);
  // A second controller, even after a frame has run, does not take over the instance.
  EXPECT_EQ(GameController::instance, controller);
  // A change lives in this run's assets only; new assets start from the built-in values.
  controller->dataHolder->ContinueGameMode = "Diamond";
  // Compares with a newly built DataHolder, which must not show the "Diamond" just written to the
  // controller's own.
  EXPECT_EQ(DataHolder{}.ContinueGameMode, "AutoMode");
  ov::destroy(controller->gameObject());
  app.frames(1);
  // Destroying the first controller leaves the instance null; the one created second does not move
  // up.
  EXPECT_EQ(GameController::instance, nullptr);
}

}  // namespace
}  // namespace orchava
