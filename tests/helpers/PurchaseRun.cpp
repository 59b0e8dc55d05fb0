// A separate program for the purchase kill test: over the folder given, "open" opens the Veg shop
// file as a start does (completing what a stopped purchase left), and "buy" makes one purchase of
// a shop-file row and a preference. The test stops "buy" at each of its writes.
#include <cstdio>
#include <string>

#include "engine/core/Object.h"
#include "game/persistence/ConnectDB.h"
#include "game/persistence/SqlText.h"
#include "game/persistence/Wallet.h"
#include "support/TestApp.h"

using namespace orchava;

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s FOLDER open|buy\n", argv[0]);
    return 2;
  }
  const std::string mode = argv[2];
  ovtest::TestApp app(nullptr, argv[1]);
  app.engine().beginBatch();
  auto* conn = ov::GameObject::create("ConnectDB")->addComponent<ConnectDBTest>();
  conn->farmingShop = true;
  app.engine().endBatch();
  if (mode != "buy") return 0;
  Bought b = Wallet(conn).purchase({.coins = 40, .gems = 3}, conn, [conn](PurchaseWrites& w) {
    w.setInt("PurchaseRunItem", 1);
    return conn->update1FieldtoDatabse(sqltext::table("CurrentTable"), {sqltext::is("Level", 7)}) == 1;
  });
  ConnectDBBase::closeAllConnections();
  return b == Bought::Yes ? 0 : 1;
}
