// The Grain basket hub, its table plates, serving and the dustbin.
#include "game/stations/GrainFloorFixture.h"

#include "engine/motion/Tween.h"
#include "game/farm/FarmSceneSupport.h"
#include "game/farm/PlotFarmSide.h"
#include "game/level/grain/GrainShopGameManager.h"

namespace grainfloortest {
namespace {

using namespace orchava;

// Reads the picture from the basket's tray, the image that SetNewSprite changes; the code must
// name a real basket, as the result is not checked for null.
std::string basketPicture(GrainProductController* hub, const std::string& code) {
  return hub->basket(code)->tray->getComponent<ov::Image>()->spriteName();
}

// The count goes from 1 to 0 and back up to 2, and the basket object is hidden and shown along
// with it.
TEST_F(GrainFloor, BasketTappedAtOneDisappearsAndComesBackWithTheNextHarvest) {
  enter();
  hub->wSeedsNoOfHaving = 1;
  hub->createProduct("WSeeds");
  GrainItemDrag* p = plate(0);
  // On this floor the item's name carries the product code, while its tag stays "Player".
  EXPECT_EQ(p->gameObject()->name, "WSeeds");
  EXPECT_EQ(p->gameObject()->tag, "Player");
  EXPECT_EQ(pictureOf(p), "WSeeds");
  EXPECT_TRUE(p->takesTaps());
  EXPECT_FLOAT_EQ(p->opacity(), 1);
  EXPECT_EQ(hub->wSeedsNoOfHaving, 0);
  EXPECT_FALSE(hub->wSeedsBasket->activeSelf());
  EXPECT_FALSE(hub->returnProductStatus("WSeeds"));

  // An empty basket's tap says where to go and changes nothing.
  hub->createProduct("WSeeds");
  // The only open plate still holds the first crop, and a full table says nothing, so this one
  // toast comes from the empty basket.
  EXPECT_EQ(toasts, std::vector<std::string>{"Go to Farm"});
  EXPECT_EQ(hub->wSeedsNoOfHaving, 0);

  EXPECT_TRUE(hub->collectProduct("WSeeds", 2));
  EXPECT_TRUE(hub->wSeedsBasket->activeSelf());
  EXPECT_EQ(hub->wSeedsNoOfHaving, 2);
  EXPECT_EQ(basketPicture(hub, "WSeeds"), "WSeedsBasket2");
}

// A basket holds up to 1000 and a harvest goes in whole or not at all: 999 + 2 would be 1001 and
// leaves 999, while 998 + 2 is exactly 1000 and fits.
TEST_F(GrainFloor, AHarvestThatDoesNotFitOpensTheStoragePopupAndIsRefused) {
  enter();
  hub->wSeedsNoOfHaving = 999;
  EXPECT_FALSE(hub->collectProduct("WSeeds", 2));
  EXPECT_EQ(hub->wSeedsNoOfHaving, 999);
  EXPECT_EQ(rec->count("storageErrorPopUp"), 1);
  hub->wSeedsNoOfHaving = 998;
  EXPECT_TRUE(hub->collectProduct("WSeeds", 2));
  EXPECT_EQ(hub->wSeedsNoOfHaving, 1000);
  // Bread is refused as well, but without the popup: the call count stays at the 1 from the full
  // basket.
  EXPECT_FALSE(hub->collectProduct("Bread", 2));
  EXPECT_EQ(rec->count("storageErrorPopUp"), 1);
}

TEST_F(GrainFloor, TheStoragePopupShowsOnTheFarmAndItsButtonClosesIt) {
  // This has to be set before enter(), which is where the recorder would take the place of the
  // floor's own popup.
  recordLevelHelps = false;
  enter();
  ASSERT_TRUE(app->tap(m->jumpToFarmButton.get()));
  app->runFor(1.0);
  ov::GameObject* popUp = m->storageErrorPopUp.get();
  ASSERT_TRUE(popUp);
  EXPECT_FALSE(popUp->activeSelf());
  hub->wSeedsNoOfHaving = 999;
  EXPECT_FALSE(hub->collectProduct("WSeeds", 2));
  EXPECT_TRUE(popUp->activeSelf());
  EXPECT_EQ(popUp->parent(), m->farmCanvas.get());
  app->frames(1);
  ASSERT_TRUE(app->tap(popUp->find("Card/Inner/OkButton")));
  app->frames(1);
  EXPECT_FALSE(popUp->activeSelf());
}

// The picture number follows the count up to a highest picture that differs by crop: at a count of
// 7, SSeeds shows 4 and WSeeds shows 5.
TEST_F(GrainFloor, BasketPicturesFollowTheCountAndAnEmptyBasketKeepsItsPicture) {
  enter();
  struct Case {
    const char* code;
    int count;
    const char* picture;
  };
  const Case cases[] = {
      {"SSeeds", 7, "SSeedsBasket4"}, {"WSeeds", 7, "WSeedsBasket5"}, {"SSeeds", 3, "SSeedsBasket3"},
      {"CoSeeds", 1, "CoSeedsBasket1"}, {"CSeeds", 4, "CSeedsBasket4"}, {"CSeeds", 5, "CSeedsBasket5"},
  };
  for (const Case& c : cases) {
    hub->basket(c.code)->count = c.count;
    hub->SetNewSprite(c.count, c.code);
    EXPECT_EQ(basketPicture(hub, c.code), c.picture) << c.code << " " << c.count;
  }
  // The expected picture is the one left by the last row of the table, CSeeds at 5, so that row
  // has to stay last among the CSeeds rows.
  hub->basket("CSeeds")->count = 0;
  hub->SetNewSprite(0, "CSeeds");
  EXPECT_EQ(basketPicture(hub, "CSeeds"), "CSeedsBasket5");
}

// The first call takes a crop and fills the plate; had the second taken one too, the count would
// be 1 instead of 2.
TEST_F(GrainFloor, AFullTableTakesNothingFromTheBasketAndSaysNothing) {
  enter();  // one table plate is open
  hub->createProduct("SSeeds");
  hub->createProduct("SSeeds");
  EXPECT_EQ(hub->SSeedsNoOfHaving, 2);
  EXPECT_TRUE(toasts.empty());
}

TEST_F(GrainFloor, ACropGoesToTheFirstSeatedCustomerInArrivalOrderAndItsPlateIsFreed) {
  enter();
  startLevel();
  StandInCustomer* walking = customer({"WSeeds"}, false);
  StandInCustomer* other = customer({"Coffee"});
  StandInCustomer* first = customer({"WSeeds"});
  StandInCustomer* second = customer({"WSeeds"});
  hub->createProduct("WSeeds");
  GrainItemDrag* p = plate(0);
  tap(p);
  // While the crop is in flight the plate is locked and shows the empty picture, so a further tap
  // cannot serve it twice.
  EXPECT_TRUE(p->isItemInProcessing());
  EXPECT_FALSE(p->takesTaps());
  EXPECT_EQ(pictureOf(p), "EmptyProduct");
  EXPECT_EQ(rec->count("close 1 Disabel Tap Help"), 1);
  app->runFor(1);
  EXPECT_TRUE(walking->received.empty());
  EXPECT_TRUE(other->received.empty());
  EXPECT_EQ(first->received, std::vector<std::string>{"WSeeds"});
  EXPECT_TRUE(second->received.empty());
  EXPECT_EQ(first->bill, 3);  // the table price of wheat at state 0
  EXPECT_FALSE(hub->noOfFreePlacePosition[0]);
  EXPECT_EQ(p->gameObject()->name, "UnNamed");
  EXPECT_FALSE(p->isItemInProcessing());
  EXPECT_FLOAT_EQ(p->opacity(), 0);
  EXPECT_EQ(rec->count("enterFarm"), 1);
}

TEST_F(GrainFloor, AnUnwantedCropShakesAndADoubleTapDumpsItWithTheScoreFlooredAtZero) {
  enter();
  customer({"Coffee"});
  hub->createProduct("CSeeds");
  GrainItemDrag* p = plate(0);

  // Before the level has begun a double tap only shakes.
  doubleTap(p);
  // A tenth of a second falls within the shake, when the item is still tilted.
  app->runFor(0.1);
  EXPECT_NE(p->gameObject()->localRotation, 0);
  app->runFor(1);
  EXPECT_EQ(p->gameObject()->name, "CSeeds");
  EXPECT_FALSE(p->isItemInProcessing());

  startLevel();
  // The crop costs 6 and the score is 2, so the score stops at 0 instead of reaching -4, while the
  // bin's label still shows the full -6.
  m->gainedCoins = 2;
  doubleTap(p);
  app->runFor(1.5);
  EXPECT_EQ(m->gainedCoins, 0);
  GrainDustbin* bin = m->grainDustbin->getComponent<GrainDustbin>();
  EXPECT_EQ(bin->gameObject()->child(0)->getComponent<ov::Text>()->text, "-6");
  EXPECT_FALSE(hub->noOfFreePlacePosition[0]);
  EXPECT_EQ(p->gameObject()->name, "UnNamed");
  EXPECT_FALSE(p->isItemInProcessing());
  // The bin was never opened for it, and it never opens for the sauce bottle.
  EXPECT_FALSE(bin->isOpen);
  bin->openDustbin(sceneSauce()->gameObject());
  EXPECT_FALSE(bin->isOpen);
  // The plate's item is UnNamed again by now and the bin opens for it all the same, so holding a
  // crop is not a condition.
  bin->openDustbin(p->gameObject());
  EXPECT_TRUE(bin->isOpen);
}

TEST_F(GrainFloor, ACropWhoseCustomerLeftInFlightGoesBackToItsPlate) {
  enter();
  startLevel();
  StandInCustomer* leaving = customer({"WSeeds"});
  hub->createProduct("WSeeds");
  GrainItemDrag* p = plate(0);
  tap(p);
  // The customer is chosen at the tap, so giving up the seat now, before the crop lands, makes the
  // landing fail and sends the crop back.
  leaving->isOnSeat = false;
  app->runFor(1);
  EXPECT_TRUE(leaving->received.empty());
  EXPECT_EQ(p->gameObject()->name, "WSeeds");
  EXPECT_EQ(pictureOf(p), "WSeeds");
  EXPECT_TRUE(p->takesTaps());
  EXPECT_FALSE(p->isItemInProcessing());
  // The place stays taken because the crop is on it again; marking it free would let the next
  // basket tap put a second crop there.
  EXPECT_TRUE(hub->noOfFreePlacePosition[0]);

  // The plate is still of use: the next customer gets the crop.
  StandInCustomer* next = customer({"WSeeds"});
  tap(p);
  app->runFor(1);
  EXPECT_EQ(next->received, std::vector<std::string>{"WSeeds"});
  EXPECT_FALSE(hub->noOfFreePlacePosition[0]);
}

TEST_F(GrainFloor, PricesAndPicturesFollowTheUnlockedStates) {
  enter();
  EXPECT_EQ(prices->getPrice("WSeeds", nullptr), 3);
  EXPECT_EQ(prices->getPrice("SOil", nullptr), 6);
  EXPECT_EQ(prices->getPrice("BMachine", nullptr), 5);  // state 1
  EXPECT_EQ(prices->getPrice("Bread", nullptr), 0);
  // TPlacing is not a priced row, so setting a price for it has no effect and it still costs 0.
  prices->setPrice("TPlacing", 9, 0);
  EXPECT_EQ(prices->getPrice("TPlacing", nullptr), 0);

  GrainSpriteController* s = grainParts(m).sprites.get();
  // Made products add their upgrade state to the picture name, as in SOil0 and PMO1, while raw
  // crops keep the plain code. The state is read at each call, so setting sauceStatus to 2 gives
  // SBread2 at once.
  EXPECT_EQ(s->pictureName("SOil"), "SOil0");
  EXPECT_EQ(s->pictureName("PMO"), "PMO1");
  EXPECT_EQ(s->pictureName("WSeeds"), "WSeeds");
  s->sauceStatus = 2;
  EXPECT_EQ(s->pictureName("SBread"), "SBread2");
  EXPECT_EQ(s->returnSprite("emptyBasket"), s->emptySprite);
  EXPECT_TRUE(s->returnSprite("SOil"));
}

TEST_F(GrainFloor, TheFarmsHarvestsGoIntoTheFloorsBaskets) {
  enter();
  PlotFarmSide* farm = farmtest::shownFarmSide(kit());
  ASSERT_TRUE(farm);
  // Starting from zero makes the 2 counted below the farm harvest's alone.
  hub->CoSeedsNoOfHaving = 0;
  hub->SetNewSprite(0, "CoSeeds");
  EXPECT_TRUE(farm->hub->collectProduct("CoSeeds", 2));
  EXPECT_EQ(hub->CoSeedsNoOfHaving, 2);
  EXPECT_TRUE(hub->coSeedsBasket->activeSelf());
  // The limit of 1000 also holds for harvests that come through the farm's hub, and the refusal
  // reaches the same popup call.
  hub->CoSeedsNoOfHaving = 999;
  EXPECT_FALSE(farm->hub->collectProduct("CoSeeds", 2));
  EXPECT_EQ(rec->count("storageErrorPopUp"), 1);
}

}  // namespace
}  // namespace grainfloortest
