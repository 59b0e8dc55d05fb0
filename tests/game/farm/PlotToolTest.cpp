// The later farms' start and harvest tools dragged over the farm: each plot the finger crosses
// is acted on once, and only the plots the tool is for.
#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "engine/storage/Prefs.h"
#include "game/farm/PlotTools.h"
#include "game/level/ViewSwitch.h"
#include "PlotFarmFixture.h"

namespace {

using namespace orchava;
using plotfarmtest::kShops;
using plotfarmtest::PlotFarm;

struct GrainTools : PlotFarm {
  GrainTools() : PlotFarm(kShops[0]) {}
  void toFarm() {
    side->view->jumpToFarm();
    app->frames(1);
  }
  ov::Vec2 onScreen(FarmPlot* p) {
    ov::Vec3 s = m->mainCamera->getComponent<ov::Camera>()->worldToScreenPoint(p->gameObject()->position());
    return {s.x, s.y};
  }
  ov::GameObject* tool(const ov::Ref<ov::GameObject>& half) {
    FarmTool* t = half->getComponentInChildren<FarmTool>(true);
    return t ? t->gameObject() : nullptr;
  }
  // Drags a tool from its place through the plots' centres, two steps into each, and lifts it.
  void dragThrough(ov::GameObject* t, const std::vector<FarmPlot*>& through) {
    ov::Vec2 from;
    ASSERT_TRUE(app->pointOf(t, from)) << t->name;
    std::vector<ov::Vec2> path{from};
    for (FarmPlot* p : through) {
      ov::Vec2 to = onScreen(p);
      path.insert(path.end(), {from + (to - from) * 0.5f, to, to + ov::Vec2{3, 3}});
      from = to;
    }
    app->drag(path);
  }
};

TEST(PlotTools, TheWateringToolStartsEachEmptyFieldItCrossesOnceAndNotAGrowingOne) {
  GrainTools f;
  for (int id = 0; id < 3; ++id) f.openRow("WSeeds", id);
  f.openRow("WSeeds", 3, 1, 100);
  f.enter();
  f.toFarm();
  FarmPlot* growing = f.plot("WSeeds", 3);
  ov::DateTime growingReady = growing->targetPrepareDate;
  // The farm's hint opened the first empty field's popup with the watering tool.
  ASSERT_TRUE(ov::shown(f.side->activeFeedPopup));
  ov::GameObject* can = f.tool(f.side->activeFeedPopup);
  ASSERT_TRUE(can && can->getComponent<GrainSeeds>());
  std::vector<FarmPlot*> fields{f.plot("WSeeds", 0), f.plot("WSeeds", 1), f.plot("WSeeds", 2), growing};
  std::vector<ov::DateTime> started;
  f.dragThrough(can, fields);
  for (int id = 0; id < 3; ++id) {
    FarmPlot* p = fields[std::size_t(id)];
    EXPECT_EQ(p->status, 1) << id;
    EXPECT_FALSE(p->isEmpty) << id;
  }
  // Each started once: their ready dates are those of the frame the finger first reached them.
  EXPECT_LT(fields[0]->targetPrepareDate.secondsSince(fields[2]->targetPrepareDate), 0.001);
  EXPECT_EQ(growing->targetPrepareDate, growingReady);
  EXPECT_TRUE(FarmTool::isHold(can->getComponent<FarmTool>())) << "the hold stays raised 0.3 s after the lift";
  f.app->runFor(0.35);
  EXPECT_FALSE(FarmTool::isHold(can->getComponent<FarmTool>()));
}

TEST(PlotTools, ThePickerOverARipeWheatFieldAndAGrowingCoffeeFieldHarvestsOnce) {
  GrainTools f;
  f.openRow("WSeeds", 0, 1, -1);
  f.openRow("CSeeds", 0, 1, 100);
  f.enter();
  f.toFarm();
  ASSERT_TRUE(ov::shown(f.side->activeCollectPopup));
  ov::GameObject* picker = f.tool(f.side->activeCollectPopup);
  ASSERT_TRUE(picker && picker->getComponent<GrainCollect>());
  FarmPlot* wheat = f.plot("WSeeds", 0);
  FarmPlot* coffee = f.plot("CSeeds", 0);
  f.dragThrough(picker, {wheat, coffee, wheat});
  EXPECT_EQ(f.hub->asked, 1);
  EXPECT_EQ(f.hub->taken["WSeeds"], 2);
  EXPECT_TRUE(wheat->isEmpty);
  EXPECT_FALSE(coffee->isEmpty);
  EXPECT_EQ(coffee->status, 1);
}

TEST(PlotTools, ATapOnTheStartToolStartsThePlotOfTheOpenPopup) {
  for (const auto& shop : kShops) {
    SCOPED_TRACE(shop.file);
    PlotFarm f(shop);
    ov::Prefs::setInt(FarmPlot::kFirstTimeWaterPour, 1);
    f.openRow(shop.code, 0);
    f.openRow(shop.code, 1);
    f.enter();
    f.side->view->jumpToFarm();
    f.app->frames(1);
    FarmPlot* second = f.plot(shop.code, 1);
    second->ShowFarmFieldNextTaskClicked();
    FarmTool* t = f.side->activeFeedPopup->getComponentInChildren<FarmTool>(true);
    ASSERT_TRUE(t);
    ASSERT_TRUE(f.app->tap(t->gameObject()));
    f.app->frames(1);
    EXPECT_EQ(second->status, 1);
    EXPECT_TRUE(f.plot(shop.code, 0)->isEmpty);
    // The tap was the tool's alone: the open land under it did not close the countdown.
    EXPECT_TRUE(ov::shown(f.side->statusPopUp)) << "the started plot's countdown stays";
  }
}

}  // namespace
