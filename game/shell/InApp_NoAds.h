#pragma once
// The store panel's service. This file holds what the analytics events need of it: the shop
// name and level of the scene being played, and the names of the earn sources.
#include <string>

#include "engine/core/Object.h"
#include "game/shell/Persistent.h"

namespace orchava {

// The "source" parameter of an earn event is the name of one of these.
enum class earn_virtual_currency_source : int { ad = 1, free = 2, daily_reward = 3, earn_in_level = 5 };
const char* toString(earn_virtual_currency_source s);

class InApp_NoAds : public Persistent<InApp_NoAds> {
 public:
  // The level that the last GetShopName found (0 outside a shop); read right after the call.
  int level_number = 0;

  void awake() override { claimInstance(); }

  int returnActiveScene() const;
  // "Vegetables_Shop", "Animal_Shop", "Fruit_Shop", "Flowers_Shop", "Grains_Shop" for scenes 1 to
  // 5 with level_number set to the level being played; "Home_Screen" with 0 anywhere else.
  std::string GetShopName();

  // The analytics shop name of a shop number; "Home_Screen" for any other number.
  static const char* shopName(int shopNumber);
  // The level being played in a loaded shop scene; 0 when its level manager or its database
  // manager is not there.
  static int playingLevel(int shopNumber);
};

}  // namespace orchava
