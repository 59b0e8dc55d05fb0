#pragma once
// The shop the player is in, or entered last: one owner of its number for the whole run. Entering
// a shop (`enter`) is the only write; the preference "UserPlayingShop" is its stored format, so a
// restart comes back to the same shop. Whatever asks which shop is playing (the loader, the home
// screen, the shared panels and rewards) asks here; what differs per shop it reads from the
// playing shop's row.
#include "game/ShopRow.h"

namespace orchava::shell {

class PlayingShop {
 public:
  // The stored shop number (1 Veg .. 5 Grain); `absent` before one was stored.
  static int number(int absent = 0);
  // The playing shop's row: the stored number's; null before a shop was stored, or for a stored
  // number no shop has (a damaged preference).
  static const ShopRow* row() { return ShopRows::find(number()); }
  // The player enters this shop, or is sent to it (a free unlock, a first start).
  static void enter(int shop);
  static void enter(const ShopRow& shop) { enter(shop.number); }
  // A first start stores the Veg shop; a stored number is kept.
  static void storeFirst();
};

}  // namespace orchava::shell
