#include "game/effects/ItemFly.h"

#include "engine/anim/ParticleEffect.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/shell/ItemFlight.h"

namespace orchava::effects {

FlightCurves itemFlyCurves(ov::Vec3 p, ov::Vec3 s, ov::Vec3 t) {
  ov::Curve x({{0, p.x}, {0.4f, p.x + 1}});
  x.addKey(1.2f, t.x);
  ov::Curve y({{0, p.y}, {0.4f, p.y + 1}});
  y.addKey(1.2f, t.y);
  ov::Curve sx({{0.1f, s.x}, {0.7f, s.x + 0.5f}});
  sx.addKey(0.8f, s.x);
  sx.addKey(1.2f, 0);
  ov::Curve sy({{0.1f, s.y}, {0.7f, s.y + 0.5f}});
  sy.addKey(0.8f, s.y);
  sy.addKey(1.2f, 0);
  return {std::move(x), std::move(y), std::move(sx), std::move(sy)};
}

namespace {

// A new picture's size on the canvas, as a widget made without one has.
constexpr float kItemSize = 100;

// A copy of the template's burst under the item, at its centre and own size, playing.
void copyBurst(ov::GameObject* blastParticles, ov::GameObject* item) {
  auto* from = ov::alive(blastParticles) ? blastParticles->getComponentInChildren<ov::ParticleEffect>(true) : nullptr;
  if (!from) return;
  ov::GameObject* go = ov::GameObject::create(blastParticles->name, item);
  auto* p = go->addComponent<ov::ParticleEffect>();
  p->loop = from->loop;
  p->duration = from->duration;
  p->burstCount = from->burstCount;
  p->rate = from->rate;
  p->lifetime = from->lifetime;
  p->startSpeed = from->startSpeed;
  p->startSize = from->startSize;
  p->gravity = from->gravity;
  p->startColor = from->startColor;
  p->endColor = from->endColor;
  p->useUnscaledTime = from->useUnscaledTime;
  p->seed = from->seed;
  go->localPosition = {0, 0, 0};
  go->localScale = {1, 1, 1};
  p->play();
}

}  // namespace

ov::GameObject* makeFlyingItem(ov::Vec3 createPosition, const ov::SpriteRef& sprite, ov::GameObject* parentObj,
                               ov::GameObject* canvas, ov::GameObject* blastParticles) {
  if (!ov::alive(canvas)) return nullptr;
  ov::GameObject* item = ov::ui::create("FlyingItem", canvas);
  item->getComponent<ov::RectTransform>()->setSize({kItemSize, kItemSize});
  auto* img = item->addComponent<ov::Image>();
  img->sprite = sprite;
  img->preserveAspect = true;
  img->raycastTarget = false;
  // Placed within the source picture's parent, then kept where it is on the canvas.
  ov::GameObject* place = ov::alive(parentObj) && parentObj->parent() ? parentObj->parent() : canvas;
  item->setParent(place, false);
  item->localPosition = createPosition;
  item->setParent(canvas, true);
  item->setAsLastSibling();
  copyBurst(blastParticles, item);
  return item;
}

namespace {

class ItemFlyEffect final : public shell::ItemFlight {
 public:
  ov::GameObject* makeFlyingItem(ov::Vec3 createPosition, const ov::SpriteRef& sprite, ov::GameObject* parentObj,
                                 ov::GameObject* canvas, ov::GameObject* blastParticles) override {
    return effects::makeFlyingItem(createPosition, sprite, parentObj, canvas, blastParticles);
  }
  shell::ItemFlightPath path(ov::Vec3 position, ov::Vec3 scale, ov::Vec3 target) override {
    FlightCurves c = itemFlyCurves(position, scale, target);
    return {std::move(c.x), std::move(c.y), std::move(*c.scaleX), std::move(*c.scaleY), kItemFlyPace.waitTime};
  }
  ov::Routine fly(ov::Ref<ov::GameObject> item, shell::ItemFlightPath path) override {
    FlightPace pace = kItemFlyPace;
    pace.waitTime = path.waitTime;
    // Made before the await: temporaries inside a co_await expression are not safe with GCC 12.
    FlightCurves curves{std::move(path.x), std::move(path.y), std::move(path.scaleX), std::move(path.scaleY)};
    ov::Routine flight = curveFlight(item, std::move(curves), pace);
    co_await flight;
    // Its screen left during the flight, the item went with it.
    if (ov::GameObject* go = item.get()) ov::destroy(go, kItemFlyGoneAfter);
  }
};

}  // namespace

void registerItemFlight() {
  static ItemFlyEffect effect;
  shell::setItemFlight(&effect);
}

}  // namespace orchava::effects
