/*
 * Prepares the home screen's stored state, marks and scrolls the shop map, and routes the player
 * between shops, panels, downloads and scenes. Preferences carry the state from screen to screen:
 * awake writes the defaults and restores lost unlocks, start then draws the lock and play marks
 * from them, and checkReturnHome uses up the shop number kept in "RHome". Entering a shop passes
 * the unlock check before it reaches the bundle manager, and openShopLevels decides whether a
 * level starts at once or a panel opens. Work owned by other objects goes through role accessors
 * that answer even when nothing is bound.
 */
#include "game/home/UiGamaManager.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/services/UrlOpener.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widgets.h"
#include "game/home/HomeMapRow.h"
#include "game/home/HomePrompts.h"
#include "game/home/NullHomeSeams.h"
#include "game/level/NullSeams.h"
#include "game/meta/FreeShopOffer.h"
#include "game/Game.h"
#include "game/persistence/ShopFiles.h"
#include "game/persistence/UiDatabase.h"
#include "game/shell/AssetBundleManager.h"
#include "game/shell/LinkSettings.h"
#include "game/shell/PlayingShop.h"
#include "game/shell/SceneRoles.h"
#include "game/shell/ShopNames.h"
#include "game/shell/Services.h"
#include "game/shell/Sounds.h"

namespace orchava {

namespace homeview {
// Only logs and returns normally, so the caller has to go on with a value of its own after a
// failed read.
void logReadFailure(const char* what, const std::string& error) {
  ov::Debug::logError(ov::cat("the home screen could not read its shop file (", what, "): ", error));
}
}  // namespace homeview

namespace {

// The home screen's first-run defaults, written in this order, each only while absent.
const std::pair<const char*, int> kDefaults[] = {
    {"Welcome", 0},      {"Local", 0},         {"RatingLevel", 0},    {"RHome", 0},          {"AnimalShop", 0},
    {"FruitShop", 0},    {"FlowerShop", 0},    {"GrainShop", 0},      {"ThreeCustomers", 0}, {"ThirtySeconds", 0},
    {"FreeVideoFlag", 1}, {"ABQMachine", 1},   {"FBConnect", 0},      {"FBInvite", 0},       {"FBShare", 0},
    {"FBFollow", 0},     {"ScheduleDailyReward", 0}, {"HowToPlayHelp", 0}};

const DataHolder& tuning() { return services::gameTuning().tuning(); }

// A role left unbound answers as its null implementation.
template <class Null, class Role>
Role& boundOr(Role* role) {
  // One null object per role type, made on first use and kept until the program ends, so the
  // reference handed out stays valid. A screen with some roles unbound therefore still runs, and
  // callers need no test.
  static Null none;
  return role ? *role : none;
}

}  // namespace

// The bound pointers may be null. Reach a role through these accessors, not through the bare
// pointer, or an unbound role would be dereferenced as null.
RewardPrompts& HomeRoles::rewardsRole() const { return boundOr<NoRewardPrompts>(rewards); }
ShopUnlocking& HomeRoles::unlockingRole() const { return boundOr<NoShopUnlocking>(unlocking); }
BoosterToggles& HomeRoles::boostersRole() const { return boundOr<NoBoosterToggles>(boosters); }
HomeHelp& HomeRoles::helpRole() const { return boundOr<NoHomeHelp>(help); }
LastLevelResult& HomeRoles::lastLevelRole() const { return boundOr<NoLastLevelResult>(lastLevel); }
StorePanel& HomeRoles::storeRole() const { return boundOr<NoStorePanel>(store); }
HomePromptPanels& HomeRoles::panelsRole() const { return boundOr<NoHomePromptPanels>(panels); }

// ------------------------------------------------------------------ home views

std::shared_ptr<HomeView> HomeViews::viewOf(int shop) const {
  // Shop 1's view is made from the scene's database on request, so it is null once that object is
  // gone. The other shops are looked up with find, which adds no empty entry for an unknown
  // number.
  if (shop == kVegShop) return db ? homeview::vegView(db.get()) : nullptr;
  auto it = laterShops.find(shop);
  return it == laterShops.end() ? nullptr : it->second;
}

// The 0 also covers a view that exists but is not present. Callers compare it with level limits,
// so a shop without a view counts as one below level 1.
int HomeViews::mainLevelOf(int shop) const {
  std::shared_ptr<HomeView> v = viewOf(shop);
  return v && v->present() ? v->mainLevel() : 0;
}

// ------------------------------------------------------------------ creation

shell::HomeScreenView UiGamaManager::homeScreenView() {
    UiGamaManager* m = this;
    shell::HomeScreenView v;
    v.exitPanel = m->exitPanel;
    v.helpCahracter = m->helpCahracter;
    v.VegetableShop = m->VegetableShop;
    v.VegetableShopPlayButton = m->VegetableShopPlayButton;
    v.CanvasConsent = m->CanvasConsent;
    v.levelPanel = m->levelPanel;
    v.currentLevelTargetPanel_playButton = m->currentLevelTargetPanel_playButton;
    v.currentLevelTargetPanel_upgradeButton = m->currentLevelTargetPanel_upgradeButton;
    v.TimeForUpgradeTextHint = m->TimeForUpgradeTextHint;
    v.ForceUpgradeButtonHelp = m->ForceUpgradeButtonHelp;
    v.dailyRewardsExclamation = m->dailyRewardsExclamation;
    v.spinnerExclamation = m->spinnerExclamation;
    // The one field that points into this object: what is written through it changes the manager's
    // own flag, and the pointer must not be used after the manager is destroyed.
    v.isChangeLanguage = &m->isChangeLanguage;
    v.uiCanvas = m->uiCanvas;
    return v;
}

int UiGamaManager::directGameplayLevel() { return tuning().ShowDirectGameplayFromUiSceneUptoLevelNo; }
int UiGamaManager::boostersHelpLevel() { return tuning().ShowBoostersHelpAtLevelNo; }

// The order matters. The language offer is decided by the absence of "Welcome", which the defaults
// below create; run after them, the test would fail on a first run too.
void UiGamaManager::awake() {
  // An install's first run (no welcome state yet) owes the player the language panel; a store
  // from an older version, which has one, is not offered it again.
  if (!ov::Prefs::hasKey("Welcome") && !ov::Prefs::hasKey(HomePrompts::kLanguageOfferedKey))
    ov::Prefs::setInt(HomePrompts::kLanguageOfferedKey, 0);
  for (const auto& [key, value] : kDefaults) setKey(key, value);
  // An unlock lives in the preferences; a shop whose file shows play was unlocked, whatever
  // became of them.
  for (int shop = kVegShop; isShopScene(shop); ++shop) {
    const char* key = shell::unlockKeyOf(shop);
    // A shop without an unlock key has nothing to restore; enterShop lets such a shop through
    // without an unlock check.
    if (!key) continue;
    // Shop numbers start at 1 and the name table at 0, so shop 4 reads entry 3.
    const std::string& file = shopDatabaseNames().at(std::size_t(shop - 1));
    // The preference is tested first, so the shop's file is examined only for a shop that is not
    // marked as unlocked.
    if (ov::Prefs::getInt(key) == 1 || !shopFileShowsPlay(file)) continue;
    ov::Prefs::setInt(key, 1);
    ov::Debug::logWarning(ov::cat("The ", key, " unlock was lost with the preferences; ", file,
                                  " shows play, so the shop is unlocked again"));
  }
}

// Relies on awake having run: the marks are drawn from the unlock values it restored.
void UiGamaManager::start() {
  setShopsLockOrPlaySprites();
  RewardPrompts& rewards = roles.rewardsRole();
  rewards.CheckAchievementCount();
  services::sharedPanels().CloseSceneLoadingPanel();
  rewards.checkFreeVideoButton();
  services::sharedPanels().ShowCoinsAndDaimondsPanel();
  rewards.checkSpinnerIsReadyForSpin();
  bool dailyReady = rewards.checkDailyRewardIsReady();
  // With no daily reward ready, the mark still shows while the first day's collect status is 0.
  // When one is ready, this line leaves the mark alone.
  if (!dailyReady) setShown(dailyRewardsExclamation, getValue("firstDayDailyRewardCollectStatus") == 0);
  try {
    startRoutine(SmoothlyLerpToTargetShop(0));
  } catch (const std::exception& e) {
    ov::Debug::log(e.what());
  }
}

// ------------------------------------------------------------------ shop map

void UiGamaManager::setPlayShopSprite(const std::string& shopName, ov::Image* image) {
  // A value other than 0 or 1 leaves the picture as it is.
  if (!ov::alive(image)) return;
  int v = getValue(shopName);
  if (v == 1) image->sprite = playbutton;
  else if (v == 0) image->sprite = lockbutton;
}

void UiGamaManager::setShopsLockOrPlaySprites() {
  for (int shop = kVegShop; isShopScene(shop); ++shop) {
    const HomeMapRow* row = homeMapRow(shop);
    const char* key = shell::unlockKeyOf(shop);
    // The row holds a pointer to a member, resolved here against this manager. A shop without a
    // map row, a button or an unlock key is passed over.
    if (row && row->playButton && key) setPlayShopSprite(key, (this->*(row->playButton)).get());
  }
}

// The home position rests at a quarter of the map's width of travel; a number without a map row
// scrolls to the start.
float UiGamaManager::getTargetShopScrollBarValue(int shopNo) {
  if (shopNo == kHomeScene) return 0.25f;
  const HomeMapRow* row = homeMapRow(shopNo);
  return row ? row->scroll : 0.f;
}

// Sets the scroll in one step and then, at the end of the frame, carries out a pending free
// unlock, so the map already stands at its place when the unlock begins.
ov::Routine UiGamaManager::SmoothlyLerpToTargetShop(int shopNo) {
  // Shop 0 stands for the shop being played, which is asked for only while the bundle manager is
  // alive. Otherwise the 0 goes on to the scroll lookup unchanged.
  if (shopNo == 0 && ov::alive(AssetBundleManager::bundleManagerInstance))
    shopNo = shell::PlayingShop::number();
  try {
    if (ov::ScrollRect* view = backgroundScrollView.get())
      view->setHorizontalNormalizedPosition(getTargetShopScrollBarValue(shopNo));
  } catch (const std::exception& e) {
    ov::Debug::log(e.what());
  }
  co_await ov::endOfFrame();
  ShopUnlocking& unlocking = roles.unlockingRole();
  if (unlocking.isUnlockingNewShop()) {
    // The pending mark is taken down before the unlock runs, so the same request is not picked up
    // a second time.
    unlocking.clearUnlockingNewShop();
    unlocking.UnlockNewShopFreely();
  }
}

// ------------------------------------------------------------------ return and entry

void UiGamaManager::checkReturnHome() {
  int shop = getValue("RHome");
  if (isShopScene(shop)) {
    // Cleared before anything else happens, so one return is handled once even if this check is
    // called again.
    setValue("RHome", 0);
    int main = mainLevelOf(shop);
    ShopUnlocking& unlocking = roles.unlockingRole();
    // A pending unlock comes first, then a finished shop while others are still locked. With 40 as
    // the highest level, a main level of 41 leads to the unlock position, and 40 opens the level
    // panel and offers the rewards.
    if (unlocking.isUnlockingNewShop()) {
      unlocking.GoToFreeUnlockingShopPosition();
    } else if (main > kHighestLevel && !FreeShopOffers::IsAllShopsUnlocked()) {
      unlocking.GoToFreeUnlockingShopPosition();
    } else {
      ShowCurrentPlayingLevelPanel();
      RewardPrompts& rewards = roles.rewardsRole();
      if (shop == 1) rewards.CheckFirstTimeDailyRewardShown();
      // The name lookup is dereferenced without a test, which holds because isShopScene has
      // already accepted the number.
      rewards.ShowSpinnerOrDailyRewardOrAnyAchievementIfReadyToCollect(shop, main, std::string(shell::shopNames(shop)->key));
    }
  }
  // Runs on each call, whether or not the player has just come back from a shop.
  roles.helpRole().CheckHelpNeed();
}

// Passes true to DownloadAsset where enterShop passes false; the shop is the one being played, not
// one the player tapped.
void UiGamaManager::ShowCurrentPlayingLevelPanel() {
  if (ov::alive(AssetBundleManager::bundleManagerInstance))
    AssetBundleManager::bundleManagerInstance->DownloadAsset(shell::PlayingShop::number(), true);
}

void UiGamaManager::enterShop(int shopNum) {
  // An open download panel is closed even when the shop number then turns out to be invalid.
  if (ov::shown(downloadPanel.get())) ClosePanel(downloadPanel.get());
  if (!isShopScene(shopNum)) return;
  // Only a stored 0 counts as locked. The free unlock is shown just when it is ready and meant for
  // this very shop; any other locked shop gets its unlock panel. Both end the entry here, so no
  // download starts.
  if (const char* key = shell::unlockKeyOf(shopNum); key && getValue(key) == 0) {
    ShopUnlocking& unlocking = roles.unlockingRole();
    if (getValue("FreeShopIsReadyToUnlockNow") == 1 && unlocking.freeShopUnlockShopNo() == shopNum)
      unlocking.ShowNextFreelyUnlockingShop();
    else
      unlocking.showShopUnlockPanel(shopNum);
    return;
  }
  if (ov::alive(AssetBundleManager::bundleManagerInstance))
    AssetBundleManager::bundleManagerInstance->DownloadAsset(shopNum, false);
}

void UiGamaManager::stopDownload() {
  if (ov::alive(AssetBundleManager::bundleManagerInstance)) AssetBundleManager::bundleManagerInstance->stopDownload();
}

// ------------------------------------------------------------------ wallet and panels

void UiGamaManager::assaignCoinsAndGems() {
  services::sharedPanels().UpdateCoinsDiamonds();
}

void UiGamaManager::ShowCoinsAndDaimonds() {
  services::sharedPanels().ShowCoinsAndDaimondsPanel();
}

// Without a database the grant still goes through a wallet, built on null, so the caller gets a
// Granted result either way. buyCoins and buyGems do nothing in that case.
Granted UiGamaManager::grant(const Reward& reward, const std::function<void()>& record) {
  if (UiDatabase* d = db.get()) return d->grant(reward, record);
  return Wallet(nullptr).grant(reward, record);
}

void UiGamaManager::buyCoins(int no_Of_Coins) {
  if (UiDatabase* d = db.get()) d->buyCoins(no_Of_Coins);
}

void UiGamaManager::buyGems(int no_Of_Gems) {
  if (UiDatabase* d = db.get()) d->buyGems(no_Of_Gems);
}

void UiGamaManager::ShowPanel(ov::GameObject* panel) {
  services::panelStack().ShowPanel(panel);
}

void UiGamaManager::ClosePanel(ov::GameObject* panel) {
  services::panelStack().ClosePanel(panel);
}

void UiGamaManager::openDownloadPanel(const std::string& titleTerm) {
  if (ov::Text* t = downloadPanelTitle.get()) t->setTerm(titleTerm);
  // Reset before the panel opens, so the figure of an earlier download does not show in the new
  // one.
  showDownloadProgress(0);
  ShowPanel(downloadPanel.get());
}

void UiGamaManager::showDownloadProgress(float progress) {
  float p = std::clamp(progress, 0.f, 1.f);
  // Rounded down, so 100% appears only at full progress: 0.999 shows 99%, and 1.2 is clamped to 1
  // and shows 100%.
  if (ov::Text* t = downloadPercent.get()) t->text = std::to_string(int(std::floor(p * 100))) + "%";
  if (ov::Image* f = downloadFiller.get()) f->fillAmount = p;
}

void UiGamaManager::closeDownloadPanel() { ClosePanel(downloadPanel.get()); }

void UiGamaManager::showNetworkError() {
  ClosePanel(downloadPanel.get());
  ShowPanel(networkErrorPopUp.get());
}

void UiGamaManager::closeDownloadPopups() {
  if (ov::shown(downloadPanel.get())) ClosePanel(downloadPanel.get());
  if (ov::shown(networkErrorPopUp.get())) ClosePanel(networkErrorPopUp.get());
}

// True only when the level target panel was opened. A main level at or below the tuned limit
// starts at once, with or without a click on play. A shop without a view has main level 0 and can
// take that path too, where playLevel then refuses it.
bool UiGamaManager::openShopLevels(int shop, bool playClicked) {
  if (mainLevelOf(shop) <= directGameplayLevel()) {
    levelNextButton();
    return false;
  }
  if (playClicked) {
    ShowLevelTargetPanel();
    return true;
  }
  ShowPanel(levelPanel.get());
  return false;
}

int UiGamaManager::getValue(const std::string& id) const { return ov::Prefs::getInt(id); }

void UiGamaManager::setValue(const std::string& id, int value) { ov::Prefs::setInt(id, value); }

// Writes only an absent key and saves at once, so the player's own values survive each new home
// screen. setValue overwrites and leaves the saving to others.
void UiGamaManager::setKey(const std::string& id, int value) {
  if (ov::Prefs::hasKey(id)) return;
  ov::Prefs::setInt(id, value);
  ov::Prefs::save();
}

// ------------------------------------------------------------------ scene changes and quit

void UiGamaManager::loadGame(int index) { startRoutine(loadGameScene(index)); }

ov::Routine UiGamaManager::loadGameScene(int index) {
  // A second request while a load is under way ends after one frame without loading. Nothing in
  // this routine lowers the flag again.
  if (isSceneLoad) {
    co_await ov::nextFrame();
    co_return;
  }
  isSceneLoad = true;
  co_await ov::nextFrame();
  setShown(levelPanel, false);
  if (UISoundController* s = uiSc.get()) s->playLoadingSound();
  co_await ov::endOfFrame();
  std::shared_ptr<ov::SceneLoadOperation> op = ov::engine().loadSceneAsync(index);
  op->allowSceneActivation = false;
  while (!op->isDone()) {
    // Progress 0.9 counts as a full bar, so 0.45 fills half of it.
    if (ov::Image* fill = loader.get()) fill->fillAmount = std::clamp(op->progress() / 0.9f, 0.f, 1.f);
    if (op->progress() >= 0.9f) {
      // Waits for the end of the frame so that the full bar can be drawn before the new scene may
      // take over.
      co_await ov::endOfFrame();
      op->allowSceneActivation = true;
    }
    co_await ov::nextFrame();
  }
}

void UiGamaManager::quitGame() {
  ov::Prefs::save();
  ov::engine().requestQuit();
}

// Differs from quitGame in more than the capital letter: it waits one second and does not save the
// preferences itself.
ov::Routine UiGamaManager::QuitGame() {
  co_await ov::seconds(1);
  ov::engine().requestQuit();
}

void UiGamaManager::watchPreviewVideo(int id) {
  if (id < 2 || id > 5) return;
  // Id 2 is the table's entry 0 and id 5 its entry 3; the range test above keeps the index inside
  // the table.
  PlayVideo(links::kPreviewVideos[std::size_t(id - 2)]);
}

void UiGamaManager::PlayVideo(const std::string& videoId) { ov::UrlOpener::openURL(links::kVideoPage + videoId); }

}  // namespace orchava
