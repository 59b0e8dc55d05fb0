/*
 * Writes one tuning number into a text label each time the label is enabled: awake finds the text
 * component beside it, onEnable asks valueOf for the number and leaves the text alone when there
 * is none.
 */
#include "game/shell/DataFetch.h"

#include <iterator>
#include <string>

#include "engine/ui/Text.h"
#include "game/shell/GameController.h"
#include "game/shell/Services.h"

namespace orchava {

void DataFetch::awake() { display = getComponent<ov::Text>(); }

bool DataFetch::valueOf(int id, int& out) {
  GameController* gc = services::live<GameController>();
  if (!gc) return false;
  // The tuned unlock prices by id; the id after them is the Veg shop's bonus gems.
  static constexpr int DataHolder::*kUnlockPrices[] = {
      &DataHolder::AnimalShopUnlockCoins, &DataHolder::AnimalShopUnlockGems, &DataHolder::FruitShopUnlockCoins,
      &DataHolder::FruitShopUnlockGems,   &DataHolder::GrainShopUnlockCoins, &DataHolder::GrainShopUnlockGems,
      &DataHolder::FlowerShopUnlockCoins, &DataHolder::FlowerShopUnlockGems};
  constexpr int kPrices = int(std::size(kUnlockPrices));
  if (id >= 0 && id < kPrices) {
    // The table holds member pointers, so the price is read from the controller's current asset at
    // each call: id 3 gives FruitShopUnlockGems.
    out = (*gc->dataHolder).*kUnlockPrices[id];
    return true;
  }
  // Of the ids left, only 8 goes on; -1 or 9 returns false with out untouched.
  if (id != kPrices) return false;
  out = gc->vegShopData->bonusGems;
  return true;
}

void DataFetch::onEnable() {
  int v = 0;
  if (ov::Text* t = display.get(); t && valueOf(id, v)) t->text = std::to_string(v);
}

}  // namespace orchava
