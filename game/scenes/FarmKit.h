#pragma once
// What the farm builders share: world sprites, the farm popups' card, the floating yield text and
// the countdown bar.
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/render/Sprite.h"
#include "game/farm/FarmLook.h"

namespace ov {
class Image;
class ParticleEffect;
class SpriteRenderer;
}  // namespace ov

namespace orchava::scenes::farmkit {

// The farms lie away from the shop floor, so neither view's camera sees the other's objects.
inline constexpr ov::Vec3 kFarmOrigin{100, 0, 0};
inline constexpr float kViewW = 19.2f, kViewH = 10.8f;  // what the farm view shows, world units
// Puts a farm's root at the farm origin and the farm view's camera (when there is one) over it.
void placeFarm(ov::GameObject* root, ov::GameObject* camera);
// The farm's ground shows the shop's backdrop picture from its content package (a FarmBackground,
// named in the shop's package row); without that picture the farm camera's colour shows.
void backdrop(ov::SpriteRenderer* ground, int shop);
// A field's or plot's rounded tile in a colour.
ov::SpriteRef tile(ov::Color color);

// A sprite in the world, `size` units, drawn at `order`.
ov::SpriteRenderer* worldSprite(const std::string& name, ov::GameObject* parent, ov::SpriteRef sprite, ov::Vec2 size,
                                ov::Vec3 pos, int order);
// A farm popup's card: an edged panel that takes the touches landing on it.
ov::Image* card(const std::string& name, ov::GameObject* parent, ov::Vec2 size, ov::Vec2 pos = {});
// The farm popup's pop as it shows (SeedingPopUpAnimation), and of its pieces as the farm
// opens it.
void popUpAnimation(ov::GameObject* popup, const std::vector<ov::GameObject*>& pieces);
// The floating yield text ("+2"), on the farm view's canvas.
ov::GameObject* floatingText(ov::GameObject* canvas, const std::string& name);
// The cut crop's pieces: a few small copies of its picture about the field, each flying off to
// the farm view's lower right corner (CuttingParticles) and gone there.
void cuttingParticles(ov::GameObject* field, const ov::SpriteRef& crop);
// The later farms' look (plots, animals, the pond): the yield text "CropText2", no sowing effect.
class PlotFarmLook final : public FarmLook {
 public:
  ov::GameObject* floatingText(ov::GameObject* canvas) override { return farmkit::floatingText(canvas, "CropText2"); }
  ov::GameObject* sowingEffect(ov::GameObject*) override { return nullptr; }
  void cuttingParticles(ov::GameObject* field, const ov::SpriteRef& crop) override {
    farmkit::cuttingParticles(field, crop);
  }
};
// A burst of particles (soil at sowing, sparks at a harvest), fading from its colour.
ov::ParticleEffect* burst(const std::string& name, ov::GameObject* parent, int count, float gravity, float lifetime,
                          ov::Color color, int order);
// The name of a farm row or pen (a term), on the farm view's canvas at a world point from the
// farm view's centre, on a light strip so it reads over any ground.
ov::GameObject* rowCaption(ov::GameObject* canvas, const std::string& name, const std::string& term, ov::Vec2 world);
// Shows each row's caption while any object of its row shows, so a row not open yet, which
// draws nothing, is not named.
class RowCaptions : public ov::Component {
 public:
  struct Row {
    ov::Ref<ov::GameObject> caption;
    std::vector<ov::Ref<ov::GameObject>> objects;
  };
  std::vector<Row> rows;
  void lateUpdate() override;
};
// The hidden countdown bar (a CropStatus with its slider and time text) on the canvas.
ov::GameObject* statusBar(const std::string& name, ov::GameObject* canvas);

}  // namespace orchava::scenes::farmkit
