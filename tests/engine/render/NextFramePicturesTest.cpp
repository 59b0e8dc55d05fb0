// While a window opens, the pictures its first frame draws are made ahead: each picture that
// frame draws, and none it does not (a hidden panel's would only hold memory).
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/UI.h"
#include "support/TestApp.h"
#include "../ui/UiTestSupport.h"

using namespace ov;

namespace {

// A scene with pictures a frame draws and pictures it does not; made counts each one's making.
void buildScene(std::map<std::string, int>& made) {
  auto lazy = [&made](const std::string& name) {
    auto b = std::make_shared<Bitmap>(8, 8, [&made, name] {
      ++made[name];
      return Glyphs::makeSurface(8, 8);
    });
    return Sprite::fromBitmap(name, b, {0, 0, 8, 8});
  };
  GameObject::create("Cam")->addComponent<Camera>();
  GameObject::create("Tree")->addComponent<SpriteRenderer>()->sprite = lazy("world sprite");
  GameObject* hidden = GameObject::create("HiddenTree");
  hidden->addComponent<SpriteRenderer>()->sprite = lazy("inactive world sprite");
  hidden->setActive(false);

  Canvas* c = ui::createCanvas("C");
  GameObject* root = c->gameObject();
  ovtest::uiImage("Shown", root, 0, 0, 100, 100)->sprite = lazy("shown");
  ovtest::uiImage("Clear", root, 0, 0, 100, 100, Color::rgb8(255, 255, 255, 0))->sprite = lazy("transparent");
  ovtest::uiImage("Flat", root, 0, 0, 0, 100)->sprite = lazy("no width");
  GameObject* closed = ovtest::uiBox("Closed", root, 0, 0, 400, 400);
  ovtest::uiImage("InClosed", closed, 0, 0, 100, 100)->sprite = lazy("inactive panel");
  closed->setActive(false);
  GameObject* faded = ovtest::uiBox("Faded", root, 0, 0, 400, 400);
  faded->addComponent<CanvasGroup>()->alpha = 0;
  ovtest::uiImage("InFaded", faded, 0, 0, 100, 100)->sprite = lazy("faded group");
}

TEST(NextFramePictures, TheOnesTheFrameDrawsAreMadeAheadAndNoOthers) {
  std::map<std::string, int> drawn;
  {
    ovtest::TestApp app(ovtest::noScenes());
    buildScene(drawn);
    app.frames(1);
    auto r = Renderer::offscreen();
    app.frames(1);
  }
  EXPECT_EQ(drawn, (std::map<std::string, int>{{"world sprite", 1}, {"shown", 1}}));

  std::map<std::string, int> ahead;
  ovtest::TestApp app(ovtest::noScenes());
  buildScene(ahead);
  app.frames(1);
  Renderer::makeNextFramePictures();
  EXPECT_EQ(ahead, drawn);
  // The frame then draws them without making them again.
  auto r = Renderer::offscreen();
  app.frames(1);
  EXPECT_EQ(ahead, drawn);
}

}  // namespace
