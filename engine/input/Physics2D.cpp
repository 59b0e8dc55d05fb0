/*
 * Finds the colliders under a world or screen point. A screen point becomes a world point per
 * camera, the live object tree is walked for colliders containing it, and the hits are sorted so
 * the front one is what is drawn on top. No hits are kept between calls, so each query walks the
 * hierarchy again.
 */
#include "engine/input/Physics2D.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <tuple>

#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"

namespace ov {

Vec2 Collider2D::worldCenter() const { return gameObject()->transformPoint(offset).xy(); }

bool BoxCollider2D::overlapPoint(Vec2 world) const {
  Vec3 s = gameObject()->lossyScale();
  // A zero scale has no inverse, so this must come before inverseTransformPoint; a flattened box
  // is never hit.
  if (s.x == 0 || s.y == 0) return false;
  Vec3 l = gameObject()->inverseTransformPoint(world);
  return std::abs(l.x - offset.x) <= size.x / 2 && std::abs(l.y - offset.y) <= size.y / 2;
}

bool CircleCollider2D::overlapPoint(Vec2 world) const {
  Vec3 s = gameObject()->lossyScale();
  // The shape stays a circle under uneven scale and the larger axis wins: radius 0.5 at scale (2,
  // -3) gives 1.5.
  float r = radius * std::max(std::abs(s.x), std::abs(s.y));
  return r > 0 && (world - worldCenter()).length() <= r;
}

std::vector<Collider2D*> Physics2D::overlapPointAll(Vec2 world, int layerMask) {
  struct Hit {
    Collider2D* c;
    int layer, order;
    float z;
    int index;
  };
  std::vector<Hit> hits;
  int index = 0;
  std::function<void(GameObject*)> walk = [&](GameObject* g) {
    // Returning here skips the whole subtree, whereas a layer outside the mask skips only the
    // object's own colliders.
    if (!g->activeInHierarchy() || g->isDestroyed()) return;
    if (layerMask & (1 << (g->layer & 31)))
      for (auto& comp : g->components()) {
        auto* c = dynamic_cast<Collider2D*>(comp.get());
        if (!c || c->isDestroyed() || !c->enabled() || !c->overlapPoint(world)) continue;
        auto* sr = g->getComponent<SpriteRenderer>();
        hits.push_back({c, sr ? SortingLayers::index(sr->sortingLayer) : 0, sr ? sr->sortingOrder : 0, g->position().z,
                        index++});
      }
    for (std::size_t i = 0; i < g->childCount(); ++i) walk(g->child(i));
  };
  if (Engine::current())
    for (GameObject* r : engine().allRoots()) walk(r);
  // Negated keys sort descending: orders 5 and 2 compare as -5 and -2, so 5 comes first. The index
  // is unique, so no two hits tie.
  std::sort(hits.begin(), hits.end(), [](const Hit& a, const Hit& b) {
    return std::make_tuple(-a.layer, -a.order, a.z, -a.index) < std::make_tuple(-b.layer, -b.order, b.z, -b.index);
  });
  std::vector<Collider2D*> out;
  for (auto& h : hits) out.push_back(h.c);
  return out;
}

Collider2D* Physics2D::overlapPoint(Vec2 world, int layerMask) {
  auto all = overlapPointAll(world, layerMask);
  return all.empty() ? nullptr : all.front();
}

Collider2D* Physics2D::hitThroughCamera(const Camera& cam, Vec2 screen) {
  return overlapPoint(cam.screenToWorldPoint({screen.x, screen.y, 0}).xy(), cam.cullingMask);
}

Collider2D* Physics2D::hitAtScreen(Vec2 screen, Camera** used) {
  auto cams = Camera::allCameras();
  for (auto it = cams.rbegin(); it != cams.rend(); ++it)
    if (Collider2D* c = hitThroughCamera(**it, screen)) {
      if (used) *used = *it;
      return c;
    }
  if (used) *used = nullptr;
  return nullptr;
}

}  // namespace ov
