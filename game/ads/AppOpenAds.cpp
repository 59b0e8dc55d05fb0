/*
 * Loads app-open advertisements and shows them on two paths: directly from onLoaded while
 * loadingCanvas is up, or from onApplicationFocus, which starts ShowAppOpenAdWithLoading after a
 * home-button return. The SDK's callbacks then reach onOpened, onClosed and onFailedToShow; the
 * last two request the next advertisement. Both paths depend on the inherited ad_ and
 * adRequestStatus, which also decide whether a request may start.
 */
#include "game/ads/AppOpenAds.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/ui/UI.h"
#include "game/ads/LaunchAds.h"
#include "game/shell/Notification.h"
#include "game/shell/SceneRoles.h"
#include "game/shell/Services.h"

namespace orchava {

namespace {

bool permissionRequestPending() {
  return ov::alive(Notification::instance) && Notification::instance->IS_POST_NOTIFICATIONS_PERMISSION_REQUESTED;
}

}  // namespace

void AppOpenAds::awake() {
  if (!claim()) return;
  // Written only when the key is absent, so a stored 0 keeps the advertisement switched off.
  if (!ov::Prefs::hasKey(AppOpenPolicy::switchKey)) ov::Prefs::setInt(AppOpenPolicy::switchKey, 1);
}

void AppOpenAds::start() {
  if (instance != this) return;
  ov::Ref<AppOpenAds> self(this);
  ov::ads::MobileAds::Initialize([self] {
    if (AppOpenAds* a = self.get()) a->RequestAndLoadAppOpenAd();
  });
}

void AppOpenAds::RequestAndLoadAppOpenAd() {
  // A held advertisement stops the request even if it can no longer show. Whoever wants a new one
  // has to empty ad_ first, as the base does before onClosed and onFailedToShow.
  if (!switchOn() || adRequestStatus == AdRequestStatus::AdRequesting || ad_) return;
  PrintStatus("Requesting App Open ad.");
  request();
}

void AppOpenAds::onLoadFailed(const std::optional<ov::ads::AdError>&) { HidePanel(); }

void AppOpenAds::onLoaded() {
  bool canvasUp = ov::shown(loadingCanvas);
  if (!appInForeground() || adOnScreen() || !canvasUp || !ad_->CanShowAd()) return;  // held for the next return
  PrintStatus("Showing app open ad.");
  if (permissionRequestPending()) {
    PrintStatus("POST_NOTIFICATIONS_PERMISSION_REQUESTED --> Dont Show OpenAd");
    return;
  }
  ad_->Show();
  startRoutine(hideLaunchCanvasAtFrameEnd());
}

ov::Routine AppOpenAds::hideLaunchCanvasAtFrameEnd() {
  co_await ov::endOfFrame();
  // Checked after the wait, since LaunchAds may have gone by the end of the frame.
  if (launchAdsPresent()) setShown(LaunchAds::instance->LoadingCanvas, false);
}

void AppOpenAds::onApplicationFocus(bool hasFocus) {
  if (instance != this) return;
  ov::Debug::log(ov::cat("IsAnyAdPresentOnScreen:---- ", adOnScreen() ? "True" : "False"));
  if (!hasFocus || !services::live<Offers>() || adOnScreen()) return;
  // Before the terms are accepted the flag stays for a later return.
  if (ov::Prefs::getInt(kTermsKey) != 1 || !ov::ads::PlayerActivity::GetIsHomeButtonPressed()) return;
  // Reset only once all checks above have passed, so one press leads to one attempt and a later
  // focus without a press stops earlier.
  ov::ads::PlayerActivity::ResetIsHomeButtonPressed();
  PrintStatus("Home button pressed so trying to show app open ad");
  if (ad_) {
    PrintStatus("appOpenAd is not null so showing ads");
    startRoutine(ShowAppOpenAdWithLoading());
  } else {
    PrintStatus("appOpenAd is NULL so request new ads");
    RequestAndLoadAppOpenAd();
  }
}

bool AppOpenAds::IsAnyRewardVideoAdLoading() const {
  using shell::AdService;
  for (AdService s : {AdService::RewardVideoAds, AdService::DailyRewardVideoAds, AdService::Rewarded_video_upgrade_page,
                      AdService::SpinWheelVideoAds})
    if (ov::shown(shell::adLoadingCanvas(s))) return true;
  return false;
}

ov::Routine AppOpenAds::ShowAppOpenAdWithLoading() {
  if (permissionRequestPending()) {
    PrintStatus("POST_NOTIFICATIONS_PERMISSION_REQUESTED --> Dont Show OpenAd");
    co_return;
  }
  if (!switchOn()) co_return;
  PrintStatus("ShowAppOpenAdWithLoading");
  Offers* offers = services::live<Offers>();
  // All of this is tested before anything visible changes, so leaving here neither raises the
  // canvas nor pauses the level.
  if (!ov::alive(offers) || ov::shown(offers->SceneLoadingPanel) || IsGameplayInitializing || !loadingCanvas.get() ||
      !ad_ || adOnScreen() || IsAnyRewardVideoAdLoading())
    co_return;
  ov::GameObject* canvas = loadingCanvas.get();
  auto* group = canvas->getComponent<ov::CanvasGroup>();
  if (!group) group = canvas->addComponent<ov::CanvasGroup>();
  // An earlier fadeOut leaves alpha at 0, and the canvas would come up invisible without this.
  group->alpha = 1;
  canvas->setActive(true);
  PauseGame();
  co_await ov::realtimeSeconds(1);
  // Tested again because the advertisement may have been dropped or expired during the second's
  // wait.
  if (ad_ && ad_->CanShowAd()) {
    ad_->Show();
    co_return;
  }
  HidePanel();
  // Without this the unshowable advertisement would stay in ad_ and block every later
  // RequestAndLoadAppOpenAd. The next home-button return finds nothing held and requests a new
  // one.
  CleanupAd();
}

void AppOpenAds::PauseGame() {
  int scene = shell::activeSceneNumber();
  if (scene < 1 || scene > 5) return;
  std::optional<shell::LevelView> level = shell::levelOf(scene);
  // A level that has not started, is over or is already paused is left as it is.
  if (level && level->isGameStarted && !level->isGameOver && !level->isGamePaused) level->PauseGame();
}

void AppOpenAds::HidePanel() {
  ov::GameObject* canvas = loadingCanvas.get();
  if (!canvas) return;
  canvas->setActive(false);
  // Keeps a single fade at a time. onOpened hides twice, the second time through ResumePlayer, so
  // the first fade is stopped and its wait begins anew.
  if (fade_.running()) stopRoutine(fade_);
  fade_ = startRoutine(fadeOut());
}

// Started with every hide: a canvas shown again within two seconds fades out and hides.
ov::Routine AppOpenAds::fadeOut() {
  co_await ov::realtimeSeconds(1.5);
  auto* group = loadingCanvas.get() ? loadingCanvas->getComponent<ov::CanvasGroup>() : nullptr;
  float from = group ? group->alpha : 0;
  for (double t = 0; t < 0.5;) {
    co_await ov::nextFrame();
    t += ov::Time::unscaledDeltaTime;
    // Linear over half a second from the starting alpha: from 1, t = 0.25 gives 0.5, and a long
    // frame reaching t = 0.6 is held at 0. The group is checked each frame since it can be
    // destroyed between frames.
    if (group && ov::alive(group)) group->alpha = float(from * std::max(0.0, 1 - t / 0.5));
  }
  if (ov::GameObject* c = loadingCanvas.get()) c->setActive(false);
}

void AppOpenAds::ResumePlayer() {
  ov::ads::PlayerActivity::ResumePlayer();
  HidePanel();
}

void AppOpenAds::onOpened() {
  HidePanel();
  ResumePlayer();
}

void AppOpenAds::onClosed() {
  // Has to precede the request below, which returns early while the status is AdRequesting.
  adRequestStatus = AdRequestStatus::AdRequestCompleted;
  HidePanel();
  RequestAndLoadAppOpenAd();
}

void AppOpenAds::onFailedToShow(const ov::ads::AdError&) {
  adRequestStatus = AdRequestStatus::AdRequestCompleted;
  HidePanel();
  RequestAndLoadAppOpenAd();
}

}  // namespace orchava
