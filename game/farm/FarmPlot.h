#pragma once
// A plot of a later shop's farm: a Grain field, a flower plot or a fruit tree. A plot is started
// with the shop's start tool, grows on a wall-clock timer as long as its plant's grow time, shows
// four stage pictures (empty, growing, half grown, ripe) and, ripe, is harvested with the
// harvest tool into the shop's basket hub: 2 items, 2 more under the extra-crop booster. Its
// status and ready date live in its row, so it goes on growing while the shop is not loaded.
//
// FarmPlot is the one plot; Grain, Flower and Fruit are its names in the three shops, over their
// rows of PlotKind.
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Clock.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/input/Events.h"
#include "game/farm/FarmLook.h"
#include "game/farm/PlotTimer.h"

namespace ov {
class ParticleEffect;
class SpriteRenderer;
}  // namespace ov

namespace orchava {

class PlotFarmSide;
struct PlotKind;

class FarmPlot : public ov::Component, public ov::WorldPointerHandler {
 public:
  static constexpr int kYield = 2;
  static constexpr int kFirstWateringSeconds = 5;
  static constexpr const char* kFirstTimeWaterPour = "FirstTimeWaterPour";
  static constexpr float kPopupDepth = 100;

  explicit FarmPlot(const PlotKind& kind);
  const PlotKind& kind() const { return *kind_; }

  PlotTimer timer;

  ov::Ref<ov::GameObject> extraCropBooster;
  ov::Ref<ov::GameObject> unlockLand;
  ov::Ref<ov::GameObject> myMainCamera;
  std::string plantId;  // Grain: the field's code, its object's name once active
  ov::Ref<ov::GameObject> lockObject;
  ov::Ref<ov::ParticleEffect> blast;
  // The plot's row: its code and id (the scene gives them, the manager copies the row's).
  std::string rowName;
  int rowId = 0;
  int status = 0;  // 0 empty, 1 growing, 2 half grown, 3 ripe
  bool isEmpty = true;
  bool isPrepared = false;
  bool& isGamePaused = timer.isGamePaused;
  bool startPreparing = false;
  int timeTocompletePrepare = 0;
  double& totalSecondsRequiredToPrepare = timer.totalSecondsRequiredToPrepare;
  ov::DateTime& targetPrepareDate = timer.targetPrepareDate;
  ov::DateTime& gamePausedDate = timer.gamePausedDate;
  bool isTopField = false;
  ov::Vec3 popUpOffset;
  ov::Ref<PlotFarmSide> side;
  // The farm's look: the floating yield text, made on the farm canvas.
  std::shared_ptr<FarmLook> look = std::make_shared<NoFarmLook>();

  // --- engine calls ---
  void start() override;
  void update() override;
  // A press on the plot.
  void onMouseDown() override;

  // --- operations ---
  void makeReadyPlant(const std::string& id);
  void collectProduct();
  void hideFeedingPopUp();
  void ShowFarmFieldNextTaskClicked();
  // Writes the plot's row.
  void updateAnimalInfo();
  void pauseAnimalTime();
  void resumeAnimalTime();
  // Offered to the scene.
  void doDisable();
  void ResetFarmOnStart();

  // --- steps ---
  // The plant code: the object's name (Grain) or tag.
  const std::string& code() const;
  void updateTree(int stage);
  void CalculateTime();
  void CheckCropsPreparingTimeOnStart();
  void showAnimalStatusBar(ov::Vec3 barPosition);
  bool IsAnyPopupActiveOnScreen() const;
  void showPopUp(ov::GameObject* reqPopUp);
  void activeFeed();
  void activeCollect();
  ov::GameObject* anchor() const;

  // --- effects ---
  ov::Routine startRain();
  ov::Routine ShowCropText(std::string info, float rise, float delay, ov::Color color);
  void shakeTree();
  ov::Routine startDisable(float speed);
  ov::Routine createCollectIcons(int count);
  ov::Routine iconFlight(ov::Ref<ov::GameObject> icon);

 private:
  ov::SpriteRenderer* picture() const;
  void ripen();
  void placeGrowPopup();
  void showHalf(bool feed);
  void openForPlot();
  void restore();
  void hideStatusPopUp();
  PlotFarmSide* farmSide() const;

  const PlotKind* kind_;
};

// Grain fields of the Grain farm: the code is the object's name, from plantId.
class Grain : public FarmPlot {
 public:
  Grain();
  static const PlotKind& plots();
  std::string& grainName = rowName;
  int& grainId = rowId;
  int& grainStatus = status;
  ov::Ref<ov::ParticleEffect>& grainBlast = blast;
};

// Flower plots of the Flower farm: the code is the object's tag.
class Flower : public FarmPlot {
 public:
  Flower();
  static const PlotKind& plots();
  std::string& flowerName = rowName;
  int& flowerId = rowId;
  int& flowerStatus = status;
  ov::Ref<ov::ParticleEffect>& flowerBlast = blast;
};

// Fruit trees of the Fruit farm: the code is the object's tag.
class Fruit : public FarmPlot {
 public:
  Fruit();
  static const PlotKind& plots();
  std::string& fruitName = rowName;
  int& fruitId = rowId;
  int& fruitStatus = status;
};

}  // namespace orchava
