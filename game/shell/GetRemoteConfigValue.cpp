/*
 * Shows the configured parameter's value in the label, once at start and again on each success
 * event. Both paths run DisplayText, which takes the raw string or hands it to ExtractJson to pick
 * one member.
 */
#include "game/shell/GetRemoteConfigValue.h"

#include "engine/core/Log.h"
#include "engine/services/RemoteConfig.h"
#include "engine/ui/Text.h"
#include "game/shell/GameEvents.h"
#include "game/shell/RemoteHandlers.h"
#include "game/shell/Services.h"

namespace orchava {

void GetRemoteConfigValue::start() {
  // The text is looked up first because DisplayText writes through it. The direct call covers a
  // value that was ready before the subscription.
  display = getComponent<ov::Text>();
  DisplayText();
  subscription_ = GameEvents::RemoteConfigSuccess().subscribe("GetRemoteConfigValue.DisplayText", [this] { DisplayText(); });
}

// The handler captures this, so it must not outlive the component.
void GetRemoteConfigValue::onDestroy() { subscription_.disconnect(); }

void GetRemoteConfigValue::DisplayText() {
  GameEvents* events = services::live<GameEvents>();
  if (!events || !events->isAnalyticsInitialized) return;
  jsonString = ov::RemoteConfig::getValue(parameter);
  if (!isJson) {
    if (ov::Text* t = display.get()) t->text = jsonString;
    return;
  }
  try {
    ExtractJson(jsonString);
  } catch (const std::exception& e) {
    // A malformed value or a missing member keeps the label's text.
    ov::Debug::logWarning(ov::cat("remote label: ", e.what(), "; its text is kept"));
  }
}

void GetRemoteConfigValue::ExtractJson(const std::string& value) {
  if (value.empty()) return;
  auto doc = std::make_shared<remote::Doc>(remote::parse(value, parameter));
  // Stored before the member check, so data changes even when jsonKey is missing and the label
  // keeps its text.
  data = doc;
  if (!doc->is_object() || !doc->contains(jsonKey))
    throw RemoteValueError(ov::cat(parameter, ": no member \"", jsonKey, "\""));
  if (ov::Text* t = display.get()) t->text = remote::text((*doc)[jsonKey]);
}

}  // namespace orchava
