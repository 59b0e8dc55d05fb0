#pragma once
// The roles a shop level's parts play for each other. Each is a small interface that the real
// component implements; a role not built yet is bound to its null implementation in
// NullSeams.h. A scene part reaches them through its scene's ShopContext.
#include <string>

#include "engine/core/Math.h"
#include "game/shell/AchievementsRole.h"
#include "game/shell/StorePanelRole.h"

namespace ov {
class GameObject;
}

namespace orchava {

class LevelManagerCore;

// The persistent services as a level uses them: the shared panels and their stack, the scene's
// sound player, the funnel events and toasts, the interstitials and the content-package service.
class LevelHost {
 public:
  virtual ~LevelHost() = default;
  // --- shared panels ---
  virtual void hideCoinsAndDaimondsPanel() = 0;
  virtual void updateCoinsDiamonds() = 0;
  virtual bool isPausePanelShown() = 0;
  virtual void showPausePanel() = 0;
  virtual void closePausePanel() = 0;
  virtual void showPanel(ov::GameObject* panel) = 0;
  virtual void closePanel(ov::GameObject* panel) = 0;
  virtual void showSceneLoadingPanel() = 0;
  virtual bool isGameOverPanelShown() = 0;
  virtual void closeGameOverPanel() = 0;
  virtual void showKitchenUpgradePanel() = 0;
  // The level-challenge panel and its popups.
  virtual bool isLevelChallengePanelShown() = 0;
  virtual void closeLevelChallenge() = 0;
  // The hurry-up popup routine (count, isTimer, showStatus), started on the level manager.
  virtual void checkLastFewCustomersOrTimeHelp(int count, bool isTimer, bool showStatus) = 0;
  // --- advertising ---
  virtual void requestInterstitial() = 0;
  virtual void showHomeButtonInterstitial() = 0;
  // --- the scene's sound player ---
  virtual void playBGM() = 0;
  virtual void passSounds() = 0;
  virtual void unpassSounds() = 0;
  virtual void pauseGameSounds() = 0;
  virtual void unPauseGameSounds() = 0;
  virtual void playAlertBell() = 0;
  virtual void buttonClick() = 0;
  // --- events and toasts ---
  virtual void levelStartEvent(int level, const std::string& shopName) = 0;
  virtual void levelRetryEvent(int level, const std::string& shopName) = 0;
  virtual void playToast(const std::string& term) = 0;
  // --- content packages: the loader opens the home screen next ---
  virtual void setReturningToHomeScene() = 0;
};

// The shop's unlock schedule as the level's start and pause ask it.
class UnlockSchedule {
 public:
  virtual ~UnlockSchedule() = default;
  // True when no tutorial step holds the level's start.
  virtual bool showUnlockPanel(int level) = 0;
  // The tutorial's help icon is on screen (a pause is refused then).
  virtual bool isTutorialHelpIconShown() = 0;
  // The tutorial's pointer is on screen, held level or not: the idle hand gives way to it.
  virtual bool isPointerShown() = 0;
  // The schedule exists and its level-2 lesson is not shown.
  virtual bool maySelectPopupHideOnPause() = 0;
};

// The level challenge (a run of levels against the clock) as a level's end asks it.
class LevelChallenge {
 public:
  virtual ~LevelChallenge() = default;
  // True when it opened the running challenge's quit warning.
  virtual bool CheckLevelChallenge() = 0;
  virtual void CheckContinueGameChallengeStatus(int level, bool clearedForTheFirstTime) = 0;
};

// The free shop offered after the first clear of the last level.
class FreeShopOffer {
 public:
  virtual ~FreeShopOffer() = default;
  virtual bool IsAllShopsUnlocked() = 0;
  virtual void ShowNextFreelyUnlockingShop() = 0;
};

// The shop's unlock schedule: the openings of a level cleared for the first time.
class LevelOpenings {
 public:
  virtual ~LevelOpenings() = default;
  virtual void levelCompleted(int level) = 0;
};

// The instant unlock panel, closed when a level's end panel opens.
class InstantUnlockPanel {
 public:
  virtual ~InstantUnlockPanel() = default;
  virtual void hideInstantUnlockPanel() = 0;
};

// The floor's side of an upgrade step bought in a running level: what the step changes at once,
// from the rows the step has just written (the rest shows from the next level).
class LiveUpgrades {
 public:
  virtual ~LiveUpgrades() = default;
  virtual void applyLive(const std::string& code) = 0;
};

// The Fruit cake oven's choice popup, closed when a level's end panel opens.
class CakeSelectPopup {
 public:
  virtual ~CakeSelectPopup() = default;
  virtual void hideCakeSelectPopup() = 0;
};

// The templates of the shop's customers: a served customer's coin pile (with its CoinsCollect)
// and a mood bubble (its first child the picture), each made under the given parent.
class CustomerPrefabs {
 public:
  virtual ~CustomerPrefabs() = default;
  virtual ov::GameObject* coinsPrefab(ov::GameObject* parent) = 0;
  virtual ov::GameObject* EmojiPrefab(ov::GameObject* parent) = 0;
};

// The shop tutorial's pointer at a new coin pile, as the customers and the piles ask it.
class CoinsHelp {
 public:
  virtual ~CoinsHelp() = default;
  virtual void enableHelpIcon(int level, ov::Vec3 position, ov::Vec3 offset, const std::string& msg,
                              const std::string& id) = 0;
  virtual void disabelIcon(int level, const std::string& id) = 0;
};

// The shop tutorial's holds on the level as the customers ask them.
class TutorialPauses {
 public:
  virtual ~TutorialPauses() = default;
  // After each regular arrival, with the number of customers created so far.
  virtual void helpGamePause(int level, int customer) = 0;
  // The first customer's pile was collected while the tutorial holds the level.
  virtual void helpGameUnpause(int level) = 0;
  virtual bool isFirstHelpShow() = 0;
  virtual void showFirstHelp() = 0;
};

// The Flower tutorial's steps at a seated customer.
class SeatHelp {
 public:
  virtual ~SeatHelp() = default;
  virtual void customerOnSeat() = 0;
  virtual void enableFlowerHelpIcon(int level, const std::string& msg, const std::string& id) = 0;
};

// The app-open advertisement's IsGameplayInitializing flag: none shows while the target strip
// plays.
class AppOpenAdsHold {
 public:
  virtual ~AppOpenAdsHold() = default;
  virtual void setGameplayInitializing(bool on) = 0;
};

// The shop tutorial's helps as the serving flight asks them (Flower: `FlowerUnlock.isAnyHelpShowing`).
class TutorialHelpsShown {
 public:
  virtual ~TutorialHelpsShown() = default;
  virtual bool isAnyHelpShowing() = 0;
};

// The customers of the level: the spawner and the tutorial customers beside it.
class CustomerFlow {
 public:
  virtual ~CustomerFlow() = default;
  virtual void startCreatingCustomer() = 0;
};

// The level's customers as the level's score and end ask them (the customer spawner). Kept
// apart from CustomerFlow: the level's start only ever asks for the arrivals.
class LevelCustomers {
 public:
  virtual ~LevelCustomers() = default;
  // Customers still to serve, seated or to come.
  virtual int servableCustomers() const = 0;
  // The level's customers not yet sent in.
  virtual int customersToArrive() const = 0;
  // The level's customers as set at its start (or by the last new batch).
  virtual int levelCustomersTotal() const = 0;
  virtual void MoveAllCustomerToOutShop() = 0;
  // Collects every pile still on the counter.
  virtual void collectAllCoins() = 0;
  // A new batch of n customers whose orders start again from the level's first order row. The
  // customers still in the shop keep their seats and orders and stay to be served, so they
  // count beside the batch.
  virtual void newCustomerBatch(int n) = 0;
};

// A served customer's coin pile as the level collects it.
class CoinPile {
 public:
  virtual ~CoinPile() = default;
  // scene is the shop number; a pile collected already counts nothing more.
  virtual void ClickCoins(int scene) = 0;
};

// The shop's level-end screen as the running level asks it.
class LevelEndHost {
 public:
  virtual ~LevelEndHost() = default;
  virtual void ShowTimeBar() = 0;
  virtual void displayTotaCoinsAndGems() = 0;
};

// The decision whether the level is over.
class GameOverCheck {
 public:
  virtual ~GameOverCheck() = default;
  virtual void checkGameOver() = 0;
};

// The shop's farm as the level's pause and exits ask it.
class FarmSide {
 public:
  virtual ~FarmSide() = default;
  virtual void saveFarm() = 0;
  virtual void pauseFarmTime() = 0;
  virtual void resumeFarmTime() = 0;
};

// The shop's farm as the view switch asks it.
class FarmView {
 public:
  virtual ~FarmView() = default;
  // The plot manager exists.
  virtual bool farmExists() = 0;
  // Something in the farm is ready to collect.
  virtual bool isCropReady() = 0;
  // The farm's next task (FieldPlacing::ShowFieldNextTask, ShowFarmFieldNextTask).
  virtual void showFarmFieldNextTask() = 0;
  // A plot whose popup is open closes its feeding popup (later shops).
  virtual void hidePlotPopup() = 0;
  // Closes the farm popup that is open (Veg).
  virtual void deactivateCurrentPopUp() = 0;
  // Shows the pointing hand of the first locked field; false when every field is open (Veg).
  virtual bool showLockedLandHand() = 0;
  // Starts the routine that opens the first locked field's unlock popup (Veg).
  virtual void startUnlockLandPopup() = 0;
  // Hides the manager's collect text (Animal).
  virtual void hideCollectText() = 0;
  // Leaving the farm: a popup started on a delay and not open yet is called off; true when one
  // was, so that the next visit offers it again.
  virtual bool cancelTimedPopup() = 0;
  // Leaving the farm: a popup that pauses the level closes as its Close does (nothing bought,
  // the level resumes), since nobody could see or close it from the shop.
  virtual void closePausingPopup() = 0;
};

// The shop's tutorial as the view switch asks it.
class ShopTutorial {
 public:
  virtual ~ShopTutorial() = default;
  // One of the tutorial's helps is showing: the switch waits.
  virtual bool isTutorialHelpShowing() = 0;
  virtual void disableEnterFarmHelp() = 0;
  virtual void disableEnterShopHelp() = 0;
  // The enter-farm and enter-shop help panels (swipe variant), hidden by the switch.
  virtual ov::GameObject* enterToFarmHelpPanel() = 0;
  virtual ov::GameObject* enterToShopHelpPanel() = 0;
  virtual void EnterToFirstTimeinFarm(int level) = 0;
  // Veg: on returning to the shop.
  virtual void SwipeHelpCompleted(int level) = 0;
  // Grain, Animal, Fruit: on returning to the shop.
  virtual void help1Completed() = 0;
  // Veg: the farm pointer's text, already localised.
  virtual void setFarmHelpText(const std::string& text) = 0;
  // Flower: hides the second help icon.
  virtual void hideSecondHelpIcon() = 0;
};

// The farm steps of the Veg tutorial (the help side of UnlockTable).
class FarmTutorial {
 public:
  virtual ~FarmTutorial() = default;
  // A farm pointer step closes / opens.
  virtual void disabelFarmIcon(int levelReq, const std::string& uniqueID) = 0;
  virtual void enableFarmHelpIcon(int levelReq, ov::Vec3 position, const std::string& msg,
                                  const std::string& uniqueID) = 0;
  // The farm pointer; null without one.
  virtual ov::GameObject* farmHelpIcon() = 0;
  virtual void setFarmHelpText(const std::string& text) = 0;
  // The harvest tool became usable after the farm help.
  virtual void showEnterShopHelp() = 0;
  virtual void EnterToFirstTimeinFarm(int level) = 0;
  virtual void SwipeHelpCompleted(int level) = 0;
  // The enter-farm and enter-shop helps: the swipe variant's panels and the tap variant's
  // backgrounds; null without them.
  virtual ov::GameObject* enterToFarmHelpPanel() = 0;
  virtual ov::GameObject* enterToShopPanel() = 0;
  virtual ov::GameObject* EnterToFarmHelpBackground() = 0;
  virtual ov::GameObject* EnterToShopHelpBackground() = 0;
};

// The Flower shop's bouquet maker.
class BouquetMaker {
 public:
  virtual ~BouquetMaker() = default;
  virtual void startMachine() = 0;
};

// The level manager's idle hints.
class IdleHints {
 public:
  virtual ~IdleHints() = default;
  virtual void checkForScreenSwitchHelp(int remainingSeconds) = 0;
  virtual void showCustomersMostDemandingItem(int idleSeconds) = 0;
  // The same hand at once, without the idle wait: a lesson that ends on a made item points on.
  virtual void pointAtMostWanted() = 0;
  // Later shops: the screen-switch helps go when the view switches.
  virtual void resetScreenSwitchHelps() = 0;
};

// The engine's content download cache.
class DownloadCache {
 public:
  virtual ~DownloadCache() = default;
  virtual void clearDownloadCache() = 0;
};

// The toast service's object of the scene's in-game toast.
class ToastHandover {
 public:
  virtual ~ToastHandover() = default;
  virtual void setToastObject(ov::GameObject* toast) = 0;
};

// What the shop floor's stations ask of the level and the shop: the score, the price table, the
// made items' upgrade states and the in-game toast.
class StationHost {
 public:
  virtual ~StationHost() = default;
  // The level score loses the amount, never going below 0.
  virtual void decreaseScore(int amount) = 0;
  virtual int returnPrice(const std::string& code) = 0;
  // A made item's upgrade state (tJuiceStatus, fFriesStatus, ...).
  virtual int itemStatus(const std::string& code) = 0;
  virtual void playToast(const std::string& msg) = 0;
  // Hides the stations' helps (the basket-empty help, the juice-making help) on leaving the farm.
  virtual void hideStationHelps() = 0;
};

// A later shop's price table asked by an item code alone (what StationHost::returnPrice reads).
class CodePrices {
 public:
  virtual ~CodePrices() = default;
  virtual int codePrice(const std::string& code) const = 0;
};

// The made items' upgrade states a shop's picture lookup keeps for its stations.
class ItemStates {
 public:
  virtual ~ItemStates() = default;
  virtual int itemStatus(const std::string& code) const = 0;
};

// The level manager's hints about the stations.
class StationHints {
 public:
  virtual ~StationHints() = default;
  // Hides the idle tap hints; run at the start of every tap.
  virtual void resetIdleTapHint() = 0;
  // Shows the go-to-farm indicator when it is hidden (an empty basket).
  virtual void showJumpToFarmHelp() = 0;
  // The mixer took an input / its glasses are filled.
  virtual void setJuiceMachineBusy(bool busy) = 0;
};

// A shop's own station parts (a later shop's basket hub, price and picture lookups, machines),
// declared beside its stations and bound by its floor's builder: its stations reach each other
// through this set (FlowerParts.h, GrainSides.h).
class ShopStationParts {
 public:
  virtual ~ShopStationParts() = default;
};

// The game controller's choice of how items fly from a station.
class MoveStyle {
 public:
  virtual ~MoveStyle() = default;
  // True: a straight line; false: the arc.
  virtual bool isUsingStraightMove() = 0;
};

}  // namespace orchava
