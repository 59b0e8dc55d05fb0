#include "engine/net/MainThread.h"

#include <chrono>
#include <map>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace ov {
namespace {

std::mutex gQueueMutex;
std::vector<std::function<void()>> gQueue;
const std::thread::id gMainThread = std::this_thread::get_id();

// Lives inside the current engine's frame hook, so it goes when the engine goes.
struct Pump {
  Engine* engine = nullptr;
  struct Ticker {
    std::weak_ptr<void> owner;
    std::function<void()> fn;
  };
  std::vector<Ticker> tickers;
  std::map<std::type_index, std::shared_ptr<void>> locals;
  ~Pump() {
    std::lock_guard<std::mutex> lock(gQueueMutex);
    gQueue.clear();
  }
  void run() {
    std::vector<std::function<void()>> due;
    {
      std::lock_guard<std::mutex> lock(gQueueMutex);
      due.swap(gQueue);
    }
    for (auto& fn : due) fn();
    // Tickers added during the calls run from the next frame on.
    std::size_t n = tickers.size();
    for (std::size_t i = 0; i < n && i < tickers.size(); ++i) {
      if (tickers[i].owner.expired()) continue;
      auto fn = tickers[i].fn;
      fn();
    }
    std::erase_if(tickers, [](const Ticker& t) { return t.owner.expired(); });
  }
};

std::weak_ptr<Pump> gPump;

// Main thread only: the local work begun and not yet seen done. A loaded machine can take
// seconds over a package check; only work that hangs reaches the limit.
constexpr auto kLocalWorkLimit = std::chrono::seconds(60);
bool gWaitForLocalWork = false;
std::vector<std::weak_ptr<std::atomic<bool>>> gLocalWork;

std::shared_ptr<Pump> pump() {
  Engine* e = Engine::current();
  if (!e) return nullptr;
  auto p = gPump.lock();
  if (p && p->engine == e) return p;
  p = std::make_shared<Pump>();
  p->engine = e;
  gPump = p;
  e->addHook(FramePhase::Input, [p] { p->run(); });
  return p;
}

}  // namespace

void MainThread::post(std::function<void()> fn) {
  if (isMainThread() && !pump()) return;  // no engine: nobody would run it
  std::lock_guard<std::mutex> lock(gQueueMutex);
  gQueue.push_back(std::move(fn));
}

void MainThread::everyFrame(std::weak_ptr<void> owner, std::function<void()> fn) {
  if (auto p = pump()) p->tickers.push_back({std::move(owner), std::move(fn)});
}

void MainThread::runPending() {
  if (auto p = pump()) p->run();
}

bool MainThread::isMainThread() { return std::this_thread::get_id() == gMainThread; }

std::shared_ptr<void>& MainThread::localSlot(std::type_index type) {
  auto p = pump();
  if (!p) {
    // Without an engine (tools) state lives for the process.
    static std::map<std::type_index, std::shared_ptr<void>> global;
    return global[type];
  }
  return p->locals[type];
}

std::shared_ptr<std::atomic<bool>> MainThread::beginLocalWork() {
  auto done = std::make_shared<std::atomic<bool>>(false);
  if (gWaitForLocalWork) gLocalWork.push_back(done);
  return done;
}

void MainThread::setWaitForLocalWork(bool on) {
  gWaitForLocalWork = on;
  if (!on) gLocalWork.clear();
}

void MainThread::settleLocalWork() {
  using Clock = std::chrono::steady_clock;
  for (auto& w : gLocalWork) {
    // Work whose owner let it go (a cancelled request) is not waited for.
    auto limit = Clock::now() + kLocalWorkLimit;
    while (auto done = w.lock()) {
      if (done->load()) break;
      if (Clock::now() > limit) {
        // The run goes on, and from here it may differ from other runs of the same input.
        Debug::logWarning("local work still running after a minute: the frame goes on without it");
        break;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
  }
  gLocalWork.clear();
}

}  // namespace ov
