// A customer's visit: the walk and seat, patience with its bands and faces, serving with its
// reservations, the +5 s, the bill and the tip, and the ways out.
#include <gtest/gtest.h>

#include "CustomerTestSupport.h"
#include <cmath>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/customers/CoinsCollect.h"
#include "game/customers/CustomerDropPlane.h"
#include "game/customers/CustomerMenuItem.h"
#include "support/LevelSpies.h"

namespace {

using namespace orchava;
using customertest::Level;
using customertest::Row;

// The coin piles on the counter, newest last.
std::vector<CoinsCollect*> piles(const Level& lv) {
  std::vector<CoinsCollect*> out;
  for (auto& r : lv.sp->activeCoins)
    if (r) out.push_back(r->getComponent<CoinsCollect>());
  return out;
}

TEST(Customer, FirstCustomerIsPlacedAtItsSeatOthersWalkFromTheirSide) {
  Level lv(kAnimalShop);
  lv.setRows(std::vector<Row>(2, Row{500, {"Milk"}}));
  lv.start(2);
  ASSERT_TRUE(lv.waitSeated(1, 3));
  CustomerCore* first = lv.seated()[0];
  EXPECT_FLOAT_EQ(first->gameObject()->localPosition.x, first->customerSeat.x);
  EXPECT_TRUE(first->customerWishBox->activeSelf());
  EXPECT_EQ(first->gameObject()->parent(), lv.sp->customerWaitingParent.get());

  ASSERT_TRUE(lv.app.runUntil([&] { return lv.inPlay().size() == 2; }, 60 * 10));
  CustomerCore* second = lv.inPlay()[1];
  EXPECT_FALSE(second->isOnSeat);
  EXPECT_FALSE(second->customerWishBox->activeSelf());
  float startX = second->gameObject()->localPosition.x;
  EXPECT_NEAR(std::fabs(startX), 670, 10);
  ASSERT_TRUE(lv.waitSeated(2));
  EXPECT_GE(second->movingSpeed, 200);
  EXPECT_LE(second->movingSpeed, 249);
  lv.app.runFor(3);  // the settling brings every later-shop customer to the seats' height
  EXPECT_NEAR(second->gameObject()->localPosition.y, kSeatY, 0.5);
}

TEST(Customer, PatienceBandsFacesAndVoicesFollowTheBar) {
  Level lv(kGrainShop);
  lv.setRows({{25, {"WSeeds"}}});
  lv.start(1);
  ASSERT_TRUE(lv.waitSeated(1));
  CustomerCore* c = lv.seated()[0];
  auto fill = [&] { return c->customerPatienceBarFillImage->sprite; };
  EXPECT_EQ(fill(), c->customerPatienceBarFillGreen);
  // Both band tests include their threshold.
  lv.app.runUntil([&] { return c->barValue() < 0.6f * 25 - 0.05f; }, 60 * 30);
  EXPECT_EQ(fill(), c->customerPatienceBarFillYellow);
  EXPECT_FALSE(c->lastFewSecLeftWishBoxAnimImage->activeSelf());
  lv.app.runUntil([&] { return c->barValue() < 0.2f * 25 - 0.05f; }, 60 * 30);
  EXPECT_EQ(fill(), c->customerPatienceBarFillPink);
  EXPECT_TRUE(c->lastFewSecLeftWishBoxAnimImage->activeSelf());
  // The face has gone through to the angry mood (the last frame at about a third of the bar).
  EXPECT_EQ(c->currentFrame, 25);
  EXPECT_EQ(c->getComponent<ov::Image>()->sprite, c->customerExpressions[24]);
}

TEST(Customer, PatienceHoldsWhilePausedHeldOrServedAndUnderTheFreeze) {
  struct Case {
    const char* what;
    std::function<void(Level&, CustomerCore*)> hold;
  };
  const Case cases[] = {
      {"paused", [](Level& lv, CustomerCore*) { lv.m->hold(orchava::LevelHold::panel, "test"); }},
      {"tutorial", [](Level& lv, CustomerCore*) { lv.m->hold(orchava::LevelHold::help, "test"); }},
      {"serving", [](Level&, CustomerCore* c) { c->isServingToCustomer = true; }},
      {"frozen", [](Level& lv, CustomerCore*) { lv.m->isFreezeTime = true; }},
  };
  for (const Case& k : cases) {
    Level lv(kFlowerShop);
    lv.setRows({{3, {"RFlower"}}});
    lv.start(1);
    ASSERT_TRUE(lv.waitSeated(1));
    CustomerCore* c = lv.seated()[0];
    k.hold(lv, c);
    float bar = c->barValue();
    int frame = c->currentFrame;
    lv.app.runFor(6);
    EXPECT_FLOAT_EQ(c->barValue(), bar) << k.what;
    EXPECT_EQ(c->currentFrame, frame) << k.what;
    EXPECT_TRUE(c->isOnSeat) << k.what;
    EXPECT_EQ(lv.m->noOfCustomerMissed, 0) << k.what;
  }
}

TEST(Customer, RunningOutOfPatienceCountsAsMissedOnceAndPaysWhatWasServed) {
  struct Case {
    std::vector<std::string> served;
    int pile;  // -1: none
  };
  for (Case k : {Case{{}, -1}, Case{{"Corn"}, 10}}) {
    Level lv(kVegShop);
    lv.prices = {{"Corn", 10}, {"Potato", 7}};
    lv.setRows({{0, {"Corn", "Potato"}}, {0, {"Corn"}}});  // a second customer keeps the level going
    lv.gc->dataHolder->CustomerPatienceTimeInSeconds = 4;
    lv.start(2);
    ASSERT_TRUE(lv.waitSeated(1));
    CustomerCore* c = lv.seated()[0];
    int seat = c->seatID;
    for (auto& code : k.served) ASSERT_EQ(lv.serve(code), c);
    ASSERT_TRUE(lv.app.runUntil([&] { return c->goingOutShop; }, 60 * 20));
    EXPECT_EQ(lv.m->noOfCustomerMissed, 1);
    auto p = piles(lv);
    if (k.pile < 0) {
      EXPECT_TRUE(p.empty());
      EXPECT_EQ(c->billToPay, -1);
      EXPECT_TRUE(lv.sp->noOfSeatsFree[std::size_t(seat)]);  // freed at the exit
      ASSERT_TRUE(lv.app.runUntil([&] { return !c->gameObject()->activeSelf(); }, 60 * 20));
      EXPECT_FALSE(lv.sp->noOfSeatsFree[std::size_t(seat)]);
    } else {
      ASSERT_EQ(p.size(), 1u);
      EXPECT_EQ(p[0]->coinsPrice, k.pile);  // no tip: the bar is empty
    }
    lv.app.runFor(1);  // its timer has ended: it is not counted again
    EXPECT_EQ(lv.m->noOfCustomerMissed, 1);
  }
}

TEST(Customer, AnAcceptedItemAddsFiveSecondsOfPatienceWithoutCap) {
  Level lv(kAnimalShop);
  lv.setRows({{20, {"Milk", "Fish"}}});
  lv.start(1);
  ASSERT_TRUE(lv.waitSeated(1));
  CustomerCore* c = lv.seated()[0];
  lv.m->hold(orchava::LevelHold::panel, "test");
  c->customerCurrentTime = 3;
  ASSERT_EQ(lv.serve("Milk"), c);
  EXPECT_FLOAT_EQ(c->customerCurrentTime, 8);

  // On a full bar the surplus keeps the bar full until it is used up.
  c->customerCurrentTime = 20;
  ASSERT_EQ(lv.serve("Fish"), c);
  EXPECT_FLOAT_EQ(c->customerCurrentTime, 25);
  c->isServingToCustomer = false;
  lv.m->release(orchava::LevelHold::panel, "test");
  lv.app.runFor(0.2);  // before the check mark sends the customer out
  EXPECT_FLOAT_EQ(c->barValue(), 20);
}

TEST(Customer, TheTipNeedsHalfTheBarAndIsPaidOnce) {
  struct Case {
    float bar;  // of a maximum of 20
    int pile;
  };
  for (Case k : {Case{10, 16}, Case{9.99f, 12}, Case{20, 16}}) {
    Level lv(kFruitShop);
    lv.setRows({{20, {"Apple"}}});
    lv.start(1);
    ASSERT_TRUE(lv.waitSeated(1));
    CustomerCore* c = lv.seated()[0];
    lv.m->hold(orchava::LevelHold::panel, "test");
    c->customerTimer->setValue(k.bar, false);
    c->createCoins(12);
    ASSERT_EQ(piles(lv).size(), 1u);
    EXPECT_EQ(piles(lv)[0]->coinsPrice, k.pile) << k.bar;
    c->createCoins(12);
    EXPECT_EQ(piles(lv)[1]->coinsPrice, 12) << k.bar;
  }
}

// The mood bubble comes from the scene's template, carries the mood's picture and sits in the
// coins' layer; a shop whose customers show no moods makes none.
TEST(Customer, AMoodShowsTheScenesBubbleWithItsPictureInVegOnly) {
  for (int shop : {kVegShop, kFruitShop}) {
    SCOPED_TRACE(shop);
    Level lv(shop);
    lv.setRows({{500, {shop == kVegShop ? "Corn" : "Apple"}}});
    lv.start(1);
    ASSERT_TRUE(lv.waitSeated(1));
    CustomerCore* c = lv.seated()[0];
    ov::GameObject* layer = lv.m->coinsParent.get();
    ASSERT_TRUE(layer);
    auto bubbles = [layer] {
      std::vector<ov::GameObject*> out;
      for (const auto& ch : layer->children())
        if (ch->name == "EmojiBubble") out.push_back(ch.get());
      return out;
    };
    c->ShowEmoji("angry");
    if (shop != kVegShop) {
      EXPECT_TRUE(bubbles().empty());
      continue;
    }
    ASSERT_EQ(bubbles().size(), 1u);
    auto* picture = bubbles()[0]->child(0)->getComponent<ov::Image>();
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->sprite, c->AngryEmoji);
  }
}

TEST(Customer, TheFirstSeatedCustomerGetsTheItemAndEachEntryIsReservedOnce) {
  // One level at a time: the services of a second application would meet the first one's
  // live instances and remove themselves.
  {
    Level lv(kGrainShop);
    lv.setRows({{500, {"WSeeds", "WSeeds"}}, {500, {"WSeeds"}}});
    lv.start(2);
    ASSERT_TRUE(lv.waitSeated(2));
    auto seated = lv.seated();
    ov::GameObject* item = lv.item("WSeeds");
    // The first to sit down reserves both its entries, then declines.
    EXPECT_TRUE(seated[0]->checkPreOrder(item));
    EXPECT_TRUE(seated[0]->checkPreOrder(item));
    EXPECT_FALSE(seated[0]->checkPreOrder(item));
    EXPECT_FALSE(seated[0]->isServingToCustomer);
    EXPECT_TRUE(seated[1]->checkPreOrder(item));
  }
  // Serving walks the seated customers in the order they sat down.
  Level lv2(kVegShop);
  lv2.setRows({{500, {"Tomato", "Tomato"}}, {500, {"Tomato"}}});
  lv2.start(2);
  ASSERT_TRUE(lv2.waitSeated(2));
  auto order = lv2.seated();
  EXPECT_EQ(lv2.serve("Tomato"), order[0]);
  EXPECT_EQ(lv2.serve("Tomato"), order[0]);
  EXPECT_EQ(lv2.serve("Tomato"), order[1]);
  EXPECT_EQ(lv2.serve("Tomato"), nullptr);
}

TEST(Customer, TheLastItemShowsACheckMarkThenTheCustomerPaysAndWalksOut) {
  Level lv(kVegShop);
  lv.prices = {{"TJuice", 12}};
  lv.setRows({{500, {"TJuice"}}, {500, {"Corn"}}});
  lv.start(2);
  ASSERT_TRUE(lv.waitSeated(1));
  CustomerCore* c = lv.seated()[0];
  ov::GameObject* entry = c->requiredProducts[0].get();
  ASSERT_EQ(lv.serve("TJuice"), c);
  EXPECT_TRUE(entry->child(0)->activeSelf());
  EXPECT_EQ(entry->tag, "Untagged");
  EXPECT_EQ(c->billToPay, 12);
  lv.app.runFor(0.45);
  EXPECT_TRUE(c->isOnSeat);
  EXPECT_TRUE(lv.released.empty());
  lv.app.runFor(0.1);
  EXPECT_FALSE(entry->activeSelf());
  EXPECT_FALSE(c->customerWishBox->activeSelf());
  EXPECT_TRUE(c->goingOutShop);
  EXPECT_EQ(lv.released, std::vector<std::string>{"TJuice"});
  ASSERT_EQ(piles(lv).size(), 1u);
  EXPECT_EQ(piles(lv)[0]->coinsPrice, 16);
  EXPECT_EQ(c->customerSeat.x, c->direction == 1 ? 670.f : -670.f);
  // The pile frees the seat while the customer walks on; the customer frees its pool entry.
  int seat = c->seatID, id = c->customerID;
  lv.app.runFor(0.6);
  EXPECT_FALSE(lv.sp->noOfSeatsFree[std::size_t(seat)]);
  EXPECT_TRUE(lv.sp->noOfCustomerFree[std::size_t(id)]);
  ASSERT_TRUE(lv.app.runUntil([&] { return !c->gameObject()->activeSelf(); }, 60 * 20));
  EXPECT_FALSE(lv.sp->noOfCustomerFree[std::size_t(id)]);
  EXPECT_TRUE(c->requiredProducts.empty());
  EXPECT_FALSE(c->threeProduct->activeSelf() || c->twoProduct->activeSelf() || c->singleProduct->activeSelf());
}

TEST(Customer, TheLastServableCustomerGettingUpCollectsThePilesAndTheLevelDecidesASecondLater) {
  Level lv(kVegShop);
  lv.prices = {{"Corn", 10}};
  lv.setRows({{500, {"Corn"}}});
  double decidedAt = -1;
  spies::onCheckGameOver(lv.m, [&] { decidedAt = ov::Time::time; });
  lv.start(1);
  ASSERT_TRUE(lv.waitSeated(1));
  ASSERT_NE(lv.serve("Corn"), nullptr);
  ASSERT_TRUE(lv.app.runUntil([&] { return lv.sp->ServableCustomersCount == 0; }, 60));
  double upAt = ov::Time::time;
  EXPECT_EQ(lv.m->gainedCoins, 14);  // at once, not after the pile's half second
  EXPECT_TRUE(lv.sp->activeCoins.empty());
  EXPECT_EQ(lv.sp->visitingCustomer->text, "0");
  lv.app.runFor(1.2);
  EXPECT_NEAR(decidedAt - upAt, 1, 2.0 / 60);
  EXPECT_EQ(lv.m->gainedCoins, 14);
}

TEST(Customer, AnItemForACustomerWhoNoLongerWantsItChangesNothing) {
  Level lv(kAnimalShop);
  lv.setRows({{500, {"Milk"}}});
  lv.start(1);
  ASSERT_TRUE(lv.waitSeated(1));
  CustomerCore* c = lv.seated()[0];
  c->processOrder(lv.item("Fish"));
  EXPECT_EQ(c->requiredProductsCount, 1);
  c->processOrder(lv.item("Milk"));
  c->processOrder(lv.item("Milk"));
  EXPECT_EQ(c->requiredProductsCount, 0);
  EXPECT_EQ(c->billToPay, 0);  // the test's price table knows nothing
}

TEST(Customer, AtTheLevelsEndEveryoneInTheShopIsMissedAndPaysOnce) {
  Level lv(kVegShop);
  lv.prices = {{"Corn", 10}, {"Tomato", 5}};
  lv.setRows({{500, {"Corn", "Tomato"}}, {500, {"Tomato"}}, {500, {"Tomato"}}});
  lv.start(3);
  ASSERT_TRUE(lv.app.runUntil([&] { return lv.inPlay().size() == 3 && lv.seated().size() == 2; }, 60 * 30));
  lv.serve("Corn");
  // The third customer is walking in; the second is served and leaves before the end.
  CustomerCore* second = lv.seated()[1];
  lv.serve("Tomato");  // goes to the first seated: Corn's customer still wants a Tomato
  second->AssaignEndSeat();
  int servable = lv.sp->ServableCustomersCount;
  lv.sp->MoveAllCustomerToOutShop();
  EXPECT_EQ(lv.m->noOfCustomerMissed, 2);  // not the one already leaving
  EXPECT_EQ(lv.sp->ServableCustomersCount, servable - 2);
  EXPECT_TRUE(lv.sp->totalActiveCustomers.empty());
  auto p = piles(lv);
  ASSERT_EQ(p.size(), 1u);
  EXPECT_EQ(p[0]->coinsPrice, 19);  // Corn and Tomato with the tip
  lv.sp->MoveAllCustomerToOutShop();
  EXPECT_EQ(lv.m->noOfCustomerMissed, 2);
}

TEST(Customer, ADisabledCustomerStartsItsNextVisitAfresh) {
  Level lv(kFlowerShop);
  lv.setRows({{500, {"RFlower", "YFlower", "PFlower"}}});
  lv.start(1);
  ASSERT_TRUE(lv.waitSeated(1));
  CustomerCore* c = lv.seated()[0];
  ov::GameObject* entry = c->threeProduct->child(0);
  entry->localScale = {1.4f, 1.4f, 1};
  EXPECT_TRUE(c->CheckOrderInCustomerWishBox(lv.item("RFlower")));
  c->gameOverMove();
  ASSERT_TRUE(lv.app.runUntil([&] { return !c->gameObject()->activeSelf(); }, 60 * 20));
  EXPECT_EQ(c->currentFrame, 0);
  EXPECT_FALSE(c->tipsPaid);
  EXPECT_FALSE(c->isServingToCustomer);
  // Shown for a new order, an entry is free again and at its size when it was made.
  lv.sp->assaignProducts(*c, 3);
  c->gameObject()->setActive(true);
  auto* mark = entry->getComponent<CustomerMenuItem>();
  EXPECT_FALSE(mark->isItemServed);
  EXPECT_EQ(entry->localScale, mark->startScale);
}

TEST(DropPlane, ADragOverAWantingCustomerEnlargesItsEntryAndADropServesOutsideTheVegShop) {
  struct Case {
    int shop;
    const char* code;
    bool serves;
  };
  for (Case k : {Case{kVegShop, "Tomato", false}, Case{kGrainShop, "WSeeds", true}}) {
    Level lv(k.shop);
    lv.setRows({{500, {"Other", k.code}}, {500, {k.code}}});
    lv.start(2);
    ASSERT_TRUE(lv.waitSeated(1));
    CustomerCore* c = lv.seated()[0];
    auto* plane = c->gameObject()->getComponentInChildren<CustomerDropPlane>();
    ASSERT_NE(plane, nullptr);
    ov::GameObject* entry = c->requiredProducts[1].get();
    ov::Vec3 size = entry->localScale;
    auto* face = c->getComponent<ov::Image>();
    ov::PointerEvent e;
    e.dragging = true;

    e.pointerDrag = lv.item("Nothing");
    plane->onPointerEnter(e);
    EXPECT_FALSE(c->currentZoom);
    e.pointerDrag = lv.item(k.code);
    plane->onPointerEnter(e);
    EXPECT_EQ(c->currentZoom.get(), entry);
    EXPECT_EQ(entry->localScale, size + ov::Vec3(0.4f, 0.4f, 0.4f));
    EXPECT_EQ(face->color, ov::Color::white());
    plane->onPointerExit(e);
    EXPECT_EQ(entry->localScale, size);
    EXPECT_EQ(face->color, ov::Color(0.94f, 0.94f, 0.94f, 1));

    plane->onPointerEnter(e);
    plane->onDrop(e);
    EXPECT_EQ(c->requiredProductsCount, k.serves ? 1 : 2) << k.shop;
    EXPECT_EQ(bool(c->currentZoom), !k.serves) << k.shop;  // a serving drop also ends the highlight
    plane->onPointerExit(e);
    EXPECT_EQ(entry->localScale, size);
  }
}

}  // namespace
