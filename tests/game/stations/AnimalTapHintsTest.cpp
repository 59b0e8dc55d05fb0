// The Animal idle tap hint for its made items and totals: the ice-cream and milkshake totals at
// the machine that can take the next one (asked quietly: a full machine toasts nothing), a shirt
// at its cloth place or the sewing machines, and the fish total by what is wanted more.
#include "game/stations/AnimalFloorFixture.h"
#include "game/stations/TapHintsSupport.h"
#include "game/stations/animal/AnimalCooking.h"

namespace {

using namespace orchava;
using taphintstest::shownHints;

class AnimalTapHints : public animalfloortest::AnimalFloor {
 protected:
  TapHints* hints = nullptr;
  void enterRunning() {
    enter();
    startLevel();
    hints = m->getComponent<TapHints>();
    ASSERT_TRUE(hints);
  }
};

TEST_F(AnimalTapHints, TheIceCreamTotalPointsAtTheMachineOrItsFlavourAndAFullOneSaysNothing) {
  enterRunning();
  IceMachine* ice = this->ice();
  ASSERT_TRUE(ov::shown(ice->gameObject()));
  struct Case {
    const char* name;
    std::vector<bool> taken;
    bool milk, running;
    const char* shown;
  };
  const Case cases[] = {
      {"a free cup", {false, true, true}, false, false, "IceCreamMachineIdleTapHint"},
      {"milk inside wants its flavour", {false, true, true}, true, false, "IceCreamFlavorIdleTapHint"},
      {"making one", {false, true, true}, false, true, ""},
      {"every cup taken", {true, true, true}, false, false, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ice->noOfFreePlaces = c.taken;
    ice->isHaveMilk = c.milk;
    ice->isRunning = c.running;
    for (int cycle = 0; cycle < 3; ++cycle) hints->ShowTapHelp("TotalIceCream");
    EXPECT_EQ(shownHints(*hints), c.shown);
  }
  EXPECT_TRUE(toasts.empty()) << "the idle hint never tells the player the cups are full";
}

TEST_F(AnimalTapHints, TheMilkshakeTotalShowsTheFlavourForAWaitingGlassAndTheMachineWithRoom) {
  enterRunning();
  MilkShakeMachine* shake = milkShake();
  hints->ShowTapHelp("TotalMilk");
  EXPECT_EQ(shownHints(*hints), "MilkShakeMachineIdleTapHint");
  shake->milkGlass.push_back(shake->emptyGlass[0]);
  hints->ShowTapHelp("TotalMilk");
  EXPECT_EQ(shownHints(*hints), "MilkShakeMachineIdleTapHint MilkShakeFlavorIdleTapHint");
  shake->isMachineActive = true;
  hints->ShowTapHelp("TotalMilk");
  EXPECT_EQ(shownHints(*hints), "MilkShakeFlavorIdleTapHint");
  shake->milkGlass.clear();
  shake->isMachineActive = false;
}

TEST_F(AnimalTapHints, AShirtPointsAtTheFinishedOneElseTheSewingMachine) {
  enterRunning();
  ov::GameObject* sewing = machines->returnSewingMahine();
  ASSERT_TRUE(sewing && ov::shown(sewing));
  auto* m = sewing->getComponent<SewingMachine>();
  hints->ShowTapHelp("Shirt");
  EXPECT_NE(shownHints(*hints).find("SewingMachine"), std::string::npos) << shownHints(*hints);
  ov::GameObject* cloth = m->totalCloths[0].get();
  cloth->tag = "Shirt";
  hints->ShowTapHelp("Shirt");
  EXPECT_EQ(shownHints(*hints), hints->hintOf(cloth) ? hints->hintOf(cloth)->name : "a cloth place's hint");
  cloth->tag = ServableItem::kUntagged;
}

// More raw fish wanted than fried: the fish on a plate or in its tray; else the cutter that
// starts the next fried fish.
TEST_F(AnimalTapHints, TheFishTotalFollowsWhatIsWantedMore) {
  enterRunning();
  customer({"Fish", "PFish"});
  customer({"Fish"});
  hub->basket("Fish")->count = 2;
  hints->ShowTapHelp("TotalFish");
  EXPECT_EQ(shownHints(*hints), "FishTrayIdleTapHint");

  customer({"PFish"});
  customer({"PFish"});
  hints->ShowTapHelp("TotalFish");
  EXPECT_EQ(shownHints(*hints), "FishcutterIdleTapHint") << "no fish cut or fried yet";
}

}  // namespace
