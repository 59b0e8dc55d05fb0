#pragma once
// One crop field of the Veg farm. A field is locked until bought for gems, then cycles empty ->
// seeded -> half grown -> ready -> harvested (empty again). A tap opens the seeding popup (empty),
// the sickle popup (ready) or the countdown bar (growing); the seed and sickle tools call
// placeSeeds and cuttingTheCrop. A harvest puts 2 of the crop (2 more under the extra-crop
// booster) into the Veg basket hub. Growth runs on wall-clock dates, so it continues while the
// player serves on the shop floor; only a level pause shifts it.
//
// Lock state is the object's tag: "Untagged" locked, "Field" unlocked. An unlocked field takes
// back the crop its saved row holds when the scene loads, so a growing or ready crop survives
// leaving and re-entering the shop.
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Clock.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/input/Events.h"
#include "engine/render/Sprite.h"
#include "game/farm/FarmLook.h"
#include "game/farm/PlotTimer.h"

namespace ov {
class SpriteRenderer;
class BoxCollider2D;
class Animator;
}  // namespace ov

namespace orchava {

class DatabaseManagement;

class FarmingLand : public ov::Component, public ov::WorldPointerHandler {
 public:
  static constexpr const char* kLockedTag = "Untagged";
  static constexpr const char* kFieldTag = "Field";
  static constexpr const char* kCrops[] = {"Tomato", "Carrot", "Brinjal", "Corn", "Potato", "Cucumber"};
  // The tomato's grow time while the harvest tutorial is not done.
  static constexpr int kTutorialTomatoGrowTime = 3;
  // Each harvest request asks the basket to take this many.
  static constexpr int kYield = 2;

  PlotTimer timer;

  ov::Ref<DatabaseManagement> db;
  ov::SpriteRef unlockLandSprite;
  ov::Ref<ov::GameObject> ExtraCropBoosterFx;
  int timeTocompletePrepare = 0;
  bool isUnlocked = false;
  bool& isGamePaused = timer.isGamePaused;
  bool isEmptyField = true;
  bool isPrepared = false;
  bool startPreparing = false;
  int unlockId = 0;
  int fieldId = 0;
  int fieldState = 0;  // 0 empty, 1 seeded, 2 half grown, 3 ready
  std::string fieldHolding;
  std::string preparingTime;  // the row's FieldTargetDate as loaded
  double& totalSecondsRequiredToPrepare = timer.totalSecondsRequiredToPrepare;
  ov::Vec3 popUpOffset, popUpOffsetForTopField;
  ov::DateTime& date = timer.date;
  ov::DateTime& targetPrepareDate = timer.targetPrepareDate;
  ov::DateTime& gamePausedDate = timer.gamePausedDate;
  double tsp = 0;  // seconds remaining, refreshed each growth step
  ov::Ref<ov::SpriteRenderer> spriteRenderer;
  ov::Ref<ov::BoxCollider2D> boxCollider2D;
  // The farm's look: the effect copied onto the field at sowing and at harvest, and the
  // floating text of the yields.
  std::shared_ptr<FarmLook> look = std::make_shared<NoFarmLook>();
  bool isTopField = false;
  ov::Ref<ov::GameObject> UnlockLandHandIndicator;

  // --- engine calls ---
  void start() override;
  void onMouseUpAsButton() override;

  // --- operations ---
  // Sows crop `id` on an empty field; (x, y) is where the countdown bar goes.
  void placeSeeds(const std::string& id, float x, float y, float z);
  // Harvests a ready field into the basket hub.
  void cuttingTheCrop();
  void ShowUnlockLandPopup();
  void ShowFarmFieldNextTaskClicked();
  void unlockLand();
  // Saves this field's row.
  void updateFields();
  void pauseLandTime();
  void resumeLandTime();
  void showCropStatusBar(float x, float y, float z);

  // --- steps ---
  void CalculateTime();
  void UpdateSeeds(int stage);
  void hideSeedingPopUp();
  void hideSickelPopUp();
  ov::Routine ShowCropText(std::string info, float rise, float delay, float r, float g, float b, float a);
  void playCuttingParticles();
  ov::Routine playCuttngAnimation(std::string crop);
  void assaignCollectedProduct(ov::GameObject* parent, const std::string& crop);
  ov::Routine updateCoroutine();

  // The grow time a crop is sown with now.
  int growTimeOf(const std::string& crop) const;
  static bool isCrop(const std::string& code);

 private:
  void setPicture(const ov::SpriteRef& s);
  void startGrowthCheck();
  // Takes back a growing or ready crop from the loaded row; false (and the field stays empty)
  // when the row holds none or cannot be read.
  bool restoreFromRow();
  void openLockedPopup();
  void openSeedingPopup(bool withLeastStockHint);
  void openSickelPopup();
  void placePopup(ov::GameObject* popup) const;
  void becameReady();
  void copySowingEffect();
  ov::Animator* animatorOf(ov::GameObject* go) const;

  ov::RoutineHandle growth_;
};

}  // namespace orchava
