#include "game/ads/Advertising.h"

#include <memory>

#include "engine/core/Engine.h"
#include "engine/net/Connectivity.h"
#include "game/ads/RewardedFrame.h"
#include "game/shell/InApp_NoAds.h"
#include "game/shell/OffersGameOver.h"
#include "game/shell/Services.h"

namespace orchava {

namespace {

ov::Routine connectivity(std::function<void(bool)> reply) {
  std::shared_ptr<ov::ConnectivityProbe> probe = ov::ConnectivityProbe::start();
  co_await ov::wait(probe);
  reply(probe->online());
}

}  // namespace

void checkInternetConnection(ov::Component* runner, std::function<void(bool online)> reply) {
  if (ov::alive(runner)) runner->startRoutine(connectivity(std::move(reply)));
}

void whenVideoReachable(ov::Component* runner, std::function<void()> show) {
  if (rewardedVideoReady()) {
    show();
    return;
  }
  checkInternetConnection(runner, [show](bool online) {
    if (online) show();
    else services::events().ShowToast(OffersGameOver::kNoConnection);
  });
}

void setGameStatus(GameMinimizeStatus status) {
  if (GameEvents* g = services::live<GameEvents>()) g->GameStatus = status;
}

void closeActivityIndicator() {
  if (InApp_NoAds* store = services::live<InApp_NoAds>()) store->CloseActivityIndicator();
  else if (Offers* o = services::live<Offers>()) o->CloseActivityIndicatorPanel();
}

}  // namespace orchava
