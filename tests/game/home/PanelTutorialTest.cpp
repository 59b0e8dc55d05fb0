// The Animal and Fruit tutorials in their scenes: what each level's start opens and whether the
// customers start at once (first start, a replay with the key kept, Fruit 11 and 13 until their
// button), the trip to the farm at the second item handed over (held until the farm's produce or
// the way back, taught once, at any level while untaught), a hold left with the level, and the
// help customers a panel calls in.
#include <gtest/gtest.h>

#include <string>
#include <tuple>

#include "engine/storage/Prefs.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widgets.h"
#include "game/customers/TutorialCustomers.h"
#include "game/home/PanelTutorialHelp.h"
#include "game/level/LevelManagerCore.h"
#include "game/level/ShopContext.h"
#include "game/persistence/ShopFiles.h"
#include "game/scenes/ShopRegistry.h"
#include "game/shell/FingerTouch.h"
#include "game/shell/PanelsManager.h"
#include "support/ShopScene.h"
#include "support/TestApp.h"

namespace {

using namespace orchava;

struct Shop {
  int number;
  const char* file;
  const char* tripKey;
  const char* tripPanel;
};
constexpr Shop kAnimal{kAnimalShop, "AnimalDB", "EnterToShopAndEnterToFarmHelpCompletedInAnimalShop", "cowFeedingHelp"};
constexpr Shop kFruit{kFruitShop, "FruitDB", "EnterToShopAndEnterToFarmHelpCompletedInFruitShop", "getYourFruitHelp"};

// One app for the test: each entry loads the shop's scene again, the preferences kept.
class PanelLessons : public ::testing::Test {
 protected:
  ovtest::TestApp app;
  LevelManagerCore* m = nullptr;
  PanelTutorialHelp* help = nullptr;

  // The scene at a level, the newest (main) level given; the target strip never starts it.
  void enterAt(const Shop& s, int level, int mainLevel) {
    openShopFile(s.file)->exec("UPDATE CurrentTable SET MainLevel = " + std::to_string(mainLevel) +
                               ", CurrentLevel = " + std::to_string(level));
    app.load(s.number);
    app.frames(2);
    if (ov::GameObject* strip = app.find("TargetCanvas")) strip->setActive(false);
    m = ovtest::shopManager(s.number);
    ASSERT_TRUE(m);
    help = dynamic_cast<PanelTutorialHelp*>(ShopContext::seamsOf(m).unlock);
    ASSERT_TRUE(help) << "the floor binds its tutorial as the unlock schedule";
    ASSERT_EQ(dynamic_cast<PanelTutorialHelp*>(ShopContext::seamsOf(m).tutorial), help)
        << "and as the view switch's tutorial";
    m->lvlReqSeconds = 100000;
  }
  bool held() const { return TutorialRunner::held(m); }
  bool started() const { return bool(m->isGameStarted); }
  ov::GameObject* panel(const std::string& name) {
    auto it = help->panels.find(name);
    return it == help->panels.end() ? nullptr : it->second.get();
  }
  void press(const std::string& panelName, const char* button) {
    ov::GameObject* p = panel(panelName);
    ASSERT_TRUE(p) << panelName;
    ov::GameObject* b = p->find(std::string("Card/Inner/") + button);
    ASSERT_TRUE(b) << panelName << " " << button;
    ASSERT_TRUE(app.tap(b));
    app.frames(2);
  }
  static int pref(const char* key) { return ov::Prefs::getInt(key); }
};

// Each level's start: level 1 starts the customers itself and keeps its keys; a panel level
// opens its panel, keeps its key (Fruit 11 and 13 do not) and waits for the panel's close; with
// the key kept, or on a level without a panel, the level manager starts the customers.
TEST_F(PanelLessons, EachLevelStartOpensItsPanelOnceAndTheCustomersWaitForItsClose) {
  const struct {
    const Shop* shop;
    int level;
    const char* keptBefore;  // a key already set; null: none
    bool result;             // true: the level manager starts the customers
    const char* panel;       // the panel opened; null: none
    const char* key;         // the key set by the start; null: none
    const char* title;       // the flavour panel's title; null: not the flavour panel
  } rows[] = {
      {&kAnimal, 1, nullptr, false, nullptr, "AH01", nullptr},
      {&kAnimal, 1, "AH1", true, nullptr, nullptr, nullptr},
      {&kAnimal, 1, "AH01", true, nullptr, nullptr, nullptr},  // its start done: nothing waits on it
      {&kAnimal, 2, nullptr, false, "milkShakeHelp", "AH2", nullptr},
      {&kAnimal, 2, "AH2", true, nullptr, nullptr, nullptr},  // a replay starts at once
      {&kAnimal, 3, nullptr, true, nullptr, nullptr, nullptr},
      {&kAnimal, 4, nullptr, false, "iceCreamHelp", "AH4", nullptr},
      {&kAnimal, 5, nullptr, false, "flavorHelp", "AH5", "Milk Shake"},
      {&kAnimal, 6, nullptr, false, "eggHelp", "AH6", nullptr},
      {&kAnimal, 7, nullptr, false, "flavorHelp", "AH7", "Milk Shake"},
      {&kAnimal, 9, nullptr, false, "sewingHelp", "AH8", nullptr},
      {&kAnimal, 10, nullptr, false, "flavorHelp", "AH10", "Ice Cream"},
      {&kAnimal, 11, nullptr, false, "fishPondHelp", "AH11", nullptr},
      {&kAnimal, 12, nullptr, false, "fishFryHelp", "AH12", nullptr},
      {&kFruit, 1, nullptr, false, nullptr, "FRH1", nullptr},
      {&kFruit, 1, "FRH1", true, nullptr, nullptr, nullptr},
      {&kFruit, 2, nullptr, false, "saladHelp", "FRH2", nullptr},
      {&kFruit, 5, nullptr, false, "juiceHelp", "FRH5", nullptr},
      {&kFruit, 5, "FRH5", true, nullptr, nullptr, nullptr},
      {&kFruit, 11, nullptr, false, "bbqHelp", nullptr, nullptr},
      {&kFruit, 13, nullptr, false, "ovenHelp", nullptr, nullptr},
      {&kFruit, 13, "FRH13", true, nullptr, nullptr, nullptr},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(std::string(r.shop->file) + " level " + std::to_string(r.level) + (r.keptBefore ? " kept" : ""));
    ov::Prefs::deleteAll();
    if (r.keptBefore) ov::Prefs::setInt(r.keptBefore, 1);
    // The newest level or a replay of it: the panels do not ask.
    enterAt(*r.shop, r.level, r.level + (r.keptBefore ? 1 : 0));
    EXPECT_EQ(help->showUnlockPanel(r.level), r.result);
    EXPECT_EQ(help->openPanel() ? help->openPanel()->name : "", r.panel ? r.panel : "");
    if (r.key) EXPECT_EQ(pref(r.key), 1) << r.key;
    if (r.title) EXPECT_EQ(help->helpFlavorInformation->text, r.title);
    EXPECT_FALSE(held()) << "no level start holds the level";
    if (!r.panel) {
      EXPECT_EQ(started(), r.level == 1 && !r.keptBefore) << "level 1 starts its customers itself";
      continue;
    }
    EXPECT_TRUE(ov::shown(panel(r.panel)));
    EXPECT_FALSE(started()) << "the customers wait for the panel";
    press(r.panel, "OkButton");
    EXPECT_FALSE(ov::shown(panel(r.panel)));
    EXPECT_TRUE(started()) << "the panel's close starts them";
  }
  // Level 1 of the Animal shop keeps both of its keys.
  ov::Prefs::deleteAll();
  enterAt(kAnimal, 1, 1);
  help->showUnlockPanel(1);
  EXPECT_EQ(pref("AH1"), 1);
  EXPECT_EQ(pref("AH01"), 1);
}

// Fruit levels 11 and 13 open their panel on every start until "Got it" is pressed; "Later" (and
// the back key, which stands for it) closes it and starts the customers, and leaves the key unset.
TEST_F(PanelLessons, FruitElevenAndThirteenOpenAgainUntilTheirOwnButton) {
  for (const auto& [level, name, key] : {std::tuple{11, "bbqHelp", "FRH11"}, std::tuple{13, "ovenHelp", "FRH13"}}) {
    SCOPED_TRACE(level);
    enterAt(kFruit, level, level + 2);
    ASSERT_FALSE(help->showUnlockPanel(level));
    press(name, "LaterButton");
    EXPECT_TRUE(started());
    EXPECT_EQ(pref(key), 0);

    enterAt(kFruit, level, level + 2);
    ASSERT_FALSE(help->showUnlockPanel(level)) << "opens again";
    auto* closer = panel(name)->getComponent<PanelCloseButton>();
    ASSERT_TRUE(closer && closer->panelCloseButton);
    EXPECT_EQ(closer->panelCloseButton->gameObject()->name, "LaterButton") << "the back key stands for Later";

    enterAt(kFruit, level, level + 2);
    ASSERT_FALSE(help->showUnlockPanel(level));
    press(name, "OkButton");
    EXPECT_TRUE(started());
    EXPECT_EQ(pref(key), 1);

    enterAt(kFruit, level, level + 2);
    EXPECT_TRUE(help->showUnlockPanel(level)) << "put away for good";
    EXPECT_EQ(help->openPanel(), nullptr);
  }
}

// The trip: in both shops the second item handed over holds the level with the trip's panel, the
// Farm button and its help; the third does nothing more; the farm's produce lets the level go,
// keeps the key and shows the way back; later items and harvests hold nothing. Untaught, the
// trip waits for any level (these shops do not ask for level 1).
TEST_F(PanelLessons, TheSecondItemHandedOverHoldsUntilTheFarmsProduceAndOnlyOnce) {
  for (const Shop* s : {&kAnimal, &kFruit}) {
    for (int level : {1, 3}) {
      SCOPED_TRACE(std::string(s->file) + " level " + std::to_string(level));
      ov::Prefs::deleteAll();
      enterAt(*s, level, level);
      help->showUnlockPanel(level);
      if (help->openPanel()) press(help->openPanel()->name, "OkButton");
      m->startPlaying();
      help->showEnterFarmHelp();
      EXPECT_FALSE(held());
      help->showEnterFarmHelp();
      EXPECT_TRUE(held());
      EXPECT_TRUE(help->isEnterHelpShown());
      EXPECT_TRUE(ov::shown(m->jumpToFarmButton)) << "the hold's way out shows";
      ASSERT_TRUE(help->openPanel());
      EXPECT_EQ(help->openPanel()->name, s->tripPanel);
      help->showEnterFarmHelp();
      press(s->tripPanel, "OkButton");
      EXPECT_TRUE(held()) << "the panel's close leaves the hold to the farm";

      help->showEnterShopHelp();
      EXPECT_FALSE(held());
      EXPECT_EQ(pref(s->tripKey), 1);
      EXPECT_TRUE(ov::shown(help->enterShop.swipePanel) || ov::shown(help->enterShop.tapBackground));
      EXPECT_TRUE(ov::shown(m->jumpToShopButton));

      help->disableEnterFarmHelp();
      help->disableEnterShopHelp();
      help->showEnterFarmHelp();
      help->showEnterShopHelp();
      EXPECT_FALSE(held());
      EXPECT_FALSE(help->isEnterHelpShown()) << "taught once";
    }
  }
}

// The hold's release is always reachable through the view buttons: the Farm button takes the
// player to the farm (the Farm help goes), and the way back lets the level go even with nothing
// harvested, keeping the key.
TEST_F(PanelLessons, TheWayBackFromTheFarmReleasesTheHoldWithoutAHarvest) {
  for (const Shop* s : {&kAnimal, &kFruit}) {
    SCOPED_TRACE(s->file);
    ov::Prefs::deleteAll();
    enterAt(*s, 1, 1);
    help->showUnlockPanel(1);
    help->showEnterFarmHelp();
    help->showEnterFarmHelp();
    press(s->tripPanel, "OkButton");
    ASSERT_TRUE(held());
    ASSERT_TRUE(app.tap(m->jumpToFarmButton.get()));
    app.frames(2);
    EXPECT_FALSE(help->isEnterHelpShown()) << "the Farm help goes on the farm";
    EXPECT_TRUE(held()) << "still held on the farm";
    ASSERT_TRUE(app.tap(m->jumpToShopButton.get()));
    app.frames(2);
    EXPECT_FALSE(held());
    EXPECT_EQ(pref(s->tripKey), 1);
  }
}

// Leaving the level while it is held ends the hold and records nothing: the next load teaches
// the trip again. A taught trip leaves the swipe free on a farm entry, with nothing to lift its
// block again.
TEST_F(PanelLessons, LeavingDuringTheHoldRecordsNothingAndATaughtTripBlocksNoSwipe) {
  for (const Shop* s : {&kAnimal, &kFruit}) {
    SCOPED_TRACE(s->file);
    ov::Prefs::deleteAll();
    enterAt(*s, 1, 1);
    help->showUnlockPanel(1);
    help->showEnterFarmHelp();
    help->showEnterFarmHelp();
    ASSERT_TRUE(held());
    enterAt(*s, 1, 1);
    EXPECT_FALSE(held());
    EXPECT_EQ(pref(s->tripKey), 0);
    help->showUnlockPanel(1);
    help->showEnterFarmHelp();
    help->showEnterFarmHelp();
    EXPECT_TRUE(held()) << "taught again";

    ov::Prefs::setInt(s->tripKey, 1);
    enterAt(*s, 1, 1);
    help->showUnlockPanel(1);
    help->EnterToFirstTimeinFarm(1);
    FingerTouch* touch = ShopContext::touchOf(m);
    ASSERT_TRUE(touch);
    EXPECT_FALSE(touch->isPause);
  }
}

// A panel's call for help customers brings in the spawner's tutorial customers, as many as the
// enter-farm help waits for.
TEST_F(PanelLessons, HelpCustomersComeInAsManyAsTheTripWaitsFor) {
  for (const Shop* s : {&kAnimal, &kFruit}) {
    SCOPED_TRACE(s->file);
    enterAt(*s, 3, 3);
    auto* tc = ovtest::spawnerPart<TutorialCustomers>(s->number);
    ASSERT_TRUE(tc);
    help->playHelpCustomers();
    app.runFor(6);
    EXPECT_EQ(tc->inPlay(), help->showEnterFarmHelpAfterNoOfCustomer);
  }
}

}  // namespace
