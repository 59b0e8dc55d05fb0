// The Fruit basket hub: basket taps onto the table plates, fill pictures, harvests, the
// table-first fetch and the freeing of a used-up item's station.
#include "game/stations/FruitFloorFixture.h"

namespace {

using namespace orchava;
using fruitfloortest::FruitFloor;

class FruitHub : public FruitFloor {};

TEST_F(FruitHub, LevelOneShowsTheAppleBasketWithTwoAndOneOpenPlate) {
  enter();
  for (const char* code : kFruitCodes) EXPECT_EQ(hub->basket(code)->count, 2) << code;
  EXPECT_TRUE(basketOf("Apple")->activeSelf());
  EXPECT_FALSE(basketOf("Mango")->activeSelf());
  EXPECT_FALSE(hub->cakeBasket->activeSelf());
  EXPECT_EQ(hub->noOfFreePlacePosition, (std::vector<bool>{false, true, true, true}));
  EXPECT_EQ(hub->plateLocks[0]->name, "PlaceLock1");
  EXPECT_FALSE(hub->plateLocks[0]->activeSelf());
  EXPECT_TRUE(hub->plateLocks[1]->activeSelf());
  // Bowls, board and bottles wait for their openings.
  EXPECT_FALSE(bowls[0]->gameObject()->activeSelf());
  EXPECT_FALSE(cutter->gameObject()->parent()->activeSelf());
  EXPECT_FALSE(bottles[0]->gameObject()->parent()->activeSelf());
}

TEST_F(FruitHub, TheFillPictureShowsEntriesOneToFiveAndEntryFourOtherwise) {
  enter();
  Basket& b = *hub->basket("Mango");
  auto drawn = [&] { return b.tray->getComponent<ov::Image>()->sprite; };
  struct Case {
    int count, entry;
  };
  for (Case c : {Case{-1, 4}, Case{0, 4}, Case{1, 0}, Case{2, 1}, Case{3, 2}, Case{4, 3}, Case{5, 4}, Case{6, 4},
                 Case{7, 4}}) {
    hub->SetMangoBasketSprite(c.count);
    EXPECT_EQ(drawn(), b.sprites[std::size_t(c.entry)]) << c.count;
  }
  EXPECT_EQ(b.count, 2) << "a picture only";
}

TEST_F(FruitHub, ABasketTapFillsTheLowestFreePlateAndAnEmptyBasketOnlyToasts) {
  openCount("Table", 4);
  enter();
  hub->noOfFreePlacePosition = {false, true, false, false};
  tap(basketOf("Apple"));
  EXPECT_EQ(plate(0)->name, "Apple");
  EXPECT_EQ(plate(0)->tag, "Apple");
  EXPECT_EQ(drag(0)->productPlaceId, 0);
  EXPECT_TRUE(drag(0)->takesTaps());
  EXPECT_EQ(picture(plate(0)), "Apple");
  EXPECT_EQ(hub->appleNoOfHaving, 1);
  EXPECT_EQ(label("Apple"), "1") << "the badge is the basket's count";
  tap(basketOf("Apple"));
  EXPECT_EQ(plate(2)->name, "Apple");
  EXPECT_EQ(hub->appleNoOfHaving, 0);
  EXPECT_EQ(picture(basketOf("Apple")), "emptyBasket");
  EXPECT_TRUE(basketOf("Apple")->activeSelf()) << "an empty fruit basket stays on show";

  tap(basketOf("Apple"));
  EXPECT_EQ(toasts, std::vector<std::string>{"Go to Farm"});
  EXPECT_EQ(plate(3)->name, "Plate4") << "an empty basket fills no plate";

  // The cake basket never runs out and has no count.
  for (int i = 0; i < 3; ++i) hub->createProduct(FruitProductController::kCake);
  EXPECT_EQ(plate(3)->tag, "RCake");
  EXPECT_TRUE(hub->returnProductStatus("RCake"));
  EXPECT_FALSE(hub->returnProductStatus("Tomato"));
  EXPECT_EQ(toasts.size(), 1u) << "a full table says nothing";
}

TEST_F(FruitHub, AHarvestIsTakenWholeOrRefusedSilently) {
  enter();
  Basket& apples = *hub->basket("Apple");
  ASSERT_EQ(apples.capacity, 10);
  apples.count = 9;
  EXPECT_FALSE(hub->collectProduct("Apple", 2));
  EXPECT_EQ(apples.count, 9);
  EXPECT_EQ(label("Apple"), "2") << "a refusal writes nothing";
  apples.count = 8;
  EXPECT_TRUE(hub->collectProduct("Apple", 2));
  EXPECT_EQ(apples.count, 10);
  EXPECT_EQ(label("Apple"), "10");
  EXPECT_EQ(picture(basketOf("Apple")), "AppleBasket4");
  EXPECT_FALSE(hub->collectProduct("RCake", 2)) << "the cake basket is not harvested";
  EXPECT_FALSE(hub->collectProduct("Tomato", 2));
  EXPECT_TRUE(toasts.empty());
}

TEST_F(FruitHub, AUsedUpItemFreesItsStationByItsCodeAndName) {
  openCount("Table", 3);
  levelTwo();
  enter();
  // An apple from a plate counts for the tutorial and frees its plate; a mango only frees it.
  tap(basketOf("Apple"));
  hub->createProduct("Mango");
  ASSERT_EQ(plate(1)->tag, "Mango");
  hub->givenProductComplete(plate(0), plate(0)->tag);
  hub->givenProductComplete(plate(1), plate(1)->tag);
  EXPECT_EQ(helps->apples, 1);
  EXPECT_EQ(hub->noOfFreePlacePosition, (std::vector<bool>{false, false, false, true}));
  for (int i : {0, 1}) {
    EXPECT_EQ(plate(i)->name, "UnNamed");
    EXPECT_EQ(plate(i)->tag, "Untagged");
    EXPECT_FALSE(drag(i)->takesTaps());
    EXPECT_EQ(picture(plate(i)), "EmptyProduct");
  }

  // A bowl is reset by its code: empty, tappable, "Bowl" again.
  SaladBowl* bowl = bowls[0];
  bowl->isEmpty = false;
  bowl->bowlContains[0] = "A";
  bowl->isBowlContains[0] = true;
  bowl->gameObject()->tag = "ABowl";
  bowl->SetItemInProcessing();
  hub->givenProductComplete(bowl->gameObject(), "ABowl");
  EXPECT_TRUE(bowl->isEmpty);
  EXPECT_FALSE(bowl->isBowlContains[0]);
  EXPECT_TRUE(bowl->takesTaps());
  EXPECT_FALSE(bowl->isItemInProcessing());
  EXPECT_EQ(picture(bowl->gameObject()), "Bowl");
  EXPECT_EQ(bowl->gameObject()->tag, "Untagged");

  // A cut piece is known by its name and frees the cutter.
  cutter->isMachineActive = true;
  ov::GameObject* board = cutter->cuttingSprite->gameObject();
  board->name = "AC";
  board->tag = "CuttingPlate";
  hub->givenProductComplete(board, board->tag);
  EXPECT_FALSE(cutter->isMachineActive);
  EXPECT_EQ(hub->noOfFreePlacePosition[0], false) << "the board is no table plate";

  // A code the hub does not know only empties the object.
  hub->noOfFreePlacePosition[2] = true;
  plate(2)->tag = "Cake";
  hub->givenProductComplete(plate(2), "Cake");
  EXPECT_TRUE(hub->noOfFreePlacePosition[2]);
  EXPECT_EQ(plate(2)->name, "UnNamed");
}

TEST_F(FruitHub, AWaterBottleKeepsItsTagAndNameAndTakesTapsAgain) {
  open("WaterBottle");
  enter();
  FruitBottle* b = bottles[0];
  b->setTakesTaps(false);
  b->SetItemInProcessing();
  hub->givenProductComplete(b->gameObject(), "WBottle");
  EXPECT_EQ(b->gameObject()->tag, "WBottle");
  EXPECT_EQ(b->gameObject()->name, "WBottle");
  EXPECT_TRUE(b->takesTaps());
  EXPECT_FALSE(b->isItemInProcessing());
  EXPECT_EQ(picture(b->gameObject()), "WBottle");
}

TEST_F(FruitHub, AStationGetsItsFruitFromAPlateFirstThenFromTheBasket) {
  openCount("Table", 2);
  levelTwo();
  enter();
  startLevel();
  ov::GameObject* bowl = bowls[0]->gameObject();
  hub->createProduct("Grape");
  ASSERT_EQ(plate(0)->tag, "Grape");
  // The plate's grape goes; the plate stays taken until the station frees it.
  EXPECT_TRUE(hub->fetchTableFirst("Grape", bowl));
  EXPECT_TRUE(drag(0)->isItemInProcessing());
  EXPECT_EQ(hub->grapesNoOfHaving, 1);
  // A plate whose grape is already in flight is passed over: the basket sends one.
  EXPECT_TRUE(hub->fetchTableFirst("Grape", bowl));
  EXPECT_EQ(hub->grapesNoOfHaving, 0);
  EXPECT_EQ(label("Grape"), "0") << "an emptied basket shows no count it does not hold";
  EXPECT_TRUE(hub->noOfFreePlacePosition[0] == true);
  // Nothing left: the basket's toast, or silence when asked for none.
  EXPECT_FALSE(hub->fetchTableFirst("Grape", bowl, false));
  EXPECT_TRUE(toasts.empty());
  EXPECT_FALSE(hub->fetchTableFirst("Grape", bowl));
  EXPECT_EQ(toasts, std::vector<std::string>{"Basket is Empty..!!"});
}

}  // namespace
