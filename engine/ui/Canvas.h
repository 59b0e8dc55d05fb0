#pragma once
// Canvases: roots of user-interface trees, laid out in design pixels (1920 x 1080, landscape).
//
// A root canvas owns its object's transform: for ScreenOverlay it sits at the screen centre with
// scale 1, so its world units are screen pixels; for ScreenCamera it follows worldCamera so that
// it fills that camera's view, and its world units are the camera's world units (a widget moved
// to a world point then lies over that point). A ScreenCamera canvas whose camera is missing
// or off is neither drawn nor hit. WorldSpace canvases keep the transform they are given and
// draw through worldCamera (or the main camera).
//
// Draw order: each camera (lowest depth first) draws its world objects, then the canvases that
// render through it by sortingOrder; after all cameras, the overlay canvases by sortingOrder.
// Within a canvas, objects draw in hierarchy order (later siblings on top). A canvas on a child
// object with overrideSorting draws by its own sortingOrder; otherwise it is part of its parent.
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/render/Camera.h"
#include "engine/render/Rect.h"

namespace ov {

class Graphic;
class ParticleEffect;

enum class RenderMode { ScreenOverlay, ScreenCamera, WorldSpace };

class Canvas : public Component {
 public:
  RenderMode renderMode = RenderMode::ScreenOverlay;
  Ref<Camera> worldCamera;
  int sortingOrder = 0;
  bool overrideSorting = false;  // for canvases below another canvas

  void awake() override;
  void onEnable() override;
  void onDestroy() override;

  // The canvas that sorts this one (itself when root or overriding).
  Canvas* rootCanvas() const;
  bool isRootCanvas() const;
  // The camera that draws this canvas' tree: null for overlays; for the camera modes the outer
  // canvas' worldCamera (WorldSpace without one: the main camera).
  Camera* renderCamera() const;
  // Drawn and hit this frame: active, enabled, and for camera modes its camera is on.
  bool isShown() const;
  // Canvas world units to screen pixels and back.
  Vec2 worldToScreen(Vec3 world) const;
  Vec3 screenToWorld(Vec2 screen) const;
  // Screen pixels per world unit.
  float screenScale() const;
  // Sets the transform that the render mode asks for (done every frame for every canvas).
  void updateTransform();

  // Root or overriding canvases in draw order (bottom first).
  static std::vector<Canvas*> sortedForDrawing();
  static void updateAllTransforms();
};

// Fades and switches off input for a subtree. Groups multiply alpha and combine interactable /
// blocksRaycasts with their parents unless ignoreParentGroups.
class CanvasGroup : public Component {
 public:
  float alpha = 1;
  bool interactable = true;
  bool blocksRaycasts = true;
  bool ignoreParentGroups = false;
};

// Input on a canvas: a canvas without one takes the pointer; with a disabled one it does not.
class GraphicRaycaster : public Component {};

// Clips the drawing and hit testing of its children to its rect (scroll views).
class Mask : public Component {
 public:
  bool showMaskGraphic = true;
};

namespace ui {
// The combined effect of the canvas groups above an object (itself included).
struct GroupState {
  float alpha = 1;
  bool interactable = true;
  bool blocksRaycasts = true;
};
GroupState groupState(const GameObject* go);
// What a canvas draws, in drawing order, with the clip of the masks above and the groups' state.
struct UiItem {
  Graphic* graphic = nullptr;
  ParticleEffect* particles = nullptr;
  Rect clip;
  bool clipped = false;
  bool hidden = false;  // a mask's own graphic with showMaskGraphic off
  GroupState group;
};
void collect(Canvas* c, std::vector<UiItem>& out);
// Widgets under a screen point, topmost first (raycast targets that block raycasts only).
struct UiHit {
  GameObject* go = nullptr;
  Graphic* graphic = nullptr;
  Canvas* canvas = nullptr;
};
std::vector<UiHit> raycastAll(Vec2 screen);
GameObject* raycast(Vec2 screen);
// Creates a UI object (with a RectTransform) under parent.
GameObject* create(const std::string& name, GameObject* parent);
// Creates a root canvas object: Canvas + RectTransform of the design size.
Canvas* createCanvas(const std::string& name, int sortingOrder = 0, RenderMode mode = RenderMode::ScreenOverlay,
                     Camera* camera = nullptr);
}  // namespace ui

}  // namespace ov
