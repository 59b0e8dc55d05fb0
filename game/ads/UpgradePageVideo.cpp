/*
 * Runs the kitchen upgrade panel's rewarded video behind a stored switch, and the badge animation
 * that shows what was won. grant() credits and saves the currencies before it starts the
 * animation, so the animation itself carries no money. A badge passes from
 * CoinsAndGemsAddingAnimation to launchBadge, StartMoving and Added, handed on by tween
 * completions. Objects needed after a wait are held as ov::Ref and checked again, since a panel or
 * badge can be gone by then.
 */
#include "game/ads/UpgradePageVideo.h"

#include "engine/anim/ParticleEffect.h"
#include "engine/core/Engine.h"
#include "engine/motion/Tween.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Text.h"
#include "game/persistence/Wallet.h"
#include "game/shell/Offers.h"
#include "game/shell/Services.h"

namespace orchava {

namespace {

constexpr const char* kLog = "CoinsAndGemsAddingAnimation ...";

void playParticles(ov::GameObject* fx) {
  if (!fx) return;
  if (auto* p = fx->getComponent<ov::ParticleEffect>()) p->play();
}

}  // namespace

void Rewarded_video_upgrade_page::awake() {
  Frame::awake();
  // The 0 is written only where the key is missing, so a value stored earlier survives.
  if (instance == this && !ov::Prefs::hasKey(UpgradePageVideoPolicy::switchKey))
    ov::Prefs::setInt(UpgradePageVideoPolicy::switchKey, 0);
}

bool Rewarded_video_upgrade_page::checkUpgradePageVideoStatus() {
  ov::Debug::log("checking_rewarded_video_upgrade_page_status_in_remote_config ...");
  bool on = switchOn();
  // The answer is the switch itself, even when there is no kitchen panel whose button could be
  // shown.
  if (shell::KitchenUpgrades* k = shell::kitchenUpgrades()) ov::setShown(k->upgradePageVideoButton(), on);
  return on;
}

void Rewarded_video_upgrade_page::ShowRewardedVideo() {
  if (!switchOn()) return;
  beginShow();
}

bool Rewarded_video_upgrade_page::grant() {
  // Both currencies first, whatever display is there: the reward is never half given.
  int scene = shell::activeSceneNumber();
  // The home screen credits the reward in scene 0; elsewhere, or without a home screen, a Wallet
  // made on the spot does.
  shell::HomeScreen* home = scene == 0 ? shell::homeScreenRole() : nullptr;
  const Reward r{.coins = kRewardCoins, .gems = kRewardGems};
  // Anything but Granted::Yes ends here, before the counters are refreshed or a badge flies.
  if ((home ? home->grant(r, {}) : Wallet(nullptr).grant(r)) != Granted::Yes) {
    services::events().ShowToast(Wallet::kRewardNotSaved);
    return false;
  }
  ov::Prefs::save();
  services::sharedPanels().UpdateCoinsDiamonds();
  playCoinsAndGemsAdding(true, true, kRewardCoins, kRewardGems);
  services::events().ShowToast(kRewardToast);
  return true;
}

// --- the fly -----------------------------------------------------------------------------------------

void Rewarded_video_upgrade_page::playCoinsAndGemsAdding(bool isCoinsRewarded, bool isGemsRewarded, int coins,
                                                         int gems) {
  startRoutine(CoinsAndGemsAddingAnimation(isCoinsRewarded, isGemsRewarded, coins, gems));
}

ov::Routine Rewarded_video_upgrade_page::CoinsAndGemsAddingAnimation(bool isCoinsRewarded, bool isGemsRewarded,
                                                                     int coins, int gems) {
  ov::Debug::log(kLog);
  co_await ov::endOfFrame();
  Offers* o = services::live<Offers>();
  if (isCoinsRewarded && o && o->totalCoinsText)
    launchBadge(kCoinsBadge, coins, 0.35f, o->totalCoinsText->gameObject()->parent());
  if (!isGemsRewarded) co_return;
  // The wait hangs on the flag alone: gems without coins start at once, and with coins the 0.8 s
  // pass even if no coin badge could be made.
  if (isCoinsRewarded) co_await ov::seconds(0.8);
  o = services::live<Offers>();
  if (o && o->totalGemsText) launchBadge(kGemsBadge, gems, 0.5f, o->totalGemsText->gameObject()->parent());
}

void Rewarded_video_upgrade_page::launchBadge(const char* name, int amount, float scale, ov::GameObject* target) {
  Offers* o = services::live<Offers>();
  ov::GameObject* bar = o ? o->CoinsAndDaimondsPanel.get() : nullptr;
  if (!bar || !target) return;
  shell::KitchenUpgrades* k = shell::kitchenUpgrades();
  ov::GameObject* panel = k ? k->kitchenUpgradePanel() : nullptr;
  ov::GameObject* badge = ov::engine().instantiate(name, panel ? panel : bar);
  if (!badge) return;
  badge->localPosition = {0, 0, 0};
  badge->setParent(bar, true);
  if (ov::GameObject* label = badge->child(0))
    if (auto* t = label->getComponent<ov::Text>()) t->text = "+" + std::to_string(amount);
  // Set after the move under the bar, so the scale is relative to the bar and not to the kitchen
  // panel.
  badge->localScale = {scale, scale, scale};
  ov::Ref<ov::GameObject> b = badge;
  ov::Ref<ov::GameObject> to = target;
  bool coins = std::string(name) == kCoinsBadge;
  ov::Ref<Rewarded_video_upgrade_page> self(this);
  // The callback captures references, not pointers, because the page or the badge may be destroyed
  // during the half-second punch.
  ov::Tween::punchScale(badge, {0.2f, 0.2f, 0.2f}, 0.5f, 1, 1).onComplete([self, b, to, coins] {
    if (Rewarded_video_upgrade_page* p = self.get(); p && b) p->startRoutine(p->StartMoving(b, to, coins));
  });
}

ov::Routine Rewarded_video_upgrade_page::StartMoving(ov::Ref<ov::GameObject> badge, ov::Ref<ov::GameObject> target,
                                                     bool coins) {
  ov::GameObject* sparkles = badge ? badge->child(1) : nullptr;
  // The particles start at 0, 0.1 and 0.2 s, so the flight begins about 0.2 s after the punch
  // ends.
  for (std::size_t i = 0; i < 3; ++i) {
    if (i > 0) co_await ov::seconds(0.1);
    if (sparkles && badge) playParticles(sparkles->child(i));
  }
  ov::GameObject* b = badge.get();
  ov::GameObject* t = target.get();
  if (!b || !t) co_return;
  // Under the target, local {0, 0, 0} is the target's own origin, which is where the flight below
  // ends.
  b->setParent(t, true);
  ov::Ref<Rewarded_video_upgrade_page> self(this);
  ov::Tween::moveLocal(b, {0, 0, 0}, 0.5f).ease(ov::Ease::InQuart).onComplete([self, badge, coins] {
    if (Rewarded_video_upgrade_page* p = self.get(); p && badge) p->Added(badge.get(), coins);
  });
  co_await ov::nextFrame();
}

void Rewarded_video_upgrade_page::Added(ov::GameObject* badge, bool coins) {
  const char* what = coins ? "CoinsAdded!" : "GemsAdded!";
  ov::Debug::log(ov::cat(kLog, what, " completed"));
  ov::Debug::log(ov::cat(kLog, what));
  ov::Tween::scale(badge, 0.f, 0.2f);
  // The delay is longer than the 0.2 s shrink, which therefore finishes before the badge goes.
  ov::destroy(badge, 2.3f);
}

}  // namespace orchava
