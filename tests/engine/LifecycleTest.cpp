/*
 * Checks which engine callbacks components receive, in what order, and when a destroyed object
 * stops being found. Most tests build a small scene in a TestApp, step it by frames and compare
 * the names that components pushed into one shared log. Creation callbacks arrive while objects
 * are being made, and start waits for the first frame. The log outlives each test, so it has to be
 * cleared before the step whose calls are compared. Other tests cover persistence across scene
 * loads, reparenting, templates and how long destroyed components stay in memory.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "support/TestApp.h"

using namespace ov;

namespace {

// Shared by the whole process. The tests compare it by exact content, so an extra, missing or
// reordered callback fails them.
std::vector<std::string> gLog;

struct Recorder : Component {
  std::string id;
  explicit Recorder(std::string i) : id(std::move(i)) {}
  void awake() override { gLog.push_back(id + ".awake"); }
  void onEnable() override { gLog.push_back(id + ".enable"); }
  void start() override { gLog.push_back(id + ".start"); }
  void update() override { gLog.push_back(id + ".update"); }
  void lateUpdate() override { gLog.push_back(id + ".late"); }
  void onDisable() override { gLog.push_back(id + ".disable"); }
  void onDestroy() override { gLog.push_back(id + ".destroy"); }
  void onApplicationFocus(bool f) override { gLog.push_back(id + (f ? ".focus" : ".blur")); }
  void onApplicationQuit() override { gLog.push_back(id + ".quit"); }
};

// A singleton of the persistent kind: the first keeps itself, later copies remove themselves.
struct Keeper : Component {
  static Keeper* instance;
  void awake() override {
    // A second copy finds the first still alive and destroys its own object, returning before it
    // can replace instance or mark itself persistent.
    if (alive(instance)) {
      destroy(gameObject());
      return;
    }
    instance = this;
    dontDestroyOnLoad(gameObject());
  }
  void onDestroy() override {
    // A rejected copy is destroyed too, so without this test its going would clear the pointer to
    // the surviving keeper.
    if (instance == this) instance = nullptr;
  }
};
Keeper* Keeper::instance = nullptr;

// Scene 0 holds two roots, "one" with a and "two" with b, and a child of "two" with c. Creation
// order is therefore a, b, c, and acting on "two" should reach b and c but leave a alone.
void twoObjectScene(Engine& e) {
  e.registerScene(0, "A", [](Scene&) {
    GameObject::create("one")->addComponent<Recorder>("a");
    auto* two = GameObject::create("two");
    two->addComponent<Recorder>("b");
    GameObject::create("child", two)->addComponent<Recorder>("c");
  });
  e.registerScene(1, "B", [](Scene&) { GameObject::create("other"); });
}

TEST(Lifecycle, CreationCallsOfASceneComeBeforeAnyStartThenUpdateAndLate) {
  gLog.clear();
  ovtest::TestApp app(twoObjectScene);
  app.load(0);
  // Awake and enable come as a pair for each component, not as one pass of awakes followed by one
  // of enables. No start has run after the load.
  EXPECT_EQ(gLog, (std::vector<std::string>{"a.awake", "a.enable", "b.awake", "b.enable", "c.awake", "c.enable"}));
  gLog.clear();
  app.frames(1);
  // Frame calls go phase by phase: all three components finish start before the first update, and
  // all updates before the first late call.
  EXPECT_EQ(gLog, (std::vector<std::string>{"a.start", "b.start", "c.start", "a.update", "b.update", "c.update",
                                            "a.late", "b.late", "c.late"}));
}

TEST(Lifecycle, ExecutionOrderDecidesStartOrder) {
  gLog.clear();
  ovtest::TestApp app([](Engine& e) {
    e.registerScene(0, "A", [](Scene&) {
      // The order is set after addComponent has returned. It still counts because start waits for
      // the first frame: "early" is made second, but -10 sorts before 10.
      GameObject::create("x")->addComponent<Recorder>("late")->executionOrder = 10;
      GameObject::create("y")->addComponent<Recorder>("early")->executionOrder = -10;
    });
  });
  app.load(0);
  gLog.clear();
  app.frames(1);
  // Stops the test here when too few entries exist, since the indexing below would read past the
  // end.
  ASSERT_GE(gLog.size(), 2u);
  EXPECT_EQ(gLog[0], "early.start");
  EXPECT_EQ(gLog[1], "late.start");
}

TEST(Lifecycle, DeactivationDisablesChildrenAndAwakeWaitsForFirstActivation) {
  gLog.clear();
  ovtest::TestApp app(twoObjectScene);
  app.load(0);
  app.frames(1);
  gLog.clear();
  GameObject* two = app.find("two");
  two->setActive(false);
  // Only "two" was switched off, yet its child's component is disabled as well, parent first.
  EXPECT_EQ(gLog, (std::vector<std::string>{"b.disable", "c.disable"}));
  EXPECT_EQ(app.find("two"), nullptr) << "inactive objects are not found by name";
  gLog.clear();
  auto* hidden = GameObject::create("hidden");
  // Switched off before the component is added, so the component has never been on an active
  // object and its awake is held back until setActive(true).
  hidden->setActive(false);
  hidden->addComponent<Recorder>("h");
  EXPECT_TRUE(gLog.empty());
  hidden->setActive(true);
  EXPECT_EQ(gLog, (std::vector<std::string>{"h.awake", "h.enable"}));
}

TEST(Lifecycle, DestroyedObjectTestsAbsentAtOnceAndGetsItsCalls) {
  gLog.clear();
  ovtest::TestApp app(twoObjectScene);
  app.load(0);
  app.frames(1);
  GameObject* two = app.find("two");
  // The references are taken while both targets live, so the checks below show that destroy itself
  // empties them, before another frame runs.
  Ref<GameObject> ref(two);
  auto* rec = two->getComponent<Recorder>();
  Ref<Recorder> recRef(rec);
  gLog.clear();
  destroy(two);
  EXPECT_FALSE(ref);
  EXPECT_FALSE(recRef);
  // Destruction completes b's disable and destroy before moving to the child. With no engine
  // callback running, these calls happen inside destroy().
  EXPECT_EQ(gLog, (std::vector<std::string>{"b.disable", "b.destroy", "c.disable", "c.destroy"}));
  app.frames(1);
  EXPECT_EQ(app.find("two"), nullptr);
}

TEST(Lifecycle, DelayedDestroyWaitsGameTime) {
  ovtest::TestApp app(twoObjectScene);
  app.load(0);
  destroy(app.find("one"), 0.5f);
  // 0.45 s falls short of the 0.5 s delay, and the next 0.1 s makes 0.55 s, past it. The margins
  // on both sides keep the result from hanging on one exact frame.
  app.runFor(0.45);
  EXPECT_NE(app.find("one"), nullptr);
  app.runFor(0.1);
  EXPECT_EQ(app.find("one"), nullptr);
}

TEST(Lifecycle, FocusAndQuitReachEveryLiveComponent) {
  gLog.clear();
  ovtest::TestApp app(twoObjectScene);
  app.load(0);
  app.frames(1);
  gLog.clear();
  app.engine().applicationFocus(false);
  app.engine().applicationQuit();
  app.engine().applicationQuit();  // once only
  EXPECT_EQ(gLog, (std::vector<std::string>{"a.blur", "b.blur", "c.blur", "a.quit", "b.quit", "c.quit"}));
}

TEST(Lifecycle, SceneLoadDestroysOldObjectsAndKeepsPersistentOnes) {
  gLog.clear();
  ovtest::TestApp app([](Engine& e) {
    e.registerScene(0, "Home", [](Scene&) {
      GameObject::create("Services")->addComponent<Keeper>();
      GameObject::create("Plain")->addComponent<Recorder>("p");
    });
    e.registerScene(1, "Shop", [](Scene&) { GameObject::create("Floor"); });
  });
  app.load(0);
  app.frames(2);
  Keeper* first = Keeper::instance;
  ASSERT_NE(first, nullptr);
  app.load(1);
  EXPECT_EQ(app.find("Plain"), nullptr);
  EXPECT_NE(app.find("Floor"), nullptr);
  EXPECT_EQ(Keeper::instance, first);
  // Each return to Home creates another "Services" object, whose keeper must give way to the one
  // from the first load.
  app.load(0);
  app.frames(1);
  app.load(0);
  app.frames(1);
  EXPECT_EQ(Keeper::instance, first);
  int copies = 0;
  // Counts over the roots because a lookup by name gives back one object and would not reveal a
  // duplicate.
  for (auto* r : app.engine().allRoots())
    if (r->name == "Services") ++copies;
  EXPECT_EQ(copies, 1);
}

TEST(Lifecycle, ReparentKeepsWorldOrLocalValues) {
  ovtest::TestApp app(twoObjectScene);
  app.load(0);
  auto* a = GameObject::create("a");
  a->localPosition = {10, 0};
  a->localScale = {2, 2, 1};
  auto* b = GameObject::create("b");
  b->localPosition = {14, 4};
  // Passing true keeps the world position, so the local one is recomputed through the parent: x is
  // (14 - 10) / 2 = 2 and y is (4 - 0) / 2 = 2.
  b->setParent(a, true);
  EXPECT_FLOAT_EQ(b->position().x, 14);
  EXPECT_FLOAT_EQ(b->localPosition.x, 2);
  EXPECT_FLOAT_EQ(b->localPosition.y, 2);
  auto* c = GameObject::create("c");
  c->localPosition = {1, 1};
  // Passing false keeps the local values, so the object moves in the world: x becomes 10 + 1 * 2 =
  // 12.
  c->setParent(a, false);
  EXPECT_FLOAT_EQ(c->localPosition.x, 1);
  EXPECT_FLOAT_EQ(c->position().x, 12);
  EXPECT_EQ(a->child(0), b);
  // b was parented first and holds index 0 until this call moves c ahead of it.
  c->setAsFirstSibling();
  EXPECT_EQ(a->child(0), c);
  EXPECT_EQ(a->find("b"), b);
  EXPECT_EQ(GameObject::findByName("a/b"), b);
}

TEST(Lifecycle, TemplatesInstantiateUnderAParent) {
  gLog.clear();
  ovtest::TestApp app([](Engine& e) {
    e.registerScene(0, "A", [](Scene&) { GameObject::create("Pool"); });
    e.registerTemplate("Gem", [](GameObject* parent) {
      auto* g = GameObject::create("Gem", parent);
      g->tag = "Bonus";
      g->addComponent<Recorder>("gem");
      return g;
    });
  });
  app.load(0);
  auto* pool = app.find("Pool");
  auto* gem = app.engine().instantiate("Gem", pool);
  ASSERT_NE(gem, nullptr);
  EXPECT_EQ(gem->parent(), pool);
  EXPECT_EQ(GameObject::findWithTag("Bonus"), gem);
  // An unregistered template name yields null, so callers have to check the result.
  EXPECT_EQ(app.engine().instantiate("Missing"), nullptr);
}

}  // namespace

namespace {
// Counts destructor runs, which tells the freeing of memory apart from onDestroy, logged as
// "gone".
int gSelfDestroyerFreed = 0;
struct SelfDestroyer : Component {
  bool whole = false;  // the object too
  explicit SelfDestroyer(bool w) : whole(w) {}
  ~SelfDestroyer() override { ++gSelfDestroyerFreed; }
  void awake() override {
    // Runs while addComponent is still at work on this component, so freeing it here would leave
    // addComponent returning a pointer to released memory.
    if (whole) destroy(gameObject());
    else destroy(this);
  }
  void onDestroy() override { gLog.push_back("gone"); }
};
}  // namespace

TEST(Lifecycle, AComponentThatDestroysItselfInAwakeStaysAbsentInMemoryUntilTheNextFrame) {
  for (bool whole : {false, true}) {
    SCOPED_TRACE(whole ? "destroys its object" : "destroys itself");
    gLog.clear();
    gSelfDestroyerFreed = 0;
    ovtest::TestApp app{[](Engine&) {}};
    GameObject* go = GameObject::create("Short");
    Ref<GameObject> ref(go);
    SelfDestroyer* c = go->addComponent<SelfDestroyer>(whole);
    // Reads through c after its destruction, which works only because the memory is kept until the
    // next frame.
    EXPECT_FALSE(alive(c));
    EXPECT_EQ(go->getComponent<SelfDestroyer>(), nullptr);
    // The object's reference empties only when the object itself was destroyed; removing just the
    // component leaves it set.
    EXPECT_EQ(bool(ref), !whole);
    EXPECT_EQ(gLog, (std::vector<std::string>{"gone"})) << "its calls ran at once";
    EXPECT_EQ(gSelfDestroyerFreed, 0);
    app.frames(1);
    EXPECT_EQ(gSelfDestroyerFreed, 1);
  }
}

TEST(Lifecycle, ADestroyInsideACallTakesEffectAtOnceAndItsCallsFollowWhenThePhaseEnds) {
  struct Destroyer : Component {
    Ref<GameObject> victim;
    bool absentInside = false;
    bool callsInside = false;
    void update() override {
      GameObject* v = victim.get();
      // Skips the first frame, when no victim is set, and later frames, when the reference has
      // emptied.
      if (!v) return;
      destroy(v);
      absentInside = !victim && !alive(v) && !GameObject::findByName("two");
      // Samples the log straight after destroy(), still inside update, to show that the victim's
      // callbacks have not run yet.
      callsInside = std::find(gLog.begin(), gLog.end(), "b.disable") != gLog.end();
    }
  };
  gLog.clear();
  ovtest::TestApp app(twoObjectScene);
  app.load(0);
  auto* d = GameObject::create("Destroyer")->addComponent<Destroyer>();
  // Gets the start calls out of the way while victim is still empty, so the next frame holds the
  // destruction alone.
  app.frames(1);
  d->victim = app.find("two");
  gLog.clear();
  app.frames(1);
  EXPECT_TRUE(d->absentInside);
  EXPECT_FALSE(d->callsInside);
  auto has = [](const char* e) { return std::find(gLog.begin(), gLog.end(), e) != gLog.end(); };
  EXPECT_TRUE(has("b.disable") && has("b.destroy") && has("c.destroy"));
  EXPECT_FALSE(has("b.late")) << "no later phase of the frame reaches it";
}

namespace {

// Classes with only some per-frame calls: the others are passed by after their first frame, and
// that must change nothing about who is called, in which order, or after a pause.
struct OnlyUpdate : Component {
  std::string id;
  explicit OnlyUpdate(std::string i) : id(std::move(i)) {}
  void update() override { gLog.push_back(id + ".update"); }
};
struct OnlyLate : Component {
  std::string id;
  explicit OnlyLate(std::string i) : id(std::move(i)) {}
  void lateUpdate() override { gLog.push_back(id + ".late"); }
};

TEST(Lifecycle, PerFrameCallsReachTheClassesThatHaveThemInCreationOrder) {
  ovtest::TestApp app([](Engine&) {});
  gLog.clear();
  GameObject* a = GameObject::create("A");
  a->addComponent<OnlyUpdate>("a");
  a->addComponent<Component>();  // none of the calls
  GameObject::create("B")->addComponent<OnlyLate>("b");
  GameObject::create("C")->addComponent<Recorder>("c");
  // The first frame also logs c.start and is the one after which unused calls are passed by, so it
  // is run and dropped before comparing.
  app.frames(1);
  gLog.clear();
  app.frames(2);
  // Update covers a and c, then late covers b and c. Each phase keeps creation order, though each
  // class takes part in different phases.
  const std::vector<std::string> frame = {"a.update", "c.update", "b.late", "c.late"};
  std::vector<std::string> two = frame;
  two.insert(two.end(), frame.begin(), frame.end());
  EXPECT_EQ(gLog, two);
  // Off and on again, an object's components are called again, in their old place.
  a->setActive(false);
  app.frames(1);
  a->setActive(true);
  gLog.clear();
  app.frames(1);
  EXPECT_EQ(gLog, frame);
  // A component made later joins at the end.
  GameObject::create("D")->addComponent<OnlyUpdate>("d");
  app.frames(1);
  gLog.clear();
  app.frames(1);
  // d joins at the end of the update phase, ahead of the late calls, not at the end of the frame.
  EXPECT_EQ(gLog, (std::vector<std::string>{"a.update", "c.update", "d.update", "b.late", "c.late"}));
}

}  // namespace

namespace {

struct OneNumber : Component {
  float value = 0;
  void update() override { value += 1; }
};

// The update pass reads each component's slot: the engine's fields leave a component with one
// number in it at 48 bytes (a frame of 100,000 of them reads 4.8 MB, not 6.4).
TEST(Lifecycle, AComponentWithOneNumberTakesFortyEightBytes) { EXPECT_LE(sizeof(OneNumber), 48u); }

}  // namespace
