#include "engine/motion/Invoke.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/motion/MotionSystem.h"

namespace ov {

namespace {
// Every pending call of owner (with this name, when one is given).
template <class F>
void eachCallOf(const Component* owner, const std::string* name, F&& f) {
  if (!Engine::current()) return;
  engine().scheduler().visit(TaskKind::DelayedCall, [&](Task& t) {
    if (t.kind != TaskKind::DelayedCall || t.owner.get() != owner) return;
    auto& c = static_cast<PendingCall&>(t);
    if (!name || c.name == *name) f(c);
  });
}
}  // namespace

void Invoke::after(Component* owner, const std::string& name, float seconds, std::function<void()> fn,
                   TimeChannel channel) {
  auto* sys = MotionSystem::get();
  if (!sys || !alive(owner) || !fn) return;
  auto c = std::make_shared<PendingCall>(owner, channel);
  c->name = name;
  c->due = Scheduler::now(channel) + std::max(0.f, seconds);
  c->fn = std::move(fn);
  engine().scheduler().add(std::move(c));
}

void Invoke::cancel(Component* owner, const std::string& name) {
  eachCallOf(owner, &name, [](PendingCall& c) { c.end(Outcome::Stopped); });
}

void Invoke::cancelAll(Component* owner) {
  eachCallOf(owner, nullptr, [](PendingCall& c) { c.end(Outcome::Stopped); });
}

bool Invoke::isInvoking(Component* owner, const std::string& name) {
  bool found = false;
  if (alive(owner)) eachCallOf(owner, &name, [&](PendingCall&) { found = true; });
  return found;
}

bool Invoke::isInvoking(Component* owner) {
  bool found = false;
  if (alive(owner)) eachCallOf(owner, nullptr, [&](PendingCall&) { found = true; });
  return found;
}

void MotionSystem::runCalls() {
  // A call may make or cancel others; new ones wait for a later frame.
  engine().scheduler().each<PendingCall>(TaskKind::DelayedCall, [](PendingCall& c) {
    if (c.madeFrame >= Time::frameCount || Scheduler::now(c.channel) + 1e-9 < c.due) return;
    c.end(Outcome::Completed);  // fired: no longer pending, also inside its own body
    auto fn = std::move(c.fn);
    fn();
  });
}

}  // namespace ov
