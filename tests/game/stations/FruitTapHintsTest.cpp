// The Fruit idle tap hint for its made items and totals: the barbecue chain (a plate holding the
// item, a ready grill with a plate free, a ready stick with a grill free, an empty stick) and the
// salad bowls (the bowl holding it, else the first empty one).
#include "game/home/LaterShopUnlock.h"
#include "game/stations/FruitFloorFixture.h"
#include "game/stations/TapHintsSupport.h"
#include "game/stations/fruit/BBQStick.h"
#include "game/stations/fruit/FruitCutter.h"

namespace {

using namespace orchava;
using taphintstest::shownHints;

// The lists stay empty and hints stays null until barbecueOpen() or the test itself fills them, so
// nothing here may be read before that.
class FruitTapHints : public fruitfloortest::FruitFloor {
 protected:
  TapHints* hints = nullptr;
  // One component type stands for all three stages, which lets a single loop reset sticks, grills
  // and plates alike.
  std::vector<BBQStick*> sticks, grills, plates;
  // The main level and the shop rows are set before enter(), while the lists and the hint
  // component are looked up after it, because they belong to the loaded scene.
  void barbecueOpen() {
    levelTwo();
    mainLevel(10);
    open("BqSticks", 1);
    open("BqGrills", 1);
    open("BqPlates", 1);
    enter();
    auto* unlock = app.component<LaterShopUnlock>("FruitUnlock");
    for (auto& go : unlock->objects["bqSticksList"]) sticks.push_back(go->getComponent<BBQStick>());
    for (auto& go : unlock->objects["bqGrillList"]) grills.push_back(go->getComponent<BBQStick>());
    for (auto& go : unlock->objects["bqPlatesList"]) plates.push_back(go->getComponent<BBQStick>());
    startLevel();
    hints = m->getComponent<TapHints>();
    ASSERT_TRUE(hints);
    ASSERT_TRUE(ov::shown(sticks[0]->gameObject()) && ov::shown(grills[0]->gameObject()) &&
                ov::shown(plates[0]->gameObject()));
  }
};

TEST_F(FruitTapHints, ABarbecueFollowsItsChainFromThePlateBackToAnEmptyStick) {
  barbecueOpen();
  std::vector<std::pair<ov::GameObject*, std::string>> tags;
  // Each object's own tag is kept, because a case overwrites the first plate's tag with the item
  // it holds.
  for (auto* list : {&sticks, &grills, &plates})
    for (BBQStick* b : *list) tags.emplace_back(b->gameObject(), b->gameObject()->tag);
  struct Case {
    const char* name;
    bool plateHolds, grillReady, platesFull, stickReady, grillsFull;
    const char* shown;
  };
  // The hint answers from the end of the chain backwards. In the fifth case stick 1 is loaded but
  // no grill is free, so the hint moves to stick 2, the first empty one; in the last case stick 1
  // is itself empty and gets the hint.
  const Case cases[] = {
      {"served from its plate", true, true, false, true, false, "PBq1IdleTapHint"},
      {"a cooked stick waits for a plate", false, true, false, true, false, "Grill1IdleTapHint"},
      {"no plate to put it on", false, true, true, true, false, ""},
      {"a loaded stick and a free grill", false, false, false, true, false, "Bq1IdleTapHint"},
      {"every grill taken: load another stick", false, false, false, true, true, "Bq2IdleTapHint"},
      {"nothing started", false, false, false, false, false, "Bq1IdleTapHint"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Tags and flags both go back to an idle barbecue first, so a case depends on its own row
    // alone.
    for (auto& [go, tag] : tags) go->tag = tag;
    for (auto* list : {&sticks, &grills, &plates})
      for (BBQStick* b : *list) {
        b->isEmpty = true;
        b->isReady = false;
        b->isMachineActive = false;
      }
    if (c.plateHolds) {
      plates[0]->gameObject()->tag = "ABq";
      plates[0]->isEmpty = false;
    }
    // A ready grill is an occupied one, so the two flags are set as opposites.
    grills[0]->isReady = c.grillReady;
    grills[0]->isEmpty = !c.grillReady;
    // This only ever clears isEmpty and leaves the tags alone: the plates count as taken, yet none
    // is tagged as holding an ABq.
    for (BBQStick* p : plates)
      if (c.platesFull) p->isEmpty = false;
    sticks[0]->isReady = c.stickReady;
    sticks[0]->isEmpty = !c.stickReady;
    for (BBQStick* g : grills)
      if (c.grillsFull) g->isEmpty = false;
    hints->ShowTapHelp("ABq");
    // Nothing hides the hints between cases, so the empty string expected after the Grill1 case
    // also shows that the earlier hint was taken down.
    EXPECT_EQ(shownHints(*hints), c.shown);
  }
  for (auto& [go, tag] : tags) go->tag = tag;
}

TEST_F(FruitTapHints, ASaladPointsAtTheBowlHoldingItElseTheFirstEmptyBowl) {
  levelTwo();
  enter();
  startLevel();
  hints = m->getComponent<TapHints>();
  ASSERT_TRUE(hints);
  ASSERT_TRUE(ov::shown(bowls[0]->gameObject()) && ov::shown(bowls[1]->gameObject()));
  const std::string tag = bowls[1]->gameObject()->tag;
  hints->ShowTapHelp("ABowl");
  EXPECT_EQ(shownHints(*hints), "Bowl1IdleTapHint") << "an empty bowl to make it in";
  // Only the flag changes, not the tag: bowl 1 is taken without holding a known salad, so the
  // total points at bowl 2.
  bowls[0]->isEmpty = false;
  hints->ShowTapHelp("TotalBowls");
  EXPECT_EQ(shownHints(*hints), "Bowl2IdleTapHint");
  bowls[1]->gameObject()->tag = "MBowl";
  bowls[1]->isEmpty = false;
  hints->ShowTapHelp("MBowl");
  EXPECT_EQ(shownHints(*hints), "Bowl2IdleTapHint") << "the bowl that holds it";
  // Bowl 1 is taken and bowl 2 holds an MBowl, so an ABowl has neither a holder nor an empty bowl.
  hints->ShowTapHelp("ABowl");
  EXPECT_EQ(shownHints(*hints), "") << "no bowl free";
  bowls[1]->gameObject()->tag = tag;
}

}  // namespace
