// The locked stations and places of every floor open their item's instant offer when tapped; the
// later shops refuse taps before the level starts; the level-3 lesson lets only the tap on the
// lock it points at through; the machines' particles move to the popup's layer while it is up.
#include "../level/LevelTestSupport.h"

#include "engine/render/Camera.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Widgets.h"
#include "game/home/veg/UnlockTable.h"
#include "game/level/InstantUpgrade.h"

namespace {

using namespace orchava;
using leveltest::ShopLevel;

// The main level is written inside the callback handed to ShopLevel, so it belongs to the level's
// setup, not to the test body. The Veg shop's level goes straight into MainTable of its file, the
// other shops' through setStoredLevel. ShopLevel's two numbers, 300 and 50, are the same for every
// floor.
ShopLevel atMainLevel(int shop, int mainLevel) {
  return ShopLevel(shop, 300, 50, [shop, mainLevel] {
    if (shop == kVegShop) {
      openShopFile("FarmingDB")->exec("UPDATE MainTable SET Levels=" + std::to_string(mainLevel));
      // With the lesson marked as over, a Veg level at main level 3 starts without the rule that
      // admits one tap only; the lesson test sets this back to 0 itself.
      ov::Prefs::setInt("isLevel3HelpShowingCompleted", 1);
    } else {
      leveltest::setStoredLevel(shop, mainLevel);
    }
  });
}

InstantUpgrade* instantOf(ShopLevel& level) { return level.m->gameObject()->getComponent<InstantUpgrade>(); }

TEST(InstantOfferTaps, ALockedPlaceOrStationOfEveryFloorOpensItsItemsOffer) {
  struct Case {
    int shop;
    const char* lock;  // the tapped lock's path or name
    const char* code;
  };
  const Case cases[] = {
      {kVegShop, "JuiceGlassLock3", "Mixer"},
      {kVegShop, "JuiceMixerStation/LockedPreview", "Mixer"},
      {kVegShop, "FriesStation/LockedPreview", "FMachine"},
      {kGrainShop, "Lock3", "TPlacing"},
      {kGrainShop, "OilPressStation/LockedPreview", "SMachine"},
      {kAnimalShop, "PlateLock3", "TPlacing"},
      {kAnimalShop, "ServingLock2", "Plates"},
      {kAnimalShop, "SewingStation/LockedPreview", "Sewing"},
      {kFruitShop, "PlaceLock3", "TPlacing"},
      {kFlowerShop, "PlaceLock3", "TPlacing"},
      {kFlowerShop, "GiftCardLockedPreview", "GiftCard"},
  };
  for (const Case& c : cases) {
    // The trace names lock and shop, because "PlaceLock3" and "PlateLock3" style names alone don't
    // tell which row of the table failed.
    SCOPED_TRACE(std::string(c.lock) + " in shop " + std::to_string(c.shop));
    ShopLevel level = atMainLevel(c.shop, 20);
    level.runStrip();
    // A tap goes through the screen like a player's, so the target panel has to be gone before the
    // lock is tapped.
    level.app.runUntil([&] { return !ov::shown(level.m->targetPopUpPanel.get()); }, 2000);
    InstantUpgrade* instant = instantOf(level);
    ASSERT_TRUE(instant);
    // "Station/Child": the child of a station.
    std::string path = c.lock;
    ov::GameObject* target = nullptr;
    // "LockedPreview" is the child's name in several stations, so it is looked up below its own
    // station. "JuiceMixerStation/LockedPreview" splits at index 17 into "JuiceMixerStation" and
    // "LockedPreview"; a name without a slash is searched in the whole app.
    if (auto slash = path.find('/'); slash != std::string::npos) {
      ov::GameObject* station = level.app.find(path.substr(0, slash));
      ASSERT_TRUE(station);
      target = station->find(path.substr(slash + 1));
    } else {
      target = level.app.find(path);
    }
    ASSERT_TRUE(target);
    ASSERT_TRUE(level.app.tap(target));
    level.app.frames(1);
    EXPECT_TRUE(instant->isOpen());
    EXPECT_EQ(instant->currentButtonId, c.code);
    EXPECT_TRUE(level.m->isGamePaused);
  }
}

TEST(InstantOfferTaps, TheLaterShopsRefuseATapBeforeTheLevelStarts) {
  for (int shop : {kAnimalShop, kFruitShop, kFlowerShop, kGrainShop}) {
    SCOPED_TRACE(shop);
    ShopLevel level = atMainLevel(shop, 20);
    // Main level 20 is above the table's level gate, so the refusal that follows comes from the
    // level not having started.
    ASSERT_FALSE(level.m->isGameStarted);
    instantOf(level)->instantUnlock("TPlacing");
    EXPECT_FALSE(instantOf(level)->isOpen());
    level.runStrip();
    instantOf(level)->instantUnlock("TPlacing");
    EXPECT_TRUE(instantOf(level)->isOpen()) << "once started the same tap opens the offer";
  }
}

TEST(InstantOfferTaps, TheLevelThreeLessonLetsOnlyTheTapOnItsLockThrough) {
  struct Case {
    const char* code;
    const char* tappedLock;
    bool opens;
  };
  // Both the item and the tapped lock must match: the mixer is refused even after Lock3, and the
  // table is refused after Lock4.
  for (const Case c : {Case{"Mixer", "Lock3", false}, Case{"TPlacing", "Lock4", false}, Case{"TPlacing", "Lock3", true}}) {
    SCOPED_TRACE(std::string(c.code) + " after " + c.tappedLock);
    ShopLevel level = atMainLevel(kVegShop, 3);
    level.runStrip();
    auto* unlock = level.app.component<UnlockTable>("UnlockTable");
    ASSERT_TRUE(unlock);
    // atMainLevel stored 1 here, so the running lesson is set up by hand: the preference, the flag
    // and the hold together.
    ov::Prefs::setInt("isLevel3HelpShowingCompleted", 0);
    unlock->isLevel3HelpShowing = true;
    level.m->hold(LevelHold::help, "the level-3 table lesson");
    // Only leaves the mark of the tapped lock; the instantUnlock call below compares it with the
    // lesson's lock.
    unlock->Lock3UnlockHelpClick(c.tappedLock);
    InstantUpgrade* instant = instantOf(level);
    instant->instantUnlock(c.code);
    EXPECT_EQ(instant->isOpen(), c.opens);
    EXPECT_EQ(ov::Prefs::getInt("isLevel3HelpShowingCompleted"), c.opens ? 1 : 0);
    EXPECT_EQ(unlock->isLevel3HelpShowing, !c.opens);
    EXPECT_EQ(level.m->isHeld(LevelHold::help), !c.opens) << "the lesson's hold ends with its tap";
    // A refused tap leaves the lesson's hold on the level, so the test gives it back before the
    // level goes away.
    if (!c.opens) level.m->release(LevelHold::help, "the test's end");
  }
}

TEST(InstantOfferTaps, TheMachinesParticlesSitOnTheUiLayerWhileThePopupIsUp) {
  for (int shop : {kVegShop, kGrainShop}) {
    SCOPED_TRACE(shop);
    ShopLevel level = atMainLevel(shop, 20);
    level.runStrip();
    InstantUpgrade* instant = instantOf(level);
    ASSERT_FALSE(instant->ParticleObjs.empty());
    ov::GameObject* particles = instant->ParticleObjs.front().get();
    ASSERT_TRUE(particles);
    EXPECT_EQ(particles->layer, ov::Layers::nameToLayer("UI2"));
    // The layer is read before, during and after the popup: UI2, then UI, then UI2 again, so
    // closing must restore what opening changed.
    instant->instantUnlock("TPlacing");
    ASSERT_TRUE(instant->isOpen());
    EXPECT_EQ(particles->layer, ov::Layers::nameToLayer("UI"));
    instant->closeInstantUpdate();
    EXPECT_EQ(particles->layer, ov::Layers::nameToLayer("UI2"));
  }
}

}  // namespace
