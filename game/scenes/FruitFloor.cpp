// The Fruit shop floor (scene 3): the wall the customers stand at, the counter with its four
// table plates and three salad bowls, and the kitchen below it with the five fruit baskets and
// the raw-cake basket, the cutting board, the water-bottle tray and the dustbin. The recipe
// stations (juice machine, barbecue grills and sticks, cake oven) have their places in the
// layout table below and are built with their own parts. Everything is a widget of one canvas
// drawn through the shop view's camera, below the level's own bar. Layout values are design
// pixels (1920 x 1080) from the screen's centre, y up.
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/anim/ParticleEffect.h"
#include "engine/core/Log.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UI.h"
#include "game/customers/CustomerSpawner.h"
#include "game/customers/ShopItems.h"
#include "game/farm/PlotFarmSide.h"
#include "game/home/LaterShopUnlock.h"
#include "game/level/LevelScore.h"
#include "game/level/ShopContext.h"
#include "game/level/fruit/FruitShopGameManager.h"
#include "game/persistence/LaterShopDBMS.h"
#include "game/scenes/FloorKit.h"
#include "game/scenes/Scenes.h"
#include "game/scenes/UiKit.h"
#include "game/shell/GameEvents.h"
#include "game/stations/fruit/FruitCutter.h"
#include "game/stations/fruit/FruitItems.h"
#include "game/stations/fruit/FruitLookups.h"
#include "game/stations/fruit/FruitProductController.h"

namespace orchava::scenes {

namespace {

using namespace ov;
namespace k = kit;
namespace fk = floorkit;

// --- look and layout ------------------------------------------------------------------------------
constexpr fk::FloorLook kLook{
    .wall = Color::rgb8(232, 245, 233), .wallStripe = Color::rgb8(220, 237, 200), .skirting = Color::rgb8(124, 148, 96),
    .counter = Color::rgb8(141, 110, 99), .counterTop = Color::rgb8(215, 204, 200), .counterEdge = Color::rgb8(93, 64, 55),
    .floor = Color::rgb8(241, 236, 222), .floorTile = Color::rgb8(230, 222, 200), .barFill = Color::rgb8(124, 179, 66)};
constexpr Color kDish = Color::rgb8(255, 255, 255);
constexpr Color kBowlBack = Color::rgb8(255, 243, 224);
constexpr Color kPopup = Color::rgb8(255, 248, 225, 245);
constexpr Color kBoard = Color::rgb8(188, 143, 110);
constexpr fk::Sparks kSparks{300, 14};

constexpr float kCounterY = 10, kCounterH = 170;
constexpr float kPlaceSize = 140, kItemSize = 104;
constexpr float kPlateX[4] = {-840, -690, -540, -390};
constexpr fk::PlaceRow kTablePlaces{"TablePlaces", "TablePlace", {1920, kCounterH}, 8, kPlaceSize, kPlateX};
constexpr float kBowlX[3] = {-170, -20, 130};
constexpr fk::PlaceRow kBowlPlaces{"SaladBowlPlaces", "BowlPlace", {1920, kCounterH}, 8, kPlaceSize, kBowlX};
constexpr float kPopupY = -120;  // the bowls' choice popups, between the counter and the kitchen

// Fruit baskets in opening order ("Baskets" row: Apple, then Mango, Grape, the raw cake, Banana
// and Berrys), in two rows of three.
constexpr fk::BasketPlace kBasketLooks[6] = {
    {"Apple", {-850, -190}, Color::rgb8(229, 57, 53)},   {"Mango", {-715, -190}, Color::rgb8(255, 179, 0)},
    {"Grape", {-580, -190}, Color::rgb8(142, 36, 170)},  {"RCake", {-850, -395}, Color::rgb8(244, 143, 177)},
    {"Banana", {-715, -395}, Color::rgb8(253, 216, 53)}, {"Berrys", {-580, -395}, Color::rgb8(57, 73, 171)},
};
constexpr fk::BasketShelf kBaskets{.size = {430, 430}, .pos = {-715, -292}, .basketSize = 124,
                                   .badge = {.size = {56, 40}, .pos = {-44, 50}, .textSize = {56, 40}, .textInBadge = false},
                                   .sparks = kSparks, .blastCount = 16};
constexpr int kBasketCapacity = 10;

// The kitchen's stations along one line; the recipe stations' places are kept for them.
constexpr fk::StationRow kStations{.y = -210, .standHeight = 420, .standDrop = -82, .machineSize = 150,
                                   .slotsY = -408, .slotSize = 80, .slotStep = 90};
struct StationPlace {
  const char* name;
  float x, width;
};
constexpr StationPlace kCuttingBoard{"CuttingBoardStation", -370, 200};
constexpr StationPlace kWaterBottles{"WaterBottleStation", -150, 200};
// Built with the recipe stations: the juice machine with its three glass places, the barbecue
// grills with the sticks and plates, the cake oven with its plates.
[[maybe_unused]] constexpr StationPlace kRecipePlaces[3] = {
    {"JuiceMachineStation", 90, 240}, {"BBQStation", 370, 280}, {"CakeOvenStation", 650, 240}};
constexpr Vec2 kDustbinPos{868, -400};
constexpr int kCutterSteps = 3;
constexpr int kBottles = 2;
constexpr int kFlyImages = 6;

// The fruit a bowl's popup offers, and from which main level (the cutter's and the bowl's own
// gates: a choice the level cannot make is not shown).
struct BowlChoice {
  const char* code;
  int fromMainLevel;
};
constexpr BowlChoice kBowlChoices[3] = {{"Apple", 2}, {"Mango", 7}, {"Grape", 10}};
constexpr float kChoiceStep = 85;

// --- the parts of the floor -----------------------------------------------------------------------

struct Floor {
  GameObject* root = nullptr;
  Canvas* canvas = nullptr;
  GameObject* kitchen = nullptr;
  FruitProductController* hub = nullptr;
  FruitSpriteController* sprites = nullptr;
  FruitPriceController* prices = nullptr;
  FruitCutter* cutter = nullptr;
  LaterShopUnlock* unlock = nullptr;
  FruitDustbin* dustbin = nullptr;
  std::vector<SaladBowl*> bowls;
  std::vector<GameObject*> popupButtons[3];
  GameObject* cutterStand = nullptr;
  std::vector<GameObject*> flyImages;

  SpriteRef sprite(const std::string& name) const { return packageSprite(FruitSpriteController::kPackage, name); }
  void group(const std::string& name, GameObject* go) const {
    if (unlock) unlock->objects[name].push_back(go);
  }
};

// The floor's join to the Fruit level manager, which keeps the dustbin as its fruitDustbin.
class FruitFloorJoin : public fk::FloorJoin {
 public:
  void start() override {
    ShopContext* ctx = ShopContext::of(this);
    auto* m = ctx ? dynamic_cast<FruitShopGameManager*>(ctx->manager.get()) : nullptr;
    if (!m) return;
    join(*m);
    m->fruitDustbin = dustbin.get();
  }
};

// After the shop file's opening load has told the schedule what is open: the free table plates,
// the cutting board's look and the fruit the bowls' popups offer at this main level.
class FruitFloorOpenings : public Component {
 public:
  Ref<FruitProductController> hub;
  Ref<FruitCutter> cutter;
  Ref<LaterShopUnlock> unlock;
  Ref<LaterShopDBMS> database;
  Ref<GameObject> cutterStand;
  std::vector<Ref<GameObject>> choices[3];
  FruitFloorOpenings() { executionOrder = 100; }
  void start() override {
    LaterShopUnlock* u = unlock.get();
    auto state = [u](const char* key) -> const int* {
      if (!u) return nullptr;
      auto it = u->states.find(key);
      return it == u->states.end() ? nullptr : &it->second;
    };
    if (FruitProductController* h = hub.get()) h->unlockFirst(state("freePlates") ? *state("freePlates") : 0);
    if (const int* board = state("CuttingPlate")) {
      if (GameObject* s = cutterStand.get()) s->setActive(true);
      FruitCutter* c = cutter.get();
      FruitSpriteController* pics = hub ? hub->fruitSprtCtrl.get() : nullptr;
      if (c && pics && !pics->cuttingPlateSprite.empty()) {
        std::size_t i = std::min(std::size_t(std::max(*board, 0)), pics->cuttingPlateSprite.size() - 1);
        if (auto* img = c->getComponent<Image>()) img->sprite = pics->cuttingPlateSprite[i];
      }
    }
    // Each popup shows the fruit the level can take, side by side from its centre.
    int mainLevel = database ? database->mainLevel : 0;
    int offered = 0;
    for (const BowlChoice& c : kBowlChoices) offered += mainLevel >= c.fromMainLevel ? 1 : 0;
    for (int i = 0; i < 3; ++i)
      for (auto& b : choices[i]) {
        if (!b) continue;
        b->setActive(i < offered);
        b->localPosition.x = kChoiceStep * (float(i) - float(offered - 1) / 2);
      }
  }
};

// What the Fruit stations ask of the level and the shop.
class FruitStationHost final : public StationHost {
 public:
  explicit FruitStationHost(FruitPriceController* prices) : prices_(prices) {}
  void decreaseScore(int amount) override {
    if (LevelScore* s = LevelScore::forShop(kFruitShop)) s->decreaseScore(amount);
  }
  int returnPrice(const std::string& code) override { return prices_ ? prices_->getPrice(code, code) : 0; }
  // Fruit pictures take their states from the picture lookup, not from here.
  int itemStatus(const std::string&) override { return 0; }
  void playToast(const std::string& msg) override {
    if (alive(GameEvents::instance)) GameEvents::instance->playToast(msg);
  }
  void hideStationHelps() override {}

 private:
  Ref<FruitPriceController> prices_;
};

// What the shop file's opening load hands the stations: the prices (the Fruit table takes no
// state).
class FruitFileStations final : public LaterShopStations {
 public:
  explicit FruitFileStations(FruitPriceController* prices) : prices_(prices) {}
  // The farm's plot manager reads its own plots.
  void initializePlots(const std::vector<PlotRow>&) override {}
  // The Fruit baskets' capacities are the floor's.
  void initializeProductValues(const std::vector<std::string>&, const std::vector<int>&) override {}
  void setPrice(const std::string& code, int price, int /*state*/) override {
    if (prices_) prices_->setPrice(code, price);
  }

 private:
  Ref<FruitPriceController> prices_;
};

// A station object whose own picture is the item, starting empty and taking no taps.
template <class T>
T* servable(Floor& f, GameObject* go) {
  auto* s = go->addComponent<T>();
  s->spriteImage = go->getComponent<Image>();
  s->plate = s->spriteImage;
  s->fruitPrdCtrl = f.hub;
  go->addComponent<CanvasGroup>();
  s->setTakesTaps(false);
  return s;
}

void buildLookups(Floor& f) {
  f.prices = GameObject::create("FruitPriceController", f.root)->addComponent<FruitPriceController>();
  f.sprites = GameObject::create("FruitSpriteController", f.root)->addComponent<FruitSpriteController>();
  f.sprites->loadPackagePictures();
}

void buildWall(Floor& f) {
  GameObject* wall = fk::wall(f.canvas->gameObject(), kLook);
  k::picture("HangingPlant", wall, "🪴", 110, {-680, -130});
  k::picture("FruitCrate", wall, "🍉", 100, {-540, -130});
}

// The counter: four table plates and three salad bowls, each under its lock until opened.
void buildCounter(Floor& f, GameObject* popups) {
  GameObject* c = f.canvas->gameObject();
  fk::counter(c, kLook, kCounterY, kCounterH);
  std::vector<GameObject*> places = fk::placeRow(c, kTablePlaces);
  FruitProductController* hub = f.hub;
  for (int i = 0; i < 4; ++i) {
    std::string n = std::to_string(i + 1);
    GameObject* place = places[std::size_t(i)];
    fk::picture("Dish", place, {kPlaceSize, kPlaceSize}, {0, 0}, Sprites::circle(140))->color = kDish;
    Image* item = fk::picture("Plate" + n, place, {kItemSize, kItemSize}, {0, 4}, f.sprites->emptySprite, true);
    auto* d = servable<FruitItemDrag>(f, item->gameObject());
    d->productPlaceId = i;
    hub->totalPlates.push_back(item->gameObject());
    hub->noOfFreePlacePosition.push_back(true);
    GameObject* l = fk::lock("PlaceLock" + n, place, {70, 70});
    hub->plateLocks.push_back(l);
    f.group("totalNoOfPlaces", l);
  }

  std::vector<GameObject*> bowlPlaces = fk::placeRow(c, kBowlPlaces);
  for (int i = 0; i < 3; ++i) {
    std::string n = std::to_string(i + 1);
    GameObject* place = bowlPlaces[std::size_t(i)];
    k::panel("Back", place, {kPlaceSize, kPlaceSize}, {0, 0}, kBowlBack, 30)->raycastTarget = false;
    Image* img = fk::picture("SaladBowl" + n, place, {kItemSize, kItemSize}, {0, 4}, f.sprite("Bowl"), true);
    auto* b = servable<SaladBowl>(f, img->gameObject());
    b->bowl = img;
    b->fCutter = f.cutter;
    b->setTakesTaps(true);
    fk::burst("BowlParticles", img->gameObject(), {0, 0}, Color::rgb8(124, 179, 66), 14, kSparks)
        ->gameObject()
        ->setAsFirstSibling();
    // The choice popup: a button per fruit the bowl can take.
    GameObject* pop = k::panel("BowlPopUp" + n, popups, {270, 96}, {kBowlX[i], kPopupY}, kPopup, 30)->gameObject();
    Ref<SaladBowl> ref = b;
    for (int j = 0; j < 3; ++j) {
      std::string code = kBowlChoices[j].code;
      Image* button = fk::picture(code + "Choice", pop, {72, 72}, {kChoiceStep * float(j - 1), 0}, f.sprite(code), true);
      button->gameObject()->addComponent<Button>()->onClick.addListener([ref, code] {
        if (ref) ref->cutFruits(code);
      });
      f.popupButtons[j].push_back(button->gameObject());
    }
    pop->setActive(false);
    b->fruitSelectPopup = pop;
    img->gameObject()->setActive(false);
    f.group("saladBowlsList", img->gameObject());
    f.group("bowlLocks", fk::lock("BowlLock" + n, place, {70, 70}));
    f.bowls.push_back(b);
  }
}

// The baskets: a tap puts one fruit (or a raw cake) on the first free plate. The schedule shows
// them in opening order.
void buildBaskets(Floor& f) {
  GameObject* group = fk::basketGroup(f.kitchen, kBaskets, kLook);
  FruitProductController* hub = f.hub;
  Ref<FruitProductController> h = hub;
  for (const fk::BasketPlace& look : kBasketLooks) {
    std::string code = look.code;
    auto tap = [h, code] {
      if (h) h->createProduct(code);
    };
    GameObject* tray = nullptr;
    if (Basket* b = hub->basket(code)) {
      tray = fk::basket(group, *b, look, kBaskets, f.sprite(code), tap, kLook);
      b->capacity = kBasketCapacity;
      for (int n = 0; n < 5; ++n) b->sprites.push_back(f.sprite(code + "Basket" + std::to_string(n)));
      hub->redraw(*b);
    } else {
      // The raw cake: a basket without a count.
      Basket cake;
      tray = fk::basket(group, cake, look, kBaskets, f.sprite(code), tap, kLook);
      if (GameObject* badge = tray->find("CountBadge")) badge->setActive(false);
      if (Text* t = cake.countText.get()) t->gameObject()->setActive(false);
      tray->getComponent<Image>()->sprite = f.sprite("RCakeBasket");
      hub->cakeBasket = tray;
    }
    // Named by its code: the object it flies from to a station carries the code as its name.
    tray->name = code;
    tray->tag = code;
    tray->setActive(false);
    f.group("totalNoOfBaskets", tray);
  }
}

// The cutting board: the knife stand is the cutter; the board shows the fruit being cut and the
// piece, which leaves from there.
void buildCutter(Floor& f) {
  GameObject* s = fk::stand(f.kitchen, kCuttingBoard.name, kCuttingBoard.x, kCuttingBoard.width, kStations, kLook);
  Image* body = fk::picture("FruitCutter", s, {kStations.machineSize, kStations.machineSize}, {0, 0},
                            f.sprites->cuttingPlateSprite.empty() ? nullptr : f.sprites->cuttingPlateSprite[0], true);
  auto* c = body->gameObject()->addComponent<FruitCutter>();
  c->fruitPrdCtrl = f.hub;
  c->cutterCount = kCutterSteps;
  k::panel("Board", s, {150, 100}, {0, kStations.slotsY - kStations.y + 20}, kBoard, 24)->raycastTarget = false;
  Image* piece = fk::picture("CuttingPlate", s, {90, 90}, {0, kStations.slotsY - kStations.y + 20}, f.sprites->emptySprite, true);
  auto* d = servable<FruitItemDrag>(f, piece->gameObject());
  d->productPlaceId = -1;
  c->cuttingSprite = piece;
  c->cuttingSplash = fk::burst("CuttingSplash", piece->gameObject(), {0, 0}, Color::rgb8(255, 241, 118), 12, kSparks);
  s->setActive(false);
  f.cutter = c;
  f.cutterStand = s;
  f.hub->frtCutter = c;
}

// The water-bottle tray: bottles that never run out.
void buildBottles(Floor& f) {
  GameObject* s = fk::stand(f.kitchen, kWaterBottles.name, kWaterBottles.x, kWaterBottles.width, kStations, kLook);
  fk::picture("WaterBottleTray", s, {kStations.machineSize, kStations.machineSize}, {0, 0}, f.sprite("WaterBottle"));
  for (int i = 0; i < kBottles; ++i) {
    Image* img = fk::picture("WBottle" + std::to_string(i + 1), s, {kStations.slotSize, kStations.slotSize},
                             fk::slotPos(kStations, i, kStations.slotStep) + Vec2{kStations.slotStep / 2, 20},
                             f.sprites->wBottleSprite, true);
    auto* b = servable<FruitBottle>(f, img->gameObject());
    b->wBottle = f.sprites->wBottleSprite;
    b->setTakesTaps(true);
    img->gameObject()->tag = "WBottle";
    img->gameObject()->name = "WBottle";
  }
  s->setActive(false);
  f.group("wBottleBasket", s);
}

void buildDustbin(Floor& f) {
  GameObject* go = fk::dustbin(f.kitchen, "Dustbin", kDustbinPos, f.sprite("DustbinClose"), &kLook);
  auto* d = go->addComponent<FruitDustbin>();
  d->prdCtrl = f.hub;
  d->dustbinOpenSprite = f.sprite("DustbinOpen");
  d->dustbinCloseSprite = f.sprite("DustbinClose");
  fk::dustbinLabelRise(go, "Fruit floor");
  f.dustbin = d;
}

// What the customers ask of the floor: pictures, prices and the release of a served item.
void linkCustomers(CustomerSpawner* sp, Floor& f) {
  if (!sp) return;
  Ref<FruitSpriteController> pics = f.sprites;
  Ref<FruitPriceController> prices = f.prices;
  Ref<FruitProductController> hub = f.hub;
  sp->items.sprite = [pics](const std::string& name) {
    return pics ? pics->returnAssetSprite(name) : packageSprite(FruitSpriteController::kPackage, name);
  };
  sp->items.field = [pics](const std::string& field, int index) -> SpriteRef {
    return pics ? pics->pictureField(field, index) : nullptr;
  };
  sp->items.price = [prices](const std::string&, GameObject* item) { return prices ? prices->getPrice(item) : 0; };
  sp->items.release = [hub](GameObject* item, const std::string& code) {
    if (hub) hub->givenProductComplete(item, code);
  };
}

}  // namespace

void buildFruitFloor(const ShopLevelObjects& level, CustomerSpawner* spawner, LaterShopDBMS* database,
                     LaterShopUnlock* unlock, PlotFarmSide* farm) {
  Floor f;
  f.root = GameObject::create("FruitShopFloor");
  f.unlock = unlock;
  f.canvas = ui::createCanvas("ShopFloorCanvas", -10, RenderMode::ScreenCamera);
  f.canvas->gameObject()->setParent(f.root, false);
  buildLookups(f);
  f.hub = GameObject::create("FruitProductController", f.root)->addComponent<FruitProductController>();
  f.hub->fruitSprtCtrl = f.sprites;
  f.hub->fruitPriceCtrl = f.prices;
  f.hub->emptyPicture = f.sprites->returnSprite("emptyBasket");
  buildWall(f);
  f.kitchen = fk::tiledKitchen(f.canvas->gameObject(), kLook);
  buildCutter(f);
  GameObject* popups = k::node("BowlPopUps", f.canvas->gameObject(), {1920, 200}, {0, 0});
  buildCounter(f, popups);
  buildBaskets(f);
  buildBottles(f);
  buildDustbin(f);
  popups->setAsLastSibling();
  f.flyImages = fk::flyImages(f.canvas->gameObject(), kFlyImages);

  auto* join = GameObject::create("FruitFloorJoin", f.root)->addComponent<FruitFloorJoin>();
  join->take(f.canvas, f.dustbin->gameObject(), f.flyImages);
  auto* openings = GameObject::create("FruitFloorOpenings", f.root)->addComponent<FruitFloorOpenings>();
  openings->hub = f.hub;
  openings->cutter = f.cutter;
  openings->unlock = unlock;
  openings->database = database;
  openings->cutterStand = f.cutterStand;
  for (int i = 0; i < 3; ++i)
    for (GameObject* b : f.popupButtons[i]) openings->choices[i].push_back(b);

  if (ShopContext* ctx = level.manager ? ShopContext::of(level.manager) : nullptr)
    ctx->seams.stations = ctx->own<FruitStationHost>(f.prices);
  if (database) database->stations = std::make_shared<FruitFileStations>(f.prices);
  if (farm) farm->hub = f.hub->plotHub();
  linkCustomers(spawner, f);
}

}  // namespace orchava::scenes
