#pragma once
// A coin pile: what a paying customer leaves on the counter (its bill and tip, and the seat it
// used). Collecting it adds the coins to the level's score, frees the seat, plays the collect
// sound, a burst and a coin flight to the score's coin icon, and removes the pile 3 s later.
// Piles collect themselves half a second after they are made (the level manager's
// CollectCoins), and all at once at the level's end; a tap on a pile collects nothing. One class
// serves every shop: the shop number given to ClickCoins picks the shop's spawner and manager.
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "game/level/Seams.h"

namespace ov {
class ParticleEffect;
}

namespace orchava {

class CoinsCollect : public ov::Component, public CoinPile {
 public:
  int coinsPrice = 0;  // the bill plus the tip
  int seatId = 0;      // the seat freed by the collection
  std::vector<ov::Ref<ov::ParticleEffect>> coinsBlast;  // three bursts (entries 0, 1, 2)
  ov::Ref<ov::GameObject> fallingCoins;                 // flies to the score's coin icon
  bool coinsCollected = false;

  // Collects the pile once; scene is the shop number (1 Veg, 2 Animal, 3 Fruit, 4 Flower,
  // 5 Grain). A second call, or a number outside 1 to 5, changes nothing more.
  void ClickCoins(int scene) override;
  ov::Routine playWithDealy(ov::Ref<ov::GameObject> coins, ov::Ref<ov::GameObject> target);
  ov::Routine playCoinsBlast();
  void DestroyParticle(ov::GameObject* coinObject, ov::GameObject* target);
};

}  // namespace orchava
