/*
 * Builds the help objects of the Veg tutorials as hidden or pop-up children of two canvases, one
 * under the level's second camera for the shop view and one under its main camera for the farm
 * view. The builders store what they create in the unlock table's fields, and the table's help
 * object then shows, moves and closes it. Small components correct the objects at run time: one
 * refreshes a highlight's picture when it is lit, two keep a pointer's bubble and hand on screen.
 * The floor builder reads stations that must already exist. Thin public wrappers lend the same
 * pieces to the other shops' tutorials.
 */
#include "game/scenes/VegTutorialWindow.h"

#include <algorithm>
#include <string>

#include "engine/render/Camera.h"
#include "engine/ui/UI.h"
#include "game/customers/CustomerSpawner.h"
#include "game/farm/PlotFarmSide.h"
#include "game/home/veg/UnlockTable.h"
#include "game/level/veg/VegParts.h"
#include "game/shell/Services.h"
#include "game/home/veg/VegTutorialScript.h"
#include "game/level/LevelManagerCore.h"
#include "game/level/ShopContext.h"
#include "game/scenes/FloorKit.h"
#include "game/scenes/Scenes.h"
#include "game/scenes/UiKit.h"
#include "game/stations/veg/MachineController.h"
#include "game/stations/veg/ProductPlacing.h"

namespace orchava::scenes {

namespace {

using namespace ov;
namespace k = kit;
namespace pal = kit::palette;

constexpr int kHelpCanvasOrder = 5;  // above the level's bar and the customers
constexpr Color kHelpVeil = Color::rgb8(0, 0, 0, 120);
constexpr Color kGlow = Color::rgb8(255, 235, 59, 150);
constexpr Color kBubble = Color::rgb8(255, 248, 225, 245);
constexpr Color kBubbleText = Color::rgb8(62, 39, 35);
constexpr const char* kPointingHand = "\xF0\x9F\x91\x86";  // 👆

// A highlight's lit copy takes the picture its station shows at the moment it is lit.
class HighlightCopy final : public Component {
 public:
  // Set by highlight() after the component is added, so an enable that comes before that finds
  // both refs empty and changes nothing.
  Ref<GameObject> station;
  Ref<Image> copy;
  void onEnable() override {
    Image* c = copy.get();
    GameObject* s = station.get();
    Image* from = s ? s->getComponent<Image>() : nullptr;
    // Without a station, or while it shows no sprite, the copy keeps what it had. For a highlight
    // built on a station alone that is a transparent image, so just the glow appears.
    if (!c || !from || !from->sprite) return;
    c->sprite = from->sprite;
    // highlight() builds the station copy with zero alpha so that an empty image does not show as
    // a plain box. The picture becomes visible here, once it has a sprite.
    c->color = Color::white();
  }
};

// A pointer's bubble stays on screen wherever the pointer goes: it slides along, the hand does
// not.
class BubbleOnScreen final : public Component {
 public:
  // The pointer that the tutorial steps move. Its local x is taken as measured from the middle of
  // the canvas.
  Ref<GameObject> icon;
  // Half of the 760 wide bubble that pointer() makes. The two numbers have to change together, or
  // the bubble stops short of the edge or runs past it.
  float halfWidth = 380;
  void lateUpdate() override {
    GameObject* p = icon.get();
    if (!p) return;
    float x = p->localPosition.x;
    // With the default half width the limit is 960 - 380 - 10 = 570. A pointer at x 700 gives the
    // bubble a local x of 570 - 700 = -130, which puts its middle at 570 and its right edge at
    // 950.
    float limit = 960 - halfWidth - 10;
    // The offset is worked out afresh each frame and written over the bubble's x, so a bubbleAt
    // with a sideways shift does not last. At a pointer x within the limit the offset is 0.
    gameObject()->localPosition.x = std::clamp(x, -limit, limit) - x;
  }
};

// A pointer's hand stays whole on screen: by a station at the screen's edge it moves in just as
// far as it must, still on the station.
class HandOnScreen final : public Component {
 public:
  Vec3 place;  // where the pointer puts it
  float margin = 8;
  void lateUpdate() override {
    GameObject* hand = gameObject();
    auto* rt = hand->getComponent<RectTransform>();
    if (!rt) return;
    // The hand goes back to its own place before it is measured. Measuring the corrected position
    // instead would let last frame's shift feed into this one, and the hand would not return when
    // the pointer moves away from the edge.
    hand->localPosition = place;
    Rect r = rt->screenRect();
    // A rect without a size gives no scale to divide by further down, so the hand stays at its
    // plain place.
    if (r.w <= 0 || r.h <= 0) return;
    float dx = 0, dy = 0;
    // The left edge is tested first, so a hand too wide for both margins is lined up with the left
    // one. A rect starting at x -20 with a margin of 8 gives dx = 28.
    if (r.x < margin) dx = margin - r.x;
    else if (r.xMax() > Screen::width - margin) dx = Screen::width - margin - r.xMax();
    if (r.y < margin) dy = margin - r.y;
    else if (r.yMax() > Screen::height - margin) dy = Screen::height - margin - r.yMax();
    if (dx == 0 && dy == 0) return;
    // Screen units to the hand's local units: the same ratio as its rect's size.
    float unit = rt->sizeDelta.x > 0 ? r.w / rt->sizeDelta.x : 1;
    // If a hand 100 units wide covers 50 on the screen, unit is 0.5 and a dx of 28 becomes a local
    // shift of 56. Adding the raw 28 would move it half as far as needed.
    hand->localPosition = place + Vec3{dx / unit, dy / unit, 0};
  }
};

// Help graphics lie over the buttons and stations the player is asked to tap. Left as a raycast
// target, a picture would take that tap itself.
Image* noTaps(Image* img) {
  img->raycastTarget = false;
  return img;
}

// A flat colour over the whole canvas that lets every tap through.
GameObject* passVeil(const std::string& name, GameObject* parent, Color c) {
  GameObject* v = k::filler(name, parent);
  auto* img = v->addComponent<Image>();
  img->sprite = Sprites::white();
  img->color = c;
  img->raycastTarget = false;
  return v;
}

// A highlight: a glow and a lit copy of its station (or a fixed picture), hidden until lit.
GameObject* highlight(GameObject* parent, const char* name, GameObject* station, float size, const char* emoji) {
  // The size is the diameter of the glow, and the picture inside is scaled from it: 0.7 for an
  // emoji, so 170 gives 119, and 0.8 for a station copy, so 210 gives 168.
  GameObject* h = k::node(name, parent, {size, size});
  auto* glow = noTaps(h->addComponent<Image>());
  glow->sprite = Sprites::circle(int(size));
  glow->color = kGlow;
  Image* pic = nullptr;
  if (emoji) pic = noTaps(k::picture("Picture", h, emoji, size * 0.7f, {}));
  else {
    pic = noTaps(k::node("Picture", h, {size * 0.8f, size * 0.8f})->addComponent<Image>());
    pic->preserveAspect = true;
    pic->color = Color(1, 1, 1, 0);
  }
  // A null station is allowed. Given no emoji either, the result is a glow with an invisible
  // picture. If both are given, the station's sprite replaces the emoji's when the highlight is
  // lit.
  if (station) {
    auto* c = h->addComponent<HighlightCopy>();
    c->station = station;
    c->copy = pic;
  }
  // Hidden after the component has its refs, so that the next activation runs onEnable with them
  // set and picks up the station's current sprite.
  h->setActive(false);
  return h;
}

// The pointer: a bubble with its text where the step puts it, the hand at handAt from there (the
// shop's steps put the pointer 150 above their target, the farm's on it).
GameObject* pointer(const std::string& name, GameObject* parent, Ref<Text>& text, Vec2 bubbleAt, Vec2 handAt) {
  // A small anchor node with the bubble and the hand as children. Steps move this node, and the
  // two components then correct the children relative to it.
  GameObject* p = k::node(name, parent, {10, 10});
  Image* bubble = noTaps(k::panel("Bubble", p, {760, 90}, bubbleAt, kBubble, 36));
  bubble->gameObject()->addComponent<BubbleOnScreen>()->icon = p;
  // The text object's name depends on the pointer's: "helpIcon" gets "helpText" and any other name
  // gets "farmHelpText". The label starts empty, and the caller's ref is how a step fills it in.
  Text* t = k::label(name == "helpIcon" ? "helpText" : "farmHelpText", bubble->gameObject(), "", 32, {730, 80}, {},
                     kBubbleText, true);
  t->raycastTarget = false;
  text = t;
  GameObject* hand = noTaps(k::picture("Hand", p, kPointingHand, 100, handAt))->gameObject();
  // The resting place is captured once, after the picture has been put at handAt. HandOnScreen
  // rewrites the hand's position from it each frame, so a later move has to change place or the
  // pointer itself.
  hand->addComponent<HandOnScreen>()->place = hand->localPosition;
  p->setActive(false);
  return p;
}

// An enter-farm or enter-shop help: the swipe variant's panel and the tap variant's background,
// both pointing at the view button.
void enterHelps(GameObject* parent, const std::string& where, Ref<GameObject>& swipe, Ref<GameObject>& tap) {
  // Both variants are laid out from the view button's position, so moving the button moves the
  // helps with it. The value of where goes into the object names and the text: "Farm" gives
  // EnterToFarmHelpPanel and "Swipe to go to the Farm..!!".
  Vec2 button = kViewButtonPos;
  GameObject* s = noTaps(k::panel("EnterTo" + where + "HelpPanel", parent, {700, 110}, button + Vec2{-260, -95}, kBubble, 40))
                      ->gameObject();
  k::label("Text", s, "Swipe to go to the " + where + "..!!", 34, {580, 90}, {-50, 0}, kBubbleText, true)
      ->raycastTarget = false;
  noTaps(k::picture("Swipe", s, "\xE2\x86\x94\xEF\xB8\x8F", 70, {300, 0}));  // ↔️
  s->setActive(false);
  swipe = s;

  // The veil covers the whole canvas, the view button included. Its image, bubble, label and hand
  // are kept out of raycasts so that the tap it asks for still reaches the button.
  GameObject* t = passVeil("EnterTo" + where + "HelpBackground", parent, kHelpVeil);
  Image* b = noTaps(k::panel("Bubble", t, {560, 100}, button + Vec2{-330, -110}, kBubble, 40));
  k::label("Text", b->gameObject(), "Tap here to go to the " + where + "..!!", 36, {530, 90}, {}, kBubbleText, true)
      ->raycastTarget = false;
  noTaps(k::picture("Hand", t, kPointingHand, 100, button + Vec2{20, -110}));
  t->setActive(false);
  tap = t;
}

// A how-to panel: the station's picture bouncing, a line of text, Play again and a close.
GameObject* howTo(GameObject* parent, const std::string& name, const char* emoji, const std::string& line,
                  UnlockTable* unlock) {
  k::Popup p = k::popup(name, parent, {820, 520});
  k::label("Title", p.card, "How to play", 54, {700, 80}, {0, 190}, pal::title, true)->setTerm("How to play");
  GameObject* pic = k::picture("Station", p.card, emoji, 150, {0, 40})->gameObject();
  // The track drives the picture's own y, with keys starting and ending at 40 to match the place
  // it was created at. Moving the picture means changing the keys too. The PlayAgain trigger leads
  // from Play back to Play, which restarts the bounce.
  floorkit::animate(pic, R"({"name": "HowTo", "defaultState": "Play",
    "parameters": [ {"name": "PlayAgain", "type": "trigger"} ],
    "states": [ { "name": "Play", "loop": true, "length": 1.2,
      "tracks": [ {"path": "", "property": "y", "keys": [[0, 40], [0.3, 70], [0.6, 40], [1.2, 40]]} ] } ],
    "transitions": [ { "from": "Play", "to": "Play", "conditions": [ {"param": "PlayAgain", "op": "true"} ] } ] })",
                    "Veg");
  // The English line is both the label's first text and the term it is translated by, so rewording
  // it also changes the term.
  k::label("Line", p.card, line, 36, {760, 80}, {0, -90}, pal::body, true)->setTerm(line);
  // The click handlers run long after this function has returned, so they copy refs and test the
  // table at the moment of the click instead of holding the raw pointer.
  Ref<UnlockTable> u = unlock;
  Ref<GameObject> station = pic;
  k::button("PlayAgainButton", p.card, "Play again", {280, 90}, {-170, -190}, pal::ok, k::clicking([u, station] {
              if (u) u->help.playHelpAgain(station.get());
            }));
  Ref<GameObject> root = p.root;
  // Closing goes through the tutorial's help object so that it learns of it. If the table is gone
  // by then, the panel is closed through the shared stack.
  Button* close = k::button("CloseButton", p.card, "OK", {280, 90}, {170, -190}, pal::close, k::clicking([root, u] {
                              if (u) u->help.closeHowToPanel(root.get());
                              else services::closeThroughStack(root.get());
                            }));
  k::setCloseButton(p.root, close);
  return p.root;
}

Canvas* helpCanvas(const std::string& name, GameObject* root, GameObject* camera) {
  // A missing camera object is passed on as a null camera and does not stop the canvas from being
  // made.
  Canvas* c = ui::createCanvas(name, kHelpCanvasOrder, RenderMode::ScreenCamera,
                               camera ? camera->getComponent<Camera>() : nullptr);
  c->gameObject()->setParent(root, false);
  return c;
}

// The station of a glass, fry or bowl highlight is the slot's "Item" child, not the slot. An unset
// slot or one without that child gives null, which highlight() accepts.
GameObject* itemOf(const Ref<GameObject>& slot) { return slot ? slot->find("Item") : nullptr; }

}  // namespace

// The window's parts every shop's tutorial shows the same way.
ov::GameObject* helpPointer(const std::string& name, ov::GameObject* parent, ov::Ref<ov::Text>& text, ov::Vec2 bubbleAt,
                            ov::Vec2 handAt) {
  return pointer(name, parent, text, bubbleAt, handAt);
}
void enterHelpsOf(ov::GameObject* parent, const std::string& where, ov::Ref<ov::GameObject>& swipe,
                  ov::Ref<ov::GameObject>& tap) {
  enterHelps(parent, where, swipe, tap);
}
ov::GameObject* helpCanvasOf(const std::string& name, ov::GameObject* root, ov::GameObject* camera) {
  return helpCanvas(name, root, camera)->gameObject();
}
ov::GameObject* tutorialPlotOf(PlotFarmSide* farm, const std::string& code) {
  // The search climbs from the farm side's object to its parent, then goes down through "Plots".
  // Code "Cow" looks for "Cow0", so it has to run while the plot still has its building name; a
  // missing link on the way gives null.
  GameObject* root = farm ? farm->gameObject()->parent() : nullptr;
  GameObject* plots = root ? root->find("Plots") : nullptr;
  // A plot is built as its code and its place; it is renamed after its plant later.
  return plots ? plots->find(code + "0") : nullptr;
}

ov::GameObject* helpVeilOf(ov::GameObject* parent) {
  GameObject* v = passVeil("HelpVeil", parent, kHelpVeil);
  v->setActive(false);
  return v;
}
ov::GameObject* helpHighlight(ov::GameObject* parent, const char* name, ov::GameObject* station, float size,
                              const char* emoji) {
  return highlight(parent, name, station, size, emoji);
}

void buildVegTutorialFloor(UnlockTable* unlock, LevelManagerCore* manager) {
  if (!unlock || !manager) return;
  GameObject* c = helpCanvas("VegHelpCanvas", unlock->gameObject()->parent(), manager->secondCamera.get())->gameObject();
  // Made before the highlights, which are meant to appear over the dimmed view.
  unlock->helpVeil = helpVeilOf(c);

  const ProductPlacing* hub = vegParts(unlock).hub.get();
  const MachineController* mc = vegParts(unlock).machines.get();
  // Gives null when there is no hub or it has no basket of that code, so an absent basket costs
  // the highlight its picture and not the whole window.
  auto tray = [hub](const char* code) -> GameObject* {
    const Basket* b = hub ? hub->basket(code) : nullptr;
    return b ? b->tray.get() : nullptr;
  };
  auto first = [](const std::vector<Ref<GameObject>>& v) -> GameObject* { return v.empty() ? nullptr : v.front().get(); };
  struct Light {
    // A pointer to the table's member lets one loop fill differently named fields.
    Ref<GameObject> UnlockTable::*field;
    const char* name;
    GameObject* station;
    float size;
    const char* emoji;
  };
  // The stations are looked up while this table is being built, so the floor has to be complete by
  // now. Empty lists are tested before their first entry is read, and the lock picture at index 2
  // needs at least three entries.
  const Light lights[] = {
      {&UnlockTable::TomatoBasketHelp, "TomatoBasketHelp", tray("Tomato"), 210, nullptr},
      {&UnlockTable::TomatoPlateHelp, "TomatoPlateHelp", nullptr, 170, "\xF0\x9F\x8D\x85"},  // 🍅
      {&UnlockTable::JuiceMixerHelp, "JuiceMixerHelp", mc ? mc->jMachine.get() : nullptr, 230, nullptr},
      {&UnlockTable::JuicePopUpTomatoHelp, "JuicePopUpTomatoHelp", nullptr, 120, "\xF0\x9F\x8D\x85"},
      {&UnlockTable::JuiceGlassHelp, "JuiceGlassHelp", mc ? itemOf(mc->totalJuiceGlasses.empty() ? Ref<GameObject>() : mc->totalJuiceGlasses.front()) : nullptr, 110, nullptr},
      {&UnlockTable::LockImageHelp, "LockImageHelp", unlock->allLockImages.size() > 2 ? unlock->allLockImages[2].get() : nullptr, 170, nullptr},
      {&UnlockTable::PotatoBasketHelp, "PotatoBasketHelp", tray("Potato"), 210, nullptr},
      {&UnlockTable::FriesMachineHelp, "FriesMachineHelp", mc ? mc->fMachine.get() : nullptr, 230, nullptr},
      {&UnlockTable::FrenchFryHelp, "FrenchFryHelp", mc ? itemOf(mc->totalFries.empty() ? Ref<GameObject>() : mc->totalFries.front()) : nullptr, 110, nullptr},
      {&UnlockTable::CornBasketHelp, "CornBasketHelp", tray("Corn"), 210, nullptr},
      {&UnlockTable::CornPeelerMachineHelp, "CornPeelerMachineHelp", mc ? first(mc->cpMachines) : nullptr, 230, nullptr},
      {&UnlockTable::CornBowlHelp, "CornBowlHelp", mc ? itemOf(mc->totalCornBowls.empty() ? Ref<GameObject>() : mc->totalCornBowls.front()) : nullptr, 110, nullptr},
      {&UnlockTable::PopCornMachineHelp, "PopCornMachineHelp", mc ? mc->cMachine.get() : nullptr, 230, nullptr},
      {&UnlockTable::PopCornBowlHelp, "PopCornBowlHelp", mc ? itemOf(mc->totalPopCorns.empty() ? Ref<GameObject>() : mc->totalPopCorns.front()) : nullptr, 110, nullptr},
  };
  // A row whose station was not found still gets its object, so a step that lights the field finds
  // something to activate.
  for (const Light& l : lights) unlock->*l.field = highlight(c, l.name, l.station, l.size, l.emoji);

  // Steps put this pointer 150 above the target, so a hand at -190 ends up 40 below the target's
  // middle. The farm pointer sits on its target and reaches the same spot with -40.
  unlock->helpIcon = pointer("helpIcon", c, unlock->helpText, {0, 0}, {24, -190});
  enterHelps(c, "Farm", unlock->enterToFarmHelpPanel, unlock->EnterToFarmHelpBackground);
  Text* play = k::label("letsPlayText", c, "Let's play", 110, {900, 160}, {0, 120}, Color::rgb8(255, 214, 0), true);
  play->setTerm("Let's play");
  play->raycastTarget = false;
  play->gameObject()->setActive(false);
  unlock->letsPlayText = play->gameObject();
  unlock->makingJuiceHelp = howTo(c, "makingJuiceHelp", "\xF0\x9F\xA7\x83", "Tap the mixer, then serve the juice", unlock);
  unlock->makingFFriesHelp = howTo(c, "makingFFriesHelp", "\xF0\x9F\x8D\x9F", "Tap the fryer, then serve the fries", unlock);
  unlock->cornPeelingHelp = howTo(c, "cornPeelingHelp", "\xF0\x9F\x8C\xBD", "Tap the peeler, then serve the bowl", unlock);
  unlock->makingPopCornHelp = howTo(c, "makingPopCornHelp", "\xF0\x9F\x8D\xBF", "Tap the popper, then serve the popcorn", unlock);
  // The customers' canvas is the group of waiting customers the serve steps raise.
  if (ShopContext* ctx = ShopContext::of(unlock))
    if (CustomerSpawner* sp = ctx->spawner.get()) unlock->CustomersWaitingGo = sp->gameObject()->root();
}

void buildVegTutorialFarm(UnlockTable* unlock, LevelManagerCore* manager) {
  if (!unlock || !manager) return;
  // The farm canvas hangs beside the level manager, while the floor canvas hangs beside the unlock
  // table.
  GameObject* c = helpCanvas("VegFarmHelpCanvas", manager->gameObject()->parent(), manager->mainCamera.get())->gameObject();
  enterHelps(c, "Shop", unlock->enterToShopPanel, unlock->EnterToShopHelpBackground);
  unlock->farmHelpIcon = pointer("farmHelpIcon", c, unlock->farmHelpText, {0, 160}, {24, -40});

  k::Popup p = k::popup("vegShopFarmSeedingHelpWithAnim", c, {820, 480});
  k::label("Title", p.card, "Plant your seeds", 54, {700, 80}, {0, 170}, pal::title, true)->setTerm("Plant your seeds");
  GameObject* seed = k::picture("Seed", p.card, "\xF0\x9F\x8C\xB1", 150, {0, 30})->gameObject();  // 🌱
  // The animation has one looping state and no parameters, so the seed pulses between 0.8 and 1.15
  // of its size without anything having to trigger it.
  floorkit::animate(seed, R"({"name": "Seeding", "defaultState": "Grow", "states": [ { "name": "Grow", "loop": true,
    "length": 1.2, "tracks": [ {"path": "", "property": "scale", "keys": [[0, 0.8], [0.6, 1.15], [1.2, 0.8]]} ] } ] })",
                    "Veg");
  k::label("Line", p.card, "Drag the seed over the fields", 36, {760, 80}, {0, -90}, pal::body, true)
      ->setTerm("Drag the seed over the fields");
  Ref<UnlockTable> u = unlock;
  // OK hands control to the help object's seeding step instead of hiding the panel here.
  Button* ok = k::button("OkButton", p.card, "OK", {280, 90}, {0, -180}, pal::ok, k::clicking([u] {
                           if (u) u->help.ShowFarmSeedingHelp();
                         }));
  k::setCloseButton(p.root, ok);
  unlock->vegShopFarmSeedingHelpWithAnim = p.root;
}

void bindVegTutorialRoles(UnlockTable* unlock) {
  ShopContext* ctx = unlock ? ShopContext::of(unlock) : nullptr;
  if (!ctx) return;
  // One help object fills three roles of the level. The seams receive the address of a member of
  // the table, so they must not be used after the table is destroyed.
  ctx->seams.unlock = &unlock->help;
  ctx->seams.tutorialPauses = &unlock->help;
  ctx->seams.farmTutorial = &unlock->help;
}

}  // namespace orchava::scenes
