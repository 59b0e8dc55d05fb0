// The Animal shop floor (scene 2): the wall the customers sit at; the counter with the table
// plates, the five flavour bowls and the serving plates; and the kitchen below with the milk,
// egg, wool and fish baskets, the milkshake machine with its glasses, the ice-cream machine with
// its cups, the sewing machine, the fish cutter, the frying pans and the dustbin. It is the
// shop's look and layout tables on the shared floor kit, and the joins of its stations. Layout
// values are design pixels (1920 x 1080) from the screen's centre, y up.
#include "game/scenes/AnimalFloor.h"

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/anim/ParticleEffect.h"
#include "engine/audio/Audio.h"
#include "engine/core/Log.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UI.h"
#include "engine/ui/Widgets.h"
#include "game/customers/CustomerSpawner.h"
#include "game/customers/ShopItems.h"
#include "game/effects/Feedback.h"
#include "game/farm/PlotFarmSide.h"
#include "game/home/LaterShopUnlock.h"
#include "game/home/animal/AnimalTutorialScript.h"
#include "game/level/LevelScore.h"
#include "game/level/ShopContext.h"
#include "game/level/animal/AnimalShopGamemanager.h"
#include "game/persistence/LaterShopDBMS.h"
#include "game/scenes/FloorKit.h"
#include "game/scenes/PanelTutorialWindow.h"
#include "game/scenes/ShopRegistry.h"
#include "game/scenes/UiKit.h"
#include "game/shell/Services.h"
#include "game/stations/animal/AnimalHints.h"
#include "game/stations/TapHints.h"
#include "game/stations/animal/AnimalCooking.h"
#include "game/stations/animal/AnimalDairy.h"
#include "game/stations/animal/AnimalItemDrag.h"
#include "game/stations/animal/AnimalLookups.h"
#include "game/stations/animal/AnimalMachines.h"
#include "game/stations/animal/ProductController.h"

namespace orchava::scenes {

namespace {

using namespace ov;
namespace k = kit;
namespace fk = floorkit;

// --- look and layout ------------------------------------------------------------------------------
const fk::FloorLook& kLook = *animalShop().floorLook;
constexpr Color kBurnFill = Color::rgb8(229, 57, 53);
constexpr Color kBubble = Color::rgb8(255, 248, 225, 245);
constexpr Color kBubbleText = Color::rgb8(62, 39, 35);
// One spark setting shared by the basket shelf, the glass bursts, the cutter's blood and the pans'
// smoke, so a change here shows at all of them.
constexpr fk::Sparks kSparks{300, 14};

constexpr float kCounterY = 10, kCounterH = 160;  // the counter: y -70 .. 90
constexpr float kPlaceSize = 116, kItemSize = 90;
// These counts size the position arrays below. Raising one without adding a position still
// compiles, because the missing array entries are zero-filled, and the extra place then lands at x
// 0.
constexpr int kTablePlates = 4, kServingPlates = 4, kPans = 4, kCups = 3, kCloths = 3, kCuttingPlaces = 3;
// The centres are 125 apart and a place is 116 wide, which leaves a gap of 9 between neighbours.
// The order is also the unlock order, as the place at index 0 opens first.
constexpr float kTablePlateX[kTablePlates] = {-870, -745, -620, -495};
constexpr fk::PlaceRow kTablePlaces{"TablePlaces", "TablePlace", {1920, kCounterH}, 8, kPlaceSize, kTablePlateX};
// The step is 120 here, so the 116 wide places stand 4 apart. The index in this row becomes the
// plate's plateId.
constexpr float kServingX[kServingPlates] = {390, 510, 630, 750};
constexpr fk::PlaceRow kServingPlaces{"ServingPlaces", "ServingPlace", {1920, kCounterH}, 8, kPlaceSize, kServingX};

// The flavour bowls on the counter, their picture keys and the unlock group that shows each.
struct BowlPlace {
  // The code serves as both the object's name and its tag. buildMadeItemHints finds the strawberry
  // and vanilla bowls by that name, so a changed spelling has to change there as well.
  const char* code;
  const char* picture;
  // The key in the unlock controller's objects under which the hidden real bowl is filed. The grey
  // preview is in no group and stays visible behind it.
  const char* group;
  float x;
};
// Bowls stand 110 apart, which leaves 14 between pictures 96 wide. The step from -80 to 60 is 140,
// so the three fruit bowls read as one set and vanilla and chocolate as another.
constexpr BowlPlace kBowls[5] = {
    {"MangoFlavor", "MBowl", "mangoFlavor", -300},         {"StrawBerryFlavor", "SBowl", "strawberryFlavor", -190},
    {"BlueBerryFlavor", "BBowl", "blueberryFlavor", -80}, {"VanillaFlavor", "VBowl", "vanillaFlavor", 60},
    {"ChocolateFlavor", "CBowl", "chocolateFlavor", 170},
};
constexpr float kBowlY = 8, kBowlSize = 96;

// The baskets in opening order, two by two; their fill pictures are the package's sheets.
struct BasketLook {
  // The place's code is what the hub is asked for when the basket is built and again when it is
  // tapped, so it has to be a code the hub has a basket for.
  fk::BasketPlace place;
  const char* sheet;
};
// The order matters twice: buildBaskets pairs these rows by index with the hub's four capacity
// texts, and the trays join their unlock group in this order.
constexpr BasketLook kBaskets[4] = {
    {{"Milk", {-860, -195}, Color::rgb8(250, 250, 250)}, "MilkBasket"},
    {{"Eggs", {-730, -195}, Color::rgb8(255, 224, 178)}, "EggBasket"},
    {{"Wool", {-860, -390}, Color::rgb8(244, 143, 177)}, "WoolBasket"},
    {{"Fish", {-730, -390}, Color::rgb8(79, 195, 247)}, "FishBasket"},
};
// The shelf's centre is the middle of the four baskets: halfway between x -860 and -730 is -795.
// With a width of 290 it reaches from -940 to -650, while baskets 112 wide cover -916 to -674.
constexpr fk::BasketShelf kShelf{.size = {290, 420}, .pos = {-795, -292}, .basketSize = 112,
                                 .badge = {.size = {100, 40}, .pos = {0, -62}, .textSize = {44, 40}},
                                 .sparks = kSparks, .blastCount = 14};

// The machines' stands along the kitchen.
constexpr fk::StationRow kStations{.y = -190, .standHeight = 420, .standDrop = -100, .machineSize = 140,
                                   .slotsY = -405, .slotSize = 64, .slotStep = 72};
// The stands are 250 wide and their centres 275, 270 and 265 apart, so the gaps between them are
// 25, 20 and 15. Moving a stand further right than that makes it overlap its neighbour.
constexpr float kMilkShakeX = -490, kIceX = -215, kSewingX = 55, kCutterX = 320;
constexpr float kStandWidth = 250;
// A station's text bubble: above its machine, under the counter and its flavour bowls.
constexpr float kBubbleY = 96;
// A machine's countdown bar, under the machine and above its slots' shelf.
constexpr float kCountdownY = -86;
// Glasses of each milkshake variant (one variant per state).
constexpr int kGlassesOfVariant[4] = {2, 3, 4, 4};
// Glasses sit closer than the 72 of the other stations because a variant can have four. At 60 they
// reach 119 to either side of the stand's centre, inside its half width of 125; at 72 they would
// reach 137.
constexpr float kGlassStep = 60;
// Top row first, left to right. The index is the pan's panId, its place in the lock group and its
// place in totalPans, so reordering these changes which pan opens first.
constexpr Vec2 kPanPos[kPans] = {{560, -195}, {690, -195}, {560, -395}, {690, -395}};
constexpr float kPanSize = 116;
constexpr Vec2 kDustbinPos{860, -410};
constexpr int kFlyImages = 6;

// --- animations ------------------------------------------------------------------------------------

// A cup's ice cream: it rises into the cone on the flavour's trigger and sets on the second.
constexpr const char* kCupController = R"({
  "name": "IceCream", "defaultState": "Empty",
  "parameters": [ {"name": "Vanilla", "type": "trigger"}, {"name": "Chocolate", "type": "trigger"},
                  {"name": "Reset", "type": "trigger"} ],
  "states": [
    { "name": "Empty", "loop": true, "length": 1,
      "tracks": [ {"path": "Vanilla", "property": "active", "keys": [[0, 0]]},
                  {"path": "Chocolate", "property": "active", "keys": [[0, 0]]} ] },
    { "name": "VanillaRise", "loop": false, "length": 2,
      "tracks": [ {"path": "Vanilla", "property": "active", "keys": [[0, 1]]},
                  {"path": "Vanilla", "property": "scale", "keys": [[0, 0.3], [2, 1]]} ] },
    { "name": "VanillaSet", "loop": true, "length": 1,
      "tracks": [ {"path": "Vanilla", "property": "active", "keys": [[0, 1]]},
                  {"path": "Vanilla", "property": "scale", "keys": [[0, 1]]} ] },
    { "name": "ChocolateRise", "loop": false, "length": 2,
      "tracks": [ {"path": "Chocolate", "property": "active", "keys": [[0, 1]]},
                  {"path": "Chocolate", "property": "scale", "keys": [[0, 0.3], [2, 1]]} ] },
    { "name": "ChocolateSet", "loop": true, "length": 1,
      "tracks": [ {"path": "Chocolate", "property": "active", "keys": [[0, 1]]},
                  {"path": "Chocolate", "property": "scale", "keys": [[0, 1]]} ] } ],
  "transitions": [
    { "from": "Any", "to": "Empty", "conditions": [ {"param": "Reset"} ] },
    { "from": "Empty", "to": "VanillaRise", "conditions": [ {"param": "Vanilla"} ] },
    { "from": "VanillaRise", "to": "VanillaSet", "conditions": [ {"param": "Vanilla"} ] },
    { "from": "Empty", "to": "ChocolateRise", "conditions": [ {"param": "Chocolate"} ] },
    { "from": "ChocolateRise", "to": "ChocolateSet", "conditions": [ {"param": "Chocolate"} ] } ]
})";

// The ice-cream machine's rotator turns from one flavour trigger to the next.
constexpr const char* kRotatorController = R"({
  "name": "IceRotator", "defaultState": "Idle",
  "parameters": [ {"name": "Vanilla", "type": "trigger"}, {"name": "Chocolate", "type": "trigger"} ],
  "states": [
    { "name": "Idle", "loop": true, "length": 1, "tracks": [ {"path": "", "property": "rotation", "keys": [[0, 0]]} ] },
    { "name": "Turning", "loop": true, "length": 0.6,
      "tracks": [ {"path": "", "property": "rotation", "keys": [[0, 0], [0.6, -360]]} ] } ],
  "transitions": [
    { "from": "Idle", "to": "Turning", "conditions": [ {"param": "Vanilla"} ] },
    { "from": "Idle", "to": "Turning", "conditions": [ {"param": "Chocolate"} ] },
    { "from": "Turning", "to": "Idle", "conditions": [ {"param": "Vanilla"} ] },
    { "from": "Turning", "to": "Idle", "conditions": [ {"param": "Chocolate"} ] } ]
})";

// A sewing machine's wheel: "Start" switches it between still and running.
constexpr const char* kWheelController = R"({
  "name": "SewingWheel", "defaultState": "Still",
  "parameters": [ {"name": "Start", "type": "trigger"} ],
  "states": [
    { "name": "Still", "loop": true, "length": 1, "tracks": [ {"path": "", "property": "rotation", "keys": [[0, 0]]} ] },
    { "name": "Running", "loop": true, "length": 0.5,
      "tracks": [ {"path": "", "property": "rotation", "keys": [[0, 0], [0.5, -360]]} ] } ],
  "transitions": [
    { "from": "Still", "to": "Running", "conditions": [ {"param": "Start"} ] },
    { "from": "Running", "to": "Still", "conditions": [ {"param": "Start"} ] } ]
})";

// The cutter's cut: the board rocks, blood at two strokes, done at 1.5 s.
constexpr const char* kCutterController = R"({
  "name": "FishCutter", "defaultState": "Idle",
  "parameters": [ {"name": "Start", "type": "trigger"} ],
  "states": [
    { "name": "Idle", "loop": true, "length": 1, "tracks": [ {"path": "Board", "property": "rotation", "keys": [[0, 0]]} ] },
    { "name": "Cutting", "loop": false, "length": 1.5,
      "events": [ {"time": 0.5, "function": "playBloodParticels"}, {"time": 1.0, "function": "playBloodParticels"},
                  {"time": 1.5, "function": "cuttingCompleted"} ],
      "tracks": [ {"path": "Board", "property": "rotation", "keys": [[0, 0], [0.25, 6], [0.5, -6], [0.75, 6], [1.0, -6], [1.25, 6], [1.5, 0]]} ] } ],
  "transitions": [
    { "from": "Idle", "to": "Cutting", "conditions": [ {"param": "Start"} ] },
    { "from": "Cutting", "to": "Idle", "conditions": [ {"param": "Start"} ] } ]
})";

// A pan: "Start" cracks the egg (its event starts the omelette) and cooks, "Fire" without a
// crack cooks a fish, "Ready" shows it done (and again burnt), "Start" with the fire out empties.
constexpr const char* kPanController = R"({
  "name": "Pan", "defaultState": "Idle",
  "parameters": [ {"name": "Start", "type": "trigger"}, {"name": "Ready", "type": "trigger"},
                  {"name": "Fire", "type": "bool"} ],
  "states": [
    { "name": "Idle", "loop": true, "length": 1, "tracks": [ {"path": "Flame", "property": "active", "keys": [[0, 0]]} ] },
    { "name": "Crack", "loop": false, "length": 0.8,
      "events": [ {"time": 0.8, "function": "startOmlet"} ],
      "tracks": [ {"path": "Flame", "property": "active", "keys": [[0, 0]]},
                  {"path": "", "property": "rotation", "keys": [[0, 0], [0.2, -8], [0.4, 8], [0.6, -4], [0.8, 0]]} ] },
    { "name": "Cooking", "loop": true, "length": 0.6,
      "tracks": [ {"path": "Flame", "property": "active", "keys": [[0, 1]]},
                  {"path": "Flame", "property": "scale", "keys": [[0, 1], [0.3, 1.15], [0.6, 1]]} ] },
    { "name": "Done", "loop": true, "length": 1, "tracks": [ {"path": "Flame", "property": "active", "keys": [[0, 1]]} ] },
    { "name": "Burnt", "loop": true, "length": 1, "tracks": [ {"path": "Flame", "property": "active", "keys": [[0, 1]]} ] } ],
  "transitions": [
    { "from": "Any", "to": "Idle", "conditions": [ {"param": "Start"}, {"param": "Fire", "op": "false"} ] },
    { "from": "Idle", "to": "Crack", "conditions": [ {"param": "Start"} ] },
    { "from": "Idle", "to": "Cooking", "conditions": [ {"param": "Fire", "op": "true"} ] },
    { "from": "Crack", "to": "Cooking", "conditions": [ {"param": "Start"} ] },
    { "from": "Cooking", "to": "Done", "conditions": [ {"param": "Ready"} ] },
    { "from": "Done", "to": "Burnt", "conditions": [ {"param": "Ready"} ] } ]
})";

// --- the roles the floor plays for its scene ------------------------------------------------------

// What the shop file's opening load hands the floor: the basket capacities and the prices.
class AnimalFileStations final : public LaterShopStations {
 public:
  AnimalFileStations(ProductController* hub, AnimalPriceController* prices) : hub_(hub), prices_(prices) {}

  // The Animal farm reads its animals' rows itself.
  void initializePlots(const std::vector<PlotRow>&) override {}
  // The rows are appended to whatever the hub already holds, so a second call would add them
  // twice. Both lists are filled before the hub's own initializeProductValues runs, since that
  // call takes no arguments and can only work from the hub's fields.
  void initializeProductValues(const std::vector<std::string>& names, const std::vector<int>& capacities) override {
    ProductController* h = hub_.get();
    if (!h) return;
    h->productName.insert(h->productName.end(), names.begin(), names.end());
    h->productCapacity.insert(h->productCapacity.end(), capacities.begin(), capacities.end());
    h->initializeProductValues();
  }
  // The state is ignored, as the price table is keyed by the item code alone.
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
  // The hint's name is the key of a group in the unlock controller, filed there by hint() while
  // the floor is built. The lookup uses find, so an unknown name is ignored and leaves no empty
  // group behind; otherwise the group's first object is the one marked as shown.
  void SetTapHintShownStatus(const std::string& hint) override {
    LaterShopUnlock* u = unlock_.get();
    if (!u) return;
    auto it = u->objects.find(hint);
    if (it != u->objects.end() && !it->second.empty()) u->SetTapHintShownStatus(it->second.front().get());
  }

 private:
  Ref<LaterShopUnlock> unlock_;
};

// The floor's join to the Animal level manager, which keeps the dustbin as its animalDustbin.
class AnimalFloorJoin : public fk::FloorJoin {
 public:
  Ref<AnimalShopGamemanager> manager;
  // The dustbin comes from the base class, which received it through take() in buildAnimalFloor.
  // Without a manager the floor is left unjoined and nothing else happens.
  void start() override {
    AnimalShopGamemanager* m = manager.get();
    if (!m) return;
    join(*m);
    m->animalDustbin = dustbin.get();
  }
};

// After the shop file's opening load, before the stations begin: the states the unlock rows
// set go to the hub, the picture lookup and the machines, which then set up their places.
class AnimalFloorStates : public Component {
 public:
  Ref<LaterShopUnlock> unlock;
  Ref<ProductController> hub;
  Ref<AnimalSpriteController> sprites;
  Ref<AnimalMachineController> machines;
  // A bowl is listed twice, once for its grey preview and once for the real picture, so both
  // receive the same sprite for the loaded state.
  std::vector<std::pair<Ref<Image>, std::string>> bowls;  // each bowl's picture and its key
  AnimalFloorStates() { executionOrder = -50; }

  // Hands the states on in a fixed order: first the hub's table plates, then the picture lookup
  // and the bowls, last the machines. A missing hub or lookup skips just its own step, but without
  // the unlock controller nothing is set.
  void start() override {
    LaterShopUnlock* u = unlock.get();
    if (!u) return;
    // Reads a state without inserting it. A key that no unlock row has set gives 0, which for a
    // count of places means that none is open.
    auto state = [u](const char* key, int fallback = 0) {
      auto it = u->states.find(key);
      return it == u->states.end() ? fallback : it->second;
    };
    if (ProductController* h = hub.get()) {
      // The count is held between 0 and the number of places built, so a row saying 6 opens the 4
      // that exist and a negative value opens none. The same clamped number is stored as the
      // unlocked count, which keeps it in step with the list.
      int n = std::clamp(state("freePlates"), 0, int(h->noOfFreePlacePosition.size()));
      openPlaces(h->noOfFreePlacePosition, n);
      h->noOfFreePlaceUnlocked = n;
    }
    // The status fields are filled before the bowls ask for their pictures. In the other order
    // returnSprite would be called while the lookup still held its statuses from before the load.
    AnimalSpriteController* s = sprites.get();
    if (s) {
      // Pairs each state key with the field that receives it. These are the keys of the unlock
      // states and differ from the bowls' picture keys: the state is "Mango" where the picture is
      // "MBowl".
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
      for (const auto& [key, field] : kStates) s->*field = state(key);
      for (auto& [img, key] : bowls)
        if (img) img->sprite = s->returnSprite(key);
    }
    // Two keys here concern sewing and are easy to mix up: "Shirt" is the number of cloth places
    // and "Sewing" is the machine's own state. In the same way "FishFry" counts cutting places.
    // The fields are written before setUp, which reads three of them.
    AnimalMachineController* m = machines.get();
    if (!m) return;
    m->milkShakeMachineStatus = state("MilkShake");
    m->iceCreamMachineStatus = state("IceCream");
    m->sewingTableStatus = state("Shirt");
    m->fihsCuttingTableStatus = state("FishFry");
    m->sewingMachineStatus = state("Sewing");
    setUp(*m, state("Plates"));
  }

 private:
  // Walks over every machine variant, including those still inactive, so that a variant shown
  // later already has its places arranged. Empty references and objects without the expected
  // component are skipped.
  static void setUp(AnimalMachineController& m, int plates) {
    for (auto& v : m.milkShakeMachines)
      if (auto* shake = v ? v->getComponent<MilkShakeMachine>() : nullptr) shake->arrangeEmptyGlasses();
    // The body's picture name is built from the state, so state 2 asks for "IceMachineBody2". This
    // replaces the unnumbered picture given while building.
    if (auto* ice = m.iceCreamMachine ? m.iceCreamMachine->getComponent<IceMachine>() : nullptr) {
      ice->initializedCups();
      if (Image* body = ice->machineBody.get())
        body->sprite = animalPicture("IceMachineBody" + std::to_string(m.iceCreamMachineStatus));
    }
    for (auto& v : m.sewingMachines)
      if (auto* sew = v ? v->getComponent<SewingMachine>() : nullptr) sew->initializeSewingTable(m.sewingTableStatus);
    if (auto* cutter = m.fishCutter ? m.fishCutter->getComponent<FishCutter>() : nullptr)
      cutter->initializeSewingTable(m.fihsCuttingTableStatus);
    // The plates below the count are unlocked: with 2, those at index 0 and 1. The flag is written
    // for the others too, so they are explicitly locked.
    for (std::size_t i = 0; i < m.totalPlates.size(); ++i)
      if (auto* p = m.totalPlates[i] ? m.totalPlates[i]->getComponent<AnimalPlates>() : nullptr)
        p->isUnlocked = int(i) < plates;
  }
};

// The steps an instant upgrade applies at once, read back from the rows it has just written: the
// table plates, pans, serving plates, cloth slots and cutting slots (the rest shows from the next
// level).
class AnimalLiveUpgrades final : public LiveUpgrades {
 public:
  AnimalLiveUpgrades(LevelManagerCore* manager, LaterShopUnlock* unlock, ProductController* hub,
                     AnimalMachineController* machines)
      : manager_(manager), unlock_(unlock), hub_(hub), machines_(machines) {}
  // The value is the new total, not the step, so the place that has just opened has index v - 1: a
  // value of 3 opens the third place, index 2. A value below 1 or a missing unlock controller
  // changes nothing, and codes not listed here pass through without effect.
  void applyLive(const std::string& code) override {
    LaterShopUnlock* u = unlock_.get();
    int v = fk::liveValue(manager_.get(), code);
    if (!u || v < 1) return;
    AnimalMachineController* m = machines_.get();
    if (code == "TPlacing") {
      // The state is updated along with the hub, so that the controller's own count agrees with
      // what the floor shows.
      u->states["freePlates"] = v;
      ProductController* h = hub_.get();
      // The lock is opened first and the place is freed only if that worked. The hub is tested
      // last, so the lock still opens when there is no hub.
      if (fk::unlockPlace(u->objects["totalNoOfPlaces"], v - 1, "Animal table plate") && h) {
        fk::freePlace(h->noOfFreePlacePosition, v - 1, "Animal table plate");
        h->noOfFreePlaceUnlocked = v;
      }
    } else if (code == "Pans") {
      // Pans need no more than this, because they keep no count or unlocked flag on the machine
      // controller.
      u->assaignUnlockValues(code, v);
    } else if (code == "Plates") {
      u->assaignUnlockValues(code, v);
      // The unlocked flags were set once by setUp when the floor started, so they are raised here
      // by hand. With a value of 3 the plates at index 0 to 2 are set, and no plate is ever locked
      // again by this path.
      if (m)
        for (std::size_t i = 0; i < m->totalPlates.size() && int(i) < v; ++i)
          if (auto* p = m->totalPlates[i] ? m->totalPlates[i]->getComponent<AnimalPlates>() : nullptr) p->isUnlocked = true;
    } else if (code == "Shirt" && m) {
      m->sewingTableStatus = v;
      // The locks are one row for the whole station, but every sewing variant keeps its own list
      // of places. All the lists are freed at the same index, otherwise switching to another
      // variant would bring back a taken slot with no lock on it.
      if (fk::unlockPlace(u->objects["sewingTableUnlock"], v - 1, "cloth"))
        for (auto& variant : m->sewingMachines)
          if (auto* sew = variant ? variant->getComponent<SewingMachine>() : nullptr)
            fk::freePlace(sew->noOfFreePlaces, v - 1, "cloth");
      // Runs whether or not a lock was opened above, so the machine values follow the new number
      // in either case.
      u->assaignMachineValues(code, v);
    } else if (code == "FishFry" && m) {
      m->fihsCuttingTableStatus = v;
      // Same steps as for the cloths, but there is a single cutter and so one list to free.
      if (fk::unlockPlace(u->objects["fishTableUnlock"], v - 1, "cutting"))
        if (auto* cutter = m->fishCutter ? m->fishCutter->getComponent<FishCutter>() : nullptr)
          fk::freePlace(cutter->noOfFreePlaces, v - 1, "cutting");
      u->assaignMachineValues(code, v);
    }
  }

 private:
  Ref<LevelManagerCore> manager_;
  Ref<LaterShopUnlock> unlock_;
  Ref<ProductController> hub_;
  Ref<AnimalMachineController> machines_;
};

// --- the floor ------------------------------------------------------------------------------------

struct Floor {
  // The struct and its raw pointers last only while the floor is being built. Callbacks that run
  // later, such as a basket tap or a pan choice, copy a Ref and test it instead of reaching back
  // into this struct.
  GameObject* root = nullptr;
  Canvas* canvas = nullptr;
  // Set at the start of buildKitchen; the station builders hang their objects on it and have to
  // run after that.
  GameObject* kitchen = nullptr;
  GameObject* popups = nullptr;  // the pans' choice popups, above the floor
  // May be null, as may the unlock controller. The floor is then still built, but groups, hints
  // and the level's joins are left out.
  AnimalShopGamemanager* manager = nullptr;
  AnimalSpriteController* sprites = nullptr;
  AnimalPriceController* prices = nullptr;
  AnimalMachineController* machines = nullptr;
  ProductController* hub = nullptr;
  LaterShopUnlock* unlock = nullptr;
  // Must exist before buildCounter, which adds the bowls' pictures to its list.
  AnimalFloorStates* states = nullptr;
  AnimalDustbin* dustbin = nullptr;
  std::vector<GameObject*> flyImages;

  // The order of the calls within a group is part of its meaning: applyLive opens the lock at
  // index v - 1, so the lock of place i has to be the i-th one added. Without an unlock controller
  // the object is simply not filed.
  void group(const std::string& name, GameObject* go) const {
    if (unlock) unlock->objects[name].push_back(go);
  }
  // An item object: its own picture is the item's, it takes no taps while empty.
  AnimalItemDrag* item(GameObject* go, Image* picture = nullptr) const {
    // The object always carries its own image, showing the empty sprite. If another picture is
    // passed, as the pans do, the item's sprite changes go to that one and this image stays empty.
    auto* own = go->addComponent<Image>();
    own->preserveAspect = true;
    own->sprite = sprites->emptySprite;
    go->tag = ServableItem::kUntagged;
    auto* d = go->addComponent<AnimalItemDrag>();
    d->spriteImage = picture ? picture : own;
    d->plate = d->spriteImage;
    d->sprites = sprites;
    d->hub = hub;
    // The group is added ahead of the call that turns taps off, and of the opacity change that the
    // milkshake glasses make afterwards.
    go->addComponent<CanvasGroup>();
    d->setTakesTaps(false);
    return d;
  }
  // The neighbours every station reaches.
  template <class S>
  S* station(GameObject* go) const {
    // Only for use once the hub, the lookup and the machine controller have been created, as the
    // pointers are copied at this moment and not looked up later.
    auto* s = go->addComponent<S>();
    s->hub = hub;
    s->sprites = sprites;
    s->machines = machines;
    return s;
  }
};

// A hidden first-use hint: a hand bouncing over a station.
GameObject* hint(Floor& f, const std::string& name, GameObject* parent, Vec2 pos) {
  // The name does double duty as the object's name and as the group key that AnimalUnlockHints
  // searches for. Each hint gets a group of its own, which is why taking the first object there is
  // enough.
  GameObject* go = fk::picture(name, parent, {64, 64}, pos, Sprites::emoji("👇"))->gameObject();
  go->setActive(false);
  f.group(name, go);
  return go;
}

// A hidden text bubble, one line high: it fits between a machine's top and the counter above it.
GameObject* bubble(const std::string& name, GameObject* parent, Vec2 pos, const std::string& text, float width = 190) {
  // At height kBubbleY on a stand at y -190 the centre is at -94 and the bubble covers -117 to
  // -71. The machine's top is at -120 and the counter's lower edge at -70, so a taller bubble
  // would overlap one of them.
  GameObject* go = k::panel(name, parent, {width, 46}, pos, kBubble, 20)->gameObject();
  // The bubble must not catch taps meant for the machine or the bowls around it.
  go->getComponent<Image>()->raycastTarget = false;
  k::label("Label", go, text, 26, {width - 12, 42}, {0, 0}, kBubbleText, true);
  go->setActive(false);
  return go;
}

// A timer over a pan: its first child the back, its second the fill.
GameObject* timer(const std::string& name, GameObject* parent, Vec2 pos, Color fill) {
  return fk::timerBar(name, parent, pos, {90, 16}, fill, kLook, 3);
}

void buildWall(Floor& f) {
  GameObject* wall = fk::wall(f.canvas->gameObject(), kLook);
  // Below the level's bar and clear of the view button on the right.
  k::picture("WallCow", wall, "🐄", 100, {-890, -80});
  k::picture("WallHen", wall, "🐔", 90, {-780, -85});
}

// The counter: the table plates, the flavour bowls and the serving plates.
void buildCounter(Floor& f) {
  GameObject* c = f.canvas->gameObject();
  fk::counter(c, kLook, kCounterY, kCounterH);
  std::vector<GameObject*> places = fk::placeRow(c, kTablePlaces);
  for (std::size_t i = 0; i < places.size(); ++i) {
    std::string n = std::to_string(i + 1);
    fk::picture("Dish", places[i], {kPlaceSize, kPlaceSize}, {0, 0}, Sprites::circle(140, kLook.dish));
    GameObject* plate = k::node("TablePlate" + n, places[i], {kItemSize, kItemSize}, {0, 4});
    f.item(plate);
    // The plates, the hub's list of places and the lock group run in parallel: index i means the
    // same place in all three. Object names count from 1, so index 0 is "TablePlate1".
    f.hub->totalPlates.push_back(plate);
    // Places under a lock start as true and are opened from the loaded count. Glasses and ice cups
    // have no locks and start as false.
    f.hub->noOfFreePlacePosition.push_back(true);
    f.group("totalNoOfPlaces", fk::lock("PlateLock" + n, places[i], {60, 60}));
  }

  GameObject* bowls = k::node("FlavorBowls", c, {1920, kCounterH}, {0, kBowlY});
  for (const BowlPlace& b : kBowls) {
    // The bowl's own picture, faint and grey until it opens (the opening load sets both).
    Image* preview = fk::lockedLook(
        fk::picture(std::string(b.code) + "Preview", bowls, {kBowlSize, kBowlSize}, {b.x, 0}, Sprites::circle(96, kLook.dish)),
        kLook);
    f.states->bowls.emplace_back(preview, b.picture);
    // Lies exactly over the preview and has no sprite yet, since the picture depends on a state
    // that is known only after the opening load.
    Image* img = fk::picture(b.code, bowls, {kBowlSize, kBowlSize}, {b.x, 0}, nullptr, true);
    GameObject* go = img->gameObject();
    go->tag = b.code;
    auto* bowl = f.station<MilkShakeFlavor>(go);
    bowl->spriteImage = img;
    // Hidden until its unlock group shows it; the preview beneath is what the player sees up to
    // then.
    go->setActive(false);
    f.group(b.group, go);
    f.states->bowls.emplace_back(img, b.picture);
  }

  std::vector<GameObject*> serving = fk::placeRow(c, kServingPlaces);
  for (std::size_t i = 0; i < serving.size(); ++i) {
    std::string n = std::to_string(i + 1);
    // Under the plate, so that a locked place shows its dish under its lock.
    fk::lockedLook(fk::picture("Dish", serving[i], {kPlaceSize, kPlaceSize}, {0, 0}, Sprites::circle(140, kLook.dish)), kLook);
    Image* dish = fk::picture("Plate", serving[i], {kPlaceSize, kPlaceSize}, {0, 0}, Sprites::circle(140, kLook.dish), true);
    GameObject* go = dish->gameObject();
    auto* p = f.station<AnimalPlates>(go);
    p->plateId = int(i);
    GameObject* itemObject = k::node("PlateItem", go, {kItemSize, kItemSize}, {0, 0});
    AnimalItemDrag* d = f.item(itemObject);
    // Replaces the empty sprite that item() has just set, because an unused serving plate shows a
    // picture of its own.
    d->spriteImage->sprite = f.sprites->returnSprite("emptyPlate");
    p->plate = itemObject;
    go->setActive(false);
    // Position in this list equals plateId, and it is also the number compared with the unlocked
    // count. The plate and its lock go into separate groups, one to be shown and one to be
    // removed.
    f.machines->totalPlates.push_back(go);
    f.group("totalPlates", go);
    f.group("platesUnlock", fk::lock("ServingLock" + n, serving[i], {60, 60}));
  }
}

void buildBaskets(Floor& f) {
  GameObject* group = fk::basketGroup(f.kitchen, kShelf, kLook);
  // Has to stay in the order of kBaskets, as the two are matched by index; swapping two entries
  // would write one basket's capacity on another's badge.
  Ref<Text>* capacities[] = {&f.hub->milkCapacityText, &f.hub->eggCapacityText, &f.hub->woolCapacityText,
                             &f.hub->fishCapacityText};
  for (std::size_t i = 0; i < 4; ++i) {
    const BasketLook& look = kBaskets[i];
    Basket* b = f.hub->basket(look.place.code);
    // The tap callback outlives this function, so it takes copies of the hub's reference and of
    // the code, and does nothing if the hub has gone by then.
    Ref<ProductController> h = f.hub;
    std::string code = look.place.code;
    GameObject* tray = fk::basket(group, *b, look.place, kShelf, animalPicture(look.sheet + std::string("0")), [h, code] {
      if (h) h->createProduct(code);
    }, kLook);
    // The badge reads "n" and "/capacity".
    if (Text* count = b->countText.get()) {
      // The count moves left by 22 to make room for the capacity, which is added beside it in the
      // same badge with its centre at 24.
      count->gameObject()->localPosition = {-22, 0, 0};
      *capacities[i] = k::label("Capacity", count->gameObject()->parent(), "", 24, {56, 40}, {24, 0},
                                Color::rgb8(255, 224, 178), false);
    }
    // The sheet is assigned before the redraw, so the basket's first drawn picture can already
    // come from it. The picture passed above, for example "MilkBasket0", is just the starting one.
    b->sprites = packageSheet("animalshop", look.sheet);
    f.hub->redraw(*b);
    tray->setActive(false);
    f.group("totalNoOfBaskets", tray);
  }
}

// The preview and the slot shelf are made first, so the machine and the items added to the stand
// afterwards lie on top of them. The caption may be null, as for the ice-cream machine.
GameObject* machineStand(Floor& f, const std::string& name, float x, const char* preview, const char* caption) {
  GameObject* s = fk::stand(f.kitchen, name, x, kStandWidth, kStations, kLook, caption);
  fk::lockedPreview(s, kStations, Sprites::emoji(preview), kLook);
  fk::slotShelf(name + "Shelf", s, kStandWidth - 14, kStations, kLook);
  return s;
}

// Centres a row of slots on its stand. Three slots at step 72 lie at -72, 0 and 72; four at step
// 60 lie at -90, -30, 30 and 90. The height is converted from the kitchen's coordinates to the
// stand's: -405 less -190 gives -215.
Vec2 slotAt(int i, int count, float step) { return {step * (float(i) - float(count - 1) / 2), kStations.slotsY - kStations.y}; }

// The milkshake machine: one variant per state, each with its own glasses.
void buildMilkShake(Floor& f) {
  GameObject* s = machineStand(f, "MilkShakeStation", kMilkShakeX, "🥤", "Milkshake");
  // The variants lie on the same spot and all start inactive. Their order in the machine list and
  // in the unlock group is the state's order, so variant 0 has to be built first.
  for (int v = 0; v < 4; ++v) {
    Image* body = fk::picture("MilkShakeMachine" + std::to_string(v), s, {kStations.machineSize, kStations.machineSize},
                              {0, 0}, Sprites::emoji("🥤"), true);
    GameObject* go = body->gameObject();
    auto* m = f.station<MilkShakeMachine>(go);
    const int glasses = kGlassesOfVariant[v];
    for (int i = 0; i < glasses; ++i) {
      std::string n = std::to_string(i + 1);
      Vec2 pos = slotAt(i, glasses, kGlassStep) - Vec2{0, 0};
      // A glass has two layers: this outer object is the glass itself, and the inner one is the
      // milkshake item that can be served. Only the outer one goes into emptyGlass.
      Image* outer = fk::picture("Glass" + n, go, {58, 58}, pos, nullptr);
      GameObject* inner = k::node("MilkShake", outer->gameObject(), {58, 58}, {0, 0});
      AnimalItemDrag* d = f.item(inner);
      // The item's slot number. releaseItem passes it back to the hub when a customer takes the
      // item, so it has to match the index in the machine's own lists.
      d->productPlaceId = i;
      d->setOpacity(0);
      GameObject* decoration = fk::picture("Bubbles", inner, {26, 26}, {18, 22}, Sprites::emoji("🫧"))->gameObject();
      decoration->setActive(false);
      fk::burst("GlassFx", outer->gameObject(), {0, 20}, Color::rgb8(255, 255, 255), 10, kSparks);
      m->emptyGlass.push_back(outer->gameObject());
      m->noOfFreePlaces.push_back(false);
    }
    // Belongs to the variant and so disappears with it, while the first-use hint below hangs on
    // the stand and does not depend on which variant is shown.
    m->flavorAddingHelp = bubble("FlavorAddingHelp", go, {0, kBubbleY}, "Flavor", 150);
    go->setActive(false);
    f.machines->milkShakeMachines.push_back(go);
    f.group("milkShakeMachines", go);
  }
  hint(f, "MilkShakeHelp", s, {70, 60});
}

void buildIceMachine(Floor& f) {
  GameObject* s = machineStand(f, "IceCreamStation", kIceX, "🍦", nullptr);
  // A fully transparent picture the size of the machine that takes the taps. The visible body is a
  // child, so its sprite can change with the state without touching the tap area.
  Image* hit = fk::picture("IceMachine", s, {kStations.machineSize, kStations.machineSize}, {0, 0}, nullptr, true);
  hit->color = Color::clear();
  GameObject* go = hit->gameObject();
  auto* m = f.station<IceMachine>(go);
  // Its first child is the body, whose picture follows the machine's state.
  m->machineBody = fk::picture("Body", go, {kStations.machineSize, kStations.machineSize}, {0, 0}, animalPicture("IceMachineBody"));
  GameObject* rotator = fk::picture("Rotator", go, {44, 44}, {-44, 44}, Sprites::emoji("🌀"))->gameObject();
  m->iceRotator = fk::animate(rotator, kRotatorController, "Animal floor");
  m->machineTopLayer = fk::picture("TopLayer", go, {56, 56}, {30, 40}, f.sprites->emptySprite);
  // Carries the same name as the first-use hint made at the end of this function, but it is
  // another object: the machine reaches it through this field, and it is in no unlock group.
  m->iceCreamHelp = fk::picture("IceCreamHelp", go, {56, 56}, {0, 96}, Sprites::emoji("👆"))->gameObject();
  m->iceCreamHelp->setActive(false);
  m->FlavorHelp = bubble("FlavorHelp", s, {0, kBubbleY}, "Add Flavor", 210);
  m->countdownBar = timer("CountdownBar", s, {0, kCountdownY}, kLook.barFill);
  m->milkHelp = bubble("MilkHelp", s, {0, kBubbleY}, "Add Milk", 210);
  for (int i = 0; i < kCups; ++i) {
    std::string n = std::to_string(i + 1);
    // The cups hang on the stand and not on the machine object, so showing or hiding the machine
    // does not by itself change them.
    GameObject* cup = k::node("Cup" + n, s, {64, 64}, slotAt(i, kCups, kStations.slotStep));
    AnimalItemDrag* d = f.item(cup);
    d->productPlaceId = i;
    GameObject* cone = fk::picture("Cone", cup, {56, 56}, {0, -6}, animalPicture("IceCups"))->gameObject();
    // The two children must be called "Vanilla" and "Chocolate", because the tracks of
    // kCupController address them by these paths relative to this object. They begin inactive,
    // which agrees with the controller's "Empty" state.
    GameObject* cream = k::node("IceCream", cup, {64, 64}, {0, 8});
    fk::picture("Vanilla", cream, {56, 56}, {0, 0}, animalPicture("VanillaFullIce"))->gameObject()->setActive(false);
    fk::picture("Chocolate", cream, {56, 56}, {0, 0}, animalPicture("ChocoFullIce"))->gameObject()->setActive(false);
    fk::animate(cream, kCupController, "Animal floor");
    m->cups.push_back(cup);
    m->totalIceCups.push_back(cone);
    m->noOfFreePlaces.push_back(false);
  }
  go->setActive(false);
  f.machines->iceCreamMachine = go;
  f.group("iceCreamMachine", go);
  hint(f, "IceCreamHelp", s, {70, 60});
}

// The sewing machine: one variant per state, each with its own cloth places (locked ones
// under one row of locks).
void buildSewing(Floor& f) {
  GameObject* s = machineStand(f, "SewingStation", kSewingX, "🧵", "Sewing Machine");
  for (int v = 0; v < 4; ++v) {
    Image* body = fk::picture("SewingMachine" + std::to_string(v), s, {kStations.machineSize, kStations.machineSize},
                              {0, 0}, Sprites::emoji("🧵"), true);
    GameObject* go = body->gameObject();
    auto* m = f.station<SewingMachine>(go);
    GameObject* wheel = fk::picture("Wheel", go, {44, 44}, {-48, 40}, Sprites::emoji("⚙️"))->gameObject();
    // The animator sits on the wheel itself, as the controller's tracks have an empty path and
    // turn the object that carries them.
    m->machineParts.push_back(fk::animate(wheel, kWheelController, "Animal floor"));
    m->needelHolder = fk::picture("NeedleHolder", go, {40, 40}, {44, 30}, Sprites::emoji("📍"))->gameObject();
    m->needel = fk::picture("Needle", go, {34, 34}, {44, -10}, Sprites::emoji("🪡"))->gameObject();
    for (int i = 0; i < kCloths; ++i) {
      GameObject* cloth = k::node("Cloth" + std::to_string(i + 1), go, {64, 64}, slotAt(i, kCloths, kStations.slotStep));
      f.item(cloth)->productPlaceId = i;
      m->totalCloths.push_back(cloth);
      // Starts as true under the shared locks; initializeSewingTable receives the number of open
      // cloths once the states are loaded.
      m->noOfFreePlaces.push_back(true);
    }
    go->setActive(false);
    f.machines->sewingMachines.push_back(go);
    f.group("sewingMachines", go);
  }
  // One row of locks does for all variants because their cloths lie at the same positions. It is
  // made after the machines, so the locks lie above the cloths, and from left to right, so that
  // index v - 1 is the next one to open.
  for (int i = 0; i < kCloths; ++i)
    f.group("sewingTableUnlock", fk::lock("ClothLock" + std::to_string(i + 1), s, {48, 48}, slotAt(i, kCloths, kStations.slotStep)));
  hint(f, "ShirtMakeHelp", s, {70, 60});
  // One countdown for the station, whichever variant runs.
  GameObject* bar = timer("CountdownBar", s, {0, kCountdownY}, kLook.barFill);
  // The variants have to be in the machine list already, which is why the bar is handed out after
  // the loop that builds them.
  for (const auto& v : f.machines->sewingMachines)
    if (auto* m = v ? v->getComponent<SewingMachine>() : nullptr) m->countdownBar = bar;
}

void buildFishCutter(Floor& f) {
  GameObject* s = machineStand(f, "FishCutterStation", kCutterX, "🔪", "Fish Cutter");
  Image* hit = fk::picture("FishCutter", s, {kStations.machineSize, kStations.machineSize}, {0, 0}, nullptr, true);
  hit->color = Color::clear();
  GameObject* go = hit->gameObject();
  auto* m = f.station<FishCutter>(go);
  // The name is the path used by the tracks of kCutterController, so the board rocks only while it
  // is a direct child with this name.
  fk::picture("Board", go, {kStations.machineSize, kStations.machineSize * 0.6f}, {0, -20},
              Sprites::roundedPanel(140, 84, 20, Color::rgb8(188, 143, 110)));
  m->Knife = fk::picture("Knife", go, {70, 70}, {10, 30}, Sprites::emoji("🔪"))->gameObject();
  // Placed on the object that also carries the FishCutter. The controller's events, two strokes of
  // blood at 0.5 and 1.0 s and the end of the cut at 1.5 s, use the spelling of the function names
  // as they stand.
  fk::animate(go, kCutterController, "Animal floor");
  for (int i = 0; i < kCuttingPlaces; ++i) {
    Vec2 pos = slotAt(i, kCuttingPlaces, kStations.slotStep);
    GameObject* place = k::node("CuttingPlace" + std::to_string(i + 1), s, {64, 64}, pos);
    f.item(place)->productPlaceId = i;
    m->totalCuttingFishes.push_back(place);
    m->noOfFreePlaces.push_back(true);
    // One burst for each cutting place, at the same index and position, so the blood appears at
    // the slot being cut.
    m->blood.push_back(fk::burst("Blood", s, pos, Color::rgb8(198, 40, 40), 12, kSparks));
    f.group("fishTableUnlock", fk::lock("CuttingLock" + std::to_string(i + 1), s, {48, 48}, pos));
  }
  go->setActive(false);
  f.machines->fishCutter = go;
  f.group("fishCutter", go);
  hint(f, "FishcutterHelp", s, {70, 60});
}

void buildPans(Floor& f) {
  // Created before the shelf and moved to the end of the kitchen's children afterwards, so the
  // pans are drawn over the shelf and not behind it.
  GameObject* holder = k::node("Pans", f.kitchen, {300, 420}, {0, 0});
  k::panel("PanShelf", f.kitchen, {270, 420}, {625, -292}, kLook.stand, 30)->raycastTarget = false;
  holder->setAsLastSibling();
  for (int i = 0; i < kPans; ++i) {
    std::string n = std::to_string(i + 1);
    fk::lockedLook(fk::picture("PanPreview" + n, holder, {kPanSize, kPanSize}, kPanPos[i], Sprites::emoji("🍳")), kLook);
    Image* body = fk::picture("Pan" + n, holder, {kPanSize, kPanSize}, kPanPos[i], Sprites::emoji("🍳"), true);
    GameObject* go = body->gameObject();
    auto* pan = f.station<AnimalShopPan>(go);
    pan->panId = i;
    pan->source = go->addComponent<AudioSource>();
    // kPanController switches the flame by this name. It starts hidden to match the "Idle" state.
    fk::picture("Flame", go, {40, 40}, {0, -50}, Sprites::emoji("🔥"))->gameObject()->setActive(false);
    pan->readySmoke = fk::burst("ReadySmoke", go, {0, 30}, Color::rgb8(189, 189, 189), 6, kSparks);
    // Unlike the other bursts on this floor, the smoke repeats at a steady rate for as long as it
    // is playing.
    pan->readySmoke->loop = true;
    pan->readySmoke->rate = 6;
    pan->readySmoke->gravity = -200;
    fk::animate(go, kPanController, "Animal floor");

    // The pan's item: its first child shows the food; the timers above it.
    GameObject* itemObject = k::node("PanItem", go, {80, 80}, {6, 4});
    Image* food = fk::picture("Food", itemObject, {64, 64}, {0, 0}, f.sprites->emptySprite);
    AnimalItemDrag* d = f.item(itemObject, food);
    // Marks the item as one lying in a pan, and the pointer below tells it which pan that is.
    d->PlateId = "Pan";
    d->pan = pan;
    // Both timers occupy the same spot above the food and are told apart by the colour of their
    // fill: the shop's usual bar for cooking, red for burning.
    d->PrepareOmletOrFishFryTimer = timer("CookTimer", itemObject, {0, 52}, kLook.barFill);
    d->OmletOrFishFryBurnTimer = timer("BurnTimer", itemObject, {0, 52}, kBurnFill);
    pan->finalProduct = itemObject;

    // The choice popup: an egg or a cut fish.
    GameObject* popup = k::panel("PanPopUp" + n, f.popups, {200, 96}, {kPanPos[i].x - 130, kPanPos[i].y + 40}, kLook.popup, 30)->gameObject();
    // Copied into the buttons, which can be tapped long after this function has returned.
    Ref<AnimalShopPan> p = pan;
    // The outer lambda is used only here and may capture by reference. The button's callback must
    // not: it copies the pan's reference and the id, and the id is a string literal, so the
    // pointer stays valid.
    auto choice = [&](const char* name, const char* glyph, const char* id, float x) {
      Button* b = k::button(name, popup, "", {84, 80}, {x, 0}, Color::rgb8(255, 236, 179), [p, id] {
        if (p) p->getItem(id);
      });
      k::picture("Icon", b->gameObject(), glyph, 56, {0, 0});
    };
    // The third argument is the id given to getItem, and it is the only thing that tells the pan
    // which food was chosen.
    choice("EggButton", "🥚", "Egg", -48);
    choice("FishButton", "🐟", "Fish", 48);
    popup->setActive(false);
    pan->itemSelectPopUp = popup;

    go->setActive(false);
    f.machines->totalPans.push_back(go);
    f.group("totalPans", go);
    f.group("pansUnlock", fk::lock("PanLock" + n, holder, {60, 60}, kPanPos[i]));
  }
  // The hint belongs to the group of pans and bounces 60 above the first one, which is the first
  // to open.
  hint(f, "OmletAndFishFryHelp", holder, {kPanPos[0].x, kPanPos[0].y + 60});
}

// The idle tap hints of the machines, their places, the pans and the serving plates; the two
// flavour hints sit on the strawberry and vanilla bowls.
void buildMadeItemHints(Floor& f, TapHints* hints) {
  // Works only on a finished floor, since it walks over the machine lists and looks for bowls that
  // earlier builders have made.
  if (!hints || !f.machines) return;
  AnimalMachineController* mc = f.machines;
  // Numbers the hints from 1, so the pan at index 0 gets "Pan1IdleTapHint" and the fourth
  // "Pan4IdleTapHint".
  auto row = [&](const std::vector<Ref<GameObject>>& places, const std::string& name, int from = 1) {
    for (std::size_t i = 0; i < places.size(); ++i)
      fk::tapHint(*hints, places[i].get(), name + std::to_string(int(i) + from) + "IdleTapHint");
  };
  // The first variant's hint has no number and the others carry their index, so the second is
  // "MilkShakeMachine1IdleTapHint". The sewing machines below follow the same pattern.
  for (std::size_t i = 0; i < mc->milkShakeMachines.size(); ++i)
    fk::tapHint(*hints, mc->milkShakeMachines[i].get(),
                i == 0 ? std::string("MilkShakeMachineIdleTapHint") : "MilkShakeMachine" + std::to_string(i) + "IdleTapHint");
  fk::tapHint(*hints, mc->iceCreamMachine.get(), "IceCreamMachineIdleTapHint");
  for (std::size_t i = 0; i < mc->sewingMachines.size(); ++i) {
    GameObject* m = mc->sewingMachines[i].get();
    fk::tapHint(*hints, m, i == 0 ? std::string("SewingMachineIdleTapHint") : "SewingMachine" + std::to_string(i) + "IdleTapHint");
    // Cloth hints are made for the first variant alone. Their names carry no variant number, so
    // those of a second variant would clash with them.
    if (auto* sm = m ? m->getComponent<SewingMachine>() : nullptr; sm && i == 0) row(sm->totalCloths, "ClothPlacing");
  }
  fk::tapHint(*hints, mc->fishCutter.get(), "FishcutterIdleTapHint");
  if (auto* cutter = mc->fishCutter ? mc->fishCutter->getComponent<FishCutter>() : nullptr)
    row(cutter->totalCuttingFishes, "FishTray");
  row(mc->totalPans, "Pan");
  row(mc->totalPlates, "TableTopPlate");
  // A missing bowl row gives null bowls instead of a failed lookup.
  GameObject* bowls = f.canvas->gameObject()->find("FlavorBowls");
  GameObject* strawberry = bowls ? bowls->find("StrawBerryFlavor") : nullptr;
  GameObject* vanilla = bowls ? bowls->find("VanillaFlavor") : nullptr;
  fk::tapHint(*hints, strawberry, "MilkShakeFlavorIdleTapHint");
  fk::tapHint(*hints, vanilla, "IceCreamFlavorIdleTapHint");
  // The object that picks among these hints is kept by the hints component through the shared
  // pointer, so it lives on after the build.
  hints->madeItems = std::make_shared<AnimalMadeItemHints>(mc, f.hub, strawberry, vanilla);
}

void buildDustbin(Floor& f) {
  GameObject* go = fk::dustbin(f.kitchen, "AnimalDustbin", kDustbinPos, animalPicture("DustbinClose"), &kLook);
  auto* d = go->addComponent<AnimalDustbin>();
  d->prdCtrl = f.hub;
  d->dustbinOpenSprite = animalPicture("DustbinOpen");
  d->dustbinCloseSprite = animalPicture("DustbinClose");
  d->animalDustbinFx = fk::picture("DustbinFx", go, {60, 60}, {0, 70}, Sprites::emoji("✨"))->gameObject();
  d->animalDustbinFx->setActive(false);
  fk::dustbinAnimation(go, {.controller = "AnimalDustbin", .state = "CloseDustbin", .bounce = true}, "Animal floor");
  // Kept for the end of buildAnimalFloor, which hands the dustbin to the floor's join and relies
  // on it being set.
  f.dustbin = d;
}

void buildKitchen(Floor& f) {
  f.kitchen = fk::tiledKitchen(f.canvas->gameObject(), kLook);
  // Has to exist before buildPans, which hangs its popups here and not on the pans, where a
  // neighbouring pan could cover them.
  f.popups = k::node("PanPopUps", f.kitchen, {10, 10}, {0, 0});
  buildBaskets(f);
  buildMilkShake(f);
  buildIceMachine(f);
  buildSewing(f);
  buildFishCutter(f);
  buildPans(f);
  buildDustbin(f);
  // The stations were added after this node and would be drawn over it, so it is moved to the end
  // once all of them are in place.
  f.popups->setAsLastSibling();
}

// The popup of a harvest that does not fit its basket, on the farm view.
void buildStorageError(Floor& f) {
  // The popup belongs to the farm's canvas, so without a manager or a farm view there is nothing
  // to attach it to.
  if (f.manager && f.manager->farmCanvas)
    f.manager->storageErrorPopUp = fk::storageErrorPopup(f.manager->farmCanvas.get(), "Serve some items before you collect more.");
}

// What the customers ask of the floor: pictures, prices and the release of a served item.
class AnimalShopItems final : public ShopItemSeam {
 public:
  AnimalShopItems(AnimalSpriteController* sprites, AnimalPriceController* prices, ProductController* hub)
      : sprites_(sprites), prices_(prices), hub_(hub) {}
  WishPicture wishPicture(const std::string& code) override {
    // Milk has an order picture of its own and is answered before the list, which goes through the
    // picture lookup and so can follow the loaded states.
    if (code == "Milk") return {animalPicture("OrderMilk"), code, true};
    for (const char* c : {"PFish", "VIce", "CIce", "Fish", "SMilk", "MMilk", "BMilk", "CFish", "Shirt", "POmlet"})
      if (code == c) return {sprites_ ? sprites_->returnProductImage(code) : animalPicture(code), code, true};
    // A code this shop does not know comes back with no picture and false.
    return {nullptr, code, false};
  }
  // With no price table the item is worth 0.
  int itemPrice(const std::string& code, const GameObject*) override { return prices_ ? prices_->getPrice(code) : 0; }
  // The item may have been destroyed by the time it is released, hence the alive test. Its slot
  // number goes to the hub with the code so the right place can be freed; an item without a drag
  // component counts as slot 0.
  void releaseItem(GameObject* item, const std::string& code) override {
    if (!hub_ || !alive(item)) return;
    auto* d = item->getComponent<AnimalItemDrag>();
    hub_->givenProductComplete(item, d ? d->productPlaceId : 0, code);
  }

 private:
  Ref<AnimalSpriteController> sprites_;
  Ref<AnimalPriceController> prices_;
  Ref<ProductController> hub_;
};

}  // namespace

// Builds in order of dependence: the canvas, then the controllers and the links between them, then
// the visible floor, last the joins to the level, database and farm. All four parts may be null,
// and each missing one leaves out its own joins. The returned hub belongs to the floor's object
// tree, so the caller must not delete it.
ProductController* buildAnimalFloor(const AnimalFloorParts& parts) {
  Floor f;
  f.root = GameObject::create("AnimalShopFloor");
  f.manager = parts.manager;
  f.unlock = parts.unlock;
  f.canvas = ui::createCanvas("ShopFloorCanvas", -10, RenderMode::ScreenCamera);
  f.canvas->gameObject()->setParent(f.root, false);

  f.sprites = GameObject::create("AnimalSpriteController", f.root)->addComponent<AnimalSpriteController>();
  // Set before anything visible is built, because item() copies it into each new item and the hub
  // takes it a few lines below.
  f.sprites->emptySprite = animalPicture("EmptyProduct");
  f.prices = GameObject::create("AnimalPriceController", f.root)->addComponent<AnimalPriceController>();
  f.machines = GameObject::create("AnimalMachineController", f.root)->addComponent<AnimalMachineController>();
  f.hub = GameObject::create("ProductController", f.root)->addComponent<ProductController>();
  // A basket hops as a crop leaves it (the Grain, Fruit and Flower baskets punch on their own).
  f.hub->gameObject()->addComponent<ItemTweenAnimations>();
  f.hub->sprtCtrl = f.sprites;
  f.hub->emptySprite = f.sprites->emptySprite;
  f.hub->machines = f.machines;
  // Shared with the hub's unlock part, which reaches the first-use hints through it and needs no
  // knowledge of the controller.
  if (f.unlock) f.hub->anmlUnlock.hints = std::make_shared<AnimalUnlockHints>(f.unlock);
  f.states = GameObject::create("AnimalFloorStates", f.root)->addComponent<AnimalFloorStates>();
  f.states->unlock = f.unlock;
  f.states->hub = f.hub;
  f.states->sprites = f.sprites;
  f.states->machines = f.machines;

  buildWall(f);
  buildCounter(f);
  buildKitchen(f);
  f.flyImages = fk::flyImages(f.canvas->gameObject(), kFlyImages);
  buildStorageError(f);
  // The locked places and slots open their item's instant offer.
  if (f.unlock)
    for (auto [group, code] : {std::pair{"totalNoOfPlaces", "TPlacing"}, {"pansUnlock", "Pans"}, {"platesUnlock", "Plates"},
                               {"sewingTableUnlock", "Shirt"}, {"fishTableUnlock", "FishFry"}})
      fk::offerTaps(f.unlock->objects[group], code);
  // The sewing machine's locked look: a working machine lies over it and takes the taps.
  if (GameObject* sewing = f.kitchen->find("SewingStation"))
    fk::offerTap(sewing->find("LockedPreview"), "Sewing");

  // Does its work when the scene starts and not here. The dustbin and the flying pictures must be
  // finished by now, as take() is handed both.
  auto* join = GameObject::create("AnimalFloorJoin", f.root)->addComponent<AnimalFloorJoin>();
  join->manager = f.manager;
  join->take(f.canvas, f.dustbin->gameObject(), f.flyImages);

  if (f.manager)
    if (ShopContext* ctx = ShopContext::of(f.manager)) {
      // These joins need the level's context, so they are skipped on a floor built without a
      // manager or context. The hints come after the kitchen because they are attached to its
      // stations.
      buildMadeItemHints(f, fk::tapHints(f.manager, f.hub));
      // The context creates and owns the three helpers below, and the seams merely point to them.
      ctx->seams.stations = ctx->own<fk::LaterStationHost>(*ctx, f.prices);
      ctx->seams.items = ctx->own<AnimalShopItems>(f.sprites, f.prices, f.hub);
      ctx->seams.liveUpgrades = ctx->own<AnimalLiveUpgrades>(f.manager, f.unlock, f.hub, f.machines);
      // The tutorial plays the Animal script; it counts the milk the hub hands over.
      if (auto help = bindPanelTutorial(animaltutorial::kScript, f.manager, f.root, parts.farm)) {
        // Gives the tutorial the milk-glass pictures of two drinks, keyed by the flavour code. A
        // drink without a picture is left out, so no empty entry is stored.
        for (const char* drink : {"StrawBerryFlavor", "BlueBerryFlavor"})
          if (ov::SpriteRef glass = f.sprites->getMilkGlass(drink)) help->pictures[drink] = glass;
        f.hub->anmlUnlock.tutorial = help;
      }
    }
  // Has to be in place before the shop file is loaded, since the capacities and prices reach the
  // hub and the price table through this object.
  if (parts.database) parts.database->stations = std::make_shared<AnimalFileStations>(f.hub, f.prices);
  if (parts.farm) parts.farm->hub = f.hub->plotHub();
  return f.hub;
}

}  // namespace orchava::scenes
