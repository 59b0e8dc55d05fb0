#pragma once
// Opening the later shops on the home screen: the unlock panel a tap on a locked shop opens, the
// paid unlock behind its button, and the free unlock of the shop offered after a last level.
// The later shops differ only in their row (ShopUnlockRow, a field of each shop's row).
#include <map>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "game/ShopRow.h"
#include "game/home/HomeSeams.h"
#include "game/shell/SceneRoles.h"
#include "game/shell/tuning/DataHolder.h"

namespace ov {
class Image;
class Text;
}  // namespace ov

namespace orchava {

class UiGamaManager;

// One later shop's unlock.
struct ShopUnlockRow {
  int shop = 0;
  const char* key = "";                 // its unlock key, 0 locked and 1 unlocked
  int DataHolder::*coins = nullptr;     // the price, read from the tuning at use
  int DataHolder::*gems = nullptr;
  const char* panel = "";               // the unlock panel's object
  const char* emoji = "";
  const char* analyticsName = "";       // the shop in the spend events
  // The shop's lock-or-play mark and its object on the map.
  ov::Ref<ov::Image> UiGamaManager::*mapImage = nullptr;
  ov::Ref<ov::GameObject> UiGamaManager::*mapObject = nullptr;
};
// The row of a later shop, from its shop's row; null for the Veg shop and any other number.
inline const ShopUnlockRow* shopUnlockRow(int shop) { return shopField(shop, &ShopRow::unlock); }
// The later shops' rows in shop order.
std::vector<const ShopUnlockRow*> shopUnlockRows();

// The unlock panel of one shop, with its price and reward texts.
struct ShopUnlockPanel {
  ov::Ref<ov::GameObject> panel;
  ov::Ref<ov::Text> reqCoins, reqGems, freeCoins, freeGems;
};

class HomeShopUnlocking : public ov::Component, public ShopUnlocking, public shell::FreeShopUnlock {
 public:
  static constexpr const char* kRewardToast = "Shop reward added successfully!";
  static constexpr const char* kUnlockFailedToast = "The shop could not be unlocked, please try again.. !";
  static constexpr float kRewardPopupSeconds = 10;  // real time
  static constexpr float kToastDelaySeconds = 2;
  static constexpr float kUnlockEffectSeconds = 1.5f;
  static constexpr const char* kUnlockEffect = "UnlockEffect";  // child of a shop's map object

  ov::Ref<UiGamaManager> home;
  // By later shop number.
  std::map<int, ShopUnlockPanel> panels;
  // Shown after a paid unlock, with the reward shared by the four shops.
  ov::Ref<ov::GameObject> ShowUnlockRewardAddedPopup;
  ov::Ref<ov::Text> ShopUnlockRewardCoinsText, ShopUnlockRewardGemsText;

  // --- ShopUnlocking ---
  void showShopUnlockPanel(int shop) override;
  void GoToFreeUnlockingShopPosition() override;
  void UnlockNewShopFreely() override;
  bool isUnlockingNewShop() override;
  void clearUnlockingNewShop() override;
  int freeShopUnlockShopNo() override;
  void ShowNextFreelyUnlockingShop() override;

  // The unlock buttons: pays the shop's price, unlocks it, credits the reward and enters it.
  void unlockShop(int shop);
  void animalShopUnlock() { unlockShop(2); }
  void FruitShopUnlock() { unlockShop(3); }
  void flowerShopUnlock() { unlockShop(4); }
  void grainShopUnlock() { unlockShop(5); }
  void closeShopUnlockPanel(int shop);

  ov::Routine ShowUnlockRewardAdded();
  ov::Routine ShowSuccessPurchaseToast(std::string message);
  ov::Routine PlayUnlockShopAnimation(ov::Ref<ov::GameObject> mapObject, int shop);
  // A shop's last level has been cleared.
  static bool CheckAllLevelCompleted(int currentLevelNo) { return currentLevelNo > 40; }
  // Opens the unlock panel of a randomly drawn locked shop (three draws at most).
  ov::Routine ShowOtherShops();
  // Makes the map's shop buttons untappable.
  void lockAllShops();

 private:
  ShopUnlockPanel* panelOf(int shop);
  void fillPanel(const ShopUnlockRow& row);
  ov::GameObject* mapObjectOf(int shop) const;
  ov::Image* mapImageOf(int shop) const;
};

}  // namespace orchava
