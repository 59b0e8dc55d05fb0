/*
 * Keeps tasks in one list per pass and indexes them by owner through weak pointers. add() enters a
 * task in both; a routine whose next wait belongs to another pass is moved by rebucket(), which
 * leaves a stale entry behind. Passes skip stale and ended entries, and compact() removes them
 * once no pass is walking that list. Sequence numbers given at add() restore creation order after
 * such moves.
 */
#include "engine/core/Scheduler.h"

#include <algorithm>

#include "engine/core/Object.h"
#include "engine/core/Time.h"

namespace ov {

// Handles can outlive the scheduler, so the tasks are ended here and their handles report it.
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

Scheduler::ListId Scheduler::listOf(TaskKind kind) {
  switch (kind) {
    // A new routine enters the frame list whatever it will wait for; rebucket() moves it after its
    // first run.
    case TaskKind::Routine: return kFrameRoutines;
    case TaskKind::Tween: return kTweens;
    case TaskKind::DelayedCall: return kCalls;
    case TaskKind::DelayedDestroy: return kDestroys;
  }
  return kCalls;
}

Scheduler::ListId Scheduler::routineListFor(WaitKind wait) {
  switch (wait) {
    case WaitKind::Fixed: return kFixedRoutines;
    case WaitKind::EndOfFrame: return kEndRoutines;
    default: return kFrameRoutines;
  }
}

void Scheduler::add(std::shared_ptr<Task> t) {
  t->madeFrame = Time::frameCount;
  t->seq = ++seq_;
  ListId id = listOf(t->kind);
  t->list = id;
  if (const Object* o = t->owner.get()) {
    t->tracked = true;
    // The raw address is kept as the index key, because the owner reference reads as null once the
    // owner is destroyed.
    t->indexedAs = o;
    byOwner_[o].push_back(t);
    if (byOwner_.size() > sweepAt_) sweepOwners();
  }
  // Read before the push: braces evaluate left to right, so t would already be empty when its
  // count was needed.
  const std::uint32_t moves = t->moves;
  lists_[id].entries.push_back({std::move(t), moves});
}

void Scheduler::rebucket(RoutineState& s) {
  ListId id = routineListFor(s.wait);
  if (s.list == id) return;
  lists_[s.list].dirty = true;  // its entry there is stale now
  s.list = id;
  // Makes older entries recognisable even if the routine returns to a list. After frame, fixed,
  // frame, the count is 2, so a leftover frame entry with count 0 is not run as a second copy.
  ++s.moves;
  List& l = lists_[id];
  // Comparing with the last entry is enough: a sorted list stays sorted unless that one is
  // younger.
  if (!l.entries.empty() && l.entries.back().task->seq > s.seq) l.unsorted = true;
  l.entries.push_back({s.shared_from_this(), s.moves});
}

// Before a pass: back in the order the tasks were made, if a move put one out of it.
void Scheduler::prepare(List& l) {
  if (!l.unsorted || l.walking > 0) return;
  // Forces the compaction, so that stale and ended entries are gone before the sort.
  l.dirty = true;
  compact(l);
  std::sort(l.entries.begin(), l.entries.end(), [](const Entry& a, const Entry& b) { return a.task->seq < b.task->seq; });
  l.unsorted = false;
}

void Scheduler::compact(List& l) {
  // A walk goes by index, so removing entries under it would make it skip tasks.
  if (!l.dirty || l.walking > 0) return;
  const auto id = ListId(&l - lists_.data());
  std::erase_if(l.entries, [this, id](const Entry& e) {
    // A stale entry goes without touching the owner index, since the task is still listed
    // elsewhere.
    if (!current(e, id)) return true;
    if (!e.task->ended()) return false;
    unindex(*e.task);
    return true;
  });
  l.dirty = false;
}

// An ended task leaves its owner's index as it leaves its list: a weak entry left there would
// keep the task's memory (made with its control block) for as long as the owner lives.
void Scheduler::unindex(Task& t) {
  if (!t.indexedAs) return;
  auto it = byOwner_.find(t.indexedAs);
  t.indexedAs = nullptr;
  if (it == byOwner_.end()) return;
  std::erase_if(it->second, [&t](const std::weak_ptr<Task>& w) {
    auto p = w.lock();
    return !p || p.get() == &t;
  });
  if (it->second.empty()) byOwner_.erase(it);
}

std::size_t Scheduler::indexedCount() const {
  std::size_t n = 0;
  for (const auto& [owner, tasks] : byOwner_) n += tasks.size();
  return n;
}

// Returns strong pointers in a separate vector, so callers can end tasks while the index changes.
// Ended and expired entries are pruned on the way.
std::vector<std::shared_ptr<Task>> Scheduler::tasksOf(const Object* owner) {
  std::vector<std::shared_ptr<Task>> out;
  auto it = byOwner_.find(owner);
  if (it == byOwner_.end()) return out;
  auto& v = it->second;
  std::erase_if(v, [](const std::weak_ptr<Task>& w) {
    auto t = w.lock();
    return !t || t->ended();
  });
  // refersTo() also matches an owner already marked destroyed, yet rejects a task whose owner's
  // memory is gone, should a new object lie at the same address.
  for (auto& w : v)
    if (auto t = w.lock(); t && t->owner.refersTo(owner)) out.push_back(std::move(t));
  if (v.empty()) byOwner_.erase(it);
  return out;
}

void Scheduler::sweepOwners() {
  for (auto it = byOwner_.begin(); it != byOwner_.end();) {
    std::erase_if(it->second, [](const std::weak_ptr<Task>& w) {
      auto t = w.lock();
      return !t || t->ended();
    });
    it = it->second.empty() ? byOwner_.erase(it) : std::next(it);
  }
  // The threshold grows with what is left, so sweeps stay rare: with 100 owners remaining, the
  // next comes when the index exceeds 264.
  sweepAt_ = 2 * byOwner_.size() + 64;
}

// Pauses don't nest: a second one adds nothing, and a single resume() undoes it.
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
  if (!owner || byOwner_.empty()) return;
  for (auto& t : tasksOf(owner))
    if (t->whenInactive == WhenInactive::Stop) t->end(Outcome::Stopped);
}

void Scheduler::ownerDestroyed(const Object* owner) {
  if (!owner || byOwner_.empty()) return;
  for (auto& t : tasksOf(owner)) t->end(Outcome::Stopped);
}

void Scheduler::beginFrame() {
  if (paused_.empty()) return;
  // Owners destroyed while paused leave the list here.
  std::erase_if(paused_, [](const Ref<Object>& r) { return !r; });
  // Needs this frame's deltas already set in Time, as each deadline shifts by exactly that step.
  visit([this](Task& t) {
    if (isPaused(t.owner.get())) t.postpone(Time::deltaTime, Time::unscaledDeltaTime, Time::realDeltaTime);
  });
}

std::size_t Scheduler::count() const {
  std::size_t n = 0;
  for (std::uint8_t id = 0; id < kLists; ++id)
    for (const Entry& e : lists_[id].entries)
      if (current(e, ListId(id)) && !e.task->ended() && e.task->owner) ++n;
  return n;
}

std::size_t Scheduler::count(TaskKind kind) const {
  std::size_t n = 0;
  for (std::uint8_t id = 0; id < kLists; ++id)
    for (const Entry& e : lists_[id].entries)
      if (current(e, ListId(id)) && e.task->kind == kind && !e.task->ended() && e.task->owner) ++n;
  return n;
}

void Scheduler::clear() {
  // Holds the tasks while the lists and index are emptied, so ending them works on no container
  // being iterated but this one.
  std::vector<std::shared_ptr<Task>> all;
  for (std::uint8_t id = 0; id < kLists; ++id) {
    for (const Entry& e : lists_[id].entries)
      if (current(e, ListId(id))) all.push_back(e.task);
    lists_[id] = List{};
  }
  byOwner_.clear();
  // Merges the lists back into creation order, so the oldest task ends first.
  std::sort(all.begin(), all.end(), [](const auto& a, const auto& b) { return a->seq < b->seq; });
  for (auto& t : all) t->end(Outcome::Stopped);
  paused_.clear();
}

}  // namespace ov
