/*
 * Runs a juice from the choice of fruit to a glass ready to serve. A tap opens the popup,
 * prepareJuice() has the hub fetch the fruit, and its arrival or a direct drop leads to take(),
 * which claims a place and starts the fill and pour routine. readyJuice() then hands the result to
 * the FruitJuiceGlass on that place, and resetGlass() frees it later. The per-place lists share
 * one index, and in freePlaces true means taken.
 */
#include "game/stations/fruit/FruitJuiceMachine.h"

#include <algorithm>

#include "engine/anim/ParticleEffect.h"
#include "engine/core/Log.h"
#include "engine/motion/Invoke.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Image.h"
#include "game/level/fruit/FruitShopGameManager.h"
#include "game/stations/Countdown.h"
#include "game/stations/StationRoles.h"
#include "game/stations/fruit/FruitLookups.h"
#include "game/stations/fruit/FruitProductController.h"
#include "game/stations/fruit/FruitTaps.h"
#include "game/shell/Services.h"

namespace orchava {

namespace {

// The juice fruits in fruit-index order, their juice codes and the main level they need to be
// above.
struct JuiceRow {
  const char* fruit;
  const char* juice;
  // The level must be strictly greater: with 8, level 8 is refused and level 9 is accepted.
  int above;
};
// The row order is the fruit index. The colour, picture and glass arrays below and the children of
// each tap follow it, so a change here must be made in all of them.
constexpr JuiceRow kJuices[3] = {{"Grape", "GJuice", 8}, {"Mango", "MJuice", 0}, {"Berrys", "BJuice", 20}};


template <class T>
T* at(const std::vector<ov::Ref<T>>& v, int i) {
  // Gives null for an index outside the list, so a machine with fewer parts than places skips the
  // missing ones.
  return i >= 0 && std::size_t(i) < v.size() ? v[std::size_t(i)].get() : nullptr;
}

}  // namespace

int juiceFruitIndex(const std::string& fruit) {
  for (int i = 0; i < 3; ++i)
    if (fruit == kJuices[i].fruit) return i;
  return -1;
}

// --- the glass place -----------------------------------------------------------------------------

void FruitJuiceGlass::resetGlass() {
  // The glass knows only its place number; the taken marks belong to the machine, so the machine
  // does the reset.
  if (FruitJuiceMachine* m = fruitMachine.get()) m->resetGlass(productPlaceId);
}

// --- the machine ---------------------------------------------------------------------------------

void FruitJuiceMachine::onDestroy() {
  ov::Invoke::cancelAll(this);
}

// freePlaces must already have its full size. With three entries and n = 2 it becomes false,
// false, true, so the third place counts as taken and is not chosen. Existing marks are
// overwritten, so a call while juice is being made would free a place in use.
void FruitJuiceMachine::openPlaces(int n) {
  for (int i = 0; i < int(freePlaces.size()); ++i) {
    bool open = i < n;
    freePlaces[std::size_t(i)] = !open;
    if (ov::GameObject* g = at(filledGlass, i)) setShown(g->parent(), open);
  }
}

void FruitJuiceMachine::onPointerDown(ov::PointerEvent& /*e*/) {
  // A second tap in the window only closes it.
  if (openTapWindow(this, windowOpen_, mouseTimerLimit)) singleClick();
}

void FruitJuiceMachine::singleClick() {
  // The help and the idle hint go away at the tap even when the machine cannot take an order.
  putHelpAway("JuiceMakeHelpShown", JuiceMakeHelp);
  resetIdleTapHint(this);
  if (isItemInProcess) return;
  services::sounds().playTapSound();
  // isMachineActive means a fruit is on its way. isPreparingJuice is not tested, so another juice
  // can be ordered for a free place while one is being made.
  if (isMachineActive || !getFreeStatus()) return;
  if (FruitShopGameManager* m = fruitManager(this))
    if (auto* f = m->getComponent<ServingFlight>()) f->enableSelectPopup(fruitSelectPopup.get());
}

void FruitJuiceMachine::prepareJuice(const std::string& code) {
  services::sounds().playTapSound();
  setShown(fruitSelectPopup, false);
  // A fruit the machine would refuse is not fetched.
  if (juiceFruitIndex(code) < 0 || !checkValid(code)) return;
  FruitProductController* hub = fruitPrdCtrl.get();
  // The machine waits only if the hub really sent a fruit; otherwise the flag stays down and the
  // next tap can open the popup.
  if (hub && hub->fetchTableFirst(code, gameObject())) isMachineActive = true;
}

bool FruitJuiceMachine::checkValid(const std::string& code) const {
  int i = juiceFruitIndex(code);
  // The index test protects the table access. Without a level manager the level is 0, and even
  // Mango is refused, as 0 > 0 is false.
  return i >= 0 && fruitMainLevel(this) > kJuices[i].above;
}

bool FruitJuiceMachine::getFreeStatus() const { return anyFree(freePlaces); }
int FruitJuiceMachine::getFreeIndex() const { return firstFree(freePlaces); }

void FruitJuiceMachine::ProcessOrder(ov::GameObject* item) {
  // Cleared before take() decides, so a fruit that is refused on arrival does not leave the
  // machine waiting.
  isMachineActive = false;
  take(item);
}

void FruitJuiceMachine::OnDrop(ov::GameObject* item) { take(item); }

bool FruitJuiceMachine::take(ov::GameObject* item) {
  if (!ov::alive(item)) return false;
  // Checked again although prepareJuice() checked before the fetch: a fruit dropped by hand skips
  // that check, and can fill the last place while another is in flight.
  if (!checkValid(item->tag) || !getFreeStatus()) {
    // Not pressed: the fruit goes back where it came from.
    if (FruitProductController* hub = fruitPrdCtrl.get()) hub->giveBack(item);
    return false;
  }
  int place = getFreeIndex();
  // The place is claimed before the routine starts, so the next fruit gets a different one.
  freePlaces[std::size_t(place)] = true;
  // Runs before acceptProduct() because it needs the item's tag, and the hub may reset the item
  // once it is told of its use.
  startMachine(item->tag, place);
  acceptProduct(item);
  return true;
}

void FruitJuiceMachine::acceptProduct(ov::GameObject* item) {
  // Only an item from a FruitItemDrag is reported as used up; for others the hub is not called.
  // The caller has already tested that the item is alive.
  if (item->getComponent<FruitItemDrag>())
    if (FruitProductController* hub = fruitPrdCtrl.get()) hub->givenProductComplete(item, item->tag);
}

void FruitJuiceMachine::startMachine(const std::string& code, int place) {
  int f = juiceFruitIndex(code);
  if (f < 0) return;
  // Listed in fruit index order, which is not the order in which the fields are declared.
  const ov::Color materials[3] = {grapeMaterial, mangoMaterial, berrysMaterial};
  if (ov::ParticleEffect* p = at(fallingParticles, place)) p->startColor = materials[f];
  // The fruit picks the list and the place picks the picture in it. If that list is too short, the
  // container keeps the picture it had.
  const std::vector<ov::SpriteRef>* pictures[3] = {&grapeJuiceSprite, &mangoJuiceSprite, &beryysJuiceSprite};
  if (ov::Image* c = at(containers, place); c && std::size_t(place) < pictures[f]->size())
    c->sprite = (*pictures[f])[std::size_t(place)];
  startRoutine(fillAndPour(code, place));
}

ov::GameObject* FruitJuiceMachine::timer(int place) const {
  const ov::Ref<ov::GameObject>* timers[3] = {&JuicePrepareTimer0, &JuicePrepareTimer1, &JuicePrepareTimer2};
  return place >= 0 && place < 3 ? timers[place]->get() : nullptr;
}

// `code` is taken by value because the routine outlives the call that starts it; a reference to
// the item's tag could change or dangle while it waits.
ov::Routine FruitJuiceMachine::fillAndPour(std::string code, int place) {
  isPreparingJuice = true;
  ov::GameObject* t = timer(place);
  showTimerBar(t, 0);
  if (ov::ParticleEffect* p = at(fallingParticles, place)) p->play();
  if (ov::ParticleEffect* p = at(waterParticles, place)) p->play();
  ov::Debug::log(ov::cat("Juice speed ", speed));
  // The countdowns are named before they are awaited: temporaries in a co_await are not safe
  // with this compiler.
  StationCountdown filling{.from = 0, .to = 0.98f, .perSecond = speed, .step = [this, place, t](float fill) {
                             // The same value drives the container and the timer bar, so they stay
                             // in step. From 0 to 0.98 at a speed of 0.3 takes about 3.27 s.
                             setFill(place, fill);
                             showTimerBar(t, fill);
                             return true;
                           }};
  co_await stationCountdown(filling);
  setShown(t, false);
  int f = juiceFruitIndex(code);
  // The child number is the fruit index, so Mango shows child 1. startMachine() has already turned
  // away codes without an index.
  if (ov::GameObject* tap = at(taps, place)) setShown(tap->child(std::size_t(f)), true);
  if (ov::ParticleEffect* p = at(fallingParticles, place)) p->stop();
  if (ov::ParticleEffect* p = at(waterParticles, place)) p->stop();
  ov::Image* container = at(containers, place);
  // Pouring starts from the level really reached; 0.98 stands in when the place has no container,
  // so the wait stays the same. From 0.98 down to 0.05 at 0.3 takes 3.1 s.
  StationCountdown pouring{.from = container ? container->fillAmount : 0.98f,
                           .to = 0.05f,
                           .perSecond = -speed,
                           .step = [this, place](float fill) {
                             setFill(place, fill);
                             return true;
                           }};
  co_await stationCountdown(pouring);
  // The countdown ends at 0.05, so the rest is cleared here before the glass is shown.
  setFill(place, 0);
  readyJuice(code, place);
}

void FruitJuiceMachine::setFill(int place, float fill) {
  if (ov::Image* c = at(containers, place)) c->fillAmount = fill;
}

void FruitJuiceMachine::readyJuice(const std::string& code, int place) {
  // Cleared before the early returns below, so a missing glass does not leave the machine marked
  // as preparing.
  isPreparingJuice = false;
  ov::GameObject* empty = at(emptyGlass, place);
  if (empty) empty->name = code;
  int f = juiceFruitIndex(code);
  if (f < 0) return;
  if (ov::GameObject* tap = at(taps, place)) setShown(tap->child(std::size_t(f)), false);
  setShown(empty, false);
  ov::GameObject* filled = at(filledGlass, place);
  if (!filled) return;
  setShown(filled, true);
  if (ov::GameObject* glassPlace = filled->parent()) {
    // The juice code goes on the parent, where the FruitJuiceGlass sits, because serving matches
    // the tag of that object. A "Mango" order becomes "MJuice" here.
    glassPlace->tag = kJuices[f].juice;
    // Serving a glass turns its taps off, so they are turned on again for the new juice. The place
    // itself stays taken until resetGlass().
    if (auto* g = glassPlace->getComponent<FruitJuiceGlass>()) g->setTakesTaps(true);
  }
  FruitProductController* hub = fruitPrdCtrl.get();
  FruitSpriteController* s = hub ? hub->fruitSprtCtrl.get() : nullptr;
  if (!s) return;
  const std::vector<ov::SpriteRef>* glasses[3] = {&s->grapeJuiceGlass, &s->manogJuiceGlass, &s->berrysJuiceGlass};
  const std::vector<ov::SpriteRef>& list = *glasses[f];
  // The clamp keeps the index inside the list: with three pictures, a glassStatus of 5 uses the
  // last and -1 the first. The empty test is needed because no index would be valid then.
  if (auto* img = filled->getComponent<ov::Image>(); img && !list.empty())
    img->sprite = list[std::size_t(std::clamp(glassStatus, 0, int(list.size()) - 1))];
}

void FruitJuiceMachine::resetGlass(int place) {
  setShown(at(emptyGlass, place), true);
  setShown(at(filledGlass, place), false);
  // Clearing the mark makes the place available to the next fruit; a number outside the list
  // changes no mark.
  if (place >= 0 && std::size_t(place) < freePlaces.size()) freePlaces[std::size_t(place)] = false;
}

void FruitJuiceMachine::setEmptyGlassImage() {
  FruitProductController* hub = fruitPrdCtrl.get();
  FruitSpriteController* s = hub ? hub->fruitSprtCtrl.get() : nullptr;
  if (!s || s->emptyGlass2.empty()) return;
  // Uses the same clamp as the filled glasses. The pictures do not follow glassStatus by
  // themselves, so this has to be called after it changes.
  ov::SpriteRef pic = s->emptyGlass2[std::size_t(std::clamp(glassStatus, 0, int(s->emptyGlass2.size()) - 1))];
  for (const ov::Ref<ov::GameObject>& g : emptyGlass)
    if (ov::GameObject* first = g ? g->child(0) : nullptr)
      if (auto* img = first->getComponent<ov::Image>()) img->sprite = pic;
}

}  // namespace orchava
