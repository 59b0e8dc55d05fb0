/*
 * Decides which prompt the home screen shows and when: the first welcome, the prompts tied to a
 * main level, the achievement button, the rating request and the video for gems. Most decisions
 * compare a main level with preferences that remember what was already shown, and write the
 * preference before the panel opens. Panels open through the home controller's panels role, the
 * shared panels or the panel stack. The welcome moves through the "Welcome" preference, from 0
 * either straight to 2 or by way of 1, as long as the Veg shop is at main level 1 or below.
 */
#include "game/home/HomePrompts.h"

#include <cmath>
#include <optional>

#include "engine/anim/Animator.h"
#include "engine/core/Clock.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/i18n/Localization.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Text.h"
#include "engine/services/Analytics.h"
#include "engine/ui/Widgets.h"
#include "game/ads/Advertising.h"
#include "game/home/NullHomeSeams.h"
#include "game/home/UiGamaManager.h"
#include "game/persistence/KeptDates.h"
#include "game/shell/Offers.h"
#include "game/shell/OffersGameOver.h"
#include "game/shell/SceneRoles.h"
#include "game/shell/Services.h"

namespace orchava {

namespace {

// Main levels 5, 10, 15 and so on prompt; the rating request has its own step of 8.
constexpr int kPromptEvery = 5;
constexpr int kRatingEvery = 8;
constexpr int kFirstDailyRewardLevel = 11;

int pref(const char* key) { return ov::Prefs::getInt(key); }

// Drops the time of day, so that two results differ by calendar days. Unreadable text gives no
// value.
std::optional<ov::DateTime> parseDay(const std::string& text) {
  std::optional<ov::DateTime> d = ov::DateTime::parse(text, HomePrompts::kDateFormat);
  if (!d) return std::nullopt;
  return d->date();
}

}  // namespace

// Without a home controller the calls go to one shared NoHomePromptPanels, so callers need no null
// check.
HomePromptPanels& HomePrompts::panels() const {
  UiGamaManager* m = home.get();
  static NoHomePromptPanels none;
  return m ? m->roles.panelsRole() : none;
}

int HomePrompts::vegMainLevel() const {
  UiGamaManager* m = home.get();
  // Without a controller the level is 0, which welcomeDue counts as still due.
  return m ? m->mainLevelOf(1) : 0;
}

bool HomePrompts::welcomeDue() const { return vegMainLevel() <= 1; }

std::string HomePrompts::promptKey(const std::string& shopName, int mainLevel) {
  return shopName + kPromptKey + std::to_string(mainLevel);
}

// ------------------------------------------------------------------ welcome

// The launch's first hide may have finished the welcome before the intro ends (it often does),
// so a first start that has not yet offered the languages offers them all the same, once. A
// player who went into a shop before the first intro ended (and left Veg level 1 behind there)
// is offered them at the end of the next intro: an install's first run marks the offer as due.
void HomePrompts::enableWelcome() {
  ov::Debug::log(ov::cat("Welcome ", pref("Welcome"), ", Veg main level ", vegMainLevel()));
  // hasKey tells a stored 0, an offer still owed, from a key that was never written. An owed offer
  // skips both checks below, so it is made even when the Veg level has passed 1.
  bool due = ov::Prefs::hasKey(kLanguageOfferedKey) && pref(kLanguageOfferedKey) == 0;
  if (!due && !welcomeDue()) return;
  // With no offer owed, this stops only when the welcome has moved on and the languages were
  // offered: "Welcome" at 2 with the offer at 0 still goes on.
  if (!due && pref("Welcome") != 0 && pref(kLanguageOfferedKey) != 0) return;
  // Saved before the panel opens, so a stop while it is showing does not bring the offer back.
  ov::Prefs::setInt(kLanguageOfferedKey, 1);
  ov::Prefs::save();
  services::showThroughStack(languagePanel.get());
}

// Finishes the welcome in one step, from 0 to 2, and shows the help character at once.
void HomePrompts::CloseLanguage() {
  if (pref("Welcome") != 0 || !welcomeDue()) return;
  ov::Prefs::setInt("Welcome", 2);
  closeWelcome();
  ov::Prefs::save();
}

// Stops halfway, at 1, without the help character; CheckHelpNeed later takes it from 1 to 2 and
// shows it.
void HomePrompts::CloseLanguage2() {
  if (pref("Welcome") != 0 || !welcomeDue()) return;
  ov::Prefs::setInt("Welcome", 1);
  ov::Prefs::save();
}

void HomePrompts::CheckHelpNeed() {
  if (pref("Welcome") != 1 || !welcomeDue()) return;
  ov::Prefs::setInt("Welcome", 2);
  closeWelcome();
  ov::Prefs::save();
}

// Shows the help character while "Welcome" is at 1 and leaves it there, so it can be shown again
// on a later call. Only CheckHelpNeed moves 1 on to 2.
void HomePrompts::checkHelp() {
  ov::Debug::log(ov::cat("Veg main level ", vegMainLevel()));
  if (ov::Prefs::hasKey("Welcome") && pref("Welcome") == 1 && welcomeDue()) {
    ov::Prefs::setInt("Welcome", 1);
    closeWelcome();
  }
}

// Places the help character 100 to the side of and 100 above the Veg shop's own position, with the
// help text.
void HomePrompts::closeWelcome() {
  if (UiGamaManager* m = home.get()) enableHelpCharacter(m->vegShop.get(), 100, 100, 0, kHelpText);
}

void HomePrompts::enableHelpCharacter(ov::GameObject* refObj, float x, float y, float z, const std::string& info) {
  UiGamaManager* m = home.get();
  ov::GameObject* helper = m ? m->helpCahracter.get() : nullptr;
  if (!helper) return;
  // The position is copied first and the offset added to it: a refObj at (200, 50, 0) with offsets
  // 100, 100, 0 puts the helper at (300, 150, 0). Without a live refObj the offset counts from
  // where the helper already stands.
  if (ov::alive(refObj)) helper->localPosition = refObj->localPosition;
  helper->localPosition = helper->localPosition + ov::Vec3{x, y, z};
  // A term, so the text follows a later change of language.
  if (ov::Text* t = helper->getComponentInChildren<ov::Text>(true)) t->setTerm(info);
  helper->setActive(true);
  setShown(m->VegetableShop, true);
}

void HomePrompts::checkUser(const std::string& id) {
  // `id` is itself a preference key, and its value must be at least 2. For "TapHelp" the key's
  // presence counts, so the help opens once.
  if (ov::Prefs::hasKey("TapHelp") || ov::Prefs::getInt(id) <= 1) return;
  ov::Prefs::setInt("TapHelp", 1);
  services::showThroughStack(tapHelp.get());
}

// ------------------------------------------------------------------ prompts

void HomePrompts::ShowSpinnerOrDailyRewardOrAnyAchievementIfReadyToCollect(int shopIndex, int mainLevel,
                                                                         const std::string& shopName) {
  // Lets through 5, 10, 15, 20, 25, 30 and 35. At most one panel opens per call, tried in the
  // order spinner, daily reward, achievements.
  if (mainLevel >= 40 || mainLevel <= 0 || mainLevel % kPromptEvery != 0) return;
  std::string key = promptKey(shopName, mainLevel);
  if (ov::Prefs::getInt(key) != 0) return;
  // Written even when nothing shows below, so each shop prompts at most once per main level.
  ov::Prefs::setInt(key, 1);
  if (pref("SpinnerCount") >= 1) {
    panels().ShowSpinnerPanel();
    return;
  }
  // This also holds back the achievements prompt below until the daily reward has been introduced.
  if (pref("FirstTimeDailyRewardShown") != 1) return;
  ov::DateTime today = ov::engine().clock().localNow();
  // A missing date is stored as yesterday, so the first check finds a gap of one day and can offer
  // the reward.
  if (!ov::Prefs::hasKey("OVOldServerDateTime"))
    ov::Prefs::setString("OVOldServerDateTime", today.addDays(-1).format(kDateFormat));
  std::optional<ov::DateTime> last = readKeptDate("OVOldServerDateTime", kDateFormat, today);
  // Both sides are cut to midnight: 23:50 on the 3rd and 00:10 on the 4th are one day apart,
  // though only 20 minutes have passed.
  if (last) last = last->date();
  std::optional<ov::DateTime> now = parseDay(today.format(kDateFormat));
  // Only a gap of exactly one day in scene 0 opens the panel; the same day, or a gap of two days,
  // goes on to the achievements.
  if (last && now && std::lround(now->secondsSince(*last) / 86400.0) == 1 &&
      shell::activeSceneNumber() == 0) {
    panels().ShowDailyRewardsPanel();
    return;
  }
  if (shopIndex == 1 && isAnyAchievementCompleted && ov::shown(achievementButton)) ShowAchievementPanel();
}

void HomePrompts::CheckFirstTimeDailyRewardShown() {
  // Tests for level 11 exactly, not for 11 and above; the second preference keeps it to one time.
  if (vegMainLevel() != kFirstDailyRewardLevel || pref("FirstTimeDailyRewardShown") != 0) return;
  ov::Prefs::setInt("isDailyRewardReceived", 1);
  ov::Prefs::setInt("FirstTimeDailyRewardShown", 1);
  ShowDailyReward();
}

void HomePrompts::ShowDailyReward() { panels().ShowDailyRewardsPanel(); }

// ------------------------------------------------------------------ buttons

void HomePrompts::update() {
  // Compares with the values last shown, so the button and its count are rebuilt only when one of
  // them changes.
  Offers* offers = services::live<Offers>();
  int status = offers ? offers->achievementStatus : 0;
  if (status != shownAchievementStatus_ || panels().collectableAchievements() != shownAchievementCount_)
    CheckAchievementCount();
}

void HomePrompts::CheckAchievementCount() {
  ov::GameObject* button = achievementButton.get();
  // Without a button the remembered values stay as they are, so update() tries again on later
  // frames.
  if (!button) return;
  Offers* offers = services::live<Offers>();
  shownAchievementStatus_ = offers ? offers->achievementStatus : 0;
  button->setActive(shownAchievementStatus_ == 1);
  int count = panels().collectableAchievements();
  shownAchievementCount_ = count;
  if (ov::Text* t = achievementCount.get()) {
    t->text = std::to_string(count);
    // The text's parent is hidden along with it at a count of 0, so no empty mark stays on the
    // button.
    setShown(t->gameObject()->parent(), count > 0);
  }
}

void HomePrompts::ShowAchievementPanel() { panels().ShowAchievementPanel(); }

void HomePrompts::checkFreeVideoButton() {
  const DataHolder& d = services::gameTuning().tuning();
  ov::Debug::log(d.GameOverDiamondVideoAdStatus);
  // Only the exact text "ON" enables the button; other spellings hide it.
  if (d.GameOverDiamondVideoAdStatus != "ON") {
    setShown(videoAdDiamondButton, false);
    return;
  }
  // With a maximum of 3, the button shows at a count of 2 and is hidden at 3.
  setShown(videoAdDiamondButton, pref("OVWatchVideoDiamondCount") < d.GameOverMaxDiamondAvailable);
}

void HomePrompts::checkSpinnerIsReadyForSpin() { panels().checkSpinnerIsReadyForSpin(); }

bool HomePrompts::checkDailyRewardIsReady() { return panels().checkDailyRewardIsReady(); }

bool HomePrompts::isRewardPanelShown() { return panels().isRewardPanelShown(); }

void HomePrompts::showRating(int currentLevel) {
  if (pref("OVRateUs") != 0 || currentLevel % kRatingEvery != 0) return;
  // The in-app review is requested only when the tuning allows it. When the request returns false,
  // the game's own rating panel opens instead.
  if (services::gameTuning().tuning().in_app_review_status && panels().RequestInAppReview()) return;
  panels().ShowRateUsPanel();
}

void HomePrompts::CheckGameNewUpdateAvailable() { panels().CheckGameNewUpdateAvailable(); }

void HomePrompts::ShowGameUpdatePanel() { services::showThroughStack(GameUpdatePanel.get()); }

void HomePrompts::CloseGameUpdatePanel() { services::closeThroughStack(GameUpdatePanel.get()); }

void HomePrompts::UpdateGame() { panels().openStorePage(); }

void HomePrompts::settingButtonClick() {
  // One button both opens and closes the settings: each click flips the animator's "Show" value.
  if (ov::Animator* a = settingAnimator.get()) a->setBool("Show", !a->getBool("Show"));
}

void HomePrompts::ShowSettingsPanel() { panels().ShowSettingsPanel(); }

void HomePrompts::ShowSpinner() { panels().ShowSpinnerPanel(); }

void HomePrompts::ShowKitchenUpgradePanel() { services::sharedPanels().ShowKitchenUpgradePanel(); }

void HomePrompts::ShowDiamondVideo() { showVideoAdd(); }

void HomePrompts::showVideoAdd() {
  // Checked before anything opens, so the confirmation never appears once the day's free gems are
  // used up.
  if (freeDiamondsUsedUpToday()) return;
  OffersGameOver* o = OffersGameOver::live();
  if (!o) return;
  if (ov::Button* confirm = o->WatchVideoConfirmButton.get()) {
    // The button belongs to the shared OffersGameOver panel. Without this, each opening would add
    // another listener and one tap would call ShowRewardedAd several times.
    confirm->onClick.removeAllListeners();
    // The listener stays on that panel's button and can outlive this component, so it holds a
    // reference it can check instead of a bare `this`.
    ov::Ref<HomePrompts> self(this);
    confirm->onClick.addListener([self] {
      if (HomePrompts* p = self.get()) p->ShowRewardedAd();
    });
  }
  if (ov::Text* t = o->WatchVideoConfirmRewardCount.get())
    t->text = ov::Localization::localize(OffersGameOver::kWatchForGems,
                                         {std::to_string(services::gameTuning().tuning().WatchVideoDiamondCount)});
  services::panelStack().ShowPanel(o->WatchVideoConfirmPanel.get());
}

void HomePrompts::ShowRewardedAd() {
  // The click is logged inside the callback, together with the start of the video, so a tap that
  // never gets that far is not counted.
  whenVideoReachable(this, [] {
    ov::Analytics::logEvent("MainScreen_watchVideo_clicked");
    showRewardedVideo(RewardVideo::GEMS);
  });
}

ov::Routine HomePrompts::MakeObjectsActive() {
  // Works on a copy, because `objs` may change while the routine waits between frames.
  std::vector<ov::Ref<ov::GameObject>> list = objs;
  for (const ov::Ref<ov::GameObject>& o : list) {
    if (!o) continue;
    o->setActive(true);
    // Activates one object per frame, which spreads the cost; references to objects that are gone
    // are skipped without using up a frame.
    co_await ov::endOfFrame();
  }
  co_await ov::seconds(0.1);
  // The rewarded ad is requested last, after the objects are active and a further 0.1 seconds have
  // passed.
  panels().RequestRewardedAd();
}

}  // namespace orchava
