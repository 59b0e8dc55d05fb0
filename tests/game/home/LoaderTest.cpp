// The loader scene: its fixed 101-step bar, the clean-up of the open panels, the choice of the
// target scene, and the home screen's own guarded scene load.
#include <gtest/gtest.h>

#include <vector>

#include "engine/anim/Animator.h"
#include "engine/app/Layers.h"
#include "engine/content/ContentPackage.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/core/Engine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UI.h"
#include "game/Game.h"
#include "game/home/UiGamaManager.h"
#include "game/scenes/HomeScenes.h"
#include "game/scenes/Scenes.h"
#include "game/shell/AssetBundleManager.h"
#include "game/shell/GameController.h"
#include "game/shell/SceneRoles.h"
#include "game/shell/Offers.h"
#include "game/shell/PanelsManager.h"
#include "game/shell/SceneChanger.h"
#include "support/TestApp.h"

namespace {

using orchava::AssetBundleManager;
using orchava::Offers;
using orchava::PanelsManager;
using orchava::SceneChanger;

// Scene 0 holds the persistent objects and the content-package service, scenes 1 to 5 a marker
// each, scene 6 is the game's loader.
class LoaderTest : public ::testing::Test {
 protected:
  LoaderTest()
      : app([](ov::Engine& e) {
          e.registerScene(0, "Home", [](ov::Scene&) {
            orchava::scenes::buildPersistentObjects();
            ov::GameObject::create("AssetBundleManager")->addComponent<AssetBundleManager>();
          });
          for (int i = 1; i <= 5; ++i)
            e.registerScene(i, "Shop" + std::to_string(i), [](ov::Scene&) { ov::GameObject::create("ShopMarker"); });
          e.registerScene(orchava::kLoaderScene, "Loader", orchava::scenes::buildLoader);
        }) {
    ov::installLayers(app.engine());
    app.load(0);
    app.frames(1);
  }
  ~LoaderTest() override {
    orchava::GameController::instance = nullptr;
  }

  // Runs frames until the loader scene has gone, recording the bar's text whenever it changes.
  std::vector<std::string> runLoader(int* framesTaken = nullptr) {
    std::vector<std::string> texts;
    int n = 0;
    while (app.engine().activeSceneIndex() == orchava::kLoaderScene && n < 1000) {
      app.frames(1);
      ++n;
      if (app.engine().activeSceneIndex() != orchava::kLoaderScene) break;
      std::string t = Offers::instance->SceneLoadingPanelSliderPercentageText->text;
      if (texts.empty() || texts.back() != t) texts.push_back(t);
    }
    if (framesTaken) *framesTaken = n;
    return texts;
  }

  ovtest::TestApp app;
};

TEST_F(LoaderTest, TheBarRunsZeroToAHundredInAHundredAndOneStepsBeforeTheShopStarts) {
  app.prefs().setInt("UserPlayingShop", 4);
  Offers::instance->ShowSceneLoadingPanel();
  app.load(orchava::kLoaderScene);
  EXPECT_EQ(Offers::instance->SceneLoadingPanelSliderPercentageText->text, "0%") << "reset at creation";
  int frames = 0;
  std::vector<std::string> texts = runLoader(&frames);
  ASSERT_EQ(texts.size(), 101u);
  for (int i = 0; i <= 100; ++i) EXPECT_EQ(texts[std::size_t(i)], std::to_string(i) + "%");
  EXPECT_GE(frames, 101) << "each step lasts a frame at least";
  EXPECT_EQ(app.engine().activeSceneIndex(), 4);
  EXPECT_NEAR(Offers::instance->SceneLoadingPanelSliderFiller->value, 1.f, 1e-5);
  EXPECT_TRUE(app.find("ShopMarker"));
}

TEST_F(LoaderTest, PanelsLeftOpenAreHiddenAndForgotten) {
  ov::GameObject* a = ov::ui::create("PanelA", nullptr);
  ov::GameObject* b = ov::ui::create("PanelB", nullptr);
  dontDestroyOnLoad(b);  // one that outlives the scene change
  PanelsManager::instance->ShowPanel(a);
  PanelsManager::instance->ShowPanel(b);
  PanelsManager::instance->ShowPanel(Offers::instance->pausePanel.get());
  ov::destroy(a);  // a panel that went with its scene is skipped
  app.frames(1);
  app.prefs().setInt("UserPlayingShop", 1);
  app.load(orchava::kLoaderScene);
  app.frames(2);
  EXPECT_TRUE(PanelsManager::instance->allActivePanels.empty());
  EXPECT_FALSE(b->activeSelf());
  EXPECT_FALSE(Offers::instance->pausePanel->activeSelf());
  runLoader();
  EXPECT_EQ(app.engine().activeSceneIndex(), 1);
}

TEST_F(LoaderTest, AReturnRequestLoadsTheHomeScreenOnceThenTheStoredShopAgain) {
  app.prefs().setInt("UserPlayingShop", 5);
  AssetBundleManager* m = AssetBundleManager::bundleManagerInstance;
  ASSERT_TRUE(ov::alive(m));
  m->isUserReturningToHomeScene = true;
  app.load(orchava::kLoaderScene);
  runLoader();
  EXPECT_EQ(app.engine().activeSceneIndex(), 0);
  EXPECT_FALSE(m->isUserReturningToHomeScene);
  app.load(orchava::kLoaderScene);
  runLoader();
  EXPECT_EQ(app.engine().activeSceneIndex(), 5);
}

// The loader takes its scene from the playing shop's row: a stored number no shop has (a damaged
// preference, or the loader's own scene number) and a folder with none go to the home screen
// instead of asking for a scene that is not there or loading the loader again.
TEST_F(LoaderTest, AStoredNumberNoShopHasGoesHome) {
  for (int stored : {orchava::kLoaderScene, 9, -3}) {
    SCOPED_TRACE(stored);
    app.prefs().setInt("UserPlayingShop", stored);
    app.load(orchava::kLoaderScene);
    runLoader();
    EXPECT_EQ(app.engine().activeSceneIndex(), orchava::kHomeScene);
  }
  app.prefs().deleteKey("UserPlayingShop");
  app.load(orchava::kLoaderScene);
  runLoader();
  EXPECT_EQ(app.engine().activeSceneIndex(), orchava::kHomeScene);
}

TEST(LoaderText, PercentsRoundToTheNearestWithHalvesToEven) {
  const std::pair<float, const char*> cases[] = {{0, "0%"},       {0.37f, "37%"},  {0.125f, "12%"}, {0.375f, "38%"},
                                                 {0.999f, "100%"}, {1.0f, "100%"}, {0.994f, "99%"}};
  for (auto [p, text] : cases) EXPECT_EQ(SceneChanger::percentText(p), text) << p;
}

// The home screen's own asynchronous load runs once per visit.
TEST(HomeSceneLoad, ASecondLoadInTheSameVisitDoesNothing) {
  int loads = 0;
  ovtest::TestApp app([&loads](ov::Engine& e) {
    e.registerScene(0, "Home", [](ov::Scene&) {
      ov::GameObject::create("UiGamaManager")->addComponent<orchava::UiGamaManager>();
    });
    e.registerScene(2, "Animal", [&loads](ov::Scene&) { ++loads; });
  });
  app.load(0);
  app.frames(1);
  auto* m = app.component<orchava::UiGamaManager>("UiGamaManager");
  ASSERT_TRUE(m);
  m->loadGame(2);
  m->loadGame(2);
  EXPECT_TRUE(app.runUntil([&] { return app.engine().activeSceneIndex() == 2; }, 60));
  EXPECT_EQ(loads, 1);
}

// Back on the home screen, the shop's pictures its scene held go with their textures: the shop
// package keeps none that nothing else holds.
TEST(HomeSceneLoad, TheShopLeftLeavesNoPictureOnlyItsPackageHolds) {
  ovtest::TestApp app;
  app.load(0);
  app.frames(2);
  app.load(1);
  app.frames(2);
  AssetBundleManager* m = AssetBundleManager::bundleManagerInstance;
  ASSERT_TRUE(ov::alive(m) && m->shopBundle);
  ov::SpriteRef kept = m->shopBundle->sprite("Tomato");
  ASSERT_TRUE(kept);
  app.load(0);
  app.frames(1);
  EXPECT_EQ(m->shopBundle->releaseUnused(), 0u) << "the home build let them go";
  EXPECT_EQ(m->shopBundle->sprite("Tomato"), kept) << "a picture still held stays the one handed out";
}

}  // namespace

namespace {

// The three loaders take their assets from the user-interface package on the home screen and
// from the shop package in a shop scene; a missing name leaves nothing.
TEST(PackageLoaders, TakeTheirAssetsFromTheScenesPackage) {
  using orchava::AnimationLoader;
  using orchava::ShopSpriteLoader;
  using orchava::SpriteLoader;
  auto loaders = [](bool home) {
    auto* a = ov::GameObject::create("Animated")->addComponent<AnimationLoader>();
    a->controllerName = home ? "ToastMessage" : "JuiceMixer";
    auto* missing = ov::GameObject::create("AnimatedMissing")->addComponent<AnimationLoader>();
    missing->controllerName = "NoSuchController";
    ov::GameObject* ui = ov::ui::create("UiPicture", nullptr);
    ui->addComponent<ov::Image>();
    auto* s = ui->addComponent<ShopSpriteLoader>();
    s->isUi = true;
    s->spriteName = home ? "levels_panel_star_fill" : "Tomato";
    ov::GameObject* world = ov::GameObject::create("WorldPicture");
    world->addComponent<ov::SpriteRenderer>();
    auto* w = world->addComponent<SpriteLoader>();
    w->spriteName = "Plate";
    ov::GameObject* uiOnly = ov::ui::create("UiOnlyPicture", nullptr);
    uiOnly->addComponent<ov::Image>();
    auto* u = uiOnly->addComponent<SpriteLoader>();
    u->isUi = true;
    u->spriteName = "levels_panel_lock_button";
  };
  ovtest::TestApp app([&loaders](ov::Engine& e) {
    e.registerScene(0, "Home", [&loaders](ov::Scene&) {
      orchava::scenes::buildPersistentObjects();
      ov::GameObject::create("AssetBundleManager")->addComponent<AssetBundleManager>();
      loaders(true);
    });
    e.registerScene(1, "Veg", [&loaders](ov::Scene&) { loaders(false); });
  });
  auto controllerOf = [&app](const char* name) {
    auto* a = app.component<ov::Animator>(name);
    return a ? a->controller() : nullptr;
  };
  auto spriteOf = [&app](const char* name) -> std::string {
    if (auto* img = app.component<ov::Image>(name)) return img->spriteName();
    auto* r = app.component<ov::SpriteRenderer>(name);
    return r && r->sprite ? r->sprite->name : "";
  };
  for (int scene : {0, 1}) {
    SCOPED_TRACE(scene == 0 ? "home screen" : "Veg shop");
    app.load(scene);
    app.frames(1);
    AssetBundleManager* m = AssetBundleManager::bundleManagerInstance;
    auto expected = scene == 0 ? m->uiBundle->animatorController("ToastMessage")
                               : m->shopBundle->animatorController("JuiceMixer");
    ASSERT_TRUE(expected);
    EXPECT_EQ(controllerOf("Animated"), expected);
    EXPECT_EQ(controllerOf("AnimatedMissing"), nullptr);
    EXPECT_EQ(spriteOf("UiPicture"), scene == 0 ? "levels_panel_star_fill" : "Tomato");
    EXPECT_EQ(spriteOf("WorldPicture"), "Plate") << "a sprite renderer's sprite comes from the shop package";
    EXPECT_EQ(spriteOf("UiOnlyPicture"), "levels_panel_lock_button") << "an image's from the interface package";
  }
  orchava::GameController::instance = nullptr;
}

}  // namespace
