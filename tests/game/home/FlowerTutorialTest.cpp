// The Flower tutorials on the shop floor: what each level's start shows and whether the customers
// start at once; each held step of the lessons played to its release by the station that closes
// it; the plate's step holds only for a first customer with two items; the greeting card's
// lesson waits for a customer who wants a card; the level-1 trip to the farm is taught once.
#include <memory>
#include <string>

#include "engine/storage/Prefs.h"
#include "engine/ui/UI.h"
#include "game/customers/CustomerSpawner.h"
#include "game/customers/Customer.h"
#include "game/home/flower/FlowerTutorialHelp.h"
#include "game/home/flower/FlowerTutorialScript.h"
#include "game/level/ShopContext.h"
#include "game/level/flower/FlowerShopGameManager.h"
#include "game/persistence/ShopFiles.h"
#include "game/stations/flower/BoquetMaking.h"
#include "game/stations/flower/FlowerParts.h"
#include "game/stations/flower/FlowerProductController.h"
#include "game/stations/LaterFloorFixture.h"

namespace {

using namespace orchava;
namespace ft = flowertutorial;
using StandInCustomer = laterfloortest::StandInCustomer;

class FlowerLessons : public laterfloortest::LaterFloor<FlowerShopGameManager, FlowerProductController,
                                                        std::unique_ptr<ovtest::TestApp>> {
 protected:
  FlowerLessons() : LaterFloor("FlowerDB", StandInCustomer::Match::byName) {}
  void TearDown() override { app.reset(); }

  FlowerTutorialHelp* help = nullptr;
  BoquetMaking* maker = nullptr;

  // The scene at a level, the newest (main) level given, every station open.
  void enterAt(int level, int mainLevel) {
    app = std::make_unique<ovtest::TestApp>();
    {
      auto db = openShopFile("FlowerDB");
      db->exec("UPDATE CurrentTable SET MainLevel = " + std::to_string(mainLevel) +
               ", CurrentLevel = " + std::to_string(level));
      db->exec("UPDATE ShopUpdate SET Status = 1");
      db->exec("UPDATE ShopUpdate SET State = 3 WHERE Name = 'TableBaskets'");
    }
    app->load(kFlowerShop);
    app->frames(1);
    m = app->component<FlowerShopGameManager>("GameManager");
    ASSERT_TRUE(m);
    help = dynamic_cast<FlowerTutorialHelp*>(ShopContext::seamsOf(m).unlock);
    ASSERT_TRUE(help) << "the Flower floor binds its tutorial as the unlock schedule";
    hub = flowerParts(m).hub.get();
    maker = flowerParts(m).maker.get();
    ASSERT_EQ(hub->flowerUnlock.get(), static_cast<FlowerHelps*>(help)) << "and as its stations' helps";
    holdFloor();
    app->frames(2);
    m->lvlReqSeconds = 100000;
  }
  bool held() { return TutorialRunner::held(m); }
  bool lit(ft::Light l) { return help->lit(l); }
  std::string pointerText() { return help->helpText ? help->helpText->text : ""; }
  ov::GameObject* roseBasket() { return hub->basket("RFlower")->tray.get(); }
  ov::GameObject* slot1() { return maker->slots.front().get(); }
  // Runs until the level is held (or not), at most `seconds`.
  bool untilHeld(bool want, double seconds = 30) {
    return app->runUntil([&] { return held() == want; }, int(seconds * 60));
  }
  void tapWhenTappable(ov::GameObject* go) {
    ASSERT_TRUE(app->runUntil([go] { return go->activeInHierarchy(); }, 20 * 60)) << go->name << " shows";
    tap(go);
    app->runFor(0.5);
  }
  // A stand-in who wants `wants`, seated in the floor's layer of seated customers.
  StandInCustomer* seated(std::vector<std::string> wants) {
    StandInCustomer* c = customer(std::move(wants));
    if (CustomerSpawner* sp = ShopContext::of(m)->spawner.get())
      if (ov::GameObject* layer = sp->customerWaitingParent.get()) {
        c->gameObject()->setParent(layer, true);
        c->gameObject()->setAsFirstSibling();
      }
    help->isCustomerOnSeat = true;
    return c;
  }
};

TEST_F(FlowerLessons, EachLevelStartShowsItsLessonAndStartsTheCustomersAsItsRuleSays) {
  const struct {
    int level, mainLevel;
    bool keyKept;       // the level's completion key is 1
    bool result;        // true: the level manager starts the customers
    ft::Light light;    // lit at the start
    bool started;       // the tutorial started the customers itself
  } rows[] = {
      {1, 1, false, false, ft::Light::abq1, true},
      {1, 1, true, true, ft::Light::none, false},
      {1, 4, false, true, ft::Light::none, false},  // a replay shows nothing
      {2, 2, false, true, ft::Light::none, false},
      {3, 3, false, true, ft::Light::paperBunch, false},
      {3, 3, true, true, ft::Light::none, false},
      {3, 5, false, true, ft::Light::none, false},
      {9, 9, false, true, ft::Light::basketBouquet, false},
      // The card's lesson waits for a customer who wants a card.
      {12, 12, false, true, ft::Light::none, false},
      {16, 16, false, true, ft::Light::none, false},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(std::to_string(r.level) + " of " + std::to_string(r.mainLevel) + (r.keyKept ? ", key kept" : ""));
    enterAt(r.level, r.mainLevel);
    if (const ft::Lesson* l = ft::lesson(r.level)) ov::Prefs::setInt(l->key, r.keyKept ? 1 : 0);
    EXPECT_EQ(help->showUnlockPanel(r.level), r.result);
    for (int l = 1; l < ft::kLightCount; ++l)
      EXPECT_EQ(lit(ft::Light(l)), ft::Light(l) == r.light) << ft::kLightNames[l];
    EXPECT_EQ(ov::shown(help->helpIcon), r.light != ft::Light::none);
    EXPECT_EQ(ov::shown(help->helpVeil), r.light != ft::Light::none);
    EXPECT_EQ(help->isAnyHelpShowing(), r.light != ft::Light::none) << "the lesson holds other taps back";
    EXPECT_EQ(bool(m->isGameStarted), r.started);
    EXPECT_FALSE(held()) << "no level start holds before a customer sits";
    // The first lesson hides the view buttons: the trip brings them back when due.
    EXPECT_EQ(ov::shown(m->jumpToFarmButton), r.light != ft::Light::abq1);
  }
}

// A step asks once per load, on the newest level only, and not after its lesson's key.
TEST_F(FlowerLessons, AStationsStepShowsOnlyOnTheNewestLevelAndBeforeItsLessonsKey) {
  const struct {
    int level, mainLevel;
    bool keyKept;
    const char* id;
    bool shown;
  } rows[] = {
      {3, 3, false, "Select Flower Help", true},  {3, 3, true, "Select Flower Help", false},
      {16, 16, false, "Flower Vase Flower Help", true}, {16, 18, false, "Flower Vase Flower Help", false},
      {1, 1, true, "Item Drag Help", false},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.id + std::string(" at ") + std::to_string(r.level));
    enterAt(r.level, r.mainLevel);
    if (const ft::Lesson* l = ft::lesson(r.level)) ov::Prefs::setInt(l->key, r.keyKept ? 1 : 0);
    help->showUnlockPanel(r.level);
    EXPECT_EQ(help->enableHelpIcon(r.level, r.id), r.shown);
    EXPECT_FALSE(help->enableHelpIcon(r.level, r.id)) << "once per load";
  }
}

// Level 1 with its own customers: the first seated holds the bouquet's step until a maker slot is
// tapped; the second seated holds the rose basket's step, the rose on the plate moves the light
// to the plate, and its serve lets the level go and keeps the lesson's key.
TEST_F(FlowerLessons, TheFirstLessonHoldsAtEachSeatUntilItsStationIsTapped) {
  enterAt(1, 1);
  ASSERT_FALSE(help->showUnlockPanel(1));
  maker->startMachine();
  ASSERT_TRUE(untilHeld(true)) << "the first customer seated";
  EXPECT_TRUE(lit(ft::Light::abq1));
  tapWhenTappable(slot1());
  EXPECT_FALSE(held());
  EXPECT_FALSE(lit(ft::Light::abq1));

  ASSERT_TRUE(untilHeld(true)) << "the second customer seated";
  EXPECT_TRUE(lit(ft::Light::roseBasket));
  EXPECT_EQ(pointerText(), "Tap Here..!!");
  tap(roseBasket());
  app->runFor(0.5);
  EXPECT_FALSE(lit(ft::Light::roseBasket));
  EXPECT_TRUE(lit(ft::Light::plate1));
  EXPECT_TRUE(held()) << "until the plate is served";
  tap(hub->totalPlates.front().get());
  app->runFor(1);
  EXPECT_FALSE(held());
  EXPECT_FALSE(help->isAnyHelpShowing());
  EXPECT_FALSE(ov::shown(help->helpVeil));
  EXPECT_EQ(ov::Prefs::getInt("isLevel1HelpShowingCompletedInFlowerShop"), 1);
}

// A step closed before any customer sat (the slot tapped early, the lesson ended) holds nothing
// at the next seat: nothing would let it go.
TEST_F(FlowerLessons, AStepClosedBeforeItsCustomerSatHoldsNothing) {
  const struct {
    int level;
    const char* close;
  } rows[] = {{1, "Disable ABq1 Help"}, {3, "Deselect Flower Help"}, {9, "Deselect Basket Flower Help"}};
  for (const auto& r : rows) {
    SCOPED_TRACE(r.close);
    enterAt(r.level, r.level);
    help->showUnlockPanel(r.level);
    ASSERT_TRUE(help->isAnyHelpShowing());
    help->disabelIcon(r.level, r.close);
    seated({"RFlower"});
    app->frames(2);
    // Level 1's next seat opens the rose basket's step, whose own hold the basket lets go.
    EXPECT_EQ(held(), lit(ft::Light::roseBasket));
    EXPECT_EQ(held(), r.level == 1);
  }
}

// The plate's step waits for a seated customer and holds only when the first of them has two
// items to wait for.
TEST_F(FlowerLessons, ThePlatesStepHoldsOnlyForAFirstCustomerWithTwoItems) {
  const struct {
    const char* what;
    int items;  // the first seated customer's order
    bool held;
  } rows[] = {{"one item", 1, false}, {"two items", 2, true}};
  for (const auto& r : rows) {
    SCOPED_TRACE(r.what);
    enterAt(1, 1);
    help->showUnlockPanel(1);
    maker->startMachine();
    ASSERT_TRUE(untilHeld(true));
    tapWhenTappable(slot1());
    ASSERT_FALSE(held());
    ov::GameObject* layer = ShopContext::of(m)->spawner->customerWaitingParent.get();
    ASSERT_TRUE(layer && layer->childCount() > 0) << "the first customer is seated";
    auto* first = layer->child(0)->getComponent<CustomerCore>();
    ASSERT_TRUE(first);
    first->requiredProductsCount = r.items;
    ASSERT_TRUE(help->enableHelpIcon(1, "Item Drag Help"));
    EXPECT_TRUE(lit(ft::Light::plate1));
    help->isCustomerOnSeat = true;
    app->frames(2);
    EXPECT_EQ(held(), r.held);
  }
}

// Levels 3 and 9: the held lesson goes from the paper bunch or basket group to the new bouquet,
// then to the rose in its flower choice; the choice lets the level go, closes the choice and
// keeps the key.
TEST_F(FlowerLessons, TheBouquetLessonsEndAtTheFlowerChoice) {
  const struct {
    int level;
    ft::Light light;
    const char* key;
  } rows[] = {{3, ft::Light::paperBunch, "isLevel3HelpShowingCompletedInFlowerShop"},
              {9, ft::Light::basketBouquet, "isLevel9HelpShowingCompletedInFlowerShop"}};
  for (const auto& r : rows) {
    SCOPED_TRACE(r.level);
    enterAt(r.level, r.level);
    ASSERT_TRUE(help->showUnlockPanel(r.level));
    m->enableCustomers();
    ASSERT_TRUE(untilHeld(true)) << "a customer seated";
    tap(r.level == 3 ? hub->bokehPapers.get() : hub->basketBokehGrop.get());
    app->runFor(0.5);
    EXPECT_FALSE(lit(r.light));
    EXPECT_TRUE(lit(ft::Light::roseSelect));
    ov::GameObject* popup = m->selectPopup.get();
    ASSERT_TRUE(ov::shown(popup)) << "the new bouquet's flower choice";
    ov::GameObject* rose = popup->find("RFlowerButton");
    ASSERT_TRUE(rose);
    EXPECT_TRUE(rose->getComponent<ov::Button>()->interactable) << "the rose is the lesson's choice";
    ov::GameObject* roseLight = help->lights[std::size_t(ft::Light::roseSelect)].get();
    EXPECT_NEAR(roseLight->position().x, rose->position().x, 0.01) << "lit where the rose is";
    EXPECT_FALSE(popup->child(0)->getComponent<ov::Button>()->interactable) << "its close waits";
    EXPECT_TRUE(held());
    tap(rose);
    app->runFor(0.5);
    EXPECT_FALSE(held());
    EXPECT_FALSE(lit(ft::Light::roseSelect));
    EXPECT_FALSE(ov::shown(popup));
    EXPECT_FALSE(help->isAnyHelpShowing());
    EXPECT_EQ(ov::Prefs::getInt(r.key), 1);
  }
}

// Level 12: only a card served ends the lesson, so it opens and holds at a seated customer who
// wants a card, never at one who does not (that hold would have no way out).
TEST_F(FlowerLessons, TheCardLessonOpensOnlyAtACustomerWhoWantsACard) {
  enterAt(12, 12);
  ASSERT_TRUE(help->showUnlockPanel(12));
  seated({"PBBokeh"});
  app->frames(2);
  EXPECT_FALSE(held());
  EXPECT_FALSE(lit(ft::Light::giftTray));
  EXPECT_FALSE(help->isAnyHelpShowing()) << "the bouquets stay open to serve";
  StandInCustomer* wantsCard = seated({"GCard"});
  app->frames(2);
  EXPECT_TRUE(held());
  EXPECT_TRUE(lit(ft::Light::giftTray));
  EXPECT_TRUE(help->isAnyHelpShowing());
  ov::GameObject* card = help->giftCardTray->find("GCard");
  ASSERT_TRUE(card);
  tap(card);
  app->runFor(1);
  EXPECT_FALSE(wantsCard->reserved.empty()) << "the card went to its customer";
  EXPECT_FALSE(held());
  EXPECT_FALSE(lit(ft::Light::giftTray));
  EXPECT_EQ(ov::Prefs::getInt("isLevel12HelpShowingCompletedInFlowerShop"), 1);
}

// The trip to the farm: the second rose handed over brings the Farm button back and holds the
// level with the Farm help up, the third does nothing more; the harvest lets the level go, keeps
// the key and shows the Shop button. With the key kept, or on a replay, nothing holds; leaving
// during the hold keeps nothing.
TEST_F(FlowerLessons, TheSecondRoseHandedOverHoldsUntilTheHarvestAndOnlyOnce) {
  enterAt(1, 1);
  ASSERT_FALSE(help->showUnlockPanel(1));
  ASSERT_FALSE(ov::shown(m->jumpToFarmButton));
  help->showEnterFarmHelp();
  EXPECT_FALSE(held());
  help->showEnterFarmHelp();
  EXPECT_TRUE(held());
  EXPECT_TRUE(help->isEnterHelpShown());
  EXPECT_TRUE(ov::shown(m->jumpToFarmButton)) << "the hold's way out shows";
  help->showEnterFarmHelp();
  enterAt(1, 1);
  EXPECT_EQ(ov::Prefs::getInt(ft::kTripKey), 0) << "left during the hold: taught again";
  help->showUnlockPanel(1);
  help->showEnterFarmHelp();
  help->showEnterFarmHelp();
  ASSERT_TRUE(held());
  help->showEnterShopHelp();
  EXPECT_FALSE(held());
  EXPECT_EQ(ov::Prefs::getInt(ft::kTripKey), 1);
  EXPECT_TRUE(ov::shown(m->jumpToShopButton));

  const struct {
    const char* what;
    int mainLevel;
    bool keyKept;
  } quiet[] = {{"the key kept", 1, true}, {"a replay", 2, false}};
  for (const auto& q : quiet) {
    SCOPED_TRACE(q.what);
    enterAt(1, q.mainLevel);
    ov::Prefs::setInt(ft::kTripKey, q.keyKept ? 1 : 0);
    help->showUnlockPanel(1);
    for (int i = 0; i < 3; ++i) help->showEnterFarmHelp();
    EXPECT_FALSE(held());
    EXPECT_FALSE(help->isEnterHelpShown());
  }
}

// Level 1's farm pointer stands over the rose plot it asks to water.
TEST_F(FlowerLessons, TheFarmPointerStandsOverTheRosePlot) {
  enterAt(1, 1);
  help->showUnlockPanel(1);
  ov::GameObject* plot = help->farmPlot.get();
  ASSERT_TRUE(plot) << "the farm's first rose plot";
  ASSERT_TRUE(ov::shown(help->farmHelpIcon));
  EXPECT_EQ(help->farmHelpText->text, ft::kFarmStartText);
  EXPECT_NEAR(help->farmHelpIcon->position().x, plot->position().x, 0.01);
  EXPECT_GT(help->farmHelpIcon->position().y, plot->position().y);
}

}  // namespace
