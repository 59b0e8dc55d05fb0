// The level target panel of the home screen: the chosen or current level's target, time and
// boosters, Play, and the Veg booster help.
#include <array>

#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/services/Analytics.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widgets.h"
#include "game/Game.h"
#include "game/ads/Advertising.h"
#include "game/home/LevelManager.h"
#include "game/home/UiGamaManager.h"
#include "game/level/Seams.h"
#include "game/shell/BoosterStock.h"
#include "game/shell/AssetBundleManager.h"
#include "game/shell/PlayingShop.h"
#include "game/shell/SceneRoles.h"
#include "game/shell/Services.h"

namespace orchava {

namespace {


// Writes the string as it stands, which suits figures; words that need translating go through
// showTerm.
void setText(const ov::Ref<ov::Text>& t, const std::string& s) {
  if (ov::Text* text = t.get()) text->text = s;
}

// Changes only whether the button reacts, not whether it is visible. An object without a button
// component is left alone.
void setUsable(const ov::Ref<ov::GameObject>& go, bool usable) {
  if (ov::GameObject* g = go.get())
    if (auto* b = g->getComponent<ov::Button>()) b->interactable = usable;
}


// The three boosters of the panel in one row of fields each.
struct BoosterRow {
  // The fields are pointers to members, not objects, so one constant table serves whichever
  // manager applies them with this->*.
  ov::Ref<ov::GameObject> UiGamaManager::*cover;
  ov::Ref<ov::GameObject> UiGamaManager::*hand;
  ov::Ref<ov::GameObject> UiGamaManager::*lock;
  ov::Ref<ov::Text> UiGamaManager::*count;
  ov::Ref<ov::GameObject> UiGamaManager::*toggle;
  ov::Ref<ov::GameObject> UiGamaManager::*smallHint;
};
// The values follow the order of the rows below, and that order is also the order of the help
// steps: step k explains row k.
enum Kind { Freeze = 0, ExtraCrop = 1, Vip = 2 };
// Reordering these rows means reordering kHelpSteps too, as EnableBoosterTapHelp uses one step
// number to index both.
const std::array<BoosterRow, 3> kRows = {{
    {&UiGamaManager::FreezeBoosterTapHelpImage, &UiGamaManager::FreezeBoosterTapHelpHand,
     &UiGamaManager::FreezeBoosterLock, &UiGamaManager::currentPlayingLevel_freezeBoosterCount,
     &UiGamaManager::FrozenEffectBoosterScriptObj, &UiGamaManager::FreezeBoosterSmallHint},
    {&UiGamaManager::ExtraCropBoosterTapHelpImage, &UiGamaManager::ExtraCropBoosterTapHelpHand,
     &UiGamaManager::ExtraCropBoosterLock, &UiGamaManager::currentPlayingLevel_extraCropBoosterCount,
     &UiGamaManager::ExtraCopBoosterScriptObj, &UiGamaManager::DoubleCropBoosterSmallHint},
    {&UiGamaManager::VIPBoosterTapHelpImage, &UiGamaManager::VIPBoosterTapHelpHand, &UiGamaManager::VIPBoosterLock,
     &UiGamaManager::currentPlayingLevel_vipBoosterCount, &UiGamaManager::VIPBoosterScriptObj,
     &UiGamaManager::VipBoosterSmallHint},
}};

// The help texts and the figure's place of help steps 0 to 2.
struct HelpStep {
  // Passed to showTerm as a localisation term, so changing the wording also changes the key its
  // translation is found under.
  const char* text;
  ov::Vec3 figure;
};
const std::array<HelpStep, 3> kHelpSteps = {{
    {"Use this Booster to Freeze Game Time..!!", {-160, 170, 0}},
    {"Use this booster to get extra crops..!!", {-40, 170, 0}},
    {"Use this booster to visit VIP Customers in your shops..!!", {100, 170, 0}},
}};

// The count badge is the parent of the stock text; the booster's image the parent of its lock.
ov::GameObject* parentOf(const ov::Ref<ov::Text>& t) { return t ? t->gameObject()->parent() : nullptr; }
// Null for an empty reference, so callers test the result before they touch the badge or picture.
ov::GameObject* parentOf(const ov::Ref<ov::GameObject>& g) { return g ? g->parent() : nullptr; }

}  // namespace

void UiGamaManager::showTerm(ov::Text* t, const std::string& term) {
  if (!t) return;
  t->setTerm(term);
  // Runs after setTerm, because an empty text is how a missing translation shows itself. With no
  // localiser set, the term is shown whatever setTerm left.
  if (!ov::Text::localize || t->text.empty()) t->text = term;
}

void UiGamaManager::setPulse(ov::GameObject* button, bool on) {
  if (!ov::alive(button)) return;
  if (auto* a = button->getComponent<ov::Animator>()) a->setEnabled(on);
  // An animator stopped in mid-pulse would leave the button at the size it had reached, so the
  // scale goes back to one.
  if (!on) button->localScale = ov::Vec3::one();
}

// ------------------------------------------------------------------ choosing a level

void UiGamaManager::levelButtonClicked(int level) {
  setShown(helpCahracter, false);
  setShown(VegetableShop, false);
  // Remembered until Play: PlayCurrentLevel prefers this level to the shop's current one, and
  // closing the panel forgets it.
  clickedLevelNoFromLevelsPanel = level;
  ShowClickedLevelTargetPanel(level);
}

// Shows a level picked by the player without writing it as the shop's current level; that happens
// only in playLevel. Without a view the panel still opens, with the figures it last had and no
// upgrade button.
void UiGamaManager::ShowClickedLevelTargetPanel(int clickedLevelNo) {
  // The main level can go past the last one, and the panel then shows the last: 41 becomes 40.
  int level = std::min(clickedLevelNo, kHighestLevel);
  int shop = shell::PlayingShop::number();
  std::shared_ptr<HomeView> view = viewOf(shop);
  if (view && view->present()) {
    view->fetchMainTable();
    // Must come before levelTime and levelTarget are read, since those answer for the level
    // fetched last.
    view->fetchLevel(level);
    SetShopDetails(AssetBundleManager::shopTitle(shop), level, view->levelTime(), view->levelTarget());
    setShown(currentLevelTargetPanel_upgradeButton, view->mainLevel() > 2);
  } else {
    setShown(currentLevelTargetPanel_upgradeButton, false);
  }
  ShowPanel(CurrentLevelTargetPanel.get());
  setPulse(currentLevelTargetPanel_playButton.get(), false);
  setPulse(currentLevelTargetPanel_upgradeButton.get(), false);
}

// Shows the shop's current level, in contrast to ShowClickedLevelTargetPanel, and adds the look
// that follows a failed level: the upgrade button pulses in place of Play and a booster is
// recommended.
void UiGamaManager::ShowLevelTargetPanel() {
  int shop = shell::PlayingShop::number();
  std::shared_ptr<HomeView> view = viewOf(shop);
  int main = 0;
  if (view && view->present()) {
    // The Veg view refreshes its main level before the write; a later view's refresh reads
    // both levels after it.
    if (shop == 1) view->fetchMainTable();
    view->writeCurrentLevel(view->currentLevel());
    view->fetchCurrentLevel();
    int current = view->currentLevel();
    view->fetchLevel(current);
    SetShopDetails(AssetBundleManager::shopTitle(shop), current, view->levelTime(), view->levelTarget());
    main = view->mainLevel();
    // Main level 3 is the first at which the upgrade button appears (main > 2), so its help is
    // shown just there, until it is marked completed.
    if (shop == 1 && main == 3 && getValue("ForceUpgradeButtonHelpCompleted") == 0)
      setShown(ForceUpgradeButtonHelp, true);
  }
  ShowPanel(CurrentLevelTargetPanel.get());
  setShown(currentLevelTargetPanel_upgradeButton, main > 2);
  // All three are cleared first, so a recommendation from an earlier opening does not stay beside
  // the new one.
  setShown(FreezeBoosterRecomended, false);
  setShown(ExtraCropBoosterRecomended, false);
  setShown(VIPBoosterRecomended, false);

  // Shop 1 is left out up to main level 2, where the upgrade button is hidden and could not be
  // pointed at. With "LFail" at 1, main level 2 there still pulses Play, and main level 3 pulses
  // upgrade.
  bool failureLook = getValue("LFail") == 1 && !(shop == 1 && main <= 2);
  // Just one of the two buttons pulses at a time; setting both also ends the pulse left from an
  // earlier opening.
  setPulse(currentLevelTargetPanel_playButton.get(), !failureLook);
  setPulse(currentLevelTargetPanel_upgradeButton.get(), failureLook);
  setShown(TimeForUpgradeTextHint, failureLook);
  if (!failureLook) return;
  setShown(currentLevelTargetPanel_UpgradeButtonHint, true);
  startRoutine(AutoHideObject(currentLevelTargetPanel_UpgradeButtonHint));
  int reason = roles.lastLevelRole().levelFailReason();
  if (reason == OutOfCustomers) setShown(FreezeBoosterRecomended, true);
  else if (reason == OutOfTime) setShown(ExtraCropBoosterRecomended, true);
}

// Fills the panel's texts and booster badges, then rebuilds the booster state from a plain one.
// Both ways of opening the panel come through here when the shop has a view.
void UiGamaManager::SetShopDetails(const std::string& shopName, int levelNo, int targetTime, int targetCoins) {
  showTerm(currentPlayingLevel_ShopName.get(), shopName);
  setText(currentPlayingLevel_levelNo, std::to_string(levelNo));
  setText(currentPlayingLevel_targetTime, std::to_string(targetTime));
  setText(currentPlayingLevel_targetCoins, std::to_string(targetCoins));
  // Badges in the order extra crop, freeze, VIP.
  for (auto [count, key] : {std::pair{currentPlayingLevel_extraCropBoosterCount, BoosterStock::kExtraCropBoosterCount},
                            std::pair{currentPlayingLevel_freezeBoosterCount, BoosterStock::kFrozenBoosterCount},
                            std::pair{currentPlayingLevel_vipBoosterCount, BoosterStock::kVipBoosterCount}}) {
    int stock = getValue(key);
    if (ov::GameObject* badge = parentOf(count))
      if (auto* img = badge->getComponent<ov::Image>())
        img->sprite = stock < 1 ? boosterCountLessThanOneSprite : boosterCountGreaterThanZeroSprite;
    setText(count, std::to_string(stock));
  }
  // Takes off the locks and the grey that CheckBoostersHelp may have left. It has to run before
  // that check, or it would undo the locks just set.
  for (const BoosterRow& row : kRows) {
    setShown(this->*row.lock, false);
    if (ov::GameObject* picture = parentOf(this->*row.lock))
      if (auto* img = picture->getComponent<ov::Image>()) img->grayscale = 0;
  }
  // Step 4 closes a help step left open without recording the help as completed. Its own
  // conditions make it do nothing outside the level the help belongs to.
  EnableBoosterTapHelp(4);
  if (shell::PlayingShop::number() == 1 && getValue("isBoostersHelpShown") == 0) CheckBoostersHelp(levelNo);
}

// ------------------------------------------------------------------ playing

bool UiGamaManager::playLevel(int shop, int level) {
  std::shared_ptr<HomeView> view = viewOf(shop);
  // Tested before anything is written, so a refused start leaves the stored level and the screen
  // as they were.
  if (!view || !view->present()) {
    // Staying on the home screen without a word would look like a tap that was lost.
    ov::Debug::logError(ov::cat("Shop ", shop, " has no home-screen view, so its level ", level, " cannot start"));
    services::events().playToast(kShopCannotStartToast);
    return false;
  }
  // The scene load carries no level number, so the chosen level has to be stored before the load
  // is asked for.
  view->writeCurrentLevel(level);
  services::sharedPanels().ShowSceneLoadingPanel();
  ov::engine().loadScene(kLoaderScene);
  return true;
}

void UiGamaManager::PlayCurrentLevel() {
  int shop = shell::PlayingShop::number();
  std::shared_ptr<HomeView> view = viewOf(shop);
  // Returns before the clicked level is used up, so the choice is still there for a later tap.
  if (!view || !view->present()) return;
  int level = view->currentLevel();
  // 0 means no level was clicked. With current level 7 and a click on 3, level 3 is played and
  // becomes the current level; the choice is then cleared, so it counts once.
  if (clickedLevelNoFromLevelsPanel != 0) {
    level = clickedLevelNoFromLevelsPanel;
    clickedLevelNoFromLevelsPanel = 0;
  }
  playLevel(shop, level);
}

// Starts the main level without showing the target panel. The help figure and the shop are hidden
// first, even when an open reward panel then stops the start.
void UiGamaManager::levelNextButton() {
  setShown(helpCahracter, false);
  setShown(VegetableShop, false);
  if (roles.rewardsRole().isRewardPanelShown()) return;
  int shop = shell::PlayingShop::number();
  // Without a view the main level is 0, but playLevel refuses such a shop with a toast before the
  // 0 could be stored.
  playLevel(shop, mainLevelOf(shop));
}

// Goes through the click path, so Play starts the main level even when the shop's current level is
// an older one.
void UiGamaManager::UpdateCurrentPlayingLevelToMainLevel() {
  levelButtonClicked(mainLevelOf(shell::PlayingShop::number()));
}

// Leaves nothing behind for the next opening: armed boosters are switched off and the clicked
// level is forgotten.
void UiGamaManager::CloseCurrentPlayingLevelPanel() {
  DisableBoosters();
  ClosePanel(CurrentLevelTargetPanel.get());
  clickedLevelNoFromLevelsPanel = 0;
}

// The enableBooster call serves here to switch a booster off, so it is made only for a toggle that
// is armed; one that is not armed must not receive it.
void UiGamaManager::DisableBoosters() {
  for (ov::GameObject* toggle :
       {ExtraCopBoosterScriptObj.get(), FrozenEffectBoosterScriptObj.get(), VIPBoosterScriptObj.get()})
    if (toggle && roles.boostersRole().isBoosterArmed(toggle)) roles.boostersRole().enableBooster(toggle);
}

// ------------------------------------------------------------------ booster help

void UiGamaManager::CheckBoostersHelp(int level) {
  if (shell::PlayingShop::number() != 1) return;
  int n = boostersHelpLevel();
  // Having reached the help level once is enough to keep boosters open on older levels. With a
  // tuned level of 5, say, level 3 at main level 4 is locked, level 3 at main level 5 gets step 4,
  // and level 5 at main level 5 starts the help at step 0.
  if (level >= n || mainLevelOf(1) >= n) {
    EnableBoosterTapHelp(level == n && getValue("isBoostersHelpShown") == 0 ? 0 : 4);
    return;
  }
  for (const BoosterRow& row : kRows) {
    // Below the help level each booster gets its lock, a grey picture and no stock badge.
    setShown(this->*row.lock, true);
    if (ov::GameObject* picture = parentOf(this->*row.lock))
      if (auto* img = picture->getComponent<ov::Image>()) img->grayscale = 1;
    if (ov::GameObject* badge = parentOf(this->*row.count)) badge->setActive(false);
  }
}

// Steps 0 to 2 each explain one booster, step 3 ends the help and records it, and step 4 ends it
// without recording. All of it works only in shop 1, while the main level equals the tuned help
// level and the help is not yet completed; otherwise the call changes nothing.
void UiGamaManager::EnableBoosterTapHelp(int step) {
  if (!ov::alive(AssetBundleManager::bundleManagerInstance) || shell::PlayingShop::number() != 1 ||
      mainLevelOf(1) != boostersHelpLevel() || getValue("isBoostersHelpShown") != 0)
    return;
  setShown(CoinsToCollectHint, false);
  // Gives each step the same starting point, so the result does not depend on the step shown
  // before. A step outside 0 to 4 stops at this state.
  ResetBoostersHelp();
  auto badge = [this](const BoosterRow& row, bool shown) {
    if (ov::GameObject* b = parentOf(this->*row.count)) b->setActive(shown);
  };
  if (step >= 0 && step <= 2) {
    // The explained booster is the step's; the other two are covered, locked (the VIP lock
    // stays hidden from step 1 on) and unusable.
    for (int k = 0; k < 3; ++k) {
      const BoosterRow& row = kRows[std::size_t(k)];
      bool explained = k == step;
      setShown(this->*row.cover, !explained);
      setShown(this->*row.hand, explained);
      // A lock is shown only on boosters still to come. At step 1 freeze is covered without a
      // lock, extra crop is open with its hand, and VIP is covered and locked; at step 2 no lock
      // is left.
      setShown(this->*row.lock, !explained && k > step);
      setUsable(this->*row.toggle, explained);
      badge(row, explained);
    }
    setShown((this->*kRows[std::size_t(step)].smallHint), true);
    // Step 2 takes down the hints of both boosters before it, so only the explained one keeps its
    // hint from the sequence.
    for (int k = 0; k < step; ++k) setShown(this->*kRows[std::size_t(k)].smallHint, false);
    showTerm(BoosterTapHelpCharacterText.get(), kHelpSteps[std::size_t(step)].text);
    if (ov::GameObject* figure = HelpCharacter.get()) figure->localPosition = kHelpSteps[std::size_t(step)].figure;
    setShown(boostersHelpInCurrentLevelTargetPanel, true);
    // The panel cannot be closed by its button in the middle of the help; steps 3 and 4 make the
    // button usable again.
    setUsable(currentLevelTargetPanel_closeButton, false);
    return;
  }
  if (step != 3 && step != 4) return;
  for (const BoosterRow& row : kRows) {
    setShown(this->*row.cover, false);
    setShown(this->*row.hand, false);
    setShown(this->*row.lock, false);
    setUsable(this->*row.toggle, true);
    badge(row, true);
    setShown(this->*row.smallHint, false);
  }
  setUsable(currentLevelTargetPanel_closeButton, true);
  setShown(boostersHelpInCurrentLevelTargetPanel, false);
  // Once this is recorded, the test at the top turns away later calls. It also brings back the
  // coins hint hidden above, which step 4 leaves hidden.
  if (step == 3) SetBoosterHelpCompleted();
}

// A base for EnableBoosterTapHelp, not a finished look: locks on and badges off, yet the toggles
// usable. The small hints are not touched, so each step has to set them itself.
void UiGamaManager::ResetBoostersHelp() {
  for (const BoosterRow& row : kRows) {
    setShown(this->*row.lock, true);
    if (ov::GameObject* b = parentOf(this->*row.count)) b->setActive(false);
    setShown(this->*row.cover, false);
    setShown(this->*row.hand, false);
    setUsable(this->*row.toggle, true);
  }
  setUsable(currentLevelTargetPanel_closeButton, true);
  setShown(boostersHelpInCurrentLevelTargetPanel, false);
}

void UiGamaManager::SetBoosterHelpCompleted() {
  setValue("isBoostersHelpShown", 1);
  setShown(CoinsToCollectHint, true);
}

ov::Routine UiGamaManager::ShowBoosterHints(int level) {
  int n = boostersHelpLevel();
  // The reverse of the test in CheckBoostersHelp: in shop 1 the hints stay away while both the
  // level and the main level are below the help level. Other shops show them at any level.
  if (shell::PlayingShop::number() == 1 && level < n && mainLevelOf(1) < n) co_return;
  co_await ov::endOfFrame();
  for (const BoosterRow& row : kRows) setShown(this->*row.smallHint, true);
}

void UiGamaManager::ShowBoosterHelpPanel() { ShowPanel(boostersHelp.get()); }
void UiGamaManager::CloseBoosterHelpPanel() { ClosePanel(boostersHelp.get()); }

// The free-booster panel is closed first, so the store does not open on top of it.
void UiGamaManager::ShowInAppPanelFromFreeBoosterPanel(ov::GameObject* panel) {
  ClosePanel(panel);
  roles.storeRole().showStoreBoosterTab();
}

void UiGamaManager::CloseFreeBoosterPanel(ov::GameObject* panel) { ClosePanel(panel); }

void UiGamaManager::playRewardVideo() {
  whenVideoReachable(this, [] {
    // Logged inside the callback, so a tap whose callback is not run leaves no event.
    ov::Analytics::logEvent("MainScreen_freeCoinsPanel_watchVideo_clicked");
    showRewardedVideo(RewardVideo::COINS);
  });
}

void UiGamaManager::PlayFreezeboosterVideo() {
  whenVideoReachable(this, [] { showRewardedVideo(RewardVideo::FREEZEBOOSTER); });
}
void UiGamaManager::PlayCropboosterVideo() {
  whenVideoReachable(this, [] { showRewardedVideo(RewardVideo::CROPBOOSTER); });
}

// ------------------------------------------------------------------ panel picture

void UiGamaManager::ChangeCurrentLevelTargetPanelSprites() {
  ov::Image* img = CurrentLevelTargetPanelImage.get();
  if (!img) return;
  std::string name = img->spriteName();
  // The next picture depends on the name of the sprite shown, so the three sprites must be named
  // "1", "2" and "3" for the cycle to go round. Another name leaves the picture unchanged.
  if (name == "1") SetSprite2();
  else if (name == "2") SetSprite3();
  else if (name == "3") SetSprite1();
}

void UiGamaManager::SetSprite1() {
  if (ov::Image* img = CurrentLevelTargetPanelImage.get()) img->sprite = CurrentLevelTargetPanelImageSprite1;
}
void UiGamaManager::SetSprite2() {
  if (ov::Image* img = CurrentLevelTargetPanelImage.get()) img->sprite = CurrentLevelTargetPanelImageSprite2;
}
void UiGamaManager::SetSprite3() {
  if (ov::Image* img = CurrentLevelTargetPanelImage.get()) img->sprite = CurrentLevelTargetPanelImageSprite3;
}

// Takes the reference by value because the routine goes on after its caller has returned; a C++
// reference parameter could refer to something gone by then.
ov::Routine UiGamaManager::AutoHideObject(ov::Ref<ov::GameObject> hideObject) {
  co_await ov::seconds(3);
  setShown(hideObject, false);
}

}  // namespace orchava
