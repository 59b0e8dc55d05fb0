/*
 * Runs one Veg machine from tap to filled output slots, with every way into the cycle guarded by
 * flags on the component. A tap passes the tutorial and busy checks, then fetchInput sends a crop
 * from a plate or basket. When the crop lands, ProcessOrder closes the machine, sets the time and
 * starts updateCoroutine, which counts down and asks the MachineController to open the machine.
 * The animation event then leads through startMachine to the slot fill. `isMachineActive` spans
 * the flight and the run, and `givenProduct` carries the crop from landing to fill.
 */
#include "game/stations/veg/Machines.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/level/veg/Gamemanager.h"
#include "game/level/veg/VegParts.h"
#include "game/level/veg/VegTutorial.h"
#include "game/persistence/DatabaseManagement.h"
#include "game/stations/Flight.h"
#include "game/stations/StationRoles.h"
#include "game/stations/veg/ItemDrag.h"
#include "game/stations/veg/MachineController.h"
#include "game/stations/veg/ProductPlacing.h"
#include "game/shell/Services.h"

namespace orchava {

namespace {


// The machines that take corn; a plate sent to one of them is named "Freeze" on its way.
bool takesCorn(const std::string& id) { return id == "CMachine" || id == "CPMachine"; }

// Each machine's crop (the mixer's comes from the level's juice type), its toast for full
// slots, its running sound and its preparing time.
struct MachineKind {
  // Compared with both `machineId` and the object's tag, so those two have to agree for a machine
  // to work.
  const char* id;
  const char* crop;
  const char* slotsFull;
  // Called with 0 when production starts and with 1 when the output is filled.
  void (services::ShopSoundService::*sound)(int state);
  // A pointer to the controller's field, not a copy of its value, so each run reads the preparing
  // time that holds at its start.
  int MachineController::*preparingTime;
};
constexpr MachineKind kKinds[] = {
    {"JMachine", "", "Juice slots are filled..!!", &services::ShopSoundService::playMixerSound,
     &MachineController::juiceMixerPreparingTime},
    {"FMachine", "Potato", "Fries slots are filled..!!", &services::ShopSoundService::playFMachineSound,
     &MachineController::friesPreparingTime},
    {"CMachine", "Corn", "Popcorns slots are filled..!!", &services::ShopSoundService::playPMachineSound,
     &MachineController::popCornPreparingTime},
    {"CPMachine", "Corn", "Corn bowl slots are filled..!!", &services::ShopSoundService::playcPMachineSound,
     &MachineController::cornBowlPreparingTime},
};

// Answers a pointer into the constant table, or null for an id that is not one of its rows;
// callers test for null.
const MachineKind* kindOf(const std::string& id) {
  for (const MachineKind& k : kKinds)
    if (id == k.id) return &k;
  return nullptr;
}

// An unknown or empty juice type gives an empty crop, which ProcessJuice takes as "fetch nothing".
std::string cropOfJuice(const std::string& juiceType) {
  if (juiceType == "TJuice") return "Tomato";
  if (juiceType == "CaJuice") return "Carrot";
  if (juiceType == "CuJuice") return "Cucumber";
  return "";
}

}  // namespace

// The rest position is read once, before any jump has moved the machine; machineJump returns to it
// each time.
void Machines::awake() { restPosition_ = gameObject()->localPosition; }

void Machines::onPointerDown(ov::PointerEvent& /*e*/) { singleClick(); }

void Machines::onAnimationEvent(const ov::AnimationEvent& e) {
  if (e.function == "machineAnimationComplete") machineAnimationComplete();
}

// The controller set on this component wins over the scene's shared one. The result can be null,
// so callers test it.
MachineController* Machines::registry() const {
  if (MachineController* c = controller.get()) return c;
  return vegParts(this).machines.get();
}

// --- tap -----------------------------------------------------------------------------------------

void Machines::singleClick() {
  resetIdleTapHint(this);
  if (isItemInProcess) return;
  // While a level's help shows, only the machine it teaches reacts; the level 3 help blocks them
  // all. These returns come before `isServing` is touched, so a blocked tap does not upset the tap
  // toggle.
  if (VegTutorial* ut = vegParts(this).unlock.get(); ut && ut->isCurrentLevelHelpShowing()) {
    if (ut->isLevel3HelpShowing) return;
    if (ut->isLevel5HelpShowing && machineId != "FMachine") return;
    if (ut->isLevel8HelpShowing && machineId != "CPMachine") return;
    if (ut->isLevel10HelpShowing && machineId != "CMachine") return;
  }
  if (VegTutorial* ut = vegParts(this).unlock.get(); ut && ut->isDustbinHelpShowing) return;
  if (isServing) {
    isServing = false;
    ov::Debug::log("already processing... Please wait...");
    return;
  }
  services::sounds().playTapSound();
  if (Gamemanager* m = vegParts(this).manager.get(); m && m->selectPopup) m->selectPopup->setActive(false);
  processItem();
}

void Machines::processItem() {
  isServing = true;
  if (isMachineActive) {
    playToast(this, "Wait for some time now machine is busy");
    return;
  }
  // The mixer goes its own way because its crop depends on the level's juice type and is not in
  // the table.
  if (isJuiceMixer()) {
    JMachineClick();
    return;
  }
  const MachineKind* kind = kindOf(machineId);
  MachineController* mc = registry();
  if (!kind || !mc) return;
  // Slots are tested before any crop is fetched, so no input is spent on output with nowhere to
  // go. Clearing `isServing` lets the very next tap count again.
  if (!mc->getMachineFreePlaceStatus(gameObject()->tag)) {
    playToast(this, kind->slotsFull);
    isServing = false;
    mc->repairSlots(gameObject()->tag);
    return;
  }
  fetchInput(kind->crop, takesCorn(machineId));
}

void Machines::JMachineClick() {
  MachineController* mc = registry();
  if (!mc) return;
  if (mc->getFreeGlassStatus()) {
    if (mc->JuiceMakeHelp) mc->JuiceMakeHelp->setActive(false);
    Gamemanager* m = vegParts(this).manager.get();
    const DatabaseManagement* db = m ? m->db.get() : nullptr;
    // Without a manager or database the type is empty, so no crop is fetched.
    ProcessJuice(db ? db->levelJuiceType : std::string());
  } else {
    playToast(this, "Juice slots are filled..!!");
    isServing = false;
    startRoutine(ShowJuiceLockUnlockHelp());
    mc->repairSlots("JMachine");
  }
}

void Machines::ProcessJuice(const std::string& juiceType) {
  services::sounds().playTapSound();
  std::string crop = cropOfJuice(juiceType);
  MachineController* mc = registry();
  if (!crop.empty() && mc) {
    if (!mc->getFreeGlassStatus()) {
      playToast(this, "Juice slots are filled..!!");
      isServing = false;
    } else if (fetchInput(crop, false)) {
      // Set only once a crop is really on its way; updateCoroutine clears it after the pour.
      stationHints(this).setJuiceMachineBusy(true);
      if (juiceType == "TJuice")
        if (VegTutorial* ut = vegParts(this).unlock.get()) ut->disabelIcon(2, "Juice Floavor Desable");
    }
  }
  if (juicePopUp) juicePopUp->setActive(false);
}

bool Machines::fetchInput(const std::string& crop, bool cornMachine) {
  Gamemanager* m = vegParts(this).manager.get();
  if (!m || !flight::canFly(m->animObjs)) {
    // No fly image is free: nothing is taken and the next tap tries again.
    ov::Debug::logWarning("No free fly image: " + machineId + " takes no input");
    isServing = false;
    return false;
  }
  ItemDrag* plate = checkPlateNames(crop);
  // A plate showing the "EmptyProduct" picture does not count, even if its tag still matches. The
  // search does not go on to a second plate then; the basket is tried instead.
  bool counts = plate && !(plate->spriteImage && plate->spriteImage->spriteName() == "EmptyProduct");
  // Popcorn machine and corn peeler both want corn, so the name "Freeze" keeps one from taking a
  // plate already flying to the other. acceptMachineProduct sets the name back to "Plate".
  if (counts && cornMachine) counts = plate->gameObject()->name != "Freeze";
  if (counts) {
    if (cornMachine) plate->gameObject()->name = "Freeze";
    isMachineActive = true;
    plate->ServeItemToMachine(gameObject());
    return true;
  }
  ProductPlacing* hub = vegParts(this).hub.get();
  if (hub && hub->CheckBasketProduct(crop, gameObject())) {
    isMachineActive = true;
    return true;
  }
  return false;
}

ItemDrag* Machines::checkPlateNames(const std::string& id) const {
  ProductPlacing* hub = vegParts(this).hub.get();
  return hub ? dynamic_cast<ItemDrag*>(firstPlaceHolding(hub->allBaskets, id)) : nullptr;
}

// --- production ----------------------------------------------------------------------------------

void Machines::ProcessOrder(ov::GameObject* item) {
  if (!ov::alive(item)) return;
  machineJump(gameObject());
  if (MachineController* mc = registry()) mc->machineClose(item->tag, this);
  calculateTime();
  // The tag must be read before acceptMachineProduct, which wipes it from a plate.
  givenProduct = item->tag;
  acceptMachineProduct(item);
  startRoutine(updateCoroutine());
  if (VegTutorial* ut = vegParts(this).unlock.get()) {
    ut->disabelIcon(2, "Disable Juice Machine Help");
    ut->disabelIcon(5, "Disable FMachine Help");
    ut->disabelIcon(8, "Disable CPMachine Help");
    ut->disabelIcon(10, "Disable PopcornMachine Help");
  }
}

void Machines::machineJump(ov::GameObject* machine) {
  if (machine != gameObject()) return;
  // A jump never starts from the middle of the last one, so the machine stays in its place.
  jump_.kill();
  machine->localPosition = restPosition_;
  jump_ = ov::Tween::punchPosition(machine, flight::worldToLocalOffset(machine, {0, 0.1f, 0}), 1);
}

void Machines::calculateTime() {
  const MachineKind* kind = kindOf(gameObject()->tag);
  MachineController* mc = registry();
  if (!kind || !mc) return;
  (services::sounds().*kind->sound)(0);
  targetSeconds = float(mc->*kind->preparingTime);
  // Overrides the row's preparing time, so a taught run lasts 3 seconds at any machine status.
  if (VegTutorial* ut = vegParts(this).unlock.get(); ut && ut->isCurrentLevelHelpShowing()) targetSeconds = 3;
}

void Machines::acceptMachineProduct(ov::GameObject* item) {
  auto* place = item->getComponent<ItemDrag>();
  if (!place) return;  // a fly image from a basket
  place->resetPlate();
  place->setTakesTaps(false);
  if (ProductPlacing* hub = vegParts(this).hub.get()) {
    // The cast turns a negative id into a huge index, so the bounds check below rejects it too.
    auto i = std::size_t(place->productPlaceId);
    if (i < hub->noOfFreePlacePositions.size()) hub->noOfFreePlacePositions[i] = false;
  }
  item->tag = ServableItem::kUntagged;
  item->name = "Plate";
}

ov::Routine Machines::updateCoroutine() {
  ov::Image* fill = nullptr;
  if (ov::GameObject* bar = PrepareTimer.get()) {
    bar->setActive(true);
    if (bar->childCount() > 1) fill = bar->child(1)->getComponent<ov::Image>();
    if (fill) fill->fillAmount = 0;
  }
  // Kept apart because `targetSeconds` itself counts down. With a total of 4, after one second
  // `targetSeconds` is 3 and the fill is 1 / 4 = 0.25.
  const float total = targetSeconds;
  float elapsed = 0;
  while (true) {
    // If the flag is cleared during the countdown, the routine ends here and machineOpen is not
    // called.
    if (!isMachineActive) co_return;
    targetSeconds -= ov::Time::deltaTime;
    if (displayTimer && targetSeconds > 0) {
      elapsed += ov::Time::deltaTime;
      if (fill && total > 0) fill->fillAmount = elapsed / total;
    } else {
      if (ov::Text* t = displayTimer.get()) t->text.clear();
      if (MachineController* mc = registry()) mc->machineOpen(this, givenProduct);
      // The mixer fills its glasses when its pour ends, which clears isMachineActive.
      if (isJuiceMixer()) co_await ov::until([this] { return !isMachineActive; });
      if (PrepareTimer) PrepareTimer->setActive(false);
      isServing = false;
      isMachineActive = false;
      if (isJuiceMixer()) stationHints(this).setJuiceMachineBusy(false);
      co_await ov::nextFrame();
      co_return;
    }
    co_await ov::nextFrame();
  }
}

void Machines::machineAnimationComplete() {
  // `givenProduct` is passed by reference, so it may be cleared only after the fill has used it.
  startMachine(givenProduct);
  givenProduct.clear();
}

void Machines::startMachine(const std::string& id) {
  const MachineKind* kind = kindOf(gameObject()->tag);
  if (!kind) return;
  machineJump(gameObject());
  if (isJuiceMixer()) mixerStart(id);
  else if (machineId == "FMachine") FriesStart();
  else if (machineId == "CMachine") PopCornsStarts();
  else cornBowlStarts();
  (services::sounds().*kind->sound)(1);
  // Comes after the fill, because this releases the mixer's wait in updateCoroutine.
  isMachineActive = false;
}

// Only the mixer passes its crop on, since its output varies with it; the other three fills need
// none.
void Machines::mixerStart(const std::string& id) {
  if (MachineController* mc = registry()) mc->fillJuiceGlasses(id);
}

void Machines::FriesStart() {
  if (MachineController* mc = registry()) mc->fillFries();
}

void Machines::PopCornsStarts() {
  if (MachineController* mc = registry()) mc->fillPopCorns();
}

void Machines::cornBowlStarts() {
  if (MachineController* mc = registry()) mc->fillCornBowls();
}

ov::Routine Machines::ShowJuiceLockUnlockHelp() {
  VegTutorial* ut = vegParts(this).unlock.get();
  ov::GameObject* help = ut ? ut->JuiceLockUnlockHelp.get() : nullptr;
  // Under an inactive parent the help could not be seen, so the routine ends at once.
  if (!help || !help->parent() || !help->parent()->activeInHierarchy()) co_return;
  help->setActive(true);
  ov::GameObject* glassHelp = ut->JuiceGlassHelp.get();
  ov::GameObject* glassParent = glassHelp ? glassHelp->parent() : nullptr;
  // Copies the glass help's picture onto the second and third children of this help; the counts
  // guard those indexes.
  if (glassParent && glassParent->childCount() > 1 && help->childCount() > 2)
    if (auto* from = glassParent->child(1)->getComponent<ov::Image>())
      for (std::size_t c : {std::size_t(1), std::size_t(2)})
        if (auto* to = help->child(c)->getComponent<ov::Image>()) to->sprite = from->sprite;
  co_await ov::seconds(5);
  help->setActive(false);
}

}  // namespace orchava
