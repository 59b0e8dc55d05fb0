/*
 * Keeps scene objects in a tree in which each object is owned by its parent's children_ or, at the
 * top, by a scene's roots_. World position, rotation and scale are not stored: they are worked out
 * by walking up the parents at every call. The active state is stored instead, so a change to the
 * own flag or the parent has to be pushed down through refreshActive, which also tells the engine
 * to make the life-cycle calls. Re-parenting moves ownership with detach and then restores the
 * world values from the new parent.
 */
#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"

namespace ov {

GameObject::GameObject(std::string n) : name(std::move(n)) {}
// The explicit clears set the order: members are destroyed in reverse of their declaration, which
// would free components_ before children_.
GameObject::~GameObject() {
  // Children first, then own components, matching creation in reverse.
  children_.clear();
  components_.clear();
  // As a component's (Component.cpp): its tasks end, however it was freed.
  if (Engine* e = Engine::current()) e->scheduler().ownerDestroyed(this);
}

GameObject* GameObject::create(const std::string& name, GameObject* parent) {
  auto go = std::make_unique<GameObject>(name);
  GameObject* raw = go.get();
  if (parent) {
    raw->parent_ = parent;
    // Set directly, without refreshActive: the new object has no components or children yet, so
    // there is nobody to call.
    raw->activeInHierarchy_ = parent->activeInHierarchy_;
    parent->children_.push_back(std::move(go));
  } else {
    Scene* s = engine().targetScene();
    // scene_ is set on root objects only; scene() climbs to the root to read it.
    raw->scene_ = s;
    s->roots_.push_back(std::move(go));
  }
  return raw;
}

// Ownership and go_ must be in place before componentAttached, because that may run awake at once,
// and awake may use its object or destroy the component.
Component* GameObject::attach(std::unique_ptr<Component> c) {
  Component* raw = c.get();
  raw->go_ = this;
  components_.push_back(std::move(c));
  Engine& e = engine();
  // A component that destroys itself (or its object) in awake must not leave the caller of
  // addComponent holding freed memory: what is freed meanwhile waits for the next frame.
  ++e.keepFreed_;
  e.componentAttached(raw);
  --e.keepFreed_;
  return raw;
}

// Multiplies scales axis by axis and ignores rotation: a local x scale of 3 under a parent of 2
// gives 6.
Vec3 GameObject::lossyScale() const {
  if (!parent_) return localScale;
  Vec3 p = parent_->lossyScale();
  return {p.x * localScale.x, p.y * localScale.y, p.z * localScale.z};
}

float GameObject::rotation() const { return parent_ ? parent_->rotation() + localRotation : localRotation; }

// Scales, then rotates, then moves. With position (10, 0), scale 2 and rotation 90, the point (1,
// 0) becomes (2, 0), then (0, 2), then (10, 2). z is only offset, neither scaled nor rotated.
Vec3 GameObject::transformPoint(Vec3 v) const {
  Vec3 s = lossyScale();
  float r = rotation() * 3.14159265358979f / 180.f;
  float x = v.x * s.x, y = v.y * s.y;
  Vec3 p = position();
  return {p.x + x * std::cos(r) - y * std::sin(r), p.y + x * std::sin(r) + y * std::cos(r), p.z + v.z};
}

// Undoes transformPoint in the opposite order: move, rotate back, divide by scale. An axis with
// zero scale cannot be undone and yields 0 instead of a division by zero.
Vec3 GameObject::inverseTransformPoint(Vec3 w) const {
  Vec3 s = lossyScale();
  float r = -rotation() * 3.14159265358979f / 180.f;
  Vec3 p = position();
  float dx = w.x - p.x, dy = w.y - p.y;
  float x = dx * std::cos(r) - dy * std::sin(r), y = dx * std::sin(r) + dy * std::cos(r);
  return {s.x != 0 ? x / s.x : 0, s.y != 0 ? y / s.y : 0, w.z - p.z};
}

// Recurses with transformPoint up to the root, whose local position is its world position.
Vec3 GameObject::position() const { return parent_ ? parent_->transformPoint(localPosition) : localPosition; }

void GameObject::setPosition(Vec3 w) { localPosition = parent_ ? parent_->inverseTransformPoint(w) : w; }

void GameObject::setActive(bool a) {
  if (activeSelf_ == a) return;
  activeSelf_ = a;
  // A root object counts as having an active parent.
  refreshActive(parent_ ? parent_->activeInHierarchy_ : true);
}

// Stops where the stored state does not change, so setActive(true) under an inactive parent makes
// no life-cycle calls. An object marked destroyed cannot become active again.
void GameObject::refreshActive(bool parentActive) {
  bool now = parentActive && activeSelf_ && !destroyed_;
  if (now == activeInHierarchy_) return;
  activeInHierarchy_ = now;
  if (now) engine().objectActivated(this);
  else engine().objectDeactivated(this);
  // A copy, because the handlers called above and in the children may add, remove or re-parent
  // children while this loop runs.
  std::vector<GameObject*> kids;
  for (auto& c : children_) kids.push_back(c.get());
  for (auto* k : kids)
    if (k->parent_ == this) k->refreshActive(activeInHierarchy_);
}

GameObject* GameObject::root() {
  GameObject* g = this;
  while (g->parent_) g = g->parent_;
  return g;
}

Scene* GameObject::scene() const {
  const GameObject* g = this;
  while (g->parent_) g = g->parent_;
  return g->scene_;
}

GameObject* GameObject::child(std::size_t i) const { return i < children_.size() ? children_[i].get() : nullptr; }

// Hands the owning pointer to the caller, who must store it or the object is freed with its whole
// subtree. Both parent_ and scene_ are null afterwards, and siblingIndex needs one of them.
std::unique_ptr<GameObject> GameObject::detach() {
  auto& list = parent_ ? parent_->children_ : scene_->roots_;
  for (auto it = list.begin(); it != list.end(); ++it) {
    if (it->get() == this) {
      auto self = std::move(*it);
      list.erase(it);
      parent_ = nullptr;
      scene_ = nullptr;
      return self;
    }
  }
  return nullptr;
}

void GameObject::setParent(GameObject* p, bool keepWorld) {
  // Refusing the object itself and its own descendants keeps the tree free of cycles, on which
  // every upward walk would loop forever.
  if (p == parent_ || p == this || (p && p->isChildOf(this))) return;
  // World values and the scene are read before detach, since they depend on the parent_ and scene_
  // it clears.
  Vec3 wp = position();
  Vec3 ws = lossyScale();
  float wr = rotation();
  Scene* sc = scene();
  auto self = detach();
  if (p) {
    parent_ = p;
    p->children_.push_back(std::move(self));
  } else {
    scene_ = sc ? sc : engine().targetScene();
    scene_->roots_.push_back(std::move(self));
  }
  if (keepWorld) {
    setPosition(wp);
    Vec3 ps = p ? p->lossyScale() : Vec3::one();
    // Divides the old world scale by the new parent's: 6 under a parent of 2 becomes 3. Where the
    // parent's scale is 0, the world value is kept as the local one.
    localScale = {ps.x != 0 ? ws.x / ps.x : ws.x, ps.y != 0 ? ws.y / ps.y : ws.y, ps.z != 0 ? ws.z / ps.z : ws.z};
    localRotation = wr - (p ? p->rotation() : 0);
  }
  refreshActive(p ? p->activeInHierarchy_ : true);
}

int GameObject::siblingIndex() const {
  auto& list = parent_ ? parent_->children_ : scene_->roots_;
  for (std::size_t i = 0; i < list.size(); ++i)
    if (list[i].get() == this) return int(i);
  return -1;
}

void GameObject::setSiblingIndex(int i) {
  auto& list = parent_ ? parent_->children_ : scene_->roots_;
  int cur = siblingIndex();
  if (cur < 0) return;
  auto self = std::move(list[std::size_t(cur)]);
  list.erase(list.begin() + cur);
  // Clamped after the removal, so the list is one shorter: among 4 siblings any index above 3
  // means last.
  i = std::clamp(i, 0, int(list.size()));
  list.insert(list.begin() + i, std::move(self));
}

// Descends one path part at a time and takes the first child that matches. It does not go back to
// try a second sibling of the same name when a later part is missing.
GameObject* GameObject::find(const std::string& path) const {
  const GameObject* cur = this;
  std::size_t start = 0;
  while (cur && start <= path.size()) {
    std::size_t slash = path.find('/', start);
    std::string part = path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
    const GameObject* next = nullptr;
    for (auto& c : cur->children_)
      if (!c->destroyed_ && c->name == part) { next = c.get(); break; }
    cur = next;
    if (slash == std::string::npos) break;
    start = slash + 1;
  }
  return const_cast<GameObject*>(cur);
}

// Tests a child before its descendants, and that child's whole subtree before the next sibling.
// Destroyed children are passed over with everything below them.
GameObject* GameObject::findDeep(const std::string& n) const {
  for (auto& c : children_) {
    if (c->destroyed_) continue;
    if (c->name == n) return c.get();
    if (auto* g = c->findDeep(n)) return g;
  }
  return nullptr;
}

std::string GameObject::path() const { return parent_ ? parent_->path() + "/" + name : name; }

bool GameObject::isChildOf(const GameObject* p) const {
  for (const GameObject* g = parent_; g; g = g->parent_)
    if (g == p) return true;
  return false;
}

namespace {
// An inactive or destroyed object ends the search of its branch, as nothing below it can be
// active.
GameObject* findIn(const std::vector<std::unique_ptr<GameObject>>& list, const std::function<bool(GameObject*)>& pred) {
  for (auto& g : list) {
    if (g->isDestroyed() || !g->activeInHierarchy()) continue;
    if (pred(g.get())) return g.get();
    if (auto* r = findIn(g->children(), pred)) return r;
  }
  return nullptr;
}
void collectIn(const std::vector<std::unique_ptr<GameObject>>& list, const std::function<bool(GameObject*)>& pred,
               std::vector<GameObject*>& out) {
  for (auto& g : list) {
    if (g->isDestroyed() || !g->activeInHierarchy()) continue;
    if (pred(g.get())) out.push_back(g.get());
    collectIn(g->children(), pred, out);
  }
}
}  // namespace

// A plain name matches at any depth. A name with a slash is anchored: its first part must be a
// root object, and the rest is followed by find. The active scene is searched before the
// persistent one.
GameObject* GameObject::findByName(const std::string& nameOrPath) {
  Engine& e = engine();
  std::size_t slash = nameOrPath.find('/');
  for (Scene* s : {e.activeScene(), e.persistentScene()}) {
    if (!s) continue;
    if (slash != std::string::npos) {
      std::string first = nameOrPath.substr(0, slash);
      for (auto& r : s->roots())
        if (!r->isDestroyed() && r->name == first)
          if (auto* g = r->find(nameOrPath.substr(slash + 1)); g && g->activeInHierarchy()) return g;
    } else if (auto* g = findIn(s->roots(), [&](GameObject* o) { return o->name == nameOrPath; })) {
      return g;
    }
  }
  return nullptr;
}

GameObject* GameObject::findWithTag(const std::string& tag) {
  Engine& e = engine();
  for (Scene* s : {e.activeScene(), e.persistentScene()})
    if (s)
      if (auto* g = findIn(s->roots(), [&](GameObject* o) { return o->tag == tag; })) return g;
  return nullptr;
}

// Results list the active scene's objects first, then the persistent scene's, parents before their
// children.
std::vector<GameObject*> GameObject::findGameObjectsWithTag(const std::string& tag) {
  std::vector<GameObject*> out;
  Engine& e = engine();
  for (Scene* s : {e.activeScene(), e.persistentScene()})
    if (s) collectIn(s->roots(), [&](GameObject* o) { return o->tag == tag; }, out);
  return out;
}
}  // namespace ov
