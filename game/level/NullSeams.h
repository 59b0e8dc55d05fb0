#pragma once
// The level roles that are not built yet, one class each, named for what is missing. A shop
// scene binds these where its real part does not exist; a later part replaces the binding.
#include "game/level/Seams.h"
#include "game/level/ShopItemSeam.h"
#include "game/level/veg/VegTutorial.h"

namespace orchava {

// A scene without its shop's tutorial (a test's bare scene; every shop's floor binds its own):
// nothing holds the start, no help icon refuses a pause, and the select popup stays up.
class NoUnlockSchedule final : public UnlockSchedule {
 public:
  bool showUnlockPanel(int) override { return true; }
  bool isTutorialHelpIconShown() override { return false; }
  bool isPointerShown() override { return false; }
  bool maySelectPopupHideOnPause() override { return false; }
};

// A scene without a farm (a shop scene a test builds without one): nothing to save or pause.
class NoFarmSide final : public FarmSide {
 public:
  void saveFarm() override {}
  void pauseFarmTime() override {}
  void resumeFarmTime() override {}
};

// A scene without a farm view: the view switch finds no farm to point at or collect from.
class NoLaterShopFarmView final : public FarmView {
 public:
  bool farmExists() override { return false; }
  bool isCropReady() override { return false; }
  void showFarmFieldNextTask() override {}
  void hidePlotPopup() override {}
  void deactivateCurrentPopUp() override {}
  bool showLockedLandHand() override { return false; }
  void startUnlockLandPopup() override {}
  void hideCollectText() override {}
  bool cancelTimedPopup() override { return false; }
  void closePausingPopup() override {}
};

// A scene without its shop's tutorial (a test's bare scene; every shop binds its own view-switch
// side): no help holds the view switch.
class NoLaterShopTutorial final : public ShopTutorial {
 public:
  bool isTutorialHelpShowing() override { return false; }
  void disableEnterFarmHelp() override {}
  void disableEnterShopHelp() override {}
  ov::GameObject* enterToFarmHelpPanel() override { return nullptr; }
  ov::GameObject* enterToShopHelpPanel() override { return nullptr; }
  void EnterToFirstTimeinFarm(int) override {}
  void SwipeHelpCompleted(int) override {}
  void help1Completed() override {}
  void setFarmHelpText(const std::string&) override {}
  void hideSecondHelpIcon() override {}
};

// A scene without the Veg farm's tutorial (a later shop's scene, a test's bare scene): no farm
// pointer, no enter-farm or enter-shop help.
class NoVegFarmTutorial final : public FarmTutorial {
 public:
  void disabelFarmIcon(int, const std::string&) override {}
  void enableFarmHelpIcon(int, ov::Vec3, const std::string&, const std::string&) override {}
  ov::GameObject* farmHelpIcon() override { return nullptr; }
  void setFarmHelpText(const std::string&) override {}
  void showEnterShopHelp() override {}
  void EnterToFirstTimeinFarm(int) override {}
  void SwipeHelpCompleted(int) override {}
  ov::GameObject* enterToFarmHelpPanel() override { return nullptr; }
  ov::GameObject* enterToShopPanel() override { return nullptr; }
  ov::GameObject* EnterToFarmHelpBackground() override { return nullptr; }
  ov::GameObject* EnterToShopHelpBackground() override { return nullptr; }
};

// A level built without the persistent level challenges (a test scene): no warning holds a
// decline, no challenge counts a level.
class NoLevelChallenge final : public LevelChallenge {
 public:
  bool CheckLevelChallenge() override { return false; }
  void CheckContinueGameChallengeStatus(int, bool) override {}
};

// A level built without the persistent free-shop offer (a test scene): every shop counts as
// unlocked, so nothing is offered.
class NoFreeShopOffer final : public FreeShopOffer {
 public:
  bool IsAllShopsUnlocked() override { return true; }
  void ShowNextFreelyUnlockingShop() override {}
};

// A scene without the instant upgrade popup: there is nothing to close.
class NoInstantUnlockPanel final : public InstantUnlockPanel {
 public:
  void hideInstantUnlockPanel() override {}
};

// A scene built without its floor: a step bought in a level shows from the next level.
class NoLiveUpgrades final : public LiveUpgrades {
 public:
  void applyLive(const std::string&) override {}
};

// A scene without a cake oven: there is no choice popup to close.
class NoCakeOven final : public CakeSelectPopup {
 public:
  void hideCakeSelectPopup() override {}
};

// A scene without its customers' templates: a served customer leaves no coin pile and shows no
// mood bubble.
class NoCustomerPrefabs final : public CustomerPrefabs {
 public:
  ov::GameObject* coinsPrefab(ov::GameObject*) override { return nullptr; }
  ov::GameObject* EmojiPrefab(ov::GameObject*) override { return nullptr; }
};

// A shop whose tutorial points at no coin pile (Animal, Flower, Fruit; the Veg and Grain floors
// bind theirs).
class NoLaterShopCoinsHelp final : public CoinsHelp {
 public:
  void enableHelpIcon(int, ov::Vec3, ov::Vec3, const std::string&, const std::string&) override {}
  void disabelIcon(int, const std::string&) override {}
};

// A shop whose tutorial holds no level at its customers' arrival (every shop but Veg, whose floor
// binds its tutorial).
class NoTutorialPauses final : public TutorialPauses {
 public:
  void helpGamePause(int, int) override {}
  void helpGameUnpause(int) override {}
  bool isFirstHelpShow() override { return false; }
  void showFirstHelp() override {}
};

// A shop without seated-customer steps (every shop but Flower, whose floor binds its tutorial).
class NoSeatSteps final : public SeatHelp {
 public:
  void customerOnSeat() override {}
  void enableFlowerHelpIcon(int, const std::string&, const std::string&) override {}
};

// A shop whose tutorial never holds the flower choice (every shop but Flower).
class NoServingHelps final : public TutorialHelpsShown {
 public:
  bool isAnyHelpShowing() override { return false; }
};

// A scene without a bouquet maker (every shop but Flower).
class NoBouquetMaker final : public BouquetMaker {
 public:
  void startMachine() override {}
};

// The screen-switch help and the most-demanded-item hint are not built.
class NoIdleHints final : public IdleHints {
 public:
  void checkForScreenSwitchHelp(int) override {}
  void showCustomersMostDemandingItem(int) override {}
  void pointAtMostWanted() override {}
  void resetScreenSwitchHelps() override {}
};

// A scene built without the persistent store (a test scene): no store opens.
class NoStorePanel final : public StorePanel {
 public:
  void showStoreBoosterTab() override {}
};

// The engine keeps no download cache apart from the stored shop packages, which must stay: the
// way home clears nothing.
class NoDownloadCacheClearing final : public DownloadCache {
 public:
  void clearDownloadCache() override {}
};

// The shop scenes have no toast object of their own: every in-game toast shows on the persistent
// one, which the toast service takes at each toast, so there is nothing to hand over.
class NoToastHandover final : public ToastHandover {
 public:
  void setToastObject(ov::GameObject*) override {}
};

// The level manager's station hints (idle tap hint, go-to-farm indicator, busy mixer) are not
// built.
class NoStationHints final : public StationHints {
 public:
  void resetIdleTapHint() override {}
  void showJumpToFarmHelp() override {}
  void setJuiceMachineBusy(bool) override {}
};

// A scene built without the persistent game controller (a test scene): nothing is counted.
class NoAchievements final : public Achievements {
 public:
  void checkAchievement(const std::string&) override {}
};

// A scene without the game controller's straight-move switch: items fly in an arc.
class NoStraightMoveSetting final : public MoveStyle {
 public:
  bool isUsingStraightMove() override { return false; }
};

// What a scene without a bound part answers (a part built on its own in a test): nothing
// starts, nothing shows, nothing is over.
class NoCustomerFlow final : public CustomerFlow {
 public:
  void startCreatingCustomer() override {}
};
class NoLevelEndScreen final : public LevelEndHost {
 public:
  void ShowTimeBar() override {}
  void displayTotaCoinsAndGems() override {}
};
// A scene without stations (a shop scene a test builds without its floor): nothing is priced.
class NoLaterShopStationHost final : public StationHost {
 public:
  void decreaseScore(int) override {}
  int returnPrice(const std::string&) override { return 0; }
  int itemStatus(const std::string&) override { return 0; }
  void playToast(const std::string&) override {}
  void hideStationHelps() override {}
};
// A scene without an unlock schedule opens nothing when a level is first cleared.
class NoLevelOpenings final : public LevelOpenings {
 public:
  void levelCompleted(int) override {}
};
// A scene without a bound item lookup: a wished code shows no picture of its own (the entry keeps
// its picture), nothing is priced and no station is freed.
class NoShopItems final : public ShopItemSeam {
 public:
  WishPicture wishPicture(const std::string& code) override { return {nullptr, code, false}; }
  int itemPrice(const std::string&, const ov::GameObject*) override { return 0; }
  void releaseItem(ov::GameObject*, const std::string&) override {}
};
// A shop whose stations keep no parts set in the scene (the Animal floor's parts reach each other
// through its basket hub).
class NoShopStationParts final : public ShopStationParts {};
class NoGameOverDecision final : public GameOverCheck {
 public:
  void checkGameOver() override {}
};

}  // namespace orchava
