// Drawing a whole frame: cameras with their world objects and canvases, then overlay canvases.
#include <algorithm>
#include <cmath>
#include <functional>
#include <tuple>

#include "engine/anim/ParticleEffect.h"
#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Widgets.h"

namespace ov {
namespace {

// Draws a scene back to front, with one walk serving real drawing and the still-frame check: while
// hashing_ is set, the same primitive calls are noted instead of drawn. Overlay canvases are
// collected first, because a full-screen opaque fill among them lets the cameras and everything
// below it be skipped. Otherwise world objects are gathered once, sorted, and drawn per camera,
// followed by that camera's canvases and finally the overlays. Making pictures ahead of a frame
// follows the same visibility choices. Canvas transforms must be updated before items are
// collected, since their screen rectangles are read from then on.
struct WorldItem {
  GameObject* go;
  SpriteRenderer* sprite;
  ParticleEffect* particles;
  // The sort key, compared left to right; index is the position in the hierarchy walk and is
  // unique, so no two items tie.
  int layer, order, index;
};

// World drawables in hierarchy order; particle effects under a canvas are the canvas'.
std::vector<WorldItem> worldItems() {
  std::vector<WorldItem> out;
  int index = 0;
  // inCanvas is passed by value, so a canvas marks its own subtree and not its siblings. An
  // inactive or destroyed object ends the walk for everything below it.
  std::function<void(GameObject*, bool)> walk = [&](GameObject* g, bool inCanvas) {
    if (!g->activeInHierarchy() || g->isDestroyed()) return;
    if (g->getComponent<Canvas>()) inCanvas = true;
    for (auto& c : g->components()) {
      if (c->isDestroyed() || !c->enabled()) continue;
      if (auto* sr = dynamic_cast<SpriteRenderer*>(c.get())) {
        // Unlike particles, a sprite renderer under a canvas is still listed as a world object;
        // one without a sprite is left out and takes no index.
        if (sr->sprite) out.push_back({g, sr, nullptr, SortingLayers::index(sr->sortingLayer), sr->sortingOrder, index++});
      } else if (auto* p = dynamic_cast<ParticleEffect*>(c.get()); p && !inCanvas) {
        out.push_back({g, nullptr, p, SortingLayers::index(p->sortingLayer), p->sortingOrder, index++});
      }
    }
    for (std::size_t i = 0; i < g->childCount(); ++i) walk(g->child(i), inCanvas);
  };
  for (GameObject* r : engine().allRoots()) walk(r, false);
  // For example (layer 0, order 5, index 1) comes before (0, 5, 3), and both before (1, -2, 0): a
  // lower layer wins whatever the order says.
  std::stable_sort(out.begin(), out.end(), [](const WorldItem& a, const WorldItem& b) {
    return std::tie(a.layer, a.order, a.index) < std::tie(b.layer, b.order, b.index);
  });
  return out;
}

// toScreen maps a world point to screen pixels and scale is pixels per world unit, so cameras and
// canvases share this code.
void drawParticles(Renderer& r, const ParticleEffect& p, const std::function<Vec2(Vec3)>& toScreen, float scale,
                   float alpha) {
  auto dot = Sprites::circle(32);
  if (!dot) return;
  const GameObject* go = p.gameObject();
  float s = std::abs(go->lossyScale().y) * scale;
  for (auto& q : p.particles()) {
    // A life of zero counts as fully aged, which avoids dividing by it. With age 1 of life 2, t is
    // 0.5: the colour is halfway and the size is 0.75 of the start size; at the end it is half.
    float t = q.life > 0 ? clamp01(q.age / q.life) : 1.f;
    Color c = lerp(p.startColor, p.endColor, t);
    c.a *= alpha;
    float size = p.startSize * (1 - 0.5f * t) * s;
    Vec2 c2 = toScreen(go->transformPoint({q.pos.x, q.pos.y}));
    r.drawSprite(*dot, {c2.x - size / 2, c2.y - size / 2, size, size}, c);
  }
}

void drawWorldSprite(Renderer& r, const Camera& cam, const SpriteRenderer& sr) {
  const Sprite& sp = *sr.sprite;
  const GameObject* go = sr.gameObject();
  Vec2 sz = sr.drawnSize();
  Vec3 ls = go->lossyScale();
  // The object's origin sits at the sprite's pivot, but drawing rotates about the rectangle's
  // centre, so the centre is what gets transformed. A 2x1 sprite with pivot (0, 0) has its centre
  // at local (1, 0.5).
  Vec3 centre = go->transformPoint({(0.5f - sp.pivot.x) * sz.x, (0.5f - sp.pivot.y) * sz.y});
  Vec2 sc = cam.worldToScreenPoint(centre).xy();
  float k = cam.unitsPerPixel();
  if (k <= 0) return;
  // Units become pixels by dividing by units per pixel: 2 units at scale -1.5 with k = 0.01 give
  // 300 pixels. The sign is dropped here and returns as a flip below.
  float w = sz.x * std::abs(ls.x) / k, h = sz.y * std::abs(ls.y) / k;
  // A negative scale mirrors, so it cancels a set flip: the sprite is flipped when exactly one of
  // the two holds.
  r.drawSprite(sp, {sc.x - w / 2, sc.y - h / 2, w, h}, sr.color, go->rotation(), sr.flipX != (ls.x < 0),
               sr.flipY != (ls.y < 0));
}

// The state colour of the selectable whose target graphic this is (on its object or the parent).
Color tintOf(const Graphic* g) {
  for (const GameObject* o = g->gameObject(); o; o = o->parent()) {
    for (auto& c : o->components())
      if (auto* s = dynamic_cast<Selectable*>(c.get()); s && !s->isDestroyed() && s->enabled()) {
        // Without a target set, a selectable tints the graphic on its own object.
        const Graphic* target = s->targetGraphic ? s->targetGraphic.get() : (o == g->gameObject() ? g : nullptr);
        // The first enabled selectable that targets this graphic decides. One on the parent with
        // no target set gives null here and so does not tint its children.
        if (target == g) return s->stateColor();
      }
    // The first pass is the graphic's own object and the second its parent; the search ends there.
    if (o != g->gameObject()) break;
  }
  return Color::white();
}

void drawItems(Renderer& r, Canvas* canvas, const std::vector<ui::UiItem>& items, std::size_t from = 0) {
  for (std::size_t i = from; i < items.size(); ++i) {
    const auto& it = items[i];
    if (it.hidden) continue;
    // Pushed and popped around each item, so a clip does not leak into the next one.
    if (it.clipped) r.pushClip(it.clip);
    if (it.graphic) {
      DrawContext ctx;
      ctx.canvas = canvas;
      ctx.alpha = it.group.alpha;
      ctx.tint = tintOf(it.graphic);
      it.graphic->draw(r, ctx);
    } else if (it.particles) {
      drawParticles(r, *it.particles, [&](Vec3 w) { return canvas->worldToScreen(w); }, canvas->screenScale(),
                    it.group.alpha);
    }
    if (it.clipped) r.popClip();
  }
}

// items is scratch space that the caller reuses between canvases; its former contents are
// discarded.
void drawCanvas(Renderer& r, Canvas* canvas, std::vector<ui::UiItem>& items) {
  items.clear();
  ui::collect(canvas, items);
  drawItems(r, canvas, items);
}

// A plain opaque fill over the whole screen (a full-screen page such as the terms screen): what
// is drawn before it cannot show.
bool coversScreen(const ui::UiItem& it) {
  // A particle item has no graphic, so the cast gives null and it cannot count as a cover.
  auto* image = dynamic_cast<Image*>(it.graphic);
  if (!image || it.hidden || it.clipped || !image->sprite || !image->sprite->bitmap || !image->sprite->bitmap->solidWhite()) return false;
  // A partly filled or turned image may leave some of the screen uncovered even when its rectangle
  // is large enough.
  if (image->type == ImageType::Filled || image->grayscale > 0 || image->screenRotation() != 0) return false;
  DrawContext ctx;
  ctx.alpha = it.group.alpha;
  ctx.tint = tintOf(image);
  // Tested with the group's alpha and the state tint supplied, since a fill that ends up
  // translucent lets what is below show through.
  if (image->finalColor(ctx).a < 1) return false;
  Rect r = image->screenRect();
  return r.x <= 0 && r.y <= 0 && r.x + r.w >= float(Screen::width) && r.y + r.h >= float(Screen::height);
}

// The overlay canvases, drawn last, with their items; the topmost full-screen fill among them
// hides every camera and every overlay item before it, so those are not drawn.
struct Overlays {
  // Parallel to items: items[i] belongs to canvases[i], in drawing order.
  std::vector<Canvas*> canvases;
  std::vector<std::vector<ui::UiItem>> items;
  bool covering = false;
  // Meaningful only while covering is true.
  std::size_t coverCanvas = 0, coverItem = 0;
  // The first item of canvas i that shows.
  std::size_t firstShown(std::size_t i) const { return covering && i == coverCanvas ? coverItem : 0; }
};

Overlays overlaysOf(const std::vector<Canvas*>& sorted) {
  Overlays o;
  for (Canvas* c : sorted)
    if (!c->renderCamera()) o.canvases.push_back(c);
  o.items.resize(o.canvases.size());
  for (std::size_t i = 0; i < o.canvases.size(); ++i) ui::collect(o.canvases[i], o.items[i]);
  // Searches from the topmost item down and stops at the first cover. If it is item 4 of canvas 1
  // among three, canvas 0 is skipped, canvas 1 starts at item 4 and canvas 2 is drawn whole.
  for (std::size_t i = o.canvases.size(); i-- > 0 && !o.covering;)
    for (std::size_t j = o.items[i].size(); j-- > 0;)
      if (coversScreen(o.items[i][j])) {
        o.covering = true;
        o.coverCanvas = i;
        o.coverItem = j;
        break;
      }
  return o;
}

}  // namespace

void Renderer::makeNextFramePictures() {
  if (!Engine::current()) return;
  auto make = [](const SpriteRef& sp) {
    // surface() is called for its side effect of running the maker; the bitmap keeps the pixels.
    if (sp && sp->bitmap && !sp->bitmap->holdsPixels()) sp->bitmap->surface();
  };
  auto makeImages = [&](const std::vector<ui::UiItem>& items, std::size_t from) {
    for (std::size_t i = from; i < items.size(); ++i) {
      const auto& it = items[i];
      auto* image = dynamic_cast<Image*>(it.graphic);
      if (it.hidden || it.group.alpha <= 0 || !image) continue;
      Rect r = image->screenRect();
      if (r.w > 0 && r.h > 0 && image->color.a > 0) make(image->sprite);
    }
  };
  Canvas::updateAllTransforms();
  auto sorted = Canvas::sortedForDrawing();
  Overlays overlays = overlaysOf(sorted);
  if (!overlays.covering) {
    auto cams = Camera::allCameras();
    // A sprite seen by several cameras is made once, and one that no camera sees is left for
    // later.
    for (auto& w : worldItems())
      if (w.sprite && std::any_of(cams.begin(), cams.end(), [&](Camera* c) { return c->sees(w.go); }))
        make(w.sprite->sprite);
    std::vector<ui::UiItem> items;
    for (Canvas* c : sorted) {
      if (!c->renderCamera()) continue;
      items.clear();
      ui::collect(c, items);
      makeImages(items, 0);
    }
  }
  // Starts at the covering canvas when there is one, matching what drawScene will draw.
  for (std::size_t i = overlays.covering ? overlays.coverCanvas : 0; i < overlays.canvases.size(); ++i)
    makeImages(overlays.items[i], overlays.firstShown(i));
}

void Renderer::drawFrame() {
  drawScene();
  endFrame();
}

void Renderer::drawScene() {
  // Each pass starts with no clip, so nothing left from an earlier one can cut this frame.
  clips_.clear();
  applyClip();
  auto cams = Engine::current() ? Camera::allCameras() : std::vector<Camera*>{};
  // Offscreen, a first camera clearing to an opaque colour covers the whole black clear (a
  // window's clear covers its letterbox bars too).
  bool covered = fastPaths_ && target_ && !cams.empty() && cams.front()->clearFlags == CameraClear::SolidColor &&
                 std::lround(clamp01(cams.front()->backgroundColor.a) * 255) == 255;
  // The choice itself goes into the hash, so a change in whether the black clear is needed counts
  // as a changed frame.
  if (hashing_) {
    mixAll(covered);
    if (!covered) noteOp({0, 0, float(Screen::width), float(Screen::height)});
  } else if (!covered) {
    SDL_SetRenderDrawColor(r_, 0, 0, 0, 255);
    clearArea();
  }
  // Comes after the clear, so without an engine the frame is plain black.
  if (!Engine::current()) return;
  Canvas::updateAllTransforms();
  auto canvases = Canvas::sortedForDrawing();
  Overlays overlays = overlaysOf(canvases);
  // Left alone while hashing, because it describes the last frame really drawn.
  if (!hashing_) covered_ = overlays.covering;
  if (overlays.covering) {
    // Canvases above the covering one are drawn from their first item, as firstShown gives 0 for
    // them.
    for (std::size_t i = overlays.coverCanvas; i < overlays.canvases.size(); ++i)
      drawItems(*this, overlays.canvases[i], overlays.items[i], overlays.firstShown(i));
    return;
  }
  auto world = worldItems();
  std::vector<ui::UiItem> items;
  // Cameras draw in list order, and a later one that clears to a solid colour paints over the
  // whole result of those before it.
  for (Camera* cam : cams) {
    if (cam->clearFlags == CameraClear::SolidColor)
      fillRect({0, 0, float(Screen::width), float(Screen::height)}, cam->backgroundColor);
    for (auto& w : world) {
      if (!cam->sees(w.go)) continue;
      if (w.sprite) drawWorldSprite(*this, *cam, *w.sprite);
      else if (w.particles) {
        // Units per pixel is inverted to pixels per unit: 0.02 gives 50. A value of zero or less
        // falls back to 1 instead of dividing.
        float k = cam->unitsPerPixel();
        drawParticles(*this, *w.particles, [&](Vec3 p) { return cam->worldToScreenPoint(p).xy(); },
                      k > 0 ? 1 / k : 1, 1);
      }
    }
    // Canvases keep their sorted order within the camera; one whose camera is not in cams matches
    // no pass and is not drawn.
    for (Canvas* c : canvases)
      if (c->renderCamera() == cam) drawCanvas(*this, c, items);
  }
  // Reached only without a cover, so every overlay is drawn from its first item, on top of all
  // cameras.
  for (std::size_t i = 0; i < overlays.canvases.size(); ++i) drawItems(*this, overlays.canvases[i], overlays.items[i]);
}

}  // namespace ov
