// The instant upgrade in a running Veg level over the shipped file: the table lock's tap, the
// popup's offer and pause, the purchase as one unit with the plate opened at once, a buy acting
// once per offer, the timed close of its own offer only, short funds and the two-step machine.
#include <sstream>

#include "../level/LevelTestSupport.h"

#include "engine/storage/Prefs.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widgets.h"
#include "game/home/veg/UnlockTable.h"
#include "game/level/InstantUpgrade.h"
#include "game/persistence/ShopFiles.h"
#include "game/persistence/Wallet.h"
#include "game/shell/GameEvents.h"
#include "game/stations/veg/MachineController.h"
#include "game/stations/veg/ProductPlacing.h"

namespace {

using namespace orchava;
using leveltest::ShopLevel;

// A purchase leaves its popup up for this long before the timed close; tests wait this many
// frames, or one more, to be past it.
constexpr int kFramesToClose = 36;  // 0.6 s at 60 frames a second

// Reads through a connection of its own, so it sees what the level has really written to the file.
// A query without a row gives -1, which no expected state, count or cost here equals.
int fileInt(const std::string& sql) {
  auto db = openShopFile("FarmingDB");
  auto st = db->prepare(sql);
  return st.step() ? st.getInt(0) : -1;
}

// A running Veg level with the helpers the tests share. The level member is built first with the
// file's setup in its callback; only then can the constructor's body find the component and set
// the table's first step to 500 coins and 5 gems.
struct VegLevel {
  ShopLevel level;
  InstantUpgrade* instant = nullptr;
  explicit VegLevel(int mainLevel, const std::string& setup = "")
      : level(kVegShop, 60, 50, [mainLevel, setup] {
          auto db = openShopFile("FarmingDB");
          db->exec("UPDATE MainTable SET Levels=" + std::to_string(mainLevel));
          // The extra SQL runs after the main level is set, and it may hold several statements
          // separated by semicolons.
          if (!setup.empty()) db->exec(setup);
          // The level-3 lesson is over.
          ov::Prefs::setInt("isLevel3HelpShowingCompleted", 1);
        }) {
    instant = level.m->gameObject()->getComponent<InstantUpgrade>();
    // Costs after the load, whose data rewrite sets the shipped ones.
    openShopFile("FarmingDB")->exec("UPDATE UpgradeItemsDetails SET Coins=500,Gems=5 WHERE ItemName='TPlacing' AND Status=0");
  }
  // For prices other than the table's. Call it on a finished VegLevel: prices put in the setup
  // text would be overwritten by the load.
  void costs(const std::string& sql) { openShopFile("FarmingDB")->exec(sql); }
  bool paused() const { return level.m->isGamePaused; }
  static void setWallet(int coins, int gems) {
    Wallet::setTotal(Currency::Coins, coins);
    Wallet::setTotal(Currency::Gems, gems);
  }
  static std::pair<int, int> wallet() { return {Wallet::total(Currency::Coins), Wallet::total(Currency::Gems)}; }
  // The search starts at the shop floor, so a "Lock3" elsewhere in the app is not picked up by
  // mistake. The number is the plate's, counted from 1.
  ov::GameObject* lock(int plate) { return level.app.find("ShopFloor")->findDeep("Lock" + std::to_string(plate)); }
};

TEST(InstantUpgrade, AtMainLevelTwoTheTableLockOnlyToasts) {
  VegLevel v(2);
  ASSERT_TRUE(v.instant);
  v.level.runStrip();
  v.instant->instantUnlock("TPlacing");
  EXPECT_FALSE(v.instant->isOpen());
  EXPECT_FALSE(v.paused());
  // Without a GameEvents instance the expected text is compared with itself, so the toast is
  // checked only where there is something to hold it.
  EXPECT_EQ(GameEvents::instance ? GameEvents::instance->toastString : "Unlocks at level 3", "Unlocks at level 3");
}

TEST(InstantUpgrade, ATableStepBoughtInTheLevelOpensThePlateAtOnceAndChargesOnce) {
  VegLevel v(3);
  ASSERT_TRUE(v.instant);
  v.level.runStrip();
  // Exactly the price, 500 and 5: equality must be enough, and a second charge would have nothing
  // to take.
  VegLevel::setWallet(500, 5);
  // Taken before the purchase, to show afterwards that the Veg file's Coins column has not moved
  // although the wallet went to 0.
  int copyCoins = fileInt("SELECT Coins FROM MainTable");
  ASSERT_TRUE(v.lock(3));
  ASSERT_TRUE(ov::shown(v.lock(3)));
  // The target strip's panel fades away before the floor takes taps.
  v.level.app.runUntil([&] { return !ov::shown(v.level.m->targetPopUpPanel.get()); }, 2000);
  ASSERT_TRUE(v.level.app.tap(v.lock(3)));
  v.level.app.frames(1);
  UnlockTable* unlock = v.level.app.component<UnlockTable>("UnlockTable");
  ASSERT_TRUE(unlock);
  EXPECT_EQ(unlock->Lock3UnlockHelp, "") << "the offer spends the tapped lock's mark";
  ASSERT_TRUE(v.instant->isOpen());
  EXPECT_TRUE(v.paused());
  EXPECT_EQ(v.instant->instantReqCoins->text, "500");
  EXPECT_EQ(v.instant->instantReqGems->text, "5");
  EXPECT_EQ(v.instant->instantUpdateItemName->text, "Table");

  EXPECT_TRUE(v.instant->instantUpdate());
  EXPECT_FALSE(v.instant->instantUpdate()) << "a second press on the same offer finds it done";
  EXPECT_EQ(VegLevel::wallet(), std::pair(0, 0));
  EXPECT_EQ(fileInt("SELECT State FROM ShopUpdate WHERE Name='TPlacing'"), 1);
  EXPECT_EQ(fileInt("SELECT NoUnlocked FROM Unlock WHERE ItemName='Table'"), 3);
  EXPECT_EQ(fileInt("SELECT Coins FROM MainTable"), copyCoins) << "the level writes no copy of the wallet";
  EXPECT_FALSE(ov::shown(v.lock(3))) << "the plate opens at once";
  EXPECT_TRUE(ov::shown(v.lock(4)));
  ProductPlacing* hub = v.level.app.component<ProductPlacing>("ProductPlacing");
  ASSERT_TRUE(hub);
  // Index 2 is the third plate. The flags read the other way round from their name: false means
  // the place is free, true that it is in use.
  EXPECT_FALSE(hub->noOfFreePlacePositions.at(2)) << "and takes items";
  // The pause ends with the purchase itself, while the popup still shows its done mark until the
  // timed close.
  EXPECT_FALSE(v.paused());
  EXPECT_TRUE(ov::shown(v.instant->instantDone.get()));
  // The offered list is read again: the table's next step.
  const auto& names = v.level.m->updateNames;
  auto at = std::find(names.begin(), names.end(), "TPlacing");
  ASSERT_NE(at, names.end());
  // updateNames and updateState run in parallel, so the position of the name gives the position of
  // its state.
  EXPECT_EQ(v.level.m->updateState.at(std::size_t(at - names.begin())), 1);
  EXPECT_EQ(std::count(names.begin(), names.end(), "TPlacing"), 1) << "emptied before it is read again";
  v.level.app.frames(kFramesToClose + 1);
  EXPECT_FALSE(v.instant->isOpen());
}

TEST(InstantUpgrade, ThePurchasesTimedCloseLeavesAnOfferOpenedMeanwhile) {
  VegLevel v(3);
  v.level.runStrip();
  VegLevel::setWallet(5000, 50);
  v.instant->instantUnlock("TPlacing");
  ASSERT_TRUE(v.instant->instantUpdate());
  // The first close is due at frame 36. The second offer opens at frame 10 and is watched for 36
  // more, up to frame 46, so the first close falls due while it is up.
  v.level.app.frames(10);
  v.instant->instantUnlock("TPlacing");  // the next step, before the first close is due
  ASSERT_TRUE(v.instant->isOpen());
  v.level.app.frames(kFramesToClose);
  EXPECT_TRUE(v.instant->isOpen()) << "the earlier purchase's close is not this offer's";
  EXPECT_TRUE(v.paused());
  v.instant->closeInstantUpdate();
  EXPECT_FALSE(v.instant->isOpen());
  EXPECT_FALSE(v.paused());
}

TEST(InstantUpgrade, ShortFundsChargeNothingAndKeepTheOfferAndThePause) {
  VegLevel v(3);
  v.level.runStrip();
  // One gem short, one coin short, then nothing at all, against a price of 500 and 5.
  for (auto [coins, gems] : {std::pair{500, 4}, std::pair{499, 5}, std::pair{0, 0}}) {
    SCOPED_TRACE(std::to_string(coins) + "/" + std::to_string(gems));
    VegLevel::setWallet(coins, gems);
    v.instant->instantUnlock("TPlacing");
    EXPECT_FALSE(v.instant->instantUpdate());
    EXPECT_EQ(VegLevel::wallet(), std::pair(coins, gems));
    EXPECT_EQ(fileInt("SELECT State FROM ShopUpdate WHERE Name='TPlacing'"), 0);
    EXPECT_TRUE(v.instant->isOpen());
    EXPECT_TRUE(v.paused());
    // Ends this offer and its pause, so the next pair of funds meets a freshly opened one.
    v.instant->closeInstantUpdate();
  }
}

// From status 0 the offer covers two steps: 200 + 300 = 500 coins and 2 + 3 = 5 gems. The wallet
// holds just that, and both the machine's status and the item's state go from 0 to 2.
TEST(InstantUpgrade, AVegMachineNotYetWorkingIsBoughtToItsSecondStepAtBothRowsCost) {
  VegLevel v(3, "UPDATE Machines SET Status=0 WHERE MachineName='JMachine';"
                "UPDATE ShopUpdate SET State=0,Unlock=1 WHERE Name='Mixer'");
  v.costs("UPDATE UpgradeItemsDetails SET Coins=200,Gems=2 WHERE ItemName='Mixer' AND Status=0;"
          "UPDATE UpgradeItemsDetails SET Coins=300,Gems=3 WHERE ItemName='Mixer' AND Status=1");
  v.level.runStrip();
  VegLevel::setWallet(500, 5);
  v.instant->instantUnlock("Mixer");
  ASSERT_TRUE(v.instant->isOpen());
  EXPECT_EQ(v.instant->instantReqCoins->text, "500");
  EXPECT_EQ(v.instant->instantReqGems->text, "5");
  EXPECT_TRUE(v.instant->instantUpdate());
  EXPECT_EQ(VegLevel::wallet(), std::pair(0, 0));
  EXPECT_EQ(fileInt("SELECT Status FROM Machines WHERE MachineName='JMachine'"), 2);
  EXPECT_EQ(fileInt("SELECT State FROM ShopUpdate WHERE Name='Mixer'"), 2);
}

// The machines as the floor holds them: statuses, times, capacities, free slots, locks, the
// pictures and the corn peeler in use.
std::string machinesOf(ovtest::TestApp& app) {
  // Turns the machines into text, so that two levels can be compared in one expectation and a
  // mismatch prints both sides.
  auto* mc = app.component<MachineController>("MachineController");
  if (!mc) return "no machines";
  // One digit per slot, where 1 is a slot in use or still locked and 0 a free one.
  auto flags = [](const std::vector<bool>& f) {
    std::string s;
    for (bool b : f) s += b ? '1' : '0';
    return s;
  };
  // A null entry counts as hidden and gives 0, so the string keeps one digit per list entry.
  auto shown = [](const std::vector<ov::Ref<ov::GameObject>>& v) {
    std::string s;
    for (auto& g : v) s += g && g->activeSelf() ? '1' : '0';
    return s;
  };
  // Compares pictures by sprite name; an object that is null, has no image or has no sprite gives
  // "-".
  auto look = [](const ov::Ref<ov::GameObject>& g) {
    auto* img = g ? g->getComponent<ov::Image>() : nullptr;
    return img && img->sprite ? img->sprite->name : std::string("-");
  };
  std::ostringstream out;
  // The numbers are joined without separators within a group: the text is meant for comparing, not
  // for reading values back.
  out << mc->jMachineStatus << mc->fMachineStatus << mc->cMachineStatus << mc->cPMachineStatus << ' '
      << mc->juiceMixerPreparingTime << mc->friesPreparingTime << mc->popCornPreparingTime << mc->cornBowlPreparingTime
      << ' ' << mc->juiceMixerCapacity << mc->fMachineCapacity << mc->cMachineCapacity << mc->cPMachineCapacity << '\n'
      << flags(mc->freeJuiceGlasses) << ' ' << shown(mc->juiceGlassLocks) << ' ' << look(mc->jMachine) << '\n'
      << flags(mc->freeFries) << ' ' << shown(mc->ffriesLocks) << ' ' << look(mc->fMachine) << '\n'
      << flags(mc->freeCornBowls) << ' ' << shown(mc->cBowlLocks) << ' ' << look(mc->cPMachine) << ' '
      << shown(mc->cpMachines) << '\n';
  return out.str();
}

// Buys a step in a running level, then loads a second level whose file already holds the new
// status. The two descriptions must agree, which catches a field that only one of the two paths
// sets.
TEST(InstantUpgrade, AMachineStepBoughtInTheLevelLeavesTheMachineAsALoadAtItsNewStatus) {
  struct Case {
    const char* code;
    const char* row;
    int from, to;  // the corn peeler from 0 goes two steps at once
  };
  for (const Case c : {Case{"Mixer", "JMachine", 1, 2}, Case{"FMachine", "FMachine", 2, 3}, Case{"CPMachine", "CPMachine", 0, 2}}) {
    SCOPED_TRACE(c.code);
    // Machines and ShopUpdate get the same status, as a real purchase leaves them. The lambda
    // holds c by reference and is used only within this round of the loop.
    auto rows = [&c](int status) {
      return "UPDATE Machines SET Status=" + std::to_string(status) + ",Unlock=1 WHERE MachineName='" + c.row +
             "';UPDATE ShopUpdate SET State=" + std::to_string(status) + ",Unlock=1 WHERE Name='" + c.code + "'";
    };
    std::string live, loaded;
    {
      // Each level lives in a block of its own, so the first is gone before the second is built
      // over the shop's file.
      VegLevel v(20, rows(c.from));
      v.level.runStrip();
      VegLevel::setWallet(100000, 1000);
      v.instant->instantUnlock(c.code);
      ASSERT_TRUE(v.instant->isOpen());
      ASSERT_TRUE(v.instant->instantUpdate());
      EXPECT_EQ(fileInt(std::string("SELECT Status FROM Machines WHERE MachineName='") + c.row + "'"), c.to);
      // Forty frames are past the 36 of the timed close, so the popup no longer plays a part; the
      // loaded level below runs the same number.
      v.level.app.frames(40);
      live = machinesOf(v.level.app);
    }
    {
      VegLevel v(20, rows(c.to));
      v.level.runStrip();
      v.level.app.frames(40);
      loaded = machinesOf(v.level.app);
    }
    EXPECT_EQ(live, loaded);
  }
}

// A live step must not reset the slots as a fresh load would: slot 0 is in use and stays so, slot
// 1 stays free, and slot 2 goes from locked to free.
TEST(InstantUpgrade, ALiveMixerStepOpensOnlyTheLockedSlotAndKeepsAGlassInUse) {
  VegLevel v(20, "UPDATE Machines SET Status=1,Unlock=1 WHERE MachineName='JMachine';"
                 "UPDATE ShopUpdate SET State=1,Unlock=1 WHERE Name='Mixer'");
  v.level.runStrip();
  VegLevel::setWallet(100000, 1000);
  auto* mc = v.level.app.component<MachineController>("MachineController");
  ASSERT_TRUE(mc);
  // Slots 0 to 2 are read by index below, so a shorter list has to stop the test here.
  ASSERT_GE(mc->freeJuiceGlasses.size(), 3u);
  // Capacities 2 then 3: the first glass holds a juice when the step is bought.
  mc->freeJuiceGlasses[0] = true;
  v.instant->instantUnlock("Mixer");
  ASSERT_TRUE(v.instant->instantUpdate());
  EXPECT_TRUE(mc->freeJuiceGlasses[0]) << "a glass in use keeps its juice";
  EXPECT_FALSE(mc->freeJuiceGlasses[1]);
  EXPECT_FALSE(mc->freeJuiceGlasses[2]) << "the third glass opens at once";
  EXPECT_FALSE(ov::shown(mc->juiceGlassLocks[2].get()));
  EXPECT_EQ(mc->juiceMixerCapacity, 3);
  EXPECT_EQ(mc->jMachineStatus, 2) << "the mixer's status follows, as a load sets it";
}

}  // namespace
