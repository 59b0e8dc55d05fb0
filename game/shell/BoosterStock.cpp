/*
 * Keeps the counts of three booster kinds in the preference store and their armed flags in memory.
 * Stock added during play goes through grant, which hands the reward to Wallet and, only on
 * Granted::Yes, calls granted to raise BoostersUpdated and refresh what the farm shows.
 * ReduceBooster writes the store directly and raises no signal. The key and flag lookups share one
 * set of kinds and give null for others, so callers test the key first.
 */
#include "game/shell/BoosterStock.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/storage/Prefs.h"
#include "game/shell/SceneRoles.h"

namespace orchava {

using ov::Prefs;

BoosterStock* BoosterStock::current_ = nullptr;

BoosterStock::BoosterStock() {
  if (!current_) current_ = this;
}

BoosterStock::~BoosterStock() {
  // A copy that never registered fails this test, so its end leaves the registered stock in place.
  // Once the registered one goes, current() stays null until another is constructed.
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
  if (Prefs::hasKey(kFrozenBoosterCount)) return;
  // One commit: a stop after the first key would leave the other kinds at none for good, as
  // only that key is tested.
  ov::PrefStore& prefs = ov::engine().prefs();
  prefs.beginBatch();
  for (const char* key : {kFrozenBoosterCount, kExtraCropBoosterCount, kVipBoosterCount}) Prefs::setInt(key, 2);
  for (const char* key : {kFreeFreezeBooster, kFreeCropBooster, kFreeVIPBooster}) Prefs::setInt(key, 0);
  if (!prefs.commitBatch()) ov::Debug::logWarning("The first boosters could not be saved; they are given at the next start");
  Prefs::save();
}

Reward BoosterStock::rewardOf(int kind, int value) {
  // Only the field of the given kind is set: kind 2 with value 5 gives extraCrop 5. An unknown
  // kind sets none.
  Reward r;
  if (kind == Boosters::FROZEN) r.frozen = value;
  else if (kind == Boosters::EXTRACROP) r.extraCrop = value;
  else if (kind == Boosters::VIP) r.vip = value;
  return r;
}

Granted BoosterStock::grant(const Reward& reward, const std::function<void()>& record, int playingShop) {
  Granted g = Wallet(nullptr).grant(reward, record);
  if (g == Granted::Yes) granted(reward, playingShop);
  return g;
}

void BoosterStock::granted(const Reward& reward, int playingShop) {
  BoostersUpdated.invoke();
  // The farm count and the empty-stock mark concern extra-crop boosters alone, so other rewards
  // end after the signal.
  if (!reward.extraCrop) return;
  UpdateBooseterCountInFarm();
  if (playingShop)
    if (std::optional<shell::LevelView> level = shell::levelOf(playingShop)) level->control->hideExtraCropBoosterEmptyMark();
}

Granted BoosterStock::AddBooster(int kind, int value) {
  // Tested here because rewardOf would turn an unknown kind into a reward without boosters instead
  // of refusing it.
  if (!stockKey(kind)) return Granted::Refused;
  return grant(rewardOf(kind, value));
}

void BoosterStock::ReduceBooster(int kind, int value) {
  const char* key = stockKey(kind);
  // armedFlag knows the same kinds as stockKey, so past this test its pointer is not null.
  if (!key) return;
  Prefs::setInt(key, Prefs::getInt(key) - value);
  *armedFlag(kind) = false;
}

int BoosterStock::GetBoosterCount(int kind) const {
  const char* key = stockKey(kind);
  return key ? Prefs::getInt(key) : 0;
}

Granted BoosterStock::AddFreeBooster(int kind, int value) {
  const char* key = freeKey(kind);
  if (!key) return Granted::Refused;
  // The counter is written as the grant's record, so it is kept together with the stock. With
  // value 3, the counter grows by 3 and the stock by 1.
  Granted g = grant(rewardOf(kind, 1), [&] { Prefs::setInt(key, Prefs::getInt(key) + value); });
  // A grant that was not kept leaves the booster armed as it was.
  if (g == Granted::Yes) *armedFlag(kind) = false;
  return g;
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

Granted BoosterStock::BuyFrozenBooster(int value) { return AddBooster(Boosters::FROZEN, value); }

Granted BoosterStock::BuyExtraCropBooster(int value, int playingShop) {
  // Calls grant directly, with an empty record, because AddBooster has no way to pass playingShop
  // on.
  return grant(rewardOf(Boosters::EXTRACROP, value), {}, playingShop);
}

Granted BoosterStock::BuyVIPBooster(int value) { return AddBooster(Boosters::VIP, value); }

}  // namespace orchava
