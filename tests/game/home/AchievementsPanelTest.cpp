// The achievements panel: a run that served 30 tomatoes shows "30/30" and Collect after a
// restart; collecting pays once, shows "Collected" and lowers the badge; the video doubles it.
#include <filesystem>
#include <string>

#include "support/RewardedVideos.h"
#include "HomeTestSupport.h"
#include "engine/services/Analytics.h"
#include "engine/ui/Text.h"
#include "game/ads/Advertising.h"
#include "game/home/AchievementsPanel.h"
#include "game/home/HomePrompts.h"
#include "game/shell/AchievementsData.h"

namespace {

using hometest::HomeTest;
using namespace orchava;
using ov::shown;

// Fixture whose saved data outlives a single app: each restart builds a new app over the same
// folder, so a test can check what one run leaves for the next.
class AchievementsPanelTest : public HomeTest {
 protected:
  ~AchievementsPanelTest() override {
    // This body runs before HomeTest's own destructor. The error_code overload keeps a failed
    // removal from throwing out of a destructor.
    resetAdvertising();
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
  }
  // A run over the test's own folder, ended and started again.
  void restart() {
    // The old run ends before its successor opens the same folder, so two apps never work on it at
    // once.
    end();
    app = std::make_unique<ovtest::TestApp>(nullptr, dir);
    ov::installLayers(app->engine());
  }
  // Null when no such row is in the scene; rowText and part dereference the result unchecked, so
  // the panel has to be up and the id right.
  ov::GameObject* row(const std::string& id) { return app->find("Achievement" + id); }
  std::string rowText(const std::string& id, const std::string& child) {
    return row(id)->findDeep(child)->getComponent<ov::Text>()->text;
  }
  ov::GameObject* part(const std::string& id, const std::string& child) { return row(id)->findDeep(child); }

  // Made once per test object and after the base class is constructed, so the app HomeTest starts
  // with cannot be using it.
  std::string dir = ovtest::makeTempDir();
};

TEST_F(AchievementsPanelTest, ThirtyTomatoesServedShowThirtyOfThirtyAndCollectAfterARestart) {
  // Moves the test onto its own folder first; progress made before this call would not be found
  // after the second restart.
  restart();
  enterHome();
  ASSERT_TRUE(ov::alive(GameController::instance));
  ASSERT_EQ(GameController::instance->achievementsData->achievemtsList.size(), 12u);
  // Each call counts one serving: 30 calls fill Tomato to 30/30, while the single TJuice call
  // below gives 1/60.
  for (int i = 0; i < 30; ++i) GameController::instance->checkAchievement("Tomato");
  GameController::instance->checkAchievement("TJuice");

  restart();
  enterHome();
  app->component<HomePrompts>("UiGamaManager")->ShowAchievementPanel();
  ASSERT_TRUE(shown(app->find("AchievementsPanel")));
  app->frames(1);
  EXPECT_EQ(rowText("Tomato", "Progress"), "30/30");
  EXPECT_TRUE(shown(part("Tomato", "CollectButton")));
  EXPECT_TRUE(shown(part("Tomato", "DoubleButton")));
  EXPECT_EQ(rowText("TJuice", "Progress"), "1/60");
  EXPECT_FALSE(shown(part("TJuice", "CollectButton")));
  // The label already reads "Collect" on an unfinished row, so the hidden button, not the text,
  // tells that nothing can be collected.
  EXPECT_EQ(rowText("TJuice", "Text"), "Collect");
  HomePrompts* prompts = app->component<HomePrompts>("UiGamaManager");
  prompts->CheckAchievementCount();
  EXPECT_TRUE(prompts->achievementCount->gameObject()->parent()->activeSelf()) << "the badge counts one reward";

  // Read from the tuning, so the expected totals follow a changed reward.
  const int reward = services::gameTuning().tuning().achievement_reward_gems_count;
  int gems = pref("TotalGems");
  row("Tomato")->getComponent<AchievementButton>()->CollectReward(false);
  EXPECT_EQ(pref("TotalGems"), gems + reward);
  EXPECT_EQ(rowText("Tomato", "Text"), "Collected");
  EXPECT_TRUE(shown(part("Tomato", "CheckMark")));
  EXPECT_FALSE(shown(part("Tomato", "CollectButton")));
  EXPECT_FALSE(prompts->achievementCount->gameObject()->parent()->activeSelf()) << "no reward waits";
  // A second collect (a late video, a double tap) pays nothing.
  part("Tomato", "CollectButton")->getComponentInParent<AchievementButton>()->CollectReward(true);
  EXPECT_EQ(pref("TotalGems"), gems + reward);
}

TEST_F(AchievementsPanelTest, TheVideoDoublesTheRewardOnce) {
  restart();
  enterHome();
  for (int i = 0; i < 25; ++i) GameController::instance->checkAchievement("CuJuice");
  app->component<HomePrompts>("UiGamaManager")->ShowAchievementPanel();
  ASSERT_TRUE(shown(app->find("AchievementsPanel")));
  app->frames(1);
  // Drops earlier events, so the completion event found below can only come from this video.
  ov::Analytics::clearEvents();
  const int reward = services::gameTuning().tuning().achievement_reward_gems_count;
  int gems = pref("TotalGems");
  ASSERT_TRUE(row("CuJuice"));
  auto* b = row("CuJuice")->getComponent<AchievementButton>();
  b->AchievementDouble();
  {
    ovtest::NextVideo video;
    b->ShowRewardedAd();
    EXPECT_EQ(ovtest::watchVideo(*app), RewardVideo::DOUBLEACHIEVEMENTGEMS);
  }
  EXPECT_EQ(pref("TotalGems"), gems + 2 * reward);
  EXPECT_EQ(rowText("CuJuice", "Text"), "Collected");
  bool completed = false;
  for (const ov::AnalyticsEvent& e : ov::Analytics::events())
    completed = completed || e.name == "achievement_double_watchVideo_completed";
  EXPECT_TRUE(completed);
  {
    // A second video is watched through on the collected row; the total stays at gems + 2 * reward
    // instead of reaching gems + 4 * reward.
    ovtest::NextVideo video;
    b->ShowRewardedAd();
    ovtest::watchVideo(*app);
  }
  EXPECT_EQ(pref("TotalGems"), gems + 2 * reward) << "paid once";
}

}  // namespace
