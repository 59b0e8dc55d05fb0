#pragma once
// The Veg scene's machine registry. It knows which machines are unlocked and at which upgrade
// status, keeps each machine's output slots (flags false = free; a locked slot is taken),
// capacity and preparing time (the MachineDetails row of the machine at its status), fills a
// finished machine's free slots, and draws the machines' open and closed looks, their particles
// and the corn peeler's animation. One input fills up to `Capacity` free slots, lowest first.
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/render/Sprite.h"

namespace ov {
class Animator;
class Image;
}  // namespace ov

namespace orchava {

class Machines;
struct VegMachineSettings;

class MachineController : public ov::Component {
 public:

  ov::Ref<ov::GameObject> jMachine;      // the juice mixer's machine object
  ov::Ref<ov::GameObject> fullJMachine;  // the whole juice mixer, shown when unlocked
  ov::Ref<ov::GameObject> fMachine, cMachine;
  ov::Ref<ov::GameObject> cPMachine;                // the corn peeler in use
  std::vector<ov::Ref<ov::GameObject>> cpMachines;  // corn peeler variants, by status
  std::vector<ov::Ref<ov::GameObject>> juiceGlassLocks, ffriesLocks, popcornLocks, cBowlLocks;
  ov::Ref<ov::Animator> cornMoving, bladeRotating, seadsFalling;
  ov::Ref<ov::Image> redLight, greenLight;
  ov::SpriteRef redLightOn, redLightOff, greenLightOn, greenLightOff;
  ov::Ref<ov::GameObject> cornFullSprite;
  ov::Ref<ov::Animator> mixerAnimator;  // bools "Tomato", "Carrot", "Cucumber", int "State"
  ov::Ref<ov::GameObject> popCornParticles, fFriesParticles;  // three children each

  std::vector<bool> freeJuiceGlasses, freeFries, freePopCorns, freeCornBowls;
  std::vector<ov::Ref<ov::GameObject>> totalJuiceGlasses, totalFries, totalPopCorns, totalCornBowls;
  int juiceMixerCapacity = 0, fMachineCapacity = 0, cMachineCapacity = 0, cPMachineCapacity = 0;
  int juiceMixerPreparingTime = 0, friesPreparingTime = 0, popCornPreparingTime = 0, cornBowlPreparingTime = 0;
  std::vector<ov::Ref<ov::GameObject>> tempFreeGlasses, tempFreeFries, tempFreePopcorns, tempFreeCornBowls;
  std::vector<int> tempFreeGlassesIndex, tempFreeFriesIndex, tempFreePopCornIndex, tempFreeCornBowlsIndex;
  int jMachineStatus = 0, fMachineStatus = 0, cMachineStatus = 0, cPMachineStatus = 0;
  ov::Ref<ov::GameObject> JuiceMakeHelp;

  // The values of the database manager's opening load.
  void setMachineSettings(const VegMachineSettings& s);
  void initializeMachineFreeplaces() {}
  // Shows each unlocked machine at its status and opens its first `capacity` slots.
  void unlockMachines(const std::vector<std::string>& names, const std::vector<int>& statuses,
                      const std::vector<int>& unlocks);

  // A step bought in the running level, read back from its rows: the machine row's status,
  // preparing time and capacity, its picture and corn peeler variant as the next load shows them,
  // and every still-locked slot below the capacity opened (a slot holding an item keeps it).
  void applyLiveStep(const std::string& machineTag, int status, int preparingTime, int capacity);

  bool getFreeGlassStatus() const;
  bool getFreeFriesStatus() const;
  bool getFreePopCornStatus() const;
  bool getFreeCornBowlStatus() const;
  // The test of "JMachine", "FMachine", "CMachine" or "CPMachine"; false for any other tag.
  bool getMachineFreePlaceStatus(const std::string& machineTag) const;

  // The batch fill of a finished machine.
  void fillJuiceGlasses(const std::string& crop);
  void fillFries();
  void fillPopCorns();
  void fillCornBowls();
  void refreshFreeGlasses();
  void refreshFries();
  void refreshPopCorns();
  void refreshCornBowls();
  void enableJuiceGlass(ov::GameObject* glass, const std::string& crop);
  void punchProduct(ov::GameObject* slot);
  // The repair sweep over one machine's slots.
  void repairSlots(const std::string& machineTag);

  // The looks at the start and the end of production.
  void machineClose(const std::string& crop, Machines* machine);
  void machineOpen(Machines* machine, const std::string& crop);
  void Play_StopMachineParticels(const std::string& machineName, int state);
  void startCornPeelerMachine();
  void stopCornPeelerMachine();
  ov::Routine playCPMachineAnimation();
  ov::Routine stopCPMachineAnimation();

  // The picture of a machine: its prefix and status ("FMO" + 1 = "FMO1").
  static std::string lookName(const std::string& prefix, int status) { return prefix + std::to_string(status); }

 private:
  struct Row {
    std::vector<bool>* flags;
    std::vector<ov::Ref<ov::GameObject>>* slots;
    std::vector<ov::Ref<ov::GameObject>>* locks;
    int* capacity;
    std::vector<ov::Ref<ov::GameObject>>* temp;
    std::vector<int>* tempIndex;
  };
  // The slot row of a machine tag; all null for any other tag.
  Row row(const std::string& machineTag) const;
  void collectFree(Row r);
  // Loads the first min(capacity, free) slots with the item; answers how many.
  int fill(const std::string& machineTag, const std::string& itemCode, const std::string& picture);
  void openSlots(Row r, int capacity);
  // Shows an unlocked machine at a status (its look, the corn peeler's variant).
  void showMachine(const std::string& machineTag, int status);
  void setLook(ov::GameObject* machine, const std::string& name);
};

}  // namespace orchava
