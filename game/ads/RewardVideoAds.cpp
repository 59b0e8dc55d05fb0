/*
 * Pays the player for watching the main rewarded video and keeps the free-diamond counts.
 * ShowRewardedVideo stores the kind in rewardID and hands over to the shared frame, which calls
 * back into opened, earned or notEarned, grant and closed. The same rewardID selects the placement
 * reported to analytics and the grant to run, so it has to stay set until the close. Coin and gem
 * grants go through buyCoins and buyGems, which credit first and leave a toast text for closed()
 * to show.
 */
#include "game/ads/RewardVideoAds.h"

#include "engine/core/Engine.h"
#include "engine/i18n/Localization.h"
#include "engine/services/Analytics.h"
#include "game/shell/BoosterStock.h"
#include "game/persistence/KeptDates.h"
#include "game/persistence/Wallet.h"
#include "game/shell/GameController.h"
#include "game/shell/InApp_NoAds.h"
#include "game/shell/SceneRoles.h"
#include "game/ads/UpgradePageVideo.h"

namespace orchava {

namespace {

constexpr const char* kLifetimeCount = "OVWatchVideoDiamondCount";
constexpr const char* kTodayCount = "OVReceivedDiamondForToday";
constexpr int kHomeScene = 0;

// Scene 0 is the home screen and 1 to 5 are the shops; the grants use this to decide which totals
// to refresh.
bool isShopScene(int scene) { return scene >= 1 && scene <= 5; }

// The store panel is open over the scene.
bool storeOpen() {
  InApp_NoAds* store = services::live<InApp_NoAds>();
  return store && ov::shown(store->InAppPanel);
}

// The free-booster video's booster, counted as a free one; its home panel closes.
bool grantFreeBooster(int kind, const char* panelName) {
  BoosterStock* stock = BoosterStock::current();
  if (!stock) return false;
  // The booster is added before the panel is touched, so a failed save leaves the panel open and
  // tells the player.
  if (stock->AddFreeBooster(kind, 1) != Granted::Yes) {
    services::events().ShowToast(Wallet::kRewardNotSaved);
    return false;
  }
  ov::GameObject* panel = ov::GameObject::findByName(panelName);
  if (!panel) return false;
  // A panel that is already inactive is not handed to the panel stack again.
  if (panel->activeSelf()) services::panelStack().ClosePanel(panel);
  return true;
}

// At home the home screen's own grant is used; in other scenes, or when no home screen is
// registered, a plain Wallet pays. `record` travels with the credit so that its counters are
// written together with the payment.
Granted credit(const Reward& r, int scene, const std::function<void()>& record) {
  if (shell::HomeScreen* home = scene == kHomeScene ? shell::homeScreenRole() : nullptr) return home->grant(r, record);
  return Wallet(nullptr).grant(r, record);
}

std::pair<std::string, std::string> shopAndLevel() {
  InApp_NoAds* store = services::live<InApp_NoAds>();
  // Without a store object the shop name comes from the scene number and the level is reported as
  // "0".
  if (!store) return {InApp_NoAds::shopName(shell::activeSceneNumber()), "0"};
  std::string shop = store->GetShopName();
  return {shop, std::to_string(store->level_number)};
}

}  // namespace

// --- what the rest of the game asks --------------------------------------------------------------

int freeDiamondsToday() {
  // Counts within a window of 24 hours from the stamp, not within a calendar day. With a stamp of
  // 10:00, 09:59 the next day is 86340 seconds later and keeps the count; 10:00 is 86400 and
  // resets it to 0, with the new stamp at the moment of the call. Calling this can therefore write
  // preferences.
  constexpr const char* kStamp = "OVFDLOldServerDT";
  constexpr const char* kPattern = "MM/dd/yyyy HH:mm:ss";
  ov::DateTime now = ov::engine().clock().localNow();
  if (ov::Prefs::getString(kStamp).empty()) ov::Prefs::setString(kStamp, now.format(kPattern));
  std::optional<ov::DateTime> stamp = readKeptDate(kStamp, kPattern, now);
  // A stamp that does not read starts a new window, as a day gone by does.
  if (!stamp || now.secondsSince(*stamp) >= 24 * 3600) {
    ov::Prefs::setString(kStamp, now.format(kPattern));
    ov::Prefs::setInt(kTodayCount, 0);
  }
  return ov::Prefs::getInt(kTodayCount);
}

bool freeDiamondsUsedUpToday() {
  // With a limit of 5, a count of 4 returns false and a count of 5 shows the toast and returns
  // true. Because of the toast, ask this when the player wants a video, not on each refresh.
  if (freeDiamondsToday() < services::gameTuning().tuning().DailyFreeDiamondsLimit) return false;
  services::events().ShowToast(kFreeDiamondsTomorrow);
  return true;
}

// The remembered row is a static pointer that outlives this object. Once it is cleared, a
// double-achievement grant returns false until a row is remembered again.
void resetAdvertising() { RewardVideoAds::rememberedAchievementRow = nullptr; }

// --- the object ------------------------------------------------------------------------------------

void RewardVideoAds::start() {
  if (instance != this) return;
  isShowingVideoAd = false;
  ov::Ref<RewardVideoAds> self(this);
  // The first video is requested from the initialization callback, so loading does not begin
  // before the SDK has answered.
  ov::ads::MobileAds::Initialize([self] {
    if (RewardVideoAds* v = self.get()) v->RequestRewardedAd();
  });
}

void RewardVideoAds::ShowRewardedVideo(RewardVideo kind) {
  // Set before beginShow, because a ready video can open straight away and the opened hook reads
  // the kind for its funnel event.
  rewardID = kind;
  beginShow();
}

// Although const, this writes the placement into the store object. Kinds without a text of their
// own, such as WANTMOREDIAMONDS, report whatever placement the store last held, or an empty string
// without a store.
std::string RewardVideoAds::GetPlacement() const {
  const char* text = nullptr;
  switch (rewardID) {
    case RewardVideo::COINS: text = "home_screen"; break;
    case RewardVideo::GEMS: text = "game_over_panel"; break;
    case RewardVideo::DOUBLECOINS: text = "double_coins_panel"; break;
    case RewardVideo::FREEZEBOOSTER: text = "RewardVideo_FREEZEBOOSTER"; break;
    case RewardVideo::CROPBOOSTER: text = "RewardVideo_CROPBOOSTER"; break;
    case RewardVideo::LEVELCONTINUE: text = "level_continue_panel"; break;
    default: break;
  }
  InApp_NoAds* store = services::live<InApp_NoAds>();
  if (!text) return store ? store->placement : std::string();
  if (store) store->placement = text;
  return text;
}

void RewardVideoAds::funnel(const char* event) {
  std::string placement = GetPlacement();
  auto [shop, level] = shopAndLevel();
  services::events().LogAnalyticsFunnelEvents(event, {placement, shop, level});
}

void RewardVideoAds::opened() { funnel("rewarded_opt_in"); }
void RewardVideoAds::earned() { funnel("rewarded_completed"); }
void RewardVideoAds::notEarned() { funnel("rewarded_failed"); }

// Takes the place of the frame's default, which closes the confirm panel alone. The frame calls it
// at the close before the grant, whether or not a reward was earned.
void RewardVideoAds::closePanels() {
  if (OffersGameOver* o = OffersGameOver::live()) {
    o->CloseWatchVideoConfirmPanel();
    o->CloseWantMoreDiamondsPanel();
  }
}

// Called by the frame when an earned video closes. A false result is only logged there; no second
// attempt follows. A kind without a case counts as done and pays nothing.
bool RewardVideoAds::grant() {
  bool done = true;
  switch (rewardID) {
    case RewardVideo::COINS: done = RewardSuccessCoins(); break;
    case RewardVideo::GEMS: done = RewardSuccessGems(); break;
    case RewardVideo::DOUBLECOINS: done = RewardSuccessDoubleCoins(); break;
    case RewardVideo::FREEZEBOOSTER: done = FreezeBoosterReward(); break;
    case RewardVideo::CROPBOOSTER: done = CropBoosterReward(); break;
    case RewardVideo::LEVELCONTINUE: done = LevelContinueReward(); break;
    case RewardVideo::DOUBLEACHIEVEMENTGEMS: done = RewardSuccessDoubleAchievementGems(); break;
    case RewardVideo::WANTMOREDIAMONDS: done = RewardWantMoreDiamonds(); break;
    default: break;
  }
  // A grant that could not complete shows no toast.
  if (!done) enableToast = false;
  return done;
}

void RewardVideoAds::closed(bool) {
  // The frame calls this after grant or notEarned, so the toast appears once the video is gone and
  // the kind is cleared when nothing needs it any more. A video closed early leaves enableToast
  // unset and shows no message.
  if (enableToast) {
    services::events().ShowToast(ToastMessage);
    enableToast = false;
  }
  rewardID = RewardVideo::NONE;
}

// --- the grants ----------------------------------------------------------------------------------

bool RewardVideoAds::RewardSuccessCoins() {
  int scene = shell::activeSceneNumber();
  // Scenes outside 0 to 5 get no coins here, and the grant still counts as done.
  if (scene != kHomeScene && !isShopScene(scene)) return true;
  bool store = storeOpen();
  if (store) closeActivityIndicator();
  if (!buyCoins(kVideoCoins, scene)) return false;
  // The level-end totals are redrawn only when the store panel is not open over them.
  if (isShopScene(scene) && !store)
    if (shell::LevelEndTotals* screen = shell::levelEndScreenOf(scene)) screen->displayTotaCoinsAndGems();
  if (Rewarded_video_upgrade_page* fly = services::live<Rewarded_video_upgrade_page>())
    fly->playCoinsAndGemsAdding(true, false, kVideoCoins, 0);
  return true;
}

bool RewardVideoAds::RewardSuccessGems() {
  const DataHolder& d = services::gameTuning().tuning();
  int n = d.WatchVideoDiamondCount;
  int scene = shell::activeSceneNumber();
  // The limits count every free-diamonds video, whichever button started it, with its pay.
  if (!buyGems(n, scene, [] {
        ov::Prefs::setInt(kLifetimeCount, ov::Prefs::getInt(kLifetimeCount) + 1);
        ov::Prefs::setInt(kTodayCount, ov::Prefs::getInt(kTodayCount) + 1);
      }))
    return false;
  if (Rewarded_video_upgrade_page* fly = services::live<Rewarded_video_upgrade_page>())
    fly->playCoinsAndGemsAdding(false, true, 0, n);
  // The count already includes this video. With a limit of 10, the tenth paid video brings it to
  // 10 and hides the tagged object.
  if (ov::Prefs::getInt(kLifetimeCount) >= d.GameOverMaxDiamondAvailable)
    if (ov::GameObject* tagged = ov::GameObject::findWithTag("VideoAdDiamond")) tagged->setActive(false);
  ov::Prefs::save();
  if (!isShopScene(scene)) return true;
  shell::LevelEndTotals* screen = shell::levelEndScreenOf(scene);
  // The gems are already paid at this point; false reports that the level-end screen was not there
  // to show them.
  if (!screen) return false;
  screen->displayTotaCoinsAndGems();
  screen->showWatchVideoPanel();
  return true;
}

bool RewardVideoAds::RewardSuccessDoubleCoins() {
  // Nothing is credited here: the level-end screen of the active scene does the doubling.
  shell::LevelEndTotals* screen = shell::levelEndScreenOf(shell::activeSceneNumber());
  if (screen) screen->DoubleCoinsSuccess();
  rewardID = RewardVideo::NONE;
  return true;
}

bool RewardVideoAds::FreezeBoosterReward() { return grantFreeBooster(Boosters::FROZEN, "FreezeFreeBoosterPanel"); }
bool RewardVideoAds::CropBoosterReward() { return grantFreeBooster(Boosters::EXTRACROP, "CropFreeBoosterPanel"); }

bool RewardVideoAds::LevelContinueReward() {
  OffersGameOver* o = OffersGameOver::live();
  if (!o) return false;
  // The game-over offers object carries the level on; the text tells it that a video paid for
  // this.
  o->LevelContinue("VideoAd");
  rewardID = RewardVideo::NONE;
  return true;
}

bool RewardVideoAds::RewardSuccessDoubleAchievementGems() {
  // The row that asked for the video pays its own reward. With none remembered, nothing is saved
  // or logged.
  AchievementDoubleReward* row = rememberedAchievementRow;
  if (!row) return false;
  row->RewardSuccessDoubleAchievementGems();
  ov::Prefs::save();
  ov::Analytics::logEvent("achievement_double_watchVideo_completed");
  return true;
}

bool RewardVideoAds::RewardWantMoreDiamonds() {
  int scene = shell::activeSceneNumber();
  // No `record` is passed, so these gems leave the lifetime and daily counts as they are.
  if (!buyGems(services::gameTuning().tuning().WatchVideoDiamondCount, scene)) return false;
  if (!isShopScene(scene)) {
    services::sharedPanels().UpdateCoinsDiamonds();
    return true;
  }
  shell::LevelEndTotals* screen = shell::levelEndScreenOf(scene);
  if (!screen) return false;
  screen->displayTotaCoinsAndGems();
  return true;
}

// --- wallet credit -------------------------------------------------------------------------------

bool RewardVideoAds::buyCoins(int amount, int scene) {
  // Everything below depends on a saved credit. On any other answer the player sees the not-saved
  // message and no analytics event is sent.
  if (credit({.coins = amount}, scene, {}) != Granted::Yes) {
    services::events().ShowToast(Wallet::kRewardNotSaved);
    return false;
  }
  services::sharedPanels().UpdateCoinsDiamonds();
  ov::Prefs::save();
  if (GameEvents* g = services::live<GameEvents>()) g->analyticsCustomeEvent("RewardVideo_Coins", "Orchava", "20");
  // The text is prepared here and shown later by closed(); an amount of 200 fills the {0}
  // placeholder.
  ToastMessage = ov::Localization::localize("{0} Coins Added Successfully", {std::to_string(amount)});
  enableToast = true;
  // Reads rewardID, so the kind must not be cleared before the credit is reported.
  std::string placement = GetPlacement();
  auto [shop, level] = shopAndLevel();
  services::events().LogAnalyticsFunnelEvents(
      "earn_virtual_currency",
      {"Coins", std::to_string(amount), placement, toString(earn_virtual_currency_source::ad), shop, level});
  return true;
}

bool RewardVideoAds::buyGems(int amount, int scene, const std::function<void()>& record) {
  // Same order as buyCoins, with `record` joined to the credit. An empty `record`, the default,
  // means there is nothing to count.
  if (credit({.gems = amount}, scene, record) != Granted::Yes) {
    services::events().ShowToast(Wallet::kRewardNotSaved);
    return false;
  }
  ov::Prefs::save();
  services::sharedPanels().UpdateCoinsDiamonds();
  if (GameEvents* g = services::live<GameEvents>()) g->analyticsCustomeEvent("RewardVideo_Gems", "Orchava", "1");
  ToastMessage = ov::Localization::localize("{0} Diamond Added Successfully", {std::to_string(amount)});
  enableToast = true;
  std::string placement = GetPlacement();
  auto [shop, level] = shopAndLevel();
  services::events().LogAnalyticsFunnelEvents(
      "earn_virtual_currency",
      {"Gems", std::to_string(amount), placement, toString(earn_virtual_currency_source::ad), shop, level});
  return true;
}

}  // namespace orchava
