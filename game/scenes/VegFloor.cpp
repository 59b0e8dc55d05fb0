// The Veg shop floor (scene 1): the wall the customers stand at, the counter with its table
// plates, and the kitchen below it with the six crop baskets, the juice mixer, the fries
// machine, the corn peeler and the popcorn machine with their output slots, the cola dispenser
// and the dustbin. Everything is a widget of one canvas drawn through the shop view's camera,
// below the level's own bar. Layout values are design pixels (1920 x 1080) from the screen's
// centre, y up.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/anim/ParticleEffect.h"
#include "engine/content/ContentPackage.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/ui/UI.h"
#include "game/effects/Feedback.h"
#include "game/level/InstantUpgrade.h"
#include "game/home/veg/UnlockTable.h"
#include "game/level/veg/Gamemanager.h"
#include "game/level/veg/VegParts.h"
#include "game/persistence/DatabaseManagement.h"
#include "game/scenes/FloorKit.h"
#include "game/stations/TapHints.h"
#include "game/stations/veg/VegMachineHints.h"
#include "game/scenes/Scenes.h"
#include "game/scenes/ShopRegistry.h"
#include "game/scenes/UiKit.h"
#include "game/scenes/VegRoles.h"
#include "game/scenes/VegTutorialWindow.h"
#include "game/upgrades/UpgradeModel.h"
#include "game/stations/StationRoles.h"
#include "game/stations/veg/ColaMachine.h"
#include "game/stations/veg/Dustbin.h"
#include "game/stations/veg/FarmSpriteController.h"
#include "game/stations/veg/ItemDrag.h"
#include "game/stations/veg/MachineController.h"
#include "game/stations/veg/Machines.h"
#include "game/stations/veg/ProductPlacing.h"

namespace orchava::scenes {

namespace {

using namespace ov;
namespace k = kit;
namespace fk = floorkit;

// --- look and layout ------------------------------------------------------------------------------
const fk::FloorLook& kLook = *vegShop().floorLook;
constexpr Color kWindowFrame = Color::rgb8(141, 96, 66);
constexpr Color kWindowSky = Color::rgb8(179, 229, 252);
constexpr float kWindowY = -30;  // in the wall
constexpr Color kLockedPlate = Color::rgb8(189, 189, 189);
constexpr fk::Sparks kSparks{320, 16};

constexpr float kCounterY = 10, kCounterH = 160;  // the counter: y -70 .. 90
constexpr float kPlateSize = 150, kPlateItem = 104;
constexpr float kPlateX[6] = {-700, -420, -140, 140, 420, 700};
constexpr fk::PlaceRow kTablePlaces{"TablePlaces", "TablePlace", {1920, kCounterH}, 8, kPlateSize, kPlateX};
// Mixer, fries, corn peeler, popcorn; the cola dispenser.
constexpr fk::StationRow kStations{.y = -200, .standHeight = 420, .standDrop = -92, .machineSize = 170,
                                   .slotsY = -408, .slotSize = 70, .slotStep = 76};
constexpr float kStationX[4] = {-360, -100, 160, 420};
constexpr float kColaX = 660;
constexpr float kMachineSize = kStations.machineSize, kSlotSize = kStations.slotSize;
constexpr Vec2 kDustbinPos{868, -400};
constexpr int kFlyImages = 6;

// Crop baskets in opening order (Tomato first, one more after levels 3, 6, 11, 14 and 17), laid
// out in two rows of three; their blast colours; a Veg basket holds 10.
constexpr fk::BasketPlace kCropLooks[6] = {
    {"Tomato", {-850, -190}, Color::rgb8(229, 57, 53)},    {"Potato", {-715, -190}, Color::rgb8(161, 136, 127)},
    {"Corn", {-580, -190}, Color::rgb8(253, 216, 53)},     {"Carrot", {-850, -395}, Color::rgb8(251, 140, 0)},
    {"Cucumber", {-715, -395}, Color::rgb8(124, 179, 66)}, {"Brinjal", {-580, -395}, Color::rgb8(142, 36, 170)},
};
constexpr fk::BasketShelf kBaskets{.size = {430, 430}, .pos = {-715, -292}, .basketSize = 124,
                                   .badge = {.size = {56, 40}, .pos = {44, -50}, .textSize = {56, 40}, .textInBadge = false},
                                   .sparks = kSparks, .blastCount = 18};
constexpr int kBasketCapacity = 10;
constexpr int kBasketStartCount = 4;
constexpr int kColaCups = 3;

// --- animations -----------------------------------------------------------------------------------
// The mixer shakes while it runs, pours when it opens and hands over to its glasses at the end of
// the pour.
constexpr const char* kMixerController = R"({
  "name": "JuiceMixer", "defaultState": "Idle",
  "parameters": [ {"name": "Tomato", "type": "bool"}, {"name": "Carrot", "type": "bool"},
                  {"name": "Cucumber", "type": "bool"}, {"name": "State", "type": "int", "default": 0} ],
  "states": [
    { "name": "Idle", "loop": true, "length": 1,
      "tracks": [ {"path": "", "property": "rotation", "keys": [[0, 0]]},
                  {"path": "Pour", "property": "active", "keys": [[0, 0]]} ] },
    { "name": "Working", "loop": true, "length": 0.4,
      "tracks": [ {"path": "", "property": "rotation", "keys": [[0, 0], [0.1, 3], [0.3, -3], [0.4, 0]]} ] },
    { "name": "Pour", "loop": false, "length": 1.0,
      "events": [ {"time": 0.95, "function": "machineAnimationComplete"} ],
      "tracks": [ {"path": "", "property": "rotation", "keys": [[0, 0]]},
                  {"path": "Pour", "property": "active", "keys": [[0, 1], [0.9, 1], [0.95, 0]]},
                  {"path": "Pour", "property": "y", "keys": [[0, -70], [0.9, -120]]} ] } ],
  "transitions": [
    { "from": "Idle", "to": "Working", "conditions": [ {"param": "State", "op": "equals", "value": 1} ] },
    { "from": "Working", "to": "Pour", "conditions": [ {"param": "Tomato", "op": "false"},
        {"param": "Carrot", "op": "false"}, {"param": "Cucumber", "op": "false"} ] },
    { "from": "Pour", "to": "Idle", "conditions": [ {"param": "State", "op": "equals", "value": 0} ] } ]
})";

// A corn peeler part: each "Start" switches it between resting and running.
std::string peelerPartController(const std::string& runTrack) {
  return R"({ "name": "PeelerPart", "defaultState": "Idle",
    "parameters": [ {"name": "Start", "type": "trigger"} ],
    "states": [ { "name": "Idle", "loop": true, "length": 1, "tracks": [] },
                { "name": "Run", "loop": true, "length": 0.6, "tracks": [ )" +
         runTrack + R"( ] } ],
    "transitions": [ { "from": "Idle", "to": "Run", "conditions": [ {"param": "Start"} ] },
                     { "from": "Run", "to": "Idle", "conditions": [ {"param": "Start"} ] } ] })";
}

// --- small builders -------------------------------------------------------------------------------

ParticleEffect* burst(const std::string& name, GameObject* parent, Vec2 pos, Color color, int count = 18) {
  return fk::burst(name, parent, pos, color, count, kSparks);
}

Animator* animate(GameObject* go, const std::string& json) { return fk::animate(go, json, "Veg floor"); }

// A fill bar: its second child is the fill image (hidden until a machine runs).
GameObject* prepareTimer(GameObject* parent, Vec2 pos) {
  GameObject* bar = k::node("PrepareTimer", parent, {150, 22}, pos);
  auto* back = k::node("Back", bar, {150, 22})->addComponent<Image>();
  back->sprite = Sprites::bar(150, 22);
  back->type = ImageType::Sliced;
  back->color = kLook.barBack;
  back->raycastTarget = false;
  fk::barFill(bar, {142, 14}, kLook.barFill);
  bar->setActive(false);
  return bar;
}

// A servable place: the object takes taps (its canvas group), `plate` is the item picture.
ItemDrag* servable(GameObject* go, Image* item) {
  auto* d = go->addComponent<ItemDrag>();
  d->plate = item;
  d->spriteImage = item;
  go->addComponent<CanvasGroup>();
  d->setTakesTaps(false);
  return d;
}

// --- the parts of the floor -----------------------------------------------------------------------

struct Floor {
  GameObject* root = nullptr;
  Canvas* canvas = nullptr;
  GameObject* wall = nullptr;
  GameObject* kitchen = nullptr;
  std::shared_ptr<ContentPackage> package;
  FarmSpriteController* sprites = nullptr;
  ProductPlacing* hub = nullptr;
  MachineController* machines = nullptr;
  UnlockTable* unlock = nullptr;
  ColaMachine* cola = nullptr;
  Dustbin* dustbin = nullptr;
  std::vector<GameObject*> flyImages;

  SpriteRef sprite(const std::string& name) const { return package ? package->sprite(name) : nullptr; }
};

// The floor's join to the Veg level manager, which keeps the dustbin as its farmDustbin.
class VegFloorJoin : public fk::FloorJoin {
 public:
  void start() override {
    Gamemanager* m = vegParts(this).manager.get();
    if (!m) return;
    join(*m);
    m->farmDustbin = dustbin.get();
  }
};

void buildLookup(Floor& f) {
  std::string error;
  f.package = ContentPackage::open(ContentPackage::builtInPath("vegshop"), &error);
  if (!f.package) Debug::logError("The Veg pictures cannot be opened: " + error);
  auto* s = GameObject::create("FarmSpriteController", f.root)->addComponent<FarmSpriteController>();
  s->shopBundle = f.package;
  s->emptySprite = f.sprite("EmptyProduct");
  if (f.package) {
    s->colaCups = f.package->spriteSheet("ColaCups");
    s->colaEmpty = f.package->spriteSheet("ColaEmptyCups");
  }
  f.sprites = s;
}

// The wall behind the counter (the customers stand at it): two windows and hanging plants.
void buildWall(Floor& f) {
  f.wall = fk::wall(f.canvas->gameObject(), kLook);
  // Below the level bar and inside the view button, so no control covers the decoration.
  for (float x : {-500.f, 500.f}) {
    k::panel("Window", f.wall, {250, 190}, {x, kWindowY}, kWindowFrame, 18)->raycastTarget = false;
    k::panel("WindowSky", f.wall, {222, 162}, {x, kWindowY}, kWindowSky, 10)->raycastTarget = false;
    fk::plain("WindowBar", f.wall, {8, 162}, {x, kWindowY}, kWindowFrame);
    k::picture("WindowSun", f.wall, "🌤️", 90, {x + 40, kWindowY + 20});
  }
  k::picture("HangingPlant", f.wall, "🪴", 110, {-680, kWindowY - 100});
  k::picture("HangingPlant", f.wall, "🪴", 110, {680, kWindowY - 100});
}

// The counter with its six table plates, each under a lock until the schedule opens it.
void buildCounter(Floor& f) {
  GameObject* c = f.canvas->gameObject();
  fk::counter(c, kLook, kCounterY, kCounterH);
  std::vector<GameObject*> places = fk::placeRow(c, kTablePlaces);
  ProductPlacing* hub = f.hub;
  for (int i = 0; i < 6; ++i) {
    std::string n = std::to_string(i + 1);
    GameObject* place = places[std::size_t(i)];
    auto* dish = k::node("Plate", place, {kPlateSize, kPlateSize})->addComponent<Image>();
    dish->sprite = Sprites::circle(140);
    dish->color = kLockedPlate;
    dish->preserveAspect = true;
    GameObject* plateObject = dish->gameObject();
    ParticleEffect* magic = burst("MagicParticles", plateObject, {0, 0}, Color::rgb8(255, 214, 0), 14);
    Image* item = fk::picture("Item", plateObject, {kPlateItem, kPlateItem}, {0, 6}, f.sprites->emptySprite);
    ItemDrag* d = servable(plateObject, item);
    d->magicParticles = magic;
    d->productPlaceId = i;
    plateObject->addComponent<ItemHelp>();
    hub->allBaskets.push_back(plateObject);
    hub->noOfFreePlacePositions.push_back(true);
    f.unlock->allTablePlaces.push_back(plateObject);

    GameObject* lock = fk::lock("Lock" + n, place, {84, 84}, {0, 0}, true);
    auto* b = lock->addComponent<Button>();
    Ref<UnlockTable> unlock = f.unlock;
    std::string id = "Lock" + n;
    b->onClick.addListener([unlock, id] {
      if (!unlock) return;
      unlock->Lock3UnlockHelpClick(id);
      if (auto* instant = ShopContext::managerPartOf<InstantUpgrade>(unlock.get())) instant->instantUnlock("TPlacing");
    });
    f.unlock->allLockImages.push_back(lock);
  }
  f.unlock->unlokTableImage = f.sprite("Plate");
}

// The crop baskets: a tap puts one crop on the first free plate. Locked baskets stay hidden.
void buildBaskets(Floor& f) {
  GameObject* baskets = fk::basketGroup(f.kitchen, kBaskets, kLook);
  ProductPlacing* hub = f.hub;
  for (const fk::BasketPlace& look : kCropLooks) {
    Basket* b = hub->basket(look.code);
    std::string code = look.code;
    Ref<ProductPlacing> h = hub;
    GameObject* tray = fk::basket(baskets, *b, look, kBaskets, f.sprite(code + "Basket0"), [h, code] {
      if (h) h->createProduct(code);
    }, kLook);
    b->capacity = kBasketCapacity;
    b->count = kBasketStartCount;
    if (f.package) b->sprites = f.package->spriteSheet(code + "Basket");
    hub->redraw(*b);
    tray->setActive(false);
    f.unlock->allBaskets.push_back(tray);
  }
}

// One machine's row of output slots under the machine, each with its lock.
void buildSlots(Floor& f, GameObject* station, const std::string& name, std::vector<Ref<GameObject>>& slots,
                std::vector<bool>& flags, std::vector<Ref<GameObject>>& locks, Color sparkle,
                const std::function<void(GameObject*)>& mark) {
  fk::slotShelf(name + "Shelf", station, 236, kStations, kLook);
  for (int i = 0; i < 3; ++i) {
    std::string n = std::to_string(i + 1);
    Vec2 pos = fk::slotPos(kStations, i, kStations.slotStep);
    auto* back = k::node(name + n, station, {kSlotSize, kSlotSize}, pos)->addComponent<Image>();
    back->sprite = Sprites::circle(kSlotSize);
    back->color = kLook.slotBack;
    GameObject* slot = back->gameObject();
    burst("Particles", slot, {0, 0}, sparkle, 12);
    Image* item = fk::picture("Item", slot, {kSlotSize - 6, kSlotSize - 6}, {0, 0}, f.sprites->emptySprite);
    servable(slot, item);
    if (mark) mark(slot);
    slots.push_back(slot);
    flags.push_back(true);
    locks.push_back(fk::lock(name + "Lock" + n, station, {52, 52}, pos));
  }
}

// A machine body: its picture, fill bar, timer text and blasts; hidden until it is unlocked.
Machines* machineBody(Floor& f, GameObject* parent, const std::string& name, const std::string& id) {
  auto* img = k::node(name, parent, {kMachineSize, kMachineSize}, {0, 0})->addComponent<Image>();
  img->preserveAspect = true;
  GameObject* go = img->gameObject();
  go->tag = id;
  auto* m = go->addComponent<Machines>();
  m->machineId = id;
  m->controller = f.machines;
  m->PrepareTimer = prepareTimer(go, {0, kMachineSize / 2 + 14});
  m->displayTimer = k::label("DisplayTimer", go, "", 26, {150, 30}, {0, kMachineSize / 2 + 14}, Color::white(), true);
  return m;
}

// A machine's stand with a faint picture of the machine, which shows while it is still locked.
GameObject* station(Floor& f, const std::string& name, float x, const std::string& preview) {
  GameObject* s = fk::stand(f.kitchen, name, x, 250, kStations, kLook);
  fk::lockedPreview(s, kStations, f.sprite(preview), kLook);
  return s;
}

void buildJuiceMixer(Floor& f) {
  MachineController* mc = f.machines;
  GameObject* s = station(f, "JuiceMixerStation", kStationX[0], "JM0");
  GameObject* whole = k::node("JuiceMixer", s, {kMachineSize, kMachineSize}, {0, 0});
  Machines* m = machineBody(f, whole, "JMachine", "JMachine");
  GameObject* body = m->gameObject();
  body->addComponent<JuiceHelp>();
  fk::picture("Pour", body, {54, 54}, {0, -70}, Sprites::emoji("💧"))->gameObject()->setActive(false);
  m->tomatoBlast = burst("TomatoBlast", body, {0, 30}, Color::rgb8(229, 57, 53));
  m->carrotBlast = burst("CarrotBlast", body, {0, 30}, Color::rgb8(251, 140, 0));
  m->cucumberBlast = burst("CucumberBlast", body, {0, 30}, Color::rgb8(124, 179, 66));
  GameObject* popUp = k::node("JuicePopUp", whole, {10, 10}, {0, 0});
  popUp->setActive(false);
  m->juicePopUp = popUp;
  mc->mixerAnimator = animate(body, kMixerController);
  mc->jMachine = body;
  mc->fullJMachine = whole;
  whole->setActive(false);
  buildSlots(f, s, "JuiceGlass", mc->totalJuiceGlasses, mc->freeJuiceGlasses, mc->juiceGlassLocks,
             Color::rgb8(255, 112, 67), [](GameObject* g) { g->addComponent<JuiceHelp>(); });
}

// The three particle children of the fries and popcorn machines: steam while running, a sparkle
// when done.
GameObject* machineParticles(GameObject* parent, const std::string& name) {
  GameObject* group = k::node(name, parent, {kMachineSize, kMachineSize}, {0, 0});
  fk::picture("Steam1", group, {50, 50}, {-46, 70}, Sprites::emoji("💨"))->gameObject()->setActive(false);
  fk::picture("Steam2", group, {50, 50}, {46, 74}, Sprites::emoji("♨️"))->gameObject()->setActive(false);
  ParticleEffect* done = burst("Done", group, {0, 40}, Color::rgb8(255, 235, 59), 16);
  done->playOnAwake = true;
  done->gameObject()->setActive(false);
  return group;
}

// The fries machine and the popcorn machine: one crop in, steam while running, one row of
// slots.
struct Fryer {
  const char* station;
  float x;
  const char* preview;
  const char* body;
  const char* tag;
  const char* particles;
  const char* slotName;
  Color blast, sparkle;
};

template <class Marker>
void buildFryer(Floor& f, const Fryer& k, Ref<ParticleEffect> Machines::*blast, Ref<GameObject>& particles,
                Ref<GameObject>& body, std::vector<Ref<GameObject>>& slots, std::vector<bool>& flags,
                std::vector<Ref<GameObject>>& locks) {
  GameObject* s = station(f, k.station, k.x, k.preview);
  Machines* m = machineBody(f, s, k.body, k.tag);
  GameObject* go = m->gameObject();
  go->addComponent<Marker>();
  m->*blast = burst("Blast", go, {0, 30}, k.blast);
  particles = machineParticles(go, k.particles);
  body = go;
  go->setActive(false);
  buildSlots(f, s, k.slotName, slots, flags, locks, k.sparkle, [](GameObject* g) { g->addComponent<Marker>(); });
}

void buildFriesMachine(Floor& f) {
  MachineController* mc = f.machines;
  const Fryer k{"FriesStation", kStationX[1], "FMO0", "FriesMachine", "FMachine", "FriesParticles", "Fries",
                Color::rgb8(161, 136, 127), Color::rgb8(255, 202, 40)};
  buildFryer<FrenchFriesHelp>(f, k, &Machines::potatoBlast, mc->fFriesParticles, mc->fMachine, mc->totalFries,
                              mc->freeFries, mc->ffriesLocks);
}

void buildPopcornMachine(Floor& f) {
  MachineController* mc = f.machines;
  const Fryer k{"PopcornStation", kStationX[3], "PMO0", "PopcornMachine", "CMachine", "PopcornParticles", "PopCorn",
                Color::rgb8(253, 216, 53), Color::rgb8(239, 83, 80)};
  buildFryer<PopcornHelp>(f, k, &Machines::cornBlast, mc->popCornParticles, mc->cMachine, mc->totalPopCorns,
                          mc->freePopCorns, mc->popcornLocks);
}

// The corn peeler: one variant per upgrade status, its lights and its full-of-corn picture.
void buildCornPeeler(Floor& f) {
  MachineController* mc = f.machines;
  GameObject* s = station(f, "CornPeelerStation", kStationX[2], "CP0");
  const std::string blade = peelerPartController(R"({"path": "", "property": "rotation", "keys": [[0, 0], [0.6, -360]]})");
  const std::string moving = peelerPartController(R"({"path": "", "property": "y", "keys": [[0, 34], [0.3, 20], [0.6, 34]]})");
  const std::string seeds = peelerPartController(
      R"({"path": "", "property": "y", "keys": [[0, -20], [0.6, -60]]}, {"path": "", "property": "alpha", "keys": [[0, 1], [0.6, 0]]})");
  for (int v = 0; v < 4; ++v) {
    Machines* m = machineBody(f, s, "CornPeeler" + std::to_string(v + 1), "CPMachine");
    GameObject* go = m->gameObject();
    m->cornBlast = burst("CornBlast", go, {0, 30}, Color::rgb8(253, 216, 53));
    m->bladeRotating = animate(fk::picture("Blade", go, {40, 40}, {-60, 8}, Sprites::emoji("⚙️"))->gameObject(), blade);
    m->cornMoving = animate(fk::picture("CornMoving", go, {40, 40}, {58, 34}, Sprites::emoji("🌽"))->gameObject(), moving);
    m->seadsFalling =
        animate(fk::picture("SeedsFalling", go, {34, 34}, {0, -20}, Sprites::emoji("🟡"))->gameObject(), seeds);
    go->setActive(false);
    mc->cpMachines.push_back(go);
  }
  mc->redLight = k::node("RedLight", s, {26, 26}, {-70, 74})->addComponent<Image>();
  mc->greenLight = k::node("GreenLight", s, {26, 26}, {70, 74})->addComponent<Image>();
  mc->redLightOn = Sprites::circle(26, Color::rgb8(244, 67, 54));
  mc->redLightOff = Sprites::circle(26, Color::rgb8(120, 60, 60));
  mc->greenLightOn = Sprites::circle(26, Color::rgb8(76, 175, 80));
  mc->greenLightOff = Sprites::circle(26, Color::rgb8(60, 100, 60));
  mc->redLight->sprite = mc->redLightOn;
  mc->greenLight->sprite = mc->greenLightOff;
  mc->redLight->raycastTarget = mc->greenLight->raycastTarget = false;
  GameObject* full = fk::picture("CornFull", s, {70, 70}, {0, 96}, Sprites::emoji("🌽"))->gameObject();
  full->setActive(false);
  mc->cornFullSprite = full;
  buildSlots(f, s, "CornBowl", mc->totalCornBowls, mc->freeCornBowls, mc->cBowlLocks, Color::rgb8(255, 193, 7),
             nullptr);
}

// The cola dispenser: its cups fill by themselves.
void buildColaDispenser(Floor& f) {
  GameObject* s = fk::stand(f.kitchen, "ColaStation", kColaX, 250, kStations, kLook);
  Image* body = fk::picture("ColaDispenser", s, {kMachineSize, kMachineSize}, {0, 0},
                            f.sprite("ColaMachine" + std::to_string(f.sprites->colaStatus)));
  auto* cola = body->gameObject()->addComponent<ColaMachine>();
  fk::slotShelf("ColaShelf", s, 236, kStations, kLook);
  for (int i = 0; i < kColaCups; ++i) {
    Vec2 pos = fk::slotPos(kStations, i, kStations.slotStep);
    auto* cupImage = k::node("ColaCup" + std::to_string(i + 1), s, {kSlotSize, kSlotSize}, pos)->addComponent<Image>();
    cupImage->preserveAspect = true;
    GameObject* cup = cupImage->gameObject();
    auto* fill = k::node("ColaFill", cup, {kSlotSize, kSlotSize})->addComponent<Image>();
    fill->type = ImageType::Filled;
    fill->fillMethod = FillMethod::Vertical;
    fill->fillAmount = 0;
    fill->preserveAspect = true;
    fill->raycastTarget = false;
    ItemDrag* d = servable(cup, fill);
    d->productPlaceId = i;
    ParticleEffect* flow = burst("ColaFlow", cup, {0, 46}, Color::rgb8(93, 64, 55), 2);
    flow->loop = true;
    flow->rate = 12;
    flow->gravity = 700;
    flow->startSpeed = 30;
    flow->startSize = 10;
    flow->lifetime = 0.25f;
    cola->allGlasses.push_back(fill);
    cola->colaFlow.push_back(flow);
    cola->emptyGlasses.push_back(false);
  }
  f.cola = cola;
}

void buildDustbin(Floor& f) {
  GameObject* go = fk::dustbin(f.kitchen, "Dustbin", kDustbinPos, f.sprite("DustbinClose"), &kLook);
  auto* d = go->addComponent<Dustbin>();
  d->dustbinOpenSprite = f.sprite("DustbinOpen");
  d->dustbinCloseSprite = f.sprite("DustbinClose");
  fk::dustbinAnimation(go, {.controller = "Dustbin", .state = "CloseDustbin", .bounce = true}, "Veg floor");
  f.dustbin = d;
}

// A locked machine's look and its locked slots open the machine's instant offer.
void buildOfferTaps(Floor& f) {
  MachineController* mc = f.machines;
  struct Line {
    const char* station;
    const char* code;
    GameObject* machine;
    const std::vector<Ref<GameObject>>* locks;
  };
  const Line lines[] = {
      {"JuiceMixerStation", "Mixer", mc->fullJMachine.get(), &mc->juiceGlassLocks},
      {"FriesStation", "FMachine", mc->fMachine.get(), &mc->ffriesLocks},
      {"PopcornStation", "PMachine", mc->cMachine.get(), &mc->popcornLocks},
      {"CornPeelerStation", "CPMachine", nullptr, &mc->cBowlLocks},
  };
  for (const Line& l : lines) {
    fk::offerTaps(*l.locks, l.code);
    GameObject* s = f.kitchen->findDeep(l.station);
    GameObject* preview = s ? s->find("LockedPreview") : nullptr;
    // A working machine lies over its look and takes the taps.
    if (preview) fk::offerTap(preview, l.code, l.machine);
  }
}

void buildKitchen(Floor& f) {
  f.kitchen = fk::tiledKitchen(f.canvas->gameObject(), kLook);
  buildBaskets(f);
  buildJuiceMixer(f);
  buildFriesMachine(f);
  buildCornPeeler(f);
  buildPopcornMachine(f);
  buildColaDispenser(f);
  buildDustbin(f);
  if (VegParts* parts = bindVegParts(f.root)) parts->cola = f.cola;
  buildOfferTaps(f);
}

// The steps an instant upgrade applies at once, read back from the rows it has just written: the
// table plates and the machines (the rest shows from the next level).
class VegLiveUpgrades final : public LiveUpgrades {
 public:
  VegLiveUpgrades(UnlockTable* unlock, MachineController* machines, DatabaseManagement* db)
      : unlock_(unlock), machines_(machines), db_(db) {}
  void applyLive(const std::string& code) override {
    DatabaseManagement* d = db_.get();
    ConnectDBBase* c = d ? d->shopConnection() : nullptr;
    const upgrades::ItemSpec* item = upgrades::itemSpec(*upgrades::shopSpec(kVegShop), code);
    if (!c || !item) return;
    upgrades::UpgradeModel model(*upgrades::shopSpec(kVegShop), *c);
    if (item->kind == upgrades::StepKind::Machine) return machineStep(model, item->row);
    UnlockTable* u = unlock_.get();
    if (!u || item->kind != upgrades::StepKind::TablePlates) return;
    int plates = model.getCurrentStatusOfItem("Unlock", "NoUnlocked", "ItemName", "Table");
    // The newly opened plates look as a level load shows them.
    for (std::size_t k = 0; k < u->allLockImages.size() && int(k) < plates; ++k)
      if (ov::shown(u->allLockImages[k].get()) && k < u->allTablePlaces.size())
        if (GameObject* place = u->allTablePlaces[k].get())
          if (auto* img = place->getComponent<Image>()) img->sprite = u->unlokTableImage;
    u->instantUnlockTable(plates);
  }

 private:
  void machineStep(upgrades::UpgradeModel& model, const std::string& row) {
    MachineController* mc = machines_.get();
    if (!mc) return;
    int status = model.machineStatus(row);
    auto [time, capacity] = model.machineCapacityAndTime(row, status);
    if (capacity <= 0) {
      Debug::logWarning(cat("No machine details for ", row, " at status ", status,
                            "; the machine shows its step from the next level"));
      return;
    }
    mc->applyLiveStep(row, status, time, capacity);
  }
  Ref<UnlockTable> unlock_;
  Ref<MachineController> machines_;
  Ref<DatabaseManagement> db_;
};

// What the database manager's opening load hands to the floor.
void linkDatabase(Floor& f, DatabaseManagement* database) {
  f.unlock->db = database;
  ShopContext* ctx = ShopContext::of(f.unlock);
  if (!database || !ctx) return;
  ctx->seams.liveUpgrades = ctx->own<VegLiveUpgrades>(f.unlock, f.machines, database);
  if (auto* instant = ctx->managerPart<InstantUpgrade>()) {
    instant->vegTutorial = f.unlock;
    // Level 3's lesson ends with the table's instant offer, which this scene has.
    f.unlock->tableUpgradeInLevel = true;
    instant->ParticleObjs = {f.machines->fFriesParticles, f.machines->popCornParticles};
    instant->HideOrShowMachineParticles("UI2");
  }
  auto* load = ctx->own<VegFloorLoad>(f.unlock, f.machines, f.hub);
  database->roles.unlock = load;
  database->roles.machines = load;
  database->roles.upgrades = load;
}

// The stations' host (the level's own roles bind the rest).
void bindStationRoles(GameObject* shopFloor) {
  ShopContext* ctx = ShopContext::of(shopFloor);
  if (!ctx) return;
  ShopSeams& s = ctx->seams;
  s.stations = ctx->own<VegStationHost>(dynamic_cast<Gamemanager*>(ctx->manager.get()));
}

// The machines' idle tap hints: each machine's and each output slot's.
void buildMachineHints(Floor& f, TapHints* hints) {
  MachineController* mc = f.machines;
  if (!hints || !mc) return;
  struct Line {
    GameObject* machine;
    const char* machineHint;
    const std::vector<Ref<GameObject>>* slots;
    const char* slotHint;  // followed by the slot's number
  };
  const Line lines[] = {
      {mc->jMachine.get(), "JuiceMixerIdleTapHint", &mc->totalJuiceGlasses, "JuiceGlass"},
      {mc->fMachine.get(), "FriesMachineIdleTapHint", &mc->totalFries, "FrenchFry"},
      {mc->cMachine.get(), "PopCornMachineIdleTapHint", &mc->totalPopCorns, "PopCorn"},
      {nullptr, nullptr, &mc->totalCornBowls, "CornBowl"},
  };
  for (const Line& l : lines) {
    if (l.machine) fk::tapHint(*hints, l.machine, l.machineHint);
    for (std::size_t i = 0; i < l.slots->size(); ++i)
      fk::tapHint(*hints, (*l.slots)[i].get(), l.slotHint + std::to_string(i + 1) + "IdleTapHint");
  }
  for (std::size_t i = 0; i < mc->cpMachines.size(); ++i)
    fk::tapHint(*hints, mc->cpMachines[i].get(), "CornPeelerMachine" + std::to_string(i + 1) + "IdleTapHint");
  hints->madeItems = std::make_shared<VegMachineHints>(mc);
  // The juice-making help: a hand on the mixer while tomatoes wait and a glass place is free.
  if (GameObject* mixer = mc->jMachine.get()) {
    GameObject* help = fk::picture("JuiceMakeHelp", mixer, {90, 90}, {60, 40}, Sprites::emoji("\xF0\x9F\x91\x86"))->gameObject();
    help->setActive(false);
    mc->JuiceMakeHelp = help;
  }
}

// The floor's parts in the scene's Veg parts, as soon as they exist: the stations reach each
// other through them while the rest of the floor is built.
void bindFloorParts(Floor& f) {
  if (VegParts* parts = bindVegParts(f.root)) {
    parts->hub = f.hub;
    parts->machines = f.machines;
    parts->unlock = f.unlock;
    parts->sprites = f.sprites;
  }
}

}  // namespace

void buildVegFloor(GameObject* shopFloor, DatabaseManagement* database) {
  bindStationRoles(shopFloor);
  Floor f;
  f.root = shopFloor;
  f.canvas = ui::createCanvas("ShopFloorCanvas", -10, RenderMode::ScreenCamera);
  f.canvas->gameObject()->setParent(shopFloor, false);
  buildLookup(f);
  f.hub = GameObject::create("ProductPlacing", shopFloor)->addComponent<ProductPlacing>();
  // A basket hops as a crop leaves it (the Grain, Fruit and Flower baskets punch on their own).
  f.hub->gameObject()->addComponent<ItemTweenAnimations>();
  f.machines = GameObject::create("MachineController", shopFloor)->addComponent<MachineController>();
  f.unlock = GameObject::create("UnlockTable", shopFloor)->addComponent<UnlockTable>();
  f.hub->machines = f.machines;
  bindFloorParts(f);

  buildWall(f);
  buildCounter(f);
  buildKitchen(f);
  f.flyImages = fk::flyImages(f.canvas->gameObject(), kFlyImages);
  linkDatabase(f, database);

  auto* join = GameObject::create("VegFloorJoin", shopFloor)->addComponent<VegFloorJoin>();
  join->take(f.canvas, f.dustbin->gameObject(), f.flyImages);
  if (ShopContext* ctx = ShopContext::of(shopFloor)) {
    buildMachineHints(f, fk::tapHints(ctx->manager.get(), f.hub));
    buildVegTutorialFloor(f.unlock, ctx->manager.get());
  }
  bindVegTutorialRoles(f.unlock);
}

}  // namespace orchava::scenes
