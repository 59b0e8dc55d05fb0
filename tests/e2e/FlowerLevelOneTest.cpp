// The Flower shop end to end, from outside: a fresh writable folder whose only change is the
// Flower shop unlocked, level 1 won by replayed taps (flower-level-1.jsonl) with roses and the
// bouquet maker, the level-end screen, and the way back home with the wallet, the stars and the
// main level kept in the shop's file.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/storage/Sqlite.h"
#include "support/TestApp.h"
#include "E2eSupport.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;
using e2e::at;
using e2e::intAt;
using e2e::plainText;
using e2e::readJson;
using e2e::runProgram;

const std::string kReplay = std::string(ORCHAVA_SOURCE_DIR) + "/tests/e2e/flower-level-1.jsonl";

int toInt(const std::string& s) { return std::atoi(s.c_str()); }

class FlowerLevelOne : public e2e::FreshFolders {
 protected:
  // A fresh data folder, made by a first run, with only "FlowerShop" = 1 changed.
  std::string freshDir() {
    std::string dir = e2e::FreshFolders::freshDir();
    EXPECT_EQ(runProgram("--frames 5 --data-dir " + dir), 0);
    ov::sql::Database prefs(dir + "/prefs.sqlite", false, false);
    prefs.exec("INSERT OR REPLACE INTO prefs VALUES ('FlowerShop', 0, 1)");
    return dir;
  }
};

TEST_F(FlowerLevelOne, LevelOneIsWonByReplayedTapsAndTheGameReturnsHome) {
  std::string dir = freshDir();
  std::string dump = dir + "/end.json";
  ASSERT_EQ(runProgram("--frames 6650 --replay " + kReplay + " --data-dir " + dir + " --dump " + dump), 0);
  json d = readJson(dump);
  ASSERT_FALSE(d.is_discarded());
  EXPECT_EQ(d["scene"], "Flower");
  const std::string panel = "GameOverCanvas/GameOverPanel/Card/Inner/";
  EXPECT_EQ(plainText(d, panel + "TimeOutInfo/Title"), "LEVEL COMPLETED!");
  EXPECT_EQ(plainText(d, panel + "LevelSuccess/LevelNo"), "Level  1");
  int earned = toInt(plainText(d, panel + "LevelSuccess/EarnedCoins/EarnedCoinsText"));
  int score = toInt(plainText(d, "ShopCanvas/ScorePanel/ScoreText"));
  EXPECT_EQ(toInt(plainText(d, "ShopCanvas/ScorePanel/TargetText")), 30);
  EXPECT_GE(score, 30);
  EXPECT_EQ(earned, score);

  std::string home = freshDir();
  dump = home + "/home.json";
  ASSERT_EQ(runProgram("--frames 7300 --replay " + kReplay + " --data-dir " + home + " --dump " + dump), 0);
  d = readJson(dump);
  ASSERT_FALSE(d.is_discarded());
  EXPECT_EQ(d["sceneIndex"], 0);
  const std::string flower = home + "/FlowerDB";
  EXPECT_EQ(intAt(flower, "SELECT MainLevel FROM CurrentTable"), 2) << "the main level moved on";
  int stars = intAt(flower, "SELECT Stars FROM LevelTable WHERE LevelNo=1");
  EXPECT_GE(stars, 2);
  EXPECT_LE(stars, 3);
  int coins = toInt(plainText(d, "CommonCanvas/CoinsAndDaimondsPanel/Coins/TotalCoinsText"));
  EXPECT_EQ(coins, 500 + earned) << "the wallet keeps the level's coins";
}

}  // namespace
