#pragma once
// The Veg scene's own implementations of its parts' roles.
#include "engine/core/Object.h"
#include "game/level/Seams.h"

namespace orchava {
class Gamemanager;
class SeedsGrowing;
}  // namespace orchava

namespace orchava::scenes {

// What the Veg floor's stations ask: the level score and its texts, the farm's price table, the
// made items' states as the Veg database manager read them, and the shared toast.
class VegStationHost final : public StationHost {
 public:
  explicit VegStationHost(Gamemanager* manager);
  // The farm's price table; set by the farm's builder.
  ov::Ref<SeedsGrowing> priceTable;

  void decreaseScore(int amount) override;
  int returnPrice(const std::string& code) override;
  int itemStatus(const std::string& code) override;
  void playToast(const std::string& msg) override;

 private:
  ov::Ref<Gamemanager> manager_;
};

}  // namespace orchava::scenes
