// The whole Veg floor played by taps: every Veg item made and served, and the floor drawn
// headless (set ORCHAVA_SCREENSHOT_DIR to keep the picture).
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/render/Renderer.h"
#include "game/stations/VegFloorFixture.h"

namespace {

using namespace orchava;
using vegfloortest::StandInCustomer;

class VegFloorPlay : public vegfloortest::VegFloor {
 protected:
  // Taps the first place of a row holding the code and lets the item reach the customer.
  void serve(const std::vector<ov::Ref<ov::GameObject>>& row, const std::string& code) {
    for (auto& r : row)
      if (r->tag == code) {
        tap(r.get());
        land();
        app->runFor(0.6);
        return;
      }
    ADD_FAILURE() << "no place holds " << code;
  }
  // Taps a machine and waits for its first slot to fill.
  void make(const std::string& machineName, const std::vector<ov::Ref<ov::GameObject>>& slots) {
    tap(machine(machineName)->gameObject());
    ASSERT_TRUE(app->runUntil([&] { return slots[0]->tag != "Untagged"; }, 900)) << machineName;
  }
};

TEST_F(VegFloorPlay, EveryVegItemIsMadeAndServedByTaps) {
  enterOpen();
  startLevel();
  const std::vector<std::string> items = {"Tomato", "Carrot", "Brinjal", "Corn",  "Potato",  "Cucumber", "TJuice",
                                          "CaJuice", "CuJuice", "FFries", "PopCorn", "CBowl", "Cola"};
  StandInCustomer* c = customer("Customer", items);

  for (const char* juice : {"TJuice", "CaJuice", "CuJuice"}) {
    db->levelJuiceType = juice;
    make("JMachine", mc->totalJuiceGlasses);
    serve(mc->totalJuiceGlasses, juice);
  }
  make("FriesMachine", mc->totalFries);
  serve(mc->totalFries, "FFries");
  make("PopcornMachine", mc->totalPopCorns);
  serve(mc->totalPopCorns, "PopCorn");
  make("CornPeeler1", mc->totalCornBowls);
  serve(mc->totalCornBowls, "CBowl");
  for (const char* crop : ProductPlacing::kCrops) {
    tapBasket(crop);
    serve(hub->allBaskets, crop);
  }
  std::vector<ov::Ref<ov::GameObject>> cups;
  for (auto& fill : vegParts(m).cola->allGlasses) cups.push_back(fill->gameObject()->parent());
  app->runUntil([&] { return cups[0]->tag == "Cola"; }, 900);
  serve(cups, "Cola");

  EXPECT_TRUE(c->wants.empty());
  std::vector<std::string> got = c->received, want = items;
  std::sort(got.begin(), got.end());
  std::sort(want.begin(), want.end());
  EXPECT_EQ(got, want);
  EXPECT_EQ(hub->noOfFreePlacePositions, std::vector<bool>(6, false)) << "every place was released";
  EXPECT_EQ(mc->freeJuiceGlasses[0], false);
}

ov::Color pixelAt(SDL_Surface* s, int x, int yUp) {
  Uint8 r, g, b, a;
  SDL_LockSurface(s);
  Uint32 px = reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + (s->h - 1 - yUp) * s->pitch)[x];
  SDL_UnlockSurface(s);
  SDL_GetRGBA(px, s->format, &r, &g, &b, &a);
  return ov::Color::rgb8(r, g, b, a);
}

bool near(ov::Color a, ov::Color b, float tol = 0.06f) {
  return std::abs(a.r - b.r) <= tol && std::abs(a.g - b.g) <= tol && std::abs(a.b - b.b) <= tol;
}

TEST_F(VegFloorPlay, TheWholeFloorDrawsHeadless) {
  enterOpen(2, 1, 0, 3);
  for (const char* crop : {"Tomato", "Corn", "Potato", "Carrot"}) tapBasket(crop);
  mc->fillJuiceGlasses("Tomato");
  mc->fillFries();
  mc->fillCornBowls();
  app->runFor(7);  // the cola cups fill, the punches settle
  if (const char* dir = std::getenv("ORCHAVA_SCREENSHOT_DIR")) ov::saveScreenshot(std::string(dir) + "/veg-floor.png");
  ov::SurfacePtr shot = ov::renderScreen();
  ASSERT_TRUE(shot);
  // The counter between the third and fourth plates, the kitchen floor below the baskets, the
  // dustbin's picture at the bottom right, and the wall above the counter.
  EXPECT_TRUE(near(pixelAt(shot.get(), 960, 540 - 40), ov::Color::rgb8(161, 102, 74)));
  int drawn = 0;  // pixels of the dustbin's square that are not the kitchen floor
  for (int dx = -60; dx <= 60; dx += 10)
    for (int dy = -60; dy <= 60; dy += 10)
      if (!near(pixelAt(shot.get(), 960 + 868 + dx, 540 - 400 + dy), ov::Color::rgb8(236, 224, 206), 0.02f) &&
          !near(pixelAt(shot.get(), 960 + 868 + dx, 540 - 400 + dy), ov::Color::rgb8(226, 211, 190), 0.02f))
        ++drawn;
  EXPECT_GT(drawn, 20);
  EXPECT_TRUE(near(pixelAt(shot.get(), 460, 540 + 470), ov::Color::rgb8(255, 243, 224), 0.05f));
}

}  // namespace
