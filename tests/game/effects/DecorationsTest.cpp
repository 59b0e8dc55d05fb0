// The decoration animations: the pendulum's swing, the case-3 sway, a once-per-enabling case,
// one animation of a case at a time, and a passing object's shrinking delay and end actions.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/motion/Tween.h"
#include "game/effects/Decorations.h"
#include "support/TestApp.h"

namespace {

using namespace orchava;

// Runs each decoration by itself in an otherwise empty app and reads its rotation, scale or
// position as frames go by. Objects are made inactive, given their fields and then shown, since
// being shown is what sets an animation off. Hiding and showing again is part of the behaviour
// under test: it replays a once-only case, returns a passing object to its start and draws it a
// new delay.
class DecorationsTest : public ::testing::Test {
 protected:
  ovtest::TestApp app{[](ov::Engine&) {}};
  template <class T>
  T* make(const std::string& name, ov::GameObject* parent = nullptr) {
    ov::GameObject* go = ov::GameObject::create(name, parent);
    // Hidden before the component is added, so that its enabling and start wait until the test has
    // filled in the fields.
    go->setActive(false);
    return go->addComponent<T>();
  }
};

TEST_F(DecorationsTest, ThePendulumSwingsFromMinusToPlusItsAngle) {
  struct Case {
    float angle, time, degrees;
  };
  // About 2.09 s, the time from one end of the swing to the other; a full swing back to -20 takes
  // twice that, and half of it passes through 0.
  const float half = float(M_PI) / 1.5f;
  for (Case c : {Case{20, 0, -20}, Case{20, half, 20}, Case{20, 2 * half, -20}, Case{20, half / 2, 0},
                 Case{0, 0, 0}, Case{0, half, 0}}) {
    SCOPED_TRACE(testing::Message() << "angle " << c.angle << " at " << c.time);
    auto* p = make<MovePendulum>("Pendulum");
    p->angle = c.angle;
    p->gameObject()->setActive(true);
    // angleAt works from those two ends, so it cannot be asked before this frame.
    app.frames(1);  // its start builds the two ends
    EXPECT_NEAR(p->angleAt(c.time), c.degrees, 1e-3);
  }
  // Driven by the frames: the rotation follows the time gone by.
  auto* p = make<MovePendulum>("Swinging");
  p->gameObject()->setActive(true);
  app.runFor(half);
  EXPECT_NEAR(p->gameObject()->localRotation, p->angleAt(p->startTime), 1e-4);
  // Comparing with angleAt alone would also pass for a pendulum that stands still, so the angle
  // reached is checked too.
  EXPECT_GT(p->gameObject()->localRotation, 19.9f);
}

TEST_F(DecorationsTest, CaseThreeSwaysBetweenMinusOneAndFourDegrees) {
  // Both ends of the sway serve as the scene's angle, to show that the range does not depend on
  // where it begins.
  for (float angle : {-1.f, 4.f}) {
    SCOPED_TRACE(angle);
    auto* e = make<EnvironmentAnimations>("Sign");
    e->myCase = 3;
    e->angle = angle;
    ov::GameObject* go = e->gameObject();
    go->setActive(true);
    app.frames(120);
    EXPECT_NEAR(go->localRotation, angle, 1e-3) << "first to the scene's angle";
    // Starting values beyond any angle expected, so the first sample replaces both.
    float low = 100, high = -100;
    for (int f = 0; f < 60 * 10; ++f) {
      app.frames(1);
      low = std::min(low, go->localRotation);
      high = std::max(high, go->localRotation);
    }
    EXPECT_NEAR(low, -1, 0.05f);
    EXPECT_NEAR(high, 4, 0.05f);
    ov::destroy(go);
  }
}

TEST_F(DecorationsTest, CaseSevenPlaysOncePerEnablingAndACaseRunsOneAnimationAtATime) {
  auto* e = make<EnvironmentAnimations>("Flag");
  e->myCase = 7;
  ov::GameObject* go = e->gameObject();
  // Looks at every frame, because the scale returns to 1 and a check at the end alone could miss
  // the squeeze.
  auto squeezedWithin = [&](double seconds) {
    bool moved = false;
    for (int f = 0; f < int(seconds * 60); ++f) {
      app.frames(1);
      moved |= std::abs(go->localScale.x - 1) > 0.01f;
    }
    return moved;
  };
  go->setActive(true);
  EXPECT_TRUE(squeezedWithin(2.1));
  EXPECT_FALSE(squeezedWithin(3)) << "once";
  go->setActive(false);
  go->setActive(true);
  EXPECT_TRUE(squeezedWithin(2.1)) << "and again at the next enabling";

  // Case 1 starts at the enabling and again before the first frame: one punch runs.
  auto* looping = make<EnvironmentAnimations>("Balloon");
  looping->myCase = 1;
  // The count covers every running tween, so the test looks at the difference; two punches on one
  // object would show as 2.
  int before = ov::Tween::activeCount();
  looping->gameObject()->setActive(true);
  app.frames(120);
  EXPECT_EQ(ov::Tween::activeCount() - before, 1);
}

TEST_F(DecorationsTest, APassingObjectsDelayShrinksAtEachEnabling) {
  ov::Random::seed(21);
  auto* m = make<MoveObject>("Bird");
  m->isDelay = true;
  m->delay = 2;
  m->moveTarget = {10, 0, 0};
  ov::GameObject* go = m->gameObject();
  float last = 2;
  for (int n = 0; n < 4; ++n) {
    go->setActive(true);
    EXPECT_GE(m->delay, 0);
    // Each enabling draws between 0 and the delay left by the one before: once 2 has become 1.3,
    // say, the next cannot exceed 1.3.
    EXPECT_LE(m->delay, last) << "drawn from what the last enabling left";
    last = m->delay;
    // The flight itself takes 1 s after the delay, with 0.05 s to spare.
    app.runFor(m->delay + 1.05);
    EXPECT_NEAR(go->localPosition.x, 10, 1e-3);
    go->setActive(false);
    EXPECT_EQ(go->localPosition.x, 0) << "back at its start when hidden";
  }
  // Equal draws pass the check in the loop, so this asks that the delay really went down.
  EXPECT_LT(last, 2);
}

TEST_F(DecorationsTest, APassingObjectsEndHidesItsParentOrRemovesIt) {
  struct Case {
    bool destroy;
    int myCase;
    bool removed, parentShown;
  };
  // Without destroy, case 1 hides the parent and case 2 leaves it shown; with destroy the object
  // goes and the parent stays.
  for (Case c : {Case{false, 1, false, false}, Case{true, 1, true, true}, Case{false, 2, false, true}}) {
    SCOPED_TRACE(testing::Message() << "destroy " << c.destroy << ", case " << c.myCase);
    ov::GameObject* parent = ov::GameObject::create("Group");
    auto* m = make<MoveObject>("Passer", parent);
    m->moveTarget = {5, 0, 0};
    m->onEndDestroy = c.destroy;
    m->myCase = c.myCase;
    // Held as a Ref because the object may be gone by the time it is looked at.
    ov::Ref<ov::GameObject> go = m->gameObject();
    go->setActive(true);
    app.runFor(1.05);
    EXPECT_EQ(!go.get(), c.removed);
    EXPECT_EQ(parent->activeSelf(), c.parentShown);
    // Hiding the parent hides the child as well, and that sends it back to its start.
    if (go && !c.parentShown) EXPECT_EQ(go->localPosition.x, 0) << "put back at its start as it hides";
    ov::destroy(parent);
  }
}

}  // namespace
