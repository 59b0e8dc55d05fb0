// A Veg level played through the farm by taps: to the farm, sow, wait (the clock moves), harvest
// into the basket, back to the shop and serve; and the farm view drawn headless (set
// ORCHAVA_SCREENSHOT_DIR to keep the picture).
#include <cstdlib>

#include "engine/render/Renderer.h"
#include "engine/ui/UiTestSupport.h"
#include "game/farm/FarmFixture.h"

namespace {

using namespace orchava;

class VegFarmPlay : public farmtest::VegFarm {};

TEST_F(VegFarmPlay, ACropIsSownGrownHarvestedAndServed) {
  enterAt(6);
  startLevel();
  hub->noOfTomatoHaving = 0;
  vegfloortest::StandInCustomer* c = customer("Customer", {"Tomato"});

  toFarm();
  ASSERT_TRUE(farmShown());
  EXPECT_TRUE(touch->isFarm);
  FarmingLand* f = field(0);
  ASSERT_TRUE(f->isEmptyField);
  tapField(f);
  ASSERT_TRUE(side->seedingPopUp->activeSelf()) << "an empty field opens the seeding popup";
  EXPECT_EQ(side->currentFarmingLand.get(), f);
  ASSERT_TRUE(app->tap(seedTool("Tomato")));
  app->frames(1);
  EXPECT_EQ(f->fieldHolding, "Tomato");
  EXPECT_EQ(f->fieldState, 1);
  EXPECT_FALSE(side->seedingPopUp->activeSelf());
  EXPECT_EQ(picture(f), "Tomato0");

  wait(vegParts(m).growing.get()->tomatoGrowTime);
  ASSERT_TRUE(f->isPrepared);
  EXPECT_EQ(picture(f), "Tomato2");
  ASSERT_TRUE(side->sickelPopUp->activeSelf()) << "a ripe crop opens the sickle popup by itself";
  app->runFor(0.4);  // the hold of the seed tap is over
  ASSERT_TRUE(app->tap(sickle()));
  app->frames(1);
  EXPECT_EQ(basket("Tomato"), 2);
  EXPECT_TRUE(f->isEmptyField);

  toShop();
  ASSERT_FALSE(farmShown());
  EXPECT_TRUE(touch->isShop);
  tapBasket("Tomato");
  land();
  tap(plate(0));
  land();
  app->runFor(0.6);
  EXPECT_EQ(c->received, std::vector<std::string>{"Tomato"});
  EXPECT_EQ(basket("Tomato"), 1);
}

using ovtest::near;
using ovtest::pixelAt;

TEST_F(VegFarmPlay, TheFarmViewDrawsItsFields) {
  enterAt(8);
  toFarm();
  sow(field(0), "Tomato");
  sow(field(1), "Corn");
  sow(field(2), "Carrot");
  wait(vegParts(m).growing.get()->cornGrowTime);  // the tomato and corn are ready, the carrot half grown
  app->runFor(0.5);
  if (const char* dir = std::getenv("ORCHAVA_SCREENSHOT_DIR")) ov::saveScreenshot(std::string(dir) + "/veg-farm.png");
  ov::SurfacePtr shot = ov::renderScreen();
  ASSERT_TRUE(shot);
  // The grass between the fields, a locked field of the bottom row, and a sown field's soil at
  // its corner.
  EXPECT_TRUE(near(pixelAt(shot.get(), 960 + 150, 540 + 85), ov::Color::rgb8(139, 195, 74)));
  ov::Vec2 locked = onScreen(field(7));
  EXPECT_TRUE(near(pixelAt(shot.get(), int(locked.x) - 110, int(locked.y) + 110), ov::Color::rgb8(104, 159, 56)));
  ov::Vec2 sown = onScreen(field(2));
  EXPECT_TRUE(near(pixelAt(shot.get(), int(sown.x) - 110, int(sown.y) - 110), ov::Color::rgb8(141, 110, 99), 0.12f) ||
              near(pixelAt(shot.get(), int(sown.x) - 110, int(sown.y) - 110), ov::Color::rgb8(121, 85, 72), 0.12f));
}

}  // namespace
