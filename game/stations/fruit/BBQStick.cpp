/*
 * Runs the fruit barbecue with one class in three roles, chosen by isStick, isGrill and isPlate. A
 * stick collects cut pieces, a tap sends it to a grill, the grill cooks it and then starts burning
 * it, and another tap moves it to a plate to be served. The sender reserves its target with
 * isFreeze before the flight, and ProcessOrder on the target accepts the item or releases the
 * reservation. The object's name is working state: it picks the picture, and a leading "D" marks a
 * burnt stick. Contents must be copied to the next station before the previous one is reset.
 */
#include "game/stations/fruit/BBQStick.h"

#include <algorithm>
#include <iterator>

#include "engine/anim/ParticleEffect.h"
#include "engine/audio/Audio.h"
#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "game/level/fruit/FruitShopGameManager.h"
#include "game/stations/Countdown.h"
#include "game/stations/StationRoles.h"
#include "game/stations/fruit/FruitCutter.h"
#include "game/stations/fruit/FruitLookups.h"
#include "game/stations/fruit/FruitProductController.h"
#include "game/shell/Services.h"

namespace orchava {

namespace {

// Stick names in picture order.
constexpr const char* kStickNames[7] = {"APBq", "MPBq", "BPBq", "AMPBq", "ABPBq", "MBPBq", "AMBPBq"};
// This list, kPieces, kFruits and the stick's two content arrays share one index, so their orders
// must match. The letters joined in this order must also spell the names in kStickNames.
constexpr const char* kLetters[3] = {"A", "M", "B"};
// The cutter's piece of each entry's fruit, and the fruit.
constexpr const char* kPieces[3] = {"AC", "MC", "BC"};
constexpr const char* kFruits[3] = {"Apple", "Mango", "Banana"};
// Mango pieces go on a stick above this main level.
constexpr int kMangoAbove = 13;


int entryOf(const char* const (&list)[3], const std::string& s) {
  auto it = std::find_if(std::begin(list), std::end(list), [&](const char* c) { return s == c; });
  return it == std::end(list) ? -1 : int(it - std::begin(list));
}

}  // namespace

// A burnt name finds the same index as its unburnt form: "DAMPBq" is looked up as "AMPBq" and
// gives 3. Names outside the list, such as a plate's "PAMPBq", give -1.
int bbqPictureIndex(const std::string& name) {
  std::string n = !name.empty() && name[0] == 'D' ? name.substr(1) : name;
  auto it = std::find_if(std::begin(kStickNames), std::end(kStickNames), [&](const char* c) { return n == c; });
  return it == std::end(kStickNames) ? -1 : int(it - std::begin(kStickNames));
}

bool isBBQStickName(const std::string& name) { return !name.empty() && name[0] != 'D' && bbqPictureIndex(name) >= 0; }
bool isBurntBBQName(const std::string& name) { return !name.empty() && name[0] == 'D' && bbqPictureIndex(name) >= 0; }

// --- taps ----------------------------------------------------------------------------------------

bool BBQStick::tapInstead() {
  if (isStick) {
    if (isEmpty) {
      // While a piece is on its way from the cutter, the popup stays closed, so a second piece
      // cannot be requested from it.
      if (!isMachineActive)
        if (FruitShopGameManager* m = manager())
          if (auto* f = m->getComponent<ServingFlight>()) f->enableSelectPopup(fruitSelectPopup.get());
      return true;
    }
    BBQStick* grill = getGrill();
    if (!grill) {
      playToast(this, "Grill's are Full..!!");
      return true;
    }
    // getGrill has already reserved the grill, so a flight that fails to start must give it back,
    // or no other stick could use it.
    if (!ServeItemToMachine(grill->gameObject())) grill->isFreeze = false;
    return true;
  }
  if (isGrill) {
    // Burnt food is handled first, because a burnt grill is not empty but is no longer ready, so
    // getPlate would refuse it and the grill would stay blocked.
    if (DestroyIfAnyBurnFruitOnGrill()) {
      setShown(BBQFruitBurnTimer, false);
      ov::Debug::log("Burnt stick thrown away");
      return true;
    }
    if (isEmpty || isDrag) return true;
    BBQStick* plate = getPlate();
    if (!plate) return true;
    setShown(BBQFruitBurnTimer, false);
    // isDrag is set before the flight because it holds the burn countdown and blocks a second tap.
    // If the flight fails, both this flag and the plate's reservation are undone.
    isDrag = true;
    if (!ServeItemToMachine(plate->gameObject())) {
      isDrag = false;
      plate->isFreeze = false;
    }
    return true;
  }
  if (isPlate && !isEmpty) serveItem();
  return true;
}

void BBQStick::DubleClick() {
  if (isEmpty || isItemInProcess) return;
  setShown(GrillBurntSmokeParticles, false);
  FruitServable::DubleClick();
}

bool BBQStick::DestroyIfAnyBurnFruitOnGrill() {
  if (!isBurntBBQName(gameObject()->name)) return false;
  DubleClick();
  return true;
}

// Finding a grill also reserves it: isFreeze keeps two sticks in flight from choosing the same
// one. The caller must clear it if nothing is sent.
BBQStick* BBQStick::getGrill() {
  for (const ov::Ref<BBQStick>& r : grills)
    if (BBQStick* g = r.get(); g && g->isUnlocked && g->isEmpty && !g->isFreeze) {
      g->isFreeze = true;
      return g;
    }
  return nullptr;
}

BBQStick* BBQStick::getPlate() {
  // This is the grill's own flag, so only cooked, unburnt food gets a plate reserved.
  if (!isReady) return nullptr;
  for (const ov::Ref<BBQStick>& r : plates)
    if (BBQStick* p = r.get(); p && p->isUnlocked && p->isEmpty && !p->isFreeze) {
      p->isFreeze = true;
      return p;
    }
  return nullptr;
}

// --- loading a stick -----------------------------------------------------------------------------

bool BBQStick::takesFruit(const std::string& fruit) const {
  int e = entryOf(kFruits, fruit);
  // Each fruit fits on a stick once, and an unknown name is refused.
  if (e < 0 || isStickContains[std::size_t(e)]) return false;
  // Entry 1 is the mango: at main level 13 it is refused, at 14 it is accepted.
  return e != 1 || fruitMainLevel(this) > kMangoAbove;
}

void BBQStick::cutFruits(const std::string& code) {
  // A piece the stick would refuse is not fetched at all.
  if (!takesFruit(code)) return;
  FruitCutter* cutter = fCutter.get();
  if (!cutter || !cutter->getFruit(code, gameObject())) return;
  // Set only once the cutter has agreed to send the piece; acceptProduct or a refusal in
  // ProcessOrder clears it.
  isMachineActive = true;
  setShown(fruitSelectPopup, false);
}

// The piece is judged by its fruit: "MC" is entry 1, so the question becomes whether the stick
// takes "Mango".
bool BBQStick::checkStick(const ov::GameObject* piece) const {
  int e = entryOf(kPieces, piece->name);
  return e >= 0 && takesFruit(kFruits[e]);
}

// A grill turns away an item that is itself a grill, and a plate turns away one that is still a
// stick. The name check also refuses empty and burnt sticks.
bool BBQStick::checkGrillStick(const ov::GameObject* item, bool asPlate) const {
  auto* s = item->getComponent<BBQStick>();
  if (!s || (asPlate ? s->isStick : s->isGrill)) return false;
  return isBBQStickName(item->name);
}

void BBQStick::ProcessOrder(ov::GameObject* item) {
  if (!ov::alive(item)) return;
  FruitProductController* hub = fruitPrdCtrl.get();
  if (isStick) {
    if (checkStick(item)) {
      isEmpty = false;
      acceptProduct(item);
    } else {
      // Refused: the piece goes back to the board and the stick can be loaded again.
      isMachineActive = false;
      if (hub) hub->giveBack(item);
    }
    // The cutter is released whether the piece was taken or refused; otherwise it would stay busy.
    if (FruitCutter* cutter = fCutter.get()) cutter->isMachineActive = false;
    return;
  }
  if (isGrill && isEmpty && checkGrillStick(item, false)) {
    rawStickAccept(item->getComponent<BBQStick>());
    return;
  }
  if (isPlate && isEmpty && checkGrillStick(item, true)) {
    preStickAccept(item->getComponent<BBQStick>());
    return;
  }
  // Not taken: the stick stays where it was, and this place is not kept for it.
  isFreeze = false;
  // A grill whose food was refused gets its drag flag cleared, so the burn countdown is no longer
  // held.
  if (auto* s = item->getComponent<BBQStick>(); s && s->isGrill) s->isDrag = false;
  if (hub) hub->giveBack(item);
}

void BBQStick::acceptProduct(ov::GameObject* piece) {
  if (FruitCutter* cutter = fCutter.get()) cutter->resetCutter();
  isMachineActive = false;
  int e = entryOf(kPieces, piece->name);
  if (e < 0) return;
  stickContains[std::size_t(e)] = kLetters[e];
  isStickContains[std::size_t(e)] = true;
  if (ov::GameObject* second = gameObject()->child(1))
    if (auto* p = second->getComponent<ov::ParticleEffect>()) p->play();
  // The name must be rebuilt before the picture is set, because the picture is found through it.
  // Adding banana to a stick that holds apple gives "ABPBq", index 4.
  gameObject()->name = setPrepareName();
  setStickSprite();
}

// Slots are joined in fixed order and empty ones add nothing, so banana then apple spells "AB"
// just as apple then banana does.
std::string BBQStick::letters() const {
  std::string l;
  for (const std::string& s : stickContains) l += s;
  return l;
}

std::string BBQStick::setPrepareName() const { return letters() + "PBq"; }
std::string BBQStick::setTag() const { return letters() + "Bq"; }

// An unknown name or a list that is too short leaves the current picture in place.
void BBQStick::showPicture(const std::vector<ov::SpriteRef>& list, const std::string& name) {
  ov::Image* img = stick.get();
  int i = bbqPictureIndex(name);
  if (img && i >= 0 && std::size_t(i) < list.size()) img->sprite = list[std::size_t(i)];
}

namespace {
FruitSpriteController* picturesOf(const ov::Ref<FruitProductController>& hub) {
  return hub ? hub->fruitSprtCtrl.get() : nullptr;
}
}  // namespace

void BBQStick::setStickSprite() {
  if (FruitSpriteController* s = picturesOf(fruitPrdCtrl)) showPicture(s->rawBq, gameObject()->name);
}

void BBQStick::setPreBBQFruitSprite() {
  if (FruitSpriteController* s = picturesOf(fruitPrdCtrl)) showPicture(s->preBq, gameObject()->name);
}

void BBQStick::setPlateBq(const std::string& stickName) {
  if (FruitSpriteController* s = picturesOf(fruitPrdCtrl)) showPicture(s->plateBq, stickName);
}

// --- the grill -----------------------------------------------------------------------------------

void BBQStick::rawStickAccept(BBQStick* from) {
  isFreeze = false;
  isEmpty = false;
  // The contents are copied before resetStick below clears them on the stick.
  stickContains = from->stickContains;
  isStickContains = from->isStickContains;
  gameObject()->name = setPrepareName();
  // The grill ignores taps while cooking; readyBBQFruit turns them on again.
  setTakesTaps(false);
  setStickSprite();
  from->resetStick();
  stopRoutine(cooking_);
  cooking_ = startRoutine(prepareBBQFruit());
}

// State 0 is played when cooking starts and again when the food burns, state 1 when it is cooked.
void BBQStick::sound(int state) {
  services::sounds().playBBqSound(source.get(), state);
}

ov::Routine BBQStick::prepareBBQFruit() {
  showTimerBar(PrepareBBQFruitTimer.get(), 0);
  sound(0);
  bool cooked = false;
  // Named before it is awaited: temporaries in a co_await are not safe with this compiler.
  StationCountdown cooking{.from = 0,
                           .to = targetPreparingTime,
                           .perSecond = 2,
                           .step = [this](float done) {
                             // The count runs up from 0, so with a target of 10 and 4 done the bar
                             // stands at 0.4.
                             showTimerBar(PrepareBBQFruitTimer.get(), done / targetPreparingTime);
                             return true;
                           },
                           .held = [this] { return isDrag; },
                           .endsAtTo = true};
  co_await stationCountdown(cooking, &cooked);
  if (!cooked) co_return;
  setShown(PrepareBBQFruitTimer, false);
  // This must be set before the burn phase, whose countdown stops as soon as the flag is false.
  isReady = true;
  sound(1);
  readyBBQFruit();
  co_await ov::nextFrame();
  // Burning is awaited inside this routine, so cooking_ is the one handle that covers both phases.
  co_await destroyingBBQFruit();
}

void BBQStick::readyBBQFruit() {
  setPreBBQFruitSprite();
  setTakesTaps(true);
}

void BBQStick::pulse(bool on) {
  // The burn countdown asks for the pulse at every step past halfway; without this check the tween
  // would restart each time and hardly move.
  if (on == pulsing_) return;
  pulsing_ = on;
  pulse_.kill();
  ov::GameObject* timer = BBQFruitBurnTimer.get();
  if (!timer) return;
  // A killed tween can leave the timer enlarged, so its scale is put back before a new pulse or
  // none.
  timer->localScale = ov::Vec3::one();
  if (on) pulse_ = ov::Tween::scale(timer, 1.15f, 0.3f).loops(-1, ov::LoopType::Yoyo);
}

ov::Routine BBQStick::destroyingBBQFruit() {
  showTimerBar(BBQFruitBurnTimer.get(), 0);
  bool burnt = false;
  StationCountdown burning{.from = targetDestroyTime,
                           .to = 0,
                           .perSecond = -2,
                           .step = [this](float left) {
                             if (!isReady) return false;
                             // The count runs down, so the bar fills as time runs out: 3 left of
                             // 10 gives 0.7, which is past the half where the pulse starts.
                             float bar = 1 - left / targetDestroyTime;
                             // A tap that sends the food off has hidden the bar, and drawing it
                             // during the flight would bring it back.
                             if (!isDrag) showTimerBar(BBQFruitBurnTimer.get(), bar);
                             if (bar > 0.5f) pulse(true);
                             return true;
                           },
                           .held = [this] { return isDrag; },
                           .endsAtTo = true};
  co_await stationCountdown(burning, &burnt);
  if (!burnt) co_return;
  pulse(false);
  setShown(BBQFruitBurnTimer, false);
  setShown(GrillBurntSmokeParticles, true);
  // Burnt food can no longer be sent to a plate. The grill stays not empty, so getGrill passes
  // over it until the food is thrown away.
  isReady = false;
  sound(0);
  destroyBBQ();
}

void BBQStick::destroyBBQ() {
  if (FruitSpriteController* s = picturesOf(fruitPrdCtrl)) showPicture(s->desBq, gameObject()->name);
  gameObject()->name = "D" + gameObject()->name;
}

// --- the plate -----------------------------------------------------------------------------------

void BBQStick::preStickAccept(BBQStick* grill) {
  isFreeze = false;
  isEmpty = false;
  stickContains = grill->stickContains;
  isStickContains = grill->isStickContains;
  // The tag leaves out the "P" of the stick name: apple and mango give the tag "AMBq" and the name
  // "PAMPBq".
  gameObject()->tag = setTag();
  if (ov::GameObject* second = gameObject()->child(1))
    if (auto* p = second->getComponent<ov::ParticleEffect>()) p->play();
  // The name and contents are taken from the grill before the two resets at the end empty it. Both
  // are needed: resetStick clears the food, resetGrill the timers, sound and flags.
  const std::string name = grill->gameObject()->name;
  setPlateBq(name);
  gameObject()->name = "P" + name;
  setTakesTaps(true);
  grill->resetStick();
  grill->resetGrill();
}

// --- resets --------------------------------------------------------------------------------------

void BBQStick::resetStick() {
  isEmpty = true;
  if (ov::Image* img = stick.get()) img->sprite = emptySprite();
  stickContains = {};
  isStickContains = {};
  // Sticks and plates get their own empty picture here, while a grill keeps the blank one set
  // above. isEmpty must already be true, or check would leave the picture alone.
  check();
}

void BBQStick::check() {
  setTakesTaps(true);
  FruitSpriteController* s = picturesOf(fruitPrdCtrl);
  ov::Image* img = stick.get();
  if (!s || !img || !isEmpty) return;
  if (isStick) img->sprite = s->stickSprite;
  if (isPlate) img->sprite = s->emptyBqPlate;
}

void BBQStick::resetGrill() {
  if (ov::AudioSource* a = source.get()) a->stop();
  isReady = false;
  isDrag = false;
  // An emptied grill cooks and burns nothing more.
  stopRoutine(cooking_);
  cooking_ = {};
  pulse(false);
  setShown(PrepareBBQFruitTimer, false);
  setShown(BBQFruitBurnTimer, false);
}

void BBQStick::resetPlate() {
  isEmpty = true;
  setTakesTaps(true);
  stickContains = {};
  isStickContains = {};
  check();
}

// A plate only gets its tag, taps and smoke reset here; its contents are cleared through
// "resetPlate" in resetFor.
void BBQStick::resetBBQSticks() {
  setTakesTaps(true);
  gameObject()->tag = "Field";
  setShown(GrillBurntSmokeParticles, false);
  if (isStick) resetStick();
  if (isGrill) {
    resetStick();
    resetGrill();
  }
}

void BBQStick::resetFor(const std::string& which) {
  if (which == "resetPlate" && isPlate) resetPlate();
  if (which == "resetBBQSticks") resetBBQSticks();
}

}  // namespace orchava
