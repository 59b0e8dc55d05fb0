/*
 * Runs a shop's level from its boosters and opening texts, through the clock and its pauses, to
 * the exits that load the next scene. awake takes the armed boosters, start launches the per-frame
 * clock routine, and gameStart writes the target and, unless a tutorial step holds it, calls
 * enableCustomers, which lets the clock count. The clock advances while neither isGamePaused nor
 * isHelp is set, and both are derived from the list of holds. The exits save the farm before they
 * load the loader scene. Differences between shops are read from profile_, and neighbouring
 * systems are reached through seams().
 */
#include "game/level/LevelManagerCore.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/Game.h"
#include "engine/anim/ParticleEffect.h"
#include "game/level/BoosterIntro.h"
#include "game/shell/BoosterStock.h"
#include "game/persistence/Wallet.h"
#include "game/shell/Services.h"

namespace orchava {

namespace {

void setText(const ov::Ref<ov::Text>& t, const std::string& s) {
  if (ov::Text* x = t.get()) x->text = s;
}


// Wall-clock time, for the start, end and pause dates. The countdown itself runs on `tm`, which
// adds up frame times.
ov::DateTime now() { return ov::engine().clock().localNow(); }

constexpr int kLastLevel = 40;

// Retry restarts the level directly while the shop's main level is at most this.
int directGameplayLevel() {
  return services::gameTuning().tuning().ShowDirectGameplayFromUiSceneUptoLevelNo;
}

}  // namespace

// Whole values print without a decimal point, so 90.0 gives "90". Others are narrowed to float
// first and get the fewest digits that read back as the same float: 12.1f gives "12.1", where its
// value as a double would print a long tail. The 1e15 bound keeps the integer cast well within
// range.
std::string shortestDecimal(double v) {
  if (std::isfinite(v) && v == std::trunc(v) && std::fabs(v) < 1e15) return std::to_string(std::int64_t(v));
  char buf[64];
  auto res = std::to_chars(buf, buf + sizeof buf, float(v));
  return std::string(buf, res.ptr);
}

LevelManagerCore::LevelManagerCore(int shopNumber) : shop_(shopNumber), profile_(&shopProfile(shopNumber)) {}

LevelManagerCore::~LevelManagerCore() = default;

// --- creation ------------------------------------------------------------------------------

void LevelManagerCore::awake() {
  takeBoosters();
}

// Each armed booster is taken once, by the manager created after it was armed: ReduceBooster
// lowers its stock and disarms it, so a retry consumes nothing unless armed again. One armed
// with none left (the stock has no floor) is disarmed, not played for free.
void LevelManagerCore::takeBoosters() {
  BoosterStock* stock = BoosterStock::current();
  if (!stock) return;
  // Answers true when one booster was used up. `armed` refers to the flag inside the stock, so
  // clearing it disarms the booster there and not just in this level.
  auto take = [stock](int kind) {
    bool& armed = *stock->armedFlag(kind);
    if (!armed) return false;
    if (stock->GetBoosterCount(kind) <= 0) {
      armed = false;
      return false;
    }
    stock->ReduceBooster(kind, 1);
    return true;
  };
  if (take(Boosters::FROZEN)) isFreezeTime = true;
  if (take(Boosters::EXTRACROP)) {
    isDoubleCrop = true;
    setShown(ExtraCropBoosterInFarmTextHelpPopup, false);
  }
  if (take(Boosters::VIP)) isVIPBooster = true;
}

void LevelManagerCore::boosterIntroEnded(int kind, ov::GameObject* panel) {
  // The intros follow one fixed order: frozen, extra crop, VIP. With all three taken,
  // EnableBooster shows the first, whose end shows the crop panel, whose end shows the VIP panel.
  // A kind looks only at those after it, so no intro plays twice.
  const ShopProfile& row = *profile_;
  std::string level = std::to_string(figures().currentPlayingLevel);
  switch (kind) {
    case Boosters::VIP: Booster::AnalyticsBoostersCustomEvent(kind, row.boosterShopName, level); break;
    case Boosters::EXTRACROP:
      Booster::AnalyticsBoostersCustomEvent(kind, row.boosterShopName, level);
      if (isVIPBooster) setShown(VipBoosterPanel, true);
      break;
    case Boosters::FROZEN:
      Booster::AnalyticsBoostersCustomEvent(kind, row.boosterShopName, level);
      if (isDoubleCrop) {
        if (row.frozenEffectBeforeCropIntro)
          if (ov::GameObject* fx = frozenEffect.get())
            if (auto* p = fx->getComponent<ov::ParticleEffect>()) p->play();
        setShown(doubleCropBoosterPanel, true);
      } else if (isVIPBooster) {
        setShown(VipBoosterPanel, true);
      }
      break;
    default: break;
  }
  if (ov::alive(panel)) panel->setActive(false);
}

void LevelManagerCore::start() {
  // The clock routine starts here but counts nothing until isGameStarted is set. The phase is
  // moved on only from notStarted, so a later phase is not set back.
  if (phase_ == LevelPhase::notStarted) phase_ = LevelPhase::targetStrip;
  startRoutine(updateCoroutine());
  use(seams().toasts).setToastObject(toastMessage.get());
}

// --- phase and holds -------------------------------------------------------------------------

const char* nameOf(LevelHold h) {
  switch (h) {
    case LevelHold::help: return "help";
    case LevelHold::panel: return "panel";
    case LevelHold::continueOffer: return "continue offer";
    case LevelHold::levelEndScreen: return "level-end screen";
  }
  return "?";
}

// isHelp and isGamePaused are derived from the holds, so this has to run after each change to
// holds_. hold and release call it even when the list stays the same.
void LevelManagerCore::setHoldFlags() {
  isHelp = isHeld(LevelHold::help);
  isGamePaused = std::any_of(holds_.begin(), holds_.end(), [](const Held& h) { return stopsGameTime(h.reason); });
}

bool LevelManagerCore::isHeld(LevelHold reason) const {
  return std::any_of(holds_.begin(), holds_.end(), [reason](const Held& h) { return h.reason == reason; });
}

void LevelManagerCore::hold(LevelHold reason, const char* why) {
  // A reason is listed once, however often it is held, so holds do not nest: two holds for a panel
  // end with one release. The first one's time is kept. It is unscaled time, since game time
  // stands still during a pause.
  if (!isHeld(reason)) {
    holds_.push_back({reason, ov::Time::unscaledTime, false});
    ov::Debug::log(ov::cat("level held: ", nameOf(reason), " (", why, ")"));
  }
  setHoldFlags();
}

void LevelManagerCore::release(LevelHold reason, const char* why) {
  if (isHeld(reason)) {
    std::erase_if(holds_, [reason](const Held& h) { return h.reason == reason; });
    ov::Debug::log(ov::cat("level released: ", nameOf(reason), " (", why, ")"));
  }
  setHoldFlags();
}

// The help hold is left out on purpose of this list: a tutorial step goes on holding the clock
// after a panel over it has closed.
void LevelManagerCore::releaseGameTime(const char* why) {
  for (LevelHold h : {LevelHold::panel, LevelHold::continueOffer, LevelHold::levelEndScreen}) release(h, why);
}

void LevelManagerCore::update() {
  constexpr double kLongHold = 60;
  for (Held& h : holds_)
    if (!h.logged && ov::Time::unscaledTime - h.since > kLongHold) {
      // One warning per hold; without the flag a long hold would log on every frame.
      h.logged = true;
      ov::Debug::logWarning(ov::cat("the level has been held by ", nameOf(h.reason), " for more than a minute"));
    }
}

void LevelManagerCore::endLevel(const char* why) {
  // The comparison relies on the order in which the phases are declared. The holds standing at the
  // end are recorded on the first call alone, so a repeated call adds no duplicates.
  if (phase_ < LevelPhase::ending) {
    phase_ = LevelPhase::ending;
    for (const Held& h : holds_) holdsAtEnd_.push_back(h.reason);
    ov::Debug::log(ov::cat("level ends: ", why));
  }
  isGameOver = true;
}

void LevelManagerCore::startPlaying() {
  // The phase moves forward only: a tutorial step that starts the level again does not pull a
  // later phase back to playing.
  if (phase_ < LevelPhase::playing) phase_ = LevelPhase::playing;
  isGameStarted = true;
}

void LevelManagerCore::continueFor(int extraSeconds) {
  // The countdown begins afresh with the extra time as its full length: for 30 seconds, tm is 0
  // and lvlReqSeconds 30, so 30 remain. Resetting tm alone would give back the whole original
  // time.
  levelEndDate = now().addSeconds(extraSeconds);
  tm = 0;
  lvlReqSeconds = float(extraSeconds);
}

// --- level start ---------------------------------------------------------------------------

void LevelManagerCore::gameStart() {
  use(seams().host).hideCoinsAndDaimondsPanel();
  use(seams().host).requestInterstitial();
  TotalEarnedGemsUsingVipBooster = 0;
  use(seams().host).playBGM();
  if (profile_->startsBouquetMaker) use(seams().bouquet).startMachine();
  if (targetPopUpPanel) startRoutine(startDisable(targetPopUpPanel, 2.0f));

  LevelFigures f = figures();
  oneStarTarget = float(f.levelTarget);
  lvlReqSeconds = float(f.levelTime);

  setText(totalCoinsRequireText, shortestDecimal(oneStarTarget));
  setText(totalCoinsRequireTextInFarm, shortestDecimal(oneStarTarget));
  setText(displayScoreText, shortestDecimal(gainedCoins));
  setText(displayScoreTextInFarm, shortestDecimal(gainedCoins));
  // The clock has not ticked yet, so the full time is written here for the player to see before
  // the start.
  writeTimeTexts(lvlReqSeconds);

  // False means a tutorial step holds the start; customers and clock then wait until
  // enableCustomers is called from elsewhere.
  bool noHelp = use(seams().unlock).showUnlockPanel(f.currentPlayingLevel);
  EnableBooster();
  ov::Debug::log(ov::cat("FARM currentPlayingLevel:- noHelp status:- ", noHelp ? "True" : "False",
                 " currentPlayingLevel:- ", f.currentPlayingLevel));
  if (noHelp) enableCustomers();
  use(seams().host).updateCoinsDiamonds();
  use(seams().host).levelStartEvent(f.currentPlayingLevel, std::string(profile_->analyticsShopName()));
}

void LevelManagerCore::enableCustomers() {
  // A repeated call moves the wall-clock dates but leaves tm alone, so time already played stays
  // counted.
  levelStartDate = now();
  levelEndDate = levelStartDate.addSeconds(figures().levelTime);
  levelTimeSpan = levelEndDate.secondsSince(now());
  startPlaying();
  // A tutorial step may start the level again; the spawner is started once all the same, since
  // each start would run one more arrival routine and bring customers at twice the pace.
  if (!spawnerStarted_) {
    spawnerStarted_ = true;
    use(seams().customers).startCreatingCustomer();
  }
  use(seams().levelEnd).ShowTimeBar();
}

void LevelManagerCore::EnableBooster() {
  // One panel at most is opened here; boosterIntroEnded opens the others in turn, so they do not
  // cover each other.
  if (isFreezeTime) setShown(freezeBoosterPanel, true);
  else if (isDoubleCrop) setShown(doubleCropBoosterPanel, true);
  else if (isVIPBooster) setShown(VipBoosterPanel, true);
}

void LevelManagerCore::doDisable(ov::GameObject* panel, float speed) {
  startRoutine(startDisable(ov::Ref<ov::GameObject>(panel), speed));
}

ov::Routine LevelManagerCore::startDisable(ov::Ref<ov::GameObject> panel, float speed) {
  // A panel on its way out lets touches through to what it uncovers (the level's first pointer
  // shows as the fade begins); shown again later, it blocks them again.
  if (ov::GameObject* p = panel.get())
    if (auto* group = p->getComponent<ov::CanvasGroup>()) group->blocksRaycasts = false;
  // The reference is asked again on each pass, because the panel may be destroyed between two
  // frames. A panel without a canvas group counts as alpha 0 and is deactivated at once.
  while (ov::GameObject* p = panel.get()) {
    ov::CanvasGroup* group = p->getComponent<ov::CanvasGroup>();
    float alpha = group ? group->alpha : 0.f;
    if (alpha >= 0.05f) {
      // The speed is alpha per second: at 2, a fully opaque panel falls below 0.05 after about
      // half a second.
      group->alpha = alpha - ov::Time::deltaTime * speed;
      co_await ov::nextFrame();
      continue;
    }
    if (group) {
      // The panel is left at alpha 0, so showing it again takes raising the alpha as well as
      // activating it.
      group->alpha = 0;
      group->blocksRaycasts = true;
    }
    p->setActive(false);
    co_await ov::nextFrame();
    co_return;
  }
}

// --- clock -----------------------------------------------------------------------------------

ov::Routine LevelManagerCore::updateCoroutine() {
  // Passes once per frame until isGameOver is seen, then ends for good. Before the start it merely
  // waits.
  for (;;) {
    if (isGameOver) {
      co_await ov::nextFrame();
      co_return;
    }
    if (isGameStarted) {
      if (!isGamePaused && !isHelp) {
        // While isFreezeTime is set, tm stands still and the level's time does not run down,
        // though customers and the rest of the floor are not held by it.
        if (!isFreezeTime) tm += ov::Time::deltaTime;
        int elapsed = int(tm);  // truncated toward zero
        // A frame that jumps over several whole seconds gives one step, not several.
        if (elapsed != timeLeftInSeconds) newSecond(elapsed);
      }
      // isGameOver is asked again because newSecond may have ended the level through checkGameOver
      // in this same pass.
      if (!isGameOver && !use(seams().host).isPausePanelShown()) ShowCustomersMostDemandingItem(idleTimeInSeconds);
    }
    co_await ov::nextFrame();
  }
}

void LevelManagerCore::newSecond(int elapsed) {
  // Despite its name this holds the seconds elapsed. In a 90-second level at tm 12.4 it is 12, and
  // 78 remain.
  timeLeftInSeconds = elapsed;
  // Counts 0 to 5 and starts over, so the idle hint sees a six-second cycle.
  idleTimeInSeconds = idleTimeInSeconds >= 5 ? 0 : idleTimeInSeconds + 1;
  writeTimeTexts(lvlReqSeconds - float(elapsed));
  int remaining = int(lvlReqSeconds) - elapsed;
  if (remaining == 10) {
    use(seams().host).playAlertBell();
    use(seams().host).checkLastFewCustomersOrTimeHelp(10, true, true);
  }
  if (lvlReqSeconds <= float(elapsed)) {
    ov::Debug::log("Time is over");
    // In a 90-second level this is reached at 90 elapsed. Until then the switch help is asked when
    // the remaining time is a multiple of five, such as 85 or 80, and on every second while a crop
    // is ready.
    checkGameOver();
  } else if (remaining % 5 == 0 || cropReadyForHelp()) {
    CheckForScreenSwitchHelp(remaining);
  }
}

void LevelManagerCore::writeTimeTexts(float remaining) {
  std::string s = shortestDecimal(remaining);
  setText(shopLevelTimeText, s);
  setText(farmLevelTimeText, s);
}

void LevelManagerCore::checkGameOver() { use(seams().gameOver).checkGameOver(); }

void LevelManagerCore::CheckForScreenSwitchHelp(int remainingSeconds) {
  use(seams().hints).checkForScreenSwitchHelp(remainingSeconds);
}

void LevelManagerCore::ShowCustomersMostDemandingItem(int idleSeconds) {
  use(seams().hints).showCustomersMostDemandingItem(idleSeconds);
}

// --- pause -----------------------------------------------------------------------------------

void LevelManagerCore::PauseGame() {
  if (profile_->pauseRefusedWhileHelpIcon && use(seams().unlock).isTutorialHelpIconShown()) return;
  if (profile_->pauseResetsReturnFlag) ov::Prefs::setInt("RHome", 0);
  // The farm is saved while its plots still run, ahead of pauseFarmTime in pauseGameTime below.
  use(seams().farm).saveFarm();
  if (profile_->pauseCamerasBeforePanel) {
    keepViewCamera();
    use(seams().host).showPausePanel();
  } else {
    use(seams().host).showPausePanel();
    keepViewCamera();
  }
  pauseGameTime();
}

// Moves the end date by the length of the pause: paused at 10:00:00 and called at 10:00:20, it
// adds 20 seconds. gamePauseDate is not moved, so a second call for the same pause would add the
// time again. tm needs no such shift, as it does not grow while the level is held.
void LevelManagerCore::AddGamePauseTime() { levelEndDate = levelEndDate.addSeconds(now().secondsSince(gamePauseDate)); }

void LevelManagerCore::keepViewCamera() {
  // mainCamera is the farm's view and secondCamera the shop's. One is switched on and the other
  // off, so the two views are not drawn over each other.
  bool farm = ctxFarmShown();
  setShown(mainCamera, farm);
  setShown(secondCamera, !farm);
}

bool LevelManagerCore::ctxFarmShown() const {
  ShopContext* ctx = ShopContext::of(this);
  // Without a context the shop view is assumed.
  return ctx && ctx->isFarmShown();
}

void LevelManagerCore::ResumeGame() {
  use(seams().host).closePausePanel();
  resumeGameTime();
}

void LevelManagerCore::pauseGameTime(LevelHold why) {
  if (profile_->selectPopupOnPause == SelectPopupOnPause::Always) setShown(selectPopup, false);
  use(seams().host).passSounds();
  if (profile_->pausesGameSounds) use(seams().host).pauseGameSounds();
  // In this mode the popup stays up when the unlock schedule refuses, so that a lesson pointing at
  // it is not broken off by a pause.
  if (profile_->selectPopupOnPause == SelectPopupOnPause::UnlessVegLesson &&
      use(seams().unlock).maySelectPopupHideOnPause())
    setShown(selectPopup, false);
  ov::Time::timeScale = 0;
  hold(why, "game time paused");
  // The plots take this moment as their pause date, so it is set before they pause.
  gamePauseDate = now();
  use(seams().farm).pauseFarmTime();
}

void LevelManagerCore::resumeGameTime() {
  use(seams().host).unpassSounds();
  if (profile_->pausesGameSounds) use(seams().host).unPauseGameSounds();
  ov::Time::timeScale = 1;
  // Releases the panel, continue-offer and level-end holds together, whatever reason the pause was
  // given. Of two overlapping pauses, the first resume therefore ends both.
  releaseGameTime("game time resumed");
  use(seams().farm).resumeFarmTime();
}

// --- exits ---------------------------------------------------------------------------------

void LevelManagerCore::exitClick() {
  // A tutorial step does not outlive the level it held.
  release(LevelHold::help, "the level is left");
  if (profile_->exitClicks) use(seams().host).buttonClick();
}

// The level after the last one has no level data, so Next after level 40 stays at 40.
void LevelManagerCore::moveCurrentLevelOn() {
  updateCurrentLevel(std::min(figures().currentPlayingLevel + 1, kLastLevel));
}

void LevelManagerCore::writeReturnFlags(bool writeFail, int fail) {
  // RHome carries this shop's number across the scene change. With writeFail false, the LFail
  // value stored earlier stays as it is.
  ov::Prefs::setInt("RHome", shop_);
  if (writeFail) ov::Prefs::setInt("LFail", fail);
}

void LevelManagerCore::homeButton() {
  use(seams().host).showSceneLoadingPanel();
  exitClick();
  ov::Time::timeScale = 1;
  use(seams().host).unpassSounds();
  // Asked before the game-over panel is closed below, while its answer still counts. Reaching the
  // target exactly is enough: 500 coins for a target of 500 moves the level on. Leaving from the
  // pause panel keeps the current level.
  if (use(seams().host).isGameOverPanelShown() && gainedCoins >= figures().levelTarget) moveCurrentLevelOn();
  saveToDatabase();
  use(seams().host).closeGameOverPanel();
  // Retry and Next write the shop's number here through writeReturnFlags; going home writes 0
  // instead.
  ov::Prefs::setInt("RHome", 0);
  startRoutine(returnToHomeScene());
  use(seams().host).showHomeButtonInterstitial();
}

void LevelManagerCore::reload() {
  LevelFigures f = figures();
  // With a tuning value of 5, a shop at main level 5 restarts directly, while one at 6 returns
  // through the home scene with LFail set to 1.
  if (directGameplayLevel() >= f.mainLevel) {
    startRoutine(Restart());
    return;
  }
  use(seams().host).levelRetryEvent(f.currentPlayingLevel, std::string(profile_->analyticsShopName()));
  use(seams().host).showSceneLoadingPanel();
  exitClick();
  use(seams().host).unpassSounds();
  ov::Time::timeScale = 1;
  saveToDatabase();
  writeReturnFlags(true, 1);
  startRoutine(returnToHomeScene());
}

ov::Routine LevelManagerCore::Restart() {
  use(seams().host).showSceneLoadingPanel();
  // Waits for the end of the frame so that the loading panel can be drawn before the save and the
  // scene load.
  co_await ov::endOfFrame();
  use(seams().host).levelRetryEvent(figures().currentPlayingLevel, std::string(profile_->analyticsShopName()));
  exitClick();
  use(seams().host).unpassSounds();
  ov::Time::timeScale = 1;
  saveToDatabase();
  // Without a return request the loader opens this shop's scene again.
  ov::engine().loadScene(kLoaderScene);
}

void LevelManagerCore::nextButtonClicked() { GameOver_NextButtonClick(); }

void LevelManagerCore::GameOver_NextButtonClick() {
  use(seams().host).showSceneLoadingPanel();
  // Without this a second press would move the current level on twice, from 7 to 9.
  // returnToHomeScene sets the flag.
  if (isLoading) return;  // an exit is already under way
  exitClick();
  ov::Time::timeScale = 1;
  moveCurrentLevelOn();
  saveToDatabase();
  writeReturnFlags(true, 0);
  startRoutine(returnToHomeScene());
}

// Leaves the current level where it is, so the failed one comes up again. Whether LFail is written
// depends on the shop's profile.
void LevelManagerCore::levelFailedNextButton() {
  use(seams().host).showSceneLoadingPanel();
  if (isLoading) return;
  exitClick();
  ov::Time::timeScale = 1;
  saveToDatabase();
  writeReturnFlags(profile_->failedNextWritesFail, 1);
  startRoutine(returnToHomeScene());
}

ov::Routine LevelManagerCore::returnToHomeScene() {
  if (profile_->returnClosesLevelChallenge) use(seams().host).closeLevelChallenge();
  if (profile_->returnLiftsSoundPause) use(seams().host).unpassSounds();
  // Leaving also ends the clock. A level left before its end (from the pause panel) is not an
  // ending, so the holds it had are not the ending's.
  phase_ = LevelPhase::over;
  // Makes updateCoroutine end on its next pass, so no time-over decision falls while the scene is
  // being left.
  isGameOver = true;
  isLoading = true;
  if (profile_->returnResetsTimeScale) {
    use(seams().downloads).clearDownloadCache();
    ov::Time::timeScale = 1;
  }
  co_await ov::seconds(0);
  // With the return request the loader opens the home screen.
  use(seams().host).setReturningToHomeScene();
  ov::engine().loadScene(kLoaderScene);
}

void LevelManagerCore::saveToDatabase() { use(seams().farm).saveFarm(); }

void LevelManagerCore::ShowAllKitchenUpgrades() { use(seams().host).showKitchenUpgradePanel(); }

// --- what the level's other parts report ------------------------------------------------------

void LevelManagerCore::loseCoins(int amount) {
  // The score stops at 0: losing 50 of 30 coins leaves 0, not -20.
  gainedCoins = std::max(gainedCoins - amount, 0);
  setText(displayScoreText, shortestDecimal(gainedCoins));
  setText(displayScoreTextInFarm, shortestDecimal(gainedCoins));
}

void LevelManagerCore::customerSeated(ov::GameObject* customer) { activeCustomers.push_back(customer); }

void LevelManagerCore::customerLeft(ov::GameObject* customer) {
  // Gone customers' entries go too.
  std::erase_if(activeCustomers, [customer](const ov::Ref<ov::GameObject>& r) { return r.get() == customer || !r; });
}

// Sets the level's flags directly and leaves the stock alone, unlike takeBoosters, so no booster
// is used up here.
void LevelManagerCore::armContinueBoosters() {
  isDoubleCrop = true;
  isVIPBooster = true;
}

// --- extra-crop booster from the farm ----------------------------------------------------------

void LevelManagerCore::ActivateExtraCropBoosterFromFarm() {
  if (isDoubleCrop) {
    use(seams().host).playToast(std::string("Booster is already activated"));
    setShown(ExtraCropBoosterInFarmActive, true);
    return;
  }
  // True means none was left and the store was opened instead. A missing stock also answers true,
  // which is why the pointer below is used without a test.
  if (CheckCropBooster()) return;
  BoosterStock* stock = BoosterStock::current();
  stock->isdoubleCropBooster = true;
  isDoubleCrop = true;
  stock->ReduceBooster(Boosters::EXTRACROP, 1);
  use(seams().host).playToast(std::string("Extra Crops Activated.!!"));
  setShown(ExtraCropBoosterInFarmActive, true);
  setText(ExtraCropBoosterCountText, std::to_string(stock->GetBoosterCount(Boosters::EXTRACROP)));
  setShown(ExtraCropBoosterInFarmTextHelpPopup, false);
}

bool LevelManagerCore::CheckCropBooster() {
  BoosterStock* stock = BoosterStock::current();
  if (stock && stock->GetBoosterCount(Boosters::EXTRACROP) > 0) return false;
  use(seams().store).showStoreBoosterTab();
  return true;
}

// --- small members -----------------------------------------------------------------------------

void LevelManagerCore::buyCoins(int no_Of_Coins) {
  // Coins go to the wallet, while buyGems goes through the shop's file and does nothing without
  // one.
  Wallet(nullptr).grant({.coins = no_Of_Coins});
  use(seams().host).updateCoinsDiamonds();
}

void LevelManagerCore::buyGems(int no_Of_Gems) {
  if (ShopFile* f = shopFile()) f->buyGems(no_Of_Gems);
}

LevelFigures LevelManagerCore::figures() const {
  ShopFile* f = shopFile();
  // Without a shop file the callers get default figures, so they need no null test of their own.
  return f ? f->levelFigures() : LevelFigures{};
}

void LevelManagerCore::updateCurrentLevel(int level) {
  if (ShopFile* f = shopFile()) f->updateCurrentLevel(level);
}

void LevelManagerCore::ShowPanel(ov::GameObject* panel) { use(seams().host).showPanel(panel); }

void LevelManagerCore::ClosePanel(ov::GameObject* panel) { use(seams().host).closePanel(panel); }

void LevelManagerCore::levelTimeFiller(double currentValue) {
  // The share of the level's length: 45 of 90 seconds fills half. A length of 0 gives an empty bar
  // instead of a division by zero.
  float fill = lvlReqSeconds > 0 ? float(currentValue / lvlReqSeconds) : 0.f;
  if (ov::Image* i = shopLeveltimeFiller.get()) i->fillAmount = fill;
  if (ov::Image* i = farmLevelTimeFiller.get()) i->fillAmount = fill;
}

}  // namespace orchava
