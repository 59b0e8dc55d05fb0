/*
 * Keeps the shared back-to-front list of sorting layer names, and measures a sprite's quad first
 * in local units and then as a world box.
 */
#include "engine/render/SpriteRenderer.h"

#include <algorithm>
#include <cmath>

namespace ov {
namespace {
std::vector<std::string>& layers() {
  static std::vector<std::string> v{"Default"};
  return v;
}
}  // namespace

void SortingLayers::set(const std::vector<std::string>& names) {
  auto& v = layers();
  v = names;
  if (std::find(v.begin(), v.end(), "Default") == v.end()) v.insert(v.begin(), "Default");
}

int SortingLayers::index(const std::string& name) {
  auto& v = layers();
  auto it = std::find(v.begin(), v.end(), name);
  // An unknown name falls back to Default, which the list holds from the start and after every
  // set, so the search finds a place.
  if (it == v.end()) it = std::find(v.begin(), v.end(), "Default");
  return int(it - v.begin());
}

Vec2 SpriteRenderer::drawnSize() const {
  if (size.x > 0 && size.y > 0) return size;
  if (!sprite) return {0, 0};
  return {sprite->width() / sprite->pixelsPerUnit, sprite->height() / sprite->pixelsPerUnit};
}

void SpriteRenderer::bounds(Vec2& mn, Vec2& mx) const {
  Vec2 s = drawnSize();
  Vec2 pv = sprite ? sprite->pivot : Vec2{0.5f, 0.5f};
  Vec3 corners[4] = {{-pv.x * s.x, -pv.y * s.y}, {(1 - pv.x) * s.x, -pv.y * s.y},
                     {(1 - pv.x) * s.x, (1 - pv.y) * s.y}, {-pv.x * s.x, (1 - pv.y) * s.y}};
  mn = {1e30f, 1e30f};
  mx = {-1e30f, -1e30f};
  for (auto& c : corners) {
    // A 200 x 100 pixel sprite at 100 pixels per unit with a centred pivot starts from corners at
    // (±1, ±0.5).
    Vec3 w = gameObject()->transformPoint(c);
    mn = {std::min(mn.x, w.x), std::min(mn.y, w.y)};
    mx = {std::max(mx.x, w.x), std::max(mx.y, w.y)};
  }
}

}  // namespace ov
