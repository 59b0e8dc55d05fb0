#pragma once
// The home screen's upgrade screen of one shop: a button per item row with its state dots, the
// information area (the lock level, "Is fully Updated" or the next step's title, picture and
// cost) and the purchase button. The five shops' screens are this one class over their shop's
// rows (UpgradeModel.h); on these screens an item row's gems cost ten times the row's.
//
// The rows are read again from the shop's file every time the screen is shown, and a purchase
// reads the item's state once more inside its unit: a step bought meanwhile in the kitchen
// panel shows here and is never sold twice. The charge and the step are one unit
// (Wallet::purchase), so the player pays once and only for what is stored.
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/render/Sprite.h"
#include "game/upgrades/UpgradeModel.h"

namespace ov {
class Image;
class Text;
}  // namespace ov

namespace orchava {

class ConnectDBBase;
class UiDatabase;

// Children of an item button, which the screen reads by index.
namespace shop_update_button {
constexpr std::size_t kDots = 1, kValues = 2, kFull = 3;
constexpr std::size_t kValueStatus = 0, kValueState = 1, kValueUnlock = 2;
}  // namespace shop_update_button

class ShopUpdate : public ov::Component {
 public:
  explicit ShopUpdate(int shopNumber = 1) : shop_(shopNumber) {}
  int shopNumber() const { return shop_; }

  // The toast of the Veg table places before main level 3.
  static constexpr const char* kPlatesToast = "Updrade available from level 3";

  // --- scene references ---
  ov::Ref<ConnectDBBase> db;   // the home screen's connection to this shop's file
  ov::Ref<UiDatabase> db1;     // the wallet view (the Veg view), which keeps the Veg copy
  ov::SpriteRef buttonDisableSprite, buttonSelectDisableSprite, buttonActiveSprite, buttonSelectActiveSprite,
      dotFillSprite, dotEmptySprite;
  ov::Ref<ov::GameObject> farmFx, displayImage, unlockedPanel, lockedPanel, titleObject;
  ov::Ref<ov::Text> informationTitleText, unlocksLevelText, coinsUpdateText, gemsUpdateText;
  ov::Ref<ov::Image> newUpdateImage;
  std::vector<ov::Ref<ov::GameObject>> allButtons;
  // The cola machine's (Veg) or the bouquet maker's (Flower) button, outside allButtons.
  ov::Ref<ov::GameObject> extraButton;

  // --- run-time state ---
  ov::Ref<ov::GameObject> prevButton;
  int prevButtonStatus = 2;
  std::string currentButtonID;
  int reqCoins = 0, reqGems = 0;
  int mainLevel = 0;
  // Set by the package manager when the shop's package changed: the next showing selects again.
  bool isAssetBundleChannged = false;

  void onEnable() override;

  // Reads the rows and the main level and gives every button its values, dots and look.
  void initializeAllButtons();
  // The selection: `info` is the chosen button's value holder.
  void ButtonClick(ov::GameObject* info);
  void FirstButtonClick();
  void displayInformation(int status, int unlokNo, const std::string& buttonName, int state);
  void assaignCoinsAndGemsValues(const std::string& buttonId, int state);
  void assaignInformation(const std::string& butonId, int state);
  // Gems first; one popup.
  bool checkCoinsAndGemsHaving();
  // The purchase button.
  void updateItem();
  static void fillTheDots(ov::GameObject* button, int state, const ov::SpriteRef& fill, const ov::SpriteRef& empty);

 private:
  const upgrades::ShopUpgradeSpec& row() const { return *upgrades::shopSpec(shop_); }
  void assaignButtonValues(ov::GameObject* button, int status, int state, int unlock);
  void setLook(ov::GameObject* button, int status, bool selected);
  // The button's own picture: the item at its state.
  void showFace(ov::GameObject* button, int state);
  ov::SpriteRef sprite(const std::string& name) const;
  ov::GameObject* selectedInfo() const;
  int shop_;
  bool loopsStarted_ = false;
};

// The later shops' screens: the same screen over their own rows.
class AnimalShopUpdate : public ShopUpdate {
 public:
  AnimalShopUpdate() : ShopUpdate(2) {}
};
class FruitShopUpdate : public ShopUpdate {
 public:
  FruitShopUpdate() : ShopUpdate(3) {}
};
class FlowerShopUpdate : public ShopUpdate {
 public:
  FlowerShopUpdate() : ShopUpdate(4) {}
};
class GrainShopUpdate : public ShopUpdate {
 public:
  GrainShopUpdate() : ShopUpdate(5) {}
};

}  // namespace orchava
