/*
 * Looks up and destroys a scene's root objects, and moves a live object's whole tree, taken from
 * its root, into the engine's persistent scene.
 */
#include "engine/core/Engine.h"

namespace ov {

Scene::~Scene() { roots_.clear(); }

GameObject* Scene::findRoot(const std::string& n) const {
  for (auto& r : roots_)
    if (!r->isDestroyed() && r->name == n) return r.get();
  return nullptr;
}

void Scene::clear() {
  for (auto& r : roots_) destroy(r.get());
}

void dontDestroyOnLoad(GameObject* go) {
  if (!alive(go)) return;
  Engine& e = engine();
  GameObject* r = go->root();
  if (r->scene_ == e.persistent_.get()) return;
  // self holds the root between leaving its old place and entering the persistent list.
  auto self = r->detach();
  r->scene_ = e.persistent_.get();
  e.persistent_->roots_.push_back(std::move(self));
}

}  // namespace ov
