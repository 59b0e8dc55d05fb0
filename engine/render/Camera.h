#pragma once
// Orthographic cameras and the screen they draw to.
//
// Screen coordinates are design pixels: the screen is always 1920 x 1080 with the origin at the
// bottom-left and y up; the window scales it to its own size keeping the aspect (bars fill the
// rest). Pointer positions are reported in these units.
#include <initializer_list>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace ov {

struct Screen {
  static constexpr int width = 1920;
  static constexpr int height = 1080;
  static Vec2 center() { return {width / 2.f, height / 2.f}; }
};

// Names of the object layers (GameObject::layer, 0..31) that cameras' culling masks select.
// Defined from the start: 0 "Default", 1 "TransparentFX", 2 "Ignore Raycast", 4 "Water", 5 "UI".
struct Layers {
  static void define(int layer, const std::string& name);
  static int nameToLayer(const std::string& name);  // -1 when unknown
  static std::string layerToName(int layer);
  // A culling mask of the named layers (unknown names are left out).
  static int mask(std::initializer_list<std::string> names);
};

enum class CameraClear { SolidColor, DepthOnly, Nothing };

class Camera : public Component {
 public:
  float orthographicSize = 5;  // half the view height in world units
  float depth = 0;             // higher draws later (on top)
  Color backgroundColor = Color::rgb8(49, 77, 121);
  CameraClear clearFlags = CameraClear::SolidColor;
  int cullingMask = -1;        // bits of GameObject::layer this camera draws and hits

  void awake() override;
  void onDestroy() override;

  // World units per screen pixel.
  float unitsPerPixel() const { return orthographicSize * 2.f / float(Screen::height); }
  // z of the result is the camera's z plus screen.z, as a depth in front of it.
  Vec3 screenToWorldPoint(Vec3 screen) const;
  // z of the result is the world point's distance in front of the camera.
  Vec3 worldToScreenPoint(Vec3 world) const;
  bool sees(const GameObject* go) const { return go && (cullingMask & (1 << (go->layer & 31))) != 0; }

  // The first active camera tagged "MainCamera", else the first active camera, else null.
  static Camera* main();
  // Active and enabled cameras, lowest depth first.
  static std::vector<Camera*> allCameras();
};

}  // namespace ov
