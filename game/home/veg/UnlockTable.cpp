/*
 * Turns stored unlock counts into what the shop shows, and cleared levels into new unlocks. Names
 * and counts are parallel lists matched by index; each pair switches on baskets or opens table
 * places from index 0 up to the count. In the other direction, the first clear of a level sends
 * its reward to the database, which does not itself change the scene here.
 */
#include "game/home/veg/UnlockTable.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "game/level/veg/VegParts.h"
#include "game/persistence/DatabaseManagement.h"
#include "game/stations/veg/ProductPlacing.h"

namespace orchava {

void UnlockTable::unlockAllitems() {
  for (std::size_t i = 0; i < unlockItemName.size() && i < unlockItemStatus.size(); ++i)
    UnlockItemsBydatabase(unlockItemName[i], unlockItemStatus[i]);
}

namespace {

void show(const std::vector<ov::Ref<ov::GameObject>>& list, std::size_t i, bool on) {
  if (i < list.size())
    if (ov::GameObject* go = list[i].get()) go->setActive(on);
}

bool switchedOn(const std::vector<ov::Ref<ov::GameObject>>& list, std::size_t i) {
  ov::GameObject* go = i < list.size() ? list[i].get() : nullptr;
  return go && go->activeSelf();
}

// Opening a place writes false to its flag in the hub; without a hub or that index, nothing
// happens.
void markPlateFree(const ov::Component* in, std::size_t i) {
  ProductPlacing* hub = vegParts(in).hub.get();
  if (hub && i < hub->noOfFreePlacePositions.size()) hub->noOfFreePlacePositions[i] = false;
}

// A stored count the scene has no objects for (a damaged database) opens what there is.
std::size_t clampedCount(int no, std::size_t available, const char* what) {
  // Negatives must go before the cast below, which would turn -1 into a huge unsigned count.
  if (no <= 0) return 0;
  if (std::size_t(no) > available) {
    ov::Debug::logWarning(ov::cat("Unlock count ", no, " for ", what, " is more than the shop has (", available, ")"));
    return available;
  }
  return std::size_t(no);
}

}  // namespace

void UnlockTable::UnlockItemsBydatabase(const std::string& id, int no) {
  if (id == "Baskets") {
    std::size_t n = clampedCount(no, allBaskets.size(), "Baskets");
    for (std::size_t k = 0; k < n; ++k) {
      show(allBaskets, k, true);
      show(totalSeedsPopups, k, false);
      // Only the last opened basket keeps its popup: with n = 3, popups 0 and 1 end hidden and 2
      // shown.
      show(totalSeedsPopups, n - 1, true);
    }
  } else if (id == "Table") {
    std::size_t n = clampedCount(no, allTablePlaces.size(), "Table");
    for (std::size_t k = 0; k < n; ++k) {
      if (ov::GameObject* place = allTablePlaces[k].get())
        if (auto* img = place->getComponent<ov::Image>()) img->sprite = unlokTableImage;
      show(allLockImages, k, false);
      markPlateFree(this, k);
    }
  }
}

void UnlockTable::instantUnlockTable(int no) {
  std::size_t n = clampedCount(no, allLockImages.size(), "Table");
  for (std::size_t k = 0; k < n; ++k) {
    // A place whose lock is already off is skipped, so its hub flag is not reset during play.
    if (!switchedOn(allLockImages, k)) continue;
    show(allLockImages, k, false);
    markPlateFree(this, k);
  }
}

void UnlockTable::levelCompleted(int currentLevel) {
  DatabaseManagement* d = db.get();
  if (!d) return;
  switch (currentLevel) {
    case 1: d->updateUnlockMachine("JMachine"); break;
    case 4: d->updateUnlockMachine("FMachine"); break;
    case 7: d->updateUnlockMachine("CPMachine"); break;
    case 9: d->updateUnlockMachine("CMachine"); break;
    case 3:
    case 6:
    case 11:
    case 14:
    case 17: d->updateUnlockTable("Baskets", currentUnlockValue("Baskets") + 1); break;
    default: break;
  }
}

// Replays earn nothing, since the level must equal mainLevel; call this before mainLevel advances,
// or the reward is lost.
bool UnlockTable::firstClear(int playedLevel) {
  const DatabaseManagement* d = db.get();
  if (!d || playedLevel != d->mainLevel) return false;
  levelCompleted(playedLevel);
  return true;
}

int UnlockTable::currentUnlockValue(const std::string& id) const {
  // A name without a matching status counts as 0, as does an unknown name.
  for (std::size_t i = 0; i < unlockItemName.size(); ++i)
    if (unlockItemName[i] == id) return i < unlockItemStatus.size() ? unlockItemStatus[i] : 0;
  return 0;
}

}  // namespace orchava
