#pragma once
// The floor's side of the Grain unlock rows. The unlock controller (GrainUnlock) shows the
// floor's objects for the unlocked rows and keeps each row's state; when the scene starts,
// before the stations' own start, this hands those states to the stations: the free table
// plates, the open bread plates, each machine's open slots and the sprite lookup's states. The
// database manager gives the price table its prices through GrainFloorStations.
#include <map>
#include <memory>
#include <string>

#include "engine/core/Object.h"
#include "game/persistence/LaterShopDBMS.h"

namespace orchava {

class GrainMachine;
class GrainPriceController;
class GrainProductController;
class GrainSpriteController;
class Sauce;

// The states the Grain unlock rows set, as the floor takes them when the scene starts; the
// scene's builder binds the unlock controller's.
class GrainUnlockStates {
 public:
  virtual ~GrainUnlockStates() = default;
  // Null once the unlock controller is gone.
  virtual const std::map<std::string, int>* states() const = 0;
};

class GrainFloorStates : public ov::Component {
 public:
  // After the database manager's opening load, before the stations begin.
  GrainFloorStates() { executionOrder = -50; }

  std::shared_ptr<GrainUnlockStates> unlock;
  ov::Ref<GrainProductController> hub;
  ov::Ref<GrainSpriteController> sprites;
  ov::Ref<GrainMachine> breadMaker, oilPress, coffeeMaker, popcornMaker;
  ov::Ref<Sauce> sauce;

  void start() override;
  // The states by row name ("freePlates" for the table plates).
  void apply(const std::map<std::string, int>& states);
};

// What the Grain database manager hands the floor: the prices. The plots are read by the farm
// from its own rows, and the Grain shop has no product capacities.
class GrainFloorStations final : public LaterShopStations {
 public:
  explicit GrainFloorStations(GrainPriceController* prices);
  void initializePlots(const std::vector<PlotRow>&) override {}
  void initializeProductValues(const std::vector<std::string>&, const std::vector<int>&) override {}
  void setPrice(const std::string& code, int price, int state) override;

 private:
  ov::Ref<GrainPriceController> prices_;
};

}  // namespace orchava
