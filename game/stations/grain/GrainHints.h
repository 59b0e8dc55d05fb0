#pragma once
// The Grain idle tap hint for made items: bread, sauced bread, coffee, popcorn and oil. A finished
// item already waiting (on a bread plate, in a machine's slot) comes first, then what makes it.
#include <string>

#include "engine/core/Object.h"
#include "game/stations/TapHints.h"

namespace orchava {

class GrainFloorStates;

class GrainMadeItemHints final : public MadeItemPointer {
 public:
  explicit GrainMadeItemHints(GrainFloorStates* floor) : floor_(floor) {}
  void point(TapHints& hints, const std::string& code) override;

 private:
  ov::Ref<GrainFloorStates> floor_;
};

}  // namespace orchava
