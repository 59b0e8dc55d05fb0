// The Grain tutorial's window: on the shop view the pointer and its bubble, the enter-farm helps,
// the sauce panel and the machines' first-use hints; on the farm view the farm pointer and the
// enter-shop helps. The help side (GrainTutorialHelp) moves them.
#include "game/scenes/GrainTutorialWindow.h"

#include <string>
#include <utility>

#include "engine/ui/UI.h"
#include "game/home/LaterShopUnlock.h"
#include "game/home/grain/GrainTutorialHelp.h"
#include "game/home/grain/GrainTutorialScript.h"
#include "game/level/LevelManagerCore.h"
#include "game/scenes/FloorKit.h"
#include "game/scenes/PanelTutorialWindow.h"
#include "game/scenes/UiKit.h"
#include "game/scenes/VegTutorialWindow.h"
#include "game/shell/Services.h"

namespace orchava::scenes {

namespace {

using namespace ov;
namespace k = kit;
namespace pal = kit::palette;

constexpr Color kHint = Color::rgb8(255, 248, 225, 235);
constexpr Color kHintText = Color::rgb8(62, 39, 35);

// The sauce panel: the bottle bouncing, its line and the button that starts the customers.
GameObject* saucePanel(GameObject* parent, GrainTutorialHelp* help) {
  HelpCardParts p = helpCard(parent, "sauceHelp", "\xF0\x9F\xA5\xAB", "Sauce",  // 🥫
                             "Tap the sauce, then the bread to add it", "Grain");
  Button* ok = k::button("OkButton", p.card, "Let's play", {320, 90}, {0, -190}, pal::ok,
                         k::clicking([help] { help->sauceCompleted(); }));
  k::setCloseButton(p.root, ok);
  return p.root;
}

}  // namespace

void buildGrainTutorialFloor(GrainTutorialHelp* help, LaterShopUnlock* unlock, LevelManagerCore* manager,
                             GameObject* floorRoot) {
  if (!help || !manager || !floorRoot) return;
  GameObject* c = helpCanvasOf("GrainHelpCanvas", floorRoot, manager->secondCamera.get());
  help->helpIcon = helpPointer("helpIcon", c, help->helpText, {0, 0}, {24, -190});
  help->helpIcon2 = helpPointer("helpIcon2", c, help->farmHelpText, {0, 0}, {24, -190});
  enterHelpsOf(c, "Farm", help->enterFarm.swipePanel, help->enterFarm.tapBackground);
  help->sauceHelp = saucePanel(c, help);
  // Each machine's first-use hint: a bubble over the machine the schedule shows once.
  if (!unlock) return;
  const std::pair<const char*, const char*> at[] = {
      {"OilMakeHelp", "sMachine"}, {"CoffeeMakeHelp", "cMachine"}, {"PopcornMakeHelp", "pMachine"}, {"BreadMakeHelp", "BreadMaker"}};
  for (const graintutorial::FirstUseHint& h : graintutorial::kFirstUseHints) {
    GameObject* machine = nullptr;
    for (const auto& [hint, group] : at)
      if (std::string(hint) == h.name && !unlock->objects[group].empty()) machine = unlock->objects[group].front().get();
    if (!machine || !machine->parent()) continue;
    Image* b = k::panel(h.name, machine->parent(), {230, 60}, {0, 150}, kHint, 24);
    b->raycastTarget = false;
    k::label("Text", b->gameObject(), h.text, 28, {220, 56}, {}, kHintText, true)->raycastTarget = false;
    b->gameObject()->setActive(false);
    unlock->objects[h.name].push_back(b->gameObject());
  }
}

void buildGrainTutorialFarm(GrainTutorialHelp* help, LevelManagerCore* manager, PlotFarmSide* farm) {
  if (!help || !manager || !manager->gameObject()->parent()) return;
  GameObject* c = helpCanvasOf("GrainFarmHelpCanvas", manager->gameObject()->parent(), manager->mainCamera.get());
  enterHelpsOf(c, "Shop", help->enterShop.swipePanel, help->enterShop.tapBackground);
  help->farmHelpIcon = helpPointer("farmHelpIcon", c, help->farmHelpText, {0, 160}, {24, -40});
  help->farmHelpIcon->localPosition = {-300, 120, 0};
  help->farmPlot = tutorialPlotOf(farm, graintutorial::kFarmPlant);
}

}  // namespace orchava::scenes
