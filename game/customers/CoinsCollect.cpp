/*
 * Collects a coin pile: frees its seat, adds its price to the level's score, starts the burst and
 * the coin flight, and removes the pile. The pile outlives its collection by 3 s because the
 * routines and the flight's callback still use it; the flight needs 0.1 s of waiting and 1 s of
 * moving.
 */
#include "game/customers/CoinsCollect.h"

#include <algorithm>

#include "engine/anim/ParticleEffect.h"
#include "engine/audio/Audio.h"
#include "engine/motion/Tween.h"
#include "engine/ui/Image.h"
#include "game/customers/CustomerProfile.h"
#include "game/customers/CustomerSpawner.h"
#include "game/level/LevelManagerCore.h"
#include "game/level/LevelScore.h"
#include "game/level/ShopContext.h"
#include "game/shell/InApp_NoAds.h"
#include "game/shell/Services.h"

namespace orchava {

void CoinsCollect::ClickCoins(int scene) {
  if (coinsCollected) return;
  // Set before any effect, so a second call cannot add the price twice or free a seat that has
  // since been taken again.
  coinsCollected = true;
  if (scene < 1 || scene > 5) return;
  const CustomerProfile& profile = customerProfile(scene);
  CustomerSpawner* spawner = sceneSpawner(this);
  LevelManagerCore* manager = ShopContext::managerOf(this);
  if (profile.hidesCoinsHelpOnCollect && spawner)
    use(ShopContext::seamsOf(spawner).coinsHelp).disabelIcon(1, "Disable coins Help");
  services::sounds().playCoinsCollectSound(getComponent<ov::AudioSource>());
  if (auto* picture = getComponent<ov::Image>()) picture->setEnabled(false);
  if (spawner && seatId >= 0 && std::size_t(seatId) < spawner->noOfSeatsFree.size())
    spawner->noOfSeatsFree[std::size_t(seatId)] = false;
  if (manager) startRoutine(playWithDealy(fallingCoins, manager->targetCoinImage));
  startRoutine(playCoinsBlast());
  if (LevelScore* score = ShopContext::managerPartOf<LevelScore>(this)) score->updateScore(coinsPrice, gameObject()->localPosition);
  // Taken off the list now and not at the destruction 3 s later, so a collected pile no longer
  // counts as active.
  if (spawner)
    std::erase_if(spawner->activeCoins, [this](const ov::Ref<ov::GameObject>& r) { return r.get() == gameObject(); });
  if (profile.handsTutorialOverOnCollect && spawner && spawner->totalCustomersCreated == 1 && manager &&
      manager->isHelp)
    use(ShopContext::seamsOf(spawner).tutorialPauses).helpGameUnpause(InApp_NoAds::playingLevel(scene));
  ov::destroy(gameObject(), 3);
}

ov::Routine CoinsCollect::playWithDealy(ov::Ref<ov::GameObject> coins, ov::Ref<ov::GameObject> target) {
  co_await ov::seconds(0.1);
  ov::GameObject* c = coins.get();
  ov::GameObject* t = target.get();
  if (!c || !t) co_return;
  if (auto* p = c->getComponent<ov::ParticleEffect>()) p->play();
  // Once begun, the flight runs on through a pause.
  ov::Tween::move(c, t->position(), 1).ease(ov::Ease::InOutQuad).unscaled().onComplete([this, coins, target] {
    DestroyParticle(coins.get(), target.get());
  });
}

ov::Routine CoinsCollect::playCoinsBlast() {
  // Bursts start at 0, 0.1 and 0.2 s; a shorter list just plays fewer.
  for (std::size_t i = 0; i < 3 && i < coinsBlast.size(); ++i) {
    if (i > 0) co_await ov::seconds(0.1);
    if (ov::ParticleEffect* p = coinsBlast[i].get()) p->play();
  }
}

void CoinsCollect::DestroyParticle(ov::GameObject* coinObject, ov::GameObject* target) {
  if (ov::alive(target)) {
    // A punch still running ends at its rest scale first, so punches in a row never drift.
    ov::Tween::killAll(target, true);
    ov::Tween::punchScale(target, {0.1f, 0.1f, 0.1f}, 0.5f, 1, 1);
  }
  // The flying coins are removed even when the target icon is already gone.
  if (ov::alive(coinObject)) ov::destroy(coinObject);
}

}  // namespace orchava
