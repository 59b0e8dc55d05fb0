// A named null that stands for a feature not built yet says so once, at its first call; a null
// that only stands in for a part a test scene was built without stays quiet; the program lists
// every feature not built.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/NotBuilt.h"
#include "game/home/NullHomeSeams.h"
#include "game/level/NullSeams.h"
#include "game/shell/NullRoles.h"

namespace {

using namespace orchava;

TEST(NotBuilt, AMissingFeatureSaysSoOnceAndAFallbackStaysQuiet) {
  // A feature of this test alone: it leaves the program's list when it goes, so the list below
  // holds only the program's own in a run of every test in one process.
  const ov::NotBuilt missing{"a feature of this test"};
  const int before = ov::Debug::warningCount;
  missing.say();
  missing.say();
  EXPECT_TRUE(missing.said());
  EXPECT_EQ(ov::Debug::warningCount, before + 1) << "one line for the feature, not one per call";
  EXPECT_EQ(ov::Debug::lastWarning, "a feature of this test is not built");

  const int quiet = ov::Debug::warningCount;
  NoHomePromptPanels panels;  // built: only a bare test scene is without the shared panels
  panels.ShowSpinnerPanel();
  EXPECT_FALSE(panels.checkDailyRewardIsReady());
  NoFarmSide farm;
  farm.saveFarm();
  NoLaterShopTutorial tutorial;  // built: only a bare test scene is without it
  tutorial.help1Completed();
  EXPECT_FALSE(tutorial.isTutorialHelpShowing());
  NoLevelChallenge challenge;  // built: only a bare test scene is without it
  challenge.CheckContinueGameChallengeStatus(12, true);
  EXPECT_FALSE(challenge.CheckLevelChallenge());
  NoShopItems items;
  EXPECT_EQ(items.itemPrice("TO", nullptr), 0);
  NoToastHandover toasts;  // kept on purpose: nothing is missing
  toasts.setToastObject(nullptr);
  NoBoosterToggles toggles;  // built: only a bare test scene is without them
  toggles.enableBooster(nullptr);
  EXPECT_FALSE(toggles.isBoosterArmed(nullptr));
  EXPECT_EQ(ov::Debug::warningCount, quiet);
}

TEST(NotBuilt, TheProgramListsEveryFeatureNotBuilt) {
  std::vector<std::string> listed;
  {
    std::string cmd = std::string(ORCHAVA_PROGRAM) + " --list-missing 2>/dev/null";
    FILE* out = popen(cmd.c_str(), "r");
    ASSERT_NE(out, nullptr);
    char line[256];
    while (std::fgets(line, sizeof line, out)) {
      std::string s(line);
      if (!s.empty() && s.back() == '\n') s.pop_back();
      listed.push_back(s);
    }
    int rc = pclose(out);
    EXPECT_TRUE(WIFEXITED(rc) && WEXITSTATUS(rc) == 0);
  }
  // Built since: no longer listed.
  for (const char* built : {"the later shops' live upgrade steps", "the level challenge", "the Animal tutorial",
                            "the later shops' farm tutorial", "the later shops' view-switch tutorial",
                            "the unlock schedule's tutorial hold", "the home screen's rewarded videos"})
    EXPECT_EQ(std::find(listed.begin(), listed.end(), built), listed.end()) << built;
  for (const std::string& f : ov::featuresNotBuilt())
    EXPECT_NE(std::find(listed.begin(), listed.end(), f), listed.end()) << f << " is not listed by the program";
  EXPECT_TRUE(std::is_sorted(listed.begin(), listed.end()));
}

}  // namespace
