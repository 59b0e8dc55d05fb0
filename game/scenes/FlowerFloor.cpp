// The Flower shop floor (scene 4): the wall the customers stand at, the counter with its four
// table plates, four bouquet places and two vase places, and below it the four flower baskets,
// the paper bunch, the basket group, the vase group, the card tray, the bouquet maker with its
// three slots and the dustbin. Everything is a widget of one canvas drawn through the shop view's
// camera, below the level's own bar. Layout values are design pixels (1920 x 1080) from the
// screen's centre, y up.
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/anim/ParticleEffect.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/UI.h"
#include "game/customers/CustomerSpawner.h"
#include "game/customers/ShopItems.h"
#include "game/farm/PlotFarmSide.h"
#include "game/home/LaterShopUnlock.h"
#include "game/home/flower/FlowerTutorialHelp.h"
#include "game/level/LevelScore.h"
#include "game/level/ShopContext.h"
#include "game/level/flower/FlowerShopGameManager.h"
#include "game/persistence/LaterShopDBMS.h"
#include "game/scenes/FloorKit.h"
#include "game/scenes/FlowerTutorialWindow.h"
#include "game/scenes/Scenes.h"
#include "game/scenes/ShopRegistry.h"
#include "game/scenes/UiKit.h"
#include "game/shell/Services.h"
#include "game/stations/flower/BoquetMaking.h"
#include "game/stations/flower/FlowerBokeh.h"
#include "game/stations/flower/FlowerHints.h"
#include "game/stations/TapHints.h"
#include "game/scenes/FlowerFloor.h"
#include "game/stations/flower/FlowerItems.h"
#include "game/stations/flower/FlowerLookups.h"
#include "game/stations/flower/FlowerParts.h"
#include "game/stations/flower/FlowerProductController.h"

namespace orchava::scenes {

namespace {

using namespace ov;
namespace k = kit;
namespace fk = floorkit;
using fk::plain;

// --- look ---------------------------------------------------------------------------------------
const fk::FloorLook& kLook = *flowerShop().floorLook;
constexpr Color kPlaceBack = Color::rgb8(255, 236, 179);
constexpr Color kVaseBack = Color::rgb8(225, 190, 231);
constexpr Color kMaker = Color::rgb8(244, 143, 177);

// --- layout ---------------------------------------------------------------------------------------
constexpr float kCounterY = 10, kCounterH = 170;
constexpr float kPlaceY = 8, kPlaceSize = 140, kItemSize = 104;
constexpr float kPlateX[4] = {-820, -670, -520, -370};
constexpr fk::PlaceRow kTablePlaces{"TablePlaces", "TablePlace", {1920, kCounterH}, kPlaceY, kPlaceSize, kPlateX};
constexpr float kBokehX[4] = {-160, 0, 160, 320};
constexpr float kVaseX[2] = {560, 720};
constexpr float kKitchenY = -290, kBasketSize = 130;
constexpr float kCaptionY = -kBasketSize / 2 - 18;  // a station's name under its picture
constexpr float kBasketX[4] = {-820, -670, -520, -370};
constexpr float kGroupX[4] = {-160, 0, 160, 320};  // paper bunch, basket group, vase group, card tray
// The bouquet maker and its slots sit low enough that the vase places' flower pickers above it
// leave its top in view.
constexpr Vec2 kMakerPos{620, -285};
constexpr float kSlotY = -450, kSlotSize = 96, kSlotX[3] = {520, 620, 720};
constexpr Vec2 kDustbinPos{868, -430};
constexpr float kPopupY = -120;
constexpr int kFlyImages = 6;
constexpr int kBasketCapacity = 10;
// The badge's panel takes taps too; they reach the basket's button.
constexpr fk::CountBadge kBadge{.size = {62, 46}, .pos = {48, -48}, .radius = 20, .fontSize = 34, .textSize = {60, 44},
                                .catchesTaps = true};
constexpr int kMakerSlots = 3;

// The four flowers in basket order, with their blast colours.
struct FlowerLook {
  const char* code;
  Color blast;
};
constexpr FlowerLook kFlowerLooks[4] = {{"RFlower", Color::rgb8(229, 57, 53)},
                                        {"YFlower", Color::rgb8(253, 216, 53)},
                                        {"PFlower", Color::rgb8(171, 71, 188)},
                                        {"WFlower", Color::rgb8(250, 250, 250)}};

// The maker's body sways while "Start" is on.
constexpr const char* kMakerController = R"({
  "name": "BouquetMaker", "defaultState": "Idle",
  "parameters": [ {"name": "Start", "type": "bool"} ],
  "states": [
    { "name": "Idle", "loop": true, "length": 1, "tracks": [ {"path": "", "property": "rotation", "keys": [[0, 0]]} ] },
    { "name": "Working", "loop": true, "length": 0.4,
      "tracks": [ {"path": "", "property": "rotation", "keys": [[0, 0], [0.1, 2], [0.3, -2], [0.4, 0]]} ] } ],
  "transitions": [
    { "from": "Idle", "to": "Working", "conditions": [ {"param": "Start", "op": "true"} ] },
    { "from": "Working", "to": "Idle", "conditions": [ {"param": "Start", "op": "false"} ] } ]
})";

ParticleEffect* burst(const std::string& name, GameObject* parent, Color color, int count = 16) {
  return fk::burst(name, parent, {}, color, count);
}

Animator* animate(GameObject* go, const char* json) { return fk::animate(go, json, "Flower floor"); }

Button* tapArea(GameObject* go, std::function<void()> fn) {
  auto* b = go->addComponent<Button>();
  b->onClick.addListener(std::move(fn));
  return b;
}

// A station whose own picture is the item: hidden and taking no taps until it holds one.
template <class T>
T* station(GameObject* go) {
  auto* s = go->addComponent<T>();
  s->spriteImage = go->getComponent<Image>();
  s->plate = s->spriteImage;
  auto* group = go->addComponent<CanvasGroup>();
  group->alpha = 0;
  s->setTakesTaps(false);
  return s;
}

GameObject* lock(const std::string& name, GameObject* parent) { return fk::lock(name, parent, {70, 70}); }

// --- the parts of the floor -----------------------------------------------------------------------

struct Floor {
  GameObject* root = nullptr;
  Canvas* canvas = nullptr;
  GameObject* kitchen = nullptr;
  FlowerShopGameManager* manager = nullptr;
  FlowerProductController* hub = nullptr;
  FlowerSpriteController* sprites = nullptr;
  FlowerPriceController* prices = nullptr;
  FlowerUnlock* unlock = nullptr;
  BoquetMaking* maker = nullptr;
  FlowerDustbin* dustbin = nullptr;
  std::vector<GameObject*> flyImages;

  SpriteRef sprite(const std::string& name) const { return packageSprite("flowershop", name); }
  void group(const std::string& name, GameObject* go) const {
    if (unlock) unlock->objects[name].push_back(go);
  }
};

// The floor's join to the Flower level manager, which keeps the dustbin as its flowerDustbin.
class FlowerFloorJoin : public fk::FloorJoin {
 public:
  Ref<FlowerShopGameManager> manager;
  void start() override {
    FlowerShopGameManager* m = manager.get();
    if (!m) return;
    join(*m);
    m->flowerDustbin = dustbin.get();
  }
};

// Frees the plates and places the unlock schedule opened, after the shop file's opening load
// has told it what is open.
class FlowerFloorOpenings : public Component {
 public:
  Ref<FlowerProductController> hub;
  Ref<FlowerUnlock> unlock;
  FlowerFloorOpenings() { executionOrder = 100; }
  void start() override {
    FlowerProductController* h = hub.get();
    if (!h) return;
    auto stateOf = [this](const char* key) {
      FlowerUnlock* u = unlock.get();
      if (!u) return 0;
      auto it = u->states.find(key);
      return it == u->states.end() ? 0 : it->second;
    };
    h->unlockFirst(h->noOfFreePlacePosition, h->plateLocks, stateOf("freePlates"));
    h->unlockFirst(h->noOfFreeBokehPlaces, h->bokehLocks, stateOf("BokehPlace"));
    h->unlockFirst(h->noOfFreeFlowerVaseBokehPlaces, h->vaseLocks, stateOf("FlowerVaseBokehPlace"));
  }
};

// The steps an instant upgrade applies at once, read back from what it has just stored: the table
// plates, the bouquet places and the bouquet maker's level (the rest shows from the next level).
class FlowerLiveUpgrades final : public LiveUpgrades {
 public:
  FlowerLiveUpgrades(LevelManagerCore* manager, FlowerFloorOpenings* openings, BoquetMaking* maker)
      : manager_(manager), openings_(openings), maker_(maker) {}
  void applyLive(const std::string& code) override {
    FlowerFloorOpenings* o = openings_.get();
    FlowerUnlock* u = o ? o->unlock.get() : nullptr;
    FlowerProductController* h = o ? o->hub.get() : nullptr;
    int a = fk::liveValue(manager_.get(), code);
    if (a < 1) return;
    if (code == "ABQMachine") {
      if (BoquetMaking* m = maker_.get()) m->upgradeTo(a);
    } else if (code == "TPlacing" && u && h) {
      u->assaignTableValues(code, a);
      if (fk::unlockPlace(h->plateLocks, a, "Flower table plate")) fk::freePlace(h->noOfFreePlacePosition, a, "Flower table plate");
    } else if (code == "BokehPlace" && u && h) {
      u->assaignTableValues(code, a);
      if (fk::unlockPlace(h->bokehLocks, a, "bouquet place")) fk::freePlace(h->noOfFreeBokehPlaces, a, "bouquet place");
    }
  }

 private:
  Ref<LevelManagerCore> manager_;
  Ref<FlowerFloorOpenings> openings_;
  Ref<BoquetMaking> maker_;
};

// What the shop file's opening load hands the stations: the prices with their states.
class FlowerFileStations final : public LaterShopStations {
 public:
  explicit FlowerFileStations(FlowerPriceController* prices) : prices_(prices) {}
  // The farm's plot manager reads its own plots.
  void initializePlots(const std::vector<PlotRow>&) override {}
  // The Flower baskets' capacities are the floor's.
  void initializeProductValues(const std::vector<std::string>&, const std::vector<int>&) override {}
  void setPrice(const std::string& code, int price, int state) override {
    if (prices_) prices_->setPrice(code, price, state);
  }

 private:
  Ref<FlowerPriceController> prices_;
};

void buildLookups(Floor& f) {
  f.prices = GameObject::create("FlowerPriceController", f.root)->addComponent<FlowerPriceController>();
  f.sprites = GameObject::create("FlowerSpriteController", f.root)->addComponent<FlowerSpriteController>();
  f.sprites->emptySprite = f.sprite("EmptyProduct");
  f.sprites->emptyBasket = f.sprite("emptyBasket");
  f.sprites->rywBokeh = f.sprite("BO");
}

void buildWall(Floor& f) {
  GameObject* c = f.canvas->gameObject();
  plain("FloorBack", c, {1920, 1080}, {0, 0}, kLook.floor);
  GameObject* wall = fk::wall(c, kLook);
  k::picture("HangingPlant", wall, "🪴", 110, {-680, -130});
  k::picture("HangingPlant", wall, "🌷", 110, {680, -130});
}

// One flower popup per bouquet or vase place: its close first (a running lesson makes it
// untappable, so the choice is made), then a button per flower.
GameObject* flowerPopup(Floor& f, GameObject* parent, const std::string& name, float x, BouquetPlace* place) {
  GameObject* pop = k::panel(name, parent, {330, 96}, {x, kPopupY}, kLook.popup, 30)->gameObject();
  Ref<GameObject> popRef = pop;
  Image* close = k::panel("CloseButton", pop, {44, 44}, {192, 0}, Color::rgb8(229, 57, 53), 22);
  k::picture("Cross", close->gameObject(), "\xE2\x9C\x96", 26, {})->raycastTarget = false;  // ✖
  tapArea(close->gameObject(), [popRef] { ov::setShown(popRef, false); });
  Ref<BouquetPlace> ref = place;
  for (int i = 0; i < 4; ++i) {
    std::string code = kFlowerLooks[i].code;
    Image* b = fk::picture(code + "Button", pop, {72, 72}, {-120.f + 80 * i, 0}, f.sprite(code), true);
    tapArea(b->gameObject(), [ref, code] {
      if (ref) ref->makeBokeh(code);
    });
  }
  pop->setActive(false);
  return pop;
}

template <class Place>
Place* bouquetPlace(Floor& f, GameObject* parent, const std::string& name, const std::string& lockName, float x,
                    Color back, ov::GameObject* popups) {
  GameObject* holder = k::node(name + "Holder", parent, {kPlaceSize, kPlaceSize}, {x, 0});
  k::panel("Back", holder, {kPlaceSize, kPlaceSize}, {0, 0}, back, 30)->raycastTarget = false;
  Image* img = fk::picture(name, holder, {kItemSize, kItemSize}, {0, 6}, f.sprites->emptySprite, true);
  auto* p = station<Place>(img->gameObject());
  p->bokehSprite = img;
  p->magicParticles = burst("MagicParticles", img->gameObject(), Color::rgb8(255, 214, 0));
  Ref<ParticleEffect>* blasts[4] = {&p->RBlast, &p->YBlast, &p->PBlast, &p->WBlast};
  for (int i = 0; i < 4; ++i) {
    *blasts[i] = burst(std::string(kFlowerLooks[i].code) + "Blast", img->gameObject(), kFlowerLooks[i].blast, 10);
    // The flowers it holds, small along its foot.
    GameObject* mark = fk::picture(std::string(kFlowerLooks[i].code) + "Mark", img->gameObject(), {30, 30},
                                 {-45.f + 30 * i, -52}, f.sprite(kFlowerLooks[i].code))->gameObject();
    mark->setActive(false);
    p->flowerMarks[std::size_t(i)] = mark;
  }
  p->flowerPopUp = flowerPopup(f, popups, name + "PopUp", x, p);
  p->lockObject = nullptr;
  GameObject* l = lock(lockName, holder);
  (void)l;
  return p;
}

// The counter: table plates, bouquet places and vase places, each under a lock until opened.
void buildCounter(Floor& f) {
  GameObject* c = f.canvas->gameObject();
  fk::counter(c, kLook, kCounterY, kCounterH);
  std::vector<GameObject*> plates = fk::placeRow(c, kTablePlaces);
  GameObject* places = plates.front()->parent();
  FlowerProductController* hub = f.hub;
  for (int i = 0; i < 4; ++i) {
    std::string n = std::to_string(i + 1);
    GameObject* holder = plates[std::size_t(i)];
    auto* dish = fk::picture("Dish", holder, {kPlaceSize, kPlaceSize}, {0, 0}, Sprites::circle(140));
    dish->color = kLook.dish;
    Image* item = fk::picture("Plate" + n, holder, {kItemSize, kItemSize}, {0, 4}, f.sprites->emptySprite, true);
    auto* d = station<FlowerItemDrag>(item->gameObject());
    d->productPlaceId = i;
    GameObject* fx = burst("MagicParticles", item->gameObject(), Color::rgb8(255, 214, 0))->gameObject();
    fx->setAsFirstSibling();
    hub->totalPlates.push_back(item->gameObject());
    hub->noOfFreePlacePosition.push_back(true);
    hub->plateLocks.push_back(lock("PlaceLock" + n, holder));
  }

  GameObject* popups = k::node("FlowerPopUps", c, {1920, 200}, {0, 0});
  for (int i = 0; i < 4; ++i) {
    std::string n = std::to_string(i + 1);
    auto* p = bouquetPlace<FlowerBokeh>(f, places, "BokehPlace" + n, "BokehPlaceLock" + n, kBokehX[i], kPlaceBack, popups);
    p->productPlaceId = i;
    hub->totalBokehs.push_back(p->gameObject());
    hub->noOfFreeBokehPlaces.push_back(true);
    hub->bokehLocks.push_back(p->gameObject()->parent()->find("BokehPlaceLock" + n));
  }
  for (int i = 0; i < 2; ++i) {
    std::string n = std::to_string(i + 1);
    auto* p = bouquetPlace<FlowerVaseBokeh>(f, places, "FlowerVaseBokehPlace" + n, "FlowerVaseBokehPlaceLock" + n,
                                            kVaseX[i], kVaseBack, popups);
    p->productPlaceId = i;
    hub->totalFlowerVaseBokehs.push_back(p->gameObject());
    hub->noOfFreeFlowerVaseBokehPlaces.push_back(true);
    hub->vaseLocks.push_back(p->gameObject()->parent()->find("FlowerVaseBokehPlaceLock" + n));
  }
  popups->setAsLastSibling();
}

// The flower baskets: a tap puts one flower on the first free plate. Locked baskets stay hidden.
void buildBaskets(Floor& f) {
  FlowerProductController* hub = f.hub;
  k::panel("BasketShelf", f.kitchen, {640, 200}, {-595, kKitchenY}, kLook.stand, 30)->raycastTarget = false;
  for (int i = 0; i < 4; ++i) {
    const FlowerLook& look = kFlowerLooks[i];
    Basket* b = hub->basket(look.code);
    std::string code = look.code;
    Image* img = fk::picture(code + "Basket", f.kitchen, {kBasketSize, kBasketSize}, {kBasketX[i], kKitchenY},
                           f.sprite(code), true);
    GameObject* tray = img->gameObject();
    // One, two, three and four-or-more flowers: the basket's picture grows.
    for (int n = 1; n <= 4; ++n) b->sprites.push_back(f.sprite(code));
    b->countText = fk::countBadge(tray, kBadge, kLook, code + "Count", std::to_string(b->count));
    GameObject* badge = b->countText->gameObject()->parent();
    b->tray = tray;
    b->capacity = kBasketCapacity;
    b->blast = burst(code + "Leaf", tray, look.blast);
    Ref<FlowerProductController> h = hub;
    auto* button = tapArea(tray, [h, code] {
      if (h) h->createProduct(code);
    });
    button->interactable = false;
    // The schedule shows baskets 0..n and makes them tappable.
    badge->setAsFirstSibling();
    tray->setActive(false);
    f.group("totalNoOfBaskets", tray);
  }
}

// The idle tap hints of the bouquet places, the paper bunch, the basket bouquet, the card tray and
// the bouquet maker's slots.
void buildMadeItemHints(Floor& f, TapHints* hints) {
  if (!hints) return;
  for (std::size_t i = 0; i < f.hub->totalBokehs.size(); ++i)
    fk::tapHint(*hints, f.hub->totalBokehs[i].get(), "BokehPlace" + std::to_string(i + 1) + "IdleTapHint");
  GameObject* papers = f.kitchen->find("BokehPapers");
  fk::tapHint(*hints, papers, "BokehPaperBunchIdleTapHint");
  fk::tapHint(*hints, f.kitchen->find("BasketBokehGroup"), "BasketBokehIdleTapHint");
  fk::tapHint(*hints, f.kitchen->find("GiftCardTray"), "GiftTrayIdleTapHint");
  if (f.maker)
    for (std::size_t i = 0; i < f.maker->slots.size(); ++i)
      fk::tapHint(*hints, f.maker->slots[i].get(), "ABq" + std::to_string(i + 1) + "IdleTapHint");
  hints->madeItems = std::make_shared<FlowerMadeItemHints>(f.hub, f.maker, papers);
}

// The paper bunch, the basket group, the vase group and the card tray.
void buildGroups(Floor& f) {
  FlowerProductController* hub = f.hub;
  Ref<FlowerProductController> h = hub;
  struct Group {
    const char* name;
    const char* glyph;
    const char* unlockGroup;
    const char* caption;  // the term naming it
    std::function<void()> tap;
  };
  const Group groups[3] = {
      {"BokehPapers", "💐", "bokehPapers", "Paper Bouquet", [h] { if (h) h->createBokeh("Bokeh"); }},
      {"BasketBokehGroup", "🧺", "basketBokehGrop", "Basket Bouquet", [h] { if (h) h->createBokeh("Basket"); }},
      {"FlowerVaseBokehGroup", "🏺", "flowerVaseBokehGrop", "Flower Vase",
       [h] { if (h) h->creatFlowerVaseBokeh("FlowerVase"); }},
  };
  GameObject* made[3] = {};
  for (int i = 0; i < 3; ++i) {
    Image* img = fk::picture(groups[i].name, f.kitchen, {kBasketSize, kBasketSize}, {kGroupX[i], kKitchenY},
                           Sprites::emoji(groups[i].glyph), true);
    tapArea(img->gameObject(), groups[i].tap);
    // Its name under it, shown and hidden with it.
    k::caption("Caption", img->gameObject(), groups[i].caption, {0, kCaptionY}, 170, 24);
    img->gameObject()->setActive(false);
    f.group(groups[i].unlockGroup, img->gameObject());
    made[i] = img->gameObject();
  }
  hub->bokehPapers = made[0];
  hub->basketBokehGrop = made[1];
  hub->flowerVaseBokehGrop = made[2];

  // The card tray; the card on it is the station, which stays tappable after each serve. Until
  // the card is bought its grey look stands in the tray's place, and a tap on it offers the card.
  Image* lockedTray = fk::lockedLook(fk::picture("GiftCardLockedPreview", f.kitchen, {kBasketSize, kBasketSize},
                                                 {kGroupX[3], kKitchenY}, f.sprite("GCardTray0")),
                                     kLook);
  Image* tray = fk::picture("GiftCardTray", f.kitchen, {kBasketSize, kBasketSize}, {kGroupX[3], kKitchenY},
                          f.sprite("GCardTray0"));
  fk::offerTap(lockedTray->gameObject(), "GiftCard", tray->gameObject());
  Image* card = fk::picture(GiftCard::kCode, tray->gameObject(), {90, 90}, {0, 10}, f.sprite("GCard"), true);
  auto* g = card->gameObject()->addComponent<GiftCard>();
  g->spriteImage = card;
  g->plate = card;
  g->gCarObj = tray;
  g->emptyProduct = f.sprite("GCardTray0");
  card->gameObject()->addComponent<CanvasGroup>();
  k::caption("Caption", tray->gameObject(), "Greeting Card", {0, kCaptionY}, 170, 24);
  tray->gameObject()->setActive(false);
  f.group("giftCardObj", tray->gameObject());
}

// The bouquet maker: its body, moving parts and three slots under locks.
void buildMaker(Floor& f) {
  GameObject* go = GameObject::create("BoquetMaking", f.root);
  BoquetMaking* m = go->addComponent<BoquetMaking>();
  f.maker = m;
  Image* body = fk::picture("MakerBody", f.kitchen, {190, 190}, kMakerPos, Sprites::roundedPanel(190, 190, 40, kMaker));
  m->machineBody = body;
  m->machineAnimator = animate(body->gameObject(), kMakerController);
  m->machineBodySprites = {body->sprite};
  fk::picture("MakerIcon", body->gameObject(), {120, 120}, {0, 10}, f.sprite("ABq"));
  auto part = [&](const char* name, Vec2 pos, float size, const char* a, const char* b) {
    Image* img = fk::picture(name, body->gameObject(), {size, size}, pos, Sprites::emoji(a, 64));
    return std::pair<Image*, std::vector<SpriteRef>>{img, {Sprites::emoji(a, 64), Sprites::emoji(b, 64)}};
  };
  auto [r1, r1s] = part("Rotator1", {-70, 70}, 44, "⚙️", "🔩");
  auto [r2, r2s] = part("Rotator2", {70, 70}, 44, "🔩", "⚙️");
  auto [tail, tails] = part("Tail", {-70, -70}, 44, "🍃", "🌿");
  auto [thread, threads] = part("Thread", {70, -70}, 44, "🧵", "🪡");
  m->rotator1 = r1;
  m->rotator1Sprites = r1s;
  m->rotator2 = r2;
  m->rotator2Sprites = r2s;
  m->tailObj = tail;
  m->tailSprites = tails;
  m->threadObj = thread;
  m->threadSprites = threads;
  m->longThreadSprites = {Sprites::emoji("🧵", 64)};
  Image* flower = fk::picture("RotateFlower", body->gameObject(), {60, 60}, {0, 80}, f.sprite("RFlower"));
  m->flowerObj = flower;
  m->roatateFlowerSprites = {f.sprite("RFlower")};
  tail->gameObject()->setActive(false);
  flower->gameObject()->setActive(false);
  m->leafParticles = burst("LeafParticles", body->gameObject(), Color::rgb8(124, 179, 66));
  m->flowerSprites = {f.sprite("ABq")};

  for (int i = 0; i < kMakerSlots; ++i) {
    std::string n = std::to_string(i + 1);
    GameObject* holder = k::node("ABqSlot" + n, f.kitchen, {kSlotSize, kSlotSize}, {kSlotX[i], kSlotY});
    k::panel("Back", holder, {kSlotSize, kSlotSize}, {0, 0}, kLook.slotBack, 24)->raycastTarget = false;
    // The slot takes the taps; its first child shows the bouquet.
    auto* hit = k::node("ABqPlace" + n, holder, {kSlotSize, kSlotSize});
    auto* hitImg = hit->addComponent<Image>();
    hitImg->sprite = Sprites::white();
    hitImg->color = Color(255, 255, 255, 0);
    fk::picture("Bouquet", hit, {84, 84}, {0, 0}, nullptr);
    Image* item = hit->child(0)->getComponent<Image>();
    auto* a = hit->addComponent<ABokeh>();
    a->spriteImage = item;
    a->plate = item;
    a->productPlaceId = i;
    hit->addComponent<CanvasGroup>();
    a->setTakesTaps(false);
    hit->setActive(false);
    m->slots.push_back(hit);
    // Slot 0 starts open; the level opens the others.
    m->freeSlots.push_back(i != 0);
    GameObject* l = lock("ABqLock" + n, holder);
    l->setActive(i != 0);
    m->lockObjs.push_back(l);
  }
}

void buildDustbin(Floor& f) {
  GameObject* go = fk::dustbin(f.kitchen, "Dustbin", kDustbinPos, f.sprite("DustbinClose"), nullptr);
  auto* d = go->addComponent<FlowerDustbin>();
  d->dustbinOpenSprite = f.sprite("DustbinOpen");
  d->dustbinCloseSprite = f.sprite("DustbinClose");
  fk::dustbinAnimation(go, {.controller = "DustbinLabelRise", .state = "Dump", .bounce = false}, "Flower floor");
  f.dustbin = d;
}

// The popup of a harvest that does not fit its basket.
void buildStorageError(Floor& f) {
  if (f.manager && f.manager->farmCanvas)
    f.manager->storageErrorPopUp = fk::storageErrorPopup(f.manager->farmCanvas.get(), "Serve some flowers before you harvest more.");
}

}  // namespace

void buildFlowerFloor(const FlowerFloorParts& parts) {
  Floor f;
  f.root = GameObject::create("ShopFloor");
  f.manager = parts.manager;
  f.unlock = parts.unlock;
  f.canvas = ui::createCanvas("ShopFloorCanvas", -10, RenderMode::ScreenCamera);
  f.canvas->gameObject()->setParent(f.root, false);
  buildLookups(f);
  f.hub = GameObject::create("FlowerProductController", f.root)->addComponent<FlowerProductController>();
  buildWall(f);
  buildCounter(f);
  f.kitchen = k::node("Kitchen", f.canvas->gameObject(), {1920, 1080}, {0, 0});
  buildBaskets(f);
  buildGroups(f);
  buildMaker(f);
  buildDustbin(f);
  f.flyImages = fk::flyImages(f.canvas->gameObject(), kFlyImages);
  buildStorageError(f);
  f.canvas->gameObject()->find("FlowerPopUps")->setAsLastSibling();

  // The locked plates, bouquet places and the bouquet maker's slots open their item's instant offer.
  fk::offerTaps(f.hub->plateLocks, "TPlacing");
  fk::offerTaps(f.hub->bokehLocks, "BokehPlace");
  if (f.maker) fk::offerTaps(f.maker->lockObjs, "ABQMachine");
  auto* join = GameObject::create("FlowerFloorJoin", f.root)->addComponent<FlowerFloorJoin>();
  join->manager = f.manager;
  join->take(f.canvas, f.dustbin->gameObject(), f.flyImages);
  auto* openings = GameObject::create("FlowerFloorOpenings", f.root)->addComponent<FlowerFloorOpenings>();
  openings->hub = f.hub;
  openings->unlock = f.unlock;

  if (ShopContext* ctx = f.manager ? ShopContext::of(f.manager) : nullptr) {
    buildMadeItemHints(f, fk::tapHints(f.manager, f.hub));
    ctx->seams.stations = ctx->own<fk::LaterStationHost>(*ctx, f.prices);
    ctx->seams.bouquet = f.maker;
    ctx->seams.items = f.prices;
    ctx->seams.liveUpgrades = ctx->own<FlowerLiveUpgrades>(f.manager, openings, f.maker);
    auto* p = ctx->own<FlowerParts>();
    p->manager = f.manager;
    p->hub = f.hub;
    p->prices = f.prices;
    p->sprites = f.sprites;
    p->maker = f.maker;
    ctx->seams.parts = p;
    // The tutorial's help side plays the Flower script; it is the stations' helps, the schedule's,
    // the view switch's, the seated customers', the serving flight's and the farm plots' tutorial.
    auto help = std::make_shared<FlowerTutorialHelp>(f.manager);
    buildFlowerTutorialFloor(help.get(), f.manager, f.root);
    buildFlowerTutorialFarm(help.get(), f.manager, parts.farm);
    f.hub->flowerUnlock = help;
    ctx->seams.unlock = help.get();
    ctx->seams.tutorial = help.get();
    ctx->seams.seatHelp = help.get();
    ctx->seams.helpsShown = help.get();
    if (parts.farm) parts.farm->tutorial = help;
  }
  if (parts.database) parts.database->stations = std::make_shared<FlowerFileStations>(f.prices);
  if (parts.farm) parts.farm->hub = f.hub->plotHub();
}

}  // namespace orchava::scenes
