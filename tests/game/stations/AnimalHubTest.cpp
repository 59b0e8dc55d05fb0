// The Animal basket hub: capacities and labels from the shop file, harvests by producer, fill
// pictures, basket taps onto the table plates and the release of a given item's place.
#include "game/stations/AnimalFloorFixture.h"

namespace {

using namespace orchava;
using animalfloortest::AnimalFloor;

class AnimalHub : public AnimalFloor {};

// Each row is checked against both the basket's numbers and its two labels. The stock and the
// capacity are separate texts, so full milk details read "2" and "/10" rather than one string.
TEST_F(AnimalHub, TheShopFileGivesCapacitiesAndEveryBasketStartsWithTwo) {
  enter();
  struct Row {
    const char* code;
    int capacity;
    // A pointer to member lets one loop read a different label field of the same controller,
    // through hub->*r.label.
    ov::Ref<ov::Text> ProductController::*label;
  };
  const Row rows[] = {{"Milk", 10, &ProductController::milkCapacityText},
                      {"Eggs", 10, &ProductController::eggCapacityText},
                      {"Wool", 8, &ProductController::woolCapacityText},
                      {"Fish", 6, &ProductController::fishCapacityText}};
  for (const Row& r : rows) {
    const Basket& b = *hub->basket(r.code);
    EXPECT_EQ(b.count, 2) << r.code;
    EXPECT_EQ(b.capacity, r.capacity) << r.code;
    EXPECT_EQ(b.countText->text, "2") << r.code;
    EXPECT_EQ((hub->*r.label)->text, "/" + std::to_string(r.capacity)) << r.code;
  }
  // Level 12: all four baskets are open.
  for (const char* code : ProductController::kProducts) EXPECT_TRUE(basketOf(code)->activeSelf()) << code;
}

TEST_F(AnimalHub, AHarvestGoesToItsProducersBasketWholeOrNotAtAll) {
  enter();
  struct Case {
    const char* producer;
    const char* code;
  };
  for (Case c : {Case{"Cow", "Milk"}, Case{"Hen", "Eggs"}, Case{"Sheep", "Wool"}, Case{"FishPond", "Fish"}}) {
    Basket& b = *hub->basket(c.code);
    // For milk this is 9 of 10: a harvest of 2 would make 11, so it is refused and the count stays
    // at 9 instead of being topped up to 10. From 8 the same harvest lands exactly on 10 and is
    // accepted.
    b.count = b.capacity - 1;
    m->storageErrorPopUp->setActive(false);
    EXPECT_FALSE(hub->collectProduct(c.producer, 2)) << c.producer;
    EXPECT_EQ(b.count, b.capacity - 1);
    EXPECT_TRUE(m->storageErrorPopUp->activeSelf()) << "a refused harvest shows the storage popup";
    m->storageErrorPopUp->setActive(false);
    b.count = b.capacity - 2;
    EXPECT_TRUE(hub->collectProduct(c.producer, 2)) << c.producer;
    EXPECT_EQ(b.count, b.capacity);
    EXPECT_EQ(b.countText->text, std::to_string(b.capacity));
    EXPECT_FALSE(m->storageErrorPopUp->activeSelf());
  }
  EXPECT_FALSE(hub->collectProduct("Milk", 2)) << "a harvest comes by producer, not by item code";
  EXPECT_FALSE(hub->collectProduct("Goat", 2));
  // The loop left the milk basket full at 10 of 10, and a harvest of 0 still fits, so the answer
  // is true.
  EXPECT_EQ(hub->plotHub()->collectProduct("Cow", 0), true) << "the farm's side reaches the same entry";
}

TEST_F(AnimalHub, FillPicturesFollowTheStockAndAnEmptyBasketShowsItsEmptyPicture) {
  enter();
  Basket& milk = *hub->basket("Milk");
  // There are fewer pictures than items a basket can hold, 8 for 10 milk and 3 for 6 fish, so the
  // picture number cannot simply be the count.
  ASSERT_EQ(milk.sprites.size(), 8u);
  ASSERT_EQ(hub->basket("Eggs")->sprites.size(), 6u);
  ASSERT_EQ(hub->basket("Wool")->sprites.size(), 4u);
  ASSERT_EQ(hub->basket("Fish")->sprites.size(), 3u);
  // The sheets' pictures are numbered from 0: picture n of a basket is its sheet's n-1.
  EXPECT_EQ(picture(basketOf("Milk")), "MilkBasket1");
  // Writing the field redraws nothing; the harvest does that. 7 + 2 = 9 is past the eighth and
  // last picture, so the choice stops at MilkBasket7.
  milk.count = 7;
  ASSERT_TRUE(hub->collectProduct("Cow", 2));
  EXPECT_EQ(picture(basketOf("Milk")), "MilkBasket7") << "9 shows the last fill picture";
  hub->SetFishBasketSprite(2);
  EXPECT_EQ(picture(basketOf("Fish")), "FishBasket1");
  hub->SetFishBasketSprite(3);
  EXPECT_EQ(picture(basketOf("Fish")), "FishBasket2");

  // One item left, so a single tap reaches the empty state. That tap still succeeds and gives no
  // toast; only the next one, on an empty basket, does.
  milk.count = 1;
  tap(basketOf("Milk"));
  EXPECT_EQ(milk.count, 0);
  EXPECT_EQ(milk.countText->text, "0");
  EXPECT_EQ(picture(basketOf("Milk")), "EmptyBasket");
  app->runFor(0.3);
  tap(basketOf("Milk"));
  EXPECT_EQ(toasts, std::vector<std::string>{"Go to Farm"});
}

TEST_F(AnimalHub, ABasketTapFillsTheLowestFreePlateAndAFullTableTakesNothing) {
  enter(12, "UPDATE Unlock SET NoOfUnlocked = 3 WHERE ItemName = 'Table'");
  // A true entry means the place cannot be used, whether taken or locked. Three unlocked plates
  // leave only the fourth true.
  ASSERT_EQ(hub->noOfFreePlacePosition, (std::vector<bool>{false, false, false, true}));
  // Plate 1 is marked taken by hand, so the eggs go to 0 and the wool has to skip to 2.
  hub->noOfFreePlacePosition[1] = true;
  tap(basketOf("Eggs"));
  EXPECT_EQ(plate(0)->tag, "Eggs");
  EXPECT_EQ(picture(plate(0)), "EggsSprite");
  EXPECT_TRUE(item(plate(0))->takesTaps());
  EXPECT_EQ(item(plate(0))->productPlaceId, 0);
  tap(basketOf("Wool"));
  EXPECT_EQ(plate(2)->tag, "Wool");
  EXPECT_EQ(item(plate(2))->productPlaceId, 2);
  EXPECT_EQ(hub->basket("Wool")->count, 1);
  EXPECT_EQ(hub->basket("Wool")->countText->text, "1");
  // Every open plate taken: the tap takes nothing and says nothing.
  tap(basketOf("Milk"));
  // The stock is still 2: an item leaves the basket only when a plate can receive it.
  EXPECT_EQ(hub->basket("Milk")->count, 2);
  EXPECT_TRUE(toasts.empty());
  EXPECT_EQ(plate(3)->tag, ServableItem::kUntagged) << "a locked plate is never chosen";
}

TEST_F(AnimalHub, AReleaseFreesThePlateAndEveryMilkReleaseRunsTheEnterFarmHook) {
  enter();
  // The two starting milks are just enough for two rounds. The second round shows that the place
  // can be used again and that the hook is not limited to the first release.
  for (int round = 1; round <= 2; ++round) {
    tap(basketOf("Milk"));
    ASSERT_EQ(plate(0)->tag, "Milk");
    hub->givenProductComplete(plate(0), 0, plate(0)->tag);
    EXPECT_EQ(plate(0)->tag, ServableItem::kUntagged);
    EXPECT_FALSE(item(plate(0))->takesTaps());
    EXPECT_EQ(picture(plate(0)), "EmptyProduct");
    EXPECT_FALSE(hub->noOfFreePlacePosition[0]);
    EXPECT_EQ(tutorial->enterFarm, round);
    // Lets the tap window close, so the next round's tap on the same basket counts as a new one.
    app->runFor(0.3);
  }
  tap(basketOf("Eggs"));
  hub->givenProductComplete(plate(0), 0, "Eggs");
  EXPECT_EQ(tutorial->enterFarm, 2) << "only milk counts";
}

TEST_F(AnimalHub, AMachineDrawingFromABasketLowersItsLabelAtOnceOrToastsWhenEmpty) {
  enter();
  startLevel();
  ov::GameObject* target = ov::ui::create("Target", m->shopCanvas.get());
  EXPECT_TRUE(hub->CheckBasketProduct("Milk", target));
  // No frame is run between the draw and this check, so the label has to change inside the call
  // itself.
  EXPECT_EQ(hub->basket("Milk")->countText->text, "1");
  hub->basket("Wool")->count = 0;
  EXPECT_FALSE(hub->CheckBasketProduct("Wool", target));
  // A code that has no basket is answered like an empty one, with its name in the toast.
  EXPECT_FALSE(hub->CheckBasketProduct("Glass", target));
  EXPECT_EQ(toasts, (std::vector<std::string>{"Wool Basket is Empty..!!", "Glass Basket is Empty..!!"}));
}

}  // namespace
