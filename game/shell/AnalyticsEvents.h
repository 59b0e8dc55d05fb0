#pragma once
// Analytics: the advertisement paid value the revenue events report, and `LogAnalyticsEvent`,
// the component on panels and buttons that logs their views and clicks. The logging operations
// themselves are `GameEvents`' (GameEvents.h); their bodies are in AnalyticsEvents.cpp.
#include <cstdint>
#include <string>

#include "engine/core/Object.h"

namespace orchava {

// How exact an advertisement's paid value is, as the advertising SDK names it.
enum class AdPrecision { Unknown, Estimated, PublisherProvided, Precise };
const char* toString(AdPrecision p);

// One paid-value report of an advertisement.
struct AdValue {
  std::int64_t Value = 0;  // micros of the currency
  std::string CurrencyCode = "USD";
  AdPrecision Precision = AdPrecision::Unknown;
};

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
