/*
 * Sends an item from its place to a customer, a machine or the dustbin. A tap, a double tap or a
 * machine's ServeItemToMachine call picks the target, locks the place, empties its picture and
 * starts makeMoveAnimation; on landing, TakeProduct returns the image to the pool and acceptOrder
 * hands the place to the target and unlocks it. The fly images in the manager's animObjs are a
 * shared, limited pool, so the tap paths ask canFly before they change anything.
 */
#include "game/stations/veg/ItemDrag.h"

#include "engine/core/Log.h"
#include "engine/motion/Tween.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Widgets.h"
#include "game/level/veg/Gamemanager.h"
#include "game/level/veg/VegParts.h"
#include "game/level/veg/VegTutorial.h"
#include "game/shell/Services.h"
#include "game/level/CustomerService.h"
#include "game/stations/Flight.h"
#include "game/stations/StationRoles.h"
#include "game/stations/veg/Dustbin.h"
#include "game/stations/veg/FarmSpriteController.h"
#include "game/stations/veg/Machines.h"

namespace orchava {

namespace {


// Its own active flag is on (a hidden parent may still hide it).
bool switchedOn(const ov::Ref<ov::GameObject>& go) { return go && go->activeSelf(); }

void hideSelectPopup(Gamemanager* m) {
  if (m && m->selectPopup) m->selectPopup->setActive(false);
}

// The tutorial step a tap on a place of each kind ends.
struct StepEnd {
  const char* plateId;
  int level;
  const char* completedKey;
  const char* closeId;
  // A pointer to member lets each row name the VegTutorial flag that helpIcon clears.
  bool VegTutorial::*running;
};
constexpr StepEnd kStepEnds[] = {
    {"Item", 1, "isLevel1HelpShowingCompleted", "Disable Start Help", &VegTutorial::isLevel1HelpShowing},
    {"Juice", 2, "isLevel2HelpShowingCompleted", "Disable Juice ready Help", &VegTutorial::isLevel2HelpShowing},
    {"Fries", 5, "isLevel5HelpShowingCompleted", "Disable FFries ready Help", &VegTutorial::isLevel5HelpShowing},
    {"CBowl", 8, "isLevel8HelpShowingCompleted", "Disable CBowl ready Help", &VegTutorial::isLevel8HelpShowing},
    {"PopCorn", 10, "isLevel10HelpShowingCompleted", "Disable Popcorn ready Help", &VegTutorial::isLevel10HelpShowing},
};

}  // namespace

void ItemDrag::onPointerDown(ov::PointerEvent& /*e*/) { OnClick(); }

ov::SpriteRef ItemDrag::emptySprite() const { return FarmSpriteController::empty(this); }

void ItemDrag::singleClick() {
  resetIdleTapHint(this);
  if (isItemInProcess) return;
  Gamemanager* m = vegParts(this).manager.get();
  if (VegTutorial* ut = vegParts(this).unlock.get()) {
    // This test must come before hideSelectPopup below, which would otherwise close the popup the
    // level-2 lesson has open.
    if (ut->isLevel2HelpShowing && m && switchedOn(m->selectPopup)) return;
    // Nothing is served while the table-unlock or the dustbin lesson runs.
    if (ut->isLevel3HelpShowing || ut->isDustbinHelpShowing) return;
  }
  hideSelectPopup(m);
  serveItem();
}

void ItemDrag::serveItem() {
  Gamemanager* m = vegParts(this).manager.get();
  if (!m || m->activeCustomers.empty()) {
    noCustomerNeed();
    return;
  }
  // Asked before the customer loop because CheckOrderInCustomerWishBox reserves a wish-box entry;
  // a refusal after that would leave an entry reserved with no item on its way.
  if (!flight::canFly(m->animObjs)) {
    ov::Debug::logWarning("No free fly image: the tap on " + gameObject()->name + " is refused");
    return;
  }
  for (const ov::Ref<ov::GameObject>& ref : m->activeCustomers) {
    ov::GameObject* customerObject = ref.get();
    ServableCustomer* c = ServableCustomer::on(customerObject);
    if (!c || !c->isOnSeat) continue;
    if (c->CheckOrderInCustomerWishBox(gameObject())) {
      // Must be set before makeMoveAnimation, which reads it to choose the straight flight to the
      // wish-box entry over the arc.
      c->isServingToCustomer = true;
      CancelMouseDoubleClickInvokeAndSetItemInProcessing();
      setTakesTaps(false);
      clearSpriteImage();
      makeMoveAnimation(spr, gameObject(), customerObject);
      helpIcon(plateId);
      return;
    }
    c->isServingToCustomer = false;
  }
  // A tap that finds no taker among the customers still ends the tutorial step, just as a served
  // one does.
  helpIcon(plateId);
  noCustomerNeed();
}

void ItemDrag::helpIcon(const std::string& id) {
  // For "Fries" this clears isLevel5HelpShowing, closes the level-5 pointer and stores
  // isLevel5HelpShowingCompleted as 1. A plateId without a row changes nothing, and without a
  // tutorial only the preference is written.
  for (const StepEnd& s : kStepEnds) {
    if (id != s.plateId) continue;
    if (VegTutorial* ut = vegParts(this).unlock.get()) {
      if (id == "Juice")
        if (ov::Button* b = ut->isLevel2PopupHelpCloseButton.get()) b->interactable = true;
      ut->*s.running = false;
      ut->disabelIcon(s.level, s.closeId);
    }
    ov::Prefs::setInt(s.completedKey, 1);
    return;
  }
}

void ItemDrag::DubleClick() {
  resetIdleTapHint(this);
  Gamemanager* m = vegParts(this).manager.get();
  if (isItemInProcess || !m) return;
  VegTutorial* ut = vegParts(this).unlock.get();
  // Dumping is refused until the game has started and while the current level's help is showing.
  if (!m->isGameStarted || (ut && ut->isCurrentLevelHelpShowing())) return;
  ov::GameObject* bin = m->farmDustbin.get();
  if (!bin) return;
  // Checked before the lock and the picture change, so a refused dump leaves the item as it was.
  if (!flight::canFly(m->animObjs)) {
    ov::Debug::logWarning("No free fly image: the dump of " + gameObject()->name + " is refused");
    return;
  }
  CancelMouseDoubleClickInvokeAndSetItemInProcessing();
  if (policy().dumpSound) services::sounds().playTapSound();
  clearSpriteImage();
  if (policy().dumpOpensBin)
    if (auto* d = bin->getComponent<Dustbin>()) d->openDustbin();
  // The place keeps taking taps on the way; its guard makes them do nothing.
  makeMoveAnimation(spr, gameObject(), bin);
}

void ItemDrag::ServeItemToMachine(ov::GameObject* machine) {
  CancelMouseDoubleClickInvokeAndSetItemInProcessing();
  // The picture has to be captured before the next line empties the place, because the flight
  // shows spr.
  captureSprite();
  clearSpriteImage();
  makeMoveAnimation(spr, gameObject(), machine);
}

bool ItemDrag::makeMoveAnimation(const ov::SpriteRef& picture, ov::GameObject* source, ov::GameObject* target) {
  Gamemanager* m = vegParts(this).manager.get();
  // From here the image belongs to this flight until TakeProduct gives it back to the same pool.
  flight::Taken t = m ? flight::take(m->animObjs) : flight::Taken{};
  if (!t.fly) return false;
  // The fallback size, used when the place has no sprite image to measure.
  ov::Vec2 size{100, 100};
  if (ov::Image* img = spriteImage.get()) size = img->rectTransform()->size();
  flight::setUp(t.fly, t.marker, source, target, picture, size);

  // The callbacks run after this method has returned, when the place, the image or the target may
  // be gone, so they hold Refs and test them instead of keeping raw pointers.
  ov::Ref<ItemDrag> self = this;
  ov::Ref<ov::GameObject> fly = t.fly, to = target;
  ServableCustomer* customer = ServableCustomer::on(target);
  if (customer && customer->isServingToCustomer) {
    ov::GameObject* entry = customer->customerWishBoxTargetItem.get();
    // The aim is the reserved wish-box entry if there is one, else the customer's own position.
    ov::Vec3 aim = entry ? entry->position() : target->position();
    ov::Tween::move(t.fly, aim, 0.3f).ease(ov::Ease::Linear).unscaled().onComplete([self, fly, to] {
      if (!fly) return;
      fly->localScale = {0, 0, 0};
      if (self) self->TakeProduct(fly.get(), to.get());
    });
  } else {
    // The arc works in local positions: the marker's when the pool supplied one, otherwise the
    // target's.
    startRoutine(rotateItem(fly, t.marker ? t.marker->localPosition : target->localPosition, to));
  }
  return true;
}

ov::Routine ItemDrag::rotateItem(ov::Ref<ov::GameObject> flyImage, ov::Vec3 to, ov::Ref<ov::GameObject> target) {
  ov::GameObject* fly = flyImage.get();
  if (!fly) co_return;
  co_await flight::arc(flyImage, flight::kItemArc, fly->localPosition, to, fly->localScale);
  // The arc spans many frames, so the image is tested again before the shrink starts.
  if (!flyImage) co_return;
  ov::Ref<ItemDrag> self = this;
  // The item is handed over when this 0.2 s shrink ends, not when the arc does.
  ov::Tween::scale(flyImage.get(), 0.f, 0.2f).onComplete([self, flyImage, target] {
    if (self) self->TakeProduct(flyImage.get(), target.get());
  });
}

void ItemDrag::TakeProduct(ov::GameObject* flyImage, ov::GameObject* target) {
  // Without a manager there is no pool to return to, so the image is only hidden.
  if (Gamemanager* m = vegParts(this).manager.get()) flight::giveBack(m->animObjs, flyImage);
  else if (flyImage) flyImage->setActive(false);
  acceptOrder(target);
}

void ItemDrag::acceptOrder(ov::GameObject* target) {
  Machines* machine = nullptr;
  if (ov::alive(target)) {
    // The first matching role receives the item, in the order customer, machine, dustbin.
    if (ServableCustomer* c = ServableCustomer::on(target)) c->processOrder(gameObject());
    else if ((machine = target->getComponent<Machines>())) machine->ProcessOrder(gameObject());
    else if (auto* d = target->getComponent<Dustbin>()) d->acceptProduct(gameObject());
  }
  // The place is released by its receiver (the customer 0.5 s later, the dustbin and the
  // machine at once); a target that is gone leaves it for the repair sweep.
  ResetItemInProcessing();
  // The machine's own in-process mark is cleared too, but only after ProcessOrder has run.
  if (machine) machine->ResetItemInProcessing();
}

}  // namespace orchava
