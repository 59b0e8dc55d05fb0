/*
 * Takes the launch advertisement from the loading canvas to its release, and finds the loading
 * canvas that belongs to an advertising service. start() or the consent step enters at ShowAd,
 * which tests the terms page and the connection; ShowLaunchAd then loads by the stored status and
 * starts the countdown. A failed load, a failed show, a close or the end of the countdown leads to
 * HideLoadingCanvas, which is therefore written to run more than once. The stored foreground state
 * decides whether a loaded advertisement is shown at once or held for the next foreground.
 */
#include "game/ads/LaunchAds.h"

#include "engine/ui/UI.h"
#include "game/ads/GDPRScript.h"
#include "game/ads/RewardVideoAds.h"
#include "game/ads/RewardedVideos.h"
#include "game/shell/Services.h"
#include "game/ads/UpgradePageVideo.h"
#include "game/shell/Notification.h"
#include "game/shell/SceneRoles.h"

namespace orchava {

using ov::ads::Format;

bool launchAdsPresent() { return ov::alive(LaunchAds::instance); }
// With no live LaunchAds object this is false, so the rewarded frame, which asks here before a
// show, shows nothing either.
bool appInForeground() {
  return launchAdsPresent() && LaunchAds::instance->currentAppState == CurrentAppState::Foreground;
}

void LaunchAds::awake() {
  if (!claim()) return;
  // The flag is static and outlives the object, so each newly claimed instance has to clear it or
  // its first hide would skip the first-launch step.
  isLaunchHideDone = false;
  // Defaults are written only where the key is missing, so stored values survive a restart: status
  // 1 asks for an interstitial, and the wait is 15 seconds.
  if (!ov::Prefs::hasKey(kStatusKey)) ov::Prefs::setInt(kStatusKey, 1);
  if (!ov::Prefs::hasKey(kTimeoutKey)) ov::Prefs::setInt(kTimeoutKey, 15);
  if (ov::GameObject* canvas = LoadingCanvas.get()) {
    if (ov::Slider* s = LoadingCanvasSliderFiller.get()) s->setValue(0, false);
    canvas->setActive(true);
  }
  currentActivity = "OrchavaActivity";
  CallHomeButtonListener();
}

void LaunchAds::start() {
  if (instance != this) return;
  ov::ads::MobileAds::SetCallbacksOnMainThread(true);
  PrintStatus("ShowLaunchAd");
  // While the consent step is pending nothing is requested here; that step calls ShowAd itself.
  if (!GDPRScript::pending()) ShowAd();
  // The subscription can outlast this object, so its callback holds a Ref and does nothing once
  // that no longer resolves.
  ov::Ref<LaunchAds> self(this);
  stateSubscription_ = ov::ads::MobileAds::subscribeAppState([self](ov::ads::AppState s) {
    if (LaunchAds* l = self.get()) l->OnAppStateChanged(s);
  });
}

void LaunchAds::onDestroy() {
  if (stateSubscription_) ov::ads::MobileAds::unsubscribeAppState(stateSubscription_);
  // Zero stands for no subscription, so a second call does not unsubscribe again.
  stateSubscription_ = 0;
  AdComponent::onDestroy();
}

void LaunchAds::CallHomeButtonListener() { ov::ads::PlayerActivity::StartHomeButtonListner(currentActivity); }

bool LaunchAds::canvasShown() const { return ov::shown(LoadingCanvas); }

void LaunchAds::sliderToMax() {
  if (ov::Slider* s = LoadingCanvasSliderFiller.get()) s->setValue(s->maxValue, false);
}

namespace {

// The terms page of a first start still covers the home screen: an advertisement now would
// come over terms the player has not accepted.
bool termsPageShown() {
  // Without a home screen there is no terms page to wait for, and the answer is false.
  std::optional<shell::HomeScreenView> home = shell::homeScreen();
  return home && ov::shown(home->CanvasConsent.get());
}

}  // namespace

// A launch advertisement is asked for once per run, whichever way the launch comes here.
void LaunchAds::ShowAd() {
  if (launchRequested_) return;
  if (termsPageShown()) {
    // Repeated calls while the page is up log a single line, because the flag is set after the
    // first.
    if (!heldForTerms_) PrintStatus("Launch ad waits for the terms");
    heldForTerms_ = true;
    return;
  }
  heldForTerms_ = false;
  // Set before the connection check answers, so a second call made in the meantime returns at the
  // top. A call held for the terms does not get this far and can be repeated.
  launchRequested_ = true;
  ov::Ref<LaunchAds> self(this);
  checkInternetConnection(this, [self](bool online) {
    LaunchAds* l = self.get();
    if (!l) return;
    if (online) l->ShowLaunchAd();
    else l->HideLoadingCanvas();
  });
}

void LaunchAds::termsAccepted() {
  // Does nothing unless an earlier ShowAd was held. ShowAd tests the terms page again, so the page
  // must already be hidden when this is called, or the advertisement is held once more.
  if (heldForTerms_) ShowAd();
}

void LaunchAds::ShowLaunchAd() {
  switch (ov::Prefs::getInt(kStatusKey)) {
    case 1:
      RequestInterstitialAd();
      ActivateTimer();
      break;
    case 2:
      RequestAndLoadAppOpenAd();
      ActivateTimer();
      break;
    // A status other than 1 or 2 means no launch advertisement: the canvas goes without a load or
    // a countdown.
    default: HideLoadingCanvas(); break;
  }
}

void LaunchAds::RequestInterstitialAd() { launchLoad(Format::Interstitial); }
void LaunchAds::RequestAndLoadAppOpenAd() { launchLoad(Format::AppOpen); }

void LaunchAds::launchLoad(Format f) {
  chosenUnit = chooseUnit(f);
  CleanupAd();
  ov::Ref<LaunchAds> self(this);
  ov::ads::MobileAds::Load(f, chosenUnit, CreateAdRequest(),
                           [self](ov::ads::AdPtr ad, std::optional<ov::ads::AdError> error) {
                             LaunchAds* l = self.get();
                             if (!l) {
                               // The answer came after the object was gone. No one else will take
                               // the advertisement, so it is destroyed here.
                               if (ad) ad->Destroy();
                               return;
                             }
                             l->loadAnswered(std::move(ad), std::move(error));
                           });
}

// The error is optional, as a load can fail without one. The canvas is released in either case, so
// the player is not left waiting for the countdown.
void LaunchAds::onLoadFailed(const std::optional<ov::ads::AdError>& error) {
  PrintStatus("AdFailedToLoad  -----   .");
  if (error) PrintStatus("Interstitial ad failed to load with error: " + error->message);
  isShowingAppOpenAd = false;
  sliderToMax();
  StopAdLoadTimer();
  HideLoadingCanvas();
}

void LaunchAds::onLoaded() {
  isShowingAppOpenAd = false;
  // The wait is over once a load succeeds. An advertisement then held in the background is no
  // longer dropped by the countdown.
  StopAdLoadTimer();
  showHeldOrRelease();
}

void LaunchAds::showHeldOrRelease() {
  // The status is read again because it may have changed since the request. A hidden canvas means
  // the launch has moved on: an advertisement that loads after the countdown ended is released
  // here instead of covering the game.
  int status = ov::Prefs::getInt(kStatusKey);
  if (!ad_ || !canvasShown() || status <= 0) {
    HideLoadingCanvas();
    return;
  }
  if (!ad_->CanShowAd()) {
    // Expired while waiting (in the background): the canvas goes as on a failed load.
    ov::Debug::logError(holds(Format::AppOpen) ? "App open ad is not ready yet." : "The launch ad can no longer be shown.");
    HideLoadingCanvas();
    return;
  }
  if (currentAppState != CurrentAppState::Foreground) return;  // the next foreground shows it
  if (holds(Format::AppOpen)) ShowAppOpenAd();
  else ad_->Show();
}

void LaunchAds::ShowAppOpenAd() {
  if (holds(Format::AppOpen) && ad_->CanShowAd()) {
    PrintStatus("Showing app open ad.");
    // Set before Show so that a foreground change caused by the advertisement itself finds the
    // flag and leaves it alone.
    isShowingAppOpenAd = true;
    ad_->Show();
    return;
  }
  ov::Debug::logError("App open ad is not ready yet.");
  HideLoadingCanvas();
}

void LaunchAds::onOpened() { ResumePlayer(); }

void LaunchAds::ResumePlayer() {
  ov::ads::PlayerActivity::ResumePlayer();
  startRoutine(hideCanvasLater());
}

ov::Routine LaunchAds::hideCanvasLater() {
  // The canvas stays up for 1.5 seconds after the advertisement opens and then goes beneath it.
  // This deactivates the canvas alone; the rest of the release waits for HideLoadingCanvas at the
  // close.
  co_await ov::realtimeSeconds(1.5);
  if (ov::GameObject* c = LoadingCanvas.get()) c->setActive(false);
}

void LaunchAds::onClosed() {
  isShowingAppOpenAd = false;
  sliderToMax();
  HideLoadingCanvas();
}

void LaunchAds::onFailedToShow(const ov::ads::AdError& error) {
  PrintStatus("Interstitial ad failed to show with error: " + error.message);
  isShowingAppOpenAd = false;
  sliderToMax();
  HideLoadingCanvas();
}

void LaunchAds::OnAppStateChanged(ov::ads::AppState state) {
  // Stored before any return below, since appInForeground() and showHeldOrRelease() both read it.
  currentAppState = state == ov::ads::AppState::Foreground ? CurrentAppState::Foreground : CurrentAppState::Background;
  if (currentAppState != CurrentAppState::Foreground) return;
  // One on screen is left alone; a held one waiting behind the canvas is shown or released.
  if (!ad_ || ov::ads::MobileAds::showing() == ad_ || adOnScreen() || isShowingAppOpenAd) {
    if (!holds(Format::Interstitial)) PrintStatus("App Open ad not available.");
    return;
  }
  if (!canvasShown()) return;
  if (holds(Format::Interstitial) && ad_->CanShowAd()) PrintStatus("Ad Requested, Ad is Available For Show.");
  StopAdLoadTimer();
  showHeldOrRelease();
}

void LaunchAds::ActivateTimer() {
  if (ov::GameObject* c = LoadingCanvas.get()) c->setActive(true);
  // One countdown per object: a later call shows the canvas again but does not restart the wait.
  if (countdownStarted_) return;
  countdownStarted_ = true;
  countdownRunning_ = true;
  adLoadWaitingCoroutine = startRoutine(StartCountdownTimer(float(ov::Prefs::getInt(kTimeoutKey))));
}

ov::Routine LaunchAds::StartCountdownTimer(float seconds) {
  float remaining = seconds;
  if (ov::Slider* s = LoadingCanvasSliderFiller.get()) {
    s->minValue = 0;
    // The slider counts whole seconds. With a timeout of 15 it runs from 0 to 15 in 15 steps; with
    // 0 or less the loop is skipped and the canvas is released without a wait.
    s->maxValue = std::max(seconds, 0.f);
    s->setValue(0, false);
  }
  while (remaining > 0) {
    co_await ov::realtimeSeconds(1);
    remaining -= 1;
    if (ov::Slider* s = LoadingCanvasSliderFiller.get()) s->setValue(s->value + 1, false);
  }
  // Cleared before HideLoadingCanvas, whose StopAdLoadTimer would otherwise stop the very routine
  // that is running.
  countdownRunning_ = false;
  CleanupAd();
  HideLoadingCanvas();
}

void LaunchAds::StopAdLoadTimer() {
  if (!countdownRunning_) return;
  countdownRunning_ = false;
  stopRoutine(adLoadWaitingCoroutine);
}

void LaunchAds::HideLoadingCanvas() {
  PrintStatus("Hiding Loading Canvas");
  StopAdLoadTimer();
  // One on screen closes by itself and calls here again.
  if (ov::ads::MobileAds::showing() != ad_) CleanupAd();
  sliderToMax();
  startRoutine(activateObjects());
  // The part below runs on the first hide; later hides repeat just the cleanup, the slider, the
  // object activation and the canvas.
  if (!isLaunchHideDone) {
    isLaunchHideDone = true;
    std::optional<shell::HomeScreenView> home = shell::homeScreen();
    // A stored 0 marks a first launch: the helper and the shop are shown without the play button,
    // and the key becomes 1. The next launch reads 1, takes the other branch and starts the streak
    // check.
    if (ov::Prefs::getInt(kFirstLaunchKey) == 0) {
      ov::Prefs::setInt("Welcome", 2);
      if (home) {
        setShown(home->helpCahracter.get(), true);
        setShown(home->VegetableShop.get(), true);
        setShown(home->VegetableShopPlayButton.get(), false);
      }
      ov::Prefs::setInt(kFirstLaunchKey, 1);
      ov::Prefs::save();
    } else {
      if (home) {
        setShown(home->helpCahracter.get(), false);
        setShown(home->VegetableShop.get(), false);
        setShown(home->VegetableShopPlayButton.get(), true);
      }
      startRoutine(streakCheckLater());
    }
    if (Offers* offers = services::live<Offers>()) setShown(offers->ShopLoadingPanel.get(), false);
  }
  if (ov::GameObject* c = LoadingCanvas.get()) c->setActive(false);
  PrintStatus("HideLoadingCanvas ++++++++++++ completed");
}

ov::Routine LaunchAds::activateObjects() {
  // Activates one object per frame, which spreads the cost. The loop keeps its place in objs
  // across the waits, so the list must not be resized while this runs.
  for (const ov::Ref<ov::GameObject>& o : objs) {
    if (ov::GameObject* g = o.get()) g->setActive(true);
    co_await ov::endOfFrame();
  }
  co_await ov::seconds(0.1);
}

ov::Routine LaunchAds::streakCheckLater() {
  co_await ov::seconds(1);
  reminderRewardsOr(rewards).checkDailyRewardStreak();
}

}  // namespace orchava

#include "game/ads/AppOpenAds.h"

namespace orchava {

namespace {

// Serves the rewarded video classes, which share the names `instance` and `AdsLoadingCanvas`.
// LaunchAds and AppOpenAds name their canvas differently and are handled in the switch.
template <class T>
ov::GameObject* canvasOf() {
  return ov::alive(T::instance) ? T::instance->AdsLoadingCanvas.get() : nullptr;
}

}  // namespace

void AdLoadingCanvases::termsAccepted() {
  if (launchAdsPresent()) LaunchAds::instance->termsAccepted();
}

// Null means that the service has no live object, that its canvas is gone, or that the service is
// not listed here; callers must test for it.
ov::GameObject* AdLoadingCanvases::adLoadingCanvas(shell::AdService s) {
  switch (s) {
    case shell::AdService::LaunchAds: return launchAdsPresent() ? LaunchAds::instance->LoadingCanvas.get() : nullptr;
    case shell::AdService::AppOpenAds:
      return ov::alive(AppOpenAds::instance) ? AppOpenAds::instance->loadingCanvas.get() : nullptr;
    case shell::AdService::RewardVideoAds: return canvasOf<RewardVideoAds>();
    case shell::AdService::DailyRewardVideoAds: return canvasOf<DailyRewardVideoAds>();
    case shell::AdService::Rewarded_video_upgrade_page: return canvasOf<Rewarded_video_upgrade_page>();
    case shell::AdService::SpinWheelVideoAds: return canvasOf<SpinWheelVideoAds>();
    default: return nullptr;
  }
}

}  // namespace orchava
