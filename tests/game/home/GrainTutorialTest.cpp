// The Grain tutorials on the shop floor: what each level's start shows and whether the customers
// start at once, on the newest level and on a replay; the level-1 trip to the farm (held at the
// second wheat handed over, released on the way back, taught once); a hold left with the level
// records nothing; the machines' first-use hints go at their first tap.
#include "engine/storage/Prefs.h"
#include "game/home/LaterShopUnlock.h"
#include "game/home/grain/GrainTutorialHelp.h"
#include "game/home/grain/GrainTutorialScript.h"
#include "game/level/ShopContext.h"
#include "game/stations/GrainFloorFixture.h"

namespace grainfloortest {
namespace {

using namespace orchava;

class GrainLessons : public GrainFloor {
 protected:
  GrainTutorialHelp* help = nullptr;

  // The scene at a level, the newest (main) level given.
  void enterAt(int level, int mainLevel) {
    enter("UPDATE CurrentTable SET MainLevel = " + std::to_string(mainLevel) + ", CurrentLevel = " +
          std::to_string(level));
    help = dynamic_cast<GrainTutorialHelp*>(ShopContext::seamsOf(m).unlock);
    ASSERT_TRUE(help) << "the Grain floor binds its tutorial as the unlock schedule";
    m->lvlReqSeconds = 100000;
  }
  bool held() { return TutorialRunner::held(m); }
  std::string pointerText() { return help->helpText ? help->helpText->text : ""; }
  bool pointerShown() { return ov::shown(help->helpIcon); }
  static std::string pointerTextOf(const ov::Ref<ov::Text>& t) { return t ? t->text : ""; }
  // The real tutorial back in the stations' parts (the fixture records their calls).
  void stationsUseTheTutorial() {
    spies::partsOf<GrainParts>(m)->tutorial = std::shared_ptr<GrainTutorial>(std::shared_ptr<void>{}, help);
  }
};

TEST_F(GrainLessons, EachLevelStartShowsItsStepAndStartsTheCustomersAsItsRuleSays) {
  const struct {
    int level, mainLevel;
    bool result;          // true: the level manager starts the customers
    const char* text;     // the pointer's text; null: no pointer
    bool started;         // the customers started by the tutorial itself
    bool sauce;
  } rows[] = {
      {1, 1, false, "Tap Here..!!", true, false},
      {1, 5, true, nullptr, false, false},  // a replay shows nothing
      {2, 2, true, nullptr, false, false},
      {3, 3, true, "Tap here to Prepare Bread..!", false, false},
      {3, 4, true, nullptr, false, false},
      {6, 6, true, "Tap here to Prepare Sunflower Oil..!", false, false},
      {7, 7, false, nullptr, false, true},
      {7, 9, false, nullptr, false, true},  // the sauce panel opens on every play
      {10, 10, true, "Tap here to Prepare Coffee..!", false, false},
      {13, 13, true, "Tap Here..!!", false, false},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(std::to_string(r.level) + " of " + std::to_string(r.mainLevel));
    enterAt(r.level, r.mainLevel);
    EXPECT_EQ(help->showUnlockPanel(r.level), r.result);
    EXPECT_EQ(pointerShown(), r.text != nullptr);
    if (r.text) EXPECT_EQ(pointerText(), r.text);
    EXPECT_EQ(bool(m->isGameStarted), r.started);
    EXPECT_EQ(ov::shown(help->sauceHelp), r.sauce);
    EXPECT_FALSE(held()) << "no level start holds the level";
    if (r.sauce) {
      // The panel's button is the way on: it closes and the customers start.
      ov::GameObject* ok = help->sauceHelp->find("Card/Inner/OkButton");
      ASSERT_TRUE(ok);
      tap(ok);
      app->frames(2);
      EXPECT_FALSE(ov::shown(help->sauceHelp));
      EXPECT_TRUE(bool(m->isGameStarted));
    }
  }
}

// The machine steps point beside their machine: the bread maker's 80 units to its left, the
// coffee maker's 80 to its right.
TEST_F(GrainLessons, TheBreadAndCoffeeStepsPointBesideTheirMachine) {
  const struct {
    int level;
    float side;  // -1 left, +1 right
  } rows[] = {{3, -1}, {10, 1}};
  for (const auto& r : rows) {
    SCOPED_TRACE(r.level);
    enterAt(r.level, r.level);
    help->showUnlockPanel(r.level);
    ov::GameObject* machine = r.level == 3 ? help->breadMaker.get() : help->coffeeMaker.get();
    ov::Vec3 shift = TutorialRunner::designToWorld(help->helpIcon.get(), {80, 0, 0});
    EXPECT_NEAR(help->helpIcon->position().x, machine->position().x + r.side * shift.x, 0.01);
  }
}

// The trip to the farm: the second wheat handed over holds the level with the Farm help up, the
// third does nothing more; the way back lets the level go and keeps the key; a harvest's help then
// shows nothing. With the key kept, or on a replay of level 1, nothing holds.
TEST_F(GrainLessons, TheSecondWheatHandedOverHoldsUntilTheWayBackAndOnlyOnce) {
  enterAt(1, 1);
  ASSERT_FALSE(help->showUnlockPanel(1));
  help->showEnterFarmHelp();
  EXPECT_FALSE(held());
  help->showEnterFarmHelp();
  EXPECT_TRUE(held());
  EXPECT_TRUE(help->isEnterHelpShown());
  EXPECT_TRUE(ov::shown(m->jumpToFarmButton)) << "the hold's way out shows";
  // The Farm button takes the player to the farm and back; the first return lets the level go.
  tap(m->jumpToFarmButton.get());
  app->frames(2);
  EXPECT_FALSE(help->isEnterHelpShown());
  EXPECT_TRUE(held()) << "still held on the farm";
  tap(m->jumpToShopButton.get());
  app->frames(2);
  EXPECT_FALSE(held());
  EXPECT_TRUE(TutorialRunner::done(graintutorial::kTripKey));
  help->showEnterFarmHelp();
  help->showEnterShopHelp();
  EXPECT_FALSE(held());
  EXPECT_FALSE(help->isEnterHelpShown());

  const struct {
    const char* what;
    int mainLevel;
    bool keyKept;
  } quiet[] = {{"the key kept", 1, true}, {"a replay", 2, false}};
  for (const auto& q : quiet) {
    SCOPED_TRACE(q.what);
    enterAt(1, q.mainLevel);
    ov::Prefs::setInt(graintutorial::kTripKey, q.keyKept ? 1 : 0);
    help->showUnlockPanel(1);
    for (int i = 0; i < 3; ++i) help->showEnterFarmHelp();
    EXPECT_FALSE(held());
    EXPECT_FALSE(help->isEnterHelpShown());
  }
}

// Leaving the level while it is held ends the hold and records nothing: the next load teaches
// the trip again.
TEST_F(GrainLessons, LeavingTheLevelDuringTheHoldRecordsNothing) {
  enterAt(1, 1);
  help->showUnlockPanel(1);
  help->showEnterFarmHelp();
  help->showEnterFarmHelp();
  ASSERT_TRUE(held());
  enterAt(1, 1);
  EXPECT_FALSE(TutorialRunner::done(graintutorial::kTripKey));
  EXPECT_FALSE(held());
  help->showUnlockPanel(1);
  help->showEnterFarmHelp();
  help->showEnterFarmHelp();
  EXPECT_TRUE(held());
}

// Each machine's first-use hint is made by the floor and goes at the station's first use: the
// oil press's and the bread maker's at their tap, the coffee's and the popcorn's at the first tap
// on what they made.
TEST_F(GrainLessons, AMachinesFirstUseHintHidesAtItsStationsFirstUse) {
  enterAt(13, 13);
  startLevel();
  stationsUseTheTutorial();
  LaterShopUnlock* unlock = help->unlock();
  ASSERT_TRUE(unlock);
  const struct {
    const char* hint;
    GrainMachine* machine;
    bool byProduct;
  } rows[] = {{"OilMakeHelp", oil, false},
              {"BreadMakeHelp", bread, false},
              {"CoffeeMakeHelp", coffee, true},
              {"PopcornMakeHelp", popcorn, true}};
  for (const auto& r : rows) {
    SCOPED_TRACE(r.hint);
    ASSERT_FALSE(unlock->objects[r.hint].empty()) << "the floor makes the hint";
    ov::GameObject* hint = unlock->objects[r.hint].front().get();
    hint->setActive(true);
    tap(r.machine);
    app->runFor(0.5);
    if (r.byProduct) {
      EXPECT_TRUE(ov::shown(hint)) << "the machine's tap leaves it";
      GrainProduct* p = readyProduct(r.machine, 0);
      ASSERT_TRUE(p->takesTaps());
      tap(p);
      app->runFor(0.5);
    }
    EXPECT_FALSE(ov::shown(hint));
  }
}

// Level 1's farm pointer stands over the wheat field it asks to water, and the ripe wheat's
// pointer there too.
TEST_F(GrainLessons, TheFarmPointerStandsOverTheWheatField) {
  enterAt(1, 1);
  help->showUnlockPanel(1);
  ov::GameObject* field = help->farmPlot.get();
  ASSERT_TRUE(field) << "the farm's first wheat field";
  ASSERT_TRUE(ov::shown(help->farmHelpIcon));
  EXPECT_EQ(pointerTextOf(help->farmHelpText), "Tap Here to pour water on field...!!");
  ov::Vec3 above = TutorialRunner::designToWorld(help->farmHelpIcon.get(), {0, 40, 0});
  EXPECT_NEAR(help->farmHelpIcon->position().x, field->position().x, 0.01);
  EXPECT_NEAR(help->farmHelpIcon->position().y, field->position().y + above.y, 0.01);
}

}  // namespace
}  // namespace grainfloortest
