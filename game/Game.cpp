#include "game/Game.h"

#include <memory>
#include <utility>

#include "engine/i18n/Localization.h"
#include "engine/render/Camera.h"
#include "engine/storage/Prefs.h"
#include "game/ads/Advertising.h"
#include "game/effects/ItemFly.h"
#include "game/home/UiGamaManager.h"
#include "game/scenes/HomeScenes.h"
#include "game/scenes/Scenes.h"
#include "game/scenes/ShellShopFileHost.h"
#include "game/scenes/ShopRegistry.h"

namespace orchava {

void registerGame(ov::Engine& engine) {
  // Texts bound to a term follow the chosen language from the first frame.
  ov::Localization::install();
  // Every layer reads its own field of a shop's row from here on.
  scenes::installShopRows();
  // The machines' particles sit on "UI" under an open instant upgrade popup and on "UI2" otherwise.
  ov::Layers::define(8, "UI2");
  scenes::registerShopFileHost();
  registerVideos();
  effects::registerItemFlight();
  engine.registerScene(kHomeScene, "Home", scenes::buildHome);
  for (const scenes::ShopRow& shop : scenes::shopRows())
    engine.registerScene(shop.number, shop.sceneName, shop.buildScene);
  engine.registerScene(kLoaderScene, "Loader", scenes::buildLoader);
  engine.registerTemplate("LevelButton", scenes::buildLevelButton);
  engine.registerTemplate("AchievementRow", scenes::buildAchievementRow);
  engine.registerTemplate("BonusGem", scenes::buildBonusGem);
  engine.registerTemplate("BonusCoinsAnim", scenes::buildBonusCoinsAnim);
  engine.registerTemplate("BonusGemAnim", scenes::buildBonusGemAnim);
}

void keepStartInOneCommit(ov::Engine& engine) {
  ov::PrefStore& prefs = engine.prefs();
  prefs.beginBatch();
  auto open = std::make_shared<bool>(true);
  engine.addHook(ov::FramePhase::EndOfFrame, [&prefs, open] {
    if (std::exchange(*open, false)) prefs.commitBatch();
  });
}

}  // namespace orchava
