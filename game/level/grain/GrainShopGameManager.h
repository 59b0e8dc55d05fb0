#pragma once
// The Grain shop's level manager (scene 5).
#include "game/level/LaterShopLevelManager.h"

namespace orchava {

class GrainShopGameManager : public LaterShopLevelManager {
 public:
  GrainShopGameManager() : LaterShopLevelManager(kGrainShop) {}
  // The farm view's canvas under this shop's name.
  ov::Ref<ov::GameObject>& grainCanvas = farmCanvas;
  // Where a double-tapped item is thrown.
  ov::Ref<ov::GameObject> grainDustbin;
  // The farm's grow popup.
  ov::Ref<ov::GameObject> grainTreeGrowPopUp;
  // The popup of a harvest that does not fit its basket.
  ov::Ref<ov::GameObject> storageErrorPopUp;
  // The three bread makers' door and flour pictures.
  ov::Ref<ov::GameObject> TopDoorOpen3, FlourDust3, TopDoorOpen2, FlourDust2, TopDoorOpen1, FlourDust1,
      TopDoorClose3, TopDoorClose2, TopDoorClose1;

  // Hides the bread makers' pictures when the level ends.
  void CloseBreadMakingMachines();
};

}  // namespace orchava
