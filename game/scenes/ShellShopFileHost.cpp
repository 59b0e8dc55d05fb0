#include "game/scenes/ShellShopFileHost.h"

#include "game/Game.h"
#include "game/persistence/ShopFileHost.h"
#include "game/shell/Services.h"

namespace orchava::scenes {

namespace {

// Each call goes to the service live at the time, or to its do-nothing stand-in.
class ShellShopFileHost final : public ShopFileHost {
 public:
  void updateCoinsDiamonds() override { services::sharedPanels().UpdateCoinsDiamonds(); }
  void closeSceneLoadingPanel() override { services::sharedPanels().CloseSceneLoadingPanel(); }
  void playToast(const std::string& msg) override { services::events().playToast(msg); }
  int firstTimeFreeCoins() const override { return services::gameTuning().tuning().FirstTimeFreeCoins; }
  int firstTimeFreeGems() const override { return services::gameTuning().tuning().FirstTimeFreeGems; }
  std::pair<int, int> levelTimeAndTarget(int shopNumber, std::size_t level) const override {
    const services::GameTuningService& t = services::gameTuning();
    switch (shopNumber) {
      case kAnimalScene: return of(t.animalTuning(), &AnimalShopData::AnimalShopLevelTime, &AnimalShopData::AnimalShopLevelTarget, level);
      case kFruitScene: return of(t.fruitTuning(), &FruitShopData::FruitShopLevelTime, &FruitShopData::FruitShopLevelTarget, level);
      case kFlowerScene: return of(t.flowerTuning(), &FlowerShopData::FlowerShopLevelTime, &FlowerShopData::FlowerShopLevelTarget, level);
      case kGrainScene: return of(t.grainTuning(), &GrainShopData::GrainShopLevelTime, &GrainShopData::GrainShopLevelTarget, level);
      default: return {0, 0};
    }
  }

 private:
  template <class Data>
  static std::pair<int, int> of(const Data& d, LevelArray Data::*time, LevelArray Data::*target, std::size_t level) {
    return {(d.*time)[level], (d.*target)[level]};
  }
};

}  // namespace

void registerShopFileHost() {
  static ShellShopFileHost host;
  setShopFileHost(&host);
}

}  // namespace orchava::scenes
