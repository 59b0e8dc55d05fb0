/*
 * Sets up the Veg machines, shows their work and puts finished products into their slots. row(tag)
 * bundles one machine's slots, flags, locks, capacity and scratch lists, so the same code serves
 * all four. setMachineSettings has to come before unlockMachines, which opens as many slots as the
 * capacities say. For a batch, machineClose starts the working look and machineOpen ends it, and
 * the fill methods load the free slots. In the flag lists false means free and true means taken or
 * still locked.
 */
#include "game/stations/veg/MachineController.h"

#include <algorithm>

#include "engine/anim/Animator.h"
#include "engine/anim/ParticleEffect.h"
#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "game/level/veg/VegParts.h"
#include "game/level/veg/VegTutorial.h"
#include "game/persistence/DatabaseManagement.h"
#include "game/stations/ServableItem.h"
#include "game/stations/StationRoles.h"
#include "game/stations/veg/FarmSpriteController.h"
#include "game/stations/veg/Machines.h"

namespace orchava {

namespace {

// What each machine's slots hold and the tutorial pointer a filled slot opens.
struct SlotKind {
  const char* machineTag;
  const char* plateId;
  int level;
  const char* text;
  const char* stepId;
};
// The plateId and level match the rows of ItemDrag's kStepEnds: a slot filled as "Fries" opens a
// level-5 pointer, and a tap on that slot closes it.
constexpr SlotKind kSlotKinds[] = {
    {"JMachine", "Juice", 2, "Now your juice is ready to serve..!!", "Juice ready Help"},
    {"FMachine", "Fries", 5, "Now your French Fries are ready to serve..!!", "FFries ready Help"},
    {"CMachine", "PopCorn", 10, "Now your Popcorn is ready to serve..!!", "Popcorn ready Help"},
    {"CPMachine", "CBowl", 8, "Now your Corn seeds are ready to serve..!!", "CBowl ready Help"},
};

// Null for an unknown tag, which fill takes as nothing to do.
const SlotKind* slotKind(const std::string& tag) {
  for (const SlotKind& k : kSlotKinds)
    if (tag == k.machineTag) return &k;
  return nullptr;
}

// The juice a crop makes and its picture prefix.
struct Juice {
  const char* crop;
  const char* code;
  const char* prefix;
};
constexpr Juice kJuices[] = {{"Tomato", "TJuice", "TJ"}, {"Carrot", "CaJuice", "CaJ"}, {"Cucumber", "CuJuice", "CuJ"}};

// Also serves as the test for a mixer crop: null means the mixer does not take it.
const Juice* juiceOf(const std::string& crop) {
  for (const Juice& j : kJuices)
    if (crop == j.crop) return &j;
  return nullptr;
}

void show(const ov::Ref<ov::GameObject>& go, bool on) {
  if (go) go->setActive(on);
}

Machines* machinesOn(const ov::Ref<ov::GameObject>& go) { return go ? go->getComponent<Machines>() : nullptr; }

void playBlast(const ov::Ref<ov::ParticleEffect>& p) {
  if (p) p->play();
}

// A slot takes its item: the picture, the item code as its tag, taps, and its kind.
void loadSlot(ov::GameObject* slot, ServableItem* place, const std::string& code, const std::string& picture,
              const char* plateId) {
  if (ov::Image* img = place->plate.get()) img->sprite = FarmSpriteController::sprite(place, picture);
  // The tag is what a receiver reads as the item code; Dustbin::acceptProduct takes its price from
  // it.
  slot->tag = code;
  place->setTakesTaps(true);
  place->plateId = plateId;
}

}  // namespace

// --- set-up ------------------------------------------------------------------------------------

void MachineController::setMachineSettings(const VegMachineSettings& s) {
  // Only stores the values; pictures and slots change later, in unlockMachines or applyLiveStep.
  juiceMixerCapacity = s.juiceMixerCapacity;
  fMachineCapacity = s.fMachineCapacity;
  cMachineCapacity = s.cMachineCapacity;
  cPMachineCapacity = s.cPMachineCapacity;
  juiceMixerPreparingTime = s.juiceMixerPreparingTime;
  friesPreparingTime = s.friesPreparingTime;
  popCornPreparingTime = s.popCornPreparingTime;
  cornBowlPreparingTime = s.cornBowlPreparingTime;
  jMachineStatus = s.jMachineStatus;
  fMachineStatus = s.fMachineStatus;
  cMachineStatus = s.cMachineStatus;
  cPMachineStatus = s.cPMachineStatus;
}

MachineController::Row MachineController::row(const std::string& tag) const {
  // The const is cast away so that read-only queries and the filling code share one table. A const
  // caller must only read through the Row.
  auto* self = const_cast<MachineController*>(this);
  if (tag == "JMachine")
    return {&self->freeJuiceGlasses, &self->totalJuiceGlasses, &self->juiceGlassLocks, &self->juiceMixerCapacity,
            &self->tempFreeGlasses, &self->tempFreeGlassesIndex};
  if (tag == "FMachine")
    return {&self->freeFries, &self->totalFries, &self->ffriesLocks, &self->fMachineCapacity, &self->tempFreeFries,
            &self->tempFreeFriesIndex};
  if (tag == "CMachine")
    return {&self->freePopCorns, &self->totalPopCorns, &self->popcornLocks, &self->cMachineCapacity,
            &self->tempFreePopcorns, &self->tempFreePopCornIndex};
  if (tag == "CPMachine")
    return {&self->freeCornBowls, &self->totalCornBowls, &self->cBowlLocks, &self->cPMachineCapacity,
            &self->tempFreeCornBowls, &self->tempFreeCornBowlsIndex};
  // A Row is either wholly set or wholly null, so callers need to test flags alone.
  return {nullptr, nullptr, nullptr, nullptr, nullptr, nullptr};
}

void MachineController::openSlots(Row r, int capacity) {
  // A capacity beyond the scene's slots (damaged rows) opens the slots there are.
  std::size_t n = std::min({std::size_t(std::max(capacity, 0)), r.flags->size(), r.slots->size()});
  if (std::size_t(std::max(capacity, 0)) > n)
    ov::Debug::logWarning(ov::cat("Machine capacity ", capacity, " is more than its ", r.slots->size(), " slots"));
  // With capacity 5 and three slots, n is 3 and slots 0 to 2 open. Each is marked free even if it
  // holds an item, which suits set-up; applyLiveStep is the one for a running level.
  for (std::size_t k = 0; k < n; ++k) {
    (*r.flags)[k] = false;
    if (k < r.locks->size()) show((*r.locks)[k], false);
  }
}

void MachineController::setLook(ov::GameObject* machine, const std::string& name) {
  if (!machine) return;
  if (auto* img = machine->getComponent<ov::Image>()) img->sprite = FarmSpriteController::sprite(this, name);
}

void MachineController::showMachine(const std::string& name, int status) {
  if (name == "JMachine") {
    show(fullJMachine, true);
    setLook(jMachine.get(), lookName("JM", status));
  } else if (name == "FMachine") {
    show(fMachine, true);
    setLook(fMachine.get(), lookName("FMO", status));
  } else if (name == "CMachine") {
    show(cMachine, true);
    setLook(cMachine.get(), lookName("PMO", status));
  } else if (name == "CPMachine") {
    if (cpMachines.empty()) return;
    // A status beyond the variants (damaged rows) uses the nearest variant.
    std::size_t v = std::size_t(std::clamp(status, 0, int(cpMachines.size()) - 1));
    if (int(v) != status) ov::Debug::logWarning(ov::cat("Corn peeler status ", status, " has no variant"));
    ov::GameObject* before = cPMachine.get();
    Machines* working = machinesOn(cPMachine);
    // A peeler at work keeps its variant until the next load: its batch is on it.
    if (working && working->isMachineActive && before != cpMachines[v].get()) {
      // Only the picture changes here. cPMachine and the three animators stay with the working
      // variant, so machineOpen later finishes the batch on the peeler that took it.
      setLook(before, lookName("CP", status));
      return;
    }
    // The old variant is hidden before cPMachine is reassigned, because after that the reference
    // no longer reaches it.
    if (before && before != cpMachines[v].get()) show(cPMachine, false);
    cPMachine = cpMachines[v].get();
    // The animators belong to the variant, so they must follow the switch; otherwise the start and
    // stop routines would move the hidden peeler.
    if (Machines* m = machinesOn(cPMachine)) {
      cornMoving = m->cornMoving.get();
      bladeRotating = m->bladeRotating.get();
      seadsFalling = m->seadsFalling.get();
    }
    show(cPMachine, true);
    setLook(cPMachine.get(), lookName("CP", status));
  }
}

void MachineController::unlockMachines(const std::vector<std::string>& names, const std::vector<int>& statuses,
                                       const std::vector<int>& unlocks) {
  // The three lists are parallel, one entry per machine, and the shortest one sets the end.
  for (std::size_t i = 0; i < names.size() && i < statuses.size() && i < unlocks.size(); ++i) {
    if (unlocks[i] == 0) continue;
    Row r = row(names[i]);
    if (!r.flags) continue;
    // With no peeler variant in the scene there is nothing to show, so its slots stay locked.
    if (names[i] == "CPMachine" && cpMachines.empty()) continue;
    showMachine(names[i], statuses[i]);
    openSlots(r, *r.capacity);
  }
}

void MachineController::applyLiveStep(const std::string& tag, int status, int preparingTime, int capacity) {
  Row r = row(tag);
  if (!r.flags) return;
  struct Fields {
    const char* tag;
    int MachineController::*status;
    int MachineController::*time;
  };
  // Maps a tag to its status and time fields through pointers to members; the capacity is reached
  // through the Row instead.
  static constexpr Fields kFields[] = {
      {"JMachine", &MachineController::jMachineStatus, &MachineController::juiceMixerPreparingTime},
      {"FMachine", &MachineController::fMachineStatus, &MachineController::friesPreparingTime},
      {"CMachine", &MachineController::cMachineStatus, &MachineController::popCornPreparingTime},
      {"CPMachine", &MachineController::cPMachineStatus, &MachineController::cornBowlPreparingTime},
  };
  for (const Fields& f : kFields)
    if (tag == f.tag) {
      this->*f.status = status;
      this->*f.time = preparingTime;
    }
  *r.capacity = capacity;
  // collectFree appends to these lists, so slots gathered before the upgrade would otherwise stand
  // ahead of those found by the next fill.
  if (tag == "CPMachine") {
    tempFreeCornBowls.clear();
    tempFreeCornBowlsIndex.clear();
  }
  showMachine(tag, status);
  std::size_t n = std::min({std::size_t(std::max(capacity, 0)), r.flags->size(), r.slots->size()});
  if (std::size_t(std::max(capacity, 0)) > n)
    ov::Debug::logWarning(ov::cat("Machine capacity ", capacity, " is more than its ", r.slots->size(), " slots"));
  // Only slots whose lock still shows are opened, so a slot holding an item keeps its taken flag.
  // Going from capacity 2 to 3 with locks 0 and 1 already hidden frees slot 2 alone.
  for (std::size_t k = 0; k < n && k < r.locks->size(); ++k) {
    ov::GameObject* lock = (*r.locks)[k].get();
    if (!lock || !lock->activeSelf()) continue;
    lock->setActive(false);
    (*r.flags)[k] = false;
  }
}

// --- free slots ----------------------------------------------------------------------------------

bool MachineController::getFreeGlassStatus() const { return anyFree(freeJuiceGlasses); }
bool MachineController::getFreeFriesStatus() const { return anyFree(freeFries); }
bool MachineController::getFreePopCornStatus() const { return anyFree(freePopCorns); }
bool MachineController::getFreeCornBowlStatus() const { return anyFree(freeCornBowls); }

bool MachineController::getMachineFreePlaceStatus(const std::string& machineTag) const {
  Row r = row(machineTag);
  // An unknown tag has no free place.
  return r.flags && anyFree(*r.flags);
}

void MachineController::repairSlots(const std::string& machineTag) {
  Row r = row(machineTag);
  if (r.flags) repairLostPlaces(*r.slots, *r.flags);
}

// --- batch fill ----------------------------------------------------------------------------------

void MachineController::collectFree(Row r) {
  // The result is compact, so each slot's real index is kept beside it: flags true, false, false
  // give slots 1 and 2 in temp and the numbers 1 and 2 in tempIndex.
  for (std::size_t i = 0; i < r.flags->size() && i < r.slots->size(); ++i) {
    if ((*r.flags)[i]) continue;
    r.temp->push_back((*r.slots)[i]);
    r.tempIndex->push_back(int(i));
  }
}

void MachineController::refreshFreeGlasses() { collectFree(row("JMachine")); }
void MachineController::refreshFries() { collectFree(row("FMachine")); }
void MachineController::refreshPopCorns() { collectFree(row("CMachine")); }
void MachineController::refreshCornBowls() { collectFree(row("CPMachine")); }

int MachineController::fill(const std::string& machineTag, const std::string& itemCode, const std::string& picture) {
  Row r = row(machineTag);
  const SlotKind* kind = slotKind(machineTag);
  if (!r.flags || !kind) return 0;
  collectFree(r);
  // A batch is bounded by the capacity and by the free slots found: capacity 3 with two free slots
  // loads two.
  std::size_t n = std::min(std::size_t(std::max(*r.capacity, 0)), r.temp->size());
  VegTutorial* ut = vegParts(this).unlock.get();
  for (std::size_t k = 0; k < n; ++k) {
    ov::GameObject* slot = (*r.temp)[k].get();
    ServableItem* place = servableOn(slot);
    // A slot without a servable item is passed over and its flag stays free.
    if (!place) continue;
    if (slot->childCount() > 0)
      if (auto* p = slot->child(0)->getComponent<ov::ParticleEffect>()) p->play();
    loadSlot(slot, place, itemCode, picture, kind->plateId);
    // k counts within the compact list, while the flag and the place id need the slot's real
    // index. If slot 0 is taken, k = 0 stands for slot 1.
    int index = (*r.tempIndex)[k];
    (*r.flags)[std::size_t(index)] = true;
    // The dustbin passes this id to the hub when it releases the place, so it must be the real
    // index.
    place->productPlaceId = index;
    punchProduct(slot);
    if (ut) ut->enableHelpIcon(kind->level, slot->position(), {0, 150, 0}, kind->text, kind->stepId);
  }
  // Both lists must be empty before the next collectFree, which only appends; left-over entries
  // could be filled again while still occupied.
  r.temp->clear();
  r.tempIndex->clear();
  return int(n);
}

void MachineController::enableJuiceGlass(ov::GameObject* glass, const std::string& crop) {
  const Juice* j = juiceOf(crop);
  ServableItem* place = servableOn(glass);
  // Loads one given glass without touching its flag or place id, unlike fill.
  if (j && place) loadSlot(glass, place, j->code, lookName(j->prefix, itemStatus(this, j->code)), "Juice");
}

void MachineController::fillJuiceGlasses(const std::string& crop) {
  // For "Tomato" at item status 2 the code is "TJuice" and the picture "TJ2". An unknown crop
  // fills nothing, but the mixer is still reset below.
  if (const Juice* j = juiceOf(crop)) fill("JMachine", j->code, lookName(j->prefix, itemStatus(this, j->code)));
  if (auto* a = mixerAnimator.get()) a->setInteger("State", 0);
  // Filling the glasses ends the mixer's production. A batch that found no glass (or a crop
  // the mixer does not take) ends it too, so the mixer is never left busy.
  if (Machines* m = machinesOn(jMachine)) m->isMachineActive = false;
}

// These three only fill slots; unlike fillJuiceGlasses they leave isMachineActive as it is.
void MachineController::fillFries() { fill("FMachine", "FFries", lookName("FF", itemStatus(this, "FFries"))); }
void MachineController::fillPopCorns() { fill("CMachine", "PopCorn", lookName("Pop", itemStatus(this, "PopCorn"))); }
void MachineController::fillCornBowls() { fill("CPMachine", "CBowl", lookName("CB", itemStatus(this, "CBowl"))); }

void MachineController::punchProduct(ov::GameObject* slot) {
  if (ServableItem* place = servableOn(slot)) place->punchScale(0.4f, 1.5f);
}

// --- looks ---------------------------------------------------------------------------------------

void MachineController::machineClose(const std::string& crop, Machines* machine) {
  if (!machine) return;
  if (juiceOf(crop)) {
    // juiceOf has already limited the crop to three, so the last branch can only be "Cucumber".
    if (crop == "Tomato") playBlast(machine->tomatoBlast);
    else if (crop == "Carrot") playBlast(machine->carrotBlast);
    else playBlast(machine->cucumberBlast);
    setLook(jMachine.get(), lookName("JM", jMachineStatus));
    if (auto* a = mixerAnimator.get()) {
      // The crop name doubles as the animator's parameter name; machineOpen clears the same one,
      // so both calls must be given the same crop.
      a->setBool(crop, true);
      a->setInteger("State", 1);
    }
  } else if (crop == "Potato") {
    playBlast(machine->potatoBlast);
    // The fryer and the popcorn machine switch between a closed picture (FMC, PMC) and an open one
    // (FMO, PMO); the mixer and the peeler keep one prefix throughout.
    setLook(fMachine.get(), lookName("FMC", fMachineStatus));
    Play_StopMachineParticels("fMachine", 1);
  } else if (crop == "Corn" && machine->machineId == "CPMachine") {
    // Corn goes to both the peeler and the popcorn machine, so the crop alone does not decide and
    // machineId is compared as well.
    playBlast(machine->cornBlast);
    setLook(cPMachine.get(), lookName("CP", cPMachineStatus));
    startCornPeelerMachine();
  } else if (crop == "Corn" && machine->machineId == "CMachine") {
    setLook(cMachine.get(), lookName("PMC", cMachineStatus));
    Play_StopMachineParticels("cMachine", 1);
  }
}

void MachineController::machineOpen(Machines* machine, const std::string& crop) {
  if (!machine) return;
  if (juiceOf(crop)) {
    setLook(jMachine.get(), lookName("JM", jMachineStatus));
    // The mixer's animation pours next and, at its end, hands over to the glasses.
    if (auto* a = mixerAnimator.get()) a->setBool(crop, false);
  } else if (crop == "Potato") {
    setLook(fMachine.get(), lookName("FMO", fMachineStatus));
    Play_StopMachineParticels("fMachine", 0);
    // Completion is reported to the Machines component on the scene's fryer object, not to the
    // machine argument, which here only has to be non-null.
    if (Machines* m = machinesOn(fMachine)) m->machineAnimationComplete();
  } else if (crop == "Corn" && machine->machineId == "CPMachine") {
    setLook(cPMachine.get(), lookName("CP", cPMachineStatus));
    // This starts a routine and returns at once, so the completion below is reported while the
    // peeler's closing animation still plays.
    stopCornPeelerMachine();
    if (Machines* m = machinesOn(cPMachine)) m->machineAnimationComplete();
  } else if (crop == "Corn" && machine->machineId == "CMachine") {
    setLook(cMachine.get(), lookName("PMO", cMachineStatus));
    Play_StopMachineParticels("cMachine", 0);
    if (Machines* m = machinesOn(cMachine)) m->machineAnimationComplete();
  }
}

void MachineController::Play_StopMachineParticels(const std::string& machineName, int state) {
  if (machineName == "jMachine") {
    // For the mixer only state 1 does anything here; fillJuiceGlasses sets its animator back to 0.
    if (state == 1)
      if (auto* a = mixerAnimator.get()) a->setInteger("State", 1);
    return;
  }
  ov::GameObject* group = machineName == "fMachine"   ? fFriesParticles.get()
                          : machineName == "cMachine" ? popCornParticles.get()
                                                      : nullptr;
  // The effects are addressed by child position, so a group with fewer than three children is left
  // alone.
  if (!group || group->childCount() < 3) return;
  bool running = state == 1;
  // Children 0 and 1 show while the machine works and child 2 shows while it rests, so their order
  // in the scene matters.
  group->child(0)->setActive(running);
  group->child(1)->setActive(running);
  group->child(2)->setActive(!running);
}

void MachineController::startCornPeelerMachine() {
  // The lights change at once, while the moving parts follow in the routine's own time.
  if (auto* r = redLight.get()) r->sprite = redLightOff;
  if (auto* g = greenLight.get()) g->sprite = greenLightOn;
  startRoutine(playCPMachineAnimation());
}

void MachineController::stopCornPeelerMachine() {
  if (auto* r = redLight.get()) r->sprite = redLightOn;
  if (auto* g = greenLight.get()) g->sprite = greenLightOff;
  startRoutine(stopCPMachineAnimation());
}

namespace {
void fire(const ov::Ref<ov::Animator>& a) {
  // The start and the stop routine send this same trigger; there is no separate one for stopping.
  if (a) a->setTrigger("Start");
}
}  // namespace

ov::Routine MachineController::playCPMachineAnimation() {
  // Counted from the start, the blade moves at 0 s, the corn at 0.5 s and the seeds at 0.8 s, and
  // the full picture appears at 1.8 s.
  fire(bladeRotating);
  co_await ov::seconds(0.5);
  fire(cornMoving);
  co_await ov::seconds(0.3);
  fire(seadsFalling);
  co_await ov::seconds(1.0);
  show(cornFullSprite, true);
}

ov::Routine MachineController::stopCPMachineAnimation() {
  // Stopping is quicker: blade and corn are triggered together at 0 s, the seeds at 0.3 s, and the
  // full picture goes at 0.6 s.
  fire(bladeRotating);
  fire(cornMoving);
  co_await ov::seconds(0.3);
  fire(seadsFalling);
  co_await ov::seconds(0.3);
  show(cornFullSprite, false);
}

}  // namespace orchava
