/*
 * Resolves path names, converts local points to world space and searches the scenes afresh on each
 * lookup, so a renamed path is found under its new name at once.
 */
#include "engine/motion/ScenePath.h"

#include "engine/core/Engine.h"

namespace ov {

const std::string& ScenePath::nameOfPath() const { return pathName.empty() ? gameObject()->name : pathName; }

std::vector<Vec3> ScenePath::worldPoints() const {
  std::vector<Vec3> out;
  out.reserve(points.size());
  for (Vec3 p : points) out.push_back(gameObject()->transformPoint(p));
  return out;
}

ScenePath* ScenePath::find(const std::string& name) {
  Engine* e = Engine::current();
  if (!e) return nullptr;
  // The order matters: a path in the active scene hides a persistent one of the same name.
  for (Scene* s : {e->activeScene(), e->persistentScene()}) {
    if (!s) continue;
    for (const auto& root : s->roots()) {
      if (!alive(root.get())) continue;
      for (ScenePath* p : root->getComponentsInChildren<ScenePath>(true))
        if (p->nameOfPath() == name) return p;
    }
  }
  return nullptr;
}

}  // namespace ov
