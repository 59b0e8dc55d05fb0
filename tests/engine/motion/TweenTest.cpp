/*
 * Steps a test app in frames of exactly 1/64 s and compares what tweens write into objects and
 * fields with values worked out by hand. The fixture builds an engine and one object, a test
 * starts tweens through static Tween calls, and run() or app.frames() is what moves them. The
 * static calls work on the current engine's tween layer, so counts such as activeCount() cover the
 * tweens of that engine. The tests on EaseTest need no app and call applyEase directly; the
 * midpoints expected further down rest on those same curves.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/motion/Tween.h"
#include "engine/ui/RectTransform.h"
#include "support/TestApp.h"

using namespace ov;

namespace {

// A step that adds up exactly in binary, so "after d seconds" means exactly d.
constexpr float kDt = 1.0f / 64;

// Plain fields for tweens to write into. The tests pass the component as the owner together with
// the field itself, and the tween ends with that component, so it can't go on writing into a field
// that has gone.
struct Tinted : Component {
  Color color = Color::white();
  float alpha = 1;
  Vec2 anchored;
};

class TweenTest : public ::testing::Test {
 protected:
  // Members are built in declaration order, so the engine exists before GameObject::create runs
  // for go. Swapping these two lines would create the object first.
  ovtest::TestApp app{[](Engine&) {}};
  GameObject* go = GameObject::create("Thing");
  // Rounds to the nearest whole frame. run(0.5f) is exactly 32 frames, but run(0.3f) is 19.2 and
  // becomes 19 frames, or about 0.297 s, so a duration that isn't a multiple of 1/64 can fall
  // slightly short.
  void run(float seconds) { app.frames(int(seconds / kDt + 0.5f), kDt); }
};

// Compares within a tolerance per axis. World positions pass through the parent's offset and
// scale, and rotated moves through a sine and cosine, so those cases widen it to 1e-4.
void expectVec(Vec3 a, Vec3 b, float tol = 1e-5f) {
  EXPECT_NEAR(a.x, b.x, tol);
  EXPECT_NEAR(a.y, b.y, tol);
  EXPECT_NEAR(a.z, b.z, tol);
}

}  // namespace

TEST(EaseTest, EveryEaseStartsAtZeroAndLandsOnOne) {
  // Counts through the enum by number, so it relies on values that run from 0 without gaps and on
  // InOutElastic being the last. An ease added after it would not be covered until this bound
  // moves.
  for (int i = 0; i <= int(Ease::InOutElastic); ++i) {
    auto e = Ease(i);
    SCOPED_TRACE(i);
    // Exact equality, not a tolerance: many tests below compare end positions with EXPECT_EQ,
    // which works only if the ease gives exactly 0 and 1 at its ends.
    EXPECT_EQ(applyEase(e, 0), 0.f);
    EXPECT_EQ(applyEase(e, 1), 1.f);
    EXPECT_EQ(applyEase(e, -0.5f), 0.f);  // clamped
    EXPECT_EQ(applyEase(e, 2), 1.f);
  }
}

TEST(EaseTest, KnownShapes) {
  struct Case { Ease e; float t, v; };
  // The values follow from the curves' formulas. InOutQuad at 0.25 is 2 * 0.25^2 = 0.125, and at
  // 0.75 it is 1 - 2 * 0.25^2 = 0.875. InOutQuart at 0.25 is 8 * 0.25^4 = 0.03125, and OutQuart at
  // 0.5 is 1 - 0.5^4 = 0.9375.
  for (auto c : std::vector<Case>{{Ease::Linear, 0.3f, 0.3f},
                                  {Ease::InQuad, 0.5f, 0.25f},
                                  {Ease::OutQuad, 0.5f, 0.75f},
                                  {Ease::InOutQuad, 0.25f, 0.125f},
                                  {Ease::InOutQuad, 0.75f, 0.875f},
                                  {Ease::InCubic, 0.5f, 0.125f},
                                  {Ease::InQuart, 0.5f, 0.0625f},
                                  {Ease::OutQuart, 0.5f, 0.9375f},
                                  {Ease::InOutQuart, 0.25f, 0.03125f},
                                  {Ease::InOutSine, 0.5f, 0.5f},
                                  {Ease::InOutBack, 0.5f, 0.5f}}) {
    SCOPED_TRACE(int(c.e));
    EXPECT_NEAR(applyEase(c.e, c.t), c.v, 1e-5f);
  }
  // Back eases overshoot: out-back past the end, in-back below the start.
  float maxOut = 0, minIn = 0, minInOut = 0, maxInOut = 0;
  // Samples 0.01 to 0.99, leaving out the ends, which are fixed at 0 and 1. The extremes start at
  // 0, so a minimum below zero can come only from a curve that really dips there. InOutBack has to
  // do both.
  for (int i = 1; i < 100; ++i) {
    float t = i / 100.f;
    maxOut = std::max(maxOut, applyEase(Ease::OutBack, t));
    minIn = std::min(minIn, applyEase(Ease::InBack, t));
    minInOut = std::min(minInOut, applyEase(Ease::InOutBack, t));
    maxInOut = std::max(maxInOut, applyEase(Ease::InOutBack, t));
  }
  EXPECT_GT(maxOut, 1.05f);
  EXPECT_LT(minIn, -0.05f);
  EXPECT_LT(minInOut, -0.05f);
  EXPECT_GT(maxInOut, 1.05f);
}

TEST_F(TweenTest, EachOperationLandsOnItsEndValueAndCompletesOnce) {
  auto* parent = GameObject::create("Parent");
  // With this offset and scale, world and local values differ, so a tween that mixed them up would
  // miss. World (130, 70) is local (15, 10): (130 - 100) / 2 and (70 - 50) / 2.
  parent->localPosition = {100, 50};
  parent->localScale = {2, 2, 1};
  auto* child = GameObject::create("Child", parent);
  auto* tint = go->addComponent<Tinted>();

  struct Case {
    std::string name;
    // A function instead of a ready tween, because a case is started again for each ease and its
    // setup must run just before the tween is made.
    std::function<Tween()> start;
    std::function<void()> check;
  };
  // The cases share child, go and tint, so one that depends on a starting value sets it in its own
  // start. In "moveBy in own axes" the object is turned by 90 degrees, so (0, 8) along its own
  // axes is (-8, 0) in its parent's: from (1, 1) it ends at (-7, 1). Its check then turns the
  // object back for the cases that follow. A rotation of -360 must be stored as -360, not wrapped
  // to 0.
  std::vector<Case> cases{
      {"move (world)", [&] { return Tween::move(child, {130, 70}, 1); },
       [&] { expectVec(child->position(), {130, 70}); }},
      {"moveLocal", [&] { return Tween::moveLocal(child, {5, 6}, 1); },
       [&] { expectVec(child->localPosition, {5, 6}); }},
      {"moveLocalY keeps x", [&] { child->localPosition = {3, 0}; return Tween::moveLocalY(child, 60, 1); },
       [&] { expectVec(child->localPosition, {3, 60}); }},
      {"moveLocalX keeps y", [&] { child->localPosition = {0, 4}; return Tween::moveLocalX(child, -8, 1); },
       [&] { expectVec(child->localPosition, {-8, 4}); }},
      {"moveX (world)", [&] { child->setPosition({0, 20}); return Tween::moveX(child, 40, 1); },
       [&] { expectVec(child->position(), {40, 20}, 1e-4f); }},
      {"moveY (world)", [&] { child->setPosition({10, 0}); return Tween::moveY(child, -30, 1); },
       [&] { expectVec(child->position(), {10, -30}, 1e-4f); }},
      {"moveBy in own axes", [&] { go->localPosition = {1, 1}; go->localRotation = 90; return Tween::moveBy(go, {0, 8}, 1); },
       [&] { expectVec(go->localPosition, {-7, 1}, 1e-4f); go->localRotation = 0; }},
      {"scale", [&] { return Tween::scale(go, {0, 0, 0}, 0.2f); },
       [&] { expectVec(go->localScale, {0, 0, 0}); }},
      {"scale uniform", [&] { return Tween::scale(go, 1.5f, 1); },
       [&] { expectVec(go->localScale, {1.5f, 1.5f, 1.5f}); }},
      {"rotate past a full turn", [&] { go->localRotation = 0; return Tween::rotate(go, -360, 2); },
       [&] { EXPECT_FLOAT_EQ(go->localRotation, -360); }},
      {"rotateBy", [&] { go->localRotation = 10; return Tween::rotateBy(go, 45, 1); },
       [&] { EXPECT_FLOAT_EQ(go->localRotation, 55); }},
      {"color", [&] { return Tween::color(tint, tint->color, Color::red(), 0.5f); },
       [&] { EXPECT_EQ(tint->color, Color::red()); }},
      {"fade keeps rgb", [&] { tint->color = {0.2f, 0.4f, 0.6f, 1}; return Tween::fade(tint, tint->color, 0, 0.5f); },
       [&] { EXPECT_EQ(tint->color, Color(0.2f, 0.4f, 0.6f, 0)); }},
      {"float field", [&] { return Tween::value(tint, tint->alpha, 0.35f, 1); },
       [&] { EXPECT_EQ(tint->alpha, 0.35f); }},
      {"Vec2 field", [&] { return Tween::value(tint, tint->anchored, Vec2(-85, -25), 0.8f); },
       [&] { EXPECT_EQ(tint->anchored, Vec2(-85, -25)); }},
      {"getter and setter", [&] {
         return Tween::to(go, std::function<Vec3()>([&] { return go->localPosition; }),
                          [&](Vec3 v) { go->localPosition = v; }, Vec3(9, 9), 1);
       }, [&] { expectVec(go->localPosition, {9, 9}); }},
  };
  // Includes curves that overshoot or bounce, where the last step must still write the exact end
  // value and not the last eased one.
  const Ease eases[] = {Ease::Linear, Ease::OutBack, Ease::InBack, Ease::InOutBack, Ease::InQuart,
                        Ease::InOutQuad, Ease::OutQuad, Ease::InOutSine, Ease::OutBounce, Ease::OutElastic};
  for (auto& c : cases) {
    // From the second ease on, a case without setup of its own starts where the previous pass
    // ended. The checks look at the end value alone, so this does no harm.
    for (Ease e : eases) {
      SCOPED_TRACE(c.name + " ease " + std::to_string(int(e)));
      int done = 0;
      // The callback holds a reference to done, a local of this pass, so the tween has to finish
      // before the pass ends. The 2 s run below matches the longest case, the rotation.
      Tween t = c.start().ease(e).onComplete([&] { ++done; });
      EXPECT_TRUE(t.isActive());
      run(2.0f);
      EXPECT_EQ(done, 1);
      EXPECT_FALSE(t.isActive());
      c.check();
    }
  }
  EXPECT_EQ(Tween::activeCount(), 0);
}

TEST_F(TweenTest, ValueBetweenFollowsTheEase) {
  go->localPosition = {0, 0};
  Tween::moveLocal(go, {100, 0}, 1).ease(Ease::InQuart);
  run(0.5f);
  // In-quart at half time is 0.5^4 = 0.0625, and 0.0625 * 100 = 6.25.
  EXPECT_NEAR(go->localPosition.x, 6.25f, 1e-3f);
  // The first tween is only half done. Left running, it would write the same position as the next
  // one.
  Tween::killAll(go);
  go->localPosition = {0, 0};
  Tween::moveLocal(go, {0, 60}, 1);  // default ease: out-quad
  run(0.5f);
  // Out-quad at half time is 1 - 0.5^2 = 0.75, and 0.75 * 60 = 45.
  EXPECT_NEAR(go->localPosition.y, 45, 1e-3f);
}

TEST_F(TweenTest, UnscaledRunsWhilePausedAndScaledStandsStill) {
  auto* flight = GameObject::create("Flight");
  int scaledStarts = 0, realDone = 0, scaledDone = 0;
  Tween::move(flight, {10, 0}, 0.3f).ease(Ease::Linear).unscaled().onComplete([&] { ++realDone; });
  Tween::move(go, {10, 0}, 0.3f).ease(Ease::Linear).onStart([&] { ++scaledStarts; }).onComplete([&] { ++scaledDone; });
  // One frame moves the scaled tween off its start, so the position held below shows a tween
  // stopped midway and not one that hasn't begun.
  app.frames(1, kDt);  // both start
  Vec3 held = go->position();
  // The time scale is not part of the fixture, so it has to go back to 1 before the scaled tween
  // can finish.
  Time::timeScale = 0;
  run(1);
  EXPECT_EQ(realDone, 1);
  expectVec(flight->position(), {10, 0});
  EXPECT_EQ(scaledDone, 0);
  EXPECT_EQ(go->position(), held);
  Time::timeScale = 1;
  // 19 frames plus the one before the pause make 20 frames, or 0.3125 s of scaled time, just
  // enough for a 0.3 s tween. The start count below shows that the pause didn't start it a second
  // time.
  run(0.3f);
  EXPECT_EQ(scaledStarts, 1);
  EXPECT_EQ(scaledDone, 1);
  expectVec(go->position(), {10, 0});
}

TEST_F(TweenTest, DelayWaitsAndTheStartIsTakenWhenItStarts) {
  int starts = 0;
  go->localPosition = {0, 0};
  Tween::moveLocal(go, {10, 0}, 1).ease(Ease::Linear).delay(0.5f).onStart([&] { ++starts; });
  run(0.25f);
  go->localPosition = {4, 0};  // moved during the delay: the tween goes from here
  run(0.25f);
  // 32 frames are exactly the 0.5 s delay: the tween has started but has spent no time moving, so
  // x is still exactly 4. Half a second later it is halfway from 4 to 10, at 7.
  EXPECT_EQ(starts, 1);
  EXPECT_EQ(go->localPosition.x, 4);
  run(0.5f);
  EXPECT_NEAR(go->localPosition.x, 7, 1e-4f);
  run(0.5f);
  EXPECT_EQ(go->localPosition.x, 10);
}

TEST_F(TweenTest, LoopsRestartAndYoyo) {
  // Restart: three cycles, each from the start; onComplete once at the end.
  int done = 0;
  go->localPosition = {0, 0};
  Tween t = Tween::moveLocalX(go, 8, 1).ease(Ease::Linear).loops(3).onComplete([&] { ++done; });
  run(1.5f);
  // After 1.5 s one cycle is over and the second is at its middle, so x is 4 again and not 12: a
  // restart goes back to the first start value and doesn't add up.
  EXPECT_EQ(t.completedLoops(), 1);
  EXPECT_NEAR(go->localPosition.x, 4, 1e-4f);
  run(1.5f);
  EXPECT_EQ(done, 1);
  EXPECT_EQ(go->localPosition.x, 8);

  // Yoyo with an even count ends back at the start.
  auto* b = GameObject::create("B");
  done = 0;
  Tween::moveLocalY(b, 6, 1).ease(Ease::Linear).loops(2, LoopType::Yoyo).onComplete([&] { ++done; });
  run(1.5f);
  // At 1.5 s the second cycle is halfway back from 6, at 3. The next run lasts longer than the 0.5
  // s left, and done must still be 1.
  EXPECT_NEAR(b->localPosition.y, 3, 1e-4f);
  run(1);
  EXPECT_EQ(done, 1);
  EXPECT_EQ(b->localPosition.y, 0);

  // Ping-pong for ever never completes and stays between its ends.
  auto* c = GameObject::create("C");
  bool completed = false;
  float lo = 1e9f, hi = -1e9f;
  Tween forever = Tween::moveLocalY(c, 15, 1).loops(-1, LoopType::Yoyo).onComplete([&] { completed = true; });
  // 448 frames are 7 s, or seven cycles. The turning points fall exactly on frames, so the
  // extremes must be exactly 0 and 15. The first sample is taken after a step has been made, so a
  // low of 0 shows that the object really came back.
  for (int i = 0; i < 64 * 7; ++i) {
    app.frames(1, kDt);
    lo = std::min(lo, c->localPosition.y);
    hi = std::max(hi, c->localPosition.y);
  }
  EXPECT_FALSE(completed);
  EXPECT_TRUE(forever.isActive());
  EXPECT_EQ(lo, 0);
  EXPECT_EQ(hi, 15);
}

TEST_F(TweenTest, DelayEveryLoopWaitsBeforeEachCycle) {
  Tween t = Tween::moveLocalX(go, 1, 0.5f).delay(0.25f, true).loops(-1);
  run(0.25f + 0.5f);  // first delay and first cycle
  // 0.75 s is 48 frames, which end the first cycle exactly. During the next delay the loop count
  // stays, while the position is already back at the start of the new cycle.
  EXPECT_EQ(t.completedLoops(), 1);
  run(0.25f);  // second delay: still one cycle, at the start
  EXPECT_EQ(t.completedLoops(), 1);
  EXPECT_EQ(go->localPosition.x, 0);
  run(0.5f);
  EXPECT_EQ(t.completedLoops(), 2);
}

TEST_F(TweenTest, KillStopsWithoutCompletingAndCompleteJumpsToTheEnd) {
  int done = 0;
  go->localPosition = {0, 0};
  Tween a = Tween::moveLocalX(go, 10, 1).ease(Ease::Linear).onComplete([&] { ++done; });
  run(0.5f);
  // kill() leaves the object where the last frame put it, at 5, and drops the callback.
  a.kill();
  run(1);
  EXPECT_EQ(done, 0);
  EXPECT_NEAR(go->localPosition.x, 5, 1e-4f);

  Tween b = Tween::scale(go, 3.f, 1).onComplete([&] { ++done; });
  run(0.25f);
  // complete() writes the end value and calls onComplete within the call itself; no frame runs
  // before the checks below.
  b.complete();
  EXPECT_EQ(done, 1);
  EXPECT_EQ(go->localScale, Vec3(3, 3, 3));
  b.complete();  // a finished tween ignores everything
  run(1);
  EXPECT_EQ(done, 1);
}

TEST_F(TweenTest, KillAllEndsEveryTweenOfTheObjectOnly) {
  auto* other = GameObject::create("Other");
  auto* tint = go->addComponent<Tinted>();
  int done = 0;
  Tween::moveLocal(go, {1, 1}, 1).onComplete([&] { ++done; });
  Tween::punchScale(go, {0.1f, 0.1f, 0.1f}, 1);
  Tween::fade(tint, tint->color, 0, 1);  // a component's tween belongs to its object
  Tween::moveLocal(other, {1, 1}, 1);
  app.frames(2, kDt);
  EXPECT_TRUE(Tween::isTweening(go));
  // Three tweens: the move, the punch, and the fade, which counts because its owner is a component
  // of go. The tween on the other object must survive.
  EXPECT_EQ(Tween::killAll(go), 3);
  EXPECT_FALSE(Tween::isTweening(go));
  EXPECT_TRUE(Tween::isTweening(other));
  run(1);
  EXPECT_EQ(done, 0);
  // With complete: the end values and the callbacks.
  Tween::moveLocal(go, {7, 7}, 1).onComplete([&] { ++done; });
  app.frames(1, kDt);
  // Takes effect at once as well: the end position and the callback are checked without stepping
  // another frame.
  EXPECT_EQ(Tween::killAll(go, true), 1);
  EXPECT_EQ(done, 1);
  EXPECT_EQ(go->localPosition, Vec3(7, 7));
}

TEST_F(TweenTest, DestroyedObjectEndsItsTweensSilently) {
  auto* tint = go->addComponent<Tinted>();
  auto* other = GameObject::create("Other");
  auto* otherTint = other->addComponent<Tinted>();
  int calls = 0;
  // onUpdate counts too, so a tween that kept stepping after its object was destroyed would show
  // up in calls, even if it never completed.
  Tween t = Tween::moveLocal(go, {5, 5}, 1).onComplete([&] { ++calls; }).onUpdate([&] { ++calls; });
  Tween::color(tint, tint->color, Color::black(), 1).onComplete([&] { ++calls; });
  Tween v = Tween::fade(otherTint, otherTint->color, 0, 1).onComplete([&] { ++calls; });
  app.frames(1, kDt);
  // Drops the updates counted in the frame above, so that what is counted from here on happened
  // after the objects were destroyed.
  calls = 0;
  destroy(go);
  // Here the object stays and only the component that holds the color goes, which must be enough
  // to end the fade.
  destroy(otherTint);  // the owning component alone
  run(2);
  EXPECT_EQ(calls, 0);
  EXPECT_FALSE(t.isActive());
  EXPECT_FALSE(v.isActive());
  EXPECT_EQ(Tween::activeCount(), 0);
  t.kill(true);  // harmless on a dead object
  EXPECT_FALSE(Tween::isTweening(go));
}

TEST_F(TweenTest, PunchSwingsAndReturnsToTheStart) {
  struct Case { int vibrato; float elasticity; float duration; };
  for (auto c : std::vector<Case>{{1, 1, 0.5f}, {10, 1, 1}, {10, 0, 1}, {3, 1, 1}}) {
    // Packs the case into one number for the failure message: vibrato 10 with elasticity 1 gives
    // 1010, and vibrato 3 with elasticity 1 gives 310.
    SCOPED_TRACE(c.vibrato * 100 + int(c.elasticity * 10));
    go->localScale = {0.5f, 0.5f, 0.5f};
    float hi = 0, lo = 1e9f;
    int done = 0;
    Tween::punchScale(go, {0.2f, 0.2f, 0.2f}, c.duration, c.vibrato, c.elasticity).ease(Ease::Linear)
        .onComplete([&] { ++done; });
    // Two frames more than the duration, so the last write has been made: 0.5 s gives 32 + 2 = 34
    // frames.
    for (int i = 0; i < int(c.duration / kDt) + 2; ++i) {
      app.frames(1, kDt);
      hi = std::max(hi, go->localScale.x);
      lo = std::min(lo, go->localScale.x);
    }
    EXPECT_EQ(done, 1);
    EXPECT_EQ(go->localScale, Vec3(0.5f, 0.5f, 0.5f));
    // A punch of 0.2 from 0.5 peaks at 0.7 at most. Frames may miss the exact peak, so anything
    // above 0.66 counts as the full swing.
    EXPECT_GT(hi, 0.5f + 0.2f * 0.8f);  // the first swing goes (nearly, between frames) the whole punch
    EXPECT_LE(hi, 0.7f + 1e-5f);
    // With no elasticity, or with a single swing, the object just returns to its start. The other
    // cases must swing visibly to the far side.
    if (c.elasticity == 0 || c.vibrato == 1) EXPECT_GE(lo, 0.5f - 1e-6f);  // never back past the start
    else EXPECT_LT(lo, 0.5f - 0.01f);
  }
  // Position and rotation punches too.
  go->localPosition = {2, 3};
  go->localRotation = 10;
  Tween::punchPosition(go, {0, -0.5f, 0}, 2, 10, 1);
  Tween::punchRotation(go, 15, 1);
  run(2.1f);
  EXPECT_EQ(go->localPosition, Vec3(2, 3));
  EXPECT_EQ(go->localRotation, 10);
}

TEST_F(TweenTest, ShakeStaysWithinItsStrengthAndEndsOnTheStart) {
  // Fixes the random sequence, so the lower limits below, which prove that something shook, can't
  // fail by an unlucky draw.
  Random::seed(7);
  go->localPosition = {1, 1};
  go->localRotation = 0;
  Tween::shakePosition(go, {0, 0.02f, 0}, 0.5f).ease(Ease::Linear);  // vertical only
  Tween::shakeRotation(go, 5, 0.5f);
  float maxDy = 0, maxRot = 0;
  // 40 frames are 0.625 s, longer than the 0.5 s shakes, so the exact start values checked after
  // the loop are those of finished tweens.
  for (int i = 0; i < 40; ++i) {
    app.frames(1, kDt);
    EXPECT_EQ(go->localPosition.x, 1);
    maxDy = std::max(maxDy, std::abs(go->localPosition.y - 1));
    maxRot = std::max(maxRot, std::abs(go->localRotation));
  }
  EXPECT_GT(maxDy, 0.001f);
  EXPECT_LE(maxDy, 0.02f + 1e-5f);
  EXPECT_GT(maxRot, 0.1f);
  EXPECT_LE(maxRot, 5 + 1e-4f);
  EXPECT_EQ(go->localPosition, Vec3(1, 1));
  EXPECT_EQ(go->localRotation, 0);
}

TEST_F(TweenTest, ReplacingEndsTheRunningTweenOfTheSameKind) {
  int firstDone = 0;
  Tween first = Tween::moveLocal(go, {10, 0}, 1).onComplete([&] { ++firstDone; });
  Tween scale = Tween::scale(go, 2.f, 1);
  run(0.25f);
  Tween second = Tween::moveLocal(go, {0, 10}, 0.5f).replacing();
  app.frames(2, kDt);
  EXPECT_FALSE(first.isActive());
  EXPECT_TRUE(second.isActive());
  EXPECT_TRUE(scale.isActive());  // another kind stays
  // Runs past the time when the first move would have ended. Had it survived, it would have pulled
  // x to 10 and raised firstDone.
  run(1);
  EXPECT_EQ(firstDone, 0);
  EXPECT_EQ(go->localPosition, Vec3(0, 10));
}

TEST_F(TweenTest, ChainStartedFromCompletionCallbacks) {
  // move in, punch, move out: each step starts the next from its end callback.
  std::vector<std::string> steps;
  go->localPosition = {0, 300};
  // The three steps take 1 + 2 + 1 = 4 s, and run(5) leaves room for the hand-overs. A callback
  // here makes a new tween while the app is in the middle of a frame, on the same object that just
  // finished. The nested lambdas refer to steps, which must outlive the whole chain.
  Tween::moveLocal(go, {0, -185}, 1).ease(Ease::InOutBack).onComplete([&] {
    steps.push_back("center");
    Tween::punchScale(go, {0.1f, -0.1f, 0}, 2).onComplete([&] {
      steps.push_back("punch");
      Tween::moveLocal(go, {0, -700}, 1).ease(Ease::InOutBack).onComplete([&] { steps.push_back("out"); });
    });
  });
  run(5);
  EXPECT_EQ(steps, (std::vector<std::string>{"center", "punch", "out"}));
  EXPECT_EQ(go->localPosition, Vec3(0, -700));
  EXPECT_EQ(go->localScale, Vec3::one());
}

TEST_F(TweenTest, PathPassesThroughItsPointsAndEndsOnTheLast) {
  go->setPosition({0, 0});
  std::vector<Vec3> pts{{10, 0}, {10, 10}, {0, 10}};
  Tween::movePath(go, pts, 3).ease(Ease::Linear);
  float best1 = 1e9f;
  for (int i = 0; i < 3 * 64 + 1; ++i) {
    app.frames(1, kDt);
    // Three legs of about 10 units in 3 s make roughly 0.16 units a frame, so some frame must come
    // within 0.3 of the middle point even if none hits it exactly.
    best1 = std::min(best1, distance(go->position(), pts[1]));
  }
  EXPECT_LT(best1, 0.3f);
  expectVec(go->position(), {0, 10});
}

TEST_F(TweenTest, TweensBelongToTheirEngine) {
  Tween::moveLocal(go, {1, 1}, 10);
  EXPECT_EQ(Tween::activeCount(), 1);
  // The first app is still alive, with its tween unfinished. The static Tween and GameObject calls
  // below now go to the second engine, which is why second, not app, is stepped.
  ovtest::TestApp second{[](Engine&) {}};
  EXPECT_EQ(Tween::activeCount(), 0);  // a fresh engine has a fresh tween layer
  auto* g = GameObject::create("Fresh");
  int done = 0;
  Tween::moveLocal(g, {2, 2}, 0.5f).onComplete([&] { ++done; });
  second.frames(40, kDt);
  EXPECT_EQ(done, 1);
}

TEST_F(TweenTest, MadeDuringAFrameStepsFromTheNext) {
  struct Starter : Component {
    bool made = false;
    void update() override {
      // update() runs again in later frames. Without this guard each of them would start another
      // tween on the same position.
      if (made) return;
      made = true;
      Tween::moveLocalX(gameObject(), 1, 4 * kDt).ease(Ease::Linear);
    }
  };
  go->localPosition = {0, 0};
  go->addComponent<Starter>();
  app.frames(1, kDt);  // start() runs, then update makes the tween
  EXPECT_EQ(go->localPosition.x, 0);
  app.frames(1, kDt);
  // The tween lasts four frames. The frame that made it doesn't count, so the next one is a
  // quarter of the way: 0.25.
  EXPECT_NEAR(go->localPosition.x, 0.25f, 1e-5f);
  app.frames(3, kDt);
  EXPECT_EQ(go->localPosition.x, 1);
}

TEST_F(TweenTest, NullTargetGivesAHandleThatIgnoresEverything) {
  // The chained setters have to work on an empty handle, so callers needn't test the target first.
  // Nothing is registered, as the zero count below shows.
  Tween t = Tween::moveLocal(nullptr, {1, 1}, 1).ease(Ease::OutBack).delay(1).onComplete([] { FAIL(); });
  EXPECT_FALSE(t.isActive());
  t.kill(true);
  EXPECT_EQ(Tween::killAll(nullptr), 0);
  EXPECT_EQ(Tween::activeCount(), 0);
}

TEST_F(TweenTest, AnchoredPositionOfAWidget) {
  auto* panel = GameObject::create("Panel");
  panel->addComponent<RectTransform>()->setSize({400, 200});
  auto* label = GameObject::create("Label", panel);
  auto* rt = label->addComponent<RectTransform>();
  // Both anchors on one corner make the anchored position an offset from that corner, with
  // negative y pointing down. Raising it by 50 from -20 ends at 30, and x has to stay at 10.
  rt->setAnchors({0, 1}, {0, 1});  // top-left corner
  rt->setAnchoredPosition({10, -20});
  Tween::moveAnchoredY(rt, -20 + 50, 1);  // a floating text rising by 50
  run(1);
  EXPECT_NEAR(rt->anchoredPosition().x, 10, 1e-4f);
  EXPECT_NEAR(rt->anchoredPosition().y, 30, 1e-4f);
  Tween::moveAnchored(rt, {-85, -25}, 0.8f).ease(Ease::OutBack);
  run(1);
  EXPECT_NEAR(rt->anchoredPosition().x, -85, 1e-4f);
  EXPECT_NEAR(rt->anchoredPosition().y, -25, 1e-4f);
}
