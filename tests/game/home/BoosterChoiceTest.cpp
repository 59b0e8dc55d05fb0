// The booster toggles of the level target panel: the Veg gate, arming and disarming, the
// empty-stock flow (free booster by video or the store's booster tab) and the Veg booster help.
#include <string>

#include "support/RewardedVideos.h"
#include "HomeTestSupport.h"
#include "engine/ui/Text.h"
#include "game/ads/Advertising.h"
#include "game/home/ActivateBooster.h"
#include "game/level/Seams.h"
#include "game/shell/BoosterStock.h"

namespace {

using hometest::HomeTest;
using namespace orchava;
using ov::shown;

// Stands in for the store so that a tap meant to open its booster tab only raises a count the
// tests can read.
struct StoreSpy final : StorePanel {
  int boosterTabs = 0;
  void showStoreBoosterTab() override { ++boosterTabs; }
};

class BoosterChoiceTest : public HomeTest {
 protected:
  // The advertising state outlives a single test, so it is reset here. A destructor also runs when
  // a failed ASSERT has left the test body early.
  ~BoosterChoiceTest() override { resetAdvertising(); }

  // The home screen at this Veg main level with the help done and the target panel open.
  UiGamaManager* open(int vegMain, int playingShop = 1) {
    // Levels and preferences are written before enterHome, so the home screen starts from them.
    // The store can only be bound afterwards, on the manager enterHome returns, and must be in
    // place before a toggle is tapped.
    setVegLevels(vegMain, vegMain);
    setPref("isBoostersHelpShown", 1);
    setPref("UserPlayingShop", playingShop);
    UiGamaManager* m = enterHome();
    m->roles.store = &store;
    m->ShowLevelTargetPanel();
    app->frames(1);
    return m;
  }
  static ActivateBooster* toggle(const ov::Ref<ov::GameObject>& go) { return go->getComponent<ActivateBooster>(); }
  std::string toast() const {
    return Offers::instance->toastMessage->getComponentInChildren<ov::Text>(true)->text;
  }
  // Looked up at each call, not kept, because a test that loops over open() enters the home screen
  // again for each row.
  BoosterStock& stock() { return *BoosterStock::current(); }

  // The count runs on across every open() within one test. It starts at 0 again only with the next
  // test's fixture.
  StoreSpy store;
};

TEST_F(BoosterChoiceTest, TheVegShopGatesTheTogglesBelowTheBoosterLevel) {
  const int gate = UiGamaManager::boostersHelpLevel();
  struct Case {
    int playingShop, vegMain;
    // The first two rows fix the gate as inclusive: with shop 1, gate - 1 refuses and gate itself
    // arms. The third arms at Veg main level 1 because the shop being played is 3, so the gate
    // does not apply.
    bool arms;
  } cases[] = {{1, gate - 1, false}, {1, gate, true}, {3, 1, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "shop " << c.playingShop << " Veg main " << c.vegMain);
    UiGamaManager* m = open(c.vegMain, c.playingShop);
    tap("FreezeBooster");
    EXPECT_EQ(stock().isFrozenBooster, c.arms);
    EXPECT_EQ(toggle(m->FrozenEffectBoosterScriptObj)->isActive, c.arms);
    if (!c.arms) EXPECT_EQ(toast(), ActivateBooster::kLockedToast + std::to_string(gate));
    // A tap on an armed toggle disarms it, so the flag is cleared to keep one row's result out of
    // the next.
    stock().isFrozenBooster = false;
  }
}

TEST_F(BoosterChoiceTest, ATapArmsASecondDisarmsAndClosingThePanelDisarms) {
  UiGamaManager* m = open(UiGamaManager::boostersHelpLevel());
  ActivateBooster* vip = toggle(m->VIPBoosterScriptObj);
  EXPECT_EQ(ovtest::text(m->currentPlayingLevel_vipBoosterCount), "2");
  tap("VipBooster");
  EXPECT_TRUE(stock().isVIPBooster);
  EXPECT_TRUE(vip->doneTick->activeSelf());
  EXPECT_FALSE(vip->boosterCount->activeSelf());
  tap("VipBooster");
  EXPECT_FALSE(stock().isVIPBooster);
  EXPECT_FALSE(vip->doneTick->activeSelf());
  EXPECT_TRUE(vip->boosterCount->activeSelf());
  EXPECT_EQ(stock().GetBoosterCount(Boosters::VIP), 2) << "arming takes nothing; the level does";

  tap("ExtraCropBooster");
  tap("FreezeBooster");
  // Both must be armed first, or the check after the close would pass without the close having
  // cleared anything.
  ASSERT_TRUE(stock().isdoubleCropBooster && stock().isFrozenBooster);
  m->CloseCurrentPlayingLevelPanel();
  EXPECT_FALSE(stock().isdoubleCropBooster || stock().isFrozenBooster);
  EXPECT_EQ(store.boosterTabs, 0);
}

TEST_F(BoosterChoiceTest, AnEmptyStockOffersAFreeBoosterUntilTheLimitThenTheStore) {
  // The rows sit on both sides of the limit: limit - 1 free boosters used still brings the offer,
  // limit used goes to the store. VIP goes to the store even with 0 used, so it has no free offer.
  const int limit = services::gameTuning().tuning().FreeBoosterLimit;
  struct Case {
    const char* toggle;
    int kind;
    int freeUsed;
    const char* panel;  // null: the store's booster tab
  } cases[] = {{"FreezeBooster", Boosters::FROZEN, 0, "FreezeFreeBoosterPanel"},
               {"FreezeBooster", Boosters::FROZEN, limit, nullptr},
               {"ExtraCropBooster", Boosters::EXTRACROP, limit - 1, "CropFreeBoosterPanel"},
               {"VipBooster", Boosters::VIP, 0, nullptr}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.toggle << " free used " << c.freeUsed);
    UiGamaManager* m = open(UiGamaManager::boostersHelpLevel());
    setPref(BoosterStock::stockKey(c.kind), 0);
    setPref(BoosterStock::freeKey(c.kind), c.freeUsed);
    ActivateBooster* t = app->find(c.toggle)->getComponent<ActivateBooster>();
    // The stock was emptied after the panel opened, so the toggle has to read it again before its
    // zero sprite can show.
    t->InitializeBooster();
    EXPECT_TRUE(t->boosterCountZeroSprite->activeSelf());
    // The spy's count carries over from earlier rows, so each row compares against the value just
    // before its own tap.
    int tabs = store.boosterTabs;
    tap(c.toggle);
    EXPECT_FALSE(*stock().armedFlag(c.kind));
    if (c.panel) {
      EXPECT_TRUE(shown(app->find(c.panel)));
      EXPECT_EQ(store.boosterTabs, tabs);
    } else {
      EXPECT_EQ(store.boosterTabs, tabs + 1);
    }
    (void)m;
  }
}

TEST_F(BoosterChoiceTest, AFreeBoosterVideoRedrawsTheCountAndLeavesTheToggleDisarmed) {
  UiGamaManager* m = open(UiGamaManager::boostersHelpLevel());
  setPref(BoosterStock::kFrozenBoosterCount, 0);
  ActivateBooster* freeze = toggle(m->FrozenEffectBoosterScriptObj);
  freeze->InitializeBooster();
  tap("FreezeBooster");
  ASSERT_TRUE(shown(m->FreezeFreeBoosterPanel));
  {
    // Must exist before WatchButton is tapped and last until the video has been watched, hence the
    // block around the three.
    ovtest::NextVideo video;
    tap("WatchButton");
    EXPECT_EQ(ovtest::watchVideo(*app), RewardVideo::FREEZEBOOSTER);
  }
  EXPECT_EQ(stock().GetBoosterCount(Boosters::FROZEN), 1);
  // The reward raises two counts from 0 to 1: the stock, and the free boosters used, which is the
  // one held against FreeBoosterLimit.
  EXPECT_EQ(stock().GetFreeBoosterCount(Boosters::FROZEN), 1);
  EXPECT_EQ(ovtest::text(m->currentPlayingLevel_freezeBoosterCount), "1");
  EXPECT_FALSE(freeze->boosterCountZeroSprite->activeSelf());
  EXPECT_FALSE(freeze->isActive);
  EXPECT_FALSE(stock().isFrozenBooster);
  EXPECT_FALSE(shown(m->FreezeFreeBoosterPanel)) << "the panel closes with the reward";

  // The panel's other button goes to the store's booster tab.
  setPref(BoosterStock::kFrozenBoosterCount, 0);
  // Emptied a second time with one free booster already used, so the panel comes up again only
  // while FreeBoosterLimit is above 1.
  freeze->InitializeBooster();
  tap("FreezeBooster");
  tap("StoreButton");
  EXPECT_FALSE(shown(m->FreezeFreeBoosterPanel));
  EXPECT_EQ(store.boosterTabs, 1);
}

// During the Veg booster help an empty freeze toggle only moves the help to the next booster.
TEST_F(BoosterChoiceTest, DuringTheHelpAnEmptyToggleOnlyAdvancesTheHelp) {
  const int gate = UiGamaManager::boostersHelpLevel();
  // The set-up is written out because open() marks the help as done, and this test needs it to
  // appear.
  setVegLevels(gate, gate);
  setPref("UserPlayingShop", 1);
  UiGamaManager* m = enterHome();
  m->roles.store = &store;
  // Emptied before the panel opens, so no InitializeBooster call is needed here.
  setPref(BoosterStock::kFrozenBoosterCount, 0);
  m->ShowLevelTargetPanel();
  app->frames(1);
  ASSERT_TRUE(shown(m->boostersHelpInCurrentLevelTargetPanel));
  ASSERT_TRUE(shown(m->FreezeBoosterTapHelpHand));
  tap("FreezeBooster");
  EXPECT_TRUE(shown(m->ExtraCropBoosterTapHelpHand));
  EXPECT_FALSE(shown(m->FreezeFreeBoosterPanel));
  EXPECT_EQ(store.boosterTabs, 0);
  EXPECT_FALSE(stock().isFrozenBooster);
}

}  // namespace

namespace {

// The level grid's own row: its toggles arm the same kinds as the target panel's, an empty one
// opens the same free-booster panel, and showing the grid again disarms what its row armed.
TEST_F(BoosterChoiceTest, TheLevelGridsRowArmsAndShowingTheGridAgainDisarms) {
  setVegLevels(UiGamaManager::boostersHelpLevel() + 2, UiGamaManager::boostersHelpLevel() + 2);
  setPref("isBoostersHelpShown", 1);
  UiGamaManager* m = enterHome();
  m->roles.store = &store;
  tap("VegShopButton");
  ASSERT_TRUE(shown(m->levelPanel));
  LevelManager* grid = m->levelPanel->getComponent<LevelManager>();
  // Stops the test before the indexing below can run past the end; index 0 is the freeze toggle
  // and index 2 the VIP one.
  ASSERT_EQ(grid->boosters.size(), 3u);
  ActivateBooster* vip = toggle(grid->boosters[2]);
  EXPECT_EQ(ovtest::text(vip->boosterCount->getComponentInChildren<ov::Text>()), "2");
  tap("GridVipBooster");
  EXPECT_TRUE(stock().isVIPBooster);
  EXPECT_TRUE(vip->doneTick->activeSelf());

  setPref(BoosterStock::kFrozenBoosterCount, 0);
  toggle(grid->boosters[0])->InitializeBooster();
  tap("GridFreezeBooster");
  EXPECT_FALSE(stock().isFrozenBooster);
  EXPECT_TRUE(shown(m->FreezeFreeBoosterPanel));
  m->CloseFreeBoosterPanel(m->FreezeFreeBoosterPanel.get());

  // Armed from the grid, the level chosen next takes it.
  tap("Level3");
  EXPECT_TRUE(shown(m->CurrentLevelTargetPanel));
  // The grid's row and the target panel share the armed flags in BoosterStock, so opening the
  // panel must leave the flag set.
  EXPECT_TRUE(stock().isVIPBooster);
  m->CloseCurrentPlayingLevelPanel();
  m->ClosePanel(m->levelPanel.get());
  tap("VegShopButton");
  EXPECT_FALSE(stock().isVIPBooster);
  // The toggle keeps its own isActive and tick apart from the stock's flag, so all three are
  // checked.
  EXPECT_FALSE(vip->isActive);
  EXPECT_FALSE(vip->doneTick->activeSelf());
}

}  // namespace
