#include "game/ads/Advertising.h"

#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/net/Connectivity.h"
#include "engine/services/Analytics.h"
#include "game/meta/BoosterStock.h"
#include "game/persistence/Wallet.h"
#include "game/shell/OffersGameOver.h"
#include "game/shell/SceneRoles.h"
#include "game/shell/Services.h"

namespace orchava {

namespace {

void nativeToast(const std::string& text) {
  services::events().ShowToast(text);
}

// The gems of a free-gems video, through the playing shop's wallet operations where a level is
// loaded, else straight into the wallet.
void grantVideoGems() {
  int gems = services::gameTuning().tuning().WatchVideoDiamondCount;
  int scene = shell::activeSceneNumber();
  shell::LevelEndTotals* screen = shell::levelEndScreenOf(scene);
  std::optional<shell::LevelView> level = screen ? shell::levelOf(scene) : std::nullopt;
  if (level) {
    level->control->buyGems(gems);
    screen->displayTotaCoinsAndGems();
    return;
  }
  Wallet(nullptr).apply(Currency::Gems, Move::Earn, gems);
  services::sharedPanels().UpdateCoinsDiamonds();
}

// A free-booster video's booster, counted as a free one; its panel on the home screen closes.
void grantFreeBooster(int kind, const char* panelName) {
  if (BoosterStock* stock = BoosterStock::current()) stock->AddFreeBooster(kind, 1);
  if (ov::GameObject* panel = ov::GameObject::findByName(panelName))
    if (panel->activeSelf()) services::panelStack().ClosePanel(panel);
}

ov::Routine connectivity(std::function<void(bool)> reply) {
  std::shared_ptr<ov::ConnectivityProbe> probe = ov::ConnectivityProbe::start();
  co_await ov::wait(probe);
  reply(probe->online());
}

}  // namespace

bool RewardVideoAds::isRewardedVideoReady() { return network != nullptr; }

void RewardVideoAds::ShowRewardedVideo(RewardVideo id) {
  storedKind = id;
  if (!network) {
    ov::Debug::log("Rewarded video: no advertisement available");
    nativeToast(kNoAdvertisement);
    return;
  }
  RewardedAdClosed(network->playRewardedVideo(id));
}

void RewardVideoAds::RewardedAdClosed(bool earned) {
  if (OffersGameOver* o = OffersGameOver::live()) {
    o->CloseWatchVideoConfirmPanel();
    o->CloseWantMoreDiamondsPanel();
  }
  RewardVideo kind = storedKind;
  if (!earned) {
    ov::Analytics::logEvent("rewarded_failed");
    return;
  }
  storedKind = RewardVideo::NONE;
  switch (kind) {
    case RewardVideo::LEVELCONTINUE:
      if (OffersGameOver* o = OffersGameOver::live()) o->LevelContinue("VideoAd");
      break;
    case RewardVideo::DOUBLECOINS: RewardSuccessDoubleCoins(); break;
    case RewardVideo::DOUBLEACHIEVEMENTGEMS:
      if (AchievementDoubleReward* row = rememberedAchievementRow) row->RewardSuccessDoubleAchievementGems();
      break;
    case RewardVideo::FREEZEBOOSTER: grantFreeBooster(Boosters::FROZEN, "FreezeFreeBoosterPanel"); break;
    case RewardVideo::CROPBOOSTER: grantFreeBooster(Boosters::EXTRACROP, "CropFreeBoosterPanel"); break;
    case RewardVideo::GEMS:
    case RewardVideo::WANTMOREDIAMONDS: grantVideoGems(); break;
    default: break;
  }
}

void RewardVideoAds::RewardSuccessDoubleCoins() {
  if (shell::LevelEndTotals* s = shell::levelEndScreenOf(shell::activeSceneNumber())) s->DoubleCoinsSuccess();
  storedKind = RewardVideo::NONE;
}

void checkInternetConnection(ov::Component* runner, std::function<void(bool online)> reply) {
  if (ov::alive(runner)) runner->startRoutine(connectivity(std::move(reply)));
}

void whenVideoReachable(ov::Component* runner, std::function<void()> show) {
  if (RewardVideoAds::isRewardedVideoReady()) {
    show();
    return;
  }
  checkInternetConnection(runner, [show](bool online) {
    if (online) show();
    else nativeToast(OffersGameOver::kNoConnection);
  });
}

void resetAdvertising() {
  RewardVideoAds::network = nullptr;
  RewardVideoAds::storedKind = RewardVideo::NONE;
  RewardVideoAds::rememberedAchievementRow = nullptr;
}

}  // namespace orchava
