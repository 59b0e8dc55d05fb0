/*
 * Turns game events into calls on the analytics service, along three paths. Funnel events arrive
 * as a name with a list of texts, are matched by position against a static table of layouts, and
 * leave as typed parameters. Other gameplay events go straight to the service without that table.
 * Advertisement revenue is reported once per impression and also gathered in the preference store
 * until the sum is large enough for an event of its own. The panel and button component at the end
 * feeds the funnel path, taking shop and level from the store object.
 */
#include "game/shell/AnalyticsEvents.h"

#include <charconv>
#include <map>

#include "engine/core/Log.h"
#include "engine/services/Analytics.h"
#include "engine/storage/Prefs.h"
#include "game/shell/GameEvents.h"
#include "game/shell/InApp_NoAds.h"
#include "game/shell/Services.h"

namespace orchava {

namespace {

// How a funnel value leaves: Text is sent as it came, Integer must parse as a whole number and is
// sent as a 64-bit integer.
enum class ParamKind { Text, Integer };
struct Param {
  const char* name;
  ParamKind kind;
};
using Layout = std::vector<Param>;

// Short names that keep the layout rows below readable.
constexpr ParamKind T = ParamKind::Text;
constexpr ParamKind I = ParamKind::Integer;

// The funnel events and their parameters; parameter i takes values[i].
const std::map<std::string, Layout>& funnelTable() {
  // The order inside a layout is a contract with the callers, which pass bare values without
  // names. Moving an entry here means moving the value in the calls that use the layout.
  static const Layout level = {{"shop_name", T}, {"level_number_text", T}};
  static const Layout levelEnd = {{"shop_name", T}, {"level_number_text", T}, {"level_duration", T}};
  static const Layout levelContinue = {{"shop_name", T}, {"level_number_text", T}, {"level_continue_opt_in", T}};
  static const Layout placement = {{"placement", T}, {"shop_name", T}, {"level_number", I}};
  static const Layout earn = {{"virtual_currency_name", T}, {"value", I}, {"placement", T},
                              {"source", T},                {"shop_name", T}, {"level_number", I}};
  // The longest layout: seven values, of which the second, fifth and seventh must be whole
  // numbers.
  static const Layout spend = {{"virtual_currency_name", T}, {"value", I},     {"placement", T}, {"item_name", T},
                               {"item_state", I},            {"shop_name", T}, {"level_number", I}};
  // Several events share one layout, so a change to a layout changes each event listed with it.
  static const std::map<std::string, Layout> table = {
      {"level_start", level},          {"level_retry", level},
      {"level_completed", levelEnd},   {"level_fail", levelEnd},
      {"level_continue", levelContinue},
      {"screen_all", placement},       {"button_all", placement},
      {"rewarded_opt_in", placement},  {"rewarded_completed", placement},
      {"rewarded_failed", placement},  {"rewarded_available", placement},
      {"earn_virtual_currency", earn}, {"spend_virtual_currency", spend},
  };
  return table;
}

// The whole text has to be a number: "12" and "+12" give 12, while "", "+", "12a" and " 12" fail.
// A value outside the 64-bit range fails too, through the error code.
bool parseInteger(const std::string& text, std::int64_t& out) {
  const char* b = text.data();
  const char* e = b + text.size();
  // from_chars takes a minus sign but no plus sign, so a leading plus is stepped over first.
  if (b != e && *b == '+') ++b;
  auto r = std::from_chars(b, e, out);
  return b != e && r.ec == std::errc() && r.ptr == e;
}

// Level 7 of a shop called "Cafe" gives "Cafe_level_7".
std::string levelNumberText(int levelNo, const std::string& shopName) {
  return shopName + "_level_" + std::to_string(levelNo);
}

// The gate of the revenue events: false while no GameEvents is alive or its analytics are not
// initialized yet.
bool serviceReady() {
  GameEvents* events = services::live<GameEvents>();
  return events && events->isAnalyticsInitialized;
}

}  // namespace

// --- funnel events ----------------------------------------------------------------------------

void GameEvents::LogAnalyticsFunnelEvents(const std::string& eventName, const std::vector<std::string>& values) {
  // Nothing is queued: an event logged before the service is ready is dropped.
  if (!ready()) return;
  auto it = funnelTable().find(eventName);
  // A name without a row is dropped with no log line, so a new funnel event needs its row in the
  // table first.
  if (it == funnelTable().end()) return;
  const Layout& layout = it->second;
  // Callers pass every value in decimal; anything else is a caller's mistake, reported and
  // not sent half-built.
  if (values.size() < layout.size()) {
    // Only too few values are refused; extra ones at the end are ignored.
    ov::Debug::logWarning(ov::cat("analytics event ", eventName, " needs ", layout.size(), " values, got ",
                                  values.size(), "; not logged"));
    return;
  }
  std::vector<ov::EventParameter> params;
  for (std::size_t i = 0; i < layout.size(); ++i) {
    if (layout[i].kind == ParamKind::Text) {
      params.emplace_back(layout[i].name, values[i]);
      continue;
    }
    std::int64_t n = 0;
    if (!parseInteger(values[i], n)) {
      ov::Debug::logWarning(ov::cat("analytics event ", eventName, ": ", layout[i].name, " \"", values[i],
                                    "\" is not a whole number; not logged"));
      // One bad integer drops the whole event, together with the parameters already gathered.
      return;
    }
    params.emplace_back(layout[i].name, n);
  }
  ov::Analytics::logEvent(eventName, std::move(params));
}

void GameEvents::levelStartEvent(int levelNo, const std::string& shopName) {
  LogAnalyticsFunnelEvents("level_start", {shopName, levelNumberText(levelNo, shopName)});
}

void GameEvents::levelRetryEvent(int levelNo, const std::string& shopName) {
  LogAnalyticsFunnelEvents("level_retry", {shopName, levelNumberText(levelNo, shopName)});
}

// The duration is declared as text in the layout, so its format is up to the caller.
void GameEvents::levelCompletedEvent(int levelNo, const std::string& shopName, const std::string& level_duration) {
  LogAnalyticsFunnelEvents("level_completed", {shopName, levelNumberText(levelNo, shopName), level_duration});
}

void GameEvents::levelFailedEvent(int levelNo, const std::string& shopName, const std::string& level_duration) {
  LogAnalyticsFunnelEvents("level_fail", {shopName, levelNumberText(levelNo, shopName), level_duration});
}

void GameEvents::levelContinueEvent(int levelNo, const std::string& shopName, const std::string& level_continue_opt_in) {
  LogAnalyticsFunnelEvents("level_continue", {shopName, levelNumberText(levelNo, shopName), level_continue_opt_in});
}

// --- events handed to the service at any time -------------------------------------------------

void GameEvents::analyticsCustomeEvent(const std::string& eventName, const std::string& parameterName,
                                       const std::string& value) {
  // Neither the layout table nor ready() is consulted here; name and value go out as given.
  ov::Analytics::logEvent(eventName, parameterName, value);
}

void GameEvents::levelUpEvent(int levelNo, const std::string& shopName, const std::string& /*level_duration*/) {
  ov::Analytics::logLevelUp(levelNo, shopName);
  // The shop and level are part of the event name: level 7 of "Cafe" logs "Cafe_7Completed" with
  // the integer 7.
  ov::Analytics::logEvent(shopName + "_" + std::to_string(levelNo) + "Completed", "LevelNumber", std::int64_t(levelNo));
}

void GameEvents::shopProgress(int levelNo, const std::string& shopName) {
  // The level is sent as text here, unlike the integer of levelUpEvent.
  ov::Analytics::logEvent(shopName + "_Progress", "LevelNumber", std::to_string(levelNo));
}

void GameEvents::unlockShop(const std::string& shopName) {
  ov::Analytics::logUnlockAchievement(shopName);
  ov::Analytics::logEvent(shopName + "_Unlocked", "ShopName", shopName);
}

// --- advertisement revenue --------------------------------------------------------------------

void GameEvents::Paid_Ad_Impression(const AdValue& adValue, const std::string& adUnitId) {
  logPaidImpression(kSharedAdRevenue, adValue, adUnitId);
}

void GameEvents::Daily_Ads_Revenue(const AdValue& adValue) { addDailyRevenue(kSharedAdRevenue, adValue); }

void GameEvents::logAdRevenue(const AdRevenueEvents& events, const AdValue& adValue, const std::string& adUnitId) {
  // The set decides which event goes out first: the launch set handles the daily sum before its
  // impression, the shared set after it.
  if (events.dailyFirst) addDailyRevenue(events, adValue);
  logPaidImpression(events, adValue, adUnitId);
  if (!events.dailyFirst) addDailyRevenue(events, adValue);
}

void GameEvents::logPaidImpression(const AdRevenueEvents& events, const AdValue& adValue, const std::string& adUnitId) {
  if (!serviceReady()) return;
  // Value counts millionths of the currency unit, so 2500 is sent as 0.0025.
  ov::Analytics::logEvent(events.impressionEvent, {
                                                      ov::EventParameter("value", double(adValue.Value) / 1000000.0),
                                                      ov::EventParameter("currency", adValue.CurrencyCode),
                                                      ov::EventParameter("precision", toString(adValue.Precision)),
                                                      ov::EventParameter("adunitid", adUnitId),
                                                      ov::EventParameter("network", "Admob"),
                                                  });
}

void GameEvents::addDailyRevenue(const AdRevenueEvents& events, const AdValue& adValue) {
  // Returning here leaves the stored sum as it was; the impression is not added later.
  if (!serviceReady()) return;
  // Small impressions gather until a cent is worth one event; the sum is taken in double.
  double sum = double(adValue.Value) / 1000000.0 + double(ov::Prefs::getFloat(events.cacheKey, 0));
  if (events.logSum) ov::Debug::log(ov::cat("_revenue currentCache ============ ", sum));
  // With 0.003 stored, an impression of 4000 makes 0.007, which is only stored. The next one of
  // 4000 makes 0.011: the full 0.011 is sent, not just the cent, and the sum starts again at 0.
  if (sum >= 0.01) {
    LogAnalyticsAdRevenueEvent(float(sum), adValue);
    sum = 0;
  }
  // Stored after each impression, so a sum below a cent carries over to the next run. Each set has
  // its own key, which keeps the two sums apart.
  ov::Prefs::setFloat(events.cacheKey, float(sum));
  ov::Prefs::save();
}

void GameEvents::LogAnalyticsAdRevenueEvent(float cache, const AdValue& adValue) {
  if (!serviceReady()) return;
  ov::Analytics::logEvent("Daily_Ads_Revenue", {
                                                   ov::EventParameter("value", double(cache)),
                                                   ov::EventParameter("currency", adValue.CurrencyCode),
                                               });
}

// --- the panel and button component ---------------------------------------------------------

void LogAnalyticsEvent::onEnable() {
  GameEvents* events = services::live<GameEvents>();
  InApp_NoAds* store = services::live<InApp_NoAds>();
  // Only key 1 logs a view, and both services must be alive, since the shop and level come from
  // the store.
  if (key != 1 || !events || !store) return;
  std::string shop = store->GetShopName();
  // The level becomes text because the funnel takes texts; the layout turns it back into an
  // integer.
  events->LogAnalyticsFunnelEvents("screen_all", {source, shop, std::to_string(store->level_number)});
}

void LogAnalyticsEvent::ButtonClickLogEvent() {
  GameEvents* events = services::live<GameEvents>();
  InApp_NoAds* store = services::live<InApp_NoAds>();
  if (!events || !store) return;
  std::string shop = store->GetShopName();
  // The placement joins button and source: "Play" on "Home" gives "Play_Home". Unlike the view
  // event, a click is logged whatever the key is.
  events->LogAnalyticsFunnelEvents("button_all", {button_name + "_" + source, shop, std::to_string(store->level_number)});
}

}  // namespace orchava
