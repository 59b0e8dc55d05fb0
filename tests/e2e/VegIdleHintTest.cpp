// An idle Veg level from outside: once the tutorial has let the level go, a seated customer wants
// tomatoes and the player has left
// the floor alone for two seconds, the hand shows at the tomato basket, in the dump and on screen.
#include <SDL_image.h>

#include <string>

#include "E2eSupport.h"

namespace {

using namespace e2e;

const Replay kReplay{replayFile("veg-idle.jsonl"), "--seed 7"};
const std::string kHint = "ShopFloor/ShopFloorCanvas/Kitchen/KitchenContent/Baskets/TomatoBasket/TomatoStorageTrayIdleTapHint";

class VegIdleHint : public FreshFolders {};

TEST_F(VegIdleHint, AnIdleLevelPointsAtTheMostWantedItem) {
  std::string dir = freshDir();
  std::string png = dir + "/idle.png";
  json d = kReplay.runTo(dir, 900, " --screenshot " + png);
  ASSERT_FALSE(d.is_discarded());
  ASSERT_EQ(d["scene"], "Veg");
  ASSERT_TRUE(fieldAt<bool>(d, kHint, "active", false)) << "a hidden object is not in a dump";
  // The hand is drawn where the dump places it.
  const json* o = at(d, kHint);
  ASSERT_NE(o, nullptr);
  const json& rect = (*o)["rect"];  // x, y from the bottom left, w, h
  SDL_Surface* shot = IMG_Load(png.c_str());
  ASSERT_NE(shot, nullptr);
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(shot, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(shot);
  ASSERT_NE(rgba, nullptr);
  int yellowish = 0;
  for (int y = 0; y < int(rect[3]); ++y)
    for (int x = 0; x < int(rect[2]); ++x) {
      int px = int(rect[0]) + x, py = 1080 - (int(rect[1]) + y) - 1;
      if (px < 0 || py < 0 || px >= rgba->w || py >= rgba->h) continue;
      const auto* p = static_cast<const Uint8*>(rgba->pixels) + py * rgba->pitch + px * 4;
      if (p[0] > 200 && p[1] > 150 && p[2] < 120) ++yellowish;  // the hand's skin
    }
  SDL_FreeSurface(rgba);
  EXPECT_GT(yellowish, 200);
}

}  // namespace
