// The Grain shop from outside: a fresh writable folder whose only change is the unlocked Grain
// shop, its package downloaded and opened through the loader, and level 1 won by replayed taps
// with a farm trip (grain-level-1.jsonl): the field watered, ripened and harvested into the
// basket; then the level-end screen and the way home, with the wallet, the stars and the main
// level kept.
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

// The replay plays out the same way on one seed.
int runProgram(const std::string& args) { return e2e::runProgram("--seed 7 " + args); }

const std::string kReplay = std::string(ORCHAVA_SOURCE_DIR) + "/tests/e2e/grain-level-1.jsonl";

class GrainLevelOne : public e2e::FreshFolders {
 protected:
  // A fresh folder with one preference: the Grain shop unlocked.
  std::string freshDirWithGrainShop() {
    std::string dir = freshDir();
    ov::sql::Database prefs(dir + "/prefs.sqlite");
    prefs.exec("CREATE TABLE prefs (key TEXT PRIMARY KEY, kind INTEGER NOT NULL, value)");
    prefs.exec("INSERT INTO prefs VALUES ('GrainShop', 0, 1)");
    return dir;
  }
};

TEST_F(GrainLevelOne, TheFarmIsPlayedOnTheWay) {
  // Mid-level: the field was harvested into the basket and watered again.
  std::string dir = freshDirWithGrainShop();
  std::string dump = dir + "/farm.json";
  ASSERT_EQ(runProgram("--frames " + std::to_string(1500) + " --replay " + kReplay + " --data-dir " + dir +
                       " --dump " + dump),
            0);
  json d = readJson(dump);
  ASSERT_FALSE(d.is_discarded());
  EXPECT_EQ(d["scene"], "Grain");
  const json* field = at(d, "GameManagers/Farm/Plots/WSeeds");
  ASSERT_NE(field, nullptr) << "the wheat field is in play under its plant's name";
  EXPECT_EQ(field->value("sprite", ""), "WSeeds1") << "watered again after its harvest";
}

TEST_F(GrainLevelOne, LevelOneIsWonWithAFarmTripAndTheGameReturnsHome) {
  std::string dir = freshDirWithGrainShop();
  std::string dump = dir + "/end.json";
  ASSERT_EQ(runProgram("--frames " + std::to_string(3050) + " --replay " + kReplay + " --data-dir " + dir +
                       " --dump " + dump),
            0);
  json d = readJson(dump);
  ASSERT_FALSE(d.is_discarded());
  EXPECT_EQ(d["scene"], "Grain");
  const std::string panel = "GameOverCanvas/GameOverPanel/Card/Inner/";
  EXPECT_EQ(plainText(d, panel + "TimeOutInfo/Title"), "LEVEL COMPLETED!");
  EXPECT_EQ(plainText(d, panel + "LevelSuccess/LevelNo"), "Level  1");
  int earned = std::stoi(plainText(d, panel + "LevelSuccess/EarnedCoins/EarnedCoinsText"));
  EXPECT_GE(earned, 15);

  std::string home = freshDirWithGrainShop();
  dump = home + "/home.json";
  ASSERT_EQ(runProgram("--frames " + std::to_string(3500) + " --replay " + kReplay + " --data-dir " + home +
                       " --dump " + dump),
            0);
  d = readJson(dump);
  ASSERT_FALSE(d.is_discarded());
  EXPECT_EQ(d["sceneIndex"], 0);
  const std::string grain = home + "/GrainDB";
  EXPECT_EQ(intAt(grain, "SELECT MainLevel FROM CurrentTable"), 2) << "the main level moved on";
  int stars = intAt(grain, "SELECT Stars FROM LevelTable WHERE LevelNo=1");
  EXPECT_GE(stars, 2);
  EXPECT_LE(stars, 3);
  ov::sql::Database prefs(home + "/prefs.sqlite", false, true);
  auto st = prefs.prepare("SELECT value FROM prefs WHERE key='TotalCoins'");
  ASSERT_TRUE(st.step());
  EXPECT_EQ(st.getInt(0), 500 + earned) << "the wallet keeps the level's coins";
  EXPECT_EQ(plainText(d, "CommonCanvas/CoinsAndDaimondsPanel/Coins/TotalCoinsText"), std::to_string(500 + earned));
  // The field's row was saved on the way out.
  EXPECT_EQ(intAt(grain, "SELECT Unlock FROM Grains WHERE GrainName='WSeeds' AND Id=0"), 1);
}

}  // namespace
