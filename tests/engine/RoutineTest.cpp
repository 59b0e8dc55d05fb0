/*
 * Runs coroutines on components and counts their resumptions frame by frame, to pin down when each
 * kind of wait ends and what stops a routine. A routine belongs to the component that started it:
 * deactivating, destroying or unloading its object ends it, and its handle then reports done. The
 * last test drives an asynchronous scene load from a routine whose object survives the change of
 * scene.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "support/TestApp.h"

using namespace ov;

namespace {

struct Runner : Component {
  int scaledTicks = 0, realTicks = 0, frameTicks = 0, nested = 0, eofTicks = 0;
  bool flag = false, untilSeen = false, afterOther = false;
  RoutineHandle h;

  // Never returns, like the two loops below, so it ends only when it is stopped or its owner goes.
  Routine scaled() {
    for (;;) {
      co_await seconds(1.0);
      ++scaledTicks;
    }
  }
  Routine real() {
    for (;;) {
      co_await realtimeSeconds(1.0);
      ++realTicks;
    }
  }
  Routine everyFrame() {
    for (;;) {
      co_await nextFrame();
      ++frameTicks;
    }
  }
  Routine inner(int n) {
    for (int i = 0; i < n; ++i) {
      co_await nextFrame();
      ++nested;
    }
  }
  Routine outer() {
    // Each inner routine runs to its end before the next begins, so nested reaches 3, then 5, and
    // the last line makes it 105.
    co_await inner(3);
    co_await inner(2);
    nested += 100;
  }
  Routine waitFlag() {
    co_await until([this] { return flag; });
    untilSeen = true;
  }
  Routine waitOther(RoutineHandle other) {
    co_await other;
    afterOther = true;
  }
  Routine eof() {
    co_await endOfFrame();
    ++eofTicks;
  }
  Routine selfStop() {
    co_await nextFrame();
    // Stops the routine that is running. Execution carries on to the next co_await, which never
    // resumes.
    stopAllRoutines();
    co_await nextFrame();
    ++nested;  // never reached
  }
};

void scene(Engine& e) {
  e.registerScene(0, "R", [](Scene&) { GameObject::create("R")->addComponent<Runner>(); });
  e.registerScene(1, "Other", [](Scene&) {});
}

TEST(Routines, ScaledWaitsStallAtTimeScaleZeroWhileRealAndFrameWaitsGoOn) {
  ovtest::TestApp app(scene);
  app.load(0);
  auto* r = app.component<Runner>("R");
  r->startRoutine(r->scaled());
  r->startRoutine(r->real());
  r->startRoutine(r->everyFrame());
  app.frames(61);
  EXPECT_EQ(r->scaledTicks, 1);
  EXPECT_EQ(r->realTicks, 1);
  Time::timeScale = 0;
  // These 180 frames bring three more real ticks, 1 to 4, while the scaled count stands still. The
  // frame count reaches 61 + 180 = 241.
  app.frames(180);
  EXPECT_EQ(r->scaledTicks, 1);
  EXPECT_EQ(r->realTicks, 4);
  EXPECT_EQ(r->frameTicks, 241);
  Time::timeScale = 1;
  app.frames(60);
  EXPECT_EQ(r->scaledTicks, 2);
}

TEST(Routines, ZeroSecondsAndNextFrameWaitOneFrame) {
  ovtest::TestApp app(scene);
  app.load(0);
  auto* r = app.component<Runner>("R");
  r->startRoutine(r->outer());
  EXPECT_EQ(r->nested, 0);
  app.frames(1);
  EXPECT_EQ(r->nested, 1);
  // Five frames in all give the five counts, and the 100 arrives in the fifth: passing from one
  // inner routine to the next, or back to the caller, costs no extra frame.
  app.frames(4);
  EXPECT_EQ(r->nested, 105) << "nested routines run in turn, then the caller continues";
}

TEST(Routines, UntilAndAwaitingAnotherRoutine) {
  ovtest::TestApp app(scene);
  app.load(0);
  auto* r = app.component<Runner>("R");
  r->startRoutine(r->waitFlag());
  auto inner = r->startRoutine(r->inner(2));
  r->startRoutine(r->waitOther(inner));
  // inner(2) needs two frames, so by the third its awaiter has gone on, while the flag is still
  // false.
  app.frames(3);
  EXPECT_FALSE(r->untilSeen);
  EXPECT_TRUE(r->afterOther);
  r->flag = true;
  app.frames(1);
  EXPECT_TRUE(r->untilSeen);
}

TEST(Routines, EndOfFrameResumesInTheSameFrame) {
  ovtest::TestApp app(scene);
  app.load(0);
  auto* r = app.component<Runner>("R");
  app.frames(1);
  r->startRoutine(r->eof());
  EXPECT_EQ(r->eofTicks, 0);
  app.frames(1);
  EXPECT_EQ(r->eofTicks, 1);
}

TEST(Routines, StopByHandleDeactivateDestroyAndSelfStop) {
  ovtest::TestApp app(scene);
  app.load(0);
  auto* r = app.component<Runner>("R");
  auto h = r->startRoutine(r->everyFrame());
  app.frames(2);
  r->stopRoutine(h);
  EXPECT_TRUE(h.done());
  app.frames(2);
  EXPECT_EQ(r->frameTicks, 2);

  h = r->startRoutine(r->everyFrame());
  r->gameObject()->setActive(false);
  EXPECT_TRUE(h.done());
  // Reactivating the object does not revive the routine, so frameTicks stays at 2.
  r->gameObject()->setActive(true);
  app.frames(2);
  EXPECT_EQ(r->frameTicks, 2);
  EXPECT_TRUE(r->startRoutine(r->selfStop()));
  app.frames(3);
  EXPECT_EQ(r->nested, 0);

  // Destroyed in the middle of the first inner routine. The scheduler's count must drop to zero,
  // so neither the outer nor the nested routine may linger.
  h = r->startRoutine(r->outer());
  app.frames(1);
  destroy(r->gameObject());
  EXPECT_TRUE(h.done());
  app.frames(5);
  EXPECT_EQ(app.engine().scheduler().count(TaskKind::Routine), 0u);
}

TEST(Routines, InactiveObjectsCannotStartRoutines) {
  ovtest::TestApp app(scene);
  app.load(0);
  auto* r = app.component<Runner>("R");
  r->gameObject()->setActive(false);
  // The refusal shows as an empty handle, which callers can test as false.
  EXPECT_FALSE(r->startRoutine(r->everyFrame()));
}

TEST(Routines, SceneUnloadEndsRoutinesOfItsObjects) {
  ovtest::TestApp app(scene);
  app.load(0);
  auto* r = app.component<Runner>("R");
  auto h = r->startRoutine(r->everyFrame());
  app.load(1);
  EXPECT_TRUE(h.done());
  app.frames(2);
}

struct Loader : Component {
  std::shared_ptr<SceneLoadOperation> op;
  bool sawHeld = false;
  float heldProgress = 0;
  Routine load() {
    op = engine().loadSceneAsync(1);
    // Set before the first co_await, so the load is held from the start. Held progress stops at
    // 0.9, and isDone stays false until activation is allowed.
    op->allowSceneActivation = false;
    for (int i = 0; i < 5; ++i) co_await nextFrame();
    heldProgress = op->progress();
    sawHeld = !op->isDone();
    op->allowSceneActivation = true;
    co_await nextFrame();
  }
};

TEST(Scenes, AsyncLoadWithActivationHeldBack) {
  ovtest::TestApp app([](Engine& e) {
    e.registerScene(0, "A", [](Scene&) {
      GameObject::create("Keep")->addComponent<Loader>();
    });
    e.registerScene(1, "B", [](Scene&) { GameObject::create("InB"); });
  });
  app.load(0);
  auto* l = app.component<Loader>("Keep");
  // Loading scene 1 would otherwise destroy this object, ending the routine partway and leaving l
  // pointing at a destroyed component.
  dontDestroyOnLoad(l->gameObject());
  l->startRoutine(l->load());
  // After four frames the routine is still in its five-frame wait, so scene 0 must be active.
  // Three more cover the release and the switch.
  app.frames(4);
  EXPECT_EQ(app.engine().activeSceneIndex(), 0);
  app.frames(3);
  EXPECT_TRUE(l->sawHeld);
  EXPECT_FLOAT_EQ(l->heldProgress, 0.9f);
  EXPECT_TRUE(l->op->isDone());
  EXPECT_EQ(app.engine().activeSceneIndex(), 1);
  EXPECT_NE(app.find("InB"), nullptr);
}

}  // namespace
