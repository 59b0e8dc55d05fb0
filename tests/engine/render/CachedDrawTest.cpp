// The offscreen renderer's shortcuts (fills for plain rectangles, cached stretched and tinted
// copies) must give the very pixels SDL's own drawing gives.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>

#include "engine/core/Log.h"
#include "engine/render/Renderer.h"
#include "engine/ui/UI.h"
#include "game/Game.h"
#include "support/TestApp.h"
#include "../ui/UiTestSupport.h"

using namespace ov;
using ovtest::uiImage;

namespace {

// The screen drawn `frames` times by a fresh offscreen renderer (later frames use what earlier
// ones cached), or once by SDL alone.
SurfacePtr draw(bool cached, int frames, std::size_t* cacheBytes = nullptr) {
  auto r = Renderer::offscreen();
  if (!r) return nullptr;
  r->setFastPaths(cached);
  for (int i = 0; i < frames; ++i) r->drawFrame();
  if (cacheBytes) *cacheBytes = r->copyCacheBytes();
  return r->readPixels();
}

// Where two screens differ first, or an empty text when they are the same.
std::string firstDifference(SDL_Surface* a, SDL_Surface* b) {
  if (!a || !b || a->w != b->w || a->h != b->h) return "no screens of one size";
  for (int y = 0; y < a->h; ++y) {
    const auto* pa = static_cast<const Uint8*>(a->pixels) + y * a->pitch;
    const auto* pb = static_cast<const Uint8*>(b->pixels) + y * b->pitch;
    for (int x = 0; x < a->w; ++x)
      if (std::memcmp(pa + 4 * x, pb + 4 * x, 4) != 0)
        return cat("pixel ", x, ",", y, ": ", int(pa[4 * x]), ",", int(pa[4 * x + 1]), ",", int(pa[4 * x + 2]), ",",
                   int(pa[4 * x + 3]), " against ", int(pb[4 * x]), ",", int(pb[4 * x + 1]), ",", int(pb[4 * x + 2]),
                   ",", int(pb[4 * x + 3]));
  }
  return "";
}

void expectSameAsSdl() {
  SurfacePtr plain = draw(false, 1);
  std::size_t bytes = 0;
  SurfacePtr cached = draw(true, 3, &bytes);
  EXPECT_GT(bytes, 0u) << "the cached copies were used";
  EXPECT_EQ(firstDifference(plain.get(), cached.get()), "");
}

// Over a background of coloured bands: soft-edged shapes stretched by odd factors, tinted, faded,
// sliced, clipped, half off the screen, and plain rectangles with and without alpha.
TEST(CachedDraw, WidgetsDrawTheSamePixelsAsSdl) {
  ovtest::TestApp app(ovtest::noScenes());
  GameObject* camGo = GameObject::create("Cam");
  camGo->addComponent<Camera>()->backgroundColor = Color::rgb8(40, 60, 200);
  Canvas* c = ui::createCanvas("C");
  GameObject* root = c->gameObject();
  for (int i = 0; i < 8; ++i)
    uiImage(cat("Band", i), root, 0, -420 + 120.f * float(i), 1920, 70, Color::rgb8(30 * i, 255 - 25 * i, 90, 130 + 15 * i));
  const Color tints[] = {Color::white(), Color::rgb8(255, 255, 255, 150), Color::rgb8(141, 110, 99),
                         Color::rgb8(62, 39, 35, 220), Color::rgb8(120, 120, 120, 70), Color::rgb8(255, 0, 0, 1)};
  const float sizes[][2] = {{37, 37}, {124, 61}, {301.5f, 77.3f}, {15, 290}, {500, 500}, {64, 64}};
  int n = 0;
  for (const Color& t : tints)
    for (const auto& sz : sizes) {
      float x = -880 + float(n % 9) * 210, y = -380 + float(n / 9) * 190;
      Image* circle = uiImage(cat("Circle", n), root, x, y, sz[0], sz[1], t);
      circle->sprite = Sprites::circle(64);
      Image* panel = uiImage(cat("Panel", n), root, x + 40.5f, y - 30.25f, sz[0] * 0.8f, sz[1] * 0.6f, t);
      panel->sprite = Sprites::roundedPanel(90, 90, 30, Color::rgb8(250, 240, 200, 230));
      panel->type = ImageType::Sliced;
      uiImage(cat("Rect", n), root, x - 20, y + 20, sz[0] / 3, sz[1] / 4, t);
      ++n;
    }
  // A big picture half off the screen, and one inside a clipping window.
  Image* off = uiImage("Off", root, 900, 400, 700, 700, Color::rgb8(255, 255, 255, 200));
  off->sprite = Sprites::circle(128, Color::rgb8(200, 120, 30));
  GameObject* window = ovtest::uiBox("Window", root, -500, 300, 220, 160);
  window->addComponent<Image>()->sprite = nullptr;
  window->addComponent<Mask>();
  Image* clipped = uiImage("Clipped", window, 30, 20, 400, 300, Color::rgb8(90, 200, 255, 180));
  clipped->sprite = Sprites::circle(100);
  expectSameAsSdl();
}

// The Veg shop floor as the game builds it.
TEST(CachedDraw, TheShopFloorDrawsTheSamePixelsAsSdl) {
  ovtest::TestApp app;
  app.load(orchava::kVegShop);
  app.frames(120);
  expectSameAsSdl();
}

// A nine-slice panel scaled by any amount (a pulsing button) shows no background between its
// slices: every pixel on the lines through its middle is the panel's.
TEST(SlicedPanel, SlicesMeetWithoutAGapAtEveryScale) {
  const float scales[] = {0.777f, 0.93f, 1.f, 1.037f, 1.0613f, 1.1f, 1.234f};
  const float offsets[] = {0.f, 0.3f, 0.5f, 0.71f};
  for (float k : scales)
    for (float o : offsets) {
      ovtest::TestApp app(ovtest::noScenes());
      GameObject::create("Cam")->addComponent<Camera>()->backgroundColor = Color::rgb8(0, 0, 0);
      Canvas* c = ui::createCanvas("C");
      Image* panel = uiImage("Next", c->gameObject(), 10.f + o, -20.f - o, 401, 121, Color::rgb8(30, 140, 230));
      panel->sprite = Sprites::roundedPanel(90, 90, 30);
      panel->type = ImageType::Sliced;
      panel->gameObject()->localScale = {k, k, 1};
      SurfacePtr shot = renderScreen();
      ASSERT_TRUE(shot);
      // The panel's middle row and column, short of its rounded ends.
      const float cx = 960 + 10 + o, cy = 540 - 20 - o, hw = 200 * k - 34, hh = 60 * k - 34;
      int gaps = 0;
      for (int x = int(cx - hw); x <= int(cx + hw); ++x)
        if (!ovtest::near(ovtest::pixelAt(shot.get(), x, int(cy)), Color::rgb8(30, 140, 230), 0.01f)) ++gaps;
      for (int y = int(cy - hh - 26 * k); y <= int(cy + hh + 26 * k); ++y)
        if (!ovtest::near(ovtest::pixelAt(shot.get(), int(cx), y), Color::rgb8(30, 140, 230), 0.01f)) ++gaps;
      EXPECT_EQ(gaps, 0) << "scale " << k << ", offset " << o;
    }
}

// Generated panels and circles are worked out a quarter at a time and mirrored; every pixel must
// be what the coverage of its own centre gives.
TEST(GeneratedShapes, EveryPixelIsItsOwnCoverage) {
  auto byte = [](float v) { return int(std::lround(clamp01(v) * 255)); };
  auto expectPixels = [&](const SpriteRef& s, Color c, const std::function<float(float, float)>& coverage) {
    ASSERT_TRUE(s && s->bitmap);
    SDL_Surface* px = s->bitmap->surface();
    int wrong = 0;
    for (int y = 0; y < px->h; ++y)
      for (int x = 0; x < px->w; ++x) {
        const Uint8* p = static_cast<const Uint8*>(px->pixels) + y * px->pitch + 4 * x;
        float a = coverage(float(x) + 0.5f, float(y) + 0.5f);
        int want[4] = {0, 0, 0, 0};
        if (a > 0) want[0] = byte(c.r), want[1] = byte(c.g), want[2] = byte(c.b), want[3] = byte(c.a * clamp01(a));
        if (p[0] != want[0] || p[1] != want[1] || p[2] != want[2] || p[3] != want[3]) ++wrong;
      }
    EXPECT_EQ(wrong, 0) << s->name;
  };
  const Color c = Color::rgb8(250, 120, 30, 200);
  const int panels[][3] = {{90, 90, 30}, {91, 37, 12}, {20, 20, 10}, {7, 300, 3}, {64, 33, 0}, {1, 1, 0}};
  for (const auto& p : panels) {
    float w = float(p[0]), h = float(p[1]), r = float(p[2]);
    expectPixels(Sprites::roundedPanel(p[0], p[1], p[2], c), c, [&](float x, float y) {
      if (r <= 0) return 1.f;
      float d = std::hypot(x - std::clamp(x, r, w - r), y - std::clamp(y, r, h - r));
      return clamp01(r - d + 0.5f);
    });
  }
  for (int d : {1, 2, 31, 32, 100, 129}) {
    float r = float(d) / 2;
    expectPixels(Sprites::circle(d, c), c, [&](float x, float y) { return clamp01(r - std::hypot(x - r, y - r) + 0.5f); });
  }
}

}  // namespace

// Generated pictures are made when something first needs their pixels, once, at the size they
// promised; a maker that breaks the promise gives no pixels rather than a wrongly cut sprite.
TEST(GeneratedShapes, PixelsAreMadeOnFirstUseAtTheirPromisedSize) {
  int made = 0;
  Bitmap lazy(6, 4, [&made] {
    ++made;
    return Glyphs::makeSurface(6, 4);
  });
  EXPECT_EQ(made, 0);
  EXPECT_EQ(lazy.width(), 6);
  EXPECT_EQ(lazy.height(), 4);
  ASSERT_NE(lazy.surface(), nullptr);
  lazy.surface();
  EXPECT_EQ(made, 1);

  const int errors = Debug::errorCount;
  Bitmap wrong(6, 4, [] { return Glyphs::makeSurface(5, 4); });
  EXPECT_EQ(wrong.surface(), nullptr);
  EXPECT_EQ(wrong.texture(), nullptr);
  EXPECT_EQ(Debug::errorCount, errors + 1);
  EXPECT_NE(Debug::lastError.find("not 6x4"), std::string::npos) << Debug::lastError;

  // A panel's sprite knows its size and borders before its pixels exist, and they are the same
  // pixels when made.
  const Color c = Color::rgb8(10, 200, 90, 255);
  SpriteRef panel = Sprites::roundedPanel(40, 30, 8, c);
  EXPECT_EQ(panel->rect.w, 40);
  EXPECT_EQ(panel->rect.h, 30);
  EXPECT_EQ(panel->borderTop, 8);
  ASSERT_NE(panel->bitmap->surface(), nullptr);
  EXPECT_EQ(panel->bitmap->surface()->w, 40);
  EXPECT_EQ(Sprites::roundedPanel(40, 30, 8, c), panel) << "the same arguments give the same sprite";
}

// A label that changes every frame (a count, a text scaled by a tween) makes a texture a frame;
// the ones no longer drawn are kept within a budget, while a text hidden for a few frames keeps
// its texture.
TEST(TextTextures, ALabelChangingEveryFrameKeepsFewOfItsOldTextures) {
  ovtest::TestApp app(ovtest::noScenes());
  Canvas* c = ui::createCanvas("C");
  auto label = [&](const std::string& name, float y) {
    Text* t = ovtest::uiBox(name, c->gameObject(), 0, y, 1800, 200)->addComponent<Text>();
    t->fontSize = 90;
    t->text = name;
    return t;
  };
  Text* still = label("Still", -200);
  Text* counter = label("Counter", 200);
  counter->gameObject()->setActive(false);
  auto r = Renderer::offscreen();
  ASSERT_TRUE(r);
  r->drawFrame();
  const std::size_t stillBytes = r->textCacheBytes();
  ASSERT_GT(stillBytes, 0u);
  for (int i = 0; i < 20; ++i) {
    still->gameObject()->setActive(i % 10 > 2);  // hidden three frames in ten
    r->drawFrame();
    EXPECT_EQ(r->textCacheBytes(), stillBytes) << "frame " << i;
  }
  counter->gameObject()->setActive(true);
  std::size_t most = 0, countBytes = 0;
  for (int i = 0; i < 60; ++i) {
    counter->text = cat("Counter ", 1000 + i);
    r->drawFrame();
    if (i == 0) countBytes = r->textCacheBytes() - stillBytes;
    most = std::max(most, r->textCacheBytes());
  }
  ASSERT_GT(countBytes, 0u);
  EXPECT_GT(60 * countBytes, std::size_t(4) << 20) << "the counts alone would hold this much";
  EXPECT_LE(most, (std::size_t(1) << 20) + stillBytes + countBytes) << "old counts are let go";
}

// A generated picture stays the same object while something holds it; once nothing does it is
// let go (with its texture) and made again, the same pixels, when asked for.
TEST(GeneratedShapes, PicturesNothingHoldsAreLetGoAndMadeAgainTheSame) {
  const Color c = Color::rgb8(200, 90, 40, 255);
  SpriteRef held = Sprites::roundedPanel(52, 31, 9, c);
  std::weak_ptr<Sprite> dropped = Sprites::circle(41, c);
  std::string pixels;
  {
    SDL_Surface* s = Sprites::circle(41, c)->bitmap->surface();
    pixels.assign(static_cast<const char*>(s->pixels), std::size_t(s->pitch) * std::size_t(s->h));
  }
  EXPECT_GE(Sprites::releaseUnused(), 1u);
  EXPECT_EQ(Sprites::roundedPanel(52, 31, 9, c), held) << "held: the same sprite";
  EXPECT_TRUE(dropped.expired()) << "held by nothing: let go";
  SpriteRef again = Sprites::circle(41, c);
  SDL_Surface* s = again->bitmap->surface();
  EXPECT_EQ(std::string(static_cast<const char*>(s->pixels), std::size_t(s->pitch) * std::size_t(s->h)), pixels);
}
