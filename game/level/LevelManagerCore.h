#pragma once
// The level manager shared by the five shops: the state of the level being played, its start,
// its clock and its pause. Each shop scene holds one, as the shop's named class (Gamemanager,
// AnimalShopGamemanager, FruitShopGameManager, FlowerShopGameManager, GrainShopGameManager), each
// a thin class over this core; the shops' differences are the rows of ShopProfile.cpp and the
// few overrides of those classes.
//
// The level's state has one owner: this class. Its phase and its holds change only through the
// calls below that say why (hold, release, endLevel, ...); the flags `isHelp`, `isGameOver`,
// `isGamePaused`, `isGameStarted` and `isLoading` are read-only views of that state. Note that
// `timeLeftInSeconds` counts the ELAPSED whole seconds (the integer part of `tm`); the remaining
// time is `lvlReqSeconds` minus it.
#include <string>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "game/level/ShopContext.h"
#include "game/level/ShopProfile.h"
#include "game/persistence/ShopFile.h"

namespace ov {
class Text;
class Image;
}  // namespace ov

namespace orchava {

// A number the way the level's texts write it: the shortest decimal form, so a whole number
// shows no fractional part (60, 59.5).
std::string shortestDecimal(double v);

// Where a level is: created, showing its target strip, played, ended (the level-end decision
// and screens), left (a scene change out of it has begun).
enum class LevelPhase { notStarted, targetStrip, playing, ending, over };

// Why the level is held. help: a tutorial or help step (`isHelp`). The others stop the game
// time (`isGamePaused` is set while any of them is held): panel, a panel over the level (the pause
// panel, a farm plot's unlock popup); continueOffer, the offer to play on after a lost level (the
// continue panel, the three-customers offer); levelEndScreen, a shop's pause under its level-end
// screen.
enum class LevelHold { help, panel, continueOffer, levelEndScreen };
const char* nameOf(LevelHold h);
inline bool stopsGameTime(LevelHold h) { return h != LevelHold::help; }

// A flag others read as a bool and only its owner writes.
template <class Owner>
class ReadOnlyFlag {
 public:
  operator bool() const { return on_; }

 private:
  friend Owner;
  ReadOnlyFlag& operator=(bool on) {
    on_ = on;
    return *this;
  }
  bool on_ = false;
};

class LevelManagerCore : public ov::Component, public shell::LevelControl {
 public:
  explicit LevelManagerCore(int shopNumber);
  ~LevelManagerCore() override;

  int shopNumber() const { return shop_; }
  const ShopProfile& profile() const { return *profile_; }

  // The roles of the scene's other parts (see ShopContext.h).
  const ShopSeams& seams() const { return ShopContext::seamsOf(this); }

  // --- boosters of this level, taken from the stock at creation ---
  bool isFreezeTime = false;  // the clock stands still for the whole level
  bool isDoubleCrop = false;  // a harvest gives 2 more
  bool isVIPBooster = false;  // each paying customer adds 1 gem
  ov::Ref<ov::GameObject> freezeBoosterPanel, doubleCropBoosterPanel, VipBoosterPanel;
  // The frozen-time effect the Veg shop plays between the freeze and the extra-crop intros.
  ov::Ref<ov::GameObject> frozenEffect;
  // An intro panel (`Booster`) has run: logs its event, shows the next armed booster's intro
  // (freeze, extra crop, VIP) and hides the panel.
  void boosterIntroEnded(int kind, ov::GameObject* panel);

  // --- level state: read-only views of the phase and the holds ---
  ReadOnlyFlag<LevelManagerCore> isGameOver;     // ending or over; never cleared
  ReadOnlyFlag<LevelManagerCore> isGameStarted;  // played from enableCustomers on; never cleared
  ReadOnlyFlag<LevelManagerCore> isGamePaused;   // held by pause (set with the time scale)
  ReadOnlyFlag<LevelManagerCore> isHelp;         // held by help
  ReadOnlyFlag<LevelManagerCore> isLoading;      // over: a scene change out of the level has begun

  LevelPhase phase() const { return phase_; }
  // Holds do not nest: a reason is held or not, and the last call wins. why goes to the log.
  void hold(LevelHold reason, const char* why);
  void release(LevelHold reason, const char* why);
  // The game time runs again: every hold that stopped it goes, since they share the one time
  // scale (the last resume wins, whoever paused).
  void releaseGameTime(const char* why);
  bool isHeld(LevelHold reason) const;
  bool held() const { return !holds_.empty(); }
  // The level is played from now on (isGameStarted); enableCustomers calls it.
  void startPlaying();
  // The level has ended (time out, all customers gone, the continue offer declined, ...).
  void endLevel(const char* why);
  // The holds that were still set when the level ended (empty for a level that ended cleanly).
  const std::vector<LevelHold>& holdsAtEnd() const { return holdsAtEnd_; }
  // The continue offer taken: the level runs again for extraSeconds from now.
  void continueFor(int extraSeconds);
  bool isTargetReached = false, isAllCustomerServed = false, isTimeReached = false;
  int noOfCustomerMissed = 0;
  int gainedCoins = 0;
  int totalStarsGained = 0;
  float oneStarTarget = 0;  // the level's target coins
  int TotalEarnedGemsUsingVipBooster = 0;
  int currentConsumeTime = 0;  // read by the level-end screens; nothing sets it

  // --- what the level's other parts report ---
  // The score goes down by amount (an item thrown away), never below 0; both score texts show it.
  void loseCoins(int amount);
  // A customer sat down at the counter / left it (served, missed or sent away at the end).
  void customerSeated(ov::GameObject* customer);
  void customerLeft(ov::GameObject* customer);
  // A customer went without being served: its patience ran out, or the level ended first.
  void customerMissed() { ++noOfCustomerMissed; }
  // A farm popup opened; the one open before is hidden by whoever opens the new one.
  void popUpOpened(ov::GameObject* popup) { currentPopUp = popup; }
  // The continue offer, taken, arms the extra-crop and VIP boosters for the rest of the level.
  void armContinueBoosters();

  // --- the clock ---
  float tm = 0;              // elapsed level seconds of game time
  int timeLeftInSeconds = 0;  // ELAPSED whole seconds (the integer part of tm)
  float lvlReqSeconds = 0;   // the level's length
  int idleTimeInSeconds = 0;  // idle counter 0..5, one step per level second
  ov::DateTime levelStartDate, levelEndDate, gamePauseDate;
  double levelTimeSpan = 0;  // seconds from the start to the planned end

  // --- texts, bars and popups of the shop view and the farm view ---
  ov::Ref<ov::Text> shopLevelTimeText, farmLevelTimeText;
  ov::Ref<ov::Text> displayScoreText, totalCoinsRequireText, displayScoreTextInFarm, totalCoinsRequireTextInFarm;
  ov::Ref<ov::Image> oneStarFiller, oneStarFillerInFarm;
  ov::Ref<ov::Image> shopLeveltimeFiller, farmLevelTimeFiller;
  ov::Ref<ov::GameObject> TimeOutHurryup, TimeOutHurryupInFarm, LastFewCustomerHurryup, LastFewCustomerHurryupInFarm;
  ov::Ref<ov::Text> TimeOutHurryupText, TimeOutHurryupTextInFarm, LastFewCustomerHurryupText,
      LastFewCustomerHurryupTextInFarm;
  ov::Ref<ov::GameObject> ExtraCropBoosterInFarm, ExtraCropBoosterInFarmActive, ExtraCropBoosterInFarmTextHelpPopup,
      ExtraCropBoosterCountZeroSprite;
  ov::Ref<ov::Text> ExtraCropBoosterCountText;
  ov::Ref<ov::GameObject> targetReachCheckmark, targetReachCheckmarkInFarm;

  // --- scene references ---
  ov::Ref<ov::GameObject> mainCamera;    // the farm view's camera object
  ov::Ref<ov::GameObject> secondCamera;  // the shop view's camera object
  ov::Ref<ov::GameObject> ParticlesCamera;
  ov::Ref<ov::GameObject> farmCanvas, shopCanvas;
  ov::Ref<ov::GameObject> targetPopUpPanel;  // faded out at the level start
  ov::Ref<ov::GameObject> pauseButton, jumpToFarmButton, jumpToShopButton;
  ov::Ref<ov::GameObject> coinsParent, coinsBar, targetCoinImage;
  ov::Ref<ov::GameObject> currentPopUp, selectPopup, inHandObject;
  ov::Ref<ov::GameObject> toastMessage;
  std::vector<ov::Ref<ov::Text>> scoreCoinsText;          // pool of fly-up score texts
  std::vector<ov::Ref<ov::GameObject>> activeCustomers;   // seated customers, in arrival order
  std::vector<ov::Ref<ov::GameObject>> animObjs;          // pool of flying item images
  // The upgrades offered inside the level (filled by the shop's database manager).
  std::vector<std::string> updateNames;
  std::vector<int> updateState;
  ov::RoutineHandle customersMostDemandingItemHelpCoroutine, farmIdleTimeCheckerCoroutine;

  // --- engine calls ---
  // Takes the armed boosters from the stock.
  void awake() override;
  // Starts the clock routine and hands the toast object to the toast service.
  void start() override;
  // Names in the log a hold that has lasted more than a minute.
  void update() override;

  // --- level start ---
  // Called once by the target strip when it has run.
  void gameStart();
  // Starts the level: dates, isGameStarted, the spawner, the time bar.
  void enableCustomers();
  // Shows the mark of the first armed booster (freeze, extra crop, VIP).
  void EnableBooster();
  void doDisable(ov::GameObject* panel, float speed);
  // Fades a panel's canvas group out at speed per second of game time, then hides it.
  ov::Routine startDisable(ov::Ref<ov::GameObject> panel, float speed);

  // --- clock and pause ---
  ov::Routine updateCoroutine();
  void PauseGame() override;
  void ResumeGame() override;
  shell::LevelFlags levelFlags() const override { return {isGameStarted, isGameOver, isGamePaused, isHelp}; }
  // What the shared services ask of the level beside its flags (LevelShellRoles.cpp).
  int playingLevel() const override;
  void giveUpLevel() override;
  void showExtraCropBoosterCount(int count) override;
  void hideExtraCropBoosterEmptyMark() override;
  // Pause and resume do not nest: each sets or clears the pause flag with the time scale, and
  // the last call wins. A pause says why (a panel when not told).
  void pauseGameTime() override { pauseGameTime(LevelHold::panel); }
  void pauseGameTime(LevelHold why);
  void resumeGameTime() override;
  // Moves the planned level end later by the time since the pause date (a tutorial step that
  // held the level has ended).
  void AddGamePauseTime();

  // --- exits: every way out saves the farm and goes through the loader scene ---
  // Home (game-over or pause panel): after a won level the current level moves on by one.
  void homeButton();
  // Retry: a direct restart up to the direct-gameplay level, else back to the home screen.
  void reload();
  // Direct restart: the loader scene reloads this shop's scene at the same level.
  ov::Routine Restart();
  void nextButtonClicked();
  // Next (game-over panel, kitchen upgrade panel): the current level moves on by one.
  void GameOver_NextButtonClick() override;
  void levelFailedNextButton();
  // The common last steps of every exit to the home screen.
  ov::Routine returnToHomeScene();
  void saveToDatabase();
  void ShowAllKitchenUpgrades();

  // --- the farm view's extra-crop booster button ---
  void ActivateExtraCropBoosterFromFarm();
  // True when the stock is empty: the store's booster tab opens instead.
  bool CheckCropBooster();

  // --- later parts of the level flow, reached through the scene's roles ---
  virtual void checkGameOver();
  virtual void CheckForScreenSwitchHelp(int remainingSeconds);
  virtual void ShowCustomersMostDemandingItem(int idleSeconds);

  // --- small members ---
  virtual void buyCoins(int no_Of_Coins);
  // Through the shop's database manager, which refreshes its scene's totals.
  void buyGems(int no_Of_Gems) override;
  virtual void assaignCoinsAndGems() {}
  void ShowPanel(ov::GameObject* panel);
  void ClosePanel(ov::GameObject* panel);
  // Sets both time bar fills to currentValue / lvlReqSeconds.
  void levelTimeFiller(double currentValue);

  // The shop's database manager (null: none bound).
  virtual ShopFile* shopFile() const = 0;
  // The level's number, time and target as the shop's database manager read them (0 without one).
  LevelFigures figures() const;
  // What the farm did since the last view switch, as the screen-switch help reads it: a crop or
  // product is ready; something was planted or harvested.
  struct FarmNews {
    bool ready = false, seededOrCollected = false;
  };
  virtual FarmNews farmNews() const = 0;
  // A view switch forgets it (the later shops; the Veg switch clears its own flags).
  virtual void clearFarmNews() {}

 protected:
  // The clock's second reason to start the screen-switch help: a crop is ready.
  virtual bool cropReadyForHelp() const = 0;
  // Writes the shop file's current level (a compare-and-set on the level read at scene start).
  void updateCurrentLevel(int level);

 private:
  void takeBoosters();
  void newSecond(int elapsed);
  void keepViewCamera();
  bool ctxFarmShown() const;
  void writeTimeTexts(float remaining);
  void exitClick();
  // The current level one on, kept within the 40 levels.
  void moveCurrentLevelOn();
  void writeReturnFlags(bool writeFail, int fail);

  // The flags follow the holds.
  void setHoldFlags();

  int shop_;
  const ShopProfile* profile_;
  LevelPhase phase_ = LevelPhase::notStarted;
  struct Held {
    LevelHold reason;
    double since;   // unscaled time
    bool logged;    // the over-a-minute line is written once per hold
  };
  std::vector<Held> holds_;
  std::vector<LevelHold> holdsAtEnd_;
  bool spawnerStarted_ = false;
};


}  // namespace orchava
