/*
 * Buffers the unlock rows handed over at scene start and replays them as changes to the scene. The
 * add calls fill paired lists; the matching unlock or initialize call then sends each pair through
 * `apply`, which looks the row's name up in the shop's tables and runs its effects in order. Those
 * effects need `objects` filled and, for hints, `db` with its main level read. A cleared level
 * takes a separate path: `levelCompleted` writes to the database and leaves the scene as it is.
 */
#include "game/home/LaterShopUnlock.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Widgets.h"
#include "game/Game.h"
#include "game/ShopRow.h"
#include "game/farm/FishPond.h"

namespace orchava {

namespace {

using E = UnlockEffect;

}  // namespace

// The Animal and Fruit `Unlock` rows ("Pans" and "Plates" are only in the Animal file).
const UnlockAppliers& sharedUnlockRows() {
  // The effects of a row share its value: "Pans" with count 2 shows pans 0 and 1 and hides locks 0
  // and 1. The 6 on its hint is a main level, not an offset to the count.
  static const UnlockAppliers kRows = {
      {"Table", {{E::HideFirst, "totalNoOfPlaces"}, {E::SetState, "freePlates"}}},
      {"Baskets", {{E::ShowFirst, "totalNoOfBaskets"}}},
      {"Pans", {{E::ShowFirst, "totalPans"}, {E::HideFirst, "pansUnlock"}, {E::Hint, "OmletAndFishFryHelp", 6}}},
      {"Plates", {{E::ShowFirst, "totalPlates"}, {E::HideFirst, "platesUnlock"}, {E::SetState, "Plates"}}},
  };
  return kRows;
}

namespace {

// A shop's tables, from its row; any other number gives the Grain tables.
const LaterShopUnlockTables& tablesOf(int shop) {
  return *shopField(shop, &ShopRow::unlockTables, ShopRows::of(kGrainShop).unlockTables);
}

// Picks which of the three applier maps `apply` searches, so one row name can have different
// effects as a table, an unlock or a machine.
enum Kind { kTable, kUnlock, kMachine };

// Its own active flag is on (a hidden parent may still hide it).
bool switchedOn(ov::GameObject* go) { return go && go->activeSelf(); }

}  // namespace

// Returns a reference in both cases, hence the static empty list: a temporary would dangle in the
// caller's loop.
const std::vector<ScheduleWrite>& scheduleOf(int shopNumber, int level) {
  static const std::vector<ScheduleWrite> kNone;
  const UnlockWrites& s = tablesOf(shopNumber).schedule;
  auto it = s.find(level);
  return it == s.end() ? kNone : it->second;
}

LaterShopUnlock::LaterShopUnlock(int shopNumber) : shop_(shopNumber), tables_(&tablesOf(shopNumber)) {}

void LaterShopUnlock::addTableItem(const std::string& name, int state) {
  tableItems.push_back(name);
  tableItemsState.push_back(state);
}

// The lists are public and could differ in length, so the loop stops at the shorter one. Rows are
// not cleared afterwards; a second call replays them.
void LaterShopUnlock::unlockTable() {
  for (std::size_t i = 0; i < tableItems.size() && i < tableItemsState.size(); ++i)
    assaignTableValues(tableItems[i], tableItemsState[i]);
}

void LaterShopUnlock::addUnlockRow(const std::string& name, int count) {
  itemName.push_back(name);
  noOfUnlocked.push_back(count);
}

void LaterShopUnlock::initializeUnlockValues() {
  for (std::size_t i = 0; i < itemName.size() && i < noOfUnlocked.size(); ++i)
    assaignUnlockValues(itemName[i], noOfUnlocked[i]);
}

void LaterShopUnlock::addMachineRow(const std::string& name, int status) {
  machineName.push_back(name);
  machineStatus.push_back(status);
}

void LaterShopUnlock::initializeMachineValues() {
  for (std::size_t i = 0; i < machineName.size() && i < machineStatus.size(); ++i)
    assaignMachineValues(machineName[i], machineStatus[i]);
}

void LaterShopUnlock::assaignTableValues(const std::string& name, int status) { apply(name, status, kTable); }
void LaterShopUnlock::assaignUnlockValues(const std::string& name, int count) { apply(name, count, kUnlock); }
void LaterShopUnlock::assaignMachineValues(const std::string& name, int status) { apply(name, status, kMachine); }

void LaterShopUnlock::apply(const std::string& name, int value, int kind) {
  const UnlockAppliers& appliers = kind == kTable ? tables_->table : kind == kUnlock ? tables_->unlock : tables_->machine;
  auto it = appliers.find(name);
  if (it == appliers.end()) return;
  for (const E& e : it->second) {
    // States and hints are handled before the group lookup because `states` has its own keys:
    // "freePlates" needs no entry in `objects`. The value is stored unclamped.
    if (e.op == E::SetState) {
      states[e.group] = value + e.plus;
      continue;
    }
    if (e.op == E::Hint) {
      showHint(e.group, e.plus);
      continue;
    }
    // Skipping empty groups also keeps the code below valid: `front()` needs an element, and `size
    // - 1` must not drop below 0 as the clamp's upper bound.
    auto g = objects.find(e.group);
    if (g == objects.end() || g->second.empty()) continue;
    std::vector<ov::Ref<ov::GameObject>>& group = g->second;
    const int size = int(group.size());
    // A stored state or count the scene has no objects for opens what there is.
    auto clamped = [&](int n, int most) {
      // With three objects, a count of 5 becomes 3 and a count of -1 becomes 0, each with a
      // warning.
      int c = std::clamp(n, 0, most);
      if (c != n)
        ov::Debug::logWarning(ov::cat("The ", name, " value ", value, " is outside the scene's ", e.group, " (",
                                      size, "); ", c, " is used"));
      return c;
    };
    switch (e.op) {
      case E::ShowFirst:
      case E::ShowBaskets: {
        // Objects from n onwards are not touched, so they keep the state the scene gave them. A
        // value of 2 with plus 1 shows objects 0 to 2.
        int n = clamped(value + e.plus, size);
        for (int i = 0; i < n; ++i) {
          ov::GameObject* go = group[std::size_t(i)].get();
          setShown(go, true);
          if (e.op != E::ShowBaskets || !go) continue;
          if (auto* b = go->getComponent<ov::Button>()) b->interactable = true;
          if (!go->children().empty()) setShown(go->children().front().get(), true);
        }
        break;
      }
      case E::HideFirst: {
        int n = clamped(value + e.plus, size);
        for (int i = 0; i < n; ++i) setShown(group[std::size_t(i)].get(), false);
        break;
      }
      // Hiding comes before the fall-through so that state 0 ends with variant 0 visible; the
      // reverse order would leave it hidden.
      case E::SwapVariant: setShown(group.front().get(), false); [[fallthrough]];
      // The value is an index here, so the limit is `size - 1`: state 4 in a group of three shows
      // variant 2. `plus` is not applied.
      case E::ShowVariant: setShown(group[std::size_t(clamped(value, size - 1))].get(), true); break;
      case E::Show: setShown(group.front().get(), true); break;
      default: break;
    }
  }
}

ov::GameObject* LaterShopUnlock::first(const std::string& group) const {
  auto g = objects.find(group);
  return g == objects.end() || g->second.empty() ? nullptr : g->second.front().get();
}

std::string LaterShopUnlock::hintKey(const std::string& hint) const { return hint + tables_->hintSuffix; }

// The main level must match exactly; a hint for level 6 is not considered at 5 or 7.
void LaterShopUnlock::showHint(const std::string& hint, int atMainLevel) {
  LaterShopDBMS* d = db.get();
  if (!d || d->mainLevel != atMainLevel) return;
  ov::GameObject* go = first(hint);
  const std::string key = hintKey(hint);
  if (tables_->hints == HintStyle::OncePerInstall) {
    if (ov::Prefs::getInt(key) != 0) return;
    // Written in the same pass that shows the hint, so the next load returns at the check above.
    ov::Prefs::setInt(key, 1);
    if (!switchedOn(go)) setShown(go, true);
    return;
  }
  // The preference is only read here. `SetTapHintShownStatus` sets it, which ends the hint's
  // returns.
  setShown(go, !switchedOn(go) && ov::Prefs::getInt(key) == 0);
}

void LaterShopUnlock::SetTapHintShownStatus(ov::GameObject* tappedObj) {
  // Needed for the comparison below too: `first` gives null for a group the scene lacks, which
  // would match a null object.
  if (!tappedObj) return;
  for (const std::string& hint : tables_->tapHints) {
    if (first(hint) != tappedObj) continue;
    setShown(tappedObj, false);
    ov::Prefs::setInt(hintKey(hint), 1);
    return;
  }
}

void LaterShopUnlock::levelCompleted(int level) {
  LaterShopDBMS* d = db.get();
  if (!d) return;
  // Nothing here checks that this is the level's first clear; that is up to the caller.
  for (const ScheduleWrite& w : scheduleOf(shop_, level)) {
    switch (w.kind) {
      case ScheduleWrite::Open: d->unlokItem(w.name); break;
      case ScheduleWrite::State: d->setItemDefalutValue(w.name, w.value); break;
      case ScheduleWrite::Count: d->unlockBasket(w.name, w.value); break;
      case ScheduleWrite::Plot: d->unlockPlot(w.name, 0, 1); break;
    }
  }
}

AnimalUnlock::AnimalUnlock() : LaterShopUnlock(kAnimalShop) {}

void AnimalUnlock::initializeMachineValues() {
  // The base call must come first, since replaying the rows can set the "Fish" state read next.
  // `find` avoids creating a 0 entry that would reach the pond when no row set it.
  LaterShopUnlock::initializeMachineValues();
  auto fish = states.find("Fish");
  if (FishPond* pond = fishPond.get(); pond && fish != states.end()) pond->setFishPondStatus(fish->second);
}
FruitUnlock::FruitUnlock() : LaterShopUnlock(kFruitShop) {}
FlowerUnlock::FlowerUnlock() : LaterShopUnlock(kFlowerShop) {}
GrainUnlock::GrainUnlock() : LaterShopUnlock(kGrainShop) {}

}  // namespace orchava
