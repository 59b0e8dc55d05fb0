// The later farms' plots and their manager, run in each shop's scene: restore, ripening, the
// clamp, the half-grown point, pause and resume, the harvest with and without the booster, the
// save, the rows and the next-task hint.
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Widgets.h"
#include "game/farm/CropStatus.h"
#include "game/level/ShopContext.h"
#include "game/level/ShopProfile.h"
#include "PlotFarmFixture.h"

namespace {

using namespace orchava;
using plotfarmtest::kShops;
using plotfarmtest::PlotFarm;

// Both rows are dated 30 s in the past, so the frames run inside enter() already ripen them.
// Status 3 is the ripe stage, and its picture is looked up per kind.
TEST(PlotFarm, APastDateRipensOnTheFirstFrameAndOnlyTheFirstRipePlotOpensThePopup) {
  for (const auto& shop : kShops) {
    SCOPED_TRACE(shop.file);
    PlotFarm f(shop);
    f.openRow(shop.code, 0, 1, -30);
    f.openRow(shop.code, 1, 1, -30);
    f.enter();
    FarmPlot* first = f.plot(shop.code, 0);
    FarmPlot* second = f.plot(shop.code, 1);
    for (FarmPlot* p : {first, second}) {
      EXPECT_TRUE(p->isPrepared);
      EXPECT_EQ(p->status, 3);
      EXPECT_EQ(f.picture(p), f.kind().stagePicture(shop.code, 3));
    }
    EXPECT_EQ(f.cropState(), CropCurrentState::READY);
    EXPECT_TRUE(ov::shown(f.side->growPopUp));
    EXPECT_TRUE(ov::shown(f.side->activeCollectPopup));
    EXPECT_FALSE(ov::shown(f.side->activeFeedPopup));
    // Ripening and taking the popup are separate steps: both plots reach status 3, but a plot that
    // ripens while the popup is taken leaves the current plot alone.
    EXPECT_EQ(f.side->currentPopUpPlot.get(), first) << "the second ripened without taking the popup";
    EXPECT_EQ(f.m->currentPopUp.get(), f.side->growPopUp.get());
  }
}

TEST(PlotFarm, ARestoredTimerLongerThanTheGrowTimeRestartsAndAShorterOneStands) {
  for (const auto& shop : kShops) {
    SCOPED_TRACE(shop.file);
    PlotFarm f(shop);
    // With this flag already 1, the five-second first watering of the fruit shop cannot stand in
    // for the grow time compared below.
    ov::Prefs::setInt(FarmPlot::kFirstTimeWaterPour, 1);
    int grow = f.grow(shop.code);
    // The second plot has 4 s left, which must be less than the grow time. Otherwise it would be
    // cut down too and could not show a timer that stands.
    ASSERT_GT(grow, 4);
    f.openRow(shop.code, 0, 1, 10.0 * grow);  // the clock went back
    f.openRow(shop.code, 1, 1, 4);
    f.enter();
    ov::DateTime now = f.app->clock().localNow();
    FarmPlot* clamped = f.plot(shop.code, 0);
    // Ten grow times were saved, but only one is left after the restore, counted from now. The
    // tolerance covers the frames that enter() runs.
    EXPECT_NEAR(clamped->targetPrepareDate.secondsSince(now), grow, 0.1);
    EXPECT_EQ(clamped->timeTocompletePrepare, grow);
    FarmPlot* standing = f.plot(shop.code, 1);
    EXPECT_NEAR(standing->targetPrepareDate.secondsSince(now), 4, 0.1);
    // Half of the time left at restore: half grown after 2 s, ripe after 4.
    EXPECT_EQ(f.picture(standing), f.kind().stagePicture(shop.code, 1));
    // The waits add up: 2.1 s is just past the half point of the 4 s left, and 2 s more makes 4.1
    // s, just past ripe.
    f.wait(2.1);
    EXPECT_EQ(standing->status, 2);
    EXPECT_EQ(f.picture(standing), f.kind().stagePicture(shop.code, 2));
    f.wait(2);
    EXPECT_TRUE(standing->isPrepared);
    // The countdown bar of a restored plot counts down its plant's time, not 0.
    clamped->ShowFarmFieldNextTaskClicked();
    f.app->frames(1);
    EXPECT_TRUE(ov::shown(f.side->statusPopUp));
    EXPECT_EQ(f.side->statusPopUp->getComponent<CropStatus>()->timeTocompletePrepare, grow);
  }
}

// A restored status 2 stays 2 while the plot draws the picture of stage 1, so status and picture
// are checked apart. The save must write the 2 back, not a status derived from the picture.
TEST(PlotFarm, ARowSavedHalfGrownKeepsTheGrowingPictureAndIsSavedHalfGrown) {
  for (const auto& shop : kShops) {
    SCOPED_TRACE(shop.file);
    PlotFarm f(shop);
    f.openRow(shop.code, 0, 2, 3);
    f.enter();
    FarmPlot* p = f.plot(shop.code, 0);
    EXPECT_EQ(p->status, 2);
    EXPECT_EQ(f.picture(p), f.kind().stagePicture(shop.code, 1));
    f.plots->saveDataBase();
    EXPECT_EQ(f.row(shop.code, 0).first, 2);
    f.wait(3.1);
    EXPECT_EQ(f.picture(p), f.kind().stagePicture(shop.code, 3));
  }
}

// Worked through: 5 s are left at the pause, 60 s pass, and the resume moves the date by 60 s, so
// 5 s are left again. After 4 s the plot is still growing, after 5.1 s it is ripe.
TEST(PlotFarm, APauseMovesTheReadyDateByThePausedSpanUnlessTheLevelIsOver) {
  for (const auto& shop : kShops) {
    SCOPED_TRACE(shop.file);
    PlotFarm f(shop);
    f.openRow(shop.code, 0, 1, 5);
    f.openRow(shop.code, 1, 1, 5);
    f.enter();
    FarmPlot* p = f.plot(shop.code, 0);
    ov::DateTime before = p->targetPrepareDate;
    f.m->pauseGameTime();
    EXPECT_TRUE(p->isGamePaused);
    f.wait(60);
    EXPECT_FALSE(p->isPrepared) << "a paused plot does not ripen";
    f.m->resumeGameTime();
    EXPECT_NEAR(p->targetPrepareDate.secondsSince(before), 60, 0.1);
    f.wait(4);
    EXPECT_FALSE(p->isPrepared);
    f.wait(1.1);
    EXPECT_TRUE(p->isPrepared);

    FarmPlot* q = f.plot(shop.code, 1);
    // Read after the first pause, so this date already holds the 60 s shift and the comparison
    // below concerns the second pause alone.
    ov::DateTime ready = q->targetPrepareDate;
    f.m->endLevel("test");
    f.plots->pausePlotTime();
    f.app->clock().advance(30);
    f.plots->resumePlotTime();
    // Compared exactly, without a tolerance: once the level has ended, a pause and resume 30 s
    // apart must leave the date untouched.
    EXPECT_EQ(q->targetPrepareDate, ready);
  }
}

TEST(PlotFarm, TheHarvestFillsTheBasketAndEmptiesThePlotOrLeavesItRipe) {
  // The room is what the hub can hold before the harvest, taken is the amount it must hold
  // afterwards, and emptied tells whether the plot gave up its crop.
  struct Case {
    const char* what;
    bool booster;
    int room;
    int taken;
    bool emptied;
  };
  // A harvest offers 2 units, and the booster offers a second 2 on its own. The hub takes an offer
  // whole or not at all: with room 3 the first 2 fit, 1 is left, and the second offer is refused.
  const Case cases[] = {
      {"no booster, room", false, 10, 2, true},
      {"no booster, no room", false, 1, 0, false},
      {"booster, room for both", true, 10, 4, true},
      // Partly taken counts as done: the plot does not give its crop a second time.
      {"booster, room for one", true, 3, 2, true},
      {"booster, no room", true, 1, 0, false},
  };
  for (const auto& shop : kShops) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(shop.file) + ": " + c.what);
      PlotFarm f(shop);
      f.openRow(shop.code, 0, 1, -1);
      f.enter();
      // The manager and the plots exist only after enter(), so the booster flag and the hub's room
      // are set here, before the harvest reads them.
      f.m->isDoubleCrop = c.booster;
      f.hub->room = c.room;
      FarmPlot* p = f.plot(shop.code, 0);
      ASSERT_TRUE(p->isPrepared);
      p->extraCropBooster->setActive(c.booster);
      p->collectProduct();
      // Indexing the map adds a zero entry for a code the hub never accepted, so a refused harvest
      // reads as 0.
      EXPECT_EQ(f.hub->taken[shop.code], c.taken);
      EXPECT_EQ(p->isEmpty, c.emptied);
      EXPECT_EQ(p->isPrepared, !c.emptied);
      EXPECT_EQ(p->status, c.emptied ? 0 : 3);
      if (c.booster) {
        // The booster's object is hidden even when the hub refused both offers and the crop stays
        // on the plot.
        EXPECT_FALSE(p->extraCropBooster->activeSelf());
      }
      if (c.emptied) {
        EXPECT_EQ(f.cropState(), CropCurrentState::COLLECTED);
      }
      // A second harvest of the same crop gives nothing more.
      p->collectProduct();
      if (c.emptied) {
        EXPECT_EQ(f.hub->taken[shop.code], c.taken);
      }
      // The floating texts show whatever the basket answered.
      f.app->runFor(0.4);
      int texts = 0;
      for (const auto& g : f.m->farmCanvas->children())
        if (g->name == "CropText2") ++texts;
      // Each attempt shows one text, or two with the booster. An emptied plot ignores the second
      // harvest, but a refused one is still ripe and tries again, so a boosted harvest without
      // room gives 2 * 2 = 4 texts.
      EXPECT_EQ(texts, (c.booster ? 2 : 1) * (c.emptied ? 1 : 2));
    }
  }
}

TEST(PlotFarm, TheFirstFruitWateringRipensInFiveSecondsOnce) {
  PlotFarm f(kShops[2]);
  f.openRow("Apple", 0);
  f.openRow("Apple", 1);
  f.enter();
  ASSERT_EQ(ov::Prefs::getInt(FarmPlot::kFirstTimeWaterPour), 0);
  FarmPlot* first = f.plot("Apple", 0);
  first->makeReadyPlant("WaterPour");
  EXPECT_EQ(ov::Prefs::getInt(FarmPlot::kFirstTimeWaterPour), 1);
  // Only the ready date is shortened to five seconds; the stored duration is still the full grow
  // time.
  EXPECT_EQ(first->timeTocompletePrepare, f.grow("Apple"));
  f.wait(5.1);
  EXPECT_TRUE(first->isPrepared);
  FarmPlot* second = f.plot("Apple", 1);
  second->makeReadyPlant("WaterPour");
  // The flag was set by the first plot, so the second one gets the full grow time although it was
  // never watered before.
  EXPECT_NEAR(second->targetPrepareDate.secondsSince(f.app->clock().localNow()), f.grow("Apple"), 0.1);
}

TEST(PlotFarm, AStartShowsTheCountdownAndASecondStartOrAnEarlyHarvestChangesNothing) {
  for (const auto& shop : kShops) {
    SCOPED_TRACE(shop.file);
    PlotFarm f(shop);
    ov::Prefs::setInt(FarmPlot::kFirstTimeWaterPour, 1);
    f.openRow(shop.code, 0);
    f.enter();
    FarmPlot* p = f.plot(shop.code, 0);
    p->makeReadyPlant("tool");
    EXPECT_EQ(p->status, 1);
    EXPECT_EQ(f.cropState(), CropCurrentState::SEEDED);
    EXPECT_TRUE(ov::shown(f.side->statusPopUp));
    ov::DateTime ready = p->targetPrepareDate;
    // Moving the clock 1 s makes a restarted timer visible: a second start that took effect would
    // give a later ready date.
    f.app->clock().advance(1);
    p->makeReadyPlant("tool");
    p->collectProduct();
    EXPECT_EQ(p->targetPrepareDate, ready);
    // An unripe plot must return before it asks the hub at all, so the count of requests is
    // checked and not just the amount taken.
    EXPECT_EQ(f.hub->asked, 0);
    // Saved in the fixed date form, with its status.
    f.plots->saveDataBase();
    auto [status, date] = f.row(shop.code, 0);
    EXPECT_EQ(status, 1);
    EXPECT_EQ(date, plotDateText(ready));
  }
}

// A farm part finds the farm side of its own scene through the scene's context; a part kept
// outside any shop scene finds none, though a farm's scene is loaded beside it.
TEST(PlotFarmSide, APartFindsItsOwnScenesSideAndNoneOutsideAShopScene) {
  for (const auto& shop : kShops) {
    SCOPED_TRACE(shop.file);
    PlotFarm f(shop);
    f.openRow(shop.code, 0);
    f.enter();
    ASSERT_TRUE(f.side);
    // The addresses are compared: the side must use the very same kind object that the shop number
    // looks up, not an equal copy.
    EXPECT_EQ(&f.side->kind(), &f.kind());
    EXPECT_EQ(PlotFarmSide::of(f.plot(shop.code, 0)), f.side);
    EXPECT_EQ(PlotFarmSide::of(f.land), f.side);
    ov::GameObject* kept = ov::GameObject::create("Kept");
    ov::dontDestroyOnLoad(kept);
    EXPECT_EQ(PlotFarmSide::of(kept), nullptr);
    // The kept object outlives scene loads, so it is removed by hand before the next shop's turn.
    ov::destroy(kept);
  }
}

TEST(PlotController, RowsActivateTheirPlotsInRowOrderAndShowTheirKindsLocks) {
  PlotFarm f(kShops[2]);
  f.openRow("Apple", 0);
  f.openRow("Apple", 1);
  f.openRow("Grape", 0);
  f.enter();
  std::vector<ov::GameObject*> inPlay;
  for (auto& g : f.plots->totalTrees) inPlay.push_back(g.get());
  std::vector<ov::GameObject*> expected{f.plot("Apple", 0)->gameObject(), f.plot("Apple", 1)->gameObject(),
                                        f.plot("Grape", 0)->gameObject()};
  EXPECT_EQ(inPlay, expected);
  EXPECT_FALSE(f.plot("Apple", 2)->gameObject()->activeSelf());
  // The locks of the kinds in play show, but not over a plot in play; other kinds' stay hidden.
  auto lockShown = [&](std::size_t kind, int id) { return f.land->lockOverlays[kind][std::size_t(id)]->activeSelf(); };
  // The first index is the kind, with Apple at 0 and Grape at 2; the second is the plot's id.
  // Apple 2 and Grape 1 are locked plots of kinds in play, so their locks show.
  EXPECT_FALSE(lockShown(0, 0));
  EXPECT_TRUE(lockShown(0, 2));
  EXPECT_TRUE(lockShown(2, 1));
  EXPECT_FALSE(lockShown(1, 0));
  EXPECT_FALSE(lockShown(3, 0));
}

TEST(PlotController, AnUnreadableDateGrowsTheGrowTimeFromNow) {
  for (const auto& shop : kShops) {
    SCOPED_TRACE(shop.file);
    PlotFarm f(shop);
    f.openRow(shop.code, 0, 1);
    // This replaces the readable date openRow has just written, and it must happen before enter()
    // reads the rows. Status 1 stays, so the plot counts as planted and must neither ripen at once
    // nor turn empty.
    f.exec(std::string("UPDATE ") + shop.table + " SET TargetDate='Donnerstag, 1. Januar 2026 12:00:30' WHERE " +
           shop.nameColumn + "='" + shop.code + "' AND Id=0");
    ov::Prefs::setInt(FarmPlot::kFirstTimeWaterPour, 1);
    f.enter();
    FarmPlot* p = f.plot(shop.code, 0);
    EXPECT_FALSE(p->isEmpty);
    EXPECT_NEAR(p->targetPrepareDate.secondsSince(f.app->clock().localNow()), f.grow(shop.code), 1.0);
    EXPECT_FALSE(p->isPrepared);
  }
}

TEST(PlotController, TheHintShowsTheFirstCountdownThenTheFirstPlotThatNeedsThePlayer) {
  {
  // The inner block ends this farm, and its app with it, before the second farm builds its own.
  PlotFarm f(kShops[0]);
  f.openRow("WSeeds", 0, 1, 100);  // growing
  f.openRow("WSeeds", 1);          // empty
  f.openRow("WSeeds", 2, 1, -1);   // ripe
  f.enter();
  FarmPlot* empty = f.plot("WSeeds", 1);
  // Entering already opened the grow popup for the ripe field. Left open, it would satisfy the
  // check below without the hint doing anything.
  f.m->currentPopUp->setActive(false);  // the ripe field's own popup
  f.plots->ShowFarmFieldNextTask();
  EXPECT_TRUE(ov::shown(f.side->growPopUp));
  EXPECT_FALSE(ov::shown(f.side->statusPopUp)) << "the grow popup hid the countdown shown first";
  EXPECT_TRUE(ov::shown(f.side->activeFeedPopup));
  // The hint passes the growing plot and stops at the empty one, so the ripe plot behind it is not
  // reached. The feed part of the popup belongs to an empty plot, the collect part to a ripe one.
  EXPECT_EQ(f.side->currentPopUpPlot.get(), empty);
  }
  // Every plot growing: only the first shows its countdown.
  PlotFarm g(kShops[0]);
  g.openRow("WSeeds", 0, 1, 100);
  g.openRow("WSeeds", 1, 1, 100);
  g.enter();
  g.plots->ShowFarmFieldNextTask();
  EXPECT_TRUE(ov::shown(g.side->statusPopUp));
  EXPECT_EQ(g.side->currentPopUpPlot.get(), g.plot("WSeeds", 0));
}

TEST(PlotController, AGrowingPlotSurvivesLeavingAndReenteringTheShop) {
  for (const auto& shop : kShops) {
    SCOPED_TRACE(shop.file);
    PlotFarm f(shop);
    ov::Prefs::setInt(FarmPlot::kFirstTimeWaterPour, 1);
    f.openRow(shop.code, 0);
    f.enter();
    FarmPlot* p = f.plot(shop.code, 0);
    p->makeReadyPlant("tool");
    ov::DateTime ready = p->targetPrepareDate;
    // Leaving the level saves the farm through the level's farm role.
    use(ShopContext::seamsOf(f.m).farm).saveFarm();
    f.app->clock().advance(2);
    // Loading the scene again replaces the side, the controller and the plots, so pointers from
    // the first visit must not be followed. The ready date was copied out beforehand for that
    // reason.
    f.enter();
    FarmPlot* back = f.plot(shop.code, 0);
    ASSERT_NE(back, p);
    EXPECT_FALSE(back->isEmpty);
    EXPECT_EQ(back->status, 1);
    // The date has been through its text form in the row, hence the wider tolerance of one second.
    EXPECT_NEAR(back->targetPrepareDate.secondsSince(ready), 0, 1.0);
    // Two seconds passed while the shop was left, so a whole grow time from here is more than
    // enough to ripen.
    f.wait(f.grow(shop.code));
    EXPECT_TRUE(back->isPrepared);
  }
}

}  // namespace
