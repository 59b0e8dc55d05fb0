#pragma once
// Headless fixture for game tests: a fresh writable folder, scenes by number, fixed-step
// frames, a clock the test moves, look-ups by name, taps, drags, keys and texts. Every area's
// fixture drives the game through these.
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Math.h"
#include "engine/input/Input.h"
#include "engine/storage/Prefs.h"

namespace ov {
class Text;
}

namespace ovtest {

std::string makeTempDir(const std::string& prefix = "orchava-test");

// A text as a test reads it: "<none>" when the text is absent.
std::string text(const ov::Ref<ov::Text>& t);

class TestApp;

// A finger held on the screen, for tests that act while it is down (a pause mid-drag, a look
// at the dragged object). Each step runs its frames after it (none at 0, so the next step
// comes in the same frame). A step of a finger that is not down is a test failure. A finger
// still down when it goes is lifted, so a test that stops early leaves no press behind.
class Finger {
 public:
  Finger(Finger&& o) noexcept;
  Finger(const Finger&) = delete;
  Finger& operator=(const Finger&) = delete;
  Finger& operator=(Finger&&) = delete;
  ~Finger();

  Finger& moveTo(ov::Vec2 to, int frames = 1);
  Finger& moveBy(ov::Vec2 by, int frames = 1) { return moveTo(at_ + by, frames); }
  // Still for this many frames, or while this much game time passes.
  Finger& hold(int frames);
  Finger& holdFor(double seconds);
  // Lifts it where it is, or at this point (the move and the lift in one step).
  void release(int frames = 1) { releaseAt(at_, frames); }
  void releaseAt(ov::Vec2 at, int frames = 1);

  ov::Vec2 at() const { return at_; }
  bool down() const { return down_; }

 private:
  friend class TestApp;
  Finger(TestApp* app, ov::Vec2 at, bool down) : app_(app), at_(at), down_(down) {}
  bool mayStep(const char* step) const;
  TestApp* app_;
  ov::Vec2 at_;
  bool down_;
};

// For tests of transfers a test server holds at a gate: while one lives, frames do not wait for
// local work (a TestApp's frames otherwise do, as a headless run does), so it ends on wall time;
// such tests step with a real-time loop.
struct LocalWorkOnWallTime {
  LocalWorkOnWallTime();
  ~LocalWorkOnWallTime();
  LocalWorkOnWallTime(const LocalWorkOnWallTime&) = delete;
  LocalWorkOnWallTime& operator=(const LocalWorkOnWallTime&) = delete;
};

class TestApp {
 public:
  using Registrar = std::function<void(ov::Engine&)>;
  // Without a registrar the game's own scenes are registered.
  explicit TestApp(Registrar reg = nullptr, const std::string& writableDir = "");
  ~TestApp();

  ov::Engine& engine() { return *engine_; }
  ov::ManualClock& clock() { return *clock_; }
  const std::string& dataDir() const { return dir_; }

  void load(int scene);
  void frames(int n, float dt = 1.0f / 60.0f);
  // Steps frames of dt until this much game time has passed.
  void runFor(double seconds, float dt = 1.0f / 60.0f);
  // Steps until pred holds or maxFrames pass; returns whether it held.
  bool runUntil(const std::function<bool()>& pred, int maxFrames = 6000, float dt = 1.0f / 60.0f);
  // The same for work on another thread (web requests, file fetches): frames are stepped with a
  // short real pause between them, for at most this much real time.
  bool runUntilReal(const std::function<bool()>& pred, double maxRealSeconds = 10, float dt = 1.0f / 60.0f);

  // Steps until pred holds, for at most this much time at the step dt.
  bool waitUntil(const std::function<bool()>& pred, double maxSeconds = 10, float dt = 1.0f / 60.0f);

  // --- input, routed at once: the handlers run before the call returns ---
  // Taps an object (by path from a root, by name, or itself) at its point on screen. A missing
  // object or one with no point on screen is a test failure, and nothing is sent.
  bool tap(const std::string& pathOrName);
  bool tap(const ov::GameObject* go);
  void tapAt(ov::Vec2 screen);
  // Presses at the first point, moves to each next one with a frame after each step, releases
  // at the last and runs one more frame.
  void drag(const std::vector<ov::Vec2>& points);
  // A finger put down at a point, or at an object's point on screen (a missing object or one
  // with no point is a test failure, and the finger is not down), then `frames` frames.
  Finger press(ov::Vec2 at, int frames = 1);
  Finger press(const ov::GameObject* go, int frames = 1);
  // A key (Escape is the back key) followed by one frame, in which the game sees it.
  void key(ov::KeyCode k);

  // --- reading ---
  ov::GameObject* find(const std::string& nameOrPath) const;
  // Where a tap on the object lands: the centre of its widget, collider or sprite on screen.
  // False when it has none or is not on screen.
  bool pointOf(const ov::GameObject* go, ov::Vec2& out) const;
  // The text on the object at this path (or the first below it); "<none>" when there is none.
  std::string text(const std::string& pathOrName) const;
  template <class T> T* component(const std::string& nameOrPath) const {
    auto* g = find(nameOrPath);
    return g ? g->getComponent<T>() : nullptr;
  }
  ov::PrefStore& prefs() { return engine_->prefs(); }

  // A level still on when the app goes that has ended with a hold set is a test failure (a
  // hold nobody released would stall the real game); a test about such an ending says so here.
  void allowEndingHeld() { allowEndingHeld_ = true; }

 private:
  void step(float dt);
  void checkEndedLevels() const;
  bool allowEndingHeld_ = false;
  std::string dir_;
  bool ownDir_ = false;
  std::shared_ptr<ov::ManualClock> clock_;
  std::unique_ptr<ov::Engine> engine_;
};

}  // namespace ovtest
