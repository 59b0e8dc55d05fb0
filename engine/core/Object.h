#pragma once
// Scene objects and components: the object model the whole game is built on.
#include <concepts>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace ov {

class Scene;
class GameObject;
class Component;
void dontDestroyOnLoad(GameObject* go);

// The life-cycle contract.
//
// An object inactive in the hierarchy gets none of these calls but onDestroy (when it woke
// before); a disabled component gets only onEnable (when enabled again) and onDestroy.
//   awake       once, when the component is first on an active object (at creation, or when
//               its object first becomes active in the hierarchy; inside a batch, such as a
//               scene build or a template, when the batch ends). Never for an object that is
//               destroyed before it was ever active.
//   onEnable    each time it becomes enabled on an object active in the hierarchy.
//   start       once, before its first update, in the first frame in which it is enabled and
//               active (lower executionOrder first).
//   fixedUpdate, update, lateUpdate, onApplicationFocus/Pause/Quit
//               only while enabled, started and active in the hierarchy.
//   onDisable   when it stops being enabled and active (its object or a parent deactivated,
//               setEnabled(false), or destroyed), only after an onEnable.
//   onDestroy   when it or its object is destroyed, only if awake ran.
//
// Order in a tree: enable, disable and destroy all go parent first, then the children in
// their order, components of one object in the order they were added. (Disabling and
// destroying parent first is kept on purpose: handlers such as a customer's or the level
// grid's onDisable hide and reset their children in their own call, before the children's
// calls see them.)
//
// Destroy inside a call: the object (with its children and components) tests as absent at once
// (alive(), Ref, look-ups); its routines and other tasks end at once (Scheduler.h). Its
// onDisable/onDestroy calls run, and its memory is freed, once the engine call on the stack
// has returned: at the end of the current frame phase, or, outside a frame, when the
// outermost engine call returns (or at once when none is running). A component that destroys
// itself or its object in awake stays in memory, absent, until the next frame, so the pointer
// addComponent returned may still be tested with alive().
class Component : public Object {
 public:
  virtual ~Component();

  // Life-cycle calls, in the order the engine makes them (see the contract above).
  virtual void awake() {}
  virtual void onEnable() {}
  virtual void start() {}
  // The per-frame calls a class does not override are made once: the base versions mark the
  // component so that phase passes it by (an override must not call them).
  virtual void fixedUpdate() { noPhase_ |= kNoFixedUpdate; }
  virtual void update() { noPhase_ |= kNoUpdate; }
  virtual void lateUpdate() { noPhase_ |= kNoLateUpdate; }
  virtual void onDisable() {}
  virtual void onDestroy() {}
  virtual void onApplicationFocus(bool /*hasFocus*/) {}
  virtual void onApplicationPause(bool /*paused*/) {}
  virtual void onApplicationQuit() {}

  GameObject* gameObject() const { return go_; }
  const std::string& name() const;
  bool enabled() const { return enabled_; }
  void setEnabled(bool e);
  bool isActiveAndEnabled() const;

  template <class T> T* getComponent() const;

  RoutineHandle startRoutine(Routine r);
  void stopRoutine(const RoutineHandle& h);
  void stopAllRoutines();

  // Components of one size come from shared blocks, in creation order: a frame walks them in
  // that order, so it reads memory straight through instead of jumping about the heap.
  static void* operator new(std::size_t size);
  static void operator delete(void* p, std::size_t size);

 private:
  friend class GameObject;
  friend class Engine;
  // The flags fill the padding after Object's, and executionOrder comes last so that a derived
  // class's first small field fills what follows it: a component with one number in it takes
  // 48 bytes, not 64, and a frame's update pass reads that much less memory per component.
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool enableCalled_ = false;  // onEnable made and onDisable not yet
  bool startQueued_ = false;
  static constexpr unsigned char kNoFixedUpdate = 1, kNoUpdate = 2, kNoLateUpdate = 4;
  unsigned char noPhase_ = 0;
  GameObject* go_ = nullptr;

 public:
  // Lower runs first among the start calls of one frame (ties keep creation order).
  int executionOrder = 0;
};

class GameObject : public Object {
 public:
  explicit GameObject(std::string name);
  ~GameObject() override;

  // Creates an object under parent, or at the root of the scene being built (else the
  // active scene).
  static GameObject* create(const std::string& name, GameObject* parent = nullptr);

  std::string name;
  std::string tag = "Untagged";
  int layer = 0;

  // 2D transform (z is kept for callers that pass 3D vectors; it plays no part in drawing).
  Vec3 localPosition;
  Vec3 localScale = Vec3::one();
  float localRotation = 0;  // degrees, counter-clockwise

  Vec3 position() const;
  void setPosition(Vec3 world);
  float rotation() const;
  Vec3 lossyScale() const;
  Vec3 transformPoint(Vec3 local) const;
  Vec3 inverseTransformPoint(Vec3 world) const;

  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return activeInHierarchy_; }
  void setActive(bool a);

  GameObject* parent() const { return parent_; }
  GameObject* root();
  std::size_t childCount() const { return children_.size(); }
  GameObject* child(std::size_t i) const;
  const std::vector<std::unique_ptr<GameObject>>& children() const { return children_; }
  // keepWorld: keep the world position (and scale); otherwise keep the local values.
  void setParent(GameObject* p, bool keepWorld = true);
  int siblingIndex() const;
  void setSiblingIndex(int i);
  void setAsFirstSibling() { setSiblingIndex(0); }
  void setAsLastSibling() { setSiblingIndex(1 << 30); }
  // A child path relative to this object ("Panel/Button"), inactive objects included.
  GameObject* find(const std::string& path) const;
  // First descendant (depth first) with this name, inactive included.
  GameObject* findDeep(const std::string& name) const;
  std::string path() const;
  bool isChildOf(const GameObject* p) const;
  Scene* scene() const;

  template <class T, class... A> T* addComponent(A&&... args);
  template <class T> T* getComponent() const;
  template <class T> T* getComponentInChildren(bool includeInactive = false) const;
  template <class T> std::vector<T*> getComponentsInChildren(bool includeInactive = false) const;
  template <class T> T* getComponentInParent() const;
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  // Global look-ups over active objects of every loaded scene (the persistent one included).
  static GameObject* findByName(const std::string& nameOrPath);
  static GameObject* findWithTag(const std::string& tag);
  static std::vector<GameObject*> findGameObjectsWithTag(const std::string& tag);

 private:
  friend class Engine;
  friend class Scene;
  friend class Component;
  friend void dontDestroyOnLoad(GameObject*);
  Component* attach(std::unique_ptr<Component> c);
  void refreshActive(bool parentActive);
  std::unique_ptr<GameObject> detach();
  GameObject* parent_ = nullptr;
  Scene* scene_ = nullptr;
  std::vector<std::unique_ptr<GameObject>> children_;
  std::vector<std::unique_ptr<Component>> components_;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = true;
};

class Scene {
 public:
  Scene(int buildIndex, std::string name) : buildIndex_(buildIndex), name_(std::move(name)) {}
  ~Scene();
  int buildIndex() const { return buildIndex_; }
  const std::string& name() const { return name_; }
  const std::vector<std::unique_ptr<GameObject>>& roots() const { return roots_; }
  GameObject* findRoot(const std::string& name) const;
  // Destroys everything in it now (scene unload).
  void clear();

 private:
  friend class GameObject;
  friend class Engine;
  friend void dontDestroyOnLoad(GameObject*);
  int buildIndex_;
  std::string name_;
  std::vector<std::unique_ptr<GameObject>> roots_;
};

// Shown: there and active in the hierarchy (itself and every parent active).
inline bool shown(const GameObject* go) { return alive(go) && go->activeInHierarchy(); }
inline bool shown(const Ref<GameObject>& go) { return shown(go.get()); }
// A component is shown while it is there and its object is shown.
template <class T>
  requires std::derived_from<T, Component>
bool shown(const Ref<T>& c) {
  return c && shown(c->gameObject());
}
// Shows or hides an object by its own active flag; nothing when it is absent.
inline void setShown(GameObject* go, bool on) {
  if (alive(go)) go->setActive(on);
}
inline void setShown(const Ref<GameObject>& go, bool on) { setShown(go.get(), on); }

// Destroy now (at the end of the current phase) or after a delay in game seconds.
void destroy(GameObject* go, float delay = 0);
void destroy(Component* c);
// Keep this object's root across scene changes.
void dontDestroyOnLoad(GameObject* go);

// --- templates -----------------------------------------------------------------------------

template <class T, class... A>
T* GameObject::addComponent(A&&... args) {
  static_assert(std::is_base_of_v<Component, T>);
  auto c = std::make_unique<T>(std::forward<A>(args)...);
  T* raw = c.get();
  attach(std::move(c));
  return raw;
}

template <class T>
T* GameObject::getComponent() const {
  for (auto& c : components_)
    if (!c->isDestroyed())
      if (auto* t = dynamic_cast<T*>(c.get())) return t;
  return nullptr;
}

template <class T>
T* GameObject::getComponentInChildren(bool includeInactive) const {
  if (!includeInactive && !activeInHierarchy_) return nullptr;
  if (auto* t = getComponent<T>()) return t;
  for (auto& ch : children_)
    if (auto* t = ch->getComponentInChildren<T>(includeInactive)) return t;
  return nullptr;
}

template <class T>
std::vector<T*> GameObject::getComponentsInChildren(bool includeInactive) const {
  std::vector<T*> out;
  std::function<void(const GameObject*)> walk = [&](const GameObject* g) {
    if (!includeInactive && !g->activeInHierarchy_) return;
    for (auto& c : g->components_)
      if (!c->isDestroyed())
        if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    for (auto& ch : g->children_) walk(ch.get());
  };
  walk(this);
  return out;
}

template <class T>
T* GameObject::getComponentInParent() const {
  for (const GameObject* g = this; g; g = g->parent_)
    if (auto* t = g->getComponent<T>()) return t;
  return nullptr;
}

template <class T>
T* Component::getComponent() const {
  return go_ ? go_->getComponent<T>() : nullptr;
}

}  // namespace ov
