#pragma once
// The free shop offered after the first clear of a shop's last level: the first still-locked
// shop of the tuning list ShopUnlockOrder, shown on the shared free-unlock panel and unlocked
// for nothing by the home screen.
//
// The offered shop is kept in the preferences beside "FreeShopIsReadyToUnlockNow", so an offer
// made before a restart is still the one a tap on that shop finds.
#include <string>

#include "engine/core/Object.h"
#include "game/shell/Persistent.h"

namespace ov {
class Image;
class Text;
}  // namespace ov

namespace orchava {

// The later shops' unlock keys ("AnimalShop" .. "GrainShop") by shop number 2..5; null for any
// other number.
const char* shopUnlockKey(int shop);
// The shop an unlock-order entry names (2..5); 0 for any other text.
int shopOfUnlockKey(const std::string& key);
// A later shop's unlock key holds a value other than 0.
bool isShopUnlocked(int shop);
// The first shop of ShopUnlockOrder whose key is 0; 0 when none is.
int firstLockedShopInUnlockOrder();

class FreeShopOffers : public Persistent<FreeShopOffers> {
 public:
  static constexpr const char* kReadyKey = "FreeShopIsReadyToUnlockNow";
  static constexpr const char* kShopKey = "FreeShopUnlockShopNo";

  ov::Ref<ov::GameObject> FreeShopUnlockPanel;
  ov::Ref<ov::Text> FreeShopUnlockTitle;
  ov::Ref<ov::Image> FreeShopUnlockShopImage;
  // Accepted: the home screen is to finish the unlock (in memory only).
  bool isUnlockingNewShop = false;

  void awake() override;

  // The four later shops' keys all hold 1.
  static bool IsAllShopsUnlocked();
  // The shop a pending offer names (2..5); 0 with no pending offer or a kept number outside 2..5.
  static int FreeShopUnlockShopNo();
  // Offers the first locked shop of the unlock order; nothing when every listed shop is open.
  void ShowNextFreelyUnlockingShop();
  // The panel's unlock button: on a level's end panel it leaves through that panel's Next, and
  // the home screen finishes the unlock on the return; on the home screen it finishes at once.
  void UnlockFreeShop();
  void CloseFreeShopUnlockPanel();
  // The home screen has unlocked the offered shop.
  static void offerCompleted();
};

}  // namespace orchava
