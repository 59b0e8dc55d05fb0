#pragma once
// What the shop files and the wallet reach of the persistent services: the coin-and-gem bar,
// the loading overlay, the toasts and the run's tuning. The game registers the services' one at
// start-up (registerGame); before that the stand-in answers, which says so once in the warning
// log, does nothing and answers 0 for every tuning value.
#include <cstddef>
#include <string>
#include <utility>

namespace orchava {

class ShopFileHost {
 public:
  virtual ~ShopFileHost() = default;
  virtual void updateCoinsDiamonds() = 0;
  virtual void closeSceneLoadingPanel() = 0;
  virtual void playToast(const std::string& msg) = 0;
  // The first run's free coins and gems.
  virtual int firstTimeFreeCoins() const = 0;
  virtual int firstTimeFreeGems() const = 0;
  // A later shop's time and target of a level (1 to 40); {0, 0} for any other shop.
  virtual std::pair<int, int> levelTimeAndTarget(int shopNumber, std::size_t level) const = 0;
};

// The registered host, else the stand-in.
ShopFileHost& shopFileHost();
// Registers the host the shop files use from now on; the host outlives every shop file.
void setShopFileHost(ShopFileHost* host);

}  // namespace orchava
