// The Flower tutorial's window: on the shop view the pointer with its bubble, the highlights of
// the lessons over a dim veil and the enter-farm helps; on the farm view the farm pointer over
// the rose plot and the enter-shop helps. The help side (FlowerTutorialHelp) moves them.
#include "game/scenes/FlowerTutorialWindow.h"

#include "engine/ui/UI.h"
#include "game/customers/CustomerSpawner.h"
#include "game/home/flower/FlowerTutorialHelp.h"
#include "game/level/LevelManagerCore.h"
#include "game/level/ShopContext.h"
#include "game/scenes/VegTutorialWindow.h"
#include "game/stations/flower/BoquetMaking.h"
#include "game/stations/flower/FlowerParts.h"
#include "game/stations/flower/FlowerProductController.h"

namespace orchava::scenes {

using namespace ov;
namespace ft = flowertutorial;

void buildFlowerTutorialFloor(FlowerTutorialHelp* help, LevelManagerCore* manager, GameObject* floorRoot) {
  if (!help || !manager || !floorRoot) return;
  const FlowerParts& parts = flowerParts(manager);
  FlowerProductController* hub = parts.hub.get();
  BoquetMaking* maker = parts.maker.get();
  help->hub = hub;
  if (hub) {
    const Basket* rose = hub->basket("RFlower");
    help->RFlower = rose ? rose->tray.get() : nullptr;
    help->plate1 = hub->totalPlates.empty() ? nullptr : hub->totalPlates.front().get();
    help->bokehPapers = hub->bokehPapers;
    help->basketBokehGrop = hub->basketBokehGrop;
    if (GameObject* card = hub->bokehPapers ? hub->bokehPapers->parent()->find("GiftCardTray") : nullptr)
      help->giftCardTray = card;
  }
  if (maker && !maker->slots.empty()) help->ABq1 = maker->slots.front();

  GameObject* c = helpCanvasOf("FlowerHelpCanvas", floorRoot, manager->secondCamera.get());
  help->helpVeil = helpVeilOf(c);
  GameObject* abq1Picture = help->ABq1 && help->ABq1->childCount() > 0 ? help->ABq1->child(0) : nullptr;
  struct Lit {
    ft::Light light;
    GameObject* station;
    float size;
    const char* emoji;
  };
  const Lit lit[] = {
      {ft::Light::abq1, abq1Picture, 150, nullptr},
      {ft::Light::roseBasket, help->RFlower.get(), 190, nullptr},
      {ft::Light::plate1, help->plate1.get(), 170, nullptr},
      {ft::Light::paperBunch, help->bokehPapers.get(), 190, nullptr},
      {ft::Light::roseSelect, nullptr, 150, "\xF0\x9F\x8C\xB9"},  // 🌹
      {ft::Light::basketBouquet, help->basketBokehGrop.get(), 190, nullptr},
      {ft::Light::giftTray, help->giftCardTray.get(), 190, nullptr},
  };
  for (const Lit& l : lit)
    help->lights[std::size_t(l.light)] = helpHighlight(c, ft::kLightNames[std::size_t(l.light)], l.station, l.size, l.emoji);
  help->helpIcon = helpPointer("helpIcon", c, help->helpText, {0, 0}, {24, -190});
  help->helpIcon2 = helpPointer("helpIcon2", c, help->farmHelpText, {0, 0}, {24, -190});
  enterHelpsOf(c, "Farm", help->enterFarm.swipePanel, help->enterFarm.tapBackground);
  // The customers' canvas is the group of waiting customers a held step raises.
  if (ShopContext* ctx = ShopContext::of(manager))
    if (CustomerSpawner* sp = ctx->spawner.get()) help->CustomersWaitingGo = sp->gameObject()->root();
  // The waiting step looks for a seated customer once a frame.
  c->addComponent<FlowerSeatWatch>()->help = help->weak();
}

void buildFlowerTutorialFarm(FlowerTutorialHelp* help, LevelManagerCore* manager, PlotFarmSide* farm) {
  if (!help || !manager || !manager->gameObject()->parent()) return;
  GameObject* c = helpCanvasOf("FlowerFarmHelpCanvas", manager->gameObject()->parent(), manager->mainCamera.get());
  enterHelpsOf(c, "Shop", help->enterShop.swipePanel, help->enterShop.tapBackground);
  help->farmHelpIcon = helpPointer("farmHelpIcon", c, help->farmHelpText, {0, 160}, {24, -40});
  help->farmHelpIcon->localPosition = {-300, 120, 0};
  help->farmPlot = tutorialPlotOf(farm, ft::kFarmPlant);
}

}  // namespace orchava::scenes
