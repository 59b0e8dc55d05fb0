// The Fruit shop from outside: bought on the home screen from a wallet that holds its price, its
// package downloaded and opened through the loader, and level 1 won by replayed taps
// (fruit-level-1.jsonl) as a player wins it: apples from the basket onto the table plate and
// served, the apple tree watered and harvested twice into the basket, the first time on the trip
// the tutorial leads; then the level-end screen and the way home, with the wallet, the stars and
// the main level kept in FruitDB, and level 2's first start behind its salad panel.
#include <gtest/gtest.h>

#include <string>

#include "E2eSupport.h"
#include "game/shell/tuning/DataHolder.h"

namespace {

using namespace e2e;

// The replay plays out the same way on one seed.
const Replay kReplay{replayFile("fruit-level-1.jsonl"), "--seed 7"};

class FruitLevelOne : public FreshFolders {
 protected:
  // The shop is bought by the replay's taps from a wallet that holds its price.
  std::string boughtDir() {
    const orchava::DataHolder prices;
    return freshDirWithWallet(prices.FruitShopUnlockCoins, prices.FruitShopUnlockGems);
  }
};

// The watering can's tap lands on its release at frame 981, and a tree's first watering ripens
// it in 5 s: 300 frames of 1/60 s on the headless clock (the tutorial's hold stops the level's
// clock, not the farm's), so it is ripe at frame 1281.
TEST_F(FruitLevelOne, TheFirstWateredTreeRipensThreeHundredFramesLater) {
  const struct {
    int frames;
    const char* sprite;
  } rows[] = {{1280, "AppleTree2"}, {1281, "AppleTree3"}};
  for (const auto& row : rows) {
    json d = kReplay.runTo(boughtDir(), row.frames);
    ASSERT_FALSE(d.is_discarded());
    EXPECT_EQ(fieldAt(d, "GameManagers/Farm/Plots/Apple0", "sprite"), row.sprite) << "at frame " << row.frames;
  }
}

TEST_F(FruitLevelOne, TheTreeIsHarvestedIntoTheAppleBasketOnTheWay) {
  // Just after the first farm trip: the basket holds the harvest and the tree grows again.
  json d = kReplay.runTo(boughtDir(), 1400);
  ASSERT_FALSE(d.is_discarded());
  EXPECT_EQ(d["scene"], "Fruit");
  EXPECT_EQ(fieldAt(d, "GameManagers/Farm/Plots/Apple0", "sprite"), "AppleTree1")
      << "growing again: watered after its harvest";
  const std::string basket = "FruitShopFloor/ShopFloorCanvas/Kitchen/KitchenContent/Baskets/Apple";
  EXPECT_EQ(plainText(d, basket + "/Count"), "2") << "the harvest wrote the count";
  EXPECT_EQ(fieldAt(d, basket, "sprite"), "AppleBasket1") << "two apples in the basket";
}

TEST_F(FruitLevelOne, LevelOneIsWonAndTheGameReturnsHomeWithItsResultStored) {
  json d = kReplay.runTo(boughtDir(), 3180);
  ASSERT_FALSE(d.is_discarded());
  int earned = expectLevelWon(d, "Fruit", 1, 40);

  std::string home = boughtDir();
  d = kReplay.runTo(home, 3520);
  ASSERT_FALSE(d.is_discarded());
  expectBackHome(d, home, {.shopFile = "FruitDB", .level = 1, .mainLevel = 2, .leastStars = 2, .coins = 500 + earned});
  // The first clear opened the salad bowls and the cutting board for level 2.
  const std::string fruit = home + "/FruitDB";
  EXPECT_EQ(intAt(fruit, "SELECT Status FROM ShopUpdate WHERE Name='SaladBowls'"), 1);
  EXPECT_EQ(intAt(fruit, "SELECT Status FROM ShopUpdate WHERE Name='CuttingPlate'"), 1);
}

// Left alone once the shop is bought, the player is pointed at the apple basket the first
// customers want; in the played level the Farm button's strip shows while the basket is empty.
TEST_F(FruitLevelOne, AnIdleWaitPointsAtTheAppleBasketAndAnEmptyBasketAtTheFarm) {
  expectIdleHandAndFarmStrip(kReplay, [this] { return boughtDir(); },
                             "FruitShopFloor/ShopFloorCanvas/Kitchen/KitchenContent/Baskets/Apple/AppleBasketIdleTapHint");
}

// The tutorial leads the replay: level 1 runs from its start; the second apple handed over holds
// the level with the apple panel over the floor and, once it is closed, the Farm help at the
// Farm button; the level stays held on the farm until the tree's apples are picked, which lets it
// run with the Shop help at the Shop button; the keys of level 1 and the trip are kept.
TEST_F(FruitLevelOne, TheTutorialSendsThePlayerToTheTreeAtTheSecondAppleAndHoldsUntilItsApples) {
  const std::string shopTime = "ShopCanvas/TimePanel/LevelTimeText";
  const std::string panel = "FruitShopFloor/FruitHelpPanels/getYourFruitHelp";
  struct Moment {
    int frame;
    bool held;            // the clock shows the same time a second earlier
    const char* shown;    // the panel or help shown; null: none
    const char* nextTap;  // what the replay taps next
  };
  const Moment moments[] = {
      {700, false, nullptr, nullptr},
      {925, true, "FruitShopFloor/FruitHelpPanels/getYourFruitHelp",
       "FruitShopFloor/FruitHelpPanels/getYourFruitHelp/Card/Inner/OkButton"},
      {955, true, "FruitShopFloor/FruitHelpCanvas/EnterToFarmHelpPanel", "ShopCanvas/JumpToFarmButton"},
      {1300, true, nullptr, "FarmCanvas/FruitGrowPopUp/ActiveCollectPopup/HarvestTool"},
      {1375, false, "GameManagers/FruitFarmHelpCanvas/EnterToShopHelpPanel", "FarmCanvas/JumpToShopButton"},
      {1500, false, nullptr, nullptr},
  };
  for (const Moment& m : moments) {
    SCOPED_TRACE(m.frame);
    json before = kReplay.runTo(boughtDir(), m.frame - 60);
    json d = kReplay.runTo(boughtDir(), m.frame);
    ASSERT_FALSE(d.is_discarded() || before.is_discarded());
    int was = numberAt(before, shopTime), now = numberAt(d, shopTime);
    if (m.held) EXPECT_EQ(now, was) << "the level is held";
    else EXPECT_LT(now, was) << "the level runs";
    EXPECT_EQ(at(d, panel) != nullptr, m.shown && panel == m.shown);
    if (!m.shown) {
      EXPECT_EQ(at(d, "FruitShopFloor/FruitHelpCanvas/EnterToFarmHelpPanel"), nullptr);
      EXPECT_EQ(at(d, "GameManagers/FruitFarmHelpCanvas/EnterToShopHelpPanel"), nullptr);
      if (m.nextTap) EXPECT_NE(at(d, m.nextTap), nullptr) << m.nextTap << " shows";
      continue;
    }
    const json* shown = at(d, m.shown);
    const json* target = at(d, m.nextTap);
    ASSERT_NE(shown, nullptr) << m.shown << " shows";
    ASSERT_NE(target, nullptr) << m.nextTap << " shows";
    expectPointsAt(*shown, *target, m.shown, m.nextTap);
  }
  std::string dir = boughtDir();
  ASSERT_FALSE(kReplay.runTo(dir, 1375).is_discarded());
  for (const char* key : {"FRH1", "EnterToShopAndEnterToFarmHelpCompletedInFruitShop"})
    EXPECT_EQ(prefAt(dir, key), 1) << key;
}

// Level 2 entered from level 1's folder opens the salad panel at its first start; the clock and
// the customers wait for its close, which keeps its key.
TEST_F(FruitLevelOne, LevelTwosSaladPanelHoldsItsCustomersUntilItIsClosed) {
  const std::string shopTime = "ShopCanvas/TimePanel/LevelTimeText";
  const std::string ok = "FruitShopFloor/FruitHelpPanels/saladHelp/Card/Inner/OkButton";
  std::string dir = boughtDir();
  json d = kReplay.runTo(dir, 3990);
  ASSERT_FALSE(d.is_discarded());
  EXPECT_EQ(d["scene"], "Fruit");
  EXPECT_NE(at(d, ok), nullptr) << "the salad panel shows";
  EXPECT_EQ(prefAt(dir, "FRH2"), 1);
  std::string before = plainText(d, shopTime);
  EXPECT_EQ(plainText(kReplay.runTo(boughtDir(), 3930), shopTime), before) << "the clock has not started";
  d = kReplay.runTo(boughtDir(), 4150);
  ASSERT_FALSE(d.is_discarded());
  EXPECT_EQ(at(d, ok), nullptr) << "closed";
  EXPECT_LT(numberAt(d, shopTime), std::stoi(before)) << "the clock runs";
}

}  // namespace
