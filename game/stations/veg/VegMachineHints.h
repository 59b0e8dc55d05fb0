#pragma once
// The Veg idle tap hint for the items its machines make (juices, fries, popcorn, corn bowls):
// nothing while the machine is making a batch; else the first output slot holding a finished
// item, whatever it is; else the machine itself.
#include <string>

#include "engine/core/Object.h"
#include "game/stations/TapHints.h"

namespace orchava {

class MachineController;

class VegMachineHints final : public MadeItemPointer {
 public:
  explicit VegMachineHints(MachineController* machines) : machines_(machines) {}
  void point(TapHints& hints, const std::string& code) override;

 private:
  ov::Ref<MachineController> machines_;
};

}  // namespace orchava
