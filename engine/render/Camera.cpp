#include "engine/render/Camera.h"

#include <algorithm>

namespace ov {
namespace {
// Refs, not pointers: an engine that ends frees its objects without destroy calls.
std::vector<Ref<Camera>>& registry() {
  static std::vector<Ref<Camera>> v;
  return v;
}
}  // namespace

void Camera::awake() { registry().push_back(this); }

void Camera::onDestroy() {
  auto& v = registry();
  v.erase(std::remove_if(v.begin(), v.end(), [this](const Ref<Camera>& r) { return !r || r.get() == this; }), v.end());
}

Vec3 Camera::screenToWorldPoint(Vec3 s) const {
  Vec3 p = gameObject()->position();
  float k = unitsPerPixel();
  return {p.x + (s.x - Screen::width / 2.f) * k, p.y + (s.y - Screen::height / 2.f) * k, p.z + s.z};
}

Vec3 Camera::worldToScreenPoint(Vec3 w) const {
  Vec3 p = gameObject()->position();
  float k = unitsPerPixel();
  if (k <= 0) return {Screen::width / 2.f, Screen::height / 2.f, w.z - p.z};
  return {(w.x - p.x) / k + Screen::width / 2.f, (w.y - p.y) / k + Screen::height / 2.f, w.z - p.z};
}

std::vector<Camera*> Camera::allCameras() {
  std::vector<Camera*> out;
  auto& v = registry();
  v.erase(std::remove_if(v.begin(), v.end(), [](const Ref<Camera>& r) { return !r; }), v.end());
  for (auto& r : v)
    if (r->isActiveAndEnabled()) out.push_back(r.get());
  std::stable_sort(out.begin(), out.end(), [](Camera* a, Camera* b) { return a->depth < b->depth; });
  return out;
}

Camera* Camera::main() {
  auto all = allCameras();
  for (Camera* c : all)
    if (c->gameObject()->tag == "MainCamera") return c;
  return all.empty() ? nullptr : all.front();
}

}  // namespace ov
