#pragma once
// Developer scripts for building scenes: a frame-rate counter, a drag-and-drop trial, a path
// trial, a widget movement trial, an object-name logger and a range attribute for fields. No
// shipped scene carries them and nothing in the game calls them; what they log goes to the
// debug log, which the game switches off at start.
#include <string>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/input/Events.h"

namespace ov {
class Text;
}

namespace orchava {

class FPSUICounter : public ov::Component {
 public:
  float fpsMeasurePeriod = 0.5f;
  int fpsAccumulator = 0;
  float fpsNextPeriod = 0;
  int currentFps = 0;
  std::string display = "{0} FPS";
  ov::Ref<ov::Text> text;
  void start() override;
  void update() override;
};

class ItemDrop : public ov::Component,
                 public ov::IBeginDragHandler,
                 public ov::IDragHandler,
                 public ov::IEndDragHandler,
                 public ov::IDropHandler {
 public:
  ov::Vec2 startingPositon;
  void start() override;
  void onBeginDrag(ov::PointerEvent& e) override;
  void onDrag(ov::PointerEvent& e) override;
  void onEndDrag(ov::PointerEvent& e) override;
  void onDrop(ov::PointerEvent& e) override;

 private:
  void record();
  void blockPointer(bool on);
};

class TestPath : public ov::Component {
 public:
  static constexpr const char* kPath = "Cow1";
  static constexpr float kTime = 5;
  void start() override;
};

class TestUi : public ov::Component {
 public:
  void start() override;
  void zoomOut();
};

class ObjEnablePath : public ov::Component {
 public:
  void start() override;
  void Test();
};

// Marks a field's range for a scene editor; the game reads it nowhere.
struct MinMaxRangeAttribute {
  float minLimit;
  float maxLimit;
  constexpr MinMaxRangeAttribute(float minLimit_, float maxLimit_) : minLimit(minLimit_), maxLimit(maxLimit_) {}
};

}  // namespace orchava
