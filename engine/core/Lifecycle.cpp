// Creation, activation and destruction of components and objects: the life-cycle calls.
#include <algorithm>
#include <unordered_set>

#include "engine/core/Engine.h"

namespace ov {

namespace {
// destroy(go, delay): the object itself owns the task, so it ends when the object goes first.
struct DelayedDestroy : Task {
  // The due time is a point on the scaled clock, and KeepGoing lets the countdown run on while the
  // object is inactive.
  DelayedDestroy(GameObject* go, double due)
      : Task(TaskKind::DelayedDestroy, go, TimeChannel::Scaled, WhenInactive::KeepGoing), at(due) {}
  double at;
  void postpone(double scaled, double, double) override { at += scaled; }
};
}  // namespace

void Engine::runDelayedDestroys() {
  scheduler_.each<DelayedDestroy>(TaskKind::DelayedDestroy, [this](DelayedDestroy& t) {
    // The small tolerance keeps a rounding error in the sum of time and delay from putting the
    // destruction off by a frame.
    if (Scheduler::now(t.channel) + 1e-9 < t.at) return;
    auto* go = static_cast<GameObject*>(t.owner.get());
    // Ended first, because markDestroyed ends the tasks this object owns, and this one should
    // already count as completed.
    t.end(Outcome::Completed);
    markDestroyed(go);
  });
}

void destroy(GameObject* go, float delay) {
  if (!alive(go)) return;
  Engine& e = engine();
  if (delay > 0) {
    e.scheduler_.add(std::make_shared<DelayedDestroy>(go, Time::time + delay));
    return;
  }
  e.markDestroyed(go);
  // With no frame running and no guarded call on the stack, nothing later would trigger the flush,
  // so it happens here.
  if (!e.inFrame_ && e.callDepth_ == 0) e.flushDestroyed();
}

void destroy(Component* c) {
  if (!alive(c)) return;
  Engine& e = engine();
  e.markDestroyed(c);
  if (!e.inFrame_ && e.callDepth_ == 0) e.flushDestroyed();
}

// Marks an engine call in progress. While callDepth_ is above 0 flushDestroyed does nothing, so
// components the callers still point to stay in memory; the outermost guard flushes outside a
// frame.
Engine::CallGuard::CallGuard() { ++engine().callDepth_; }
Engine::CallGuard::~CallGuard() {
  Engine& e = engine();
  if (--e.callDepth_ == 0 && !e.inFrame_ && !e.flushing_ &&
      (!e.destroyedObjects_.empty() || !e.destroyedComponents_.empty()))
    e.flushDestroyed();
}


// Batches nest, and only the outermost end wakes the components. The loop uses an index because an
// awake may open another batch and grow pendingAwake_, which would invalidate iterators.
void Engine::endBatch() {
  if (--batch_ > 0) return;
  batch_ = 0;
  CallGuard guard;
  for (std::size_t i = 0; i < pendingAwake_.size(); ++i) {
    Component* c = pendingAwake_[i];
    if (alive(c) && c->go_->activeInHierarchy()) activate(c);
  }
  pendingAwake_.clear();
}

void Engine::componentAttached(Component* c) {
  components_.push_back(c);
  // Joins all three phase lists, whatever the class overrides, and does so before activate, whose
  // awake may already destroy the component.
  for (auto* list : {&fixedUpdaters_, &updaters_, &lateUpdaters_}) list->push_back(c);
  if (c->go_->activeInHierarchy()) activate(c);
}

void Engine::activate(Component* c) {
  if (batch_ > 0) {
    pendingAwake_.push_back(c);
    return;
  }
  CallGuard guard;
  if (!c->awoken_) {
    // Set before the call, so that an awake which toggles its own object cannot be entered twice.
    c->awoken_ = true;
    c->awake();
  }
  // Checked again after awake, which may have destroyed, disabled or deactivated the component.
  // enableCalled_ is already true if a nested activation made the onEnable call.
  if (!alive(c) || !c->enabled_ || !c->go_->activeInHierarchy() || c->enableCalled_) return;
  c->enableCalled_ = true;
  c->onEnable();
  if (alive(c) && !c->started_ && !c->startQueued_) {
    c->startQueued_ = true;
    pendingStart_.push_back(c);
  }
}

void Engine::deactivate(Component* c) {
  CallGuard guard;
  if (c->enableCalled_) {
    c->enableCalled_ = false;
    c->onDisable();
  }
  // Told after onDisable, and also for a component that was never enabled, whose tasks still need
  // to hear of it.
  scheduler_.ownerInactive(c);
}

void Engine::objectActivated(GameObject* go) {
  // A copy, because awake and onEnable may add components to this object and so reallocate
  // components_.
  std::vector<Component*> list;
  for (auto& c : go->components_) list.push_back(c.get());
  for (auto* c : list)
    if (alive(c)) activate(c);
}

void Engine::objectDeactivated(GameObject* go) {
  std::vector<Component*> list;
  for (auto& c : go->components_) list.push_back(c.get());
  for (auto* c : list)
    if (!c->isDestroyed()) deactivate(c);
}

void Engine::markDestroyed(Component* c) {
  if (c->destroyed_) return;
  c->destroyed_ = true;
  scheduler_.ownerDestroyed(c);
  destroyedComponents_.push_back(c);
}

// Marks the whole subtree at once but queues only its top object; flushDestroyed walks down from
// there.
void Engine::markDestroyed(GameObject* go) {
  if (go->destroyed_) return;
  std::function<void(GameObject*)> mark = [&](GameObject* g) {
    g->destroyed_ = true;
    scheduler_.ownerDestroyed(g);
    for (auto& c : g->components_)
      if (!c->destroyed_) {
        c->destroyed_ = true;
        scheduler_.ownerDestroyed(c.get());
      }
    for (auto& ch : g->children_) mark(ch.get());
  };
  mark(go);
  destroyedObjects_.push_back(go);
}

// Makes the final calls and frees what was marked. Components queued singly go before objects, so
// that their go_ is still valid, and the outer loop repeats because onDisable and onDestroy may
// destroy more.
void Engine::flushDestroyed() {
  if (flushing_ || callDepth_ > 0) return;
  flushing_ = true;
  // Components already finished: it prevents a second onDestroy when a component and its object
  // are both queued, and tells which entries to drop from the engine's lists.
  std::unordered_set<Component*> gone;
  // Life-cycle calls on a destroyed component: disable if enabled, destroy if it ever woke.
  auto finish = [&](Component* c) {
    if (c->enableCalled_) {
      c->enableCalled_ = false;
      c->onDisable();
    }
    if (c->awoken_) c->onDestroy();
    gone.insert(c);
  };
  while (!destroyedObjects_.empty() || !destroyedComponents_.empty()) {
    auto comps = std::move(destroyedComponents_);
    destroyedComponents_.clear();
    for (Component* c : comps) {
      finish(c);
      auto& list = c->go_->components_;
      for (auto it = list.begin(); it != list.end(); ++it)
        if (it->get() == c) {
          auto keep = std::move(*it);
          list.erase(it);
          if (keepFreed_ > 0) freed_.push_back(std::move(keep));
          break;  // keep goes out of scope here and frees the component
        }
    }
    auto objs = std::move(destroyedObjects_);
    destroyedObjects_.clear();
    for (GameObject* go : objs) {
      std::function<void(GameObject*)> walk = [&](GameObject* g) {
        for (auto& c : g->components_)
          if (!gone.count(c.get())) finish(c.get());
        for (auto& ch : g->children_) walk(ch.get());
      };
      walk(go);
      if (go->parent_ && go->parent_->destroyed_) continue;  // freed with its parent
      auto self = go->detach();
      if (keepFreed_ > 0) freed_.push_back(std::move(self));
    }
  }
  // The lists are purged once, at the end. Only addresses are compared, as the components may be
  // freed by now.
  if (!gone.empty()) {
    auto drop = [&](std::vector<Component*>& v) {
      v.erase(std::remove_if(v.begin(), v.end(), [&](Component* c) { return gone.count(c) > 0; }), v.end());
    };
    drop(components_);
    drop(fixedUpdaters_);
    drop(updaters_);
    drop(lateUpdaters_);
    drop(pendingStart_);
    drop(pendingAwake_);
  }
  flushing_ = false;
}

void Engine::runStarts() {
  if (pendingStart_.empty()) return;
  CallGuard guard;
  // Taken out first, so that components enabled during a start call queue for the next run instead
  // of changing this list.
  auto list = std::move(pendingStart_);
  pendingStart_.clear();
  std::stable_sort(list.begin(), list.end(),
                   [](Component* a, Component* b) { return a->executionOrder < b->executionOrder; });
  for (Component* c : list) {
    if (!alive(c)) continue;
    // Cleared before the active check, so that activate can queue a component skipped here once
    // more.
    c->startQueued_ = false;
    if (c->started_) continue;
    if (!c->isActiveAndEnabled()) continue;  // queued again when it is enabled
    c->started_ = true;
    c->start();
  }
}

}  // namespace ov
