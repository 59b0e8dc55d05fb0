/*
 * Runs the daily gift box: enabling the panel picks gems or coins and shows the amount; opening
 * the box pays the gift, plays the effect and closes the panel. The pick is held in GiftID between
 * the two steps, so it has to be made before the box is opened. The stored opening date limits the
 * gift to one a day and is checked when the button is shown, when opening is asked for and again
 * just before paying. A separate path offers a reward video.
 */
#include "game/meta/DailyGift.h"

#include "engine/anim/ParticleEffect.h"
#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/motion/Tween.h"
#include "engine/render/Sprite.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widgets.h"
#include "game/meta/DailyRewards.h"
#include "game/persistence/KeptDates.h"
#include "game/persistence/Wallet.h"
#include "game/shell/InApp_NoAds.h"
#include "game/shell/Offers.h"
#include "game/shell/Services.h"
#include "game/shell/Videos.h"

namespace orchava {

namespace {

// Counts the gifts paid and stops at 7; GetCount draws at random only once it is there.
constexpr const char* kCounter = "IsUserCollectedFirstSevenDaysReward";

std::string today() { return ov::engine().clock().localNow().format(DailyRewards::kDateFormat); }

void setText(const ov::Ref<ov::Text>& t, const std::string& s) {
  if (ov::Text* text = t.get()) text->text = s;
}

}  // namespace

bool DailyGift::openedToday() {
  // Opened on a day after today (the clock went back) counts as today: the box opens tomorrow.
  readKeptDate(kOpenedDate, DailyRewards::kDateFormat, ov::engine().clock().localNow());
  // Both sides use the same date format, so equal text means the same local day.
  return ov::Prefs::getString(kOpenedDate) == today();
}

void DailyGift::onEnable() { InitializeGift(); }

int DailyGift::GetCount(int min, int max) {
  // Until the counter is 7 the answer is 1 whatever the range, which InitializeGift reads as gems.
  if (ov::Prefs::getInt(kCounter) != 7) return 1;
  return ov::Random::range(min, max);
}

void DailyGift::InitializeGift() {
  // Opened today: the box stays shut until tomorrow.
  setShown(collectButton.get() ? collectButton->gameObject() : nullptr, !openedToday());
  setShown(gift.get(), false);
  setShown(topLayer.get(), false);
  const DataHolder& d = services::gameTuning().tuning();
  if (GetCount(0, 2) == 1) {
    GiftID = "Gems";
    giftCount = d.DailyRewardsDiamondCount;
    setText(collectButtonCoinsCountText, "0");
    setText(collectButtonGemsCountText, std::to_string(giftCount));
  } else {
    GiftID = "Coins";
    giftCount = d.DailyRewardsCoinsCount;
    setText(collectButtonCoinsCountText, std::to_string(giftCount));
    setText(collectButtonGemsCountText, "0");
  }
  // Only the currency the box holds is shown on it.
  for (const ov::Ref<ov::Text>& t : {collectButtonCoinsCountText, collectButtonGemsCountText})
    if (t) setShown(t->gameObject()->parent(), t->text != "0");
}

void DailyGift::OpenGiftBox() {
  if (openedToday()) return;
  setShown(collectButton.get() ? collectButton->gameObject() : nullptr, false);
  startRoutine(opening());
}

// The opening: the box jumps, then its events grant the gift and close the panel.
ov::Routine DailyGift::opening() {
  // Two yoyo loops of 0.25 s take the box up and back in 0.5 s, the time waited below before the
  // gift is paid.
  if (ov::GameObject* box = giftBox.get()) ov::Tween::scale(box, {1.25f, 1.25f, 1}, 0.25f).loops(2, ov::LoopType::Yoyo);
  co_await ov::seconds(0.5);
  // The panel closes even when the gift could not be saved; only the particle effect is left out.
  if (AddGift()) MakeAnimation();
  co_await HideDailyRewardPanel();
}

bool DailyGift::AddGift() {
  setShown(topLayer.get(), true);
  setShown(gift.get(), true);
  // No gift was picked: nothing is paid and no date is stored.
  if (GiftID.empty()) {
    ov::Prefs::save();
    return true;
  }
  // One gift a day, however often the panel is opened.
  if (openedToday()) return true;
  // A gem gift of zero turns into coins, and the amount is read again from the tuning to match the
  // final currency.
  if (GiftID == "Gems" && giftCount == 0) GiftID = "Coins";
  const DataHolder& d = services::gameTuning().tuning();
  bool coins = GiftID == "Coins";
  const int count = coins ? d.DailyRewardsCoinsCount : d.DailyRewardsDiamondCount;
  // The day's date goes with the gift: a stop keeps both or neither.
  Granted paid = Wallet(nullptr).grant(coins ? Reward{.coins = count} : Reward{.gems = count}, [&] {
    ov::Prefs::setString(kOpenedDate, today());
    // The step from 6 to 7 is the last; the next pick is then drawn at random.
    if (ov::Prefs::getInt(kCounter) != 7) ov::Prefs::setInt(kCounter, ov::Prefs::getInt(kCounter) + 1);
  });
  if (paid != Granted::Yes) {
    services::events().ShowToast(Wallet::kRewardNotSaved);
    setShown(gift.get(), false);
    return false;
  }
  giftCount = count;
  if (Offers* o = services::live<Offers>()) o->UpdateCoinsDiamonds();
  InApp_NoAds* shop = services::live<InApp_NoAds>();
  services::events().LogAnalyticsFunnelEvents(
      "earn_virtual_currency", {coins ? "Coins" : "Gems", std::to_string(giftCount), "daily_rewards_panel",
                                "daily_reward", ov::alive(shop) ? shop->GetShopName() : "Home_Screen", "0"});
  if (ov::Image* slot = giftSlot.get()) slot->sprite = ov::Sprites::emoji(coins ? coinImage : GemImage);
  // Chosen here and played by MakeAnimation once AddGift has returned true.
  ps = coins ? CoinsPs : GemsPs;
  setText(giftCountText, std::to_string(giftCount));
  ov::Prefs::save();
  return true;
}

void DailyGift::MakeAnimation() {
  if (ov::ParticleEffect* fx = ps.get()) fx->play();
}

ov::Routine DailyGift::HideDailyRewardPanel() {
  co_await ov::seconds(1);
  ClosePanel();
}

void DailyGift::ClosePanel() {
  if (DailyRewards* d = services::live<DailyRewards>()) d->CloseDailyRewardPanel();
}

void DailyGift::ShowWatchVideo() {
  whenVideoReachable(
      this,
      [] {
        shell::Videos& videos = shell::videos();
        // Checked before the activity panel is raised, so that panel does not come up with no
        // video to follow.
        if (!videos.present(shell::Video::DailyReward)) return;
        if (Offers* o = services::live<Offers>()) services::panelStack().ShowPanel(o->ActivityIndicatorPanel.get());
        videos.show(shell::Video::DailyReward, RewardVideo::NONE, true);
      },
      shell::Video::DailyReward);
}

}  // namespace orchava
