/*
 * Switches off the door and flour pictures of the three bread makers, passing over any that the
 * scene has not bound.
 */
#include "game/level/grain/GrainShopGameManager.h"

namespace orchava {

void GrainShopGameManager::CloseBreadMakingMachines() {
  for (ov::GameObject* go : {TopDoorOpen3.get(), FlourDust3.get(), TopDoorOpen2.get(), FlourDust2.get(),
                             TopDoorOpen1.get(), FlourDust1.get(), TopDoorClose3.get(), TopDoorClose2.get(),
                             TopDoorClose1.get()})
    if (go) go->setActive(false);
}

}  // namespace orchava
