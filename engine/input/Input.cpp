/*
 * Turns raw pointer and key events into handler calls on widgets and world objects, and into state
 * that game code can poll. Events come straight through pointer() or wait in a queue until frame()
 * runs in the engine's input phase; both ways end in onDown, onMove or onUp. These share one State
 * holding the pressed, dragged and hovered objects between events. What happens between two frames
 * is gathered in the pending flags, which frame() makes current, so polled presses and releases
 * last exactly one frame.
 */
#include "engine/input/Input.h"

#include <algorithm>
#include <set>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/input/Events.h"
#include "engine/input/Physics2D.h"
#include "engine/motion/EngineLocal.h"
#include "engine/ui/Canvas.h"

namespace ov {

float Input::dragThreshold = 10;

namespace {

// isKey decides which fields count: key and down for a key, the action, point and hover for a
// pointer.
struct Queued {
  bool isKey = false;
  PointerAction action = PointerAction::Move;
  Vec2 point;
  bool hover = false;
  KeyCode key = KeyCode::Other;
  bool down = false;
};

struct Flags {
  bool down = false, up = false, moved = false;
  std::set<KeyCode> keysDown;
  Vec2 frameStart;
};

struct State {
  std::vector<Queued> queue;
  // The polling functions read current; pending collects events that arrive outside frame().
  Flags current, pending;
  bool inFrame = false;
  std::set<KeyCode> held;
  bool pressed = false;
  bool hoverCapable = false;
  Vec2 pos;
  PointerEvent ev;
  Ref<GameObject> press, drag;
  std::vector<Ref<GameObject>> hovered;  // the hovered object and its parents, bottom up
  // eligible means that the release may still become a click.
  bool dragging = false, eligible = false;
  bool pressedOnce = false;
  Ref<GameObject> worldPress;
};

State& st() {
  static State s;
  return s;
}

Flags& flags() { return st().inFrame ? st().current : st().pending; }

// The input phase of the current engine; a new engine starts with fresh input state.
struct InputLayer {
  InputLayer() { Input::reset(); }
  void update() { Input::frame(); }
};
// The layer's constructor resets the input state, so this must run before an event is recorded, or
// the first event would be wiped.
void ensureLayer() { engineLocal<InputLayer>(FramePhase::Input); }

// Enabled components of g implementing H, with the component to test for life before each call.
template <class H>
std::vector<std::pair<Component*, H*>> handlersOn(GameObject* g) {
  std::vector<std::pair<Component*, H*>> out;
  if (!alive(g) || !g->activeInHierarchy()) return out;
  for (auto& c : g->components())
    if (!c->isDestroyed() && c->isActiveAndEnabled())
      if (auto* h = dynamic_cast<H*>(c.get())) out.push_back({c.get(), h});
  return out;
}

template <class H, class F>
bool execute(GameObject* g, F f) {
  // The handlers are collected before the first call, so one that adds or removes components does
  // not disturb the loop. The result tells whether handlers were found, even if one died before
  // its turn.
  auto hs = handlersOn<H>(g);
  for (auto& [c, h] : hs)
    if (alive(c)) f(h);
  return !hs.empty();
}

template <class H>
GameObject* handlerObject(GameObject* g) {
  for (; g; g = g->parent())
    if (!handlersOn<H>(g).empty()) return g;
  return nullptr;
}

template <class H, class F>
GameObject* executeHierarchy(GameObject* g, F f) {
  GameObject* h = handlerObject<H>(g);
  if (h) execute<H>(h, f);
  return h;
}

// Compares the old and new parent chains. Going from button A to button B in the same panel, A
// gets exit and B gets enter, while the panel is in both chains and hears nothing.
void updateHover(GameObject* target) {
  State& s = st();
  std::vector<GameObject*> chain;
  for (GameObject* g = target; g; g = g->parent()) chain.push_back(g);
  auto old = s.hovered;
  auto inChain = [&](GameObject* g) { return std::find(chain.begin(), chain.end(), g) != chain.end(); };
  auto inOld = [&](GameObject* g) {
    return std::any_of(old.begin(), old.end(), [&](const Ref<GameObject>& r) { return r.get() == g; });
  };
  // Exits run before pointerEnter changes, so their handlers still see the old hovered object
  // there.
  for (auto& r : old)
    if (GameObject* g = r.get(); g && !inChain(g))
      execute<IPointerExitHandler>(g, [&](IPointerExitHandler* h) { h->onPointerExit(s.ev); });
  s.ev.pointerEnter = target;
  for (GameObject* g : chain)
    if (!inOld(g)) execute<IPointerEnterHandler>(g, [&](IPointerEnterHandler* h) { h->onPointerEnter(s.ev); });
  s.hovered.clear();
  for (GameObject* g : chain) s.hovered.push_back(g);
}

template <class F>
void executeWorld(GameObject* g, F f) {
  execute<WorldPointerHandler>(g, f);
}

void onDown(Vec2 p) {
  State& s = st();
  s.pressed = true;
  s.pos = p;
  flags().down = true;
  GameObject* target = ui::raycast(p);
  // Taken before the event is replaced, as the new one starts with a press time of 0.
  const double previous = s.ev.pressTime;
  s.ev = PointerEvent{};
  s.ev.pressTime = Time::unscaledTime;
  s.ev.previousPressTime = s.pressedOnce ? previous : -1e9;
  s.pressedOnce = true;
  s.ev.position = s.ev.pressPosition = p;
  s.ev.rawTarget = target;
  s.ev.clickCount = 1;
  updateHover(target);
  GameObject* pressObj =
      executeHierarchy<IPointerDownHandler>(target, [&](IPointerDownHandler* h) { h->onPointerDown(s.ev); });
  // An object that handles clicks but not presses can still take the press, which the click test
  // in onUp() relies on.
  if (!pressObj) pressObj = handlerObject<IPointerClickHandler>(target);
  s.press = pressObj;
  s.ev.pointerPress = pressObj;
  // Just a candidate: the drag begins once the pointer has moved far enough.
  s.drag = handlerObject<IDragHandler>(target);
  s.ev.pointerDrag = s.drag.get();
  s.dragging = false;
  s.eligible = true;
  // A touch is one receiver's: a press on a widget never reaches the world under it, not even
  // when the widget's click hides it before the release.
  Collider2D* col = target ? nullptr : Physics2D::hitAtScreen(p);
  s.worldPress = col ? col->gameObject() : nullptr;
  if (col) executeWorld(col->gameObject(), [](WorldPointerHandler* h) { h->onMouseDown(); });
}

void onMove(Vec2 p) {
  State& s = st();
  flags().moved = true;
  s.ev.delta = p - s.pos;
  s.pos = p;
  s.ev.position = p;
  GameObject* target = ui::raycast(p);
  s.ev.rawTarget = target;
  if (s.pressed || s.hoverCapable) updateHover(target);
  if (!s.pressed) return;
  // Measured from the press position, not from the last move. With a threshold of 10, being 6
  // right and 8 up of it gives a length of 10 and starts the drag; the same move then also sends
  // the first onDrag.
  if (s.drag && !s.dragging && (p - s.ev.pressPosition).length() >= Input::dragThreshold) {
    execute<IBeginDragHandler>(s.drag.get(), [&](IBeginDragHandler* h) { h->onBeginDrag(s.ev); });
    s.dragging = true;
    s.ev.dragging = true;
  }
  if (s.dragging) {
    // A drag taken by another object ends the press: no click will follow.
    if (s.press.get() != s.drag.get()) {
      if (GameObject* pr = s.press.get())
        execute<IPointerUpHandler>(pr, [&](IPointerUpHandler* h) { h->onPointerUp(s.ev); });
      s.eligible = false;
      s.press = nullptr;
      s.ev.pointerPress = nullptr;
    }
    if (GameObject* d = s.drag.get()) execute<IDragHandler>(d, [&](IDragHandler* h) { h->onDrag(s.ev); });
  }
  // For moves handled inside frame(), the held object hears of the drag from the call at the end
  // of frame() instead.
  if (!s.inFrame)
    if (GameObject* w = s.worldPress.get()) executeWorld(w, [](WorldPointerHandler* h) { h->onMouseDrag(); });
}

void onUp(Vec2 p) {
  State& s = st();
  // A release at a new place counts as a move first, so a press at (100, 100) released at (130,
  // 100) still begins a drag before ending it.
  if (p != s.pos) onMove(p);
  s.pressed = false;
  flags().up = true;
  s.ev.position = p;
  GameObject* target = ui::raycast(p);
  s.ev.rawTarget = target;
  GameObject* pressObj = s.press.get();
  if (pressObj) execute<IPointerUpHandler>(pressObj, [&](IPointerUpHandler* h) { h->onPointerUp(s.ev); });
  GameObject* clickObj = handlerObject<IPointerClickHandler>(target);
  // The press and the release must lead to the same click handler object. It is tested for life
  // again because onPointerUp may have destroyed it.
  if (pressObj && s.eligible && pressObj == clickObj && alive(pressObj)) {
    execute<IPointerClickHandler>(pressObj, [&](IPointerClickHandler* h) { h->onPointerClick(s.ev); });
  } else if (s.dragging && s.drag) {
    executeHierarchy<IDropHandler>(target, [&](IDropHandler* h) { h->onDrop(s.ev); });
  }
  if (s.dragging)
    if (GameObject* d = s.drag.get()) execute<IEndDragHandler>(d, [&](IEndDragHandler* h) { h->onEndDrag(s.ev); });
  // Cleared after the end-drag call, so the handlers above can still read the pressed and dragged
  // objects from the event.
  s.press = nullptr;
  s.drag = nullptr;
  s.dragging = false;
  s.ev.pointerPress = nullptr;
  s.ev.pointerDrag = nullptr;
  s.ev.dragging = false;
  // A finger leaves the screen; a mouse stays over what it points at.
  updateHover(s.hoverCapable ? target : nullptr);
  if (GameObject* w = s.worldPress.get()) {
    Collider2D* col = Physics2D::hitAtScreen(p);
    if (col && col->gameObject() == w) executeWorld(w, [](WorldPointerHandler* h) { h->onMouseUpAsButton(); });
    // Sent wherever the release happens, unless onMouseUpAsButton destroyed the object.
    if (alive(w)) executeWorld(w, [](WorldPointerHandler* h) { h->onMouseUp(); });
  }
  s.worldPress = nullptr;
}

}  // namespace

void Input::pointer(PointerAction a, Vec2 p, bool hoverCapable) {
  if (!Engine::current()) return;
  ensureLayer();
  Engine::CallGuard guard;
  State& s = st();
  s.hoverCapable = hoverCapable;
  Canvas::updateAllTransforms();
  switch (a) {
    case PointerAction::Down:
      if (s.pressed) onMove(p);  // a second press without a release: ignore the press
      else onDown(p);
      break;
    case PointerAction::Move:
      onMove(p);
      break;
    case PointerAction::Up:
      // A release without a press is ignored.
      if (s.pressed) onUp(p);
      break;
  }
}

void Input::queuePointer(PointerAction a, Vec2 p, bool hover) {
  ensureLayer();
  st().queue.push_back({false, a, p, hover, KeyCode::Other, false});
}

void Input::queueKey(KeyCode k, bool down) {
  ensureLayer();
  st().queue.push_back({true, PointerAction::Move, {}, false, k, down});
}

void Input::frame() {
  State& s = st();
  s.current = s.pending;
  s.pending = Flags{};
  s.current.frameStart = s.pos;
  s.inFrame = true;
  // The queue is moved out first, so events queued by a handler wait for the next frame.
  auto q = std::move(s.queue);
  s.queue.clear();
  for (auto& e : q) {
    if (e.isKey) {
      if (e.down) {
        // Repeated down events of a held key do not count as new presses. A key tapped within one
        // frame shows in getKeyDown() though getKey() is already false.
        if (!s.held.count(e.key)) s.current.keysDown.insert(e.key);
        s.held.insert(e.key);
      } else {
        s.held.erase(e.key);
      }
    } else {
      pointer(e.action, e.point, e.hover);
    }
  }
  // Held world objects hear of the drag every frame between press and release.
  if (s.pressed && !s.current.down && !s.current.up)
    if (GameObject* w = s.worldPress.get()) {
      Engine::CallGuard guard;
      executeWorld(w, [](WorldPointerHandler* h) { h->onMouseDrag(); });
    }
  s.inFrame = false;
}

void Input::reset() { st() = State{}; }

void Input::install(Engine&) { ensureLayer(); }

bool Input::getMouseButtonDown(int b) { return b == 0 && st().current.down; }
bool Input::getMouseButtonUp(int b) { return b == 0 && st().current.up; }
bool Input::getMouseButton(int b) { return b == 0 && st().pressed; }
Vec2 Input::mousePosition() { return st().pos; }
// The touch still counts in the frame of its release, so that a caller can see the Ended phase.
int Input::touchCount() { return st().pressed || st().current.up ? 1 : 0; }

Touch Input::getTouch(int) {
  const State& s = st();
  Touch t;
  t.position = s.pos;
  t.deltaPosition = s.pos - s.current.frameStart;
  // Ended comes first: a press and release within one frame report Ended, not Began.
  t.phase = s.current.up     ? TouchPhase::Ended
            : s.current.down ? TouchPhase::Began
            : s.current.moved ? TouchPhase::Moved
                              : TouchPhase::Stationary;
  return t;
}

bool Input::getKeyDown(KeyCode k) { return st().current.keysDown.count(k) > 0; }
bool Input::getKey(KeyCode k) { return st().held.count(k) > 0; }

bool Input::isPointerOverWidget() { return isPointerOverWidget(st().pos); }
bool Input::isPointerOverWidget(Vec2 p) { return Engine::current() && !ui::raycastAll(p).empty(); }

GameObject* Input::pressedObject() {
  State& s = st();
  // A pressed widget goes before a pressed world object.
  if (GameObject* g = s.press.get()) return g;
  return s.worldPress.get();
}

GameObject* Input::draggedObject() { return st().dragging ? st().drag.get() : nullptr; }

}  // namespace ov
