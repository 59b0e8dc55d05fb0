// The ways out of a level (home, retry, restart, next, failed next) and the farm view's
// extra-crop booster button.
#include <gtest/gtest.h>

#include "engine/storage/Prefs.h"
#include "engine/ui/Text.h"
#include "game/Game.h"
#include "game/shell/BoosterStock.h"
#include "LevelTestSupport.h"
#include "support/LevelSpies.h"

namespace {

using namespace orchava;
using ov::Prefs;

using leveltest::storedCurrentLevel;

// A later shop's level at main and current level `level`, with a loader scene that records
// whether it was asked to go home.
struct ExitLevel {
  std::unique_ptr<leveltest::ShopLevel> lv;
  // Counts loader loads: 0 means the level never left, and 2 would mean that one exit left twice.
  int loaderLoads = 0;
  bool returningHome = false;

  ExitLevel(int shop, int level) {
    // Captured by value and handed to ShopLevel to run. The 60 below is the level's seconds and
    // the 30 its coin target.
    auto store = [shop, level] { leveltest::setStoredLevel(shop, level); };
    lv = std::make_unique<leveltest::ShopLevel>(shop, 60, 30, store);
    // Both callbacks keep this, so an ExitLevel has to stay where it was built; moving one would
    // leave them writing to the old object.
    lv->app.engine().registerScene(kLoaderScene, "Loader", [this](ov::Scene&) { ++loaderLoads; });
    spies::hostOf(lv->m).setReturningToHomeScene = [this] { returningHome = true; };
    lv->runStrip();
    // 9 is a marker that none of the tested exits writes, so a 9 read back later means the flag
    // was left alone. It is set after the strip so that the level's start cannot overwrite it.
    Prefs::setInt("RHome", 9);
    Prefs::setInt("LFail", 9);
  }
  leveltest::Recorder& rec() { return lv->rec; }
  // Only until the loader scene has replaced the shop scene.
  LevelManagerCore* m() { return lv->m; }
  void settle() { lv->app.frames(3); }
};

// The coin target is 30. 100 coins without the panel keep level 5, 10 coins with it fall short and
// keep 5, and exactly 30 with it count as a win and store 6.
TEST(LevelExits, HomeMovesTheLevelOnOnlyAfterAWinWithTheGameOverPanelUp) {
  struct Case {
    bool gameOverPanel;
    int coins;
    int levelAfter;
  };
  for (Case c : {Case{false, 100, 5}, Case{true, 10, 5}, Case{true, 30, 6}}) {
    ExitLevel x(kFlowerShop, 5);
    bool panel = c.gameOverPanel;
    spies::hostOf(x.m()).isGameOverPanelShown = [panel] { return panel; };
    x.m()->gainedCoins = c.coins;
    x.m()->homeButton();
    // homeButton() sets both flags before it returns, and they must be read before settle() ends
    // the manager.
    EXPECT_TRUE(x.m()->isLoading);
    EXPECT_TRUE(x.m()->isGameOver);
    x.settle();  // the loader scene replaces the shop scene: the manager is gone
    EXPECT_EQ(storedCurrentLevel(kFlowerShop), c.levelAfter);
    EXPECT_EQ(Prefs::getInt("RHome"), 0);
    EXPECT_EQ(Prefs::getInt("LFail"), 9);
    EXPECT_EQ(x.rec().count("saveFarm"), 1);
    EXPECT_TRUE(x.returningHome);
    EXPECT_EQ(x.loaderLoads, 1);
  }
}

// Level 2 is at the threshold, so the shop is entered again with both flags untouched. Level 3 is
// above it, so the exit asks for the home screen, stores the shop in RHome and 1 in LFail. A retry
// never changes the stored level here.
TEST(LevelExits, RetryRestartsDirectlyUpToTheDirectGameplayLevel) {
  {
    ExitLevel x(kFruitShop, 2);  // the built-in threshold is 2
    x.m()->reload();
    x.settle();
    EXPECT_EQ(x.loaderLoads, 1);
    EXPECT_FALSE(x.returningHome);
    EXPECT_EQ(Prefs::getInt("RHome"), 9);
    EXPECT_EQ(Prefs::getInt("LFail"), 9);
    EXPECT_EQ(storedCurrentLevel(kFruitShop), 2);
  }
  {
    ExitLevel x(kFruitShop, 3);
    x.m()->reload();
    x.settle();
    EXPECT_EQ(x.loaderLoads, 1);
    EXPECT_TRUE(x.returningHome);
    EXPECT_EQ(Prefs::getInt("RHome"), kFruitShop);
    EXPECT_EQ(Prefs::getInt("LFail"), 1);
    EXPECT_EQ(storedCurrentLevel(kFruitShop), 3);
  }
}

TEST(LevelExits, NextMovesTheLevelOnOnceAndStaysWithinTheFortyLevels) {
  {
    ExitLevel x(kFlowerShop, 7);
    // No frame runs between the two taps, so the manager is still there for the second one. Its
    // own guard has to stop it, or the level would go from 7 to 9 and the farm would be saved
    // twice.
    x.m()->nextButtonClicked();
    x.m()->nextButtonClicked();  // a second quick tap
    x.settle();
    EXPECT_EQ(storedCurrentLevel(kFlowerShop), 8);
    EXPECT_EQ(Prefs::getInt("RHome"), kFlowerShop);
    EXPECT_EQ(Prefs::getInt("LFail"), 0);
    EXPECT_EQ(x.rec().count("saveFarm"), 1);
    EXPECT_EQ(x.loaderLoads, 1);
  }
  {
    // 40 is the last level: a next from here leaves the stored level at 40 instead of writing 41.
    // This goes in through the game-over panel's entry point.
    ExitLevel x(kGrainShop, 40);
    x.m()->GameOver_NextButtonClick();
    x.settle();
    EXPECT_EQ(storedCurrentLevel(kGrainShop), 40);
  }
}

TEST(LevelExits, EachShopsClicksFailFlagAndReturnSteps) {
  struct Case {
    int shop;
    // Whether the failed-next button calls the host's buttonClick.
    bool clicks;
    // True when LFail becomes 1; otherwise the marker 9 must survive. RHome gets the shop's number
    // in either case.
    bool failedNextWritesFail;
    // Whether leaving calls unpassSounds once.
    bool returnLiftsSoundPause;
  };
  // clang-format off
  const Case cases[] = {
    // shop         clicks fail   sound
    {kVegShop,    false, true,  true},
    {kAnimalShop, false, false, true},
    {kFruitShop,  false, false, true},
    {kFlowerShop, true,  false, false},
    {kGrainShop,  true,  false, false},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(shopProfile(c.shop).className);
    leveltest::ShopLevel lv(c.shop);
    lv.app.engine().registerScene(kLoaderScene, "Loader", [](ov::Scene&) {});
    int clicks = 0;
    spies::hostOf(lv.m).buttonClick = [&clicks] { ++clicks; };
    lv.runStrip();
    Prefs::setInt("LFail", 9);
    // No frame runs after this call, so the loader scene has not replaced the shop and lv.m can
    // still be read and called below.
    lv.m->levelFailedNextButton();
    EXPECT_EQ(clicks, c.clicks ? 1 : 0);
    EXPECT_EQ(Prefs::getInt("RHome"), c.shop);
    EXPECT_EQ(Prefs::getInt("LFail"), c.failedNextWritesFail ? 1 : 9);
    EXPECT_EQ(lv.rec.count("unpassSounds"), c.returnLiftsSoundPause ? 1 : 0);
    EXPECT_TRUE(lv.m->isGameOver);
    lv.m->levelFailedNextButton();  // already leaving: nothing more
    EXPECT_EQ(clicks, c.clicks ? 1 : 0);
  }
}

// Three taps take the three paths: the first uses the only booster, the second finds it already
// active, and the third finds the stock empty.
TEST(ExtraCropBooster, TheFarmButtonTakesOneBoosterOnce) {
  BoosterStock stock;
  leveltest::ShopLevel lv(kFruitShop, 60, 30, [] { Prefs::setInt(BoosterStock::kExtraCropBoosterCount, 1); });
  std::vector<std::string> toasts;
  spies::hostOf(lv.m).playToast = [&](const std::string& t) { toasts.push_back(t); };
  int storeOpened = 0;
  spies::bindIn<spies::StorePanelSpy>(lv.m, &ShopSeams::store).f = [&] { ++storeOpened; };
  ov::GameObject* active = ov::GameObject::create("Active");
  // Active starts hidden and Help starts shown, so the tap has to change both for the checks to
  // pass.
  active->setActive(false);
  ov::GameObject* help = ov::GameObject::create("Help");
  auto* count = ov::GameObject::create("Count")->addComponent<ov::Text>();
  lv.m->ExtraCropBoosterInFarmActive = active;
  lv.m->ExtraCropBoosterInFarmTextHelpPopup = help;
  lv.m->ExtraCropBoosterCountText = count;

  lv.m->ActivateExtraCropBoosterFromFarm();
  EXPECT_TRUE(lv.m->isDoubleCrop);
  EXPECT_EQ(stock.GetBoosterCount(Boosters::EXTRACROP), 0);
  // The running effect is kept in the level's isDoubleCrop; the stock's own flag stays off.
  EXPECT_FALSE(stock.isdoubleCropBooster);
  EXPECT_TRUE(active->activeSelf());
  EXPECT_FALSE(help->activeSelf());
  EXPECT_EQ(count->text, "0");
  // The stock is already 0 here, yet the store stays closed, so the already-active check has to
  // come before the stock check.
  lv.m->ActivateExtraCropBoosterFromFarm();
  EXPECT_EQ(toasts, (std::vector<std::string>{"Extra Crops Activated.!!", "Booster is already activated"}));
  EXPECT_EQ(stock.GetBoosterCount(Boosters::EXTRACROP), 0);
  EXPECT_EQ(storeOpened, 0);

  // With no stock left the store's booster tab opens instead.
  lv.m->isDoubleCrop = false;
  // With isDoubleCrop cleared the tap gets past the already-active check and reaches the empty
  // stock.
  lv.m->ActivateExtraCropBoosterFromFarm();
  EXPECT_EQ(storeOpened, 1);
  EXPECT_FALSE(lv.m->isDoubleCrop);
}

}  // namespace
