#pragma once
// The tree of active objects as JSON, for checking a run from outside (--dump) and in tests.
//
// Each object: {"name", "tag", "active": true, "position": [x, y, z], "localPosition": [...],
// "components": ["Image", ...], then per widget: "text" (as written) and "plainText",
// "drawn" ({"fontPixels", "size": [w, h]}: a text as drawn, after shrinking to fit its box),
// "sprite" (image or sprite renderer sprite name, null without one), "fillAmount",
// "interactable" (buttons, toggles, sliders), "isOn", "value", "alpha" (canvas groups),
// "animatorState", "rect" ([x, y, w, h] on screen), and "children": [...].
#include <functional>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/Object.h"

namespace ov {

struct Dump {
  // One object and its active children.
  static nlohmann::json object(const GameObject* go);
  // {"scene": name, "sceneIndex": n, "frame": f, "roots": [...]} for the active scene and the
  // objects kept across scenes.
  static nlohmann::json tree();
  static bool write(const std::string& path, std::string* error = nullptr);
  // Other layers add their own fields (sound sources, ...).
  using Writer = std::function<void(const GameObject&, nlohmann::json&)>;
  static void addWriter(Writer w);
};

}  // namespace ov
