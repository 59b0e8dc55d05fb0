#pragma once
// The Fruit idle tap hint for made items and totals: salad bowls, the barbecue chain from stick
// to grill to plate, the cake oven, the juice machine and the water bottles.
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "game/stations/TapHints.h"

namespace orchava {

class BBQStick;
class CakeOven;
class FruitJuiceMachine;
class SaladBowl;

// The floor's stations the hints search, each list in its opening order.
struct FruitHintStations {
  std::vector<ov::Ref<SaladBowl>> bowls;
  std::vector<ov::Ref<BBQStick>> sticks, grills, bqPlates;
  ov::Ref<FruitJuiceMachine> juice;
  ov::Ref<CakeOven> oven;
  ov::Ref<ov::GameObject> waterBottles;
};

class FruitMadeItemHints final : public MadeItemPointer {
 public:
  explicit FruitMadeItemHints(FruitHintStations stations) : s_(std::move(stations)) {}
  void point(TapHints& hints, const std::string& code) override;

 private:
  // The barbecue from step `from` (1: a plate holding `code`; 2: a ready grill with a plate
  // free; 3: a ready stick with a grill free; 4: an empty stick).
  void barbecue(TapHints& hints, const std::string& code, int from);
  bool emptyBowl(TapHints& hints);
  bool freeOven(TapHints& hints);
  bool freeJuiceMachine(TapHints& hints);

  FruitHintStations s_;
};

}  // namespace orchava
