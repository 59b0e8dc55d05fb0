/*
 * Turns milk and flavours into milkshakes and ice creams, and sends the flavours from their bowls
 * to the machines. For a milkshake the milk comes first: filled glasses wait in milkGlass, and
 * each flavour takes the oldest one and starts a shaking routine for it. The ice-cream machine
 * makes one portion at a time and takes milk and flavour in either order; the first to land
 * reserves the cup and the second starts the machine. A bowl looks at the machine's state before
 * it sends its flavour, and the machine checks again on arrival.
 */
#include "game/stations/animal/AnimalDairy.h"

#include <algorithm>

#include "engine/anim/Animator.h"
#include "engine/anim/ParticleEffect.h"
#include "engine/motion/Invoke.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/stations/StationRoles.h"
#include "game/stations/Countdown.h"
#include "game/stations/StationTimers.h"
#include "game/stations/animal/AnimalItemDrag.h"
#include "game/stations/animal/AnimalLookups.h"
#include "game/stations/animal/AnimalMachines.h"
#include "game/stations/animal/AnimalSides.h"
#include "game/stations/animal/ProductController.h"
#include "game/shell/Services.h"

namespace orchava {

namespace {


// The helps of the first levels: the milkshake bubble to main level 5, the ice-cream helps to 15.
constexpr int kMilkShakeHelpLevels = 5, kIceCreamHelpLevels = 15;

constexpr const char* kBusy = "Wait for some time now machien is busy";

void show(const ov::Ref<ov::GameObject>& go, bool on) {
  if (ov::GameObject* g = go.get()) g->setActive(on);
}

ov::Text* labelOf(ov::GameObject* bubble) {
  ov::GameObject* first = bubble ? bubble->child(0) : nullptr;
  return first ? first->getComponent<ov::Text>() : nullptr;
}

// A cup's ice-cream animation (its second child).
ov::Animator* iceCreamOf(ov::GameObject* cup) {
  ov::GameObject* anim = cup ? cup->child(1) : nullptr;
  return anim ? anim->getComponent<ov::Animator>() : nullptr;
}

// ProcessOrder also uses this table to decide whether a code is a milkshake flavour at all, so a
// new flavour is accepted only once it has a row here.
std::string milkShakeOf(const std::string& flavor) {
  if (flavor == "MangoFlavor") return "MMilk";
  if (flavor == "StrawBerryFlavor") return "SMilk";
  if (flavor == "BlueBerryFlavor") return "BMilk";
  return "";
}

}  // namespace

// --- the milkshake machine -----------------------------------------------------------------------

AnimalItemDrag* MilkShakeMachine::innerGlass(int i) const {
  // A glass is two objects: the outer one shows the milk, and its first child is the item that
  // becomes the finished shake.
  ov::GameObject* outer = i >= 0 && std::size_t(i) < emptyGlass.size() ? emptyGlass[std::size_t(i)].get() : nullptr;
  ov::GameObject* inner = outer ? outer->child(0) : nullptr;
  return inner ? inner->getComponent<AnimalItemDrag>() : nullptr;
}

void MilkShakeMachine::arrangeEmptyGlasses() {
  for (auto& g : emptyGlass)
    if (auto* img = g ? g->getComponent<ov::Image>() : nullptr; img && sprites) img->sprite = sprites->getMilkGlass("empty");
}

bool MilkShakeMachine::checkEmptyPlace() const { return anyFree(noOfFreePlaces); }

void MilkShakeMachine::singleClick() {
  resetIdleTapHint(this);
  if (isItemInProcess) return;
  tapSound();
  hideSelectPopup(this);
  if (!checkEmptyPlace()) {
    playToast(this, "Milk shake slots are filled");
    return;
  }
  if (fetchInput("Milk")) isItemInProcess = true;
}

void MilkShakeMachine::ProcessOrder(ov::GameObject* givenProduct) {
  if (!ov::alive(givenProduct)) return;
  const std::string code = givenProduct->tag;
  if (code == "Milk") {
    checkMilkPosition(givenProduct);
  } else if (!milkShakeOf(code).empty()) {
    checkFlavor(code, givenProduct);
  } else {
    refuse(givenProduct);
  }
}

void MilkShakeMachine::checkMilkPosition(ov::GameObject* givenProduct) {
  // The place is reserved only when the milk lands, not when it is sent, so the check made in
  // singleClick has to be repeated here.
  if (!checkEmptyPlace()) {
    refuse(givenProduct);
    return;
  }
  const int i = firstFree(noOfFreePlaces);
  ov::GameObject* outer = emptyGlass[std::size_t(i)].get();
  if (auto* img = outer ? outer->getComponent<ov::Image>() : nullptr; img && sprites) img->sprite = sprites->getMilkGlass("Milk");
  acceptProduct(givenProduct);
  if (AnimalItemDrag* inner = innerGlass(i)) {
    inner->productPlaceId = i;
    // The shake's item lies unseen over the milk until StartMilkShakeMachine fades it in.
    inner->setOpacity(0);
  }
  noOfFreePlaces[std::size_t(i)] = true;
  // New milk joins at the back and checkFlavor takes from the front: with milk in glass 0 and then
  // in glass 1, the first flavour goes to glass 0 and the next to glass 1.
  milkGlass.push_back(outer);
  hideHelpReading("Milk");
  if (animalMainLevel(this) <= kMilkShakeHelpLevels) showHelp("Flavor");
}

bool MilkShakeMachine::checkFlavor(const std::string& id, ov::GameObject* givenProduct) {
  if (milkGlass.empty()) {
    enableMilkHelp();
    return false;
  }
  ov::Ref<ov::GameObject> oldest = milkGlass.front();
  // The glass leaves the queue as soon as it is chosen, so the next flavour cannot land in one
  // that is already shaking.
  milkGlass.erase(milkGlass.begin());
  acceptFlavor(id, givenProduct, oldest.get());
  if (milkGlass.empty()) show(flavorAddingHelp, false);
  return true;
}

void MilkShakeMachine::acceptFlavor(const std::string& id, ov::GameObject* /*bowl*/, ov::GameObject* glass) {
  services::sounds().playAccpetSound();
  std::string shake = milkShakeOf(id);
  ov::GameObject* innerObject = glass ? glass->child(0) : nullptr;
  if (shake.empty() || !innerObject) return;
  // The tag names the finished shake, but the picture is looked up by flavour: MangoFlavor gives
  // the tag MMilk, while getMilkGlass is asked for MangoFlavor.
  innerObject->tag = shake;
  if (auto* inner = innerObject->getComponent<AnimalItemDrag>())
    if (ov::Image* img = inner->spriteImage.get(); img && sprites) img->sprite = sprites->getMilkGlass(id);
  // The bowl stays as it is: it serves any number of shakes.
  startRoutine(StartMilkShakeMachine(glass));
}

ov::Routine MilkShakeMachine::StartMilkShakeMachine(ov::Ref<ov::GameObject> glass) {
  markHintShown("MilkShakeHelp");
  services::sounds().playMilkShakeSound(0);
  ov::GameObject* innerObject = glass ? glass->child(0) : nullptr;
  ov::Ref<AnimalItemDrag> inner = innerObject ? innerObject->getComponent<AnimalItemDrag>() : nullptr;
  ov::GameObject* fxObject = glass ? glass->child(1) : nullptr;
  ov::Ref<ov::ParticleEffect> fx = fxObject ? fxObject->getComponent<ov::ParticleEffect>() : nullptr;
  ov::Ref<ov::GameObject> decoration = innerObject ? innerObject->child(0) : nullptr;
  if (fx) fx->play();
  ov::Tween shake;
  if (ov::GameObject* d = decoration.get()) {
    d->setActive(true);
    shake = ov::Tween::shakePosition(d, {0.04f, 0.04f, 0}, 0.5f, 10, 90, false).loops(-1).ease(ov::Ease::Linear);
  }
  isMachineActive = true;
  // With two glasses shaking the count is 2. The first to end leaves 1, so isMachineActive stays
  // true, and the second brings it to 0.
  ++shaking_;
  ov::Ref<ov::Image> outer = glass ? glass->getComponent<ov::Image>() : nullptr;
  for (Countdown c(kShakeSeconds);; c.tick(1)) {
    // The shake fades in while the milk fades out: at t = 0.25 their opacities are 0.25 and 0.75.
    // The loop tests for the end after setting them, so the final values are applied too.
    const float t = c.done() / kShakeSeconds;
    if (AnimalItemDrag* i = inner.get()) i->setOpacity(t);
    if (ov::Image* o = outer.get()) o->color.a = 1 - t;
    if (c.over()) break;
    co_await ov::nextFrame();
  }
  services::sounds().playMilkShakeSound(1);
  // Several glasses may shake at once: the machine is idle when the last one is done.
  isMachineActive = --shaking_ > 0;
  // Taps are turned on only now, after the last fade step, so that the shake becomes an item to
  // serve when it is done.
  if (AnimalItemDrag* i = inner.get()) i->setTakesTaps(true);
  if (ov::ParticleEffect* p = fx.get()) p->stop();
  shake.kill();
  if (ov::GameObject* d = decoration.get()) d->setActive(false);
}

void MilkShakeMachine::resetGlass(int index) {
  // The index is tested against noOfFreePlaces alone, so emptyGlass must have at least as many
  // entries.
  if (index < 0 || std::size_t(index) >= noOfFreePlaces.size()) return;
  noOfFreePlaces[std::size_t(index)] = false;
  ov::GameObject* outer = emptyGlass[std::size_t(index)].get();
  if (auto* img = outer ? outer->getComponent<ov::Image>() : nullptr) {
    if (sprites) img->sprite = sprites->getMilkGlass("empty");
    // Shaking has faded the outer glass out; without this reset the next milk poured into it would
    // not be seen.
    img->color = ov::Color::white();
  }
}

void MilkShakeMachine::enableMilkHelp() {
  if (animalMainLevel(this) <= kMilkShakeHelpLevels && checkEmptyPlace()) showHelp("Milk");
}

void MilkShakeMachine::showHelp(const char* text) {
  ov::GameObject* bubble = flavorAddingHelp.get();
  if (!bubble) return;
  if (ov::Text* t = labelOf(bubble)) t->text = text;
  bubble->setActive(true);
}

void MilkShakeMachine::hideHelpReading(const char* text) {
  ov::GameObject* bubble = flavorAddingHelp.get();
  if (ov::Text* t = labelOf(bubble); t && t->text == text) bubble->setActive(false);
}

// --- the ice-cream machine -----------------------------------------------------------------------

void IceMachine::initializedCups() {
  for (auto& cone : totalIceCups)
    if (auto* img = cone ? cone->getComponent<ov::Image>() : nullptr; img && sprites) img->sprite = sprites->returnSprite("IceCups");
}

bool IceMachine::hasFreePlace() const { return anyFree(noOfFreePlaces); }

bool IceMachine::checkEmptyPlace() {
  if (hasFreePlace()) return true;
  playToast(this, "Icecream Slots are full..!!");
  return false;
}

// This reserves as well as checks, so it must run once per ice cream. It gives no message, unlike
// checkEmptyPlace, and on failure currentCup stays as it was.
bool IceMachine::checkNoOfFreePlaces() {
  if (!anyFree(noOfFreePlaces)) return false;
  const int i = firstFree(noOfFreePlaces);
  noOfFreePlaces[std::size_t(i)] = true;
  currentCup = cups[std::size_t(i)];
  if (auto* d = currentCup ? currentCup->getComponent<AnimalItemDrag>() : nullptr) d->productPlaceId = i;
  return true;
}

void IceMachine::singleClick() {
  resetIdleTapHint(this);
  tapSound();
  if (isRunning || isMachineActive) {
    playToast(this, kBusy);
    return;
  }
  if (checkEmptyPlace()) {
    if (isHaveMilk) playToast(this, "Add Flavor");
    else checkMilk();
    return;
  }
  // Every cup taken, but a flavour waiting inside holds the last one: its milk is still wanted.
  if (isHaveFlavor && !isHaveMilk) checkMilk();
}

void IceMachine::checkMilk() {
  if (fetchInput("Milk")) isMachineActive = true;
}

void IceMachine::setTop(const std::string& key) {
  if (ov::Image* top = machineTopLayer.get(); top && sprites) top->sprite = sprites->returnSprite(key);
}

void IceMachine::ProcessOrder(ov::GameObject* givenProduct) {
  isMachineActive = false;
  if (!ov::alive(givenProduct)) return;
  const std::string code = givenProduct->tag;
  if (code == "Milk") {
    if (isHaveMilk) {
      refuse(givenProduct);
      return;
    }
    // The flavour came first and has already reserved the cup, so the milk only completes the
    // pair. Another reservation here would take two cups for one ice cream.
    if (isHaveFlavor) {
      isHaveMilk = true;
      acceptProduct(givenProduct);
      setTop("Empty");
      startIceCreamMachine();
      return;
    }
    if (!checkNoOfFreePlaces()) {
      refuse(givenProduct);
      return;
    }
    if (animalMainLevel(this) <= kIceCreamHelpLevels) {
      show(iceCreamHelp, true);
      show(FlavorHelp, true);
    }
    isHaveMilk = true;
    acceptProduct(givenProduct);
    setTop("MTop");
    return;
  }
  const bool vanilla = code == "VanillaFlavor";
  if (!vanilla && code != "ChocolateFlavor") {
    refuse(givenProduct);
    return;
  }
  // A second flavour, arriving while the first is inside, is not taken.
  if (isHaveFlavor) return;
  // Milk inside means that a cup is already held. With milk in cup 0, VanillaFlavor skips the
  // reservation, sets currentFlavor to Vanilla and starts the machine; without milk it reserves a
  // cup itself and waits under the VTop picture.
  if (!isHaveMilk && !checkNoOfFreePlaces()) return;
  isHaveFlavor = true;
  (vanilla ? isHaveVanilla : isHaveChocolate) = true;
  currentFlavor = vanilla ? "Vanilla" : "Chocolate";
  acceptFlavor(givenProduct);
  if (isHaveMilk) {
    setTop("Empty");
    startIceCreamMachine();
  } else {
    setTop(vanilla ? "VTop" : "CTop");
  }
}

void IceMachine::acceptFlavor(ov::GameObject* /*bowl*/) {
  // The bowl stays as it is: it serves any number of ice creams.
  services::sounds().playAccpetSound();
}

void IceMachine::startIceCreamMachine() {
  markHintShown("IceCreamHelp");
  show(iceCreamHelp, false);
  show(FlavorHelp, false);
  show(milkHelp, false);
  shake_.kill();
  // Read after the old shake is killed and before the new one starts, so that machineRunning can
  // put the machine back where it stood.
  restX_ = gameObject()->localPosition.x;
  shake_ = ov::Tween::moveLocalX(gameObject(), restX_ + 4, 0.1f)
               .loops(-1, ov::LoopType::Yoyo)
               .ease(ov::Ease::Linear);
  // The flavour's name doubles as the trigger's name, here and on the cup's animator, so both
  // animators need triggers called Vanilla and Chocolate.
  if (ov::Animator* r = iceRotator.get()) r->setTrigger(currentFlavor);
  startRoutine(machineRunning(10));
}

ov::Routine IceMachine::machineRunning(float targetTime) {
  services::sounds().playIceMachineSound(0);
  isRunning = true;
  // 10 units at 2 a second: 5 s of game time.
  for (Countdown c(targetTime); !c.over(); c.tick(2)) {
    showTimerBar(countdownBar.get(), c.done() / targetTime);
    co_await ov::nextFrame();
  }
  ov::setShown(countdownBar, false);
  services::sounds().playIceMachineSound(1);
  shake_.kill();
  gameObject()->localPosition.x = restX_;
  // Flavour and cup are copied to locals, so that the steps after the settling wait work on the
  // same portion whatever the fields hold by then.
  const std::string flavor = currentFlavor;
  if (ov::Animator* r = iceRotator.get()) r->setTrigger(flavor);
  ov::Ref<ov::GameObject> cup = currentCup;
  if (ov::Animator* a = iceCreamOf(cup.get())) a->setTrigger(flavor);
  co_await ov::seconds(kSettleSeconds);
  if (ov::Animator* a = iceCreamOf(cup.get())) a->setTrigger(flavor);
  readyCup(cup.get(), flavor);
  resetRotator();
  // Cleared last: until then singleClick and the flavour bowls turn taps away, so no new portion
  // is begun while resetRotator wipes the old one.
  isRunning = false;
}

void IceMachine::readyCup(ov::GameObject* cup, const std::string& id) {
  if (!cup) return;
  // Every flavour but Vanilla counts as chocolate here, which holds because ProcessOrder lets only
  // these two in.
  cup->tag = id == "Vanilla" ? "VIce" : "CIce";
  if (auto* d = cup->getComponent<AnimalItemDrag>()) d->setTakesTaps(true);
}

void IceMachine::resetRotator() {
  isHaveMilk = isHaveFlavor = isHaveVanilla = isHaveChocolate = false;
  currentFlavor.clear();
}

void IceMachine::freePlace(int index, ov::GameObject* item) {
  if (ov::Animator* a = iceCreamOf(item)) a->setTrigger("Reset");
  if (index >= 0 && std::size_t(index) < noOfFreePlaces.size()) noOfFreePlaces[std::size_t(index)] = false;
  resetCone(item);
}

void IceMachine::resetCone(ov::GameObject* cup) {
  ov::GameObject* cone = cup ? cup->child(0) : nullptr;
  if (cone) startRoutine(enableCone(cone, cup));
}

// Hides the cone of an emptied cup for kConeBackSeconds, then shows it again. Cone and cup are
// held as references and tested after the wait, since either may be gone by then.
ov::Routine IceMachine::enableCone(ov::Ref<ov::GameObject> cone, ov::Ref<ov::GameObject> cup) {
  if (ov::GameObject* c = cone.get()) c->setActive(false);
  co_await ov::seconds(kConeBackSeconds);
  if (ov::GameObject* c = cone.get()) c->setActive(true);
  if (auto* d = cup ? cup->getComponent<AnimalItemDrag>() : nullptr) d->setOpacity(1);
}

// --- the flavour bowls ---------------------------------------------------------------------------

void MilkShakeFlavor::firstTap() {
  if (ov::Image* img = spriteImage.get()) spr = img->sprite;
}

void MilkShakeFlavor::singleClick() {
  resetIdleTapHint(this);
  if (isItemInProcess) return;
  tapSound();
  hideSelectPopup(this);
  serveItem();
}

void MilkShakeFlavor::serveItem() {
  const std::string code = gameObject()->tag;
  AnimalMachineController* m = machines.get();
  if (code == "MangoFlavor" || code == "StrawBerryFlavor" || code == "BlueBerryFlavor") {
    ov::GameObject* go = m ? m->returnMilkShakeMachine() : nullptr;
    auto* shake = go && go->activeInHierarchy() ? go->getComponent<MilkShakeMachine>() : nullptr;
    // A milkshake flavour is not sent ahead of its milk, unlike an ice-cream flavour, which may
    // wait in the machine.
    if (shake && shake->GetMilkGlassStatus()) flyTo(go);
    else playToast(this, "Add Milk to Milk Shake machine");
    return;
  }
  if (code != "VanillaFlavor" && code != "ChocolateFlavor") return;
  ov::GameObject* go = m ? m->returnIceCreamMachine() : nullptr;
  auto* ice = go && go->activeInHierarchy() ? go->getComponent<IceMachine>() : nullptr;
  if (!ice) return;
  if (ice->isRunning) {
    playToast(this, kBusy);
    return;
  }
  if (ice->isHaveFlavor) {
    playToast(this, "Tap on Ice Cream Machine");
    return;
  }
  // With milk inside, a cup is already held, so full cups are no obstacle. Without milk and
  // without a free cup, checkEmptyPlace shows its message and the flavour stays in the bowl.
  if (!ice->isHaveMilk && !ice->checkEmptyPlace()) return;
  // Set before the flight, so that a tap on the machine meanwhile sends no milk. If the flight
  // does not start it is taken back, because no ProcessOrder would follow to clear it.
  ice->isMachineActive = true;
  if (!flyTo(go)) ice->isMachineActive = false;
}

void MilkShakeFlavor::CancelMouseDoubleClickInvokeAndSetItemInProcessing() {
  // The pending double-click check is dropped together with the counted taps; left in place, it
  // would still run for taps already dealt with.
  ov::Invoke::cancel(this, "checkMouseDoubleClick");
  mouseClicksStarted = false;
  mouseClicks = 0;
  isItemInProcess = true;
}

bool MilkShakeFlavor::flyTo(ov::GameObject* machine) {
  isItemInProcess = true;
  if (animalFly(this, gameObject(), spr, machine)) return true;
  isItemInProcess = false;
  return false;
}

}  // namespace orchava
