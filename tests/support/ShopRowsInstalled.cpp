// The game's rows are handed down before any test, as the game's registration does at start: a
// test that builds a part of a shop without registering the game still finds its shop's row.
#include <gtest/gtest.h>

#include "game/scenes/ShopRegistry.h"

namespace {

struct ShopRowsInstalled : ::testing::Environment {
  void SetUp() override { orchava::scenes::installShopRows(); }
};

[[maybe_unused]] ::testing::Environment* const kInstalled =
    ::testing::AddGlobalTestEnvironment(new ShopRowsInstalled);

}  // namespace
