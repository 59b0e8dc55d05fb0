#include "game/scenes/ShellShopFileHost.h"

#include "game/Game.h"
#include "game/level/ShopProfile.h"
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
    using Lookup = std::pair<int, int> (*)(std::size_t);
    // In shop-number order; the Veg shop's times and targets are its level rows, not tuning.
    static constexpr Lookup kTuned[] = {
        &none,
        &tuned<AnimalShopData, &services::GameTuningService::animalTuning, &AnimalShopData::AnimalShopLevelTime, &AnimalShopData::AnimalShopLevelTarget>,
        &tuned<FruitShopData, &services::GameTuningService::fruitTuning, &FruitShopData::FruitShopLevelTime, &FruitShopData::FruitShopLevelTarget>,
        &tuned<FlowerShopData, &services::GameTuningService::flowerTuning, &FlowerShopData::FlowerShopLevelTime, &FlowerShopData::FlowerShopLevelTarget>,
        &tuned<GrainShopData, &services::GameTuningService::grainTuning, &GrainShopData::GrainShopLevelTime, &GrainShopData::GrainShopLevelTarget>,
    };
    return shopEntry(kTuned, shopNumber, Lookup{&none})(level);
  }

 private:
  static std::pair<int, int> none(std::size_t) { return {0, 0}; }
  // A level's time and target in the run's tuning asset.
  template <class Data, const Data& (services::GameTuningService::*Asset)() const, LevelArray Data::*Time,
            LevelArray Data::*Target>
  static std::pair<int, int> tuned(std::size_t level) {
    const Data& d = (services::gameTuning().*Asset)();
    return {(d.*Time)[level], (d.*Target)[level]};
  }
};

}  // namespace

void registerShopFileHost() {
  static ShellShopFileHost host;
  setShopFileHost(&host);
}

}  // namespace orchava::scenes
