/*
 * Sells one upgrade step in the middle of a running level. A tap passes the level and tutorial
 * gates in instantUnlock, openOffer fills and shows the popup and pauses the level, and
 * instantUpdate buys, applies the step and schedules the close. assaignInformation leaves the item
 * code and cost in fields that updateItem later charges, so it has to run for an item before that
 * item can be bought. The offered items live in the level manager's updateNames and updateState,
 * two lists matched by position that are read again after a purchase.
 */
#include "game/level/InstantUpgrade.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/render/Camera.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widgets.h"
#include "game/level/LevelManagerCore.h"
#include "game/level/ShopContext.h"
#include "game/level/veg/VegTutorial.h"
#include "game/persistence/ShopFile.h"
#include "game/persistence/Wallet.h"
#include "game/shell/AssetBundleManager.h"
#include "game/shell/GameEvents.h"
#include "game/shell/Services.h"
#include "game/upgrades/UpgradeModel.h"

namespace orchava {

using upgrades::ItemSpec;
using upgrades::StepKind;

namespace {

constexpr const char* kPlacement = "Instant_Kitchen_Upgrade";

void setText(ov::Text* t, const std::string& s) {
  if (t) t->text = s;
}

// The state at which an item has no step left: 3, or the preference item's own prefTop. A state
// below it still has something to sell; a state equal to it does not.
int topOf(const ItemSpec& item) { return item.kind == StepKind::Preference ? item.prefTop : 3; }

}  // namespace

bool InstantUpgrade::isOpen() const { return ov::shown(instantUnlockPanel.get()); }

// The loop does not stop at a match, so of several rows for one code the last gives the text.
void InstantUpgrade::lockToast(const std::string& id) {
  std::string text;
  if (LevelManagerCore* m = manager.get())
    for (const LockToast& t : m->profile().instantLockToasts)
      if (id == t.code) text = t.text;
  services::events().playToast(text);
}

// Besides answering, a passing call clears the lock help and its icon, so it belongs after the
// plain refusals in instantUnlock and runs once per tap. Without a tutorial or a manager nothing
// holds the tap.
bool InstantUpgrade::gatesPass(const std::string& id) {
  VegTutorial* t = vegTutorial.get();
  LevelManagerCore* m = manager.get();
  if (!t || !m) return true;
  if (t->isCurrentLevelHelpShowing()) {
    // The level-3 lesson points at the table: only that tap goes on, and it ends the lesson's hold.
    if (!t->isLevel3HelpShowing || id != "TPlacing" || t->Lock3UnlockHelp != "Lock3") return false;
    ov::Prefs::setInt("isLevel3HelpShowingCompleted", 1);
    // The help hold has to go here: resumeGameTime does not release it, so the clock would still
    // stand after the popup closes.
    m->release(LevelHold::help, "the level-3 table lesson");
  } else if (t->isDustbinHelpShowing) {
    return false;
  }
  t->Lock3UnlockHelp.clear();
  t->isLevel3HelpShowing = false;
  t->disabelIcon(3, "InstantUnlockDisable");
  return true;
}

void InstantUpgrade::instantUnlock(const std::string& id) {
  LevelManagerCore* m = manager.get();
  ShopFile* file = m ? m->shopFile() : nullptr;
  const upgrades::ShopUpgradeSpec* shop = m ? upgrades::shopSpec(m->shopNumber()) : nullptr;
  if (!file || !shop || m->isGameOver) return;
  // Shops with instantBeforeStart also sell while the level has not started; the others wait for
  // isGameStarted.
  if (!m->profile().instantBeforeStart && !m->isGameStarted) return;
  // Main level 2 is refused here and 3 goes on. This comes before gatesPass, so a refused tap
  // leaves the tutorial's state untouched.
  if (id == shop->lockedBelowLevel3 && file->mainLevel <= 2) {
    services::events().playToast("Unlocks at level 3");
    return;
  }
  if (!gatesPass(id)) return;
  // A preference item (the bouquet maker) has no row in the offered list: its level is its state.
  if (const ItemSpec* item = upgrades::itemSpec(*shop, id); item && item->kind == StepKind::Preference && item->inPanel) {
    if (file->mainLevel < 2) return lockToast(id);
    ConnectDBBase* c = file->shopConnection();
    // Without a connection the level counts as the top one, so no offer opens on an unknown state.
    int level = c ? upgrades::UpgradeModel(*shop, *c).stateOf(id) : topOf(*item);
    if (level < topOf(*item)) openOffer(id, level);
    return;
  }
  auto it = std::find(m->updateNames.begin(), m->updateNames.end(), id);
  if (it == m->updateNames.end()) return lockToast(id);
  // The position in updateNames also finds the state. An entry beyond the end of updateState
  // counts as state 0.
  std::size_t i = std::size_t(it - m->updateNames.begin());
  openOffer(id, i < m->updateState.size() ? m->updateState[i] : 0);
}

bool InstantUpgrade::openOffer(const std::string& id, int state) {
  LevelManagerCore* m = manager.get();
  ov::GameObject* popup = instantUnlockPanel.get();
  if (!m || !ov::alive(popup)) {
    ov::Debug::logError("The instant upgrade has no popup in this scene; nothing is offered");
    return false;
  }
  // The popup is filled before it is shown, and the level is paused after everything here has
  // succeeded. An exception on the way therefore only has the popup, the coin bar and the particle
  // layer to put back, with game time untouched.
  try {
    assaignInformation(id, state);
    HideOrShowMachineParticles("UI");
    services::panelStack().ShowPanel(popup);
    // Shown even where no panel stack lists it.
    ov::setShown(popup, true);
    services::sharedPanels().ShowCoinsAndDaimondsPanel();
    ov::setShown(instantInfo.get(), true);
    ov::setShown(instantDone.get(), false);
    if (VegTutorial* t = vegTutorial.get())
      if (ov::GameObject* hand = t->JuiceLockUnlockHelp.get())
        if (ov::shown(hand->parent())) ov::setShown(hand, false);
  } catch (const std::exception& e) {
    // Nothing is left open over a running level.
    ov::Debug::logError(std::string("The instant upgrade offer could not be prepared: ") + e.what());
    HideOrShowMachineParticles("UI2");
    services::panelStack().ClosePanel(popup);
    ov::setShown(popup, false);
    services::sharedPanels().HideCoinsAndDaimondsPanel();
    return false;
  }
  // The new serial disarms a timed close still waiting from an earlier offer. If offer 1 is bought
  // and closed by hand, and offer 2 opens within the 0.6 s, the routine compares 1 with 2 and
  // leaves the popup open.
  ++offer_;
  offerDone_ = false;
  m->pauseGameTime();
  return true;
}

void InstantUpgrade::assaignInformation(const std::string& butonId, int state) {
  LevelManagerCore* m = manager.get();
  ShopFile* file = m ? m->shopFile() : nullptr;
  ConnectDBBase* c = file ? file->shopConnection() : nullptr;
  const upgrades::ShopUpgradeSpec* shop = m ? upgrades::shopSpec(m->shopNumber()) : nullptr;
  if (!c || !shop) return;
  upgrades::UpgradeModel model(*shop, *c);
  const ItemSpec* item = upgrades::itemSpec(*shop, butonId);
  upgrades::StepCost cost;
  // A preference item takes its cost from its own panel arrays, with the state as index clamped to
  // 0..3. Other items, and codes the shop does not know, ask the model.
  if (item && item->kind == StepKind::Preference) {
    std::size_t i = std::size_t(std::clamp(state, 0, 3));
    cost = {item->panelCoins[i], item->panelGems[i], 0};
  } else {
    cost = model.levelStepCost(butonId, state);
  }
  reqUpdateCoins = cost.coins;
  reqUpdateGems = cost.gems;
  setText(instantReqCoins.get(), std::to_string(reqUpdateCoins));
  setText(instantReqGems.get(), std::to_string(reqUpdateGems));
  currentButtonId = butonId;
  // With no next step to show, the title and picture stay as they were; the cost and the item code
  // are already written above.
  if (!item || state >= topOf(*item)) return;
  // A level's titles are plain texts; the bouquet maker writes none.
  if (*item->titleInLevel()) setText(instantUpdateItemName.get(), item->titleInLevel());
  // A Veg machine not yet working is sold to its second step: its picture is that step's.
  int shown = item->kind == StepKind::Machine && state == 0 && model.machineStatus(item->row) == 0 ? 1 : state;
  // For a machine at state 0 with status 0 this asks for pictureAt(1), otherwise for the picture
  // of the state itself. Without a bundle manager the sprite is cleared, so the previous item's
  // picture does not stay beside the new cost.
  if (ov::Image* img = instantUpdateImage.get())
    if (*item->picture) img->sprite = AssetBundleManager::bundleManagerInstance
                                          ? AssetBundleManager::bundleManagerInstance->shopSprite(item->pictureAt(shown))
                                          : nullptr;
}

// Charges the cost that assaignInformation left in the fields and stores the step. It answers true
// once the purchase has gone through; every refusal returns false, which leaves the offer open in
// instantUpdate.
bool InstantUpgrade::updateItem() {
  LevelManagerCore* m = manager.get();
  ShopFile* file = m ? m->shopFile() : nullptr;
  ConnectDBBase* c = file ? file->shopConnection() : nullptr;
  const upgrades::ShopUpgradeSpec* shop = m ? upgrades::shopSpec(m->shopNumber()) : nullptr;
  if (!c || !shop) return false;
  totalCoins = Wallet::total(Currency::Coins);
  totalGems = Wallet::total(Currency::Gems);
  // The gems come first here, while the price given to purchase below has the coins first. Both
  // are ints, so a swap would compile unnoticed.
  if (!upgrades::fundsOrPopup(reqUpdateGems, reqUpdateCoins)) return false;
  const std::string code = currentButtonId;
  const ItemSpec* item = upgrades::itemSpec(*shop, code);
  if (!item) {
    ov::Debug::logWarning(ov::cat("No upgrade step for ", code, " in this level; nothing is bought"));
    return false;
  }
  upgrades::UpgradeModel model(*shop, *c);
  int reported = 0;
  bool stale = false;
  // The state is read again inside the purchase, because the popup may show an older one. An item
  // already at its top refuses with `stale` set, which tells this case apart from a step that
  // could not be stored.
  Bought bought = Wallet(nullptr).purchase({reqUpdateCoins, reqUpdateGems}, c, [&](PurchaseWrites& w) {
    if (model.stateOf(code) >= topOf(*item)) {
      stale = true;
      return false;
    }
    return model.applyLevelStep(code, w, reported);
  });
  if (bought != Bought::Yes) {
    // A stale offer gets no message; the other refusals are reported as too little money or as a
    // failed save.
    if (bought == Bought::CannotPay) services::sharedPanels().ShowInsufficientGemsErrorPanel();
    else if (!stale) services::events().ShowToast("The upgrade could not be saved, nothing was charged. Please try again.");
    return false;
  }
  // The bouquet maker reports the level it reached.
  if (item->kind == StepKind::Preference) reported = model.stateOf(code);
  totalCoins = Wallet::total(Currency::Coins);
  totalGems = Wallet::total(Currency::Gems);
  m->assaignCoinsAndGems();
  services::sharedPanels().UpdateCoinsDiamonds();
  upgrades::logSpendEvents(*shop, kPlacement, code, reported, reqUpdateCoins, reqUpdateGems, file->currentPlayingLevel);
  return true;
}

bool InstantUpgrade::instantUpdate() {
  LevelManagerCore* m = manager.get();
  // A press acts once per offer: a second one finds it done.
  if (!m || !isOpen() || offerDone_) return false;
  if (!updateItem()) return false;
  offerDone_ = true;
  const std::string code = currentButtonId;
  // The clock has to run again before the timed close starts: that wait is in game time and would
  // not end while timeScale is 0.
  m->resumeGameTime();
  ov::setShown(instantInfo.get(), false);
  ov::setShown(instantDone.get(), true);
  use(m->seams().liveUpgrades).applyLive(code);
  // Reads the offered list again, so the next tap on this item finds its new state and not the one
  // just sold.
  fetchUpdteDetails();
  if (const upgrades::ShopUpgradeSpec* shop = upgrades::shopSpec(m->shopNumber()))
    if (GameEvents* e = services::live<GameEvents>()) e->analyticsCustomeEvent(shop->instantEvent, "ShopName", code);
  startRoutine(AutoCloseInstantDonePopup(offer_, kCloseAfterSeconds));
  return true;
}

ov::Routine InstantUpgrade::AutoCloseInstantDonePopup(int offer, float waitTime) {
  co_await ov::seconds(waitTime);
  // Only the offer this close belongs to: one opened meanwhile stays.
  if (offer == offer_ && isOpen()) closeInstantUpdate();
}

// After a purchase the clock is already running and this resumes it a second time; when the popup
// is closed without buying, this call is the one that ends the pause.
void InstantUpgrade::closeInstantUpdate() {
  if (LevelManagerCore* m = manager.get()) m->resumeGameTime();
  HideOrShowMachineParticles("UI2");
  services::panelStack().ClosePanel(instantUnlockPanel.get());
  ov::setShown(instantUnlockPanel.get(), false);
  services::sharedPanels().HideCoinsAndDaimondsPanel();
}

void InstantUpgrade::CloseInstantUnlockPanelFromFarm(ov::GameObject* instantUnlockPanelFromFarm) {
  services::panelStack().ClosePanel(instantUnlockPanelFromFarm);
  services::sharedPanels().HideCoinsAndDaimondsPanel();
}

// Unlike closeInstantUpdate, this leaves game time and the coin bar as they are.
void InstantUpgrade::hideInstantUnlockPanel() {
  if (!isOpen()) return;
  HideOrShowMachineParticles("UI2");
  services::panelStack().ClosePanel(instantUnlockPanel.get());
  ov::setShown(instantUnlockPanel.get(), false);
}

void InstantUpgrade::fetchUpdteDetails() {
  LevelManagerCore* m = manager.get();
  ShopFile* file = m ? m->shopFile() : nullptr;
  if (!file) return;
  // The old entries go before the read, so a failed read cannot leave outdated states on offer. An
  // item missing from the list then answers with its lock toast.
  m->updateNames.clear();
  m->updateState.clear();
  readytoUpdateItems.clear();
  try {
    file->fetchShopUpdateDetails();
  } catch (const std::exception& e) {
    ov::Debug::logError(std::string("The offered upgrades could not be read again: ") + e.what());
  }
}

void InstantUpgrade::HideOrShowMachineParticles(const std::string& layerName) {
  int layer = ov::Layers::nameToLayer(layerName);
  // A negative index means the layer name is unknown; the objects then keep their layer. Below,
  // the direct children that are active move along, while inactive or deeper ones stay where they
  // are.
  if (layer < 0) return;
  for (const ov::Ref<ov::GameObject>& p : ParticleObjs) {
    ov::GameObject* go = p.get();
    if (!go) continue;
    go->layer = layer;
    for (const auto& child : go->children())
      if (child && child->activeSelf()) child->layer = layer;
  }
}

void InstantUpgrade::removeFullyUpdateItems() {
  LevelManagerCore* m = manager.get();
  const upgrades::ShopUpgradeSpec* shop = m ? upgrades::shopSpec(m->shopNumber()) : nullptr;
  if (!shop) return;
  for (const char* code : shop->neverSuggested) {
    auto it = std::find(m->updateNames.begin(), m->updateNames.end(), code);
    if (it == m->updateNames.end()) continue;
    // The index is taken before the erase invalidates the iterator. Both lists lose the same
    // position, since otherwise every later name would read its neighbour's state.
    std::size_t i = std::size_t(it - m->updateNames.begin());
    m->updateNames.erase(it);
    if (i < m->updateState.size()) m->updateState.erase(m->updateState.begin() + long(i));
  }
}

void InstantUpgrade::chekctUpdateItem() {
  LevelManagerCore* m = manager.get();
  ShopFile* file = m ? m->shopFile() : nullptr;
  ConnectDBBase* c = file ? file->shopConnection() : nullptr;
  const upgrades::ShopUpgradeSpec* shop = m ? upgrades::shopSpec(m->shopNumber()) : nullptr;
  if (!c || !shop) return;
  // The order matters: the list is read, then thinned, and only then walked, so that names,
  // candidates and readytoUpdateItems share the same positions. The stored positions hold until
  // the list next changes.
  fetchUpdteDetails();
  removeFullyUpdateItems();
  std::vector<std::string>& names = m->updateNames;
  if (names.empty()) return;
  totalCoins = Wallet::total(Currency::Coins);
  totalGems = Wallet::total(Currency::Gems);
  upgrades::UpgradeModel model(*shop, *c);
  std::vector<upgrades::Candidate> candidates;
  for (std::size_t i = 0; i < names.size(); ++i) {
    int state = i < m->updateState.size() ? m->updateState[i] : 0;
    upgrades::StepCost cost = model.FetchUpgradingItemRequiredCoinsGemsAndPrice(names[i], state);
    candidates.push_back({state, cost});
    // Both currencies must suffice: with 300 coins and 2 gems, a step costing 250 coins and 3 gems
    // is not listed.
    if (cost.coins <= totalCoins && cost.gems <= totalGems) readytoUpdateItems.push_back(int(i));
  }
  int pick = upgrades::recommendedPosition(candidates, totalCoins, totalGems, ov::Random::gen());
  // A negative position means there is nothing to suggest, and the popup's fields keep their
  // earlier values.
  if (pick < 0) return;
  assaignInformation(names[std::size_t(pick)], candidates[std::size_t(pick)].state);
}

bool InstantUpgrade::updateItemGameOver() {
  LevelManagerCore* m = manager.get();
  ShopFile* file = m ? m->shopFile() : nullptr;
  const upgrades::ShopUpgradeSpec* shop = m ? upgrades::shopSpec(m->shopNumber()) : nullptr;
  // An empty code marks a shop without such an item. Without this test it would equal a
  // currentButtonId that is still empty and show the toast.
  if (!file || !shop || !*shop->lockedBelowLevel3) return false;
  if (currentButtonId != shop->lockedBelowLevel3 || file->mainLevel > 2) return false;
  services::events().ShowToast("Updrade available from level 3");
  return true;
}

}  // namespace orchava
