#pragma once
// The frame every advertising object runs on: one persistent component per class (its `instance`),
// the unit it asks for, the request gate (no doubled request, a showable advertisement kept, the
// remote switch, the connectivity check), the callbacks of a loaded advertisement, the show gate
// and the two revenue events. What differs between the objects is a policy:
//
//   struct Policy {
//     static constexpr ov::ads::Format format;
//     static constexpr const AdRevenueEvents* revenue;   // which events and running sum
//     static constexpr bool revenueInTesting;            // rewarded videos log with Testing too
//     static constexpr const char* switchKey;            // remote switch (above 0: on), or null
//     static constexpr bool keepAnyHeld;                 // a held one stops a request, showable or not
//   };
//
// The object derives from AdComponent<Self, Policy> and may define the hooks it needs, each
// called on the main thread: onLoaded(), onLoadFailed(), onOpened(), onClosed(), onFailedToShow().
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/services/Ads.h"
#include "engine/storage/Prefs.h"
#include "game/ads/Advertising.h"
#include "game/shell/AnalyticsEvents.h"
#include "game/shell/GameEvents.h"
#include "game/shell/Offers.h"
#include "game/shell/Persistent.h"
#include "game/shell/Services.h"

namespace orchava {

enum class AdShowType { Release = 0, Testing = 1 };
enum class AdRequestStatus { OnStart = 0, AdRequesting = 1, AdRequestCompleted = 2 };
enum class CurrentAppState { Foreground = 0, Background = 1 };

// The units the objects ask for with Release: settings ("ad-units" of settings.json), the SDK's
// test units until set.
struct AdUnitSettings {
  std::string interstitial = ov::ads::testUnit(ov::ads::Format::Interstitial);
  std::string appOpen = ov::ads::testUnit(ov::ads::Format::AppOpen);
  std::string rewarded = ov::ads::testUnit(ov::ads::Format::Rewarded);
  static AdUnitSettings& current();
  const std::string& unitFor(ov::ads::Format f) const;
};
// Reads "ad-units" ({"interstitial": ..., "app-open": ..., "rewarded": ...}) from settings.json in
// the writable folder; a missing or malformed entry keeps the test unit and says so.
void useAdUnitSettings(const std::string& writableDir);

// The launch advertisement's application state, which every object reads; false with no
// `LaunchAds` (then `launchAdsPresent` is false too).
bool launchAdsPresent();
bool appInForeground();

// The advertisement-on-screen status of the shared panels.
inline bool adOnScreen() {
  Offers* offers = services::live<Offers>();
  return offers && offers->isAnyAdPresentOnScreenStatus;
}
inline void setAdOnScreen(bool on) {
  if (Offers* live = services::live<Offers>()) live->SetAdPresentOnScreenStatus(on);
}

template <class Self, class Policy>
class AdComponent : public ov::Component {
 public:
  static inline Self* instance = nullptr;

  AdShowType adShowType = AdShowType::Release;
  AdRequestStatus adRequestStatus = AdRequestStatus::OnStart;
  // The unit of the current request, reported by its paid impression.
  std::string chosenUnit;

  ~AdComponent() override { release(); }

  // The last advertisement loaded, or none.
  const ov::ads::AdPtr& heldAd() const { return ad_; }

  // Destroys the held advertisement through the SDK.
  void CleanupAd() {
    if (ad_) ad_->Destroy();
    ad_.reset();
  }
  ov::ads::AdRequest CreateAdRequest() const { return {}; }
  void PrintStatus(const std::string& text) const { ov::Debug::log(text); }

  bool switchOn() const { return !Policy::switchKey || ov::Prefs::getInt(Policy::switchKey) > 0; }
  bool heldShowable() const { return ad_ && ad_->CanShowAd(); }

  // The unit chosen for a request: the setting with Release, the SDK's test unit with Testing.
  std::string chooseUnit(ov::ads::Format f = Policy::format) const {
    return adShowType == AdShowType::Release ? AdUnitSettings::current().unitFor(f) : std::string(ov::ads::testUnit(f));
  }

  // The request gate, then the load.
  void request() {
    if (adRequestStatus == AdRequestStatus::AdRequesting) return;
    if (Policy::keepAnyHeld ? bool(ad_) : heldShowable()) return;
    CleanupAd();
    if (!switchOn()) return;
    checkInternetConnection(this, [self = ov::Ref<Self>(static_cast<Self*>(this))](bool online) {
      if (Self* s = self.get()) s->connected(online);
    });
  }

  // Interstitial and rewarded objects: a showable advertisement, a live `LaunchAds` in the
  // foreground, and none on screen.
  bool showGate() const { return heldShowable() && launchAdsPresent() && appInForeground() && !adOnScreen(); }

 protected:
  // In awake: the first object of the class lives on, a later copy removes itself.
  bool claim() {
    isInstance_ = keepFirst(static_cast<Self*>(this), instance);
    if (isInstance_) adRequestStatus = AdRequestStatus::OnStart;
    return isInstance_;
  }
  void onDestroy() override { release(); }
  Self& self() { return *static_cast<Self*>(this); }

  void connected(bool online) {
    if (!online) {
      PrintStatus("Internet Not Available");
      return;
    }
    if (adRequestStatus == AdRequestStatus::AdRequesting) return;
    adRequestStatus = AdRequestStatus::AdRequesting;
    chosenUnit = chooseUnit();
    ov::Ref<Self> ref(static_cast<Self*>(this));
    ov::ads::MobileAds::Load(Policy::format, chosenUnit, CreateAdRequest(),
                             [ref](ov::ads::AdPtr ad, std::optional<ov::ads::AdError> error) {
                               Self* s = ref.get();
                               if (!s) {
                                 if (ad) ad->Destroy();
                                 return;
                               }
                               s->loadAnswered(std::move(ad), std::move(error));
                             });
  }

  void loadAnswered(ov::ads::AdPtr ad, std::optional<ov::ads::AdError> error) {
    adRequestStatus = AdRequestStatus::AdRequestCompleted;
    if (error || !ad) {
      if (ad) ad->Destroy();
      self().onLoadFailed(error);
      return;
    }
    CleanupAd();
    ad_ = std::move(ad);
    attach(ad_);
    self().onLoaded();
  }

  void attach(const ov::ads::AdPtr& ad) {
    ov::Ref<Self> ref(static_cast<Self*>(this));
    std::weak_ptr<ov::ads::Ad> weak = ad;
    ad->OnAdFullScreenContentOpened = [ref] {
      setAdOnScreen(true);
      if (Self* s = ref.get()) s->onOpened();
    };
    ad->OnAdFullScreenContentClosed = [ref] {
      setAdOnScreen(false);
      if (Self* s = ref.get()) {
        s->CleanupAd();
        s->onClosed();
      }
    };
    ad->OnAdFullScreenContentFailed = [ref](ov::ads::AdError e) {
      if (Self* s = ref.get()) {
        s->CleanupAd();
        s->onFailedToShow(e);
      }
    };
    ad->OnAdPaid = [ref, weak](ov::ads::AdValue v) {
      Self* s = ref.get();
      if (!s) return;
      s->onPaid(v);
      if (s->adShowType == AdShowType::Release || Policy::revenueInTesting)
        GameEvents::logAdRevenue(*Policy::revenue, v, s->chosenUnit);
    };
  }

  // Hooks, each overridable by name in the object.
  void onLoaded() {}
  void onLoadFailed(const std::optional<ov::ads::AdError>&) {}
  void onOpened() {}
  void onClosed() {}
  void onFailedToShow(const ov::ads::AdError&) {}
  void onPaid(const ov::ads::AdValue&) {}

  ov::ads::AdPtr ad_;

 private:
  void release() {
    if (isInstance_) instance = nullptr;
    isInstance_ = false;
    if (ad_) ad_->Destroy();
    ad_.reset();
  }
  bool isInstance_ = false;
};

}  // namespace orchava
