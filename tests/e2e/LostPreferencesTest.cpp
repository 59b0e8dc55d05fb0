// Each later shop's level 1 is won and the run ends on its level-end screen; then the preference
// store and its backup are lost. The next start keeps the wallet the level end credited (its
// copy in FarmingDB was written in the level end's unit) and the played shop unlocked (its file
// shows play), and credits nothing twice.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "E2eSupport.h"

namespace {

namespace fs = std::filesystem;
using namespace e2e;

struct Shop {
  const char* unlockKey;
  Replay replay;
  int levelEndShown;  // the frame by which the level-end screen is up
  bool afterFirstStart;
};

class LostPreferences : public FreshFolders {};

TEST_F(LostPreferences, AfterALaterShopsLevelEndTheWalletAndTheUnlockAreKept) {
  const Shop shops[] = {
      {"GrainShop", {replayFile("grain-level-1.jsonl"), "--seed 7"}, 3560, false},
      {"AnimalShop", {replayFile("animal-level-1.jsonl"), "--seed 7"}, 3650, true},
      {"FlowerShop", {replayFile("flower-level-1.jsonl"), "--seed 7"}, 6650, true},
      // Entered already unlocked, the Fruit replay's taps miss its customers: the level ends when
      // its time runs out.
      {"FruitShop", {replayFile("fruit-level-1.jsonl"), "--seed 7"}, 6000, false},
  };
  for (const Shop& s : shops) {
    SCOPED_TRACE(s.unlockKey);
    std::string dir = freshDirWith(s.unlockKey, s.afterFirstStart);
    ASSERT_EQ(runProgram(s.replay.args(dir, s.levelEndShown)), 0);
    SavedGame before = savedGame(dir);
    ASSERT_GT(before.coins, 500) << "the level end credited its coins";
    EXPECT_EQ(before.copyCoins, before.coins) << "the copy follows at the level end";
    EXPECT_EQ(before.copyGems, before.gems);

    for (const char* f : {"prefs.sqlite", "prefs.sqlite-wal", "prefs.sqlite-shm", "backups/prefs.sqlite"})
      fs::remove(dir + "/" + f);
    ASSERT_EQ(runProgram("--frames 30 --data-dir " + dir), 0);
    SavedGame after = savedGame(dir);
    EXPECT_EQ(after.coins, before.coins);
    EXPECT_EQ(after.gems, before.gems);
    EXPECT_EQ(firstInt(dir + "/prefs.sqlite", std::string("SELECT value FROM prefs WHERE key='") + s.unlockKey + "'"), 1)
        << "the played shop stays unlocked";

    // A second start credits nothing more.
    ASSERT_EQ(runProgram("--frames 30 --data-dir " + dir), 0);
    EXPECT_EQ(savedGame(dir).coins, before.coins);
  }
}

}  // namespace
