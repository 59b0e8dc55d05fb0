#pragma once
// The customer spawner of a shop scene: it owns the customer pool, the four seats at the
// counter and the two entry points, brings customers in at the level's pace with their orders
// and patience, and keeps the level's customer counters and the lists of customers in play and
// of coin piles not yet collected. It also takes its customers' side of the level's end: the
// servable count, the end check after a customer leaves, sending everyone out and collecting
// every pile.
//
// The five shops' spawners (ShopTable, AnimalShop, FruitShop, FlowerShop, GrainShop) are this
// one class over the shop's row of the profile table (CustomerProfile.cpp). Its scene's parts
// find it through the scene's context.
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "game/customers/CustomerProfile.h"
#include "game/customers/ShopItems.h"
#include "game/level/Seams.h"
#include "game/level/ShopContext.h"

namespace ov {
class Text;
class Slider;
class Image;
}  // namespace ov

namespace orchava {

class CustomerCore;
class LevelManagerCore;

// The level's order rows as the shop's database manager holds them (null lists: none read).
struct OrderLists {
  const std::vector<int>* customerPatienceTime = nullptr;
  const std::vector<int>* customerNoOfProducts = nullptr;
  const std::vector<std::string>* customerProductsOrderId = nullptr;
};

// The shop database manager's order lists, as the spawner reads them.
class OrderSource {
 public:
  virtual ~OrderSource() = default;
  virtual OrderLists orderLists() = 0;
};

class CustomerSpawner : public ov::Component, public CustomerFlow, public LevelCustomers {
 public:
  explicit CustomerSpawner(int shop);
  ~CustomerSpawner() override;

  int shopNumber() const { return shop_; }
  const CustomerProfile& profile() const { return *profile_; }

  int scenIndex = 0;  // the active scene's number (the shop number), read at creation
  // The shop database manager's order lists (`db`); null: no rows.
  OrderSource* db = nullptr;
  ov::Ref<ov::Text> visitingCustomer, visitingCustomerInFarm;  // the servable count, both views
  ov::Ref<ov::GameObject> customerMovingParent;   // layer of customers walking out
  ov::Ref<ov::GameObject> customerWaitingParent;  // layer of seated customers
  // The shop's level manager; the one of the spawner's scene when unset.
  ov::Ref<LevelManagerCore> gameManager;
  // The farm view's bar that follows the last customer's patience (Veg and Fruit).
  ov::Ref<ov::Slider> LastOneCustomerPatienceBarInFarm;
  ov::Ref<ov::Image> LastOneCustomerPatienceBarInFarmFill;

  int totalCustomersCount = 0;  // the level's customers as set at the start
  int levelCustomers = 0;       // still to arrive
  int customersOnTable = 0;     // brought in and not yet up from their seat
  int productId = 0;            // next code of the flat code list
  int curCustomers = 0;         // next order row
  int totalCustomersCreated = 0;  // regular arrivals so far (Veg, Flower)
  int ServableCustomersCount = 0;
  bool isFirstCustomerArrivedOnTable = false;
  std::array<ov::Vec2, 2> createPositions;    // entry points: 0 left, 1 right
  std::array<ov::Vec2, 4> totalSeatPositions;  // seats 0 to 3, left to right
  std::vector<ov::Ref<ov::GameObject>> totalCustomers;  // the pool
  std::vector<bool> noOfSeatsFree;     // true = the seat is taken
  std::vector<bool> noOfCustomerFree;  // true = the pooled customer is in play
  bool isShopClosed = false;           // ends the arrival routine at its next turn
  std::vector<ov::Ref<ov::GameObject>> totalActiveCustomers;  // in play, in arrival order
  std::vector<ov::Ref<ov::GameObject>> activeCoins;           // piles not yet collected
  bool isAnyHelpInstructionAvailableAtLevel = false;          // Veg: the fixed first seat is due

  // --- engine calls ---
  void awake() override;

  // --- arrivals ---
  void SetCustomerAndSeatPositions();
  void startCreatingCustomer() override;
  ov::Routine createCustomer();
  bool checkAvailableSeats() const;
  bool checkAvailableCustomers() const;
  int getFreeSeet();
  int getFreeCustomer();
  // {entry index, walking direction}
  std::array<int, 2> CustomerCreatingPosition();
  int returnCustomerSpeed();

  // --- orders ---
  void assaignProducts(CustomerCore& customer, int noOfProducts);
  void assaignProductImage(ov::GameObject* slot, const std::string& code);
  // `item` in place of the shop's tutorial item where given.
  void assaignHelpProduct(CustomerCore& customer, int noOfProducts, const std::string& item = "");

  // --- the customers' side of the level's end ---
  void UpdateCustomerCountOnlyAfterServeOrLeftShop();
  void checkIsGameCompleted();
  ov::Routine checkGameOver();
  void MoveAllCustomerToOutShop() override;
  void collectAllCoins() override;
  int servableCustomers() const override { return ServableCustomersCount; }
  int customersToArrive() const override { return levelCustomers; }
  int levelCustomersTotal() const override { return totalCustomersCount; }
  // The level does not end before the new customers have come, and the next one comes at the
  // pace of the customers really at the counter.
  void newCustomerBatch(int n) override;
  // The servable count on both views' texts.
  void showServableCount();

  LevelManagerCore* manager() const;
  // The customer component of a pooled object.
  CustomerCore* customerAt(int index) const;
 private:
  void bringCustomerIn();
  // Rows (from the current ones) whose codes the flat list still holds.
  int rowsWithOrders() const;
  // Customers whose order rows are missing can never come: the level is left without them.
  void dropCustomersWithoutOrders();
  int playingLevel() const;
  int shop_;
  const CustomerProfile* profile_;
};

// The later shops name the farm view's count text farmUiVisitingCustomer.
class LaterShopSpawner : public CustomerSpawner {
 public:
  explicit LaterShopSpawner(int shop) : CustomerSpawner(shop) {}
  ov::Ref<ov::Text>& farmUiVisitingCustomer = visitingCustomerInFarm;
};

class ShopTable : public CustomerSpawner {
 public:
  ShopTable();
};
class AnimalShop : public LaterShopSpawner {
 public:
  AnimalShop();
};
class FruitShop : public LaterShopSpawner {
 public:
  FruitShop();
};
class FlowerShop : public LaterShopSpawner {
 public:
  FlowerShop();
};
class GrainShop : public LaterShopSpawner {
 public:
  GrainShop();
};

// The shop's spawner class on a new object (the scenes' builder).
CustomerSpawner* addSpawner(ov::GameObject* go, int shop);

// The spawner of the shop scene a part is in; null outside one.
inline CustomerSpawner* sceneSpawner(const ov::Component* part) {
  ShopContext* ctx = ShopContext::of(part);
  return ctx ? ctx->spawner.get() : nullptr;
}

}  // namespace orchava
