// The Veg farm tools: the seed tools and the sickle dragged across the fields or tapped, the hold
// flag they raise, and the sickle's forced return to the shop on the first levels.
#include "game/farm/FarmFixture.h"

namespace {

using namespace orchava;

class VegFarmTools : public farmtest::VegFarm {
 protected:
  // The farm on screen with its three open fields and the seeding popup open over field 0.
  void openSeeding(int mainLevel = 6) {
    exec("UPDATE Unlock SET NoUnlocked=6 WHERE ItemName='Baskets'");  // every seed in the popup
    enterAt(mainLevel);
    toFarm();
    tapField(field(0));
    app->frames(1);
    ASSERT_TRUE(side->seedingPopUp->activeSelf());
  }
};

// Dragged across every open field and a locked one, the seed sows each empty field once; the
// growing field keeps its crop and its timer, and the locked one takes nothing.
TEST_F(VegFarmTools, ASeedDraggedAcrossTheFieldsSowsEachEmptyOne) {
  openSeeding();
  sow(field(1), "Carrot");  // closes the popup
  tapField(field(0));
  ov::DateTime carrotReady = field(1)->targetPrepareDate;
  ov::GameObject* tool = seedTool("Tomato");
  ov::GameObject* icon = tool->parent();

  ovtest::Finger finger = grab(tool);
  EXPECT_TRUE(touch->isHold) << "a dragged tool holds the input";
  EXPECT_FALSE(icon->getComponent<ov::Image>()->enabled()) << "the seed leaves its icon";
  finger.release();

  dragThrough(tool, {field(0), field(1), field(2), field(3)});
  EXPECT_EQ(field(0)->fieldHolding, "Tomato");
  EXPECT_EQ(field(2)->fieldHolding, "Tomato");
  EXPECT_EQ(field(1)->fieldHolding, "Carrot");
  EXPECT_EQ(field(1)->targetPrepareDate, carrotReady);
  EXPECT_TRUE(field(3)->isEmptyField);
  EXPECT_EQ(tool->parent(), icon) << "the tool went back to its icon";
  EXPECT_TRUE(icon->getComponent<ov::Image>()->enabled());
  EXPECT_TRUE(touch->isHold) << "until 0.3 s after the lift";
  app->runFor(0.35);
  EXPECT_FALSE(touch->isHold);
}

// A drag that passes over a popup starts nothing below it.
TEST_F(VegFarmTools, NothingIsSownUnderThePopup) {
  openSeeding();
  ov::Vec2 edge = onScreen(field(0)) - ov::Vec2{110, 0};  // the field's left edge, under the popup
  ASSERT_TRUE(ov::Input::isPointerOverWidget(edge));
  ovtest::Finger finger = grab(seedTool("Tomato"));
  finger.moveTo(edge);
  EXPECT_TRUE(field(0)->isEmptyField);
  finger.releaseAt(onScreen(field(0)));
  EXPECT_EQ(field(0)->fieldHolding, "Tomato");
}

// A tap on a seed sows the field whose popup is open, but not within 0.3 s of a drag's end.
TEST_F(VegFarmTools, ATapSowsTheFieldOfThePopupOnceTheHoldIsOver) {
  exec("UPDATE Fields SET Unlock=1 WHERE FieldId=3");
  openSeeding();
  dragThrough(seedTool("Corn"), {field(1)});
  ASSERT_EQ(field(1)->fieldHolding, "Corn");
  tapField(field(3));
  ASSERT_TRUE(side->seedingPopUp->activeSelf());
  ASSERT_TRUE(app->tap(seedTool("Brinjal")));
  app->frames(1);
  EXPECT_TRUE(field(3)->isEmptyField) << "the hold of the drag is still up";
  app->runFor(0.35);
  ASSERT_TRUE(app->tap(seedTool("Brinjal")));
  app->frames(1);
  EXPECT_EQ(field(3)->fieldHolding, "Brinjal");
}

// A pause during a drag sends the tool back; once the level resumes the drag goes on and sows.
TEST_F(VegFarmTools, APauseSendsTheToolBack) {
  openSeeding();
  ov::GameObject* tool = seedTool("Tomato");
  ov::GameObject* icon = tool->parent();
  ovtest::Finger finger = grab(tool);
  m->pauseGameTime();
  finger.moveTo(onScreen(field(1)));
  EXPECT_EQ(tool->parent(), icon);
  EXPECT_FALSE(touch->isHold);
  EXPECT_TRUE(field(1)->isEmptyField);
  m->resumeGameTime();
  finger.moveBy({5, 0});
  EXPECT_EQ(field(1)->fieldHolding, "Tomato");
  EXPECT_TRUE(touch->isHold) << "the drag holds the input again";
  finger.releaseAt(onScreen(field(1)));
  EXPECT_EQ(tool->parent(), icon);
  EXPECT_TRUE(field(0)->isEmptyField) << "the lift of a drag is no tap";
}

// A second drag begun within 0.3 s of the first keeps the input held to its own end, so its
// lift is not taken for a tap on the field of the open popup.
TEST_F(VegFarmTools, TheHoldLastsThroughADragBegunSoonAfterAnother) {
  openSeeding();
  dragThrough(seedTool("Tomato"), {field(0)});
  tapField(field(1));
  ASSERT_TRUE(side->seedingPopUp->activeSelf());
  ovtest::Finger finger = grab(seedTool("Corn"));
  finger.holdFor(0.5);  // the first drag's release of the hold comes due
  EXPECT_TRUE(touch->isHold);
  finger.release();
  EXPECT_TRUE(field(1)->isEmptyField);
  app->runFor(0.35);
  EXPECT_FALSE(touch->isHold);
}

// One sickle drag across three ripe fields harvests each once into its basket, whether the finger
// jumps from field to field or sweeps across in small steps.
TEST_F(VegFarmTools, TheSickleDraggedAcrossHarvestsEachRipeField) {
  struct Case {
    const char* name;
    int mainLevel;
    bool tutorialsDone;
    bool sweep;  // small steps along the line through the fields, else field to field
  };
  const Case cases[] = {
      {"level 6, field to field", 6, true, false},
      {"level 6, sweep", 6, true, true},
      {"level 2, sweep", 2, true, true},
      {"level 1 with the tutorial, field to field", 1, false, false},
      {"level 1 with the tutorial, sweep", 1, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    restart();
    enterAt(c.mainLevel, c.tutorialsDone);
    toFarm();
    m->release(orchava::LevelHold::help, "test");
    m->totalNoOfTimesCropedCount = 0;
    for (int i = 0; i < 3; ++i) sow(field(i), "Tomato");
    wait(10);
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(field(i)->isPrepared) << i;
    // During the tutorial a ripe field opens the sickle popup only when tapped.
    if (!side->sickelPopUp->activeSelf()) tapField(field(0));
    app->frames(1);
    ASSERT_TRUE(side->sickelPopUp->activeSelf());
    int before = basket("Tomato");
    if (c.sweep) {
      ov::Vec2 from;
      ASSERT_TRUE(app->pointOf(sickle(), from));
      std::vector<ov::Vec2> path{from};
      for (ov::Vec2 to : {onScreen(field(0)), onScreen(field(1)), onScreen(field(2))}) {
        for (int k = 1; k <= 12; ++k) path.push_back(from + (to - from) * (float(k) / 12));
        from = to;
      }
      app->drag(path);
    } else {
      dragThrough(sickle(), {field(0), field(1), field(2), field(1)});
    }
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(field(i)->isEmptyField) << i;
    EXPECT_EQ(basket("Tomato"), before + 6);
    EXPECT_EQ(m->totalNoOfTimesCropedCount, 3);
  }
}

struct ForceCase {
  const char* name;
  int mainLevel;
  int harvestsBefore;
  bool helpHeld;  // another help holds the level
  bool shown;
  int countAfter;
};

// On main levels 1 and 2 the sickle's lift after twice as many harvests as open fields sends the
// player back to the shop; the count starts again even when the help cannot show.
TEST_F(VegFarmTools, TheSickleSendsThePlayerToTheShopOnTheFirstLevels) {
  const ForceCase cases[] = {
      {"level 1, sixth harvest", 1, 5, false, true, 0},
      {"level 1, fifth harvest", 1, 4, false, false, 5},
      {"level 2 while another help holds", 2, 5, true, false, 0},
      {"level 3", 3, 5, false, false, 6},
  };
  for (const ForceCase& c : cases) {
    SCOPED_TRACE(c.name);
    restart();
    enterAt(c.mainLevel);
    toFarm();
    m->release(orchava::LevelHold::help, "test");
    sow(field(0), "Tomato");
    wait(10);
    m->totalNoOfTimesCropedCount = c.harvestsBefore;
    c.helpHeld ? m->hold(orchava::LevelHold::help, "test") : m->release(orchava::LevelHold::help, "test");
    ASSERT_TRUE(side->sickelPopUp->activeSelf());
    ASSERT_TRUE(app->tap(sickle()));
    app->frames(1);
    EXPECT_TRUE(field(0)->isEmptyField);
    EXPECT_EQ(side->ForceGoToShopHelp->activeSelf(), c.shown);
    EXPECT_EQ(m->totalNoOfTimesCropedCount, c.countAfter);
    if (c.shown) {
      EXPECT_TRUE(m->isHelp);
      toShop();
      EXPECT_FALSE(side->ForceGoToShopHelp->activeSelf()) << "going to the shop ends it";
      EXPECT_FALSE(m->isHelp);
    }
  }
}

}  // namespace
