// The store panel: its gem-priced booster packs (charged first, granted in the table's order,
// refused whole with too few gems), its tabs and staggered items, and the level it pauses.
#include <cmath>
#include <string>
#include <vector>

#include "HomeTestSupport.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Text.h"
#include "game/shell/BoosterStock.h"
#include "game/shell/GameEvents.h"
#include "game/shell/InApp_NoAds.h"
#include "tests/game/level/LevelTestSupport.h"

namespace {

using hometest::HomeTest;
using namespace orchava;
using ov::shown;

class StorePanelTest : public HomeTest {
 protected:
  InApp_NoAds* openHome() {
    enterHome();
    InApp_NoAds* s = services::live<InApp_NoAds>();
    EXPECT_TRUE(s);
    return s;
  }
  std::vector<int> stocks() {
    BoosterStock* b = BoosterStock::current();
    return {b->GetBoosterCount(Boosters::FROZEN), b->GetBoosterCount(Boosters::EXTRACROP),
            b->GetBoosterCount(Boosters::VIP)};
  }
};

TEST_F(StorePanelTest, APackIsChargedInGemsAndGrantsItsBoostersOrChangesNothing) {
  InApp_NoAds* s = openHome();
  const InAppHolder& p = *GameController::instance->inappData;
  struct Case {
    int id, price;
    std::vector<int> adds;  // freeze, extra crop, VIP
  } cases[] = {
      {InApp_NoAds::SMALLFREEZEPACK, 100, {p.Booster1, 0, 0}},
      {InApp_NoAds::SMALLEXTRACROPPACK, 100, {0, p.Booster2, 0}},
      {InApp_NoAds::SMALLVIPPACK, 100, {0, 0, p.Booster3}},
      {InApp_NoAds::SMALLBOOSTERPACK, 400, {p.Booster7[0], p.Booster7[1], 0}},
      {InApp_NoAds::MEDIUMBOOSTERPACK, 400, {p.Booster8[0], 0, p.Booster8[1]}},
      {InApp_NoAds::BIGBOOSTERPACK, 400, {0, p.Booster9[0], p.Booster9[1]}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    s->ShowInAppPanel();
    s->OpenBoosterPopup();
    // One gem short: the recommended tab, nothing charged or granted.
    setPref("TotalGems", c.price - 1);
    std::vector<int> before = stocks();
    s->BuyInAPP(c.id);
    EXPECT_EQ(pref("TotalGems"), c.price - 1);
    EXPECT_EQ(stocks(), before);
    EXPECT_TRUE(shown(s->recommendedPopup));
    EXPECT_FALSE(shown(s->boosterPopup));

    setPref("TotalGems", c.price);
    GameEvents::instance->toastString.clear();
    s->BuyInAPP(c.id);
    EXPECT_EQ(pref("TotalGems"), 0);
    std::vector<int> after = stocks();
    for (int k = 0; k < 3; ++k) EXPECT_EQ(after[k], before[k] + c.adds[k]) << "kind " << k + 1;
    EXPECT_EQ(GameEvents::instance->toastString, InApp_NoAds::kBoostersAdded);
    EXPECT_EQ(ovtest::text(s->totalFreezeBoosterCount), std::to_string(after[0]));
    EXPECT_EQ(ovtest::text(s->totalDoubleCropCount), std::to_string(after[1]));
    EXPECT_EQ(ovtest::text(s->totalVipBoosterCount), std::to_string(after[2]));
    s->HideInAppPanel();
  }
  // Any other id is no pack.
  setPref("TotalGems", 1000);
  s->BuyInAPP(4);
  EXPECT_EQ(pref("TotalGems"), 1000);
}

// A double tap on a pack's Buy buys it once; a tap of its own after the first has settled buys
// another.
TEST_F(StorePanelTest, ADoubleTapOnBuyBuysOnePack) {
  InApp_NoAds* s = openHome();
  for (int gap : {1, 2}) {
    SCOPED_TRACE(gap);
    s->ShowInAppPanel();
    s->OpenBoosterPopup();
    app->frames(60);
    setPref("TotalGems", 1000);
    ov::GameObject* item = app->find("SmallBoosterPack");
    ASSERT_TRUE(item);
    ov::GameObject* buy = item->findDeep("BuyButton");
    ASSERT_TRUE(buy);
    ASSERT_TRUE(app->tap(buy));
    app->frames(gap);
    ASSERT_TRUE(app->tap(buy));
    app->frames(1);
    EXPECT_EQ(pref("TotalGems"), 600) << "one pack of 400 gems";
    app->frames(30);
    ASSERT_TRUE(app->tap(buy));
    app->frames(1);
    EXPECT_EQ(pref("TotalGems"), 200) << "a later tap buys again";
    s->HideInAppPanel();
  }
}

TEST_F(StorePanelTest, TheStoreOpensOnItsRecommendedTabAndItsItemsAppearInTurn) {
  InApp_NoAds* s = openHome();
  s->ShowInAppPanel();
  app->frames(1);
  ASSERT_TRUE(shown(s->InAppPanel));
  EXPECT_TRUE(shown(s->recommendedPopup));
  EXPECT_TRUE(shown(s->more));
  auto delays = [s] {
    std::vector<float> out;
    for (const auto& item : s->allItems)
      if (item->gameObject()->activeSelf()) out.push_back(item->delay);
    return out;
  };
  EXPECT_EQ(delays(), (std::vector<float>{0, 0.1f, 0.2f}));
  // The shown items share the row's width whether three or six show: evenly spaced, the row's
  // ends as far from the first and last as two neighbours are from each other's middle.
  auto spreadFaults = [s](std::size_t count) {
    ov::Canvas::updateAllTransforms();
    std::vector<float> mids;
    for (const auto& item : s->allItems)
      if (item->gameObject()->activeSelf()) mids.push_back(item->getComponent<ov::RectTransform>()->screenRect().center().x);
    ov::Rect row = s->inAppHorizontalGrid->screenRect();
    if (mids.size() != count) return std::string("shown: ") + std::to_string(mids.size());
    const float gap = row.w / float(count);
    std::string faults;
    for (std::size_t n = 0; n < count; ++n)
      if (std::abs(mids[n] - (row.x + gap * (float(n) + 0.5f))) > 1.f)
        faults += " item " + std::to_string(n) + " at " + std::to_string(mids[n] - row.x);
    return faults;
  };
  EXPECT_EQ(spreadFaults(3), "");
  s->ExpandInAppPanel();
  app->frames(2);
  EXPECT_EQ(spreadFaults(6), "");
  std::vector<float> six = delays();
  ASSERT_EQ(six.size(), 6u);
  for (std::size_t n = 0; n < six.size(); ++n) EXPECT_NEAR(six[n], 0.1f * float(n), 1e-5f);
  EXPECT_FALSE(shown(s->more));
  // The items have grown in, in real time.
  app->frames(60);
  EXPECT_NEAR(s->allItems.back()->gameObject()->localScale.x, 1.f, 1e-3f);

  s->OpenBoosterPopup();
  EXPECT_TRUE(shown(s->boosterPopup));
  EXPECT_FALSE(shown(s->recommendedPopup));
  // Opened again from the booster tab: back to the recommended tab.
  s->ShowInAppPanel();
  EXPECT_TRUE(shown(s->recommendedPopup));
  EXPECT_FALSE(shown(s->boosterPopup));

  // On the home screen the store counts as over a finished level: no bar hidden, and closing it
  // offers more diamonds.
  s->HideInAppPanel();
  EXPECT_FALSE(shown(s->InAppPanel));
  EXPECT_FALSE(s->isInAppPanelExpanded);
  EXPECT_TRUE(s->isGameOver());
}

// Over a running level the store holds its time; closing it resumes only when no other panel is
// open.
TEST(StorePanelLevel, TheStorePausesARunningLevelUntilTheLastPanelCloses) {
  leveltest::ShopLevel lv(kFruitShop);
  lv.runStrip();
  ASSERT_TRUE(lv.m->isGameStarted);
  auto* panels = ov::GameObject::create("PanelsManager")->addComponent<PanelsManager>();
  auto* s = ov::GameObject::create("InApp_NoAds")->addComponent<InApp_NoAds>();
  s->InAppPanel = ov::GameObject::create("InAppPanel");
  s->InAppPanel->setActive(false);
  ov::GameObject* other = ov::GameObject::create("OtherPanel");
  other->setActive(false);

  s->ShowInAppPanel();
  EXPECT_TRUE(lv.m->isGamePaused);
  EXPECT_FALSE(s->isGameOver());
  s->HideInAppPanel();
  EXPECT_FALSE(lv.m->isGamePaused);

  s->ShowInAppPanel();
  panels->ShowPanel(other);
  s->HideInAppPanel();
  EXPECT_TRUE(lv.m->isGamePaused) << "another panel is still open";
}

}  // namespace
