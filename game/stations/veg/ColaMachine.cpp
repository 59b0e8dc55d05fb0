/*
 * Runs one routine per cup that raises the cup's fill image to full and then makes the cup
 * servable. start sets the pictures first and launches the routines second; from then on each cup
 * goes through fillGlass and readyGlass, and resetGlass sends it round again. The vectors are
 * parallel, so one index means the same cup in each.
 */
#include "game/stations/veg/ColaMachine.h"

#include "engine/anim/ParticleEffect.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "game/stations/ServableItem.h"
#include "game/stations/veg/FarmSpriteController.h"

namespace orchava {

void ColaMachine::start() {
  InitializeCups();
  startColaMachine();
}

ov::GameObject* ColaMachine::cup(std::size_t index) const {
  ov::Image* fill = index < allGlasses.size() ? allGlasses[index].get() : nullptr;
  return fill ? fill->gameObject()->parent() : nullptr;
}

void ColaMachine::InitializeCups() {
  for (std::size_t i = 0; i < allGlasses.size(); ++i) {
    if (ov::GameObject* c = cup(i))
      if (auto* img = c->getComponent<ov::Image>()) img->sprite = FarmSpriteController::sprite(this, "ColaEmpty");
    if (ov::Image* fill = allGlasses[i].get()) fill->sprite = FarmSpriteController::sprite(this, "Cola");
  }
}

void ColaMachine::startColaMachine() {
  // New entries start as false and existing ones are kept, so a second call starts no second
  // routine on a cup whose filling has begun.
  emptyGlasses.resize(allGlasses.size(), false);
  for (std::size_t i = 0; i < allGlasses.size(); ++i)
    if (!emptyGlasses[i]) startRoutine(fillGlass(int(i)));
}

ov::Routine ColaMachine::fillGlass(int index) {
  // A negative index turns into a huge unsigned value, so the next check rejects it too.
  auto i = std::size_t(index);
  if (i >= allGlasses.size()) co_return;
  float progress = 0;
  const float target = 10;
  ov::ParticleEffect* flow = i < colaFlow.size() ? colaFlow[i].get() : nullptr;
  if (flow) flow->play();
  if (i < emptyGlasses.size()) emptyGlasses[i] = true;
  while (true) {
    // The image is fetched again each frame because it can go away between frames; the routine
    // then ends without readying the cup.
    ov::Image* fill = allGlasses[i].get();
    if (!fill) co_return;
    // A frame of 0.02 s adds 0.03 units, or 0.003 of the cup; the min below holds the last step at
    // exactly full.
    progress += ov::Time::deltaTime * 1.5f;
    fill->fillAmount = std::min(progress / target, 1.f);
    if (progress / target >= 1) {
      readyGlass(cup(i));
      if (ov::ParticleEffect* f = i < colaFlow.size() ? colaFlow[i].get() : nullptr) f->stop();
      co_await ov::nextFrame();
      co_return;
    }
    co_await ov::nextFrame();
  }
}

void ColaMachine::readyGlass(ov::GameObject* c) {
  if (!c) return;
  c->tag = "Cola";
  if (ServableItem* s = servableOn(c)) s->setTakesTaps(true);
}

void ColaMachine::resetGlass(int index) {
  ov::Debug::log(ov::cat("Id is", index));
  auto i = std::size_t(index);
  if (index < 0 || i >= allGlasses.size()) return;
  ov::GameObject* c = cup(i);
  if (c)
    if (auto* img = c->getComponent<ov::Image>()) img->sprite = FarmSpriteController::sprite(this, "ColaEmpty");
  if (ov::Image* fill = allGlasses[i].get()) {
    fill->sprite = FarmSpriteController::sprite(this, "Cola");
    fill->fillAmount = 0;
  }
  // Taps go off before the refill starts, so a half-full cup is not served; readyGlass turns them
  // on again.
  if (ServableItem* s = servableOn(c)) s->setTakesTaps(false);
  startRoutine(fillGlass(index));
}

}  // namespace orchava
