// The Grain farm drawn at the screen's size: its fields in their stage pictures, the locks of
// the fields still to buy, and the grow popup of a ripe field with its picker. With
// ORCHAVA_SHOT_DIR set the picture is also written there.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>

#include "engine/render/Camera.h"
#include "engine/render/Glyphs.h"
#include "engine/render/Renderer.h"
#include "game/level/ViewSwitch.h"
#include "PlotFarmFixture.h"

namespace {

using namespace orchava;
using plotfarmtest::kShops;
using plotfarmtest::PlotFarm;

// The colour of the screen at a world point of the farm view.
SDL_Color at(SDL_Surface* s, ov::Vec2 screen) {
  int x = int(screen.x * float(s->w) / 1920.0f), y = s->h - 1 - int(screen.y * float(s->h) / 1080.0f);
  Uint32 p = 0;
  std::memcpy(&p, static_cast<Uint8*>(s->pixels) + y * s->pitch + x * s->format->BytesPerPixel,
              s->format->BytesPerPixel);
  SDL_Color c;
  SDL_GetRGB(p, s->format, &c.r, &c.g, &c.b);
  return c;
}

TEST(PlotFarmScreen, TheGrainFarmShowsItsFieldsLocksAndAPopup) {
  PlotFarm f(kShops[0]);
  f.openRow("WSeeds", 0, 1, -1);  // ripe: its popup opens
  f.openRow("WSeeds", 1, 1, 100);
  f.openRow("WSeeds", 2);
  f.openRow("SSeeds", 0, 1, 100);
  f.enter();
  f.side->view->jumpToFarm();
  f.app->frames(2);
  ASSERT_TRUE(ov::shown(f.side->growPopUp));
  ASSERT_TRUE(ov::shown(f.side->activeCollectPopup));
  auto r = ov::Renderer::offscreen();
  if (!r) GTEST_SKIP() << "no offscreen renderer";
  r->drawFrame();
  ov::SurfacePtr s = r->readPixels();
  ASSERT_TRUE(s);
  if (const char* dir = std::getenv("ORCHAVA_SHOT_DIR"))
    ov::Glyphs::savePng(s.get(), std::string(dir) + "/grain-farm.png");
  // A locked field shows its lock tile, not the grass around it.
  ov::Camera* cam = f.m->mainCamera->getComponent<ov::Camera>();
  auto screenOf = [&](ov::GameObject* g) {
    ov::Vec3 p = cam->worldToScreenPoint(g->position());
    return ov::Vec2{p.x, p.y};
  };
  ov::GameObject* lock = f.land->lockOverlays[0][3].get();
  ASSERT_TRUE(lock->activeInHierarchy());
  SDL_Color lockColour = at(s.get(), screenOf(lock) + ov::Vec2{60, 60});
  SDL_Color grass = at(s.get(), {1500, 100});
  EXPECT_NE(lockColour.g, grass.g);
}

}  // namespace
