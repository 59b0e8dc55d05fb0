#pragma once
// The loader scene's one component. Every entry into a shop, restart of a level and return home
// passes through the loader scene (6): it clears the open panels, then loads the home screen (a
// return was asked for) or the stored shop's scene behind the persistent scene-loading bar,
// which runs 0% to 100% in 101 steps of 0.01 s whatever the real progress; the target scene is
// activated only when the bar is full.
#include <memory>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace ov {
class SceneLoadOperation;
}

namespace orchava {

class ShopDatabase;

class SceneChanger : public ov::Component {
 public:
  int sceneIndex = -1;
  std::shared_ptr<ov::SceneLoadOperation> async;
  float progress = 0;  // what the bar shows

  void awake() override;

  ov::Routine ReloadLevel();
  ov::Routine LoadScene(int sceneIndex);

  // The bar's text for a progress: the nearest whole percent (halves to the even one) and "%".
  static std::string percentText(float progress);
};

// A Veg scene component: the Veg farm's direct jump home, without the loader scene.
class ShopGameManager : public ov::Component {
 public:
  ov::Ref<ShopDatabase> db;
  // Saves the Veg storage rows and loads the home screen at once.
  void jumpToFarming();
};

}  // namespace orchava
