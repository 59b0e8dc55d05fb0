#pragma once
// What the Grain stations ask of the Grain neighbours beyond their scene's roles (score, prices,
// toasts and idle hints are reached through the scene's context, StationRoles.h): the Grain
// floor's parts (the level manager's flight, dustbin and game state, the basket hub, the
// lookups, the machines), the unlock controller's tutorial side and the storage-full popup. The
// floor's builder binds one set in the scene's context; a test puts recorders in their place.
#include <memory>
#include <string>

#include "engine/core/Math.h"
#include "engine/core/NotBuilt.h"
#include "engine/core/Object.h"
#include "engine/render/Sprite.h"
#include "game/level/Seams.h"

namespace ov {
class AudioSource;
}

namespace orchava {

class GrainShopGameManager;
class ServingFlight;
class GrainProductController;
class GrainPriceController;
class GrainSpriteController;
class OilMachine;
class GrainCoffeeMachine;
class GrainPopcornMachine;
class BreadMaker;

// The Grain unlock controller's tutorial side (pointers, step ends, first-use hints).
class GrainTutorial {
 public:
  virtual ~GrainTutorial() = default;
  // Closes a step of a level's tutorial.
  virtual void disabelIcon(int level, const std::string& id) = 0;
  // Shows a level's pointer at a world point with a text.
  virtual void enableHelpIcon(int level, ov::Vec3 at, const std::string& msg, const std::string& id) = 0;
  // One wheat release counted for the level-1 enter-farm help.
  virtual void showEnterFarmHelp() = 0;
  // Hides a station's first-use hint (OilMakeHelp, CoffeeMakeHelp, PopcornMakeHelp, BreadMakeHelp).
  virtual void hideFirstUseHint(const std::string& hint) = 0;
  // The level-13 corn help has been shown.
  bool isLevel13HelpCompleted = false;
};

// Stations outside a Grain scene (or a test's floor without its tutorial): no pointer shows and
// no step is held. The Grain floor binds the real one (GrainTutorialHelp).
class NoGrainTutorial final : public GrainTutorial {
 public:
  void disabelIcon(int, const std::string&) override {}
  void enableHelpIcon(int, ov::Vec3, const std::string&, const std::string&) override {}
  void showEnterFarmHelp() override {}
  void hideFirstUseHint(const std::string&) override {}
};

// The level manager's storage-full popup `storageErrorPopUp` (a harvest did not fit).
class GrainLevelHelps {
 public:
  virtual ~GrainLevelHelps() = default;
  virtual void storageErrorPopUp() = 0;
};

// A floor without the manager's popup: a refused harvest is written to the log (the harvest
// itself is still refused and nothing is lost).
class NoGrainStoragePopUp final : public GrainLevelHelps {
 public:
  void storageErrorPopUp() override;
};

// The manager's storage-full popup shows.
class GrainStoragePopUp final : public GrainLevelHelps {
 public:
  explicit GrainStoragePopUp(GrainShopGameManager* m);
  void storageErrorPopUp() override;

 private:
  ov::Ref<GrainShopGameManager> manager_;
};

// The Grain floor's parts in the scene being played.
struct GrainParts final : ShopStationParts {
  std::shared_ptr<GrainTutorial> tutorial = std::make_shared<NoGrainTutorial>();
  std::shared_ptr<GrainLevelHelps> level = std::make_shared<NoGrainStoragePopUp>();
  ov::Ref<GrainShopGameManager> manager;
  ov::Ref<GrainProductController> hub;
  ov::Ref<GrainPriceController> prices;
  ov::Ref<GrainSpriteController> sprites;
  ov::Ref<OilMachine> oilMachine;
  ov::Ref<GrainCoffeeMachine> coffeeMachine;
  ov::Ref<GrainPopcornMachine> popcornMachine;
  ov::Ref<BreadMaker> breadMaker;
};
// The Grain parts of the scene an object is in: the scene's set, or (outside a Grain scene)
// every part absent and the null tutorial and popup.
const GrainParts& grainParts(const ov::GameObject* go);
inline const GrainParts& grainParts(const ov::Component* c) { return grainParts(c ? c->gameObject() : nullptr); }

// Shorthands the stations use.
GrainTutorial& grainTutorial(const ov::Component* c);
GrainShopGameManager* grainManager(const ov::Component* c);
ServingFlight* grainFlight(const ov::Component* c);
// The level has begun (the manager's isGameStarted).
bool grainLevelStarted(const ov::Component* c);
int grainMainLevel(const ov::Component* c);
// The Grain level manager's dustbin object.
ov::GameObject* grainDustbinObject(const ov::Component* c);
// Flies `picture` from an item to a target through the level manager; false when nothing flies.
bool grainFly(ov::GameObject* item, const ov::SpriteRef& picture, ov::GameObject* target);

}  // namespace orchava
