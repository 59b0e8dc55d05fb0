#pragma once
// The order rows of a later shop's level (Animal, Fruit, Flower, Grain), read from the shop
// file's OrderManagementTable before the level starts: the spawner's order lists until the
// shop's full database manager holds them. The lists keep the database manager's names.
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "game/customers/CustomerSpawner.h"
#include "game/persistence/ConnectDB.h"

namespace orchava {

class ShopLevelReader;

class LaterShopOrders : public ov::Component {
 public:
  explicit LaterShopOrders(int shop);

  ov::Ref<ShopLevelReader> reader;  // the level being played, and its connection
  // The connection the rows are read through when not the reader's: the Flower shop's orders
  // live in a file of their own ("NewFlowerDB").
  ov::Ref<ConnectDBBase> orderConnection;

  std::vector<int> customerPatienceTime, customerNoOfProducts;
  std::vector<std::string> customerProductsOrderId;  // all the level's codes, "N" removed

  // After the level reader's opening read.
  void start() override;
  // Reads the rows of the reader's current level; a failed read is logged and leaves no rows.
  void fetchOrderDetails();
  OrderLists lists() const { return {&customerPatienceTime, &customerNoOfProducts, &customerProductsOrderId}; }

  // The Grain and Flower codes: a "Bokeh" that is not at a code's start becomes "BO".
  static std::string bouquetCode(const std::string& code);

 private:
  int shop_;
};

}  // namespace orchava
