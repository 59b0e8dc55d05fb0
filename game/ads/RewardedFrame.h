#pragma once
// The life cycle every rewarded video shares, on the advertising frame: a video is requested
// ahead of need; a show of a video that is not ready puts up the object's `AdsLoadingCanvas`
// until a load answers (then the video, or the SDK's message as a toast); the SDK reports the
// reward earned; the close grants it, only when earned. What the four objects do differently is
// their policy row and a few hooks of the object:
//
//   struct Policy : RewardedPolicy {
//     static constexpr HeldOnRequest held;          // what a request does with the held video
//     static constexpr bool probeAtShow;            // the probe, or the reachability flag only
//     static constexpr bool grantNextFrame;         // grant at the close or a frame after
//     static constexpr bool requestAfterClose;      // the next video at once after a close
//     static constexpr bool hideCanvasOnDirectShow; // a ready video hides a shown canvas first
//   };
//   hooks: showing(), opened(), earned(), closePanels(), grant() -> bool, notEarned(), closed(),
//          requestAllowed() -> bool
//
// Mended for every object: a failed show gives the game's status back (Foreground), and an
// activity indicator a caller opened for the video closes at every end of that video.
#include <optional>
#include <string>

#include "engine/core/Routine.h"
#include "engine/net/Connectivity.h"
#include "game/ads/AdComponent.h"
#include "game/ads/Advertising.h"
#include "game/shell/OffersGameOver.h"
#include "game/shell/Services.h"

namespace orchava {

enum class HeldOnRequest { KeepShowable, Destroy, Leave };

struct RewardedPolicy {
  static constexpr ov::ads::Format format = ov::ads::Format::Rewarded;
  static constexpr const AdRevenueEvents* revenue = &kSharedAdRevenue;
  static constexpr bool revenueInTesting = true;
  static constexpr const char* switchKey = nullptr;
  static constexpr bool keepAnyHeld = false;
  static constexpr HeldOnRequest held = HeldOnRequest::KeepShowable;
  static constexpr bool probeAtShow = true;
  static constexpr bool grantNextFrame = false;
  static constexpr bool requestAfterClose = true;
  static constexpr bool hideCanvasOnDirectShow = true;
};

// Sets the game's status (`GameEvents.GameStatus`) when the events object exists.
void setGameStatus(GameMinimizeStatus status);
// Closes the shared activity indicator (the store's, the gift box's).
void closeActivityIndicator();

template <class Self, class Policy>
class RewardedFrame : public AdComponent<Self, Policy> {
  using Base = AdComponent<Self, Policy>;
  friend Base;

 public:
  ov::Ref<ov::GameObject> AdsLoadingCanvas;
  bool isUserEarnedReward = false;
  bool isShowingVideoAd = false;

  void awake() override {
    if (this->claim()) isShowingVideoAd = false;
  }

  // Loads the next video ahead of need.
  void RequestRewardedAd() {
    if (!self().requestAllowed()) return;
    if (this->adRequestStatus == AdRequestStatus::AdRequesting) return;
    if constexpr (Policy::held == HeldOnRequest::KeepShowable) {
      if (this->heldShowable()) return;
      this->CleanupAd();
    } else if constexpr (Policy::held == HeldOnRequest::Destroy) {
      this->CleanupAd();
    }
    ov::Ref<Self> ref(&self());
    checkInternetConnection(this, [ref](bool online) {
      if (Self* s = ref.get()) s->connected(online);
    });
  }

  bool IsRewardedAdLoaded() const { return this->heldShowable(); }
  bool canvasShown() const { return ov::shown(AdsLoadingCanvas); }
  void ShowAdsLoadingCanvas() {
    if (AdsLoadingCanvas && !canvasShown()) AdsLoadingCanvas->setActive(true);
  }
  void CloseAdsLoadingCanvas() { HideLoadingAdPanel(std::nullopt); }

  // Hides a shown canvas; then the video the player waited for, or the message of a failure.
  void HideLoadingAdPanel(const std::optional<std::string>& error) {
    if (!canvasShown()) return;
    AdsLoadingCanvas->setActive(false);
    if (error) {
      services::events().ShowToast(*error);
      videoEnded();
      return;
    }
    if (this->heldShowable() && !isShowingVideoAd && launchAdsPresent() && appInForeground() && !adOnScreen())
      showNow();
  }

  // The caller of an activity indicator opened for this video: it closes when the video ends.
  void holdActivityIndicator() { indicatorHeld_ = true; }

 protected:
  Self& self() { return *static_cast<Self*>(this); }

  // The show: the ready video at once; else, connected, the canvas and a load; else the toast.
  void beginShow() {
    isUserEarnedReward = false;
    if (!launchAdsPresent()) {
      CloseAdsLoadingCanvas();
      videoEnded();
      return;
    }
    if (this->heldShowable()) {
      if (!appInForeground() || adOnScreen()) {
        videoEnded();
        return;
      }
      if (Policy::hideCanvasOnDirectShow && canvasShown()) AdsLoadingCanvas->setActive(false);
      showNow();
      return;
    }
    ov::Ref<Self> ref(&self());
    auto reachable = [ref](bool online) {
      Self* s = ref.get();
      if (!s) return;
      if (online) {
        ov::Debug::log("Internet is their video is loading");
        s->ShowAdsLoadingCanvas();
        s->RequestRewardedAd();
        return;
      }
      s->CloseAdsLoadingCanvas();
      s->CleanupAd();
      services::events().ShowToast(OffersGameOver::kNoConnection);
      s->videoEnded();
    };
    if constexpr (Policy::probeAtShow) checkInternetConnection(this, reachable);
    else reachable(ov::Network::reachability() != ov::Reachability::NotReachable);
  }

  void showNow() {
    self().showing();
    setGameStatus(GameMinimizeStatus::Ads);
    isShowingVideoAd = true;
    ov::Ref<Self> ref(&self());
    this->ad_->Show([ref](ov::ads::Reward) {
      if (Self* s = ref.get()) s->UserEarnedReward();
    });
  }

  void UserEarnedReward() {
    ov::Debug::log("VideoRewarded");
    isUserEarnedReward = true;
    self().earned();
  }

  // --- the frame's hooks ---
  void onLoaded() {
    ov::Debug::log("HandleRewardBasedVideoLoaded event received");
    this->ad_->OnAdImpressionRecorded = [] { ov::Debug::log("Rewarded ad recorded an impression."); };
    this->ad_->OnAdClicked = [] { ov::Debug::log("Rewarded ad was clicked."); };
    HideLoadingAdPanel(std::nullopt);
  }
  void onLoadFailed(const std::optional<ov::ads::AdError>& error) {
    std::string message = error ? error->message : std::string("Unexpected error:");
    if (!error) ov::Debug::log("Unexpected error: Rewarded load event fired with null ad and null error.");
    ov::Debug::log("HandleRewardBasedVideoFailedToLoad event received with message: " + message);
    this->CleanupAd();
    HideLoadingAdPanel(message);
  }
  void onPaid(const ov::ads::AdValue& v) {
    ov::Debug::log(ov::cat("Rewarded ad paid ", v.Value, " ", v.CurrencyCode, "."));
  }
  void onOpened() {
    ov::Debug::log("HandleRewardBasedVideoOpened event received");
    self().opened();
    isShowingVideoAd = false;
    CloseAdsLoadingCanvas();
  }
  void onFailedToShow(const ov::ads::AdError& error) {
    ov::Debug::log("HandleRewardBasedVideoFailedToShow event received with message: " + error.message);
    isShowingVideoAd = false;
    isUserEarnedReward = false;
    // No video covers the game: the next focus regain must refresh as usual.
    setGameStatus(GameMinimizeStatus::Foreground);
    self().failedToShow(error);
    HideLoadingAdPanel(error.message);
    videoEnded();
  }
  void onClosed() {
    ov::Debug::log("HandleRewardBasedVideoClosed event received");
    isShowingVideoAd = false;
    self().closePanels();
    bool earnedIt = isUserEarnedReward;
    isUserEarnedReward = false;
    if (earnedIt) {
      if constexpr (Policy::grantNextFrame) {
        this->startRoutine(grantAfterFrame());
      } else if (!self().grant()) {
        ov::Debug::log("reward ad close uninterupted");
      }
    } else {
      self().notEarned();
    }
    self().closed(earnedIt);
    videoEnded();
    if constexpr (Policy::requestAfterClose) RequestRewardedAd();
  }

  // --- the object's hooks (defaults) ---
  bool requestAllowed() const { return true; }
  void showing() {}
  void opened() {}
  void earned() {}
  void closePanels() {
    if (OffersGameOver* o = OffersGameOver::live()) o->CloseWatchVideoConfirmPanel();
  }
  bool grant() { return true; }
  void notEarned() {}
  void closed(bool) {}
  void failedToShow(const ov::ads::AdError&) {}

 private:
  ov::Routine grantAfterFrame() {
    co_await ov::endOfFrame();
    if (!self().grant()) ov::Debug::log("reward ad close uninterupted");
  }
  void videoEnded() {
    if (!indicatorHeld_) return;
    indicatorHeld_ = false;
    closeActivityIndicator();
  }
  bool indicatorHeld_ = false;
};

}  // namespace orchava
