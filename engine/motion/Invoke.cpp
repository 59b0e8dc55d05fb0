#include "engine/motion/Invoke.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/motion/MotionSystem.h"

namespace ov {

void Invoke::after(Component* owner, const std::string& name, float seconds, std::function<void()> fn) {
  auto* sys = MotionSystem::get();
  if (!sys || !alive(owner) || !fn) return;
  auto c = std::make_shared<PendingCall>();
  c->owner = Ref<Component>(owner);
  c->name = name;
  c->due = Time::time + std::max(0.f, seconds);
  c->madeFrame = Time::frameCount;
  c->fn = std::move(fn);
  sys->calls.push_back(std::move(c));
}

void Invoke::cancel(Component* owner, const std::string& name) {
  if (auto* sys = MotionSystem::get())
    for (auto& c : sys->calls)
      if (c->owner.get() == owner && c->name == name) c->cancelled = true;
}

void Invoke::cancelAll(Component* owner) {
  if (auto* sys = MotionSystem::get())
    for (auto& c : sys->calls)
      if (c->owner.get() == owner) c->cancelled = true;
}

bool Invoke::isInvoking(Component* owner, const std::string& name) {
  auto* sys = MotionSystem::get();
  if (!sys || !alive(owner)) return false;
  return std::any_of(sys->calls.begin(), sys->calls.end(), [&](const auto& c) {
    return !c->cancelled && c->owner.get() == owner && c->name == name;
  });
}

bool Invoke::isInvoking(Component* owner) {
  auto* sys = MotionSystem::get();
  if (!sys || !alive(owner)) return false;
  return std::any_of(sys->calls.begin(), sys->calls.end(),
                     [&](const auto& c) { return !c->cancelled && c->owner.get() == owner; });
}

void MotionSystem::runCalls() {
  // A call may make or cancel others; new ones wait for a later frame.
  for (std::size_t i = 0; i < calls.size(); ++i) {
    std::shared_ptr<PendingCall> c = calls[i];
    if (c->cancelled || !c->owner) {
      c->cancelled = true;
      continue;
    }
    if (c->madeFrame >= Time::frameCount || Time::time + 1e-9 < c->due) continue;
    c->cancelled = true;  // fired: no longer pending, also inside its own body
    auto fn = std::move(c->fn);
    fn();
  }
  std::erase_if(calls, [](const std::shared_ptr<PendingCall>& c) { return c->cancelled || !c->owner; });
}

}  // namespace ov
