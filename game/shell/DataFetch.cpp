#include "game/shell/DataFetch.h"

#include <string>

#include "engine/ui/Text.h"
#include "game/shell/GameController.h"
#include "game/shell/Services.h"

namespace orchava {

void DataFetch::awake() { display = getComponent<ov::Text>(); }

bool DataFetch::valueOf(int id, int& out) {
  GameController* gc = services::live<GameController>();
  if (!gc) return false;
  const DataHolder& d = *gc->dataHolder;
  switch (id) {
    case 0: out = d.AnimalShopUnlockCoins; return true;
    case 1: out = d.AnimalShopUnlockGems; return true;
    case 2: out = d.FruitShopUnlockCoins; return true;
    case 3: out = d.FruitShopUnlockGems; return true;
    case 4: out = d.GrainShopUnlockCoins; return true;
    case 5: out = d.GrainShopUnlockGems; return true;
    case 6: out = d.FlowerShopUnlockCoins; return true;
    case 7: out = d.FlowerShopUnlockGems; return true;
    case 8: out = gc->vegShopData->bonusGems; return true;
    default: return false;
  }
}

void DataFetch::onEnable() {
  int v = 0;
  if (ov::Text* t = display.get(); t && valueOf(id, v)) t->text = std::to_string(v);
}

}  // namespace orchava
