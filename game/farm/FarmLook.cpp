/*
 * Fills a label made by the farm's look, places it on the canvas, lifts it and has it removed.
 */
#include "game/farm/FarmLook.h"

#include "engine/motion/Tween.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace orchava {

void showYieldText(FarmLook& look, ov::GameObject* canvas, ov::Vec3 at, const std::string& info, ov::Color color,
                   float rise) {
  ov::GameObject* label = look.floatingText(canvas);
  if (!label) return;
  if (ov::Text* t = label->getComponentInChildren<ov::Text>(true)) {
    t->text = info;
    t->color = color;
  }
  label->setPosition(at);
  label->localScale = ov::Vec3::one();
  if (auto* rt = label->getComponent<ov::RectTransform>())
    ov::Tween::moveAnchoredY(rt, rt->anchoredPosition().y + rise, 1.0f);
  // The delay outlasts the one-second rise by 0.2 s, so the label isn't removed in mid-move.
  ov::destroy(label, 1.2f);
}

}  // namespace orchava
