#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "engine/render/Renderer.h"
#include "engine/ui/UI.h"
#include "support/TestApp.h"
#include "UiTestSupport.h"

using namespace ov;
using ovtest::near;
using ovtest::pixelAt;
using ovtest::uiBox;
using ovtest::uiImage;

namespace {

// Pixels in a screen rect that differ from a colour.
int differing(SDL_Surface* s, Rect r, Color from) {
  int n = 0;
  for (int y = int(r.y); y < int(r.yMax()); ++y)
    for (int x = int(r.x); x < int(r.xMax()); ++x)
      if (!near(pixelAt(s, x, y), from, 0.1f)) ++n;
  return n;
}

TEST(Render, WidgetSceneDrawsHeadless) {
  ovtest::TestApp app(ovtest::noScenes());
  const Color sky = Color::rgb8(40, 60, 200), red = Color::rgb8(220, 30, 30), green = Color::rgb8(30, 200, 60);
  GameObject* camGo = GameObject::create("Cam");
  auto* cam = camGo->addComponent<Camera>();
  cam->backgroundColor = sky;
  cam->orthographicSize = 5.4f;  // 100 pixels a unit
  GameObject* ball = GameObject::create("Ball");
  ball->localPosition = {-6, 3, 0};
  auto* sr = ball->addComponent<SpriteRenderer>();
  sr->sprite = Sprites::circle(100, green);  // 1 unit across at 100 pixels per unit

  Canvas* c = ui::createCanvas("C");
  uiImage("Button", c->gameObject(), 0, 0, 400, 120, red);
  auto* label = uiBox("Label", c->gameObject(), 0, -300, 600, 100)->addComponent<Text>();
  label->text = "Hello <color=yellow>there</color>";
  label->fontSize = 60;
  // Half a radial fill from the top, clockwise: the right half shows.
  Image* pie = uiImage("Pie", c->gameObject(), 600, 0, 200, 200, green);
  pie->type = ImageType::Filled;
  pie->fillMethod = FillMethod::Radial360;
  pie->fillOrigin = FillOrigin::RadialTop;
  pie->fillAmount = 0.5f;
  // A horizontal bar filled to a quarter from the left.
  Image* bar = uiImage("Bar", c->gameObject(), -600, -200, 400, 40, red);
  bar->type = ImageType::Filled;
  bar->fillAmount = 0.25f;
  // Clipped by a mask: only the part inside the window shows.
  GameObject* window = uiBox("Window", c->gameObject(), -600, 200, 100, 100);
  window->addComponent<Image>()->sprite = nullptr;  // catches the pointer, draws nothing
  window->addComponent<Mask>();
  uiImage("Big", window, 0, 0, 300, 300, red);
  // A grey image and an outlined label.
  Image* locked = uiImage("Locked", c->gameObject(), 300, 300, 100, 100, Color::white());
  locked->sprite = Sprites::roundedPanel(40, 40, 4, red);
  locked->grayscale = 1;
  auto* outlined = uiBox("Outlined", c->gameObject(), -300, 300, 300, 100)->addComponent<Text>();
  outlined->text = "Go";
  outlined->fontSize = 80;
  outlined->color = Color::white();
  outlined->gameObject()->addComponent<Outline>()->effectDistance = {4, -4};
  // A world sprite on a layer the camera leaves out is not drawn.
  Layers::define(8, "Farm");
  GameObject* hidden = GameObject::create("Hidden");
  hidden->layer = Layers::nameToLayer("Farm");
  hidden->localPosition = {6, 3, 0};
  hidden->addComponent<SpriteRenderer>()->sprite = Sprites::circle(100, green);
  cam->cullingMask = ~Layers::mask({"Farm"});
  // A hidden group draws nothing.
  GameObject* gone = uiBox("Gone", c->gameObject(), 600, -300, 100, 100);
  gone->addComponent<CanvasGroup>()->alpha = 0;
  uiImage("Ghost", gone, 0, 0, 100, 100, red);

  app.frames(1);
  auto shot = renderScreen();
  ASSERT_TRUE(shot);
  ASSERT_EQ(shot->w, Screen::width);
  ASSERT_EQ(shot->h, Screen::height);
  SDL_Surface* s = shot.get();
  if (const char* dir = std::getenv("ORCHAVA_TEST_PNG_DIR")) Glyphs::savePng(s, std::string(dir) + "/render-test.png");

  EXPECT_TRUE(near(pixelAt(s, 5, 5), sky));
  EXPECT_TRUE(near(pixelAt(s, 960, 540), red));
  EXPECT_TRUE(near(pixelAt(s, 960 - 600, 540 + 300), green));  // the ball at (-6, 3)
  EXPECT_GT(differing(s, {660, 190, 600, 100}, sky), 800);       // the label's letters
  int yellow = 0;
  for (int x = 960; x < 1260; ++x)
    for (int y = 220; y < 260; ++y)
      if (near(pixelAt(s, x, y), Color::rgb8(255, 255, 0), 0.15f)) ++yellow;
  EXPECT_GT(yellow, 50);                                          // the marked-up word
  EXPECT_TRUE(near(pixelAt(s, 1560 + 50, 540), green));          // right half of the pie
  EXPECT_TRUE(near(pixelAt(s, 1560 - 50, 540), sky));
  EXPECT_TRUE(near(pixelAt(s, 360 - 150, 340), red));            // bar: first quarter
  EXPECT_TRUE(near(pixelAt(s, 360 + 50, 340), sky));
  EXPECT_TRUE(near(pixelAt(s, 360, 740), red));                  // inside the mask
  EXPECT_TRUE(near(pixelAt(s, 360 + 100, 740), sky));            // clipped
  EXPECT_TRUE(near(pixelAt(s, 1560, 240), sky));                 // the faded group
  Color grey = pixelAt(s, 1260, 840);
  EXPECT_TRUE(std::abs(grey.r - grey.g) < 0.02f && std::abs(grey.g - grey.b) < 0.02f && grey.r > 0.2f);
  int dark = 0;  // the outline's dark pixels around the white letters
  for (int x = 560; x < 760; ++x)
    for (int y = 790; y < 890; ++y)
      if (pixelAt(s, x, y).r < 0.12f) ++dark;
  EXPECT_GT(dark, 100);
  EXPECT_TRUE(near(pixelAt(s, 960 + 600, 540 + 300), sky));  // the culled sprite

  // A sprite name nobody knows gives no sprite and draws nothing.
  bar->sprite = Sprites::get("NoSuchSprite");
  EXPECT_EQ(bar->sprite, nullptr);
  auto again = renderScreen();
  EXPECT_TRUE(near(pixelAt(again.get(), 360 - 150, 340), sky));
}

TEST(Render, SpritesFromPngAndSources) {
  auto panel = Sprites::roundedPanel(64, 32, 8, Color::red());
  ASSERT_TRUE(panel);
  auto png = Glyphs::encodePng(panel->bitmap->surface());
  auto s = Sprites::registerPng("Panel", png);
  ASSERT_TRUE(s);
  EXPECT_EQ(Sprites::get("Panel"), s);
  EXPECT_EQ(s->width(), 64);
  EXPECT_EQ(Sprites::registerPng("Broken", {1, 2, 3}), nullptr);
  EXPECT_EQ(Sprites::find("Broken"), nullptr);
  auto id = Sprites::addSource([](const std::string& n) { return n == "Tomato" ? Sprites::emoji("\xF0\x9F\x8D\x85", 64) : nullptr; });
  auto tomato = Sprites::get("Tomato");
  ASSERT_TRUE(tomato);
  EXPECT_EQ(tomato->name, "Tomato");
  Sprites::removeSource(id);
  EXPECT_EQ(Sprites::find("Tomato"), nullptr);
  Sprites::clear();
  EXPECT_EQ(Sprites::find("Panel"), nullptr);
}

}  // namespace
