/*
 * Reads and writes the playing shop's number straight through one preference, with no cached copy,
 * so a read after enter() sees the new shop.
 */
#include "game/shell/PlayingShop.h"

#include "engine/storage/Prefs.h"
#include "game/ShopNumbers.h"

namespace orchava::shell {

namespace {
constexpr const char* kStored = "UserPlayingShop";
}

int PlayingShop::number(int absent) { return ov::Prefs::getInt(kStored, absent); }

void PlayingShop::enter(int shop) { ov::Prefs::setInt(kStored, shop); }

void PlayingShop::storeFirst() {
  if (!ov::Prefs::hasKey(kStored)) enter(kVegShop);
}

}  // namespace orchava::shell
