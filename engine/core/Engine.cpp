#include "engine/core/Engine.h"

#include <algorithm>
#include <cmath>
#include <unordered_set>

#include "engine/core/Log.h"
#include "engine/storage/Prefs.h"

namespace ov {

// ---------------------------------------------------------------- Time
float Time::deltaTime = 0;
float Time::unscaledDeltaTime = 0;
float Time::timeScale = 1;
double Time::time = 0;
double Time::unscaledTime = 0;
double Time::fixedTime = 0;
float Time::fixedDeltaTime = 0.02f;
float Time::maximumDeltaTime = 1.0f / 3.0f;
std::int64_t Time::frameCount = 0;
bool Time::inFixedStep = false;
void Time::reset() {
  deltaTime = unscaledDeltaTime = 0;
  timeScale = 1;
  time = unscaledTime = fixedTime = 0;
  fixedDeltaTime = 0.02f;
  maximumDeltaTime = 1.0f / 3.0f;
  frameCount = 0;
  inFixedStep = false;
}

// ---------------------------------------------------------------- Component
Component::~Component() = default;

const std::string& Component::name() const { return go_->name; }

bool Component::isActiveAndEnabled() const {
  return enabled_ && go_ && go_->activeInHierarchy() && !destroyed_;
}

void Component::setEnabled(bool e) {
  if (enabled_ == e) return;
  enabled_ = e;
  if (!go_ || !go_->activeInHierarchy() || destroyed_) return;
  Engine::CallGuard guard;
  if (e) {
    engine().activate(this);
  } else if (enableCalled_) {
    enableCalled_ = false;
    onDisable();
  }
}

RoutineHandle Component::startRoutine(Routine r) {
  if (!alive(this) || !go_->activeInHierarchy()) {
    Debug::logWarning(cat("routine not started: object '", go_ ? go_->name : std::string("?"), "' is inactive"));
    return {};
  }
  Engine::CallGuard guard;
  return engine().routines().start(this, std::move(r));
}

void Component::stopRoutine(const RoutineHandle& h) {
  if (h) engine().routines().stop(h.state());
}

void Component::stopAllRoutines() { engine().routines().stopAllOf(this); }

// ---------------------------------------------------------------- GameObject
GameObject::GameObject(std::string n) : name(std::move(n)) {}
GameObject::~GameObject() {
  // Children first, then own components, matching creation in reverse.
  children_.clear();
  components_.clear();
}

GameObject* GameObject::create(const std::string& name, GameObject* parent) {
  auto go = std::make_unique<GameObject>(name);
  GameObject* raw = go.get();
  if (parent) {
    raw->parent_ = parent;
    raw->activeInHierarchy_ = parent->activeInHierarchy_;
    parent->children_.push_back(std::move(go));
  } else {
    Scene* s = engine().targetScene();
    raw->scene_ = s;
    s->roots_.push_back(std::move(go));
  }
  return raw;
}

Component* GameObject::attach(std::unique_ptr<Component> c) {
  Component* raw = c.get();
  raw->go_ = this;
  components_.push_back(std::move(c));
  engine().componentAttached(raw);
  return raw;
}

Vec3 GameObject::lossyScale() const {
  if (!parent_) return localScale;
  Vec3 p = parent_->lossyScale();
  return {p.x * localScale.x, p.y * localScale.y, p.z * localScale.z};
}

float GameObject::rotation() const { return parent_ ? parent_->rotation() + localRotation : localRotation; }

Vec3 GameObject::transformPoint(Vec3 v) const {
  Vec3 s = lossyScale();
  float r = rotation() * 3.14159265358979f / 180.f;
  float x = v.x * s.x, y = v.y * s.y;
  Vec3 p = position();
  return {p.x + x * std::cos(r) - y * std::sin(r), p.y + x * std::sin(r) + y * std::cos(r), p.z + v.z};
}

Vec3 GameObject::inverseTransformPoint(Vec3 w) const {
  Vec3 s = lossyScale();
  float r = -rotation() * 3.14159265358979f / 180.f;
  Vec3 p = position();
  float dx = w.x - p.x, dy = w.y - p.y;
  float x = dx * std::cos(r) - dy * std::sin(r), y = dx * std::sin(r) + dy * std::cos(r);
  return {s.x != 0 ? x / s.x : 0, s.y != 0 ? y / s.y : 0, w.z - p.z};
}

Vec3 GameObject::position() const { return parent_ ? parent_->transformPoint(localPosition) : localPosition; }

void GameObject::setPosition(Vec3 w) { localPosition = parent_ ? parent_->inverseTransformPoint(w) : w; }

void GameObject::setActive(bool a) {
  if (activeSelf_ == a) return;
  activeSelf_ = a;
  refreshActive(parent_ ? parent_->activeInHierarchy_ : true);
}

void GameObject::refreshActive(bool parentActive) {
  bool now = parentActive && activeSelf_ && !destroyed_;
  if (now == activeInHierarchy_) return;
  activeInHierarchy_ = now;
  if (now) engine().objectActivated(this);
  else engine().objectDeactivated(this);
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
  if (p == parent_ || p == this || (p && p->isChildOf(this))) return;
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
  i = std::clamp(i, 0, int(list.size()));
  list.insert(list.begin() + i, std::move(self));
}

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

std::vector<GameObject*> GameObject::findGameObjectsWithTag(const std::string& tag) {
  std::vector<GameObject*> out;
  Engine& e = engine();
  for (Scene* s : {e.activeScene(), e.persistentScene()})
    if (s) collectIn(s->roots(), [&](GameObject* o) { return o->tag == tag; }, out);
  return out;
}

// ---------------------------------------------------------------- Scene
Scene::~Scene() { roots_.clear(); }

GameObject* Scene::findRoot(const std::string& n) const {
  for (auto& r : roots_)
    if (!r->isDestroyed() && r->name == n) return r.get();
  return nullptr;
}

void Scene::clear() {
  for (auto& r : roots_) destroy(r.get());
}

// ---------------------------------------------------------------- free functions
void destroy(GameObject* go, float delay) {
  if (!alive(go)) return;
  Engine& e = engine();
  if (delay > 0) {
    e.delayed_.push_back({Ref<GameObject>(go), Time::time + delay});
    return;
  }
  e.markDestroyed(go);
  if (!e.inFrame_ && e.callDepth_ == 0) e.flushDestroyed();
}

void destroy(Component* c) {
  if (!alive(c)) return;
  Engine& e = engine();
  e.markDestroyed(c);
  if (!e.inFrame_ && e.callDepth_ == 0) e.flushDestroyed();
}

void dontDestroyOnLoad(GameObject* go) {
  if (!alive(go)) return;
  Engine& e = engine();
  GameObject* r = go->root();
  if (r->scene_ == e.persistent_.get()) return;
  auto self = r->detach();
  r->scene_ = e.persistent_.get();
  e.persistent_->roots_.push_back(std::move(self));
}

// ---------------------------------------------------------------- Engine
Engine* Engine::current_ = nullptr;

Engine::CallGuard::CallGuard() { ++engine().callDepth_; }
Engine::CallGuard::~CallGuard() {
  Engine& e = engine();
  if (--e.callDepth_ == 0 && !e.inFrame_ && !e.flushing_ &&
      (!e.destroyedObjects_.empty() || !e.destroyedComponents_.empty()))
    e.flushDestroyed();
}

Engine::Engine(EngineConfig cfg) : cfg_(std::move(cfg)) {
  current_ = this;
  Time::reset();
  RoutineScheduler::fixedStepCount = 0;
  persistent_ = std::make_unique<Scene>(-2, "DontDestroyOnLoad");
  clock_ = std::make_shared<SystemClock>();
  prefs_ = std::make_unique<PrefStore>(cfg_.writableDir.empty() ? std::string() : cfg_.writableDir + "/prefs.sqlite");
}

Engine::~Engine() {
  routines_.clear();
  // Scenes go without life-cycle calls: the program is ending.
  active_.reset();
  persistent_.reset();
  components_.clear();
  if (current_ == this) current_ = nullptr;
}

void Engine::registerScene(int index, const std::string& name, SceneBuilder b) {
  builders_[index] = {name, std::move(b)};
}

Scene* Engine::targetScene() const {
  if (building_) return building_;
  if (!active_) const_cast<Engine*>(this)->active_ = std::make_unique<Scene>(-1, "Untitled");
  return active_.get();
}

void Engine::loadScene(int index) {
  if (inFrame_ || callDepth_ > 0) pendingLoad_ = index;
  else doLoad(index);
}

std::shared_ptr<SceneLoadOperation> Engine::loadSceneAsync(int index) {
  auto op = std::make_shared<SceneLoadOperation>();
  op->index_ = index;
  op->startFrame_ = Time::frameCount;
  asyncLoads_.push_back(op);
  return op;
}

void Engine::registerTemplate(const std::string& name, TemplateBuilder b) { templates_[name] = std::move(b); }

GameObject* Engine::instantiate(const std::string& name, GameObject* parent) {
  auto it = templates_.find(name);
  if (it == templates_.end()) {
    Debug::logWarning(cat("no template named '", name, "'"));
    return nullptr;
  }
  beginBatch();
  GameObject* go = it->second(parent);
  endBatch();
  return go;
}

void Engine::endBatch() {
  if (--batch_ > 0) return;
  batch_ = 0;
  CallGuard guard;
  for (std::size_t i = 0; i < pendingAwake_.size(); ++i) {
    Component* c = pendingAwake_[i];
    if (alive(c) && c->go_->activeInHierarchy()) activate(c);
  }
  pendingAwake_.clear();
}

void Engine::componentAttached(Component* c) {
  components_.push_back(c);
  if (c->go_->activeInHierarchy()) activate(c);
}

void Engine::activate(Component* c) {
  if (batch_ > 0) {
    pendingAwake_.push_back(c);
    return;
  }
  CallGuard guard;
  if (!c->awoken_) {
    c->awoken_ = true;
    c->awake();
  }
  if (!alive(c) || !c->enabled_ || !c->go_->activeInHierarchy() || c->enableCalled_) return;
  c->enableCalled_ = true;
  c->onEnable();
  if (alive(c) && !c->started_ && !c->startQueued_) {
    c->startQueued_ = true;
    pendingStart_.push_back(c);
  }
}

void Engine::deactivate(Component* c) {
  CallGuard guard;
  if (c->enableCalled_) {
    c->enableCalled_ = false;
    c->onDisable();
  }
  routines_.stopAllOf(c);
}

void Engine::objectActivated(GameObject* go) {
  std::vector<Component*> list;
  for (auto& c : go->components_) list.push_back(c.get());
  for (auto* c : list)
    if (alive(c)) activate(c);
}

void Engine::objectDeactivated(GameObject* go) {
  std::vector<Component*> list;
  for (auto& c : go->components_) list.push_back(c.get());
  for (auto* c : list)
    if (!c->isDestroyed()) deactivate(c);
}

void Engine::markDestroyed(Component* c) {
  if (c->destroyed_) return;
  c->destroyed_ = true;
  routines_.stopAllOf(c);
  destroyedComponents_.push_back(c);
}

void Engine::markDestroyed(GameObject* go) {
  if (go->destroyed_) return;
  std::function<void(GameObject*)> mark = [&](GameObject* g) {
    g->destroyed_ = true;
    for (auto& c : g->components_)
      if (!c->destroyed_) {
        c->destroyed_ = true;
        routines_.stopAllOf(c.get());
      }
    for (auto& ch : g->children_) mark(ch.get());
  };
  mark(go);
  destroyedObjects_.push_back(go);
}

void Engine::flushDestroyed() {
  if (flushing_ || callDepth_ > 0) return;
  flushing_ = true;
  std::unordered_set<Component*> gone;
  // Life-cycle calls on a destroyed component: disable if enabled, destroy if it ever woke.
  auto finish = [&](Component* c) {
    if (c->enableCalled_) {
      c->enableCalled_ = false;
      c->onDisable();
    }
    if (c->awoken_) c->onDestroy();
    gone.insert(c);
  };
  while (!destroyedObjects_.empty() || !destroyedComponents_.empty()) {
    auto comps = std::move(destroyedComponents_);
    destroyedComponents_.clear();
    for (Component* c : comps) {
      finish(c);
      auto& list = c->go_->components_;
      for (auto it = list.begin(); it != list.end(); ++it)
        if (it->get() == c) {
          auto keep = std::move(*it);
          list.erase(it);
          break;  // keep goes out of scope here and frees the component
        }
    }
    auto objs = std::move(destroyedObjects_);
    destroyedObjects_.clear();
    for (GameObject* go : objs) {
      std::function<void(GameObject*)> walk = [&](GameObject* g) {
        for (auto& c : g->components_)
          if (!gone.count(c.get())) finish(c.get());
        for (auto& ch : g->children_) walk(ch.get());
      };
      walk(go);
      if (go->parent_ && go->parent_->destroyed_) continue;  // freed with its parent
      auto self = go->detach();
      self.reset();
    }
  }
  if (!gone.empty()) {
    auto drop = [&](std::vector<Component*>& v) {
      v.erase(std::remove_if(v.begin(), v.end(), [&](Component* c) { return gone.count(c) > 0; }), v.end());
    };
    drop(components_);
    drop(pendingStart_);
    drop(pendingAwake_);
  }
  flushing_ = false;
}

void Engine::runStarts() {
  if (pendingStart_.empty()) return;
  CallGuard guard;
  auto list = std::move(pendingStart_);
  pendingStart_.clear();
  std::stable_sort(list.begin(), list.end(),
                   [](Component* a, Component* b) { return a->executionOrder < b->executionOrder; });
  for (Component* c : list) {
    if (!alive(c)) continue;
    c->startQueued_ = false;
    if (c->started_) continue;
    if (!c->isActiveAndEnabled()) continue;  // queued again when it is enabled
    c->started_ = true;
    c->start();
  }
}

template <class F>
void Engine::forEachLive(F&& f) {
  CallGuard guard;
  std::size_t n = components_.size();
  for (std::size_t i = 0; i < n && i < components_.size(); ++i) {
    Component* c = components_[i];
    if (!c->destroyed_ && c->started_ && c->enabled_ && c->go_->activeInHierarchy()) f(c);
  }
}

void Engine::addHook(FramePhase phase, std::function<void()> fn) { hooks_[phase].push_back(std::move(fn)); }

void Engine::runHooks(FramePhase p) {
  auto it = hooks_.find(p);
  if (it == hooks_.end()) return;
  // A layer made on first use may add a hook while hooks run: call a copy.
  for (std::size_t i = 0; i < it->second.size(); ++i) {
    auto fn = it->second[i];
    fn();
  }
}

void Engine::step(float realDelta) {
  inFrame_ = true;
  float dt = std::min(std::max(realDelta, 0.f), Time::maximumDeltaTime);
  Time::unscaledDeltaTime = dt;
  Time::deltaTime = dt * Time::timeScale;
  Time::time += Time::deltaTime;
  Time::unscaledTime += dt;
  ++Time::frameCount;

  runHooks(FramePhase::Input);
  flushDestroyed();

  while (Time::fixedTime + Time::fixedDeltaTime <= Time::time + 1e-9) {
    Time::fixedTime += Time::fixedDeltaTime;
    Time::inFixedStep = true;
    float keep = Time::deltaTime;
    Time::deltaTime = Time::fixedDeltaTime;
    forEachLive([](Component* c) { c->fixedUpdate(); });
    ++RoutineScheduler::fixedStepCount;
    routines_.resumeFixed();
    Time::deltaTime = keep;
    Time::inFixedStep = false;
    flushDestroyed();
  }

  runStarts();
  flushDestroyed();
  forEachLive([](Component* c) { c->update(); });
  flushDestroyed();
  routines_.resumeFrame();
  flushDestroyed();
  for (std::size_t i = 0; i < delayed_.size();) {
    if (!delayed_[i].go) {
      delayed_.erase(delayed_.begin() + long(i));
    } else if (Time::time + 1e-9 >= delayed_[i].at) {
      GameObject* g = delayed_[i].go.get();
      delayed_.erase(delayed_.begin() + long(i));
      markDestroyed(g);
    } else {
      ++i;
    }
  }
  flushDestroyed();
  runHooks(FramePhase::AfterRoutines);
  flushDestroyed();
  forEachLive([](Component* c) { c->lateUpdate(); });
  flushDestroyed();
  runHooks(FramePhase::Render);
  routines_.resumeEndOfFrame();
  runHooks(FramePhase::EndOfFrame);
  flushDestroyed();
  inFrame_ = false;
  runPendingLoads();
}

void Engine::runPendingLoads() {
  if (pendingLoad_ >= 0) {
    int idx = pendingLoad_;
    pendingLoad_ = -1;
    doLoad(idx);
    return;
  }
  for (std::size_t i = 0; i < asyncLoads_.size(); ++i) {
    auto op = asyncLoads_[i];
    if (Time::frameCount <= op->startFrame_) continue;
    op->progress_ = std::max(op->progress_, 0.9f);
    if (!op->allowSceneActivation) continue;
    asyncLoads_.erase(asyncLoads_.begin() + long(i));
    doLoad(op->index_);
    op->progress_ = 1;
    op->done_ = true;
    return;  // one scene change a frame
  }
}

void Engine::doLoad(int index) {
  auto it = builders_.find(index);
  if (it == builders_.end()) {
    Debug::logError(cat("no scene ", index));
    return;
  }
  if (active_) {
    std::vector<GameObject*> roots;
    for (auto& r : active_->roots_) roots.push_back(r.get());
    for (auto* r : roots) markDestroyed(r);
    flushDestroyed();
  }
  active_ = std::make_unique<Scene>(index, it->second.first);
  building_ = active_.get();
  beginBatch();
  it->second.second(*active_);
  building_ = nullptr;
  endBatch();
  flushDestroyed();
}

std::vector<GameObject*> Engine::allRoots() const {
  std::vector<GameObject*> out;
  for (Scene* s : {active_.get(), persistent_.get()})
    if (s)
      for (auto& r : s->roots_)
        if (!r->isDestroyed()) out.push_back(r.get());
  return out;
}

void Engine::applicationFocus(bool hasFocus) {
  forEachLive([&](Component* c) { c->onApplicationFocus(hasFocus); });
  flushDestroyed();
}

void Engine::applicationPause(bool paused) {
  forEachLive([&](Component* c) { c->onApplicationPause(paused); });
  flushDestroyed();
}

void Engine::applicationQuit() {
  if (quitDone_) return;
  quitDone_ = true;
  forEachLive([](Component* c) { c->onApplicationQuit(); });
  runHooks(FramePhase::AfterQuit);
  flushDestroyed();
  prefs_->save();
}

}  // namespace ov
