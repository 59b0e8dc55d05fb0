/*
 * Drives the game without a window for tests: the constructor builds an engine on a writable
 * folder with a fixed random seed and a hand-moved clock, then registers the scenes. The loops
 * that pass time all go through the private step, which settles local work before the engine's
 * frame. Taps, presses and moves go to the engine's input at once, and a Finger keeps the press
 * state between steps, running its frames through the app that made it. Two file-wide counters, of
 * live apps and of wall-time scopes, decide together whether frames wait for local work.
 */
#include "support/TestApp.h"

#include <gtest/gtest.h>

#include <chrono>
#include <random>
#include <thread>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/input/Simulate.h"
#include "engine/net/MainThread.h"
#include "engine/ui/Text.h"
#include "game/Game.h"
#include "game/level/LevelManagerCore.h"
#include "support/ShopScene.h"

namespace ovtest {

namespace fs = std::filesystem;

namespace {
int liveApps = 0;  // one app may be made before the one it replaces goes
int wallTimeScopes = 0;
// Derived afresh from both counters, so it must be called after each change to either of them.
void waitForLocalWork() { ov::MainThread::setWaitForLocalWork(liveApps > 0 && wallTimeScopes == 0); }
}  // namespace

LocalWorkOnWallTime::LocalWorkOnWallTime() {
  ++wallTimeScopes;
  waitForLocalWork();
}
LocalWorkOnWallTime::~LocalWorkOnWallTime() {
  --wallTimeScopes;
  waitForLocalWork();
}

// A folder that already exists makes create_directories return false, so a name in use is passed
// over for another random one; errors take the same path until the 100 tries run out.
std::string makeTempDir(const std::string& prefix) {
  std::random_device rd;
  for (int i = 0; i < 100; ++i) {
    fs::path p = fs::temp_directory_path() / (prefix + "-" + std::to_string(rd()));
    std::error_code ec;
    if (fs::create_directories(p, ec)) return p.string();
  }
  throw std::runtime_error("cannot make a temporary folder");
}

TestApp::TestApp(Registrar reg, const std::string& writableDir) {
  if (writableDir.empty()) {
    dir_ = makeTempDir();
    ownDir_ = true;
  } else {
    dir_ = writableDir;
  }
  ov::EngineConfig cfg;
  cfg.appDataDir = ORCHAVA_DEFAULT_DATA_DIR;
  cfg.writableDir = dir_;
  cfg.headless = true;
  engine_ = std::make_unique<ov::Engine>(cfg);
  // The same random numbers every run, so a failure can be repeated.
  ov::Random::seed(20261227);
  clock_ = std::make_shared<ov::ManualClock>();
  engine_->setClock(clock_);
  // As a headless run does: local work on other threads (a file read, a package opened, a local
  // request) ends before the next frame, so it reaches the game on the same frame however loaded
  // the machine is.
  ++liveApps;
  waitForLocalWork();
  if (reg) reg(*engine_);
  else orchava::registerGame(*engine_);
}

TestApp::~TestApp() {
  // Must come before the engine goes, since it reads the shop managers of the scene still loaded.
  checkEndedLevels();
  engine_.reset();
  --liveApps;
  waitForLocalWork();
  if (ownDir_) {
    std::error_code ec;
    fs::remove_all(dir_, ec);
  }
}

// Shops with no manager, or whose level has not reached the ending phase, are passed over; each
// hold left gives its own failure.
void TestApp::checkEndedLevels() const {
  if (allowEndingHeld_) return;
  for (int shop = orchava::kVegShop; shop <= orchava::kGrainShop; ++shop) {
    orchava::LevelManagerCore* m = ovtest::shopManager(shop);
    if (!m || m->phase() < orchava::LevelPhase::ending) continue;
    for (orchava::LevelHold h : m->holdsAtEnd())
      ADD_FAILURE() << "the level of shop " << shop << " ended held by " << orchava::nameOf(h);
  }
}

void TestApp::load(int scene) { engine_->loadScene(scene); }

void TestApp::step(float dt) {
  if (wallTimeScopes == 0) ov::MainThread::settleLocalWork();
  engine_->step(dt);
}

void TestApp::frames(int n, float dt) {
  for (int i = 0; i < n; ++i) step(dt);
}

void TestApp::runFor(double seconds, float dt) {
  double end = ov::Time::time + seconds;
  // The guard ends the loop if game time stops advancing; the 1e-9 above it keeps rounding in the
  // summed time from costing an extra frame.
  int guard = 0;
  while (ov::Time::time + 1e-9 < end && guard++ < 10'000'000) step(dt);
}

bool TestApp::runUntil(const std::function<bool()>& pred, int maxFrames, float dt) {
  for (int i = 0; i < maxFrames; ++i) {
    if (pred()) return true;
    step(dt);
  }
  // One last look after the final frame; with maxFrames 0 the predicate is still tested once and
  // nothing is stepped.
  return pred();
}

bool TestApp::runUntilReal(const std::function<bool()>& pred, double maxRealSeconds, float dt) {
  auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(maxRealSeconds);
  while (std::chrono::steady_clock::now() < end) {
    if (pred()) return true;
    step(dt);
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return pred();
}

bool TestApp::waitUntil(const std::function<bool()>& pred, double maxSeconds, float dt) {
  // Rounds to the nearest frame: 10 s at a float 1/60 divides to just under 600, which plain
  // truncation would make 599.
  return runUntil(pred, int(maxSeconds / dt + 0.5), dt);
}

bool TestApp::tap(const std::string& pathOrName) {
  bool ok = ov::input::tapPath(pathOrName);
  if (!ok) ADD_FAILURE() << "nothing to tap at " << pathOrName;
  return ok;
}

bool TestApp::tap(const ov::GameObject* go) {
  bool ok = ov::input::tap(go);
  if (!ok) ADD_FAILURE() << "cannot tap " << (go ? go->name : std::string("a missing object"));
  return ok;
}

void TestApp::tapAt(ov::Vec2 screen) { ov::input::tapAt(screen); }

// Points A, B, C run four frames: one each after the press, the two moves and the lift.
void TestApp::drag(const std::vector<ov::Vec2>& points) {
  if (points.empty()) return;
  Finger f = press(points.front());
  for (std::size_t i = 1; i < points.size(); ++i) f.moveTo(points[i]);
  f.release();
}

Finger TestApp::press(ov::Vec2 at, int n) {
  ov::input::press(at);
  frames(n);
  return Finger(this, at, true);
}

Finger TestApp::press(const ov::GameObject* go, int n) {
  ov::Vec2 at;
  if (!pointOf(go, at)) {
    ADD_FAILURE() << "cannot press " << (go ? go->name : std::string("a missing object"));
    return Finger(this, at, false);
  }
  return press(at, n);
}

// The moved-from finger is marked as up, so its destructor does not lift the press the new one now
// holds.
Finger::Finger(Finger&& o) noexcept : app_(o.app_), at_(o.at_), down_(o.down_) { o.down_ = false; }

Finger::~Finger() {
  if (down_) ov::input::release(at_);
}

// ADD_FAILURE does not stop the test, so callers use the result to skip the step.
bool Finger::mayStep(const char* step) const {
  if (!down_) ADD_FAILURE() << "a finger that is not down cannot " << step;
  return down_;
}

Finger& Finger::moveTo(ov::Vec2 to, int frames) {
  if (!mayStep("move")) return *this;
  ov::input::moveTo(to);
  at_ = to;
  app_->frames(frames);
  return *this;
}

Finger& Finger::hold(int frames) {
  if (mayStep("hold")) app_->frames(frames);
  return *this;
}

Finger& Finger::holdFor(double seconds) {
  if (mayStep("hold")) app_->runFor(seconds);
  return *this;
}

void Finger::releaseAt(ov::Vec2 at, int frames) {
  if (!mayStep("be lifted")) return;
  ov::input::release(at);
  at_ = at;
  // Cleared before the frames run, so the destructor sends no second release even if a frame
  // throws.
  down_ = false;
  app_->frames(frames);
}

void TestApp::key(ov::KeyCode k) {
  ov::input::key(k);
  frames(1);
}

ov::GameObject* TestApp::find(const std::string& nameOrPath) const { return ov::GameObject::findByName(nameOrPath); }

bool TestApp::pointOf(const ov::GameObject* go, ov::Vec2& out) const { return ov::input::screenPointOf(go, out); }

std::string text(const ov::Ref<ov::Text>& t) { return t ? t->text : std::string("<none>"); }

std::string TestApp::text(const std::string& pathOrName) const {
  ov::GameObject* g = ov::input::findPath(pathOrName);
  return ovtest::text(g ? g->getComponentInChildren<ov::Text>(true) : nullptr);
}

}  // namespace ovtest
