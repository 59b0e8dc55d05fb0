// The Flower basket hub: basket taps onto the table plates, harvests, fill pictures and the
// freeing of a given item's station.
#include "game/stations/FlowerFloorFixture.h"

namespace {

using namespace orchava;
using flowerfloortest::FlowerFloor;

class FlowerHub : public FlowerFloor {};

TEST_F(FlowerHub, LevelOneShowsTheRoseBasketWithTwoAndOneOpenPlate) {
  ov::Prefs::setInt("ABQMachine", 1);
  enter();
  for (const char* code : kFlowerCodes) EXPECT_EQ(hub->basket(code)->count, 2) << code;
  EXPECT_TRUE(basketOf("RFlower")->activeSelf());
  EXPECT_FALSE(basketOf("YFlower")->activeSelf());
  EXPECT_EQ(hub->noOfFreePlacePosition, (std::vector<bool>{false, true, true, true}));
  EXPECT_EQ(hub->noOfFreeBokehPlaces, (std::vector<bool>{true, true, true, true}));
  EXPECT_EQ(hub->plateLocks[0]->name, "PlaceLock1");
  EXPECT_FALSE(hub->plateLocks[0]->activeSelf());
  EXPECT_TRUE(hub->plateLocks[1]->activeSelf());
  EXPECT_EQ(hub->bokehLocks[0]->name, "BokehPlaceLock1");
  EXPECT_TRUE(hub->bokehLocks[0]->activeSelf());
  // Slot 0 is open from the scene, slot 1 by the machine's level 1 (the home screen's default).
  EXPECT_EQ(maker->lockObjs[2]->name, "ABqLock3");
  EXPECT_FALSE(maker->lockObjs[1]->activeSelf());
  EXPECT_TRUE(maker->lockObjs[2]->activeSelf());
}

TEST_F(FlowerHub, ABasketTapFillsTheLowestFreePlateAndAnEmptyBasketOnlyToasts) {
  open("TPlacing", 3);
  enter();
  // Plates 0 and 2 free, 1 taken: the first tap fills 0, the next 2.
  hub->noOfFreePlacePosition = {false, true, false, true};
  tap(basketOf("RFlower"));
  EXPECT_EQ(plate(0)->name, "RFlower");
  EXPECT_EQ(plate(0)->tag, "RFlower");
  EXPECT_EQ(item<FlowerItemDrag>(plate(0))->productPlaceId, 0);
  EXPECT_TRUE(item(plate(0))->takesTaps());
  EXPECT_EQ(hub->rFlowerNoOfHaving, 1);
  EXPECT_EQ(hub->basket("RFlower")->countText->text, "1") << "the badge is the basket's count";
  tap(basketOf("RFlower"));
  EXPECT_EQ(plate(2)->name, "RFlower");
  EXPECT_EQ(hub->rFlowerNoOfHaving, 0);
  EXPECT_FALSE(basketOf("RFlower")->activeSelf()) << "an empty basket hides";

  hub->createProduct("RFlower");
  EXPECT_EQ(toasts, std::vector<std::string>{"Go to Farm"});
  EXPECT_EQ(plate(3)->name, "Plate4") << "an empty basket fills no plate";

  // A harvest shows it again with the two-flower picture.
  EXPECT_TRUE(hub->collectProduct("RFlower", 2));
  EXPECT_TRUE(basketOf("RFlower")->activeSelf());
  EXPECT_EQ(hub->basket("RFlower")->countText->text, "2");
}

TEST_F(FlowerHub, AFullTableTakesNoFlowerAndSaysNothing) {
  enter();
  tap(basketOf("RFlower"));
  tap(basketOf("RFlower"));
  EXPECT_EQ(hub->rFlowerNoOfHaving, 1);
  EXPECT_TRUE(toasts.empty());
}

TEST_F(FlowerHub, AHarvestIsTakenWholeOrRefusedWithTheStoragePopup) {
  enter();
  Basket& rose = *hub->basket("RFlower");
  ASSERT_EQ(rose.capacity, 10);
  rose.count = 9;
  EXPECT_FALSE(hub->collectProduct("RFlower", 2));
  EXPECT_EQ(rose.count, 9);
  ASSERT_TRUE(m->storageErrorPopUp);
  EXPECT_TRUE(m->storageErrorPopUp->activeSelf());
  m->storageErrorPopUp->setActive(false);
  rose.count = 8;
  EXPECT_TRUE(hub->collectProduct("RFlower", 2));
  EXPECT_EQ(rose.count, 10);
  EXPECT_EQ(rose.countText->text, "10");
  EXPECT_FALSE(m->storageErrorPopUp->activeSelf());
  EXPECT_FALSE(hub->collectProduct("Tomato", 2)) << "not a flower";
}

TEST_F(FlowerHub, TheFillPictureFollowsTheCountAndZeroKeepsIt) {
  enter();
  Basket& b = *hub->basket("YFlower");
  b.sprites.clear();
  for (int i = 0; i < 4; ++i) b.sprites.push_back(ov::Sprites::circle(10 + i));
  auto drawn = [&] { return b.tray->getComponent<ov::Image>()->sprite; };
  struct Case {
    int count;
    int entry;  // -1: the picture before stays
  };
  hub->SetNewSprite(4, "YFlower");
  for (Case c : {Case{1, 0}, Case{2, 1}, Case{3, 2}, Case{4, 3}, Case{5, 3}, Case{0, -1}}) {
    ov::SpriteRef before = drawn();
    hub->SetNewSprite(c.count, "YFlower");
    EXPECT_EQ(drawn(), c.entry < 0 ? before : b.sprites[std::size_t(c.entry)]) << c.count;
  }
}

TEST_F(FlowerHub, AGivenItemFreesItsStationByWhatItCarries) {
  open("TPlacing", 1);
  open("Bokeh");
  open("BokehPlace");
  open("GiftCard");
  enter();
  // A flower: the plate at its place id is free again.
  tap(basketOf("RFlower"));
  ASSERT_TRUE(hub->noOfFreePlacePosition[0]);
  hub->givenProductComplete(plate(0), "RFlower");
  EXPECT_FALSE(hub->noOfFreePlacePosition[0]);
  EXPECT_EQ(plate(0)->name, "UnNamed");
  EXPECT_EQ(plate(0)->tag, "Untagged");
  EXPECT_FALSE(item(plate(0))->takesTaps());

  // A bouquet frees no plate; its place resets itself.
  hub->noOfFreePlacePosition[1] = true;
  hub->createBokeh("Bokeh");
  ov::GameObject* place = hub->totalBokehs[0].get();
  ASSERT_TRUE(hub->noOfFreeBokehPlaces[0]);
  place->name = "RBO";
  hub->givenProductComplete(place, "RBO");
  EXPECT_TRUE(hub->noOfFreePlacePosition[1]);
  EXPECT_FALSE(hub->noOfFreeBokehPlaces[0]);
  EXPECT_EQ(place->name, "Bokeh");
  EXPECT_EQ(place->getComponent<FlowerBokeh>()->itemPrice, 0);

  // The card station is named "GCard" again and keeps taking taps.
  ov::GameObject* card = app.find("GCard");
  card->name = "x";
  hub->givenProductComplete(card, "GCard");
  EXPECT_EQ(card->name, "GCard");
  EXPECT_TRUE(item(card)->takesTaps());

  // A maker slot is hidden and its flag cleared for the next cycle.
  startLevel();
  app.frames(2);
  ov::GameObject* slot = maker->slots[0].get();
  ASSERT_TRUE(maker->freeSlots[0]);
  ASSERT_EQ(slot->name, "ABq");
  hub->givenProductComplete(slot, "ABq");
  EXPECT_FALSE(slot->activeSelf());
  EXPECT_EQ(maker->runningCycles(), 1);
}

}  // namespace
