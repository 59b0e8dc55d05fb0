#pragma once
// What the Animal stations ask of their scene beyond the roles of StationRoles.h: the level
// manager's flight, dustbin, popups and level state (found through the scene's context), and the
// unlock controller's two sides, the first-use hints and the tutorial.
#include <memory>
#include <string>

#include "engine/core/Object.h"
#include "engine/render/Sprite.h"

namespace orchava {

class AnimalShopGamemanager;
class ServingFlight;

// The unlock controller's first-use hints of the machines (MilkShakeHelp, IceCreamHelp,
// ShirtMakeHelp, FishcutterHelp, OmletAndFishFryHelp).
class AnimalHints {
 public:
  virtual ~AnimalHints() = default;
  // The station was used: its hint goes and does not come back.
  virtual void SetTapHintShownStatus(const std::string& hint) = 0;
};

class NoAnimalHints final : public AnimalHints {
 public:
  void SetTapHintShownStatus(const std::string&) override {}
};

// The Animal tutorial's calls from the floor.
class AnimalTutorial {
 public:
  virtual ~AnimalTutorial() = default;
  // A milk item left a table plate (the enter-farm help counts these).
  virtual void showEnterFarmHelp() = 0;
};

// Stations outside an Animal scene (a test's floor without its tutorial): nothing is counted or
// shown. The Animal floor binds the real one (PanelTutorialHelp).
class NoAnimalTutorial final : public AnimalTutorial {
 public:
  void showEnterFarmHelp() override {}
};

// The unlock controller as the floor uses it (`anmlUnlock`).
struct AnimalUnlockSide {
  std::shared_ptr<AnimalHints> hints = std::make_shared<NoAnimalHints>();
  std::shared_ptr<AnimalTutorial> tutorial = std::make_shared<NoAnimalTutorial>();
};

// The Animal level manager of a station's scene, or null.
AnimalShopGamemanager* animalManager(const ov::Component* c);
ServingFlight* animalFlight(const ov::Component* c);
// The level has begun (isGameStarted).
bool animalLevelStarted(const ov::Component* c);
int animalMainLevel(const ov::Component* c);
// Flies `picture` from an object to a target through the level manager; false when nothing flies.
bool animalFly(const ov::Component* c, ov::GameObject* from, const ov::SpriteRef& picture, ov::GameObject* target);
// Hides the open station choice popup.
void hideSelectPopup(const ov::Component* c);

}  // namespace orchava
