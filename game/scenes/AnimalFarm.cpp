// The Animal farm: the cow pasture and the sheep pasture at the top, the hen coop and the fish
// pond below, four animals a pen, the feed popups with their food and collecting tools, the
// status popup and the collect note on the farm view's canvas. World values are world units
// (100 design pixels a unit) from the farm view's centre; widget values are design pixels from
// the screen's centre.
#include <memory>

#include <nlohmann/json.hpp>

#include "engine/anim/Animator.h"
#include "engine/anim/ParticleEffect.h"
#include "engine/audio/Audio.h"
#include "engine/input/Physics2D.h"
#include "engine/motion/ScenePath.h"
#include "engine/motion/Tween.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/UI.h"
#include "game/effects/Scenery.h"
#include "game/farm/Animals.h"
#include "game/farm/FishPond.h"
#include "game/farm/PlotFarmSide.h"
#include "game/farm/PlotKind.h"
#include "game/farm/PlotLand.h"
#include "game/farm/PlotTools.h"
#include "game/farm/ShopFilePlotStore.h"
#include "game/level/LevelManagerCore.h"
#include "game/level/ShopContext.h"
#include "game/level/ViewSwitch.h"
#include "game/shell/FingerTouch.h"
#include "game/scenes/FarmKit.h"
#include "game/scenes/PlotFarm.h"
#include "game/scenes/UiKit.h"

namespace orchava::scenes {

namespace {

using namespace ov;
namespace k = kit;
using farmkit::card;
using farmkit::worldSprite;

// The farm stands 100 units to the side, more than five view widths of 19.2, so nothing placed
// around the world's origin falls into its view. The camera is moved to the same point in
// buildAnimalFarm.
constexpr Vec3 kFarmOrigin{100, 0, 0};
// At 100 pixels a unit this is a view of 1920 by 1080 design pixels.
constexpr float kViewW = 19.2f, kViewH = 10.8f;
constexpr Color kGrass = Color::rgb8(139, 195, 74);
constexpr Color kFenceWood = Color::rgb8(141, 110, 99);
// Laid over the pictures of a pen or pond that starts locked; the cow pasture does not get it.
constexpr Color kLockedTint{0.45f, 0.45f, 0.45f, 1};
constexpr Color kLockText = Color::rgb8(255, 248, 225);
constexpr float kAnimalSize = 1.5f;
// The lowest layer of a pen: the fence has -60, the ground -59 and the decor -58. The animals'
// orders, from about -11 to 20, lie well above them.
constexpr int kPenOrder = -60;
constexpr float kCaptionRise = 0.4f;  // a pen's name above its bottom edge

// One pen: its kind, its place and size, its ground, its picture, its slots (pen-local).
struct Pen {
  const char* kind;
  const char* name;
  Vec2 centre, size;
  Color ground;
  const char* emoji;     // the animal
  const char* decor;     // a picture in the pen's corner
  const char* lockText;  // empty: never locked
  const char* caption;   // the pen's name, a term
  // Needs at least four entries, because buildPen places animals 0 to 3 by index. The pens here
  // have six, which leaves two places empty at the start.
  std::vector<Vec3> slots;
};

// Built on the first call and kept, so references to a pen stay valid. The kind ties a pen to its
// animals, their tag and their grow time, and buildPen also branches on it.
const std::vector<Pen>& pens() {
  static const std::vector<Pen> kPens = {
      {"Cow", "CowPasture", {-5.4f, 1.5f}, {7.6f, 4.4f}, Color::rgb8(174, 213, 129), "\xF0\x9F\x90\x84",
       "\xF0\x9F\x8C\xB3", "", "Cows",
       {{-0.4f, 0.6f, 0}, {1.2f, -0.9f, 0}, {2.8f, 0.7f, 0}, {0.4f, -1.0f, 0}, {2.0f, 0.1f, 0}, {3.0f, -1.0f, 0}}},
      {"Sheep", "SheepPasture", {3.0f, 1.5f}, {8.0f, 4.4f}, Color::rgb8(197, 225, 165), "\xF0\x9F\x90\x91",
       "\xF0\x9F\x8C\xB2", "Unlock from level 9", "Sheep",
       {{-2.2f, 0.6f, 0}, {-0.6f, -0.9f, 0}, {1.0f, 0.7f, 0}, {2.6f, -0.9f, 0}, {0.2f, 0.0f, 0}, {2.0f, 0.4f, 0}}},
      {"Hen", "HenCoop", {-5.4f, -3.2f}, {7.6f, 3.8f}, Color::rgb8(215, 204, 200), "\xF0\x9F\x90\x94",
       "\xF0\x9F\x9B\x96", "Unlock from level 6", "Hens",
       {{-0.4f, 0.5f, 0}, {1.2f, -0.8f, 0}, {2.8f, 0.5f, 0}, {0.4f, -0.8f, 0}, {2.0f, 0.0f, 0}, {3.0f, -0.8f, 0}}},
  };
  return kPens;
}

// The animals' animator: "Animal" 2 bounces a ready animal, "Walking" rocks a walker.
std::shared_ptr<AnimatorController> animalController() {
  // Parsed once and shared by the twelve animals. Walking also requires Animal to be 1, so an
  // animal at 2 keeps bouncing even while its Walking flag is set. The empty track path means that
  // the animal's own object is turned and scaled.
  static const std::shared_ptr<AnimatorController> c = AnimatorController::fromJson(nlohmann::json::parse(R"({
      "name": "Animal", "defaultState": "Idle",
      "parameters": [{"name": "Animal", "type": "int", "default": 0}, {"name": "Walking", "type": "bool", "default": false}],
      "states": [
        {"name": "Idle", "loop": true, "length": 1.0},
        {"name": "Walking", "loop": true, "tracks": [{"path": "", "property": "rotation", "keys": [[0, -5], [0.3, 5], [0.6, -5]]}]},
        {"name": "Ready", "loop": true, "tracks": [{"path": "", "property": "scale", "keys": [[0, 1], [0.35, 1.12], [0.7, 1]]}]}
      ],
      "transitions": [
        {"from": "Any", "to": "Ready", "conditions": [{"param": "Animal", "op": "equals", "value": 2}]},
        {"from": "Any", "to": "Walking", "conditions": [{"param": "Walking", "op": "true"}, {"param": "Animal", "op": "equals", "value": 1}]},
        {"from": "Walking", "to": "Idle", "conditions": [{"param": "Walking", "op": "false"}]},
        {"from": "Ready", "to": "Idle", "conditions": [{"param": "Animal", "op": "notEqual", "value": 2}]}
      ]})"));
  return c;
}

// The pond's animator: "Fish" brings the fish up, "Net" lifts them out with the net.
std::shared_ptr<AnimatorController> pondController() {
  // The tracks find their target by the child name "Net", which buildPond must keep. The net shows
  // from 0 to 1.99 s: it sinks from 1.2 to -0.2 by 0.8 s, when netUpStart fires, then rises to 1.6
  // by 2.0 s, when netupEnd fires. Idle holds it hidden, which covers the time outside the catch.
  static const std::shared_ptr<AnimatorController> c = AnimatorController::fromJson(nlohmann::json::parse(R"({
      "name": "FishPond", "defaultState": "Idle",
      "parameters": [{"name": "Fish", "type": "trigger"}, {"name": "Net", "type": "trigger"}],
      "states": [
        {"name": "Idle", "loop": true, "length": 1.0, "tracks": [{"path": "Net", "property": "active", "keys": [[0, 0]]}]},
        {"name": "Fish", "loop": false, "length": 0.5},
        {"name": "Net", "loop": false, "length": 2.0,
         "events": [{"time": 0.8, "function": "netUpStart"}, {"time": 2.0, "function": "netupEnd"}],
         "tracks": [{"path": "Net", "property": "active", "keys": [[0, 1], [1.99, 1], [2.0, 0]]},
                    {"path": "Net", "property": "y", "keys": [[0, 1.2], [0.8, -0.2], [2.0, 1.6]]}]}
      ],
      "transitions": [
        {"from": "Any", "to": "Net", "conditions": [{"param": "Net"}]},
        {"from": "Any", "to": "Fish", "conditions": [{"param": "Fish"}]},
        {"from": "Fish", "to": "Idle", "exitTime": 1.0},
        {"from": "Net", "to": "Idle", "exitTime": 1.0}
      ]})"));
  return c;
}

// A jumping fish: up out of the water and back, then its landing splash.
std::shared_ptr<AnimatorController> jumpController() {
  // Only the child named "Body" moves, rising 0.9 units by 0.45 s and falling back by 0.9 s, so
  // the effects beside it stay at the water line. The completion event sits at the very end of the
  // state, which neither loops nor leads to another.
  static const std::shared_ptr<AnimatorController> c = AnimatorController::fromJson(nlohmann::json::parse(R"({
      "name": "JumpFish", "defaultState": "FishJump",
      "states": [{"name": "FishJump", "loop": false, "length": 0.9,
                  "events": [{"time": 0.0, "function": "startJumpParticles"}, {"time": 0.9, "function": "jumpAnimationComplete"}],
                  "tracks": [{"path": "Body", "property": "y", "keys": [[0, 0], [0.45, 0.9], [0.9, 0]]},
                             {"path": "Body", "property": "rotation", "keys": [[0, 40], [0.45, 0], [0.9, -40]]}]}]})"));
  return c;
}

// Pointers passed from builder to builder; it owns nothing. `side` and `animals` start null and
// must be filled before any pen or pond is built, since those copy them into their components.
struct Build {
  GameObject* root;
  GameObject* canvas;
  PlotFarmSide* side;
  AnimalController* animals;
};

ParticleEffect* splash(const std::string& name, GameObject* parent) {
  return farmkit::burst(name, parent, 14, 5, 0.6f, Color::rgb8(144, 202, 249), -25);
}

// A lock note over a pen, on the farm canvas at the pen's place.
GameObject* lockText(Build& b, const std::string& name, const std::string& text, Vec2 world) {
  // World units become canvas pixels by a factor of 100: the sheep pen's centre {3.0, 1.5} gives
  // {300, 150}. This fits because the canvas and the view share one centre.
  Image* box = k::panel(name, b.canvas, {560, 80}, {world.x * 100, world.y * 100}, Color::rgb8(62, 39, 35, 200), 30);
  // Neither the box nor its text takes pointer hits, so a tap on the note still reaches the pen
  // behind it.
  box->raycastTarget = false;
  Text* t = k::label("Text", box->gameObject(), text, 38, {540, 70}, {}, kLockText, true);
  t->raycastTarget = false;
  return box->gameObject();
}

void buildGround(Build& b) {
  GameObject* ground = GameObject::create("Land", b.root);
  auto* grass = ground->addComponent<SpriteRenderer>();
  grass->sprite = Sprites::white();
  grass->size = {kViewW, kViewH};
  grass->color = kGrass;
  // Below the pens' -60, so the grass is drawn behind everything else built here.
  grass->sortingOrder = -100;
  farmkit::backdrop(grass, kAnimalShop);
  // The collider spans the whole view, so the strips between the pens can be tapped too.
  ground->addComponent<BoxCollider2D>()->size = {kViewW, kViewH};
  ground->addComponent<Land>();
}

void buildPen(Build& b, const Pen& pen) {
  GameObject* go = GameObject::create(pen.name, b.root);
  go->localPosition = pen.centre;
  // Element 0, the fence, carries the pen's tap area.
  SpriteRenderer* fence = worldSprite("Fence", go, Sprites::roundedPanel(160, 160, 30, kFenceWood), pen.size, {}, kPenOrder);
  fence->gameObject()->addComponent<BoxCollider2D>()->size = pen.size;
  auto* f = fence->gameObject()->addComponent<Fence>();
  f->fenceid = pen.kind;
  f->side = b.side;
  // Being 0.24 smaller each way, the ground leaves a rim of 0.12 units of fence visible on all
  // four sides.
  SpriteRenderer* inner = worldSprite("Ground", go, Sprites::roundedPanel(160, 160, 26, pen.ground),
                                      {pen.size.x - 0.24f, pen.size.y - 0.24f}, {}, kPenOrder + 1);
  // Its centre lies one unit in from the right and top edges: {2.8, 1.2} for the cow pasture of
  // 7.6 by 4.4.
  SpriteRenderer* decor = worldSprite("Decor", go, Sprites::emoji(pen.decor), {1.4f, 1.4f},
                                      {pen.size.x / 2 - 1.0f, pen.size.y / 2 - 1.0f, 0}, kPenOrder + 2);
  std::vector<Ref<GameObject>> pictures{fence->gameObject(), inner->gameObject(), decor->gameObject()};
  // For the cow pasture the height is 1.5 - (2.2 - 0.4) = -0.3, which is 0.4 above its bottom edge
  // at -0.7.
  farmkit::rowCaption(b.canvas, std::string(pen.name) + "Caption", pen.caption,
                      pen.centre - Vec2{0, pen.size.y / 2 - kCaptionRise});

  AnimalController* c = b.animals;
  std::string kind = pen.kind;
  // The controller's own list for this kind. Animals are appended in the order of their ids, so
  // this order should be kept if the loop changes.
  std::vector<Ref<GameObject>>* list = c->animalsOf(kind);
  for (int id = 0; id < 4; ++id) {
    Vec3 slot = pen.slots[std::size_t(id)];
    GameObject* a = GameObject::create(kind + std::to_string(id), go);
    a->tag = kind;
    a->localPosition = slot;
    auto* r = a->addComponent<SpriteRenderer>();
    r->sprite = Sprites::emoji(pen.emoji);
    r->size = {kAnimalSize, kAnimalSize};
    // An animal standing lower is drawn in front. In the cow pasture slot 0 lies at height 2.1 and
    // gets -10, while slot 3 at 0.5 gets -2 and covers it where they overlap.
    r->sortingOrder = -int(5 * (pen.centre.y + slot.y));
    a->addComponent<BoxCollider2D>()->size = {kAnimalSize, kAnimalSize};
    a->addComponent<AudioSource>();
    auto* anim = a->addComponent<Animator>();
    anim->setController(animalController());
    // Order 40 lies above the animals' highest, which is about 20 in the hen coop, so no neighbour
    // can hide the mark.
    SpriteRenderer* boost = worldSprite("ExtraCropBooster", a, Sprites::emoji("\xF0\x9F\x8C\x9F"), {0.45f, 0.45f},
                                        {-0.5f, 0.55f, 0}, 40);
    boost->gameObject()->setActive(false);
    auto* animal = a->addComponent<Animal>();
    animal->animalName = kind;
    animal->animalId = id;
    animal->seaId = id;
    // Taken from the same plot table that the farm side and its store are given, so the time is
    // not repeated here.
    animal->timeTocompletePrepare = animalPlots().growTime(kind);
    animal->extraCropBooster = boost->gameObject();
    animal->animalAnimator = anim;
    animal->side = b.side;
    animal->look = std::make_shared<farmkit::PlotFarmLook>();
    // Hidden last, once its fields are set; no animal is visible when the farm has just been
    // built.
    a->setActive(false);
    list->push_back(a);
  }
  // The choice goes by kind and not by an empty lockText. This branch returns early, so the cow
  // pasture gets neither the locked tint nor a note.
  if (kind == "Cow") {
    // A calf of the scenery walks to and fro along the back fence, behind the pasture's cows; it
    // takes no tap (the pasture's own do). Each point's z: the turn (180 faces right) before it.
    SpriteRenderer* calf = worldSprite("PastureCalf", go, Sprites::emoji(pen.emoji), {0.9f, 0.9f},
                                       {-2.4f, 1.4f, 0}, 0);
    // The calf is inactive while its route is filled in, so the walking component does not begin
    // with an empty list of points.
    calf->gameObject()->setActive(false);
    calf->gameObject()->addComponent<SamPleRotate>()->cowPasture = {
        {1.4f, 1.5f, 180}, {-2.6f, 1.6f, 0}, {0.2f, 1.3f, 180}, {-1.2f, 1.5f, 0}};
    calf->gameObject()->setActive(true);
    c->cowPasturePositions = pen.slots;
    // One flag a slot, under the same index as the positions. The two lists must keep the same
    // length, so the size is taken from the slots.
    c->freeCowPasture.assign(pen.slots.size(), false);
    return;
  }
  // `pictures` holds the fence, the ground and the decor but not the animals, which therefore keep
  // their normal colours.
  for (Ref<GameObject>& p : pictures)
    if (auto* pr = p->getComponent<SpriteRenderer>()) pr->color = kLockedTint;
  GameObject* text = lockText(b, std::string(pen.name) + "Text", pen.lockText, pen.centre);
  // Any kind other than Cow and Hen ends up in the sheep fields, so a fourth pen would need a
  // branch of its own or it would overwrite them.
  if (kind == "Hen") {
    c->henCoopPositions = pen.slots;
    c->freehenCoop.assign(pen.slots.size(), false);
    // The controller keeps the tinted pictures and the note together, as both show that the pen is
    // locked.
    c->henPastureObjects = pictures;
    c->henPastureText = text;
  } else {
    c->sheepPasturePositions = pen.slots;
    c->freeSheepPasture.assign(pen.slots.size(), false);
    c->sheepPastureObjects = pictures;
    c->sheepPastureText = text;
  }
}

void buildPond(Build& b) {
  const Vec2 centre{3.0f, -3.2f}, size{8.0f, 3.8f};
  GameObject* go = GameObject::create("FishPond", b.root);
  go->tag = "FishPond";
  go->localPosition = centre;
  // Unlike a pen, the pond has its picture, collider, animator and logic on one object, so the tag
  // and the tap area are the pond's own.
  auto* water = go->addComponent<SpriteRenderer>();
  water->sprite = Sprites::roundedPanel(160, 160, 70, Color::rgb8(66, 165, 245));
  water->size = size;
  water->sortingOrder = kPenOrder;
  go->addComponent<BoxCollider2D>()->size = size;
  farmkit::rowCaption(b.canvas, "FishPondCaption", "Fish Pond", centre - Vec2{0, size.y / 2 - kCaptionRise});
  SpriteRenderer* reeds = worldSprite("Reeds", go, Sprites::emoji("\xF0\x9F\x8C\xBF"), {1.1f, 1.1f},
                                      {size.x / 2 - 0.8f, size.y / 2 - 0.7f, 0}, kPenOrder + 2);
  // Must be a direct child called "Net", the path in pondController. It starts at height 1.2,
  // where the first key of the catch also puts it, so it does not jump when shown.
  GameObject* net = worldSprite("Net", go, Sprites::emoji("\xF0\x9F\xA5\x85"), {1.6f, 1.6f}, {0, 1.2f, 0}, -20)->gameObject();
  net->setActive(false);
  auto* anim = go->addComponent<Animator>();
  anim->setController(pondController());
  auto* pond = go->addComponent<FishPond>();
  pond->fishPondanimator = anim;
  pond->side = b.side;
  // The manager has to be set on the side before this runs, or the pond gets no camera;
  // buildAnimalFarm sees to that.
  pond->myMainCamera = b.side->manager ? b.side->manager->mainCamera : Ref<GameObject>();
  pond->look = std::make_shared<farmkit::PlotFarmLook>();
  SpriteRenderer* mark = worldSprite("Indicator", go, Sprites::emoji("\xE2\x9D\x97"), {0.8f, 0.8f}, {0, 1.5f, 0}, -15);
  mark->gameObject()->setActive(false);
  pond->indicator = mark->gameObject();

  // The swimming fish: shown while the pond holds fish, each swimming laps of its own loop
  // around the line it flips on, clockwise (rule 1) or the other way (rule 2).
  struct Lap {
    Vec2 centre, radii;
  };
  // Centres and radii are relative to the pond. The laps reach at most 3.2 units sideways and 1.5
  // up, inside the half size of 4 by 1.9, so no fish swims over the bank.
  const Lap laps[] = {{{-1.6f, 0.3f}, {1.6f, 0.8f}}, {{1.4f, 0.3f}, {1.8f, 1.0f}}, {{-0.2f, 0.3f}, {2.6f, 1.2f}},
                      {{2.0f, 0.3f}, {1.0f, 0.6f}}};
  for (int i = 0; i < 4; ++i) {
    const std::string name = "SwimFish" + std::to_string(i);
    const Lap& l = laps[i];
    bool clockwise = i % 2 == 0;
    auto* path = GameObject::create(name + "Path", go)->addComponent<ScenePath>();
    // The path bears the fish's own name. Nothing else set here connects the two, so the names
    // have to change together.
    path->pathName = name;
    // From the left end: over the top first when clockwise, under the bottom otherwise.
    float up = clockwise ? 1.f : -1.f;
    // For fish 0 the points are {-1.6, 1.1}, {0, 0.3}, {-1.6, -0.5} and {-3.2, 0.3}. The last one
    // is where the fish is placed below, which closes the lap.
    path->points = {{l.centre.x, l.centre.y + up * l.radii.y, 0}, {l.centre.x + l.radii.x, l.centre.y, 0},
                    {l.centre.x, l.centre.y - up * l.radii.y, 0}, {l.centre.x - l.radii.x, l.centre.y, 0}};
    SpriteRenderer* fish = worldSprite(name, go, Sprites::emoji("\xF0\x9F\x90\x9F"), {0.8f, 0.8f},
                                       {l.centre.x - l.radii.x, l.centre.y, 0}, -40);
    GameObject* f = fish->gameObject();
    f->setActive(false);
    auto* swim = f->addComponent<FishMovement>();
    (clockwise ? swim->fish1 : swim->fish2) = true;
    // Collected so that the pond can show and hide them; each fish starts hidden.
    pond->swimFishes.push_back(f);
  }
  // The jumping fish, a pool the pond draws from every 1 to 3 s.
  const Vec3 jump[] = {{-1.6f, 0.2f, 0}, {0.9f, 0.4f, 0}, {2.2f, -0.5f, 0}};
  for (int i = 0; i < 3; ++i) {
    GameObject* j = GameObject::create("JumpFish" + std::to_string(i), go);
    j->localPosition = jump[i];
    splash("TakeOff", j);
    splash("Splash", j);
    // The name is the track path in jumpController. The two effects are its siblings, so they do
    // not rise with the fish.
    worldSprite("Body", j, Sprites::emoji("\xF0\x9F\x90\x9F"), {0.7f, 0.7f}, {}, -30);
    j->addComponent<Animator>()->setController(jumpController());
    j->addComponent<JumpFish>()->pond = pond;
    j->setActive(false);
    pond->jumpFishes.push_back(j);
  }
  (void)reeds;
  b.animals->fishPond = go;
  // The same two objects get the locked tint below, so the list covers what has to be recoloured
  // when the pond opens.
  b.animals->fishPondObjects = {go, reeds->gameObject()};
  water->color = kLockedTint;
  reeds->color = kLockedTint;
  // The note uses the pond's own toast text, so the two cannot differ. It stands 1.2 units above
  // the centre, at height -2.0.
  b.animals->fishPondText = lockText(b, "FishPondText", FishPond::kGateToast, centre + Vec2{0, 1.2f});
  // Must be set before buildPopups, which reads it to give the pond its popup.
  b.side->fishPond = pond;
}

// A tool inside a popup face: dragged over the farm or tapped.
GameObject* tool(GameObject* face, const std::string& tag, const char* emoji, PlotToolRole role) {
  // The tool has to be hit by the pointer to be dragged or tapped, so raycastTarget is switched on
  // explicitly.
  Image* img = k::picture(tag, face, emoji, 110, {});
  img->raycastTarget = true;
  GameObject* go = img->gameObject();
  go->tag = tag;
  go->addComponent<CanvasGroup>();
  // The role decides which component answers the tool: Feeding starts a job, and any other role
  // collects the products.
  if (role == PlotToolRole::Start) go->addComponent<Feeding>();
  else go->addComponent<CollectProducts>();
  return go;
}

// A feed popup: its first child holds the feed face (child 0) and the collect face (child 1).
GameObject* feedPopup(Build& b, const std::string& name, const std::string& food, const char* foodEmoji,
                      const std::string& collector, const char* collectorEmoji) {
  // The faces hang from the card's first child and in this order, so feeding is child 0 and
  // collecting child 1; code that picks a face by index depends on it.
  Image* popup = card(name, b.canvas, {170, 170});
  GameObject* faces = popup->gameObject()->child(0);
  GameObject* feed = k::node("FeedFace", faces, {158, 158});
  feed->addComponent<CanvasGroup>();
  GameObject* start = tool(feed, food, foodEmoji, PlotToolRole::Start);
  GameObject* collect = k::node("CollectFace", faces, {158, 158});
  collect->addComponent<CanvasGroup>();
  GameObject* harvest = tool(collect, collector, collectorEmoji, PlotToolRole::Harvest);
  // Both tools are handed over, although only the one on the visible face can be seen at a time.
  farmkit::popUpAnimation(popup->gameObject(), {start, harvest});
  // The popup begins on its feed face. The faces share one place and size, so only one of them
  // should be active.
  collect->setActive(false);
  popup->gameObject()->setActive(false);
  return popup->gameObject();
}

void buildPopups(Build& b) {
  PlotFarmSide* s = b.side;
  s->statusPopUp = farmkit::statusBar("AnimalStatusPopUp", b.canvas);
  s->cowFeedPopUp = feedPopup(b, "CowFeedPopUp", "CowFood", "\xF0\x9F\x8C\xBE", "MilkCan", "\xF0\x9F\xA5\x9B");
  s->henFeedPopUp = feedPopup(b, "HenFeedPopUp", "HenFood", "\xF0\x9F\x8C\xBD", "EggTray", "\xF0\x9F\xA5\x9A");
  s->sheepFeedPopUp = feedPopup(b, "SheepFeedPopUp", "SheepFood", "\xF0\x9F\x8C\xBF", "WoolBasket", "\xF0\x9F\xA7\xBA");
  s->fishPopUp = feedPopup(b, "FishPopUp", "FishFood", "\xF0\x9F\xA6\x90", "FishNet", "\xF0\x9F\x8E\xA3");
  // The pond and the side refer to one and the same popup object, so hiding it through either is
  // enough.
  if (FishPond* pond = s->fishPond.get()) pond->reqPopUp = s->fishPopUp;
  // In the lane between the upper and the lower pens.
  Image* note = k::panel("DisplayCollectText", b.canvas, {440, 60}, {-60, -100}, Color::rgb8(255, 248, 225, 235), 30);
  // Centred at -100 and 60 pixels high, the note spans -0.7 to -1.3 units, exactly the gap between
  // the upper pens' bottom edge and the lower pens' top edge. It takes no pointer hits, so it
  // blocks no tap.
  note->raycastTarget = false;
  k::label("Text", note->gameObject(), "Products are ready!", 34, {420, 56}, {}, Color::rgb8(62, 39, 35), true)
      ->raycastTarget = false;
  note->gameObject()->setActive(false);
  s->displayCollectText = note->gameObject();
}

// The Animal farm as the view switch asks it.
class AnimalFarmView final : public FarmView {
 public:
  // The two parts are kept as Refs and tested before each use, so with a part gone a question
  // answers false and an action does nothing.
  AnimalFarmView(AnimalController* animals, PlotFarmSide* side) : animals_(animals), side_(side) {}
  bool farmExists() override { return bool(animals_); }
  bool isCropReady() override { return animals_ && animals_->IsCropReady(); }
  void showFarmFieldNextTask() override {
    if (animals_) animals_->ShowFarmFieldNextTask();
  }
  // Entering the farm closes the animal's popup and the pond's.
  void hidePlotPopup() override {
    // The popup is closed through the animal that opened it, while the pond's is simply hidden, as
    // no animal stands behind it.
    if (Animal* a = side_ ? side_->currentPopUpAnimal.get() : nullptr) a->hideFeedingPopUp();
    if (side_) setShown(side_->fishPopUp, false);
  }
  void hideCollectText() override {
    if (side_) setShown(side_->displayCollectText, false);
  }
  // The Veg steps; this shop's view switch never takes them.
  void deactivateCurrentPopUp() override {}
  bool showLockedLandHand() override { return false; }
  void startUnlockLandPopup() override {}
  // Nothing of the Animal farm opens on a delay or pauses the level.
  bool cancelTimedPopup() override { return false; }
  void closePausingPopup() override {}

 private:
  Ref<AnimalController> animals_;
  Ref<PlotFarmSide> side_;
};

// The feeding and fishing popups, as the swipe asks them.
class AnimalFarmPopups final : public FarmPopups {
 public:
  explicit AnimalFarmPopups(PlotFarmSide* side) : side_(side) {}
  bool farmPopupShown() override {
    if (!side_) return false;
    // One visible popup of the four is enough for true. The status popup and the collect note are
    // not in the list, so they do not count here.
    for (const Ref<GameObject>* p : {&side_->cowFeedPopUp, &side_->henFeedPopUp, &side_->sheepFeedPopUp, &side_->fishPopUp})
      if (shown(p->get())) return true;
    return false;
  }

 private:
  Ref<PlotFarmSide> side_;
};

void link(Build& b, const PlotFarmParts& parts) {
  ShopContext* ctx = ShopContext::of(parts.manager);
  // Without a shop context the farm still stands, but neither the view switch nor the swipe is
  // connected to it.
  if (!ctx) return;
  ctx->seams.farm = b.animals;
  // The adapter is created through the context's `own`, not kept here, and is skipped when there
  // is no view to switch.
  if (parts.view) ctx->seams.farmView = ctx->own<AnimalFarmView>(b.animals, b.side);
  if (FingerTouch* touch = ctx->touch.get()) touch->farmPopups = ctx->own<AnimalFarmPopups>(b.side);
}

}  // namespace

PlotFarmSide* buildAnimalFarm(const PlotFarmParts& parts) {
  LevelManagerCore* m = parts.manager;
  // Without a level manager nothing is built and the caller gets null, so the result has to be
  // tested.
  if (!m) return nullptr;
  GameObject* root = GameObject::create("Farm", m->gameObject()->root());
  root->localPosition = kFarmOrigin;
  // The camera is centred on the farm and set back to z -10, away from the plane at 0 where the
  // pictures lie.
  if (GameObject* cam = m->mainCamera.get()) cam->localPosition = {kFarmOrigin.x, kFarmOrigin.y, -10};

  GameObject* logic = GameObject::create("FarmManagers", root);
  // The canvas comes from the manager; the side and the animal controller follow in the next
  // lines, because they need their own objects first.
  Build b{root, m->farmCanvas.get(), nullptr, nullptr};
  b.side = logic->addComponent<PlotFarmSide>(animalPlots());
  b.animals = GameObject::create("AnimalController", logic)->addComponent<AnimalController>();
  // The links of the side are filled before any builder runs: the pond reads the manager through
  // it, and the fences and animals keep a pointer to it.
  b.side->manager = m;
  b.side->view = parts.view;
  b.side->animals = b.animals;
  b.side->store = std::make_shared<ShopFilePlotStore>(animalPlots(), parts.db, parts.levels);
  b.animals->side = b.side;

  buildGround(b);
  for (const Pen& pen : pens()) buildPen(b, pen);
  buildPond(b);
  // Comes after the pens and the pond, since later children of a canvas are drawn on top: the
  // popups thus cover the captions and lock notes.
  buildPopups(b);
  // The shop button stays on top of the farm's popups.
  if (GameObject* toShop = m->jumpToShopButton.get()) toShop->setAsLastSibling();
  // Done last, so the level logic and the touch handling are given a farm whose pens, pond and
  // popups already exist.
  link(b, parts);
  return b.side;
}

}  // namespace orchava::scenes
