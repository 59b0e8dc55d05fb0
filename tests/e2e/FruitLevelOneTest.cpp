// The Fruit shop from outside: a fresh writable folder whose only change is the unlocked Fruit
// shop, its package downloaded and opened through the loader, and level 1 won by replayed taps
// (fruit-level-1.jsonl) as a player wins it: apples from the basket onto the table plate and
// served, the apple tree watered and harvested twice into the basket; then the level-end screen
// and the way home, with the wallet, the stars and the main level kept in FruitDB.
#include <gtest/gtest.h>

#include <string>

#include "E2eSupport.h"
#include "engine/storage/Sqlite.h"

namespace {

using e2e::at;
using e2e::intAt;
using e2e::json;
using e2e::plainText;
using e2e::readJson;

// The replay plays out the same way on one seed.
int runProgram(const std::string& args) { return e2e::runProgram("--seed 7 " + args); }

const std::string kReplay = std::string(ORCHAVA_SOURCE_DIR) + "/tests/e2e/fruit-level-1.jsonl";

class FruitLevelOne : public e2e::FreshFolders {
 protected:
  // A fresh folder with one preference: the Fruit shop unlocked.
  std::string freshDirWithFruitShop() {
    std::string dir = freshDir();
    ov::sql::Database prefs(dir + "/prefs.sqlite");
    prefs.exec("CREATE TABLE prefs (key TEXT PRIMARY KEY, kind INTEGER NOT NULL, value)");
    prefs.exec("INSERT INTO prefs VALUES ('FruitShop', 0, 1)");
    return dir;
  }
  json runTo(const std::string& dir, int frames, const std::string& name) {
    std::string dump = dir + "/" + name + ".json";
    EXPECT_EQ(runProgram("--frames " + std::to_string(frames) + " --replay " + kReplay + " --data-dir " + dir +
                         " --dump " + dump),
              0);
    return readJson(dump);
  }
};

TEST_F(FruitLevelOne, TheTreeIsHarvestedIntoTheAppleBasketOnTheWay) {
  // Just after the first farm trip: the basket holds the harvest and the tree grows again.
  json d = runTo(freshDirWithFruitShop(), 850, "farm");
  ASSERT_FALSE(d.is_discarded());
  EXPECT_EQ(d["scene"], "Fruit");
  const json* tree = at(d, "GameManagers/Farm/Plots/Apple0");
  ASSERT_NE(tree, nullptr);
  EXPECT_EQ(tree->value("sprite", ""), "AppleTree1") << "growing again: watered after its harvest";
  const std::string basket = "FruitShopFloor/ShopFloorCanvas/Kitchen/KitchenContent/Baskets/Apple";
  EXPECT_EQ(plainText(d, basket + "/Count"), "2") << "the harvest wrote the count";
  const json* apples = at(d, basket);
  ASSERT_NE(apples, nullptr);
  EXPECT_EQ(apples->value("sprite", ""), "AppleBasket1") << "two apples in the basket";
}

TEST_F(FruitLevelOne, LevelOneIsWonAndTheGameReturnsHomeWithItsResultStored) {
  json d = runTo(freshDirWithFruitShop(), 3050, "end");
  ASSERT_FALSE(d.is_discarded());
  EXPECT_EQ(d["scene"], "Fruit");
  const std::string panel = "GameOverCanvas/GameOverPanel/Card/Inner/";
  EXPECT_EQ(plainText(d, panel + "TimeOutInfo/Title"), "LEVEL COMPLETED!");
  EXPECT_EQ(plainText(d, panel + "LevelSuccess/LevelNo"), "Level  1");
  int earned = std::stoi(plainText(d, panel + "LevelSuccess/EarnedCoins/EarnedCoinsText"));
  EXPECT_EQ(std::stoi(plainText(d, "ShopCanvas/ScorePanel/TargetText")), 40);
  EXPECT_GE(earned, 40);
  EXPECT_EQ(std::stoi(plainText(d, "ShopCanvas/ScorePanel/ScoreText")), earned);

  std::string home = freshDirWithFruitShop();
  d = runTo(home, 3600, "home");
  ASSERT_FALSE(d.is_discarded());
  EXPECT_EQ(d["sceneIndex"], 0);
  const std::string fruit = home + "/FruitDB";
  EXPECT_EQ(intAt(fruit, "SELECT MainLevel FROM CurrentTable"), 2) << "the main level moved on";
  int stars = intAt(fruit, "SELECT Stars FROM LevelTable WHERE LevelNo=1");
  EXPECT_GE(stars, 2);
  EXPECT_LE(stars, 3);
  EXPECT_EQ(intAt(home + "/prefs.sqlite", "SELECT value FROM prefs WHERE key='TotalCoins'"), 500 + earned)
      << "the wallet keeps the level's coins";
  EXPECT_EQ(plainText(d, "CommonCanvas/CoinsAndDaimondsPanel/Coins/TotalCoinsText"), std::to_string(500 + earned));
  // The first clear opened the salad bowls and the cutting board for level 2.
  EXPECT_EQ(intAt(fruit, "SELECT Status FROM ShopUpdate WHERE Name='SaladBowls'"), 1);
  EXPECT_EQ(intAt(fruit, "SELECT Status FROM ShopUpdate WHERE Name='CuttingPlate'"), 1);
}

}  // namespace
