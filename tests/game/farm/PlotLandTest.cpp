// Locked plots of the later farms: the level gates, the popup priced at the kind's state, the
// purchase (rows first, then the wallet), its spend events, and the buy popup's close control.
#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/services/Analytics.h"
#include "engine/storage/Prefs.h"
#include "game/farm/PlotKind.h"
#include "game/level/ViewSwitch.h"
#include "game/persistence/Wallet.h"
#include "game/shell/GameEvents.h"
#include "game/shell/Offers.h"
#include "game/shell/PanelsManager.h"
#include "game/shell/Toasts.h"
#include "PlotFarmFixture.h"

namespace {

using namespace orchava;
using plotfarmtest::kShops;
using plotfarmtest::PlotFarm;

// The Fruit farm with its shared services: the events (ready), the toasts and the
// not-enough popups.
struct FruitLocks : PlotFarm {
  ov::GameObject* coinsError = nullptr;
  ov::GameObject* gemsError = nullptr;
  FruitLocks() : PlotFarm(kShops[2]) {}
  void enterWithServices() {
    enter();
    auto* events = ov::GameObject::create("GameEvents")->addComponent<GameEvents>();
    events->isAnalyticsInitialized = true;
    ov::GameObject::create("PanelsManager")->addComponent<PanelsManager>();
    auto* offers = ov::GameObject::create("Offers")->addComponent<Offers>();
    coinsError = ov::GameObject::create("CoinsError");
    gemsError = ov::GameObject::create("GemsError");
    coinsError->setActive(false);
    gemsError->setActive(false);
    offers->coinsErrorPopUp = coinsError;
    offers->gemsErrorPopUp = gemsError;
    app->frames(1);
  }
  PlotLock* lock(std::size_t kind, int id) {
    return land->lockOverlays[kind].at(std::size_t(id))->getComponent<PlotLock>();
  }
  // After the scene's opening load, whose data rewrite sets the shipped prices.
  void setPrice(const char* kind, int coins, int gems) {
    exec(std::string("UPDATE ShopUpdate SET State=0 WHERE Name='") + kind + "'");
    exec("UPDATE ItemDetails SET Coins=" + std::to_string(coins) + ",Gems=" + std::to_string(gems) +
         " WHERE ItemName='" + kind + "' AND Status=0");
  }
  void setWallet(int coins, int gems) {
    Wallet::setTotal(Currency::Coins, coins);
    Wallet::setTotal(Currency::Gems, gems);
  }
  int state(const char* kind) {
    auto st = openShopFile("FruitDB")->prepare("SELECT State FROM ShopUpdate WHERE Name=?");
    st.bind(1, kind);
    return st.step() ? st.getInt(0) : -1;
  }
  int spendEvents(const std::string& currency) {
    int n = 0;
    for (const auto& e : ov::Analytics::events())
      if (e.name == "spend_virtual_currency" && !e.parameters.empty() && e.parameters[0].isText() && e.parameters[0].text() == currency)
        ++n;
    return n;
  }
};

TEST(PlotLand, ALockBelowItsGateToastsTheLevelAndFromItOpensThePricedPopupAndPauses) {
  for (int level : {7, 8}) {
    SCOPED_TRACE(level);
    FruitLocks f;
    f.setMainLevel(level);
    f.openRow("Apple", 0);
    f.openRow("Grape", 0);
    f.enterWithServices();
    f.setPrice("GrapesTree", 500, 5);
    f.lock(2, 1)->assaignValues();
    f.app->frames(1);
    if (level == 7) {
      ASSERT_TRUE(NativeToast::instance);
      EXPECT_EQ(NativeToast::instance->shownText(), "Unlocks available from level 8");
      EXPECT_FALSE(f.land->unlockPopup->activeSelf());
      EXPECT_FALSE(f.m->isGamePaused);
    } else {
      EXPECT_TRUE(f.land->unlockPopup->activeSelf());
      EXPECT_EQ(f.land->reqCoins, 500);
      EXPECT_EQ(f.land->reqGems, 5);
      EXPECT_TRUE(f.m->isGamePaused);
      // The popup's own close control resumes the level, nothing bought.
      f.land->closeUnlockPopup();
      EXPECT_FALSE(f.land->unlockPopup->activeSelf());
      EXPECT_FALSE(f.m->isGamePaused);
      EXPECT_EQ(f.state("GrapesTree"), 0);
    }
  }
  // A kind the shop starts with has no gate.
  FruitLocks f;
  f.setMainLevel(1);
  f.openRow("Apple", 0);
  f.enterWithServices();
  f.lock(0, 1)->assaignValues();
  EXPECT_TRUE(f.land->unlockPopup->activeSelf());
}

// Every gated lock of the three plot farms, and kinds without a gate: the popup opens from the
// gate's main level, below it the toast says the level.
TEST(PlotLand, EachShopsLocksOpenFromTheirGateLevels) {
  struct Case {
    const PlotKind& kind;
    const char* lock;
    int gate;
  };
  const Case cases[] = {
      {grainPlots(), "SSeeds", 5},      {grainPlots(), "CSeeds", 9},      {grainPlots(), "CoSeeds", 12},
      {flowerPlots(), "YFlower", 5},    {flowerPlots(), "PFlower", 8},    {flowerPlots(), "WFlower", 14},
      {fruitPlots(), "MangoTree", 4},   {fruitPlots(), "GrapesTree", 8},  {fruitPlots(), "BananaTree", 17},
      {fruitPlots(), "BerrysTree", 20}, {grainPlots(), "WSeeds", 0},      {flowerPlots(), "RFlower", 0},
      {fruitPlots(), "AppleTree", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.lock);
    EXPECT_EQ(c.kind.gateOf(c.lock), c.gate);
  }
}

TEST(PlotLand, AShortWalletOpensTheCoinsPopupFirstThenTheGemsPopupAndSpendsNothing) {
  struct Case {
    int coins, gems;
    bool coinsPopup, gemsPopup;
  };
  for (Case c : {Case{500, 5, false, true}, Case{300, 20, true, false}}) {
    SCOPED_TRACE(std::to_string(c.coins) + "/" + std::to_string(c.gems));
    FruitLocks f;
    f.setMainLevel(20);
    f.openRow("Banana", 0);
    f.enterWithServices();
    f.setPrice("BananaTree", 400, 10);
    f.setWallet(c.coins, c.gems);
    f.lock(3, 2)->assaignValues();
    f.land->unlockPlant();
    EXPECT_EQ(f.coinsError->activeSelf(), c.coinsPopup);
    EXPECT_EQ(f.gemsError->activeSelf(), c.gemsPopup);
    EXPECT_EQ(Wallet::total(Currency::Coins), c.coins);
    EXPECT_EQ(Wallet::total(Currency::Gems), c.gems);
    EXPECT_EQ(f.state("BananaTree"), 0);
    EXPECT_EQ(f.unlocked("Banana", 2), 0);
    EXPECT_TRUE(f.land->unlockPopup->activeSelf()) << "the buy popup stays open";
    EXPECT_TRUE(f.m->isGamePaused);
  }
}

TEST(PlotLand, APurchaseWritesTheRowsSpendsOnceAPieceAndPutsThePlotInPlay) {
  FruitLocks f;
  f.setMainLevel(20);
  f.openRow("Banana", 0);
  f.openRow("Grape", 0);
  f.enterWithServices();
  f.setPrice("BananaTree", 250, 0);
  f.setPrice("GrapesTree", 100, 3);
  f.setWallet(1000, 10);

  f.lock(3, 2)->assaignValues();
  f.land->unlockPlant();
  EXPECT_EQ(f.state("BananaTree"), 1);
  EXPECT_EQ(f.unlocked("Banana", 2), 1);
  EXPECT_EQ(Wallet::total(Currency::Coins), 750);
  EXPECT_EQ(Wallet::total(Currency::Gems), 10);
  EXPECT_EQ(f.spendEvents("Coins"), 1);
  EXPECT_EQ(f.spendEvents("Gems"), 0);
  EXPECT_FALSE(f.land->unlockPopup->activeSelf());
  EXPECT_FALSE(f.m->isGamePaused);
  FarmPlot* banana = f.plot("Banana", 2);
  EXPECT_TRUE(banana->gameObject()->activeSelf());
  EXPECT_EQ(f.plots->totalTrees.back().get(), banana->gameObject());

  // The grape lock buys tree 1, whatever the lock's id.
  f.lock(2, 3)->assaignValues();
  f.land->unlockPlant();
  EXPECT_EQ(f.unlocked("Grape", 1), 1);
  EXPECT_EQ(f.unlocked("Grape", 3), 0);
  EXPECT_EQ(f.spendEvents("Gems"), 1);

  // A plot bought in the level and then watered saves to its own row.
  f.app->frames(1);
  ov::Prefs::setInt(FarmPlot::kFirstTimeWaterPour, 1);
  banana->makeReadyPlant("WaterPour");
  f.plots->saveDataBase();
  EXPECT_EQ(f.row("Banana", 2).first, 1);
}

TEST(PlotLand, APurchaseWhoseRowsCannotBeWrittenSpendsNothingAndChangesNoRow) {
  FruitLocks f;
  f.setMainLevel(20);
  f.openRow("Banana", 0);
  f.enterWithServices();
  f.setPrice("BananaTree", 250, 2);
  f.setWallet(1000, 10);
  f.lock(3, 2)->assaignValues();
  // The plot table is gone: the state written first is taken back.
  f.exec("ALTER TABLE Trees RENAME TO TreesGone");
  f.land->unlockPlant();
  EXPECT_EQ(Wallet::total(Currency::Coins), 1000);
  EXPECT_EQ(Wallet::total(Currency::Gems), 10);
  EXPECT_EQ(f.state("BananaTree"), 0);
  EXPECT_EQ(f.spendEvents("Coins"), 0);
  EXPECT_FALSE(f.plot("Banana", 2)->gameObject()->activeSelf());
}

// A plot's buy popup pauses the level, so a switch to the shop closes it as its Close does: the
// level runs on at once, nothing is spent and no row changes.
TEST(PlotLand, TheBuyPopupClosesWhenThePlayerGoesToTheShop) {
  for (const plotfarmtest::Shop& shop : kShops) {
    SCOPED_TRACE(shop.file);
    PlotFarm f(shop);
    f.setMainLevel(1);
    f.openRow(shop.code, 0);
    f.enter();
    Wallet::setTotal(Currency::Coins, 5000);
    Wallet::setTotal(Currency::Gems, 50);
    f.side->view->jumpToFarm();
    f.app->frames(1);
    f.land->lockOverlays[0].at(1)->getComponent<PlotLock>()->assaignValues();
    ASSERT_TRUE(f.land->unlockPopup->activeSelf());
    ASSERT_TRUE(f.m->isGamePaused);

    f.side->view->jumpToShop();
    f.app->frames(1);
    EXPECT_FALSE(f.m->mainCamera->activeSelf());
    EXPECT_FALSE(f.land->unlockPopup->activeSelf());
    EXPECT_FALSE(f.m->isGamePaused);
    EXPECT_EQ(ov::Time::timeScale, 1);
    EXPECT_EQ(Wallet::total(Currency::Coins), 5000);
    EXPECT_EQ(Wallet::total(Currency::Gems), 50);
    EXPECT_EQ(f.unlocked(shop.code, 1), 0) << "the plot stays locked";
  }
}

TEST(Land, ATapOnTheOpenLandClosesTheOpenFarmPopup) {
  PlotFarm f(kShops[2]);
  f.openRow("Apple", 0);
  f.enter();
  f.side->view->jumpToFarm();
  f.app->frames(1);
  f.plot("Apple", 0)->ShowFarmFieldNextTaskClicked();
  ASSERT_TRUE(f.side->growPopUp->activeSelf());
  ov::GameObject* ground = f.app->find("GameManagers/Farm/Land");
  ASSERT_TRUE(ground);
  auto* land = ground->getComponent<Land>();
  ASSERT_TRUE(land);
  EXPECT_EQ(land->currentScene, kFruitShop);
  // A tap on the open land at the farm's lower right.
  ov::Camera* cam = f.m->mainCamera->getComponent<ov::Camera>();
  ov::Vec3 beside = cam->worldToScreenPoint(ground->position() + ov::Vec3{6.5f, -4.5f, 0});
  f.app->tapAt({beside.x, beside.y});
  f.app->frames(1);
  EXPECT_FALSE(f.side->growPopUp->activeSelf());
  EXPECT_TRUE(f.m->mainCamera->activeSelf()) << "the farm stays on screen";
}

}  // namespace
