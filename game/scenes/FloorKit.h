#pragma once
// What every shop floor builder shares: the wall, counter and kitchen drawn from the shop's
// look, rows of places (plates, baskets, machine stands and their slots) from the shop's layout
// tables, the small widgets (plain pictures, bursts, locks, count badges, fill bars), the pool
// of fly images, the dustbin's place and the join to the level manager. A shop's floor file is
// its look and layout tables plus the joins of its own station classes. Positions and sizes are
// design pixels (1920 x 1080) from the parent's centre, y up.
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/render/Sprite.h"
#include "game/level/Seams.h"

namespace ov {
class Animator;
class Canvas;
class Image;
class ParticleEffect;
class Text;
}  // namespace ov

namespace orchava {
struct Basket;
class BasketHub;
class LevelManagerCore;
class TapHints;
class ShopContext;
}  // namespace orchava

namespace orchava::scenes::floorkit {

// The colours of a shop floor. The station colours have the floors' usual values; a shop gives
// the others and whichever of those it draws differently.
struct FloorLook {
  ov::Color wall{}, wallStripe{}, skirting{};  // the wall the customers stand at
  ov::Color counter{}, counterTop{}, counterEdge{};
  ov::Color floor{}, floorTile{};                                // the kitchen's floor and its checked tiles
  ov::Color stand = ov::Color::rgb8(255, 255, 255, 150);         // a station's stand
  ov::Color shelf = ov::Color::rgb8(141, 110, 99);               // the shelf under its slots, the dustbin's mat
  ov::Color badge = ov::Color::rgb8(62, 39, 35, 230);            // a basket's count badge
  ov::Color slotBack = ov::Color::rgb8(255, 255, 255, 190);      // a slot's back
  ov::Color lockedPreview = ov::Color::rgb8(120, 120, 120, 70);  // the faint picture of a station still locked
  ov::Color barBack = ov::Color::rgb8(62, 39, 35, 200);          // a machine's fill bar
  ov::Color barFill{};
  ov::Color dish = ov::Color::rgb8(255, 255, 255);            // a plate or dish under an item
  ov::Color popup = ov::Color::rgb8(255, 248, 225, 245);      // a station's choice popup
};

// The look of a shop's floor (its row's); any other number gives the Animal look.
const FloorLook& floorLook(int shop);

// --- the backdrop ---------------------------------------------------------------------------------
// The wall (its stripes and skirting) on the canvas; the shop hangs its decoration on it.
ov::GameObject* wall(ov::GameObject* canvas, const FloorLook& look);
// The counter across the screen at y, `height` high, with its top and edge.
ov::GameObject* counter(ov::GameObject* canvas, const FloorLook& look, float y, float height);
// The tiled kitchen floor below the counter; answers the node its stations go on, placed from
// the screen's centre like the rest of the floor.
ov::GameObject* tiledKitchen(ov::GameObject* canvas, const FloorLook& look);

// --- small widgets --------------------------------------------------------------------------------
// A flat colour that takes no taps.
ov::Image* plain(const std::string& name, ov::GameObject* parent, ov::Vec2 size, ov::Vec2 pos, ov::Color color);
// A picture keeping its aspect; it takes taps only when told.
ov::Image* picture(const std::string& name, ov::GameObject* parent, ov::Vec2 size, ov::Vec2 pos, ov::SpriteRef sprite,
                   bool catchesTaps = false);
// How a floor's bursts fly.
struct Sparks {
  float speed = 300, size = 14;
};
// A burst of `count` particles fading from its colour.
ov::ParticleEffect* burst(const std::string& name, ov::GameObject* parent, ov::Vec2 pos, ov::Color color,
                          int count = 16, Sparks sparks = {});
// An animator playing a controller written as JSON; `floor` names the floor in the error line.
ov::Animator* animate(ov::GameObject* go, const std::string& json, const std::string& floor);
// A lock picture over a place.
ov::GameObject* lock(const std::string& name, ov::GameObject* parent, ov::Vec2 size, ov::Vec2 pos = {},
                     bool catchesTaps = false);
// A small lock at the lower right of a place `placeSize` wide at pos, so the place's own picture
// still shows what opens there.
ov::GameObject* cornerLock(const std::string& name, ov::GameObject* parent, float placeSize, ov::Vec2 pos = {});
// A station's hidden countdown display: its first child the back, its second the fill (the
// bar the shared station countdown draws), `inset` pixels inside the back.
ov::GameObject* timerBar(const std::string& name, ov::GameObject* parent, ov::Vec2 pos, ov::Vec2 size, ov::Color fill,
                         const FloorLook& look, float inset = 0);
// The horizontal "Fill" of a fill bar, empty.
ov::Image* barFill(ov::GameObject* bar, ov::Vec2 size, ov::Color color);

// A basket's count badge: a dark rounded panel with the count, which is the panel's child or
// (textInBadge false) its sibling at the same place.
struct CountBadge {
  ov::Vec2 size{}, pos{};
  int radius = 18;
  int fontSize = 28;
  ov::Vec2 textSize{};
  bool textInBadge = true;
  bool catchesTaps = false;  // the panel; a tap on it still reaches the basket's button
};
ov::Text* countBadge(ov::GameObject* tray, const CountBadge& badge, const FloorLook& look,
                     const std::string& textName = "Count", const std::string& text = "");

// --- rows of places -------------------------------------------------------------------------------
// A row of place nodes ("TablePlace1", ...) in a node across the counter.
struct PlaceRow {
  const char* rowName;
  const char* placeName;
  ov::Vec2 rowSize;
  float y;
  float placeSize;
  std::span<const float> xs;
};
std::vector<ov::GameObject*> placeRow(ov::GameObject* parent, const PlaceRow& row);

// The crop baskets: a group node on a shelf, each basket at its place.
struct BasketPlace {
  const char* code;
  ov::Vec2 pos;
  ov::Color blast;
};
struct BasketShelf {
  ov::Vec2 size{}, pos{};  // the shelf panel
  float basketSize = 0;
  CountBadge badge{};
  Sparks sparks{};
  int blastCount = 16;
};
// The "Baskets" group in the kitchen, drawn above its shelf.
ov::GameObject* basketGroup(ov::GameObject* kitchen, const BasketShelf& shelf, const FloorLook& look);
// One basket: a faint `preview` marks the place of one still to come; the basket ("<code>Basket")
// calls onTap, shows its count badge and has its blast. Fills b's tray, count text and blast;
// the shop sets its capacity, fill pictures and visibility.
ov::GameObject* basket(ov::GameObject* group, Basket& b, const BasketPlace& place, const BasketShelf& shelf,
                       ov::SpriteRef preview, std::function<void()> onTap, const FloorLook& look);

// The machine stations along the kitchen: a stand per machine, the machine at the stand's
// centre, a shelf with its row of slots below.
struct StationRow {
  float y;            // the stands' centre line (the machines sit on it)
  float standHeight;  // a stand's height; its panel sits standDrop below the line
  float standDrop;
  float machineSize;
  float slotsY;  // the slots' line, from the screen's centre
  float slotSize, slotStep;
};
// A station's stand at x, `width` wide; `caption` (a term) names it between the machine and its
// slots' shelf. A station whose stand is off the floor until it opens gives `locked`, the faint
// picture of its locked look: an empty stand with that picture and a lock stands in its place
// meanwhile. The caption shows while the stand or its locked look does, never over nothing.
ov::GameObject* stand(ov::GameObject* kitchen, const std::string& name, float x, float width, const StationRow& row,
                      const FloorLook& look, const char* caption = nullptr, ov::SpriteRef locked = {});
// A picture of something still locked, shown faint and grey (GrayScaleSprite).
ov::Image* lockedLook(ov::Image* picture, const FloorLook& look);
// The faint picture of the station's machine while it is locked.
ov::Image* lockedPreview(ov::GameObject* stand, const StationRow& row, ov::SpriteRef sprite, const FloorLook& look);
// The shelf under a stand's slots.
ov::Image* slotShelf(const std::string& name, ov::GameObject* stand, float width, const StationRow& row,
                     const FloorLook& look);
// Where slot i of a stand's row sits on the stand.
ov::Vec2 slotPos(const StationRow& row, int i, float step);

// --- the floor's pool and its join ----------------------------------------------------------------
// The pool of fly images, drawn above the customers and the level bar while they fly.
std::vector<ov::GameObject*> flyImages(ov::GameObject* canvas, int count);

// The dustbin's place: its mat (when it has one), its picture taking taps and its hidden
// "DeductionLabel" (the first child). The shop adds its dustbin class and animation.
ov::GameObject* dustbin(ov::GameObject* kitchen, const std::string& name, ov::Vec2 pos, ov::SpriteRef closed,
                        const FloorLook* mat);

// The dustbin's animation when it takes an item: its deduction label shows, rises and fades, and
// where the station gives the bin no punch of its own, the bin bounces. It starts on the trigger
// "Dustbin" or when its station plays the state by name.
struct DustbinAnimation {
  const char* controller;  // the controller's name
  const char* state;       // the state that plays on taking an item
  bool bounce;
};
ov::Animator* dustbinAnimation(ov::GameObject* bin, const DustbinAnimation& look, const std::string& floor);

// The popup of a harvest that does not fit its basket, hidden, on the farm view's canvas: its title,
// the shop's line of advice and an OK button that closes it. Null without a canvas.
ov::GameObject* storageErrorPopup(ov::GameObject* farmCanvas, const std::string& body);

// The floor's idle tap hints: a hidden bouncing hand under each basket of the shop's hint row
// and each table plate of the hub, and the one hint part of the level (TapHints) on the manager's
// object, bound as the scene's idle and station hints. Null without a manager.
TapHints* tapHints(LevelManagerCore* manager, BasketHub* hub);
// One more station's hint, named, under the station and known to the hints.
ov::GameObject* tapHint(TapHints& hints, ov::GameObject* station, const std::string& name);

// --- a step bought in the running level (the floors' LiveUpgrades) ---

// What the step just stored for the floor to read (UpgradeModel::storedValue) in the shop file of
// the scene's manager; -1 without a file or a sold code.
int liveValue(LevelManagerCore* manager, const std::string& code);
// Place `index` of a row opens when its lock still shows: the lock is hidden, true. A place
// already open (one in use keeps its item) answers false; so does an index outside the row,
// logged with `what`, and the purchase stands.
bool unlockPlace(const std::vector<ov::Ref<ov::GameObject>>& locks, int index, const std::string& what);
// The free flag of place `index` (false = free); an index outside the flags is logged.
void freePlace(std::vector<bool>& taken, int index, const std::string& what);
// A locked station's or place's lock takes taps: the scene's instant upgrade offers the next
// step of the item code (or plays its lock toast). `unlessShown`: the tap does nothing while that
// object shows (a machine's locked look under the working machine).
void offerTap(ov::GameObject* lock, const std::string& code, ov::GameObject* unlessShown = nullptr);
void offerTaps(const std::vector<ov::Ref<ov::GameObject>>& locks, const std::string& code);

// What a later shop's stations ask of the level and the shop: the score of its scene's manager,
// its price table by code and, where its picture lookup keeps them, the made items' states
// (without, 0: those shops' pictures take their states from the lookup itself).
class LaterStationHost final : public StationHost {
  // The states of a shop whose lookup keeps none.
  struct ItemStatesNone : ov::Component, ItemStates {
    int itemStatus(const std::string&) const override { return 0; }
  };

 public:
  template <class Prices, class States = ItemStatesNone>
  LaterStationHost(const ShopContext& ctx, Prices* prices, States* states = nullptr)
      : ctx_(ctx), pricesOwner_(prices), prices_(prices), statesOwner_(states), states_(states) {}
  void decreaseScore(int amount) override;
  int returnPrice(const std::string& code) override;
  int itemStatus(const std::string& code) override;
  void playToast(const std::string& msg) override;
  // The later stations have no helps that stay up on leaving the farm.
  void hideStationHelps() override {}

 private:
  const ShopContext& ctx_;
  ov::Ref<ov::Component> pricesOwner_;
  const CodePrices* prices_;
  ov::Ref<ov::Component> statesOwner_;
  const ItemStates* states_;
};

// Joins a floor to its level manager before the scene's start calls read either: the shop
// camera for the canvas and the pool of fly images. Each shop's join gives the manager its
// dustbin too (the field is the shop's).
class FloorJoin : public ov::Component {
 public:
  ov::Ref<ov::Canvas> canvas;
  ov::Ref<ov::GameObject> dustbin;
  std::vector<ov::Ref<ov::GameObject>> pool;
  FloorJoin() { executionOrder = -200; }
  void take(ov::Canvas* c, ov::GameObject* bin, const std::vector<ov::GameObject*>& flying);

 protected:
  void join(LevelManagerCore& manager);
};

}  // namespace orchava::scenes::floorkit
