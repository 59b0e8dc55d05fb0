/*
 * Turns a tool that is dragged over an object, or tapped, into a start or harvest call on a plot,
 * an animal or the pond. ColliderDetected acts on the object handed to it; tapped finds its own
 * target, the plot or animal of the open popup or, for the fish tools, the scene's pond. The farm
 * side is looked up anew on each call, and a tool without one finds nothing to act on. The Animal
 * tools replace these two methods by specialization and share the others with the plot tools.
 */
#include "game/farm/PlotTools.h"

#include <type_traits>

#include "engine/render/Camera.h"
#include "game/farm/Animals.h"
#include "game/farm/FishPond.h"
#include "game/farm/PlotFarmSide.h"
#include "game/farm/PlotKind.h"
#include "game/level/LevelManagerCore.h"
#include "game/level/ShopProfile.h"

namespace orchava {

template <class Plot, PlotToolRole Role>
void PlotTool<Plot, Role>::ColliderDetected(ov::GameObject* hit) {
  if (!hit) return;
  Plot* plot = hit->getComponent<Plot>();
  if (!plot) return;
  if constexpr (Role == PlotToolRole::Start) {
    // The tool's own tag goes along as the argument, so one class serves tools with different
    // tags.
    if (hit->name != "Land") plot->makeReadyPlant(gameObject()->tag);
  } else {
    // The plot's code must belong to its own kind before anything is collected.
    if (plot->kind().isCode(plot->code())) plot->collectProduct();
  }
}

template <class Plot, PlotToolRole Role>
void PlotTool<Plot, Role>::tapped() {
  PlotFarmSide* s = PlotFarmSide::of(this);
  FarmPlot* open = s ? s->currentPopUpPlot.get() : nullptr;
  if (!open) return;
  if constexpr (Role == PlotToolRole::Start) {
    // The open popup holds a plain FarmPlot, so the cast lets the tool act only on its own plot
    // class; with a Flower plot open, a Grain tool does nothing.
    if (auto* plot = dynamic_cast<Plot*>(open)) plot->makeReadyPlant(gameObject()->tag);
  } else {
    // The harvest tap takes the same path as a drag, so the code check above holds for both.
    ColliderDetected(open->gameObject());
  }
}

template <class Plot, PlotToolRole Role>
bool PlotTool<Plot, Role>::levelPaused() const {
  PlotFarmSide* s = PlotFarmSide::of(this);
  return s && s->isGamePaused();
}

template <class Plot, PlotToolRole Role>
bool PlotTool<Plot, Role>::enterHelpShown() const {
  PlotFarmSide* s = PlotFarmSide::of(this);
  return s && s->tutorial->isEnterHelpShown();
}

// The result is null when the side, its manager, the camera object or its Camera component is
// absent.
template <class Plot, PlotToolRole Role>
ov::Camera* PlotTool<Plot, Role>::farmCamera() const {
  PlotFarmSide* s = PlotFarmSide::of(this);
  LevelManagerCore* m = s ? s->manager.get() : nullptr;
  ov::GameObject* cam = m ? m->mainCamera.get() : nullptr;
  return cam ? cam->getComponent<ov::Camera>() : nullptr;
}

template <class Plot, PlotToolRole Role>
void PlotTool<Plot, Role>::restartIdleTimer() {
  if (PlotFarmSide* s = PlotFarmSide::of(this)) s->StartFarmIdleTimeChecker();
}

template <class Plot, PlotToolRole Role>
bool PlotTool<Plot, Role>::recordsSiblingIndex() const {
  return Role == PlotToolRole::Harvest || std::is_same_v<Plot, Grain> || std::is_same_v<Plot, Animal>;
}

// --- the Animal farm's rows ---

namespace {

FishPond* scenePond(const ov::Component* tool) {
  PlotFarmSide* s = PlotFarmSide::of(tool);
  return s ? s->fishPond.get() : nullptr;
}

ov::GameObject* popupAnimal(const ov::Component* tool) {
  PlotFarmSide* s = PlotFarmSide::of(tool);
  Animal* a = s ? s->currentPopUpAnimal.get() : nullptr;
  return a ? a->gameObject() : nullptr;
}

// The producer each collecting tool takes from.
const char* producerOf(const std::string& tool) {
  if (tool == "MilkCan") return "Cow";
  if (tool == "EggTray") return "Hen";
  if (tool == "WoolBasket") return "Sheep";
  if (tool == "FishNet") return "FishPond";
  return "";
}

}  // namespace

// Fish food reaches only the pond; any other food over the pond does nothing. Every food
// reaches an animal, which refuses a food not of its kind.
template <>
void PlotTool<Animal, PlotToolRole::Start>::ColliderDetected(ov::GameObject* hit) {
  if (!hit || hit->name == "Land") return;
  const std::string& food = gameObject()->tag;
  // Fish food that is not over the pond falls through to the animal branch below.
  if (food == "FishFood" && hit->tag == "FishPond") {
    if (FishPond* pond = hit->getComponent<FishPond>()) pond->feedAnimal(food);
    return;
  }
  if (hit->tag == "FishPond" || hit->name == "Fence") return;
  if (Animal* a = hit->getComponent<Animal>()) a->feedAnimal(food);
}

template <>
void PlotTool<Animal, PlotToolRole::Start>::tapped() {
  ov::GameObject* animal = popupAnimal(this);
  // Tested before the fish food branch, so an open popup on Land stops a fish food tap too, while
  // no open popup at all still lets it reach the pond.
  if (animal && animal->name == "Land") return;
  const std::string& food = gameObject()->tag;
  if (food == "FishFood") {
    if (FishPond* pond = scenePond(this); pond && pond->isEmpty) pond->feedAnimal(food);
    return;
  }
  if (!animal || animal->tag == "FishPond" || animal->name == "Fence") return;
  if (Animal* a = animal->getComponent<Animal>()) a->feedAnimal(food);
}

template <>
void PlotTool<Animal, PlotToolRole::Harvest>::ColliderDetected(ov::GameObject* hit) {
  const std::string producer = producerOf(gameObject()->tag);
  // A tool tag that producerOf does not know stops here. Otherwise the tags must match: MilkCan
  // gives "Cow", so an object tagged "Hen" is left alone.
  if (!hit || producer.empty() || hit->tag != producer) return;
  if (producer == "FishPond") {
    if (FishPond* pond = hit->getComponent<FishPond>()) pond->collectProduct();
  } else if (Animal* a = hit->getComponent<Animal>()) {
    a->collectProduct();
  }
}

// The net takes from the pond when it is ready, whatever popup was open last; the other tools
// from the animal of the open popup.
template <>
void PlotTool<Animal, PlotToolRole::Harvest>::tapped() {
  if (gameObject()->tag == "FishNet") {
    if (FishPond* pond = scenePond(this); pond && pond->isPrepared) pond->collectProduct();
    return;
  }
  // With no popup animal this passes null, which ColliderDetected ignores; with one, the producer
  // check there still applies.
  ColliderDetected(popupAnimal(this));
}

// The template bodies live in this source file, so other files can link only to the pairs
// instantiated here; a new plot class or role needs its own line.
template class PlotTool<Grain, PlotToolRole::Start>;
template class PlotTool<Flower, PlotToolRole::Start>;
template class PlotTool<Fruit, PlotToolRole::Start>;
template class PlotTool<Grain, PlotToolRole::Harvest>;
template class PlotTool<Flower, PlotToolRole::Harvest>;
template class PlotTool<Fruit, PlotToolRole::Harvest>;
template class PlotTool<Animal, PlotToolRole::Start>;
template class PlotTool<Animal, PlotToolRole::Harvest>;

}  // namespace orchava
