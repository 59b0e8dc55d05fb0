#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SlotPool.h"

#include <memory>

namespace ov {

// Destroying a component ends its tasks (the engine's markDestroyed); one freed any other way
// ends them here, so a scheduler pass never reads an owner that is gone.
Component::~Component() {
  if (Engine* e = Engine::current()) e->scheduler().ownerDestroyed(this);
}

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

void* Component::operator new(std::size_t size) { return componentSlots().allocate(size); }

void Component::operator delete(void* ptr, std::size_t size) { componentSlots().free(ptr, size); }

}  // namespace ov
