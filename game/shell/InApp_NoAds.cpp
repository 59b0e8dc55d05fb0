#include "game/shell/InApp_NoAds.h"

#include "game/shell/SceneRoles.h"
#include "game/shell/ShopNames.h"

namespace orchava {

const char* toString(earn_virtual_currency_source s) {
  switch (s) {
    case earn_virtual_currency_source::ad: return "ad";
    case earn_virtual_currency_source::free: return "free";
    case earn_virtual_currency_source::daily_reward: return "daily_reward";
    case earn_virtual_currency_source::earn_in_level: return "earn_in_level";
  }
  return "free";
}

int InApp_NoAds::returnActiveScene() const { return shell::activeSceneNumber(); }

const char* InApp_NoAds::shopName(int shopNumber) { return shell::analyticsShopName(shopNumber); }

// The level of the shop's database manager, reached through the shop's level manager.
int InApp_NoAds::playingLevel(int shopNumber) {
  std::optional<shell::LevelView> level = shell::levelOf(shopNumber);
  return level ? level->control->playingLevel() : 0;
}

std::string InApp_NoAds::GetShopName() {
  level_number = 0;
  int scene = returnActiveScene();
  level_number = playingLevel(scene);
  return shopName(scene);
}

}  // namespace orchava
