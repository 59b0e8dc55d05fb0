// The later shops' unlock schedules: the rows each first clear writes, and the appliers that
// turn the rows into stations when the scene starts.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Widgets.h"
#include "game/Game.h"
#include "game/home/LaterShopUnlock.h"
#include "game/persistence/LaterShopDBMS.h"
#include "game/persistence/ShopFiles.h"
#include "game/scenes/ShopRegistry.h"
#include "game/level/LevelEndSupport.h"
#include "support/TestApp.h"

namespace {

using namespace orchava;

const char* fileOf(int shop) { return endtest::fileOf(shop); }

// Opens the shop's file, runs one statement and closes it again, so the scene loaded next does not
// meet a handle still held by the test.
void exec(int shop, const std::string& sql) {
  auto db = openShopFile(fileOf(shop));
  db->exec(sql);
  db->close();
}

int number(int shop, const std::string& sql) { return endtest::fileInt(fileOf(shop), sql); }

// Everything a schedule may write, as one text, to see that nothing changed.
std::string unlockRows(int shop) {
  // Two calls are compared as whole strings, so both must read the same columns in the same order.
  // The queries carry no ORDER BY, and the comparison rests on the tables giving their rows back
  // in the same sequence.
  auto db = openShopFile(fileOf(shop));
  std::string out;
  const LaterShopRow& row = laterShopRow(shop);
  // The || operator joins a row's columns into one text, so getText(0) below reads the whole row
  // whatever the shop's columns are.
  std::vector<std::string> queries = {"SELECT Name||State||Status FROM ShopUpdate",
                                      std::string("SELECT ") + row.plotNameColumn + "||Id||Unlock FROM " + row.plotTable};
  // The Animal query leaves Status out of ShopUpdate; for that shop Status is read from Items
  // instead, next to Unlock.
  if (shop == kAnimalShop) queries[0] = "SELECT Name||State FROM ShopUpdate";
  if (shop == kAnimalShop) queries.push_back("SELECT ItemName||Status||Unlock FROM Items");
  if (shop == kAnimalShop || shop == kFruitShop) queries.push_back("SELECT ItemName||NoOfUnlocked FROM Unlock");
  for (const std::string& q : queries) {
    auto st = db->prepare(q);
    while (st.step()) out += st.getText(0) + ";";
  }
  return out;
}

// A later shop scene at a stored main level, its schedule and database manager at hand.
struct ShopScene {
  // Constructed before the constructor's body runs, so the app is already in place when the body
  // writes the shop's file. The two pointers below refer to components of its scene and must not
  // be used after it is gone.
  ovtest::TestApp app;
  LaterShopUnlock* unlock = nullptr;
  LaterShopDBMS* db = nullptr;
  // The order matters: the levels are stored before the scene loads, and beforeStart runs once the
  // scene's objects exist but before their first frame. A scene without the schedule leaves unlock
  // null and skips the hook, which is why the tests assert unlock before using it.
  ShopScene(int shop, int mainLevel, const std::function<void(LaterShopUnlock&)>& beforeStart = nullptr) {
    exec(shop, "UPDATE CurrentTable SET MainLevel=" + std::to_string(mainLevel) + ",CurrentLevel=" +
                   std::to_string(mainLevel));
    app.load(shop);
    // The component's name comes from the shop's registry row, so one struct serves every later
    // shop.
    unlock = app.component<LaterShopUnlock>(orchava::scenes::shopRow(shop).unlockName);
    db = app.component<LaterShopDBMS>("DatabaseManager");
    if (unlock && beforeStart) beforeStart(*unlock);
    app.frames(1);
  }
};

// Calls levelCompleted directly, without playing the level or passing the level-end screen, so
// only the schedule's own writes are measured.
TEST(LaterShopSchedule, AFirstClearWritesItsLevelsRowsAndALevelWithoutOpeningsNothing) {
  struct Case {
    int shop, level;
    std::vector<std::pair<std::string, int>> expect;  // a query and the value it gives after the clear
    const char* before = nullptr;                     // a stored value the write replaces
  };
  const Case cases[] = {
      {kGrainShop, 2,
       {{"SELECT Status FROM ShopUpdate WHERE Name='BMachine'", 1},
        {"SELECT Status FROM ShopUpdate WHERE Name='BreadPlate'", 1},
        {"SELECT State FROM ShopUpdate WHERE Name='BMachine'", 1}}},
      {kFlowerShop, 15,
       {{"SELECT Status FROM ShopUpdate WHERE Name='FlowerVaseBokeh'", 1},
        {"SELECT State FROM ShopUpdate WHERE Name='FlowerVaseBokehPlace'", 1}}},
      {kAnimalShop, 8,
       {{"SELECT Unlock FROM Animals WHERE AnimalName='Sheep' AND Id=0", 1},
        {"SELECT Unlock FROM Items WHERE ItemName='Sewing'", 1},
        {"SELECT NoOfUnlocked FROM Unlock WHERE ItemName='Baskets'", 3}}},
      {kFruitShop, 7,
       {{"SELECT Unlock FROM Trees WHERE TreeName='Grape' AND Id=0", 1},
        {"SELECT State FROM ShopUpdate WHERE Name='GrapesTree'", 2}}},
      // The basket counts are absolute: 6 whatever was stored.
      {kFruitShop, 19,
       {{"SELECT NoOfUnlocked FROM Unlock WHERE ItemName='Baskets'", 6},
        {"SELECT Unlock FROM Trees WHERE TreeName='Berrys' AND Id=0", 1},
        {"SELECT State FROM ShopUpdate WHERE Name='BerrysTree'", 2}},
       "UPDATE Unlock SET NoOfUnlocked=9 WHERE ItemName='Baskets'"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.shop) + " level " + std::to_string(c.level));
    ShopScene s(c.shop, c.level);
    ASSERT_TRUE(s.unlock);
    // Runs after the scene's first frame and just before the clear, so the clear itself has to
    // replace the value. For the Fruit shop at level 19 the stored 9 must become 6, which rules
    // out both adding to the count and keeping the larger one.
    if (c.before) exec(c.shop, c.before);
    s.unlock->levelCompleted(c.level);
    for (const auto& [query, value] : c.expect) EXPECT_EQ(number(c.shop, query), value) << query;
  }
  // Only the first element names std::pair; the list's type is deduced from it and the other
  // braces convert to it.
  for (auto [shop, level] : {std::pair{kGrainShop, 3}, {kAnimalShop, 2}, {kFlowerShop, 40}, {kFruitShop, 5}}) {
    ShopScene s(shop, level);
    // Taken after the scene's first frame, so anything the start itself writes is not counted
    // against the clear.
    std::string rows = unlockRows(shop);
    s.unlock->levelCompleted(level);
    EXPECT_EQ(unlockRows(shop), rows) << shop << " level " << level;
  }
}

// The first clear goes through the level-end screen; a replay of the same level writes nothing.
TEST(LaterShopSchedule, TheLevelEndScreenWritesTheScheduleAtAFirstClearOnly) {
  struct Case {
    int shop, level;
    std::vector<std::pair<std::string, int>> expect;
  };
  const Case cases[] = {
      {kGrainShop, 4,
       {{"SELECT Unlock FROM Grains WHERE GrainName='SSeeds' AND Id=0", 1},
        {"SELECT Status FROM ShopUpdate WHERE Name='SSeeds'", 1},
        {"SELECT State FROM ShopUpdate WHERE Name='TableBaskets'", 1}}},
      {kAnimalShop, 5,
       {{"SELECT Unlock FROM Animals WHERE AnimalName='Hen' AND Id=0", 1},
        {"SELECT NoOfUnlocked FROM Unlock WHERE ItemName='Baskets'", 2},
        {"SELECT NoOfUnlocked FROM Unlock WHERE ItemName='Pans'", 1},
        {"SELECT NoOfUnlocked FROM Unlock WHERE ItemName='Plates'", 1}}},
  };
  for (const Case& c : cases) {
    for (bool replay : {false, true}) {
      SCOPED_TRACE(std::to_string(c.shop) + (replay ? " replay" : " first clear"));
      endtest::EndLevel lv(c.shop, c.level);
      // Puts the stored main level one ahead of the level played: for Grain level 4 the main level
      // is 5, so the level counts as cleared before.
      if (replay) lv.enter(c.level + 1, c.level);
      // Read after the replay's enter, so the comparison covers only what finishing the level
      // does.
      std::string before = unlockRows(c.shop);
      lv.m->noOfCustomerMissed = 1;
      lv.timeUp(60);
      lv.decision->checkGameOver();
      lv.runToPanel();
      // Holds for both runs: at Grain level 4 the first clear moves the main level from 4 to 5,
      // and the replay leaves it at 5 rather than raising it to 6.
      EXPECT_EQ(endtest::storedMainLevel(c.shop), c.level + 1);
      if (replay) {
        EXPECT_EQ(unlockRows(c.shop), before);
        // The expected rows belong to the first clear; a replay is judged only by nothing having
        // changed.
        continue;
      }
      for (const auto& [query, value] : c.expect) EXPECT_EQ(number(c.shop, query), value) << query;
    }
  }
}

// Hidden objects for one of the controller's groups.
std::vector<ov::Ref<ov::GameObject>> hiddenGroup(const std::string& name, int n, bool withChild = false) {
  // Everything starts hidden, so an object found shown later was turned on by the applier. The
  // optional child is hidden by its own flag as well, and showing its parent alone does not set
  // that flag.
  std::vector<ov::Ref<ov::GameObject>> out;
  for (int i = 0; i < n; ++i) {
    ov::GameObject* go = ov::GameObject::create(name + std::to_string(i));
    if (withChild) ov::GameObject::create("Inside", go)->setActive(false);
    go->setActive(false);
    out.push_back(go);
  }
  return out;
}

std::vector<bool> shownOf(const std::vector<ov::Ref<ov::GameObject>>& group) {
  std::vector<bool> out;
  // Reads each object's own flag, not whether its parents are shown too.
  for (const auto& g : group) out.push_back(g->activeSelf());
  return out;
}

TEST(LaterShopAppliers, PlatesBasketsAndVariantsOpenByTheirStoredStates) {
  // The scene is empty and no frame is run, so the appliers act only when the test calls them and
  // only on the groups it hands over.
  ovtest::TestApp app([](ov::Engine& e) { e.registerScene(0, "Empty", [](ov::Scene&) {}); });
  app.load(0);
  auto* grain = ov::GameObject::create("GrainUnlock")->addComponent<GrainUnlock>();
  auto* flower = ov::GameObject::create("FlowerUnlock")->addComponent<FlowerUnlock>();
  // The casts give both list elements the one base type. Both shops get identical calls, so any
  // difference in the results comes from their own appliers.
  for (LaterShopUnlock* u : {static_cast<LaterShopUnlock*>(grain), static_cast<LaterShopUnlock*>(flower)}) {
    u->objects["tablePlates"] = hiddenGroup("Plate", 4);
    u->objects["totalNoOfBaskets"] = hiddenGroup("Basket", 4, true);
    u->assaignTableValues("TPlacing", 2);
    u->assaignTableValues("TableBaskets", 1);
  }
  // The same stored 2 means different counts: Grain shows as many plates as the state, 2, while
  // Flower shows one more, 3. freePlates follows the number shown in each.
  EXPECT_EQ(shownOf(grain->objects["tablePlates"]), (std::vector<bool>{true, true, false, false}));
  EXPECT_EQ(shownOf(flower->objects["tablePlates"]), (std::vector<bool>{true, true, true, false}));
  EXPECT_EQ(grain->states["freePlates"], 2);
  EXPECT_EQ(flower->states["freePlates"], 3);
  for (LaterShopUnlock* u : {static_cast<LaterShopUnlock*>(grain), static_cast<LaterShopUnlock*>(flower)}) {
    const auto& baskets = u->objects["totalNoOfBaskets"];
    // Baskets show one more than the state in both shops: state 1 opens the baskets at 0 and 1.
    EXPECT_EQ(shownOf(baskets), (std::vector<bool>{true, true, false, false}));
    EXPECT_TRUE(baskets[0]->child(0)->activeSelf()) << "a shown basket shows its stock";
  }

  // A state the scene has no objects for opens what there is and says so.
  int warnings = ov::Debug::warningCount;
  // A machine's group holds variants of which one is shown, unlike plates, which add up. State 5
  // is beyond the three objects, so the last one is shown, yet the stored state stays 5 and is not
  // cut down. The 9 for four plates below shows all four, and each of the two calls adds one
  // warning.
  grain->objects["sMachine"] = hiddenGroup("OilPress", 3);
  grain->assaignTableValues("SMachine", 5);
  EXPECT_EQ(shownOf(grain->objects["sMachine"]), (std::vector<bool>{false, false, true}));
  EXPECT_EQ(grain->states["SMachine"], 5);
  grain->assaignTableValues("TPlacing", 9);
  EXPECT_EQ(shownOf(grain->objects["tablePlates"]), (std::vector<bool>{true, true, true, true}));
  EXPECT_EQ(ov::Debug::warningCount, warnings + 2);

  // A group the scene does not have is skipped; an unknown row does nothing.
  grain->assaignTableValues("BMachine", 1);
  grain->assaignTableValues("NoSuchRow", 3);
  // The state is recorded even though there was no group to show. The unknown name is looked up
  // with count, since reading it through [] on a standard map would add the key.
  EXPECT_EQ(grain->states["BMachine"], 1);
  EXPECT_EQ(grain->states.count("NoSuchRow"), 0u);

  auto* fruit = ov::GameObject::create("FruitUnlock")->addComponent<FruitUnlock>();
  fruit->objects["cakeMachineList"] = hiddenGroup("Oven", 3);
  // One variant is already showing, so the applier must also turn the old one off: state 2 hides
  // index 0 and shows index 2.
  fruit->objects["cakeMachineList"][0]->setActive(true);
  fruit->assaignTableValues("CakeMachine", 2);
  EXPECT_EQ(shownOf(fruit->objects["cakeMachineList"]), (std::vector<bool>{false, false, true}));
  fruit->objects["totalNoOfPlaces"] = hiddenGroup("PlateLock", 3);
  // These objects are locks and work the other way round: they start shown and an unlock hides
  // them. A count of 2 removes the first two and leaves the third in place.
  for (auto& lock : fruit->objects["totalNoOfPlaces"]) lock->setActive(true);
  fruit->assaignUnlockValues("Table", 2);
  EXPECT_EQ(shownOf(fruit->objects["totalNoOfPlaces"]), (std::vector<bool>{false, false, true}));
}

// Each half enters its shop repeatedly within one app, because the hints depend on preferences
// that must last from one entry to the next.
TEST(LaterShopAppliers, TheGrainHintShowsOnceAndTheAnimalHintUntilTheStationsFirstUse) {
  // Grain at main level 3 with the bread maker on the floor: the hint shows on the first entry.
  ovtest::TestApp app;
  exec(kGrainShop, "UPDATE ShopUpdate SET Status=1,State=1 WHERE Name='BMachine'");
  std::vector<bool> grainShown;
  for (int entry = 0; entry < 2; ++entry) {
    ov::Ref<ov::GameObject> hint;
    // The level is written again before each load, so every entry starts from the same main level
    // and only the preference can differ.
    exec(kGrainShop, "UPDATE CurrentTable SET MainLevel=3,CurrentLevel=3");
    app.load(kGrainShop);
    LaterShopUnlock* u = app.component<LaterShopUnlock>("GrainUnlock");
    ASSERT_TRUE(u);
    // The hint must be in its group before the first frame, when the scene's start decides whether
    // to show it. Each entry gets a new hidden object, so a shown one cannot be left over from the
    // entry before.
    u->objects["BreadMakeHelp"] = hiddenGroup("BreadMakeHelp", 1);
    hint = u->objects["BreadMakeHelp"][0];
    app.frames(1);
    grainShown.push_back(hint->activeSelf());
  }
  EXPECT_EQ(grainShown, (std::vector<bool>{true, false}));
  EXPECT_EQ(ov::Prefs::getInt("BreadMakeHelp"), 1);

  // Animal at main level 2 with the milkshake machine available: the hint on every entry, until
  // the machine's first start.
  exec(kAnimalShop, "UPDATE Items SET Unlock=1 WHERE ItemName='MilkShake'");
  std::vector<bool> animalShown;
  for (int entry = 0; entry < 4; ++entry) {
    exec(kAnimalShop, "UPDATE CurrentTable SET MainLevel=2,CurrentLevel=2");
    app.load(kAnimalShop);
    LaterShopUnlock* u = app.component<LaterShopUnlock>("AnimalUnlock");
    ASSERT_TRUE(u);
    u->objects["MilkShakeHelp"] = hiddenGroup("MilkShakeHelp", 1);
    ov::Ref<ov::GameObject> hint = u->objects["MilkShakeHelp"][0];
    app.frames(1);
    // Recorded before the taps below, so entry 2 still counts as shown although its hint is hidden
    // a moment later.
    animalShown.push_back(hint->activeSelf());
    if (entry == 1) {
      // A different object from the hint, despite its related name; passing it must neither set
      // the preference nor hide the hint.
      ov::GameObject* machine = ov::GameObject::create("MilkShakeMachine");
      u->SetTapHintShownStatus(machine);
      EXPECT_EQ(ov::Prefs::getInt("MilkShakeHelpShown"), 0) << "a station that is not a hint sets nothing";
      EXPECT_TRUE(hint->activeSelf());
    }
    if (entry == 2) {
      u->SetTapHintShownStatus(hint.get());
      EXPECT_FALSE(hint->activeSelf());
      EXPECT_EQ(ov::Prefs::getInt("MilkShakeHelpShown"), 1);
    }
  }
  // Entries 0 and 1 show the hint, and so does entry 2, which then uses it and stores the
  // preference; entry 3 finds that stored 1 and keeps the hint hidden.
  EXPECT_EQ(animalShown, (std::vector<bool>{true, true, true, false}));
}

}  // namespace
