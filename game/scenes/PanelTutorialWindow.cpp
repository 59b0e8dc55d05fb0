// The Animal and Fruit tutorials' window: each help panel a card with its station's emoji
// bouncing, the flavour panel with the drink and its flavour, and the enter-farm and enter-shop
// helps at the view buttons.
#include "game/scenes/PanelTutorialWindow.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UI.h"
#include "game/farm/PlotFarmSide.h"
#include "game/home/PanelTutorialHelp.h"
#include "game/level/LevelManagerCore.h"
#include "game/level/ShopContext.h"
#include "game/scenes/FloorKit.h"
#include "game/scenes/UiKit.h"
#include "game/scenes/VegTutorialWindow.h"

namespace orchava::scenes {

namespace {

using namespace ov;
namespace k = kit;
namespace pal = kit::palette;

constexpr Vec2 kCardSize{820, 520};
// The panels open as the level starts, while the target strip (an overlay of order 20) still
// shows: above it, so that they are read and closed at once.
constexpr int kPanelCanvasOrder = 21;

const HelpPanel* panelNamed(const PanelTutorialScript& s, const std::string& name) {
  for (const HelpPanel& p : s.panels)
    if (name == p.name) return &p;
  return nullptr;
}

}  // namespace

HelpCardParts helpCard(GameObject* parent, const std::string& name, const char* emoji, const std::string& title,
                       const std::string& line, const std::string& floor) {
  k::Popup p = k::popup(name, parent, kCardSize);
  k::label("Title", p.card, title, 54, {700, 80}, {0, 190}, pal::title, true)->setTerm(title);
  if (emoji) {
    GameObject* pic = k::picture("Station", p.card, emoji, 150, {0, 40})->gameObject();
    floorkit::animate(pic, R"({"name": "HowTo", "defaultState": "Play", "states": [ { "name": "Play", "loop": true,
      "length": 1.2, "tracks": [ {"path": "", "property": "y", "keys": [[0, 40], [0.3, 70], [0.6, 40], [1.2, 40]]} ] } ] })",
                      floor);
  }
  k::label("Line", p.card, line, 36, {760, 80}, {0, -90}, pal::body, true)->setTerm(line);
  return {p.root, p.card};
}

void buildPanelTutorialFloor(PanelTutorialHelp* help, LevelManagerCore* manager, GameObject* floorRoot) {
  if (!help || !manager || !floorRoot) return;
  const PanelTutorialScript& s = help->script();
  GameObject* c = helpCanvasOf(std::string(s.shop) + "HelpCanvas", floorRoot, manager->secondCamera.get());
  enterHelpsOf(c, "Farm", help->enterFarm.swipePanel, help->enterFarm.tapBackground);
  Canvas* pc = ui::createCanvas(std::string(s.shop) + "HelpPanels", kPanelCanvasOrder);
  pc->gameObject()->setParent(floorRoot, false);
  c = pc->gameObject();
  for (const HelpPicture& pic : s.pictures)
    if (!help->pictures.count(pic.name)) help->pictures[pic.name] = Sprites::emoji(pic.emoji);

  for (const HelpCard& card : s.cards) {
    const HelpPanel* p = panelNamed(s, card.name);
    bool flavour = p && p->flavourText;
    HelpCardParts h = helpCard(c, card.name, flavour ? nullptr : card.emoji, card.title, card.line, s.shop);
    if (flavour) {
      // The drink and its flavour side by side; the level's start fills the title and both.
      help->helpFlavorInformation = h.card->find("Title")->getComponent<Text>();
      help->helpFlavorItem = k::picture("helpFlavorItem", h.card, card.emoji, 140, {-130, 40});
      k::label("Plus", h.card, "+", 80, {80, 100}, {0, 40}, pal::title, true);
      help->helpFlavorSprite = k::picture("helpFlavorSprite", h.card, card.emoji, 140, {130, 40});
    }
    PanelTutorialHelp* hp = help;
    Button* close = nullptr;
    if (p && p->keyByButton) {
      // Only "Got it" keeps the panel from opening again at the level's next start.
      std::string key = p->key;
      k::button("OkButton", h.card, "Got it", {280, 90}, {170, -190}, pal::ok, k::clicking([hp, key] {
                  PanelTutorialHelp::setHelpId(key);
                  hp->closeHelpWindow();
                }));
      close = k::button("LaterButton", h.card, "Later", {280, 90}, {-170, -190}, pal::close,
                        k::clicking([hp] { hp->closeHelpWindow(); }));
    } else {
      close = k::button("OkButton", h.card, "Let's play", {320, 90}, {0, -190}, pal::ok,
                        k::clicking([hp] { hp->closeHelpWindow(); }));
    }
    k::setCloseButton(h.root, close);
    help->panels[card.name] = h.root;
  }
}

void buildPanelTutorialFarm(PanelTutorialHelp* help, LevelManagerCore* manager) {
  if (!help || !manager || !manager->gameObject()->parent()) return;
  GameObject* c = helpCanvasOf(std::string(help->script().shop) + "FarmHelpCanvas", manager->gameObject()->parent(),
                               manager->mainCamera.get());
  enterHelpsOf(c, "Shop", help->enterShop.swipePanel, help->enterShop.tapBackground);
}

std::shared_ptr<PanelTutorialHelp> bindPanelTutorial(const PanelTutorialScript& script, LevelManagerCore* manager,
                                                     GameObject* floorRoot, PlotFarmSide* farm) {
  ShopContext* ctx = manager ? ShopContext::of(manager) : nullptr;
  if (!ctx) return nullptr;
  auto help = std::make_shared<PanelTutorialHelp>(script, manager);
  buildPanelTutorialFloor(help.get(), manager, floorRoot);
  buildPanelTutorialFarm(help.get(), manager);
  ctx->seams.unlock = help.get();
  ctx->seams.tutorial = help.get();
  if (farm) farm->tutorial = help;
  return help;
}

}  // namespace orchava::scenes
