/*
 * Places canvases on the screen, puts them in drawing order and finds the UI under a point. The
 * outermost canvas decides the render mode and camera for everything below it, and its transform
 * is fitted to the screen or camera. sortedForDrawing lists the canvases that draw on their own,
 * and collect flattens one of them into items carrying their clip and group state. Raycasts walk
 * those same lists backwards, so what is drawn last is hit first. Transforms must be up to date
 * before hits are tested.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <functional>

#include "engine/anim/ParticleEffect.h"
#include "engine/core/Engine.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace ov {
namespace {

// The outermost canvas above (or at) go: its transform maps the whole tree to the screen.
Canvas* topCanvas(const GameObject* go) {
  // Each canvas found on the way up replaces the one before, so the last one kept is the
  // outermost; null when there is none.
  Canvas* top = nullptr;
  for (const GameObject* g = go; g; g = g->parent())
    if (auto* c = g->getComponent<Canvas>()) top = c;
  return top;
}

}  // namespace

void Canvas::awake() {
  // Added first, because updateTransform sizes the canvas through it.
  if (!getComponent<RectTransform>()) gameObject()->addComponent<RectTransform>();
  updateTransform();
}

void Canvas::onEnable() { updateTransform(); }

void Canvas::onDestroy() {}

bool Canvas::isRootCanvas() const {
  for (GameObject* g = gameObject()->parent(); g; g = g->parent())
    if (g->getComponent<Canvas>()) return false;
  return true;
}

Canvas* Canvas::rootCanvas() const {
  // A nested canvas with overrideSorting is its own drawing root although isRootCanvas is false
  // for it. In A > B (overriding) > C, both B and C answer B.
  if (overrideSorting || isRootCanvas()) return const_cast<Canvas*>(this);
  GameObject* p = gameObject()->parent();
  Canvas* c = p ? p->getComponentInParent<Canvas>() : nullptr;
  return c ? c->rootCanvas() : const_cast<Canvas*>(this);
}

Camera* Canvas::renderCamera() const {
  Canvas* top = topCanvas(gameObject());
  // Null means that world coordinates are already screen pixels, and the conversions below then
  // pass them through.
  if (!top || top->renderMode == RenderMode::ScreenOverlay) return nullptr;
  if (Camera* cam = top->worldCamera.get()) return cam;
  return top->renderMode == RenderMode::WorldSpace ? Camera::main() : nullptr;
}

bool Canvas::isShown() const {
  if (!alive(this) || !isActiveAndEnabled()) return false;
  Canvas* top = topCanvas(gameObject());
  if (!top || top->renderMode == RenderMode::ScreenOverlay) return true;
  Camera* cam = renderCamera();
  // A canvas that needs a camera is not shown while it has none or the camera is off.
  return cam && cam->isActiveAndEnabled();
}

Vec2 Canvas::worldToScreen(Vec3 w) const {
  if (Camera* cam = renderCamera()) return cam->worldToScreenPoint(w).xy();
  return w.xy();
}

Vec3 Canvas::screenToWorld(Vec2 s) const {
  // A screen point has no depth, so the result keeps the canvas's own z.
  float z = gameObject()->position().z;
  if (Camera* cam = renderCamera()) {
    Vec3 w = cam->screenToWorldPoint({s.x, s.y, 0});
    return {w.x, w.y, z};
  }
  return {s.x, s.y, z};
}

float Canvas::screenScale() const {
  Camera* cam = renderCamera();
  float k = cam ? cam->unitsPerPixel() : 1.f;
  // Screen pixels per world unit: 0.01 units per pixel gives 100. A zero or negative value falls
  // back to 1.
  return k > 0 ? 1.f / k : 1.f;
}

void Canvas::updateTransform() {
  // Nested canvases follow their root, and world-space ones stay where the scene put them.
  if (!isRootCanvas() || renderMode == RenderMode::WorldSpace) return;
  GameObject* go = gameObject();
  if (auto* rt = getComponent<RectTransform>()) {
    rt->anchorMin = rt->anchorMax = rt->pivot = {0.5f, 0.5f};
    rt->sizeDelta = {float(Screen::width), float(Screen::height)};
  }
  // An overlay is centred in pixels: a 1920 by 1080 screen gives (960, 540) at scale 1.
  Vec3 pos{Screen::width / 2.f, Screen::height / 2.f, go->position().z};
  float scale = 1;
  if (renderMode == RenderMode::ScreenCamera) {
    Camera* cam = worldCamera.get();
    if (!cam) return;
    Vec3 cp = cam->gameObject()->position();
    pos = {cp.x, cp.y, go->position().z};
    // At this scale one canvas unit covers one screen pixel of the camera.
    scale = cam->unitsPerPixel();
  }
  // The parent's scale and rotation are cancelled out, so the canvas fits the screen under any
  // parent: a wanted 0.01 under a parent scaled by 2 is stored as 0.005. A zero parent scale is
  // not divided by.
  Vec3 ps = go->parent() ? go->parent()->lossyScale() : Vec3::one();
  go->localScale = {ps.x != 0 ? scale / ps.x : scale, ps.y != 0 ? scale / ps.y : scale, 1};
  go->localRotation = go->parent() ? -go->parent()->rotation() : 0;
  go->setPosition(pos);
}

namespace {
void walkObjects(const std::function<void(GameObject*)>& f) {
  std::function<void(GameObject*)> walk = [&](GameObject* g) {
    // An inactive or destroyed object hides its whole subtree. Parents are visited before their
    // children.
    if (!g->activeInHierarchy() || g->isDestroyed()) return;
    f(g);
    for (std::size_t i = 0; i < g->childCount(); ++i) walk(g->child(i));
  };
  if (!Engine::current()) return;
  for (GameObject* r : engine().allRoots()) walk(r);
}
}  // namespace

std::vector<Canvas*> Canvas::sortedForDrawing() {
  std::vector<Canvas*> out;
  walkObjects([&](GameObject* g) {
    if (auto* c = g->getComponent<Canvas>(); c && c->isShown() && c->rootCanvas() == c) out.push_back(c);
  });
  // Camera canvases sort before overlays, so overlays end up on top: depth 5 with order 100 gives
  // (0, 5, 100), which still precedes an overlay's (1, 0, 0). The stable sort keeps ties in
  // hierarchy order.
  auto key = [](Canvas* c) {
    Camera* cam = c->renderCamera();
    return std::tuple<int, float, int>(cam ? 0 : 1, cam ? cam->depth : 0.f, c->sortingOrder);
  };
  std::stable_sort(out.begin(), out.end(), [&](Canvas* a, Canvas* b) { return key(a) < key(b); });
  return out;
}

void Canvas::updateAllTransforms() {
  walkObjects([](GameObject* g) {
    if (auto* c = g->getComponent<Canvas>(); c && c->isActiveAndEnabled()) c->updateTransform();
  });
}

namespace ui {

GroupState groupState(const GameObject* go) {
  GroupState s;
  for (const GameObject* g = go; g; g = g->parent()) {
    auto* cg = g->getComponent<CanvasGroup>();
    if (!cg || !cg->enabled()) continue;
    // Alphas multiply, so 0.5 inside 0.5 gives 0.25, while a single false flag on the way up is
    // enough to switch the whole off.
    s.alpha *= cg->alpha;
    s.interactable = s.interactable && cg->interactable;
    s.blocksRaycasts = s.blocksRaycasts && cg->blocksRaycasts;
    // Checked after this group has been counted, so it drops only the groups above it.
    if (cg->ignoreParentGroups) break;
  }
  return s;
}

void collect(Canvas* canvas, std::vector<UiItem>& out) {
  if (!canvas) return;
  GameObject* root = canvas->gameObject();
  // Clip and group state are passed by value, so what one child changes does not reach its
  // siblings. An object's own items come before its children's, which puts children on top.
  std::function<void(GameObject*, Rect, bool, GroupState)> walk = [&](GameObject* go, Rect clip, bool clipped,
                                                                      GroupState gs) {
    if (!go->activeInHierarchy() || go->isDestroyed()) return;
    if (go != root)
      if (auto* c = go->getComponent<Canvas>(); c && c->enabled() && c->overrideSorting) return;
    if (auto* cg = go->getComponent<CanvasGroup>(); cg && cg->enabled()) {
      if (cg->ignoreParentGroups) gs = {cg->alpha, cg->interactable, cg->blocksRaycasts};
      else gs = {gs.alpha * cg->alpha, gs.interactable && cg->interactable, gs.blocksRaycasts && cg->blocksRaycasts};
    }
    auto* mask = go->getComponent<Mask>();
    bool masking = mask && mask->enabled();
    for (auto& comp : go->components()) {
      if (comp->isDestroyed() || !comp->enabled()) continue;
      if (auto* g = dynamic_cast<Graphic*>(comp.get())) {
        UiItem it;
        it.graphic = g;
        it.clip = clip;
        it.clipped = clipped;
        it.hidden = masking && !mask->showMaskGraphic;
        it.group = gs;
        out.push_back(it);
      } else if (auto* p = dynamic_cast<ParticleEffect*>(comp.get())) {
        UiItem it;
        it.particles = p;
        it.clip = clip;
        it.clipped = clipped;
        it.group = gs;
        out.push_back(it);
      }
    }
    // Done after the object's own items are added, so a mask clips its children but not its own
    // graphic. Nested masks narrow the clip to the overlap.
    if (masking)
      if (auto* rt = go->getComponent<RectTransform>()) {
        Rect r = rt->screenRect();
        clip = clipped ? clip.intersect(r) : r;
        clipped = true;
      }
    for (std::size_t i = 0; i < go->childCount(); ++i) walk(go->child(i), clip, clipped, gs);
  };
  // The groups above the canvas are folded in here; the root's own group is applied by the walk.
  // The empty Rect is not used while clipped is false.
  GroupState start = root->parent() ? groupState(root->parent()) : GroupState{};
  walk(root, Rect{}, false, start);
}

std::vector<UiHit> raycastAll(Vec2 p) {
  std::vector<UiHit> hits;
  auto canvases = Canvas::sortedForDrawing();
  std::vector<UiItem> items;
  for (auto it = canvases.rbegin(); it != canvases.rend(); ++it) {
    // Only a raycaster that is present and disabled takes its canvas out; a canvas without one can
    // still be hit.
    if (auto* gr = (*it)->getComponent<GraphicRaycaster>(); gr && !gr->enabled()) continue;
    items.clear();
    collect(*it, items);
    for (auto i = items.rbegin(); i != items.rend(); ++i) {
      Graphic* g = i->graphic;
      // Particle items have no graphic and are never hit. Hidden mask graphics are not skipped.
      if (!g || !g->raycastTarget || !i->group.blocksRaycasts) continue;
      if (i->clipped && !i->clip.contains(p)) continue;
      RectTransform* rt = g->rectTransform();
      if (!rt || !rt->containsScreenPoint(p)) continue;
      hits.push_back({g->gameObject(), g, *it});
    }
  }
  return hits;
}

GameObject* raycast(Vec2 p) {
  auto h = raycastAll(p);
  return h.empty() ? nullptr : h.front().go;
}

GameObject* create(const std::string& name, GameObject* parent) {
  GameObject* go = GameObject::create(name, parent);
  go->addComponent<RectTransform>();
  return go;
}

Canvas* createCanvas(const std::string& name, int sortingOrder, RenderMode mode, Camera* camera) {
  GameObject* go = GameObject::create(name);
  go->addComponent<RectTransform>();
  auto* c = go->addComponent<Canvas>();
  c->renderMode = mode;
  c->worldCamera = camera;
  c->sortingOrder = sortingOrder;
  // Called once the mode and camera are set, since the placement depends on both.
  c->updateTransform();
  return c;
}

}  // namespace ui
}  // namespace ov
