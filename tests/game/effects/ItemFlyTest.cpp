// The home screen's fly-to-target effect: the flight's timeline to the target with its burst,
// two flights at once, time standing still, a start on the target, the screen left mid-flight,
// and a call outside the home screen.
#include "../home/HomeTestSupport.h"

#include "engine/anim/ParticleEffect.h"
#include "engine/core/Time.h"
#include "engine/motion/Tween.h"
#include "engine/render/Sprite.h"
#include "game/shell/PanelsManager.h"

namespace {

using orchava::PanelsManager;

// Drives makeItemAnimate on the PanelsManager singleton and watches the objects it makes. Flights
// start from a picture nested in a screen, yet the flying item is looked up by name among the home
// canvas's direct children, so its local position can be compared with the target's. Scaled time
// moves the flight, and the tests step it to chosen moments. SetUp has to reach the home screen
// first: its fatal assertion skips the test body on failure, so the helpers do not run without a
// home screen.
class ItemFlyTest : public hometest::HomeTest {
 protected:
  void SetUp() override { ASSERT_TRUE(enterHome()); }
  PanelsManager* panels() const { return PanelsManager::instance; }
  ov::GameObject* canvas() const { return home()->uiCanvas.get(); }
  // The flying items on the home canvas, in the order they were made.
  std::vector<ov::GameObject*> items() const {
    std::vector<ov::GameObject*> out;
    for (std::size_t i = 0; i < canvas()->childCount(); ++i)
      if (ov::GameObject* c = canvas()->child(i); ov::alive(c) && c->name == "FlyingItem") out.push_back(c);
    return out;
  }
  // A picture inside a parent, as an upgrade screen holds its upgrade picture.
  ov::GameObject* source(ov::Vec2 at) {
    // The offset sits on the screen and the picture stays at the screen's origin, so a start
    // converted from the wrong parent would show up.
    ov::GameObject* screen = ov::ui::create("UpgradeScreen", canvas());
    screen->localPosition = {at.x, at.y, 0};
    return ov::ui::create("UpgradePicture", screen);
  }
  ov::Vec3 target() const { return panels()->moveTarget->localPosition; }
};

TEST_F(ItemFlyTest, TheItemSwellsGlidesToTheTargetShrinksAwayAndGoes) {
  ov::GameObject* picture = source({-400, -200});
  // Screen offset plus local start gives the canvas position: -400 + 30 = -370 and -200 + 20 =
  // -180.
  panels()->makeItemAnimate({30, 20, 0}, ov::Sprites::emoji("🧺"), picture);
  std::vector<ov::GameObject*> made = items();
  ASSERT_EQ(made.size(), 1u);
  // Held through a Ref because the item is destroyed during the test, and the last point needs
  // get() to turn null.
  ov::Ref<ov::GameObject> item = made[0];
  EXPECT_NEAR(item->localPosition.x, -370, 1e-3) << "at the local position given, within the picture's parent";
  EXPECT_NEAR(item->localPosition.y, -180, 1e-3);
  auto* burst = item->getComponentInChildren<ov::ParticleEffect>();
  ASSERT_TRUE(burst);
  EXPECT_TRUE(burst->isPlaying());

  struct Point {
    double at;  // seconds from the call
    const char* what;
    std::function<void()> check;
  };
  const ov::Vec3 to = target();
  const std::vector<Point> points = {
      {0.88, "at its largest", [&] { EXPECT_NEAR(item->localScale.x, 1.5f, 0.02f); }},
      {1.01, "back to its own size", [&] { EXPECT_NEAR(item->localScale.x, 1.0f, 0.03f); }},
      {1.52, "on the target at scale 0", [&] {
         EXPECT_NEAR(item->localPosition.x, to.x, 0.5f);
         EXPECT_NEAR(item->localPosition.y, to.y, 0.5f);
         EXPECT_NEAR(item->localScale.x, 0, 1e-3);
         EXPECT_EQ(item->localPosition.z, 0);
         EXPECT_EQ(item->localScale.z, 0);
       }},
      {3.5, "still there under 2 s after the flight ends", [&] { EXPECT_TRUE(item.get()); }},
      {3.75, "gone 2 s after", [&] { EXPECT_FALSE(item.get()); }},
  };
  double now = 0;
  for (const Point& p : points) {
    SCOPED_TRACE(p.what);
    // The points hold absolute times but runFor takes a duration, so only the difference is run:
    // 0.13 s from 0.88 to 1.01.
    app->runFor(p.at - now);
    now = p.at;
    // Stops before a check would dereference a vanished item. The last point is exempt by its
    // text, so the two strings must stay the same.
    ASSERT_TRUE(item.get() || std::string(p.what) == "gone 2 s after");
    p.check();
  }
}

TEST_F(ItemFlyTest, TwoFlightsAtOnceGoTheirOwnWaysAndTimeScaleZeroHoldsThem) {
  panels()->makeItemAnimate({0, 0, 0}, ov::Sprites::emoji("💎"), source({-600, 0}));
  panels()->makeItemAnimate({0, 0, 0}, ov::Sprites::emoji("💎"), source({500, -300}));
  std::vector<ov::GameObject*> made = items();
  ASSERT_EQ(made.size(), 2u);
  EXPECT_NE(made[0]->getComponentInChildren<ov::ParticleEffect>(), made[1]->getComponentInChildren<ov::ParticleEffect>());
  app->runFor(0.6);
  EXPECT_NE(made[0]->localPosition.x, made[1]->localPosition.x);
  ov::Vec3 held = made[0]->localPosition;
  ov::Time::timeScale = 0;
  app->frames(120);
  EXPECT_EQ(made[0]->localPosition.x, held.x);
  ov::Time::timeScale = 1;
  // Brings the scaled time to 1.6 s: past the landing at about 1.5 s, but before the removal 2 s
  // later, so the raw pointers are still valid.
  app->runFor(1);
  for (ov::GameObject* m : made) {
    EXPECT_NEAR(m->localPosition.x, target().x, 0.5f);
    EXPECT_NEAR(m->localPosition.y, target().y, 0.5f);
  }
}

TEST_F(ItemFlyTest, AnItemStartingOnTheTargetStillRisesSwellsAndShrinksThere) {
  ov::Vec3 t = target();
  panels()->makeItemAnimate(t, ov::Sprites::emoji("🧺"), source({0, 0}));
  ov::GameObject* item = items().at(0);
  app->runFor(0.55);
  EXPECT_GT(item->localPosition.y, t.y + 0.3f) << "the small rise";
  EXPECT_GT(item->localScale.x, 1.2f);
  app->runFor(1.1);
  EXPECT_NEAR(item->localPosition.x, t.x, 1e-3);
  EXPECT_NEAR(item->localScale.x, 0, 1e-3);
}

TEST_F(ItemFlyTest, LeavingTheHomeScreenEndsTheFlightAndElsewhereNothingFlies) {
  panels()->makeItemAnimate({0, 0, 0}, ov::Sprites::emoji("🧺"), source({0, 0}));
  app->runFor(0.5);
  app->load(orchava::kLoaderScene);
  app->frames(120);
  // The new scene may run tweens of its own, so the later comparison is with this count and not
  // with zero.
  int before = ov::Tween::activeCount();
  // No home screen: nothing is made, anywhere.
  panels()->makeItemAnimate({0, 0, 0}, ov::Sprites::emoji("🧺"), nullptr);
  app->frames(2);
  EXPECT_EQ(ov::GameObject::findByName("FlyingItem"), nullptr);
  EXPECT_EQ(ov::Tween::activeCount(), before);
}

}  // namespace
