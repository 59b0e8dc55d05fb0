// Bouquet places: the name and price of a composed bouquet, where its flowers come from, and
// what an empty one does.
#include "game/stations/FlowerFloorFixture.h"

namespace {

using namespace orchava;
using flowerfloortest::FlowerFloor;

class FlowerBouquet : public FlowerFloor {
 protected:
  // Main level 3, whose paper bouquets are open, with a second plate and basket bouquets.
  void enterWithBouquets() {
    shopFile("UPDATE CurrentTable SET MainLevel=3, CurrentLevel=3");
    open("TPlacing", 1);
    open("Bokeh");
    open("BokehPlace", 1);
    open("BasketBokeh");
    enter();
    startLevel();
  }
  FlowerBokeh* startPaper() {
    hub->createBokeh("Bokeh");
    return hub->totalBokehs[0]->getComponent<FlowerBokeh>();
  }
  void land() { app.runFor(1.0); }
};

TEST_F(FlowerBouquet, ABouquetIsNamedInRoseYellowPurpleWhiteOrderAndPricedByItsParts) {
  enterWithBouquets();
  FlowerBokeh* b = startPaper();
  EXPECT_EQ(b->itemHolding, "BO");
  EXPECT_EQ(b->itemPrice, prices->bokehPrice);
  EXPECT_TRUE(b->flowerPopUp->activeSelf()) << "a paper bouquet opens its popup at once";
  b->makeBokeh("WFlower");
  b->makeBokeh("RFlower");
  land();
  EXPECT_EQ(b->gameObject()->name, "RWBO");
  EXPECT_EQ(b->itemPrice, prices->bokehPrice + prices->rFlowerPrice + prices->wFlowerPrice);
  EXPECT_EQ(prices->getPrice("RWBO", b->gameObject()), b->itemPrice);
  EXPECT_EQ(hub->rFlowerNoOfHaving, 1);
  EXPECT_EQ(hub->wFlowerNoOfHaving, 1);

  // Served to the customer who wants it; it takes no taps until its place is freed.
  auto* c = customer("C", {"RWBO", "RWBO"});
  tap(b->gameObject());
  EXPECT_EQ(c->reserved.size(), 1u);
  EXPECT_FALSE(b->flowerPopUp->activeSelf());
  app.runFor(0.5);
  tap(b->gameObject());
  EXPECT_EQ(c->reserved.size(), 1u) << "one bouquet is served and paid once";
  hub->givenProductComplete(b->gameObject(), "RWBO");
  EXPECT_FALSE(hub->noOfFreeBokehPlaces[0]);

  // A basket bouquet on the freed place carries its own style.
  hub->createBokeh("Basket");
  auto* basket = hub->totalBokehs[0]->getComponent<FlowerBokeh>();
  basket->makeBokeh("YFlower");
  land();
  EXPECT_EQ(basket->gameObject()->name, "YBBO");
}

TEST_F(FlowerBouquet, AFlowerOnThePlateIsUsedBeforeTheBasketUnlessItIsAlreadyFlying) {
  enterWithBouquets();
  tap(basketOf("RFlower"));
  ASSERT_EQ(plate(0)->name, "RFlower");
  FlowerBokeh* b = startPaper();
  b->makeBokeh("RFlower");
  land();
  EXPECT_EQ(hub->rFlowerNoOfHaving, 1) << "the basket keeps its rose";
  EXPECT_FALSE(hub->noOfFreePlacePosition[0]) << "the plate is freed on arrival";
  EXPECT_EQ(b->gameObject()->name, "RBO");

  // A rose on its way to a customer cannot also feed a bouquet.
  tap(basketOf("RFlower"));
  customer("C", {"RFlower"});
  tap(plate(0));
  ASSERT_TRUE(item(plate(0))->isItemInProcessing());
  hub->createBokeh("Bokeh");
  auto* second = hub->totalBokehs[1]->getComponent<FlowerBokeh>();
  hub->rFlowerNoOfHaving = 1;
  second->makeBokeh("RFlower");
  land();
  EXPECT_EQ(hub->rFlowerNoOfHaving, 0) << "the rose came from the basket";
  EXPECT_EQ(second->gameObject()->name, "RBO");
}

TEST_F(FlowerBouquet, AQuickSecondPickOfTheSameFlowerDoesNothing) {
  enterWithBouquets();
  FlowerBokeh* b = startPaper();
  b->makeBokeh("RFlower");
  b->makeBokeh("RFlower");  // before the first has landed
  land();
  EXPECT_EQ(hub->rFlowerNoOfHaving, 1) << "one rose taken";
  EXPECT_EQ(b->itemPrice, prices->bokehPrice + prices->rFlowerPrice) << "and priced once";

  // Picked again once in, with roses left: nothing; with the basket empty: the toast.
  b->makeBokeh("RFlower");
  EXPECT_TRUE(toasts.empty());
  hub->rFlowerNoOfHaving = 0;
  b->makeBokeh("RFlower");
  EXPECT_EQ(toasts, std::vector<std::string>{"Basket is Empty. Go to Farm"});
  // A flower of an empty basket, not yet in: the hub's toast.
  hub->yFlowerNoOfHaving = 0;
  b->makeBokeh("YFlower");
  EXPECT_EQ(toasts.back(), "Basket is Empty..!!");
}

TEST_F(FlowerBouquet, AnEmptyBouquetIsNeverServedAndOnAResetPlaceIsThrownAtThePaperPrice) {
  enterWithBouquets();
  auto* c = customer("C", {"BO", "Bokeh", "BBO"});
  hub->createBokeh("Basket");
  auto* b = hub->totalBokehs[0]->getComponent<FlowerBokeh>();
  b->flowerPopUp->setActive(false);
  tap(b->gameObject());
  EXPECT_TRUE(c->reserved.empty());
  EXPECT_TRUE(b->flowerPopUp->activeSelf()) << "its tap reopens the popup";
  app.runFor(0.5);

  // Served away once, the place carries "Bokeh": a later empty basket bouquet is thrown at the
  // paper price, not the basket price.
  b->makeBokeh("RFlower");
  land();
  b->gameObject()->name = "RBO";
  hub->givenProductComplete(b->gameObject(), "RBO");
  hub->createBokeh("Basket");
  ASSERT_EQ(b->gameObject()->name, "Bokeh");
  m->gainedCoins = 50;
  tap(b->gameObject());
  app.runFor(0.05);
  tap(b->gameObject());
  land();
  EXPECT_EQ(score(), 50 - prices->bokehPrice);
  EXPECT_FALSE(hub->noOfFreeBokehPlaces[0]);
}

// The double tap's first tap finds no taker and reopens the popup; the thrown bouquet takes it
// away with it, and a pick on a place with no bouquet uses no flower.
TEST_F(FlowerBouquet, AThrownBouquetClosesItsPopupAndAFreePlaceTakesNoFlower) {
  enterWithBouquets();
  FlowerBokeh* b = startPaper();
  b->makeBokeh("RFlower");
  land();
  ASSERT_EQ(b->gameObject()->name, "RBO");
  tap(b->gameObject());
  ASSERT_TRUE(b->flowerPopUp->activeSelf()) << "no customer wants it: the first tap reopens the popup";
  app.runFor(0.05);
  tap(b->gameObject());
  app.runFor(0.25);  // the double-tap window closes: the bouquet flies to the dustbin
  ASSERT_TRUE(b->isItemInProcessing());
  EXPECT_FALSE(b->flowerPopUp->activeSelf()) << "closed as the bouquet leaves for the dustbin";
  land();
  EXPECT_TRUE(b->isEmpty) << "thrown and reset";
  EXPECT_FALSE(b->flowerPopUp->activeSelf());

  // Its popup opened again by hand: the pick does nothing.
  b->flowerPopUp->setActive(true);
  int roses = hub->rFlowerNoOfHaving;
  b->makeBokeh("RFlower");
  land();
  EXPECT_EQ(hub->rFlowerNoOfHaving, roses) << "no rose taken from the basket";
  EXPECT_EQ(b->gameObject()->name, "Bokeh");
  EXPECT_FALSE(b->isBokehContains[0]);
  hub->createBokeh("Bokeh");
  EXPECT_EQ(b->itemPrice, prices->bokehPrice) << "the next bouquet starts with nothing in it";
  EXPECT_FALSE(b->isBokehContains[0]);
}

}  // namespace
