/*
 * Runs the bouquet maker as a timed routine, with a second routine beside it for the moving parts.
 * startMachine launches startMachineTime, which counts game time down; then readyBoquet stops the
 * effects and fillFlowers puts a bouquet into the slots whose freeSlots flag is false. resetAbq
 * clears a flag once a bouquet is gone and restarts an idle machine, which closes the loop. The
 * two routines share isRotate: it is true while a cycle works, and shakeTail ends when it finds it
 * false.
 */
#include "game/stations/flower/BoquetMaking.h"

#include <algorithm>

#include "engine/anim/Animator.h"
#include "engine/anim/ParticleEffect.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "game/stations/flower/FlowerItems.h"

namespace orchava {

namespace {

void setFrame(ov::Image* img, const std::vector<ov::SpriteRef>& frames, std::size_t i) {
  if (img && i < frames.size()) img->sprite = frames[i];
}

void show(ov::Image* img, bool on) {
  if (img) img->gameObject()->setActive(on);
}

}  // namespace

BoquetMaking::BoquetMaking() {}

void BoquetMaking::awake() {
  machineStatus = ov::Prefs::getInt(kLevelKey, 0);
}

// The level serves as an index held inside the list: with 3 pictures, level 5 gives index 2 and a
// negative level gives index 0. The empty test must come first, because clamp needs an upper bound
// that is not below the lower one and size - 1 would be -1.
ov::SpriteRef BoquetMaking::atLevel(const std::vector<ov::SpriteRef>& list) const {
  if (list.empty()) return nullptr;
  std::size_t i = std::size_t(std::clamp(machineStatus, 0, int(list.size()) - 1));
  return list[i];
}

void BoquetMaking::initialize() {
  if (ov::Image* body = machineBody.get()) body->sprite = atLevel(machineBodySprites);
  if (ov::Image* thread = threadObj.get()) thread->sprite = atLevel(longThreadSprites);
  // The loop starts at 1, so slot 0 keeps the flag it already has. At level 2 with four flags,
  // slots 1 and 2 become false and their locks are hidden.
  for (int i = 1; i <= machineStatus && i < int(freeSlots.size()); ++i) {
    freeSlots[std::size_t(i)] = false;
    if (std::size_t(i) < lockObjs.size())
      if (ov::GameObject* lock = lockObjs[std::size_t(i)].get()) lock->setActive(false);
  }
}

void BoquetMaking::upgradeTo(int level) {
  machineStatus = level;
  if (ov::Image* body = machineBody.get()) body->sprite = atLevel(machineBodySprites);
  if (ov::Image* thread = threadObj.get()) thread->sprite = atLevel(longThreadSprites);
  std::size_t i = std::size_t(std::max(level, 0));
  ov::GameObject* lock = i < lockObjs.size() ? lockObjs[i].get() : nullptr;
  // A lock that is still active tells that the slot is closed. Without that test an upgrade could
  // mark a slot holding a bouquet as empty, and the next cycle would fill over it.
  if (level >= 2 && i < freeSlots.size() && lock && lock->activeSelf()) {
    lock->setActive(false);
    freeSlots[i] = false;
  } else if (level >= 2 && i >= freeSlots.size()) {
    ov::Debug::logWarning(ov::cat("The bouquet maker has no slot ", level, "; it opens from the next level"));
  }
  if (running_ == 0) startMachine();
}

void BoquetMaking::startMachine() {
  if (ov::Animator* a = machineAnimator.get()) a->setBool("Start", true);
  startRoutine(startMachineTime());
}

ov::Routine BoquetMaking::startMachineTime() {
  ++running_;
  if (ov::ParticleEffect* p = leafParticles.get()) p->play();
  show(tailObj.get(), true);
  show(flowerObj.get(), true);
  if (ov::Image* f = flowerObj.get()) f->sprite = atLevel(roatateFlowerSprites);
  // Set before shakeTail starts, because that routine's loop would end at once on false.
  isRotate = true;
  startRoutine(shakeTail());
  float remaining = preppareTime;
  if (isFirstBoquet) {
    remaining = 0;
    isFirstBoquet = false;
  }
  for (;;) {
    remaining -= ov::Time::deltaTime;
    if (remaining <= 0) {
      isRotate = false;
      readyBoquet();
      break;
    }
    co_await ov::nextFrame();
  }
  --running_;
  co_await ov::nextFrame();
}

ov::Routine BoquetMaking::shakeTail() {
  while (isRotate) {
    for (std::size_t frame : {0u, 1u}) {
      setFrame(tailObj.get(), tailSprites, frame);
      setFrame(threadObj.get(), threadSprites, frame);
      setFrame(rotator1.get(), rotator1Sprites, frame);
      setFrame(rotator2.get(), rotator2Sprites, frame);
      co_await ov::seconds(0.1f);
    }
  }
  // isRotate is tested once per pass of two frames, about 0.2 s, so a shake frame can still be
  // drawn after readyBoquet has set the thread's resting picture. This puts that picture back.
  if (ov::Image* thread = threadObj.get()) thread->sprite = atLevel(longThreadSprites);
  co_await ov::nextFrame();
}

void BoquetMaking::readyBoquet() {
  if (ov::Animator* a = machineAnimator.get()) a->setBool("Start", false);
  show(tailObj.get(), false);
  show(flowerObj.get(), false);
  if (ov::ParticleEffect* p = leafParticles.get()) p->stop();
  if (ov::Image* thread = threadObj.get()) thread->sprite = atLevel(longThreadSprites);
  fillFlowers();
}

void BoquetMaking::fillFlowers() {
  for (std::size_t i = 0; i < slots.size() && i < freeSlots.size(); ++i) {
    if (freeSlots[i]) continue;
    ov::GameObject* slot = slots[i].get();
    if (!slot) continue;
    slot->setActive(true);
    if (ov::GameObject* child = slot->child(0))
      if (auto* img = child->getComponent<ov::Image>()) img->sprite = atLevel(flowerSprites);
    if (auto* group = slot->getComponent<ov::CanvasGroup>()) group->alpha = 1;
    if (auto* item = slot->getComponent<ABokeh>()) item->setTakesTaps(true);
    slot->name = kCode;
    freeSlots[i] = true;
  }
}

ov::SpriteRef BoquetMaking::returnSprite() const { return atLevel(flowerSprites); }

// During a cycle the cleared flag is enough, since fillFlowers reads the flags when the cycle
// ends.
void BoquetMaking::resetAbq(int slot) {
  if (slot >= 0 && std::size_t(slot) < freeSlots.size()) freeSlots[std::size_t(slot)] = false;
  if (!isRotate) startMachine();
}

}  // namespace orchava
