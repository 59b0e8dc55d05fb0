/*
 * Reads animator controllers (parameters, states, transitions) from JSON and plays them on game
 * objects. Parsing refuses transitions and conditions that name something undefined, so playback
 * can look states up by name. Each frame updateAll() has the enabled animators advance(): at most
 * one transition is taken, the state's time moves on, the events passed are fired, and apply()
 * writes the sprite and track values. States are entered through enter(), which applies them at
 * once. Event handlers may change the state or destroy the animator in mid-step, so that is
 * checked again after they run.
 */
#include "engine/anim/Animator.h"

#include <algorithm>
#include <cmath>
#include <set>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/motion/EngineLocal.h"
#include "engine/render/LiveList.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"

namespace ov {

// ---------------------------------------------------------------- data
float AnimationTrack::evaluate(float t) const {
  // Needs the keys in time order. Before the first and after the last key the end values hold;
  // between keys it is linear. Two keys at one time make a jump: with (0,0), (1,10), (1,20),
  // (2,30), time 1 gives 10 and time 1.5 gives 25.
  if (keys.empty()) return 0;
  if (t <= keys.front().first) return keys.front().second;
  for (std::size_t i = 1; i < keys.size(); ++i)
    if (t <= keys[i].first) {
      auto [t0, v0] = keys[i - 1];
      auto [t1, v1] = keys[i];
      return t1 > t0 ? lerp(v0, v1, (t - t0) / (t1 - t0)) : v1;
    }
  return keys.back().second;
}

float AnimatorState::duration() const {
  if (length > 0) return length;
  if (frameCount() > 0 && fps > 0) return float(frameCount()) / fps;
  float last = 0;
  for (auto& t : tracks)
    if (!t.keys.empty()) last = std::max(last, t.keys.back().first);
  return last > 0 ? last : 1.f;
}

// The pointer leads into the states vector, so it must not be kept across a change to that vector.
const AnimatorState* AnimatorController::state(const std::string& n) const {
  for (auto& s : states)
    if (s.name == n) return &s;
  return nullptr;
}

namespace {
// Returns false so that a bool reader can report and leave in one statement; fromJson() does the
// same with a comma expression that yields nullptr.
bool fail(std::string* error, const std::string& msg) {
  if (error) *error = msg;
  return false;
}

// On failure s may be left half filled; fromJson() then drops the whole controller.
bool readState(const nlohmann::json& j, AnimatorState& s, std::string* error) {
  if (!j.is_object() || !j.contains("name") || !j["name"].is_string()) return fail(error, "a state needs a name");
  s.name = j["name"].get<std::string>();
  std::string where = "state '" + s.name + "': ";
  if (j.contains("frames")) {
    if (!j["frames"].is_array()) return fail(error, where + "frames must be a list of sprite names");
    for (auto& f : j["frames"]) {
      if (!f.is_string()) return fail(error, where + "frames must be a list of sprite names");
      s.frames.push_back(f.get<std::string>());
    }
  }
  // A missing key counts as success and leaves the field's default; only a value of the wrong type
  // fails.
  auto number = [&](const char* key, float& out) {
    if (!j.contains(key)) return true;
    if (!j[key].is_number()) return fail(error, where + key + " must be a number");
    out = j[key].get<float>();
    return true;
  };
  if (!number("fps", s.fps) || !number("length", s.length) || !number("speed", s.speed)) return false;
  if (j.contains("loop")) {
    if (!j["loop"].is_boolean()) return fail(error, where + "loop must be true or false");
    s.loop = j["loop"].get<bool>();
  }
  if (j.contains("events")) {
    if (!j["events"].is_array()) return fail(error, where + "events must be a list");
    for (auto& e : j["events"]) {
      if (!e.is_object() || !e.contains("time") || !e["time"].is_number() || !e.contains("function") ||
          !e["function"].is_string())
        return fail(error, where + "an event needs a time and a function");
      AnimationEvent ev;
      ev.time = e["time"].get<float>();
      ev.function = e["function"].get<std::string>();
      // The three parameters are optional: one that is missing or of the wrong type is passed over
      // without an error and keeps its default.
      if (e.contains("string") && e["string"].is_string()) ev.stringParameter = e["string"].get<std::string>();
      if (e.contains("float") && e["float"].is_number()) ev.floatParameter = e["float"].get<float>();
      if (e.contains("int") && e["int"].is_number_integer()) ev.intParameter = e["int"].get<int>();
      s.events.push_back(ev);
    }
    // fireEvents() walks the list in order, so it must be sorted by time; the stable sort keeps
    // events of the same time in file order.
    std::stable_sort(s.events.begin(), s.events.end(),
                     [](const AnimationEvent& a, const AnimationEvent& b) { return a.time < b.time; });
  }
  if (j.contains("tracks")) {
    // These names must match the branches in apply(): a property added only here would load and
    // then do nothing.
    static const std::set<std::string> props{"x", "y", "scale", "scaleX", "scaleY", "rotation", "alpha", "active"};
    if (!j["tracks"].is_array()) return fail(error, where + "tracks must be a list");
    for (auto& t : j["tracks"]) {
      if (!t.is_object() || !t.contains("property") || !t["property"].is_string() ||
          !props.count(t["property"].get<std::string>()))
        return fail(error, where + "a track needs a known property");
      AnimationTrack tr;
      tr.property = t["property"].get<std::string>();
      if (t.contains("path") && t["path"].is_string()) tr.path = t["path"].get<std::string>();
      if (!t.contains("keys") || !t["keys"].is_array() || t["keys"].empty())
        return fail(error, where + "a track needs keys");
      for (auto& k : t["keys"]) {
        if (!k.is_array() || k.size() != 2 || !k[0].is_number() || !k[1].is_number())
          return fail(error, where + "a key is [time, value]");
        tr.keys.push_back({k[0].get<float>(), k[1].get<float>()});
      }
      // evaluate() depends on ascending times, whatever order the file lists them in.
      std::stable_sort(tr.keys.begin(), tr.keys.end());
      s.tracks.push_back(tr);
    }
  }
  return true;
}
}  // namespace

// Sections are read in dependency order: parameters and states come before transitions, whose
// checks look both up. Any error gives nullptr, never a partly built controller.
std::shared_ptr<AnimatorController> AnimatorController::fromJson(const nlohmann::json& j, std::string* error) {
  auto c = std::make_shared<AnimatorController>();
  if (!j.is_object()) return fail(error, "a controller is a JSON object"), nullptr;
  if (j.contains("name") && j["name"].is_string()) c->name = j["name"].get<std::string>();
  if (j.contains("parameters")) {
    if (!j["parameters"].is_array()) return fail(error, "parameters must be a list"), nullptr;
    for (auto& p : j["parameters"]) {
      if (!p.is_object() || !p.contains("name") || !p["name"].is_string() || !p.contains("type") ||
          !p["type"].is_string())
        return fail(error, "a parameter needs a name and a type"), nullptr;
      AnimatorParameter ap;
      ap.name = p["name"].get<std::string>();
      std::string t = p["type"].get<std::string>();
      if (t == "bool") ap.type = AnimatorParamType::Bool;
      else if (t == "int") ap.type = AnimatorParamType::Int;
      else if (t == "float") ap.type = AnimatorParamType::Float;
      else if (t == "trigger") ap.type = AnimatorParamType::Trigger;
      else return fail(error, "parameter '" + ap.name + "': unknown type '" + t + "'"), nullptr;
      if (p.contains("default")) {
        // Values of all four parameter types are stored as floats, so true and false become 1 and
        // 0.
        if (p["default"].is_boolean()) ap.defaultValue = p["default"].get<bool>() ? 1.f : 0.f;
        else if (p["default"].is_number()) ap.defaultValue = p["default"].get<float>();
        else return fail(error, "parameter '" + ap.name + "': default must be a number or true/false"), nullptr;
      }
      c->parameters.push_back(ap);
    }
  }
  if (!j.contains("states") || !j["states"].is_array() || j["states"].empty())
    return fail(error, "a controller needs at least one state"), nullptr;
  for (auto& s : j["states"]) {
    AnimatorState st;
    if (!readState(s, st, error)) return nullptr;
    // Must run before the push: state() finds the first match, so a second state of the same name
    // could never be reached.
    if (c->state(st.name)) return fail(error, "state '" + st.name + "' is defined twice"), nullptr;
    c->states.push_back(st);
  }
  // The first state listed is the default unless the file names another.
  c->defaultState = c->states.front().name;
  if (j.contains("defaultState")) {
    if (!j["defaultState"].is_string() || !c->state(j["defaultState"].get<std::string>()))
      return fail(error, "defaultState names no state"), nullptr;
    c->defaultState = j["defaultState"].get<std::string>();
  }
  if (j.contains("transitions")) {
    if (!j["transitions"].is_array()) return fail(error, "transitions must be a list"), nullptr;
    for (auto& t : j["transitions"]) {
      if (!t.is_object() || !t.contains("from") || !t["from"].is_string() || !t.contains("to") || !t["to"].is_string())
        return fail(error, "a transition needs from and to"), nullptr;
      AnimatorTransition tr;
      tr.from = t["from"].get<std::string>();
      tr.to = t["to"].get<std::string>();
      // "Any" is accepted only as a source; the target must be a real state.
      if ((tr.from != "Any" && !c->state(tr.from)) || !c->state(tr.to))
        return fail(error, "transition " + tr.from + " -> " + tr.to + " names an unknown state"), nullptr;
      if (t.contains("exitTime")) {
        if (!t["exitTime"].is_number()) return fail(error, "exitTime must be a number"), nullptr;
        tr.hasExitTime = true;
        tr.exitTime = t["exitTime"].get<float>();
      }
      if (t.contains("conditions")) {
        if (!t["conditions"].is_array()) return fail(error, "conditions must be a list"), nullptr;
        for (auto& cj : t["conditions"]) {
          if (!cj.is_object() || !cj.contains("param") || !cj["param"].is_string())
            return fail(error, "a condition needs a param"), nullptr;
          AnimatorCondition cond;
          cond.param = cj["param"].get<std::string>();
          auto pit = std::find_if(c->parameters.begin(), c->parameters.end(),
                                  [&](const AnimatorParameter& p) { return p.name == cond.param; });
          if (pit == c->parameters.end())
            return fail(error, "condition on unknown parameter '" + cond.param + "'"), nullptr;
          // Without an op the condition is "true", which suits bools and triggers: the parameter
          // only has to be non-zero.
          std::string op = cj.contains("op") && cj["op"].is_string() ? cj["op"].get<std::string>() : "true";
          if (op == "true") cond.op = ConditionOp::If;
          else if (op == "false") cond.op = ConditionOp::IfNot;
          else if (op == "greater") cond.op = ConditionOp::Greater;
          else if (op == "less") cond.op = ConditionOp::Less;
          else if (op == "equals") cond.op = ConditionOp::Equals;
          else if (op == "notEqual") cond.op = ConditionOp::NotEqual;
          else return fail(error, "unknown condition op '" + op + "'"), nullptr;
          if (cj.contains("value")) {
            if (cj["value"].is_boolean()) cond.threshold = cj["value"].get<bool>() ? 1.f : 0.f;
            else if (cj["value"].is_number()) cond.threshold = cj["value"].get<float>();
            else return fail(error, "a condition value must be a number"), nullptr;
          }
          tr.conditions.push_back(cond);
        }
      }
      c->transitions.push_back(tr);
    }
  }
  return c;
}

std::shared_ptr<AnimatorController> AnimatorController::parse(const std::string& text, std::string* error) {
  // The false turns exceptions off; bad text then gives a discarded value, which is tested next.
  nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
  if (j.is_discarded()) {
    fail(error, "not valid JSON");
    return nullptr;
  }
  return fromJson(j, error);
}

// ---------------------------------------------------------------- Animator
namespace {
LiveList<Animator>& animators() {
  // Built at first use, so it does not depend on the order in which static objects of different
  // source files are initialised.
  static LiveList<Animator> v;
  return v;
}
void warnParameter(const std::string& n) {
  static std::set<std::string> warned;
  // Warns once per name for the whole process, not per animator, so a setter called every frame
  // does not flood the log.
  if (warned.insert(n).second) Debug::logWarning(cat("animator has no parameter '", n, "'"));
}
}  // namespace

namespace {
// Animators run after the frame's routines.
struct AnimatorLayer {
  void update() { Animator::updateAll(); }
};
}  // namespace

void Animator::awake() {
  // Called for its effect, not its result: the layer's update() is what drives updateAll().
  engineLocal<AnimatorLayer>(FramePhase::AfterRoutines);
  animators().add(this);
  resetToDefaults();
}

// A re-enabled animator starts over from its defaults, as a freshly shown object does.
void Animator::onEnable() { resetToDefaults(); }
// Nothing to undo: the animator stays listed and updateAll() passes over it. Parameters set while
// it is disabled are lost, because onEnable() resets them.
void Animator::onDisable() {}

void Animator::onDestroy() { animators().remove(this); }

// The new controller starts at once in its default state; parameter values of the old one are
// dropped, while handlers added with onEvent() stay.
void Animator::setController(std::shared_ptr<AnimatorController> c) {
  controller_ = std::move(c);
  resetToDefaults();
}

void Animator::resetToDefaults() {
  // Forgetting the shown frame makes apply() set the sprite again, even if the same state and
  // frame come up.
  shownState_ = nullptr;
  values_.clear();
  current_.clear();
  time_ = 0;
  if (!controller_) return;
  // values_ holds just the declared parameters; that is how setFloat() recognises an unknown name.
  // It is filled before the default state is entered.
  for (auto& p : controller_->parameters) values_[p.name] = p.defaultValue;
  if (!controller_->states.empty())
    enter(controller_->defaultState.empty() ? controller_->states.front().name : controller_->defaultState, 0);
}

bool Animator::hasParameter(const std::string& n) const { return values_.count(n) > 0; }

// The typed setters and getters all share the one float store, so types are not enforced:
// getInteger() on 2.7 gives 2, and getBool() is true for any non-zero value.
void Animator::setBool(const std::string& n, bool v) { setFloat(n, v ? 1.f : 0.f); }
bool Animator::getBool(const std::string& n) const { return getFloat(n) != 0; }
void Animator::setInteger(const std::string& n, int v) { setFloat(n, float(v)); }
int Animator::getInteger(const std::string& n) const { return int(getFloat(n)); }
// A trigger stays set until a transition that tests it is taken, or until it is reset; it does not
// lapse at the end of the frame.
void Animator::setTrigger(const std::string& n) { setFloat(n, 1); }
void Animator::resetTrigger(const std::string& n) { setFloat(n, 0); }

void Animator::setFloat(const std::string& n, float v) {
  auto it = values_.find(n);
  if (it == values_.end()) return warnParameter(n);
  it->second = v;
}

float Animator::getFloat(const std::string& n) const {
  auto it = values_.find(n);
  return it == values_.end() ? 0.f : it->second;
}

// Takes no account of transitions and restarts the state even if it is the current one. The time
// is a fraction of the duration: 0.5 in a 2 s state starts at 1 s. An unknown name leaves the
// current state running.
void Animator::play(const std::string& state, float normalizedTime) {
  const AnimatorState* s = controller_ ? controller_->state(state) : nullptr;
  if (!s) {
    Debug::logWarning(cat("animator: no state '", state, "'"));
    return;
  }
  enter(state, clamp01(normalizedTime) * s->duration());
}

float Animator::normalizedTime() const {
  const AnimatorState* s = controller_ ? controller_->state(current_) : nullptr;
  // Not wrapped or capped, as time_ keeps growing: 2.5 in a looping state is halfway through its
  // third pass. An exitTime of 1 therefore holds from the end of the first pass on.
  return s ? time_ / s->duration() : 0.f;
}

void Animator::onEvent(const std::string& function, std::function<void(const AnimationEvent&)> fn) {
  handlers_[function].push_back(std::move(fn));
}

void Animator::enter(const std::string& state, float time) {
  current_ = state;
  time_ = time;
  // Marks that events at time 0 are still due. They are fired by the next advance(), not here; a
  // state entered part-way does not fire an event lying exactly at its start time.
  fresh_ = time <= 0;
  apply();
}

// All conditions must hold, along with the exit time if there is one. With neither, the transition
// is taken at the next step. The test changes nothing; triggers are cleared only by
// consumeTriggers().
bool Animator::conditionsHold(const AnimatorTransition& t) const {
  if (t.hasExitTime && normalizedTime() < t.exitTime) return false;
  for (auto& c : t.conditions) {
    auto it = values_.find(c.param);
    if (it == values_.end()) return false;
    float v = it->second;
    bool ok = false;
    switch (c.op) {
      case ConditionOp::If: ok = v != 0; break;
      case ConditionOp::IfNot: ok = v == 0; break;
      case ConditionOp::Greater: ok = v > c.threshold; break;
      case ConditionOp::Less: ok = v < c.threshold; break;
      // An exact float comparison, fit for ints and bools but seldom for computed values.
      case ConditionOp::Equals: ok = v == c.threshold; break;
      case ConditionOp::NotEqual: ok = v != c.threshold; break;
    }
    if (!ok) return false;
  }
  return true;
}

// Clears only the triggers this transition tests; others that are set go on waiting for theirs.
void Animator::consumeTriggers(const AnimatorTransition& t) {
  for (auto& c : t.conditions)
    for (auto& p : controller_->parameters)
      if (p.name == c.param && p.type == AnimatorParamType::Trigger) values_[p.name] = 0;
}

// Fires the events after from and up to and including to, so adjoining steps neither miss nor
// repeat one. inclusiveFrom adds from itself, for the first step of a state. A step that runs
// backward fires none.
void Animator::fireEvents(const AnimatorState& s, float from, float to, bool inclusiveFrom) {
  if (s.events.empty()) return;
  float d = s.duration();
  std::vector<const AnimationEvent*> due;
  if (s.loop && d > 0) {
    // Each cycle fires the state's events again.
    long firstCycle = long(std::floor(from / d)), lastCycle = long(std::floor(to / d));
    for (long k = firstCycle; k <= lastCycle; ++k)
      for (auto& e : s.events) {
        // The event's time on the unwrapped clock. With a duration of 1 and an event at 0.25, a
        // step from 0.9 to 2.3 fires it twice, at 1.25 and 2.25.
        float at = float(k) * d + e.time;
        if ((at > from || (inclusiveFrom && at >= from)) && at <= to) due.push_back(&e);
      }
  } else {
    for (auto& e : s.events)
      if ((e.time > from || (inclusiveFrom && e.time >= from)) && e.time <= to && e.time <= d) due.push_back(&e);
  }
  std::string state = current_;
  for (const AnimationEvent* e : due) {
    if (!alive(this) || current_ != state) return;  // a handler changed the state or removed us
    if (auto it = handlers_.find(e->function); it != handlers_.end()) {
      // A copy, since a handler may call onEvent() for the same function and so grow the list
      // being walked.
      auto fns = it->second;
      for (auto& fn : fns)
        if (fn) fn(*e);
    }
    if (!alive(this)) return;
    for (auto& c : gameObject()->components())
      if (!c->isDestroyed())
        if (auto* r = dynamic_cast<AnimationEventReceiver*>(c.get())) r->onAnimationEvent(*e);
  }
}

void Animator::advance(float dt) {
  if (!controller_) return;
  // Covers a current state the controller does not know, for instance when states were added after
  // it was set.
  if (current_.empty() || !controller_->state(current_)) {
    if (controller_->states.empty()) return;
    enter(controller_->defaultState, 0);
  }
  // One transition a step: Any-state ones first.
  for (int pass = 0; pass < 2; ++pass) {
    bool taken = false;
    for (auto& t : controller_->transitions) {
      bool any = t.from == "Any";
      // Pass 0 looks only at the "Any" transitions, pass 1 only at the rest; within a pass the
      // first in file order whose conditions hold wins.
      if ((pass == 0) != any) continue;
      // An "Any" transition into the current state is passed over; otherwise a bool that stays
      // true would restart the state at every step. A transition that names the state as its own
      // source may restart it.
      if (any ? t.to == current_ : t.from != current_) continue;
      if (!conditionsHold(t)) continue;
      consumeTriggers(t);
      enter(t.to, 0);
      taken = true;
      break;
    }
    if (taken) break;
  }
  // Looked up again because a transition may have changed it. The new state also gets this step's
  // dt, so it starts moving in the frame it is entered.
  const AnimatorState* s = controller_->state(current_);
  if (!s) return;
  float from = time_;
  bool inclusive = fresh_;
  // Cleared before the events run, so that a handler which enters another state can set it again
  // for that one.
  fresh_ = false;
  time_ += dt * s->speed * speed;
  fireEvents(*s, from, time_, inclusive);
  if (alive(this)) apply();
}

void Animator::apply() {
  const AnimatorState* s = controller_ ? controller_->state(current_) : nullptr;
  if (!s) return;
  float d = s->duration();
  // A looping state wraps its time; any other stops at its end and holds the last frame.
  float t = s->loop && d > 0 ? std::fmod(time_, d) : std::min(time_, d);
  int n = s->frameCount();
  int i = n > 0 && s->fps > 0 ? int(std::floor(t * s->fps)) : 0;
  // For 4 looping frames at 8 fps (0.5 s), time 0.65 wraps to 0.15 and shows frame 1. Adding n
  // keeps the index valid for negative time: -1 becomes 3. Without a loop, the end time gives
  // index 4, clamped to 3.
  if (n > 0) i = s->loop ? ((i % n) + n) % n : std::clamp(i, 0, n - 1);
  // Sprites are looked up when the frame changes, not every step.
  if (n > 0 && (s != shownState_ || i != shownFrame_)) {
    shownState_ = s;
    shownFrame_ = i;
    SpriteRef sp = s->sprites.empty() ? Sprites::get(s->frames[std::size_t(i)]) : s->sprites[std::size_t(i)];
    if (auto* sr = getComponent<SpriteRenderer>()) sr->sprite = sp;
    else if (auto* img = getComponent<Image>()) img->sprite = sp;
  }
  // Tracks are written at every step, so other code setting the same property is overridden. A
  // property the next state has no track for keeps its last value.
  for (auto& tr : s->tracks) {
    GameObject* target = tr.path.empty() ? gameObject() : gameObject()->find(tr.path);
    // A path that finds no object is passed over without a warning.
    if (!target) continue;
    float v = tr.evaluate(t);
    const std::string& p = tr.property;
    if (p == "x") target->localPosition.x = v;
    else if (p == "y") target->localPosition.y = v;
    else if (p == "scale") target->localScale = {v, v, target->localScale.z};
    else if (p == "scaleX") target->localScale.x = v;
    else if (p == "scaleY") target->localScale.y = v;
    else if (p == "rotation") target->localRotation = v;
    else if (p == "active") target->setActive(v >= 0.5f);
    else if (p == "alpha") {
      // Only the first kind found is faded, a CanvasGroup before the object's own Graphic or
      // SpriteRenderer.
      if (auto* cg = target->getComponent<CanvasGroup>()) cg->alpha = v;
      else if (auto* g = target->getComponent<Graphic>()) g->color.a = v;
      else if (auto* sr = target->getComponent<SpriteRenderer>()) sr->color.a = v;
    }
  }
}

void Animator::updateAll() {
  for (Animator* a : animators().live()) {
    if (!alive(a) || !a->isActiveAndEnabled()) continue;  // an earlier one's event may remove it
    // Each animator picks its own clock, so scaled and unscaled ones can run side by side in one
    // pass.
    a->advance(a->updateMode == AnimatorUpdateMode::UnscaledTime ? Time::unscaledDeltaTime : Time::deltaTime);
  }
}

}  // namespace ov
