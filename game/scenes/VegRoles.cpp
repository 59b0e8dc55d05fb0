/*
 * Adapts the Veg shop's floor, farm and tutorial objects to the role interfaces that the level,
 * view switch, swipe, customers and opening load call. The adapters hold ov::Ref handles and
 * mostly forward; where a handle they test is null, the call does nothing or answers false, 0 or
 * an empty list. Some collaborators are instead looked up at call time, through the context's
 * seams or the shared VegParts, so these must be filled in before the calls that need them.
 * Customers' price and look queries travel from VegShopItems through the stations seam to a
 * StationHost, the role VegStationHost fills with the price table and the database's item states.
 */
#include "game/scenes/VegRoles.h"

#include <algorithm>

#include "engine/ui/Text.h"
#include "game/farm/FarmShared.h"
#include "game/farm/FarmingLand.h"
#include "game/farm/FieldPlacing.h"
#include "game/farm/SeedsGrowing.h"
#include "game/farm/VegFarmManager.h"
#include "game/home/veg/UnlockTable.h"
#include "game/level/ShopContext.h"
#include "game/level/ViewSwitch.h"
#include "game/shell/Services.h"
#include "game/stations/veg/MachineController.h"
#include "game/level/veg/Gamemanager.h"
#include "game/level/veg/VegParts.h"
#include "game/persistence/DatabaseManagement.h"
#include "game/customers/ShopItems.h"
#include "game/stations/ServableItem.h"
#include "game/stations/veg/FarmSpriteController.h"
#include "game/stations/veg/ProductPlacing.h"
#include "game/upgrades/UpgradeModel.h"

namespace orchava::scenes {

VegParts* bindVegParts(const ov::GameObject* inScene) {
  ShopContext* ctx = ShopContext::of(inScene);
  if (!ctx) return nullptr;
  // Later calls leave here with the object stored by the first one, so all builders fill in the
  // same VegParts. If the seam is empty or holds another type, the cast gives null and a new
  // VegParts, owned by the context, takes the slot.
  if (auto* bound = dynamic_cast<VegParts*>(ctx->seams.parts)) return bound;
  auto* parts = ctx->own<VegParts>();
  // Taken only once, at the first bind, so the context's manager must be set by then. The cast
  // leaves null when that manager is not a Gamemanager.
  parts->manager = dynamic_cast<Gamemanager*>(ctx->manager.get());
  ctx->seams.parts = parts;
  return parts;
}

VegStationHost::VegStationHost(Gamemanager* manager) : manager_(manager) {}

void VegStationHost::decreaseScore(int amount) {
  Gamemanager* m = manager_.get();
  if (!m) return;
  m->loseCoins(amount);
}

// The price table is assigned after construction; until then every price reads as 0.
int VegStationHost::returnPrice(const std::string& code) { return priceTable ? priceTable->returnPrice(code) : 0; }

// Names and states are parallel lists: the position of the code in allItemsNames picks the entry
// in allItemsStatus. The answer is 0 with no manager or database, for an unknown code, and where
// the states list is shorter: a code at index 3 with only three states gives 0.
int VegStationHost::itemStatus(const std::string& code) {
  Gamemanager* m = manager_.get();
  const DatabaseManagement* db = m ? m->db.get() : nullptr;
  if (!db) return 0;
  auto it = std::find(db->allItemsNames.begin(), db->allItemsNames.end(), code);
  auto i = std::size_t(it - db->allItemsNames.begin());
  return it != db->allItemsNames.end() && i < db->allItemsStatus.size() ? db->allItemsStatus[i] : 0;
}

void VegStationHost::playToast(const std::string& msg) {
  // toastDue decides, from the manager and the text, whether this message is played now; a refused
  // message is dropped, not queued.
  if (!toastDue(manager_.get(), msg)) return;
  services::events().playToast(msg);
}

void VegStationHost::hideStationHelps() {
  if (MachineController* mc = vegParts(manager_.get()).machines.get()) ov::setShown(mc->JuiceMakeHelp, false);
}

VegShopItems::VegShopItems(ShopContext* context) : context_(context) {}

// Resolved on each call, so a stations host put in the seam after this object was built is still
// found.
StationHost& VegShopItems::stations() const { return use(context_ ? context_->seams.stations : nullptr); }

WishPicture VegShopItems::wishPicture(const std::string& code) {
  const ShopContext* context = context_.get();
  // The scene's own sprite wins; the "vegshop" package is asked only when the context's lookup has
  // none.
  auto byName = [context](const std::string& name) {
    ov::SpriteRef s = FarmSpriteController::sprite(context, name);
    return s ? s : packageSprite("vegshop", name);
  };
  // For these items the code itself is the picture name, with no look number.
  for (const char* c : {"Tomato", "Carrot", "Brinjal", "Corn", "Potato", "Cucumber", "Cola"})
    if (code == c) return {byName(code), code, true};
  // The made items show their current look: the picture's prefix and the look number.
  struct Made { const char* code; const char* prefix; };
  static constexpr Made kMade[] = {{"TJuice", "TJ"}, {"CaJuice", "CaJ"}, {"CuJuice", "CuJ"},
                                   {"FFries", "FF"}, {"PopCorn", "Pop"}, {"CBowl", "CB"}};
  // The look number is the item's state: "TJuice" with state 2 asks for the picture "TJ2", and an
  // item without a recorded state asks for "TJ0".
  for (const Made& m : kMade)
    if (code == m.code) return {byName(m.prefix + std::to_string(stations().itemStatus(code))), code, true};
  // A code in neither list comes back with no picture and a false flag, so callers can tell it
  // from a known item.
  return {nullptr, code, false};
}

int VegShopItems::itemPrice(const std::string& code, const ov::GameObject*) { return stations().returnPrice(code); }

void VegShopItems::releaseItem(ov::GameObject* item, const std::string& code) {
  // The place to free is read from the item's own ServableItem, so the item must still exist when
  // this is called. An item without that component frees nothing.
  auto* place = item ? item->getComponent<ServableItem>() : nullptr;
  ProductPlacing* hub = vegParts(context_.get()).hub.get();
  if (hub && place) hub->givenProductToCustomer(item, place->productPlaceId, code);
}

VegFarmSide::VegFarmSide(FieldPlacing* placing, VegFarmManager* side) : placing_(placing), side_(side) {}

void VegFarmSide::saveFarm() {
  if (placing_) placing_->saveDatatoDataBase();
}
void VegFarmSide::pauseFarmTime() {
  if (placing_) placing_->pauseLandTime();
}
void VegFarmSide::resumeFarmTime() {
  if (placing_) placing_->resumeLandTime();
}
// Only the plot manager counts here; the popups' handle may be null while the farm exists.
bool VegFarmSide::farmExists() { return bool(placing_); }
bool VegFarmSide::isCropReady() { return placing_ && placing_->IsCropReady(); }
void VegFarmSide::showFarmFieldNextTask() {
  if (placing_) placing_->ShowFieldNextTask();
}
void VegFarmSide::deactivateCurrentPopUp() {
  if (side_) side_->deactivateCurrentPopUp();
}
// Shows the hand on the first plot, in list order, that is still locked and does not carry
// kFieldTag, then stops, so one call marks at most one plot. False means no hand was shown.
bool VegFarmSide::showLockedLandHand() {
  if (!placing_) return false;
  for (auto& g : placing_->allFieldObjects) {
    FarmingLand* land = FieldPlacing::landOf(g);
    if (land && g->tag != FarmingLand::kFieldTag && !land->isUnlocked) {
      ov::setShown(land->UnlockLandHandIndicator, true);
      return true;
    }
  }
  return false;
}
void VegFarmSide::startUnlockLandPopup() {
  if (side_) side_->startUnlockLandPopup();
}
bool VegFarmSide::cancelTimedPopup() { return side_ && side_->cancelUnlockLandPopup(); }
void VegFarmSide::closePausingPopup() {
  // Tested first so that closeUnlockPopup runs only for a popup that is actually open.
  if (placing_ && ov::shown(placing_->unlockPopup.get())) placing_->closeUnlockPopup();
}

// Two sources answer here: the unlock table for the current help and the enter-farm icon, and the
// context's farm steps for everything else.
VegViewTutorial::VegViewTutorial(UnlockTable* unlock, ShopContext* context) : unlock_(unlock), context_(context) {}

FarmTutorial& VegViewTutorial::farmSteps() const { return use(context_ ? context_->seams.farmTutorial : nullptr); }

bool VegViewTutorial::isTutorialHelpShowing() { return unlock_ && unlock_->isCurrentLevelHelpShowing(); }
void VegViewTutorial::disableEnterFarmHelp() {
  if (unlock_) unlock_->disabelIcon(1, "Disable Enter Farm Help");
}
void VegViewTutorial::disableEnterShopHelp() { farmSteps().disabelFarmIcon(1, "Disable Enter Shop Help"); }
ov::GameObject* VegViewTutorial::enterToFarmHelpPanel() { return farmSteps().enterToFarmHelpPanel(); }
ov::GameObject* VegViewTutorial::enterToShopHelpPanel() { return farmSteps().enterToShopPanel(); }
void VegViewTutorial::EnterToFirstTimeinFarm(int level) { farmSteps().EnterToFirstTimeinFarm(level); }
void VegViewTutorial::SwipeHelpCompleted(int level) { farmSteps().SwipeHelpCompleted(level); }
void VegViewTutorial::setFarmHelpText(const std::string& text) { farmSteps().setFarmHelpText(text); }

VegSwipeSide::VegSwipeSide(VegFarmManager* side, ShopContext* context) : side_(side), context_(context) {}

// Read from the shared parts on every call rather than kept, so the swipe follows whichever
// tutorial is bound at that moment.
VegTutorial* VegSwipeSide::liveTutorial() const { return vegParts(context_.get()).unlock.get(); }

bool VegSwipeSide::isTutorialHelpShowing() {
  VegTutorial* u = liveTutorial();
  return u && u->isCurrentLevelHelpShowing();
}
bool VegSwipeSide::isHelpIconShown() {
  VegTutorial* u = liveTutorial();
  return u && ov::shown(u->helpIcon.get());
}
// The enter-to-shop panel takes precedence: while it is shown the answer is false even with a
// seeding or sickle popup open. Without a live tutorial it is false as well.
bool VegSwipeSide::farmPopupShown() {
  ov::GameObject* shopPanel = use(context_ ? context_->seams.farmTutorial : nullptr).enterToShopPanel();
  if (!liveTutorial() || ov::shown(shopPanel)) return false;
  return side_ && (ov::shown(side_->seedingPopUp.get()) || ov::shown(side_->sickelPopUp.get()));
}

VegFarmLoad::VegFarmLoad(FieldPlacing* placing, SeedsGrowing* growing) : placing_(placing), growing_(growing) {}

void VegFarmLoad::createFields() {
  if (placing_) placing_->createFields();
}
void VegFarmLoad::initializeSeedsGrowingTime(const std::string& seed, int growTime, int price) {
  if (growing_) growing_->initializeSeedsGrowingTime(seed, growTime, price);
}
void VegFarmLoad::assaignItemsPrice(const std::string& code, int price, int state) {
  if (growing_) growing_->assaignItemsPrice(code, price, state);
}

VegFloorLoad::VegFloorLoad(UnlockTable* unlock, MachineController* machines, ProductPlacing* hub)
    : unlock_(unlock), machines_(machines), hub_(hub) {}

std::vector<std::string> VegFloorLoad::unlockItemName() {
  // The caller gets a copy, so changing the returned list does not alter the unlock table.
  return unlock_ ? unlock_->unlockItemName : std::vector<std::string>{};
}
void VegFloorLoad::appendUnlockItemStatus(int count) {
  // Each call adds at the end, so the order of calls fixes the index each count gets, and
  // repeating a load would append a second set.
  if (unlock_) unlock_->unlockItemStatus.push_back(count);
}
void VegFloorLoad::unlockAllitems() {
  if (unlock_) unlock_->unlockAllitems();
}
void VegFloorLoad::setMachineSettings(const VegMachineSettings& settings) {
  if (machines_) machines_->setMachineSettings(settings);
}
void VegFloorLoad::initializeMachineFreeplaces() {
  if (machines_) machines_->initializeMachineFreeplaces();
}
// A basket's steps are two more places each, on the capacity the floor gives it.
void VegFloorLoad::upgradeState(const std::string& code, int state) {
  const upgrades::ItemSpec* item = upgrades::itemSpec(*upgrades::shopSpec(1), code);
  // Codes that are unknown or belong to another kind of upgrade are ignored, as is state 0, which
  // leaves the basket at its given capacity.
  if (!hub_ || !item || item->kind != upgrades::StepKind::Basket || state <= 0) return;
  // Adds to the present capacity instead of setting it, so the floor must have set it first and
  // each basket should get this once per load. Steps stop at three: from capacity 4, state 2 gives
  // 8, while states 3 and 5 both give 10.
  if (Basket* b = hub_->basket(item->row)) b->capacity += 2 * std::min(state, 3);
}

void VegFloorLoad::unlockMachines(const std::vector<std::string>& names, const std::vector<int>& states,
                                  const std::vector<int>& unlocks) {
  if (machines_) machines_->unlockMachines(names, states, unlocks);
}

}  // namespace orchava::scenes
