#pragma once
// The pointer and keys as the game polls them, and the router that turns pointer actions into
// widget and world-object events (see Events.h).
//
// One pointer: the mouse, or the first finger (further fingers are ignored). Positions are in
// screen units (Screen.h: 1920 x 1080, y up). Actions that arrive between frames (window
// events, replays) are queued and routed in the next frame's input phase; the per-frame
// queries below describe what happened in that frame.
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace ov {

class Engine;

enum class KeyCode { Escape, Space, Return, Backspace, Tab, Left, Right, Up, Down, F1, F2, F3, F4, Other };
enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };
enum class PointerAction { Down, Move, Up };

struct Touch {
  int fingerId = 0;
  Vec2 position;
  Vec2 deltaPosition;
  TouchPhase phase = TouchPhase::Began;
};

class Input {
 public:
  // --- per-frame queries ---
  static bool getMouseButtonDown(int button = 0);  // pressed in this frame
  static bool getMouseButtonUp(int button = 0);    // released in this frame
  static bool getMouseButton(int button = 0);      // held
  static Vec2 mousePosition();
  // 1 while the pointer is pressed and in the frame it is released, else 0.
  static int touchCount();
  static Touch getTouch(int index = 0);
  static bool getKeyDown(KeyCode k);  // went down in this frame
  static bool getKey(KeyCode k);      // held
  // The Android back key is Escape.
  static bool backPressed() { return getKeyDown(KeyCode::Escape); }
  // True when a widget (any raycast target) lies under the pointer now.
  static bool isPointerOverWidget();
  static bool isPointerOverWidget(Vec2 screen);

  // --- feeding (the window loop, replays) ---
  static void queuePointer(PointerAction a, Vec2 screen, bool hoverCapable = false);
  static void queueKey(KeyCode k, bool down);

  // --- routing now, outside the queue (tests, replays); see engine/input/Simulate.h ---
  // hoverCapable: a mouse keeps hovering after a release; a finger (and a simulated tap) leaves.
  static void pointer(PointerAction a, Vec2 screen, bool hoverCapable = false);

  // The widget or world object holding the current press, if any.
  static GameObject* pressedObject();
  static GameObject* draggedObject();

  // Pixels the pointer must move after a press before it counts as a drag.
  static float dragThreshold;

  // Hooks the input phase into the current engine (done on first use as well).
  static void install(Engine& e);
  // Forgets all state (a new engine does).
  static void reset();
  // The input phase: routes queued actions, then repeats drag calls to held world objects.
  static void frame();
};

}  // namespace ov
