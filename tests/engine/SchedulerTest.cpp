// The scheduler's rules: each kind of task against an inactive, destroyed or paused owner and
// a time scale of 0, and the outcome of a routine as its awaiter sees it.
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/motion/Invoke.h"
#include "engine/motion/Tween.h"
#include "support/TestApp.h"

using namespace ov;

namespace {

constexpr float kDt = 1.0f / 60;

struct Probe : Component {
  float value = 0;
  Routine after(double s, bool real, int* fired) {
    if (real) co_await realtimeSeconds(s);
    else co_await seconds(s);
    ++*fired;
  }
};

enum class Condition { Inactive, Destroyed, Paused, TimeScaleZero };
// Fires: within its 1 s while the condition holds. Late: not while it holds (3 s), then 1 s
// after it is lifted and not sooner. Never: neither while it holds nor after.
enum class Expect { Fires, Late, Never };

struct Kind {
  const char* name;
  // Makes a 1 s task for the probe (or its object); counts into fired when it completes.
  std::function<void(Probe*, int*)> make;
  bool ownedByObject = false;
};

const Kind kRoutine{"routine, seconds", [](Probe* p, int* n) { p->startRoutine(p->after(1, false, n)); }};
const Kind kRealRoutine{"routine, realtimeSeconds", [](Probe* p, int* n) { p->startRoutine(p->after(1, true, n)); }};
const Kind kTween{"tween", [](Probe* p, int* n) { Tween::value(p, p->value, 1, 1).ease(Ease::Linear).onComplete([n] { ++*n; }); }};
const Kind kUnscaledTween{"tween, unscaled", [](Probe* p, int* n) {
                            Tween::value(p, p->value, 1, 1).unscaled().onComplete([n] { ++*n; });
                          }};
const Kind kCall{"delayed call", [](Probe* p, int* n) { Invoke::after(p, "x", 1, [n] { ++*n; }); }};
const Kind kUnscaledCall{"delayed call, unscaled", [](Probe* p, int* n) {
                           Invoke::after(p, "x", 1, [n] { ++*n; }, TimeChannel::Unscaled);
                         }};
const Kind kDestroy{"delayed destroy", [](Probe* p, int*) { destroy(p->gameObject(), 1); }, true};

struct Row {
  const Kind& kind;
  Condition condition;
  Expect expect;
};

const Row kRules[] = {
    {kRoutine, Condition::Inactive, Expect::Never},
    {kRoutine, Condition::Destroyed, Expect::Never},
    {kRoutine, Condition::Paused, Expect::Late},
    {kRoutine, Condition::TimeScaleZero, Expect::Late},
    {kRealRoutine, Condition::Inactive, Expect::Never},
    {kRealRoutine, Condition::Destroyed, Expect::Never},
    {kRealRoutine, Condition::Paused, Expect::Late},
    {kRealRoutine, Condition::TimeScaleZero, Expect::Fires},
    {kTween, Condition::Inactive, Expect::Fires},
    {kTween, Condition::Destroyed, Expect::Never},
    {kTween, Condition::Paused, Expect::Late},
    {kTween, Condition::TimeScaleZero, Expect::Late},
    {kUnscaledTween, Condition::Inactive, Expect::Fires},
    {kUnscaledTween, Condition::Destroyed, Expect::Never},
    {kUnscaledTween, Condition::Paused, Expect::Late},
    {kUnscaledTween, Condition::TimeScaleZero, Expect::Fires},
    {kCall, Condition::Inactive, Expect::Fires},
    {kCall, Condition::Destroyed, Expect::Never},
    {kCall, Condition::Paused, Expect::Late},
    {kCall, Condition::TimeScaleZero, Expect::Late},
    {kUnscaledCall, Condition::Inactive, Expect::Fires},
    {kUnscaledCall, Condition::Destroyed, Expect::Never},
    {kUnscaledCall, Condition::Paused, Expect::Late},
    {kUnscaledCall, Condition::TimeScaleZero, Expect::Fires},
    {kDestroy, Condition::Inactive, Expect::Fires},
    {kDestroy, Condition::Paused, Expect::Late},
    {kDestroy, Condition::TimeScaleZero, Expect::Late},
};

const char* nameOf(Condition c) {
  switch (c) {
    case Condition::Inactive: return "owner inactive";
    case Condition::Destroyed: return "owner destroyed";
    case Condition::Paused: return "owner paused";
    case Condition::TimeScaleZero: return "time scale 0";
  }
  return "?";
}

}  // namespace

TEST(Scheduler, EachKindOfTaskAgainstAnInactiveDestroyedOrPausedOwnerAndTimeScaleZero) {
  for (const Row& row : kRules) {
    SCOPED_TRACE(std::string(row.kind.name) + ", " + nameOf(row.condition));
    ovtest::TestApp app{[](Engine&) {}};
    GameObject* go = GameObject::create("Owner");
    Probe* probe = go->addComponent<Probe>();
    Ref<GameObject> target(go);
    int count = 0;
    // Real time runs at the frame rate whatever the time scale.
    auto run = [&](double s) { app.frames(int(s / kDt + 0.5), kDt); };
    auto fired = [&] { return row.kind.ownedByObject ? !target : count > 0; };
    const Object* owner = row.kind.ownedByObject ? static_cast<const Object*>(go) : probe;

    row.kind.make(probe, &count);
    switch (row.condition) {
      case Condition::Inactive: go->setActive(false); break;
      case Condition::Destroyed: destroy(probe); break;
      case Condition::Paused: app.engine().scheduler().pause(owner); break;
      case Condition::TimeScaleZero: Time::timeScale = 0; break;
    }
    auto lift = [&] {
      if (row.condition == Condition::Inactive) go->setActive(true);
      if (row.condition == Condition::Paused) app.engine().scheduler().resume(owner);
      Time::timeScale = 1;
    };

    if (row.expect == Expect::Fires) {
      run(1.1);
      EXPECT_TRUE(fired());
      continue;
    }
    run(3);
    EXPECT_FALSE(fired()) << "while the condition holds";
    lift();
    run(0.9);
    EXPECT_FALSE(fired()) << "the time the condition held does not count";
    run(0.2);
    EXPECT_EQ(fired(), row.expect == Expect::Late);
    run(3);
    EXPECT_EQ(fired(), row.expect == Expect::Late);
  }
}

TEST(Scheduler, PausingOneOwnerLeavesOthersAndEndsWithTheOwner) {
  ovtest::TestApp app{[](Engine&) {}};
  Probe* a = GameObject::create("A")->addComponent<Probe>();
  Probe* b = GameObject::create("B")->addComponent<Probe>();
  int na = 0, nb = 0;
  Invoke::after(a, "x", 1, [&] { ++na; });
  Invoke::after(b, "x", 1, [&] { ++nb; });
  app.engine().scheduler().pause(a);
  EXPECT_TRUE(app.engine().scheduler().isPaused(a));
  EXPECT_FALSE(app.engine().scheduler().isPaused(a->gameObject())) << "a pause is not inherited";
  app.frames(70, kDt);
  EXPECT_EQ(na, 0);
  EXPECT_EQ(nb, 1);
  destroy(a->gameObject());
  app.frames(1, kDt);
  EXPECT_FALSE(app.engine().scheduler().isPaused(a));
}

TEST(Scheduler, RealTimeIsNotCutByTheLongestFrame) {
  ovtest::TestApp app{[](Engine&) {}};
  Probe* p = GameObject::create("P")->addComponent<Probe>();
  int real = 0, unscaled = 0;
  Invoke::after(p, "real", 0.9f, [&] { ++real; }, TimeChannel::Real);
  Invoke::after(p, "unscaled", 0.9f, [&] { ++unscaled; }, TimeChannel::Unscaled);
  app.frames(1, kDt);
  app.frames(1, 1.0f);  // a one-second stall counts as Time::maximumDeltaTime of unscaled time
  EXPECT_EQ(real, 1);
  EXPECT_EQ(unscaled, 0);
}

namespace {

struct Awaiter : Component {
  Outcome seen = Outcome::Running;
  Outcome inlineSeen = Outcome::Running;
  bool after = false;
  Routine target(int how) {
    co_await nextFrame();
    if (how == 1) throw std::runtime_error("basket is gone");
    co_await nextFrame();
  }
  Routine waitFor(RoutineHandle h) { seen = co_await h; }
  Routine inlineFailure() {
    inlineSeen = co_await target(1);
    after = true;
  }
};

}  // namespace

TEST(Scheduler, TheAwaiterSeesWhetherARoutineCompletedWasStoppedOrFailed) {
  struct Case {
    const char* what;
    int how;                          // 0 runs out, 1 throws
    std::function<void(Awaiter*, const RoutineHandle&)> during;
    Outcome outcome;
  };
  const Case cases[] = {
      {"runs to its end", 0, nullptr, Outcome::Completed},
      {"throws", 1, nullptr, Outcome::Failed},
      {"is stopped", 0, [](Awaiter* w, const RoutineHandle& h) { w->stopRoutine(h); }, Outcome::Stopped},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ovtest::TestApp app{[](Engine&) {}};
    Awaiter* w = GameObject::create("Waiter")->addComponent<Awaiter>();
    Awaiter* t = GameObject::create("Target")->addComponent<Awaiter>();
    RoutineHandle h = t->startRoutine(t->target(c.how));
    w->startRoutine(w->waitFor(h));
    if (c.during) c.during(t, h);
    app.frames(4, kDt);
    EXPECT_EQ(h.outcome(), c.outcome);
    EXPECT_EQ(w->seen, c.outcome);
    if (c.outcome == Outcome::Failed) {
      EXPECT_EQ(h.error(), "basket is gone");
    }
  }
}

TEST(Scheduler, ADeactivatedOwnerEndsItsRoutinesAsStopped) {
  ovtest::TestApp app{[](Engine&) {}};
  Awaiter* w = GameObject::create("Waiter")->addComponent<Awaiter>();
  Awaiter* t = GameObject::create("Target")->addComponent<Awaiter>();
  RoutineHandle h = t->startRoutine(t->target(0));
  w->startRoutine(w->waitFor(h));
  t->gameObject()->setActive(false);
  app.frames(2, kDt);
  EXPECT_EQ(h.outcome(), Outcome::Stopped);
  EXPECT_EQ(w->seen, Outcome::Stopped);
}

TEST(Scheduler, AnInlineRoutineThatThrowsIsAFailureItsParentSeesAndOutlives) {
  ovtest::TestApp app{[](Engine&) {}};
  Awaiter* w = GameObject::create("Waiter")->addComponent<Awaiter>();
  RoutineHandle h = w->startRoutine(w->inlineFailure());
  app.frames(3, kDt);
  EXPECT_EQ(w->inlineSeen, Outcome::Failed);
  EXPECT_TRUE(w->after);
  EXPECT_EQ(h.outcome(), Outcome::Completed);
}

namespace {

// Routines that change what they wait for: each pass must still resume them oldest first,
// however often they moved between the fixed-step, frame and end-of-frame waits.
struct Hopper : Component {
  // Each resumption is logged under its pass: a fixed step, or a frame's frame or end-of-frame pass.
  Routine hop(int id, int shift, std::vector<std::pair<std::int64_t, int>>* log) {
    for (int k = 0; k < 12; ++k) {
      int phase = (k + shift) % 3;
      if (phase == 0) co_await ov::fixedUpdate();
      else if (phase == 1) co_await nextFrame();
      else co_await endOfFrame();
      std::int64_t pass = phase == 0 ? -Scheduler::fixedStepCount : Time::frameCount * 2 + (phase == 2);
      log->push_back({pass, id});
    }
  }
};

}  // namespace

TEST(Scheduler, RoutinesResumeOldestFirstAfterMovingBetweenWaits) {
  ovtest::TestApp app{[](Engine&) {}};
  Hopper* h = GameObject::create("Hopper")->addComponent<Hopper>();
  std::vector<std::pair<std::int64_t, int>> log;
  for (int id = 0; id < 6; ++id) h->startRoutine(h->hop(id, id % 3, &log));
  app.frames(40, kDt);
  ASSERT_EQ(log.size(), 6u * 12);
  // Within one pass the routines come in the order they were made.
  int checked = 0;
  for (std::size_t i = 1; i < log.size(); ++i)
    if (log[i].first == log[i - 1].first) {
      EXPECT_LT(log[i - 1].second, log[i].second) << "entry " << i;
      ++checked;
    }
  EXPECT_GT(checked, 30) << "the routines shared passes";
}

namespace {

// Only for the pass called here: the engine's own frame never sees it.
struct Mark : Task {
  explicit Mark(Object* o) : Task(TaskKind::DelayedDestroy, o, TimeChannel::Scaled, WhenInactive::KeepGoing) {}
};

// A pass reads no owner of a task whose owner was there when it was added: the owner's going
// ends such a task at once. One made for an owner already gone (or none) ends as Stopped at its
// first pass, before any call.
TEST(Scheduler, ATaskEndsWithItsOwnerOrAtItsFirstPassWhenTheOwnerWasGoneFromTheStart) {
  ovtest::TestApp app{[](Engine&) {}};
  Scheduler& sched = app.engine().scheduler();
  auto owned = std::make_shared<Mark>(GameObject::create("Owner"));
  sched.add(owned);
  destroy(static_cast<GameObject*>(owned->owner.get()));
  EXPECT_EQ(owned->outcome, Outcome::Stopped) << "ended when its owner went, before any pass";

  GameObject* gone = GameObject::create("Gone");
  auto none = std::make_shared<Mark>(nullptr);
  std::shared_ptr<Mark> late;
  int calls = 0;
  {
    Engine::CallGuard guard;  // the destroyed object stays in memory while this is held
    destroy(gone);
    late = std::make_shared<Mark>(gone);
    sched.add(none);
    sched.add(late);
    EXPECT_EQ(late->outcome, Outcome::Running);
    sched.each<Mark>(TaskKind::DelayedDestroy, [&](Mark&) { ++calls; });
  }
  EXPECT_EQ(calls, 0);
  EXPECT_EQ(none->outcome, Outcome::Stopped);
  EXPECT_EQ(late->outcome, Outcome::Stopped);
}

}  // namespace

namespace {

struct Bobber : Component {
  int finished = 0;
  float level = 0;
  // Each bob starts the next when it finishes, like a decoration that never changes owner.
  void bob() {
    Tween::moveLocalY(gameObject(), float(finished % 2), 0.1f).onComplete([this] {
      ++finished;
      bob();
    });
  }
  Routine nap() {
    for (;;) {
      co_await seconds(0.05);
      co_await nextFrame();
    }
  }
};

// Tasks that finish one after another on owners that stay leave the by-owner index as they
// finish: its size follows the live tasks, not every task ever made.
TEST(Scheduler, FinishedTasksOfALastingOwnerLeaveItsIndex) {
  ovtest::TestApp app{[](Engine&) {}};
  Scheduler& sched = app.engine().scheduler();
  std::vector<Bobber*> bobbers;
  for (int i = 0; i < 3; ++i) {
    auto* b = GameObject::create("Bobber" + std::to_string(i))->addComponent<Bobber>();
    b->bob();
    b->startRoutine(b->nap());
    bobbers.push_back(b);
  }
  app.frames(2);
  const std::size_t live = sched.indexedCount();
  for (int i = 0; i < 20; ++i) {
    Invoke::after(bobbers[0], "tick", 0.01f, [] {});
    Tween::value(bobbers[1], bobbers[1]->level, float(i), 0.02f);
    app.frames(30);
  }
  EXPECT_GE(bobbers[0]->finished, 90);
  EXPECT_LE(sched.indexedCount(), live + 2) << "each bob, nap, call and fade left once done";
  destroy(bobbers[2]->gameObject());
  app.frames(2);
  EXPECT_LE(sched.indexedCount(), live) << "the destroyed owner's tasks left too";
}

}  // namespace
