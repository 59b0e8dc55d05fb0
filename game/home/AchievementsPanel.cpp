/*
 * Builds a row for each record in the game controller's achievement list and pays its gems. A row
 * stores an index, not the record, and reads the list again on each refresh, so the list's order
 * has to hold while rows exist. The holder creates the rows at start and each fills itself when
 * enabled. Both the plain and the doubled claim end in CollectReward; the doubled one first passes
 * a confirm panel and a rewarded video. A paid claim then refreshes the row, the badge and the gem
 * totals.
 */
#include "game/home/AchievementsPanel.h"

#include <algorithm>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/i18n/Localization.h"
#include "engine/render/Sprite.h"
#include "engine/services/Analytics.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widgets.h"
#include "game/home/UiGamaManager.h"
#include "game/shell/AchievementsData.h"
#include "game/shell/AssetBundleManager.h"
#include "game/shell/GameController.h"
#include "game/shell/InApp_NoAds.h"
#include "game/shell/OffersGameOver.h"
#include "game/shell/Services.h"

namespace orchava {

namespace {

// Null when no game controller is alive. Callers then return early and leave the screen as it is.
AchievementsData* list() {
  GameController* gc = services::live<GameController>();
  return ov::alive(gc) ? gc->achievementsData.get() : nullptr;
}

int rewardGemsCount() { return services::gameTuning().tuning().achievement_reward_gems_count; }

void show(const ov::Ref<ov::GameObject>& go, bool on) {
  if (ov::GameObject* g = go.get()) g->setActive(on);
}

void setText(const ov::Ref<ov::Text>& t, const std::string& s) {
  if (ov::Text* x = t.get()) x->text = s;
}

void setTermText(const ov::Ref<ov::Text>& t, const std::string& term) { UiGamaManager::showTerm(t.get(), term); }

}  // namespace

// --- a row -------------------------------------------------------------------------------------

void AchievementButton::onDestroy() {
  // Withdraws the registration made in ShowRewardedAd, so that a destroyed row is not left waiting
  // for a video's answer.
  forgetAchievementRow(this);
}

void AchievementButton::InitializeInfo() {
  AchievementsData* d = list();
  // The index defaults to 0, which is already out of range for an empty list.
  if (!d || achievement >= d->achievemtsList.size()) return;
  const AchievementsData::Achievements& a = d->achievemtsList[achievement];
  setTermText(infoDisplay, a.info);
  setText(progressText, std::to_string(a.currentStat) + "/" + std::to_string(a.reqStat));
  int gems = rewardGemsCount();
  setText(rewardGems, std::to_string(gems));
  setText(rewardGemsCountTextInCollectButton, std::to_string(gems));
  setText(rewardGemsCountTextInDoubleButton, std::to_string(gems * 2));
  // The casts avoid integer division: 3 of 10 fills 0.3, where integers would give 0. Progress of
  // 15 of 10 is clamped to 1, and a requirement of 0 shows a full bar instead of dividing by zero.
  if (ov::Image* fill = progressImage.get())
    fill->fillAmount = a.reqStat > 0 ? std::clamp(float(a.currentStat) / float(a.reqStat), 0.f, 1.f) : 1.f;
  if (ov::Image* icon = achievementIcon.get()) {
    // When the asset bundle yields no sprite, the same id is looked up among the emoji sprites.
    ov::SpriteRef sprite = AssetBundleManager::uiAsset(a.imageid);
    icon->sprite = sprite ? sprite : ov::Sprites::emoji(a.imageid);
  }
  CheckCollectButton();
}

void AchievementButton::CheckCollectButton() {
  AchievementsData* d = list();
  if (!d || achievement >= d->achievemtsList.size()) return;
  const AchievementsData::Achievements& a = d->achievemtsList[achievement];
  // The status is tested before the progress because a collected record can still meet its
  // requirement and would otherwise reach the last branch, which offers the reward again. The
  // inactive button serves two states, told apart by its text and the check mark.
  if (a.achievementStatus != 0) {
    show(activeCollectButton, false);
    show(achievementDoubleButton, false);
    show(inActiveCollectButton, true);
    setTermText(inActiveText, "Collected");
    show(CheckMark, true);
  } else if (a.currentStat < a.reqStat) {
    show(activeCollectButton, false);
    show(achievementDoubleButton, false);
    show(inActiveCollectButton, true);
    setTermText(inActiveText, "Collect");
    show(CheckMark, false);
  } else {
    show(activeCollectButton, true);
    show(achievementDoubleButton, true);
    show(inActiveCollectButton, false);
    show(CheckMark, false);
  }
}

// A reward is paid once: a row whose record is already collected (a second tap, a late video)
// pays nothing.
void AchievementButton::CollectReward(bool isDoubleGemsReward) {
  AchievementsData* d = list();
  if (!d || achievement >= d->achievemtsList.size()) return;
  if (!d->achievemtsList[achievement].collectable()) return;
  // The amount is read from the tuning at payment, not from the row's labels: a tuning value of 5
  // pays 5, or 10 when doubled.
  int gems = rewardGemsCount() * (isDoubleGemsReward ? 2 : 1);
  AchievementsHolder* h = holder.get();
  // The claim is kept with the gems (the file follows): a stop never pays a row twice.
  auto record = [d, this] { d->recordClaim(achievement); };
  // The home screen's grant is preferred when the holder has one; otherwise a Wallet made on the
  // spot pays. Both take the same claim record.
  Granted paid = h && h->home ? h->home->grant({.gems = gems}, record) : Wallet(nullptr).grant({.gems = gems}, record);
  // Leaving here skips the analytics, the badge and the redraw, so an unpaid row keeps its buttons
  // as they were.
  if (paid != Granted::Yes) {
    services::events().ShowToast(Wallet::kRewardNotSaved);
    return;
  }
  std::string shop = "Home_Screen";
  if (InApp_NoAds* store = services::live<InApp_NoAds>()) {
    store->virtual_currency_source = earn_virtual_currency_source::free;
    shop = store->GetShopName();
  }
  services::events().LogAnalyticsFunnelEvents(
      "earn_virtual_currency", {"Gems", std::to_string(gems), "achievement_rewards", "free", shop, "0"});
  // CheckCollectButton redraws from the list, so it has to come after the list's own update.
  d->RewardCollect(achievement);
  CheckCollectButton();
  // Takes this reward off the badge: 3 becomes 2, and 1 becomes 0, which hides it.
  if (h) h->UpdateActiveReward(-1);
  services::events().ShowToast(ov::Localization::localize("{0} Diamond Added Successfully", {std::to_string(gems)}));
  services::sharedPanels().UpdateCoinsDiamonds();
}

void AchievementButton::AchievementDouble() {
  OffersGameOver* o = OffersGameOver::live();
  if (!o) return;
  if (ov::Button* watch = o->WatchVideoConfirmButton.get()) {
    // The confirm button belongs to a panel that other rows use too. If old listeners stayed, one
    // tap would also start the video for a row asked about earlier.
    watch->onClick.removeAllListeners();
    ov::Ref<AchievementButton> self = this;
    watch->onClick.addListener([self] {
      if (AchievementButton* b = self.get()) b->ShowRewardedAd();
    });
  }
  setText(o->WatchVideoConfirmRewardCount,
          ov::Localization::localize(OffersGameOver::kWatchForGems, {std::to_string(rewardGemsCount() * 2)}));
  o->ShowWatchVideoConfirmPanel();
}

void AchievementButton::ShowRewardedAd() {
  ov::Ref<AchievementButton> self = this;
  // The callback may run after the row is gone, so it holds a Ref and looks the row up again
  // before using it.
  whenVideoReachable(this, [self] {
    AchievementButton* b = self.get();
    if (!b) return;
    ov::Analytics::logEvent("achievement_double_watchVideo_clicked");
    // The row has to be remembered before the video starts, so that the reward's answer can find
    // it.
    rememberAchievementRow(b);
    showRewardedVideo(RewardVideo::DOUBLEACHIEVEMENTGEMS);
  });
}

void AchievementButton::RewardSuccessDoubleAchievementGems() {
  // Uses the same collectable check as the plain button, so collecting while the video is pending
  // does not pay twice.
  CollectReward(true);
  ov::Prefs::save();
  ov::Analytics::logEvent("achievement_double_watchVideo_completed");
}

// --- the panel ---------------------------------------------------------------------------------

void AchievementsHolder::CreateAchievementsButtons() {
  AchievementsData* d = list();
  ov::GameObject* parent = achievementParent.get();
  // The mark is set only once the list and the parent both exist. A call that comes too early can
  // therefore be repeated, while one after a build adds no duplicate rows.
  if (created_ || !d || !parent) return;
  created_ = true;
  for (std::size_t i = 0; i < d->achievemtsList.size(); ++i) {
    ov::GameObject* row = ov::engine().instantiate(achievementButton, parent);
    if (!row) return;
    // The row is switched off while its index and holder are set. Switching it on again runs
    // onEnable, which draws the right record; otherwise the row could keep the text of record 0,
    // the default index.
    row->setActive(false);
    row->name = "Achievement" + d->achievemtsList[i].orderId;
    row->localScale = ov::Vec3::one();
    if (auto* b = row->getComponent<AchievementButton>()) {
      b->achievement = i;
      b->holder = this;
    }
    row->setActive(true);
  }
}

void AchievementsHolder::UpdateActiveReward(int count) {
  // The argument is a change, not a total: 2 waiting and a count of -1 leave 1. The home screen's
  // flag is only raised here, never lowered.
  rewardCount += count;
  if (rewardCount <= 0) {
    show(rewardCountButton, false);
    return;
  }
  setText(rewardCountText, std::to_string(rewardCount));
  show(rewardCountButton, true);
  if (isAnyAchievementCompleted) *isAnyAchievementCompleted = true;
}

}  // namespace orchava
