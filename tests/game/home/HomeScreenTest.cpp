// The home screen's controller: first-run defaults, the map's marks and scroll, the entry into a
// shop by the direct-gameplay threshold, and the return from a shop ("RHome" and the Play flag).
#include "HomeTestSupport.h"

#include "engine/i18n/Localization.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widgets.h"

namespace {

using hometest::FakeShopView;
using hometest::HomeTest;
using orchava::UiGamaManager;

TEST_F(HomeTest, FirstRunDefaultsAreWrittenOnceAndNeverOverwritten) {
  const std::pair<const char*, int> defaults[] = {
      {"Welcome", 0},    {"Local", 0},          {"RatingLevel", 0},         {"RHome", 0},         {"AnimalShop", 0},
      {"FruitShop", 0},  {"FlowerShop", 0},     {"GrainShop", 0},           {"ThreeCustomers", 0}, {"ThirtySeconds", 0},
      {"FreeVideoFlag", 1}, {"ABQMachine", 1},  {"FBConnect", 0},           {"FBInvite", 0},      {"FBShare", 0},
      {"FBFollow", 0},   {"ScheduleDailyReward", 0}, {"HowToPlayHelp", 0}};
  enterHome();
  for (auto [key, value] : defaults) {
    EXPECT_TRUE(app->prefs().hasKey(key)) << key;
    // The launch objects count their starts in "Local" from the first frame on, and the first
    // launch finishes the welcome.
    if (std::string(key) == "Welcome") {
      EXPECT_EQ(pref(key), 2) << key;
    } else if (std::string(key) != "Local") {
      EXPECT_EQ(pref(key), value) << key;
    }
  }
  EXPECT_EQ(pref("UserPlayingShop"), 1);
  ASSERT_TRUE(packages());
  ASSERT_TRUE(packages()->uiBundle);
  ASSERT_TRUE(packages()->shopBundle);
  EXPECT_EQ(packages()->shopBundle->name(), "vegshop");

  setPref("FreeVideoFlag", 0);
  setPref("Local", 3);
  enterHome();
  EXPECT_EQ(pref("FreeVideoFlag"), 0);
  EXPECT_EQ(pref("Local"), 3) << "the launch counter is the launch objects' to change";
}

TEST_F(HomeTest, MapMarksFollowTheUnlockKeysAndTheMapScrollsToTheStoredShop) {
  setPref("AnimalShop", 1);
  setPref("UserPlayingShop", 3);
  UiGamaManager* m = enterHome();
  ASSERT_TRUE(m);
  EXPECT_EQ(m->animalShopPlayButton->sprite, m->playbutton);
  for (ov::Image* locked : {m->fruitShopPlayButton.get(), m->flowerShopPlayButton.get(), m->grainShopPlayButton.get()})
    EXPECT_EQ(locked->sprite, m->lockbutton) << locked->gameObject()->name;
  EXPECT_FLOAT_EQ(m->backgroundScrollView->horizontalNormalizedPosition(), 0.75f);
  // Every shop's place on the map, the unknown numbers included.
  const std::pair<int, float> places[] = {{1, 0}, {4, 0.25f}, {5, 0.5f}, {3, 0.75f}, {2, 1}, {0, 0.25f}, {9, 0}};
  for (auto [shop, x] : places) EXPECT_FLOAT_EQ(UiGamaManager::getTargetShopScrollBarValue(shop), x) << shop;
}

// A shop entry plays the main level at once at or below the threshold, and opens the level grid
// above it.
TEST_F(HomeTest, EnteringTheVegShopFollowsTheDirectGameplayThreshold) {
  int threshold = UiGamaManager::directGameplayLevel();
  setVegLevels(threshold, 1);
  enterHome();
  tap("VegShopButton");
  EXPECT_EQ(vegCurrentLevel(), threshold) << "the main level is written as the level to play";
  EXPECT_TRUE(shown(orchava::Offers::instance->SceneLoadingPanel));
  EXPECT_EQ(scene(), orchava::kLoaderScene);

  setVegLevels(threshold + 1, 1);
  UiGamaManager* m = enterHome();
  tap("VegShopButton");
  EXPECT_EQ(scene(), orchava::kHomeScene);
  EXPECT_TRUE(shown(m->levelPanel));
  EXPECT_FALSE(shown(m->CurrentLevelTargetPanel));
  EXPECT_EQ(vegCurrentLevel(), 1);
}

// "RHome" names the shop left by a level exit; the home screen reopens it with the Play flag.
TEST_F(HomeTest, ReturnFromAShopReopensItsPanelByThePlayFlag) {
  struct Case {
    int rhome, vegMain, vegCurrent;
    int sceneAfter;        // the loader when the main level is played at once
    bool targetPanel;      // the level target panel of the current level
    int rhomeAfter;
  };
  int t = UiGamaManager::directGameplayLevel();
  const Case cases[] = {
      {1, t + 3, t + 1, orchava::kHomeScene, true, 0},
      {1, t, t, orchava::kLoaderScene, false, 0},
      {0, t + 3, t + 1, orchava::kHomeScene, false, 0},
      {7, t + 3, t + 1, orchava::kHomeScene, false, 7},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("RHome " + std::to_string(c.rhome) + ", main level " + std::to_string(c.vegMain));
    setVegLevels(c.vegMain, c.vegCurrent);
    setPref("RHome", c.rhome);
    UiGamaManager* m = enterHome();
    EXPECT_EQ(scene(), c.sceneAfter);
    EXPECT_EQ(pref("RHome"), c.rhomeAfter);
    if (c.sceneAfter != orchava::kHomeScene) continue;
    EXPECT_EQ(shown(m->CurrentLevelTargetPanel), c.targetPanel);
    EXPECT_FALSE(shown(m->levelPanel));
    if (c.targetPanel) {
      EXPECT_EQ(text(m->currentPlayingLevel_ShopName), "Vegetable Shop");
      EXPECT_EQ(text(m->currentPlayingLevel_levelNo), std::to_string(c.vegCurrent));
      auto [time, target] = vegLevelRow(c.vegCurrent);
      EXPECT_EQ(text(m->currentPlayingLevel_targetTime), std::to_string(time));
      EXPECT_EQ(text(m->currentPlayingLevel_targetCoins), std::to_string(target));
      EXPECT_FALSE(packages()->isUserClickedOnPlayButton) << "the flag is spent by the panel";
    }
  }
}

// A later shop's return above level 40 with a shop still locked goes to the free unlock; with
// every shop open the panel opens as usual. The prompt runs only for a plain return.
TEST_F(HomeTest, ReturnAfterTheLastLevelGoesToTheFreeUnlockWhileAShopIsLocked) {
  laterViews[2] = [](FakeShopView& v) {
    v.mainLevel = 41;
    v.curreneLevel = 41;
    v.rows[40] = {200, 900};
  };
  for (bool allOpen : {false, true}) {
    SCOPED_TRACE(allOpen ? "all shops open" : "a shop locked");
    for (const char* key : {"AnimalShop", "FruitShop", "FlowerShop", "GrainShop"}) setPref(key, 1);
    if (!allOpen) setPref("GrainShop", 0);
    setPref("RHome", 2);
    setPref("UserPlayingShop", 2);
    UiGamaManager* m = loadHome();
    int freeUnlocks = 0, prompts = 0, helpChecks = 0;
    hometest::HomeRolesSpy spy;
    spy.bindTo(*m);
    spy.when.GoToFreeUnlockingShopPosition = [&] { ++freeUnlocks; };
    spy.when.ShowSpinnerOrDailyRewardOrAnyAchievementIfReadyToCollect = [&](int shop, int level, const std::string& p) {
      ++prompts;
      EXPECT_EQ(shop, 2);
      EXPECT_EQ(level, 41);
      EXPECT_EQ(p, "AnimalShop");
    };
    spy.when.CheckHelpNeed = [&] { ++helpChecks; };
    // The stored package file is not there, so the panel waits for a download in the open case.
    app->frames(2);
    EXPECT_EQ(pref("RHome"), 0);
    EXPECT_EQ(freeUnlocks, allOpen ? 0 : 1);
    EXPECT_EQ(prompts, allOpen ? 1 : 0);
    EXPECT_EQ(helpChecks, 1);
  }
}

TEST_F(HomeTest, ALockedShopOpensItsUnlockPanelUnlessTheFreeOfferNamesIt) {
  UiGamaManager* m = enterHome();
  std::vector<int> unlockPanels;
  int freeOffers = 0;
  hometest::HomeRolesSpy spy;
  spy.bindTo(*m);
  spy.when.showShopUnlockPanel = [&](int shop) { unlockPanels.push_back(shop); };
  spy.when.ShowNextFreelyUnlockingShop = [&] { ++freeOffers; };
  spy.when.freeShopUnlockShopNo = [] { return 4; };
  setPref("FreeShopIsReadyToUnlockNow", 1);
  tap("FruitShopButton");
  EXPECT_EQ(unlockPanels, std::vector<int>({3}));
  EXPECT_EQ(freeOffers, 0);
  tap("FlowerShopButton");
  EXPECT_EQ(freeOffers, 1);
  EXPECT_EQ(unlockPanels.size(), 1u);
  EXPECT_EQ(pref("UserPlayingShop"), 1) << "a locked shop is not stored";

  // A key of 2 counts as unlocked: the entry goes on to the shop's package.
  setPref("FruitShop", 2);
  ASSERT_TRUE(app->tap("FruitShopButton"));
  EXPECT_EQ(pref("UserPlayingShop"), 3);
  EXPECT_EQ(unlockPanels.size(), 1u);
  EXPECT_TRUE(shown(m->downloadPanel));
  EXPECT_EQ(text(m->downloadPanelTitle), "Fruit Shop");
  m->stopDownload();
}

}  // namespace

namespace {

using hometest::HomeTest;

// Every visible text on the home screen that is a term of the table follows the language chosen,
// the shop names on the map among them.
TEST_F(HomeTest, TextsWithATermFollowTheLanguage) {
  enterHome();
  ASSERT_TRUE(ov::Localization::setLanguage("French"));
  app->frames(1);
  const ov::TermTable& table = ov::Localization::table();
  int checked = 0;
  for (ov::GameObject* root : app->engine().allRoots())
    for (ov::Text* t : root->getComponentsInChildren<ov::Text>(false)) {
      std::string shown = t->plainText();
      std::optional<std::string> french = table.text(shown, "French");
      if (!table.has(shown) || !french || *french == shown) continue;
      ++checked;
      ADD_FAILURE() << t->gameObject()->name << " still reads \"" << shown << "\" in French";
    }
  EXPECT_EQ(checked, 0);
  ov::GameObject* name = nullptr;
  for (ov::GameObject* root : app->engine().allRoots())
    if (ov::GameObject* card = root->findDeep("VegShopButton")) name = card->findDeep("Name");
  ASSERT_TRUE(name);
  EXPECT_EQ(name->getComponent<ov::Text>()->text, "Boutique de légumes");
  ASSERT_TRUE(ov::Localization::setLanguage("Japanese"));
  EXPECT_EQ(name->getComponent<ov::Text>()->text, "八百屋");
  ov::Localization::setLanguage("English");
}

}  // namespace
