/*
 * Keeps one pointer to the registered host and falls back to a do-nothing object while it is null,
 * so callers get a reference and need no null check.
 */
#include "game/persistence/ShopFileHost.h"

#include "engine/core/Log.h"

namespace orchava {

namespace {

class NoShopFileHost final : public ShopFileHost {
 public:
  void updateCoinsDiamonds() override { note(); }
  void closeSceneLoadingPanel() override { note(); }
  void playToast(const std::string&) override { note(); }
  int firstTimeFreeCoins() const override { return note(), 0; }
  int firstTimeFreeGems() const override { return note(), 0; }
  std::pair<int, int> levelTimeAndTarget(int, std::size_t) const override { return note(), std::pair{0, 0}; }

 private:
  void note() const {
    if (noted_) return;
    noted_ = true;
    ov::Debug::logWarning("The shop files' services are not registered; their calls do nothing");
  }
  // Mutable because the const tuning getters set it through note().
  mutable bool noted_ = false;
};

ShopFileHost* registered = nullptr;

}  // namespace

ShopFileHost& shopFileHost() {
  static NoShopFileHost none;
  return registered ? *registered : none;
}

void setShopFileHost(ShopFileHost* host) { registered = host; }

}  // namespace orchava
