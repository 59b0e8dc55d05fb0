// The Animal shop end to end, from outside: a fresh writable folder whose only change is the
// Animal shop unlocked, level 1 won by replayed taps (animal-level-1.jsonl) with six milks, four
// of them milked from the cow on farm trips, the level-end screen, the way back home with the
// wallet, the stars and the main level kept in the shop's file, and the next entry at level 2
// with the milkshake machine and the mango bowl that the first clear opened.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "e2e/E2eSupport.h"

namespace {

using namespace e2e;

const std::string kReplay = std::string(ORCHAVA_SOURCE_DIR) + "/tests/e2e/animal-level-1.jsonl";

int toInt(const std::string& s) { return std::atoi(s.c_str()); }

class AnimalLevelOne : public FreshFolders {
 protected:
  // A fresh data folder, made by a first run, with only "AnimalShop" = 1 changed.
  std::string animalDir() {
    std::string dir = freshDir();
    EXPECT_EQ(runProgram("--frames 5 --data-dir " + dir), 0);
    ov::sql::Database prefs(dir + "/prefs.sqlite", false, false);
    prefs.exec("INSERT OR REPLACE INTO prefs VALUES ('AnimalShop', 0, 1)");
    return dir;
  }
};

TEST_F(AnimalLevelOne, LevelOneIsWonWithTheCowsMilkAndTheGameReturnsHomeAndEntersLevelTwo) {
  std::string dir = animalDir();
  std::string dump = dir + "/end.json";
  ASSERT_EQ(runProgram("--frames 6000 --replay " + kReplay + " --data-dir " + dir + " --dump " + dump), 0);
  json d = readJson(dump);
  ASSERT_FALSE(d.is_discarded());
  EXPECT_EQ(d["scene"], "Animal");
  const std::string panel = "GameOverCanvas/GameOverPanel/Card/Inner/";
  EXPECT_EQ(plainText(d, panel + "TimeOutInfo/Title"), "LEVEL COMPLETED!");
  EXPECT_EQ(plainText(d, panel + "LevelSuccess/LevelNo"), "Level  1");
  int earned = toInt(plainText(d, panel + "LevelSuccess/EarnedCoins/EarnedCoinsText"));
  int score = toInt(plainText(d, "ShopCanvas/ScorePanel/ScoreText"));
  EXPECT_EQ(toInt(plainText(d, "ShopCanvas/ScorePanel/TargetText")), 15);
  EXPECT_GE(score, 15);
  EXPECT_EQ(earned, score);
  const std::string milkShake = "AnimalShopFloor/ShopFloorCanvas/Kitchen/KitchenContent/MilkShakeStation/MilkShakeMachine0";
  const std::string mango = "AnimalShopFloor/ShopFloorCanvas/FlavorBowls/MangoFlavor";
  EXPECT_FALSE(at(d, milkShake)) << "level 1 plays without the milkshake machine";
  EXPECT_FALSE(at(d, mango));

  std::string home = animalDir();
  dump = home + "/home.json";
  ASSERT_EQ(runProgram("--frames 6300 --replay " + kReplay + " --data-dir " + home + " --dump " + dump), 0);
  d = readJson(dump);
  ASSERT_FALSE(d.is_discarded());
  EXPECT_EQ(d["sceneIndex"], 0);
  const std::string shop = home + "/AnimalDB";
  EXPECT_EQ(intAt(shop, "SELECT MainLevel FROM CurrentTable"), 2) << "the main level moved on";
  int stars = intAt(shop, "SELECT Stars FROM LevelTable WHERE LevelNo=1");
  EXPECT_GE(stars, 1);
  EXPECT_LE(stars, 3);
  int coins = toInt(plainText(d, "CommonCanvas/CoinsAndDaimondsPanel/Coins/TotalCoinsText"));
  EXPECT_EQ(coins, 500 + earned) << "the wallet keeps the level's coins";
  EXPECT_EQ(intAt(shop, "SELECT Status FROM Animals WHERE AnimalName='Cow' AND Id=0"), 1)
      << "the cow fed on the last farm trip is saved on the way home";

  std::string next = animalDir();
  dump = next + "/next.json";
  ASSERT_EQ(runProgram("--frames 6900 --replay " + kReplay + " --data-dir " + next + " --dump " + dump), 0);
  d = readJson(dump);
  ASSERT_FALSE(d.is_discarded());
  EXPECT_EQ(d["scene"], "Animal");
  EXPECT_EQ(intAt(next + "/AnimalDB", "SELECT CurrentLevel FROM CurrentTable"), 2);
  EXPECT_TRUE(at(d, milkShake)) << "the first clear of level 1 opened the milkshake machine";
  EXPECT_TRUE(at(d, mango)) << "and the mango bowl";
}

}  // namespace
