#pragma once
// A booster toggle of the level target panel: shows the stock of its kind, arms or disarms the
// kind for the next level, and with an empty stock offers a free booster by video or sends the
// player to the store's booster tab. The level manager created next takes what is armed.
#include <cstddef>

#include "engine/core/Object.h"
#include "game/home/HomeSeams.h"
#include "game/shell/BoosterStock.h"

namespace orchava {

class UiGamaManager;
class LevelManager;

class ActivateBooster : public ov::Component {
 public:
  int boosterId = Boosters::NONE;
  // The toggle's picture; its parent is punched on every change.
  ov::Ref<ov::GameObject> booster;
  // The count badge; its first child holds the count text.
  ov::Ref<ov::GameObject> boosterCount;
  ov::Ref<ov::GameObject> doneTick;
  bool isActive = false;
  int boosterValue = 0;
  // The free-booster panel of this kind (the video offer).
  ov::Ref<ov::GameObject> boosterErrorPanel;
  ov::Ref<ov::GameObject> boosterCountZeroSprite;
  // The home screen's controller and its levels panel, given by the scene's builder.
  ov::Ref<UiGamaManager> home;
  ov::Ref<LevelManager> levels;

  void onEnable() override;
  void onDisable() override;

  void InitializeBooster();
  void EnableBooster();
  void UseBooster();
  void DeactivateBooster();
  // True when the stock is empty and the empty-stock flow was started.
  bool CheckFreezeBooster();
  bool CheckCropBooster();
  bool CheckVIPBooster();

  // The toast of the Veg gate.
  static constexpr const char* kLockedToast = "Boosters Unlocks at level ";

 private:
  bool emptyStockFlow();
  void punch();
  std::size_t subscription_ = 0;
};

// The toggles as the home screen's controller reaches them: by their objects.
class HomeBoosterToggles final : public BoosterToggles {
 public:
  bool isBoosterArmed(ov::GameObject* toggle) override;
  void enableBooster(ov::GameObject* toggle) override;
};

}  // namespace orchava
