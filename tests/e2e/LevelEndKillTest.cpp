// The level end survives a kill at any of its writes: the level-1 replay is ended at each
// database commit around its level end, the game is started again, and then every file passes
// SQLite's integrity check and the saved game holds all of the level end or none of it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "E2eSupport.h"

namespace {

namespace fs = std::filesystem;
using namespace e2e;

const Replay kReplay{replayFile("veg-level-1.jsonl"), "--seed 7"};
// The level-end screen is up by this frame, before the replay's tap on Home.
constexpr int kLevelEndShown = 9850;

class LevelEndKill : public FreshFolders {
 protected:
  // The replay killed at commit k (0: not killed), then a start of the home screen.
  SavedGame killAndRestart(long k, int* exitCode = nullptr) {
    std::string dir = freshDir();
    std::string env = k > 0 ? "ORCHAVA_TEST_KILL_AT_COMMIT=" + std::to_string(k) : "";
    int rc = runProgram(kReplay.args(dir, kLevelEndShown), env);
    if (exitCode) *exitCode = rc;
    EXPECT_EQ(runProgram("--frames 30 --data-dir " + dir), 0) << "the restart after commit " << k;
    for (const auto& e : fs::recursive_directory_iterator(dir)) {
      std::string name = e.path().filename().string();
      if (!e.is_regular_file() || name.find('-') != std::string::npos || name.find('.') != std::string::npos) {
        if (name != "prefs.sqlite") continue;
      }
      EXPECT_TRUE(intact(e.path().string())) << e.path() << " after a kill at commit " << k;
    }
    return savedGame(dir);
  }
};

TEST_F(LevelEndKill, EveryKillPointKeepsAllOfTheLevelEndOrNone) {
  // One run with the commits logged finds the level end's unit: the first shop-file commit that
  // the preference store's and then a backup follow (the quit's backups come later).
  std::string dir = freshDir(), log = dir + "/commits.log";
  ASSERT_EQ(runProgram(kReplay.args(dir, kLevelEndShown), "ORCHAVA_TEST_LOG_COMMITS=1", log), 0);
  std::vector<Commit> commits = commitsOf(log);
  long unit = 0;
  for (std::size_t i = 0; i + 2 < commits.size() && unit == 0; ++i)
    if (commits[i].file.ends_with("/FarmingDB") && commits[i + 1].file.ends_with("/prefs.sqlite") &&
        commits[i + 2].file.find("/backups/") != std::string::npos)
      unit = commits[i].number;
  ASSERT_GT(unit, 0) << "no level end found in " << commits.size() << " commits";

  SavedGame all = killAndRestart(0);
  int rc = 0;
  SavedGame none = killAndRestart(unit, &rc);
  ASSERT_EQ(rc, 137) << "the kill switch ends the run";
  ASSERT_EQ(all.mainLevel, 2);
  ASSERT_EQ(none.mainLevel, 1);
  ASSERT_GT(all.gems, none.gems);
  ASSERT_GT(all.coins, none.coins);
  EXPECT_EQ(all.coins, all.copyCoins);
  EXPECT_EQ(all.gems, all.copyGems);

  // Before the unit, at its two commits, through its backups and after them.
  for (long k = unit - 3; k <= unit + 5; ++k) {
    SCOPED_TRACE("killed at commit " + std::to_string(k));
    SavedGame s = killAndRestart(k);
    EXPECT_TRUE(s == all || s == none) << s << "; all: " << all << "; none: " << none;
  }
}

}  // namespace
