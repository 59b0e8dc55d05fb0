#include "game/scenes/ShellShopFileHost.h"

#include "game/Game.h"
#include "game/level/ShopProfile.h"
#include "game/persistence/ShopFileHost.h"
#include "game/scenes/ShopRegistry.h"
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
    // The Veg shop's times and targets are its level rows, not tuning.
    const ShopTuningRow* tuned = shopField(shopNumber, &ShopRow::tuning);
    if (!tuned || !tuned->played) return {0, 0};
    const ShopLevels& levels = services::gameTuning().levelTuning(shopNumber);
    return {levels.time[level], levels.target[level]};
  }
};

}  // namespace

void registerShopFileHost() {
  static ShellShopFileHost host;
  setShopFileHost(&host);
}

}  // namespace orchava::scenes
