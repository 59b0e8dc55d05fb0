#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/Simulate.h"
#include "engine/ui/UI.h"
#include "support/TestApp.h"
#include "../ui/UiTestSupport.h"

using namespace ov;
using ovtest::uiBox;
using ovtest::uiButton;

namespace {

using Log = std::vector<std::string>;

// Writes every widget event it gets as "<object>:<event>".
class Recorder : public Component, public IPointerDownHandler, public IPointerUpHandler, public IPointerClickHandler,
                 public IPointerEnterHandler, public IPointerExitHandler, public IBeginDragHandler,
                 public IDragHandler, public IEndDragHandler, public IDropHandler {
 public:
  explicit Recorder(Log* l) : log(l) {}
  Log* log;
  std::string lastDragged;
  void note(const std::string& what) { log->push_back(gameObject()->name + ":" + what); }
  void onPointerDown(PointerEvent&) override { note("down"); }
  void onPointerUp(PointerEvent&) override { note("up"); }
  void onPointerClick(PointerEvent&) override { note("click"); }
  void onPointerEnter(PointerEvent& e) override {
    note("enter");
    if (e.pointerDrag && e.dragging) lastDragged = e.pointerDrag->name;
  }
  void onPointerExit(PointerEvent&) override { note("exit"); }
  void onBeginDrag(PointerEvent&) override { note("beginDrag"); }
  void onDrag(PointerEvent&) override { note("drag"); }
  void onEndDrag(PointerEvent&) override { note("endDrag"); }
  void onDrop(PointerEvent& e) override { note("drop(" + (e.pointerDrag ? e.pointerDrag->name : "-") + ")"); }
};

class WorldRecorder : public Component, public WorldPointerHandler {
 public:
  explicit WorldRecorder(Log* l) : log(l) {}
  Log* log;
  void onMouseDown() override { log->push_back(gameObject()->name + ":mouseDown"); }
  void onMouseDrag() override { log->push_back(gameObject()->name + ":mouseDrag"); }
  void onMouseUp() override { log->push_back(gameObject()->name + ":mouseUp"); }
  void onMouseUpAsButton() override { log->push_back(gameObject()->name + ":mouseUpAsButton"); }
};

Vec2 centre() { return Screen::center(); }

TEST(Routing, TopmostWidgetTakesTheClick) {
  ovtest::TestApp app(ovtest::noScenes());
  int back = 0, front = 0, other = 0;
  Canvas* low = ui::createCanvas("Low", 0);
  Canvas* high = ui::createCanvas("High", 5);
  // In one canvas the later sibling is on top; a canvas of higher sorting order covers both,
  // even though it was created first.
  Canvas* first = ui::createCanvas("First", 10);
  first->gameObject()->setSiblingIndex(0);
  uiButton("Back", low->gameObject(), 0, 0, 300, 300, &back);
  uiButton("Front", low->gameObject(), 0, 0, 200, 200, &front);
  ASSERT_TRUE(input::tap(GameObject::findByName("Front")));
  EXPECT_EQ(front, 1);
  EXPECT_EQ(back, 0);
  input::tapAt(centre() + Vec2{130, 0});  // only the back button is there
  EXPECT_EQ(back, 1);

  uiButton("Cover", high->gameObject(), 0, 0, 100, 100, &other);
  input::tapAt(centre());
  EXPECT_EQ(other, 1);
  EXPECT_EQ(front, 1);

  int top = 0;
  uiButton("Top", first->gameObject(), 0, 0, 50, 50, &top);
  input::tapAt(centre());
  EXPECT_EQ(top, 1);
  EXPECT_EQ(other, 1);

  // Nothing under the pointer: no widget, no click.
  input::tapAt({10, 10});
  EXPECT_FALSE(Input::isPointerOverWidget({10, 10}));
  EXPECT_TRUE(Input::isPointerOverWidget(centre()));
}

TEST(Routing, CanvasGroupsAndInteractability) {
  ovtest::TestApp app(ovtest::noScenes());
  int below = 0, above = 0;
  Canvas* c = ui::createCanvas("C");
  uiButton("Below", c->gameObject(), 0, 0, 400, 400, &below);
  GameObject* view = uiBox("View", c->gameObject(), 0, 0, 400, 400);
  auto* group = view->addComponent<CanvasGroup>();
  Button* b = uiButton("Above", view, 0, 0, 200, 200, &above);

  input::tapAt(centre());
  EXPECT_EQ(above, 1);

  // A group that lets touches through: the widget below takes them.
  group->blocksRaycasts = false;
  input::tapAt(centre());
  EXPECT_EQ(above, 1);
  EXPECT_EQ(below, 1);

  // A non-interactable button still covers what lies below, but does not click.
  group->blocksRaycasts = true;
  group->interactable = false;
  input::tapAt(centre());
  EXPECT_EQ(above, 1);
  EXPECT_EQ(below, 1);
  group->interactable = true;
  b->interactable = false;
  input::tapAt(centre());
  EXPECT_EQ(above, 1);

  // A programmatic click reaches the listeners whatever the button's state.
  view->setActive(false);
  b->onClick.invoke();
  EXPECT_EQ(above, 2);
  b->onClick.removeAllListeners();
  b->onClick.invoke();
  EXPECT_EQ(above, 2);

  // A hidden widget is not hit; neither is one whose raycastTarget is off.
  input::tapAt(centre());
  EXPECT_EQ(below, 2);
  GameObject::findByName("Below")->getComponent<Image>()->raycastTarget = false;
  EXPECT_FALSE(Input::isPointerOverWidget(centre()));
}

TEST(Routing, ClickReachesTheButtonThroughItsLabel) {
  ovtest::TestApp app(ovtest::noScenes());
  int clicks = 0;
  Canvas* c = ui::createCanvas("C");
  Button* b = uiButton("Button", c->gameObject(), 0, 0, 300, 100, &clicks);
  GameObject* label = ui::create("Label", b->gameObject());
  label->getComponent<RectTransform>()->fillParent();
  label->addComponent<Text>()->text = "Play";
  input::tapAt(centre());
  EXPECT_EQ(clicks, 1);
  // Pressed on the button and released elsewhere: no click.
  input::press(centre());
  input::release({10, 10});
  EXPECT_EQ(clicks, 1);
}

TEST(Routing, DragEventsInOrderWithDropOnTheTarget) {
  ovtest::TestApp app(ovtest::noScenes());
  Log log;
  Canvas* c = ui::createCanvas("C");
  GameObject* bin = uiBox("Bin", c->gameObject(), 400, 0, 200, 200);
  bin->addComponent<Image>();
  auto* binRec = bin->addComponent<Recorder>(&log);
  GameObject* tool = uiBox("Tool", c->gameObject(), -400, 0, 100, 100);
  tool->addComponent<Image>();
  tool->addComponent<Recorder>(&log);
  // Like the farm tools, the dragged object stops catching the pointer so the bin can be found.
  auto* group = tool->addComponent<CanvasGroup>();

  Vec2 start = centre() + Vec2{-400, 0}, end = centre() + Vec2{400, 0};
  input::press(start);
  group->blocksRaycasts = false;
  input::moveTo(start + Vec2{3, 0});  // below the drag threshold
  input::moveTo(start + Vec2{100, 0});
  input::moveTo(end);
  input::release(end);

  Log want = {"Tool:enter", "Tool:down", "Tool:exit", "Tool:beginDrag", "Tool:drag", "Bin:enter",
              "Tool:drag", "Tool:up", "Bin:drop(Tool)", "Tool:endDrag", "Bin:exit"};
  EXPECT_EQ(log, want);
  EXPECT_EQ(binRec->lastDragged, "Tool");
}

TEST(Routing, DragTakenByAParentCancelsTheClick) {
  ovtest::TestApp app(ovtest::noScenes());
  Log log;
  int clicks = 0;
  Canvas* c = ui::createCanvas("C");
  GameObject* list = uiBox("List", c->gameObject(), 0, 0, 800, 800);
  list->addComponent<Image>();
  list->addComponent<Recorder>(&log);
  uiButton("Item", list, 0, 0, 200, 200, &clicks);
  input::dragAlong({centre(), centre() + Vec2{0, 50}, centre()});
  EXPECT_EQ(clicks, 0);
  // The item took the press; the list takes the drag, so the item's press ends without a click
  // and the list, being under the pointer at the release, also gets the drop.
  Log want = {"List:enter", "List:beginDrag", "List:drag", "List:drag", "List:drop(List)", "List:endDrag", "List:exit"};
  EXPECT_EQ(log, want);
}

TEST(Routing, WorldCollidersAndWidgetsOnTop) {
  ovtest::TestApp app(ovtest::noScenes());
  Log log;
  GameObject* camGo = GameObject::create("Cam");
  camGo->tag = "MainCamera";
  auto* cam = camGo->addComponent<Camera>();
  cam->orthographicSize = 5;
  GameObject* field = GameObject::create("Field");
  field->localPosition = {2, 0, 0};
  field->addComponent<BoxCollider2D>()->size = {2, 2};
  field->addComponent<WorldRecorder>(&log);
  Vec2 fieldScreen = cam->worldToScreenPoint({2, 0, 0}).xy();
  EXPECT_NEAR(fieldScreen.x, 960 + 2 * 108, 1e-3);

  // Pressed and released over it; then released elsewhere after a press on it.
  input::tap(field);
  input::press(fieldScreen);
  input::release({10, 10});
  Log want = {"Field:mouseDown", "Field:mouseUpAsButton", "Field:mouseUp",
              "Field:mouseDown", "Field:mouseDrag", "Field:mouseUp"};
  EXPECT_EQ(log, want);

  // Held over several frames: drag calls each frame between press and release.
  log.clear();
  Input::queuePointer(PointerAction::Down, fieldScreen);
  app.frames(3);
  Input::queuePointer(PointerAction::Up, fieldScreen);
  app.frames(1);
  want = {"Field:mouseDown", "Field:mouseDrag", "Field:mouseDrag", "Field:mouseUpAsButton", "Field:mouseUp"};
  EXPECT_EQ(log, want);

  // A widget over the collider takes the whole touch: the world object hears nothing of it,
  // even when the click hides the widget before the release reaches the world.
  log.clear();
  int clicks = 0;
  Canvas* c = ui::createCanvas("C");
  Button* popup = uiButton("Popup", c->gameObject(), 216, 0, 300, 300, &clicks);
  input::tapAt(fieldScreen);
  EXPECT_EQ(clicks, 1);
  popup->onClick.addListener([popup] { popup->gameObject()->setActive(false); });
  input::tapAt(fieldScreen);
  EXPECT_EQ(clicks, 2);
  EXPECT_FALSE(popup->gameObject()->activeSelf());
  EXPECT_TRUE(log.empty()) << log.front();
  // With the widget gone the world hears the next touch, and can still ask what covers it.
  input::tapAt(fieldScreen);
  EXPECT_EQ(log, (Log{"Field:mouseDown", "Field:mouseUpAsButton", "Field:mouseUp"}));
  EXPECT_FALSE(Input::isPointerOverWidget(fieldScreen));

  // A disabled collider is not hit.
  field->getComponent<BoxCollider2D>()->setEnabled(false);
  EXPECT_EQ(Physics2D::hitAtScreen(fieldScreen), nullptr);
}

TEST(Routing, OverlapPointPrefersTheSpriteDrawnOnTop) {
  ovtest::TestApp app(ovtest::noScenes());
  auto make = [](const std::string& n, int order, float z) {
    GameObject* g = GameObject::create(n);
    g->localPosition = {0, 0, z};
    g->addComponent<CircleCollider2D>()->radius = 1;
    auto* sr = g->addComponent<SpriteRenderer>();
    sr->sortingOrder = order;
    return g;
  };
  make("Low", 0, 0);
  GameObject* high = make("High", 3, 0);
  make("Later", 0, 0);
  EXPECT_EQ(Physics2D::overlapPoint({0.5f, 0.5f})->gameObject(), high);
  EXPECT_EQ(Physics2D::overlapPointAll({0.5f, 0.5f}).size(), 3u);
  EXPECT_EQ(Physics2D::overlapPoint({2, 2}), nullptr);
  high->localScale = {0.1f, 0.1f, 1};  // shrinks the circle off the point
  EXPECT_EQ(Physics2D::overlapPoint({0.5f, 0.5f})->gameObject()->name, "Later");
}

TEST(Routing, PerFramePointerAndKeyQueries) {
  ovtest::TestApp app(ovtest::noScenes());
  Input::queuePointer(PointerAction::Down, {100, 200});
  app.frames(1);
  EXPECT_TRUE(Input::getMouseButtonDown());
  EXPECT_TRUE(Input::getMouseButton());
  ASSERT_EQ(Input::touchCount(), 1);
  EXPECT_EQ(Input::getTouch().phase, TouchPhase::Began);
  Input::queuePointer(PointerAction::Move, {160, 200});
  app.frames(1);
  EXPECT_FALSE(Input::getMouseButtonDown());
  EXPECT_EQ(Input::getTouch().phase, TouchPhase::Moved);
  EXPECT_EQ(Input::getTouch().deltaPosition, (Vec2{60, 0}));
  app.frames(1);
  EXPECT_EQ(Input::getTouch().phase, TouchPhase::Stationary);
  Input::queuePointer(PointerAction::Up, {160, 200});
  app.frames(1);
  EXPECT_TRUE(Input::getMouseButtonUp());
  EXPECT_EQ(Input::getTouch().phase, TouchPhase::Ended);
  app.frames(1);
  EXPECT_EQ(Input::touchCount(), 0);
  EXPECT_EQ(Input::mousePosition(), (Vec2{160, 200}));

  input::key(KeyCode::Escape);
  EXPECT_FALSE(Input::backPressed());
  app.frames(1);
  EXPECT_TRUE(Input::backPressed());
  app.frames(1);
  EXPECT_FALSE(Input::backPressed());
}

}  // namespace
