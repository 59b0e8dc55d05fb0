#pragma once
// What a level's end asks of neighbours built elsewhere (the level challenge, the free shop
// offer, the later shops' unlock schedules, the upgrade suggestion, the item in hand and the
// view switch). The shop scene's builder fills the hooks it can; an empty hook does nothing, and
// an answering hook gives the answer noted beside it.
#include <functional>
#include <utility>

namespace orchava {

struct LevelEndLinks {
  // --- the Veg level challenge ---
  // Its panel is on screen (empty: false).
  std::function<bool()> isLevelChallengePanelShown;
  // `Offers::CheckLevelChallenge`: true when it opened the running challenge's quit warning
  // (empty: false).
  std::function<bool()> CheckLevelChallenge;
  // Closes the challenge panel and its popups.
  std::function<void()> closeLevelChallengePanel;
  // `Offers::CheckContinueGameChallengeStatus(level, clearedForTheFirstTime)`.
  std::function<void(int level, bool firstClear)> CheckContinueGameChallengeStatus;

  // --- the free shop after the first clear of level 40 ---
  std::function<bool()> IsAllShopsUnlocked;  // empty: true
  std::function<void()> ShowNextFreelyUnlockingShop;

  // --- the shop's unlock schedule: the openings of a level cleared for the first time ---
  std::function<void(int level)> levelCompleted;

  // --- the shop scene ---
  std::function<void()> destroyHandObject;  // the item picture held in hand
  std::function<void()> chekctUpdateItem;   // the upgrade suggestion on the game-over panel
  std::function<void()> hideInstantUnlockPanel;
  std::function<void()> hideCakeSelectPopup;  // Fruit: the cake oven's choice popup
  std::function<void()> jumpToShop;           // the view switch to the shop floor
};

// Calls a hook when it is set.
template <class F, class... A>
void callLink(const F& hook, A&&... args) {
  if (hook) hook(std::forward<A>(args)...);
}

// Asks an answering hook, or gives the answer of an empty one.
template <class R, class... P, class... A>
R askLink(const std::function<R(P...)>& hook, R whenEmpty, A&&... args) {
  return hook ? hook(std::forward<A>(args)...) : whenEmpty;
}

}  // namespace orchava
