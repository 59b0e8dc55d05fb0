// A Veg level reached from the home screen, with the real persistent services: the pause button
// opens the shared pause panel and stops the clock, Resume closes it, and the shop's music plays.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/audio/Audio.h"
#include "engine/core/Time.h"
#include "game/Game.h"
#include "game/level/veg/Gamemanager.h"
#include "game/level/ShopContext.h"
#include "game/shell/GameController.h"
#include "game/shell/Offers.h"
#include "game/shell/PanelsManager.h"
#include "support/TestApp.h"
#include "support/ShopScene.h"

namespace {

using namespace orchava;

TEST(LevelShellLinks, PauseButtonOpensTheSharedPausePanelAndResumeClosesIt) {
  ovtest::TestApp app;
  app.prefs().setInt("OrchavaConsentDialog", 1);
  app.load(kHomeScene);
  app.frames(5);
  app.load(kVegShop);
  ASSERT_TRUE(app.runUntil([] {
    Gamemanager* m = ovtest::shopManager<Gamemanager>(kVegShop);
    return m && m->isGameStarted;
  }, 600));
  ASSERT_TRUE(ov::alive(Offers::instance));

  const auto& played = ov::Audio::played();
  EXPECT_TRUE(std::any_of(played.begin(), played.end(), [](const ov::PlayedSound& p) { return p.clip == "bgmClipVeg"; }))
      << "the shop's music plays";

  // The target strip's veil fades out after the start; then the floor takes taps.
  ASSERT_TRUE(app.runUntil([] { return !ovtest::shopManager<Gamemanager>(kVegShop)->targetPopUpPanel->activeInHierarchy(); }, 600));
  ASSERT_TRUE(app.tap("PauseButton"));
  app.frames(2);
  ov::GameObject* panel = Offers::instance->pausePanel.get();
  ASSERT_NE(panel, nullptr);
  EXPECT_TRUE(panel->activeInHierarchy());
  EXPECT_TRUE(ovtest::shopManager<Gamemanager>(kVegShop)->isGamePaused);
  EXPECT_EQ(ov::Time::timeScale, 0.f);
  ASSERT_TRUE(app.runUntil([] { return ov::GameObject::findByName("ResumeButton") != nullptr; }, 60));

  ASSERT_TRUE(app.tap("ResumeButton"));
  app.frames(2);
  EXPECT_FALSE(panel->activeInHierarchy());
  EXPECT_FALSE(ovtest::shopManager<Gamemanager>(kVegShop)->isGamePaused);
  EXPECT_EQ(ov::Time::timeScale, 1.f);
}

// Each shop scene's stations fly straight or in an arc as the game controller's switch says.
TEST(LevelShellLinks, TheSceneReadsTheControllersMoveSwitch) {
  ovtest::TestApp app;
  app.load(kHomeScene);
  app.frames(5);
  for (int shop : {kVegShop, kGrainShop}) {
    SCOPED_TRACE(shop);
    app.load(shop);
    app.frames(2);
    LevelManagerCore* m = ovtest::shopManager(shop);
    ASSERT_TRUE(m);
    GameController* controller = services::live<GameController>();
    ASSERT_TRUE(controller);
    MoveStyle& moves = use(ShopContext::seamsOf(m).moves);
    EXPECT_FALSE(moves.isUsingStraightMove());
    controller->isUsingStraightMove = true;
    EXPECT_TRUE(moves.isUsingStraightMove());
    controller->isUsingStraightMove = false;
  }
}

}  // namespace
