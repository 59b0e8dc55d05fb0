// Veg levels 1 to 10 in order from an empty folder, following only the game's guidance: one data
// folder carried through the levels' replays (veg-level-1.jsonl .. veg-level-10.jsonl, each a start
// of the program over the folder the one before left). At every lesson step the pointer is whole on
// screen over the replay's next tap and a lesson that holds its level holds it; at most one
// go-to-farm prompt shows at those steps and before each trip to the farm; each level is won and its
// main level moves on.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "E2eSupport.h"

namespace {

using namespace e2e;
namespace fs = std::filesystem;

// A lesson step: at `frame` the pointer shows over `nextTap`, the replay's next tap.
struct Lesson {
  int frame;
  const char* pointer;
  const char* nextTap;
  bool held;  // the level's clock still stands at its full time
};
struct Level {
  int level;
  int end;     // the replay's last frame: back home
  int target;  // the level's target coins
  int time;    // its seconds
  std::vector<Lesson> lessons;
};

const std::string kFloor = "ShopFloor/ShopFloorCanvas/";
const std::string kKitchen = kFloor + "Kitchen/KitchenContent/";
const std::string kTarget = "HomePanels/CurrentLevelTargetPanel/Card/Inner/";

std::vector<Level> levels() {
  const char* hand = "ShopFloor/VegHelpCanvas/helpIcon/Hand";
  static const std::string plate1 = kFloor + "TablePlaces/TablePlace1/Plate", plate3 = kFloor + "TablePlaces/TablePlace3/Plate",
                           tomatoes = kKitchen + "Baskets/TomatoBasket", mixer = kKitchen + "JuiceMixerStation/JuiceMixer/JMachine",
                           glass = kKitchen + "JuiceMixerStation/JuiceGlass1", fryer = kKitchen + "FriesStation/FriesMachine",
                           fries = kKitchen + "FriesStation/Fries1", peeler = kKitchen + "CornPeelerStation/CornPeeler1",
                           bowl = kKitchen + "CornPeelerStation/CornBowl1", popper = kKitchen + "PopcornStation/PopcornMachine",
                           popcorn = kKitchen + "PopcornStation/PopCorn1",
                           kitchenLesson = "CommonCanvas/KitchenUpgradePanel/Card/Inner/VegShopMixerForceUpgradeHelp/Pointer",
                           mixerStep = "CommonCanvas/KitchenUpgradePanel/Card/Inner/Content/VegShopAllItems/Mixer",
                           freeze = kTarget + "FreezeBooster", crop = kTarget + "ExtraCropBooster", vip = kTarget + "VipBooster",
                           freezeHand = freeze + "/TapHelpHand", cropHand = crop + "/TapHelpHand", vipHand = vip + "/TapHelpHand";
  return {
      {1, 10500, 25, 140, {{390, hand, tomatoes.c_str(), true}, {420, hand, plate1.c_str(), true}}},
      {2, 10500, 40, 135, {{450, hand, mixer.c_str(), true}, {790, hand, glass.c_str(), true}}},
      // The kitchen lesson on the target panel, then the third plate's lock in the level.
      {3, 3980, 50, 135, {{189, kitchenLesson.c_str(), mixerStep.c_str(), false}, {610, hand, plate3.c_str(), true}}},
      {4, 3365, 60, 135, {}},
      {5, 4475, 65, 135, {{445, hand, fryer.c_str(), true}, {670, hand, fries.c_str(), true}}},
      // The booster lesson of the target panel: each booster in turn.
      {6, 4671, 70, 0, {{130, freezeHand.c_str(), freeze.c_str(), false}, {190, cropHand.c_str(), crop.c_str(), false},
                        {250, vipHand.c_str(), vip.c_str(), false}}},
      {7, 3741, 75, 0, {}},
      {8, 5346, 85, 180, {{446, hand, peeler.c_str(), true}, {671, hand, bowl.c_str(), true}}},
      {9, 4656, 100, 0, {}},
      {10, 6411, 150, 225, {{446, hand, popper.c_str(), true}, {656, hand, popcorn.c_str(), true}}},
  };
}

// The frames of a replay's taps on an object whose path ends with `what`.
std::vector<int> tapsOn(const std::string& file, const std::string& what) {
  std::vector<int> out;
  std::ifstream in(file);
  for (std::string line; std::getline(in, line);) {
    if (line.starts_with("//")) continue;
    json o = json::parse(line, nullptr, false);
    if (!o.is_discarded() && o.contains("tap") && o["tap"].get<std::string>().ends_with(what)) out.push_back(o["frame"]);
  }
  return out;
}

class VegLevels : public e2e::FreshFolders {
 protected:
  // A copy of the carried folder, for a look at a moment of the next level's replay.
  std::string copyOf(const std::string& dir) {
    std::string copy = freshDir();
    fs::copy(dir, copy, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    return copy;
  }
};

// A pointer whole on screen whose hand is over its target: its centre on the target's rect or
// within a hand's reach of the target's centre.
void expectOnScreenOver(const json& pointer, const json& target, const std::string& what) {
  const json& r = pointer["rect"];
  double x = r[0], y = r[1], w = r[2], h = r[3];
  EXPECT_TRUE(x >= 0 && y >= 0 && x + w <= 1920 && y + h <= 1080) << what << " is cut at the screen's edge";
  auto [px, py] = centre(pointer);
  auto [tx, ty] = centre(target);
  const json& t = target["rect"];
  bool inside = px >= double(t[0]) && px <= double(t[0]) + double(t[2]) && py >= double(t[1]) && py <= double(t[1]) + double(t[3]);
  EXPECT_TRUE(inside || std::hypot(px - tx, py - ty) < 70) << what << " is not over its target";
}

TEST_F(VegLevels, AFirstTimePlayerFollowingTheGuidanceWinsLevelsOneToTenInOrder) {
  const std::string carried = freshDir();
  for (const Level& level : levels()) {
    SCOPED_TRACE("level " + std::to_string(level.level));
    const Replay replay{replayFile("veg-level-" + std::to_string(level.level) + ".jsonl"), "--seed 7"};
    for (const Lesson& l : level.lessons) {
      SCOPED_TRACE(l.frame);
      json d = replay.runTo(copyOf(carried), l.frame);
      ASSERT_FALSE(d.is_discarded());
      const json* pointer = at(d, l.pointer);
      const json* target = at(d, l.nextTap);
      ASSERT_NE(pointer, nullptr) << l.pointer << " shows";
      ASSERT_NE(target, nullptr) << l.nextTap << " shows";
      expectOnScreenOver(*pointer, *target, l.pointer);
      expectOneGoToFarmPromptInItsPlace(d);
      if (l.held) {
        EXPECT_EQ(numberAt(d, "ShopCanvas/TimePanel/LevelTimeText"), level.time) << "the lesson holds the level";
      }
    }
    // The first trip to the farm: one prompt at most, just before it.
    if (std::vector<int> trips = tapsOn(replay.file, "JumpToFarmButton"); !trips.empty()) {
      SCOPED_TRACE("the farm trip at " + std::to_string(trips.front()));
      json d = replay.runTo(copyOf(carried), trips.front() - 1);
      ASSERT_FALSE(d.is_discarded());
      expectOneGoToFarmPromptInItsPlace(d);
    }
    // Won, then home over the carried folder.
    std::vector<int> home = tapsOn(replay.file, "GameOverPanel/Card/Inner/HomeButton");
    ASSERT_FALSE(home.empty());
    json won = replay.runTo(copyOf(carried), home.front() - 10);
    ASSERT_FALSE(won.is_discarded());
    expectLevelWon(won, "Veg", level.level, level.target);
    json d = replay.runTo(carried, level.end);
    ASSERT_FALSE(d.is_discarded());
    EXPECT_EQ(d["sceneIndex"], 0);
    EXPECT_EQ(intAt(carried + "/FarmingDB", "SELECT Levels FROM MainTable"), level.level + 1) << "the main level moved on";
    if (HasFatalFailure()) return;
  }
}

}  // namespace
