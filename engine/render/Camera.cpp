/*
 * Keeps one shared list of cameras and a table of 32 layer names, and converts points between
 * screen pixels and world units. Cameras join the list in awake and leave it in onDestroy;
 * allCameras filters and sorts it afresh on each call, and main picks from that result.
 */
#include "engine/render/Camera.h"

#include <algorithm>
#include <array>

#include "engine/render/LiveList.h"

namespace ov {
namespace {
LiveList<Camera>& registry() {
  static LiveList<Camera> v;
  return v;
}
}  // namespace

void Camera::awake() { registry().add(this); }

void Camera::onDestroy() { registry().remove(this); }

namespace {
std::array<std::string, 32>& layerNames() {
  static std::array<std::string, 32> n = [] {
    std::array<std::string, 32> a;
    a[0] = "Default";
    a[1] = "TransparentFX";
    a[2] = "Ignore Raycast";
    a[4] = "Water";
    a[5] = "UI";
    return a;
  }();
  return n;
}
}  // namespace

void Layers::define(int layer, const std::string& name) {
  if (layer >= 0 && layer < 32) layerNames()[std::size_t(layer)] = name;
}

int Layers::nameToLayer(const std::string& name) {
  auto& n = layerNames();
  // Unnamed slots, such as 3, hold empty strings, so an empty name must not match; among
  // duplicates the lowest index wins.
  for (std::size_t i = 0; i < n.size(); ++i)
    if (!name.empty() && n[i] == name) return int(i);
  return -1;
}

std::string Layers::layerToName(int layer) {
  return layer >= 0 && layer < 32 ? layerNames()[std::size_t(layer)] : std::string();
}

int Layers::mask(std::initializer_list<std::string> names) {
  int m = 0;
  for (auto& n : names)
    if (int l = nameToLayer(n); l >= 0) m |= 1 << l;
  return m;
}

Vec3 Camera::screenToWorldPoint(Vec3 s) const {
  Vec3 p = gameObject()->position();
  float k = unitsPerPixel();
  // With orthographicSize 5, the top edge (y = 1080) lands 540 * 10 / 1080 = 5 units above the
  // camera.
  return {p.x + (s.x - Screen::width / 2.f) * k, p.y + (s.y - Screen::height / 2.f) * k, p.z + s.z};
}

Vec3 Camera::worldToScreenPoint(Vec3 w) const {
  Vec3 p = gameObject()->position();
  float k = unitsPerPixel();
  // An orthographicSize of zero would divide by zero and a negative one would mirror the point.
  if (k <= 0) return {Screen::width / 2.f, Screen::height / 2.f, w.z - p.z};
  return {(w.x - p.x) / k + Screen::width / 2.f, (w.y - p.y) / k + Screen::height / 2.f, w.z - p.z};
}

std::vector<Camera*> Camera::allCameras() {
  std::vector<Camera*> out;
  for (Camera* c : registry().live())
    if (c->isActiveAndEnabled()) out.push_back(c);
  // Stable, so cameras of equal depth keep their order in the list.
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
