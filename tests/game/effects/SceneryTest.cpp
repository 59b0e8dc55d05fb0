// The scenery's creatures and machines: a cow's drawing order and walk, a vehicle's direction
// kept in its name, a swimming fish's flips, laps and return when shown again, and a ripple's
// cycle.
#include <gtest/gtest.h>

#include <set>

#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/motion/ScenePath.h"
#include "engine/render/SpriteRenderer.h"
#include "game/effects/Scenery.h"
#include "support/TestApp.h"

namespace {

using namespace orchava;

// Sets up scenery parts in a bare app with no scene loaded, then runs frames and reads back
// position, flip, scale and name. Parts start on activation, so fields and any path must be in
// place before setActive(true). Waits, laps and places are random: tests that depend on them seed
// the generator first, and some run until a state is reached, within a limit set by the longest
// possible wait. Fish that swim are built by pondFish, since they also need a path.
class SceneryTest : public ::testing::Test {
 protected:
  ovtest::TestApp app{[](ov::Engine&) {}};
  // An object set up while inactive, so its parts start once it is complete.
  template <class T>
  T* make(const std::string& name, ov::Vec3 at = {}) {
    ov::GameObject* go = ov::GameObject::create(name);
    go->setActive(false);
    go->localPosition = at;
    // The renderer goes on before T, so it is there when T starts. The object is returned still
    // inactive, and the caller must activate it after filling in its fields.
    go->addComponent<ov::SpriteRenderer>();
    return go->addComponent<T>();
  }
  void seconds(double s) { app.runFor(s); }
};

TEST_F(SceneryTest, ACowLowerOnTheScreenIsDrawnOverOneHigherUp) {
  struct Case {
    float y;
    int order;
  };
  // The expected orders fit -5 * y cut toward zero: 1.9 gives -9.5 and so -9, 0.19 gives -0.95 and
  // so 0, -0.21 gives 1.05 and so 1. Rounding down would give -10 and -1 for the first and third.
  for (Case c : {Case{1.9f, -9}, Case{-1.9f, 9}, Case{0.19f, 0}, Case{-0.21f, 1}, Case{0, 0}}) {
    SCOPED_TRACE(c.y);
    EXPECT_EQ(SamPleRotate::sortingOrderAt(c.y), c.order);
  }
  SamPleRotate* cow = make<SamPleRotate>("Cow", {0, 1.9f, 0});
  cow->gameObject()->setActive(true);
  app.frames(1);
  EXPECT_EQ(cow->getComponent<ov::SpriteRenderer>()->sortingOrder, -9);
}

TEST_F(SceneryTest, ACowTurnsWalksWaitsAndGoesBackToItsFirstPointAfterTheLast) {
  ov::Random::seed(3);
  SamPleRotate* cow = make<SamPleRotate>("Cow");
  // Each entry holds x and y of the point to walk to, and in z the angle to turn to first; 180
  // shows as flipX, 0 as no flip.
  cow->cowPasture = {{2, 0, 180}, {0, 1, 0}};
  cow->gameObject()->setActive(true);
  auto* sprite = cow->getComponent<ov::SpriteRenderer>();
  app.frames(6);  // the 0.05 s turn
  EXPECT_TRUE(sprite->flipX) << "turned to 180 degrees before the first walk";
  seconds(8);
  EXPECT_NEAR(cow->gameObject()->localPosition.x, 2, 1e-3);
  // The index already names the next point while the cow still waits at the first one.
  EXPECT_EQ(cow->i, 1);
  // At most the longest wait, the turn and the walk.
  ASSERT_TRUE(app.runUntil([&] { return cow->i == 0; }, 60 * 14));
  EXPECT_NEAR(cow->gameObject()->localPosition.y, 1, 1e-3);
  EXPECT_FALSE(sprite->flipX);
  EXPECT_EQ(cow->i, 0) << "back to the first point after the last";

  // One point: it turns, stands, waits and does it again; no points: it stands.
  SamPleRotate* alone = make<SamPleRotate>("Alone");
  alone->cowPasture = {{1, 1, 0}};
  SamPleRotate* none = make<SamPleRotate>("None");
  alone->gameObject()->setActive(true);
  none->gameObject()->setActive(true);
  seconds(30);
  EXPECT_NEAR(alone->gameObject()->localPosition.x, 1, 1e-3);
  EXPECT_EQ(alone->i, 0);
  EXPECT_EQ(none->gameObject()->localPosition.x, 0);
}

TEST_F(SceneryTest, AVehiclesNameSaysWhereItHeadsAndSwapsAtEachEnd) {
  ov::Random::seed(5);
  CarMoving* car = make<CarMoving>("2", {0, 0, 0});
  car->startPositions = {{-10, 0}, {10, 0}};
  CarMoving* parked = make<CarMoving>("Parked", {3, 0, 0});
  // Both vehicles get the same end points, so only the name can explain why one drives and the
  // other stands.
  parked->startPositions = car->startPositions;
  car->gameObject()->setActive(true);
  parked->gameObject()->setActive(true);
  auto* sprite = car->getComponent<ov::SpriteRenderer>();
  app.frames(6);
  EXPECT_TRUE(sprite->flipX) << "\"2\" first turns to 180 degrees";
  EXPECT_EQ(car->returnTargetPosition("2"), -10);
  EXPECT_EQ(car->returnTargetPosition("1"), 10);
  EXPECT_EQ(car->returnTargetPosition("3"), 0);
  // Each drive: at most 3 s of delay and 8 s of driving; the name changes at its end.
  auto named = [&](const char* name) { return car->gameObject()->name == name; };
  // 3 s and 8 s make 660 frames at 60 a second; the other 10 are slack.
  ASSERT_TRUE(app.runUntil([&] { return named("1"); }, 60 * 11 + 10));
  EXPECT_NEAR(car->gameObject()->localPosition.x, -10, 1e-3) << "to the x of entry 0";
  app.frames(6);
  EXPECT_FALSE(sprite->flipX);
  ASSERT_TRUE(app.runUntil([&] { return named("2"); }, 60 * 11 + 10));
  EXPECT_NEAR(car->gameObject()->localPosition.x, 10, 1e-3);
  EXPECT_EQ(parked->gameObject()->localPosition.x, 3) << "another name does not move";
  EXPECT_EQ(parked->gameObject()->name, "Parked");
}

// A fish over a path of its name, placed under a pond.
struct PondFish {
  FishMovement* fish;
  ov::SpriteRenderer* sprite;
};
// The path's points are in the pond's own space.
PondFish pondFish(const std::string& name, std::vector<ov::Vec3> points, bool rule1) {
  // The fish is activated last, once the path carrying its name exists. The pond is off the origin
  // so that local and world coordinates differ. Fish and path are both its children, so destroying
  // the pond removes the whole setup.
  ov::GameObject* pond = ov::GameObject::create("Pond");
  pond->localPosition = {5, 5, 0};
  auto* path = ov::GameObject::create(name + "Path", pond)->addComponent<ov::ScenePath>();
  path->pathName = name;
  path->points = std::move(points);
  ov::GameObject* go = ov::GameObject::create(name, pond);
  go->setActive(false);
  go->localPosition = {0, 0, 0};
  auto* sprite = go->addComponent<ov::SpriteRenderer>();
  auto* fish = go->addComponent<FishMovement>();
  (rule1 ? fish->fish1 : fish->fish2) = true;
  go->setActive(true);
  return {fish, sprite};
}

TEST_F(SceneryTest, AFishFlipsOnlyWhenItCrossesTheLine) {
  ov::Random::seed(11);
  struct Case {
    const char* what;
    std::vector<ov::Vec3> path;
    bool rule1;
    int flips;  // in one lap
  };
  const Case cases[] = {
      {"up across and back: rule 1", {{0, 1, 0}, {0, 0, 0}}, true, 2},
      {"up across and back: rule 2, back at once below the line", {{0, 1, 0}, {0, 0, 0}}, false, 3},
      {"staying below the line", {{2, 0, 0}, {0, 0, 0}}, true, 0},
      {"staying below, rule 2: back at once and no more", {{2, 0, 0}, {0, 0, 0}}, false, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Rule and flip count make the name differ from case to case, as in FishA2 and FishB3, and the
    // path is named after its fish.
    PondFish f = pondFish(std::string("Fish") + (c.rule1 ? "A" : "B") + std::to_string(c.flips), c.path, c.rule1);
    int flips = 0;
    bool was = f.sprite->flipX;
    double lap = f.fish->lapSeconds();
    // Stops half a second before the lap ends, so a flip that opens the next lap is not counted: a
    // 60 s lap is sampled up to 59.5 s. Two flips within one 0.25 s sample would cancel out and go
    // unseen.
    for (double t = 0; t < lap - 0.5; t += 0.25) {
      app.runFor(0.25);
      if (f.sprite->flipX != was) ++flips;
      was = f.sprite->flipX;
    }
    EXPECT_EQ(flips, c.flips);
    ov::destroy(f.fish->gameObject()->parent());
  }
}

TEST_F(SceneryTest, LapsAreWholeSecondsFrom60To79AndAShownAgainFishStartsAfresh) {
  ov::Random::seed(2);
  PondFish f = pondFish("Lapper", {{8, 5, 0}, {5, 5, 0}}, true);
  std::set<int> laps;
  // Each call draws a new lap without any time passing. With 20 possible values, 400 draws leave
  // almost no chance of missing one, and the seed keeps the result repeatable.
  for (int n = 0; n < 400; ++n) {
    f.fish->StartMoving();
    laps.insert(f.fish->lapSeconds());
  }
  EXPECT_EQ(*laps.begin(), 60);
  EXPECT_EQ(*laps.rbegin(), 79);
  EXPECT_EQ(laps.size(), 20u);

  ov::GameObject* go = f.fish->gameObject();
  app.runFor(10);
  EXPECT_NE(go->localPosition.x, 0);
  EXPECT_LT(go->localScale.x, 1);
  go->setActive(false);
  // Read with no frame run in between: hiding must restore the scale at once, and showing must
  // restore the place at once.
  EXPECT_EQ(go->localScale.x, 1) << "its scale back when hidden";
  go->setActive(true);
  EXPECT_EQ(go->localPosition.x, 0) << "at its recorded place when shown again";
  app.runFor(10);
  // Halfway through the 20 s, half of the 0.2 shrink is done: 1 - 0.1 = 0.9. A shrink resumed from
  // before the hiding would be further along.
  EXPECT_NEAR(go->localScale.x, 0.9f, 0.01f) << "shrinking again towards 0.8 over 20 s";
}

TEST_F(SceneryTest, AFishWithoutARuleOnlyShrinks) {
  ov::GameObject* go = ov::GameObject::create("Idle");
  go->setActive(false);
  auto* fish = go->addComponent<FishMovement>();
  go->setActive(true);
  // Just past the 20 s, so the shrink has reached its end.
  app.runFor(20.1);
  EXPECT_EQ(go->localPosition.x, 0);
  EXPECT_NEAR(go->localScale.x, 0.8f, 1e-3);
  EXPECT_EQ(fish->lapSeconds(), 0);
}

TEST_F(SceneryTest, ARippleGrowsFadesAndComesBackElsewhereFromNothing) {
  ov::Random::seed(9);
  WaveScale* ripple = make<WaveScale>("Ripple");
  ov::GameObject* go = ripple->gameObject();
  go->localScale = {0, 0, 0};
  go->setActive(true);
  auto* sprite = ripple->getComponent<ov::SpriteRenderer>();
  bool grew = false, faded = false;
  std::set<std::pair<int, int>> places;
  // Runs 40 s frame by frame, so the bounds on place and size are checked throughout and not just
  // at the end of a cycle.
  for (int f = 0; f < 60 * 40; ++f) {
    app.frames(1);
    // Growth and fading come and go with the cycle, so each flag stays set once its state has been
    // seen.
    grew |= go->localScale.x > 0.05f;
    faded |= sprite->color.a < 0.5f;
    ov::Vec3 p = go->localPosition;
    EXPECT_GE(p.x, -3.7f);
    EXPECT_LE(p.x, 3.0f);
    EXPECT_GE(p.y, -1.4f);
    EXPECT_LE(p.y, 1.3f);
    EXPECT_LE(go->localScale.x, 0.2f + 1e-4f);
    // Places are compared in whole hundredths, so tiny float differences do not count as new ones.
    places.insert({int(p.x * 100), int(p.y * 100)});
  }
  EXPECT_TRUE(grew);
  EXPECT_TRUE(faded);
  EXPECT_GT(places.size(), 3u) << "each cycle at a new place";
}

}  // namespace
