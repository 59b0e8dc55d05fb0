#pragma once
// The Flower idle tap hint for made items: the red bouquet ("RBO") at the bouquet place holding
// it, else the paper bunch to start one, else the first place to fill; the bouquet maker's bouquet
// ("ABq") at its first shown slot.
#include <string>

#include "engine/core/Object.h"
#include "game/stations/TapHints.h"

namespace orchava {

class BoquetMaking;
class FlowerProductController;

class FlowerMadeItemHints final : public MadeItemPointer {
 public:
  FlowerMadeItemHints(FlowerProductController* hub, BoquetMaking* maker, ov::GameObject* paperBunch)
      : hub_(hub), maker_(maker), paperBunch_(paperBunch) {}
  void point(TapHints& hints, const std::string& code) override;
  // The bouquet places are visited by their own state: each unlocked place, whatever the table
  // plate of the same index holds.
  void CheckBokeh(TapHints& hints, const std::string& code);

 private:
  ov::Ref<FlowerProductController> hub_;
  ov::Ref<BoquetMaking> maker_;
  ov::Ref<ov::GameObject> paperBunch_;
};

}  // namespace orchava
