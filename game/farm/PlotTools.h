#pragma once
// The later farms' tools: the start tool (GrainSeeds, FlowerSeeds, WaterPour) starts the empty
// plots it is dragged over or the plot of the open popup; the harvest tool (GrainCollect,
// FlowerCollect, FruitCollect) harvests the ripe ones. One template over the plot class and the
// tool's role; the protocol is FarmTool's. The Animal farm's food icons (Feeding, tagged
// "CowFood" ... "FishFood") and collecting tools (CollectProducts, tagged "MilkCan", "EggTray",
// "WoolBasket", "FishNet") are its rows over the animals, with their own hit and tap rules.
#include "engine/core/Object.h"
#include "game/farm/FarmPlot.h"
#include "game/farm/FarmTool.h"

namespace orchava {

enum class PlotToolRole { Start, Harvest };

template <class Plot, PlotToolRole Role>
class PlotTool : public FarmTool {
 protected:
  void ColliderDetected(ov::GameObject* hit) override;
  void tapped() override;
  bool levelPaused() const override;
  bool enterHelpShown() const override;
  ov::Camera* farmCamera() const override;
  void restartIdleTimer() override;
  // The Flower and Fruit start tools keep the sibling index the scene gives them.
  bool recordsSiblingIndex() const override;
};

class Animal;
template <>
void PlotTool<Animal, PlotToolRole::Start>::ColliderDetected(ov::GameObject* hit);
template <>
void PlotTool<Animal, PlotToolRole::Start>::tapped();
template <>
void PlotTool<Animal, PlotToolRole::Harvest>::ColliderDetected(ov::GameObject* hit);
template <>
void PlotTool<Animal, PlotToolRole::Harvest>::tapped();

class GrainSeeds : public PlotTool<Grain, PlotToolRole::Start> {};
class FlowerSeeds : public PlotTool<Flower, PlotToolRole::Start> {};
class WaterPour : public PlotTool<Fruit, PlotToolRole::Start> {};
class GrainCollect : public PlotTool<Grain, PlotToolRole::Harvest> {};
class FlowerCollect : public PlotTool<Flower, PlotToolRole::Harvest> {};
class FruitCollect : public PlotTool<Fruit, PlotToolRole::Harvest> {};
class Feeding : public PlotTool<Animal, PlotToolRole::Start> {};
class CollectProducts : public PlotTool<Animal, PlotToolRole::Harvest> {};

}  // namespace orchava
