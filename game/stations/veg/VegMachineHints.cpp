#include "game/stations/veg/VegMachineHints.h"

#include <algorithm>
#include <initializer_list>
#include <vector>

#include "game/stations/ServableItem.h"
#include "game/stations/veg/MachineController.h"
#include "game/stations/veg/Machines.h"

namespace orchava {

namespace {

// A machine, the codes it makes and its row of output slots.
struct MachineLine {
  std::initializer_list<const char*> codes;
  ov::Ref<ov::GameObject> MachineController::*machine;
  std::vector<ov::Ref<ov::GameObject>> MachineController::*outputs;
};

const MachineLine kLines[] = {
    {{"TJuice", "CaJuice", "CuJuice"}, &MachineController::jMachine, &MachineController::totalJuiceGlasses},
    {{"FFries"}, &MachineController::fMachine, &MachineController::totalFries},
    {{"PopCorn"}, &MachineController::cMachine, &MachineController::totalPopCorns},
    // The corn peeler in use is the variant of its upgrade status; each variant has its hint.
    {{"CBowl"}, &MachineController::cPMachine, &MachineController::totalCornBowls},
};

}  // namespace

void VegMachineHints::point(TapHints& hints, const std::string& code) {
  MachineController* mc = machines_.get();
  if (!mc) return;
  for (const MachineLine& line : kLines) {
    if (std::none_of(line.codes.begin(), line.codes.end(), [&](const char* c) { return code == c; })) continue;
    ov::GameObject* machine = (mc->*line.machine).get();
    if (auto* m = machine ? machine->getComponent<Machines>() : nullptr; m && m->isMachineActive) return;
    for (const ov::Ref<ov::GameObject>& slot : mc->*line.outputs)
      if (slot && slot->tag != ServableItem::kUntagged) {
        hints.showHintOf(slot.get());
        return;
      }
    hints.showHintOf(machine);
    return;
  }
}

}  // namespace orchava
