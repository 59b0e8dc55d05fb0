// The Fruit shop from outside: bought on the home screen from a wallet that holds its price, its
// package downloaded and opened through the loader, and level 1 won by replayed taps
// (fruit-level-1.jsonl) as a player wins it: apples from the basket onto the table plate and
// served, the apple tree watered and harvested twice into the basket; then the level-end screen
// and the way home, with the wallet, the stars and the main level kept in FruitDB.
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

// The watering can's tap lands on its release at frame 431, and a tree's first watering ripens
// it in 5 s: 300 frames of 1/60 s on the headless clock, so it is ripe at frame 731.
TEST_F(FruitLevelOne, TheFirstWateredTreeRipensThreeHundredFramesLater) {
  const struct {
    int frames;
    const char* sprite;
  } rows[] = {{730, "AppleTree2"}, {731, "AppleTree3"}};
  for (const auto& row : rows) {
    json d = kReplay.runTo(boughtDir(), row.frames);
    ASSERT_FALSE(d.is_discarded());
    EXPECT_EQ(fieldAt(d, "GameManagers/Farm/Plots/Apple0", "sprite"), row.sprite) << "at frame " << row.frames;
  }
}

TEST_F(FruitLevelOne, TheTreeIsHarvestedIntoTheAppleBasketOnTheWay) {
  // Just after the first farm trip: the basket holds the harvest and the tree grows again.
  json d = kReplay.runTo(boughtDir(), 860);
  ASSERT_FALSE(d.is_discarded());
  EXPECT_EQ(d["scene"], "Fruit");
  EXPECT_EQ(fieldAt(d, "GameManagers/Farm/Plots/Apple0", "sprite"), "AppleTree1")
      << "growing again: watered after its harvest";
  const std::string basket = "FruitShopFloor/ShopFloorCanvas/Kitchen/KitchenContent/Baskets/Apple";
  EXPECT_EQ(plainText(d, basket + "/Count"), "2") << "the harvest wrote the count";
  EXPECT_EQ(fieldAt(d, basket, "sprite"), "AppleBasket1") << "two apples in the basket";
}

TEST_F(FruitLevelOne, LevelOneIsWonAndTheGameReturnsHomeWithItsResultStored) {
  json d = kReplay.runTo(boughtDir(), 3060);
  ASSERT_FALSE(d.is_discarded());
  int earned = expectLevelWon(d, "Fruit", 1, 40);

  std::string home = boughtDir();
  d = kReplay.runTo(home, 3610);
  ASSERT_FALSE(d.is_discarded());
  expectBackHome(d, home, {.shopFile = "FruitDB", .level = 1, .mainLevel = 2, .leastStars = 2, .coins = 500 + earned});
  // The first clear opened the salad bowls and the cutting board for level 2.
  const std::string fruit = home + "/FruitDB";
  EXPECT_EQ(intAt(fruit, "SELECT Status FROM ShopUpdate WHERE Name='SaladBowls'"), 1);
  EXPECT_EQ(intAt(fruit, "SELECT Status FROM ShopUpdate WHERE Name='CuttingPlate'"), 1);
}

// In the played level an idle wait points at the apple basket, and the Farm button's strip shows
// while a basket is empty.
TEST_F(FruitLevelOne, AnIdleWaitPointsAtTheAppleBasketAndAnEmptyBasketAtTheFarm) {
  const struct {
    const char* name;
    int frames;
    const char* shown;
  } rows[] = {
      {"the go-to-farm strip", 660, "ShopCanvas/JumpToFarmHelpIndicator"},
      {"the idle hand", 1200, "FruitShopFloor/ShopFloorCanvas/Kitchen/KitchenContent/Baskets/Apple/AppleBasketIdleTapHint"},
  };
  atCheckpoints(kReplay, rows, [](const auto& row, const json& d) {
    EXPECT_TRUE(fieldAt<bool>(d, row.shown, "active", false)) << row.shown << " is shown";
  }, [this] { return boughtDir(); });
}

}  // namespace
