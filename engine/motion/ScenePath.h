#pragma once
// Paths drawn in a scene: a list of points kept on an object under a name, for the tweens that
// move along them (Tween::movePath(go, "Cow1", 5)). The points are in the path object's own
// space, so a path placed under a pond or a pasture moves with it.
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace ov {

class ScenePath : public Component {
 public:
  // The name a tween asks for; empty: the object's name.
  std::string pathName;
  std::vector<Vec3> points;

  const std::string& nameOfPath() const;
  // The points in world space.
  std::vector<Vec3> worldPoints() const;

  // The path of that name in the active scene, then the persistent one, inactive objects
  // included; null when no scene has it.
  static ScenePath* find(const std::string& name);
};

}  // namespace ov
