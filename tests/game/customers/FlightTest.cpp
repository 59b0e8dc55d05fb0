// The later shops' serving flight: the pool of flying pictures, the straight flight to a
// customer (real time) and the arc to a station (game time), the arrival dispatch by the shop's
// station list and the in-process guards, and the one open choice popup.
#include <gtest/gtest.h>

#include "CustomerTestSupport.h"
#include "engine/ui/Canvas.h"
#include "game/level/ServingFlight.h"
#include "support/ShopScene.h"

namespace {

using namespace orchava;
using customertest::Level;

// A station of a given kind that records what it receives, with its in-process guard.
class FakeStation : public ov::Component, public FlightReceiver, public InProcessGuard {
 public:
  explicit FakeStation(const char* kind) : kind_(kind) {}
  std::vector<std::string> received;
  bool inProcess = false;
  int resets = 0;
  const char* receiverKind() const override { return kind_; }
  void receiveFlight(ov::GameObject* product) override { received.push_back(product->name); }
  const char* guardKind() const override { return kind_; }
  bool isItemInProcessing() const override { return inProcess; }
  void ResetItemInProcessing() override {
    ++resets;
    inProcess = false;
  }

 private:
  const char* kind_;
};

ov::GameObject* station(Level& lv, const std::string& name, ov::Vec2 at) {
  ov::GameObject* go = ov::ui::create(name, lv.sp->customerWaitingParent.get());
  go->localPosition = {at.x, at.y, 0};
  return go;
}

TEST(ServingFlight, AnArcToAStationStopsWhilePausedAndHandsOverOnLanding) {
  Level lv(kGrainShop);
  lv.start(0);
  ServingFlight* flight = ovtest::managerPart<ServingFlight>(kGrainShop);
  ASSERT_NE(flight, nullptr);
  std::size_t pool = lv.m->animObjs.size();
  ov::GameObject* item = station(lv, "Bread", {-300, -200});
  auto* itemGuard = item->addComponent<FakeStation>("GrainItemDrag");
  itemGuard->inProcess = true;
  ov::GameObject* target = station(lv, "Machine", {300, -200});
  auto* oil = target->addComponent<FakeStation>("OilMachine");
  auto* maker = target->addComponent<FakeStation>("BreadMaker");  // earlier in the Grain list
  ASSERT_TRUE(flight->makeMoveAnimation(flight->nextImage(), ov::Sprites::white(), item, target));
  EXPECT_EQ(lv.m->animObjs.size(), pool - 1);

  lv.app.runFor(0.1);
  ov::Time::timeScale = 0;
  lv.app.frames(60);
  ov::Time::timeScale = 1;
  EXPECT_TRUE(maker->received.empty());
  lv.app.runFor(0.3);
  EXPECT_EQ(maker->received, std::vector<std::string>{"Bread"});
  EXPECT_TRUE(oil->received.empty());
  EXPECT_EQ(lv.m->animObjs.size(), pool);  // the picture is back, at the end of the pool
  EXPECT_FALSE(itemGuard->inProcess);
  EXPECT_EQ(oil->resets, 1);  // Grain clears its guards whatever they say
}

TEST(ServingFlight, AnimalGuardsAreClearedOnlyWhileSetAndAnUnknownTargetGetsNothing) {
  Level lv(kAnimalShop);
  lv.start(0);
  ServingFlight* flight = ovtest::managerPart<ServingFlight>(kAnimalShop);
  ov::GameObject* item = station(lv, "Plate", {0, 0});
  auto* plate = item->addComponent<FakeStation>("AnimalPlates");
  ov::GameObject* target = station(lv, "Nothing", {100, 0});
  auto* stranger = target->addComponent<FakeStation>("OilMachine");
  flight->acceptOrder(target, item);
  EXPECT_TRUE(stranger->received.empty());
  EXPECT_EQ(plate->resets, 0);
  plate->inProcess = true;
  flight->acceptOrder(target, item);
  EXPECT_EQ(plate->resets, 1);
}

// A customer of another shop on the target is nobody to hand to: the target's station takes it.
TEST(ServingFlight, ACustomerOfAnotherShopIsPassedOverForTheTargetsStation) {
  Level lv(kGrainShop);
  lv.start(0);
  ServingFlight* flight = ovtest::managerPart<ServingFlight>(kGrainShop);
  ov::GameObject* item = station(lv, "Bread", {0, 0});
  ov::GameObject* target = station(lv, "Machine", {100, 0});
  addCustomer(target, kFruitShop);
  auto* oil = target->addComponent<FakeStation>("OilMachine");
  flight->acceptOrder(target, item);
  EXPECT_EQ(oil->received, std::vector<std::string>{"Bread"});
}

TEST(ServingFlight, AFlightToAReservingCustomerLandsInRealTimeThroughAPause) {
  Level lv(kFruitShop);
  lv.setRows({{500, {"Apple", "Mango"}}, {500, {"Apple"}}});
  lv.start(2);
  ASSERT_TRUE(lv.waitSeated(1));
  CustomerCore* c = lv.seated()[0];
  ov::GameObject* apple = station(lv, "AppleItem", {-400, -300});
  apple->tag = "Apple";
  ASSERT_TRUE(c->checkPreOrder(apple));
  ServingFlight* flight = ovtest::managerPart<ServingFlight>(kFruitShop);
  ASSERT_TRUE(flight->makeMoveAnimation(flight->nextImage(), ov::Sprites::white(), apple, c->gameObject()));
  ov::Time::timeScale = 0;
  lv.app.frames(25);
  ov::Time::timeScale = 1;
  EXPECT_EQ(Level::wants(c), std::vector<std::string>{"Mango"});
}

TEST(ServingFlight, AnEmptyPoolGrowsInsteadOfFailing) {
  Level lv(kFlowerShop);
  lv.start(0);
  lv.m->animObjs.clear();
  ServingFlight* flight = ovtest::managerPart<ServingFlight>(kFlowerShop);
  ov::GameObject* from = station(lv, "Bouquet", {0, 0});
  ov::GameObject* to = station(lv, "Vase", {200, 0});
  auto* vase = to->addComponent<FakeStation>("FlowerVaseBokeh");
  for (int i = 0; i < 3; ++i) ASSERT_TRUE(flight->makeMoveAnimation(nullptr, ov::Sprites::white(), from, to));
  EXPECT_GE(lv.m->animObjs.size(), 1u);
  lv.app.runFor(0.5);
  EXPECT_EQ(vase->received.size(), 3u);
}

TEST(ServingFlight, OneChoicePopupIsOpenAtATime) {
  Level lv(kFruitShop);
  ServingFlight* flight = ovtest::managerPart<ServingFlight>(kFruitShop);
  ov::GameObject* a = station(lv, "PopupA", {});
  ov::GameObject* b = station(lv, "PopupB", {});
  flight->enableSelectPopup(a);
  flight->enableSelectPopup(b);
  EXPECT_FALSE(a->activeSelf());
  EXPECT_TRUE(b->activeSelf());
  flight->destroyHandObject();  // nothing in hand: nothing happens
  flight->disableSelectPopup();
  EXPECT_FALSE(b->activeSelf());
}

}  // namespace
