// The Flower idle tap hint for its made items: the red bouquet at the place holding it (each
// bouquet place looked at by its own state, whatever the table plate of its index holds), else a
// paper to start one, else the first paper waiting for flowers; the maker's bouquet at its first
// shown slot.
#include "game/stations/FlowerFloorFixture.h"
#include "game/stations/TapHintsSupport.h"

namespace {

using namespace orchava;
using taphintstest::shownHints;

class FlowerTapHints : public flowerfloortest::FlowerFloor {};

TEST_F(FlowerTapHints, TheRedBouquetPointsAtItsPlaceThenAPaperThenThePlaceToFill) {
  shopFile("UPDATE CurrentTable SET MainLevel=3, CurrentLevel=3");
  open("TPlacing", 1);
  open("Bokeh");
  open("BokehPlace", 1);
  enter();
  startLevel();
  auto* hints = m->getComponent<TapHints>();
  ASSERT_TRUE(hints);
  ASSERT_GE(hub->totalBokehs.size(), 2u);
  ASSERT_FALSE(ov::shown(hub->bokehLocks[1].get())) << "the second bouquet place is open";
  auto place = [&](int i) { return hub->totalBokehs[std::size_t(i)]->getComponent<BouquetPlace>(); };
  struct Case {
    const char* name;
    const char* first;   // what bouquet place 1 holds ("" empty)
    const char* second;  // and place 2
    bool lastPopupOpen;  // the flower picker of the last place looked at
    bool plate2Taken;
    const char* shown;
  };
  const Case cases[] = {
      {"nothing started", "", "", false, false, "BokehPaperBunchIdleTapHint"},
      {"a paper waits for flowers", "BO", "", false, false, "BokehPlace1IdleTapHint"},
      {"a paper on the second place", "", "BO", false, false, "BokehPlace1IdleTapHint"},
      {"the red bouquet beside a taken plate", "BO", "RBO", false, true, "BokehPlace2IdleTapHint"},
      {"another bouquet is being made", "YBO", "", false, false, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const char* holds[2] = {c.first, c.second};
    for (int i = 0; i < 2; ++i) {
      place(i)->isEmpty = *holds[i] == 0;
      place(i)->itemHolding = holds[i];
    }
    ov::setShown(place(1)->flowerPopUp, c.lastPopupOpen);
    hub->noOfFreePlacePosition[1] = c.plate2Taken;
    hints->ShowTapHelp("RBO");
    EXPECT_EQ(shownHints(*hints), c.shown);
  }
  // The last place looked at has its picker open: the paper is being filled already.
  place(0)->isEmpty = false;
  place(0)->itemHolding = "BO";
  place(1)->isEmpty = true;
  ov::setShown(place(1)->flowerPopUp, true);
  hints->ShowTapHelp("RBO");
  EXPECT_EQ(shownHints(*hints), "");
}

TEST_F(FlowerTapHints, TheMakersBouquetPointsAtItsFirstShownSlot) {
  enter();
  startLevel();
  auto* hints = m->getComponent<TapHints>();
  ASSERT_TRUE(hints);
  for (auto& s : maker->slots) s->setActive(false);
  maker->slots[1]->setActive(true);
  hints->ShowTapHelp("ABq");
  EXPECT_EQ(shownHints(*hints), "ABq2IdleTapHint");
  maker->slots[1]->setActive(false);
  hints->ShowTapHelp("ABq");
  EXPECT_EQ(shownHints(*hints), "");
}

}  // namespace
