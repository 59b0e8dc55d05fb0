// A window's pictures let their pixels go once its textures hold them, and give the very same
// pixels back when something reads them later (a screenshot drawn offscreen).
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/ui/UI.h"
#include "support/TestApp.h"
#include "../ui/UiTestSupport.h"

using namespace ov;

namespace {

// A hidden window of SDL's dummy video driver and its renderer (null when none can be made).
struct HiddenWindow {
  SDL_Window* window = nullptr;
  std::unique_ptr<Renderer> renderer;
  bool video = false;
  HiddenWindow() {
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
    // SDL's own software renderer: a GL driver's set-up is no part of what is tested here.
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
    video = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    if (video) window = SDL_CreateWindow("pictures", 0, 0, 480, 270, SDL_WINDOW_HIDDEN);
    if (window) renderer = Renderer::forWindow(window, false);
  }
  ~HiddenWindow() {
    renderer.reset();
    if (window) SDL_DestroyWindow(window);
    if (video) SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }
};

std::string bytesOf(SDL_Surface* s) {
  std::string out;
  if (!s) return out;
  for (int y = 0; y < s->h; ++y) out.append(static_cast<const char*>(s->pixels) + y * s->pitch, std::size_t(s->w) * 4);
  return out;
}

// A picture with every pixel its own, half transparent in places, as PNG bytes.
std::shared_ptr<const std::vector<unsigned char>> picturePng() {
  auto s = Glyphs::makeSurface(37, 23);
  for (int y = 0; y < s->h; ++y)
    for (int x = 0; x < s->w; ++x) {
      auto* p = static_cast<Uint8*>(s->pixels) + y * s->pitch + 4 * x;
      p[0] = Uint8(x * 7), p[1] = Uint8(y * 11), p[2] = Uint8(x * y), p[3] = Uint8(x % 3 ? 255 : 90 + y);
    }
  return std::make_shared<const std::vector<unsigned char>>(Glyphs::encodePng(s.get()));
}

TEST(PicturePixels, AWindowLetsThemGoAndAScreenshotStillShowsTheSamePixels) {
  ovtest::TestApp app(ovtest::noScenes());
  GameObject::create("Cam")->addComponent<Camera>()->backgroundColor = Color::rgb8(10, 20, 30);
  Canvas* c = ui::createCanvas("C");
  SpriteRef picture = Sprites::decodePng("Picture", picturePng());
  ASSERT_TRUE(picture);
  const std::string decoded = bytesOf(picture->bitmap->surface());
  ovtest::uiImage("Picture", c->gameObject(), -300, 100, 370, 230)->sprite = picture;
  // A generated panel, drawn in nine slices.
  Image* panel = ovtest::uiImage("Panel", c->gameObject(), 300, -100, 401, 121, Color::rgb8(30, 140, 230));
  panel->sprite = Sprites::roundedPanel(90, 90, 30);
  panel->type = ImageType::Sliced;
  const std::string before = bytesOf(renderScreen().get());
  ASSERT_FALSE(before.empty());

  HiddenWindow w;
  if (!w.renderer) GTEST_SKIP() << "no window renderer: " << SDL_GetError();
  for (int frame = 0; frame < 2; ++frame) {
    w.renderer->drawFrame();
    EXPECT_FALSE(picture->bitmap->holdsPixels()) << "a decoded picture, frame " << frame;
    EXPECT_FALSE(panel->sprite->bitmap->holdsPixels()) << "a generated panel, frame " << frame;
  }
  EXPECT_EQ(bytesOf(renderScreen().get()), before) << "the pixels got back are the ones let go";
  EXPECT_EQ(bytesOf(picture->bitmap->surface()), decoded);
  w.renderer->drawFrame();
  EXPECT_FALSE(picture->bitmap->holdsPixels()) << "let go again once the window draws it";

  // Decoded while the window is there, a picture goes to its texture at once.
  SpriteRef later = Sprites::decodePng("Later", picturePng());
  ASSERT_TRUE(later);
  EXPECT_FALSE(later->bitmap->holdsPixels());
  EXPECT_EQ(bytesOf(later->bitmap->surface()), decoded);
}

}  // namespace
