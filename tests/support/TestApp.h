#pragma once
// Headless fixture for game tests: a fresh writable folder, scenes by number, fixed-step
// frames, a clock the test moves, and look-ups by name.
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "engine/storage/Prefs.h"

namespace ovtest {

std::string makeTempDir(const std::string& prefix = "orchava-test");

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

  ov::GameObject* find(const std::string& nameOrPath) const;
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
