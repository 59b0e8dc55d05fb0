// The sewing machine, the fish cutter, the frying pans and the serving plates.
#include "game/stations/AnimalFloorFixture.h"

namespace {

using namespace orchava;
using animalfloortest::AnimalFloor;

class AnimalKitchen : public AnimalFloor {
 protected:
  // An egg from the basket into a pan, chosen in its popup: it is on its way to the pan.
  void eggIntoPan(AnimalShopPan* pan) {
    tap(pan->gameObject());
    ASSERT_TRUE(pan->itemSelectPopUp->activeSelf());
    choose(pan, "Egg");
    EXPECT_FALSE(pan->itemSelectPopUp->activeSelf());
  }
};

TEST_F(AnimalKitchen, TheShirtStateOpensClothPlacesAndAShirtTakes5Seconds) {
  enter(12, "UPDATE Items SET Status = 2 WHERE ItemName = 'Shirt'");
  startLevel();
  SewingMachine* m = sewing();
  ASSERT_EQ(m->noOfFreePlaces, (std::vector<bool>{false, false, true})) << "places 0 and 1 take wool, 2 stays taken";
  // A second tap after the first one's window, before the wool lands.
  tap(m->gameObject());
  app->runFor(0.25);
  EXPECT_TRUE(m->isMachineActive) << "wool is on its way";
  tap(m->gameObject());
  EXPECT_EQ(toasts, std::vector<std::string>{"Wait for some time now machien is busy"});
  ASSERT_GE(gameTimeUntil([&] { return m->isRunning; }), 0);
  EXPECT_EQ(hub->basket("Wool")->count, 1);
  tapAlone(m->gameObject());
  EXPECT_EQ(toasts.back(), "Wait for some time now machien is busy") << "busy while it sews";
  ov::GameObject* cloth = m->totalCloths[0].get();
  paused(300);
  EXPECT_NEAR(gameTimeUntil([&] { return cloth->tag == "Shirt"; }) + 0.3, 5, 0.1);
  EXPECT_FALSE(m->isRunning);
  EXPECT_EQ(picture(cloth), "Shirts0");
  EXPECT_TRUE(item(cloth)->takesTaps());

  // The second place sews the next; with both taken the machine says so.
  tapAlone(m->gameObject());
  app->runFor(6);
  EXPECT_EQ(m->totalCloths[1]->tag, "Shirt");
  tapAlone(m->gameObject());
  EXPECT_EQ(toasts.back(), "Table Places are filled..");

  // A served shirt frees its place and pays the shirt's price.
  auto* c = customer({"Shirt"});
  tapAlone(cloth);
  app->runFor(1);
  EXPECT_EQ(c->bill, prices->shirtPrice);
  EXPECT_FALSE(m->noOfFreePlaces[0]);
}

// The station's bar counts the sewing down: shown from the start, half full halfway through
// the 5 s, gone with the shirt.
TEST_F(AnimalKitchen, TheSewingMachineShowsItsCountdownWhileItSews) {
  enter(12, "UPDATE Items SET Status = 2 WHERE ItemName = 'Shirt'");
  startLevel();
  SewingMachine* m = sewing();
  ov::GameObject* bar = m->countdownBar.get();
  ASSERT_TRUE(bar);
  EXPECT_FALSE(bar->activeInHierarchy()) << "idle";
  tapAlone(m->gameObject());
  ASSERT_GE(gameTimeUntil([&] { return m->isRunning; }), 0);
  app->frames(150);  // 2.5 s of the 5
  ASSERT_TRUE(bar->activeInHierarchy());
  EXPECT_NEAR(bar->child(1)->getComponent<ov::Image>()->fillAmount, 0.5f, 0.05f);
  ASSERT_GE(gameTimeUntil([&] { return !m->isRunning; }), 0);
  EXPECT_FALSE(bar->activeInHierarchy()) << "the shirt is made";
}

TEST_F(AnimalKitchen, TheCutterCutsOneFishAtATimeWhileItsAnimationPlays) {
  enter(12, "UPDATE Items SET Status = 2 WHERE ItemName = 'FishFry'");
  startLevel();
  FishCutter* m = cutter();
  ASSERT_EQ(m->noOfFreePlaces, (std::vector<bool>{false, false, true}));
  // A second tap while the fish flies sends no second fish.
  tap(m->gameObject());
  app->runFor(0.25);
  tap(m->gameObject());
  EXPECT_EQ(toasts, std::vector<std::string>{"Wait for some time now machine is busy"});
  EXPECT_EQ(hub->basket("Fish")->count, 1);
  ASSERT_GE(gameTimeUntil([&] { return m->isRunning; }), 0);
  EXPECT_FALSE(m->Knife->activeSelf());
  ov::GameObject* place = m->totalCuttingFishes[0].get();
  EXPECT_NEAR(gameTimeUntil([&] { return place->tag == "CFish"; }), 1.5, 0.1) << "as long as the cutting animation";
  EXPECT_TRUE(m->Knife->activeSelf());
  EXPECT_FALSE(m->isMachineActive);
  EXPECT_EQ(picture(place), "CuttingFish");
  EXPECT_EQ(m->totalCuttingFishes[1]->tag, ServableItem::kUntagged);
  tapAlone(m->gameObject());
  app->runFor(2.5);
  EXPECT_EQ(m->totalCuttingFishes[1]->tag, "CFish");
  tapAlone(m->gameObject());
  EXPECT_EQ(toasts.back(), "Table place is filled");
  EXPECT_EQ(hub->basket("Fish")->count, 0);
}

TEST_F(AnimalKitchen, AnOmeletteIsReady10SecondsAfterItsStartAndBurns10SecondsLater) {
  enter();
  startLevel();
  AnimalShopPan* p = pan();
  AnimalItemDrag* food = p->item();
  eggIntoPan(p);
  // A second choice while the egg flies is not taken. The pan's own guard is called: no tap
  // reaches it, since a tap on a busy pan opens no popup.
  app->runFor(0.3);
  p->getItem("Egg");
  EXPECT_EQ(hub->basket("Eggs")->count, 1);
  ASSERT_GE(gameTimeUntil([&] { return food->startTime; }), 0) << "the start animation's event starts it";
  EXPECT_EQ(food->gameObject()->tag, "Omlet");
  EXPECT_EQ(picture(food->spriteImage->gameObject()), "Omlet");
  EXPECT_TRUE(food->PrepareOmletOrFishFryTimer->activeSelf());
  EXPECT_FALSE(p->takesTaps());
  paused(300);
  EXPECT_NEAR(gameTimeUntil([&] { return food->takesTaps(); }), 10, 0.05);
  EXPECT_EQ(picture(food->spriteImage->gameObject()), "FOmlet");
  EXPECT_TRUE(food->OmletOrFishFryBurnTimer->activeSelf());
  EXPECT_NEAR(gameTimeUntil([&] { return food->isBurnTimerPulsing(); }), 5, 0.05) << "it pulses halfway";
  EXPECT_NEAR(gameTimeUntil([&] { return food->gameObject()->tag == "DOmlet"; }), 5, 0.05);
  EXPECT_EQ(picture(food->spriteImage->gameObject()), "DOmlet");
  EXPECT_FALSE(food->isBurnTimerPulsing());

  // A tap on the burnt omelette dumps it: egg + 5 off the coins, never below 0.
  m->gainedCoins = prices->eggPrice + 5 + 3;
  tap(food->gameObject());
  land();
  EXPECT_EQ(score(), 3);
  EXPECT_TRUE(p->isEmpty);
  EXPECT_TRUE(p->takesTaps());
  EXPECT_EQ(food->gameObject()->tag, ServableItem::kUntagged);
  EXPECT_EQ(m->animalDustbin->child(0)->getComponent<ov::Text>()->text, "-" + std::to_string(prices->eggPrice + 5));
}

TEST_F(AnimalKitchen, ACookedItemGoesToAPlateOrSaysThePlatesAreFullAndBurnsOn) {
  enter();
  startLevel();
  AnimalShopPan* p = pan();
  AnimalItemDrag* food = p->item();
  AnimalPlates* plate = servingPlate();
  ASSERT_TRUE(plate->isUnlocked);
  // The only plate is reserved: a ready omelette has nowhere to go.
  eggIntoPan(p);
  ASSERT_GE(gameTimeUntil([&] { return food->takesTaps(); }), 0);
  plate->gameObject()->name = "Freeze";
  tapAlone(food->gameObject());
  EXPECT_EQ(toasts, std::vector<std::string>{"Plates are full.."});
  EXPECT_TRUE(food->takesTaps());
  EXPECT_FALSE(food->OmletOrFishFryBurnTimer->activeSelf()) << "its timer hidden";
  EXPECT_GE(gameTimeUntil([&] { return food->gameObject()->tag == "DOmlet"; }), 0) << "it burns on";
  tap(food->gameObject());
  land();
  ASSERT_TRUE(p->isEmpty) << "the burnt one went to the bin";

  // With the plate free: the omelette flies there, becomes a plated omelette and frees its pan.
  plate->resetPlate();
  EXPECT_EQ(plate->gameObject()->name, "Plate");
  eggIntoPan(p);
  ASSERT_GE(gameTimeUntil([&] { return food->takesTaps(); }), 0);
  tap(food->gameObject());
  EXPECT_EQ(plate->gameObject()->name, "Freeze") << "reserved from the tap";
  land();
  EXPECT_TRUE(p->isEmpty);
  ov::GameObject* plated = plate->plate.get();
  EXPECT_EQ(plated->tag, "POmlet");
  EXPECT_EQ(picture(plated), "PlateOmlet");
  EXPECT_EQ(plate->gameObject()->name, "Freeze") << "the plate keeps its mark while it holds the item";
  auto* c = customer({"POmlet"});
  tapAlone(plated);
  app->runFor(1);
  EXPECT_EQ(c->bill, prices->eggPrice + 5);
  EXPECT_TRUE(plate->isEmpty);
  EXPECT_EQ(plate->gameObject()->name, "Plate");
  EXPECT_EQ(picture(plated), "EmptyPlate");
}

TEST_F(AnimalKitchen, AFriedFishComesFromACutFishAndIsPaidAsFishPlus5) {
  enter();
  startLevel();
  AnimalShopPan* p = pan();
  tap(p->gameObject());
  choose(p, "Fish");
  EXPECT_EQ(toasts, std::vector<std::string>{"Cutted fishes are empty"});
  tapAlone(cutter()->gameObject());
  ov::GameObject* cut = cutter()->totalCuttingFishes[0].get();
  ASSERT_GE(gameTimeUntil([&] { return cut->tag == "CFish"; }), 0);
  app->runFor(0.3);
  tap(p->gameObject());
  choose(p, "Fish");
  AnimalItemDrag* food = p->item();
  ASSERT_GE(gameTimeUntil([&] { return food->gameObject()->tag == "FFish"; }), 0);
  EXPECT_FALSE(cutter()->noOfFreePlaces[0]) << "the cut fish's place is free again";
  EXPECT_TRUE(p->takesTaps()) << "a pan frying fish still takes taps";
  EXPECT_NEAR(gameTimeUntil([&] { return food->takesTaps(); }), 10, 0.05);
  EXPECT_EQ(picture(food->spriteImage->gameObject()), "FFish");
  tap(food->gameObject());
  land();
  EXPECT_TRUE(p->isEmpty);
  ov::GameObject* plated = servingPlate()->plate.get();
  EXPECT_EQ(plated->tag, "PFish");
  auto* c = customer({"PFish"});
  tapAlone(plated);
  app->runFor(1);
  EXPECT_EQ(c->bill, prices->fishPrice + 5);
}

}  // namespace
