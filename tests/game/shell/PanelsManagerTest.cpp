// The open-panel stack and the back key.
#include "ShellTestSupport.h"

namespace {

using namespace shelltest;
using orchava::shell::AdService;

// Each test calls enter() before it touches panels() or offers(), then drives the service by
// ShowPanel, ClosePanel and pressBack. Results are read in two places that can differ: whether the
// object is active, and whether it is listed in allActivePanels. A TestPanel also counts the
// presses of its close button.
class PanelsManagerTest : public ShellTest {};

TEST_F(PanelsManagerTest, ShowAppendsOnceAndCloseTakesOnlyListedPanels) {
  enter(0);
  TestPanel& a = makePanel("A");
  TestPanel& b = makePanel("B");
  panels()->ShowPanel(a.go);
  panels()->ShowPanel(b.go);
  // A listed panel keeps its place and is not shown again, also after being hidden directly.
  a.go->setActive(false);
  // The second call for A changes nothing: A keeps index 0 and B index 1, so the list follows the
  // order of first showing and B is still the top.
  panels()->ShowPanel(a.go);
  EXPECT_FALSE(a.go->activeSelf());
  ASSERT_EQ(panels()->allActivePanels.size(), 2u);
  EXPECT_EQ(panels()->allActivePanels[0].get(), a.go);
  EXPECT_EQ(panels()->allActivePanels[1].get(), b.go);

  // A panel shown without the stack stays visible when closed through it.
  TestPanel& c = makePanel("C");
  c.go->setActive(true);
  // C was never listed, so ClosePanel has no entry to take and must not hide the object either.
  panels()->ClosePanel(c.go);
  EXPECT_TRUE(c.go->activeSelf());

  panels()->ClosePanel(b.go);
  EXPECT_FALSE(b.go->activeSelf());
  ASSERT_EQ(panels()->allActivePanels.size(), 1u);
  // Null is ignored by both calls. The one entry left is A, which is listed although it was hidden
  // directly; an appended null would make the size 2.
  panels()->ShowPanel(nullptr);
  panels()->ClosePanel(nullptr);
  EXPECT_EQ(panels()->allActivePanels.size(), 1u);
}

TEST_F(PanelsManagerTest, BackKeyClosesTheLastOpenedFirst) {
  enter(0);
  TestPanel& a = makePanel("A");
  TestPanel& b = makePanel("B");
  panels()->ShowPanel(a.go);
  panels()->ShowPanel(b.go);
  pressBack();
  EXPECT_FALSE(b.go->activeSelf());
  EXPECT_TRUE(a.go->activeSelf());
  // The count shows that the key closes a panel by way of its close button, so the button's
  // listeners run. One key press reaches the top panel alone, so A's count stays 0.
  EXPECT_EQ(b.presses, 1);
  EXPECT_EQ(a.presses, 0);
  pressBack();
  EXPECT_FALSE(a.go->activeSelf());
  EXPECT_EQ(a.presses, 1);
  EXPECT_TRUE(panels()->allActivePanels.empty());
}

TEST_F(PanelsManagerTest, BackKeyPressesADisabledOrHiddenCloseButton) {
  enter(0);
  TestPanel& a = makePanel("A");
  panels()->ShowPanel(a.go);
  // The button is made unusable in both ways, by its flag and by hiding its object. The key must
  // still run its listeners, so it cannot depend on a tap being possible.
  a.close->interactable = false;
  a.close->gameObject()->setActive(false);
  pressBack();
  EXPECT_EQ(a.presses, 1);
  EXPECT_FALSE(a.go->activeSelf());
}

TEST_F(PanelsManagerTest, DestroyedPanelOnTopDoesNotBlockTheBackKey) {
  enter(0);
  TestPanel& a = makePanel("A");
  TestPanel& b = makePanel("B");
  panels()->ShowPanel(a.go);
  panels()->ShowPanel(b.go);
  // B is destroyed without ClosePanel, so its entry is still on top of A's. A single press has to
  // get past it and close A, and the list must end up empty, with the dead entry gone too.
  ov::destroy(b.go);
  app().frames(1);
  pressBack();
  EXPECT_FALSE(a.go->activeSelf());
  EXPECT_EQ(a.presses, 1);
  EXPECT_TRUE(panels()->allActivePanels.empty());
}

TEST_F(PanelsManagerTest, PanelsOfAnUnloadedSceneAreSkipped) {
  enter(0);
  // The shared pause panel survives the scene change; a scene's own panel does not.
  panels()->ShowPanel(offers()->pausePanel.get());
  makePanel("ScenePanel");
  panels()->ShowPanel(app().find("ScenePanel"));
  enter(3);
  // ScenePanel was shown last, so finding the pause panel on top means the entry of the unloaded
  // scene was passed over.
  ASSERT_EQ(panels()->topPanel(), offers()->pausePanel.get());
  pressBack();
  EXPECT_FALSE(offers()->pausePanel->activeSelf());
  EXPECT_TRUE(panels()->allActivePanels.empty());
}

TEST_F(PanelsManagerTest, PanelsThatCloseThemselvesStayListedAndOnlyPressTheirButton) {
  enter(0);
  TestPanel& over = makePanel("GameOverPanel");
  TestPanel& cont = makePanel("LevelContinuePanel");
  TestPanel& challenge = makePanel("LevelChallengePanel");
  offers()->gameOverPanel = over.go;
  offers()->levelContinuePanel = cont.go;
  offers()->levelChallengePanel = challenge.go;
  // No panel leaves the list here, so the stack grows to one, two and then three entries, and each
  // press must go to the newest. The key presses the button but neither hides nor unlists these
  // panels, which is left to the panels themselves.
  for (TestPanel* p : {&over, &cont, &challenge}) {
    panels()->ShowPanel(p->go);
    pressBack();
    EXPECT_TRUE(p->go->activeSelf()) << p->go->name;
    EXPECT_EQ(panels()->topPanel(), p->go);
    EXPECT_EQ(p->presses, 1);
  }
}

TEST_F(PanelsManagerTest, PanelWithoutCloseButtonStaysOpen) {
  enter(0);
  TestPanel& bare = makePanel("Bare", false);
  TestPanel& unset = makePanel("Unset");
  // Bare is made without a close button, while Unset has the component but no button set in it.
  // Both leave the key nothing to press, and the panel must then stay open and on top.
  unset.go->getComponent<orchava::PanelCloseButton>()->panelCloseButton = nullptr;
  for (TestPanel* p : {&bare, &unset}) {
    panels()->ShowPanel(p->go);
    pressBack();
    EXPECT_TRUE(p->go->activeSelf());
    EXPECT_EQ(panels()->topPanel(), p->go);
  }
}

// Each busy state keeps the back key from acting; the overlay test of the shared panels service
// holds for all of them but the general rewarded-video canvas.
TEST_F(PanelsManagerTest, BusyStatesStopTheBackKey) {
  struct Case {
    const char* name;
    // A function rather than a pointer, because the object may only be made or looked up after
    // enter(0) has run for its own case.
    std::function<ov::GameObject*()> busyObject;
    // What IsAnyRunningProgessOnScreen must return while the busy object is active.
    bool progressTest;
  };
  auto ad = [this](AdService s) {
    return [this, s] {
      ov::GameObject* go = ov::GameObject::create("AdCanvas");
      adCanvases[s] = go;
      return go;
    };
  };
  // Holds only which field to read; the object itself is taken from offers() when the case runs.
  auto overlay = [](ov::Ref<ov::GameObject> orchava::Offers::*field) {
    return [field] { return (offers()->*field).get(); };
  };
  const Case cases[] = {
      {"scene loading", overlay(&orchava::Offers::SceneLoadingPanel), true},
      {"activity", overlay(&orchava::Offers::ActivityIndicatorPanel), true},
      {"shop loading", overlay(&orchava::Offers::ShopLoadingPanel), true},
      {"game-over processing", overlay(&orchava::Offers::GameOverProcessingPanel), true},
      {"consent", [this] {
         makeHomeScreen();
         home.CanvasConsent = ov::GameObject::create("CanvasConsent");
         return home.CanvasConsent.get();
       }, true},
      {"launch ad", ad(AdService::LaunchAds), true},
      {"app-open ad", ad(AdService::AppOpenAds), true},
      {"daily reward video", ad(AdService::DailyRewardVideoAds), true},
      {"upgrade page video", ad(AdService::Rewarded_video_upgrade_page), true},
      {"spin wheel video", ad(AdService::SpinWheelVideoAds), true},
      {"rewarded video", ad(AdService::RewardVideoAds), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    enter(0);
    // Clears what an earlier case left behind, such as the consent case's home screen or an ad
    // canvas, so that only this case's object can stop the key.
    fakes().homeScreen = nullptr;
    adCanvases.clear();
    TestPanel& p = makePanel("Open");
    panels()->ShowPanel(p.go);
    ov::GameObject* busy = c.busyObject();
    busy->setActive(true);
    // For the rewarded video this is false, yet the press below must still do nothing. The back
    // key therefore needs a check of its own beside this shared test.
    EXPECT_EQ(offers()->IsAnyRunningProgessOnScreen(), c.progressTest);
    pressBack();
    EXPECT_TRUE(p.go->activeSelf());
    EXPECT_EQ(p.presses, 0);
    // Hidden, it no longer counts: the press is not remembered, the next one closes the panel.
    busy->setActive(false);
    EXPECT_FALSE(offers()->IsAnyRunningProgessOnScreen());
    app().frames(1);
    EXPECT_TRUE(p.go->activeSelf());
    pressBack();
    EXPECT_FALSE(p.go->activeSelf());
    EXPECT_EQ(p.presses, 1);
  }
}

TEST_F(PanelsManagerTest, HomeScreenBackOpensTheExitPanelThenClosesIt) {
  enter(0);
  makeHomeScreen();
  // The panel must start out shown, or its being hidden after the press would prove nothing.
  ASSERT_TRUE(offers()->CoinsAndDaimondsPanel->activeSelf());
  pressBack();
  EXPECT_FALSE(offers()->CoinsAndDaimondsPanel->activeSelf());
  EXPECT_TRUE(home.exitPanel->activeSelf());
  EXPECT_EQ(panels()->topPanel(), home.exitPanel.get());
  // The help character's walk to the Veg shop is cut short on the same press.
  EXPECT_FALSE(home.helpCahracter->activeSelf());
  EXPECT_FALSE(home.VegetableShop->activeSelf());
  EXPECT_TRUE(home.VegetableShopPlayButton->activeSelf());

  ov::Button* close = home.exitPanel->getComponent<orchava::PanelCloseButton>()->panelCloseButton.get();
  int presses = 0;
  // The exit panel is not a TestPanel, so its presses are counted by an extra listener beside
  // those the button already has.
  close->onClick.addListener([&presses] { ++presses; });
  pressBack();
  EXPECT_FALSE(home.exitPanel->activeSelf());
  EXPECT_EQ(presses, 1);
  EXPECT_TRUE(panels()->allActivePanels.empty());
}

TEST_F(PanelsManagerTest, HelpCharacterHiddenLeavesTheVegShopAlone) {
  enter(0);
  makeHomeScreen();
  // The only difference from the start of the test above. The shop stays shown and its play button
  // hidden, so the swap depends on the character being visible.
  home.helpCahracter->setActive(false);
  pressBack();
  EXPECT_TRUE(home.exitPanel->activeSelf());
  EXPECT_TRUE(home.VegetableShop->activeSelf());
  EXPECT_FALSE(home.VegetableShopPlayButton->activeSelf());
}

TEST_F(PanelsManagerTest, LanguageRefreshWaitsForAFrameWithoutABackKeyClose) {
  enter(0);
  makeHomeScreen();
  app().prefs().setString("Language", "French");
  TestPanel& a = makePanel("A");
  panels()->ShowPanel(a.go);
  // The frame in which the key closes A leaves the flag raised, and the next frame without a key
  // lowers it. The refresh is put off, not lost.
  isChangeLanguage = true;
  pressBack();
  EXPECT_TRUE(isChangeLanguage);
  app().frames(1);
  EXPECT_FALSE(isChangeLanguage);
}

// The back key in a shop scene with no panel open: which shop's level it pauses or resumes.
TEST_F(PanelsManagerTest, PerShopPauseRules) {
  struct Case {
    const char* name;
    int shop;
    FakeLevel level;
    bool pausePanelShown;
    int pauses, resumes;
  };
  // An untouched FakeLevel counts as started, neither paused nor over, and outside a tutorial. The
  // variants below change only the flags they are named for.
  FakeLevel running;
  FakeLevel help = running;
  help.isHelp = true;
  FakeLevel notStarted = running;
  notStarted.isGameStarted = false;
  FakeLevel over = running;
  over.isGameOver = true;
  FakeLevel paused = running;
  paused.isGamePaused = true;
  FakeLevel pausedWithHelp = paused;
  pausedWithHelp.isHelp = true;
  FakeLevel pausedOver = paused;
  pausedOver.isGameOver = true;
  // A tutorial holds back the pause in shops 1 and 4 but not in 2, 3 and 5, and it never holds
  // back a resume. Resuming needs a paused level that is not over and a visible pause panel.
  const Case cases[] = {
      {"Veg pauses", 1, running, false, 1, 0},
      {"Veg tutorial holds", 1, help, false, 0, 0},
      {"Animal pauses in a tutorial", 2, help, false, 1, 0},
      {"Fruit pauses in a tutorial", 3, help, false, 1, 0},
      {"Flower tutorial holds", 4, help, false, 0, 0},
      {"Grain pauses", 5, running, false, 1, 0},
      {"Grain pauses in a tutorial", 5, help, false, 1, 0},
      {"before the start", 5, notStarted, false, 0, 0},
      {"after the end", 2, over, false, 0, 0},
      {"already paused, no pause panel", 1, paused, false, 0, 0},
      {"Grain resumes from a pause panel off the stack", 5, paused, true, 0, 1},
      {"Veg resumes in a tutorial", 1, pausedWithHelp, true, 0, 1},
      {"Flower resumes in a tutorial", 4, pausedWithHelp, true, 0, 1},
      {"no resume after the end", 3, pausedOver, true, 0, 0},
      {"no resume when not paused", 3, running, true, 0, 0},
  };
  enter(0);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    enter(c.shop);
    setShop(c.shop);
    levels.clear();
    levels[c.shop] = c.level;
    // Set directly, not through ShowPanel, so the stack stays empty and the press reaches the
    // shop's rule instead of closing a listed panel.
    offers()->pausePanel->setActive(c.pausePanelShown);
    pressBack();
    EXPECT_EQ(levels[c.shop].pauses, c.pauses);
    EXPECT_EQ(levels[c.shop].resumes, c.resumes);
    if (c.pauses) {
      EXPECT_EQ(panels()->topPanel(), offers()->pausePanel.get());
    }
    // A case that pauses leaves the shared pause panel listed. Without this the next case's press
    // would close that panel and never reach the rule under test.
    panels()->allActivePanels.clear();
    offers()->pausePanel->setActive(false);
  }
}

TEST_F(PanelsManagerTest, PauseThenBackAgainClosesThePausePanelThroughItsResumeButton) {
  enter(0);
  enter(5);
  setShop(5);
  levels[5] = FakeLevel{};
  pressBack();
  ASSERT_TRUE(levels[5].isGamePaused);
  ASSERT_TRUE(offers()->pausePanel->activeSelf());
  pressBack();
  EXPECT_FALSE(levels[5].isGamePaused);
  // Exactly one resume: the second press goes through the listed panel's button and must not also
  // trigger the rule that resumes from a visible pause panel.
  EXPECT_EQ(levels[5].resumes, 1);
  EXPECT_FALSE(offers()->pausePanel->activeSelf());
}

TEST_F(PanelsManagerTest, NoLevelToPauseWithoutItsManagerOrAShopNumber) {
  // The home screen: the stored shop's manager went with its scene.
  enter(0);
  setShop(1);
  pressBack();
  // A shop number outside 1 to 5 reaches no manager even where one exists.
  enter(1);
  levels[1] = FakeLevel{};
  // 0 and 6 lie just outside the range. Level 1 is running, so if 0 were taken as shop 1 its pause
  // count would become 1.
  setShop(0);
  pressBack();
  setShop(6);
  pressBack();
  EXPECT_EQ(levels[1].pauses, 0);
  EXPECT_TRUE(panels()->allActivePanels.empty());
}

}  // namespace
