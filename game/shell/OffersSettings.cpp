// The settings part of the shared panels service: the swipe setting, the store's review and
// update flows, the rate-us panel, the site's pages and two small queries.
#include "engine/core/Engine.h"
#include "engine/services/UrlOpener.h"
#include "engine/storage/Prefs.h"
#include "game/shell/LinkSettings.h"
#include "game/shell/Offers.h"
#include "game/shell/Services.h"

namespace orchava {

void Offers::ShowSettingsPanel() {
  ov::GameObject* panel = SettingsPanel.get();
  if (!ov::alive(panel) || ov::shown(panel)) return;
  services::panelStack().ShowPanel(panel);
  checkSwipeFunctionalityStatus();
}

void Offers::CloseSettingsPanel() {
  if (ov::shown(SettingsPanel.get())) services::panelStack().ClosePanel(SettingsPanel.get());
}

void Offers::checkSwipeFunctionalityStatus() {
  SwipeFunctionalityStatus = getSwipeFunctionalityStatus();
  setShown(SwipeFunctionalityOnObj.get(), SwipeFunctionalityStatus == 1);
  setShown(SwipeFunctionalityOffObj.get(), SwipeFunctionalityStatus != 1);
}

// A player who never chose reads the swipe as it works now (the run's switch); a choice, once
// made, is what the shop scenes follow.
int Offers::getSwipeFunctionalityStatus() const {
  if (ov::Prefs::hasKey("SwipeFunctionality")) return ov::Prefs::getInt("SwipeFunctionality");
  return services::gameTuning().tuning().isSwipeFunctionalityEnabled ? 1 : 0;
}

// Only stored and shown: the shop/farm swipe follows its tuning switch.
void Offers::SwipeFunctionalityButtonClick() {
  SwipeFunctionalityStatus = SwipeFunctionalityStatus == 1 ? 0 : 1;
  setShown(SwipeFunctionalityOnObj.get(), SwipeFunctionalityStatus == 1);
  setShown(SwipeFunctionalityOffObj.get(), SwipeFunctionalityStatus != 1);
  ov::Prefs::setInt("SwipeFunctionality", SwipeFunctionalityStatus);
  ov::Prefs::save();
}

ov::Routine Offers::RequestInAppReview() {
  auto request = ov::StoreServices::requestReviewFlow();
  co_await ov::wait(request);
  if (!request->isCompleted()) co_return;
  _playReviewInfo = request->result();
  auto launch = ov::StoreServices::launchReviewFlow(*_playReviewInfo);
  co_await ov::wait(launch);
  _playReviewInfo.reset();
}

ov::Routine Offers::CheckForUpdate() {
  auto info = ov::StoreServices::getAppUpdateInfo();
  co_await ov::wait(info);
  if (!info->isCompleted()) co_return;
  // Nothing to start without an update: the store would only fail or restart for nothing.
  if (!info->result().updateAvailable) co_return;
  co_await StartFlexibleUpdate(info->result(), false);
}

ov::Routine Offers::StartFlexibleUpdate(ov::AppUpdateInfo appUpdateInfoResult, bool allowAssetPackDeletion) {
  auto start = ov::StoreServices::startUpdate(appUpdateInfoResult, allowAssetPackDeletion);
  while (!start->isDone()) co_await ov::nextFrame();
  co_await CompleteFlexibleUpdate();
}

ov::Routine Offers::CompleteFlexibleUpdate() {
  auto complete = ov::StoreServices::completeUpdate();
  co_await ov::wait(complete);
}

void Offers::CloseStoreReviewPanel() {
  if (ov::shown(StoreReviewPanel.get())) services::panelStack().ClosePanel(StoreReviewPanel.get());
}

void Offers::ShowRateUsPanel() {
  ov::GameObject* panel = RateUs.get();
  if (!ov::alive(panel) || ov::shown(panel) || ov::Prefs::getInt("OVRateUs") != 0) return;
  services::panelStack().ShowPanel(panel);
}

void Offers::CloseRateUsPanel() {
  if (ov::shown(RateUs.get())) services::panelStack().ClosePanel(RateUs.get());
}

void Offers::TermsOfService() { ov::UrlOpener::openURL(std::string(links::kSite) + links::kTermsPath); }

void Offers::PrivacyPolicy() { ov::UrlOpener::openURL(std::string(links::kSite) + links::kPrivacyPath); }

// Sixty-four bits: the same text on either side of 2038.
std::string Offers::getUTCTime() {
  std::int64_t us = ov::engine().clock().utcNow().micros();
  std::int64_t seconds = us >= 0 ? us / 1000000 : -((-us + 999999) / 1000000);
  return std::to_string(seconds);
}

int Offers::getCurrentValue(const std::string& key) { return ov::Prefs::getInt(key); }

}  // namespace orchava
