/*
 * Runs the farm view's hints and popups, mostly as routines that wait first and look at the state
 * afterwards, since a popup may open or a field be unlocked during the wait. The idle hint and the
 * unlock popup each keep a routine handle, so a new start replaces the pending one. Searches for a
 * locked field walk FieldPlacing's list in order and stop at the first match.
 */
#include "game/farm/VegFarmManager.h"

#include <climits>
#include <iterator>

#include "engine/core/Log.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Text.h"
#include "game/farm/FarmShared.h"
#include "game/farm/FarmingLand.h"
#include "game/farm/FieldPlacing.h"
#include "game/level/LevelManagerCore.h"
#include "game/level/ShopContext.h"
#include "game/level/ViewSwitch.h"
#include "game/level/veg/Gamemanager.h"
#include "game/level/veg/VegParts.h"
#include "game/level/veg/VegTutorial.h"
#include "game/shell/FingerTouch.h"
#include "game/stations/veg/ProductPlacing.h"

namespace orchava {

void VegFarmManager::deactivateCurrentPopUp() {
  ov::Debug::log(ov::cat("deactivateCurrentPopUp +++ ", ov::Prefs::getInt(farm::kSeedingHelpCompleted)));
  if (!farm::done(farm::kSeedingHelpCompleted) || !farm::done(farm::kCropHelpCompleted)) return;
  Gamemanager* m = farm::vegManager(this);
  ov::GameObject* current = m ? m->currentPopUp.get() : nullptr;
  if (!ov::shown(current)) return;
  if (FingerTouch* t = ShopContext::touchOf(this)) t->isAnyPopupOnFarmCanvas = true;
  current->setActive(false);
}

void VegFarmManager::StartFarmIdleTimeChecker() {
  ov::Debug::log("StartFarmIdleTimeChecker");
  // Stopping the pending run restarts the wait: calls at 0.0 s and 0.2 s lead to one check at 0.5
  // s, not two checks.
  if (farmIdleTimeCheckerCoroutine.running()) stopRoutine(farmIdleTimeCheckerCoroutine);
  farmIdleTimeCheckerCoroutine = startRoutine(FarmIdleTimeCheckThenShowFieldNextTask());
}

ov::Routine VegFarmManager::FarmIdleTimeCheckThenShowFieldNextTask() {
  co_await ov::seconds(0.3);
  // Everything is read after the wait, so a seeding or sickle popup opened within the 0.3 s still
  // suppresses the hint.
  FieldPlacing* placing = farm::placing(this);
  if (placing && farm::done(farm::kCropHelpCompleted) && farm::done(farm::kSeedingHelpCompleted) &&
      !ov::shown(sickelPopUp.get()) && !ov::shown(seedingPopUp.get()))
    placing->ShowFieldNextTask();
}

void VegFarmManager::ShowFarmStatusTipMsg(const std::string& msg) {
  // Level 5 still shows the tip; from level 6 on the panel is hidden whatever the message is.
  if (farm::vegMainLevel(this) > 5) {
    hideFarmTipPanel();
    return;
  }
  if (ov::Text* t = FarmStatusTipMsg.get()) {
    t->setTerm(msg);
    // An empty strip would read as a broken bar.
    if (ov::GameObject* panel = t->gameObject()->parent()) panel->setActive(!msg.empty());
  }
}

void VegFarmManager::hideFarmTipPanel() {
  if (ov::Text* t = FarmStatusTipMsg.get())
    if (ov::GameObject* panel = t->gameObject()->parent()) panel->setActive(false);
}

void VegFarmManager::ShowLeastCountHavingItem() {
  const VegParts& parts = vegParts(this);
  const ProductPlacing* hub = parts.hub.get();
  // The tomato tray acts as the switch for the whole hint: while it is hidden, no basket is
  // compared and no hint changes.
  if (!hub || !ov::shown(hub->tomatoStorageTray.get())) return;
  // Index into kSeedOrder. The comparison below is strict, so a tie keeps the earlier crop: counts
  // of 4, 2 and 2 for Tomato, Potato and Corn give 1, Potato. If no basket qualifies it stays 0.
  std::size_t least = 0;
  int lowest = INT_MAX;
  for (std::size_t i = 0; i < std::size(kSeedOrder); ++i) {
    const Basket* b = hub->basket(kSeedOrder[i]);
    // Without this a crop whose tray is hidden could win with a count of 0.
    if (!b || !ov::shown(b->tray.get())) continue;
    if (b->count < lowest) {
      lowest = b->count;
      least = i;
    }
  }
  const VegTutorial* tutorial = parts.unlock.get();
  if (!tutorial) return;
  for (const auto& popup : tutorial->totalSeedsPopups) {
    ov::GameObject* p = popup.get();
    if (!ov::shown(p)) continue;
    // Seed icons in basket order; the popup's own background has no hint.
    std::size_t seed = 0;
    // The counter moves only on children that have a Hint, which keeps it in step with kSeedOrder.
    // With least at 2 and the children background, Tomato, Potato, Corn, the hints are set off,
    // off, on. Setting the others off also clears an earlier hint.
    for (std::size_t i = 0; i < p->childCount(); ++i)
      if (ov::GameObject* hint = p->child(i)->findDeep("Hint")) hint->setActive(seed++ == least);
    // Only the first shown popup gets its hints set.
    return;
  }
}

void VegFarmManager::startUnlockLandPopup() {
  if (unlockLandPopupCoroutine.running()) stopRoutine(unlockLandPopupCoroutine);
  unlockLandPopupCoroutine = startRoutine(ShowUnlockLandPopup());
}

bool VegFarmManager::cancelUnlockLandPopup() {
  if (!unlockLandPopupCoroutine.running()) return false;
  stopRoutine(unlockLandPopupCoroutine);
  return true;
}

ov::Routine VegFarmManager::ShowUnlockLandHandIndicator() {
  co_await ov::seconds(2);
  FieldPlacing* placing = farm::placing(this);
  // The flag is tested after the wait, so of two overlapping runs the second finds the first one's
  // hand and leaves.
  if (ov::shown(sickelPopUp.get()) || ov::shown(seedingPopUp.get()) || isShowingUnlockLandHandIndicator || !placing)
    co_return;
  for (auto& f : placing->allFieldObjects) {
    FarmingLand* land = FieldPlacing::landOf(f);
    // Entries without a land, those tagged kFieldTag and those already unlocked are all passed
    // over.
    if (!land || f->tag == FarmingLand::kFieldTag || land->isUnlocked) continue;
    ov::setShown(land->UnlockLandHandIndicator, true);
    isShowingUnlockLandHandIndicator = true;
    startRoutine(AutoHideUnlockLandHandIndicator(land->UnlockLandHandIndicator));
    co_return;
  }
}

ov::Routine VegFarmManager::AutoHideUnlockLandHandIndicator(ov::Ref<ov::GameObject> hand) {
  co_await ov::seconds(4);
  ov::setShown(hand, false);
  // Until this point, 4 s after the hand appeared, another ShowUnlockLandHandIndicator ends
  // without showing one.
  isShowingUnlockLandHandIndicator = false;
}

ov::Routine VegFarmManager::AutoCloseFarmTimerHelp(ov::Ref<ov::GameObject> object) {
  co_await ov::seconds(3);
  ov::setShown(object, false);
}

ov::Routine VegFarmManager::ShowUnlockLandPopup() {
  co_await ov::seconds(0.8);
  FieldPlacing* placing = farm::placing(this);
  if (!placing) co_return;
  // A popup that pauses the level over a hidden farm, or over the level's end, would hold the
  // level with nothing on screen to close it.
  ShopContext* ctx = ShopContext::of(this);
  // The manager may be null; then only the farm's visibility decides whether the popup opens.
  LevelManagerCore* m = ctx ? ctx->manager.get() : nullptr;
  if (!ctx || !ctx->isFarmShown() || (m && (m->isGameOver || m->isGamePaused))) {
    // The view switch is reached through the context, so without a context the request simply ends
    // here.
    if (ViewSwitch* v = ctx ? ctx->managerPart<ViewSwitch>() : nullptr) v->offerUnlockLandPopupAgain();
    co_return;
  }
  for (auto& f : placing->allFieldObjects) {
    ov::GameObject* g = f.get();
    FarmingLand* land = g ? g->getComponent<FarmingLand>() : nullptr;
    // Only the first locked field is offered. When every field is unlocked the loop runs out and
    // nothing opens.
    if (land && g->tag != FarmingLand::kFieldTag && !land->isUnlocked) {
      land->ShowUnlockLandPopup();
      co_return;
    }
  }
}

}  // namespace orchava
