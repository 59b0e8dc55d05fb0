/*
 * Turns objects or paths into screen points and sends pointer actions there. The pointer helpers
 * all end in Input::pointer, which routes at once, while key goes through Input's queue and waits
 * for the input phase.
 */
#include "engine/input/Simulate.h"

#include "engine/core/Log.h"
#include "engine/input/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace ov::input {

namespace {
// The screen point of a world point through the topmost camera that sees the object there.
bool throughCameras(const GameObject* go, Vec2 world, Vec2& out) {
  auto cams = Camera::allCameras();
  for (auto it = cams.rbegin(); it != cams.rend(); ++it) {
    // A camera counts only if it sees the object and the point lands on the screen, edges
    // included; otherwise the next one down is tried.
    if (!(*it)->sees(go)) continue;
    Vec2 s = (*it)->worldToScreenPoint(world).xy();
    if (s.x >= 0 && s.y >= 0 && s.x <= Screen::width && s.y <= Screen::height) {
      out = s;
      return true;
    }
  }
  return false;
}
}  // namespace

bool screenPointOf(const GameObject* go, Vec2& out) {
  if (!alive(go) || !go->activeInHierarchy()) return false;
  // Must run before the rect and transform below are read, so that they reflect the current
  // layout.
  Canvas::updateAllTransforms();
  if (auto* rt = go->getComponent<RectTransform>())
    if (Canvas* c = rt->canvas(); c && c->isShown()) {
      Rect r = rt->rect();
      out = c->worldToScreen(go->transformPoint({r.x + r.w / 2, r.y + r.h / 2}));
      return true;
    }
  if (auto* col = go->getComponent<Collider2D>()) return throughCameras(go, col->worldCenter(), out);
  if (auto* sr = go->getComponent<SpriteRenderer>()) {
    Vec2 mn, mx;
    sr->bounds(mn, mx);
    return throughCameras(go, (mn + mx) * 0.5f, out);
  }
  return false;
}

bool tap(const GameObject* go) {
  Vec2 p;
  if (!screenPointOf(go, p)) return false;
  // The point is fixed before the press, so go is not read again even if a handler destroys it.
  tapAt(p);
  return true;
}

GameObject* findPath(const std::string& path) {
  // Leading slashes are optional, and a path of nothing but slashes finds nothing.
  std::string p = path;
  while (!p.empty() && p.front() == '/') p.erase(p.begin());
  return p.empty() ? nullptr : GameObject::findByName(p);
}

bool tapPath(const std::string& path) {
  GameObject* go = findPath(path);
  if (!go) {
    Debug::logWarning(cat("tap: no active object '", path, "'"));
    return false;
  }
  return tap(go);
}

void tapAt(Vec2 p) {
  press(p);
  release(p);
}

void press(Vec2 p) { Input::pointer(PointerAction::Down, p); }
void moveTo(Vec2 p) { Input::pointer(PointerAction::Move, p); }
void release(Vec2 p) { Input::pointer(PointerAction::Up, p); }

// Points A, B, C give down at A, moves to B and C, then up at C; a single point is a plain tap.
void dragAlong(const std::vector<Vec2>& pts) {
  if (pts.empty()) return;
  press(pts.front());
  for (std::size_t i = 1; i < pts.size(); ++i) moveTo(pts[i]);
  release(pts.back());
}

void key(KeyCode k) {
  Input::queueKey(k, true);
  Input::queueKey(k, false);
}

}  // namespace ov::input
