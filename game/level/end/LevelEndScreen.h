#pragma once
// A shop's level-end screen: between the level's end and the player's choice on the game-over
// panel it names the result, credits the level's coins (won or lost), fills and opens the shared
// game-over panel, stores the stars when higher and reveals them, and on the first clear of the
// newest level raises the main level, runs the shop's unlock schedule and grants the level gems
// with a flying bonus gem. It offers double coins by rewarded video and the free-gems video.
//
// The five shops' screens (FarmGameUI, AnimalGameUI, FruitGameUI, FlowerGameUI, GrainGameUI)
// are this one class over the shop's row of the table in LevelEndScreen.cpp; each reaches its
// shop's database manager through `db`, and its scene's parts find it through the scene's context.
//
// Each level end runs the sequence once: the coins, the stars and the first-clear rewards are
// credited by the panel routine, which runs once, and the double-coins reward is granted at
// most once, after that credit.
#include <optional>
#include <string>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/render/Sprite.h"
#include "game/ShopRow.h"
#include "game/level/Seams.h"
#include "game/persistence/LevelEndUnit.h"
#include "game/persistence/ShopFile.h"
#include "game/shell/SceneRoles.h"

namespace ov {
class Text;
}

namespace orchava {

class LevelManagerCore;
class ConnectDBBase;
class OffersGameOver;

// How the five shops' screens differ; what is not here is the same in every shop.
struct LevelEndProfile {
  int shopNumber;
  const char* className;
  const char* eventPrefix;  // "vegshop": "vegshop_level_complete_earned_coins_collected"
  const char* shopName;     // the shop name of the level events
  // Set to 1 at the first clear of level 40 (none: the popup opens on every first clear of 40).
  const char* completionKey;
  // The level-40 completion popup opens (Veg: none).
  bool completionPopup;
  // The routine first returns the view to the shop floor and closes the bread makers (Grain).
  bool switchesToShop;
  // The routine hides the time bars at once (else only with the double-coins offer).
  bool hidesTimeBarsFirst;
  // The double-coins offer needs this main level (0: any).
  int doubleCoinsFromMainLevel;
  // The double-coins offer also shows the level gems to come.
  bool doubleCoinsShowsLevelGems;
  // The result reads the scene's consume time besides the coins.
  bool resultReadsConsumeTime;
  // The panel routine's first step closes the double-coins panel and sets the time scale
  // (Veg); otherwise it hides the level-challenge button.
  bool panelClosesDoubleCoins;
  bool hidesCakePopup;  // Fruit
  // The level-end interstitial needs this main level (0: any).
  int interstitialFromMainLevel;
  // The level challenge is told of the result (Veg).
  bool reportsChallenge;
  // The closing steps destroy the item in hand (Veg).
  bool dropsHandObject;
  // Where the totals are refreshed: in the closing steps, in the success filler, in the loss filler.
  bool refreshesAtClose, refreshesOnSuccess, refreshesOnFailure;
  // The closing steps hide the station choice popup.
  bool hidesSelectPopup;
  // The bonus gem shrinks over this many seconds when it lands (0: at once, and the gem total
  // display is punched).
  float gemShrinkSeconds;
  // The watch-video panel is closed through the open-panel stack once the day's free diamonds
  // are taken (else it is only hidden).
  bool watchPanelThroughStack = false;
  // The screen can ask for a fresh free-diamonds video when the one held has gone stale (the
  // later shops; the Veg screen has no such preload).
  bool reloadsStaleVideo = false;
};
// The row of a shop; any other number gives the Veg row.
inline const LevelEndProfile& levelEndProfile(int shopNumber) { return *ShopRows::of(shopNumber).levelEnd; }

class LevelEndScreen : public ov::Component, public LevelEndHost, public shell::LevelEndTotals {
 public:
  static constexpr const char* kBonusGem = "BonusGem";

  explicit LevelEndScreen(int shopNumber);
  ~LevelEndScreen() override;

  int shopNumber() const { return shop_; }
  const LevelEndProfile& profile() const { return *profile_; }

  ov::Ref<ov::Text> farmTotalGems;
  ov::Text* farmTotalGemsText() const override;
  ov::Ref<ov::GameObject> coinsParent, coinsDestination, watchVideoPanel, allLevelsCompletedPopUp, targetPopUp;
  ov::Ref<ov::GameObject> TimeBar, TimeBarInFarm;
  ov::Ref<ov::GameObject> timeOutInfo;
  ov::SpriteRef timeOutClock, outOfCustomers, levelCompletedTick;
  bool isWatchedDoubleCoinsVideo = false;

  void start() override;

  // --- the level's figures, from the shop's database manager ---
  ov::Ref<ShopFile> db;
  int mainLevel() const;
  int currentPlayingLevel() const;
  int levelTarget() const;
  // 0 where the row cannot be read.
  int getLevelCurrentStar(int levelNo);
  void updateStars(int levelNo, int stars);
  // Stores mainLevel + 1 as the shop's main level.
  void raiseMainLevel();
  // The connection of the shop's file, which the level end's unit writes (null: none open).
  ConnectDBBase* shopConnection() const;
  // Takes gems from the wallet through the shop's manager; false (and nothing taken) when it
  // cannot pay.
  bool spendGems(int gems);
  LevelManagerCore* manager() const;

  // --- during play ---
  void ShowTimeBar() override;
  void HideTimeBar();
  // The farm view's gem text and the shared coin-and-gem bar, from the wallet.
  void displayTotaCoinsAndGems() override;

  // --- the sequence ---
  // Starts it (once per level end).
  void checkIslevelSuccess();
  ov::Routine CheckLevelCompleteStatus();
  // The Veg name of the same routine.
  ov::Routine CheckDoubleCoins() { return CheckLevelCompleteStatus(); }
  ov::Routine gameOverPanelWithDelay();
  void initializeGameSuccesVariables();
  void initializeGameFailedVariables();
  void fillLevelSuccessStars(ov::GameObject* starsParent, int noOfStars, int levelNo);
  void checkStarsAndUpdate(int levelNo, int noOfStars);
  ov::Routine enableSuccessStars();
  // The first-clear rewards of the newest level.
  void isNewLevelUnlocked();
  void checkBonusGems();
  void AddBonusGems(int earnedGems);
  void GemsAdded(ov::GameObject* gem);

  // --- double coins ---
  void ShowDoubleCoinsAdd();
  void DoubleCoinsSuccess() override;
  void ClaimCoins();

  // --- the free-gems video of the game-over panel ---
  void checkFreeVideoButton();
  int GetDailyFreeDiamondsLimit();
  void showVideoAdd();
  void showWatchVideoPanel() override;
  // `loadVideoAdd`: with free videos on ("FreeVideoFlag" 1 or more) and a held video that can
  // no longer be shown, the main rewarded video loads another; otherwise nothing. Nothing in the
  // game calls it; the scene may.
  void loadVideoAdd();

  // The level gems of a first clear: FreeGemsEveryLevelComplete read as a whole number (the
  // built-in value when the tuning text is not one).
  static int levelGems();
  // The sequence has credited this level end's coins.
  bool hasCredited() const { return credited_; }

 private:
  // The unit the credits of a level end are stored in (game/persistence/LevelEndUnit.h).
  std::optional<LevelEndUnit> beginUnit();
  bool targetReached() const;
  void closingSteps();
  // The upgrade suggestion on the game-over panel.
  void suggestUpgrade();
  OffersGameOver* offers() const;

  int shop_;
  const LevelEndProfile* profile_;
  bool started_ = false;    // the sequence has begun for this level end
  bool panelRun_ = false;   // the panel routine has run
  bool credited_ = false;   // the level's coins are in the wallet
  bool doubled_ = false;    // the double-coins reward was granted
  int gemsCredited_ = 0;    // level gems credited in this level end
};

// The five shops' screens, each over its shop's database manager.
class FarmGameUI : public LevelEndScreen {
 public:
  FarmGameUI();
};
class AnimalGameUI : public LevelEndScreen {
 public:
  AnimalGameUI();
};
class FruitGameUI : public LevelEndScreen {
 public:
  FruitGameUI();
};
class FlowerGameUI : public LevelEndScreen {
 public:
  FlowerGameUI();
};
class GrainGameUI : public LevelEndScreen {
 public:
  GrainGameUI();
};

}  // namespace orchava
