// The shared panels service: the bar, the popups, the kitchen panel's frame, the overlays, the
// trail effects and the busy tests.
#include "ShellTestSupport.h"

#include "engine/anim/Animator.h"
#include "engine/audio/Audio.h"
#include "engine/core/Time.h"
#include "engine/storage/Prefs.h"

namespace {

using namespace shelltest;

class OffersTest : public ShellTest {};

TEST_F(OffersTest, BarShowsTheWalletAndTheShopsGemText) {
  // The wallet is written before the scene is entered and no frames are run afterwards, so the
  // texts must be filled during the entry itself.
  app().prefs().setInt("TotalCoins", 1234);
  app().prefs().setInt("TotalGems", 56);
  enter(0);
  // From the first frame on.
  EXPECT_EQ(offers()->totalCoinsText->text, "1234");
  EXPECT_EQ(offers()->totalGemsText->text, "56");

  enter(2);
  ov::Text* farmGems = ov::ui::create("FarmTotalGems", nullptr)->addComponent<ov::Text>();
  int displays = 0;
  // Only shop 2 has a level end screen here; any other number gets none. The screen hands over its
  // own gem text, which UpdateCoinsDiamonds must fill along with the bar, and a callback that
  // counts displays.
  fakes().levelEndScreen = [&](int shop) -> std::optional<shelltest::FakeLevelEnd> {
    if (shop != 2) return std::nullopt;
    return shelltest::FakeLevelEnd{farmGems, [&displays] { ++displays; }, 0};
  };
  app().prefs().setInt("TotalCoins", 40);
  app().prefs().setInt("TotalGems", 7);
  offers()->UpdateCoinsDiamonds();
  EXPECT_EQ(offers()->totalCoinsText->text, "40");
  EXPECT_EQ(offers()->totalGemsText->text, "7");
  EXPECT_EQ(farmGems->text, "7");

  // Of the three shops only 2 has a screen, so the callback runs once; 0 and 3 must pass without
  // effect.
  offers()->displaycoinsAndGems(2);
  offers()->displaycoinsAndGems(0);
  offers()->displaycoinsAndGems(3);
  EXPECT_EQ(displays, 1);

  offers()->HideCoinsAndDaimondsPanel();
  EXPECT_FALSE(offers()->CoinsAndDaimondsPanel->activeSelf());
  // Changed while the bar is hidden and with no update call, so the 9 below proves that showing
  // the bar reads the wallet again.
  app().prefs().setInt("TotalGems", 9);
  offers()->ShowCoinsAndDaimondsPanel();
  EXPECT_TRUE(offers()->CoinsAndDaimondsPanel->activeSelf());
  EXPECT_EQ(offers()->totalGemsText->text, "9");
}

TEST_F(OffersTest, FundsPopupsOpenOnceThroughTheStack) {
  enter(0);
  // Member pointers run the same steps for the coins and the gems popup. The doubled calls check
  // that a second show adds no second stack entry and that a second close does no harm.
  for (auto [show, close, popup] :
       {std::tuple{&orchava::Offers::ShowInsufficientCoinsErrorPanel, &orchava::Offers::CloseInsufficientCoinsErrorPanel,
                   offers()->coinsErrorPopUp.get()},
        std::tuple{&orchava::Offers::ShowInsufficientGemsErrorPanel, &orchava::Offers::CloseInsufficientGemsErrorPanel,
                   offers()->gemsErrorPopUp.get()}}) {
    (offers()->*show)();
    (offers()->*show)();
    EXPECT_TRUE(popup->activeSelf());
    EXPECT_EQ(panels()->allActivePanels.size(), 1u);
    (offers()->*close)();
    (offers()->*close)();
    EXPECT_FALSE(popup->activeSelf());
    EXPECT_TRUE(panels()->allActivePanels.empty());
  }
  // The popup's OK button closes it like the back key does.
  offers()->ShowInsufficientGemsErrorPanel();
  ASSERT_TRUE(app().tap(offers()->gemsErrorPopUp->find("Card/Inner/OkButton")));
  EXPECT_FALSE(offers()->gemsErrorPopUp->activeSelf());
  EXPECT_TRUE(panels()->allActivePanels.empty());
}

class KitchenPanelTest : public OffersTest {
 protected:
  // Starts true so that the reset to false on opening can be seen.
  bool upgradedOnOpen = true;
  int initialised = 0, videoChecks = 0;
  // The kitchen upgrade panel component as the test sets it up.
  struct Kitchen final : orchava::shell::KitchenUpgrades {
    bool* upgradedOnOpen = nullptr;
    ov::Ref<ov::GameObject> forceUpgradeHelp, next;
    int level = 0;
    int* initialised = nullptr;
    bool present() const override { return true; }
    // Hands out a pointer and not a value: the panel service clears the flag through it, which is
    // how the fixture's upgradedOnOpen changes.
    bool* isAnyItemUpdaradedOnPanelOpen() override { return upgradedOnOpen; }
    ov::GameObject* VegShopMixerForceUpgradeHelp() override { return forceUpgradeHelp.get(); }
    int mainLevel() const override { return level; }
    ov::GameObject* NextButton() override { return next.get(); }
    void InitializeKitchenItems() override { ++*initialised; }
    ov::GameObject* kitchenUpgradePanel() override { return nullptr; }
    ov::GameObject* upgradePageVideoButton() override { return nullptr; }
  } kitchen;

  // Call it after enter(), since it looks up the next button inside the kitchen panel of offers().
  // The fake keeps pointers to the fixture's flag and counter, so the tests read the results
  // there.
  void makeKitchen() {
    kitchen.upgradedOnOpen = &upgradedOnOpen;
    kitchen.forceUpgradeHelp = ov::GameObject::create("VegShopMixerForceUpgradeHelp");
    kitchen.next = offers()->KitchenUpgradePanel->find("Card/Inner/NextButton");
    kitchen.initialised = &initialised;
    fakes().kitchenUpgrades = &kitchen;
    // Counts the call and answers true in one expression, as the count is at least 1 after the
    // increment.
    fakes().checkUpgradePageVideo = [this] { return ++videoChecks > 0; };
  }
};

TEST_F(KitchenPanelTest, OpeningFillsThePanelOnce) {
  enter(0);
  makeKitchen();
  offers()->ShowKitchenUpgradePanel();
  // The second opening finds the panel already open and must not fill it again, so both counts
  // stay at 1.
  offers()->ShowKitchenUpgradePanel();
  EXPECT_TRUE(offers()->KitchenUpgradePanel->activeSelf());
  EXPECT_FALSE(upgradedOnOpen);
  EXPECT_EQ(initialised, 1);
  EXPECT_EQ(videoChecks, 1);

  // The details panel lies on top of the kitchen panel in the stack, and closing it must uncover
  // the kitchen panel, not close both.
  offers()->ShowUpgradingItemDetailsPanel();
  EXPECT_EQ(panels()->topPanel(), offers()->UpgradingItemDetailsPanel.get());
  offers()->CloseUpgradingItemDetailsPanel();
  EXPECT_EQ(panels()->topPanel(), offers()->KitchenUpgradePanel.get());
}

TEST_F(KitchenPanelTest, VegForcedUpgradeLessonHoldsThePanelOpen) {
  enter(0);
  enter(1);
  setShop(1);
  makeKitchen();
  kitchen.level = 3;
  struct Case {
    const char* name;
    int lessonDone;
    int shop;
    int mainLevel;
    bool hintShown;
    bool closes;
  };
  // The first row meets all four conditions for holding the panel: lesson not completed, shop 1,
  // main level 3, hint shown. Each other row breaks exactly one of them, and that alone must let
  // the panel close.
  const Case cases[] = {
      {"lesson holds", 0, 1, 3, true, false},
      {"lesson completed", 1, 1, 3, true, true},
      {"another shop", 0, 2, 3, true, true},
      {"another level", 0, 1, 4, true, true},
      {"hint hidden", 0, 1, 3, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    app().prefs().setInt("ForceUpgradeButtonHelpCompleted", c.lessonDone);
    setShop(c.shop);
    kitchen.level = c.mainLevel;
    kitchen.forceUpgradeHelp->setActive(c.hintShown);
    offers()->ShowKitchenUpgradePanel();
    // Shown by hand so that its hiding can be observed: a close that goes through hides the
    // button, a refused one leaves it visible.
    kitchen.next->setActive(true);
    offers()->CloseKitchenUpgradePanel();
    EXPECT_EQ(!offers()->KitchenUpgradePanel->activeSelf(), c.closes);
    EXPECT_EQ(!kitchen.next->activeSelf(), c.closes);
    // The row that holds the panel leaves it open and on the stack; without this clean-up the next
    // row would not begin with a closed panel.
    panels()->allActivePanels.clear();
    offers()->KitchenUpgradePanel->setActive(false);
  }
}

TEST_F(KitchenPanelTest, NextButtonByScene) {
  // Home screen: the level grid opens and the kitchen panel closes.
  enter(0);
  makeHomeScreen();
  makeKitchen();
  offers()->ShowKitchenUpgradePanel();
  offers()->KitchenUpgradePanelNextButton();
  EXPECT_TRUE(home.levelPanel->activeSelf());
  EXPECT_FALSE(offers()->KitchenUpgradePanel->activeSelf());
  EXPECT_EQ(panels()->topPanel(), home.levelPanel.get());
  // Takes the home screen away so that the rows below follow the route of the other scenes.
  fakes().homeScreen = nullptr;

  struct Case {
    const char* name;
    int scene;
    bool managerExists;
    bool levelOver;
    int upgradeChecks;
  };
  // The panel closes in each row; what differs is whether the level manager is asked to check for
  // upgrades. That takes a finished level in a shop scene: the loader's row has a finished level
  // too and still expects 0.
  const Case cases[] = {
      {"after a finished level", 3, true, true, 1},
      {"during a level", 3, true, false, 0},
      {"no manager", 4, false, false, 0},
      {"the loader", 6, true, true, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    enter(c.scene);
    // Repeated for each row because the scene has just changed.
    makeKitchen();
    levels.clear();
    if (c.managerExists) {
      levels[c.scene] = FakeLevel{};
      levels[c.scene].isGameOver = c.levelOver;
    }
    panels()->allActivePanels.clear();
    offers()->ShowKitchenUpgradePanel();
    offers()->KitchenUpgradePanelNextButton();
    EXPECT_FALSE(offers()->KitchenUpgradePanel->activeSelf());
    // Reading levels[...] for a scene without a manager would insert an entry into the map, so the
    // count is read only where one was set up.
    if (c.managerExists) {
      EXPECT_EQ(levels[c.scene].upgradeChecks, c.upgradeChecks);
    }
  }
}

TEST_F(OffersTest, UpgradeHighlightMovesToRetryAndPlay) {
  enter(0);
  makeHomeScreen();
  auto animated = [](const std::string& name) {
    ov::GameObject* go = ov::GameObject::create(name);
    go->addComponent<ov::Animator>();
    return go;
  };
  offers()->gameOverRetryButton = animated("Retry");
  offers()->gameOverUpgradeButton = animated("Upgrade");
  home.currentLevelTargetPanel_playButton = animated("Play");
  home.currentLevelTargetPanel_upgradeButton = animated("TargetUpgrade");
  // Retry and Play start with their animators off, the opposite of what is expected after the
  // call, so the checks below need a real switch.
  offers()->gameOverRetryButton->getComponent<ov::Animator>()->setEnabled(false);
  home.currentLevelTargetPanel_playButton->getComponent<ov::Animator>()->setEnabled(false);
  app().prefs().setInt("LFail", 1);
  offers()->ResetUpgradeButtonHighlightAnimation();
  EXPECT_EQ(app().prefs().getInt("LFail"), 0);
  EXPECT_TRUE(offers()->gameOverRetryButton->getComponent<ov::Animator>()->enabled());
  EXPECT_FALSE(offers()->gameOverUpgradeButton->getComponent<ov::Animator>()->enabled());
  EXPECT_TRUE(home.currentLevelTargetPanel_playButton->getComponent<ov::Animator>()->enabled());
  EXPECT_FALSE(home.currentLevelTargetPanel_upgradeButton->getComponent<ov::Animator>()->enabled());
}

TEST_F(OffersTest, SceneLoadingOverlayStaysOffTheStackAcrossScenes) {
  enter(0);
  offers()->ShowSceneLoadingPanel();
  EXPECT_TRUE(offers()->SceneLoadingPanel->activeSelf());
  EXPECT_FALSE(offers()->CoinsAndDaimondsPanel->activeSelf());
  // Showing the overlay leaves the percentage blank, while ResetSceneLoadingPanel below writes
  // "0%"; both put the slider at 0.
  EXPECT_EQ(offers()->SceneLoadingPanelSliderPercentageText->text, "");
  EXPECT_EQ(offers()->SceneLoadingPanelSliderFiller->value, 0);
  EXPECT_TRUE(panels()->allActivePanels.empty());
  enter(6);
  // Any value other than 0 would do: it makes the reset visible.
  offers()->SceneLoadingPanelSliderFiller->setValue(0.37f);
  offers()->ResetSceneLoadingPanel();
  EXPECT_EQ(offers()->SceneLoadingPanelSliderPercentageText->text, "0%");
  EXPECT_EQ(offers()->SceneLoadingPanelSliderFiller->value, 0);
  // The overlay has now been through two scene changes and must still be open, since only
  // CloseSceneLoadingPanel takes it down.
  enter(1);
  EXPECT_TRUE(offers()->SceneLoadingPanel->activeSelf());
  offers()->CloseSceneLoadingPanel();
  EXPECT_FALSE(offers()->SceneLoadingPanel->activeSelf());

  // The activity panel is the one overlay that goes through the stack.
  panels()->ShowPanel(offers()->ActivityIndicatorPanel.get());
  offers()->CloseActivityIndicatorPanel();
  EXPECT_FALSE(offers()->ActivityIndicatorPanel->activeSelf());
  EXPECT_TRUE(panels()->allActivePanels.empty());
}

TEST_F(OffersTest, TrailsMoveDuringAPauseAndHideOnGameTime) {
  enter(0);
  // Stops game time before the trails start, so their whole movement has to run on a clock that
  // the pause does not touch.
  ov::Time::timeScale = 0;
  offers()->PlayCoinTrailParticles({-300, -200, 0});
  offers()->PlayDiamondTrailParticles({100, 0, 0});
  ov::GameObject* coin = offers()->coinTrailParticles.get();
  ov::GameObject* gem = offers()->diamondTrailParticles.get();
  app().frames(3);
  EXPECT_TRUE(coin->activeSelf());
  app().frames(60);
  // Both trails end at the same height whatever their start, the gem's 35 to the right of the
  // coin's.
  EXPECT_EQ(coin->localPosition, ov::Vec3(0, 345, 0));
  EXPECT_EQ(gem->localPosition, ov::Vec3(35, 345, 0));
  // The hide waits one second of game time: not while paused.
  app().frames(120);
  EXPECT_TRUE(coin->activeSelf());
  // The paused frames, 3 + 60 + 120, counted nothing towards the hide. Its one second begins to
  // run only here, so 1.1 s is just enough.
  ov::Time::timeScale = 1;
  app().runFor(1.1);
  EXPECT_FALSE(coin->activeSelf());
  EXPECT_FALSE(gem->activeSelf());
}

TEST_F(OffersTest, AdvertisementFlagFollowsTheAdvertisingObjects) {
  enter(0);
  EXPECT_FALSE(offers()->IsAnyAdPresentOnScreen());
  offers()->SetAdPresentOnScreenStatus(true);
  EXPECT_TRUE(offers()->IsAnyAdPresentOnScreen());
  offers()->SetAdPresentOnScreenStatus(false);
  EXPECT_FALSE(offers()->IsAnyAdPresentOnScreen());
}

// After an advertisement the audio comes back only when the setting is on and no level is
// paused; while one is shown it is paused.
TEST_F(OffersTest, AudioAfterAnAdvertisementRespectsTheSettingAndAPause) {
  struct Case {
    const char* name;
    bool adShown;
    int sc;
    float timeScale;
    bool paused;
  };
  // With the advertisement closed, sound returns only if "SC" is 1 and the time scale is not 0.
  // The last two rows break one of these each, and the audio stays paused.
  const Case cases[] = {
      {"ad shown", true, 1, 1, true},
      {"ad closed, sound on", false, 1, 1, false},
      {"ad closed, sound off", false, 0, 1, true},
      {"ad closed, level paused", false, 1, 0, true},
  };
  enter(0);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    app().prefs().setInt("SC", c.sc);
    // Starts each row in the opposite of the expected state, so a call that did nothing would
    // fail. It also lets the check before the frame show that the change is not immediate.
    ov::AudioListener::setPause(!c.paused);
    ov::Time::timeScale = c.timeScale;
    offers()->SetAdPresentOnScreenStatus(c.adShown);
    // At the end of the frame, not at once.
    EXPECT_EQ(ov::AudioListener::isPaused(), !c.paused);
    app().frames(1);
    EXPECT_EQ(ov::AudioListener::isPaused(), c.paused);
    // Undoes the paused row's time scale so that it does not leak into later code.
    ov::Time::timeScale = 1;
  }
}

TEST_F(OffersTest, LevelBeingPlayedNeedsTheContentServiceAndARunningLevel) {
  struct Case {
    const char* name;
    bool contentService;
    int shop;
    bool managerExists;
    bool started, over, paused;
    bool playing;
  };
  // Being played takes the content service, a shop number other than 0, and a level that has
  // started and is not over. Pausing does not end it: the paused row still expects true.
  const Case cases[] = {
      {"running", true, 5, true, true, false, false, true},
      {"paused counts as played", true, 2, true, true, false, true, true},
      {"not started", true, 5, true, false, false, false, false},
      {"over", true, 5, true, true, true, false, false},
      {"home screen: no manager", true, 1, false, false, false, false, false},
      {"no content service", false, 5, true, true, false, false, false},
      {"no shop number", true, 0, true, true, false, false, false},
  };
  enter(0);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fakes().packagesExist = [&c] { return c.contentService; };
    setShop(c.shop);
    levels.clear();
    if (c.managerExists) {
      FakeLevel l;
      l.isGameStarted = c.started;
      l.isGameOver = c.over;
      l.isGamePaused = c.paused;
      // Filed under the row's shop number even when that is 0, so the last row has a running level
      // and is still refused because of the number alone.
      levels[c.shop] = l;
    }
    EXPECT_EQ(offers()->IsUserPlayingGamePlay(), c.playing);
  }
}

TEST_F(OffersTest, FirstStartWritesTheOfferDefaultsOnce) {
  // Set before the first start to show that the defaults fill only missing keys: this 1 must
  // survive and reach the dailyReward field.
  app().prefs().setInt("DailyReward", 1);
  enter(0);
  for (const char* key : {"FreeGems", "FreeGemsGiven", "DoubleCoins"}) {
    EXPECT_TRUE(app().prefs().hasKey(key)) << key;
    // The fallback of -1 tells a stored 0 from a missing key.
    EXPECT_EQ(app().prefs().getInt(key, -1), 0) << key;
  }
  EXPECT_EQ(app().prefs().getInt("DailyReward"), 1);
  EXPECT_EQ(offers()->dailyReward, 1);
}

}  // namespace
