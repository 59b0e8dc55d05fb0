#pragma once
// The store panel (`StorePanel` in the game's own words; the class keeps its first name,
// InApp_NoAds, which the analytics calls use): one persistent panel that the home screen, the
// booster toggles, the farm's booster button and the kitchen panel open when the player lacks
// gems or boosters. It has a recommended tab and a booster tab, shows the three booster stocks,
// pauses a running level while open, and sells six booster packs for gems. It also holds what
// the analytics events need: the shop name and level of the scene being played, and the names
// of the earn sources.
#include <array>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"
#include "game/shell/StorePanelRole.h"
#include "game/shell/Persistent.h"

namespace ov {
class RectTransform;
class Text;
}  // namespace ov

namespace orchava {

// The "source" parameter of an earn event is the name of one of these.
enum class earn_virtual_currency_source : int { ad = 1, free = 2, daily_reward = 3, earn_in_level = 5 };
const char* toString(earn_virtual_currency_source s);

// An item of the recommended tab that grows and fades in after its delay, in real time, so the
// items appear one after another even over a paused level.
class ItemAppearAnimation : public ov::Component {
 public:
  ov::Vec3 initialScale = ov::Vec3::one();
  float delay = 0;
  int applyTweenOn = 0, tweenType = 0;  // the one appearance there is: scale and fade

  void onEnable() override;
};

class InApp_NoAds : public Persistent<InApp_NoAds>, public StorePanel {
 public:
  enum INAPPID : int {
    SMALLFREEZEPACK = 1,
    SMALLEXTRACROPPACK = 2,
    SMALLVIPPACK = 3,
    SMALLBOOSTERPACK = 7,
    MEDIUMBOOSTERPACK = 8,
    BIGBOOSTERPACK = 9,
  };
  static constexpr int kSmallPackGems = 100;
  static constexpr int kBoosterPackGems = 400;
  static constexpr const char* kBoostersAdded = "Boosters added successfully";

  // The level that the last GetShopName found (0 outside a shop); read right after the call.
  int level_number = 0;
  // The placement of the last rewarded video, for the analytics events.
  std::string placement;
  earn_virtual_currency_source virtual_currency_source = earn_virtual_currency_source::free;

  // --- the panel, built by the shared panels' builder ---
  ov::Ref<ov::GameObject> InAppPanel;
  ov::Ref<ov::GameObject> recommendedPopup, boosterPopup;
  ov::Ref<ov::GameObject> recommendedButton, boosterButton;  // the tabs' selected marks
  ov::Ref<ov::GameObject> more;
  bool isInAppPanelExpanded = false;
  ov::Ref<ov::RectTransform> inAppHorizontalGrid;
  ov::Ref<ov::Text> totalFreezeBoosterCount, totalDoubleCropCount, totalVipBoosterCount;
  std::vector<ov::Ref<ItemAppearAnimation>> allItems, openingItems, expandedItems;

  void awake() override { claimInstance(); }

  // The booster tab over the store (the StorePanel role of the shop and home scenes).
  void showStoreBoosterTab() override;

  void ShowInAppPanel();
  void OpenInAppScreen();
  void HideInAppPanel();
  void ExpandInAppPanel();
  void OpenRecommendedPopup();
  void OpenBoosterPopup();
  void OpenBoosterHelpPanel(ov::GameObject* panel);
  void CloseBoosterHelpPanel(ov::GameObject* panel);
  void BuyInAPP(int id);
  void RefreshBoostersCountInGamePlay();
  void PauseGameTime();
  void ResumeGameTime();
  bool isGameOver() const;
  void SetAppearDelayAndShowItems(const std::vector<ov::Ref<ItemAppearAnimation>>& items);
  void CloseActivityIndicator();
  // The store's free-coins button: the activity indicator over the store, then a coins video.
  void PlayRewardVideo();
  // The level ends' trigger of the game-over interstitial.
  void CheckGameOverInterstitial();
  // The booster grants every reward uses, through the game controller's stock.
  void BuyFrozenBooster(int value);
  void BuyExtraCropBooster(int value);
  void BuyVIPBooster(int value);

  int returnActiveScene() const;
  // "Vegetables_Shop", "Animal_Shop", "Fruit_Shop", "Flowers_Shop", "Grains_Shop" for scenes 1 to
  // 5 with level_number set to the level being played; "Home_Screen" with 0 anywhere else.
  std::string GetShopName();

  // The analytics shop name of a shop number; "Home_Screen" for any other number.
  static const char* shopName(int shopNumber);
  // The level being played in a loaded shop scene; 0 when its level manager or its database
  // manager is not there.
  static int playingLevel(int shopNumber);

 private:
  void writeStocks();
  void placeRowAtStart();
  ov::Routine expand();
};

using StorePanelComponent = InApp_NoAds;

// A pack button: buys its pack.
class BuyInapp : public ov::Component {
 public:
  int InapID = 0;
  void Buy();
};

// A pack button's count: the pack content named by its key.
class InappDisplay : public ov::Component {
 public:
  enum Key : int {
    Booster1Count = 26,
    Booster2Count = 27,
    Booster3Count = 28,
    Booster7TimerCount = 32,
    Booster7CropCount = 33,
    Booster8TimerCount = 34,
    Booster8VipCount = 35,
    Booster9CropCount = 36,
    Booster9VipCount = 37,
  };
  ov::Ref<ov::Text> display;
  int id = 0;
  void awake() override;
  void onEnable() override { DisplayValue(); }
  void DisplayValue();
};

}  // namespace orchava
