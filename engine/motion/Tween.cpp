/*
 * Builds tweens and steps them through time. Each factory wraps a driver for a value, a swing or a
 * path in a TweenState and hands it to the scheduler; the returned handle shares that state, so
 * chained options change it directly. Once per update, advance spends the frame's time on delay,
 * start, cycles and completion. It calls the driver's begin once, which reads the start value, and
 * then apply with a fraction of the cycle. Kills go through finish, which marks the state ended
 * before it writes a value or calls back.
 */
#include "engine/motion/Tween.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/motion/EngineLocal.h"
#include "engine/motion/MotionSystem.h"
#include "engine/motion/ScenePath.h"
#include "engine/ui/RectTransform.h"

namespace ov {

namespace {

// Slack for comparing times: a remainder this small counts as used up, so rounding does not cost a
// tween one more frame.
constexpr double kTimeEpsilon = 1e-6;
constexpr float kPi = 3.14159265358979f;

// One name for all value types, so that ValueDriver can blend any of them without knowing which it
// holds.
Vec2 mix(Vec2 a, Vec2 b, float t) { return a + (b - a) * t; }
Vec3 mix(Vec3 a, Vec3 b, float t) { return lerp(a, b, t); }
float mix(float a, float b, float t) { return lerp(a, b, t); }
Color mix(Color a, Color b, float t) { return lerp(a, b, t); }

// From the start value to a fixed end, or to start + offset when relative.
template <class T>
struct ValueDriver : TweenDriver {
  std::function<T()> get;
  std::function<void(T)> set;
  T from{}, to{}, by{};
  bool relative = false;
  void begin() override {
    from = get();
    // The end can only be worked out here, once from is known: by 90 from a start of 30 gives 120.
    // The requires test lets types without operator+ compile, simply without this step.
    if constexpr (requires(T a) { a + a; })
      if (relative) to = from + by;
  }
  void apply(float f, Ease e) override {
    // An eased value of exactly 0 or 1 writes from or to itself, so no rounding from the blend is
    // left in the final value.
    float k = applyEase(e, f);
    set(k == 1.f ? to : (k == 0.f ? from : mix(from, to, k)));
  }
};

// The segment that fraction f falls in, given the segments' end fractions, and how far into
// it f is (0..1).
std::size_t segmentAt(const std::vector<float>& ends, float f, float& within) {
  // ends must not be empty. The loop stops at the last segment, so f of 1 or more stays in it.
  // With ends 0.2, 0.5, 1 and f 0.35, i is 1 and within is 0.15 / 0.3 = 0.5.
  std::size_t i = 0;
  while (i + 1 < ends.size() && f >= ends[i]) ++i;
  float s0 = i == 0 ? 0 : ends[i - 1];
  // A segment of no length, as between two equal path points, counts as finished instead of
  // dividing by zero.
  within = ends[i] > s0 ? (f - s0) / (ends[i] - s0) : 1;
  return i;
}

// Swings through offsets from the start value: segment i runs to offsets[i] in ends[i]
// (fractions of the cycle). The last offset is zero, so the tween ends on the start.
struct SwingDriver : TweenDriver {
  std::function<Vec3()> get;
  std::function<void(Vec3)> set;
  std::function<void(SwingDriver&)> plan;  // fills offsets and ends at each start
  Vec3 base;
  std::vector<Vec3> offsets;
  std::vector<float> ends;
  void begin() override {
    base = get();
    // The plan runs once per tween, so a shake draws its random angles at the start and each later
    // cycle repeats the same swings.
    plan(*this);
  }
  void apply(float f, Ease e) override {
    // Writes base itself at the end, so repeated punches leave no rounding behind in the target.
    if (offsets.empty() || f >= 1) {
      set(base);
      return;
    }
    float t = 0;
    std::size_t i = segmentAt(ends, f, t);
    // Each swing starts where the one before ended; the first starts from the base, an offset of
    // zero.
    Vec3 prev = i == 0 ? Vec3::zero() : offsets[i - 1];
    set(base + mix(prev, offsets[i], applyEase(e, t)));
  }
};

// End fractions of segments whose shares of the whole are the weights (equal shares when
// the weights are all zero).
std::vector<float> cumulativeEnds(const std::vector<float>& weights) {
  // Turns weights into running sums of their shares: weights 1, 2, 3 total 6 and give ends of
  // about 0.167, 0.5 and 1.
  float total = 0;
  for (float w : weights) total += w;
  std::vector<float> ends;
  float acc = 0;
  for (float w : weights) {
    acc += total > 0 ? w / total : 1.f / float(weights.size());
    ends.push_back(acc);
  }
  // The added shares may miss 1 by rounding, so the last end is set to it exactly.
  if (!ends.empty()) ends.back() = 1;
  return ends;
}

// Durations of the swings grow towards the end, as a punch dies out.
std::vector<float> swingEnds(int count) {
  // Swing i weighs i + 1, so a count of 4 gives ends 0.1, 0.3, 0.6 and 1: the last swing takes
  // four times as long as the first.
  std::vector<float> w;
  for (int i = 0; i < count; ++i) w.push_back(float(i + 1));
  return cumulativeEnds(w);
}

// The product is truncated: 10 a second for 0.5 s makes 5 swings. At least two are needed because
// the last one only returns to the start, so a single swing would not move anything.
int swingCount(int vibrato, float duration) { return std::max(2, int(float(vibrato) * duration)); }

// Shortens v to the length max and keeps its direction; a shorter or zero vector comes back
// unchanged.
Vec3 clampLength(Vec3 v, float max) {
  float l = v.length();
  return l > max && l > 0 ? v * (max / l) : v;
}

// The swings alternate in sign and lose the same amount each time. A punch of length 8 with count
// 4 and elasticity 1 has a decay of 2 and gives 8, -6, 4, 0 along its direction. With elasticity 0
// the odd swings become zero, so the target comes back to the start but not past it.
void planPunch(SwingDriver& d, Vec3 punch, int count, float elasticity) {
  elasticity = std::clamp(elasticity, 0.f, 1.f);
  float strength = punch.length();
  float decay = strength / float(count);
  d.ends = swingEnds(count);
  // All offsets begin as zero and the loop leaves out the last one, which is how the final swing
  // comes home.
  d.offsets.assign(std::size_t(count), Vec3::zero());
  for (int i = 0; i < count - 1; ++i) {
    if (i == 0) d.offsets[0] = punch;
    else if (i % 2 != 0) d.offsets[std::size_t(i)] = clampLength(punch, strength * elasticity) * -1.f;
    else d.offsets[std::size_t(i)] = clampLength(punch, strength);
    strength -= decay;
  }
}

void planShake(SwingDriver& d, Vec3 strength, int count, float randomness, bool fadeOut) {
  float magnitude = strength.length();
  float decay = magnitude / float(count);
  d.ends = swingEnds(count);
  d.offsets.assign(std::size_t(count), Vec3::zero());
  float angle = Random::range(0.f, 360.f);
  for (int i = 0; i < count - 1; ++i) {
    // Turns half way round from the last direction, then strays by up to randomness degrees: after
    // 30, with randomness 90, the next angle lies between -240 and -60. With 0 the shake stays on
    // one line.
    if (i > 0) angle = angle - 180 + Random::range(-randomness, randomness);
    float r = angle * kPi / 180;
    Vec3 o{std::cos(r) * magnitude, std::sin(r) * magnitude, 0};
    // The magnitude is the length of the whole strength vector, so each axis is cut back to its
    // own limit. A strength of (10, 0, 0) therefore shakes along x alone.
    o.x = std::clamp(o.x, -std::fabs(strength.x), std::fabs(strength.x));
    o.y = std::clamp(o.y, -std::fabs(strength.y), std::fabs(strength.y));
    d.offsets[std::size_t(i)] = o;
    // With count 5 the swings reach 1, 0.8, 0.6 and 0.4 of the magnitude and then zero. Without
    // fading they keep full size until the last one.
    if (fadeOut) magnitude -= decay;
  }
}

// Catmull-Rom through the points, each segment given time by its length.
struct PathDriver : TweenDriver {
  // A raw pointer is enough because the same object owns the tween, and advance and finish check
  // the owner before they call the driver.
  GameObject* go = nullptr;
  bool local = false;
  std::vector<Vec3> points;  // the path after the start
  std::vector<Vec3> pts;     // start + points
  std::vector<float> ends;
  Vec3 get() const { return local ? go->localPosition : go->position(); }
  void begin() override {
    pts.clear();
    pts.push_back(get());
    pts.insert(pts.end(), points.begin(), points.end());
    std::vector<float> lengths;
    // Straight distances between the points stand in for curve length. Distances of 3 and 1 give
    // ends 0.75 and 1, which keeps the speed roughly even; if all points coincide, the segments
    // share the time equally.
    for (std::size_t i = 1; i < pts.size(); ++i) lengths.push_back(distance(pts[i - 1], pts[i]));
    ends = cumulativeEnds(lengths);
  }
  void apply(float f, Ease e) override {
    if (pts.size() < 2) return;
    float k = applyEase(e, f);
    Vec3 p;
    // The test is on the eased value, so an ease that overshoots is held at the path's first or
    // last point instead of leaving the curve.
    if (k >= 1) {
      p = pts.back();
    } else if (k <= 0) {
      p = pts.front();
    } else {
      float t = 0;
      std::size_t i = segmentAt(ends, k, t);
      // pts has one entry more than ends, so i + 1 is always a valid index. The curve runs from p1
      // at t 0 to p2 at t 1, and p0 and p3 only shape its slope; at either end of the path the
      // missing neighbour is replaced by the segment's own end point.
      Vec3 p1 = pts[i], p2 = pts[i + 1];
      Vec3 p0 = i > 0 ? pts[i - 1] : p1;
      Vec3 p3 = i + 2 < pts.size() ? pts[i + 2] : p2;
      float t2 = t * t, t3 = t2 * t;
      p = (p1 * 2 + (p2 - p0) * t + (p0 * 2 - p1 * 5 + p2 * 4 - p3) * t2 + (p1 * 3 - p0 - p2 * 3 + p3) * t3) * 0.5f;
    }
    if (local) go->localPosition = p;
    else go->setPosition(p);
  }
};

std::shared_ptr<TweenState> newState(Object* owner, GameObject* go, TweenKind kind, float duration,
                                     std::unique_ptr<TweenDriver> d) {
  auto s = std::make_shared<TweenState>(owner);
  s->go = Ref<GameObject>(go);
  s->kind = kind;
  // A negative duration becomes 0, which advance treats as a cycle that ends as soon as it is
  // stepped.
  s->duration = std::max(0.f, duration);
  s->driver = std::move(d);
  return s;
}

template <class T>
Tween valueTween(Object* owner, GameObject* go, TweenKind kind, std::function<T()> get, std::function<void(T)> set,
                 T to, float duration, bool relative = false) {
  auto* sys = MotionSystem::get();
  // An empty handle is returned when nothing can run, and options chained on it do nothing. The
  // callers' accessors only capture pointers, so building them before this check reads no object.
  if (!sys || !alive(owner) || !get || !set) return {};
  auto d = std::make_unique<ValueDriver<T>>();
  d->get = std::move(get);
  d->set = std::move(set);
  // A relative amount goes into by; begin turns it into to.
  if (relative) d->by = to;
  else d->to = to;
  d->relative = relative;
  return sys->add(newState(owner, go, kind, duration, std::move(d)));
}

Tween swingTween(GameObject* go, TweenKind kind, std::function<Vec3()> get, std::function<void(Vec3)> set,
                 float duration, std::function<void(SwingDriver&)> plan) {
  auto* sys = MotionSystem::get();
  if (!sys || !alive(go)) return {};
  auto d = std::make_unique<SwingDriver>();
  d->get = std::move(get);
  d->set = std::move(set);
  d->plan = std::move(plan);
  return sys->add(newState(go, go, kind, duration, std::move(d)));
}

// killAll and isTweening match on this object. An owner that is neither a GameObject nor a
// Component gives null, so they do not find its tweens.
GameObject* objectOf(Object* o) {
  if (auto* g = dynamic_cast<GameObject*>(o)) return g;
  if (auto* c = dynamic_cast<Component*>(o)) return c->gameObject();
  return nullptr;
}

// Accessors of a transform, captured by raw pointer: the tween checks its object first.
std::function<Vec3()> localPos(GameObject* g) { return [g] { return g->localPosition; }; }
std::function<void(Vec3)> setLocalPos(GameObject* g) { return [g](Vec3 v) { g->localPosition = v; }; }
std::function<Vec3()> localScl(GameObject* g) { return [g] { return g->localScale; }; }
std::function<void(Vec3)> setLocalScl(GameObject* g) { return [g](Vec3 v) { g->localScale = v; }; }
// The angle travels in x of a Vec3 so that SwingDriver can serve rotation too; setLocalRot ignores
// y and z.
std::function<Vec3()> localRot(GameObject* g) { return [g] { return Vec3(g->localRotation, 0); }; }
std::function<void(Vec3)> setLocalRot(GameObject* g) { return [g](Vec3 v) { g->localRotation = v.x; }; }

}  // namespace

// ------------------------------------------------------------------ the layer

MotionSystem* MotionSystem::get() { return engineLocal<MotionSystem>(FramePhase::AfterRoutines); }

Tween MotionSystem::add(std::shared_ptr<TweenState> s) {
  // The scheduler and the handle share one state, so options set after this call still reach the
  // tween.
  engine().scheduler().add(s);
  return Tween(std::move(s));
}

void MotionSystem::update() {
  Engine::CallGuard guard;
  runCalls();
  runTweens();
}

void MotionSystem::runTweens() {
  // Callbacks may add tweens (made this frame, so not stepped) or kill any of them.
  engine().scheduler().each<TweenState>(TaskKind::Tween, [this](TweenState& s) {
    if (s.madeFrame < Time::frameCount) advance(s, Scheduler::delta(s.channel));
  });
}

namespace {
// Writes the value at fraction f of the current cycle, going backwards in yoyo's odd cycles.
void applyAt(TweenState& s, float f) {
  // The flip comes before the ease, so the way back retraces the way there: fraction 0.25 of an
  // odd cycle is drawn as 0.75.
  bool back = s.loopType == LoopType::Yoyo && s.cycle % 2 == 1;
  s.driver->apply(back ? 1 - f : f, s.ease);
}
}  // namespace

// Kinds are broad: moveX, moveY, movePath and moveAnchored all count as Move, so a replacing moveY
// also ends a running moveX. Tweens still waiting in their delay are ended as well. They stop
// where they are and their onComplete is not called.
void MotionSystem::replaceSameKind(const TweenState& s) {
  if (s.kind == TweenKind::Value) return;
  GameObject* g = s.go.get();
  engine().scheduler().visit(TaskKind::Tween, [&](Task& t) {
    // The task kind is checked before the cast, since only a tween task may be treated as a
    // TweenState.
    if (t.kind != TaskKind::Tween || &t == &s) return;
    auto& o = static_cast<TweenState&>(t);
    if (o.kind == s.kind && o.go.get() == g) o.end(Outcome::Stopped);
  });
}

// left is the part of the frame's time not yet spent, and it carries over from delay to cycle and
// from cycle to cycle. An endless tween of 0.1 s given 0.25 s plays two full cycles and stands
// 0.05 s into the third.
void MotionSystem::advance(TweenState& s, double dt) {
  double left = dt;
  while (!s.ended() && s.owner) {
    if (s.delayLeft > 0) {
      if (s.delayLeft > left + kTimeEpsilon) {
        s.delayLeft -= left;
        return;
      }
      left = std::max(0.0, left - s.delayLeft);
      s.delayLeft = 0;
    }
    if (!s.started) {
      // Set before any callback runs, so that onStart may complete the tween through finish
      // without begin running a second time.
      s.started = true;
      if (s.replacing) replaceSameKind(s);
      s.driver->begin();
      if (s.onStart) s.onStart();
      // Callbacks may kill the tween or destroy its owner, so both are checked again before
      // anything else is written.
      if (s.ended() || !s.owner) return;
    }
    double need = s.duration - s.elapsed;
    // A cycle of zero duration never enters this branch, so the division by duration is always by
    // a positive number.
    if (left + kTimeEpsilon < need) {
      s.elapsed += left;
      applyAt(s, float(s.elapsed / s.duration));
      if (s.onUpdate) s.onUpdate();
      return;
    }
    left = std::max(0.0, left - need);
    s.elapsed = 0;
    // The end value is written before cycle goes up, because applyAt takes yoyo's direction from
    // the cycle that is just ending.
    applyAt(s, 1);
    if (s.onUpdate) s.onUpdate();
    if (s.ended() || !s.owner) return;
    ++s.cycle;
    if (s.loops >= 0 && s.cycle >= s.loops) {
      // Ended before the callback, so a kill from inside onComplete finds nothing left to do. A
      // negative loops value never gets here.
      s.end(Outcome::Completed);
      if (s.onComplete) s.onComplete();
      return;
    }
    // Back to the start value at once, so a delay between cycles is spent there and not at the end
    // value.
    if (s.loopType == LoopType::Restart) applyAt(s, 0);
    if (s.delayEveryLoop) s.delayLeft = s.delay;
    // One cycle at most per frame for a cycle that takes no time.
    if (left <= 0 || s.duration <= 0) return;
  }
}

// Completing lands where the tween would have ended by itself. Yoyo with 2 loops sets cycle to 1,
// which flips fraction 1 to 0 and writes the start value. An endless yoyo stopped in cycle 3 is
// set back to 2 and lands on its end value. onUpdate is not called.
void MotionSystem::finish(TweenState& s, bool complete) {
  if (s.ended()) return;
  s.end(complete ? Outcome::Completed : Outcome::Stopped);
  if (!complete || !s.owner) return;
  // A tween killed during its delay has not read its start value yet, and the drivers need it
  // before apply. onStart is skipped.
  if (!s.started) {
    s.started = true;
    s.driver->begin();
  }
  // The end of the last cycle: the start again after an even number of yoyo cycles.
  if (s.loops > 0) s.cycle = s.loops - 1;
  else if (s.loopType == LoopType::Yoyo) s.cycle -= s.cycle % 2;
  Engine::CallGuard guard;
  applyAt(s, 1);
  if (s.onComplete && s.owner) s.onComplete();
}

// ------------------------------------------------------------------ handle options

Tween& Tween::ease(Ease e) {
  if (s_) s_->ease = e;
  return *this;
}

Tween& Tween::delay(float seconds, bool everyLoop) {
  // Has no effect once the tween has started. A second call during the wait replaces the delay and
  // starts the wait afresh.
  if (s_ && !s_->started) {
    s_->delay = std::max(0.f, seconds);
    s_->delayLeft = s_->delay;
    s_->delayEveryLoop = everyLoop;
  }
  return *this;
}

Tween& Tween::loops(int count, LoopType type) {
  if (s_) {
    // Any negative count means endless, and 0 is raised to 1. A count lowered below the cycles
    // already played completes the tween at the end of the current cycle.
    s_->loops = count < 0 ? -1 : std::max(1, count);
    s_->loopType = type;
  }
  return *this;
}

// Passing false selects the scaled channel, whatever channel was set before.
Tween& Tween::unscaled(bool on) { return timeChannel(on ? TimeChannel::Unscaled : TimeChannel::Scaled); }

Tween& Tween::timeChannel(TimeChannel c) {
  if (s_) s_->channel = c;
  return *this;
}

Tween& Tween::replacing(bool on) {
  if (s_) s_->replacing = on;
  return *this;
}

Tween& Tween::onStart(std::function<void()> fn) {
  if (s_) s_->onStart = std::move(fn);
  return *this;
}

Tween& Tween::onUpdate(std::function<void()> fn) {
  if (s_) s_->onUpdate = std::move(fn);
  return *this;
}

Tween& Tween::onComplete(std::function<void()> fn) {
  if (s_) s_->onComplete = std::move(fn);
  return *this;
}

// Does nothing on an empty handle or an ended tween, so onComplete cannot be called twice this
// way.
void Tween::kill(bool complete) {
  if (s_) MotionSystem::finish(*s_, complete);
}

// Also false when the owner is gone but the state has not been marked ended.
bool Tween::isActive() const { return s_ && !s_->ended() && s_->owner; }
bool Tween::hasStarted() const { return s_ && s_->started; }
int Tween::completedLoops() const { return s_ ? s_->cycle : 0; }

// ------------------------------------------------------------------ object tweens

Tween Tween::move(GameObject* go, Vec3 to, float duration) {
  return valueTween<Vec3>(go, go, TweenKind::Move, [go] { return go->position(); },
                          [go](Vec3 v) { go->setPosition(v); }, to, duration);
}

// Reads the whole position again at each write and changes x alone, so a moveY can run on the same
// object at the same time.
Tween Tween::moveX(GameObject* go, float to, float duration) {
  return valueTween<float>(go, go, TweenKind::Move, [go] { return go->position().x; },
                           [go](float x) { Vec3 p = go->position(); p.x = x; go->setPosition(p); }, to, duration);
}

Tween Tween::moveY(GameObject* go, float to, float duration) {
  return valueTween<float>(go, go, TweenKind::Move, [go] { return go->position().y; },
                           [go](float y) { Vec3 p = go->position(); p.y = y; go->setPosition(p); }, to, duration);
}

Tween Tween::moveLocal(GameObject* go, Vec3 to, float duration) {
  return valueTween<Vec3>(go, go, TweenKind::Move, localPos(go), setLocalPos(go), to, duration);
}

Tween Tween::moveLocalX(GameObject* go, float to, float duration) {
  return valueTween<float>(go, go, TweenKind::Move, [go] { return go->localPosition.x; },
                           [go](float x) { go->localPosition.x = x; }, to, duration);
}

Tween Tween::moveLocalY(GameObject* go, float to, float duration) {
  return valueTween<float>(go, go, TweenKind::Move, [go] { return go->localPosition.y; },
                           [go](float y) { go->localPosition.y = y; }, to, duration);
}

// Turns the offset by the object's local rotation: at 90 degrees, (1, 0) becomes (0, 1). The
// rotation is read when the tween is made, the start position only when it begins.
Tween Tween::moveBy(GameObject* go, Vec3 by, float duration) {
  // Needed here because the rotation is read before valueTween makes its own check.
  if (!alive(go)) return {};
  float r = go->localRotation * kPi / 180;
  Vec3 d{by.x * std::cos(r) - by.y * std::sin(r), by.x * std::sin(r) + by.y * std::cos(r), by.z};
  return valueTween<Vec3>(go, go, TweenKind::Move, localPos(go), setLocalPos(go), d, duration, true);
}

Tween Tween::movePath(GameObject* go, std::vector<Vec3> points, float duration, bool local) {
  auto* sys = MotionSystem::get();
  // Without points there is no path, so the result is an empty handle and onComplete will not be
  // called.
  if (!sys || !alive(go) || points.empty()) return {};
  auto d = std::make_unique<PathDriver>();
  d->go = go;
  d->local = local;
  d->points = std::move(points);
  return sys->add(newState(go, go, TweenKind::Move, duration, std::move(d)));
}

Tween Tween::movePath(GameObject* go, const std::string& pathName, float duration) {
  ScenePath* path = ScenePath::find(pathName);
  if (!path) {
    Debug::logWarning("no scene path named " + pathName);
    return {};
  }
  // The points are copied now, so a later change to the scene path does not alter a tween already
  // made.
  return movePath(go, path->worldPoints(), duration);
}

Tween Tween::moveAnchored(RectTransform* rt, Vec2 to, float duration) {
  // Checked first because gameObject() is called on rt below. The widget is the owner, while its
  // object is what killAll matches.
  if (!alive(rt)) return {};
  return valueTween<Vec2>(rt, rt->gameObject(), TweenKind::Move, [rt] { return rt->anchoredPosition(); },
                          [rt](Vec2 v) { rt->setAnchoredPosition(v); }, to, duration);
}

Tween Tween::moveAnchoredY(RectTransform* rt, float to, float duration) {
  if (!alive(rt)) return {};
  return valueTween<float>(rt, rt->gameObject(), TweenKind::Move, [rt] { return rt->anchoredPosition().y; },
                           [rt](float y) { rt->setAnchoredPosition({rt->anchoredPosition().x, y}); }, to, duration);
}

Tween Tween::scale(GameObject* go, Vec3 to, float duration) {
  return valueTween<Vec3>(go, go, TweenKind::Scale, localScl(go), setLocalScl(go), to, duration);
}

Tween Tween::scale(GameObject* go, float to, float duration) { return scale(go, Vec3(to, to, to), duration); }

Tween Tween::rotate(GameObject* go, float toDegrees, float duration) {
  return valueTween<float>(go, go, TweenKind::Rotate, [go] { return go->localRotation; },
                           [go](float r) { go->localRotation = r; }, toDegrees, duration);
}

// The end is the rotation found when the tween begins plus byDegrees, so turns made during its
// delay are kept.
Tween Tween::rotateBy(GameObject* go, float byDegrees, float duration) {
  return valueTween<float>(go, go, TweenKind::Rotate, [go] { return go->localRotation; },
                           [go](float r) { go->localRotation = r; }, byDegrees, duration, true);
}

Tween Tween::punchPosition(GameObject* go, Vec3 punch, float duration, int vibrato, float elasticity) {
  // The number of swings is fixed here from the duration and captured by value; the offsets
  // themselves are planned when the tween starts.
  int n = swingCount(vibrato, duration);
  return swingTween(go, TweenKind::PunchPosition, localPos(go), setLocalPos(go), duration,
                    [=](SwingDriver& d) { planPunch(d, punch, n, elasticity); });
}

Tween Tween::punchScale(GameObject* go, Vec3 punch, float duration, int vibrato, float elasticity) {
  int n = swingCount(vibrato, duration);
  return swingTween(go, TweenKind::PunchScale, localScl(go), setLocalScl(go), duration,
                    [=](SwingDriver& d) { planPunch(d, punch, n, elasticity); });
}

Tween Tween::punchRotation(GameObject* go, float degrees, float duration, int vibrato, float elasticity) {
  int n = swingCount(vibrato, duration);
  return swingTween(go, TweenKind::PunchRotation, localRot(go), setLocalRot(go), duration,
                    [=](SwingDriver& d) { planPunch(d, Vec3(degrees, 0), n, elasticity); });
}

Tween Tween::shakePosition(GameObject* go, Vec3 strength, float duration, int vibrato, float randomness,
                           bool fadeOut) {
  int n = swingCount(vibrato, duration);
  return swingTween(go, TweenKind::ShakePosition, localPos(go), setLocalPos(go), duration,
                    [=](SwingDriver& d) { planShake(d, strength, n, randomness, fadeOut); });
}

Tween Tween::shakeRotation(GameObject* go, float strength, float duration, int vibrato, float randomness,
                           bool fadeOut) {
  // Only x carries strength, so each swing is the cosine of the drawn angle times the magnitude,
  // and the direction also decides its size: 10 degrees at an angle of 60 gives 5.
  int n = swingCount(vibrato, duration);
  return swingTween(go, TweenKind::ShakeRotation, localRot(go), setLocalRot(go), duration,
                    [=](SwingDriver& d) { planShake(d, Vec3(strength, 0), n, randomness, fadeOut); });
}

// ------------------------------------------------------------------ value tweens

Tween Tween::to(Object* owner, std::function<float()> get, std::function<void(float)> set, float to, float duration) {
  // Value tweens are left out of replacing, so several may run on one owner. An empty getter or
  // setter gives an empty handle.
  return valueTween<float>(owner, objectOf(owner), TweenKind::Value, std::move(get), std::move(set), to, duration);
}

Tween Tween::to(Object* owner, std::function<Vec2()> get, std::function<void(Vec2)> set, Vec2 to, float duration) {
  return valueTween<Vec2>(owner, objectOf(owner), TweenKind::Value, std::move(get), std::move(set), to, duration);
}

Tween Tween::to(Object* owner, std::function<Vec3()> get, std::function<void(Vec3)> set, Vec3 to, float duration) {
  return valueTween<Vec3>(owner, objectOf(owner), TweenKind::Value, std::move(get), std::move(set), to, duration);
}

Tween Tween::to(Object* owner, std::function<Color()> get, std::function<void(Color)> set, Color to,
                float duration) {
  return valueTween<Color>(owner, objectOf(owner), TweenKind::Value, std::move(get), std::move(set), to, duration);
}

Tween Tween::value(Component* owner, float& field, float to, float duration) {
  // The address of the field is kept, so it must belong to owner: the tween's check of its owner
  // is what keeps this pointer from being used after the field is gone.
  float* f = &field;
  return Tween::to(owner, std::function<float()>([f] { return *f; }), [f](float v) { *f = v; }, to, duration);
}

Tween Tween::value(Component* owner, Vec2& field, Vec2 to, float duration) {
  Vec2* f = &field;
  return Tween::to(owner, std::function<Vec2()>([f] { return *f; }), [f](Vec2 v) { *f = v; }, to, duration);
}

Tween Tween::color(Component* owner, Color& field, Color to, float duration) {
  Color* f = &field;
  return Tween::to(owner, std::function<Color()>([f] { return *f; }), [f](Color v) { *f = v; }, to, duration);
}

Tween Tween::fade(Component* owner, Color& field, float alpha, float duration) {
  // Only alpha is read and written, so changes made to red, green and blue meanwhile are kept.
  Color* f = &field;
  return Tween::to(owner, std::function<float()>([f] { return f->a; }), [f](float a) { f->a = a; }, alpha, duration);
}

// ------------------------------------------------------------------ queries

int Tween::killAll(GameObject* go, bool complete) {
  // Null is turned away because it would otherwise match the value tweens that have no object.
  if (!Engine::current() || !go) return 0;
  // Completion callbacks may start new tweens on go; those stay.
  std::vector<std::shared_ptr<TweenState>> mine;
  engine().scheduler().visit(TaskKind::Tween, [&](Task& t) {
    if (t.kind == TaskKind::Tween && static_cast<TweenState&>(t).go.get() == go)
      mine.push_back(std::static_pointer_cast<TweenState>(t.shared_from_this()));
  });
  // Finished only after the visit, so callbacks cannot change the task list while it is being
  // walked. The shared pointers keep each state alive until its turn.
  for (auto& s : mine) MotionSystem::finish(*s, complete);
  return int(mine.size());
}

// Tweens waiting in their delay count too. Without a current engine the answer is false.
bool Tween::isTweening(GameObject* go) {
  bool found = false;
  if (Engine::current() && go)
    engine().scheduler().visit(TaskKind::Tween, [&](Task& t) {
      if (t.kind == TaskKind::Tween && static_cast<TweenState&>(t).go.get() == go) found = true;
    });
  return found;
}

int Tween::activeCount() { return Engine::current() ? int(engine().scheduler().count(TaskKind::Tween)) : 0; }

}  // namespace ov
