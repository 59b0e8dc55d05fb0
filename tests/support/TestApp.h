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
  // A key (Escape is the back key) followed by one frame, in which the game sees it.
  void key(ov::KeyCode k);

  // --- reading ---
  ov::GameObject* find(const std::string& nameOrPath) const;
  // The text on the object at this path (or the first below it); "<none>" when there is none.
  std::string text(const std::string& pathOrName) const;
  template <class T> T* component(const std::string& nameOrPath) const {
    auto* g = find(nameOrPath);
    return g ? g->getComponent<T>() : nullptr;
  }
  ov::PrefStore& prefs() { return engine_->prefs(); }

 private:
  std::string dir_;
  bool ownDir_ = false;
  std::shared_ptr<ov::ManualClock> clock_;
  std::unique_ptr<ov::Engine> engine_;
};

}  // namespace ovtest
