// The Grain shop floor (scene 5): the wall the customers sit at, the counter with the table
// plates, the sauce bottle and the bread plates, and the kitchen below it with the four crop
// baskets, the oil press, the coffee maker, the popcorn maker, the bread maker with its ovens
// and the dustbin. Everything is a widget of one canvas drawn through the shop view's camera,
// below the customers and the level's bar. Layout values are design pixels (1920 x 1080) from
// the screen's centre, y up.
#include <map>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/anim/ParticleEffect.h"
#include "engine/audio/Audio.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/ui/UI.h"
#include "game/customers/CustomerSpawner.h"
#include "game/customers/ShopItems.h"
#include "game/farm/PlotFarmSide.h"
#include "game/home/LaterShopUnlock.h"
#include "game/level/InstantUpgrade.h"
#include "game/level/LevelScore.h"
#include "game/level/ShopContext.h"
#include "game/level/grain/GrainShopGameManager.h"
#include "game/scenes/FloorKit.h"
#include "game/scenes/Scenes.h"
#include "game/scenes/ShopRegistry.h"
#include "game/scenes/UiKit.h"
#include "game/shell/Services.h"
#include "game/stations/grain/BreadLine.h"
#include "game/stations/grain/GrainMachines.h"
#include "game/stations/grain/GrainPrices.h"
#include "game/stations/grain/GrainProductController.h"
#include "game/stations/grain/GrainFloorStates.h"
#include "game/home/grain/GrainTutorialHelp.h"
#include "game/scenes/GrainTutorialWindow.h"
#include "game/stations/grain/GrainHints.h"
#include "game/stations/TapHints.h"
#include "game/stations/grain/GrainServable.h"
#include "game/stations/grain/GrainSides.h"

namespace orchava::scenes {

namespace {

using namespace ov;
namespace k = kit;
namespace fk = floorkit;
using fk::burst;
using fk::picture;
using fk::plain;

// --- look and layout ------------------------------------------------------------------------------
const fk::FloorLook& kLook = *grainShop().floorLook;

constexpr float kCounterY = 10, kCounterH = 160;
constexpr float kPlateSize = 140, kItemSize = 100;
constexpr float kTablePlateX[3] = {-760, -580, -400};
constexpr float kBreadPlateX[3] = {420, 600, 780};
constexpr fk::PlaceRow kTablePlaces{"TablePlaces", "TablePlace", {1920, kCounterH}, 8, kPlateSize, kTablePlateX};
constexpr fk::PlaceRow kBreadPlaces{"BreadPlaces", "BreadPlace", {1920, kCounterH}, 8, kPlateSize, kBreadPlateX};
constexpr Vec2 kSaucePos{-170, 20};
constexpr fk::StationRow kStations{.y = -200, .standHeight = 420, .standDrop = -92, .machineSize = 160,
                                   .slotsY = -408, .slotSize = 70, .slotStep = 76};
constexpr float kMachineSize = kStations.machineSize, kSlotSize = kStations.slotSize;
constexpr float kOilX = -420, kCoffeeX = -160, kPopcornX = 100, kBreadX = 470;
constexpr Vec2 kDustbinPos{860, -400};
constexpr int kSlots = 3;
constexpr fk::BasketShelf kBaskets{.size = {330, 420}, .pos = {-765, -297}, .basketSize = 124,
                                   .badge = {.size = {60, 40}, .pos = {44, -50}, .textSize = {60, 40}}};

// Crop baskets in opening order, in two rows of two, and the number of fill pictures of each.
constexpr fk::BasketPlace kCropLooks[4] = {
    {"WSeeds", {-840, -200}, Color::rgb8(251, 192, 45)},
    {"SSeeds", {-690, -200}, Color::rgb8(255, 160, 0)},
    {"CSeeds", {-840, -395}, Color::rgb8(121, 85, 72)},
    {"CoSeeds", {-690, -395}, Color::rgb8(253, 216, 53)},
};
constexpr int kBasketFills[4] = {5, 4, 5, 5};

// The dough mixer turns while "Start" is on.
constexpr const char* kMixerController = R"({
  "name": "WheatMixer", "defaultState": "Idle",
  "parameters": [ {"name": "Start", "type": "bool"} ],
  "states": [
    { "name": "Idle", "loop": true, "length": 1, "tracks": [ {"path": "", "property": "rotation", "keys": [[0, 0]]} ] },
    { "name": "Mixing", "loop": true, "length": 0.8,
      "tracks": [ {"path": "", "property": "rotation", "keys": [[0, 0], [0.8, -360]]} ] } ],
  "transitions": [
    { "from": "Idle", "to": "Mixing", "conditions": [ {"param": "Start", "op": "true"} ] },
    { "from": "Mixing", "to": "Idle", "conditions": [ {"param": "Start", "op": "false"} ] } ]
})";

// --- the roles the floor plays for its scene ------------------------------------------------------

// --- small builders -------------------------------------------------------------------------------

// A steady stream of particles while something works.
ParticleEffect* steam(const std::string& name, GameObject* parent, Vec2 pos, Color color) {
  ParticleEffect* p = burst(name, parent, pos, color, 2);
  p->loop = true;
  p->rate = 10;
  p->gravity = -200;
  p->startSpeed = 40;
  return p;
}

Animator* animate(GameObject* go, const char* json) { return fk::animate(go, json, "Grain floor"); }

// A servable object: a hit area of its own (its own picture, empty) and the picture of its item.
template <class T>
T* servable(GameObject* go, Image* item) {
  auto* own = go->addComponent<Image>();
  own->sprite = nullptr;
  own->color = Color::clear();
  own->raycastTarget = true;
  auto* t = go->addComponent<T>();
  t->spriteImage = item;
  static_cast<ServableItem*>(t)->plate = item;
  if constexpr (std::is_base_of_v<GrainProduct, T>) t->plate = item->gameObject();
  go->addComponent<CanvasGroup>();
  t->setTakesTaps(false);
  return t;
}

// --- the floor ------------------------------------------------------------------------------------

// The unlock controller's states as the floor takes them.
class UnlockStatesOf final : public GrainUnlockStates {
 public:
  explicit UnlockStatesOf(LaterShopUnlock* unlock) : unlock_(unlock) {}
  const std::map<std::string, int>* states() const override {
    LaterShopUnlock* u = unlock_.get();
    return u ? &u->states : nullptr;
  }

 private:
  Ref<LaterShopUnlock> unlock_;
};

// The steps an instant upgrade applies at once, read back from the rows it has just written: the
// table plates, bread plates and the machines' slots (the rest shows from the next level). The
// oil press keeps the variant it shows and the coffee pictures follow the maker until the next
// level.
class GrainLiveUpgrades final : public LiveUpgrades {
 public:
  GrainLiveUpgrades(LevelManagerCore* manager, GrainFloorStates* states, LaterShopUnlock* unlock)
      : manager_(manager), states_(states), unlock_(unlock) {}
  void applyLive(const std::string& code) override {
    GrainFloorStates* st = states_.get();
    LaterShopUnlock* u = unlock_.get();
    int a = fk::liveValue(manager_.get(), code);
    if (!st || !u || a < 1) return;
    GrainProductController* h = st->hub.get();
    if (code == "TPlacing" && h) {
      bool opened = std::size_t(a - 1) < h->totalPlates.size() && !ov::shown(h->totalPlates[std::size_t(a - 1)].get());
      u->assaignTableValues(code, a);
      if (opened) fk::freePlace(h->noOfFreePlacePosition, a - 1, "Grain table plate");
      h->noOfFreePlaceUnlocked = a + 1;
    } else if (code == "BreadPlate" && h) {
      u->assaignTableValues(code, a);
      if (std::size_t(a - 1) < h->breadPlates.size())
        if (GameObject* go = h->breadPlates[std::size_t(a - 1)].get())
          if (auto* plate = go->getComponent<BreadPlate>(); plate && !plate->isUnlock) plate->unlock();
    } else if (code == "BMachine") {
      u->assaignTableValues(code, a);
      openSlot(st->breadMaker.get(), a);
    } else if (code == "SMachine") {
      u->assaignTableValues(code, a);
      openSlot(st->oilPress.get(), a);
    } else if (code == "CMachine") {
      u->assaignTableValues(code, a);
      openSlot(st->coffeeMaker.get(), a);
      if (GrainSpriteController* sp = st->sprites.get()) sp->coffeeStatus = a;
    } else if (code == "PMachine") {
      u->assaignTableValues(code, a);
      openSlot(st->popcornMaker.get(), a);
      if (GrainSpriteController* sp = st->sprites.get()) sp->popCornMachineStatus = a;
      if (auto* pm = dynamic_cast<GrainPopcornMachine*>(st->popcornMaker.get()))
        if (Image* body = pm->machineBody.get()) body->sprite = grainSprite(pm, "PMO" + std::to_string(a));
    }
  }

 private:
  // Slot a of a machine opens (when still locked) and the machine works at state a.
  static void openSlot(GrainMachine* m, int a) {
    if (!m) return;
    m->machineStatus = a;
    if (fk::unlockPlace(m->slotLocks, a - 1, m->row().machineClass)) m->openSlot(a - 1);
  }
  Ref<LevelManagerCore> manager_;
  Ref<GrainFloorStates> states_;
  Ref<LaterShopUnlock> unlock_;
};

struct Floor {
  GameObject* root = nullptr;
  Canvas* canvas = nullptr;
  GameObject* kitchen = nullptr;
  GrainSpriteController* sprites = nullptr;
  GrainPriceController* prices = nullptr;
  GrainProductController* hub = nullptr;
  GrainFloorStates* states = nullptr;
  LaterShopUnlock* unlock = nullptr;

  // A group of the unlock controller's objects (empty without one).
  std::vector<Ref<GameObject>>& group(const std::string& name) {
    static std::vector<Ref<GameObject>> none;
    none.clear();
    return unlock ? unlock->objects[name] : none;
  }

  SpriteRef sprite(const std::string& name) const { return packageSprite("grainshop", name); }
};

void buildWall(Floor& f) {
  GameObject* wall = fk::wall(f.canvas->gameObject(), kLook);
  k::picture("WallWheat", wall, "🌾", 100, {-890, -80});
  k::picture("WallSunflower", wall, "🌻", 90, {-780, -85});
}

// The counter: three table plates (locked until opened), the sauce bottle, three bread plates.
void buildCounter(Floor& f) {
  GameObject* c = f.canvas->gameObject();
  fk::counter(c, kLook, kCounterY, kCounterH);
  std::vector<GameObject*> places = fk::placeRow(c, kTablePlaces);
  for (int i = 0; i < 3; ++i) {
    std::string n = std::to_string(i + 1);
    GameObject* place = places[std::size_t(i)];
    picture("Dish", place, {kPlateSize, kPlateSize}, {0, 0}, Sprites::circle(140, kLook.dish));
    // The plate object is the crop's picture; free it is see-through and takes no taps.
    auto* img = k::node("UnNamed", place, {kItemSize, kItemSize}, {0, 6})->addComponent<Image>();
    img->preserveAspect = true;
    img->sprite = f.sprites->emptySprite;
    GameObject* plateObject = img->gameObject();
    plateObject->tag = "Untagged";
    auto* d = plateObject->addComponent<GrainItemDrag>();
    d->spriteImage = img;
    d->plate = img;
    d->productPlaceId = i;
    d->magicParticles = burst("MagicParticles", place, {0, 0}, Color::rgb8(255, 214, 0), 14);
    plateObject->addComponent<CanvasGroup>();
    d->setTakesTaps(false);
    d->setOpacity(0);
    d->lockObject = fk::lock("Lock" + n, place, {72, 72});
    plateObject->setActive(false);
    f.hub->totalPlates.push_back(plateObject);
    f.hub->noOfFreePlacePosition.push_back(true);
    f.group("tablePlates").push_back(plateObject);
  }

  // The sauce bottle, with a faint picture of it while it is locked.
  fk::lockedLook(picture("SaucePreview", c, {110, 110}, kSaucePos, f.sprite("Sauce0")), kLook);
  GameObject* sauceObject = k::node("Sauce", c, {110, 110}, kSaucePos);
  Image* bottleImage = picture("Bottle", sauceObject, {110, 110}, {0, 0}, f.sprite("Sauce0"));
  auto* sauce = servable<Sauce>(sauceObject, bottleImage);
  sauce->bottle = bottleImage;
  sauceObject->addComponent<AudioSource>();
  sauce->setTakesTaps(true);
  sauceObject->setActive(false);
  f.states->sauce = sauce;
  f.group("sauceBottle").push_back(sauceObject);

  std::vector<GameObject*> breadPlaces = fk::placeRow(c, kBreadPlaces);
  for (int i = 0; i < 3; ++i) {
    std::string n = std::to_string(i + 1);
    GameObject* place = breadPlaces[std::size_t(i)];
    GameObject* go = k::node("UnNamed", place, {kPlateSize, kPlateSize}, {0, 0});
    Image* pic = picture("Plate", go, {kPlateSize, kPlateSize}, {0, 0}, f.sprite("BreadPlate"));
    auto* p = servable<BreadPlate>(go, pic);
    p->platePicture = pic;
    p->magicParticles = burst("MagicParticles", go, {0, 0}, Color::rgb8(255, 214, 0), 14);
    p->lockObject = fk::cornerLock("BreadLock" + n, place, kPlateSize);
    f.hub->breadPlates.push_back(go);
    f.group("breadPlates").push_back(go);
    f.group("breadPlateLocks").push_back(p->lockObject);
  }
}

void buildBaskets(Floor& f) {
  GameObject* baskets = fk::basketGroup(f.kitchen, kBaskets, kLook);
  for (std::size_t n = 0; n < std::size(kCropLooks); ++n) {
    const fk::BasketPlace& look = kCropLooks[n];
    Basket* b = f.hub->basket(look.code);
    std::string code = look.code;
    Ref<GrainProductController> h = f.hub;
    GameObject* tray = fk::basket(baskets, *b, look, kBaskets, f.sprite(code + "Basket0"), [h, code] {
      if (h) h->createProduct(code);
    }, kLook);
    for (int i = 1; i <= kBasketFills[n]; ++i) b->sprites.push_back(f.sprite(code + "Basket" + std::to_string(i)));
    f.hub->redraw(*b);
    tray->setActive(false);
    f.group("totalNoOfBaskets").push_back(tray);
  }
}

// A machine's stand with a faint picture of the machine, which shows while it is still locked.
GameObject* station(Floor& f, const std::string& name, float x, float width, const std::string& preview,
                    const char* caption) {
  GameObject* s = fk::stand(f.kitchen, name, x, width, kStations, kLook, caption);
  fk::lockedPreview(s, kStations, Sprites::emoji(preview), kLook);
  fk::slotShelf("SlotShelf", s, width - 14, kStations, kLook);
  return s;
}

template <class M>
M* machineBody(GameObject* s, const std::string& name, const std::string& glyph) {
  Image* body = picture(name, s, {kMachineSize, kMachineSize}, {0, 0}, Sprites::emoji(glyph), true);
  auto* m = body->gameObject()->addComponent<M>();
  return m;
}

// The slots of a machine: a back, the product object (hidden until a crop lands) and a lock.
template <class P>
void buildSlots(Floor& f, GameObject* s, GrainMachine* m, const std::string& name, Color sparkle,
                float step = kStations.slotStep) {
  for (int i = 0; i < kSlots; ++i) {
    std::string n = std::to_string(i + 1);
    Vec2 pos = fk::slotPos(kStations, i, step);
    GameObject* slot = picture(name + "Slot" + n, s, {kSlotSize, kSlotSize}, pos, Sprites::circle(70, kLook.slotBack))
                           ->gameObject();
    GameObject* go = k::node("Product", slot, {kSlotSize, kSlotSize}, {0, 0});
    Image* pic = picture("Plate", go, {kSlotSize - 6, kSlotSize - 6}, {0, 0}, nullptr);
    auto* p = servable<P>(go, pic);
    p->magicParticles = burst("MagicParticles", go, {0, 0}, sparkle, 12);
    p->audioSource = go->addComponent<AudioSource>();
    pic->gameObject()->setActive(false);
    p->setOpacity(0);
    go->name = p->row().resetName;
    go->setActive(false);
    // The oil press fills its one bar for every bottle; the other machines count down per slot.
    if constexpr (!std::is_same_v<P, SOil>)
      p->countdownBar = fk::timerBar("CountdownBar", slot, {0, kSlotSize / 2 + 4}, {kSlotSize - 6, 12}, kLook.barFill, kLook, 2);
    m->products.push_back(go);
    m->slotTaken.push_back(true);
    m->slotLocks.push_back(fk::lock(name + "Lock" + n, s, {52, 52}, pos));
  }
  (void)f;
}

// The idle tap hints of the bread plates, the sauce, the machines and their slots.
void buildMadeItemHints(Floor& f, TapHints* hints) {
  if (!hints || !f.states) return;
  GrainFloorStates* st = f.states;
  auto row = [&](const std::vector<Ref<GameObject>>& places, const std::string& name) {
    for (std::size_t i = 0; i < places.size(); ++i)
      fk::tapHint(*hints, places[i].get(), name + std::to_string(i + 1) + "IdleTapHint");
  };
  row(f.hub->breadPlates, "BreadPlate");
  if (Sauce* s = st->sauce.get()) fk::tapHint(*hints, s->gameObject(), "SauceIdleTapHint");
  const struct {
    GrainMachine* machine;
    const char* machineHint;
    const char* itemHint;
  } lines[] = {
      {st->breadMaker.get(), "BreadMakerIdleTapHint", "Bread"},
      {st->coffeeMaker.get(), "CMachineIdleTapHint", "Coffee"},
      {st->popcornMaker.get(), "PMachineIdleTapHint", "Popcorn"},
      {st->oilPress.get(), "OilMachine0IdleTapHint", "SOil"},
  };
  for (const auto& l : lines) {
    if (!l.machine) continue;
    fk::tapHint(*hints, l.machine->gameObject(), l.machineHint);
    row(l.machine->products, l.itemHint);
  }
  hints->madeItems = std::make_shared<GrainMadeItemHints>(st);
}

void buildOilPress(Floor& f) {
  GameObject* s = station(f, "OilPressStation", kOilX, 250, "🫙", "Oil Press");
  auto* m = machineBody<OilMachine>(s, "OilMachine", "🫙");
  GameObject* go = m->gameObject();
  m->oilFlow = picture("OilFlow", go, {40, 40}, {0, -60}, Sprites::emoji("💧"))->gameObject();
  m->sOilSeeds = picture("SunflowerSeeds", go, {48, 48}, {0, 70}, Sprites::emoji("🌻"))->gameObject();
  m->oilFlow->setActive(false);
  m->sOilSeeds->setActive(false);
  GameObject* bar = k::node("OilFillBar", go, {140, 18}, {0, kMachineSize / 2 + 12});
  plain("Back", bar, {140, 18}, {0, 0}, kLook.barBack);
  m->oilFill = fk::barFill(bar, {134, 12}, kLook.barFill);
  m->preparingPS = steam("PreparingPS", go, {0, 40}, Color::rgb8(255, 193, 7));
  buildSlots<SOil>(f, s, m, "Oil", Color::rgb8(255, 213, 79));
  go->setActive(false);
  f.states->oilPress = m;
  // One press serves every upgrade state.
  for (int i = 0; i < 4; ++i) f.group("sMachine").push_back(go);
}

void buildCoffeeMaker(Floor& f) {
  GameObject* s = station(f, "CoffeeStation", kCoffeeX, 250, "☕", "Coffee Maker");
  auto* m = machineBody<GrainCoffeeMachine>(s, "GrainCoffeeMachine", "☕");
  buildSlots<GrainCoffee>(f, s, m, "Coffee", Color::rgb8(141, 110, 99));
  for (auto& p : m->products)
    if (auto* cup = p->getComponent<GrainCoffee>())
      cup->coffeeFlowePs = steam("CoffeeFlowePs", p.get(), {0, 30}, Color::rgb8(93, 64, 55));
  m->gameObject()->setActive(false);
  f.states->coffeeMaker = m;
  f.group("cMachine").push_back(m->gameObject());
}

void buildPopcornMaker(Floor& f) {
  GameObject* s = station(f, "PopcornStation", kPopcornX, 250, "🍿", nullptr);
  Image* frame = picture("GrainPopcornMachine", s, {kMachineSize, kMachineSize}, {0, 0}, nullptr, true);
  frame->color = Color::clear();
  auto* m = frame->gameObject()->addComponent<GrainPopcornMachine>();
  m->machineBody = picture("Body", frame->gameObject(), {kMachineSize, kMachineSize}, {0, 0}, f.sprite("PMO0"));
  m->preparePS = steam("PreparePS", frame->gameObject(), {0, 60}, Color::rgb8(255, 255, 255));
  buildSlots<GrainPopcorn>(f, s, m, "Popcorn", Color::rgb8(239, 83, 80));
  m->gameObject()->setActive(false);
  f.states->popcornMaker = m;
  f.group("pMachine").push_back(m->gameObject());
}

// The bread maker: the machine the player taps, and under it one oven per slot whose loaf slides
// out on its tray when done.
void buildBreadMaker(Floor& f) {
  GameObject* s = station(f, "BreadStation", kBreadX, 420, "🍞", "Bread Maker");
  auto* m = machineBody<BreadMaker>(s, "BreadMaker", "🍞");
  constexpr float kOvenStep = 130;
  constexpr Color kOven = Color::rgb8(121, 85, 72), kOvenDoor = Color::rgb8(62, 39, 35);
  for (int i = 0; i < kSlots; ++i) {
    std::string n = std::to_string(i + 1);
    Vec2 pos = fk::slotPos(kStations, i, kOvenStep) + Vec2{0, 10};
    GameObject* slot = k::node("BreadSlot" + n, s, {120, 120}, pos);
    // The oven fills the slot; its mixer bowl and the flour pour sit above it, clear of its doors.
    GameObject* body = k::panel("BakerBody", slot, {110, 90}, {0, -8}, kOven, 16)->gameObject();
    body->getComponent<Image>()->raycastTarget = false;
    GameObject* doorClose = k::panel("DoorClose", body, {80, 50}, {0, -14}, kOvenDoor, 10)->gameObject();
    GameObject* doorOpen = k::panel("DoorOpen", body, {80, 14}, {0, -40}, kOvenDoor, 6)->gameObject();
    GameObject* topClose = k::panel("TopDoorClose", body, {60, 12}, {0, 40}, kOvenDoor, 5)->gameObject();
    GameObject* topOpen = k::panel("TopDoorOpen", body, {60, 12}, {0, 52}, kOvenDoor, 5)->gameObject();
    for (GameObject* g : {doorClose, doorOpen, topClose, topOpen}) g->getComponent<Image>()->raycastTarget = false;
    doorOpen->setActive(false);
    topOpen->setActive(false);
    GameObject* flour = picture("Flour", body, {36, 36}, {0, 78}, Sprites::emoji("🌫️"))->gameObject();
    flour->setActive(false);
    Image* mixer = picture("Mixer", slot, {36, 36}, {-44, 70}, f.sprite("WheatMixer1"));
    animate(mixer->gameObject(), kMixerController);

    // The loaf: its own hit area over the oven; its tray (with the loaf's picture) slides out.
    GameObject* go = k::node("UnNamed", slot, {120, 120}, {0, 0});
    GameObject* tray = picture("Tray", go, {96, 60}, {0, -10}, f.sprite("BreadPlate"))->gameObject();
    tray->addComponent<BreadHolder>();
    Image* loafPicture = picture("Loaf", tray, {70, 70}, {0, 10}, f.sprite("Bread"));
    loafPicture->color.a = 0;
    auto* loaf = servable<Bread>(go, loafPicture);
    loaf->plate = tray;
    loaf->plateCenterPoint = {0, -62, 0};
    loaf->Mixer = mixer;
    loaf->bakerBody = body;
    loaf->doorOpen = doorOpen;
    loaf->doorclose = doorClose;
    loaf->flour = flour;
    loaf->topDoorOpen = topOpen;
    loaf->topDoorClose = topClose;
    loaf->preparePS = steam("PreparePS", slot, {0, 50}, Color::rgb8(255, 255, 255));
    loaf->doorOpenPS = burst("DoorOpenPS", slot, {0, -30}, Color::rgb8(255, 224, 130));
    loaf->magicParticles = burst("MagicParticles", go, {0, 0}, Color::rgb8(255, 214, 0), 12);
    loaf->audioSource = go->addComponent<AudioSource>();
    tray->setActive(false);
    loaf->setOpacity(0);
    go->setActive(false);
    m->products.push_back(go);
    m->slotTaken.push_back(true);
    m->slotLocks.push_back(fk::lock("BreadLock" + n, slot, {52, 52}));
    loaf->countdownBar = fk::timerBar("CountdownBar", slot, {0, -60}, {100, 12}, kLook.barFill, kLook, 2);
  }
  m->gameObject()->setActive(false);
  f.states->breadMaker = m;
  f.group("BreadMaker").push_back(m->gameObject());
}

// The locked plates, bread plates, machines and slots open their item's instant offer.
void buildOfferTaps(Floor& f) {
  for (const Ref<GameObject>& plate : f.hub->totalPlates)
    if (auto* d = plate ? plate->getComponent<GrainItemDrag>() : nullptr) fk::offerTap(d->lockObject.get(), "TPlacing");
  fk::offerTaps(f.group("breadPlateLocks"), "BreadPlate");
  const std::pair<GrainMachine*, const char*> machines[] = {{f.states->breadMaker.get(), "BMachine"},
                                                             {f.states->oilPress.get(), "SMachine"},
                                                             {f.states->coffeeMaker.get(), "CMachine"},
                                                             {f.states->popcornMaker.get(), "PMachine"}};
  for (auto [m, code] : machines) {
    if (!m) continue;
    fk::offerTaps(m->slotLocks, code);
    // A working machine lies over its locked look and takes the taps.
    for (GameObject* s = m->gameObject()->parent(); s; s = s->parent())
      if (GameObject* preview = s->find("LockedPreview")) {
        fk::offerTap(preview, code, m->gameObject());
        break;
      }
  }
}

GrainDustbin* buildDustbin(Floor& f) {
  // Its first child carries the deduction label.
  GameObject* go = fk::dustbin(f.kitchen, "GrainDustbin", kDustbinPos, f.sprite("DustbinClose"), &kLook);
  auto* d = go->addComponent<GrainDustbin>();
  d->dustbinCloseSprite = f.sprite("DustbinClose");
  d->animalDustbinFx = picture("DustbinFx", go, {60, 60}, {0, 70}, f.sprite("DustbinOpen"))->gameObject();
  d->animalDustbinFx->setActive(false);
  fk::dustbinAnimation(go, {.controller = "GrainDustbin", .state = "Drop", .bounce = true}, "Grain floor");
  return d;
}

void buildKitchen(Floor& f) {
  f.kitchen = fk::tiledKitchen(f.canvas->gameObject(), kLook);
  buildBaskets(f);
  buildOilPress(f);
  buildCoffeeMaker(f);
  buildPopcornMaker(f);
  buildBreadMaker(f);
}

}  // namespace

void buildGrainFloor(const ShopLevelObjects& level, LaterShopDBMS* database,
                     LaterShopUnlock* unlock, PlotFarmSide* farm) {
  Floor f;
  f.root = GameObject::create("GrainShopFloor");
  f.canvas = ui::createCanvas("ShopFloorCanvas", -10, RenderMode::ScreenCamera,
                              level.shopCamera ? level.shopCamera->getComponent<Camera>() : nullptr);
  f.canvas->gameObject()->setParent(f.root, false);

  f.sprites = GameObject::create("GrainSpriteController", f.root)->addComponent<GrainSpriteController>();
  f.sprites->emptySprite = f.sprite("EmptyProduct");
  f.prices = GameObject::create("GrainPriceController", f.root)->addComponent<GrainPriceController>();
  f.hub = GameObject::create("GrainProductController", f.root)->addComponent<GrainProductController>();
  f.hub->emptySprite = f.sprites->emptySprite;
  f.unlock = unlock;
  f.states = GameObject::create("GrainFloorStates", f.root)->addComponent<GrainFloorStates>();
  if (unlock) f.states->unlock = std::make_shared<UnlockStatesOf>(unlock);
  f.states->hub = f.hub;
  f.states->sprites = f.sprites;
  if (database) database->stations = std::make_shared<GrainFloorStations>(f.prices);

  buildWall(f);
  buildCounter(f);
  buildKitchen(f);
  GrainDustbin* bin = buildDustbin(f);
  buildOfferTaps(f);

  if (auto* m = dynamic_cast<GrainShopGameManager*>(level.manager)) {
    m->grainDustbin = bin->gameObject();
    if (ShopContext* ctx = ShopContext::of(m)) {
      buildMadeItemHints(f, fk::tapHints(m, f.hub));
      ctx->seams.stations = ctx->own<fk::LaterStationHost>(*ctx, f.prices, f.sprites);
      ctx->seams.items = f.prices;
      ctx->seams.liveUpgrades = ctx->own<GrainLiveUpgrades>(m, f.states, unlock);
      if (auto* instant = ctx->managerPart<InstantUpgrade>()) {
        auto* oil = dynamic_cast<OilMachine*>(f.states->oilPress.get());
        auto* popcorn = dynamic_cast<GrainPopcornMachine*>(f.states->popcornMaker.get());
        for (ParticleEffect* ps : {oil ? oil->preparingPS.get() : nullptr, popcorn ? popcorn->preparePS.get() : nullptr})
          if (ps) instant->ParticleObjs.push_back(ps->gameObject());
        instant->HideOrShowMachineParticles("UI2");
      }
      // Each load of the scene starts its tutorial side afresh (a step acts once per load).
      auto* p = ctx->own<GrainParts>();
      p->manager = m;
      p->hub = f.hub;
      p->prices = f.prices;
      p->sprites = f.sprites;
      p->oilMachine = dynamic_cast<OilMachine*>(f.states->oilPress.get());
      p->coffeeMachine = dynamic_cast<GrainCoffeeMachine*>(f.states->coffeeMaker.get());
      p->popcornMachine = dynamic_cast<GrainPopcornMachine*>(f.states->popcornMaker.get());
      p->breadMaker = dynamic_cast<BreadMaker*>(f.states->breadMaker.get());
      if (m->farmCanvas) {
        m->storageErrorPopUp = fk::storageErrorPopup(m->farmCanvas.get(), "Serve some items before you harvest more.");
        p->level = std::make_shared<GrainStoragePopUp>(m);
      }
      // The tutorial's help side plays the Grain script; it is the stations', the schedule's,
      // the view switch's, the coin piles' and the farm plots' tutorial.
      auto help = std::make_shared<GrainTutorialHelp>(unlock, m);
      auto tray = [&f](const char* code) -> GameObject* {
        const Basket* b = f.hub->basket(code);
        return b ? b->tray.get() : nullptr;
      };
      help->wheatBasket = tray("WSeeds");
      help->cornBasket = tray("CoSeeds");
      help->breadMaker = f.states->breadMaker ? f.states->breadMaker->gameObject() : nullptr;
      help->oilPress = f.states->oilPress ? f.states->oilPress->gameObject() : nullptr;
      help->coffeeMaker = f.states->coffeeMaker ? f.states->coffeeMaker->gameObject() : nullptr;
      buildGrainTutorialFloor(help.get(), unlock, m, f.root);
      buildGrainTutorialFarm(help.get(), m, farm);
      p->tutorial = help;
      ctx->seams.unlock = help.get();
      ctx->seams.tutorial = help.get();
      ctx->seams.coinsHelp = help.get();
      if (farm) farm->tutorial = help;
      ctx->seams.parts = p;
    }
  }
  // The farm is built first and may not have begun yet, so it is joined directly.
  if (farm) farm->hub = std::make_shared<HarvestInto<GrainProductController>>(f.hub);
}

}  // namespace orchava::scenes
