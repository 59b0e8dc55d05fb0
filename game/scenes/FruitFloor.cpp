// The Fruit shop floor (scene 3): the wall the customers stand at, the counter with its four
// table plates and three salad bowls, and the kitchen below it with the five fruit baskets and
// the raw-cake basket, the cutting board, the water-bottle tray and the dustbin. The recipe
// stations (juice machine, barbecue grills and sticks, cake oven) have their places in the
// layout table below and are built with their own parts. Everything is a widget of one canvas
// drawn through the shop view's camera, below the level's own bar. Layout values are design
// pixels (1920 x 1080) from the screen's centre, y up.
#include <algorithm>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/anim/ParticleEffect.h"
#include "engine/audio/Audio.h"
#include "engine/core/Log.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UI.h"
#include "game/customers/CustomerSpawner.h"
#include "game/customers/ShopItems.h"
#include "game/farm/PlotFarmSide.h"
#include "game/home/LaterShopUnlock.h"
#include "game/home/fruit/FruitTutorialScript.h"
#include "game/level/LevelScore.h"
#include "game/level/ShopContext.h"
#include "game/level/fruit/FruitShopGameManager.h"
#include "game/persistence/LaterShopDBMS.h"
#include "game/scenes/FloorKit.h"
#include "game/scenes/PanelTutorialWindow.h"
#include "game/scenes/Scenes.h"
#include "game/scenes/ShopRegistry.h"
#include "game/scenes/UiKit.h"
#include "game/shell/Services.h"
#include "game/stations/fruit/FruitHints.h"
#include "game/stations/TapHints.h"
#include "game/stations/fruit/BBQStick.h"
#include "game/stations/fruit/CakeOven.h"
#include "game/stations/fruit/FruitCutter.h"
#include "game/stations/fruit/FruitJuiceMachine.h"
#include "game/stations/fruit/FruitParts.h"
#include "game/stations/fruit/FruitItems.h"
#include "game/stations/fruit/FruitLookups.h"
#include "game/stations/fruit/FruitProductController.h"

namespace orchava::scenes {

namespace {

using namespace ov;
namespace k = kit;
namespace fk = floorkit;

// --- look and layout ------------------------------------------------------------------------------
const fk::FloorLook& kLook = *fruitShop().floorLook;
constexpr Color kBowlBack = Color::rgb8(255, 243, 224);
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
  const char* caption;  // the term naming it under the machine
};
constexpr StationPlace kCuttingBoard{"CuttingBoardStation", -370, 200, "Cutting Board"};
constexpr StationPlace kWaterBottles{"WaterBottleStation", -150, 200, "Water Bottles"};
// Built with the recipe stations: the juice machine with its three glass places, the barbecue
// grills with the sticks and plates, the cake oven with its plates.
constexpr StationPlace kJuiceMachine{"JuiceMachineStation", 90, 240, "Juice Machine"};
constexpr StationPlace kBarbecue{"BBQStation", 370, 280, "Barbecue"};
constexpr StationPlace kCakeOven{"CakeOvenStation", 650, 240, "Cake Oven"};
constexpr Vec2 kDustbinPos{868, -400};
constexpr int kCutterSteps = 3;
constexpr int kBottles = 2;
constexpr int kFlyImages = 6;

// What a station's popup offers, and from which main level (the stations' own gates: a choice
// the level cannot make is not shown).
struct Choice {
  const char* code;
  int fromMainLevel;
};
constexpr Choice kBowlChoices[3] = {{"Apple", 2}, {"Mango", 7}, {"Grape", 10}};
constexpr Choice kStickChoices[3] = {{"Apple", 2}, {"Mango", 14}, {"Banana", 18}};
constexpr Choice kJuiceChoices[3] = {{"Mango", 0}, {"Grape", 9}, {"Berrys", 21}};
constexpr Choice kCakeChoices[4] = {{"RCake", 0}, {"GCake", 0}, {"BCake", 0}, {"GBCake", 0}};
constexpr float kChoiceStep = 85;

// The cake oven: its body (variant 0 the locked look, the n-th opening n places and plates),
// the baking cakes inside it with their bars below, the cake plates on its shelf, each under
// its lock until the oven's variant opens it.
constexpr int kOvenVariants = 4;
constexpr float kBakingX[3] = {-45, 0, 45};
constexpr float kBakingY = -18, kBakeBarY = -100;
// The cake dishes, three on the oven's shelf.
constexpr float kCakeDishSize = 66, kCakeDishStep = 72;
constexpr Vec2 kBakeBar{60, 12};
constexpr Color kBakeBarFill = Color::rgb8(244, 143, 177);

// The juice machine: its body on the stand, a container and a pouring tap over each of its
// three glass places; the variants of the schedule are the body's looks, the n-th opening n
// places.
constexpr int kJuiceVariants = 4;
constexpr float kContainerY = -112, kJuiceTapY = -146, kJuiceBarDrop = -52;
constexpr Vec2 kContainer{40, 40};
constexpr Color kJuiceBar = Color::rgb8(255, 167, 38);

// The barbecue stand: a row of grills over a row of sticks over a row of plates, three each;
// a grill's cook and burn bars sit under it.
constexpr float kBbqX[3] = {-90, 0, 90};
constexpr float kGrillY = 70, kStickY = -60, kBbqPlateY = -190, kBbqBarY = 20;
constexpr float kBbqSize = 80;
constexpr Vec2 kBbqBar{76, 14};
constexpr Color kBurnBar = Color::rgb8(229, 57, 53);

// A popup's choice buttons and the main level each is offered from.
struct ChoiceRow {
  std::vector<Ref<GameObject>> buttons;
  std::vector<int> fromMainLevel;
};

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
  std::vector<BBQStick*> sticks, grills, bqPlates;
  GameObject* waterBottles = nullptr;
  FruitJuiceMachine* juice = nullptr;
  GameObject* juiceStand = nullptr;
  std::vector<GameObject*> juiceVariants;
  CakeOven* oven = nullptr;
  std::vector<GameObject*> ovenVariants, cakePlateLocks;
  std::vector<ChoiceRow> choiceRows;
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
  std::vector<ChoiceRow> choices;
  // The barbecue's grills and plates, opened by the schedule's counts.
  std::vector<Ref<BBQStick>> grills, bqPlates;
  // The juice machine shows with the variant the schedule opened, which sets its places.
  Ref<FruitJuiceMachine> juice;
  Ref<GameObject> juiceStand;
  std::vector<Ref<GameObject>> juiceVariants;
  // The oven opens with the variant the schedule swapped in (variant 0 is its locked look); a
  // cake plate the variant does not have keeps its lock.
  Ref<CakeOven> oven;
  std::vector<Ref<GameObject>> ovenVariants, cakePlateLocks;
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
    // Each popup shows what the level can take, side by side from its centre.
    int mainLevel = database ? database->mainLevel : 0;
    for (const ChoiceRow& row : choices) {
      int offered = int(std::count_if(row.fromMainLevel.begin(), row.fromMainLevel.end(),
                                      [mainLevel](int from) { return mainLevel >= from; }));
      int shownAt = 0;
      for (std::size_t j = 0; j < row.buttons.size(); ++j) {
        GameObject* b = row.buttons[j].get();
        bool on = mainLevel >= row.fromMainLevel[j];
        if (!b) continue;
        b->setActive(on);
        if (on) b->localPosition.x = kChoiceStep * (float(shownAt++) - float(offered - 1) / 2);
      }
    }
    openFirst(grills, state("BqGrills"));
    openFirst(bqPlates, state("BqPlates"));
    if (FruitJuiceMachine* j = juice.get()) {
      auto shownAt = std::find_if(juiceVariants.begin(), juiceVariants.end(), [](const Ref<GameObject>& v) { return v && v->activeSelf(); });
      bool open = shownAt != juiceVariants.end();
      setShown(juiceStand, open);
      j->openPlaces(open ? std::min(int(shownAt - juiceVariants.begin()) + 1, FruitJuiceMachine::kPlaces) : 0);
      j->glassStatus = state("JuiceGlass") ? *state("JuiceGlass") : 0;
      j->setEmptyGlassImage();
    }
    if (CakeOven* o = oven.get()) {
      int variant = 0;
      for (std::size_t v = 1; v < ovenVariants.size(); ++v)
        if (ovenVariants[v] && ovenVariants[v]->activeSelf()) variant = int(v);
      int n = std::min(variant, CakeOven::kPlaces);
      o->openPlaces(n, n);
      o->gameObject()->setActive(n > 0);
      for (std::size_t i = 0; i < cakePlateLocks.size(); ++i) setShown(cakePlateLocks[i], int(i) >= n);
    }
  }
  // The first n of a row take items (the schedule shows them and their locks go).
  static void openFirst(const std::vector<Ref<BBQStick>>& row, const int* n) {
    for (std::size_t i = 0; i < row.size(); ++i)
      if (BBQStick* b = row[i].get()) b->isUnlocked = n && int(i) < *n;
  }
};

// The steps an instant upgrade applies at once, read back from the rows it has just written: the
// table plates, salad bowls and the barbecue's stick places, grills and plates (the rest shows
// from the next level).
class FruitLiveUpgrades final : public LiveUpgrades {
 public:
  FruitLiveUpgrades(LevelManagerCore* manager, FruitFloorOpenings* openings) : manager_(manager), openings_(openings) {}
  void applyLive(const std::string& code) override {
    FruitFloorOpenings* o = openings_.get();
    LaterShopUnlock* u = o ? o->unlock.get() : nullptr;
    int a = fk::liveValue(manager_.get(), code);
    if (!u || a < 1) return;
    if (code == "TPlacing") {
      u->states["freePlates"] = a;
      FruitProductController* h = o->hub.get();
      if (h && fk::unlockPlace(h->plateLocks, a - 1, "Fruit table plate")) {
        fk::freePlace(h->plateTaken, a - 1, "Fruit table plate");
        h->noOfFreePlaceUnlocked = a;
      }
    } else if (code == "SaladBowls" || code == "BqSticks" || code == "BqGrills" || code == "BqPlates") {
      // Places 0 .. a open, as a load at state a lays them out.
      u->assaignTableValues(code, a);
      const int open = a + 1;
      if (code == "BqGrills") FruitFloorOpenings::openFirst(o->grills, &open);
      if (code == "BqPlates") FruitFloorOpenings::openFirst(o->bqPlates, &open);
    }
  }

 private:
  Ref<LevelManagerCore> manager_;
  Ref<FruitFloorOpenings> openings_;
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

// A station's choice popup, hidden: a button per choice ("<code>Choice") calling `choose` with its
// code; the openings show the ones the main level offers.
GameObject* choicePopup(Floor& f, GameObject* parent, const std::string& name, Vec2 pos, std::span<const Choice> choices,
                        std::function<void(const std::string&)> choose) {
  float width = kChoiceStep * float(choices.size()) + 15;
  GameObject* pop = k::panel(name, parent, {width, 96}, pos, kLook.popup, 30)->gameObject();
  ChoiceRow row;
  for (std::size_t j = 0; j < choices.size(); ++j) {
    std::string code = choices[j].code;
    float x = kChoiceStep * (float(j) - float(choices.size() - 1) / 2);
    Image* button = fk::picture(code + "Choice", pop, {72, 72}, {x, 0}, f.sprite(code), true);
    button->gameObject()->addComponent<Button>()->onClick.addListener([choose, code] { choose(code); });
    row.buttons.push_back(button->gameObject());
    row.fromMainLevel.push_back(choices[j].fromMainLevel);
  }
  f.choiceRows.push_back(std::move(row));
  pop->setActive(false);
  return pop;
}

// A timer display under a station's place: its back, then its bar (the display's second
// child), hidden until the station starts it.
GameObject* timerBar(const std::string& name, GameObject* parent, Vec2 pos, Vec2 size, Color fill) {
  return fk::timerBar(name, parent, pos, size, fill, kLook);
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
    fk::picture("Dish", place, {kPlaceSize, kPlaceSize}, {0, 0}, Sprites::circle(140))->color = kLook.dish;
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
    Ref<SaladBowl> ref = b;
    b->fruitSelectPopup = choicePopup(f, popups, "BowlPopUp" + n, {kBowlX[i], kPopupY}, kBowlChoices,
                                      [ref](const std::string& code) {
                                        if (ref) ref->cutFruits(code);
                                      });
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
  GameObject* s = fk::stand(f.kitchen, kCuttingBoard.name, kCuttingBoard.x, kCuttingBoard.width, kStations, kLook, kCuttingBoard.caption,
                            f.sprites->cuttingPlateSprite.empty() ? nullptr : f.sprites->cuttingPlateSprite[0]);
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
  GameObject* s = fk::stand(f.kitchen, kWaterBottles.name, kWaterBottles.x, kWaterBottles.width, kStations, kLook, kWaterBottles.caption,
                            f.sprite("WaterBottle"));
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
  f.waterBottles = s;
}

// The barbecue: sticks loaded from the cutter, grills that cook and burn, plates served to the
// customers. Each row opens from its first place; a place still locked shows its lock.
void buildBarbecue(Floor& f, GameObject* popups) {
  GameObject* s = fk::stand(f.kitchen, kBarbecue.name, kBarbecue.x, kBarbecue.width, kStations, kLook, kBarbecue.caption);
  struct Role {
    const char* name;
    float y;
    const char* backdrop;
    const char* group;
    const char* locks;
  };
  const Role roles[3] = {{"Grill", kGrillY, "BqGrill", "bqGrillList", "bqGrillLocks"},
                         {"Stick", kStickY, nullptr, "bqSticksList", "bqStickLocks"},
                         {"BqPlate", kBbqPlateY, "BqPlate", "bqPlatesList", "bqPlateLocks"}};
  std::vector<BBQStick*> sticks;
  for (const Role& role : roles) {
    for (int i = 0; i < 3; ++i) {
      std::string n = std::to_string(i + 1);
      Vec2 at{kBbqX[i], role.y};
      // A stick place has no picture of its own: a slot's back keeps its lock from standing bare.
      if (role.backdrop) fk::picture(std::string(role.name) + "Back" + n, s, {kBbqSize, kBbqSize}, at, f.sprite(role.backdrop));
      else k::panel(std::string(role.name) + "Back" + n, s, {kBbqSize, kBbqSize}, at, kLook.slotBack, 16)->raycastTarget = false;
      // The object takes the taps; its first child shows the stick, its second bursts.
      Image* own = fk::picture(role.name + n, s, {kBbqSize, kBbqSize}, at, f.sprites->emptySprite, true);
      GameObject* go = own->gameObject();
      Image* pic = fk::picture("Stick", go, {kBbqSize - 8, kBbqSize - 8}, {0, 0}, f.sprites->emptySprite);
      fk::burst("StickParticles", go, {0, 0}, Color::rgb8(255, 167, 38), 12, kSparks);
      auto* b = servable<BBQStick>(f, go);
      b->spriteImage = pic;
      b->plate = pic;
      b->stick = pic;
      b->fCutter = f.cutter;
      b->productPlaceId = i;
      b->source = go->addComponent<AudioSource>();
      std::string r = role.name;
      b->isGrill = r == "Grill";
      b->isStick = r == "Stick";
      b->isPlate = r == "BqPlate";
      if (b->isGrill) {
        b->PrepareBBQFruitTimer = timerBar("PrepareBBQFruitTimer", s, {kBbqX[i], kBbqBarY}, kBbqBar, kLook.barFill);
        b->BBQFruitBurnTimer = timerBar("BBQFruitBurnTimer", s, {kBbqX[i], kBbqBarY}, kBbqBar, kBurnBar);
        GameObject* smoke = k::picture("GrillBurntSmoke", go, "💨", 44, {24, 30})->gameObject();
        smoke->setActive(false);
        b->GrillBurntSmokeParticles = smoke;
        f.grills.push_back(b);
      }
      if (b->isPlate) f.bqPlates.push_back(b);
      if (b->isStick) {
        Ref<BBQStick> ref = b;
        b->fruitSelectPopup = choicePopup(f, popups, "StickPopUp" + n, {kBarbecue.x + kBbqX[i], kPopupY}, kStickChoices,
                                          [ref](const std::string& code) {
                                            if (ref) ref->cutFruits(code);
                                          });
        sticks.push_back(b);
        f.sticks.push_back(b);
      }
      b->check();
      go->setActive(false);
      f.group(role.group, go);
      f.group(role.locks, fk::cornerLock(role.name + std::string("Lock") + n, s, kBbqSize, at));
    }
  }
  for (BBQStick* b : sticks)
    for (BBQStick* g : f.grills) b->grills.push_back(g);
  for (BBQStick* g : f.grills)
    for (BBQStick* p : f.bqPlates) g->plates.push_back(p);
}

// The idle tap hints of the salad bowls, the barbecue, the juice machine, the cake oven and the
// water bottles.
void buildMadeItemHints(Floor& f, TapHints* hints) {
  if (!hints) return;
  FruitHintStations st;
  auto row = [&](const auto& list, const char* name, auto& into) {
    for (std::size_t i = 0; i < list.size(); ++i) {
      fk::tapHint(*hints, list[i]->gameObject(), name + std::to_string(i + 1) + "IdleTapHint");
      into.emplace_back(list[i]);
    }
  };
  row(f.bowls, "Bowl", st.bowls);
  row(f.sticks, "Bq", st.sticks);
  row(f.grills, "Grill", st.grills);
  row(f.bqPlates, "PBq", st.bqPlates);
  if (f.juice) fk::tapHint(*hints, f.juice->gameObject(), "JuiceMachineIdleTapHint");
  if (f.oven) fk::tapHint(*hints, f.oven->gameObject(), "Oven1IdleTapHint");
  fk::tapHint(*hints, f.waterBottles, "WaterBottleBasketIdleTapHint");
  st.juice = f.juice;
  st.oven = f.oven;
  st.waterBottles = f.waterBottles;
  hints->madeItems = std::make_shared<FruitMadeItemHints>(std::move(st));
}

// The juice machine: a tap opens its popup; each place's container fills and pours into the
// glass below it, which is served by its tap.
void buildJuiceMachine(Floor& f, GameObject* popups) {
  GameObject* s = fk::stand(f.kitchen, kJuiceMachine.name, kJuiceMachine.x, kJuiceMachine.width, kStations, kLook, kJuiceMachine.caption,
                            f.sprite("JuiceMachine"));
  fk::slotShelf("GlassShelf", s, kJuiceMachine.width - 20, kStations, kLook);
  const float size = kStations.machineSize;
  for (int v = 0; v < kJuiceVariants; ++v) {
    GameObject* body = fk::picture("JuiceMachine" + std::to_string(v + 1), s, {size, size}, {0, 0}, f.sprite("JuiceMachine"))
                           ->gameObject();
    body->setActive(false);
    f.group("juiceMachinesList", body);
    f.juiceVariants.push_back(body);
  }
  Image* tapArea = fk::picture("FruitJuiceMachine", s, {size, size}, {0, 0}, f.sprites->emptySprite, true);
  auto* m = tapArea->gameObject()->addComponent<FruitJuiceMachine>();
  m->fruitPrdCtrl = f.hub;
  m->mangoMaterial = Color::rgb8(255, 179, 0);
  m->grapeMaterial = Color::rgb8(142, 36, 170);
  m->berrysMaterial = Color::rgb8(57, 73, 171);
  Ref<FruitJuiceMachine> ref = m;
  m->fruitSelectPopup = choicePopup(f, popups, "JuicePopUp", {kJuiceMachine.x, kPopupY}, kJuiceChoices,
                                    [ref](const std::string& code) {
                                      if (ref) ref->prepareJuice(code);
                                    });
  GameObject* hint = k::picture("JuiceMakeHelp", s, "👆", 64, {size / 2, size / 2})->gameObject();
  hint->setActive(false);
  m->JuiceMakeHelp = hint;
  f.group("JuiceMakeHelp", hint);
  Ref<GameObject>* timers[3] = {&m->JuicePrepareTimer0, &m->JuicePrepareTimer1, &m->JuicePrepareTimer2};
  const char* juices[3] = {"GJuice", "MJuice", "BJuice"};
  for (int i = 0; i < FruitJuiceMachine::kPlaces; ++i) {
    std::string n = std::to_string(i + 1);
    Vec2 slot = fk::slotPos(kStations, i, kStations.slotStep);
    Image* c = fk::picture("Container" + n, s, kContainer, {slot.x, kContainerY}, f.sprite("MJuice"));
    c->type = ImageType::Filled;
    c->fillMethod = FillMethod::Vertical;
    c->fillAmount = 0;
    m->containers.push_back(c);
    GameObject* tap = k::node("JuiceTap" + n, s, {30, 30}, {slot.x, kJuiceTapY});
    for (const char* j : juices) fk::picture(j, tap, {26, 26}, {0, 0}, f.sprite("JuiceRun"))->gameObject()->setActive(false);
    m->taps.push_back(tap);
    m->fallingParticles.push_back(fk::burst("FallingParticles", tap, {0, 0}, Color::rgb8(255, 179, 0), 10, kSparks));
    m->waterParticles.push_back(fk::burst("WaterParticles", tap, {0, 0}, Color::rgb8(129, 212, 250), 8, kSparks));
    m->grapeJuiceSprite.push_back(f.sprite("GJuice"));
    m->mangoJuiceSprite.push_back(f.sprite("MJuice"));
    m->beryysJuiceSprite.push_back(f.sprite("BJuice"));
    // The glass place: its empty glass (whose first child shows the glass), its filled glass.
    Image* own = fk::picture("JuiceGlass" + n, s, {kStations.slotSize, kStations.slotSize}, slot, f.sprites->emptySprite, true);
    GameObject* go = own->gameObject();
    Image* empty = fk::picture("EmptyGlass", go, {kStations.slotSize, kStations.slotSize}, {0, 0}, nullptr);
    empty->color = Color::rgb8(255, 255, 255, 0);
    fk::picture("Glass", empty->gameObject(), {kStations.slotSize - 10, kStations.slotSize - 10}, {0, 0},
                f.sprite("EmptyGlass0"));
    Image* filled = fk::picture("FilledGlass", go, {kStations.slotSize, kStations.slotSize}, {0, 0}, nullptr);
    filled->gameObject()->setActive(false);
    auto* g = servable<FruitJuiceGlass>(f, go);
    g->spriteImage = filled;
    g->plate = filled;
    g->productPlaceId = i;
    g->fruitMachine = m;
    m->emptyGlass.push_back(empty->gameObject());
    m->filledGlass.push_back(filled->gameObject());
    m->freePlaces.push_back(false);
    *timers[i] = timerBar("JuicePrepareTimer" + std::to_string(i), s, {slot.x, slot.y + kJuiceBarDrop}, {72, 12}, kJuiceBar);
  }
  s->setActive(false);
  f.juice = m;
  f.juiceStand = s;
}

// The cake oven: a tap opens its popup from main level 13; a cake bakes at its first free place
// onto the plate kept for it, which is served by its tap.
void buildCakeOven(Floor& f, GameObject* popups) {
  GameObject* s = fk::stand(f.kitchen, kCakeOven.name, kCakeOven.x, kCakeOven.width, kStations, kLook, kCakeOven.caption);
  fk::slotShelf("CakeShelf", s, kCakeOven.width - 20, kStations, kLook);
  const float size = kStations.machineSize;
  for (int v = 0; v < kOvenVariants; ++v) {
    GameObject* body = v == 0 ? fk::lockedPreview(s, kStations, f.sprite("CakeOven"), kLook)->gameObject()
                              : fk::picture("CakeOven" + std::to_string(v), s, {size, size}, {0, 0}, f.sprite("CakeOven"))
                                    ->gameObject();
    body->setActive(v == 0);
    f.group("cakeMachineList", body);
    f.ovenVariants.push_back(body);
  }
  Image* tapArea = fk::picture("CakeOven", s, {size, size}, {0, 0}, f.sprites->emptySprite, true);
  GameObject* go = tapArea->gameObject();
  // The display spot, the oven's first child: the items that do not start the bake land there.
  k::node("CakeDisplaySpot", go, {40, 40}, {-50, 50});
  auto* o = go->addComponent<CakeOven>();
  o->prdCtrl = f.hub;
  Ref<CakeOven> ref = o;
  o->cakeSelectPopup = choicePopup(f, popups, "CakePopUp", {kCakeOven.x - 60, kPopupY}, kCakeChoices,
                                   [ref](const std::string& code) {
                                     if (ref) ref->prepareCake(code);
                                   });
  GameObject* heat = k::picture("OvenHeat", go, "🔥", 40, {50, 50})->gameObject();
  heat->setActive(false);
  o->heatSprite = heat;
  GameObject* hint = k::picture("CakeMakeHelp", s, "👆", 64, {size / 2, size / 2})->gameObject();
  hint->setActive(false);
  o->CakeMakeHelp = hint;
  f.group("CakeMakeHelp", hint);
  Ref<GameObject>* timers[3] = {&o->CakePrepareTimer0, &o->CakePrepareTimer1, &o->CakePrepareTimer2};
  for (int i = 0; i < CakeOven::kPlaces; ++i) {
    std::string n = std::to_string(i + 1);
    GameObject* baking = fk::picture("BakingCake" + n, go, {40, 40}, {kBakingX[i], kBakingY}, f.sprite("BakingCake"))->gameObject();
    baking->setActive(false);
    o->bakingCakes.push_back(baking);
    o->noOfFreePlaces.push_back(false);
    *timers[i] = timerBar("CakePrepareTimer" + std::to_string(i), s, {kBakingX[i] * 1.5f, kBakeBarY}, kBakeBar, kBakeBarFill);
    // A cake plate: its dish, the cake (the plate's own picture) and the topping marks.
    Vec2 slot = fk::slotPos(kStations, i, kCakeDishStep);
    fk::picture("CakeDish" + n, s, {kCakeDishSize, kCakeDishSize}, slot, f.sprite("CakePlate"));
    Image* img = fk::picture("CakePlate" + n, s, {kCakeDishSize - 8, kCakeDishSize - 8}, slot, f.sprites->emptySprite, true);
    auto* p = servable<CakePlate>(f, img->gameObject());
    p->cake = img;
    p->oven = o;
    p->plateIndex = i;
    p->productPlaceId = i;
    const char* marks[2] = {"🍇", "🫐"};
    for (std::size_t t = 0; t < 2; ++t) {
      GameObject* mark = k::picture(t == 0 ? "GrapeMark" : "BerryMark", img->gameObject(), marks[t], 30,
                                    {-18 + 36 * float(t), -30})->gameObject();
      mark->setActive(false);
      p->toppingMarks[t] = mark;
    }
    o->totalCakePlates.push_back(img->gameObject());
    o->noOfFreePlates.push_back(false);
    f.cakePlateLocks.push_back(fk::cornerLock("CakePlateLock" + n, s, kCakeDishSize, slot));
  }
  go->setActive(false);
  f.oven = o;
}

void buildDustbin(Floor& f) {
  GameObject* go = fk::dustbin(f.kitchen, "Dustbin", kDustbinPos, f.sprite("DustbinClose"), &kLook);
  auto* d = go->addComponent<FruitDustbin>();
  d->prdCtrl = f.hub;
  d->dustbinOpenSprite = f.sprite("DustbinOpen");
  d->dustbinCloseSprite = f.sprite("DustbinClose");
  fk::dustbinAnimation(go, {.controller = "DustbinLabelRise", .state = "Dump", .bounce = false}, "Fruit floor");
  f.dustbin = d;
}

// What the customers ask of the floor: pictures, prices and the release of a served item.
class FruitShopItems final : public ShopItemSeam {
 public:
  FruitShopItems(FruitSpriteController* pics, FruitPriceController* prices, FruitProductController* hub)
      : pics_(pics), prices_(prices), hub_(hub) {}

  WishPicture wishPicture(const std::string& code) override {
    struct Field { const char* code; const char* field; };
    static constexpr Field kFruits[] = {{"Apple", "appleSprite"},   {"Mango", "mangoSprite"},
                                        {"Grape", "grapeSprite"},   {"Banana", "bananaSprite"},
                                        {"Berrys", "berrySprite"},  {"WBottle", "wBottleSprite"},
                                        {"GJuice", "grapeJuiceGlass"}, {"MJuice", "manogJuiceGlass"},
                                        {"BJuice", "berrysJuiceGlass"}};
    static constexpr const char* kPlates[] = {"ABq", "MBq", "BBq", "AMBq", "ABBq", "MBBq", "AMBBq"};
    // A fruit, a juice at its first glass and a plate are named fields of the lookup.
    for (const Field& f : kFruits)
      if (code == f.code) return {field(f.field, std::string(f.field).ends_with("Glass") ? 0 : -1, code), code, true};
    for (int i = 0; i < 7; ++i)
      if (code == kPlates[i]) return {field("plateBq", i, code), code, true};
    for (const char* c : {"Cake", "GCake", "BCake", "GBCake", "ABowl", "MBowl", "GBowl"})
      if (code == c) return {byName(code), code, true};
    // These bowls are served as the bowl they are shown as.
    std::string as = code == "AGBowl" || code == "AMBowl" ? "MBowl" : code == "AMGBowl" ? "GBowl" : code == "MGBowl" ? "ABowl" : "";
    if (!as.empty()) return {byName(as), as, true};
    return {nullptr, code, false};
  }
  int itemPrice(const std::string&, const GameObject* item) override {
    return prices_ ? prices_->getPrice(item) : 0;
  }
  void releaseItem(GameObject* item, const std::string& code) override {
    if (hub_) hub_->givenProductComplete(item, code);
  }

 private:
  SpriteRef byName(const std::string& name) const {
    return pics_ ? pics_->returnAssetSprite(name) : packageSprite(FruitSpriteController::kPackage, name);
  }
  SpriteRef field(const std::string& f, int index, const std::string& code) const {
    SpriteRef s = pics_ ? pics_->pictureField(f, index) : nullptr;
    return s ? s : byName(code);
  }
  Ref<FruitSpriteController> pics_;
  Ref<FruitPriceController> prices_;
  Ref<FruitProductController> hub_;
};

}  // namespace

void buildFruitFloor(const ShopLevelObjects& level, LaterShopDBMS* database,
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
  buildBarbecue(f, popups);
  buildJuiceMachine(f, popups);
  buildCakeOven(f, popups);
  buildDustbin(f);
  popups->setAsLastSibling();
  f.flyImages = fk::flyImages(f.canvas->gameObject(), kFlyImages);

  // The locked plates, bowls and barbecue places open their item's instant offer.
  if (unlock)
    for (auto [group, code] : {std::pair{"totalNoOfPlaces", "TPlacing"}, {"bowlLocks", "SaladBowls"},
                               {"bqStickLocks", "BqSticks"}, {"bqGrillLocks", "BqGrills"}, {"bqPlateLocks", "BqPlates"}})
      fk::offerTaps(unlock->objects[group], code);
  auto* join = GameObject::create("FruitFloorJoin", f.root)->addComponent<FruitFloorJoin>();
  join->take(f.canvas, f.dustbin->gameObject(), f.flyImages);
  auto* openings = GameObject::create("FruitFloorOpenings", f.root)->addComponent<FruitFloorOpenings>();
  openings->hub = f.hub;
  openings->cutter = f.cutter;
  openings->unlock = unlock;
  openings->database = database;
  openings->cutterStand = f.cutterStand;
  openings->choices = f.choiceRows;
  openings->juice = f.juice;
  openings->juiceStand = f.juiceStand;
  for (GameObject* v : f.juiceVariants) openings->juiceVariants.push_back(v);
  openings->oven = f.oven;
  for (GameObject* v : f.ovenVariants) openings->ovenVariants.push_back(v);
  for (GameObject* l : f.cakePlateLocks) openings->cakePlateLocks.push_back(l);
  for (BBQStick* g : f.grills) openings->grills.push_back(g);
  for (BBQStick* p : f.bqPlates) openings->bqPlates.push_back(p);

  if (ShopContext* ctx = level.manager ? ShopContext::of(level.manager) : nullptr) {
    buildMadeItemHints(f, fk::tapHints(level.manager, f.hub));
    ctx->seams.stations = ctx->own<fk::LaterStationHost>(*ctx, f.prices);
    ctx->seams.items = ctx->own<FruitShopItems>(f.sprites, f.prices, f.hub);
    ctx->seams.liveUpgrades = ctx->own<FruitLiveUpgrades>(level.manager, openings);
    auto* p = ctx->own<FruitParts>();
    p->juiceMachine = f.juice;
    p->cakeOven = f.oven;
    ctx->seams.parts = p;
    if (f.oven) ctx->seams.cakePopup = f.oven;
    // The tutorial plays the Fruit script; it counts the apples the hub hands over.
    if (auto help = bindPanelTutorial(fruittutorial::kScript, level.manager, f.root, farm)) f.hub->fruitUnlock = help;
  }
  if (database) database->stations = std::make_shared<FruitFileStations>(f.prices);
  if (farm) farm->hub = f.hub->plotHub();
}

}  // namespace orchava::scenes
