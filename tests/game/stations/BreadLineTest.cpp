// The Grain bread line: the bread maker's loaves, the bread plates and the sauce bottle.
#include "game/stations/GrainFloorFixture.h"

#include "game/persistence/LaterShopDBMS.h"

namespace grainfloortest {
namespace {

using namespace orchava;

class BreadLine : public GrainFloor {
 protected:
  BreadPlate* breadPlate(int i) { return hub->breadPlates[std::size_t(i)]->getComponent<BreadPlate>(); }
  Bread* loaf(int i) { return bread->products[std::size_t(i)]->getComponent<Bread>(); }

  // Bakes loaves in the first n slots, one wheat each from the basket.
  void bake(int n) {
    for (int i = 0; i < n; ++i) {
      tap(bread);
      app->runFor(0.6);
    }
    app->runUntil([&] { return loaf(n - 1)->takesTaps(); }, 900);
  }
  // A loaf carried to the first free plate.
  void loafToPlate(int slot) {
    tap(loaf(slot));
    app->runFor(1);
  }
};

TEST_F(BreadLine, TwoLoavesAndOneFreePlate) {
  enter("UPDATE ShopUpdate SET State = 2 WHERE Name = 'BMachine'");
  bake(2);
  EXPECT_EQ(loaf(0)->gameObject()->name, "RBread");
  EXPECT_FLOAT_EQ(loaf(0)->spriteImage->color.a, 1);
  tap(loaf(0));
  EXPECT_TRUE(breadPlate(0)->isFreeze);
  app->runFor(0.3);
  tap(loaf(1));
  EXPECT_EQ(toasts, std::vector<std::string>{"All Bread Plates are filled.."});
  app->runFor(1);
  BreadPlate* p = breadPlate(0);
  EXPECT_EQ(p->gameObject()->name, "Bread");
  EXPECT_TRUE(p->isReady);
  EXPECT_FALSE(p->isFreeze);
  // The plate at state 1, wheat at 0 and the bread maker at 2.
  EXPECT_EQ(p->itemPrice, 5 + 3 + 7);
  EXPECT_EQ(p->platePicture->spriteName(), "Bread");
  // The loaf went back to a free slot, its tray hidden; the second loaf still waits.
  EXPECT_FALSE(loaf(0)->gameObject()->activeSelf());
  EXPECT_FALSE(bread->slotTaken[0]);
  EXPECT_FALSE(loaf(0)->plate->activeSelf());
  EXPECT_TRUE(loaf(1)->takesTaps());
}

TEST_F(BreadLine, SaucePoursOnThePlatesInTheirOrder) {
  enter("UPDATE ShopUpdate SET State = 2 WHERE Name IN ('BMachine', 'BreadPlate')");
  bake(2);
  loafToPlate(0);
  loafToPlate(1);
  ASSERT_EQ(breadPlate(1)->gameObject()->name, "Bread");
  Sauce* sauce = sceneSauce();
  tap(sauce);
  app->runFor(1);
  EXPECT_EQ(breadPlate(0)->gameObject()->name, "SBread");
  EXPECT_EQ(breadPlate(1)->gameObject()->name, "Bread");
  // The plate at state 2, wheat at 0, the bread maker at 2, then the sauce at 0.
  EXPECT_EQ(breadPlate(0)->itemPrice, 7 + 3 + 7 + 3);
  EXPECT_EQ(breadPlate(0)->platePicture->spriteName(), "SBread0");
  tap(sauce);
  app->runFor(1);
  EXPECT_EQ(breadPlate(1)->gameObject()->name, "SBread");
  // No plate is offered sauce twice.
  tap(sauce);
  EXPECT_FALSE(sauce->isItemInProcessing());
  EXPECT_EQ(breadPlate(0)->itemPrice, 20);
}

TEST_F(BreadLine, BreadAndSaucedBreadAreDifferentItems) {
  enter("UPDATE ShopUpdate SET State = 2 WHERE Name IN ('BMachine', 'BreadPlate')");
  startLevel();
  StandInCustomer* wantsSauced = customer({"SBread"});
  bake(1);
  loafToPlate(0);
  tap(breadPlate(0));
  app->runFor(1);
  EXPECT_TRUE(wantsSauced->received.empty());
  StandInCustomer* wantsBread = customer({"Bread"});
  tap(breadPlate(0));
  app->runFor(1);
  EXPECT_EQ(wantsBread->received, std::vector<std::string>{"Bread"});
  EXPECT_EQ(wantsBread->bill, 7 + 3 + 7);
  // Served, the plate is at once free and tappable for the next loaf.
  EXPECT_EQ(breadPlate(0)->gameObject()->name, "UnNamed");
  EXPECT_EQ(breadPlate(0)->itemPrice, 0);
  EXPECT_EQ(breadPlate(0)->platePicture->spriteName(), "BreadPlate");
  EXPECT_TRUE(breadPlate(0)->takesTaps());
}

TEST_F(BreadLine, DumpingSaucedBreadOrALoafCostsWhatWentIntoIt) {
  enter("UPDATE ShopUpdate SET State = 2 WHERE Name = 'BMachine'");
  startLevel();
  bake(2);
  loafToPlate(0);
  tap(sceneSauce());
  app->runFor(1);
  ASSERT_EQ(breadPlate(0)->gameObject()->name, "SBread");
  m->gainedCoins = 100;
  // With no free plate the loaf's first tap finds none, and the double tap throws it away.
  doubleTap(loaf(1));
  app->runFor(1.5);
  EXPECT_EQ(toasts, std::vector<std::string>{"All Bread Plates are filled.."});
  EXPECT_EQ(m->gainedCoins, 100 - (3 + 7));
  EXPECT_FALSE(loaf(1)->gameObject()->activeSelf());
  EXPECT_FALSE(bread->slotTaken[1]);

  doubleTap(breadPlate(0));
  app->runFor(1.5);
  EXPECT_EQ(m->gainedCoins, 90 - (5 + 3 + 7 + 3));
  EXPECT_EQ(breadPlate(0)->gameObject()->name, "UnNamed");

  // An empty plate is not thrown away.
  doubleTap(breadPlate(0));
  app->runFor(1.5);
  EXPECT_EQ(m->gainedCoins, 72);
}

// Replays and dumps find the wheat basket by one name: a wheat flown to the bread maker is known by
// its basket, so the basket is never renamed after its crop, and the loaf still bakes.
TEST_F(BreadLine, TheWheatBasketKeepsItsNameWhileItFeedsTheBreadMaker) {
  enter("UPDATE ShopUpdate SET State = 2 WHERE Name = 'BMachine'");
  ov::GameObject* basket = hub->wSeedsBasket.get();
  ASSERT_NE(basket, nullptr);
  EXPECT_EQ(basket->name, "WSeedsBasket");
  const int before = hub->wSeedsNoOfHaving;
  tap(bread);
  EXPECT_EQ(basket->name, "WSeedsBasket") << "in flight";
  app->runUntil([&] { return loaf(0)->takesTaps(); }, 900);
  EXPECT_EQ(basket->name, "WSeedsBasket") << "baked";
  EXPECT_EQ(loaf(0)->gameObject()->name, "RBread");
  EXPECT_EQ(hub->wSeedsNoOfHaving, before - 1);
}

TEST_F(BreadLine, TheBreadMakerSaysWhyItTakesNoWheat) {
  enter("UPDATE CurrentTable SET MainLevel = 2; UPDATE ShopUpdate SET State = 0 WHERE Name = 'BMachine'");
  tap(bread);
  EXPECT_EQ(toasts, std::vector<std::string>{"Unlocks at level 3"});
  app->runFor(0.3);
  app->component<LaterShopDBMS>("DatabaseManager")->mainLevel = 3;
  tap(bread);
  EXPECT_EQ(toasts.back(), "Bread Maker is slots are full");
  EXPECT_EQ(hub->wSeedsNoOfHaving, 3);
}

}  // namespace
}  // namespace grainfloortest
