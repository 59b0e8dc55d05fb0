#include "engine/core/Engine.h"
#include "engine/core/Log.h"

#include <algorithm>
#include <memory>
#include <mutex>
#include <vector>

namespace ov {

Component::~Component() = default;

const std::string& Component::name() const { return go_->name; }

bool Component::isActiveAndEnabled() const {
  return enabled_ && go_ && go_->activeInHierarchy() && !destroyed_;
}

void Component::setEnabled(bool e) {
  if (enabled_ == e) return;
  enabled_ = e;
  if (!go_ || !go_->activeInHierarchy() || destroyed_) return;
  Engine::CallGuard guard;
  if (e) {
    engine().activate(this);
  } else if (enableCalled_) {
    enableCalled_ = false;
    onDisable();
  }
}

RoutineHandle Component::startRoutine(Routine r) {
  if (!alive(this) || !go_->activeInHierarchy()) {
    Debug::logWarning(cat("routine not started: object '", go_ ? go_->name : std::string("?"), "' is inactive"));
    return {};
  }
  Engine::CallGuard guard;
  return engine().scheduler().start(this, std::move(r));
}

void Component::stopRoutine(const RoutineHandle& h) {
  if (h) engine().scheduler().stop(h.state());
}

void Component::stopAllRoutines() { engine().scheduler().stopAllOf(this); }

// ---------------------------------------------------------------- storage
namespace {

constexpr std::size_t kGrain = 16, kLargest = 512, kFirstBlock = 8, kPerBlock = 256;

struct Pools {
  std::mutex lock;
  std::vector<void*> free[kLargest / kGrain + 1];
  // Slots the next block of a size has: a size few components have (most classes) takes a
  // small block, a common one grows to whole pages of them.
  std::size_t nextBlock[kLargest / kGrain + 1] = {};
  std::vector<std::unique_ptr<unsigned char[]>> blocks;
};
Pools& pools() {
  static Pools* p = new Pools;  // outlives every component, static ones included
  return *p;
}

}  // namespace

// Under AddressSanitizer every component has its own allocation, so a use after free is caught.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kPooled = false;
#else
constexpr bool kPooled = true;
#endif

void* Component::operator new(std::size_t size) {
  if (!kPooled || size > kLargest) return ::operator new(size);
  const std::size_t k = (size + kGrain - 1) / kGrain;
  Pools& p = pools();
  std::lock_guard<std::mutex> g(p.lock);
  auto& list = p.free[k];
  if (list.empty()) {
    // A new block hands out its slots lowest address first.
    std::size_t& slots = p.nextBlock[k];
    slots = slots == 0 ? kFirstBlock : std::min(2 * slots, kPerBlock);
    p.blocks.push_back(std::make_unique<unsigned char[]>(k * kGrain * slots));
    unsigned char* base = p.blocks.back().get();
    for (std::size_t i = slots; i-- > 0;) list.push_back(base + i * k * kGrain);
  }
  void* slot = list.back();
  list.pop_back();
  return slot;
}

void Component::operator delete(void* ptr, std::size_t size) {
  if (!ptr) return;
  if (!kPooled || size > kLargest) return ::operator delete(ptr);
  Pools& p = pools();
  std::lock_guard<std::mutex> g(p.lock);
  p.free[(size + kGrain - 1) / kGrain].push_back(ptr);
}

}  // namespace ov
