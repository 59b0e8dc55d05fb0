#include "game/shell/InApp_NoAds.h"

#include "game/level/animal/AnimalShopGamemanager.h"
#include "game/level/flower/FlowerShopGameManager.h"
#include "game/level/fruit/FruitShopGameManager.h"
#include "game/level/grain/GrainShopGameManager.h"
#include "game/level/veg/Gamemanager.h"
#include "game/persistence/DatabaseManagement.h"
#include "game/shell/SceneRoles.h"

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

namespace {
// The level of a shop's database manager, reached through the shop's level manager.
template <class Manager>
int levelThrough() {
  Manager* m = Manager::instance;
  if (!ov::alive(m) || !m->db) return 0;
  return m->db->currentPlayingLevel;
}
}  // namespace

int InApp_NoAds::returnActiveScene() const { return shell::activeSceneNumber(); }

const char* InApp_NoAds::shopName(int shopNumber) {
  switch (shopNumber) {
    case 1: return "Vegetables_Shop";
    case 2: return "Animal_Shop";
    case 3: return "Fruit_Shop";
    case 4: return "Flowers_Shop";
    case 5: return "Grains_Shop";
    default: return "Home_Screen";
  }
}

int InApp_NoAds::playingLevel(int shopNumber) {
  switch (shopNumber) {
    case 1: return levelThrough<Gamemanager>();
    case 2: return levelThrough<AnimalShopGamemanager>();
    case 3: return levelThrough<FruitShopGameManager>();
    case 4: return levelThrough<FlowerShopGameManager>();
    case 5: return levelThrough<GrainShopGameManager>();
    default: return 0;
  }
}

std::string InApp_NoAds::GetShopName() {
  level_number = 0;
  int scene = returnActiveScene();
  level_number = playingLevel(scene);
  return shopName(scene);
}

}  // namespace orchava
