// The Animal farm: animals fed, producing on wall-clock timers, collected into the basket hub and
// restored from their rows; the pen slots of the walk; the pond; the pen fences; the food and
// collecting tools.
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Text.h"
#include "engine/anim/Animator.h"
#include "engine/input/Physics2D.h"
#include "engine/storage/Prefs.h"
#include "game/farm/CropStatus.h"
#include "game/shell/Toasts.h"
#include "game/stations/animal/ProductController.h"
#include "AnimalFarmFixture.h"

namespace {

using namespace orchava;
using animalfarmtest::AnimalFarm;

// Each of the three rows takes a different path on loading. A past date makes the cow ready, a
// date further off than one production time is cut to the full time, and text that cannot be
// parsed also starts a full production.
TEST(AnimalFarm, RestoredAnimalsAreReadyOrClampedAndAnUnreadableDateProducesAgain) {
  AnimalFarm f;
  f.openRow("Cow", 0, 1, -600);    // ready ten minutes ago
  f.openRow("Cow", 1, 1, 100000);  // more left than the production time: the clock went back
  f.setRow("Cow", 2, 1, "not a date");
  f.enter();
  EXPECT_EQ(f.cropState(), CropCurrentState::READY);
  f.toFarm();
  EXPECT_EQ(f.cropState(), CropCurrentState::NONE) << "a view switch starts the farm's news afresh";
  Animal* ready = f.animal("Cow", 0);
  EXPECT_TRUE(ready->isPrepared);
  EXPECT_TRUE(ov::shown(f.side->displayCollectText));
  int t = f.productionTime("Cow");
  for (int id : {1, 2}) {
    Animal* a = f.animal("Cow", id);
    EXPECT_FALSE(a->isPrepared) << id;
    // Both bad rows must end with a whole production time left, not 100000 s and not zero. The
    // one-second margin covers time that passes between restoring and checking.
    EXPECT_NEAR(a->timer.remaining(f.app->clock().localNow()), t, 1.0) << id;
    EXPECT_EQ(a->timeTocompletePrepare, t) << id;
  }
  // The hungry cows of closed rows are not in the farm.
  EXPECT_FALSE(f.animal("Cow", 3)->gameObject()->activeSelf());
  // The count matches the three opened rows: cow 3 still exists as an object in the scene, but it
  // is inactive and not listed among the farm's animals.
  EXPECT_EQ(f.animals->totalAnimals.size(), 3u);
}

TEST(AnimalFarm, AnAnimalEatsOnlyItsFoodProducesAndIsCollectedIntoTheBasketHub) {
  AnimalFarm f;
  f.openRow("Cow", 0);
  f.enter();
  f.toFarm();
  Animal* cow = f.animal("Cow", 0);
  cow->feedAnimal("HenFood");
  EXPECT_TRUE(cow->isEmpty);
  // Saving right after the refused food checks the stored row as well as the live object, so a
  // refusal that still marked the animal as fed would show here.
  f.animals->saveDataBase();
  EXPECT_EQ(f.row("Cow", 0).first, 0);

  cow->feedAnimal("CowFood");
  EXPECT_FALSE(cow->isEmpty);
  EXPECT_EQ(cow->animalStatus, 1);
  EXPECT_EQ(f.cropState(), CropCurrentState::SEEDED);
  EXPECT_TRUE(ov::shown(f.side->animalStatusPopUp)) << "the countdown bar opens at feeding";
  // The two waits straddle the ready moment: one second short of it the cow must still be
  // producing, and 1.5 s later, half a second past it, it must be ready.
  f.wait(f.productionTime("Cow") - 1);
  EXPECT_FALSE(cow->isPrepared);
  f.wait(1.5);
  EXPECT_TRUE(cow->isPrepared);
  EXPECT_FALSE(ov::shown(f.side->animalStatusPopUp));
  // The cow's popup opened on its collect face.
  EXPECT_TRUE(ov::shown(f.side->cowFeedPopUp));
  EXPECT_TRUE(ov::shown(f.side->cowFeedPopUp->child(0)->child(1)));
  EXPECT_EQ(f.side->currentPopUpAnimal.get(), cow);

  cow->collectProduct();
  EXPECT_EQ(f.hub->taken["Cow"], 2);
  EXPECT_TRUE(cow->isEmpty);
  f.app->runFor(0.3);
  bool yieldShown = false;
  for (ov::Text* t : f.side->farmCanvas()->getComponentsInChildren<ov::Text>(true)) yieldShown |= t->text == "+2";
  EXPECT_TRUE(yieldShown) << "the farm's look raises the yield text";
  EXPECT_FALSE(cow->isPrepared);
  EXPECT_EQ(f.cropState(), CropCurrentState::COLLECTED);
  EXPECT_FALSE(ov::shown(f.side->displayCollectText));
  cow->collectProduct();
  // The hub counts requests as well as goods. A count still at 1 shows that the second call
  // stopped at the cow and never reached the basket.
  EXPECT_EQ(f.hub->asked, 1) << "a hungry cow gives nothing";
}

TEST(AnimalFarm, TheBoosterHarvestTheBasketOnlyPartlyTakesEndsTheHarvestAndAFullBasketKeepsItReady) {
  struct Case {
    bool booster;
    int room;
    int taken;
    bool stillReady;
  };
  // The base yield is 2 and the booster adds 2 more, each offered whole. With room 4 both fit and
  // 4 are taken; with room 2 only the base fits, the extra is lost and the harvest still ends;
  // with room 1 not even the base fits, so nothing is taken and the cow stays ready.
  for (Case c : {Case{true, 2, 2, false}, Case{true, 4, 4, false}, Case{false, 1, 0, true}, Case{true, 1, 0, true}}) {
    SCOPED_TRACE(testing::Message() << c.booster << " " << c.room);
    AnimalFarm f;
    f.openRow("Cow", 0, 1, -1);
    f.enter();
    f.m->isDoubleCrop = c.booster;
    f.hub->room = c.room;
    Animal* cow = f.animal("Cow", 0);
    ASSERT_TRUE(cow->isPrepared);
    cow->collectProduct();
    EXPECT_EQ(f.hub->taken["Cow"], c.taken);
    EXPECT_EQ(cow->isPrepared, c.stillReady);
    // A cow whose harvest ended cannot give its produce again.
    cow->collectProduct();
    EXPECT_EQ(f.hub->taken["Cow"], c.taken);
  }
}

TEST(AnimalFarm, PenSlotsAreSearchedAfterTheOwnSlotThenFromTheStartAndAFullPenGivesTheOrigin) {
  AnimalFarm f;
  f.openRow("Hen", 0);
  f.openRow("Hen", 1);
  f.enter();
  AnimalController* c = f.animals;
  c->henCoopPositions = {{1, 0, 0}, {2, 0, 0}, {3, 0, 0}};
  // Despite the name, true marks a slot as taken. Here slot 0 is occupied and slots 1 and 2 are
  // open.
  c->freehenCoop = {true, false, false};
  Animal* a = f.animal("Hen", 0);
  Animal* b = f.animal("Hen", 1);
  // Two hens at slot 0 walk to slots 1 and 2.
  EXPECT_EQ(c->getAnimalPostion(a, 0, "Hen"), (ov::Vec3{2, 0, 0}));
  EXPECT_EQ(a->seaId, 1);
  // The first hen's move marked slot 1 as taken, so a search that also starts after slot 0 must
  // skip it and settle on slot 2.
  EXPECT_EQ(c->getAnimalPostion(b, 0, "Hen"), (ov::Vec3{3, 0, 0}));
  EXPECT_EQ(b->seaId, 2);
  // From the last slot the search wraps to the first, which the second hen's move freed.
  EXPECT_EQ(c->getAnimalPostion(b, 2, "Hen"), (ov::Vec3{1, 0, 0}));
  EXPECT_EQ(b->seaId, 0);
  // After the three moves hen b holds slot 0 and hen a holds slot 1. Slot 2 is open again because
  // b gave it up when it wrapped round.
  EXPECT_EQ(c->freehenCoop, (std::vector<bool>{true, true, false}));
  // A full coop: the origin, the slot kept, the old slot freed.
  c->freehenCoop = {true, true, true};
  EXPECT_EQ(c->getAnimalPostion(a, 1, "Hen"), (ov::Vec3{0, 0, 0}));
  EXPECT_EQ(a->seaId, 1);
  // The flag of slot 1 is cleared although the hen found nowhere to go and its seaId still says 1,
  // so after a failed search the flags and the hen's own slot disagree.
  EXPECT_EQ(c->freehenCoop, (std::vector<bool>{true, false, true}));
  // An animal name that has no pen gets the same origin answer as a full pen, so a caller cannot
  // tell the two apart by the position.
  EXPECT_EQ(c->getAnimalPostion(a, 0, "Pig"), (ov::Vec3{0, 0, 0}));
}

TEST(AnimalFarm, APauseMovesTheReadyMomentOnAndQuittingSavesEveryAnimal) {
  AnimalFarm f;
  f.openRow("Cow", 0);
  f.openRow("Hen", 0);
  f.enter();
  Animal* cow = f.animal("Cow", 0);
  cow->feedAnimal("CowFood");
  // The ready date is kept before the pause, because resuming rewrites targetPrepareDate by the
  // length of the pause: ten seconds paused must give a date ten seconds later.
  ov::DateTime ready = cow->targetPrepareDate;
  f.m->pauseGameTime();
  f.wait(10);
  f.m->resumeGameTime();
  EXPECT_NEAR(cow->targetPrepareDate.secondsSince(ready), 10, 0.1);
  f.animals->onApplicationQuit();
  auto [status, date] = f.row("Cow", 0);
  EXPECT_EQ(status, 1);
  // The date is parsed before it is compared, and the assertion stops the test if the text is
  // unreadable, since the next line dereferences the result.
  ASSERT_TRUE(readPlotDate(date));
  EXPECT_NEAR(readPlotDate(date)->secondsSince(cow->targetPrepareDate), 0, 1.0);
  // The unfed hen is written too, with status 0, so quitting does not save only the animals that
  // are producing.
  EXPECT_EQ(f.row("Hen", 0).first, 0);
}

TEST(AnimalFarm, ARestoredProducerWalksItsPenUntilReadyAndAFedOneStandsStill) {
  AnimalFarm f;
  // Cow 0 comes back from its row already producing with 60 s left, while cow 1 is hungry and gets
  // fed during the visit. Only the first is expected to walk.
  f.openRow("Cow", 0, 1, 60);
  f.openRow("Cow", 1);
  f.enter();
  Animal* walker = f.animal("Cow", 0);
  Animal* fed = f.animal("Cow", 1);
  fed->feedAnimal("CowFood");
  ov::Vec3 fedAt = fed->gameObject()->localPosition;
  ov::Vec3 from = walker->gameObject()->localPosition;
  // The walk waits 4 to 7 s, turns and moves to its next slot in 4 to 8 s.
  f.app->runFor(3.9);
  EXPECT_EQ(walker->gameObject()->localPosition, from);
  ASSERT_TRUE(f.app->runUntil([&] { return walker->animalAnimator->getBool("Walking"); }, 60 * 4));
  // The walker owns its target slot as soon as it starts to move, not on arrival, which keeps
  // other animals from choosing the same slot meanwhile. True in freeCowPasture again means taken.
  EXPECT_EQ(walker->seaId, 1);
  EXPECT_TRUE(f.animals->freeCowPasture[1]);
  ASSERT_TRUE(f.app->runUntil([&] { return !walker->animalAnimator->getBool("Walking"); }, 60 * 9));
  ov::Vec3 slot = f.animals->cowPasturePositions[1];
  ov::Vec3 now = walker->gameObject()->localPosition;
  EXPECT_NEAR(now.x, slot.x, 0.01f);
  EXPECT_NEAR(now.y, slot.y, 0.01f);
  EXPECT_EQ(fed->gameObject()->localPosition, fedAt) << "feeding does not set an animal walking";
  // Ready: the move stops where it is.
  f.app->clock().advance(120);
  // The clock jump alone passes the 60 s ready moment. These seconds of running give the cow's own
  // checks the chance to notice it and stop the walk.
  f.app->runFor(6);
  ASSERT_TRUE(walker->isPrepared);
  ov::Vec3 stopped = walker->gameObject()->localPosition;
  // Nine seconds outlast both the longest wait of 7 s and the longest move of 8 s, so a walk that
  // was still alive would show as a changed position.
  f.app->runFor(9);
  EXPECT_EQ(walker->gameObject()->localPosition, stopped);
}

TEST(AnimalFarm, AFedCowSurvivesLeavingAndComingBack) {
  AnimalFarm f;
  f.openRow("Cow", 0);
  f.enter();
  f.animal("Cow", 0)->feedAnimal("CowFood");
  // The scene is rebuilt from the rows on re-entry, so the feeding has to be saved before leaving
  // or the cow would come back hungry.
  f.m->saveToDatabase();
  f.reenter();
  Animal* cow = f.animal("Cow", 0);
  EXPECT_FALSE(cow->isEmpty);
  EXPECT_FALSE(cow->isPrepared);
  f.wait(f.productionTime("Cow") + 1);
  EXPECT_TRUE(cow->isPrepared);
}

TEST(AnimalFarm, TheFarmsHarvestsGoIntoTheFloorsBasketsWhichTellThePondItsFish) {
  AnimalFarm f;
  f.openRow("Cow", 0, 1, -1);
  // The scene is loaded directly instead of through enter(), because the hub under test is the one
  // the floor itself joins to the farm.
  f.app->load(kAnimalShop);
  f.app->frames(2);
  PlotFarmSide* side = farmtest::shownFarmSide(*f.app);
  ASSERT_TRUE(side);
  auto* hub = dynamic_cast<AnimalFarmHub*>(side->hub.get());
  ASSERT_TRUE(hub) << "the floor joins its basket hub to the farm";
  ProductController* baskets = f.app->component<ProductController>("ProductController");
  ASSERT_TRUE(baskets);
  // The stock is read before collecting so that the check measures the gain of 2, whatever amount
  // the baskets started with.
  int milk = baskets->milkNoOfHaving;
  Animal* cow = side->animals->animalsOf("Cow")->front()->getComponent<Animal>();
  ASSERT_TRUE(cow->isPrepared);
  cow->collectProduct();
  EXPECT_EQ(baskets->milkNoOfHaving, milk + 2);
  // Changing the basket after the hub was fetched shows that the hub reads the current count on
  // each call and keeps no copy from the time it was joined.
  baskets->fishNoOfHaving = 3;
  EXPECT_EQ(hub->fishNoOfHaving(), 3);
}

// --- the pond ---

struct Pond : AnimalFarm {
  // Sets up a pond that is open but unfed: level 11 is the first at which it answers, and the fed
  // key is cleared because a leftover 1 would make the pond ready on entry. A test that needs
  // another level or a fed pond must change it after construction and before enter().
  Pond() {
    setMainLevel(11);
    openRow("Cow", 0);
    openRow("FishPond", 0);
    ov::Prefs::setInt(FishPond::kFedKey, 0);
  }
};

TEST(FishPondTest, AFedPondIsReadyFifteenSecondsOnWhateverPausesAndAtOnceOnReentry) {
  Pond f;
  f.enter();
  f.toFarm();
  f.pond->feedAnimal("CowFood");
  EXPECT_TRUE(f.pond->isEmpty) << "only fish food feeds the pond";
  f.pond->feedAnimal("FishFood");
  EXPECT_EQ(ov::Prefs::getInt(FishPond::kFedKey), 1);
  EXPECT_TRUE(f.pond->IsAnyFishAvailableInPond());
  // An animal's ready moment moves on with a pause, but the pond's does not: after 14 s it is not
  // ready, and after 15.5 s it is, with the level paused all along.
  f.m->pauseGameTime();
  f.wait(14);
  EXPECT_FALSE(f.pond->isPrepared);
  f.wait(1.5);
  EXPECT_TRUE(f.pond->isPrepared) << "a pause does not stop the pond";
  EXPECT_TRUE(ov::shown(f.pond->indicator));
  f.m->resumeGameTime();

  Pond g;
  g.enter();
  g.pond->feedAnimal("FishFood");
  g.wait(3);
  // Only 3 of the 15 seconds have passed. The preference records that the pond was fed but not
  // when, so re-entry makes it ready instead of resuming the remaining 12 s.
  g.reenter();
  EXPECT_TRUE(g.pond->isPrepared) << "a pond fed in an earlier visit is ready at once";
}

TEST(FishPondTest, TheSchedulesFishStateIsThePondsNumberOfFish) {
  Pond f;
  // The row must be changed before enter(), since the pond takes its number of fish from it while
  // loading.
  f.exec("UPDATE Items SET Unlock=1,Status=3 WHERE ItemName='Fish'");
  f.enter();
  EXPECT_EQ(f.pond->fishPondStatus, 3);
  f.pond->feedAnimal("FishFood");
  // Feeding shows as many swimming fish as the status says: with 3, the fish at indexes 0 to 2
  // appear and index 3 stays hidden.
  for (int i = 0; i < 4; ++i) EXPECT_EQ(ov::shown(f.pond->swimFishes[std::size_t(i)]), i < 3) << i;
}

TEST(FishPondTest, TheNetTakesTwiceTheFishAndTwiceMoreUnderTheBooster) {
  for (bool booster : {false, true}) {
    SCOPED_TRACE(booster);
    Pond f;
    ov::Prefs::setInt(FishPond::kFedKey, 1);
    f.enter();
    f.m->isDoubleCrop = booster;
    f.pond->setFishPondStatus(3);
    ASSERT_TRUE(f.pond->isPrepared);
    f.pond->collectProduct();
    // Three fish give 3 x 2 = 6, and the booster doubles that to 12.
    EXPECT_EQ(f.hub->taken["FishPond"], booster ? 12 : 6);
    EXPECT_FALSE(f.pond->isPrepared);
    // Collecting clears the fed key at once, before the net has finished, so leaving during the
    // animation cannot bring back a ready pond.
    EXPECT_EQ(ov::Prefs::getInt(FishPond::kFedKey), 0);
    // The net lifts the fish out; its end opens the pond again.
    EXPECT_FALSE(f.pond->getComponent<ov::Collider2D>()->enabled());
    // The collider stays off while the net is moving, which keeps touches from reaching the pond.
    // This run is long enough for the net to finish and switch it on again.
    f.app->runFor(2.5);
    EXPECT_FALSE(f.pond->IsAnyFishAvailableInPond());
    EXPECT_TRUE(f.pond->getComponent<ov::Collider2D>()->enabled());
  }
}

TEST(FishPondTest, UpToLevelTenATapOnlyToastsAndTheHintPassesToTheAnimals) {
  Pond f;
  // Overrides the level 11 set by the Pond constructor, so the pond's row is open while the
  // player's level is still one too low.
  f.setMainLevel(10);
  f.enter();
  f.toFarm();
  f.withEvents();
  f.side->deactivateCurrentPopUp();
  f.app->frames(1);
  f.app->tapAt(f.onScreen(f.pond->gameObject()));
  f.app->frames(1);
  EXPECT_FALSE(ov::shown(f.side->fishPopUp));
  ASSERT_TRUE(NativeToast::instance);
  EXPECT_EQ(NativeToast::instance->shownText(), "Unlock from level 11");
  // The hint normally considers the pond first. Below its level it must pass over it and go to the
  // next candidate, here the unfed cow.
  f.animals->ShowFarmFieldNextTask();
  EXPECT_FALSE(ov::shown(f.side->fishPopUp));
  EXPECT_TRUE(ov::shown(f.side->cowFeedPopUp)) << "the hungry cow gets the hint";
}

TEST(FishPondTest, AnOpenAnimalPopupKeepsTheReadyPondsPopupClosed) {
  Pond f;
  f.enter();
  f.toFarm();
  f.pond->feedAnimal("FishFood");
  f.animal("Cow", 0)->enablePopUp();
  ASSERT_TRUE(ov::shown(f.side->cowFeedPopUp));
  // Sixteen seconds take the pond past its 15 s while the cow's popup is open. The indicator still
  // appears, but the pond must not replace the popup the player is using.
  f.wait(16);
  EXPECT_TRUE(f.pond->isPrepared);
  EXPECT_TRUE(ov::shown(f.pond->indicator));
  EXPECT_FALSE(ov::shown(f.side->fishPopUp));
  // Short of fish, the pond takes the hint first.
  f.side->deactivateCurrentPopUp();
  f.animals->ShowFarmFieldNextTask();
  EXPECT_TRUE(ov::shown(f.side->fishPopUp));
  EXPECT_TRUE(ov::shown(f.side->fishPopUp->child(0)->child(1)));
}

TEST(FishPondTest, TheReadyPondsOwnPopupIsTheOpenFarmPopupThatTheLandCloses) {
  Pond f;
  f.enter();
  f.toFarm();
  f.side->deactivateCurrentPopUp();
  f.pond->feedAnimal("FishFood");
  f.wait(16);
  ASSERT_TRUE(ov::shown(f.side->fishPopUp));
  // The pond has to register its popup as the manager's current one. The close call below acts on
  // the current popup, so an unregistered one would stay open.
  EXPECT_EQ(f.m->currentPopUp.get(), f.side->fishPopUp.get());
  f.side->deactivateCurrentPopUp();
  EXPECT_FALSE(ov::shown(f.side->fishPopUp));
}

// --- the fences ---

TEST(FenceTest, TheHenPenAnswersFromLevelSixReadyHensFirstAndBelowToastsOnTheLift) {
  for (int level : {5, 6}) {
    SCOPED_TRACE(level);
    AnimalFarm f;
    f.setMainLevel(level);
    f.openRow("Cow", 0);
    f.openRow("Hen", 0);
    // The ready hen has the higher id on purpose: a fence that simply took the first hen would
    // pick hen 0 and fail the check.
    f.openRow("Hen", 1, 1, -1);
    f.enter();
    f.toFarm();
    f.withEvents();
    f.side->deactivateCurrentPopUp();
    f.app->frames(1);
    ov::GameObject* fence = f.animals->henPastureObjects.front().get();
    ASSERT_EQ(fence->name, "Fence");
    // A corner of the pen, away from its hens.
    ov::Vec3 corner = fence->position() + ov::Vec3{3.4f, -1.5f, 0};
    ov::Vec3 s = f.m->mainCamera->getComponent<ov::Camera>()->worldToScreenPoint(corner);
    f.app->tapAt({s.x, s.y});
    f.app->frames(1);
    if (level == 5) {
      EXPECT_FALSE(ov::shown(f.side->henFeedPopUp));
      ASSERT_TRUE(NativeToast::instance);
      EXPECT_EQ(NativeToast::instance->shownText(), "Unlock from level 6");
      continue;
    }
    EXPECT_TRUE(ov::shown(f.side->henFeedPopUp));
    EXPECT_EQ(f.side->currentPopUpAnimal.get(), f.animal("Hen", 1)) << "the ready hen first";
    // Collecting leaves hen 1 hungry as well. With no ready hen left, the fence falls back to pen
    // order and picks hen 0, whose popup opens on its feeding face.
    f.animal("Hen", 1)->collectProduct();
    Fence* pen = fence->getComponent<Fence>();
    pen->returnPopUp("Hen");
    EXPECT_EQ(f.side->currentPopUpAnimal.get(), f.animal("Hen", 0)) << "then the first hungry one";
    EXPECT_TRUE(ov::shown(f.side->henFeedPopUp->child(0)->child(0)));
  }
}

// --- the tools ---

TEST(AnimalTools, FoodAndCollectingToolsReachOnlyTheirAnimals) {
  AnimalFarm f;
  f.setMainLevel(11);
  f.openRow("Cow", 0);
  f.openRow("Cow", 1);
  f.openRow("Hen", 0, 1, -1);
  f.openRow("FishPond", 0);
  ov::Prefs::setInt(FishPond::kFedKey, 0);
  // The trip to the farm was taught: no enter-shop help sends the tools home after a harvest.
  ov::Prefs::setInt("EnterToShopAndEnterToFarmHelpCompletedInAnimalShop", 1);
  f.enter();
  f.toFarm();
  Animal* cow0 = f.animal("Cow", 0);
  Animal* cow1 = f.animal("Cow", 1);
  Animal* hen = f.animal("Hen", 0);

  // Fish food dragged over a cow reaches the cow, which refuses it.
  f.pond->openForTouch({});
  ASSERT_TRUE(ov::shown(f.side->fishPopUp));
  f.dragThrough(f.tool(f.side->fishPopUp, 0), {cow0->gameObject()});
  EXPECT_TRUE(cow0->isEmpty);
  // The egg tray dragged over a cow takes nothing, over the ready hen its eggs.
  hen->enablePopUp();
  f.dragThrough(f.tool(f.side->henFeedPopUp, 1), {cow0->gameObject(), hen->gameObject()});
  EXPECT_EQ(f.hub->taken["Hen"], 2);
  EXPECT_EQ(f.hub->taken["Cow"], 0);

  // A drag across two hungry cows feeds each once.
  cow0->enablePopUp();
  // The path comes back to the first cow, which by then is producing, so passing over it again
  // must not feed it a second time.
  f.dragThrough(f.tool(f.side->cowFeedPopUp, 0), {cow0->gameObject(), cow1->gameObject(), cow0->gameObject()});
  EXPECT_FALSE(cow0->isEmpty);
  EXPECT_FALSE(cow1->isEmpty);
  EXPECT_LT(cow1->targetPrepareDate.secondsSince(cow0->targetPrepareDate), 1.0);

  // The net's tap takes from the pond only when it is ready.
  f.side->fishPopUp->setActive(true);
  // The collecting face is opened by hand on an unfed pond, so the net can be tapped although
  // there is nothing to collect. The pond itself must refuse.
  f.pond->activeCollect();
  f.tapTool(f.tool(f.side->fishPopUp, 1));
  EXPECT_EQ(f.hub->taken["FishPond"], 0);
  f.pond->feedAnimal("FishFood");
  f.wait(16);
  ASSERT_TRUE(f.pond->isPrepared);
  f.side->fishPopUp->setActive(true);
  f.pond->activeCollect();
  f.tapTool(f.tool(f.side->fishPopUp, 1));
  EXPECT_EQ(f.hub->taken["FishPond"], 2);
}

}  // namespace

TEST(FishPondTest, TheShownFishSwimTheirLapsAndFlipAsTheyTurn) {
  Pond f;
  f.exec("UPDATE Items SET Unlock=1,Status=4 WHERE ItemName='Fish'");
  f.enter();
  f.toFarm();
  f.pond->feedAnimal("FishFood");
  std::vector<ov::Vec3> starts;
  for (const ov::Ref<ov::GameObject>& fish : f.pond->swimFishes) starts.push_back(fish->localPosition);
  std::vector<int> flips(starts.size(), 0);
  std::vector<bool> was(starts.size(), false);
  // The flip flag is sampled once a second for 80 s, and each change from the previous sample
  // counts as one turn. The samples start from false, so a fish already flipped at the first one
  // counts as having turned once.
  for (int step = 0; step < 80; ++step) {
    f.app->runFor(1);
    for (std::size_t i = 0; i < starts.size(); ++i) {
      bool now = f.pond->swimFishes[i]->getComponent<ov::SpriteRenderer>()->flipX;
      flips[i] += now != was[i];
      was[i] = now;
    }
    // The picture is taken after eleven seconds of swimming, and only when the environment
    // variable names a folder; without it the test writes no file.
    if (step == 10)
      if (const char* dir = std::getenv("ORCHAVA_SCREENSHOT_DIR")) ov::saveScreenshot(std::string(dir) + "/animal-pond.png");
  }
  for (std::size_t i = 0; i < starts.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_GE(flips[i], 2) << "one lap over the line and back turns the fish twice";
    // The small addition allows for float rounding, so a scale of exactly 0.8 still passes.
    EXPECT_LT(f.pond->swimFishes[i]->localScale.x, 0.8f + 1e-3f) << "shrunk a little as it swims";
  }
}
