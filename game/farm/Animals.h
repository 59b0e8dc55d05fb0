#pragma once
// The Animal farm's cows, hens and sheep. An animal is fed with its own food, produces on a
// wall-clock timer as long as its kind's production time and, ready, is collected into the
// Animal floor's basket hub: 2 of its product, 2 more under the extra-crop booster. Its status
// and ready moment live in its row of the shop file, so it goes on producing while the shop is
// not loaded. Animals restored as producing walk between the slots of their pen until ready.
//
// AnimalController is the pen manager: it turns the open Animals rows into animals when the
// scene starts, opens the hen and sheep pens and the pond, saves, pauses and resumes the
// animals, hands out pen slots to walkers and points the farm's hint at the next task. Fence
// is a pen's tap area, which opens the popup of the pen's animal that needs the player.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/input/Events.h"
#include "engine/motion/Tween.h"
#include "game/farm/FarmLook.h"
#include "game/farm/PlotRows.h"
#include "game/farm/PlotSeams.h"
#include "game/farm/PlotTimer.h"
#include "game/level/Seams.h"

namespace ov {
class Animator;
class AudioSource;
}  // namespace ov

namespace orchava {

class AnimalController;
class FishPond;
class PlotFarmSide;
struct PlotKind;

class Animal : public ov::Component, public ov::WorldPointerHandler {
 public:
  static constexpr int kYield = 2;
  static constexpr float kPopupDepth = 100;
  static const PlotKind& plots();

  PlotTimer timer;

  ov::Ref<ov::Animator> animalAnimator;  // int "Animal": 0 hungry, 1 fed, 2 ready; bool "Walking"
  ov::Ref<ov::GameObject> extraCropBooster;
  ov::Ref<ov::AudioSource> animalAus;
  std::string animalName;
  int animalId = 0;
  int animalStatus = 0;  // saved: 0 hungry, 1 fed
  int seaId = 0;         // the pen slot it occupies
  bool isEmpty = true;
  bool isPrepared = false;
  bool& isGamePaused = timer.isGamePaused;
  bool startPreparing = false;
  bool isUnlocked = false;
  int timeTocompletePrepare = 0;
  double& totalSecondsRequiredToPrepare = timer.totalSecondsRequiredToPrepare;
  ov::DateTime& date = timer.date;
  ov::DateTime& targetPrepareDate = timer.targetPrepareDate;
  ov::DateTime& gamePausedDate = timer.gamePausedDate;
  double tsp = 0;  // seconds remaining
  ov::Vec3 popUpOffset;
  // The y rotation the picture faces by: 0 right, 180 left (the turn of the walk).
  float facing = 0;
  ov::Ref<PlotFarmSide> side;
  // The farm's look: the floating yield text, made on the farm canvas.
  std::shared_ptr<FarmLook> look = std::make_shared<NoFarmLook>();

  // --- engine calls ---
  void start() override;
  void update() override;
  void onMouseDown() override;

  // --- operations ---
  void feedAnimal(const std::string& id);
  void collectProduct();
  void enablePopUp();
  void ShowFarmFieldNextTaskClicked();
  void updateAnimalInfo();
  void pauseAnimalTime();
  void resumeAnimalTime();

  // --- steps ---
  void showAnimalStatusBar(ov::Vec3 at);
  void showPopUp(ov::GameObject* popup);
  ov::GameObject* returnPopUp(const std::string& id) const;
  void activeFeed(ov::GameObject* popup);
  void activeCollect(ov::GameObject* popup);
  bool IsAnyPopupActiveOnScreen() const;
  void CalculateTime();
  void CheckCropsPreparingTimeOnStart();
  void hideFeedingPopUp();
  // The kind's production time now (0 for an unknown tag).
  int productionTime() const;

  // --- the walk ---
  ov::Routine startAnimalWalk();
  void startRotate(ov::Vec3 target);
  void rotateComplete(ov::Vec3 target);
  void moveCompleted();

 private:
  PlotFarmSide* farmSide() const;
  AnimalController* controller() const;
  void setAnimal(int state);
  void setWalking(bool on);
  void placePopup(ov::GameObject* popup);
  void ripen();
  void hideStatusPopUp();

  ov::Tween turn_, move_;
};

class AnimalController : public ov::Component, public FarmSide, public PlotRows {
 public:
  // Without rows handed in, the animals come from the side's store.
  void start() override;
  // The farm is saved when the application quits while the shop is loaded.
  void onApplicationQuit() override { saveDataBase(); }

  ov::Ref<PlotFarmSide> side;
  // The open Animals rows.
  std::vector<std::string>& animalName = plotName;
  std::vector<int>& animalId = plotId;
  std::vector<int>& animalStatus = plotStatus;
  // The animal objects of each kind, position k holding id k.
  std::vector<ov::Ref<ov::GameObject>> totalCows, totalHens, totalSheeps;
  ov::Ref<ov::GameObject> fishPond;
  // The enabled animals in enabling order (the pond is not one).
  std::vector<ov::Ref<ov::GameObject>> totalAnimals;
  // The pen slots, in the animals' local space, and whether each is taken.
  std::vector<ov::Vec3> cowPasturePositions, henCoopPositions, sheepPasturePositions;
  std::vector<bool> freeCowPasture, freehenCoop, freeSheepPasture;
  // The lock texts and the tinted pictures of the hen pen, the sheep pen and the pond; element
  // 0 of each carries the tap area.
  ov::Ref<ov::GameObject> henPastureText, sheepPastureText, fishPondText;
  std::vector<ov::Ref<ov::GameObject>> henPastureObjects, sheepPastureObjects, fishPondObjects;

  void initializeAnimals() override;
  void enableAnimal(const std::string& name, int id, int i);
  void setIdOfAnimals(Animal* animal, const std::string& name, int id, int status, const std::string& date);
  void unlockPasture(std::vector<ov::Ref<ov::GameObject>>& objects, ov::GameObject* text);
  // The next free slot of the animal's pen after seatId (wrapping), taken for it; the old slot
  // freed. (0, 0, 0) for a full pen or another kind.
  ov::Vec3 getAnimalPostion(Animal* animal, int seatId, const std::string& kind);
  ov::Vec3 getCowPosition(Animal* animal, int seatId);
  ov::Vec3 getHenPostion(Animal* animal, int seatId);
  ov::Vec3 getSheepPosition(Animal* animal, int seatId);

  void saveDataBase();
  void pauseAnimalTime();
  void resumeAnimalTime();
  bool IsCropReady() const;
  void ShowFarmFieldNextTask();
  // The animals of a kind ("Cow", "Hen", "Sheep"); null for another.
  std::vector<ov::Ref<ov::GameObject>>* animalsOf(const std::string& kind);

  void saveFarm() override { saveDataBase(); }
  void pauseFarmTime() override { pauseAnimalTime(); }
  void resumeFarmTime() override { resumeAnimalTime(); }

  static Animal* animalOf(const ov::Ref<ov::GameObject>& go);

 private:
  ov::Vec3 takeSlot(Animal* animal, int seatId, const std::vector<ov::Vec3>& slots, std::vector<bool>& taken);
};

// A pen's tap area: a press opens the collect popup of the pen's first ready animal, else the
// feed popup of its first hungry one. The hen and sheep pens answer only from their main level
// on; below it the lift tells the player from which level.
class Fence : public ov::Component, public ov::WorldPointerHandler {
 public:
  std::string fenceid = "Hen";
  bool isTouchStart = false;
  ov::Ref<PlotFarmSide> side;

  void onMouseDown() override;
  void onMouseUp() override;
  void returnPopUp(const std::string& id);
  void enablePopup(const std::vector<ov::Ref<ov::GameObject>>& animals);
  // The main level from which the pen answers (0: always), and its toast.
  static int gateOf(const std::string& id);

 private:
  PlotFarmSide* farmSide() const;
};

namespace animalfarm {
// The unlock schedule exists and the main level is below `level`.
bool gatedBelow(const PlotFarmSide* s, int level);
// The status popup, hidden, counting down to the timer's ready moment at `at`; null without one.
ov::GameObject* placeStatusBar(PlotFarmSide* s, const PlotTimer& timer, int growSeconds, ov::Vec3 at);
// The native toast, only while the farm view is shown.
void toastOnFarm(const PlotFarmSide* s, const std::string& msg);
// A floating yield text, rising from a point of the farm on its canvas.
ov::Routine cropText(ov::Ref<PlotFarmSide> s, ov::Vec3 from, std::shared_ptr<FarmLook> look, std::string info,
                     float rise, float delay, ov::Color color);
}  // namespace animalfarm

}  // namespace orchava
