// The baskets' upgrade steps reach the floor: at a level load each crop basket holds its
// capacity plus two places per step its item has taken.
#include "game/stations/VegFloorFixture.h"

namespace {

class VegBasketSteps : public vegfloortest::VegFloor {};

TEST_F(VegBasketSteps, EachStepOfABasketGivesItTwoMorePlacesAtTheNextLoad) {
  exec("UPDATE ShopUpdate SET State=2 WHERE Name='TBasket'");
  exec("UPDATE ShopUpdate SET State=3 WHERE Name='CuBasket'");
  // Not a basket: its state changes no basket.
  exec("UPDATE ShopUpdate SET State=2 WHERE Name='TJuice'");
  enterOpen();
  int base = hub->basket("Carrot")->capacity;
  EXPECT_EQ(hub->basket("Tomato")->capacity, base + 4);
  EXPECT_EQ(hub->basket("Cucumber")->capacity, base + 6);
  EXPECT_EQ(hub->basket("Potato")->capacity, base);
  // A harvest that fits only the raised capacity is taken whole.
  hub->basket("Tomato")->count = base;
  EXPECT_TRUE(hub->collectCrop("Tomato", 4));
  EXPECT_EQ(hub->basket("Tomato")->count, base + 4);
}

}  // namespace
