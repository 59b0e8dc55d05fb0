#pragma once
// The instant upgrade of a running level: a tap on a locked station or place with its item code
// opens the popup over the floor with the next step's title, picture and cost (the cost row's,
// not multiplied) and pauses the level; its buy button charges the totals and stores the step
// in one unit (Wallet::purchase), applies it to the running floor at once (the scene's
// LiveUpgrades), shows the done part and closes the popup 0.6 s of game time later. An item not
// on offer answers with its lock toast (the shop's row).
//
// One frame for the five shops, on the level manager's object; the shops' differences are their
// rows (ShopProfile, UpgradeModel).
//
// Each opening is an offer of its own: a buy acts once per offer, and a purchase's timed close
// shuts only the offer it belongs to.
//
// At a level's end it also picks the step to suggest (chekctUpdateItem): among the offered items
// the affordable one with the lowest state, the earlier on a tie, else one drawn from the game's
// seeded random; the pick fills the popup's fields without opening it.
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "game/level/Seams.h"
#include "game/shell/SceneRoles.h"

namespace ov {
class Image;
class Text;
}  // namespace ov

namespace orchava {

class LevelManagerCore;
class VegTutorial;

class InstantUpgrade : public ov::Component, public InstantUnlockPanel, public shell::UpgradeSuggestion {
 public:
  static constexpr float kCloseAfterSeconds = 0.6f;

  // --- scene references ---
  ov::Ref<LevelManagerCore> manager;
  ov::Ref<ov::GameObject> instantUnlockPanel, instantInfo, instantDone;
  ov::Ref<ov::Text> instantUpdateItemName, instantReqCoins, instantReqGems;
  ov::Ref<ov::Image> instantUpdateImage;
  // The Veg tutorial, whose level helps hold the taps (null elsewhere).
  ov::Ref<VegTutorial> vegTutorial;
  // The machines' particle effects (Veg and Grain), on the layer "UI" while the popup is up.
  std::vector<ov::Ref<ov::GameObject>> ParticleObjs;

  // --- the offer in the popup ---
  std::string currentButtonId;
  int reqUpdateCoins = 0, reqUpdateGems = 0;
  int totalCoins = 0, totalGems = 0;

  // The tap on a locked station or place.
  void instantUnlock(const std::string& id);
  // Fills the info part for an item at a state (cost, current item, title, picture).
  void assaignInformation(const std::string& butonId, int state);
  // The buy button: true when the step was bought.
  bool instantUpdate();
  // The close button, the back key and the timed close.
  void closeInstantUpdate();
  void CloseInstantUnlockPanelInShopCanvas() { closeInstantUpdate(); }
  // A farm view's panel: closed with the bar, the level's pause left as it is.
  void CloseInstantUnlockPanelFromFarm(ov::GameObject* instantUnlockPanelFromFarm);
  // The offered list again from the shop's file.
  void fetchUpdteDetails();
  // Puts each particle object and its shown children on the named object layer.
  void HideOrShowMachineParticles(const std::string& layerName);
  // The popup shows an offer (its info or its done part).
  bool isOpen() const;

  // --- the level-end suggestion ---
  // Indexes into the offered list of the entries the wallet pays for, at the last suggestion.
  std::vector<int> readytoUpdateItems;
  void chekctUpdateItem() override;
  // Takes the codes the shop never suggests out of the offered list.
  void removeFullyUpdateItems();
  // Veg: the table plates as the current item before main level 3 answer with their toast
  // (true when it was shown); it buys nothing.
  bool updateItemGameOver();

  // --- InstantUnlockPanel: the level's end closes it ---
  void hideInstantUnlockPanel() override;

  // What spelled-apart copies call it.
  const std::string& currentButtonID() const { return currentButtonId; }

 private:
  bool gatesPass(const std::string& id);
  void lockToast(const std::string& id);
  // Opens the popup for an entry; false (and nothing left open) when preparing it failed.
  bool openOffer(const std::string& id, int state);
  bool updateItem();
  ov::Routine AutoCloseInstantDonePopup(int offer, float waitTime);
  int offer_ = 0;       // the serial of the offer shown (0: none yet)
  bool offerDone_ = false;
};

}  // namespace orchava
