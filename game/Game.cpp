#include "game/Game.h"

#include "engine/i18n/Localization.h"
#include "game/home/UiGamaManager.h"
#include "game/scenes/HomeScenes.h"
#include "game/scenes/Scenes.h"

namespace orchava {

void registerGame(ov::Engine& engine) {
  // Texts bound to a term follow the chosen language from the first frame.
  ov::Localization::install();
  engine.registerScene(kHomeScene, "Home", scenes::buildHome);
  engine.registerScene(kVegScene, "Veg", scenes::buildVeg);
  engine.registerScene(kAnimalScene, "Animal", scenes::buildAnimal);
  engine.registerScene(kFruitScene, "Fruit", scenes::buildFruit);
  engine.registerScene(kFlowerScene, "Flower", scenes::buildFlower);
  engine.registerScene(kGrainScene, "Grain", scenes::buildGrain);
  engine.registerScene(kLoaderScene, "Loader", scenes::buildLoader);
  engine.registerTemplate("LevelButton", scenes::buildLevelButton);
  engine.registerTemplate("BonusGem", scenes::buildBonusGem);
}

}  // namespace orchava
