// The Animal shop floor (scene 2): the wall the customers sit at, the counter with the table
// plates, and below it the milk, egg, wool and fish baskets and the dustbin. Everything is a
// widget of one canvas drawn through the shop view's camera, below the customers and the
// level's bar. Layout values are design pixels (1920 x 1080) from the screen's centre, y up.
#include "game/scenes/AnimalFloor.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UI.h"
#include "engine/ui/Widgets.h"
#include "game/customers/CustomerSpawner.h"
#include "game/customers/ShopItems.h"
#include "game/farm/PlotFarmSide.h"
#include "game/home/LaterShopUnlock.h"
#include "game/level/LevelScore.h"
#include "game/level/ShopContext.h"
#include "game/level/animal/AnimalShopGamemanager.h"
#include "game/persistence/LaterShopDBMS.h"
#include "game/scenes/UiKit.h"
#include "game/shell/GameEvents.h"
#include "game/stations/animal/AnimalItemDrag.h"
#include "game/stations/animal/AnimalLookups.h"
#include "game/stations/animal/AnimalMachines.h"
#include "game/stations/animal/ProductController.h"

namespace orchava::scenes {

namespace {

using namespace ov;
namespace k = kit;

// --- look -----------------------------------------------------------------------------------------
constexpr Color kWall = Color::rgb8(215, 204, 200);
constexpr Color kWallStripe = Color::rgb8(205, 192, 187);
constexpr Color kSkirting = Color::rgb8(121, 85, 72);
constexpr Color kCounter = Color::rgb8(109, 76, 65);
constexpr Color kCounterTop = Color::rgb8(161, 136, 127);
constexpr Color kCounterEdge = Color::rgb8(78, 52, 46);
constexpr Color kFloor = Color::rgb8(239, 235, 233);
constexpr Color kFloorTile = Color::rgb8(225, 218, 214);
constexpr Color kStand = Color::rgb8(255, 255, 255, 150);
constexpr Color kBadge = Color::rgb8(62, 39, 35, 230);
constexpr Color kDish = Color::rgb8(250, 250, 250);
constexpr Color kLockedPreview = Color::rgb8(120, 120, 120, 70);

// --- layout ---------------------------------------------------------------------------------------
constexpr float kCounterY = 10, kCounterH = 160;
constexpr float kPlateSize = 130, kItemSize = 96;
constexpr int kTablePlates = 4;
constexpr float kTablePlateX[kTablePlates] = {-860, -720, -580, -440};
constexpr float kBasketSize = 120;
constexpr Vec2 kDustbinPos{870, -420};
constexpr int kFlyImages = 6;

// The baskets in opening order, two by two; their fill pictures are the package's sheets.
struct BasketLook {
  const char* code;
  const char* sheet;
  Vec2 pos;
};
constexpr BasketLook kBaskets[4] = {
    {"Milk", "MilkBasket", {-860, -190}},
    {"Eggs", "EggBasket", {-720, -190}},
    {"Wool", "WoolBasket", {-860, -385}},
    {"Fish", "FishBasket", {-720, -385}},
};

// The bin's lid bounce with the deduction label rising and fading.
constexpr const char* kDustbinController = R"({
  "name": "AnimalDustbin", "defaultState": "Idle",
  "states": [
    { "name": "Idle", "loop": true, "length": 1,
      "tracks": [ {"path": "DeductionLabel", "property": "active", "keys": [[0, 0]]} ] },
    { "name": "CloseDustbin", "loop": false, "length": 1.0,
      "tracks": [ {"path": "", "property": "scale", "keys": [[0, 1], [0.12, 1.15], [0.3, 0.95], [0.45, 1]]},
                  {"path": "DeductionLabel", "property": "active", "keys": [[0, 1], [0.95, 1], [1, 0]]},
                  {"path": "DeductionLabel", "property": "y", "keys": [[0, 90], [1, 150]]},
                  {"path": "DeductionLabel", "property": "alpha", "keys": [[0, 1], [0.7, 1], [1, 0]]} ] } ],
  "transitions": [ { "from": "CloseDustbin", "to": "Idle", "exitTime": 1.0 } ]
})";

// --- the roles the floor plays for its scene ------------------------------------------------------

// The score, prices and toasts the Animal stations reach.
class AnimalStationHost final : public StationHost {
 public:
  AnimalStationHost(LevelManagerCore* manager, AnimalPriceController* prices) : manager_(manager), prices_(prices) {}
  void decreaseScore(int amount) override {
    if (LevelManagerCore* m = manager_.get())
      if (auto* s = m->getComponent<LevelScore>()) s->decreaseScore(amount);
  }
  int returnPrice(const std::string& code) override { return prices_ ? prices_->getPrice(code) : 0; }
  // Animal pictures take their states from the picture lookup, not from here.
  int itemStatus(const std::string&) override { return 0; }
  void playToast(const std::string& msg) override {
    if (alive(GameEvents::instance)) GameEvents::instance->playToast(msg);
  }
  // The Animal stations have no helps that stay up on leaving the farm.
  void hideStationHelps() override {}

 private:
  Ref<LevelManagerCore> manager_;
  Ref<AnimalPriceController> prices_;
};

// What the shop file's opening load hands the floor: the basket capacities and the prices. The
// animals' rows go to the farm's side when there is one.
class AnimalFileStations final : public LaterShopStations {
 public:
  AnimalFileStations(ProductController* hub, AnimalPriceController* prices) : hub_(hub), prices_(prices) {}
  std::shared_ptr<LaterShopStations> plots = std::make_shared<NoLaterShopStationData>();

  void initializePlots(const std::vector<PlotRow>& rows) override { plots->initializePlots(rows); }
  void initializeProductValues(const std::vector<std::string>& names, const std::vector<int>& capacities) override {
    ProductController* h = hub_.get();
    if (!h) return;
    h->productName.insert(h->productName.end(), names.begin(), names.end());
    h->productCapacity.insert(h->productCapacity.end(), capacities.begin(), capacities.end());
    h->initializeProductValues();
  }
  void setPrice(const std::string& code, int price, int /*state*/) override {
    if (prices_) prices_->setPrice(code, price);
  }

 private:
  Ref<ProductController> hub_;
  Ref<AnimalPriceController> prices_;
};

// The unlock controller's first-use hints, by the hint's name.
class AnimalUnlockHints final : public AnimalHints {
 public:
  explicit AnimalUnlockHints(LaterShopUnlock* unlock) : unlock_(unlock) {}
  void SetTapHintShownStatus(const std::string& hint) override {
    LaterShopUnlock* u = unlock_.get();
    if (!u) return;
    auto it = u->objects.find(hint);
    if (it != u->objects.end() && !it->second.empty()) u->SetTapHintShownStatus(it->second.front().get());
  }

 private:
  Ref<LaterShopUnlock> unlock_;
};

// After the shop file's opening load, before the stations begin: the states the unlock rows
// set go to the hub, the picture lookup and the machines.
class AnimalFloorStates : public Component {
 public:
  Ref<LaterShopUnlock> unlock;
  Ref<ProductController> hub;
  Ref<AnimalSpriteController> sprites;
  Ref<AnimalMachineController> machines;
  AnimalFloorStates() { executionOrder = -50; }

  void start() override {
    LaterShopUnlock* u = unlock.get();
    if (!u) return;
    auto state = [u](const char* key) -> const int* {
      auto it = u->states.find(key);
      return it == u->states.end() ? nullptr : &it->second;
    };
    if (ProductController* h = hub.get(); h && state("freePlates")) {
      int n = std::clamp(*state("freePlates"), 0, int(h->noOfFreePlacePosition.size()));
      for (int i = 0; i < n; ++i) h->noOfFreePlacePosition[std::size_t(i)] = false;
      h->noOfFreePlaceUnlocked = n;
    }
    if (AnimalSpriteController* s = sprites.get()) {
      const std::pair<const char*, int AnimalSpriteController::*> kStates[] = {
          {"Glass", &AnimalSpriteController::milkGlassStatus},
          {"Cone", &AnimalSpriteController::iceCupStatus},
          {"Mango", &AnimalSpriteController::mangoBowlStatus},
          {"Strawberry", &AnimalSpriteController::strawberryBowlStatus},
          {"Blueberry", &AnimalSpriteController::bluberryBowlStatus},
          {"Vanilla", &AnimalSpriteController::vanillaBowlStatus},
          {"Chocolate", &AnimalSpriteController::chocolateBowlStatus},
          {"Sewing", &AnimalSpriteController::sewingMachineStatus},
      };
      for (const auto& [key, field] : kStates)
        if (const int* v = state(key)) s->*field = *v;
    }
  }
};

// --- small builders -------------------------------------------------------------------------------

Image* plain(const std::string& name, GameObject* parent, Vec2 size, Vec2 pos, Color color) {
  auto* img = k::node(name, parent, size, pos)->addComponent<Image>();
  img->sprite = Sprites::white();
  img->color = color;
  img->raycastTarget = false;
  return img;
}

Image* picture(const std::string& name, GameObject* parent, Vec2 size, Vec2 pos, SpriteRef sprite,
               bool catchesTaps = false) {
  auto* img = k::node(name, parent, size, pos)->addComponent<Image>();
  img->sprite = std::move(sprite);
  img->preserveAspect = true;
  img->raycastTarget = catchesTaps;
  return img;
}

Animator* animate(GameObject* go, const char* json) {
  auto* a = go->addComponent<Animator>();
  std::string error;
  auto c = AnimatorController::parse(json, &error);
  if (!c) Debug::logError("Animal floor animation: " + error);
  a->setController(c);
  return a;
}

// --- the floor ------------------------------------------------------------------------------------

struct Floor {
  GameObject* root = nullptr;
  Canvas* canvas = nullptr;
  GameObject* kitchen = nullptr;
  AnimalShopGamemanager* manager = nullptr;
  AnimalSpriteController* sprites = nullptr;
  AnimalPriceController* prices = nullptr;
  AnimalMachineController* machines = nullptr;
  ProductController* hub = nullptr;
  LaterShopUnlock* unlock = nullptr;
  AnimalDustbin* dustbin = nullptr;

  void group(const std::string& name, GameObject* go) const {
    if (unlock) unlock->objects[name].push_back(go);
  }
  // An item object: its own picture is the item's, it takes no taps while empty.
  AnimalItemDrag* item(GameObject* go) const {
    auto* img = go->addComponent<Image>();
    img->preserveAspect = true;
    img->sprite = sprites->emptySprite;
    go->tag = ServableItem::kUntagged;
    auto* d = go->addComponent<AnimalItemDrag>();
    d->spriteImage = img;
    d->plate = img;
    d->sprites = sprites;
    d->hub = hub;
    go->addComponent<CanvasGroup>();
    d->setTakesTaps(false);
    return d;
  }
};

void buildWall(Floor& f) {
  GameObject* c = f.canvas->gameObject();
  GameObject* wall = plain("Wall", c, {1920, 480}, {0, 300}, kWall)->gameObject();
  for (int i = 0; i < 12; ++i) plain("WallStripe", wall, {80, 480}, {-880.f + 160 * i, 0}, kWallStripe);
  plain("Skirting", wall, {1920, 40}, {0, -220}, kSkirting);
  // Below the level's bar and clear of the view button on the right.
  k::picture("WallCow", wall, "🐄", 100, {-890, -80});
  k::picture("WallHen", wall, "🐔", 90, {-780, -85});
}

// The counter with the table plates; a plate still locked shows its lock.
void buildCounter(Floor& f) {
  GameObject* c = f.canvas->gameObject();
  GameObject* counter = plain("Counter", c, {1920, kCounterH}, {0, kCounterY}, kCounter)->gameObject();
  plain("CounterTop", counter, {1920, 26}, {0, kCounterH / 2 - 13}, kCounterTop);
  plain("CounterEdge", counter, {1920, 8}, {0, -kCounterH / 2 + 4}, kCounterEdge);

  GameObject* places = k::node("TablePlaces", c, {1920, kCounterH}, {0, 8});
  for (int i = 0; i < kTablePlates; ++i) {
    std::string n = std::to_string(i + 1);
    GameObject* place = k::node("TablePlace" + n, places, {kPlateSize, kPlateSize}, {kTablePlateX[i], 0});
    picture("Dish", place, {kPlateSize, kPlateSize}, {0, 0}, Sprites::circle(140, kDish));
    GameObject* plate = k::node("TablePlate" + n, place, {kItemSize, kItemSize}, {0, 4});
    f.item(plate);
    f.hub->totalPlates.push_back(plate);
    f.hub->noOfFreePlacePosition.push_back(true);
    GameObject* lock = picture("PlateLock" + n, place, {64, 64}, {0, 0}, Sprites::emoji("🔒"))->gameObject();
    f.group("totalNoOfPlaces", lock);
  }
}

void buildBaskets(Floor& f) {
  GameObject* baskets = k::node("Baskets", f.kitchen, {300, 420}, {0, 0});
  k::panel("BasketShelf", f.kitchen, {300, 420}, {-790, -287}, kStand, 30)->raycastTarget = false;
  baskets->setAsLastSibling();
  for (std::size_t i = 0; i < 4; ++i) {
    const BasketLook& look = kBaskets[i];
    Basket* b = f.hub->basket(look.code);
    std::string code = look.code;
    picture(code + "BasketPreview", baskets, {kBasketSize, kBasketSize}, look.pos, animalPicture(look.sheet + std::string("1")))
        ->color = kLockedPreview;
    auto* img = k::node(code + "Basket", baskets, {kBasketSize, kBasketSize}, look.pos)->addComponent<Image>();
    img->preserveAspect = true;
    GameObject* tray = img->gameObject();
    auto* button = tray->addComponent<Button>();
    Ref<ProductController> h = f.hub;
    button->onClick.addListener([h, code] {
      if (h) h->createProduct(code);
    });
    GameObject* badge = k::panel("CountBadge", tray, {96, 40}, {0, -64}, kBadge, 18)->gameObject();
    badge->getComponent<Image>()->raycastTarget = false;
    b->countText = k::label("Count", badge, "", 28, {44, 40}, {-22, 0}, Color::white(), true);
    Text* cap = k::label("Capacity", badge, "", 24, {52, 40}, {22, 0}, Color::rgb8(255, 224, 178), false);
    Ref<Text>* capacityFields[] = {&f.hub->milkCapacityText, &f.hub->eggCapacityText, &f.hub->woolCapacityText,
                                   &f.hub->fishCapacityText};
    *capacityFields[i] = cap;
    b->tray = tray;
    b->sprites = packageSheet("animalshop", look.sheet);
    f.hub->redraw(*b);
    tray->setActive(false);
    f.group("totalNoOfBaskets", tray);
  }
}

void buildDustbin(Floor& f) {
  Image* img = picture("AnimalDustbin", f.kitchen, {130, 130}, kDustbinPos, animalPicture("DustbinClose"), true);
  GameObject* go = img->gameObject();
  // Its first child carries the deduction label.
  Text* label = k::label("DeductionLabel", go, "", 44, {160, 60}, {0, 90}, Color::rgb8(211, 47, 47), true);
  label->gameObject()->setActive(false);
  auto* d = go->addComponent<AnimalDustbin>();
  d->prdCtrl = f.hub;
  d->dustbinOpenSprite = animalPicture("DustbinOpen");
  d->dustbinCloseSprite = animalPicture("DustbinClose");
  d->animalDustbinFx = picture("DustbinFx", go, {60, 60}, {0, 70}, Sprites::emoji("✨"))->gameObject();
  d->animalDustbinFx->setActive(false);
  animate(go, kDustbinController);
  f.dustbin = d;
}

void buildKitchen(Floor& f) {
  GameObject* c = f.canvas->gameObject();
  GameObject* kitchen = plain("Kitchen", c, {1920, 470}, {0, -305}, kFloor)->gameObject();
  for (int row = 0; row < 4; ++row)
    for (int col = 0; col < 16; ++col)
      if ((row + col) % 2 == 0)
        plain("Tile", kitchen, {120, 118}, {-900.f + 120 * col, 176.f - 118 * row}, kFloorTile);
  // The kitchen's children are placed from the screen's centre like the rest of the floor.
  f.kitchen = k::node("KitchenContent", kitchen, {1920, 1080}, {0, 305});
  buildBaskets(f);
}

// The popup of a harvest that does not fit its basket, on the farm view.
void buildStorageError(Floor& f) {
  if (!f.manager || !f.manager->farmCanvas) return;
  k::Popup p = k::popup("StorageErrorPopUp", f.manager->farmCanvas.get(), {760, 360});
  k::label("Title", p.card, "Basket is full", 60, {680, 90}, {0, 90}, k::palette::title, true);
  k::label("Body", p.card, "Serve some items before you collect more.", 40, {680, 120}, {0, -10}, k::palette::body);
  GameObject* root = p.root;
  Button* ok = k::button("OkButton", p.card, "OK", {220, 90}, {0, -120}, k::palette::ok, k::clicking([root] {
                           root->setActive(false);
                         }));
  k::setCloseButton(root, ok);
  f.manager->storageErrorPopUp = root;
}

void buildFlyImages(Floor& f) {
  GameObject* holder = k::node("FlyImages", f.canvas->gameObject(), {10, 10}, {0, 0});
  for (int i = 0; i < kFlyImages; ++i) {
    GameObject* go = k::node("FlyImage" + std::to_string(i + 1), holder, {100, 100}, {0, 0});
    auto* img = go->addComponent<Image>();
    img->preserveAspect = true;
    img->raycastTarget = false;
    auto* c = go->addComponent<Canvas>();
    c->overrideSorting = true;
    c->sortingOrder = 5;
    go->setActive(false);
    if (f.manager) f.manager->animObjs.push_back(go);
  }
}

// What the customers ask of the floor: pictures, prices and the release of a served item.
void linkCustomers(Floor& f, CustomerSpawner* sp) {
  if (!sp) return;
  Ref<AnimalSpriteController> sprites = f.sprites;
  Ref<AnimalPriceController> prices = f.prices;
  Ref<ProductController> hub = f.hub;
  sp->items.sprite = [sprites](const std::string& name) {
    return sprites ? sprites->returnProductImage(name) : animalPicture(name);
  };
  sp->items.price = [prices](const std::string& code, GameObject*) { return prices ? prices->getPrice(code) : 0; };
  sp->items.release = [hub](GameObject* item, const std::string& code) {
    if (!hub || !alive(item)) return;
    auto* d = item->getComponent<AnimalItemDrag>();
    hub->givenProductComplete(item, d ? d->productPlaceId : 0, code);
  };
}

}  // namespace

ProductController* buildAnimalFloor(const AnimalFloorParts& parts) {
  Floor f;
  f.root = GameObject::create("AnimalShopFloor");
  f.manager = parts.manager;
  f.unlock = parts.unlock;
  f.canvas = ui::createCanvas("ShopFloorCanvas", -10, RenderMode::ScreenCamera,
                              parts.shopCamera ? parts.shopCamera->getComponent<Camera>() : nullptr);
  f.canvas->gameObject()->setParent(f.root, false);

  f.sprites = GameObject::create("AnimalSpriteController", f.root)->addComponent<AnimalSpriteController>();
  f.sprites->emptySprite = animalPicture("EmptyProduct");
  f.prices = GameObject::create("AnimalPriceController", f.root)->addComponent<AnimalPriceController>();
  f.machines = GameObject::create("AnimalMachineController", f.root)->addComponent<AnimalMachineController>();
  f.hub = GameObject::create("ProductController", f.root)->addComponent<ProductController>();
  f.hub->sprtCtrl = f.sprites;
  f.hub->emptySprite = f.sprites->emptySprite;
  f.hub->machines = f.machines;
  if (f.unlock) f.hub->anmlUnlock.hints = std::make_shared<AnimalUnlockHints>(f.unlock);

  buildWall(f);
  buildCounter(f);
  buildKitchen(f);
  buildDustbin(f);
  buildFlyImages(f);
  buildStorageError(f);

  auto* states = GameObject::create("AnimalFloorStates", f.root)->addComponent<AnimalFloorStates>();
  states->unlock = f.unlock;
  states->hub = f.hub;
  states->sprites = f.sprites;
  states->machines = f.machines;

  if (f.manager) {
    f.manager->animalDustbin = f.dustbin->gameObject();
    if (ShopContext* ctx = ShopContext::of(f.manager)) ctx->seams.stations = ctx->own<AnimalStationHost>(f.manager, f.prices);
  }
  if (parts.database) parts.database->stations = std::make_shared<AnimalFileStations>(f.hub, f.prices);
  if (parts.farm) parts.farm->hub = f.hub->plotHub();
  linkCustomers(f, parts.spawner);
  return f.hub;
}

}  // namespace orchava::scenes
