/*
 * Keeps the booster counts in preferences, two for each kind: the stock and the free count. Three
 * lookups turn a kind into its stock key, free key or armed flag and give null for an unknown
 * kind, which the counting methods take as nothing to do or as zero. Additions announce themselves
 * through BoostersUpdated, and extra-crop additions also refresh the count shown in the Veg farm.
 */
#include "game/meta/BoosterStock.h"

#include "engine/storage/Prefs.h"
#include "game/shell/SceneRoles.h"

namespace orchava {

using ov::Prefs;

BoosterStock* BoosterStock::current_ = nullptr;

BoosterStock::BoosterStock() {
  // The first instance becomes the current one; another made while it lives neither replaces it
  // nor clears it when destroyed.
  if (!current_) current_ = this;
}

BoosterStock::~BoosterStock() {
  if (current_ == this) current_ = nullptr;
}

BoosterStock* BoosterStock::current() { return current_; }

const char* BoosterStock::stockKey(int kind) {
  switch (kind) {
    case Boosters::FROZEN: return kFrozenBoosterCount;
    case Boosters::EXTRACROP: return kExtraCropBoosterCount;
    case Boosters::VIP: return kVipBoosterCount;
    default: return nullptr;
  }
}

const char* BoosterStock::freeKey(int kind) {
  switch (kind) {
    case Boosters::FROZEN: return kFreeFreezeBooster;
    case Boosters::EXTRACROP: return kFreeCropBooster;
    case Boosters::VIP: return kFreeVIPBooster;
    default: return nullptr;
  }
}

bool* BoosterStock::armedFlag(int kind) {
  switch (kind) {
    case Boosters::FROZEN: return &isFrozenBooster;
    case Boosters::EXTRACROP: return &isdoubleCropBooster;
    case Boosters::VIP: return &isVIPBooster;
    default: return nullptr;
  }
}

void BoosterStock::InitializeBoosters() {
  // The frozen count's key stands for the whole set: once it exists no count is reset, even one
  // that has fallen to 0.
  if (Prefs::hasKey(kFrozenBoosterCount)) return;
  for (const char* key : {kFrozenBoosterCount, kExtraCropBoosterCount, kVipBoosterCount}) {
    Prefs::setInt(key, 2);
    Prefs::save();
  }
  for (const char* key : {kFreeFreezeBooster, kFreeCropBooster, kFreeVIPBooster}) {
    Prefs::setInt(key, 0);
    Prefs::save();
  }
}

void BoosterStock::AddBooster(int kind, int value) {
  const char* key = stockKey(kind);
  if (!key) return;
  Prefs::setInt(key, Prefs::getInt(key) + value);
  BoostersUpdated.invoke();
  if (kind == Boosters::EXTRACROP) UpdateBooseterCountInFarm();
}

void BoosterStock::ReduceBooster(int kind, int value) {
  const char* key = stockKey(kind);
  if (!key) return;
  // The flag lookup knows the same three kinds as the key lookup, so past the check above its
  // pointer is not null.
  Prefs::setInt(key, Prefs::getInt(key) - value);
  *armedFlag(kind) = false;
}

int BoosterStock::GetBoosterCount(int kind) const {
  const char* key = stockKey(kind);
  return key ? Prefs::getInt(key) : 0;
}

void BoosterStock::AddFreeBooster(int kind, int value) {
  const char* key = freeKey(kind);
  if (!key) return;
  Prefs::setInt(key, Prefs::getInt(key) + value);
  *armedFlag(kind) = false;
  AddBooster(kind, 1);
}

int BoosterStock::GetFreeBoosterCount(int kind) const {
  const char* key = freeKey(kind);
  return key ? Prefs::getInt(key) : 0;
}

void BoosterStock::UpdateBooseterCountInFarm() {
  constexpr int kVegShop = 1;
  if (std::optional<shell::LevelView> veg = shell::levelOf(kVegShop))
    veg->control->showExtraCropBoosterCount(GetBoosterCount(Boosters::EXTRACROP));
}

int BoosterStock::GetInt(const std::string& key) const { return Prefs::getInt(key); }

void BoosterStock::BuyFrozenBooster(int value) { AddBooster(Boosters::FROZEN, value); }

// The empty mark is hidden in the level of the shop given here, while the count refresh goes to
// the Veg shop.
void BoosterStock::BuyExtraCropBooster(int value, int playingShop) {
  AddBooster(Boosters::EXTRACROP, value);
  if (std::optional<shell::LevelView> level = shell::levelOf(playingShop)) level->control->hideExtraCropBoosterEmptyMark();
}

void BoosterStock::BuyVIPBooster(int value) { AddBooster(Boosters::VIP, value); }

}  // namespace orchava
