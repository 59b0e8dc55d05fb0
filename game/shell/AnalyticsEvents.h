#pragma once
// Analytics: the advertisement revenue events' two variants, and `LogAnalyticsEvent`,
// the component on panels and buttons that logs their views and clicks. The logging operations
// themselves are `GameEvents`' (GameEvents.h); their bodies are in AnalyticsEvents.cpp.
#include <cstdint>
#include <string>

#include "engine/core/Object.h"
#include "engine/services/Ads.h"

namespace orchava {

// The advertising SDK's paid value and its precision.
using ov::ads::AdPrecision;
using ov::ads::AdValue;
using ov::ads::toString;

// The two sets of revenue events: every advertising object's, and the launch advertisement's
// own (its event name, its running sum, daily revenue first and a diagnostic line of the sum).
struct AdRevenueEvents {
  const char* impressionEvent;
  const char* cacheKey;
  bool dailyFirst;
  bool logSum;
};
inline constexpr AdRevenueEvents kSharedAdRevenue{"paid_ad_impression", "Cache", false, false};
inline constexpr AdRevenueEvents kLaunchAdRevenue{"paid_ad_impression_new", "AdsCache", true, true};

// Placed on a panel or button: logs "screen_all" when shown (key 1) and "button_all" when its
// button is clicked, with the playing shop and level.
class LogAnalyticsEvent : public ov::Component {
 public:
  int key = 0;
  std::string button_name;
  std::string source;

  void onEnable() override;
  void ButtonClickLogEvent();
  void PanelViewLogEvent() {}
  void GameScreenViewLogEvent() {}
};

}  // namespace orchava
