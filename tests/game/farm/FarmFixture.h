#pragma once
// The Veg scene with its farm: the floor fixture (a fresh FarmingDB copy, the opening load run,
// the level held) plus the farm's objects, the view switch, the clock the growth reads, and
// pointer helpers that reach the farm's world objects through the farm view's camera.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/storage/Prefs.h"
#include "game/farm/CropStatus.h"
#include "game/farm/FarmShared.h"
#include "game/farm/FarmTool.h"
#include "game/farm/FarmingLand.h"
#include "game/farm/FieldPlacing.h"
#include "game/farm/SeedsGrowing.h"
#include "game/farm/VegFarmManager.h"
#include "game/level/ShopContext.h"
#include "game/level/ViewSwitch.h"
#include "game/level/veg/VegParts.h"
#include "game/shell/FingerTouch.h"
#include "game/stations/VegFloorFixture.h"
#include "support/LevelSpies.h"

namespace farmtest {

class VegFarm : public vegfloortest::VegFloor {
 protected:
  orchava::FieldPlacing* placing = nullptr;
  orchava::VegFarmManager* side = nullptr;
  orchava::ViewSwitch* view = nullptr;
  orchava::FingerTouch* touch = nullptr;
  std::vector<std::string> levelToasts;

  // The Veg scene at a main level, its farm tutorials done (unless told otherwise), loaded and
  // its opening load run.
  void enterAt(int mainLevel, bool tutorialsDone = true) {
    exec("UPDATE MainTable SET Levels=" + std::to_string(mainLevel));
    exec("UPDATE CurrentTable SET Level=" + std::to_string(mainLevel));
    ov::Prefs::setInt(orchava::farm::kSeedingHelpCompleted, tutorialsDone ? 1 : 0);
    ov::Prefs::setInt(orchava::farm::kCropHelpCompleted, tutorialsDone ? 1 : 0);
    enter();
    app->frames(1);  // the fields shown by the opening load start
    const orchava::VegParts& parts = orchava::vegParts(m);
    placing = parts.placing.get();
    side = parts.farm.get();
    view = m->getComponent<orchava::ViewSwitch>();
    touch = orchava::ShopContext::touchOf(m);
    ASSERT_TRUE(placing && side && view && touch);
    levelToasts.clear();
    spies::hostOf(m).playToast = [this](const std::string& t) { levelToasts.push_back(t); };
  }

  orchava::FarmingLand* field(int i) {
    return placing->allFieldObjects.at(std::size_t(i))->getComponent<orchava::FarmingLand>();
  }
  ov::SpriteRef spriteOf(orchava::FarmingLand* f) { return f->gameObject()->getComponent<ov::SpriteRenderer>()->sprite; }
  std::string picture(orchava::FarmingLand* f) {
    ov::SpriteRef s = spriteOf(f);
    return s ? s->name : "";
  }
  ov::Camera* farmCamera() { return m->mainCamera->getComponent<ov::Camera>(); }
  // The screen point of a world object as the farm view shows it.
  ov::Vec2 onScreen(ov::GameObject* go) {
    ov::Vec3 p = farmCamera()->worldToScreenPoint(go->position());
    return {p.x, p.y};
  }
  ov::Vec2 onScreen(orchava::FarmingLand* f) { return onScreen(f->gameObject()); }

  void toFarm() {
    tap(m->jumpToFarmButton.get());
    app->frames(1);
  }
  void toShop() {
    tap(m->jumpToShopButton.get());
    app->frames(1);
  }
  bool farmShown() const { return m->mainCamera->activeSelf() && !m->secondCamera->activeSelf(); }

  // A tap on a field (pressed and released over it).
  void tapField(orchava::FarmingLand* f) { app->tapAt(onScreen(f)); }

  // The seed tool of a crop in the seeding popup that is shown.
  ov::GameObject* seedTool(const std::string& crop) {
    for (ov::GameObject* t : ov::GameObject::findGameObjectsWithTag(crop))
      if (t->getComponent<orchava::Seeding>()) return t;
    return nullptr;
  }
  ov::GameObject* sickle() { return side->sickelPopUp->find("Sickel"); }

  // Presses a tool and moves it far enough to be dragged, in one frame; the finger stays down.
  ovtest::Finger grab(ov::GameObject* tool) {
    ovtest::Finger f = app->press(tool, 0);
    f.moveBy({40, 0});
    return f;
  }
  // Drags a tool from its place through the fields' centres, frame by frame, and lifts it.
  void dragThrough(ov::GameObject* tool, const std::vector<orchava::FarmingLand*>& fields) {
    ov::Vec2 from;
    ASSERT_TRUE(app->pointOf(tool, from)) << tool->name;
    std::vector<ov::Vec2> path{from};
    for (orchava::FarmingLand* f : fields) {
      ov::Vec2 to = onScreen(f);
      // Two steps into each field, as a finger passes through it.
      path.push_back(from + (to - from) * 0.5f);
      path.push_back(to);
      from = to;
    }
    app->drag(path);
  }

  // Sows a crop on a field through the plot's own call, as the seed tool does.
  void sow(orchava::FarmingLand* f, const std::string& crop) {
    ov::Vec3 p = f->gameObject()->position();
    f->placeSeeds(crop, p.x, p.y, p.z);
  }
  // Moves the wall clock on and lets the growth checks see it.
  void wait(double seconds) {
    app->clock().advance(seconds);
    app->frames(1);
  }
  int basket(const std::string& crop) { return hub->basket(crop)->count; }
};

}  // namespace farmtest
