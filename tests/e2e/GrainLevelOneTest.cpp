// The Grain shop from outside: a fresh writable folder whose only change is the unlocked Grain
// shop, its package downloaded and opened through the loader, and level 1 won by replayed taps
// with a farm trip (grain-level-1.jsonl): the field watered, ripened and harvested into the
// basket; then the level-end screen and the way home, with the wallet, the stars and the main
// level kept.
#include <gtest/gtest.h>

#include <string>

#include "E2eSupport.h"

namespace {

using namespace e2e;

// The replay plays out the same way on one seed.
const Replay kReplay{replayFile("grain-level-1.jsonl"), "--seed 7"};

class GrainLevelOne : public FreshFolders {};

TEST_F(GrainLevelOne, TheFarmIsPlayedOnTheWay) {
  // Mid-level: the field was harvested into the basket and watered again.
  json d = kReplay.runTo(freshDirWith("GrainShop"), 1500);
  ASSERT_FALSE(d.is_discarded());
  EXPECT_EQ(d["scene"], "Grain");
  EXPECT_EQ(fieldAt(d, "GameManagers/Farm/Plots/WSeeds", "sprite"), "WSeeds1")
      << "the wheat field is in play under its plant's name, watered again after its harvest";
}

// The watering can's tap lands on its release at frame 421, and wheat grows 12 s: 720 frames of
// 1/60 s on the headless clock, so the field is ripe at frame 1141 and not a frame earlier.
TEST_F(GrainLevelOne, TheWateredWheatRipensSevenHundredTwentyFramesLater) {
  const struct {
    int frames;
    const char* sprite;
  } rows[] = {{1140, "WSeeds2"}, {1141, "WSeeds3"}};
  for (const auto& row : rows) {
    json d = kReplay.runTo(freshDirWith("GrainShop"), row.frames);
    ASSERT_FALSE(d.is_discarded());
    EXPECT_EQ(fieldAt(d, "GameManagers/Farm/Plots/WSeeds", "sprite"), row.sprite) << "at frame " << row.frames;
  }
}

TEST_F(GrainLevelOne, LevelOneIsWonWithAFarmTripAndTheGameReturnsHome) {
  json d = kReplay.runTo(freshDirWith("GrainShop"), 3050);
  ASSERT_FALSE(d.is_discarded());
  int earned = expectLevelWon(d, "Grain", 1, 15);

  std::string home = freshDirWith("GrainShop");
  d = kReplay.runTo(home, 3500);
  ASSERT_FALSE(d.is_discarded());
  expectBackHome(d, home, {.shopFile = "GrainDB", .level = 1, .mainLevel = 2, .leastStars = 2, .coins = 500 + earned});
  // The field's row was saved on the way out.
  EXPECT_EQ(intAt(home + "/GrainDB", "SELECT Unlock FROM Grains WHERE GrainName='WSeeds' AND Id=0"), 1);
}

}  // namespace
