/*
 * Holds small scene-building aids that work independently of one another. The frame counter
 * averages over fixed periods, the drag trial carries its object with the pointer and returns it
 * on release, and the others play a tween or log a name at start.
 */
#include "game/effects/DeveloperScripts.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/motion/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace orchava {

using ov::Ease;
using ov::Tween;

// ------------------------------------------------------------------ FPSUICounter

// Real time, so the count goes on while the game is paused.
void FPSUICounter::start() {
  text = getComponent<ov::Text>();
  fpsNextPeriod = float(ov::Time::unscaledTime) + fpsMeasurePeriod;
}

void FPSUICounter::update() {
  ++fpsAccumulator;
  if (float(ov::Time::unscaledTime) <= fpsNextPeriod) return;
  // 31 frames in a period of 0.5 s show as 62.
  currentFps = int(float(fpsAccumulator) / fpsMeasurePeriod);
  fpsAccumulator = 0;
  // Counts on from the last limit and not from now, so the small overshoot of each period does not
  // add up.
  fpsNextPeriod += fpsMeasurePeriod;
  std::string shown = display;
  // A `display` without the mark is shown unchanged, and only the first mark is filled in.
  if (std::size_t at = shown.find("{0}"); at != std::string::npos) shown.replace(at, 3, std::to_string(currentFps));
  if (ov::Text* t = text.get()) t->text = shown;
}

// ------------------------------------------------------------------ ItemDrop

void ItemDrop::record() {
  ov::Vec3 p = gameObject()->position();
  startingPositon = {p.x, p.y};
}

void ItemDrop::blockPointer(bool on) {
  auto* g = getComponent<ov::CanvasGroup>();
  if (!g) g = gameObject()->addComponent<ov::CanvasGroup>();
  g->blocksRaycasts = on;
}

void ItemDrop::start() { record(); }

void ItemDrop::onBeginDrag(ov::PointerEvent& /*e*/) {
  record();
  // While dragged, the object lets pointer hits through, so the widget beneath it can receive the
  // drop. `onEndDrag` turns this back on.
  blockPointer(false);
}

void ItemDrop::onDrag(ov::PointerEvent& e) {
  if (auto* rt = getComponent<ov::RectTransform>()) rt->setScreenPosition(e.position);
}

void ItemDrop::onEndDrag(ov::PointerEvent& /*e*/) {
  // The object returns to where this drag began, whether or not something took the drop.
  gameObject()->setPosition({startingPositon.x, startingPositon.y, 0});
  blockPointer(true);
}

void ItemDrop::onDrop(ov::PointerEvent& e) {
  ov::GameObject* dragged = e.pointerDrag.get();
  ov::Debug::log((dragged ? dragged->name : std::string("nothing")) + " dropped on " + gameObject()->name);
}

// ------------------------------------------------------------------ trials

void TestPath::start() { Tween::movePath(gameObject(), kPath, kTime); }

void TestUi::start() {
  Tween::moveLocal(gameObject(), {0, 0, 0}, 0.5f).ease(Ease::Linear).onComplete([this] { zoomOut(); });
}

void TestUi::zoomOut() {
  ov::Debug::log("ZoomOUt");
  Tween::punchScale(gameObject(), {0.1f, -0.2f, 0}, 3);
}

void ObjEnablePath::start() {
  ov::Debug::log(gameObject()->name);
  Test();
}

void ObjEnablePath::Test() { ov::Debug::log(gameObject()->name); }

}  // namespace orchava
