/*
 * Charges for a dumped item, has the hub release its place and shuts the bin. Items come by a drop
 * on the open bin or by a direct acceptProduct call when an ItemDrag flight lands, and both paths
 * end in acceptProduct. That method also ends the dustbin lesson if it is running.
 */
#include "game/stations/veg/Dustbin.h"

#include <algorithm>
#include <iterator>

#include "engine/anim/Animator.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/level/veg/Gamemanager.h"
#include "game/level/veg/VegParts.h"
#include "game/level/veg/VegTutorial.h"
#include "game/shell/Services.h"
#include "game/stations/ServableItem.h"
#include "game/stations/StationRoles.h"
#include "game/stations/veg/ProductPlacing.h"

namespace orchava {

namespace {
constexpr const char* kDumpable[] = {"Tomato", "Potato", "Carrot", "Corn",  "Brinjal", "Cucumber",
                                     "TJuice", "CaJuice", "CuJuice", "FFries", "PopCorn", "CBowl"};

void setPicture(ov::GameObject* go, const ov::SpriteRef& s) {
  if (auto* img = go->getComponent<ov::Image>()) img->sprite = s;
}

void hide(const ov::Ref<ov::GameObject>& go) {
  if (go) go->setActive(false);
}
}  // namespace

void Dustbin::onPointerEnter(ov::PointerEvent& e) {
  // A pointer that crosses the bin without dragging anything leaves it shut.
  if (ov::GameObject* dragged = e.pointerDrag.get(); dragged && e.dragging) OpenSprite(dragged->tag);
}

void Dustbin::onPointerExit(ov::PointerEvent& /*e*/) { closeDustbin(); }

void Dustbin::onDrop(ov::PointerEvent& e) {
  // The drop tests isOpen and not the tag; the tag was tested when OpenSprite decided whether to
  // open.
  if (ov::GameObject* dropped = e.pointerDrag.get(); dropped && isOpen) acceptProduct(dropped);
}

void Dustbin::OpenSprite(const std::string& tag) {
  if (std::find(std::begin(kDumpable), std::end(kDumpable), tag) != std::end(kDumpable)) openDustbin();
}

void Dustbin::openDustbin() {
  isOpen = true;
  setPicture(gameObject(), dustbinOpenSprite);
}

void Dustbin::closeDustbin() {
  isOpen = false;
  setPicture(gameObject(), dustbinCloseSprite);
}

void Dustbin::acceptProduct(ov::GameObject* place) {
  if (!ov::alive(place)) return;
  // The code is copied up front because the hub call below still needs it, whatever happens to the
  // place's tag meanwhile.
  const std::string code = place->tag;
  int price = returnPrice(this, code);
  if (gameObject()->childCount() > 0)
    if (auto* label = gameObject()->child(0)->getComponent<ov::Text>()) label->text = "-" + std::to_string(price);
  stationHost(this).decreaseScore(price);

  ServableItem* s = servableOn(place);
  const VegParts& parts = vegParts(this);
  // A place without a ServableItem is reported under place id 0.
  if (ProductPlacing* hub = parts.hub.get()) hub->givenProductToCustomer(place, s ? s->productPlaceId : 0, code, false);

  services::sounds().playDustbinSound();
  closeDustbin();
  if (auto* a = getComponent<ov::Animator>()) a->play("CloseDustbin");

  VegTutorial* ut = parts.unlock.get();
  // Clearing the flag makes later dumps skip this block and lets ItemDrag::singleClick serve
  // again, since it refuses taps while the flag is set.
  if (ut && ut->isDustbinHelpShowing) {
    ut->isDustbinHelpShowing = false;
    hide(ut->DustbinThrowHelpHelpCharacter);
    hide(ut->PlateDoubleTapDustbinHelp);
    hide(ut->PlateDoubleTapDustbinHelp2);
    if (Gamemanager* m = parts.manager.get()) m->resumeGameTime();
    ov::Prefs::setInt("isDustbinHelpShowingCompleted", 1);
  }
}

}  // namespace orchava
