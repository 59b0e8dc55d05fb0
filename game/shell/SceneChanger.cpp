#include "game/shell/SceneChanger.h"

#include <cmath>
#include <string>

#include "engine/core/Engine.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widgets.h"
#include "game/Game.h"
#include "game/persistence/ShopDatabase.h"
#include "game/shell/AssetBundleManager.h"
#include "game/shell/Offers.h"
#include "game/shell/PanelsManager.h"
#include "game/shell/PlayingShop.h"
#include "game/shell/Services.h"

namespace orchava {

std::string SceneChanger::percentText(float progress) {
  // nearbyint rounds halves to the even neighbour in the default rounding mode.
  return std::to_string(static_cast<long>(std::nearbyint(progress * 100.0f))) + "%";
}

void SceneChanger::awake() {
  if (Offers* o = services::live<Offers>()) o->ResetSceneLoadingPanel();
  startRoutine(ReloadLevel());
}

ov::Routine SceneChanger::ReloadLevel() {
  co_await ov::endOfFrame();
  if (PanelsManager* stack = services::live<PanelsManager>()) {
    // A copy: deactivating a panel may reach the stack again.
    std::vector<ov::Ref<ov::GameObject>> open = stack->allActivePanels;
    for (const ov::Ref<ov::GameObject>& panel : open)
      if (ov::GameObject* p = panel.get()) p->setActive(false);
    if (PanelsManager* still = services::live<PanelsManager>()) still->allActivePanels.clear();
  }
  // Unused assets need no sweep: a picture is freed with its last reference, and the web
  // requests keep no cache.
  // The playing shop's scene; the home screen when none was entered or the stored number is no
  // shop's, rather than a scene that does not exist.
  const ShopRow* shop = shell::PlayingShop::row();
  int target = shop ? int(shop->number) : kHomeScene;
  if (AssetBundleManager* m = AssetBundleManager::bundleManagerInstance; ov::alive(m) && m->isUserReturningToHomeScene) {
    m->isUserReturningToHomeScene = false;
    target = 0;
  }
  co_await LoadScene(target);
}

ov::Routine SceneChanger::LoadScene(int index) {
  sceneIndex = index;
  co_await ov::nextFrame();
  async = ov::engine().loadSceneAsync(sceneIndex);
  async->allowSceneActivation = false;
  progress = 0;
  if (Offers* o = services::live<Offers>())
    if (ov::Slider* s = o->SceneLoadingPanelSliderFiller.get()) s->setValue(0);
  while (progress <= 1) {
    if (Offers* o = services::live<Offers>()) {
      if (ov::Slider* s = o->SceneLoadingPanelSliderFiller.get()) s->setValue(progress);
      if (ov::Text* t = o->SceneLoadingPanelSliderPercentageText.get()) t->text = percentText(progress);
    }
    progress += 0.01f;
    co_await ov::seconds(0.01);
  }
  while (!async->isDone()) {
    async->allowSceneActivation = true;
    co_await ov::nextFrame();
  }
}

void ShopGameManager::jumpToFarming() {
  if (ShopDatabase* d = db.get()) d->updateStorageTable();
  ov::engine().loadScene(kHomeScene);
}

}  // namespace orchava
