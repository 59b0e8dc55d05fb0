// The Engine: scenes by number, templates, the frame loop and the application calls.
#include "engine/core/Engine.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/storage/Prefs.h"

namespace ov {

Engine* Engine::current_ = nullptr;

Engine::Engine(EngineConfig cfg) : cfg_(std::move(cfg)) {
  current_ = this;
  Time::reset();
  Scheduler::fixedStepCount = 0;
  persistent_ = std::make_unique<Scene>(-2, "DontDestroyOnLoad");
  clock_ = std::make_shared<SystemClock>();
  prefs_ = std::make_unique<PrefStore>(cfg_.writableDir.empty() ? std::string() : cfg_.writableDir + "/prefs.sqlite");
}

Engine::~Engine() {
  scheduler_.clear();
  freed_.clear();
  // Scenes go without life-cycle calls: the program is ending.
  active_.reset();
  persistent_.reset();
  components_.clear();
  fixedUpdaters_.clear();
  updaters_.clear();
  lateUpdaters_.clear();
  // Cleared last, as ~Component reaches the scheduler through current_; a newer engine that took
  // the place stays current.
  if (current_ == this) current_ = nullptr;
}

void Engine::registerScene(int index, const std::string& name, SceneBuilder b) {
  builders_[index] = {name, std::move(b)};
}

// New roots go into the scene being built, else into the active one; with neither, an empty scene
// numbered -1 is made on the spot, so objects can exist before the first load.
Scene* Engine::targetScene() const {
  if (building_) return building_;
  if (!active_) const_cast<Engine*>(this)->active_ = std::make_unique<Scene>(-1, "Untitled");
  return active_.get();
}

// A load destroys the active scene, so during a frame or a guarded call it is only noted and waits
// for the end of a step. Another call before then replaces the noted index.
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
  // The batch holds back awake and onEnable until the builder has made the whole tree.
  beginBatch();
  GameObject* go = it->second(parent);
  endBatch();
  return go;
}

template <class F>
void Engine::forEachLive(F&& f) {
  CallGuard guard;
  // Taking the count beforehand leaves out components created by these calls; the second bound
  // covers a list that shrank meanwhile.
  std::size_t n = components_.size();
  for (std::size_t i = 0; i < n && i < components_.size(); ++i) {
    Component* c = components_[i];
    if (!c->destroyed_ && c->started_ && c->enabled_ && c->go_->activeInHierarchy()) f(c);
  }
}

// How far runPhase fetches ahead: while entry 0 is called, entry 8 is requested.
constexpr std::size_t kPrefetchAhead = 8;

template <class F>
void Engine::runPhase(std::vector<Component*>& list, unsigned char noPhase, F&& f) {
  CallGuard guard;
  std::size_t n = list.size();
  // Components that lack the call are only noted in the loop and erased after it, so no index
  // shifts midway; when there are none, the scan is spared.
  bool leaving = false;
  for (std::size_t i = 0; i < n && i < list.size(); ++i) {
    Component* c = list[i];
    // Many components do not fit the caches: ask for the ones a few calls ahead early.
    if (i + kPrefetchAhead < n && i + kPrefetchAhead < list.size()) __builtin_prefetch(list[i + kPrefetchAhead]);
    // Enabled on an active object is exactly onEnable made and onDisable not yet; asking the
    // component alone spares a look at its object.
    if (!c->destroyed_ && c->started_ && c->enableCalled_) {
      f(c);
      leaving = leaving || (c->noPhase_ & noPhase);
    }
  }
  // Components are freed only after the frame's calls, so every pointer here is still valid.
  if (leaving)
    list.erase(std::remove_if(list.begin(), list.end(), [&](Component* c) { return (c->noPhase_ & noPhase) != 0; }),
               list.end());
}

void Engine::addHook(FramePhase phase, std::function<void()> fn) { hooks_[phase].push_back(std::move(fn)); }

// The size is read again on each turn, so a hook added to this phase while it runs is called in
// the same pass.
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
  freed_.clear();  // nothing of the last frame's calls is on the stack any more
  // A negative delta counts as 0 and a long stall is cut to maximumDeltaTime, which bounds the
  // fixed steps it can set off; realDeltaTime keeps the uncut value.
  float dt = std::min(std::max(realDelta, 0.f), Time::maximumDeltaTime);
  Time::unscaledDeltaTime = dt;
  Time::deltaTime = dt * Time::timeScale;
  Time::time += Time::deltaTime;
  Time::unscaledTime += dt;
  Time::realDeltaTime = std::max(realDelta, 0.f);
  Time::realTime += Time::realDeltaTime;
  ++Time::frameCount;
  scheduler_.beginFrame();

  runHooks(FramePhase::Input);
  flushDestroyed();

  // Catches up in fixed steps and leaves the rest for later frames: with steps of 0.02, fixedTime
  // 0.10 and time 0.15 give two steps and leave 0.01. The 1e-9 lets through a step that rounding
  // left just short.
  while (Time::fixedTime + Time::fixedDeltaTime <= Time::time + 1e-9) {
    Time::fixedTime += Time::fixedDeltaTime;
    Time::inFixedStep = true;
    // Code called in a fixed step reads the step's length from Time::deltaTime; the frame's own
    // value is put back afterwards.
    float keep = Time::deltaTime;
    Time::deltaTime = Time::fixedDeltaTime;
    runPhase(fixedUpdaters_, Component::kNoFixedUpdate, [](Component* c) { c->fixedUpdate(); });
    ++Scheduler::fixedStepCount;
    scheduler_.resumeFixed();
    Time::deltaTime = keep;
    Time::inFixedStep = false;
    flushDestroyed();
  }

  // runPhase passes over components without started_, so starts go ahead of update().
  runStarts();
  flushDestroyed();
  runPhase(updaters_, Component::kNoUpdate, [](Component* c) { c->update(); });
  flushDestroyed();
  scheduler_.resumeFrame();
  flushDestroyed();
  runDelayedDestroys();
  flushDestroyed();
  runHooks(FramePhase::AfterRoutines);
  flushDestroyed();
  runPhase(lateUpdaters_, Component::kNoLateUpdate, [](Component* c) { c->lateUpdate(); });
  flushDestroyed();
  runHooks(FramePhase::Render);
  scheduler_.resumeEndOfFrame();
  runHooks(FramePhase::EndOfFrame);
  flushDestroyed();
  inFrame_ = false;
  runPendingLoads();
}

void Engine::runPendingLoads() {
  if (pendingLoad_ >= 0) {
    int idx = pendingLoad_;
    // Cleared first, so a request noted while this load runs is kept.
    pendingLoad_ = -1;
    doLoad(idx);
    return;
  }
  for (std::size_t i = 0; i < asyncLoads_.size(); ++i) {
    auto op = asyncLoads_[i];
    // An operation begun in frame 10 activates at the end of frame 11 at the earliest.
    if (Time::frameCount <= op->startFrame_) continue;
    op->progress_ = std::max(op->progress_, 0.9f);
    // A held-back operation waits at 0.9 without blocking those behind it.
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
    // Walks a copy, so the loop does not depend on roots_ staying unchanged while objects are
    // marked. Roots of persistent_ are not among them and outlive the change.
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
  // Awake and onEnable calls wait for this point, when the builder has made all its objects.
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

void Engine::addAppEventHook(std::function<void(AppEvent)> fn) { appEventHooks_.push_back(std::move(fn)); }

void Engine::runAppEventHooks(AppEvent e) {
  for (std::size_t i = 0; i < appEventHooks_.size(); ++i) {
    auto fn = appEventHooks_[i];
    fn(e);
  }
}

void Engine::applicationFocus(bool hasFocus) {
  forEachLive([&](Component* c) { c->onApplicationFocus(hasFocus); });
  runAppEventHooks(hasFocus ? AppEvent::FocusGained : AppEvent::FocusLost);
  flushDestroyed();
}

void Engine::applicationPause(bool paused) {
  forEachLive([&](Component* c) { c->onApplicationPause(paused); });
  runAppEventHooks(paused ? AppEvent::Paused : AppEvent::Resumed);
  flushDestroyed();
}

void Engine::applicationQuit() {
  // The flag is set before any call is made, so a second or nested quit does nothing.
  if (quitDone_) return;
  quitDone_ = true;
  forEachLive([](Component* c) { c->onApplicationQuit(); });
  runHooks(FramePhase::AfterQuit);
  flushDestroyed();
  // Saved last, so preferences set by the quit calls and the AfterQuit hooks are included.
  prefs_->save();
}

}  // namespace ov
