#include "game/farm/PlotTools.h"

#include <type_traits>

#include "engine/render/Camera.h"
#include "game/farm/PlotFarmSide.h"
#include "game/farm/PlotKind.h"
#include "game/level/LevelManagerCore.h"
#include "game/level/ShopProfile.h"

namespace orchava {

namespace {

template <class Plot>
PlotFarmSide* sideOf() {
  return PlotFarmSide::forShop(Plot::plots().shop);
}

}  // namespace

template <class Plot, PlotToolRole Role>
void PlotTool<Plot, Role>::ColliderDetected(ov::GameObject* hit) {
  if (!hit) return;
  Plot* plot = hit->getComponent<Plot>();
  if (!plot) return;
  if constexpr (Role == PlotToolRole::Start) {
    if (hit->name != "Land") plot->makeReadyPlant(gameObject()->tag);
  } else {
    if (plot->kind().isCode(plot->code())) plot->collectProduct();
  }
}

template <class Plot, PlotToolRole Role>
void PlotTool<Plot, Role>::tapped() {
  PlotFarmSide* s = sideOf<Plot>();
  FarmPlot* open = s ? s->currentPopUpPlot.get() : nullptr;
  if (!open) return;
  if constexpr (Role == PlotToolRole::Start) {
    if (auto* plot = dynamic_cast<Plot*>(open)) plot->makeReadyPlant(gameObject()->tag);
  } else {
    ColliderDetected(open->gameObject());
  }
}

template <class Plot, PlotToolRole Role>
bool PlotTool<Plot, Role>::levelPaused() const {
  PlotFarmSide* s = sideOf<Plot>();
  return s && s->isGamePaused();
}

template <class Plot, PlotToolRole Role>
bool PlotTool<Plot, Role>::enterHelpShown() const {
  PlotFarmSide* s = sideOf<Plot>();
  return s && s->tutorial->isEnterHelpShown();
}

template <class Plot, PlotToolRole Role>
ov::Camera* PlotTool<Plot, Role>::farmCamera() const {
  PlotFarmSide* s = sideOf<Plot>();
  LevelManagerCore* m = s ? s->manager.get() : nullptr;
  ov::GameObject* cam = m ? m->mainCamera.get() : nullptr;
  return cam ? cam->getComponent<ov::Camera>() : nullptr;
}

template <class Plot, PlotToolRole Role>
void PlotTool<Plot, Role>::restartIdleTimer() {
  if (PlotFarmSide* s = sideOf<Plot>()) s->StartFarmIdleTimeChecker();
}

template <class Plot, PlotToolRole Role>
bool PlotTool<Plot, Role>::recordsSiblingIndex() const {
  return Role == PlotToolRole::Harvest || std::is_same_v<Plot, Grain>;
}

template class PlotTool<Grain, PlotToolRole::Start>;
template class PlotTool<Flower, PlotToolRole::Start>;
template class PlotTool<Fruit, PlotToolRole::Start>;
template class PlotTool<Grain, PlotToolRole::Harvest>;
template class PlotTool<Flower, PlotToolRole::Harvest>;
template class PlotTool<Fruit, PlotToolRole::Harvest>;

FarmTool* addPlotTool(ov::GameObject* go, int shop, PlotToolRole role) {
  bool start = role == PlotToolRole::Start;
  switch (shop) {
    case kGrainShop: return start ? static_cast<FarmTool*>(go->addComponent<GrainSeeds>()) : go->addComponent<GrainCollect>();
    case kFlowerShop: return start ? static_cast<FarmTool*>(go->addComponent<FlowerSeeds>()) : go->addComponent<FlowerCollect>();
    case kFruitShop: return start ? static_cast<FarmTool*>(go->addComponent<WaterPour>()) : go->addComponent<FruitCollect>();
    default: return nullptr;
  }
}

}  // namespace orchava
