// A Veg field's growth on the wall clock, its pause shift, its harvest into the basket hub (with
// and without the extra-crop booster), its countdown bar, and its row kept across scene loads.
#include "game/farm/FarmFixture.h"

#include "engine/ui/Text.h"
#include "engine/ui/Widgets.h"
#include "game/farm/PlotTimer.h"

namespace {

using namespace orchava;

class VegField : public farmtest::VegFarm {};

struct GrowCase {
  const char* name;
  int mainLevel;
  bool harvestTaught;
  const char* crop;
  int growSeconds;
};

// The grow time a crop is sown with: the tuning value from main level 6, 7 s up to level 5, and
// 3 s for the tutorial's tomato; half grown at half of it, ready at its end.
TEST_F(VegField, GrowsOnTheWallClock) {
  const DataHolder tuning;
  const GrowCase cases[] = {
      {"tuning tomato", 6, true, "Tomato", tuning.TomatoPreparingTime},
      {"tuning carrot", 6, true, "Carrot", tuning.CarrotPreparingTime},
      {"young shop", 5, true, "Brinjal", SeedsGrowing::kYoungShopGrowTime},
      {"tutorial tomato", 6, false, "Tomato", FarmingLand::kTutorialTomatoGrowTime},
      {"tutorial leaves the carrot", 6, false, "Carrot", tuning.CarrotPreparingTime},
  };
  for (const GrowCase& c : cases) {
    SCOPED_TRACE(c.name);
    restart();
    enterAt(c.mainLevel, c.harvestTaught);
    FarmingLand* f = field(0);
    sow(f, c.crop);
    EXPECT_EQ(f->timeTocompletePrepare, c.growSeconds);
    EXPECT_EQ(f->fieldState, 1);
    EXPECT_EQ(picture(f), std::string(c.crop) + "0");
    EXPECT_TRUE(m->isCropSeeded);

    wait(c.growSeconds / 2.0 - 0.1);
    EXPECT_EQ(f->fieldState, 1) << "more than half is left";
    wait(0.2);
    EXPECT_EQ(f->fieldState, 2);
    EXPECT_EQ(picture(f), std::string(c.crop) + "1");
    wait(c.growSeconds / 2.0 - 0.2);
    EXPECT_FALSE(f->isPrepared);
    wait(0.2);
    EXPECT_TRUE(f->isPrepared);
    EXPECT_EQ(f->fieldState, 3);
    EXPECT_EQ(picture(f), std::string(c.crop) + "2");
    EXPECT_TRUE(m->isCropReady);
    EXPECT_FALSE(m->isCropSeeded);
    EXPECT_TRUE(placing->IsCropReady());
  }
}

TEST_F(VegField, ACropWithoutGrowTimeIsReadyAtOnceAndSowingNeedsAnEmptyField) {
  enterAt(6);
  vegParts(m).growing.get()->cornGrowTime = 0;
  FarmingLand* f = field(1);
  sow(f, "Corn");
  EXPECT_TRUE(f->isPrepared) << "the first growth step runs as the timer starts";
  EXPECT_EQ(picture(f), "Corn2");
  sow(f, "Tomato");
  EXPECT_EQ(f->fieldHolding, "Corn") << "a sown field takes no seeds";
  sow(field(2), "Milk");
  EXPECT_TRUE(field(2)->isEmptyField) << "not a crop";
}

// The device clock set back restarts the whole grow time; set forward past the ready moment,
// the crop is ready at the next growth step.
TEST_F(VegField, TheClockGoingBackRestartsTheGrowTime) {
  enterAt(6);
  vegParts(m).growing.get()->potatoGrowTime = 60;
  FarmingLand* f = field(0);
  sow(f, "Potato");
  wait(10);
  app->clock().advance(-3600);
  app->frames(1);
  EXPECT_NEAR(f->timer.remaining(farm::now()), 60, 0.05);
  EXPECT_NEAR(f->totalSecondsRequiredToPrepare, 60, 0.05);
  wait(61);
  EXPECT_TRUE(f->isPrepared);
}

// A pause of 20 s makes the crop ready 20 s later than planned; the fields stand still meanwhile.
TEST_F(VegField, APauseShiftsTheReadyMoment) {
  enterAt(6);
  FarmingLand* f = field(0);
  sow(f, "Tomato");  // 10 s
  ov::DateTime planned = f->targetPrepareDate;
  wait(4);
  m->pauseGameTime();
  EXPECT_TRUE(f->isGamePaused);
  wait(20);
  EXPECT_FALSE(f->isPrepared) << "a paused field does not ripen";
  m->resumeGameTime();
  EXPECT_NEAR(f->targetPrepareDate.secondsSince(planned), 20, 0.05);
  wait(5.9);
  EXPECT_FALSE(f->isPrepared);
  wait(0.2);
  EXPECT_TRUE(f->isPrepared);

  // A resume with no pause before it, and pauses after the level is over, change nothing.
  sow(field(1), "Carrot");
  ov::DateTime target = field(1)->targetPrepareDate;
  m->resumeGameTime();
  m->endLevel("test");
  m->pauseGameTime();
  wait(30);
  m->resumeGameTime();
  EXPECT_EQ(field(1)->targetPrepareDate, target);
}

struct HarvestCase {
  const char* name;
  int inBasket;  // of a basket holding 10
  bool booster;
  int after;
  bool harvested;
};

TEST_F(VegField, AHarvestGoesIntoTheBasketWhenItFits) {
  const HarvestCase cases[] = {
      {"room", 4, false, 6, true},
      {"exactly room for 2", 8, false, 10, true},
      {"full", 9, false, 9, false},
      {"booster, room for 4", 4, true, 8, true},
      // The basket takes the base yield but not the extra: the harvest is over all the same.
      {"booster, room for 2", 8, true, 10, true},
      {"booster, full", 9, true, 9, false},
  };
  for (const HarvestCase& c : cases) {
    SCOPED_TRACE(c.name);
    restart();
    enterAt(6);
    m->isDoubleCrop = c.booster;
    hub->noOfTomatoHaving = c.inBasket;
    FarmingLand* f = field(0);
    sow(f, "Tomato");
    if (c.booster) {
      EXPECT_TRUE(f->ExtraCropBoosterFx->activeSelf());
    }
    wait(10);
    ASSERT_TRUE(f->isPrepared);
    f->cuttingTheCrop();
    EXPECT_EQ(basket("Tomato"), c.after);
    EXPECT_EQ(f->isPrepared, !c.harvested);
    EXPECT_EQ(f->isEmptyField, c.harvested);
    EXPECT_EQ(m->totalNoOfTimesCropedCount, c.harvested ? 1 : 0);
    if (c.harvested) {
      EXPECT_EQ(spriteOf(f), vegParts(m).seeds.get()->emptyLand) << "a harvested field shows bare land";
    } else {
      EXPECT_EQ(picture(f), "Tomato2");
    }
    if (c.booster) {
      EXPECT_FALSE(f->ExtraCropBoosterFx->activeSelf());
    }
    app->runFor(0.35);
    std::vector<std::string> texts;
    for (auto* t : m->farmCanvas->getComponentsInChildren<ov::Text>())
      if (t->gameObject()->name == "CropText") texts.push_back(t->text);
    std::vector<std::string> want = {"+2"};
    if (c.booster) want.push_back("+2 Extra");
    EXPECT_EQ(texts, want) << "the yields float up, taken or not";

    f->cuttingTheCrop();
    EXPECT_EQ(basket("Tomato"), c.after) << "a second harvest of the same crop gives nothing more";
    if (!c.harvested) {
      hub->noOfTomatoHaving = 0;
      f->cuttingTheCrop();
      EXPECT_TRUE(f->isEmptyField) << "a refused harvest can be made once there is room";
    }
  }
}

TEST_F(VegField, TheCountdownBarShowsTheTimeLeft) {
  EXPECT_EQ(CropStatus::timeText(3900), "1:5 Min");
  EXPECT_EQ(CropStatus::timeText(127), "2:7");
  EXPECT_EQ(CropStatus::timeText(45.7), "45 Sec");

  enterAt(6);
  toFarm();
  FarmingLand* f = field(0);
  sow(f, "Carrot");  // 20 s
  ov::GameObject* bar = side->cropStatusBar.get();
  ASSERT_TRUE(bar->activeSelf()) << "sowing shows the bar";
  auto* status = bar->getComponent<CropStatus>();
  wait(5);
  EXPECT_EQ(status->timeDisplayText->text, "15 Sec");
  EXPECT_NEAR(status->filler->value, 15, 0.1);
  EXPECT_FLOAT_EQ(status->filler->maxValue, 20);
  wait(15.1);
  EXPECT_FALSE(bar->activeSelf()) << "the bar hides itself at the ready moment";
  EXPECT_FALSE(status->isCompleted);

  // A tap on a growing field shows the bar at the touch point.
  sow(field(1), "Corn");
  bar->setActive(false);
  tapField(field(1));
  EXPECT_TRUE(bar->activeSelf());
  EXPECT_NEAR(bar->position().x, field(1)->gameObject()->position().x, 0.05);
}

// The rows keep the fields: a crop growing or ready when the level is left is there again when
// the shop is entered again; dates are stored in one fixed form and the older full-pattern text
// is read too.
TEST_F(VegField, FieldsComeBackFromTheirRows) {
  enterAt(6);
  sow(field(0), "Tomato");  // 10 s
  sow(field(1), "Carrot");  // 20 s
  wait(11);
  ASSERT_TRUE(field(0)->isPrepared);
  ov::DateTime carrotReady = field(1)->targetPrepareDate;
  m->PauseGame();  // every way out of a level saves the farm first

  EXPECT_EQ(intAt("SELECT FieldStatus FROM Fields WHERE FieldId=0"), 3);
  EXPECT_EQ(textAt("SELECT FieldHolding FROM Fields WHERE FieldId=1"), "Carrot");
  EXPECT_EQ(textAt("SELECT FieldTargetDate FROM Fields WHERE FieldId=1"), carrotReady.toStorageText());
  EXPECT_EQ(intAt("SELECT FieldStatus FROM Fields WHERE FieldId=3"), 0) << "locked fields are not written";

  app->clock().advance(3);
  ov::DateTime legacy = farm::now().addSeconds(5);
  exec("UPDATE Fields SET FieldStatus=1, FieldHolding='Corn', FieldTargetDate='" +
       legacy.format(kLegacyPlotDatePattern) + "', Unlock=1 WHERE FieldId=3");
  exec("UPDATE Fields SET FieldStatus=2, FieldHolding='Potato', FieldTargetDate='someday', Unlock=1 WHERE FieldId=4");

  enterAt(6);  // the shop entered again
  EXPECT_TRUE(field(0)->isPrepared) << "a ready crop is ready again";
  EXPECT_EQ(picture(field(0)), "Tomato2");
  EXPECT_EQ(field(1)->fieldHolding, "Carrot");
  EXPECT_TRUE(field(1)->startPreparing);
  EXPECT_EQ(field(1)->targetPrepareDate, *ov::DateTime::fromStorageText(carrotReady.toStorageText()));
  EXPECT_TRUE(field(3)->startPreparing) << "the full-pattern date is read";
  EXPECT_EQ(field(3)->targetPrepareDate, legacy);
  EXPECT_TRUE(field(4)->isEmptyField) << "an unreadable date leaves the field empty";
  wait(6);
  EXPECT_TRUE(field(1)->isPrepared);
  EXPECT_TRUE(field(3)->isPrepared);
}

// Quitting the application in the Veg scene writes every unlocked field's row and leaves a plain
// return flag.
TEST_F(VegField, QuittingSavesTheFarm) {
  enterAt(6);
  ov::Prefs::setInt("RHome", 1);
  sow(field(2), "Cucumber");
  app->engine().applicationQuit();
  EXPECT_EQ(ov::Prefs::getInt("RHome", -1), 0);
  EXPECT_EQ(intAt("SELECT FieldStatus FROM Fields WHERE FieldId=2"), 1);
  EXPECT_EQ(textAt("SELECT FieldHolding FROM Fields WHERE FieldId=2"), "Cucumber");
  EXPECT_EQ(textAt("SELECT FieldTargetDate FROM Fields WHERE FieldId=2"), field(2)->targetPrepareDate.toStorageText());
}

}  // namespace
