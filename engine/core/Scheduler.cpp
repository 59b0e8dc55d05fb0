#include "engine/core/Scheduler.h"

#include <algorithm>

#include "engine/core/Object.h"
#include "engine/core/Time.h"

namespace ov {

Scheduler::~Scheduler() { clear(); }

double Scheduler::now(TimeChannel c) {
  switch (c) {
    case TimeChannel::Scaled: return Time::time;
    case TimeChannel::Unscaled: return Time::unscaledTime;
    case TimeChannel::Real: return Time::realTime;
  }
  return Time::time;
}

double Scheduler::delta(TimeChannel c) {
  switch (c) {
    case TimeChannel::Scaled: return Time::deltaTime;
    case TimeChannel::Unscaled: return Time::unscaledDeltaTime;
    case TimeChannel::Real: return Time::realDeltaTime;
  }
  return Time::deltaTime;
}

void Scheduler::add(std::shared_ptr<Task> t) {
  t->madeFrame = Time::frameCount;
  tasks_.push_back(std::move(t));
}

void Scheduler::pause(const Object* owner) {
  if (alive(owner) && !isPaused(owner)) paused_.emplace_back(const_cast<Object*>(owner));
}

void Scheduler::resume(const Object* owner) {
  std::erase_if(paused_, [owner](const Ref<Object>& r) { return !r || r.get() == owner; });
}

bool Scheduler::isPaused(const Object* owner) const {
  return owner && std::any_of(paused_.begin(), paused_.end(), [owner](const Ref<Object>& r) { return r.get() == owner; });
}

void Scheduler::ownerInactive(const Object* owner) {
  if (tasks_.empty()) return;
  for (std::size_t i = 0; i < tasks_.size(); ++i) {
    std::shared_ptr<Task> t = tasks_[i];
    if (t->whenInactive == WhenInactive::Stop && t->owner.refersTo(owner)) t->end(Outcome::Stopped);
  }
}

void Scheduler::ownerDestroyed(const Object* owner) {
  if (tasks_.empty()) return;
  for (std::size_t i = 0; i < tasks_.size(); ++i) {
    std::shared_ptr<Task> t = tasks_[i];
    if (t->owner.refersTo(owner)) t->end(Outcome::Stopped);
  }
}

void Scheduler::beginFrame() {
  if (paused_.empty()) return;
  std::erase_if(paused_, [](const Ref<Object>& r) { return !r; });
  for (auto& t : tasks_)
    if (!t->ended() && t->owner && isPaused(t->owner.get()))
      t->postpone(Time::deltaTime, Time::unscaledDeltaTime, Time::realDeltaTime);
}

std::size_t Scheduler::count() const {
  return std::size_t(std::count_if(tasks_.begin(), tasks_.end(), [](const auto& t) { return !t->ended() && t->owner; }));
}

std::size_t Scheduler::count(TaskKind kind) const {
  return std::size_t(std::count_if(tasks_.begin(), tasks_.end(),
                                   [kind](const auto& t) { return t->kind == kind && !t->ended() && t->owner; }));
}

void Scheduler::compact() {
  if (passes_ > 0) return;
  std::erase_if(tasks_, [](const std::shared_ptr<Task>& t) { return t->ended(); });
}

void Scheduler::clear() {
  auto all = std::move(tasks_);
  tasks_.clear();
  for (auto& t : all) t->end(Outcome::Stopped);
  paused_.clear();
}

}  // namespace ov
