/*
 * Runs the interface shared by the home screen and the shop scenes: the wallet bar, popups,
 * kitchen upgrade panel, loading overlays, trail effects and sound setting. Popups and the upgrade
 * panel go through the panel stack service, while the bar and the scene loading overlay are
 * switched directly. What depends on the scene is decided by its number, with 0 taken as home and
 * isShopScene picking out the shops. Views of other screens are looked up at each use and may be
 * absent, so they are tested first. The global sound pause is shared by the setting,
 * advertisements and paused levels.
 */
#include "game/shell/Offers.h"

#include "game/shell/GameEvents.h"

#include <string>

#include "engine/anim/Animator.h"
#include "engine/anim/ParticleEffect.h"
#include "engine/core/Time.h"
#include "engine/motion/Tween.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widgets.h"
#include "game/persistence/Wallet.h"
#include "game/ShopNumbers.h"
#include "game/shell/GameEvents.h"
#include "game/shell/PlayingShop.h"
#include "game/shell/SceneRoles.h"
#include "game/shell/Services.h"
#include "game/shell/Sounds.h"

namespace orchava {

namespace {

void showPanel(ov::GameObject* panel) { services::panelStack().ShowPanel(panel); }

void closePanel(ov::GameObject* panel) { services::panelStack().ClosePanel(panel); }


void setText(ov::Text* t, const std::string& s) {
  // A label that is not present is skipped, so callers can pass a Ref's get() without testing it.
  if (t) t->text = s;
}

// The highlight of a button is its animator running.
void setHighlight(ov::GameObject* button, bool on) {
  if (!ov::alive(button)) return;
  if (auto* a = button->getComponent<ov::Animator>()) a->setEnabled(on);
}


}  // namespace

void Offers::awake() {
  if (!claimInstance()) return;
  // Missing keys are seeded with 0 before the two reads below; values already stored are kept.
  for (const char* key : {"FreeGems", "FreeGemsGiven", "DoubleCoins", "DailyReward"}) setKey(key, 0);
  doubleCoinsStatus = ov::Prefs::getInt("DoubleCoins");
  dailyReward = ov::Prefs::getInt("DailyReward");
  GameEvents::RemoteConfigSuccess().add("Offers.setFlags", [] {
    // Looks up the live object when the event fires instead of capturing this, so the handler does
    // not depend on this object's lifetime.
    if (Offers* live = services::live<Offers>()) live->setFlags();
  });
  // The desktop's store has no review page: a launched review shows the game's own panel.
  ov::StoreServices::setReviewPresenter([] {
    Offers* o = services::live<Offers>();
    if (ov::alive(o) && ov::alive(o->StoreReviewPanel.get()) && !ov::shown(o->StoreReviewPanel.get()))
      showPanel(o->StoreReviewPanel.get());
  });
}

void Offers::setFlags() {
  // Calls that arrive during the one-second wait are folded into the pending one, which writes the
  // values the members hold when it ends.
  if (isSettingJsonFlags) return;
  startRoutine(waiting());
}

ov::Routine Offers::waiting() {
  isSettingJsonFlags = true;
  co_await ov::seconds(1);
  isSettingJsonFlags = false;
  // Without a download the stored flags stay as they were; only the save below still runs.
  if (isJsonDownloaded) {
    ov::Prefs::setInt("FreeVideoFlag", freeVideoStatus);
    ov::Prefs::setInt("FreeGems", freeGems);
    ov::Prefs::setInt("DoubleCoins", doubleCoinsStatus);
    ov::Prefs::setInt("DailyReward", dailyReward);
  }
  ov::Prefs::save();
}

void Offers::start() {
  checkSoundStatus();
  // The sound setting and the bar are refreshed on any object that starts, but the spin timer is
  // started by the claimed instance alone.
  if (instance == this) CheckSpinTimerCoroutine();
  // The bar shows the wallet from its first frame on.
  UpdateCoinsDiamonds();
}

void Offers::setKey(const std::string& id, int value) {
  // An existing value is never overwritten, so this sets a first default and cannot be used to
  // update a key.
  if (ov::Prefs::hasKey(id)) return;
  ov::Prefs::setInt(id, value);
  ov::Prefs::save();
}

// ------------------------------------------------------------------ coin-and-gem bar

void Offers::ShowCoinsAndDaimondsPanel() {
  setShown(CoinsAndDaimondsPanel.get(), true);
  UpdateCoinsDiamonds();
}

void Offers::HideCoinsAndDaimondsPanel() { setShown(CoinsAndDaimondsPanel.get(), false); }

void Offers::UpdateCoinsDiamonds() {
  const std::string gems = std::to_string(Wallet::total(Currency::Gems));
  setText(totalCoinsText.get(), std::to_string(Wallet::total(Currency::Coins)));
  setText(totalGemsText.get(), gems);
  int scene = returnActiveScene();
  // In a shop scene the level-end screen has its own gem label, which must change together with
  // the bar or the two would disagree.
  if (!isShopScene(scene)) return;
  if (shell::LevelEndTotals* screen = shell::levelEndScreenOf(scene)) setText(screen->farmTotalGemsText(), gems);
}

void Offers::displaycoinsAndGems(int currentScen) {
  if (!isShopScene(currentScen)) return;
  if (shell::LevelEndTotals* screen = shell::levelEndScreenOf(currentScen)) screen->displayTotaCoinsAndGems();
}

int Offers::returnActiveScene() const { return shell::activeSceneNumber(); }

// ------------------------------------------------------------------ trail effects

void Offers::PlayCoinTrailParticles(ov::Vec3 initialPosition) {
  playTrail(coinTrailParticles.get(), initialPosition, {0, 345, 0});
}

void Offers::PlayDiamondTrailParticles(ov::Vec3 initialPosition) {
  playTrail(diamondTrailParticles.get(), initialPosition, {35, 345, 0});
}

void Offers::playTrail(ov::GameObject* trail, ov::Vec3 from, ov::Vec3 to) {
  if (!ov::alive(trail)) return;
  trail->localPosition = from;
  // The tween's callbacks run later, when either object may be gone, so they hold Refs and test
  // them instead of keeping raw pointers.
  ov::Ref<ov::GameObject> t(trail);
  ov::Ref<Offers> self(this);
  // The tween ignores the time scale, so the trail still moves while the game is paused. It is
  // made visible in onStart, after its position has been set. At normal speed it flies for 0.8 s
  // and is hidden 1 s later, about 1.8 s in all.
  ov::Tween::moveLocal(trail, to, 0.8f)
      .unscaled()
      .onStart([t] {
        if (ov::GameObject* g = t.get()) {
          g->setActive(true);
          if (auto* fx = g->getComponent<ov::ParticleEffect>()) fx->play();
        }
      })
      .onComplete([t, self] {
        if (Offers* o = self.get()) o->startRoutine(o->hideTrailAfter(t));
      });
}

ov::Routine Offers::hideTrailAfter(ov::Ref<ov::GameObject> trail) {
  co_await ov::seconds(1);
  if (ov::GameObject* g = trail.get()) g->setActive(false);
}

// ------------------------------------------------------------------ popups

void Offers::openUnlessShown(ov::GameObject* panel) {
  // The shown test keeps a repeated request from pushing the same panel to the stack again.
  if (ov::alive(panel) && !ov::shown(panel)) showPanel(panel);
}

void Offers::closeIfShown(ov::GameObject* panel) {
  if (ov::shown(panel)) closePanel(panel);
}

void Offers::ShowInsufficientCoinsErrorPanel() { openUnlessShown(coinsErrorPopUp.get()); }
void Offers::CloseInsufficientCoinsErrorPanel() { closeIfShown(coinsErrorPopUp.get()); }
void Offers::ShowInsufficientGemsErrorPanel() { openUnlessShown(gemsErrorPopUp.get()); }
void Offers::CloseInsufficientGemsErrorPanel() { closeIfShown(gemsErrorPopUp.get()); }

// ------------------------------------------------------------------ kitchen upgrade panel

void Offers::ShowKitchenUpgradePanel() {
  ov::GameObject* panel = KitchenUpgradePanel.get();
  if (!ov::alive(panel) || ov::shown(panel)) return;
  showPanel(panel);
  if (shell::KitchenUpgrades* k = shell::kitchenUpgrades()) {
    // Cleared at each opening, so the flag tells whether something was upgraded since this panel
    // opened. The pointer is null where no upgrade panel exists.
    if (bool* upgraded = k->isAnyItemUpdaradedOnPanelOpen()) *upgraded = false;
    k->InitializeKitchenItems();
  }
  shell::checkUpgradePageVideoStatus();
}

void Offers::CloseKitchenUpgradePanel() {
  ov::GameObject* panel = KitchenUpgradePanel.get();
  if (!ov::shown(panel)) return;
  shell::KitchenUpgrades* k = shell::kitchenUpgrades();
  // The Veg level-3 lesson holds the panel open until its upgrade is made.
  bool lessonHolds = k && ov::shown(k->VegShopMixerForceUpgradeHelp()) && k->mainLevel() == 3 &&
                     shell::PlayingShop::number() == 1 && ov::Prefs::getInt("ForceUpgradeButtonHelpCompleted") == 0;
  if (lessonHolds) return;
  if (k) setShown(k->NextButton(), false);
  closePanel(panel);
}

void Offers::ShowUpgradingItemDetailsPanel() { openUnlessShown(UpgradingItemDetailsPanel.get()); }
void Offers::CloseUpgradingItemDetailsPanel() { closeIfShown(UpgradingItemDetailsPanel.get()); }

void Offers::KitchenUpgradePanelNextButton() {
  int scene = returnActiveScene();
  // From home the next step is the level panel; in a shop the upgrade suggestion runs only once
  // the level is over. The close comes last in every case, and the lesson can still refuse it.
  if (scene == 0) {
    ShowLevelPanel();
  } else if (isShopScene(scene)) {
    std::optional<shell::LevelView> level = shell::levelOf(scene);
    if (level && level->isGameOver) level->chekctUpdateItem();
  }
  CloseKitchenUpgradePanel();
}

void Offers::ShowLevelPanel() {
  if (std::optional<shell::HomeScreenView> home = shell::homeScreen()) showPanel(home->levelPanel.get());
}

void Offers::ResetUpgradeButtonHighlightAnimation() {
  ov::Prefs::setInt("LFail", 0);
  // The highlight moves from upgrading to playing again, on the game-over buttons and, when home
  // is the active scene, on the target panel's pair too.
  setHighlight(gameOverRetryButton.get(), true);
  setHighlight(gameOverUpgradeButton.get(), false);
  if (returnActiveScene() != 0) return;
  if (std::optional<shell::HomeScreenView> home = shell::homeScreen()) {
    setHighlight(home->currentLevelTargetPanel_playButton.get(), true);
    setHighlight(home->currentLevelTargetPanel_upgradeButton.get(), false);
  }
}

// ------------------------------------------------------------------ overlays

void Offers::ShowSceneLoadingPanel() {
  HideCoinsAndDaimondsPanel();
  // The slider and label are cleared before the overlay appears, so progress from an earlier load
  // is not seen. The label starts empty here, whereas ResetSceneLoadingPanel writes "0%". Closing
  // the overlay does not bring the wallet bar back.
  if (ov::Slider* s = SceneLoadingPanelSliderFiller.get()) s->setValue(0);
  setText(SceneLoadingPanelSliderPercentageText.get(), "");
  setShown(SceneLoadingPanel.get(), true);
}

void Offers::ResetSceneLoadingPanel() {
  if (ov::Slider* s = SceneLoadingPanelSliderFiller.get()) s->setValue(0);
  setText(SceneLoadingPanelSliderPercentageText.get(), "0%");
}

void Offers::CloseSceneLoadingPanel() { setShown(SceneLoadingPanel.get(), false); }

void Offers::CloseActivityIndicatorPanel() { closePanel(ActivityIndicatorPanel.get()); }

// ------------------------------------------------------------------ busy tests

void Offers::SetAdPresentOnScreenStatus(bool adOnScreen) {
  isAnyAdPresentOnScreenStatus = adOnScreen;
  // The flag changes at once, but the sound follows at the end of the frame, so the two can differ
  // within this frame.
  startRoutine(SetAudioListener(adOnScreen));
}

// Static and given a pointer so that it can answer without a live Offers: the consent canvas and
// the advertising canvases are tested first, and the object's own overlays only if it is alive.
bool Offers::progressShown(const Offers* offers) {
  using shell::AdService;
  if (std::optional<shell::HomeScreenView> home = shell::homeScreen())
    if (ov::shown(home->CanvasConsent.get())) return true;
  for (AdService s : {AdService::LaunchAds, AdService::AppOpenAds, AdService::DailyRewardVideoAds,
                      AdService::Rewarded_video_upgrade_page, AdService::SpinWheelVideoAds})
    if (ov::shown(shell::adLoadingCanvas(s))) return true;
  if (!ov::alive(offers)) return false;
  for (const ov::Ref<ov::GameObject>* overlay : {&offers->SceneLoadingPanel, &offers->ActivityIndicatorPanel,
                                                 &offers->ShopLoadingPanel, &offers->GameOverProcessingPanel})
    if (ov::shown(overlay->get())) return true;
  return false;
}

bool Offers::IsUserPlayingGamePlay() const {
  if (!shell::contentPackagesExist()) return false;
  // Asks for the shop being played, not the active scene. A level counts from its start until it
  // is over; no level, or one not yet started, gives false.
  int shop = shell::PlayingShop::number();
  if (!isShopScene(shop)) return false;
  std::optional<shell::LevelView> level = shell::levelOf(shop);
  return level && level->isGameStarted && !level->isGameOver;
}

// ------------------------------------------------------------------ sound setting

void Offers::checkSoundStatus() {
  // The status member is a copy of the stored setting, which the button handler relies on. A value
  // other than 0 or 1 leaves the sound and both icons as they are.
  status = sound::storedSetting();
  if (status == 1) turnOnSound();
  else if (status == 0) turnOffSound();
}

void Offers::turnOnSound() {
  sound::setGlobalPause(false);
  setShown(soundOnObj.get(), true);
  setShown(soundOffObj.get(), false);
}

void Offers::turnOffSound() {
  sound::setGlobalPause(true);
  setShown(soundOffObj.get(), true);
  setShown(soundOnObj.get(), false);
}

void Offers::soundButtonClick() {
  // Member, sound and stored setting change together: from 1, status becomes 0, the sound is
  // paused and 0 is stored. If one were left out, the next click or the next start would work from
  // a different state.
  if (status == 1) {
    status = 0;
    turnOffSound();
    sound::storeSetting(0);
  } else if (status == 0) {
    status = 1;
    turnOnSound();
    sound::storeSetting(1);
  }
}

int Offers::getSoundStatus() const { return sound::storedSetting(); }

ov::Routine Offers::SetAudioListener(bool adOnScreen) {
  co_await ov::endOfFrame();
  // The plain request is applied first and then overruled where needed. Example: an advertisement
  // ends while the setting is 0, so the pause is lifted here and set again below; with the setting
  // at 1 and time running, it stays lifted.
  sound::setGlobalPause(adOnScreen);
  // The end of an advertisement never brings back sound that the setting or a paused level
  // has silenced.
  if ((!adOnScreen && sound::storedSetting() == 0) || ov::Time::timeScale == 0) sound::setGlobalPause(true);
}

ov::Text* Offers::totalGemsLabel() const { return totalGemsText.get(); }

ov::GameObject* Offers::sharedPanel(services::SharedPanel which) const {
  using services::SharedPanel;
  // Each name maps to a Ref held by this object, and the result is null when that Ref is empty, so
  // callers must test it. A new SharedPanel value needs a case here, or it falls through to the
  // null below.
  switch (which) {
    case SharedPanel::CoinsAndGemsBar: return CoinsAndDaimondsPanel.get();
    case SharedPanel::PausePanel: return pausePanel.get();
    case SharedPanel::LevelChallengePanel: return levelChallengePanel.get();
    case SharedPanel::CoinsErrorPopUp: return coinsErrorPopUp.get();
    case SharedPanel::GemsErrorPopUp: return gemsErrorPopUp.get();
  }
  return nullptr;
}

}  // namespace orchava
