/*
 * Runs the machines that turn a crop into a product, with the shared flow in the base classes and
 * the differences held in constant rows and small overrides. A tap fetches a crop, the crop's
 * landing claims a slot and switches on that slot's product, and being switched on starts the
 * product's own fill, which ends by making it tappable. Resetting the product frees the slot
 * again. The machine's in-flight flag and its slot flags are the shared state: the first covers
 * the time from tap to landing, the second the time from landing to reset.
 */
#include "game/stations/grain/GrainMachines.h"

#include "engine/anim/ParticleEffect.h"
#include "engine/audio/Audio.h"
#include "engine/core/Time.h"
#include "engine/motion/Invoke.h"
#include "engine/ui/Image.h"
#include "game/level/grain/GrainShopGameManager.h"
#include "game/stations/grain/BreadLine.h"
#include "game/stations/grain/GrainPrices.h"
#include "game/stations/grain/GrainProductController.h"
#include "game/stations/Countdown.h"
#include "game/stations/StationRoles.h"
#include "game/stations/grain/GrainSides.h"
#include "game/shell/Services.h"

namespace orchava {

namespace {

// The family's members.
const GrainMachineRow kOilPress{"OilMachine", "SOil", "SSeeds", "SOil", "SOilBottle", "Table is Full",
                                "OilMakeHelp", nullptr, true, 0, 6, "Now your oil is ready to Serve Tap on it..!",
                                "SOil Ready", "Disable Sseeds Drag", "Disabel Soil Serve help"};
const GrainMachineRow kCoffeeMaker{"GrainCoffeeMachine", "GrainCoffee", "CSeeds", "Coffee", "CoffeeCup",
                                   "Table is Full", nullptr, "CoffeeMakeHelp", false, 0.5f, 10,
                                   "Now your Coffee is ready to Serve", "Coffee Ready", "Disable CSeeds Drag",
                                   "Disabel Coffee Serve help"};
const GrainMachineRow kPopcornMaker{"GrainPopcornMachine", "GrainPopcorn", "CoSeeds", "Popcorn", "EmptyPopcorn",
                                    "Table is full", nullptr, "PopcornMakeHelp", false, 0, 13,
                                    "Now your popcorn is ready to serve", "Popcorn Ready", "Disable CoSeeds Drag",
                                    "Disabel Popcorn Serve help"};
// The loaf is named "RBread" when it lands; it is never served to a customer.
const GrainMachineRow kBreadMaker{"BreadMaker", "Bread", "WSeeds", "RBread", "UnNamed", "Bread Maker is slots are full",
                                  "BreadMakeHelp", nullptr, false, 0, 3, "Now your bread is ready,Tap on it",
                                  "Bread place on Plate", nullptr, nullptr};

constexpr const char* kWindowClose = "checkMouseDoubleClick";

GrainProductController* hub(const ov::Component* from) { return grainParts(from).hub.get(); }
ov::SpriteRef spriteOf(const ov::Component* from, const std::string& name) { return grainSprite(from, name); }

void show(const ov::Ref<ov::GameObject>& go, bool on) {
  if (ov::GameObject* g = go.get()) g->setActive(on);
}
void play(const ov::Ref<ov::ParticleEffect>& p, bool on) {
  if (ov::ParticleEffect* e = p.get()) on ? e->play() : e->stop();
}

}  // namespace

// Counts from 0 to 10 at 2 per second, so a fill lasts about 5 seconds; callers divide by 10 to
// get a 0 to 1 share.
ov::Routine grainCountdown(std::function<void(float)> step) {
  return stationCountdown({.from = 0, .to = 10, .perSecond = 2, .step = [step](float t) {
                             step(t);
                             return true;
                           }});
}

// A crop already lying on a table plate is used before one from a basket. The result tells the
// machine whether to keep waiting for a landing, and a missing hub counts as no.
bool fetchCrop(const std::string& crop, ov::GameObject* machine) {
  GrainProductController* h = grainParts(machine).hub.get();
  if (!h) return false;
  if (auto* plate = dynamic_cast<GrainItemDrag*>(firstPlaceHolding(h->totalPlates, crop)))
    return plate->ServeItemToMachine(machine);
  return h->CheckBasketProduct(crop, machine);
}

// --- the machine -----------------------------------------------------------------------------------

void GrainMachine::start() {
  // The count was set earlier by GrainFloorStates; 2 opens slots 0 and 1.
  for (int i = 0; i < machineStatus; ++i) openSlot(i);
}

// The pending tap window holds a bare pointer to this machine, so it must not fire after
// destruction.
void GrainMachine::onDestroy() { ov::Invoke::cancelAll(this); }

// The flag and the lock picture are checked separately because the two lists may differ in length.
// Clearing the flag is what really opens the slot, since the search for a free one never looks at
// locks.
void GrainMachine::openSlot(int index) {
  if (index < 0) return;
  if (std::size_t(index) < slotTaken.size()) slotTaken[std::size_t(index)] = false;
  if (std::size_t(index) < slotLocks.size()) show(slotLocks[std::size_t(index)], false);
}

void GrainMachine::freeSlot(int index) {
  if (index >= 0 && std::size_t(index) < slotTaken.size()) slotTaken[std::size_t(index)] = false;
}

// Leaves the lowest free slot in currentFreeIndex. On false that index keeps its earlier value, so
// read it only after a true result.
bool GrainMachine::getFreePlaceStatus() {
  for (std::size_t i = 0; i < slotTaken.size(); ++i)
    if (!slotTaken[i]) {
      currentFreeIndex = int(i);
      return true;
    }
  return false;
}

void GrainMachine::onPointerDown(ov::PointerEvent& /*e*/) { OnClick(); }

// The first tap acts at once and opens a window of mouseTimerLimit; further taps inside it are
// only counted. Three quick taps therefore cause one direct singleClick.
void GrainMachine::OnClick() {
  ++mouseClicks;
  if (mouseClicksStarted) return;
  mouseClicksStarted = true;
  singleClick();
  ov::Invoke::after(this, kWindowClose, mouseTimerLimit, [this] { checkMouseDoubleClick(); });
}

void GrainMachine::checkMouseDoubleClick() {
  // The oil press taps itself a second time: a second tap sound, and while the first crop is
  // still in the air nothing else.
  if (row_.repeatsSingleTap && mouseClicks <= 1) singleClick();
  mouseClicksStarted = false;
  mouseClicks = 0;
}

void GrainMachine::singleClick() {
  resetIdleTapHint(this);
  if (row_.machineHint) grainTutorial(this).hideFirstUseHint(row_.machineHint);
  services::sounds().playTapSound();
  if (GrainShopGameManager* m = grainManager(this))
    if (ov::GameObject* popup = m->selectPopup.get()) popup->setActive(false);
  // A crop is already on its way. Without this check a second tap could send another one before
  // the first has claimed its slot.
  if (isMachineActive) return;
  if (!getFreePlaceStatus()) {
    playToast(this, fullToast());
    return;
  }
  // Reached only with a free slot, yet before it is known whether a crop can be fetched.
  beforeFetch();
  // Set first: a basket crop's flight may refuse at once and clear it again.
  isMachineActive = true;
  // Nothing set out, so no landing will clear the flag; it is cleared here or the machine would
  // ignore later taps.
  if (!fetchCrop(row_.crop, gameObject())) isMachineActive = false;
}

// Ends the flight begun by singleClick. The flag is cleared before the crop is checked, so a crop
// destroyed on the way does not leave the machine blocked.
void GrainMachine::ProcessOrder(ov::GameObject* givenProduct) {
  isMachineActive = false;
  if (!ov::alive(givenProduct)) return;
  // A crop flown from a basket is known by its basket, whose object keeps its own name.
  GrainProductController* h = hub(this);
  const Basket* from = h ? h->basketOfObject(givenProduct) : nullptr;
  const std::string& crop = from ? from->code : givenProduct->name;
  // The slot is searched for again because the one seen at tap time was not reserved. A wrong crop
  // stops the test before the search runs.
  if (crop != row_.crop || !getFreePlaceStatus()) {
    // Refused: the crop goes back where it came from rather than being lost.
    if (h) h->giveBack(givenProduct);
    return;
  }
  services::sounds().playBasketClickSound();
  const int slot = currentFreeIndex;
  slotTaken[std::size_t(slot)] = true;
  ov::GameObject* go = std::size_t(slot) < products.size() ? products[std::size_t(slot)].get() : nullptr;
  auto* product = go ? go->getComponent<GrainProduct>() : nullptr;
  if (product) {
    // Stored before the product is shown; resetProduct later uses this number to free the slot.
    product->productPlaceId = slot;
    go->setActive(true);
    startRoutine(fadeIn(product));
    productTaken(*product);
  }
  acceptProduct(givenProduct);
}

// Adds the frame time to the opacity, so a product starting at 0 takes about a second and one at
// 0.5 about half. The reference is read again every frame, which ends the routine if the product
// is destroyed meanwhile.
ov::Routine GrainMachine::fadeIn(ov::Ref<GrainProduct> product) {
  for (;;) {
    GrainProduct* p = product.get();
    if (!p) co_return;
    float a = p->opacity() + ov::Time::deltaTime;
    if (a > 0.98f) {
      p->setOpacity(1);
      co_return;
    }
    p->setOpacity(a);
    co_await ov::nextFrame();
  }
}

// Only a crop dragged or sent from a table plate is reported as used up here; one from a basket
// has no GrainItemDrag and passes through.
void GrainMachine::acceptProduct(ov::GameObject* givenProduct) {
  if (givenProduct->getComponent<GrainItemDrag>())
    if (GrainProductController* h = hub(this)) h->givenProductComplete(givenProduct, givenProduct->name);
}

// --- the product -----------------------------------------------------------------------------------

void GrainProduct::onEnable() {
  // The home place is taken on the first showing only. resetProduct restores these values, so
  // recording them again later could store a place the product had merely been moved to.
  if (!recorded_) {
    recorded_ = true;
    ov::GameObject* go = gameObject();
    startingPositon = {go->localPosition.x, go->localPosition.y};
    initilaScale = go->localScale;
    currentParent = go->parent();
    sibIndex = go->siblingIndex();
  }
  if (row_.activeStep) grainTutorial(this).disabelIcon(row_.tutorialLevel, row_.activeStep);
  // No taps while filling; ready() turns them on again.
  setTakesTaps(false);
  startRoutine(fill());
}

// The order matters: the bar is hidden only after the countdown ends, and ready() runs last. At t
// = 4 the bar stands at 0.4.
ov::Routine GrainProduct::fill() {
  fillSound(0);
  fillVisuals();
  co_await grainCountdown([this](float t) {
    fillStep(t);
    showTimerBar(countdownBar.get(), t / 10);
  });
  ov::setShown(countdownBar, false);
  co_await ready();
}

// The name marks the product as finished for searches by code, such as the idle hint. codeDelay
// only decides on which side of the fixed half-second wait it is set: coffee, with 0.5, is named
// after it, and oil, with 0, before it. Taps start after the wait in both cases.
ov::Routine GrainProduct::ready() {
  fillSound(1);
  readyVisuals();
  if (ov::GameObject* p = plate.get()) {
    p->setActive(true);
    if (auto* img = p->getComponent<ov::Image>()) img->sprite = spriteOf(this, row_.product);
  }
  if (row_.codeDelay <= 0) gameObject()->name = row_.product;
  grainTutorial(this).enableHelpIcon(row_.tutorialLevel, gameObject()->position(), row_.readyText, row_.readyStep);
  co_await ov::seconds(0.5);
  if (row_.codeDelay > 0) gameObject()->name = row_.product;
  setTakesTaps(true);
  // Changes the sibling order, which resetProduct puts back from sibIndex.
  gameObject()->setAsLastSibling();
}

void GrainProduct::beforeTap() {
  if (row_.productHint) grainTutorial(this).hideFirstUseHint(row_.productHint);
}

// Returns the product to its recorded home and frees its slot for the next crop. The parent comes
// before position, scale and sibling index because those are relative to it; the current z is
// kept. Changing the name stops code searches from finding it, for example "Coffee" becomes
// "CoffeeCup". Hiding it lets the next landing trigger onEnable and a new fill.
void GrainProduct::resetProduct() {
  if (GrainMachine* m = machine()) m->freeSlot(productPlaceId);
  ov::GameObject* go = gameObject();
  if (ov::GameObject* parent = currentParent.get(); parent && go->parent() != parent) go->setParent(parent, false);
  go->localPosition = {startingPositon.x, startingPositon.y, go->localPosition.z};
  go->localScale = initilaScale;
  go->setSiblingIndex(sibIndex);
  show(plate, false);
  ov::setShown(countdownBar, false);
  go->tag = "Player";
  go->name = row_.resetName;
  go->setActive(false);
}

// --- the oil press ---------------------------------------------------------------------------------

OilMachine::OilMachine() : GrainMachine(kOilPress) {}
SOil::SOil() : GrainProduct(kOilPress) {}
GrainMachine* SOil::machine() const { return grainParts(this).oilMachine.get(); }

void SOil::fillSound(int state) {
  services::sounds().sunflowerOilSound(audioSource.get(), state);
}

// The cast holds because machine() above returns the oil press and nothing else; null means the
// press is gone and the visuals are skipped.
void SOil::fillVisuals() {
  if (auto* m = static_cast<OilMachine*>(machine())) {
    show(m->oilFlow, true);
    show(m->sOilSeeds, true);
    play(m->preparingPS, true);
  }
}

void SOil::fillStep(float t) {
  // Every filling bottle writes its own share to the one bar.
  if (auto* m = static_cast<OilMachine*>(machine()))
    if (ov::Image* bar = m->oilFill.get()) bar->fillAmount = t / 10;
}

void SOil::readyVisuals() {
  // The press visuals are shared: the first bottle ready switches them off.
  if (auto* m = static_cast<OilMachine*>(machine())) {
    if (ov::GameObject* flow = m->oilFlow.get()) {
      flow->setActive(false);
      flow->localScale = ov::Vec3::one();
    }
    show(m->sOilSeeds, false);
    play(m->preparingPS, false);
    if (ov::Image* bar = m->oilFill.get()) bar->fillAmount = 0;
  }
  play(magicParticles, true);
}

// --- the coffee maker ------------------------------------------------------------------------------

GrainCoffeeMachine::GrainCoffeeMachine() : GrainMachine(kCoffeeMaker) {}
GrainCoffee::GrainCoffee() : GrainProduct(kCoffeeMaker) {}
GrainMachine* GrainCoffee::machine() const { return grainParts(this).coffeeMachine.get(); }

void GrainCoffee::fillSound(int state) {
  services::sounds().coffeePourSound(audioSource.get(), state);
}

// Shows the cup from the start of the pour with the "ECoffee" picture; ready() later replaces it
// with the finished one.
void GrainCoffee::fillVisuals() {
  if (ov::GameObject* p = plate.get()) {
    p->setActive(true);
    if (auto* img = p->getComponent<ov::Image>()) img->sprite = spriteOf(this, "ECoffee");
  }
  play(coffeeFlowePs, true);
}

void GrainCoffee::readyVisuals() { play(coffeeFlowePs, false); }

// --- the popcorn maker -----------------------------------------------------------------------------

GrainPopcornMachine::GrainPopcornMachine() : GrainMachine(kPopcornMaker) {}

// The base start must still run, as it opens the slots. The body shows "PMO" until a crop lands,
// then "PMC" until resetMachine.
void GrainPopcornMachine::start() {
  GrainMachine::start();
  initialPosition = gameObject()->localPosition;
  if (ov::Image* body = machineBody.get()) body->sprite = spriteOf(this, "PMO");
}

// Marks the help as completed on a tap that finds a free slot, even if no crop can then be
// fetched.
void GrainPopcornMachine::beforeFetch() { grainTutorial(this).isLevel13HelpCompleted = true; }

void GrainPopcornMachine::productTaken(GrainProduct&) {
  if (ov::Image* body = machineBody.get()) body->sprite = spriteOf(this, "PMC");
}

// The shake loops without end until resetMachine kills it. The check keeps a second tub, filling
// at the same time, from stacking another tween on the same body.
void GrainPopcornMachine::startShake() {
  if (shake_.isActive()) return;
  ov::GameObject* body = machineBody ? machineBody->gameObject() : gameObject();
  shake_ = ov::Tween::shakePosition(body, {0.02f, 0, 0}, 0.5f).ease(ov::Ease::Linear).loops(-1);
}

void GrainPopcornMachine::resetMachine() {
  // Killed before the position is restored, or the running tween would move the body again.
  shake_.kill();
  if (ov::Image* body = machineBody.get()) {
    body->gameObject()->localPosition = initialPosition;
    body->sprite = spriteOf(this, "PMO");
  }
}

GrainPopcorn::GrainPopcorn() : GrainProduct(kPopcornMaker) {}
GrainMachine* GrainPopcorn::machine() const { return grainParts(this).popcornMachine.get(); }

void GrainPopcorn::fillSound(int state) {
  services::sounds().popcornPrepareSound(audioSource.get(), state);
}

void GrainPopcorn::fillVisuals() {
  if (auto* m = static_cast<GrainPopcornMachine*>(machine())) {
    play(m->preparePS, true);
    m->startShake();
  }
}

void GrainPopcorn::readyVisuals() {
  play(magicParticles, true);
  // Shared too: the first tub ready stops the shake and opens the body.
  if (auto* m = static_cast<GrainPopcornMachine*>(machine())) {
    play(m->preparePS, false);
    m->resetMachine();
  }
}

// --- the bread maker -------------------------------------------------------------------------------

BreadMaker::BreadMaker() : GrainMachine(kBreadMaker) {}

// Shown when no slot is free, which includes slots not opened yet, hence the separate text for low
// levels: main level 2 gets the unlock message, level 3 the full one.
std::string BreadMaker::fullToast() const {
  return grainMainLevel(this) < 3 ? "Unlocks at level 3" : "Bread Maker is slots are full";
}

// Called by ProcessOrder after the loaf is switched on, so the loaf carries this code while it is
// still baking.
void BreadMaker::productTaken(GrainProduct& loaf) { loaf.gameObject()->name = "RBread"; }

Bread::Bread() : GrainProduct(kBreadMaker) {}

}  // namespace orchava
