// The Animal shop end to end, from outside: a fresh writable folder whose only change is the
// Animal shop unlocked, level 1 won by replayed taps (animal-level-1.jsonl) with six milks, four
// of them milked from the cow on farm trips, the level-end screen, the way back home with the
// wallet, the stars and the main level kept in the shop's file, and the next entry at level 2
// with the milkshake machine and the mango bowl that the first clear opened.
#include <gtest/gtest.h>

#include <string>

#include "e2e/E2eSupport.h"

namespace {

using namespace e2e;

const Replay kReplay{replayFile("animal-level-1.jsonl")};

class AnimalLevelOne : public FreshFolders {
 protected:
  std::string animalDir() { return freshDirWith("AnimalShop", true); }
};

// The cow's food lands on the tool's release at frame 401 and the cow gives milk 15 s later:
// 900 frames of 1/60 s on the headless clock, so it is ready at frame 1301 and not before.
TEST_F(AnimalLevelOne, TheFedCowIsReadyNineHundredFramesLater) {
  const struct {
    int frames;
    const char* state;
  } rows[] = {{1300, "Idle"}, {1301, "Ready"}};
  for (const auto& row : rows) {
    json d = kReplay.runTo(animalDir(), row.frames);
    ASSERT_FALSE(d.is_discarded());
    EXPECT_EQ(fieldAt(d, "GameManagers/Farm/CowPasture/Cow0", "animatorState"), row.state) << "at frame " << row.frames;
  }
}

TEST_F(AnimalLevelOne, LevelOneIsWonWithTheCowsMilkAndTheGameReturnsHomeAndEntersLevelTwo) {
  json d = kReplay.runTo(animalDir(), 6000);
  ASSERT_FALSE(d.is_discarded());
  int earned = expectLevelWon(d, "Animal", 1, 15);
  const std::string milkShake = "AnimalShopFloor/ShopFloorCanvas/Kitchen/KitchenContent/MilkShakeStation/MilkShakeMachine0";
  const std::string mango = "AnimalShopFloor/ShopFloorCanvas/FlavorBowls/MangoFlavor";
  EXPECT_FALSE(at(d, milkShake)) << "level 1 plays without the milkshake machine";
  EXPECT_FALSE(at(d, mango));

  std::string home = animalDir();
  d = kReplay.runTo(home, 6300);
  ASSERT_FALSE(d.is_discarded());
  expectBackHome(d, home, {.shopFile = "AnimalDB", .level = 1, .mainLevel = 2, .leastStars = 1, .coins = 500 + earned});
  EXPECT_EQ(intAt(home + "/AnimalDB", "SELECT Status FROM Animals WHERE AnimalName='Cow' AND Id=0"), 1)
      << "the cow fed on the last farm trip is saved on the way home";

  std::string next = animalDir();
  d = kReplay.runTo(next, 6900);
  ASSERT_FALSE(d.is_discarded());
  EXPECT_EQ(d["scene"], "Animal");
  EXPECT_EQ(intAt(next + "/AnimalDB", "SELECT CurrentLevel FROM CurrentTable"), 2);
  EXPECT_TRUE(at(d, milkShake)) << "the first clear of level 1 opened the milkshake machine";
  EXPECT_TRUE(at(d, mango)) << "and the mango bowl";
}

}  // namespace
