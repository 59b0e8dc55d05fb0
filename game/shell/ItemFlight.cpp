/*
 * Hands out the registered flight effect, or a do-nothing one, so callers always get a usable
 * reference.
 */
#include "game/shell/ItemFlight.h"

#include "game/shell/NullServices.h"

namespace orchava::shell {

namespace {

class NoItemFlight final : public ItemFlight, public services::AbsentServiceNote {
 public:
  NoItemFlight() : AbsentServiceNote("the fly-to-target effect (registerItemFlight)") {}
  ov::GameObject* makeFlyingItem(ov::Vec3, const ov::SpriteRef&, ov::GameObject*, ov::GameObject*,
                                 ov::GameObject*) override {
    return noteUse(), nullptr;
  }
  ItemFlightPath path(ov::Vec3, ov::Vec3, ov::Vec3) override { return {}; }
  // Finishes at once, so a routine awaiting the flight is not held up.
  ov::Routine fly(ov::Ref<ov::GameObject>, ItemFlightPath) override { co_return; }
};

ItemFlight* registered = nullptr;

}  // namespace

ItemFlight& itemFlight() {
  static NoItemFlight none;
  return registered ? *registered : none;
}

// The pointer is not owned, and passing null brings the do-nothing effect back.
void setItemFlight(ItemFlight* flight) { registered = flight; }

}  // namespace orchava::shell
