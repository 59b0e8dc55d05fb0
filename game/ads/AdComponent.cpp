/*
 * Holds the ad unit used for each format and lets settings.json replace it. useAdUnitSettings
 * writes into the AdUnitSettings that current() returns, which chooseUnit reads at each Release
 * request, so a new unit takes effect from the next request on.
 */
#include "game/ads/AdComponent.h"

#include <nlohmann/json.hpp>

#include "engine/net/MainThread.h"
#include "engine/storage/Paths.h"
#include "game/shell/ContentServerSetting.h"

namespace orchava {

AdUnitSettings& AdUnitSettings::current() { return ov::MainThread::local<AdUnitSettings>(); }

const std::string& AdUnitSettings::unitFor(ov::ads::Format f) const {
  switch (f) {
    case ov::ads::Format::AppOpen: return appOpen;
    case ov::ads::Format::Rewarded: return rewarded;
    default: return interstitial;
  }
}

void useAdUnitSettings(const std::string& writableDir) {
  std::string text;
  if (!ov::Paths::readFile(ov::Paths::join(writableDir, kSettingsFile), text)) return;
  // The false turns exceptions off: malformed text gives a discarded value, which the next line
  // catches.
  nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
  if (doc.is_discarded() || !doc.is_object() || !doc.contains("ad-units")) return;
  const nlohmann::json& units = doc["ad-units"];
  if (!units.is_object()) {
    ov::Debug::logWarning("settings.json: \"ad-units\" is not an object; the test units are used");
    return;
  }
  AdUnitSettings& s = AdUnitSettings::current();
  // With {"rewarded": "x", "app-open": 5}, rewarded becomes x, appOpen keeps its value with a
  // warning, and interstitial keeps its value silently.
  for (auto [key, field] : {std::pair{"interstitial", &s.interstitial}, std::pair{"app-open", &s.appOpen},
                            std::pair{"rewarded", &s.rewarded}}) {
    if (!units.contains(key)) continue;
    const nlohmann::json& v = units[key];
    if (v.is_string() && !v.get<std::string>().empty()) *field = v.get<std::string>();
    else ov::Debug::logWarning(ov::cat("settings.json: ad unit \"", key, "\" is not a text; its test unit is used"));
  }
}

}  // namespace orchava
