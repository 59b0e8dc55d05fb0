#pragma once
// A shop's names outside its scene: its key ("VegShop", "AnimalShop", ...: the return prompt's
// prefix, and for the later shops the preference that says the shop is unlocked) and its name in
// the analytics events, and the picture of its free-unlock offer. Each shop's row file fills them.
#include "game/ShopRow.h"

namespace orchava::shell {

struct ShopNames {
  const char* key;
  bool unlocked;  // open from the start (Veg); the later shops' key is their unlock preference
  const char* analytics;
  // The free-unlock panel's picture of a later shop, in the user-interface package (null: never
  // offered free).
  const char* offerPicture = nullptr;
};

// The names of a shop; null for any other scene.
inline const ShopNames* shopNames(int shopNumber) { return shopField(shopNumber, &ShopRow::names); }

// The shop's name in the analytics events; any other scene is the home screen.
inline const char* analyticsShopName(int shopNumber) {
  const ShopNames* n = shopNames(shopNumber);
  return n ? n->analytics : "Home_Screen";
}

// The preference that unlocks a later shop; null for the Veg shop and any other scene.
inline const char* unlockKeyOf(int shopNumber) {
  const ShopNames* n = shopNames(shopNumber);
  return n && !n->unlocked ? n->key : nullptr;
}

}  // namespace orchava::shell
