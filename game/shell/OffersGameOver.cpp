/*
 * Carries a level's end from the decision to the next scene on the panel side. A lost level picks
 * a continue variant, fills its labels from the tuning and starts the processing routine, which
 * shows the banner and then opens either the continue panel or the level's own ending. The button
 * handlers close their panel where needed and pass the action to level(). linkSharedPanels has to
 * run before the first level end, because it supplies the processing overlay and its banner text.
 */
#include "game/shell/OffersGameOver.h"

#include "engine/core/Engine.h"
#include "engine/i18n/Localization.h"
#include "engine/services/Analytics.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widgets.h"
#include "game/shell/PanelStack.h"
#include "game/shell/NullRoles.h"
#include "game/shell/Offers.h"
#include "game/shell/PlayingShop.h"
#include "game/shell/Services.h"
#include "game/shell/Videos.h"

namespace orchava {

namespace {

using levelend::closePanel;
using ov::setShown;
using levelend::showPanel;

// An unset label is skipped, so callers can fill a variant without checking which labels it has.
void setText(const ov::Ref<ov::Text>& t, const std::string& s) {
  if (ov::Text* x = t.get()) x->text = s;
}

// A title whose text is its localisation term: the translation when there is one, else the
// term itself.
void setTermed(const ov::Ref<ov::Text>& t, const std::string& term) {
  ov::Text* x = t.get();
  if (!x) return;
  x->setTerm(term);
  // Tested after setTerm, so the raw term goes only into a label that is still empty then.
  if (x->text.empty()) x->text = term;
}

// 5 becomes "+5s".
std::string plusSeconds(int s) { return "+" + std::to_string(s) + "s"; }


// The shops' numbers: 1 Veg .. 5 Grain.
constexpr int kFirstShop = 1;
constexpr int kLastShop = 5;

}  // namespace

int OffersGameOver::playingShop() { return shell::PlayingShop::number(kFirstShop); }

// instance is tested with ov::alive, so callbacks that run later get null instead of a destroyed
// object.
OffersGameOver* OffersGameOver::live() { return ov::alive(instance) ? instance : nullptr; }

shell::PlayingLevelEnd& OffersGameOver::level() {
  static shell::NoPlayingLevelEnd none;
  return level_ ? *level_ : none;
}

// Copies the references as they are at the time of the call, so the panels must already be
// assigned; a panel replaced later needs another call. The overlay goes the other way, from the
// service to this object.
void OffersGameOver::linkSharedPanels() {
  Offers* o = services::live<Offers>();
  if (!o) return;
  o->gameOverPanel = gameOverPanel;
  o->levelContinuePanel = levelContinuePanel;
  o->gameOverRetryButton = gameOverRetryButton;
  o->gameOverUpgradeButton = gameOverUpgradeButton;
  GameOverProcessingPanel = o->GameOverProcessingPanel;
  if (ov::GameObject* p = GameOverProcessingPanel.get())
    if (ov::GameObject* status = p->find("StatusText")) GameOverProcessingFadeInOutText = status->getComponent<ov::Text>();
}

// --- the failure counter of the automatic mode ----------------------------------------------------------

int OffersGameOver::GetLevelFailureCount() const { return ov::Prefs::getInt("LevelFailureCount"); }

// Adds one to the stored count, despite its name, and saves at once so the count survives a quit.
void OffersGameOver::SetLevelFailureCount() {
  ov::Prefs::setInt("LevelFailureCount", GetLevelFailureCount() + 1);
  ov::Prefs::save();
}

// In automatic mode this brings back the gems variant for the next losses, as long as the attempt
// limit is above zero.
void OffersGameOver::ResetLevelFailureCount() {
  ov::Prefs::setInt("LevelFailureCount", 0);
  ov::Prefs::save();
}

// --- choosing the offer -------------------------------------------------------------------------------

void OffersGameOver::fillGemsVariant(int extraCustomers) {
  // Serves both the gems mode and the early losses of automatic mode. The extra seconds appear
  // twice, as a bare number and in the "+Ns" form.
  const DataHolder& d = services::gameTuning().tuning();
  setText(continueWithGemsPanelGemsText, std::to_string(d.ContinueGameRequiredGems));
  setText(continueWithGemsPanelExtraTimeText, std::to_string(d.OutOfTimeOrCustomersPanelExtraTimeInSeconds));
  setText(continueWithGemsPanelExtraCustomersText, std::to_string(extraCustomers));
  setText(ContinueWithGemsPanelTimerText, plusSeconds(d.OutOfTimeOrCustomersPanelExtraTimeInSeconds));
}

void OffersGameOver::CheckContinueGameWithDaimondsOrWatchVideo(const std::string& levelFailReasonText) {
  // All three are hidden first, since an earlier loss may have left another variant shown; the
  // chosen one appears only once the overlay has run.
  for (ov::GameObject* v :
       {continueWithWatchVideoPanel.get(), continueWithGemsPanel.get(), continueWithAutoModePanel.get()})
    setShown(v, false);
  int shop = playingShop();
  // With a shop number outside 1 to 5 the variants stay hidden and no overlay starts.
  if (shop < kFirstShop || shop > kLastShop) return;
  const DataHolder& d = services::gameTuning().tuning();
  // The level has the last word on the customer count; the labels show what it returns, not the
  // tuned number.
  int extraCustomers = level().continueExtraCustomers(d.OutOfTimeOrCustomersPanelExtraCustomers);

  ov::Ref<ov::GameObject> variant;
  if (d.ContinueGameMode == "AutoMode") {
    setTermed(continueWithAutoModePanelTitle, levelFailReasonText);
    // With a limit of 2, losses at counts 0 and 1 get the gems variant and raise the count to 1
    // and 2; the third loss gets the two-sided variant. That branch leaves the count alone, so the
    // variant stays until a reset.
    if (GetLevelFailureCount() >= d.ContinueGameAutoModeAttempt) {
      setText(continueWithAutoModePanelLeftPopUpGemsText, std::to_string(d.ContinueGameRequiredGems));
      setText(continueWithAutoModePanelLeftPopUpExtraTimeText,
              std::to_string(d.OutOfTimeOrCustomersPanelExtraTimeInSeconds));
      // The video side shows its own fixed time, 5 and "+5s", while the gems side shows the tuned
      // seconds.
      setText(continueWithAutoModePanelRightPopUpExtraTimeText, std::to_string(kAutoModeVideoSeconds));
      setText(ContinueWithAutoModePanelRightTimerText, plusSeconds(kAutoModeVideoSeconds));
      variant = continueWithAutoModePanel;
    } else {
      SetLevelFailureCount();
      fillGemsVariant(extraCustomers);
      variant = continueWithGemsPanel;
    }
  } else if (d.ContinueGameMode == "VideoAd") {
    setTermed(continueWithWatchVideoPanelTitle, levelFailReasonText);
    setText(continueWithWatchVideoPanelExtraTimeText, std::to_string(d.OutOfTimeOrCustomersPanelExtraTimeInSeconds));
    setText(continueWithWatchVideoPanelExtraCustomersText, std::to_string(extraCustomers));
    setText(ContinueWithWatchVideoPanelTimerText, plusSeconds(d.OutOfTimeOrCustomersPanelExtraTimeInSeconds));
    variant = continueWithWatchVideoPanel;
  } else {
    // "Diamond"; any other text offers gems too, so a lost level always gets its offer.
    setTermed(continueWithGemsPanelTitle, levelFailReasonText);
    fillGemsVariant(extraCustomers);
    variant = continueWithGemsPanel;
  }
  startRoutine(WaitUntillGameOverProcessingPanelComplete(variant, levelFailReasonText));
}

// --- the processing overlay -----------------------------------------------------------------------------

ov::Routine OffersGameOver::WaitUntillGameOverProcessingPanelComplete(ov::Ref<ov::GameObject> continuePanel,
                                                                      std::string gameOverStatus) {
  // Green with the status itself as banner is the default, used for a completed level; the two
  // loss statuses replace both.
  ov::Color colour = ov::Color::rgb8(0, 255, 0);
  std::string banner = gameOverStatus;
  // Cleared on each run, so a win also wipes the reason of an earlier loss.
  levelFailReason = LevelFailReason::None;
  if (gameOverStatus == kOutOfTime) {
    colour = ov::Color::rgb8(255, 0, 0);
    banner = "GAME OVER, TIMEOUT";
    levelFailReason = LevelFailReason::OutOfTime;
  } else if (gameOverStatus == kOutOfCustomers) {
    colour = ov::Color::rgb8(255, 0, 0);
    banner = "GAME OVER, OUT OF CUSTOMERS";
    levelFailReason = LevelFailReason::OutOfCustomers;
  }
  setShown(GameOverProcessingPanel.get(), true);
  if (ov::Text* t = GameOverProcessingFadeInOutText.get()) {
    t->color = colour;
    // The banner's English words are its term.
    t->setTerm(banner);
    if (t->text.empty()) t->text = banner;
    t->gameObject()->setActive(true);
  }
  co_await ov::seconds(2);

  // Fetched again, because the label may have gone during the two seconds.
  if (ov::Text* t = GameOverProcessingFadeInOutText.get()) t->gameObject()->setActive(false);
  ov::GameObject* secondStage = GameOverProcessingPanel ? GameOverProcessingPanel->child(0) : nullptr;
  setShown(secondStage, true);
  co_await ov::seconds(1);

  // The target is checked after the three seconds of overlay, not when the level was judged, so a
  // target met by now skips the offer.
  if (continuePanel && !level().levelTargetMet()) {
    showPanel(levelContinuePanel.get());
    setShown(continuePanel.get(), true);
    services::sharedPanels().ShowCoinsAndDaimondsPanel();
  } else {
    // True means a variant had been prepared but the target was met after all; false means there
    // was no offer.
    level().endAfterProcessing(static_cast<bool>(continuePanel));
  }
  // The overlay stays 0.2 s over whatever has just opened, 3.2 s in all.
  co_await ov::seconds(0.2);
  setShown(secondStage, false);
  setShown(GameOverProcessingPanel.get(), false);
}

// --- the continue panel's actions ------------------------------------------------------------------------

void OffersGameOver::ContinueWithWatchVideo() {
  // The callback captures nothing and looks the object up when it runs, so it does nothing if the
  // object is gone by then.
  whenVideoReachable(this, [] {
    if (OffersGameOver* o = live()) o->ShowContinueWithWatchVideoRewardVideoAd();
  });
}

void OffersGameOver::ShowContinueWithWatchVideoRewardVideoAd() { level().showContinueVideo(); }

void OffersGameOver::LevelContinueWithGems() { level().continueWithGems(); }

bool OffersGameOver::LevelContinue(const std::string& levelContinuedSource) {
  return level().continueLevel(levelContinuedSource);
}

void OffersGameOver::LevelContinuePanelClose() { level().closeContinueOffer(); }

// --- hurry-up popups -----------------------------------------------------------------------------------

ov::Routine OffersGameOver::CheckLastFewCustomersOrTimeHelp(int count, bool isTimer, bool showStatus) {
  co_await level().hurryUp(count, isTimer, showStatus);
}

// --- game-over, pause and double-coins panel buttons ------------------------------------------------------

void OffersGameOver::GameOverNextButtonClick() {
  closePanel(gameOverPanel.get());
  level().nextLevel();
}

void OffersGameOver::GameOverReplayButtonClick() {
  closePanel(gameOverPanel.get());
  level().replayLevel();
}

// Unlike next and replay, this leaves the game-over panel open.
void OffersGameOver::GameOverUpgradeButtonClick() { level().showUpgrades(); }

// The level closes the game-over panel itself.
void OffersGameOver::GameOverHomeButtonClick() { level().goHome(); }

void OffersGameOver::GameOverDoubleCoinsButtonClick() { level().showDoubleCoinsVideo(); }

void OffersGameOver::ShowRewardedAd() { level().showRewardedVideo(); }

// The pause panel belongs to the shared panels service, so it is looked up there; the three pause
// buttons close it before the level acts.
void OffersGameOver::closePausePanel() {
  closePanel(services::sharedPanels().sharedPanel(services::SharedPanel::PausePanel));
}

void OffersGameOver::PausePanelResumeButtonClick() {
  closePausePanel();
  level().resumeLevel();
}

// The restart runs here, on the object that outlives the scene it reloads.
void OffersGameOver::PausePanelRestartButtonClick() {
  closePausePanel();
  level().restartLevel(*this);
}

void OffersGameOver::PausePanelHomeButtonClick() {
  closePausePanel();
  level().goHome();
}

void OffersGameOver::DoubleCoinsPanelCollectButtonClick() {
  closePanel(doubleCoinsPanel.get());
  level().claimCoins();
}

// The panel stays open while the video is requested; only collecting closes it here.
void OffersGameOver::DoubleCoinsPanelDoubleButtonClick() { level().showDoubleCoinsVideo(); }

void OffersGameOver::GameOverWatchVideoButtonClick() {
  if (ov::Button* b = WatchVideoConfirmButton.get()) {
    // The button outlives a single opening, so old listeners go first; otherwise a third opening
    // would make one press ask for three videos.
    b->onClick.removeAllListeners();
    b->onClick.addListener([] {
      if (OffersGameOver* o = live()) o->ShowRewardedAd();
    });
  }
  int gems = services::gameTuning().tuning().WatchVideoDiamondCount;
  setText(WatchVideoConfirmRewardCount, ov::Localization::localize(kWatchForGems, {std::to_string(gems)}));
  showPanel(WatchVideoConfirmPanel.get());
}

// Opens the panel with the text and listener it already has; GameOverWatchVideoButtonClick is what
// sets them.
void OffersGameOver::ShowWatchVideoConfirmPanel() { showPanel(WatchVideoConfirmPanel.get()); }
void OffersGameOver::CloseWatchVideoConfirmPanel() { closePanel(WatchVideoConfirmPanel.get()); }
void OffersGameOver::ShowWantMoreDiamondsPanel() { showPanel(WantMoreDiamondsPanel.get()); }
void OffersGameOver::CloseWantMoreDiamondsPanel() { closePanel(WantMoreDiamondsPanel.get()); }

void OffersGameOver::WantMoreDiamondsWatchVideoClick() {
  whenVideoReachable(this, [] {
    // Logged inside the callback, so a click counts only when the callback runs.
    ov::Analytics::logEvent("WantMoreDiamonds_watchVideo_clicked");
    showRewardedVideo(RewardVideo::WANTMOREDIAMONDS);
  });
}

}  // namespace orchava
