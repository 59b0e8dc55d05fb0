// What a player sees of a level: the strip over the shop view, then the level bar. Drawn
// headless; set ORCHAVA_SCREENSHOT_DIR to keep the pictures.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>

#include "engine/render/Renderer.h"
#include "LevelTestSupport.h"

namespace {

using namespace orchava;

// A pixel of a screen picture, y counted up from the bottom as on the screen.
ov::Color pixelAt(SDL_Surface* s, int x, int yUp) {
  Uint8 r, g, b, a;
  SDL_LockSurface(s);
  Uint32 px = reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + (s->h - 1 - yUp) * s->pitch)[x];
  SDL_UnlockSurface(s);
  SDL_GetRGBA(px, s->format, &r, &g, &b, &a);
  return ov::Color::rgb8(r, g, b, a);
}

bool near(ov::Color a, ov::Color b, float tol) {
  return std::abs(a.r - b.r) <= tol && std::abs(a.g - b.g) <= tol && std::abs(a.b - b.b) <= tol;
}

void keep(const std::string& name) {
  if (const char* dir = std::getenv("ORCHAVA_SCREENSHOT_DIR")) ov::saveScreenshot(std::string(dir) + "/" + name);
}

TEST(LevelScreen, StripThenLevelBarDrawHeadless) {
  leveltest::ShopLevel lv(kGrainShop, 90, 350);
  lv.strip->setTargetDisplay(1, 350, 90);
  lv.app.runFor(1.5);
  keep("level-strip.png");
  ov::SurfacePtr during = ov::renderScreen();
  ASSERT_TRUE(during);
  // The strip's orange banner lies over the middle of the screen.
  EXPECT_TRUE(near(pixelAt(during.get(), 960, 540 + 140), ov::Color::rgb8(255, 143, 0), 0.15f));

  lv.runStrip();
  lv.app.runFor(2.5);
  keep("level-bar.png");
  ov::SurfacePtr after = ov::renderScreen();
  ASSERT_TRUE(after);
  // The strip and its dim are gone: the shop floor's wall shows again above the counter.
  EXPECT_TRUE(near(pixelAt(after.get(), 160, 540 + 300), ov::Color::rgb8(255, 236, 179), 0.08f));
  // The level bar's time panel sits at the top left.
  EXPECT_FALSE(near(pixelAt(after.get(), 60, 1080 - 40), ov::Color::rgb8(255, 236, 179), 0.08f));
}

}  // namespace
