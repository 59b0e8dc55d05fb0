// The points where the five shops' level managers behave differently, one row per shop.
#include <gtest/gtest.h>

#include "engine/storage/Prefs.h"
#include "LevelTestSupport.h"
#include "support/ShopScene.h"

namespace {

using namespace orchava;
using leveltest::ShopLevel;

struct ProfileCase {
  int shop;
  const char* eventShopName;
  bool startsBouquetMaker;
  bool pausesGameSounds;
  bool pauseRefusedWhileHelpIcon;
  bool pauseResetsReturnFlag;
  bool pauseHidesSelectPopupWithoutSchedule;
  bool stripActiveAtLoad;
};

// clang-format off
const ProfileCase kCases[] = {
  // shop         event name          bouquet game-sounds refused RHome  select-popup strip-at-load
  {kVegShop,    "Vegetables_Shop",  false,  false,      true,   true,  false,       false},
  {kAnimalShop, "Animal_Shop",      false,  false,      false,  false, true,        true},
  {kFruitShop,  "Fruit_Shop",       false,  false,      false,  false, true,        true},
  {kFlowerShop, "Flowers_Shop",     true,   false,      false,  false, true,        true},
  {kGrainShop,  "Grains_Shop",      false,  true,       false,  false, true,        true},
};
// clang-format on

template <class Later>
void setLaterCropReady(LevelManagerCore* m) {
  if (auto* later = dynamic_cast<Later*>(m)) later->cropCurrentState = CropCurrentState::READY;
}

void setCropReady(int shop) {
  LevelManagerCore* m = ovtest::shopManager(shop);
  if (auto* veg = dynamic_cast<Gamemanager*>(m)) veg->isCropReady = true;
  setLaterCropReady<AnimalShopGamemanager>(m);
  setLaterCropReady<FruitShopGameManager>(m);
  setLaterCropReady<FlowerShopGameManager>(m);
  setLaterCropReady<GrainShopGameManager>(m);
}

TEST(ShopProfiles, EachShopsDifferences) {
  for (const ProfileCase& c : kCases) {
    SCOPED_TRACE(shopProfile(c.shop).className);
    {
      ovtest::TestApp app;
      app.load(c.shop);
      auto* strip = app.find("TargetCanvas")->findDeep("TargetPopUp");
      EXPECT_EQ(strip->activeSelf(), c.stripActiveAtLoad);
      app.frames(1);  // the Veg database manager's opening load shows it
      EXPECT_TRUE(strip->activeSelf());
    }

    ShopLevel lv(c.shop, 60, 30);
    lv.runStrip();
    ASSERT_TRUE(lv.m->isGameStarted);
    EXPECT_EQ(lv.rec.count(std::string("levelStart(1,") + c.eventShopName + ")"), 1);
    EXPECT_EQ(lv.rec.count("startBouquetMaker"), c.startsBouquetMaker ? 1 : 0);

    // A ready crop asks for the screen-switch help at a second that is no multiple of 5.
    lv.runToElapsed(1);
    setCropReady(c.shop);
    lv.runToElapsed(2);
    EXPECT_EQ(lv.rec.screenSwitchAt.back(), 58);

    // The tutorial help icon refuses the pause only in the Veg shop.
    ov::Prefs::setInt("RHome", 3);
    lv.rec.helpIconShown = true;
    lv.m->PauseGame();
    EXPECT_EQ(lv.m->isGamePaused, !c.pauseRefusedWhileHelpIcon);
    lv.m->resumeGameTime();
    lv.rec.helpIconShown = false;

    ov::GameObject* popup = ov::GameObject::create("SelectPopup");
    lv.m->selectPopup = popup;
    lv.m->PauseGame();
    EXPECT_TRUE(lv.m->isGamePaused);
    EXPECT_EQ(ov::Prefs::getInt("RHome"), c.pauseResetsReturnFlag ? 0 : 3);
    EXPECT_EQ(popup->activeSelf(), !c.pauseHidesSelectPopupWithoutSchedule);
    lv.m->resumeGameTime();
    int pauses = c.pauseRefusedWhileHelpIcon ? 1 : 2;
    EXPECT_EQ(lv.rec.count("passSounds"), pauses);
    EXPECT_EQ(lv.rec.count("pauseGameSounds"), c.pausesGameSounds ? pauses : 0);
    EXPECT_EQ(lv.rec.count("unPauseGameSounds"), c.pausesGameSounds ? 2 : 0);

    // With the Veg unlock schedule there and its level-2 lesson not shown, the Veg pause hides
    // the popup too.
    popup->setActive(true);
    lv.rec.maySelectPopupHide = true;
    lv.m->pauseGameTime();
    EXPECT_FALSE(popup->activeSelf());
    lv.m->resumeGameTime();
  }
}

TEST(ShopProfiles, VegPauseTimeMovesThePlannedEnd) {
  ShopLevel lv(kVegShop, 60, 30);
  lv.runStrip();
  ov::DateTime end = lv.m->levelEndDate;
  lv.m->pauseGameTime();
  lv.app.clock().advance(12.5);
  static_cast<Gamemanager*>(lv.m)->AddGamePauseTime();
  EXPECT_EQ(lv.m->levelEndDate, end.addSeconds(12.5));
}

}  // namespace
