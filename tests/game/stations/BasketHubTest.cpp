// The Veg basket hub: basket taps onto the table plates, harvests, basket pictures and the
// repair sweep.
#include <algorithm>
#include <cmath>

#include "game/stations/VegFloorFixture.h"
#include "support/LevelSpies.h"

namespace {

using namespace orchava;
using vegfloortest::StandInCustomer;

class BasketHub : public vegfloortest::VegFloor {};

TEST_F(BasketHub, TheShippedFirstLevelShowsTheTomatoBasketAndTwoPlates) {
  enter();
  EXPECT_TRUE(basketOf("Tomato")->activeSelf());
  for (const char* code : {"Potato", "Corn", "Carrot", "Cucumber", "Brinjal"}) EXPECT_FALSE(basketOf(code)->activeSelf()) << code;
  EXPECT_EQ(hub->noOfFreePlacePositions, (std::vector<bool>{false, false, true, true, true, true}));
  EXPECT_FALSE(unlock->allLockImages[1]->activeSelf());
  EXPECT_TRUE(unlock->allLockImages[2]->activeSelf());
}

TEST_F(BasketHub, ABasketTapLoadsTheFirstFreePlateAndAFullTableSaysNothing) {
  enter();
  int start = hub->noOfTomatoHaving;
  ASSERT_GE(start, 3);
  tapBasket("Tomato");
  ov::GameObject* first = plate(0);
  EXPECT_EQ(first->tag, "Tomato");
  EXPECT_EQ(picture(first), "Tomato");
  EXPECT_EQ(place(first)->plateId, "Item");
  EXPECT_EQ(place(first)->productPlaceId, 0);
  EXPECT_TRUE(place(first)->takesTaps());
  EXPECT_EQ(hub->noOfTomatoHaving, start - 1);
  EXPECT_EQ(hub->tomatoCurrentCountText->text, std::to_string(start - 1));

  tapBasket("Tomato");
  EXPECT_EQ(plate(1)->tag, "Tomato");
  EXPECT_EQ(place(plate(1))->productPlaceId, 1);

  // Every open plate taken and crops in the basket: the tap only clicks, with no message.
  tapBasket("Tomato");
  EXPECT_EQ(hub->noOfTomatoHaving, start - 2);
  EXPECT_EQ(plate(2)->tag, "Untagged") << "a locked plate is never loaded";
  EXPECT_TRUE(toasts.empty());
}

// A crop leaving its basket makes it hop and come back to rest; a tap that takes nothing leaves it still.
TEST_F(BasketHub, ABasketHopsAsACropLeavesItAndOnlyThen) {
  enter();
  ov::GameObject* basket = basketOf("Tomato");
  const float rest = basket->localPosition.y;
  auto hopOver = [&](int frames) {
    float most = 0;
    for (int f = 0; f < frames; ++f) {
      app->frames(1);
      most = std::max(most, std::abs(basket->localPosition.y - rest));
    }
    return most;
  };
  tapBasket("Tomato");
  EXPECT_GT(hopOver(70), 3) << "a crop went to the plate: the basket hops";
  EXPECT_NEAR(basket->localPosition.y, rest, 1e-3) << "and is back at rest";
  hub->noOfFreePlacePositions.assign(6, true);
  tapBasket("Tomato");
  EXPECT_EQ(hopOver(30), 0) << "every plate taken: nothing leaves, nothing hops";
}

TEST_F(BasketHub, AnEmptyBasketSendsThePlayerToTheFarmWhetherOrNotAPlateIsFree) {
  enter();
  int shown = 0;
  spies::bindIn<spies::StationHintsSpy>(m, &ShopSeams::stationHints).f = [&] { ++shown; };
  hub->noOfTomatoHaving = 0;
  tapBasket("Tomato");
  EXPECT_EQ(toasts, std::vector<std::string>{"Go to Farm"});
  EXPECT_EQ(plate(0)->tag, "Untagged");
  hub->noOfFreePlacePositions.assign(6, true);
  tapBasket("Tomato");
  EXPECT_EQ(toasts.size(), 2u);
  EXPECT_EQ(shown, 2);
}

TEST_F(BasketHub, BasketPicturesFollowTheCount) {
  enter();
  const std::pair<int, const char*> cases[] = {{0, "TomatoBasket0"}, {1, "TomatoBasket1"}, {2, "TomatoBasket2"},
                                               {3, "TomatoBasket3"}, {9, "TomatoBasket3"}};
  auto* image = basketOf("Tomato")->getComponent<ov::Image>();
  for (auto [count, name] : cases) {
    hub->noOfTomatoHaving = count;
    hub->assaignStorageTraySprite("Tomato");
    EXPECT_EQ(image->spriteName(), name) << count;
  }
}

TEST_F(BasketHub, AHarvestIsTakenWholeOrRefused) {
  enter();
  hub->carrotBasketCapacity = 10;
  hub->noOfCarrotHaving = 9;
  EXPECT_FALSE(hub->collectCrop("Carrot", 2));
  EXPECT_EQ(hub->noOfCarrotHaving, 9);
  hub->noOfCarrotHaving = 8;
  EXPECT_TRUE(hub->collectCrop("Carrot", 2));
  EXPECT_EQ(hub->noOfCarrotHaving, 10);
  EXPECT_EQ(hub->carrotCurrentCountText->text, "10");
  EXPECT_FALSE(hub->collectCrop("Milk", 2));
  EXPECT_FALSE(hub->returnProductStatus("Milk"));
}

// A plate whose item flew to a customer who left before it landed is freed by the next basket
// tap that places nothing; a plate whose item is still in the air is not.
TEST_F(BasketHub, TheRepairSweepFreesAPlateWhoseCustomerLeft) {
  enter();
  StandInCustomer* c = customer("Leaving", {"Tomato"});
  tapBasket("Tomato");
  tapBasket("Tomato");
  tap(plate(0));
  tapBasket("Tomato");  // the table is full and plate 0 is still in the air: nothing is swept
  EXPECT_TRUE(hub->noOfFreePlacePositions[0]);
  c->isOnSeat = false;  // it leaves before the item lands
  land();
  EXPECT_TRUE(c->received.empty());
  EXPECT_EQ(plate(0)->tag, "Tomato");
  EXPECT_EQ(picture(plate(0)), "EmptyProduct");

  int before = hub->noOfTomatoHaving;
  tapBasket("Tomato");
  EXPECT_FALSE(hub->noOfFreePlacePositions[0]) << "swept free";
  EXPECT_EQ(hub->noOfTomatoHaving, before);
  EXPECT_FALSE(place(plate(0))->takesTaps());
  tapBasket("Tomato");
  EXPECT_EQ(picture(plate(0)), "Tomato");
  EXPECT_EQ(hub->noOfTomatoHaving, before - 1);
}

}  // namespace
