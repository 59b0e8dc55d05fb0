/*
 * Pays a fixed reward for a video started from the upgrade page, as long as a switch kept in the
 * preferences is on. The switch is read again at each request, so a button still showing starts
 * nothing once it is off. The reward is paid only when the network answers that the video was
 * earned.
 */
#include "game/upgrades/UpgradePageVideo.h"

#include "engine/storage/Prefs.h"
#include "game/ads/Advertising.h"
#include "game/persistence/Wallet.h"
#include "game/shell/RemoteHandlers.h"
#include "game/shell/Services.h"
#include "game/upgrades/KitchenUpgrades.h"

namespace orchava {

namespace {

bool switchedOn() { return ov::Prefs::getInt(RemoteHandlers::kUpgradePageVideoPref) > 0; }

}  // namespace

bool Rewarded_video_upgrade_page::checkUpgradePageVideoStatus() {
  bool on = switchedOn();
  if (KitchenUpgrades* k = services::live<KitchenUpgrades>()) ov::setShown(k->UpgradePageFreeRewardVideoButton.get(), on);
  return on;
}

void Rewarded_video_upgrade_page::ShowRewardedVideo() {
  if (!switchedOn()) return;
  // The callback may run later, so the page is looked up again through this reference before
  // paying.
  ov::Ref<Rewarded_video_upgrade_page> self(this);
  whenVideoReachable(this, [self] {
    RewardedVideoNetwork* network = RewardVideoAds::network;
    if (!network) {
      services::events().ShowToast(RewardVideoAds::kNoAdvertisement);
      return;
    }
    // The reward is granted here, by this page, never by the shared video's kinds.
    if (network->playRewardedVideo(RewardVideo::NONE))
      if (Rewarded_video_upgrade_page* p = self.get()) p->grantReward();
  });
}

void Rewarded_video_upgrade_page::grantReward() {
  Wallet wallet(nullptr);
  wallet.apply(Currency::Coins, Move::Earn, kRewardCoins);
  wallet.apply(Currency::Gems, Move::Earn, kRewardGems);
  // Saved after both moves, so coins and gems are stored together.
  ov::Prefs::save();
  services::sharedPanels().UpdateCoinsDiamonds();
  services::events().ShowToast(kRewardToast);
}

}  // namespace orchava
