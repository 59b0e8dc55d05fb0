/*
 * Works out whether a daily gift is due, draws the seven-slot panel to match and pays the gift.
 * Two preferences carry the state: the date of the last collection, and the streak value, which is
 * the day to be collected next (0 before the first). The date is read as a distance in days: 1
 * means collectable, 0 already collected, more than 1 a broken streak. getServerDateTime repairs a
 * broken streak by moving the date to yesterday, and a collection moves it to today in the same
 * commit as the gift. The drawing methods read these values and do not change them.
 */
#include "game/meta/DailyRewards.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/shell/BoosterStock.h"
#include "game/persistence/KeptDates.h"
#include "game/persistence/Wallet.h"
#include "game/shell/AssetBundleManager.h"
#include "game/shell/InApp_NoAds.h"
#include "game/shell/Offers.h"
#include "game/shell/PlayingShop.h"
#include "game/shell/SceneRoles.h"
#include "game/shell/Services.h"

namespace orchava {

namespace {

std::optional<ov::DateTime> parseDay(const std::string& text) {
  return ov::DateTime::parse(text, DailyRewards::kDateFormat);
}

// The round trip through the day format drops the time of day, so dates compared later differ by
// days and not by hours.
ov::DateTime today() {
  ov::DateTime now = ov::engine().clock().localNow();
  return parseDay(now.format(DailyRewards::kDateFormat)).value_or(now.date());
}

void writeDay(const char* key, ov::DateTime day) { ov::Prefs::setString(key, day.format(DailyRewards::kDateFormat)); }

// A player with no date yet gets yesterday's, which makes the distance 1 and the first gift
// collectable at once.
void ensureLastDay() {
  if (!ov::Prefs::hasKey("OVOldServerDateTime")) writeDay("OVOldServerDateTime", today().addDays(-1));
}

// What one day gives. Parts left out stay 0, and with the trail at None playTrails does nothing,
// so `from`, the point where a trail starts, matters only to days with coins or gems.
struct Gift {
  int coins = 0, gems = 0, extraCrop = 0, frozen = 0, vip = 0;
  enum Trail { None, Coin, Gem, Both } trail = None;
  ov::Vec3 from{};
};

// The gift by the streak value at the moment of collection.
Gift giftOf(int value) {
  // 0 is a streak that has not started and pays the same as day 1. A value outside 0 to 7 gives an
  // empty gift.
  switch (value) {
    case 0:
    case 1: return {.coins = 1000, .trail = Gift::Coin, .from = {-285, 42, 0}};
    case 2: return {.gems = 10, .trail = Gift::Gem, .from = {-126, 42, 0}};
    case 3: return {.extraCrop = 2};
    case 4: return {.gems = 20, .trail = Gift::Gem, .from = {-287, -162, 0}};
    case 5: return {.frozen = 3};
    case 6: return {.vip = 4};
    case 7:
      return {.coins = 2000, .gems = 30, .extraCrop = 2, .frozen = 2, .vip = 2, .trail = Gift::Both, .from = {244, -23, 0}};
    default: return {};
  }
}

// The gift and the record of its collection, in one commit.
Granted pay(const Gift& g, int times, const std::function<void()>& record) {
  // The multiplier applies to every part: day 7 doubled is 4000 coins, 60 gems and 4 of each
  // booster.
  Reward r{.coins = g.coins * times, .gems = g.gems * times, .frozen = g.frozen * times,
           .extraCrop = g.extraCrop * times, .vip = g.vip * times};
  if (BoosterStock* stock = BoosterStock::current()) return stock->grant(r, record, shell::PlayingShop::number());
  return Wallet(nullptr).grant(r, record);
}

void playTrails(const Gift& g) {
  Offers* offers = services::live<Offers>();
  if (!ov::alive(offers)) return;
  if (g.trail == Gift::Coin || g.trail == Gift::Both) offers->PlayCoinTrailParticles(g.from);
  if (g.trail == Gift::Gem || g.trail == Gift::Both) offers->PlayDiamondTrailParticles(g.from);
}

// A slot keeps its own look where the interface package has no such picture.
void setSprite(ov::Image* img, const char* name) {
  if (!img) return;
  if (ov::SpriteRef s = AssetBundleManager::uiAsset(name)) {
    img->sprite = s;
    img->color = ov::Color::white();
  }
}

// Gives null for a dead parent or an index past the last child, so calls can be nested without a
// check at each level. A negative index is not caught.
ov::GameObject* childAt(ov::GameObject* go, int i) {
  return ov::alive(go) && i < int(go->childCount()) ? go->child(i) : nullptr;
}

}  // namespace

// The launch advertisement's first hide starts the streak check of a returning player.
void DailyRewards::awake() {
  if (claimInstance()) shell::registerVideoGrant(shell::Video::DailyReward, this);
}

int DailyRewards::dayDistance() {
  ensureLastDay();
  // Collected on a day after today (the clock went back): today, so tomorrow pays.
  std::optional<ov::DateTime> last = readKeptDate("OVOldServerDateTime", kDateFormat, today());
  if (!last) {
    // A date that cannot be read counts as collected yesterday.
    writeDay("OVOldServerDateTime", today().addDays(-1));
    return 1;
  }
  // Rounding keeps a difference that is not an exact multiple of 86400 on the right day: 82800
  // seconds is 0.96 and counts as 1, where truncation would give 0.
  return int(std::lround(today().secondsSince(*last) / 86400.0));
}

void DailyRewards::setHomeMarker(bool on) {
  if (std::optional<shell::HomeScreenView> home = shell::homeScreen()) setShown(home->dailyRewardsExclamation, on);
}

// Any distance above 0 counts as ready here, a broken streak included, but only in scene 0. The
// home marker is switched on as a side effect.
bool DailyRewards::checkDailyRewardIsReady() {
  if (dayDistance() <= 0) return false;
  if (shell::activeSceneNumber() != 0) return false;
  setHomeMarker(true);
  return true;
}

ov::GameObject* DailyRewards::window() const { return childAt(dailyRewardPanel.get(), 0); }

ov::GameObject* DailyRewards::slot(int index) const { return childAt(childAt(window(), 1), index); }

// Applies one named look to a slot and skips whichever children are missing. The looks are
// layered: only "reset" hides the glow, the overlay and the collected mark, so a redraw has to
// reset the slots before it gives them another look.
void DailyRewards::look(int index, const char* kind) {
  ov::GameObject* s = slot(index);
  if (!s) return;
  const std::string k = kind;
  auto* background = s->getComponent<ov::Image>();
  ov::GameObject* glow = childAt(childAt(s, 0), 0);
  ov::Text* day = childAt(s, 1) ? childAt(s, 1)->getComponent<ov::Text>() : nullptr;
  ov::Outline* outline = childAt(s, 1) ? childAt(s, 1)->getComponent<ov::Outline>() : nullptr;
  ov::GameObject* reward = childAt(s, 3);
  ov::GameObject* overlay = childAt(s, 4);
  ov::GameObject* collected = childAt(s, 5);
  auto inactive = [&] {
    setSprite(background, "d-inactive");
    if (day) day->color = ov::Color(0.8078f, 0.3529f, 0.0745f, 1);
    if (outline) outline->effectColor = ov::Color(0.0156f, 0.3019f, 0.247f, 0);
    if (reward && reward->getComponent<ov::Text>()) reward->getComponent<ov::Text>()->color = ov::Color(0.6509f, 0.298f, 0.0823f, 1);
  };
  if (k == "reset") {
    inactive();
    if (glow) {
      glow->localRotation = 0;
      glow->setActive(false);
    }
    setShown(reward, true);
    setShown(overlay, false);
    setShown(collected, false);
  } else if (k == "collected") {
    inactive();
    setShown(collected, true);
  } else if (k == "active") {
    setSprite(background, "d-active");
    if (day) day->color = ov::Color(1, 1, 1, 1);
    if (outline) outline->effectColor = ov::Color(0.0156f, 0.3019f, 0.247f, 1);
    if (reward && reward->getComponent<ov::Text>()) reward->getComponent<ov::Text>()->color = ov::Color(0.066f, 0.4039f, 0.3411f, 1);
    setShown(glow, true);
  } else if (k == "just collected") {
    setShown(reward, false);
    setShown(overlay, true);
    startRoutine(fill(overlay));
  }
}

// Fills the overlay over half a second of frame time. The image is looked up again through its
// reference after each wait, because it may be destroyed between two frames.
ov::Routine DailyRewards::fill(ov::Ref<ov::GameObject> overlay) {
  ov::Image* img = childAt(overlay.get(), 0) ? childAt(overlay.get(), 0)->getComponent<ov::Image>() : nullptr;
  if (!img) co_return;
  ov::Ref<ov::Image> ref(img);
  for (float t = 0; t < 0.5f;) {
    if (ov::Image* i = ref.get()) i->fillAmount = t / 0.5f;
    co_await ov::nextFrame();
    t += ov::Time::deltaTime;
  }
  // The loop ends before it writes a full amount, so the last step is set here.
  if (ov::Image* i = ref.get()) i->fillAmount = 1;
}

void DailyRewards::ResetDailyRewardsPanel() {
  if (!ov::alive(dailyRewardPanel.get())) return;
  for (int i = 0; i < 7; ++i) look(i, "reset");
  for (int c : {3, 4, 5}) setShown(childAt(window(), c), false);
}

void DailyRewards::SetDailyRewardsUI() {
  int a = ov::Prefs::getInt("DailyRewardsInARow");
  // With a streak value of 4, slots 0 to 2 are marked collected and slot 3 becomes active. With 0
  // or 1 no slot is collected and slot 0 is active.
  for (int i = 1; i <= a - 1 && i <= 7; ++i) look(i - 1, "collected");
  int active = std::max(a - 1, 0);
  // Day 7 would be slot 6, which keeps its reset look.
  if (active <= 5) look(active, "active");
  setShown(childAt(window(), 3), true);
  setShown(childAt(window(), 4), true);
  ShowDailyRewardPanel();
}

// On a collectable day the panel offers the collect buttons. On any other day it shows only the
// progress and the done marker, so after day 3 is collected the value is 4 and slots 0 to 2 are
// marked.
void DailyRewards::ShowDailyRewardsPanel() {
  int d = dayDistance();
  if (d == 1) {
    setHomeMarker(true);
    ResetDailyRewardsPanel();
    SetDailyRewardsUI();
    return;
  }
  ResetDailyRewardsPanel();
  int c = ov::Prefs::getInt("DailyRewardsInARow");
  for (int i = 1; i <= c - 1 && i <= 7; ++i) look(i - 1, "collected");
  setShown(childAt(window(), 5), true);
  ShowDailyRewardPanel();
}

void DailyRewards::getServerDateTime() {
  int d = dayDistance();
  if (d <= 1 || shell::activeSceneNumber() != 0) return;
  // Yesterday's date brings the distance back to 1. Without it the collection would refuse to pay,
  // since it accepts no other distance.
  writeDay("OVOldServerDateTime", today().addDays(-1));
  ov::Prefs::setInt("DailyRewardsInARow", 1);
  ov::Prefs::save();
  setHomeMarker(true);
  ResetDailyRewardsPanel();
  SetDailyRewardsUI();
}

void DailyRewards::ShowDailyRewardPanel() {
  ov::GameObject* panel = dailyRewardPanel.get();
  // A panel already on screen is left alone, so a redraw neither stacks it twice nor requests the
  // video again.
  if (!ov::alive(panel) || ov::shown(panel)) return;
  ov::Prefs::setInt("FirstTimeDailyRewardShown", 1);
  services::panelStack().ShowPanel(panel);
  shell::videos().request(shell::Video::DailyReward);
}

void DailyRewards::CloseDailyRewardPanel() {
  if (ov::shown(dailyRewardPanel.get())) services::panelStack().ClosePanel(dailyRewardPanel.get());
}

// Pays first and touches the panel only after the grant has succeeded, so a failed save leaves the
// day collectable and its buttons in place. The date written with the gift makes the distance 0,
// which turns away a second call on the same day.
bool DailyRewards::ResetDailyRewardsPanelActiveStatus(bool isDoubleReward) {
  // Only a collectable day pays: a second collection the same day would pay twice.
  if (dayDistance() != 1) return false;
  const int v = ov::Prefs::getInt("DailyRewardsInARow");
  const int now = std::max(v, 1);  // a streak not started yet counts as its first day
  const Gift g = giftOf(v);
  // The day, the streak and the gift are kept together: a stop pays the day whole or not at all.
  Granted paid = pay(g, isDoubleReward ? 2 : 1, [&] {
    writeDay("OVOldServerDateTime", today());
    if (v == 0) ov::Prefs::setInt("firstDayDailyRewardCollectStatus", 1);
    // The value moves on to the next day and wraps after the seventh: 0 and 1 become 2, 6 becomes
    // 7, and 7 becomes 1.
    ov::Prefs::setInt("DailyRewardsInARow", now < 7 ? now + 1 : 1);
  });
  if (paid != Granted::Yes) {
    services::events().ShowToast(Wallet::kRewardNotSaved);
    return false;
  }
  setHomeMarker(false);
  playTrails(g);
  setShown(childAt(window(), 5), true);
  setShown(childAt(window(), 3), false);
  setShown(childAt(window(), 4), false);
  if (now <= 6) look(now - 1, "just collected");
  if (Offers* o = services::live<Offers>()) o->UpdateCoinsDiamonds();
  InApp_NoAds* shop = services::live<InApp_NoAds>();
  std::string shopName = ov::alive(shop) ? shop->GetShopName() : "Home_Screen";
  int level = ov::alive(shop) ? shop->level_number : 0;
  services::events().LogAnalyticsFunnelEvents(
      "earn_virtual_currency",
      {"EarnedBy_DailyRewardCoins", "1000", "FreeCoins", "DailyRewards", shopName, std::to_string(level)});
  return true;
}

void DailyRewards::WatchVideoForDailyRewards() {
  shell::videos().show(shell::Video::DailyReward);
}

}  // namespace orchava
