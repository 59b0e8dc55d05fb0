#pragma once
// The Veg shop's dustbin. A dumped item lands in it: its price comes off the level score (never
// below 0), the label shows the deduction and the place it came from is released. A dragged
// item over the bin opens it and a drop on the open bin dumps it; the Veg floor has nothing
// draggable, so only objects a scene makes draggable use that path.
#include <string>

#include "engine/input/Events.h"
#include "engine/render/Sprite.h"

namespace orchava {

class Dustbin : public ov::Component, public ov::IPointerEnterHandler, public ov::IPointerExitHandler,
                public ov::IBeginDragHandler, public ov::IDragHandler, public ov::IEndDragHandler,
                public ov::IDropHandler {
 public:
  ov::SpriteRef dustbinOpenSprite, dustbinCloseSprite;
  bool isOpen = false;

  void onPointerEnter(ov::PointerEvent& e) override;
  void onPointerExit(ov::PointerEvent& e) override;
  void onBeginDrag(ov::PointerEvent& /*e*/) override {}
  void onDrag(ov::PointerEvent& /*e*/) override {}
  void onEndDrag(ov::PointerEvent& /*e*/) override {}
  void onDrop(ov::PointerEvent& e) override;

  // Opens for a dragged item of a dumpable code ("Cola" does not open it).
  void OpenSprite(const std::string& tag);
  void openDustbin();
  void closeDustbin();
  // A dumped item's place (its tag is the item code).
  void acceptProduct(ov::GameObject* place);
};

}  // namespace orchava
