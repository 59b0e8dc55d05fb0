#pragma once
// The player's booster stock, kept for the whole game (not per shop) in the preference store,
// and the boosters armed for the next level.
//
// The persistent `GameController` carries the stock: it derives from BoosterStock, so the
// operations and armed flags are reached as `GameController::instance->ReduceBooster(...)`.
// Code that must not depend on the controller (the level managers) reaches the same object
// through BoosterStock::current().
#include <functional>
#include <string>

#include "engine/ui/Signal.h"
#include "game/persistence/Wallet.h"

namespace orchava {

// Booster kinds; every operation below takes the kind as this integer and acts only on 1 to 3.
struct Boosters {
  enum : int { NONE = 0, FROZEN = 1, EXTRACROP = 2, VIP = 3 };
};

class BoosterStock {
 public:
  // Preference keys: the stock, and the boosters received from free-booster videos.
  // Rewards add to the stock through Wallet::grant, which keeps these keys.
  static constexpr const char* kFrozenBoosterCount = Wallet::kFrozenBoosterCount;
  static constexpr const char* kExtraCropBoosterCount = Wallet::kExtraCropBoosterCount;
  static constexpr const char* kVipBoosterCount = Wallet::kVipBoosterCount;
  static constexpr const char* kFreeFreezeBooster = "FreeFreezeBooster";
  static constexpr const char* kFreeCropBooster = "FreeCropBooster";
  static constexpr const char* kFreeVIPBooster = "FreeVIPBooster";

  BoosterStock();
  virtual ~BoosterStock();
  BoosterStock(const BoosterStock&) = delete;
  BoosterStock& operator=(const BoosterStock&) = delete;

  // The stock of the run: the first one made, until it goes (a second copy never replaces it).
  static BoosterStock* current();

  // Armed on the level target panel for the next level that starts; not kept across launches.
  bool isFrozenBooster = false;
  bool isdoubleCropBooster = false;
  bool isVIPBooster = false;

  // Raised after stock is added (the booster toggles redraw their counts).
  ov::Signal<> BoostersUpdated;

  // First run ("FrozenBoosterCount" absent): 2 of each kind, free-use counters 0, each write
  // saved. Only that first key is tested.
  void InitializeBoosters();
  // A reward with boosters, paid through Wallet::grant with the caller's record in one commit;
  // once kept, the toggles and the farm's count are told (and, for extra-crop boosters, the
  // empty-stock mark of playingShop's loaded level hides).
  Granted grant(const Reward& reward, const std::function<void()>& record = {}, int playingShop = 0);
  // What follows a kept grant or a bought pack of these boosters.
  void granted(const Reward& reward, int playingShop = 0);
  static Reward rewardOf(int kind, int value);
  Granted AddBooster(int kind, int value);
  // No lower bound: the toggles arm a booster only while its stock is above 0.
  void ReduceBooster(int kind, int value);
  int GetBoosterCount(int kind) const;
  // A free-booster video's grant: the free-use counter grows by value, the stock by exactly one.
  Granted AddFreeBooster(int kind, int value);
  int GetFreeBoosterCount(int kind) const;
  // Writes the extra-crop stock into the Veg level manager's farm count text, when there is one.
  void UpdateBooseterCountInFarm();
  int GetInt(const std::string& key) const;

  // The store panel's grants (StorePanel forwards its BuyFrozenBooster, BuyExtraCropBooster and
  // BuyVIPBooster here). playingShop is the stored shop number: the extra-crop grant also hides
  // that shop's empty-stock mark when its level manager is loaded.
  Granted BuyFrozenBooster(int value);
  Granted BuyExtraCropBooster(int value, int playingShop);
  Granted BuyVIPBooster(int value);

  // The stock key, free-use key and armed flag of a kind (null outside 1 to 3).
  static const char* stockKey(int kind);
  static const char* freeKey(int kind);
  bool* armedFlag(int kind);

 private:
  static BoosterStock* current_;
};

}  // namespace orchava
