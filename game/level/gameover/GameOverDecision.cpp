/*
 * Turns the end of a level into a win, a plain loss or a paused continue offer, and carries an
 * offer through to a decline or a resumed level. checkGameOver collects the coins on the counter,
 * compares the total with the target and picks the path; stage_ then decides which later calls
 * still act, so a late check or a second press changes nothing. A decline closes the offer, ends
 * the level and starts the level-end screen, while a continue must pass beginContinue before
 * ContinueGamePlay refills the clock and the customers and sets the stage back to Playing.
 */
#include "game/level/gameover/GameOverDecision.h"

#include <algorithm>
#include <exception>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/i18n/Localization.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Text.h"
#include "game/ads/Advertising.h"
#include "game/level/LevelManagerCore.h"
#include "game/level/LevelScore.h"
#include "game/level/ServingFlight.h"
#include "game/level/ShopContext.h"
#include "game/level/ViewSwitch.h"
#include "game/level/end/LevelEndScreen.h"
#include "game/shell/PanelStack.h"
#include "game/shell/FingerTouch.h"
#include "game/shell/OffersGameOver.h"
#include "game/shell/Services.h"

namespace orchava {

namespace {

using ov::setShown;

constexpr const char* kBoostersLine = "Watch video Ad and get 60 seconds with boosters";
constexpr const char* kPlainLine = "Watch video Ad and get 60 seconds";

void setText(const ov::Ref<ov::Text>& t, const std::string& s) {
  if (ov::Text* x = t.get()) x->text = s;
}

}  // namespace

GameOverDecision::GameOverDecision(int shopNumber) : shop_(shopNumber), profile_(&gameOverProfile(shopNumber)) {}

LevelManagerCore* GameOverDecision::manager() const { return getComponent<LevelManagerCore>(); }

LevelCustomers* GameOverDecision::customers() const { return ShopContext::levelCustomersOf(this); }

LevelEndScreen* GameOverDecision::screen() const {
  ShopContext* ctx = ShopContext::of(this);
  return ctx ? ctx->levelEndScreen.get() : nullptr;
}

// --- the decision ----------------------------------------------------------------------------------

void GameOverDecision::checkGameOver() {
  LevelManagerCore* m = manager();
  // Decided already: a second check (a pending spawner check, the clock at the same moment)
  // must not open a second offer or end the level twice.
  if (!m || stage_ != Stage::Playing || m->isGameOver) return;
  ResetTimeOutHurryupAndLastFewCustomerHurryupPopups();
  setShown(m->selectPopup.get(), false);
  LevelCustomers* c = customers();
  // The coins of piles still on the counter count before the comparison.
  if (c) c->collectAllCoins();

  LevelFigures f = m->figures();
  // The clock value is compared as time already played: with 120 seconds required, 119 is not yet
  // time up and 120 is.
  bool timeUp = m->lvlReqSeconds <= float(m->timeLeftInSeconds);
  bool customersOut = c && c->servableCustomers() <= 0;
  // Tested before the two losing conditions, so reaching the target exactly, say 500 of 500, wins
  // even when the time runs out at the same moment.
  if (m->gainedCoins >= f.levelTarget) {
    endWithoutOffer(OffersGameOver::kLevelCompleted);
    return;
  }
  if (!timeUp && !customersOut) return;
  // The time test comes first: both at once is a time-out.
  std::string reason = timeUp ? OffersGameOver::kOutOfTime : OffersGameOver::kOutOfCustomers;
  // With a threshold of 3, a loss at main level 2 ends at once and one at main level 3 gets the
  // offer; a threshold of 0 gives the offer from main level 0 up.
  if (f.mainLevel >= profile_->continueFromMainLevel) offerContinue(reason);
  else endWithoutOffer(reason);
}

void GameOverDecision::starsChecking() {
  LevelManagerCore* m = manager();
  if (LevelScore* score = m ? m->getComponent<LevelScore>() : nullptr) score->starsChecking();
}

void GameOverDecision::ResetTimeOutHurryupAndLastFewCustomerHurryupPopups() {
  if (LevelManagerCore* m = manager())
    for (ov::GameObject* popup : {m->TimeOutHurryup.get(), m->TimeOutHurryupInFarm.get(), m->LastFewCustomerHurryup.get(),
                                  m->LastFewCustomerHurryupInFarm.get()})
      setShown(popup, false);
  // The view switch's forced helps: none is left over the level-end screens.
  ViewSwitch* v = profile_->hidesForcedHelp && manager() ? manager()->getComponent<ViewSwitch>() : nullptr;
  if (v)
    for (ov::GameObject* help : {v->ForceGoToFarmHelp.get(), v->ForceGoToShopHelp.get()}) {
      services::panelStack().ClosePanel(help);
      setShown(help, false);
    }
}

void GameOverDecision::endWithoutOffer(const std::string& status) {
  LevelManagerCore* m = manager();
  // The stage changes before the customers are sent out, so a check raised by the steps below
  // returns at once.
  stage_ = Stage::Ended;
  if (LevelCustomers* c = customers()) c->MoveAllCustomerToOutShop();
  setShown(m->pauseButton.get(), false);
  m->endLevel("no continue offer");
  starsChecking();
  OffersGameOver* o = OffersGameOver::live();
  // Without the overlay the level-end screen starts here directly; with it, the overlay's routine
  // is started instead and this method does not touch the screen.
  if (!o) {
    if (LevelEndScreen* s = screen()) s->checkIslevelSuccess();
    return;
  }
  o->ResetLevelFailureCount();
  startRoutine(o->WaitUntillGameOverProcessingPanelComplete(nullptr, status));
}

bool GameOverDecision::boostersShown() const {
  // A shop that ignores the preference shows the badges from the start; the others wait until it
  // is no longer 0.
  return !profile_->boostersByPreference || ov::Prefs::getInt("isBoostersHelpShown") != 0;
}

void GameOverDecision::offerContinue(const std::string& reason) {
  LevelManagerCore* m = manager();
  OffersGameOver* o = OffersGameOver::live();
  m->pauseGameTime(LevelHold::continueOffer);
  // The level stays held by its pause flag; the overlay's and the panels' own waits run.
  ov::Time::timeScale = 1;
  // Set before the fallback below, because ShowGameOver does nothing outside Offering and the
  // level would stay paused.
  stage_ = Stage::Offering;
  if (!o) {
    // Nothing could show the offer: the level ends as declined.
    ShowGameOver();
    return;
  }
  bool badges = boostersShown();
  for (ov::GameObject* b : {o->ContinueWithAutoModePanelBoosters.get(), o->ContinueWithWatchVideoPanelBoosters.get(),
                            o->ContinueWithGemsPanelBoosters.get()})
    setShown(b, badges);
  const char* line = badges ? kBoostersLine : kPlainLine;
  // The line promises a video: without one to play it would offer what no button gives.
  const bool video = rewardedVideoReady();
  for (const ov::Ref<ov::Text>* info : {&o->ContinueWithWatchVideoPanelInformation, &o->ContinueWithGemsPanelInformation}) {
    setText(*info, ov::Localization::localize(line));
    if (ov::Text* t = info->get()) setShown(t->gameObject(), video);
  }
  o->CheckContinueGameWithDaimondsOrWatchVideo(reason);
}

// --- declining -------------------------------------------------------------------------------------

void GameOverDecision::closePopUp() {
  // Once a continue has begun or the level has ended, closing the panel again has no effect.
  if (stage_ != Stage::Offering) return;
  // A running level challenge first warns that quitting loses it; closing the warning declines.
  const ShopSeams& roles = ShopContext::seamsOf(this);
  // When the warning takes over, the stage stays Offering, so ShowGameOver can still decline the
  // offer afterwards.
  if (profile_->levelChallenge && !use(roles.host).isLevelChallengePanelShown() &&
      use(roles.challenge).CheckLevelChallenge())
    return;
  ShowGameOver();
}

void GameOverDecision::ShowGameOver() {
  if (stage_ != Stage::Offering) return;
  if (profile_->levelChallenge) use(ShopContext::seamsOf(this).host).closeLevelChallenge();
  closeOffer();
  beforeGameOverSteps();
}

void GameOverDecision::closeOffer() {
  if (OffersGameOver* o = OffersGameOver::live()) levelend::closePanel(o->levelContinuePanel.get());
  ov::Time::timeScale = 1;
  if (LevelManagerCore* m = manager()) {
    m->releaseGameTime("continue offer closed");
    use(m->seams().farm).resumeFarmTime();
  }
}

void GameOverDecision::beforeGameOverSteps() {
  LevelManagerCore* m = manager();
  if (!m || stage_ == Stage::Ended) return;
  stage_ = Stage::Ended;
  m->endLevel("continue offer declined");
  if (profile_->closingPausesLevel) m->hold(LevelHold::levelEndScreen, "the level-end screen");
  if (LevelCustomers* c = customers()) {
    c->MoveAllCustomerToOutShop();
    c->collectAllCoins();
  }
  setShown(m->pauseButton.get(), false);
  starsChecking();
  if (LevelEndScreen* s = screen()) s->checkIslevelSuccess();
}

// Wins the level without testing the target, which is the caller's to know, and leaves starting
// the level-end screen to endAfterProcessing.
void GameOverDecision::endWonDuringOffer() {
  LevelManagerCore* m = manager();
  if (!m || stage_ != Stage::Offering) return;
  stage_ = Stage::Ended;
  m->resumeGameTime();
  if (LevelCustomers* c = customers()) c->MoveAllCustomerToOutShop();
  setShown(m->pauseButton.get(), false);
  m->endLevel("target reached during the continue offer");
  starsChecking();
  if (OffersGameOver* o = OffersGameOver::live()) o->ResetLevelFailureCount();
}

// --- continuing ------------------------------------------------------------------------------------

bool GameOverDecision::beginContinue() {
  // Leaving Offering here means that only the first caller gets true, so two quick presses cannot
  // apply two continues to one offer.
  if (stage_ != Stage::Offering || !manager()) return false;
  stage_ = Stage::Continuing;
  return true;
}

int GameOverDecision::offeredExtraCustomers() const {
  int n = services::gameTuning().tuning().OutOfTimeOrCustomersPanelExtraCustomers;
  // With a tuning value of 5 and a level total of 3 the offer is 3; without a customers part the
  // tuning value stands as it is.
  if (LevelCustomers* c = customers()) n = std::min(n, c->levelCustomersTotal());
  return n;
}

// A negative tuning value gives 0 here, so the continue does not ask the spawner for a negative
// batch.
int GameOverDecision::extraCustomers() const { return std::max(offeredExtraCustomers(), 0); }

// The source is taken by value so that the text lives in the routine's frame across the wait. The
// extra seconds are settled before that wait, while the panel that was used has not yet been
// closed by this routine.
ov::Routine GameOverDecision::ContinueGamePlay(std::string levelContinuedSource) {
  OffersGameOver* o = OffersGameOver::live();
  services::sharedPanels().HideCoinsAndDaimondsPanel();
  int extraSeconds = services::gameTuning().tuning().OutOfTimeOrCustomersPanelExtraTimeInSeconds;
  // The automatic variant's video offer promises (and gives) its own few seconds.
  if (levelContinuedSource == "VideoAd" && o && ov::shown(o->continueWithAutoModePanel.get()))
    extraSeconds = OffersGameOver::kAutoModeVideoSeconds;
  if (profile_->levelChallenge) use(ShopContext::seamsOf(this).host).closeLevelChallenge();
  co_await ov::endOfFrame();

  LevelManagerCore* m = manager();
  if (!m) co_return;
  ov::Time::timeScale = 1;
  m->releaseGameTime("level continued");
  m->continueFor(extraSeconds);
  if (FingerTouch* t = ShopContext::touchOf(this)) t->isHold = false;

  // Clock and spawner are both refilled before resumeGameTime, so the level does not start running
  // again with its old end still in force.
  if (LevelCustomers* c = customers()) c->newCustomerBatch(extraCustomers());
  ResetTimeOutHurryupAndLastFewCustomerHurryupPopups();
  m->resumeGameTime();
  if (o) levelend::closePanel(o->levelContinuePanel.get());
  if (!profile_->boostersByPreference || ov::Prefs::getInt("isBoostersHelpShown") >= 1) {
    m->armContinueBoosters();
    services::events().playToast("Boosters Activated.!!");
  }
  setShown(m->ExtraCropBoosterInFarmTextHelpPopup.get(), false);
  services::events().levelContinueEvent(m->figures().currentPlayingLevel, m->profile().analyticsShopName(),
                                        levelContinuedSource);
  // Until this line checkGameOver returns early, so a check raised while the clock and the
  // customers are being refilled cannot end the level again.
  stage_ = Stage::Playing;
  // The level is already running again, so a standard exception here is only logged and the
  // continue stands.
  try {
    services::sounds().unpassSounds();
  } catch (const std::exception& e) {
    ov::Debug::log(ov::cat(profile_->continueFailureText, e.what()));
  }
}

// --- back to the shop floor ------------------------------------------------------------------------

void GameOverDecision::SwitchShop() {
  // The item in hand is destroyed before the view changes; each part is optional, and a missing
  // one skips just its own step.
  if (ServingFlight* f = getComponent<ServingFlight>()) f->destroyHandObject();
  if (LevelManagerCore* m = manager()) {
    setShown(m->mainCamera.get(), false);
    setShown(m->secondCamera.get(), true);
  }
  if (ViewSwitch* v = getComponent<ViewSwitch>()) v->jumpToShop();
}

}  // namespace orchava
