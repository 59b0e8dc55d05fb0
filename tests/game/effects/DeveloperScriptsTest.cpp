// The developer scripts, each in a scene of its own: the frame counter in real time, the drag
// trial going back where it began, and the path trial along "Cow1".
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/motion/ScenePath.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/effects/DeveloperScripts.h"
#include "support/TestApp.h"

namespace {

using namespace orchava;

// Tries three small components, each on objects built by its own test: a frame counter read
// through its text, an item dragged by a simulated finger, and an object led along a path found
// under the name "Cow1". The tests share nothing but the app and its clock.
class DeveloperScriptsTest : public ::testing::Test {
 protected:
  ovtest::TestApp app{[](ov::Engine&) {}};
};

TEST_F(DeveloperScriptsTest, TheFrameCounterCountsInRealTimeAlsoWhilePaused) {
  // At scale 0 game time stands still, so the same reading in both passes shows that the counter
  // uses real time.
  for (float scale : {1.f, 0.f}) {
    SCOPED_TRACE(scale);
    ov::Canvas* canvas = ov::ui::createCanvas("Canvas");
    ov::GameObject* go = ov::ui::create("Fps", canvas->gameObject());
    auto* text = go->addComponent<ov::Text>();
    go->addComponent<FPSUICounter>();
    ov::Time::timeScale = scale;
    // 58 frames in the first half second.
    app.frames(60, 1.0f / 113);
    // 58 frames in 0.5 s make 116 a second. The 60 frames last about 0.53 s, so a single reading
    // is made.
    EXPECT_EQ(text->text, "116 FPS");
    // The scale is global and would otherwise stay at 0 after this pass.
    ov::Time::timeScale = 1;
    ov::destroy(canvas->gameObject());
  }
}

TEST_F(DeveloperScriptsTest, ADraggedItemGoesBackWhereTheDragBegan) {
  ov::Canvas* canvas = ov::ui::createCanvas("Canvas");
  ov::GameObject* go = ov::ui::create("Item", canvas->gameObject());
  go->getComponent<ov::RectTransform>()->setSize({120, 120});
  go->localPosition = {-300, 100, 0};
  go->addComponent<ov::Image>();
  go->addComponent<ItemDrop>();
  app.frames(1);
  ov::Vec3 start = go->position();
  ov::Vec2 from = go->getComponent<ov::RectTransform>()->screenPosition();
  ovtest::Finger f = app.press(from);
  // The release comes 500 to the right of the press, so the return cannot be put down to a short
  // drag.
  f.moveBy({200, -150}, 2).moveBy({300, 0}, 2);
  EXPECT_NE(go->position().x, start.x) << "it follows the pointer";
  f.release();
  EXPECT_NEAR(go->position().x, start.x, 1e-3);
  EXPECT_NEAR(go->position().y, start.y, 1e-3);
}

TEST_F(DeveloperScriptsTest, ThePathTrialFollowsCow1) {
  auto* path = ov::GameObject::create("Cow1")->addComponent<ov::ScenePath>();
  // The path must exist under its name before the trial starts; its last point is where the object
  // should stand after 5 s.
  path->points = {{2, 0, 0}, {4, 2, 0}};
  ov::GameObject* go = ov::GameObject::create("Trial");
  go->addComponent<TestPath>();
  app.runFor(5.05);
  EXPECT_NEAR(go->position().x, 4, 1e-3);
  EXPECT_NEAR(go->position().y, 2, 1e-3);
  constexpr MinMaxRangeAttribute range(0.5f, 3);
  // Checked while compiling, which also requires the constructor to be usable in constant
  // expressions.
  static_assert(range.minLimit == 0.5f && range.maxLimit == 3);
}

}  // namespace
