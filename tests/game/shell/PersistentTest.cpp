// The persistent objects of the home screen, the start counter and flag button, the launch
// clouds, the camera fitting and the level-gated button.
#include <map>

#include "ShellTestSupport.h"

#include "engine/render/Camera.h"
#include "game/shell/GameController.h"
#include "game/shell/KeepAlive.h"
#include "game/shell/Sounds.h"

namespace {

using namespace shelltest;
using orchava::CameraResolution;
using orchava::KeepObjects;

// Counts root objects by name across the persistent and the active scene, so a kept object and its
// fresh copy show up as 2. Reading a name that is absent through operator[] gives 0.
std::map<std::string, int> rootCounts(ov::Engine& e) {
  std::map<std::string, int> n;
  for (ov::GameObject* r : e.allRoots()) ++n[r->name];
  return n;
}

TEST(PersistentObjects, OneOfEachAfterTwoHomeLoads) {
  ovtest::TestApp app;
  app.load(0);
  app.frames(2);
  // Taken after the first load and compared by address at the end. A count of one alone would not
  // tell whether the first object survived or a later copy took its place.
  orchava::PanelsManager* panels = orchava::PanelsManager::instance;
  orchava::Offers* offers = orchava::Offers::instance;
  KeepObjects* keep = KeepObjects::instance;
  ASSERT_TRUE(ov::alive(panels));
  ASSERT_TRUE(ov::alive(offers));
  ASSERT_TRUE(ov::alive(keep));
  ASSERT_TRUE(ov::alive(orchava::DontDestroyCanvas::instance));

  app.load(0);
  // The copies of the creation-time pattern are gone at once; KeepObjects' copy lives for its
  // first frame.
  EXPECT_EQ(rootCounts(app.engine())["KeepObjects"], 2);
  app.frames(1);
  app.load(0);
  app.frames(2);
  auto n = rootCounts(app.engine());
  for (const char* name : {"PanelsManager", "Offers", "CommonCanvas", "KeepObjects", "UISoundController"})
    EXPECT_EQ(n[name], 1) << name;
  EXPECT_EQ(orchava::PanelsManager::instance, panels);
  EXPECT_EQ(orchava::Offers::instance, offers);
  EXPECT_EQ(KeepObjects::instance, keep);
  // The services live in the persistent scene; the sound component belongs to each home screen.
  for (ov::Component* c : {static_cast<ov::Component*>(panels), static_cast<ov::Component*>(offers),
                           static_cast<ov::Component*>(keep)})
    EXPECT_EQ(c->gameObject()->scene(), app.engine().persistentScene());
  // This one is replaced with its scene instead of kept, so instance has to follow to the
  // component of the home screen now loaded.
  EXPECT_EQ(orchava::UISoundController::instance->gameObject()->scene(), app.engine().activeScene());
  // The shared panels still belong to the first service.
  EXPECT_TRUE(ov::alive(offers->CoinsAndDaimondsPanel.get()));
  EXPECT_TRUE(ov::alive(offers->pausePanel.get()));
}

TEST(PersistentObjects, DontDestroyCopyGoesAfterItsFirstFrame) {
  ovtest::TestApp app([](ov::Engine& e) {
    e.registerScene(0, "Home", [](ov::Scene&) {
      ov::GameObject::create("Keep")->addComponent<orchava::DontDestroy>();
    });
    e.registerScene(1, "Shop", [](ov::Scene&) {});
  });
  app.load(0);
  app.frames(1);
  orchava::DontDestroy* first = orchava::DontDestroy::instance;
  // Going through the empty scene unloads Home while the first Keep survives. Coming back builds a
  // second one beside it, giving 2 before a frame has run and 1 after it.
  app.load(1);
  app.load(0);
  EXPECT_EQ(rootCounts(app.engine())["Keep"], 2);
  app.frames(1);
  EXPECT_EQ(rootCounts(app.engine())["Keep"], 1);
  EXPECT_EQ(orchava::DontDestroy::instance, first);
}

// Each run is a new engine over the same writable folder; each run loads the home screen twice.
TEST(PersistentObjects, FlagButtonFromTheSecondStartOn) {
  // The folder is what links the runs: the Local value saved by one start is read by the next.
  std::string dir = ovtest::makeTempDir();
  auto registrar = [](ov::Engine& e) {
    e.registerScene(0, "Home", [](ov::Scene&) {
      orchava::scenes::PersistentObjects objs = orchava::scenes::buildPersistentObjects();
      ov::GameObject* flag = ov::GameObject::create("FlagButton");
      // Hidden when built, so a visible flag can only be the result of the start counter's rule.
      flag->setActive(false);
      // The button belongs to the scene and is handed to the KeepObjects built in the same load.
      // On the second load that is the copy that goes after its first frame, and the new button
      // must be right all the same.
      objs.keepObjects->falgButton = flag;
    });
  };
  struct Run {
    int local;
    bool flagShown;
  };
  // Local reads 1 during the first start and 3 from the second on, where it stays. The second load
  // within a run must leave it alone, since it is not another start.
  const Run runs[] = {{1, false}, {3, true}, {3, true}, {3, true}};
  for (std::size_t i = 0; i < std::size(runs); ++i) {
    SCOPED_TRACE("start " + std::to_string(i + 1));
    ovtest::TestApp app(registrar, dir);
    for (int load = 0; load < 2; ++load) {
      app.load(0);
      app.frames(1);
      EXPECT_EQ(app.prefs().getInt("Local"), runs[i].local);
      ov::Scene* home = app.engine().activeScene();
      ASSERT_NE(home->findRoot("FlagButton"), nullptr);
      EXPECT_EQ(home->findRoot("FlagButton")->activeSelf(), runs[i].flagShown) << "load " << load;
    }
  }
  std::filesystem::remove_all(dir);
}

TEST(PersistentObjects, LaunchCloudsOncePerRun) {
  ovtest::TestApp app;
  // Static, so it outlives an engine and may still be set by an earlier test in this process. It
  // is reset before the load to make this a first launch.
  KeepObjects::LaunchShownOnce = false;
  app.load(0);
  app.frames(1);
  KeepObjects* keep = KeepObjects::instance;
  ov::GameObject* clouds = keep->clouds.get();
  ASSERT_NE(clouds, nullptr);
  EXPECT_FALSE(clouds->activeSelf());
  keep->closeLaunch();
  EXPECT_TRUE(clouds->activeSelf());
  // Hidden by hand so that a second showing could be noticed. After the next home load closeLaunch
  // leaves the clouds hidden, while enableObjects shows them regardless of the earlier launch.
  clouds->setActive(false);
  app.load(0);
  app.frames(1);
  keep->closeLaunch();
  EXPECT_FALSE(clouds->activeSelf());
  keep->enableObjects();
  EXPECT_TRUE(clouds->activeSelf());
}

TEST(CameraResolution, SizeAndPopupByAspect) {
  struct Case {
    int w, h;
    float size;  // 5 = the camera keeps its own size
    bool popupScaled;
  };
  // Height over width, rounded to the nearest two decimals, picks the size. Cutting off instead
  // would fail two rows: 506/1000 would give 0.50 and size 6 instead of 6.7, and 706/1000 would
  // give 0.70 and leave the camera at 5. The popup shrinks at both ends of the table, up to 0.5
  // and from 0.71, but not between.
  const Case cases[] = {
      {1920, 1080, 6.7f, false},  // 0.5625 -> 0.56
      {2340, 1080, 5.7f, true},   // 0.46
      {2160, 1080, 6.f, true},    // 0.5
      {2048, 1536, 7.f, true},    // 0.75
      {2000, 1200, 5.f, false},   // 0.6
      {1000, 470, 5.7f, true},    // 0.47 in float is just below: still 0.47
      {1000, 471, 5.7f, true},    // 0.471 -> 0.47
      {1000, 505, 6.f, true},     // 0.505 is just below in float -> 0.5
      {1000, 506, 6.7f, false},   // 0.51
      {1000, 580, 5.f, false},    // 0.58: from here unchanged
      {1000, 575, 6.7f, false},   // 0.575 is just below in float -> 0.57
      {1000, 700, 5.f, false},    // 0.7 inclusive
      {1000, 706, 7.f, true},     // 0.71
  };
  ovtest::TestApp app([](ov::Engine& e) { e.registerScene(0, "Cam", [](ov::Scene&) {}); });
  app.load(0);
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
    ov::GameObject* camGo = ov::GameObject::create("Camera");
    auto* cam = camGo->addComponent<ov::Camera>();
    // Its creation fits the game's own screen first.
    auto* fit = camGo->addComponent<CameraResolution>();
    // Adding the component has already resized the camera, so a known size is put back. Rows that
    // expect 5 would otherwise see the size from that first fit.
    cam->orthographicSize = 5;
    ov::GameObject* popup = ov::GameObject::create("PopUp");
    // Set after the component's creation, so any scaling comes from the explicit call below.
    fit->popUp = popup;
    fit->adjusCameraAspect(c.w, c.h);
    EXPECT_FLOAT_EQ(cam->orthographicSize, c.size);
    EXPECT_EQ(popup->localScale, c.popupScaled ? ov::Vec3(0.8f, 0.8f, 0.8f) : ov::Vec3::one());
  }
  // Without a popup the camera is only resized; the game's own screen is 16:9.
  ov::GameObject* camGo = ov::GameObject::create("Main");
  auto* cam = camGo->addComponent<ov::Camera>();
  camGo->addComponent<CameraResolution>();
  EXPECT_FLOAT_EQ(cam->orthographicSize, 6.7f);
}

class SelectPopupTest : public ShellTest {};

TEST_F(SelectPopupTest, UsableFromItsMainLevelInShopScenes) {
  struct Case {
    int scene;
    int mainLevel;
    bool interactable;
  };
  // The button unlocks at 5 inclusive: main level 4 is too low and 5 is enough. Scenes 0 and 6
  // keep it off even at 40, so the level counts only in shop scenes.
  const Case cases[] = {{1, 4, false}, {1, 5, true}, {4, 12, true}, {0, 40, false}, {6, 40, false}};
  int mainLevel = 0;
  // Captures mainLevel by reference, so one hook serves all cases. Each case must set the number
  // before enter() builds the scene.
  fakes().levelEndScreen = [&mainLevel](int) {
    shelltest::FakeLevelEnd v;
    v.mainLevel = mainLevel;
    return std::optional<shelltest::FakeLevelEnd>(v);
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("scene " + std::to_string(c.scene) + " main level " + std::to_string(c.mainLevel));
    mainLevel = c.mainLevel;
    buildShopExtras = [](int) {
      ov::GameObject* go = ov::ui::create("ShopButton", nullptr);
      go->addComponent<ov::Button>();
      go->addComponent<orchava::SelectPopup>()->unlockNumber = 5;
    };
    // The home screen gets the same button through the shop's builder, whose argument is unused.
    // It is looked up when the scene is built, so buildShopExtras must be set before enter().
    buildHomeExtras = [this] { buildShopExtras(0); };
    enter(c.scene);
    EXPECT_EQ(app().find("ShopButton")->getComponent<ov::Button>()->interactable, c.interactable);
  }
}

}  // namespace
