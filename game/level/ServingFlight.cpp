/*
 * Flies a picture of a product to a target and settles the hand-over when it lands.
 * makeMoveAnimation takes the first picture out of the manager's pool and moves it by a tween or
 * by the rotateItem routine; both ways put the picture back and end in acceptOrder, which decides
 * who gets the product. Flights can overlap and share the pool, so a picture belongs to one flight
 * from its removal until returnToPool. Objects may be destroyed meanwhile, so a flight holds them
 * through ov::Ref and tests them again on landing.
 */
#include "game/level/ShopContext.h"
#include "game/level/ServingFlight.h"

#include <algorithm>
#include <cstring>
#include <array>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/motion/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/UI.h"
#include "engine/ui/Widgets.h"
#include "game/level/CustomerService.h"
#include "game/level/LevelManagerCore.h"
#include "game/level/ShopProfile.h"

namespace orchava {

namespace {

using ov::GameObject;

// The shop's row; a shop without one hands nothing on.
const ServingRow& servingOf(const LevelManagerCore& m) {
  static const ServingRow kNone{};
  const ServingRow* row = m.profile().serving;
  return row ? *row : kNone;
}

// Kinds are compared by text, so a name in the shop's row must match the component's own string
// exactly. The interfaces searched for do not derive from ov::Component, which is why the cast has
// to be dynamic. The first live match in component order wins.
template <class T, class Kind>
T* findKind(const GameObject* go, const char* kind, Kind kindOf) {
  if (!go) return nullptr;
  for (const auto& c : go->components())
    if (!c->isDestroyed())
      if (auto* t = dynamic_cast<T*>(c.get()); t && std::strcmp(kindOf(*t), kind) == 0) return t;
  return nullptr;
}

FlightReceiver* receiverOf(const GameObject* go, const char* kind) {
  return findKind<FlightReceiver>(go, kind, [](const FlightReceiver& r) { return r.receiverKind(); });
}

InProcessGuard* guardOf(const GameObject* go, const char* kind) {
  return findKind<InProcessGuard>(go, kind, [](const InProcessGuard& g) { return g.guardKind(); });
}

ov::Image* imageOf(GameObject* go) { return go ? go->getComponent<ov::Image>() : nullptr; }

// The customer of this shop on a target, or null.
ServableCustomer* customerOf(const GameObject* go, int shop) {
  ServableCustomer* c = ServableCustomer::on(go);
  return c && c->servesShop(shop) ? c : nullptr;
}

}  // namespace

ReturningItem* returningOn(const GameObject* go) {
  if (!ov::alive(go)) return nullptr;
  for (const auto& c : go->components())
    if (!c->isDestroyed())
      if (auto* r = dynamic_cast<ReturningItem*>(c.get())) return r;
  return nullptr;
}

LevelManagerCore* ServingFlight::manager() const { return getComponent<LevelManagerCore>(); }

// Leaves the picture in the pool; makeMoveAnimation is what takes it out. Dead entries are dropped
// first so that the size counts usable pictures. With one picture left the loop adds one under the
// same parent; with none it adds two, starting under the shop canvas.
ov::GameObject* ServingFlight::nextImage() {
  LevelManagerCore* m = manager();
  if (!m) return nullptr;
  auto& pool = m->animObjs;
  std::erase_if(pool, [](const ov::Ref<GameObject>& r) { return !r; });
  // More flights than the scene's pictures: the pool grows rather than a flight failing.
  while (pool.size() < 2) {
    GameObject* parent = !pool.empty() ? pool.front()->parent() : m->shopCanvas.get();
    GameObject* image = ov::ui::create("AnimObj", parent);
    auto* img = image->addComponent<ov::Image>();
    img->raycastTarget = false;
    img->preserveAspect = true;
    image->setActive(false);
    pool.push_back(image);
  }
  return pool.front().get();
}

bool ServingFlight::makeMoveAnimation(GameObject* item, ov::SpriteRef sprite, GameObject* givenProduct,
                                      GameObject* target) {
  LevelManagerCore* m = manager();
  if (!m || !ov::alive(givenProduct) || !ov::alive(target)) return false;
  GameObject* first = nextImage();
  if (item && item != first) ov::Debug::logWarning("a flight was asked for with a picture not first in the pool");
  item = first;
  auto& pool = m->animObjs;
  pool.erase(pool.begin());
  // The marker stays in the pool, now at its front. Its place is needed only while this flight is
  // being set up, so the next flight may take the same object as its flying picture.
  GameObject* marker = pool.front().get();

  // The marker holds the target's place in the product's parent's coordinates.
  marker->setParent(givenProduct->parent(), false);
  marker->setPosition(target->position());
  if (ov::Image* i = imageOf(marker)) i->sprite = sprite;

  item->setParent(givenProduct->parent(), false);
  item->localPosition = givenProduct->localPosition;
  item->localScale = servingOf(*m).keepsScale ? givenProduct->localScale : ov::Vec3::one();
  item->setActive(true);
  if (ov::Image* i = imageOf(item)) {
    i->sprite = sprite;
    i->preserveAspect = true;
  }

  ServableCustomer* customer = ServableCustomer::on(target);
  GameObject* entry = customer ? customer->customerWishBoxTargetItem.get() : nullptr;
  // The tween needs both a customer marked as being served and a wish box entry to aim at. If
  // either is missing, the picture takes the arc to the target itself.
  if (customer && customer->isServingToCustomer && entry) {
    ov::Ref<GameObject> image = item, mark = marker, cus = target, product = givenProduct;
    ov::Tween::move(item, entry->position(), 0.3f).ease(ov::Ease::Linear).unscaled().onComplete(
        [this, image, mark, cus, product] { MoveAnimationCompleted(image.get(), mark.get(), cus.get(), product.get()); });
  } else {
    makeItemRotate(item, marker, target, givenProduct);
  }
  return true;
}

void ServingFlight::makeItemRotate(GameObject* item, GameObject* moveTarget, GameObject* cus, GameObject* givenProduct) {
  // Key times are curve time, which rotateItem runs at 4 a second, so the key at 1.2 is reached
  // after 0.3 seconds. A picture of scale 1 is 1 at 0.1, 1.5 at 0.7, 1 again at 1.1 and 0 at 1.2.
  ov::Vec3 from = item->localPosition, to = moveTarget->localPosition, s = item->localScale;
  ov::Curve x({{0, from.x}, {1.2f, to.x}});
  ov::Curve y({{0, from.y}, {1.2f, to.y}});
  // Holds its size, swells by half a unit, shrinks back and vanishes at the target.
  ov::Curve sx({{0.1f, s.x}, {0.7f, s.x + 0.5f}});
  sx.addKey(1.1f, s.x);
  sx.addKey(1.2f, 0);
  ov::Curve sy({{0.1f, s.y}, {0.7f, s.y + 0.5f}});
  sy.addKey(1.1f, s.y);
  sy.addKey(1.2f, 0);
  startRoutine(rotateItem(item, x, y, sx, sy, cus, givenProduct));
}

ov::Routine ServingFlight::rotateItem(ov::Ref<GameObject> item, ov::Curve curveX, ov::Curve curveY, ov::Curve scaleX,
                                      ov::Curve scaleY, ov::Ref<GameObject> cus, ov::Ref<GameObject> givenProduct) {
  constexpr float kSpeed = 4;  // curve time a second of game time
  double startTime = ov::Time::time;
  float distCovered = 0;
  for (;;) {
    distCovered = float(ov::Time::time - startTime) * kSpeed;
    if (GameObject* g = item.get()) {
      g->localPosition = {curveX.evaluate(distCovered), curveY.evaluate(distCovered), 0};
      g->localScale = {scaleX.evaluate(distCovered), scaleY.evaluate(distCovered), 0};
    }
    co_await ov::fixedUpdate();
    // Tests the sample just drawn, so the loop ends only after a pose beyond the last key at 1.2
    // has been set. At 4 a second, 1.3 comes 0.325 seconds after the start.
    if (distCovered >= 1.3f) break;
  }
  if (GameObject* g = item.get()) {
    g->setActive(false);
    returnToPool(g);
  }
  acceptOrder(cus.get(), givenProduct.get());
}

// The marker is left unnamed because this flight never took it out of the pool; pushing it back as
// well would list it twice.
void ServingFlight::MoveAnimationCompleted(GameObject* item, GameObject*, GameObject* cus, GameObject* givenProduct) {
  if (item) {
    item->localScale = {0, 0, 0};
    item->setActive(false);
    returnToPool(item);
  }
  acceptOrder(cus, givenProduct);
}

void ServingFlight::returnToPool(GameObject* item) {
  if (LevelManagerCore* m = manager()) m->animObjs.push_back(item);
}

void ServingFlight::acceptOrder(GameObject* cus, GameObject* givenProduct) {
  LevelManagerCore* m = manager();
  if (!m) return;
  // The customer or station aimed at has gone while the item flew: nobody takes it.
  if (!ov::alive(cus)) {
    if (ReturningItem* r = returningOn(givenProduct)) r->returnToPlace();
    return;
  }
  // A customer of this shop settles the matter here, without the row's lists. A customer of
  // another shop is not found and the target is treated as a station.
  if (ServableCustomer* customer = customerOf(cus, m->shopNumber())) {
    if (customer->takesItem(givenProduct)) {
      customer->processOrder(givenProduct);
    } else {
      customer->isServingToCustomer = false;
      if (ReturningItem* r = returningOn(givenProduct)) r->returnToPlace();
    }
    return;
  }
  const ServingRow& row = servingOf(*m);
  // The row's order is the priority: a target that carries two listed kinds gives the product to
  // the earlier one only.
  for (const char* kind : row.receivers)
    if (FlightReceiver* r = receiverOf(cus, kind)) {
      r->receiveFlight(givenProduct);
      break;
    }
  // Guards are cleared even when no receiver matched. Each kind is tried on both objects before
  // the next kind, and targetFirst decides which object comes first.
  const std::array<GameObject*, 2> order =
      row.targetFirst ? std::array<GameObject*, 2>{cus, givenProduct} : std::array<GameObject*, 2>{givenProduct, cus};
  for (const char* kind : row.guards) {
    if (row.logBefore && std::strcmp(kind, row.logBefore) == 0) ov::Debug::log("Reset item processing state +++++++++++ ");
    for (GameObject* go : order)
      if (InProcessGuard* g = guardOf(go, kind); g && (!row.onlyIfSet || g->isItemInProcessing())) g->ResetItemInProcessing();
  }
}

void ServingFlight::enableSelectPopup(GameObject* popUp) {
  LevelManagerCore* m = manager();
  if (!m) return;
  // Closing comes before opening, so passing the popup that is already open leaves it active, and
  // passing null just closes and forgets the old one.
  if (GameObject* open = m->selectPopup.get()) open->setActive(false);
  m->selectPopup = popUp;
  if (!popUp) return;
  popUp->setActive(true);
  if (m->shopNumber() == kFlowerShop)
    if (GameObject* first = popUp->child(0))
      if (auto* b = first->getComponent<ov::Button>()) b->interactable = !use(ShopContext::seamsOf(this).helpsShown).isAnyHelpShowing();
}

void ServingFlight::disableSelectPopup() {
  if (LevelManagerCore* m = manager())
    if (GameObject* open = m->selectPopup.get()) open->setActive(false);
}

void ServingFlight::destroyHandObject() {
  if (LevelManagerCore* m = manager())
    if (GameObject* held = m->inHandObject.get()) ov::destroy(held);
}

}  // namespace orchava
