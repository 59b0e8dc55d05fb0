#pragma once
// The kitchen upgrade panel: one panel for whichever shop is played (the stored shop number). It
// lists that shop's items with their states, costs and locks, marks an affordable one as
// recommended, shows an item's details and buys its next step. Every build opens its own
// connection to the playing shop's writable file and reads the main level and the item rows
// afresh; nothing is kept between builds but the marks on the entries.
//
// A purchase is one unit: the wallet's spend (and the Veg file's copy of it) and every row of
// the step are stored together or not at all (Wallet::purchase), after the item's state is read
// again inside it.
#include <array>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/render/Sprite.h"
#include "game/persistence/ConnectDB.h"
#include "game/shell/Persistent.h"
#include "game/shell/SceneRoles.h"
#include "game/upgrades/UpgradeModel.h"

namespace ov {
class Image;
class Text;
}  // namespace ov

namespace orchava {

// The panel's own connection slot, opened on the playing shop's file at every build.
class KitchenUpgradesDB final : public ConnectDBFiveShops<KitchenUpgradesDB> {
 public:
  const char* className() const override { return "KitchenUpgrades"; }
  void awake() override {}
};

// The upgraded mark of an entry hides itself 1 s (game time) after it is shown.
class AutoHideUpgradeAnimation : public ov::Component {
 public:
  void onEnable() override;

 private:
  ov::Routine hideLater();
};

// Child layout of an entry, which the panel relies on by index.
namespace kitchen_entry {
// kLock dims a locked card (the recommendation reads it), kLockBadge is its lock and level.
constexpr std::size_t kPicture = 0, kInfo = 1, kBuy = 2, kUpgraded = 3, kLock = 4, kTitle = 5, kLockBadge = 6;
// Children of the info group (texts) and of the buy button.
constexpr std::size_t kInfoUnlocked = 0, kInfoState = 1, kInfoUnlock = 2, kInfoPrice = 3;
constexpr std::size_t kBuyCoins = 0, kBuyGems = 1, kBuyFull = 2, kBuyRecommended = 3;
}  // namespace kitchen_entry

class KitchenUpgrades : public Persistent<KitchenUpgrades>, public shell::KitchenUpgrades {
 public:
  // The toast of a purchase whose writes failed: nothing was charged.
  static constexpr const char* kNotSavedToast = "The upgrade could not be saved, nothing was charged. Please try again.";
  // --- scene references ---
  ov::Ref<ov::GameObject> KitchenUpgradePanel, NextButton_, CloseButton;
  // By shop number, one per shop's row: its group and its entries in table order.
  std::map<int, ov::Ref<ov::GameObject>> shopAllItems;
  std::map<int, std::vector<ov::Ref<ov::GameObject>>> shopItems;
  ov::Ref<ov::GameObject> VegShopMixerForceUpgradeHelp_;
  ov::Ref<ov::Image> VegShopMixerForceUpgradeHelpImage;
  ov::Ref<ov::Image> UpgradingItemImage;
  ov::Ref<ov::Text> UpgradingItemNameText;
  std::array<ov::Ref<ov::Image>, 3> UpgradeItemStateChild;
  ov::SpriteRef UpgradeItemStateFillSprite, UpgradeItemStateEmptySprite, CoinAndGemButtonSprite, TransparentImage;
  ov::Ref<ov::Text> UpgradeButtonCoinsText, UpgradeButtonGemsText;
  ov::Ref<ov::Text> CurrentPriceText, UpgradablePriceText, CurrentTimeText, UpgradableTimeText;
  ov::Ref<ov::GameObject> priceChange, timeChange, UpgradeItemPriceAndTimeGrid;
  // The Flower bouquet maker's entry and its step costs by state.
  ov::Ref<ov::GameObject> abqButton;
  std::vector<int> abqUpdateCoins = upgrades::prefCosts(4, "ABQMachine", &upgrades::ItemSpec::panelCoins);
  std::vector<int> abqUpdateGems = upgrades::prefCosts(4, "ABQMachine", &upgrades::ItemSpec::panelGems);
  ov::Ref<ov::GameObject> UpgradePageFreeRewardVideoButton;

  // --- run-time state ---
  int mainLevel_ = 0;
  std::vector<std::string> upgradeNames, upgradeNamesArray;
  std::vector<int> upgradeState, upgradeUnlock, upgradeStateArray, upgradeUnlockArray;
  bool isCoinsAndGemsButtonClicked = false;
  bool isAnyItemUpdaradedOnPanelOpen_ = false;
  ov::Ref<ov::GameObject> clickedEntry, upgradingItemInfo, upgradingItemUpgradeButton;
  int PrepareTime = 0, Capacity = 0;
  int abqStatus = 1;

  void awake() override;

  // --- shell::KitchenUpgrades ---
  bool present() const override { return true; }
  bool* isAnyItemUpdaradedOnPanelOpen() override { return &isAnyItemUpdaradedOnPanelOpen_; }
  ov::GameObject* VegShopMixerForceUpgradeHelp() override { return VegShopMixerForceUpgradeHelp_.get(); }
  int mainLevel() const override { return mainLevel_; }
  ov::GameObject* NextButton() override { return NextButton_.get(); }
  void InitializeKitchenItems() override;
  ov::GameObject* kitchenUpgradePanel() override { return KitchenUpgradePanel.get(); }
  ov::GameObject* upgradePageVideoButton() override { return UpgradePageFreeRewardVideoButton.get(); }

  // --- the controls ---
  void UpgradeItemClick(ov::GameObject* upgradingItem);
  void CoinsAndGemsButtonClick() { isCoinsAndGemsButtonClicked = true; }
  void Upgrade();
  void NextButtonClick();
  void UpgradePageFreeRewardVideoButtonClicked();
  void Rewarded_video_upgrade_page_ad();

  // --- storage: the panel's own connection ---
  // Opens the playing shop's writable file; false (and nothing open) for a shop outside 1..5.
  bool ConnectToDB();
  void fetchMainTable();
  void fetchShopUpdateDetails();

  // --- per-shop picture, title and step ---
  void VegShop_SetUpgradingItemDetailsPanelImageAndTitle(const std::string& butonId, int state);
  void VegShop_SetUpgradeImageSprite(const std::string& butonId, ov::Image* newUpdateImage, int state,
                                     bool isUnlocked);
  // The step of the playing shop, over its row: true when the step and its charge were stored.
  bool applyStep(const std::string& itemName, int reqCoins, int reqGems);
  bool VegShopUpgrade(const std::string& itemName, int reqCoins, int reqGems) {
    return applyStep(itemName, reqCoins, reqGems);
  }
  static void RemoveFullyUpgradeItemsFromVegShop(std::vector<std::string>& names, std::vector<int>& states);
  int getMachineStatus(const std::string& machineName);
  std::pair<int, int> getMachineCapacityAndTime(const std::string& machineName, int status);

  // The Veg first upgrade at main level 3 is pending.
  bool forcedUpgradePending() const;
  // The randomness of the recommendation without an affordable item (tests seed it).
  std::mt19937 rng{std::random_device{}()};

 private:
  void SetShopItems(std::vector<ov::Ref<ov::GameObject>>& items);
  void assaignButtonValues(ov::GameObject* button, int state, int unlock, const upgrades::StepCost& cost,
                           bool unlocked, int lockLevel);
  void SetUpgradeImage(ov::GameObject* upgradingItem, int currentState, bool isUnlocked);
  // An entry's list picture: transparent, then the item's own where it is unlocked.
  void setEntryPicture(const std::string& code, ov::Image* img, int state, bool isUnlocked);
  void CheckRecommendedUpgrade(std::vector<std::string> names, std::vector<int> states,
                               std::vector<ov::Ref<ov::GameObject>>& items);
  void ShowRecommendedUpgrade(const std::string& upgradeItemName, std::vector<ov::Ref<ov::GameObject>>& items);
  void setDetails(const std::string& name, int state);
  // Short of funds: the not-enough popup, gems first.
  void showShortFunds(int gems);
  void setDetailsTitleAndPicture(const std::string& name, int state);
  // The charge and the step in one unit; the entry's state as read from its texts.
  bool UpdateCoinsAndGems(const std::string& itemName, int entryState, int coins, int gems);
  // The purchase after a click or the details' button: marks, the step, the rebuild.
  void purchase(ov::GameObject* entry, int coins, int gems);
  ov::SpriteRef shopSprite(const std::string& name) const;
  // The entry's state as its texts hold it.
  static int entryInt(ov::GameObject* entry, std::size_t infoChild);

  std::vector<ov::Ref<ov::GameObject>>* playingItems();
  int shop_ = 0;
  ov::Ref<KitchenUpgradesDB> db_;
  bool forcedPurchase_ = false;
};

}  // namespace orchava
