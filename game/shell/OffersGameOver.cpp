#include "game/shell/OffersGameOver.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/services/Analytics.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widgets.h"
#include "game/ads/Advertising.h"
#include "game/customers/CustomerSpawner.h"
#include "game/level/LevelManagerCore.h"
#include "game/level/end/LevelEndScreen.h"
#include "game/level/end/LevelEndTuning.h"
#include "game/level/end/PanelStack.h"
#include "game/level/gameover/GameOverDecision.h"
#include "game/persistence/Wallet.h"
#include "game/shell/FingerTouch.h"
#include "game/shell/GameEvents.h"
#include "game/shell/InApp_NoAds.h"
#include "game/shell/Offers.h"

namespace orchava {

namespace {

using levelend::closePanel;
using ov::setShown;
using levelend::showPanel;

void setText(const ov::Ref<ov::Text>& t, const std::string& s) {
  if (ov::Text* x = t.get()) x->text = s;
}

// A title whose text is its localisation term: the translation when there is one, else the
// term itself.
void setTermed(const ov::Ref<ov::Text>& t, const std::string& term) {
  ov::Text* x = t.get();
  if (!x) return;
  x->setTerm(term);
  if (x->text.empty()) x->text = term;
}

std::string plusSeconds(int s) { return "+" + std::to_string(s) + "s"; }

Offers* sharedPanels() { return ov::alive(Offers::instance) ? Offers::instance : nullptr; }

LevelManagerCore* playingManager() { return LevelManagerCore::forShop(OffersGameOver::playingShop()); }
LevelEndScreen* playingScreen() { return LevelEndScreen::forShop(OffersGameOver::playingShop()); }
GameOverDecision* playingDecision() { return GameOverDecision::forShop(OffersGameOver::playingShop()); }

}  // namespace

int OffersGameOver::playingShop() { return ov::Prefs::getInt("UserPlayingShop", kVegShop); }

OffersGameOver* OffersGameOver::live() { return ov::alive(instance) ? instance : nullptr; }

void OffersGameOver::linkSharedPanels() {
  Offers* o = sharedPanels();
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

void OffersGameOver::SetLevelFailureCount() {
  ov::Prefs::setInt("LevelFailureCount", GetLevelFailureCount() + 1);
  ov::Prefs::save();
}

void OffersGameOver::ResetLevelFailureCount() {
  ov::Prefs::setInt("LevelFailureCount", 0);
  ov::Prefs::save();
}

// --- choosing the offer -------------------------------------------------------------------------------

void OffersGameOver::fillGemsVariant(int extraCustomers) {
  const DataHolder& d = levelEndTuning();
  setText(continueWithGemsPanelGemsText, std::to_string(d.ContinueGameRequiredGems));
  setText(continueWithGemsPanelExtraTimeText, std::to_string(d.OutOfTimeOrCustomersPanelExtraTimeInSeconds));
  setText(continueWithGemsPanelExtraCustomersText, std::to_string(extraCustomers));
  setText(ContinueWithGemsPanelTimerText, plusSeconds(d.OutOfTimeOrCustomersPanelExtraTimeInSeconds));
}

void OffersGameOver::CheckContinueGameWithDaimondsOrWatchVideo(const std::string& levelFailReasonText) {
  for (ov::GameObject* v :
       {continueWithWatchVideoPanel.get(), continueWithGemsPanel.get(), continueWithAutoModePanel.get()})
    setShown(v, false);
  int shop = playingShop();
  if (shop < kVegShop || shop > kGrainShop) return;
  const DataHolder& d = levelEndTuning();
  int extraCustomers = d.OutOfTimeOrCustomersPanelExtraCustomers;
  if (CustomerSpawner* sp = CustomerSpawner::forShop(shop)) extraCustomers = std::min(extraCustomers, sp->totalCustomersCount);

  ov::Ref<ov::GameObject> variant;
  if (d.ContinueGameMode == "AutoMode") {
    setTermed(continueWithAutoModePanelTitle, levelFailReasonText);
    if (GetLevelFailureCount() >= d.ContinueGameAutoModeAttempt) {
      setText(continueWithAutoModePanelLeftPopUpGemsText, std::to_string(d.ContinueGameRequiredGems));
      setText(continueWithAutoModePanelLeftPopUpExtraTimeText,
              std::to_string(d.OutOfTimeOrCustomersPanelExtraTimeInSeconds));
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
  ov::Color colour = ov::Color::rgb8(0, 255, 0);
  std::string banner = gameOverStatus;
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
    t->text = banner;
    t->gameObject()->setActive(true);
  }
  co_await ov::seconds(2);

  if (ov::Text* t = GameOverProcessingFadeInOutText.get()) t->gameObject()->setActive(false);
  ov::GameObject* secondStage = GameOverProcessingPanel ? GameOverProcessingPanel->child(0) : nullptr;
  setShown(secondStage, true);
  co_await ov::seconds(1);

  int shop = playingShop();
  LevelManagerCore* m = LevelManagerCore::forShop(shop);
  bool targetMet = m && m->gainedCoins >= m->figures().levelTarget;
  if (continuePanel && !targetMet) {
    showPanel(levelContinuePanel.get());
    setShown(continuePanel.get(), true);
    if (Offers* o = sharedPanels()) o->ShowCoinsAndDaimondsPanel();
  } else {
    // Coins still landing during the overlay may have reached the target: the level is won.
    if (continuePanel)
      if (GameOverDecision* d = GameOverDecision::forShop(shop)) d->endWonDuringOffer();
    if (LevelEndScreen* s = LevelEndScreen::forShop(shop)) s->checkIslevelSuccess();
  }
  co_await ov::seconds(0.2);
  setShown(secondStage, false);
  setShown(GameOverProcessingPanel.get(), false);
}

// --- the continue panel's actions ------------------------------------------------------------------------

void OffersGameOver::ContinueWithWatchVideo() {
  whenVideoReachable(this, [] {
    if (OffersGameOver* o = live()) o->ShowContinueWithWatchVideoRewardVideoAd();
  });
}

void OffersGameOver::ShowContinueWithWatchVideoRewardVideoAd() {
  int shop = playingShop();
  if (shop < kVegShop || shop > kGrainShop) return;
  ov::Analytics::logEvent(std::string(levelEndProfile(shop).eventPrefix) + "_level_continue_watchvideo_clicked");
  RewardVideoAds::ShowRewardedVideo(RewardVideo::LEVELCONTINUE);
}

void OffersGameOver::LevelContinueWithGems() {
  GameOverDecision* d = playingDecision();
  LevelEndScreen* screen = playingScreen();
  // Without a level waiting on its offer there is nothing to buy: no gem is taken.
  if (!d || !screen || d->stage() != GameOverDecision::Stage::Offering) return;
  int price = levelEndTuning().ContinueGameRequiredGems;
  // The wallet refuses a spend it cannot make (too few gems, or a price below 0): then nothing
  // is bought and no spend is logged.
  if (!Wallet::totalAfter(Currency::Gems, Move::Spend, price)) {
    if (Offers* o = sharedPanels()) o->ShowInsufficientGemsErrorPanel();
    return;
  }
  // The continue is under way before the gems are taken.
  if (!LevelContinue("Diamond")) return;
  if (!screen->spendGems(price)) return;
  ov::Prefs::save();
  if (Offers* o = sharedPanels()) o->UpdateCoinsDiamonds();
  screen->displayTotaCoinsAndGems();
  if (ov::alive(FingerTouch::instance))
    if (ov::Text* t = FingerTouch::instance->FarmGemsText.get()) t->text = std::to_string(Wallet::total(Currency::Gems));
  if (ov::alive(GameEvents::instance))
    GameEvents::instance->LogAnalyticsFunnelEvents(
        "spend_virtual_currency", {"Gems", std::to_string(price), "level_continue", "extra_customers", "0",
                                   InApp_NoAds::shopName(d->shopNumber()), std::to_string(screen->currentPlayingLevel())});
}

bool OffersGameOver::LevelContinue(const std::string& levelContinuedSource) {
  GameOverDecision* d = playingDecision();
  if (!d || !d->beginContinue()) return false;
  d->startRoutine(d->ContinueGamePlay(levelContinuedSource));
  return true;
}

void OffersGameOver::LevelContinuePanelClose() {
  if (GameOverDecision* d = playingDecision()) d->closePopUp();
}

// --- hurry-up popups -----------------------------------------------------------------------------------

std::string OffersGameOver::hurryUpText(int count, bool isTimer) {
  return "Last <color=red>" + std::to_string(count) + (isTimer ? " Seconds" : " Customers") + "</color> hurry up!";
}

ov::Routine OffersGameOver::CheckLastFewCustomersOrTimeHelp(int count, bool isTimer, bool showStatus) {
  co_await hurryUp(playingManager(), count, isTimer, showStatus);
}

ov::Routine OffersGameOver::hurryUp(ov::Ref<LevelManagerCore> manager, int count, bool isTimer, bool showStatus) {
  co_await ov::endOfFrame();
  LevelManagerCore* m = manager.get();
  if (!m) co_return;
  std::string text = hurryUpText(count, isTimer);
  if (isTimer) {
    setText(m->TimeOutHurryupText, text);
    setText(m->TimeOutHurryupTextInFarm, text);
    setShown(m->TimeOutHurryup.get(), showStatus);
    setShown(m->TimeOutHurryupInFarm.get(), showStatus);
  } else {
    setText(m->LastFewCustomerHurryupText, text);
    setText(m->LastFewCustomerHurryupTextInFarm, text);
    setShown(m->LastFewCustomerHurryup.get(), showStatus);
    setShown(m->LastFewCustomerHurryupInFarm.get(), showStatus);
  }
}

// --- game-over, pause and double-coins panel buttons ------------------------------------------------------

void OffersGameOver::GameOverNextButtonClick() {
  closePanel(gameOverPanel.get());
  if (LevelManagerCore* m = playingManager()) m->nextButtonClicked();
}

void OffersGameOver::GameOverReplayButtonClick() {
  closePanel(gameOverPanel.get());
  if (LevelManagerCore* m = playingManager()) m->reload();
}

void OffersGameOver::GameOverUpgradeButtonClick() {
  if (LevelManagerCore* m = playingManager()) m->ShowAllKitchenUpgrades();
}

// The manager closes the game-over panel itself.
void OffersGameOver::GameOverHomeButtonClick() {
  if (LevelManagerCore* m = playingManager()) m->homeButton();
}

void OffersGameOver::GameOverDoubleCoinsButtonClick() {
  if (LevelEndScreen* s = playingScreen()) s->ShowDoubleCoinsAdd();
}

void OffersGameOver::ShowRewardedAd() {
  if (LevelEndScreen* s = playingScreen()) s->showVideoAdd();
}

void OffersGameOver::closePausePanel() {
  if (Offers* o = sharedPanels()) closePanel(o->pausePanel.get());
}

void OffersGameOver::PausePanelResumeButtonClick() {
  closePausePanel();
  if (LevelManagerCore* m = playingManager()) m->ResumeGame();
}

// The restart runs here, on the object that outlives the scene it reloads.
void OffersGameOver::PausePanelRestartButtonClick() {
  closePausePanel();
  if (LevelManagerCore* m = playingManager()) startRoutine(m->Restart());
}

void OffersGameOver::PausePanelHomeButtonClick() {
  closePausePanel();
  if (LevelManagerCore* m = playingManager()) m->homeButton();
}

void OffersGameOver::DoubleCoinsPanelCollectButtonClick() {
  closePanel(doubleCoinsPanel.get());
  if (LevelEndScreen* s = playingScreen()) s->ClaimCoins();
}

void OffersGameOver::DoubleCoinsPanelDoubleButtonClick() {
  if (LevelEndScreen* s = playingScreen()) s->ShowDoubleCoinsAdd();
}

void OffersGameOver::GameOverWatchVideoButtonClick() {
  if (ov::Button* b = WatchVideoConfirmButton.get()) {
    b->onClick.removeAllListeners();
    b->onClick.addListener([] {
      if (OffersGameOver* o = live()) o->ShowRewardedAd();
    });
  }
  setText(WatchVideoConfirmRewardCount, "Watch video Ad to receive\n <color=blue>" +
                                            std::to_string(levelEndTuning().WatchVideoDiamondCount) + "</color> Gems");
  showPanel(WatchVideoConfirmPanel.get());
}

void OffersGameOver::ShowWatchVideoConfirmPanel() { showPanel(WatchVideoConfirmPanel.get()); }
void OffersGameOver::CloseWatchVideoConfirmPanel() { closePanel(WatchVideoConfirmPanel.get()); }
void OffersGameOver::ShowWantMoreDiamondsPanel() { showPanel(WantMoreDiamondsPanel.get()); }
void OffersGameOver::CloseWantMoreDiamondsPanel() { closePanel(WantMoreDiamondsPanel.get()); }

void OffersGameOver::WantMoreDiamondsWatchVideoClick() {
  whenVideoReachable(this, [] {
    ov::Analytics::logEvent("WantMoreDiamonds_watchVideo_clicked");
    RewardVideoAds::ShowRewardedVideo(RewardVideo::WANTMOREDIAMONDS);
  });
}

}  // namespace orchava
