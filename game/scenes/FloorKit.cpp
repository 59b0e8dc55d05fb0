/*
 * Builds the shop floor's shared scenery, stands, baskets and hints from look and row tables, and
 * links the built floor to its level manager. Children draw in creation order, so a backing is
 * built before what stands on it, and animations find their parts by object name, so names matter
 * as much as layout. FloorJoin keeps a floor's canvas and flying images until join hands them to a
 * manager. The closing functions work on a finished floor: they free places, remove locks and turn
 * a tap on a lock into an instant unlock.
 */
#include "game/scenes/FloorKit.h"

#include <algorithm>

#include "engine/anim/Animator.h"
#include "engine/anim/ParticleEffect.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/ui/UI.h"
#include "game/effects/Feedback.h"
#include "game/level/InstantUpgrade.h"
#include "game/level/LevelManagerCore.h"
#include "game/persistence/ShopFile.h"
#include "game/upgrades/UpgradeModel.h"
#include "game/level/LevelScore.h"
#include "game/level/ShopContext.h"
#include "game/level/ViewSwitch.h"
#include "game/shell/Services.h"
#include "game/scenes/ShopRegistry.h"
#include "game/scenes/UiKit.h"
#include "game/stations/BasketHub.h"
#include "game/stations/TapHints.h"
#include "engine/motion/Tween.h"

namespace orchava::scenes::floorkit {

namespace {
constexpr float kShelfHeight = 92;  // the shelf under a stand's slots
}  // namespace

using namespace ov;
namespace k = kit;

GameObject* wall(GameObject* canvas, const FloorLook& look) {
  GameObject* w = plain("Wall", canvas, {1920, 480}, {0, 300}, look.wall)->gameObject();
  for (int i = 0; i < 12; ++i) plain("WallStripe", w, {80, 480}, {-880.f + 160 * i, 0}, look.wallStripe);
  plain("Skirting", w, {1920, 40}, {0, -220}, look.skirting);
  return w;
}

GameObject* counter(GameObject* canvas, const FloorLook& look, float y, float height) {
  GameObject* c = plain("Counter", canvas, {1920, height}, {0, y}, look.counter)->gameObject();
  plain("CounterTop", c, {1920, 26}, {0, height / 2 - 13}, look.counterTop);
  plain("CounterEdge", c, {1920, 8}, {0, -height / 2 + 4}, look.counterEdge);
  return c;
}

// Covers y -540 to -70. Tiles are laid just where row + column is even, and the bare floor colour
// makes the other squares: 32 tiles for 64 squares.
GameObject* tiledKitchen(GameObject* canvas, const FloorLook& look) {
  GameObject* kitchen = plain("Kitchen", canvas, {1920, 470}, {0, -305}, look.floor)->gameObject();
  for (int row = 0; row < 4; ++row)
    for (int col = 0; col < 16; ++col)
      if ((row + col) % 2 == 0)
        plain("Tile", kitchen, {120, 118}, {-900.f + 120 * col, 176.f - 118 * row}, look.floorTile);
  // Moves back up by the kitchen's own 305, so what is put in the content node uses the canvas's
  // coordinates: y 0 here is y 0 there.
  return k::node("KitchenContent", kitchen, {1920, 1080}, {0, 305});
}

Image* plain(const std::string& name, GameObject* parent, Vec2 size, Vec2 pos, Color color) {
  auto* img = k::node(name, parent, size, pos)->addComponent<Image>();
  img->sprite = Sprites::white();
  img->color = color;
  img->raycastTarget = false;
  return img;
}

Image* picture(const std::string& name, GameObject* parent, Vec2 size, Vec2 pos, SpriteRef sprite, bool catchesTaps) {
  auto* img = k::node(name, parent, size, pos)->addComponent<Image>();
  img->sprite = std::move(sprite);
  img->preserveAspect = true;
  img->raycastTarget = catchesTaps;
  return img;
}

ParticleEffect* burst(const std::string& name, GameObject* parent, Vec2 pos, Color color, int count, Sparks sparks) {
  auto* p = k::node(name, parent, {10, 10}, pos)->addComponent<ParticleEffect>();
  p->burstCount = count;
  p->startSpeed = sparks.speed;
  p->startSize = sparks.size;
  p->gravity = 500;
  p->lifetime = 0.7f;
  p->startColor = color;
  p->endColor = Color(color.r, color.g, color.b, 0);
  return p;
}

// A parse error is logged with the floor's name and the animator still comes back, so a returned
// pointer does not prove that the animation loaded.
Animator* animate(GameObject* go, const std::string& json, const std::string& floor) {
  auto* a = go->addComponent<Animator>();
  std::string error;
  auto c = AnimatorController::parse(json, &error);
  if (!c) Debug::logError(floor + " animation: " + error);
  a->setController(c);
  return a;
}

GameObject* lock(const std::string& name, GameObject* parent, Vec2 size, Vec2 pos, bool catchesTaps) {
  return picture(name, parent, size, pos, Sprites::emoji("🔒"), catchesTaps)->gameObject();
}

// The lock overhangs the lower right corner slightly: on a place of 100 it is 45 wide and centred
// 32 right and 32 down, so it reaches 54.5, past the edge at 50.
GameObject* cornerLock(const std::string& name, GameObject* parent, float placeSize, Vec2 pos) {
  const float size = placeSize * 0.45f, off = placeSize * 0.32f;
  return lock(name, parent, {size, size}, pos + Vec2{off, -off});
}

GameObject* timerBar(const std::string& name, GameObject* parent, Vec2 pos, Vec2 size, Color fill, const FloorLook& look,
                     float inset) {
  GameObject* t = k::node(name, parent, size, pos);
  plain("Back", t, size, {0, 0}, look.barBack);
  barFill(t, {size.x - 2 * inset, size.y - 2 * inset}, fill);
  t->setActive(false);
  return t;
}

Image* barFill(GameObject* bar, Vec2 size, Color color) {
  auto* fill = k::node("Fill", bar, size)->addComponent<Image>();
  fill->sprite = Sprites::bar(int(size.x), int(size.y));
  fill->type = ImageType::Filled;
  fill->fillMethod = FillMethod::Horizontal;
  fill->fillAmount = 0;
  fill->color = color;
  fill->raycastTarget = false;
  return fill;
}

// The text lands on the same spot either way; what changes is its parent. Inside the badge it
// hides with the badge, while on the tray it is the badge's sibling and a direct child of the
// tray.
Text* countBadge(GameObject* tray, const CountBadge& badge, const FloorLook& look, const std::string& textName,
                 const std::string& text) {
  GameObject* back = k::panel("CountBadge", tray, badge.size, badge.pos, look.badge, badge.radius)->gameObject();
  back->getComponent<Image>()->raycastTarget = badge.catchesTaps;
  if (badge.textInBadge)
    return k::label(textName, back, text, badge.fontSize, badge.textSize, {0, 0}, Color::white(), true);
  return k::label(textName, tray, text, badge.fontSize, badge.textSize, badge.pos, Color::white(), true);
}

// Names count from 1 and the returned list from 0, so the first place is named with 1. The list
// keeps the order of xs, so one index serves both.
std::vector<GameObject*> placeRow(GameObject* parent, const PlaceRow& row) {
  GameObject* node = k::node(row.rowName, parent, row.rowSize, {0, row.y});
  std::vector<GameObject*> places;
  for (std::size_t i = 0; i < row.xs.size(); ++i)
    places.push_back(k::node(row.placeName + std::to_string(i + 1), node, {row.placeSize, row.placeSize},
                             {row.xs[i], 0}));
  return places;
}

GameObject* basketGroup(GameObject* kitchen, const BasketShelf& shelf, const FloorLook& look) {
  GameObject* baskets = k::node("Baskets", kitchen, {420, 420}, {0, 0});
  k::panel("BasketShelf", kitchen, shelf.size, shelf.pos, look.stand, 30)->raycastTarget = false;
  // The shelf was created after the group and would cover the baskets, so the group is moved to
  // the end of the drawing order.
  baskets->setAsLastSibling();
  return baskets;
}

// Lays a locked-looking preview and the real tray on one spot as siblings, preview first, so the
// tray covers it and hiding the tray uncovers it. The tray, its count text and its burst are
// stored in b for later use.
GameObject* basket(GameObject* group, Basket& b, const BasketPlace& place, const BasketShelf& shelf,
                   SpriteRef preview, std::function<void()> onTap, const FloorLook& look) {
  std::string code = place.code;
  Vec2 size{shelf.basketSize, shelf.basketSize};
  lockedLook(picture(code + "BasketPreview", group, size, place.pos, std::move(preview)), look);
  auto* img = k::node(code + "Basket", group, size, place.pos)->addComponent<Image>();
  img->preserveAspect = true;
  GameObject* tray = img->gameObject();
  tray->addComponent<Button>()->onClick.addListener(std::move(onTap));
  b.countText = countBadge(tray, shelf.badge, look);
  b.tray = tray;
  b.blast = burst("Blast", tray, {0, 0}, place.blast, shelf.blastCount, shelf.sparks);
  return tray;
}

namespace {

// Keeps what stands beside a stand in step with it: its locked look shows while the stand is
// off the floor, and its caption while either shows.
class StandCompanions final : public Component {
 public:
  Ref<GameObject> caption, locked;
  void onEnable() override { show(true); }
  void onDisable() override { show(false); }
  void show(bool standOn) {
    if (GameObject* l = locked.get()) l->setActive(!standOn);
    // With a locked look the caption stays on in both states, as one of the two is showing;
    // without one it goes off with the stand.
    if (GameObject* c = caption.get()) c->setActive(standOn || locked);
  }
};

}  // namespace

// Builds up to three siblings under the kitchen: the locked look, the stand and the caption. The
// stand alone is returned, and StandCompanions switches the other two as it is enabled and
// disabled, so callers need to toggle nothing else.
GameObject* stand(GameObject* kitchen, const std::string& name, float x, float width, const StationRow& row,
                  const FloorLook& look, const char* caption, SpriteRef locked) {
  // Beside the stand rather than in it, as the stations reach their parts by child order.
  GameObject* lockedStand = nullptr;
  if (locked) {
    lockedStand = k::node(name + "Locked", kitchen, {width, row.standHeight}, {x, row.y});
    k::panel("Stand", lockedStand, {width, row.standHeight}, {0, row.standDrop}, look.stand, 30)->raycastTarget = false;
    // The sprite is moved away here, so the code further down tests lockedStand rather than
    // locked.
    lockedPreview(lockedStand, row, std::move(locked), look);
    lock("Lock", lockedStand, {48, 48}, {0, row.slotsY - row.y});
  }
  GameObject* s = k::node(name, kitchen, {width, row.standHeight}, {x, row.y});
  k::panel("Stand", s, {width, row.standHeight}, {0, row.standDrop}, look.stand, 30)->raycastTarget = false;
  GameObject* label = nullptr;
  // At the stand's foot, under its slots.
  if (caption) {
    // This is 24 above the panel's bottom edge: a 300 high stand with a drop of -10 gives -10 -
    // 150 + 24 = -136. The caption hangs under the kitchen, hence row.y is added below.
    float foot = row.standDrop - row.standHeight / 2 + 24;
    // Two lines high: a long name wraps under its own stand rather than running into the next.
    Text* t = k::caption(name + "Caption", kitchen, caption, {x, row.y + foot}, std::max(width - 10, 240.f), 24);
    t->rectTransform()->setSize({std::max(width - 10, 240.f), 24 * 2.5f});
    label = t->gameObject();
  }
  if (label || lockedStand) {
    auto* companions = s->addComponent<StandCompanions>();
    companions->caption = label;
    companions->locked = lockedStand;
    // Until the stand is first enabled (a stand built off the floor never is), it counts as off.
    if (!companions->isActiveAndEnabled()) companions->show(false);
  }
  return s;
}

Image* lockedLook(Image* picture, const FloorLook& look) {
  picture->color = look.lockedPreview;
  picture->gameObject()->addComponent<GrayScaleSprite>();
  return picture;
}

Image* lockedPreview(GameObject* stand, const StationRow& row, SpriteRef sprite, const FloorLook& look) {
  return lockedLook(picture("LockedPreview", stand, {row.machineSize, row.machineSize}, {0, 0}, std::move(sprite)),
                    look);
}

Image* slotShelf(const std::string& name, GameObject* stand, float width, const StationRow& row,
                 const FloorLook& look) {
  Image* shelf = k::panel(name, stand, {width, kShelfHeight}, {0, row.slotsY - row.y}, look.shelf, 20);
  shelf->raycastTarget = false;
  return shelf;
}

// Slot 1 is the stand's centre: with a step of 110, slots 0, 1 and 2 lie at x -110, 0 and 110.
// Taking row.y off slotsY turns a kitchen height into the stand's own, as slotShelf does, so slots
// and shelf line up.
Vec2 slotPos(const StationRow& row, int i, float step) { return {step * float(i - 1), row.slotsY - row.y}; }

// Each image carries its own canvas so that it can sort apart from the canvas it sits in. The
// images start hidden and without a sprite, which the user of the pool has to set.
std::vector<GameObject*> flyImages(GameObject* canvas, int count) {
  GameObject* holder = k::node("FlyImages", canvas, {10, 10}, {0, 0});
  std::vector<GameObject*> pool;
  for (int i = 0; i < count; ++i) {
    GameObject* go = k::node("FlyImage" + std::to_string(i + 1), holder, {100, 100}, {0, 0});
    auto* img = go->addComponent<Image>();
    img->preserveAspect = true;
    img->raycastTarget = false;
    auto* c = go->addComponent<Canvas>();
    c->overrideSorting = true;
    c->sortingOrder = 5;  // above the customers and the level bar while in the air
    go->setActive(false);
    pool.push_back(go);
  }
  return pool;
}

GameObject* dustbin(GameObject* kitchen, const std::string& name, Vec2 pos, SpriteRef closed, const FloorLook* mat) {
  if (mat) {
    auto* m = k::node("DustbinMat", kitchen, {150, 46}, {pos.x, pos.y - 58})->addComponent<Image>();
    m->sprite = Sprites::circle(150);
    m->color = mat->shelf;
    m->raycastTarget = false;
  }
  GameObject* go = picture(name, kitchen, {130, 130}, pos, std::move(closed), true)->gameObject();
  // dustbinAnimation finds this label by its name and starts its rise at y 90, so name and height
  // must stay in step with the tracks there.
  Text* label = k::label("DeductionLabel", go, "", 44, {160, 60}, {0, 90}, Color::rgb8(211, 47, 47), true);
  label->gameObject()->setActive(false);
  return go;
}

// Without a farm canvas the result is null. The OK button hides the popup rather than destroying
// it, so the same one can be shown again.
GameObject* storageErrorPopup(GameObject* farmCanvas, const std::string& body) {
  if (!farmCanvas) return nullptr;
  kit::Popup p = kit::popup("StorageErrorPopUp", farmCanvas, {760, 360});
  kit::label("Title", p.card, "Basket is full", 60, {680, 90}, {0, 90}, kit::palette::title, true);
  kit::label("Body", p.card, body, 40, {680, 120}, {0, -10}, kit::palette::body);
  GameObject* root = p.root;
  ov::Button* ok = kit::button("OkButton", p.card, "OK", {220, 90}, {0, -120}, kit::palette::ok,
                               kit::clicking([root] { root->setActive(false); }));
  kit::setCloseButton(root, ok);
  return root;
}

// Idle keeps the deduction label off. The Dustbin trigger enters the named state for one second,
// in which the label rises from y 90 to 150 and fades from 0.7 on, and the exit time then leads
// back to Idle. The names go into the JSON as they are, so they must hold no quotes or
// backslashes.
Animator* dustbinAnimation(GameObject* bin, const DustbinAnimation& look, const std::string& floor) {
  std::string state = look.state;
  // The optional scale track brings its own trailing comma, so the track list stays valid JSON
  // without it. Its empty path means the bin itself.
  std::string bounce =
      look.bounce ? R"({"path": "", "property": "scale", "keys": [[0, 1], [0.12, 1.15], [0.3, 0.95], [0.45, 1]]},
                  )"
                  : "";
  std::string json = R"({
  "name": ")" + std::string(look.controller) + R"(", "defaultState": "Idle",
  "parameters": [ {"name": "Dustbin", "type": "trigger"} ],
  "states": [
    { "name": "Idle", "loop": true, "length": 1,
      "tracks": [ {"path": "DeductionLabel", "property": "active", "keys": [[0, 0]]} ] },
    { "name": ")" + state + R"(", "loop": false, "length": 1.0,
      "tracks": [ )" + bounce + R"({"path": "DeductionLabel", "property": "active", "keys": [[0, 1], [0.95, 1], [1, 0]]},
                  {"path": "DeductionLabel", "property": "y", "keys": [[0, 90], [1, 150]]},
                  {"path": "DeductionLabel", "property": "alpha", "keys": [[0, 1], [0.7, 1], [1, 0]]} ] } ],
  "transitions": [ { "from": "Idle", "to": ")" + state + R"(", "conditions": [ {"param": "Dustbin"} ] },
                   { "from": ")" + state + R"(", "to": "Idle", "exitTime": 1.0 } ]
})";
  return animate(bin, json, floor);
}

namespace {

}  // namespace

GameObject* tapHint(TapHints& hints, GameObject* place, const std::string& name) {
  if (!place) return nullptr;
  RectTransform* rt = rectOf(place);
  // Half the place's height, or 50 for a place without a rectangle. At 50 the hint is centred at y
  // -70 and swings up to -54 and back without end.
  float below = rt ? rt->size().y / 2 : 50;
  Image* img = picture(name, place, {72, 72}, {-below / 3, -below - 20}, Sprites::emoji("\xF0\x9F\x91\x86"));
  GameObject* go = img->gameObject();
  if (RectTransform* r = rectOf(go)) Tween::moveAnchoredY(r, -below - 4, 0.45f).ease(Ease::InOutSine).loops(-1, LoopType::Yoyo);
  go->setActive(false);
  hints.addHint(place, go);
  return go;
}

// Adds a new TapHints on each call, so call it once per floor, and after the hub has its baskets
// and plates, since hints are made for those found now. Without a hub the component is still made
// and published, but holds no hints.
TapHints* tapHints(LevelManagerCore* manager, BasketHub* hub) {
  if (!manager) return nullptr;
  auto* hints = manager->gameObject()->addComponent<TapHints>();
  hints->hub = hub;
  hints->shopRow = shopRow(manager->shopNumber()).tapHints;
  if (hub) {
    const TapHintRow& row = *hints->shopRow;
    for (const HintBasket& b : row.baskets)
      if (const Basket* basket = hub->basket(b.code)) tapHint(*hints, basket->tray.get(), b.hint);
    // A plate past the row's names is named by its number: with two names and three plates, the
    // third hint is Plate3IdleTapHint.
    for (std::size_t i = 0; i < hub->plates.size(); ++i)
      tapHint(*hints, hub->plates[i].get(),
              i < row.plateHints.size() ? row.plateHints[i] : "Plate" + std::to_string(i + 1) + "IdleTapHint");
  }
  if (ShopContext* ctx = ShopContext::of(manager)) {
    ctx->seams.hints = hints;
    ctx->seams.stationHints = hints;
  }
  return hints;
}
void LaterStationHost::decreaseScore(int amount) {
  if (LevelScore* s = ctx_.managerPart<LevelScore>()) s->decreaseScore(amount);
}

// The owner is tested before prices_ is used, so a host without a price owner answers 0;
// itemStatus works the same way.
int LaterStationHost::returnPrice(const std::string& code) { return pricesOwner_ ? prices_->codePrice(code) : 0; }

int LaterStationHost::itemStatus(const std::string& code) { return statesOwner_ ? states_->itemStatus(code) : 0; }

void LaterStationHost::playToast(const std::string& msg) {
  if (ViewSwitch* v = ctx_.managerPart<ViewSwitch>(); v && !toastDue(v, msg)) return;
  services::events().playToast(msg);
}

void FloorJoin::take(Canvas* c, GameObject* bin, const std::vector<GameObject*>& flying) {
  canvas = c;
  dustbin = bin;
  for (GameObject* g : flying) pool.push_back(g);
}

void FloorJoin::join(LevelManagerCore& m) {
  if (Canvas* c = canvas.get(); c && m.secondCamera) {
    c->worldCamera = m.secondCamera->getComponent<Camera>();
    // At once, so that the floor's world positions agree with the other canvases' from the start.
    c->updateTransform();
  }
  // Joining twice would list the images twice in animObjs. They are handed over even when there is
  // no second camera to link.
  for (auto& p : pool)
    if (p) m.animObjs.push_back(p);
}

// Gives -1 for no answer: no manager, shop file, connection or upgrade spec, or a code the spec
// does not list. The code is checked first, so the model is asked just for items it has.
int liveValue(LevelManagerCore* manager, const std::string& code) {
  ShopFile* file = manager ? manager->shopFile() : nullptr;
  ConnectDBBase* c = file ? file->shopConnection() : nullptr;
  const upgrades::ShopUpgradeSpec* shop = manager ? upgrades::shopSpec(manager->shopNumber()) : nullptr;
  if (!c || !shop || !upgrades::itemSpec(*shop, code)) return -1;
  return upgrades::UpgradeModel(*shop, *c).storedValue(code);
}

// True means that this call removed the lock. A lock already hidden gives false in silence, so
// repeating an unlock does no harm, whereas a bad index or an empty entry also logs a warning.
bool unlockPlace(const std::vector<Ref<GameObject>>& locks, int index, const std::string& what) {
  if (index < 0 || std::size_t(index) >= locks.size() || !locks[std::size_t(index)]) {
    ov::Debug::logWarning(ov::cat("The floor has no ", what, " lock ", index, " of ", locks.size(),
                                  "; the step shows from the next level"));
    return false;
  }
  GameObject* lock = locks[std::size_t(index)].get();
  if (!lock->activeSelf()) return false;
  lock->setActive(false);
  return true;
}

void freePlace(std::vector<bool>& taken, int index, const std::string& what) {
  if (index >= 0 && std::size_t(index) < taken.size()) {
    taken[std::size_t(index)] = false;
    return;
  }
  ov::Debug::logWarning(ov::cat("The floor has no ", what, " place ", index, " of ", taken.size()));
}

// Every call adds another listener, even to a button that is already there, so offering one lock
// twice would ask for the unlock twice on one tap.
void offerTap(GameObject* lock, const std::string& code, GameObject* unlessShown) {
  if (!lock) return;
  if (auto* img = lock->getComponent<Image>()) img->raycastTarget = true;
  auto* b = lock->getComponent<Button>();
  if (!b) b = lock->addComponent<Button>();
  // The listener holds references rather than bare pointers, so a tap can tell that the lock or
  // the guard is gone. An empty guard blocks nothing.
  Ref<GameObject> self = lock, guard = unlessShown;
  b->onClick.addListener([self, guard, code] {
    if (!self || (guard && ov::shown(guard.get()))) return;
    // The InstantUpgrade is looked up at the tap, so it may join the manager after the lock was
    // offered; without one the tap does nothing.
    if (auto* t = self->getComponent<Button>())
      if (auto* instant = ShopContext::managerPartOf<InstantUpgrade>(t)) instant->instantUnlock(code);
  });
}

void offerTaps(const std::vector<Ref<GameObject>>& locks, const std::string& code) {
  for (const Ref<GameObject>& l : locks) offerTap(l.get(), code);
}

}  // namespace orchava::scenes::floorkit
