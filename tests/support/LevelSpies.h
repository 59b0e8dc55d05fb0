#pragma once
// Test spies for a shop scene's roles: each is bound in the scene's context in place of the real
// part. The level host's spy answers through the real host unless a test sets its hook.
#include <functional>
#include <string>

#include "game/level/LevelManagerCore.h"
#include "game/level/ShopContext.h"

namespace spies {

// Every override follows one pattern: if the hook of the same name is set, it alone is called,
// otherwise the call goes to the real host. A hook therefore suppresses the real effect; a test
// that wants both has to call the real host from inside its hook.
struct LevelHostSpy final : orchava::LevelHost {
  // The host that held the slot before, filled in by spyOn. It is borrowed, not owned, and must
  // outlive the calls that fall through to it.
  orchava::LevelHost* real = nullptr;
  // An unset std::function tests false, which is what selects the real host, so a new Hooks starts
  // as a pure pass-through. Each signature matches its override; a role method added to the host
  // needs both a hook here and an override below.
  struct Hooks {
    std::function<void()> hideCoinsAndDaimondsPanel;
    std::function<void()> updateCoinsDiamonds;
    std::function<bool()> isPausePanelShown;
    std::function<void()> showPausePanel;
    std::function<void()> closePausePanel;
    std::function<void(ov::GameObject*)> showPanel;
    std::function<void(ov::GameObject*)> closePanel;
    std::function<void()> showSceneLoadingPanel;
    std::function<bool()> isGameOverPanelShown;
    std::function<void()> closeGameOverPanel;
    std::function<void()> showKitchenUpgradePanel;
    std::function<bool()> isLevelChallengePanelShown;
    std::function<void()> closeLevelChallenge;
    std::function<void(int,bool,bool)> checkLastFewCustomersOrTimeHelp;
    std::function<void()> requestInterstitial;
    std::function<void()> showHomeButtonInterstitial;
    std::function<void()> playBGM;
    std::function<void()> passSounds;
    std::function<void()> unpassSounds;
    std::function<void()> pauseGameSounds;
    std::function<void()> unPauseGameSounds;
    std::function<void()> playAlertBell;
    std::function<void()> buttonClick;
    std::function<void(int,const std::string&)> levelStartEvent;
    std::function<void(int,const std::string&)> levelRetryEvent;
    std::function<void(const std::string&)> playToast;
    std::function<void()> setReturningToHomeScene;
  } when;

  // The hook is looked up at each call, so a test may set, change or clear it halfway through a
  // level. Clearing it with nullptr brings the real behaviour back.
  void hideCoinsAndDaimondsPanel() override { when.hideCoinsAndDaimondsPanel ? when.hideCoinsAndDaimondsPanel() : orchava::use(real).hideCoinsAndDaimondsPanel(); }
  void updateCoinsDiamonds() override { when.updateCoinsDiamonds ? when.updateCoinsDiamonds() : orchava::use(real).updateCoinsDiamonds(); }
  // With a hook set, the caller sees the hook's answer even when the real panel's state differs.
  // Hooking only this query leaves showPausePanel and closePausePanel acting on the real panel.
  bool isPausePanelShown() override { return when.isPausePanelShown ? when.isPausePanelShown() : orchava::use(real).isPausePanelShown(); }
  void showPausePanel() override { when.showPausePanel ? when.showPausePanel() : orchava::use(real).showPausePanel(); }
  void closePausePanel() override { when.closePausePanel ? when.closePausePanel() : orchava::use(real).closePausePanel(); }
  void showPanel(ov::GameObject* p) override { when.showPanel ? when.showPanel(p) : orchava::use(real).showPanel(p); }
  void closePanel(ov::GameObject* p) override { when.closePanel ? when.closePanel(p) : orchava::use(real).closePanel(p); }
  void showSceneLoadingPanel() override { when.showSceneLoadingPanel ? when.showSceneLoadingPanel() : orchava::use(real).showSceneLoadingPanel(); }
  bool isGameOverPanelShown() override { return when.isGameOverPanelShown ? when.isGameOverPanelShown() : orchava::use(real).isGameOverPanelShown(); }
  void closeGameOverPanel() override { when.closeGameOverPanel ? when.closeGameOverPanel() : orchava::use(real).closeGameOverPanel(); }
  void showKitchenUpgradePanel() override { when.showKitchenUpgradePanel ? when.showKitchenUpgradePanel() : orchava::use(real).showKitchenUpgradePanel(); }
  bool isLevelChallengePanelShown() override { return when.isLevelChallengePanelShown ? when.isLevelChallengePanelShown() : orchava::use(real).isLevelChallengePanelShown(); }
  void closeLevelChallenge() override { when.closeLevelChallenge ? when.closeLevelChallenge() : orchava::use(real).closeLevelChallenge(); }
  // The arguments reach the hook in the role's own order: the count, then isTimer, then
  // showStatus. The two bools are easy to swap in a lambda without the compiler noticing.
  void checkLastFewCustomersOrTimeHelp(int count, bool isTimer, bool showStatus) override { when.checkLastFewCustomersOrTimeHelp ? when.checkLastFewCustomersOrTimeHelp(count, isTimer, showStatus) : orchava::use(real).checkLastFewCustomersOrTimeHelp(count, isTimer, showStatus); }
  void requestInterstitial() override { when.requestInterstitial ? when.requestInterstitial() : orchava::use(real).requestInterstitial(); }
  void showHomeButtonInterstitial() override { when.showHomeButtonInterstitial ? when.showHomeButtonInterstitial() : orchava::use(real).showHomeButtonInterstitial(); }
  void playBGM() override { when.playBGM ? when.playBGM() : orchava::use(real).playBGM(); }
  void passSounds() override { when.passSounds ? when.passSounds() : orchava::use(real).passSounds(); }
  void unpassSounds() override { when.unpassSounds ? when.unpassSounds() : orchava::use(real).unpassSounds(); }
  void pauseGameSounds() override { when.pauseGameSounds ? when.pauseGameSounds() : orchava::use(real).pauseGameSounds(); }
  void unPauseGameSounds() override { when.unPauseGameSounds ? when.unPauseGameSounds() : orchava::use(real).unPauseGameSounds(); }
  void playAlertBell() override { when.playAlertBell ? when.playAlertBell() : orchava::use(real).playAlertBell(); }
  void buttonClick() override { when.buttonClick ? when.buttonClick() : orchava::use(real).buttonClick(); }
  void levelStartEvent(int level, const std::string& shop) override { when.levelStartEvent ? when.levelStartEvent(level, shop) : orchava::use(real).levelStartEvent(level, shop); }
  void levelRetryEvent(int level, const std::string& shop) override { when.levelRetryEvent ? when.levelRetryEvent(level, shop) : orchava::use(real).levelRetryEvent(level, shop); }
  void playToast(const std::string& term) override { when.playToast ? when.playToast(term) : orchava::use(real).playToast(term); }
  void setReturningToHomeScene() override { when.setReturningToHomeScene ? when.setReturningToHomeScene() : orchava::use(real).setReturningToHomeScene(); }
};


// One-call roles answered by a test's function.
struct GameOverSpy final : orchava::GameOverCheck {
  // There is no real part to fall back on here. Calling an empty std::function throws
  // std::bad_function_call, so f must be set before the level can reach the check.
  std::function<void()> f;
  void checkGameOver() override { f(); }
};
struct CustomerFlowSpy final : orchava::CustomerFlow {
  // Required before the first call, as for GameOverSpy. The function runs instead of the real
  // flow, so no customer is created unless f does it.
  std::function<void()> f;
  void startCreatingCustomer() override { f(); }
};

struct StorePanelSpy final : orchava::StorePanel {
  std::function<void()> f;
  void showStoreBoosterTab() override { f(); }
};
struct LevelOpeningsSpy final : orchava::LevelOpenings {
  // Receives the level number as the caller passed it, so a test can record which level was
  // reported complete.
  std::function<void(int)> f;
  void levelCompleted(int level) override { f(level); }
};
struct LevelChallengeSpy final : orchava::LevelChallenge {
  std::function<bool()> f;  // the quit warning
  bool CheckLevelChallenge() override { return f(); }
  // Deliberately does nothing: a test using this spy controls the quit warning alone, and the
  // continue status goes unrecorded.
  void CheckContinueGameChallengeStatus(int, bool) override {}
};
struct FreeShopOfferSpy final : orchava::FreeShopOffer {
  // With the default of true the game is told that no shop is left to unlock; a test of the offer
  // itself sets it to false.
  bool allUnlocked = true;
  // Counts the calls and shows nothing, so a test can tell one offer from two.
  int offers = 0;
  bool IsAllShopsUnlocked() override { return allUnlocked; }
  void ShowNextFreelyUnlockingShop() override { ++offers; }
};



// The stations' host replaced by a spy over the real one; a hook the test sets answers instead.
struct StationHostSpy final : orchava::StationHost {
  // The previous stations' host, borrowed as in LevelHostSpy. Only prices and toasts can be
  // hooked; score, item status and station helps always go to it.
  orchava::StationHost* real = nullptr;
  struct Hooks {
    std::function<int(const std::string&)> returnPrice;
    std::function<void(const std::string&)> playToast;
  } when;
  void decreaseScore(int amount) override { orchava::use(real).decreaseScore(amount); }
  int returnPrice(const std::string& code) override {
    // A hook replaces the price for every code, not just the one a test cares about; it has to
    // pass the other codes to the real host itself if they should keep their prices.
    return when.returnPrice ? when.returnPrice(code) : orchava::use(real).returnPrice(code);
  }
  int itemStatus(const std::string& code) override { return orchava::use(real).itemStatus(code); }
  void hideStationHelps() override { orchava::use(real).hideStationHelps(); }
  void playToast(const std::string& msg) override {
    if (when.playToast) when.playToast(msg);
    else orchava::use(real).playToast(msg);
  }
};


struct StationHintsSpy final : orchava::StationHints {
  // Must be set before the indicator is asked for, since an empty function throws. The idle hint
  // and the machine's busy flag are swallowed, so they need no setup.
  std::function<void()> f;  // the go-to-farm indicator
  void resetIdleTapHint() override {}
  void showJumpToFarmHelp() override { f(); }
  void setJuiceMachineBusy(bool) override {}
};
struct AchievementsSpy final : orchava::Achievements {
  // Gets every achievement code the level reports, so a test interested in one code has to filter
  // inside f.
  std::function<void(const std::string&)> f;
  void checkAchievement(const std::string& code) override { f(code); }
};
struct MoveStyleSpy final : orchava::MoveStyle {
  // Answers the same for every move until the test changes it, which keeps the path style
  // independent of any stored setting.
  bool straight = true;
  bool isUsingStraightMove() override { return straight; }
};

// The shop's tutorial and farm as the view switch asks them, replaced by spies over the real
// ones; a hook the test sets answers instead.
struct ShopTutorialSpy final : orchava::ShopTutorial {
  // Set by spyOn to the tutorial bound before. All methods but the two with hooks go straight to
  // it, so the real tutorial still keeps its own state.
  orchava::ShopTutorial* real = nullptr;
  struct Hooks {
    std::function<void(int)> EnterToFirstTimeinFarm;
    std::function<void(const std::string&)> setFarmHelpText;
  } when;
  orchava::ShopTutorial& r() { return orchava::use(real); }
  bool isTutorialHelpShowing() override { return r().isTutorialHelpShowing(); }
  void disableEnterFarmHelp() override { r().disableEnterFarmHelp(); }
  void disableEnterShopHelp() override { r().disableEnterShopHelp(); }
  ov::GameObject* enterToFarmHelpPanel() override { return r().enterToFarmHelpPanel(); }
  ov::GameObject* enterToShopHelpPanel() override { return r().enterToShopHelpPanel(); }
  // A hook here takes the place of the real first visit to the farm, so whatever the real tutorial
  // would start does not happen. The level number is passed on unchanged either way.
  void EnterToFirstTimeinFarm(int level) override {
    if (when.EnterToFirstTimeinFarm) when.EnterToFirstTimeinFarm(level);
    else r().EnterToFirstTimeinFarm(level);
  }
  void SwipeHelpCompleted(int level) override { r().SwipeHelpCompleted(level); }
  void help1Completed() override { r().help1Completed(); }
  void setFarmHelpText(const std::string& text) override {
    if (when.setFarmHelpText) when.setFarmHelpText(text);
    else r().setFarmHelpText(text);
  }
  void hideSecondHelpIcon() override { r().hideSecondHelpIcon(); }
};

struct FarmViewSpy final : orchava::FarmView {
  orchava::FarmView* real = nullptr;
  struct Hooks {
    std::function<bool()> farmExists;
    std::function<void()> showFarmFieldNextTask;
  } when;
  orchava::FarmView& r() { return orchava::use(real); }
  // Hooking this lets a test claim that a farm exists or not, but the other calls still go to the
  // real farm view, which is not told of the claim.
  bool farmExists() override { return when.farmExists ? when.farmExists() : r().farmExists(); }
  bool isCropReady() override { return r().isCropReady(); }
  void showFarmFieldNextTask() override {
    if (when.showFarmFieldNextTask) when.showFarmFieldNextTask();
    else r().showFarmFieldNextTask();
  }
  void hidePlotPopup() override { r().hidePlotPopup(); }
  void deactivateCurrentPopUp() override { r().deactivateCurrentPopUp(); }
  bool showLockedLandHand() override { return r().showLockedLandHand(); }
  void startUnlockLandPopup() override { r().startUnlockLandPopup(); }
  void hideCollectText() override { r().hideCollectText(); }
  bool cancelTimedPopup() override { return r().cancelTimedPopup(); }
  void closePausingPopup() override { r().closePausingPopup(); }
};

// A spy over a role of a component's scene (kept when already there), owned by the context.
template <class Spy, class Role>
typename Spy::Hooks& spyOn(const ov::Component* inScene, Role* orchava::ShopSeams::*role) {
  // Used without a null check, so the component must belong to a scene that already has its
  // context.
  orchava::ShopContext* ctx = orchava::ShopContext::of(inScene);
  // A second call for the same role finds the spy already in the slot and returns the same hooks,
  // so hooks set earlier stay in force. Without this, each call would stack a new spy with empty
  // hooks on top of the last. An empty slot makes the cast give null and goes on to create one.
  if (auto* spy = dynamic_cast<Spy*>(ctx->seams.*role)) return spy->when;
  auto* spy = ctx->own<Spy>();
  // The old occupant has to be saved before the slot is overwritten. The other way round, real
  // would point at the spy itself and a call without a hook would recurse without end.
  spy->real = ctx->seams.*role;
  ctx->seams.*role = spy;
  // The reference points into the spy, which the context owns, so it must not be used after the
  // scene's context is gone.
  return spy->when;
}

// Binds a role of a component's scene to a spy, owned by the scene's context.
template <class Spy, class Role>
Spy& bindIn(const ov::Component* inScene, Role* orchava::ShopSeams::*role) {
  // Unlike spyOn, this neither keeps the previous part nor reuses a spy: each call makes a fresh
  // one, and the slot no longer leads to the one before. Settings made on an earlier spy do not
  // carry over.
  orchava::ShopContext* ctx = orchava::ShopContext::of(inScene);
  auto* spy = ctx->own<Spy>();
  // The slot is live from here on, so the caller should set the spy's function straight away,
  // before any frame runs that might call the role.
  ctx->seams.*role = spy;
  return *spy;
}

// The level's host and the stations' host with spies over the real ones.
inline LevelHostSpy::Hooks& hostOf(const ov::Component* inScene) {
  // Safe to call repeatedly in one test, for example hostOf(m).playToast = ... and later
  // hostOf(m).buttonClick = ...; both hooks end up on the same spy.
  return spyOn<LevelHostSpy>(inScene, &orchava::ShopSeams::host);
}
inline StationHostSpy::Hooks& stationHostOf(const ov::Component* inScene) {
  return spyOn<StationHostSpy>(inScene, &orchava::ShopSeams::stations);
}
// The shop's own station parts as its floor bound them (a test may put recorders in a part's place).
template <class Parts>
Parts* partsOf(const ov::Component* inScene) {
  orchava::ShopContext* ctx = orchava::ShopContext::of(inScene);
  // Gives null both when the scene has no context and when the bound parts are of another type,
  // such as asking for one shop's parts in another shop's scene.
  return ctx ? dynamic_cast<Parts*>(ctx->seams.parts) : nullptr;
}
inline void onCheckGameOver(const ov::Component* inScene, std::function<void()> f) {
  // Every call binds a new spy, so the last function given is the one that answers. The real
  // game-over check no longer runs through this role.
  bindIn<GameOverSpy>(inScene, &orchava::ShopSeams::gameOver).f = std::move(f);
}

}  // namespace spies
