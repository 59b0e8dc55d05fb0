#pragma once
// The shop files' host (ShopFileHost.h) on the persistent services, registered by registerGame.
#include <cstddef>
#include <utility>

#include "game/shell/Services.h"

namespace orchava::scenes {

void registerShopFileHost();

// A later shop's level time and target in the run's tuning asset; its row names its columns.
template <class Data, const Data& (services::GameTuningService::*Asset)() const, LevelArray Data::*Time,
          LevelArray Data::*Target>
std::pair<int, int> tunedLevel(std::size_t level) {
  const Data& d = (services::gameTuning().*Asset)();
  return {(d.*Time)[level], (d.*Target)[level]};
}

}  // namespace orchava::scenes
