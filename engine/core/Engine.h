#pragma once
// The engine: scenes by number, the frame loop and the order of calls within a frame.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/Scheduler.h"
#include "engine/core/Time.h"

namespace ov {

class PrefStore;

// Asynchronous scene load. While activation is held back, progress stops at 0.9.
class SceneLoadOperation : public AsyncOperation {
 public:
  bool allowSceneActivation = true;
  bool isDone() const override { return done_; }
  float progress() const override { return progress_; }
  int sceneIndex() const { return index_; }

 private:
  friend class Engine;
  int index_ = -1;
  float progress_ = 0;
  bool done_ = false;
  std::int64_t startFrame_ = 0;
};

// Hooks for engine layers that run once a frame at a given point (input, tweens, drawing).
// AfterQuit runs once, after every component's quit call (for closing what they saved through).
enum class FramePhase { Input, AfterRoutines, Render, EndOfFrame, AfterQuit };

// The application's focus and minimising, as the platform layers (the advertising stand-in, the
// player activity) hear of them after the components' own calls.
enum class AppEvent { FocusLost, FocusGained, Paused, Resumed };

struct EngineConfig {
  std::string productName;    // the window title
  std::string appDataDir;     // read-only application data (the build's data output)
  std::string writableDir;    // writable data folder
  bool headless = true;
};

class Engine {
 public:
  using SceneBuilder = std::function<void(Scene&)>;
  using TemplateBuilder = std::function<GameObject*(GameObject* parent)>;

  explicit Engine(EngineConfig cfg);
  ~Engine();
  static Engine* current() { return current_; }

  const EngineConfig& config() const { return cfg_; }

  // --- scenes ---
  void registerScene(int index, const std::string& name, SceneBuilder b);
  bool hasScene(int index) const { return builders_.count(index) > 0; }
  // Loads at the end of the current frame (or at once when no frame is running).
  void loadScene(int index);
  // Starts an asynchronous load; the new scene replaces the active one when the operation is
  // allowed to activate.
  std::shared_ptr<SceneLoadOperation> loadSceneAsync(int index);
  Scene* activeScene() const { return active_.get(); }
  int activeSceneIndex() const { return active_ ? active_->buildIndex() : -1; }
  Scene* persistentScene() const { return persistent_.get(); }
  // The scene new root objects go into.
  Scene* targetScene() const;

  // --- templates ---
  void registerTemplate(const std::string& name, TemplateBuilder b);
  GameObject* instantiate(const std::string& name, GameObject* parent = nullptr);

  // --- frame loop ---
  void step(float realDeltaSeconds);
  void addHook(FramePhase phase, std::function<void()> fn);
  void addAppEventHook(std::function<void(AppEvent)> fn);
  void applicationFocus(bool hasFocus);
  void applicationPause(bool paused);
  void applicationQuit();
  bool quitRequested() const { return quitRequested_; }
  void requestQuit() { quitRequested_ = true; }

  // --- services every part of the game reaches ---
  // The one scheduler of routines, tweens, delayed calls and delayed destroys.
  Scheduler& scheduler() { return scheduler_; }
  Clock& clock() { return *clock_; }
  void setClock(std::shared_ptr<Clock> c) { clock_ = std::move(c); }
  PrefStore& prefs() { return *prefs_; }

  // Everything in a batch is created first; awake/onEnable calls run when the batch ends,
  // so all creation calls of a scene come before any start call.
  void beginBatch() { ++batch_; }
  void endBatch();

  std::size_t componentCount() const { return components_.size(); }

  // Held while game code runs on behalf of the engine. Destroyed objects are only freed once
  // no such call is on the stack, so code never runs on a freed object.
  struct CallGuard {
    CallGuard();
    ~CallGuard();
  };
  std::vector<GameObject*> allRoots() const;

 private:
  friend class GameObject;
  friend class Component;
  friend void destroy(GameObject*, float);
  friend void destroy(Component*);
  friend void dontDestroyOnLoad(GameObject*);

  void componentAttached(Component* c);
  void activate(Component* c);
  void deactivate(Component* c);
  void objectActivated(GameObject* go);
  void objectDeactivated(GameObject* go);
  void markDestroyed(GameObject* go);
  void markDestroyed(Component* c);
  void flushDestroyed();
  void runStarts();
  void runDelayedDestroys();
  void doLoad(int index);
  void runPendingLoads();
  template <class F> void forEachLive(F&& f);
  // One per-frame call on the live components of a phase list; those whose class lacks it leave.
  template <class F> void runPhase(std::vector<Component*>& list, unsigned char noPhase, F&& f);
  void runHooks(FramePhase p);
  void runAppEventHooks(AppEvent e);

  static Engine* current_;
  EngineConfig cfg_;
  std::map<int, std::pair<std::string, SceneBuilder>> builders_;
  std::map<std::string, TemplateBuilder> templates_;
  std::unique_ptr<Scene> active_;
  std::unique_ptr<Scene> persistent_;
  Scene* building_ = nullptr;
  std::vector<Component*> components_;  // live components in creation order
  // The same, less those known not to have the phase's call: a frame touches only the
  // components it calls, whatever the count of the others.
  std::vector<Component*> fixedUpdaters_, updaters_, lateUpdaters_;
  std::vector<Component*> pendingAwake_;
  std::vector<Component*> pendingStart_;
  std::vector<GameObject*> destroyedObjects_;
  std::vector<Component*> destroyedComponents_;
  int pendingLoad_ = -1;
  std::vector<std::shared_ptr<SceneLoadOperation>> asyncLoads_;
  std::map<FramePhase, std::vector<std::function<void()>>> hooks_;
  std::vector<std::function<void(AppEvent)>> appEventHooks_;
  Scheduler scheduler_;
  std::shared_ptr<Clock> clock_;
  std::unique_ptr<PrefStore> prefs_;
  int batch_ = 0;
  bool inFrame_ = false;
  bool quitRequested_ = false;
  bool quitDone_ = false;
  int callDepth_ = 0;
  bool flushing_ = false;
  int keepFreed_ = 0;                          // > 0: freed objects wait in freed_
  std::vector<std::unique_ptr<Object>> freed_;  // destroyed, off the tree, freed at the next frame
};

inline Engine& engine() { return *Engine::current(); }

}  // namespace ov
