// The farms from outside, on each shop's level-1 replay: the ground shows the shop's own backdrop
// from its content package, and a harvest throws pieces of the crop off towards the farm view's
// lower right corner (they leave on their own a second later).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "E2eSupport.h"
#include "game/shell/tuning/DataHolder.h"

namespace {

using namespace e2e;

// The scene-level pieces of a cut crop in a dump.
std::vector<const json*> cutPieces(const json& dump) {
  std::vector<const json*> out;
  for (const json& root : dump["roots"])
    if (root.value("name", "") == "CuttingParticles") out.push_back(&root);
  return out;
}

class FarmLooks : public FreshFolders {};

TEST_F(FarmLooks, EachFarmShowsItsShopsBackdropAndAHarvestThrowsTheCropOff) {
  const orchava::DataHolder prices;
  const struct {
    const char* replay;
    int coins, gems;  // the wallet that buys the shop (0: the Veg shop, open from the start)
    int frame;        // on the farm, a few frames after a harvest (0: none on the way)
    const char* ground;
    const char* backdrop;
    const char* field;  // the harvested field
  } rows[] = {
      {"veg-level-1.jsonl", 0, 0, 1650, "Farm/Ground/Grass", "VegFarmBG", "Farm/Fields/Field1"},
      {"animal-level-1.jsonl", prices.AnimalShopUnlockCoins, prices.AnimalShopUnlockGems, 905,
       "GameManagers/Farm/Land", "AnimalFarmBG", nullptr},
      {"fruit-level-1.jsonl", prices.FruitShopUnlockCoins, prices.FruitShopUnlockGems, 1325,
       "GameManagers/Farm/Land", "FruitFarmBG", "GameManagers/Farm/Plots/Apple0"},
      {"grain-level-1.jsonl", prices.GrainShopUnlockCoins, prices.GrainShopUnlockGems, 1850,
       "GameManagers/Farm/Land", "GrainFarmBG", "GameManagers/Farm/Plots/WSeeds"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.replay);
    std::string dir = row.coins ? freshDirWithWallet(row.coins, row.gems) : freshDir();
    json d = Replay{replayFile(row.replay), "--seed 7"}.runTo(dir, row.frame);
    ASSERT_FALSE(d.is_discarded());
    EXPECT_EQ(fieldAt(d, row.ground, "sprite"), row.backdrop) << "the farm's ground is its package's backdrop";
    if (!row.field) continue;
    std::vector<const json*> pieces = cutPieces(d);
    ASSERT_FALSE(pieces.empty()) << "the harvest threw pieces of its crop";
    const json* field = at(d, row.field);
    ASSERT_TRUE(field);
    for (const json* p : pieces) {
      EXPECT_GT((*p)["position"][0].get<float>(), (*field)["position"][0].get<float>() - 1) << "on its way right";
      EXPECT_LT((*p)["position"][1].get<float>(), (*field)["position"][1].get<float>() + 1) << "and down";
    }
  }
}

}  // namespace
