// The Veg unlock schedule: the saved counts applied at scene start, the in-level table upgrade,
// and the writes of a level's first clear (none on a replay).
#include "game/stations/VegFloorFixture.h"
#include "game/level/ShopContext.h"

namespace {

using namespace orchava;

class VegUnlockSchedule : public vegfloortest::VegFloor {
 protected:
  int machineUnlock(const std::string& name) {
    return intAt("SELECT Unlock FROM Machines WHERE MachineName='" + name + "'");
  }
  int baskets() { return intAt("SELECT NoUnlocked FROM Unlock WHERE ItemName='Baskets'"); }
  void resetRows() {
    exec("UPDATE Machines SET Unlock=0");
    exec("UPDATE Unlock SET NoUnlocked=1 WHERE ItemName='Baskets'");
  }
};

// The writes of each level's first clear, with the scene started at 1 basket.
TEST_F(VegUnlockSchedule, AFirstClearWritesThatLevelsOpenings) {
  enter();
  ASSERT_EQ(unlock->currentUnlockValue("Baskets"), 1);
  struct Case {
    int level;
    const char* machine;  // "" for none
    int baskets;
  };
  const Case cases[] = {{1, "JMachine", 1},  {2, "", 1},  {3, "", 2},  {4, "FMachine", 1}, {5, "", 1},
                        {6, "", 2},          {7, "CPMachine", 1}, {8, "", 1}, {9, "CMachine", 1}, {10, "", 1},
                        {11, "", 2},         {12, "", 1}, {13, "", 1}, {14, "", 2}, {15, "", 1},
                        {16, "", 1},         {17, "", 2}, {18, "", 1}, {25, "", 1}, {40, "", 1}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.level);
    resetRows();
    db->mainLevel = k.level;
    EXPECT_TRUE(unlock->firstClear(k.level));
    for (const char* name : {"JMachine", "FMachine", "CMachine", "CPMachine"})
      EXPECT_EQ(machineUnlock(name), std::string(name) == k.machine ? 1 : 0) << name;
    EXPECT_EQ(baskets(), k.baskets);
  }
}

TEST_F(VegUnlockSchedule, AReplayedLevelWritesNothing) {
  enter();
  resetRows();
  db->mainLevel = 18;
  for (int level = 1; level <= 17; ++level) EXPECT_FALSE(unlock->firstClear(level)) << level;
  for (const char* name : {"JMachine", "FMachine", "CMachine", "CPMachine"}) EXPECT_EQ(machineUnlock(name), 0);
  EXPECT_EQ(baskets(), 1);
}

// The schedule's writes show on the next load of the scene, not in the running one.
TEST_F(VegUnlockSchedule, TheNewMachineAndBasketShowOnTheNextLoad) {
  enter();
  db->mainLevel = 1;
  unlock->firstClear(1);
  db->mainLevel = 3;
  unlock->firstClear(3);
  EXPECT_FALSE(mc->fullJMachine->activeSelf());
  EXPECT_FALSE(basketOf("Potato")->activeSelf());
  enter();
  EXPECT_TRUE(mc->fullJMachine->activeSelf());
  EXPECT_TRUE(basketOf("Potato")->activeSelf());
  EXPECT_FALSE(basketOf("Corn")->activeSelf());
  EXPECT_EQ(mc->freeJuiceGlasses, (std::vector<bool>{false, true, true}));
}

TEST_F(VegUnlockSchedule, CountsOpenBasketsAndTheirSeedPopupAndPlates) {
  enter();
  std::vector<ov::GameObject*> popups;
  unlock->totalSeedsPopups.clear();  // the test's own popups in place of the farm's
  for (int i = 0; i < 6; ++i) {
    popups.push_back(ov::GameObject::create("SeedsPopup" + std::to_string(i + 1)));
    unlock->totalSeedsPopups.push_back(popups.back());
  }
  unlock->UnlockItemsBydatabase("Baskets", 3);
  for (int i = 0; i < 6; ++i) EXPECT_EQ(unlock->allBaskets[std::size_t(i)]->activeSelf(), i < 3) << i;
  EXPECT_FALSE(popups[0]->activeSelf());
  EXPECT_FALSE(popups[1]->activeSelf());
  EXPECT_TRUE(popups[2]->activeSelf());

  unlock->UnlockItemsBydatabase("Table", 99);  // more than the shop has: all six open
  EXPECT_EQ(hub->noOfFreePlacePositions, std::vector<bool>(6, false));
  for (auto& lock : unlock->allLockImages) EXPECT_FALSE(lock->activeSelf());
  EXPECT_EQ(plate(5)->getComponent<ov::Image>()->spriteName(), "Plate");
}

// A table upgrade with 3 plates open and a new count of 4 opens only the fourth.
TEST_F(VegUnlockSchedule, AnInLevelTableUpgradeOpensOnlyTheStillLockedPlates) {
  exec("UPDATE Unlock SET NoUnlocked=3 WHERE ItemName='Table'");
  enter();
  tapBasket("Tomato");
  ASSERT_TRUE(hub->noOfFreePlacePositions[0]);
  unlock->instantUnlockTable(4);
  EXPECT_EQ(hub->noOfFreePlacePositions, (std::vector<bool>{true, false, false, false, true, true}));
  EXPECT_EQ(plate(0)->tag, "Tomato");
  EXPECT_FALSE(unlock->allLockImages[3]->activeSelf());
  EXPECT_TRUE(unlock->allLockImages[4]->activeSelf());
}

// The steps the customers and stations open and close reach the tutorial steps the table is
// given (its named null until the Veg tutorial is built), through the scene's coin help too.
TEST_F(VegUnlockSchedule, TheHelpStepsGoToTheTutorialsSteps) {
  enter();
  struct Steps final : VegTutorialSteps {
    std::vector<std::string> seen;
    void enableHelpIcon(int level, ov::Vec3, ov::Vec3, const std::string&, const std::string& id) override {
      seen.push_back("open " + id + " " + std::to_string(level));
    }
    void disabelIcon(int level, const std::string& id) override { seen.push_back("close " + id + " " + std::to_string(level)); }
    void showEnterFarmHelp() override { seen.push_back("enter farm"); }
  } steps;
  VegTutorialSteps* before = unlock->steps;
  ASSERT_NE(before, nullptr);
  unlock->steps = &steps;
  CoinsHelp& coins = use(ShopContext::seamsOf(unlock).coinsHelp);
  coins.enableHelpIcon(1, {}, {}, "Don't forget to Collect your Coins", "Coins Collect Help");
  coins.disabelIcon(1, "Disable coins Help");
  unlock->showEnterFarmHelp();
  unlock->steps = before;
  EXPECT_EQ(steps.seen,
            (std::vector<std::string>{"open Coins Collect Help 1", "close Disable coins Help 1", "enter farm"}));
}

}  // namespace
