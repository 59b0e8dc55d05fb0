// A window leaves a frame undrawn when it would show exactly what the last one did, and draws
// again whatever moved, changed, came or went; a full-screen card keeps the textures of the
// screen it hides for its return.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Text.h"
#include "engine/ui/UI.h"
#include "support/TestApp.h"
#include "HiddenWindow.h"
#include "../ui/UiTestSupport.h"

using namespace ov;

namespace {

struct Scene {
  Image* picture = nullptr;
  Text* label = nullptr;
  Image* other = nullptr;
};

Scene buildScene() {
  GameObject::create("Cam")->addComponent<Camera>()->backgroundColor = Color::rgb8(10, 20, 30);
  Canvas* c = ui::createCanvas("C");
  Scene s;
  s.picture = ovtest::uiImage("Picture", c->gameObject(), -300, 100, 300, 200);
  s.picture->sprite = Sprites::circle(60, Color::rgb8(200, 120, 30));
  s.label = ovtest::uiBox("Label", c->gameObject(), 0, -300, 1200, 160)->addComponent<Text>();
  s.label->text = "Coins 120";
  s.label->fontSize = 60;
  s.other = ovtest::uiImage("Other", c->gameObject(), 400, 200, 200, 200, Color::rgb8(30, 140, 230));
  return s;
}

TEST(StillFrames, AStillFrameIsNotDrawnAndAnyChangeIsDrawnAgain) {
  ovtest::TestApp app(ovtest::noScenes());
  Scene s = buildScene();
  ovtest::HiddenWindow w;
  if (!w.renderer) GTEST_SKIP() << "no window renderer: " << SDL_GetError();
  Renderer& r = *w.renderer;
  r.skipStillFrames(true);
  auto frame = [&] {
    r.drawChanged();
    return r.present();
  };
  // A frame photographed, as the last one of a run with a screenshot: drawn if it was skipped.
  auto shot = [&] {
    r.drawChanged();
    r.ensureDrawn();
    std::string pixels = ovtest::bytesOf(r.readPixels().get());
    EXPECT_TRUE(r.present()) << "a frame drawn to be read is shown";
    return pixels;
  };
  ASSERT_TRUE(frame()) << "the first frame is drawn";
  const std::string first = shot();
  EXPECT_FALSE(frame()) << "nothing changed";
  EXPECT_FALSE(frame());
  EXPECT_EQ(r.stillFrames(), 3u) << "the photographed frame was still too";
  EXPECT_EQ(shot(), first) << "the same pixels";

  struct Change {
    const char* what;
    std::function<void()> apply;
  };
  const Change changes[] = {
      {"a picture moved by a pixel", [&] { s.picture->rectTransform()->setAnchoredPosition({-299, 100}); }},
      {"a colour faded a little", [&] { s.other->color.a = 0.98f; }},
      {"a text's words", [&] { s.label->text = "Coins 121"; }},
      {"a text's colour", [&] { s.label->color = Color::rgb8(250, 0, 0); }},
      {"another picture", [&] { s.picture->sprite = Sprites::circle(61, Color::rgb8(200, 120, 30)); }},
      {"an object hidden", [&] { s.other->gameObject()->setActive(false); }},
      {"an object shown again", [&] { s.other->gameObject()->setActive(true); }},
      {"the camera's colour", [&] { Camera::allCameras().front()->backgroundColor = Color::rgb8(11, 20, 30); }},
  };
  for (const Change& c : changes) {
    c.apply();
    EXPECT_TRUE(frame()) << c.what;
    EXPECT_FALSE(frame()) << c.what << ", then still";
  }
  r.invalidate();
  EXPECT_TRUE(frame()) << "a window uncovered draws again";

  r.skipStillFrames(false);
  EXPECT_TRUE(frame()) << "without the skip every frame is drawn";
}

// A changed frame redraws only where its drawing differs from the last one: the window then
// shows exactly what drawing the frame whole shows, whatever moved, turned, overlapped, went
// behind another or left a masked area.
TEST(StillFrames, AChangedFrameRedrawnInPartsShowsWhatAWholeDrawShows) {
  ovtest::TestApp app(ovtest::noScenes());
  Scene s = buildScene();
  GameObject* c = s.picture->gameObject()->parent();
  // A masked strip with a picture reaching out of it, and one over the label's right end.
  Image* strip = ovtest::uiImage("Strip", c, 0, 300, 800, 120, Color::rgb8(240, 240, 200));
  strip->gameObject()->addComponent<Mask>();
  Image* inStrip = ovtest::uiImage("InStrip", strip->gameObject(), -300, 0, 200, 300, Color::rgb8(200, 30, 90));
  Image* over = ovtest::uiImage("Over", c, 500, -300, 240, 240, Color::rgb8(20, 160, 60));
  ovtest::HiddenWindow w(true);
  if (!w.renderer) GTEST_SKIP() << "no OpenGL window renderer: " << SDL_GetError();
  Renderer& r = *w.renderer;
  r.skipStillFrames(true);
  auto shown = [&] { return ovtest::bytesOf(r.readPixels().get()); };
  r.drawChanged();
  r.present();

  struct Change {
    const char* what;
    std::function<void()> apply;
    bool inParts;  // a small change: only its areas are redrawn
  };
  const Change changes[] = {
      {"a picture moved a little", [&] { s.picture->rectTransform()->setAnchoredPosition({-280, 110}); }, true},
      {"a picture moved across the screen", [&] { s.picture->rectTransform()->setAnchoredPosition({600, 300}); }, true},
      {"a picture turned", [&] { s.other->gameObject()->localRotation = 30; }, true},
      {"a picture faded over others", [&] { over->color.a = 0.5f; }, true},
      {"a text's words under another picture", [&] { s.label->text = "Coins 999999"; }, true},
      {"two overlapping pictures swap their order", [&] { over->gameObject()->setAsFirstSibling(); }, true},
      {"a masked picture moved out of its mask", [&] { inStrip->rectTransform()->setAnchoredPosition({300, 100}); }, true},
      {"the mask moved", [&] { strip->rectTransform()->setAnchoredPosition({-100, 250}); }, true},
      {"an object hidden", [&] { s.other->gameObject()->setActive(false); }, true},
      {"the camera's colour", [&] { Camera::allCameras().front()->backgroundColor = Color::rgb8(90, 20, 30); }, false},
  };
  for (const Change& ch : changes) {
    ch.apply();
    const std::uint64_t partsBefore = r.partialFrames();
    r.drawChanged();
    EXPECT_EQ(r.partialFrames() > partsBefore, ch.inParts) << ch.what;
    const std::string parts = shown();
    ASSERT_TRUE(r.present()) << ch.what;
    r.invalidate();
    r.drawChanged();
    EXPECT_TRUE(parts == shown()) << ch.what << ": the parts redrawn differ from the whole frame";
    r.present();
  }
}

// A texture unseen for two seconds is let go, but not one hidden under a full-screen card: the
// screen under it comes back whole when the card closes.
TEST(StillFrames, TexturesUnderAFullScreenCardAreKeptForItsReturn) {
  ovtest::TestApp app(ovtest::noScenes());
  Scene s = buildScene();
  Canvas* top = ui::createCanvas("Card", 10);
  Image* card = ovtest::uiImage("Cover", top->gameObject(), 0, 0, 1920, 1080, Color::rgb8(250, 236, 205));
  card->gameObject()->setActive(false);
  ovtest::HiddenWindow w;
  if (!w.renderer) GTEST_SKIP() << "no window renderer: " << SDL_GetError();
  w.renderer->drawFrame();
  const Bitmap* under = s.picture->sprite->bitmap.get();
  ASSERT_TRUE(under->holdsTexture());
  card->gameObject()->setActive(true);
  for (int i = 0; i < 300; ++i) w.renderer->drawFrame();
  EXPECT_TRUE(under->holdsTexture()) << "kept under the card for five seconds";
  card->gameObject()->setActive(false);
  s.picture->gameObject()->setActive(false);
  for (int i = 0; i < 300; ++i) w.renderer->drawFrame();
  EXPECT_FALSE(under->holdsTexture()) << "let go once unseen with no card over it";
}

}  // namespace
