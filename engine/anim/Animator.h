#pragma once
// Sprite-frame animators: parameters, states, transitions on parameter conditions, and events at
// points of a state. The animator sets the sprite of the SpriteRenderer or Image on its own
// object, and may also drive a few properties of the object or its children (position, scale,
// rotation, alpha, shown) from keyframes. It runs after the frame's routines, on scaled time
// unless updateMode is UnscaledTime; events fire on that same schedule headless or not.
//
// Controller JSON (content packages store controllers in this shape):
// {
//   "name": "Toast",
//   "defaultState": "Idle",                       // else the first state
//   "parameters": [ {"name": "PlayToast", "type": "trigger"},
//                   {"name": "Display", "type": "bool", "default": false},
//                   {"name": "Level", "type": "int", "default": 0},
//                   {"name": "Speed", "type": "float", "default": 1.0} ],
//   "states": [
//     { "name": "Idle", "frames": ["toast_idle"], "fps": 12, "loop": true },
//     { "name": "ToastMessage", "frames": [], "length": 2.0, "loop": false, "speed": 1,
//       "events": [ {"time": 1.9, "function": "toastDone", "string": "", "float": 0, "int": 0} ],
//       "tracks": [ {"path": "", "property": "scale", "keys": [[0, 0], [0.2, 1], [1.8, 1], [2, 0]]},
//                   {"path": "Panel/Label", "property": "alpha", "keys": [[0, 1]]} ] }
//   ],
//   "transitions": [
//     { "from": "Idle", "to": "ToastMessage", "conditions": [ {"param": "PlayToast"} ] },
//     { "from": "ToastMessage", "to": "Idle", "exitTime": 1.0 },
//     { "from": "Any", "to": "Idle", "conditions": [ {"param": "Display", "op": "false"} ] }
//   ]
// }
// States: frames are sprite names (Sprites::get), played at fps; length defaults to
// frames / fps, or to the last key of its tracks, or 1 s. A looping state repeats; a state that
// does not loop holds its last frame. Track properties: "x", "y" (local position), "scale",
// "scaleX", "scaleY", "rotation", "alpha" (the CanvasGroup, else the Image/Text/SpriteRenderer
// colour), "active" (shown at >= 0.5); keys are [time, value], interpolated linearly.
// Conditions: op "true" / "false" (bools; a trigger needs no op), "greater", "less", "equals",
// "notEqual" with "value" (ints and floats). A transition with "exitTime" (normalized, 1 = end)
// waits for it, and then for its conditions. "from": "Any" transitions are tried first; a
// transition to the current state from Any is not taken. Triggers stay set until a transition
// uses them (or resetTrigger).
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Object.h"
#include "engine/render/Sprite.h"

namespace ov {

enum class AnimatorParamType { Bool, Int, Float, Trigger };

struct AnimatorParameter {
  std::string name;
  AnimatorParamType type = AnimatorParamType::Bool;
  float defaultValue = 0;
};

struct AnimationEvent {
  float time = 0;  // seconds into the state
  std::string function;
  std::string stringParameter;
  float floatParameter = 0;
  int intParameter = 0;
};

struct AnimationTrack {
  std::string path;      // child path from the animator's object, "" for itself
  std::string property;  // see the header comment
  std::vector<std::pair<float, float>> keys;
  float evaluate(float t) const;
};

struct AnimatorState {
  std::string name;
  std::vector<std::string> frames;    // sprite names
  std::vector<SpriteRef> sprites;     // or the sprites themselves (used first when given)
  float fps = 12;
  bool loop = true;
  float length = -1;                  // seconds; < 0: from frames or tracks
  float speed = 1;
  std::vector<AnimationEvent> events;
  std::vector<AnimationTrack> tracks;
  float duration() const;
  int frameCount() const { return int(sprites.empty() ? frames.size() : sprites.size()); }
};

enum class ConditionOp { If, IfNot, Greater, Less, Equals, NotEqual };

struct AnimatorCondition {
  std::string param;
  ConditionOp op = ConditionOp::If;
  float threshold = 0;
};

struct AnimatorTransition {
  std::string from;  // a state name or "Any"
  std::string to;
  bool hasExitTime = false;
  float exitTime = 1;
  std::vector<AnimatorCondition> conditions;
};

struct AnimatorController {
  std::string name;
  std::string defaultState;
  std::vector<AnimatorParameter> parameters;
  std::vector<AnimatorState> states;
  std::vector<AnimatorTransition> transitions;

  const AnimatorState* state(const std::string& n) const;
  // Null with a message in error when the JSON does not have the shape above.
  static std::shared_ptr<AnimatorController> fromJson(const nlohmann::json& j, std::string* error = nullptr);
  static std::shared_ptr<AnimatorController> parse(const std::string& text, std::string* error = nullptr);
};

// Components on the animator's object that implement this hear every event by name.
class AnimationEventReceiver {
 public:
  virtual ~AnimationEventReceiver() = default;
  virtual void onAnimationEvent(const AnimationEvent& e) = 0;
};

enum class AnimatorUpdateMode { Normal, UnscaledTime };

class Animator : public Component {
 public:
  float speed = 1;
  AnimatorUpdateMode updateMode = AnimatorUpdateMode::Normal;

  void awake() override;
  void onEnable() override;
  void onDisable() override;
  void onDestroy() override;

  // Replaces the controller; parameters and state start from the defaults.
  void setController(std::shared_ptr<AnimatorController> c);
  const std::shared_ptr<AnimatorController>& controller() const { return controller_; }

  void setBool(const std::string& n, bool v);
  bool getBool(const std::string& n) const;
  void setInteger(const std::string& n, int v);
  int getInteger(const std::string& n) const;
  void setFloat(const std::string& n, float v);
  float getFloat(const std::string& n) const;
  void setTrigger(const std::string& n);
  void resetTrigger(const std::string& n);
  bool hasParameter(const std::string& n) const;

  // Enters a state at once, from normalizedTime (0..1) of it. Unknown names are ignored with a
  // warning.
  void play(const std::string& state, float normalizedTime = 0);
  const std::string& currentStateName() const { return current_; }
  bool isInState(const std::string& n) const { return current_ == n; }
  // Time in the current state over its length (grows past 1 while a looping state repeats).
  float normalizedTime() const;
  float stateTime() const { return time_; }

  // Calls fn when an event with this function name fires (in addition to receivers).
  void onEvent(const std::string& function, std::function<void(const AnimationEvent&)> fn);

  // Advances by dt seconds of the animator's time: transitions, frames, tracks, events.
  void advance(float dt);
  // Advances every active animator by its frame time (the engine's after-routines phase).
  static void updateAll();

 private:
  void resetToDefaults();
  void enter(const std::string& state, float time);
  bool conditionsHold(const AnimatorTransition& t) const;
  void consumeTriggers(const AnimatorTransition& t);
  void apply();
  void fireEvents(const AnimatorState& s, float from, float to, bool inclusiveFrom);

  std::shared_ptr<AnimatorController> controller_;
  std::map<std::string, float> values_;
  std::string current_;
  float time_ = 0;
  bool fresh_ = true;  // the state was entered and its time-0 events have not fired
  const AnimatorState* shownState_ = nullptr;  // the frame last put on the renderer
  int shownFrame_ = -1;
  std::map<std::string, std::vector<std::function<void(const AnimationEvent&)>>> handlers_;
};

}  // namespace ov
