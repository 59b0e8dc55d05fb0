// A separate program for the purchase kill test: over the folder given, "open" opens the Veg and
// Grain shop files as a start does (completing what a stopped purchase left); "buy" makes one
// purchase of a shop-file row and a preference, "field" buys Veg field 3 for 10 gems as the farm's
// Unlock Field does, "plot" buys the second wheat plot of the Grain farm for 40 coins and 3 gems as
// its buy popup does. The test stops each at every one of its writes.
#include <cstdio>
#include <string>

#include "engine/core/Object.h"
#include "game/farm/PlotKind.h"
#include "game/farm/ShopFilePlotStore.h"
#include "game/persistence/ConnectDB.h"
#include "game/persistence/DatabaseManagement.h"
#include "game/persistence/SqlText.h"
#include "game/persistence/Wallet.h"
#include "support/TestApp.h"

using namespace orchava;

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s FOLDER open|buy|field|plot\n", argv[0]);
    return 2;
  }
  const std::string mode = argv[2];
  ovtest::TestApp app(nullptr, argv[1]);
  app.engine().beginBatch();
  auto* veg = ov::GameObject::create("ConnectDB")->addComponent<ConnectDBTest>();
  veg->farmingShop = true;
  auto* grain = ov::GameObject::create("ConnectDBGrain")->addComponent<ConnectDBTest4>();
  grain->grainShop = true;
  app.engine().endBatch();
  Bought b = Bought::Yes;
  if (mode == "buy") {
    b = Wallet(veg).purchase({.coins = 40, .gems = 3}, veg, [veg](PurchaseWrites& w) {
      w.setInt("PurchaseRunItem", 1);
      return veg->update1FieldtoDatabse(sqltext::table("CurrentTable"), {sqltext::is("Level", 7)}) == 1;
    });
  } else if (mode == "field") {
    b = buyFieldRow(*veg, 3, 10);
  } else if (mode == "plot") {
    b = ShopFilePlotStore(grainPlots(), grain, nullptr).buyPlot("WSeeds", 1, "WSeeds", 1, {.coins = 40, .gems = 3});
  } else if (mode != "open") {
    b = Bought::WriteFailed;
  }
  ConnectDBBase::closeAllConnections();
  return b == Bought::Yes ? 0 : 1;
}
