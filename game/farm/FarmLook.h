#pragma once
// How a farm draws what it shows for a moment, given by the farm's builder: the floating yield
// text ("+2") rising from a plot or field, the effect copied onto a field at sowing and the cut
// crop's pieces flying off at a harvest.
#include <string>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/render/Sprite.h"

namespace orchava {

class FarmLook {
 public:
  virtual ~FarmLook() = default;
  // A new yield label on the canvas (its text is a child's); null for none.
  virtual ov::GameObject* floatingText(ov::GameObject* canvas) = 0;
  // A new sowing effect under the field; null for none.
  virtual ov::GameObject* sowingEffect(ov::GameObject* field) = 0;
  // Pieces of the harvested crop (its picture) flying off from the field to the farm's corner.
  virtual void cuttingParticles(ov::GameObject* field, const ov::SpriteRef& crop) = 0;
};

// A farm built without its look: no yield text rises and nothing shows at sowing.
class NoFarmLook final : public FarmLook {
 public:
  ov::GameObject* floatingText(ov::GameObject*) override { return nullptr; }
  ov::GameObject* sowingEffect(ov::GameObject*) override { return nullptr; }
  void cuttingParticles(ov::GameObject*, const ov::SpriteRef&) override {}
};

// Shows `info` in `color` on a new yield label of the look at `at`, rising by `rise` over a
// second and gone after 1.2 s.
void showYieldText(FarmLook& look, ov::GameObject* canvas, ov::Vec3 at, const std::string& info, ov::Color color,
                   float rise);

}  // namespace orchava
