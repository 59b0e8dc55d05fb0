// The Veg plot manager: the field set built from the Fields rows, a locked field bought for
// gems, the farm's next-task hint, and the grow-time and price table the opening load fills.
#include "game/farm/FarmFixture.h"

#include "game/persistence/Wallet.h"
#include "support/LevelSpies.h"

namespace {

using namespace orchava;

class VegFieldSet : public farmtest::VegFarm {
 protected:
  ov::GameObject* buyButton() { return side->unlockLandPopUp->findDeep("BuyButton"); }
};

TEST_F(VegFieldSet, FieldsFollowTheirRows) {
  exec("UPDATE Fields SET FieldName='X' WHERE FieldId=8");
  enterAt(6);
  ASSERT_EQ(placing->allFieldObjects.size(), 9u);
  for (int i = 0; i < 8; ++i) EXPECT_TRUE(placing->allFieldObjects[std::size_t(i)]->activeSelf()) << i;
  EXPECT_FALSE(placing->allFieldObjects[8]->activeSelf()) << "a row not named F leaves its field hidden";
  EXPECT_EQ(placing->totalActiveFields.size(), 3u);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(field(i)->gameObject()->tag, "Field");
  EXPECT_EQ(field(3)->gameObject()->tag, "Untagged");
  EXPECT_FALSE(field(3)->isUnlocked);
}

// The popup of a locked field pauses the level; buying takes the gems once, opens the field in
// the scene and in its row, closes the popup and resumes the level. One gem short, nothing
// changes and the popup stays open.
TEST_F(VegFieldSet, ALockedFieldIsBoughtForGems) {
  for (int short_ : {1, 0}) {
    SCOPED_TRACE(short_ ? "one gem short" : "exactly the price");
    restart();
    enterAt(6);
    const int gems = placing->field_Unlock_Gems - short_;
    ov::Prefs::setInt(Wallet::kTotalGems, gems);
    const int copyBefore = intAt("SELECT Gems FROM MainTable");
    toFarm();
    FarmingLand* locked = field(3);
    tapField(locked);
    ASSERT_TRUE(side->unlockLandPopUp->activeSelf());
    EXPECT_EQ(side->unlockField.get(), locked);
    EXPECT_TRUE(m->isGamePaused);

    tap(buyButton());
    app->frames(1);
    bool bought = gems >= placing->field_Unlock_Gems;
    EXPECT_EQ(Wallet::total(Currency::Gems), bought ? gems - placing->field_Unlock_Gems : gems);
    EXPECT_EQ(intAt("SELECT Gems FROM MainTable"), bought ? 0 : copyBefore);
    EXPECT_EQ(intAt("SELECT Unlock FROM Fields WHERE FieldId=3"), bought ? 1 : 0);
    EXPECT_EQ(locked->isUnlocked, bought);
    EXPECT_EQ(locked->gameObject()->tag, bought ? "Field" : "Untagged");
    EXPECT_EQ(side->unlockLandPopUp->activeSelf(), !bought);
    EXPECT_EQ(m->isGamePaused, !bought);
    if (!bought) continue;
    EXPECT_EQ(placing->totalActiveFields.size(), 4u);
    EXPECT_FALSE(locked->gameObject()->find("Lock")->activeSelf());

    placing->unlockField();  // a second press on the same field
    EXPECT_EQ(Wallet::total(Currency::Gems), 0) << "paid once";
    sow(locked, "Corn");
    EXPECT_EQ(locked->fieldHolding, "Corn");
  }
}

TEST_F(VegFieldSet, TheUnlockPopupClosesWithoutBuying) {
  ov::Prefs::setInt(Wallet::kTotalGems, 50);
  enterAt(6);
  toFarm();
  tapField(field(4));
  ASSERT_TRUE(m->isGamePaused);
  tap(side->unlockLandPopUp->findDeep("CloseButton"));
  EXPECT_FALSE(side->unlockLandPopUp->activeSelf());
  EXPECT_FALSE(m->isGamePaused);
  EXPECT_EQ(Wallet::total(Currency::Gems), 50);
  EXPECT_FALSE(field(4)->isUnlocked);
}

// Six open fields, the first two growing and the third empty: the first field's bar shows and
// the third field's seeding popup opens.
// The timed land hand: 2 s after it starts, the first locked field's hand shows for 4 s, not
// while a tool popup is open; the timed help close hides its object 3 s after it starts.
TEST_F(VegFieldSet, TheTimedLandHandShowsForFourSecondsAndATimedHelpCloses) {
  enterAt(6);
  toFarm();
  ov::GameObject* hand = field(3)->UnlockLandHandIndicator.get();
  hand->setActive(false);
  side->seedingPopUp->setActive(false);  // the next-task hint opened it
  side->startRoutine(side->ShowUnlockLandHandIndicator());
  app->frames(110);
  EXPECT_FALSE(hand->activeSelf());
  app->frames(20);
  EXPECT_TRUE(hand->activeSelf());
  EXPECT_TRUE(side->isShowingUnlockLandHandIndicator);
  app->frames(4 * 60);
  EXPECT_FALSE(hand->activeSelf());
  EXPECT_FALSE(side->isShowingUnlockLandHandIndicator);

  side->seedingPopUp->setActive(true);
  side->startRoutine(side->ShowUnlockLandHandIndicator());
  app->frames(3 * 60);
  EXPECT_FALSE(hand->activeSelf()) << "a tool popup is open";
  side->seedingPopUp->setActive(false);

  ov::GameObject* help = ov::GameObject::create("TimerHelp");
  side->startRoutine(side->AutoCloseFarmTimerHelp(help));
  app->frames(170);
  EXPECT_TRUE(help->activeSelf());
  app->frames(20);
  EXPECT_FALSE(help->activeSelf());
}

TEST_F(VegFieldSet, TheNextTaskPointsAtTheFirstFieldToWork) {
  exec("UPDATE Fields SET Unlock=1 WHERE FieldId<6");
  enterAt(6);
  sow(field(0), "Carrot");
  sow(field(1), "Corn");
  side->cropStatusBar->setActive(false);
  placing->ShowFieldNextTask();
  EXPECT_NEAR(side->cropStatusBar->position().x, field(0)->gameObject()->position().x, 0.05)
      << "only the first growing field shows its bar";
  EXPECT_FALSE(side->cropStatusBar->activeSelf()) << "the seeding popup that opens next closes it";
  EXPECT_TRUE(side->seedingPopUp->activeSelf());
  EXPECT_EQ(side->currentFarmingLand.get(), field(2));

  // A ready field before an empty one opens the sickle popup.
  side->seedingPopUp->setActive(false);
  wait(vegParts(m).growing.get()->carrotGrowTime);
  side->sickelPopUp->setActive(false);
  placing->ShowFieldNextTask();
  EXPECT_TRUE(side->sickelPopUp->activeSelf());
  EXPECT_EQ(side->currentFarmingLand.get(), field(0));
}

TEST_F(VegFieldSet, ThePriceTableTakesItsValuesFromTheLoad) {
  exec("UPDATE Seeds SET GrowTime=999 WHERE SeedName='Corn'");
  enterAt(5);
  SeedsGrowing* g = vegParts(m).growing.get();
  for (const char* crop : FarmingLand::kCrops) EXPECT_EQ(g->growTime(crop), 7) << crop << " grows 7 s up to level 5";
  EXPECT_EQ(g->returnPrice("Tomato"), intAt("SELECT Price FROM Seeds WHERE SeedName='Tomato'"));
  EXPECT_EQ(returnPrice(g, "Carrot"), intAt("SELECT Price FROM Seeds WHERE SeedName='Carrot'")) << "the floor's price hook";
  EXPECT_EQ(g->returnPrice("Milk"), 0);

  restart();
  exec("UPDATE Seeds SET GrowTime=999 WHERE SeedName='Corn'");
  ov::Prefs::setInt("ColaMachine", 2);
  enterAt(6);
  g = vegParts(m).growing.get();
  EXPECT_EQ(g->cornGrowTime, DataHolder().CornPreparingTime) << "the row's grow time is not used";
  EXPECT_EQ(g->returnPrice("Cola"), g->colaPrices.at(2));
}

}  // namespace
