// The program end to end, from outside: a fresh writable folder, the home screen with its five
// shops, the Veg shop entered and level 1 won by replayed taps (veg-level-1.jsonl), the level-end
// screen, and the way back home with the wallet, the stars and the main level kept.
#include <gtest/gtest.h>

#include <SDL_image.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/storage/Sqlite.h"
#include "support/TestApp.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

const std::string kReplay = std::string(ORCHAVA_SOURCE_DIR) + "/tests/e2e/veg-level-1.jsonl";

int runProgram(const std::string& args) {
  std::string cmd = std::string(ORCHAVA_PROGRAM) + " --headless " + args + " >/dev/null 2>&1";
  int rc = std::system(cmd.c_str());
  return WIFEXITED(rc) ? WEXITSTATUS(rc) : -1;
}

json readJson(const std::string& path) {
  std::ifstream in(path);
  return json::parse(in, nullptr, false);
}

// The first object of a dump at this path of names below a root ("GameOverCanvas/...").
const json* at(const json& dump, const std::string& path) {
  std::function<const json*(const json&, std::string)> walk = [&](const json& o, std::string rest) -> const json* {
    std::size_t slash = rest.find('/');
    std::string head = rest.substr(0, slash);
    if (o.value("name", "") != head) return nullptr;
    if (slash == std::string::npos) return &o;
    for (const json& c : o["children"])
      if (const json* f = walk(c, rest.substr(slash + 1))) return f;
    return nullptr;
  };
  for (const json& r : dump["roots"])
    if (const json* f = walk(r, path)) return f;
  return nullptr;
}

std::string plainText(const json& dump, const std::string& path) {
  const json* o = at(dump, path);
  return o ? o->value("plainText", std::string("<no text>")) : "<missing " + path + ">";
}

int intAt(const std::string& file, const std::string& sql) {
  ov::sql::Database db(file, false, true);
  auto st = db.prepare(sql);
  EXPECT_TRUE(st.step()) << sql;
  return st.getInt(0);
}

int toInt(const std::string& s) {
  try {
    return std::stoi(s);
  } catch (...) {
    ADD_FAILURE() << "not a number: " << s;
    return -1;
  }
}

class VegLevelOne : public ::testing::Test {
 protected:
  void TearDown() override {
    std::error_code ec;
    for (const std::string& d : dirs_) fs::remove_all(d, ec);
  }
  std::string freshDir() {
    dirs_.push_back(ovtest::makeTempDir("orchava-e2e"));
    return dirs_.back();
  }

 private:
  std::vector<std::string> dirs_;
};

// The five shops of the map are on screen in the first frames, each card's roof in its colour.
TEST_F(VegLevelOne, TheHomeScreenShowsTheFiveShops) {
  std::string dir = freshDir();
  std::string png = dir + "/home.png", dump = dir + "/home.json";
  ASSERT_EQ(runProgram("--frames 30 --data-dir " + dir + " --screenshot " + png + " --dump " + dump), 0);
  json d = readJson(dump);
  ASSERT_FALSE(d.is_discarded());
  EXPECT_EQ(d["sceneIndex"], 0);
  struct Shop {
    const char* button;
    int r, g, b;  // its roof
  };
  const Shop shops[] = {{"VegShopButton", 214, 72, 52},
                        {"FlowerShopButton", 220, 90, 150},
                        {"GrainShopButton", 200, 150, 40},
                        {"FruitShopButton", 230, 110, 40},
                        {"AnimalShopButton", 130, 90, 60}};
  SDL_Surface* shot = IMG_Load(png.c_str());
  ASSERT_NE(shot, nullptr);
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(shot, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(shot);
  ASSERT_NE(rgba, nullptr);
  for (const Shop& s : shops) {
    SCOPED_TRACE(s.button);
    const json* o = at(d, std::string("HomeCanvas/Map/MapContent/") + s.button);
    ASSERT_NE(o, nullptr);
    const json& rect = (*o)["rect"];  // x, y from the bottom left, w, h
    double x = rect[0], y = rect[1], w = rect[2], h = rect[3];
    EXPECT_GE(x, 0);
    EXPECT_LE(x + w, 1920);
    EXPECT_GE(y, 0);
    EXPECT_LE(y + h, 1080);
    // The roof is a band at the card's top.
    int px = int(x + w / 2), py = 1080 - int(y + h - 20);
    const auto* p = static_cast<const Uint8*>(rgba->pixels) + py * rgba->pitch + px * 4;
    EXPECT_NEAR(p[0], s.r, 12);
    EXPECT_NEAR(p[1], s.g, 12);
    EXPECT_NEAR(p[2], s.b, 12);
  }
  SDL_FreeSurface(rgba);
  // A fresh install starts with the Veg shop open and the four later shops locked.
  EXPECT_NE(at(d, "HomeCanvas/Map/MapContent/VegShopButton/VegetableShopPlayButton"), nullptr);
  EXPECT_EQ(plainText(d, "CommonCanvas/CoinsAndDaimondsPanel/Coins/TotalCoinsText"), "500");
}

TEST_F(VegLevelOne, LevelOneIsWonByReplayedTapsAndTheGameReturnsHome) {
  // The level-end screen, shortly before the replay's tap on Home.
  std::string dir = freshDir();
  std::string dump = dir + "/end.json";
  ASSERT_EQ(runProgram("--frames 9250 --replay " + kReplay + " --data-dir " + dir + " --dump " + dump), 0);
  json d = readJson(dump);
  ASSERT_FALSE(d.is_discarded());
  EXPECT_EQ(d["scene"], "Veg");
  const std::string panel = "GameOverCanvas/GameOverPanel/Card/Inner/";
  EXPECT_EQ(plainText(d, panel + "TimeOutInfo/Title"), "LEVEL COMPLETED!");
  EXPECT_EQ(plainText(d, panel + "LevelSuccess/LevelNo"), "Level  1");
  int earned = toInt(plainText(d, panel + "LevelSuccess/EarnedCoins/EarnedCoinsText"));
  int score = toInt(plainText(d, "ShopCanvas/ScorePanel/ScoreText"));
  int target = toInt(plainText(d, "ShopCanvas/ScorePanel/TargetText"));
  EXPECT_EQ(target, 25);
  EXPECT_GE(score, target);
  EXPECT_EQ(earned, score);
  EXPECT_NE(at(d, panel + "MoreButtons/NextButton"), nullptr);

  // The whole replay: back home through the loader scene.
  std::string home = freshDir();
  dump = home + "/home.json";
  ASSERT_EQ(runProgram("--frames 9900 --replay " + kReplay + " --data-dir " + home + " --dump " + dump), 0);
  d = readJson(dump);
  ASSERT_FALSE(d.is_discarded());
  EXPECT_EQ(d["sceneIndex"], 0);
  EXPECT_NE(at(d, "HomeCanvas/Map/MapContent/VegShopButton"), nullptr);
  const std::string farming = home + "/FarmingDB";
  int coins = intAt(farming, "SELECT Coins FROM MainTable");
  int gems = intAt(farming, "SELECT Gems FROM MainTable");
  EXPECT_EQ(coins, 500 + earned) << "the wallet keeps the level's coins";
  EXPECT_GT(gems, 20) << "the first clear grants gems";
  EXPECT_EQ(plainText(d, "CommonCanvas/CoinsAndDaimondsPanel/Coins/TotalCoinsText"), std::to_string(coins));
  EXPECT_EQ(plainText(d, "CommonCanvas/CoinsAndDaimondsPanel/Gems/TotalGemsText"), std::to_string(gems));
  EXPECT_EQ(intAt(farming, "SELECT Levels FROM MainTable"), 2) << "the main level moved on";
  int stars = intAt(farming, "SELECT Stars FROM LevelTable WHERE LevelNo=1");
  EXPECT_GE(stars, 2) << "a level won at its target keeps two stars or three";
  EXPECT_LE(stars, 3);
}

}  // namespace
