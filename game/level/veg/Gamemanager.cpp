/*
 * Fills in the Veg shop's side of the level manager: purchases and the shop file go through the
 * bound database manager, and the wallet display through the host seam.
 */
#include "game/level/veg/Gamemanager.h"

#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/storage/Prefs.h"
#include "game/persistence/DatabaseManagement.h"

namespace orchava {

void Gamemanager::start() {
  LevelManagerCore::start();
  // The base start runs first; with no cut animation bound, the two child references are left as
  // they were.
  if (ov::GameObject* s = sickelCutAnimation.get()) {
    sickelCutAnimationChild0 = s->child(0);
    sickelCutAnimationChild1 = s->child(1);
  }
}

ov::Routine Gamemanager::StartGamePlay() {
  co_await ov::seconds(2);
  startPlaying();
}

int Gamemanager::GetInt(const std::string& key) { return ov::Prefs::getInt(key); }

void Gamemanager::storageButtn() {
  if (ov::Animator* a = storageSlidingAnimator.get()) a->setBool("Display", !a->getBool("Display"));
}

void Gamemanager::buyCoins(int no_Of_Coins) {
  if (DatabaseManagement* d = db.get()) d->buyCoins(no_Of_Coins);
}

ShopFile* Gamemanager::shopFile() const { return db.get(); }

void Gamemanager::assaignCoinsAndGems() { use(seams().host).updateCoinsDiamonds(); }

}  // namespace orchava
