/*
 * Connects the processing overlay and the game-over, pause, continue and double-coins panels to
 * the level being played. The requests that act on the level look up the playing shop's scene
 * afresh through ShopContext and hand over to its manager, level-end screen or decision, so they
 * have no effect when that shop's scene is not the one shown. Buying a continue depends on the
 * order of its steps: the offer must be open, the gems must suffice, the decision must accept the
 * continue, and then the gems are taken.
 */
#include "game/level/gameover/PlayingShopLevelEnd.h"

#include "engine/core/Engine.h"
#include "engine/i18n/Localization.h"
#include "engine/services/Analytics.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Text.h"
#include "game/ads/Advertising.h"
#include "game/level/LevelManagerCore.h"
#include "game/level/ShopContext.h"
#include "game/level/end/LevelEndScreen.h"
#include "game/level/gameover/GameOverDecision.h"
#include "game/persistence/Wallet.h"
#include "game/shell/FingerTouch.h"
#include "game/shell/InApp_NoAds.h"
#include "game/shell/OffersGameOver.h"
#include "game/shell/Services.h"

namespace orchava {

namespace {

using ov::setShown;

void setText(const ov::Ref<ov::Text>& t, const std::string& s) {
  if (ov::Text* x = t.get()) x->text = s;
}


int playingShop() { return OffersGameOver::playingShop(); }
// The playing shop's scene, when it is the one shown.
ShopContext* playingScene() { return ShopContext::ofShop(playingShop()); }
LevelManagerCore* playingManager() {
  ShopContext* ctx = playingScene();
  return ctx ? ctx->manager.get() : nullptr;
}
LevelEndScreen* playingScreen() {
  ShopContext* ctx = playingScene();
  return ctx ? ctx->levelEndScreen.get() : nullptr;
}
GameOverDecision* playingDecision() {
  ShopContext* ctx = playingScene();
  return ctx ? ctx->managerPart<GameOverDecision>() : nullptr;
}

}  // namespace

// --- the processing overlay's side --------------------------------------------------------------------

int PlayingShopLevelEnd::continueExtraCustomers(int offered) {
  GameOverDecision* d = playingDecision();
  return d ? d->offeredExtraCustomers() : offered;
}

bool PlayingShopLevelEnd::levelTargetMet() {
  LevelManagerCore* m = playingManager();
  // Without a manager the answer is false, so an absent level does not count as won.
  return m && m->gainedCoins >= m->figures().levelTarget;
}

void PlayingShopLevelEnd::endAfterProcessing(bool offerWaited) {
  // Coins still landing during the overlay may have reached the target: the level is won.
  if (offerWaited)
    if (GameOverDecision* d = playingDecision()) d->endWonDuringOffer();
  // Runs whether or not an offer waited; endWonDuringOffer has to come first because it ends the
  // level but does not start the screen.
  if (LevelEndScreen* s = playingScreen()) s->checkIslevelSuccess();
}

// --- the continue panel's actions ------------------------------------------------------------------------

void PlayingShopLevelEnd::showContinueVideo() {
  int shop = playingShop();
  if (!isShopScene(shop)) return;
  // With the prefix vegshop the event is vegshop_level_continue_watchvideo_clicked; it records the
  // press, before a video is asked for.
  ov::Analytics::logEvent(std::string(levelEndProfile(shop).eventPrefix) + "_level_continue_watchvideo_clicked");
  // The namespace is spelled out because this class has a showRewardedVideo of its own, which
  // would hide the free function.
  orchava::showRewardedVideo(RewardVideo::LEVELCONTINUE);
}

void PlayingShopLevelEnd::continueWithGems() {
  GameOverDecision* d = playingDecision();
  LevelEndScreen* screen = playingScreen();
  // Without a level waiting on its offer there is nothing to buy: no gem is taken.
  if (!d || !screen || d->stage() != GameOverDecision::Stage::Offering) return;
  int price = services::gameTuning().tuning().ContinueGameRequiredGems;
  // The wallet refuses a spend it cannot make (too few gems, or a price below 0): then nothing
  // is bought and no spend is logged.
  if (!Wallet::totalAfter(Currency::Gems, Move::Spend, price)) {
    // With 9 gems and a price of 10 the error panel opens and the stage stays Offering, so the
    // player can still choose another way to continue or decline.
    services::sharedPanels().ShowInsufficientGemsErrorPanel();
    return;
  }
  // The continue is under way before the gems are taken.
  if (!continueLevel("Diamond")) return;
  if (!screen->spendGems(price)) return;
  ov::Prefs::save();
  services::sharedPanels().UpdateCoinsDiamonds();
  screen->displayTotaCoinsAndGems();
  if (FingerTouch* touch = ShopContext::touchOf(d))
    if (ov::Text* t = touch->FarmGemsText.get()) t->text = std::to_string(Wallet::total(Currency::Gems));
  services::events().LogAnalyticsFunnelEvents(
      "spend_virtual_currency", {"Gems", std::to_string(price), "level_continue", "extra_customers", "0",
                                 InApp_NoAds::shopName(d->shopNumber()), std::to_string(screen->currentPlayingLevel())});
}

bool PlayingShopLevelEnd::continueLevel(const std::string& source) {
  GameOverDecision* d = playingDecision();
  if (!d || !d->beginContinue()) return false;
  // The routine runs on the decision, not on the continue panel, which it closes itself partway
  // through.
  d->startRoutine(d->ContinueGamePlay(source));
  return true;
}

void PlayingShopLevelEnd::closeContinueOffer() {
  // closePopUp may answer with the level challenge's warning instead of declining, so the offer
  // can still be open after this call.
  if (GameOverDecision* d = playingDecision()) d->closePopUp();
}

// --- hurry-up popups -----------------------------------------------------------------------------------

// The words come from the term table, the count put in place of {0}.
std::string PlayingShopLevelEnd::hurryUpText(int count, bool isTimer) {
  return ov::Localization::localize(isTimer ? "Last <color=red>{0} Seconds</color> hurry up!"
                                            : "Last <color=red>{0} Customers</color> hurry up!",
                                    {std::to_string(count)});
}

ov::Routine PlayingShopLevelEnd::hurryUp(int count, bool isTimer, bool showStatus) {
  co_await hurryUpOn(playingManager(), count, isTimer, showStatus);
}

ov::Routine PlayingShopLevelEnd::hurryUpOn(ov::Ref<LevelManagerCore> manager, int count, bool isTimer, bool showStatus) {
  co_await ov::endOfFrame();
  // The manager is read from its reference only after the wait, so one that is null by then ends
  // the routine before its popups are touched.
  LevelManagerCore* m = manager.get();
  if (!m) co_return;
  std::string text = hurryUpText(count, isTimer);
  // The shop and farm popups get the same text and state, so the message is right in whichever
  // view is open; with showStatus false they are hidden but still get the new text.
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

void PlayingShopLevelEnd::nextLevel() {
  if (LevelManagerCore* m = playingManager()) m->nextButtonClicked();
}

void PlayingShopLevelEnd::replayLevel() {
  if (LevelManagerCore* m = playingManager()) m->reload();
}

void PlayingShopLevelEnd::showUpgrades() {
  if (LevelManagerCore* m = playingManager()) m->ShowAllKitchenUpgrades();
}

// The manager closes the game-over panel itself.
void PlayingShopLevelEnd::goHome() {
  if (LevelManagerCore* m = playingManager()) m->homeButton();
}

void PlayingShopLevelEnd::showDoubleCoinsVideo() {
  if (LevelEndScreen* s = playingScreen()) s->ShowDoubleCoinsAdd();
}

void PlayingShopLevelEnd::showRewardedVideo() {
  // This is the free-gems video of the game-over panel; the continue's video starts in
  // showContinueVideo.
  if (LevelEndScreen* s = playingScreen()) s->showVideoAdd();
}

void PlayingShopLevelEnd::resumeLevel() {
  if (LevelManagerCore* m = playingManager()) m->ResumeGame();
}

void PlayingShopLevelEnd::restartLevel(ov::Component& runner) {
  // The caller's component runs the restart, so the manager being restarted does not have to host
  // the routine.
  if (LevelManagerCore* m = playingManager()) runner.startRoutine(m->Restart());
}

void PlayingShopLevelEnd::claimCoins() {
  if (LevelEndScreen* s = playingScreen()) s->ClaimCoins();
}

}  // namespace orchava
