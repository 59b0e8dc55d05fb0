// A level at main level 12 (every row of the shop file open), played by taps: milk, the three
// milkshakes, both ice creams, a shirt, a cut fish, a plated omelette and a plated fried fish are
// made and served, and the bill is the price table's.
#include "game/stations/AnimalFloorFixture.h"

namespace {

using namespace orchava;
using animalfloortest::AnimalFloor;

class AnimalLevelTwelve : public AnimalFloor {
 protected:
  // A tap, then long enough for the window to close and a flight to land.
  void tapAndLand(ov::GameObject* go) {
    tap(go);
    land();
  }
  void waitFor(const std::function<bool()>& pred, const char* what) {
    ASSERT_GE(gameTimeUntil(pred), 0) << what;
  }
};

TEST_F(AnimalLevelTwelve, EveryItemOfTheShopIsMadeAndServedAtItsPrice) {
  enter(12);
  startLevel();
  for (const char* producer : {"Cow", "Hen", "Sheep", "FishPond"}) ASSERT_TRUE(hub->collectProduct(producer, 4));
  const std::vector<std::string> order = {"Milk", "MMilk", "SMilk", "BMilk", "VIce", "CIce",
                                          "Shirt", "CFish", "POmlet", "PFish"};
  auto* c = customer(order);

  // Milk from its basket by way of a table plate.
  tap(basketOf("Milk"));
  tapAndLand(plate(0));
  land();

  // Two milkshakes at once in the two glasses, then the third.
  MilkShakeMachine* shake = milkShake();
  tapAndLand(shake->gameObject());
  tapAndLand(shake->gameObject());
  tapAndLand(bowl("MangoFlavor"));
  tapAndLand(bowl("StrawBerryFlavor"));
  waitFor([&] { return shake->innerGlass(1)->takesTaps(); }, "the shakes");
  tapAndLand(shake->innerGlass(0)->gameObject());
  tapAndLand(shake->innerGlass(1)->gameObject());
  land();
  tapAndLand(shake->gameObject());
  tapAndLand(bowl("BlueBerryFlavor"));
  waitFor([&] { return shake->innerGlass(0)->takesTaps(); }, "the blueberry shake");
  tapAndLand(shake->innerGlass(0)->gameObject());

  // A vanilla ice cream milk first, a chocolate one flavour first.
  IceMachine* m = ice();
  tapAndLand(m->gameObject());
  tapAndLand(bowl("VanillaFlavor"));
  ov::GameObject* vanilla = m->currentCup.get();
  waitFor([&] { return vanilla->tag == "VIce"; }, "the vanilla ice cream");
  tapAndLand(vanilla);
  tapAndLand(bowl("ChocolateFlavor"));
  tapAndLand(m->gameObject());
  ov::GameObject* chocolate = m->currentCup.get();
  waitFor([&] { return chocolate->tag == "CIce"; }, "the chocolate ice cream");
  tapAndLand(chocolate);

  // A shirt.
  tapAndLand(sewing()->gameObject());
  ov::GameObject* cloth = sewing()->totalCloths[0].get();
  waitFor([&] { return cloth->tag == "Shirt"; }, "the shirt");
  tapAndLand(cloth);

  // A cut fish served as it is, another fried and plated; an omelette plated first.
  FishCutter* cut = cutter();
  ov::GameObject* place = cut->totalCuttingFishes[0].get();
  tapAndLand(cut->gameObject());
  waitFor([&] { return place->tag == "CFish"; }, "the cut fish");
  tapAndLand(place);
  land();
  AnimalShopPan* p = pan();
  tap(p->gameObject());
  choose(p, "Egg");
  waitFor([&] { return p->item()->takesTaps(); }, "the omelette");
  tapAndLand(p->item()->gameObject());
  ov::GameObject* plated = servingPlate()->plate.get();
  ASSERT_EQ(plated->tag, "POmlet");
  tapAndLand(plated);
  land();
  tapAndLand(cut->gameObject());
  waitFor([&] { return place->tag == "CFish"; }, "the second cut fish");
  land();
  tap(p->gameObject());
  choose(p, "Fish");
  waitFor([&] { return p->item()->gameObject()->tag == "FFish" && p->item()->takesTaps(); }, "the fried fish");
  tapAndLand(p->item()->gameObject());
  ASSERT_EQ(plated->tag, "PFish");
  tapAndLand(plated);
  land();

  EXPECT_EQ(c->received, order);
  int expected = 0;
  for (const std::string& code : order) expected += prices->getPrice(code);
  EXPECT_EQ(c->bill, expected);
  EXPECT_EQ(expected, prices->milkPrice + 3 * prices->milkPrice + prices->mangoPrice + prices->strawberryPrice +
                          prices->blueberryPrice + 3 * prices->glassPrice + prices->vanillaPrice + 2 * prices->conePrice +
                          prices->chocolatePrice + prices->shirtPrice + prices->fishPrice + prices->eggPrice + 5 +
                          prices->fishPrice + 5);
  EXPECT_TRUE(toasts.empty()) << toasts.front();
}

}  // namespace
