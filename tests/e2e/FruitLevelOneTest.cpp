// The Fruit shop from outside: a fresh writable folder whose only change is the unlocked Fruit
// shop, its package downloaded and opened through the loader, and level 1 won by replayed taps
// (fruit-level-1.jsonl) as a player wins it: apples from the basket onto the table plate and
// served, the apple tree watered and harvested twice into the basket; then the level-end screen
// and the way home, with the wallet, the stars and the main level kept in FruitDB.
#include <gtest/gtest.h>

#include <string>

#include "E2eSupport.h"

namespace {

using namespace e2e;

// The replay plays out the same way on one seed.
const Replay kReplay{replayFile("fruit-level-1.jsonl"), "--seed 7"};

class FruitLevelOne : public FreshFolders {};

// The watering can's tap lands on its release at frame 421, and a tree's first watering ripens
// it in 5 s: 300 frames of 1/60 s on the headless clock, so it is ripe at frame 721.
TEST_F(FruitLevelOne, TheFirstWateredTreeRipensThreeHundredFramesLater) {
  const struct {
    int frames;
    const char* sprite;
  } rows[] = {{720, "AppleTree2"}, {721, "AppleTree3"}};
  for (const auto& row : rows) {
    json d = kReplay.runTo(freshDirWith("FruitShop"), row.frames);
    ASSERT_FALSE(d.is_discarded());
    EXPECT_EQ(fieldAt(d, "GameManagers/Farm/Plots/Apple0", "sprite"), row.sprite) << "at frame " << row.frames;
  }
}

TEST_F(FruitLevelOne, TheTreeIsHarvestedIntoTheAppleBasketOnTheWay) {
  // Just after the first farm trip: the basket holds the harvest and the tree grows again.
  json d = kReplay.runTo(freshDirWith("FruitShop"), 850);
  ASSERT_FALSE(d.is_discarded());
  EXPECT_EQ(d["scene"], "Fruit");
  EXPECT_EQ(fieldAt(d, "GameManagers/Farm/Plots/Apple0", "sprite"), "AppleTree1")
      << "growing again: watered after its harvest";
  const std::string basket = "FruitShopFloor/ShopFloorCanvas/Kitchen/KitchenContent/Baskets/Apple";
  EXPECT_EQ(plainText(d, basket + "/Count"), "2") << "the harvest wrote the count";
  EXPECT_EQ(fieldAt(d, basket, "sprite"), "AppleBasket1") << "two apples in the basket";
}

TEST_F(FruitLevelOne, LevelOneIsWonAndTheGameReturnsHomeWithItsResultStored) {
  json d = kReplay.runTo(freshDirWith("FruitShop"), 3050);
  ASSERT_FALSE(d.is_discarded());
  int earned = expectLevelWon(d, "Fruit", 1, 40);

  std::string home = freshDirWith("FruitShop");
  d = kReplay.runTo(home, 3600);
  ASSERT_FALSE(d.is_discarded());
  expectBackHome(d, home, {.shopFile = "FruitDB", .level = 1, .mainLevel = 2, .leastStars = 2, .coins = 500 + earned});
  // The first clear opened the salad bowls and the cutting board for level 2.
  const std::string fruit = home + "/FruitDB";
  EXPECT_EQ(intAt(fruit, "SELECT Status FROM ShopUpdate WHERE Name='SaladBowls'"), 1);
  EXPECT_EQ(intAt(fruit, "SELECT Status FROM ShopUpdate WHERE Name='CuttingPlate'"), 1);
}

}  // namespace
