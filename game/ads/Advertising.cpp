/*
 * Routes the game's video calls, made through shell::Videos, to the advertising objects.
 * AdvertisingVideos holds no state: each call looks up the live object through services::live, so
 * objects may come and go between calls. registerVideos has to run before the shell can reach any
 * of this.
 */
#include "game/ads/Advertising.h"

#include "engine/core/Engine.h"
#include "game/ads/InterstitialAds.h"
#include "game/ads/RewardVideoAds.h"
#include "game/ads/RewardedFrame.h"
#include "game/ads/RewardedVideos.h"
#include "game/ads/UpgradePageVideo.h"
#include "game/shell/InApp_NoAds.h"
#include "game/shell/OffersGameOver.h"
#include "game/shell/Services.h"

namespace orchava {

namespace {

// Each call goes to the video object live at the time; none, and nothing happens.
class AdvertisingVideos final : public shell::Videos {
 public:
  bool present(shell::Video v) override {
    return visit(v, [](auto* o) { return o != nullptr; });
  }
  bool ready(shell::Video v) override {
    return visit(v, [](auto* o) { return o && o->IsRewardedAdLoaded(); });
  }
  void request(shell::Video v) override {
    // The result only satisfies visit, which needs a bool from every visitor; it is true even when
    // no object is live.
    visit(v, [](auto* o) {
      if (o) o->RequestRewardedAd();
      return true;
    });
  }
  void reloadStale() override {
    RewardVideoAds* v = services::live<RewardVideoAds>();
    // Only the main video is handled. It asks again when an advertisement is held but can no
    // longer show; with nothing held it does nothing.
    if (v && v->heldAd() && !v->IsRewardedAdLoaded()) v->RequestRewardedAd();
  }
  // Written out instead of using visit because the objects differ: only the main video takes the
  // kind, and only the main and daily ones can hold the indicator, which is done before showing.
  void show(shell::Video v, RewardVideo kind, bool holdIndicator) override {
    switch (v) {
      case shell::Video::Main:
        if (RewardVideoAds* o = services::live<RewardVideoAds>()) {
          if (holdIndicator) o->holdActivityIndicator();
          o->ShowRewardedVideo(kind);
        } else {
          ov::Debug::log("RewardVideoAds instance is null");
        }
        return;
      case shell::Video::DailyReward:
        if (DailyRewardVideoAds* o = services::live<DailyRewardVideoAds>()) {
          if (holdIndicator) o->holdActivityIndicator();
          o->ShowRewardedVideo();
        }
        return;
      case shell::Video::SpinWheel:
        if (SpinWheelVideoAds* o = services::live<SpinWheelVideoAds>()) o->ShowRewardVideo();
        return;
      case shell::Video::UpgradePage:
        if (Rewarded_video_upgrade_page* o = services::live<Rewarded_video_upgrade_page>()) o->ShowRewardedVideo();
        return;
    }
  }
  void rememberAchievementRow(AchievementDoubleReward* row) override { RewardVideoAds::rememberedAchievementRow = row; }
  void forgetAchievementRow(AchievementDoubleReward* row) override {
    // Clears only its own entry: after remembering A and then B, forgetting A leaves B in place.
    if (RewardVideoAds::rememberedAchievementRow == row) RewardVideoAds::rememberedAchievementRow = nullptr;
  }
  void showInterstitial() override {
    if (InterstitialAds* ads = services::live<InterstitialAds>()) ads->ShowInterstitialAd();
  }

 private:
  template <class F>
  static bool visit(shell::Video v, F f) {
    switch (v) {
      case shell::Video::Main: return f(services::live<RewardVideoAds>());
      case shell::Video::DailyReward: return f(services::live<DailyRewardVideoAds>());
      case shell::Video::SpinWheel: return f(services::live<SpinWheelVideoAds>());
      case shell::Video::UpgradePage: return f(services::live<Rewarded_video_upgrade_page>());
    }
    return false;
  }
};

}  // namespace

void registerVideos() {
  // Static because setVideos receives its address, which has to stay valid after this function
  // returns.
  static AdvertisingVideos videos;
  shell::setVideos(&videos);
}

void setGameStatus(GameMinimizeStatus status) {
  if (GameEvents* g = services::live<GameEvents>()) g->GameStatus = status;
}

void closeActivityIndicator() {
  // The store's indicator comes first; the Offers panel is closed only when no InApp_NoAds is
  // live.
  if (InApp_NoAds* store = services::live<InApp_NoAds>()) store->CloseActivityIndicator();
  else if (Offers* o = services::live<Offers>()) o->CloseActivityIndicatorPanel();
}

}  // namespace orchava
