/*
 * Brings a shop's customers in from a fixed pool: a routine waits its turn, reserves a free seat
 * and a free pooled customer, fills in the next order row and activates the customer. Two cursors
 * walk the order lists, curCustomers by row and productId through the flat code list, so they have
 * to advance in step. When customers are served or leave, the counts drop and the delayed end
 * check can start, which collects the coins before asking the manager.
 */
#include "game/customers/CustomerSpawner.h"

#include <algorithm>
#include <charconv>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widgets.h"
#include "game/customers/CoinsCollect.h"
#include "game/customers/Customer.h"
#include "game/customers/CustomerProfile.h"
#include "game/level/LevelManagerCore.h"
#include "game/level/ShopContext.h"
#include "game/shell/InApp_NoAds.h"
#include "game/shell/Services.h"

namespace orchava {

namespace {

using ov::GameObject;

// Veg: the seat of the first customer on the tutorial levels (-1: none).
int fixedFirstSeat(int level) {
  switch (level) {
    case 1: case 2: case 3: case 5: return 2;
    case 8: case 10: return 1;
    default: return -1;
  }
}

// Codes a customer with this product count takes from the flat list.
int codesTaken(int noOfProducts) { return noOfProducts >= 1 && noOfProducts <= 3 ? noOfProducts : 0; }

int tuningPatience() {
  return services::gameTuning().tuning().CustomerPatienceTimeInSeconds;
}

// A text that reads as a whole number gives it; anything else gives 0.
int wholeNumberIn(const std::string& s) {
  // The whole text has to be consumed: "12" gives 12, while "12s", an empty text or a number too
  // large for int gives 0.
  int v = 0;
  auto res = std::from_chars(s.data(), s.data() + s.size(), v);
  return res.ec == std::errc() && res.ptr == s.data() + s.size() ? v : 0;
}

}  // namespace

CustomerSpawner::CustomerSpawner(int shop) : shop_(shop), profile_(&customerProfile(shop)) {}
CustomerSpawner::~CustomerSpawner() = default;

ShopTable::ShopTable() : CustomerSpawner(kVegShop) {}
AnimalShop::AnimalShop() : LaterShopSpawner(kAnimalShop) {}
FruitShop::FruitShop() : LaterShopSpawner(kFruitShop) {}
FlowerShop::FlowerShop() : LaterShopSpawner(kFlowerShop) {}
GrainShop::GrainShop() : LaterShopSpawner(kGrainShop) {}

CustomerSpawner* addSpawner(GameObject* go, int shop) {
  return customerProfile(shop).addSpawner(go);
}

LevelManagerCore* CustomerSpawner::manager() const {
  if (LevelManagerCore* m = gameManager.get()) return m;
  return ShopContext::managerOf(this);
}

CustomerCore* CustomerSpawner::customerAt(int index) const {
  if (index < 0 || std::size_t(index) >= totalCustomers.size()) return nullptr;
  GameObject* go = totalCustomers[std::size_t(index)].get();
  return go ? go->getComponent<CustomerCore>() : nullptr;
}

int CustomerSpawner::playingLevel() const { return InApp_NoAds::playingLevel(shop_); }

// --- creation ------------------------------------------------------------------------------------

void CustomerSpawner::awake() {
  scenIndex = ov::engine().activeSceneIndex();
  SetCustomerAndSeatPositions();
}

void CustomerSpawner::SetCustomerAndSeatPositions() {
  createPositions = {kEntryLeft, kEntryRight};
  for (std::size_t i = 0; i < totalSeatPositions.size(); ++i) totalSeatPositions[i] = {profile_->seatX[i], kSeatY};
  // resize keeps the flags already there and adds free entries for new places, so the second call,
  // at the level's start, takes in customers added to the pool since awake without freeing a taken
  // seat.
  noOfSeatsFree.resize(totalSeatPositions.size(), false);
  noOfCustomerFree.resize(totalCustomers.size(), false);
}

// --- arrivals --------------------------------------------------------------------------------------

void CustomerSpawner::startCreatingCustomer() {
  SetCustomerAndSeatPositions();
  if (profile_->tutorialFixedSeat && fixedFirstSeat(playingLevel()) >= 0) isAnyHelpInstructionAvailableAtLevel = true;
  // Runs before the totals are copied from levelCustomers, so they start from the number that
  // really has an order: 5 planned with 3 usable rows starts all three counts at 3.
  dropCustomersWithoutOrders();
  ServableCustomersCount = totalCustomersCount = levelCustomers;
  showServableCount();
  startRoutine(createCustomer());
}

ov::Routine CustomerSpawner::createCustomer() {
  bool firstPass = true;
  for (;;) {
    if (isShopClosed) co_return;
    if (firstPass || customersOnTable == 0) {
      co_await ov::seconds(0);
      firstPass = false;
    } else {
      // The upper end of range is excluded, so the pause is 6, 7 or 8 seconds. It is waited in
      // one-second steps so that a counter emptied meanwhile cuts it short.
      int pause = ov::Random::range(6, 9);
      for (int steps = 0;;) {
        co_await ov::seconds(1);
        ++steps;
        if (customersOnTable == 0 || steps == pause) break;
      }
    }
    LevelManagerCore* m = manager();
    // A turn with one of these conditions unmet is dropped: with customers at the counter the next
    // try comes after a new pause, with none it comes almost at once.
    if (checkAvailableSeats() && checkAvailableCustomers() && levelCustomers > 0 && m && !m->isGameOver &&
        !m->isGamePaused && !m->isHelp)
      bringCustomerIn();
    co_await ov::nextFrame();
  }
}

bool CustomerSpawner::checkAvailableSeats() const {
  return std::find(noOfSeatsFree.begin(), noOfSeatsFree.end(), false) != noOfSeatsFree.end();
}

bool CustomerSpawner::checkAvailableCustomers() const {
  for (std::size_t i = 0; i < noOfCustomerFree.size(); ++i)
    if (!noOfCustomerFree[i] && customerAt(int(i))) return true;
  return false;
}

int CustomerSpawner::getFreeSeet() {
  std::vector<int> free;
  for (std::size_t i = 0; i < noOfSeatsFree.size(); ++i)
    if (!noOfSeatsFree[i]) free.push_back(int(i));
  if (free.empty()) return -1;
  int seat = free[std::size_t(ov::Random::range(0, int(free.size())))];
  // The flag is cleared even when the fixed seat turns out to be taken, and then the random seat
  // stands. With the flag set, level 8 gives seat 1 if it is free.
  if (profile_->tutorialFixedSeat && isAnyHelpInstructionAvailableAtLevel) {
    isAnyHelpInstructionAvailableAtLevel = false;
    int fixed = fixedFirstSeat(playingLevel());
    if (fixed >= 0 && !noOfSeatsFree[std::size_t(fixed)]) seat = fixed;
  }
  noOfSeatsFree[std::size_t(seat)] = true;
  return seat;
}

int CustomerSpawner::getFreeCustomer() {
  std::vector<int> free;
  for (std::size_t i = 0; i < noOfCustomerFree.size(); ++i)
    if (!noOfCustomerFree[i] && customerAt(int(i))) free.push_back(int(i));
  if (free.empty()) return -1;
  int index = free[std::size_t(ov::Random::range(0, int(free.size())))];
  noOfCustomerFree[std::size_t(index)] = true;
  return index;
}

// Entry 0 on the left goes with direction 1 and entry 1 on the right with direction -1, so a
// customer walks inwards whichever side is drawn.
std::array<int, 2> CustomerSpawner::CustomerCreatingPosition() {
  int side = ov::Random::range(0, int(createPositions.size()));
  return side == 0 ? std::array<int, 2>{0, 1} : std::array<int, 2>{1, -1};
}

int CustomerSpawner::returnCustomerSpeed() { return ov::Random::range(profile_->speedMin, profile_->speedMax + 1); }

// Counts, without moving the cursors, how many further customers can get a complete order. A
// missing list gives 0; the patience list matters only where the profile takes patience from the
// rows.
int CustomerSpawner::rowsWithOrders() const {
  OrderLists o = db ? db->orderLists() : OrderLists{};
  if (!o.customerNoOfProducts || !o.customerProductsOrderId) return 0;
  bool rowPatience = profile_->patience == PatienceSource::OrderRow;
  if (rowPatience && !o.customerPatienceTime) return 0;
  std::size_t rows = o.customerNoOfProducts->size();
  if (rowPatience) rows = std::min(rows, o.customerPatienceTime->size());
  int n = 0;
  std::size_t codes = std::size_t(std::max(productId, 0));
  // With productId 4, 8 codes in the list and next rows asking for 2 and 3, the sum goes to 6 and
  // then 9, so one row counts. Counting stops there because rows are used in order.
  for (std::size_t r = std::size_t(std::max(curCustomers, 0)); r < rows; ++r) {
    codes += std::size_t(codesTaken((*o.customerNoOfProducts)[r]));
    if (codes > o.customerProductsOrderId->size()) break;
    ++n;
  }
  return n;
}

void CustomerSpawner::dropCustomersWithoutOrders() {
  int rows = rowsWithOrders();
  if (rows >= levelCustomers) return;
  int missing = levelCustomers - rows;
  ov::Debug::logWarning(ov::cat("shop ", shop_, ": the level's order rows serve ", rows, " more customers, not ",
                                levelCustomers, "; the other ", missing, " do not come"));
  levelCustomers = rows;
  totalCustomersCount = std::max(0, totalCustomersCount - missing);
  ServableCustomersCount = std::max(0, ServableCustomersCount - missing);
  showServableCount();
}

void CustomerSpawner::bringCustomerIn() {
  if (rowsWithOrders() == 0) {
    // Out of order rows mid-level (after a continue): the level goes on without them, and ends
    // when the last customer in the shop has gone.
    bool hadServable = ServableCustomersCount > 0;
    dropCustomersWithoutOrders();
    // A leaving customer starts the end check through checkIsGameCompleted. With nobody at the
    // counter no one is left to do so, hence the start here; hadServable limits it to the turn
    // that took the count to 0.
    if (hadServable && ServableCustomersCount == 0 && customersOnTable == 0) startRoutine(checkGameOver());
    return;
  }
  int seat = getFreeSeet();
  int index = getFreeCustomer();
  CustomerCore* c = customerAt(index);
  if (seat < 0 || !c) return;  // tested by the caller; kept safe all the same
  GameObject* go = c->gameObject();
  c->seatID = seat;
  c->customerID = index;
  ov::Vec2 seatAt = totalSeatPositions[std::size_t(seat)];
  c->customerSeat = {seatAt.x, seatAt.y, 0};
  auto [entry, direction] = CustomerCreatingPosition();
  ov::Vec2 from = createPositions[std::size_t(entry)];
  go->localPosition = {from.x, from.y, 0};
  c->direction = direction;

  OrderLists o = db ? db->orderLists() : OrderLists{};
  // Both lookups below are in range because rowsWithOrders found at least one row from
  // curCustomers on; the patience list is read only where that count checked it.
  std::size_t row = std::size_t(curCustomers);
  assaignProducts(*c, (*o.customerNoOfProducts)[row]);
  c->customerPatienceTime =
      profile_->patience == PatienceSource::Tuning ? tuningPatience() : (*o.customerPatienceTime)[row];

  // Seat, entry point, order and patience are filled in before this, so whatever the customer does
  // on becoming active finds them set.
  go->setActive(true);
  totalActiveCustomers.push_back(go);
  ++curCustomers;
  --levelCustomers;
  ++customersOnTable;
  if (profile_->countsCreated) ++totalCustomersCreated;
  if (profile_->reportsArrivals)
    use(ShopContext::seamsOf(this).tutorialPauses).helpGamePause(playingLevel(), totalCustomersCreated);
}

// --- orders ------------------------------------------------------------------------------------------

void CustomerSpawner::assaignProducts(CustomerCore& customer, int noOfProducts) {
  if (profile_->clearsOrderFirst) {
    customer.productsRequiredId.clear();
    customer.requiredProducts.clear();
  }
  customer.requiredProductsCount = noOfProducts;
  GameObject* group = noOfProducts == 3   ? customer.threeProduct.get()
                      : noOfProducts == 2 ? customer.twoProduct.get()
                      : noOfProducts == 1 ? customer.singleProduct.get()
                                          : nullptr;
  // A count outside 1 to 3 shows no group and takes no codes, which has to agree with codesTaken.
  if (!group) return;
  group->setActive(true);
  OrderLists o = db ? db->orderLists() : OrderLists{};
  for (int i = 0; i < noOfProducts; ++i) {
    GameObject* slot = group->child(std::size_t(i));
    if (!slot || !o.customerProductsOrderId || std::size_t(productId) >= o.customerProductsOrderId->size()) break;
    customer.requiredProducts.push_back(slot);
    assaignProductImage(slot, (*o.customerProductsOrderId)[std::size_t(productId)]);
    ++productId;
  }
}

void CustomerSpawner::assaignProductImage(GameObject* slot, const std::string& code) {
  if (!slot) return;
  WishPicture w = use(ShopContext::seamsOf(this).items).wishPicture(code);
  // The slot carries the code the lookup returns, not the one passed in. An item that is not
  // listed still gets its code and is shown, but keeps the picture the slot had.
  setItemCode(*profile_, slot, w.code);
  slot->setActive(true);
  if (w.listed)
    if (auto* img = slot->getComponent<ov::Image>()) img->sprite = w.sprite;
}

// Gives a tutorial customer its order without touching productId, so the regular order rows stay
// in step. With a count other than 1, just requiredProductsCount changes.
void CustomerSpawner::assaignHelpProduct(CustomerCore& customer, int noOfProducts, const std::string& item) {
  customer.requiredProductsCount = noOfProducts;
  GameObject* group = customer.singleProduct.get();
  if (noOfProducts != 1 || !group) return;
  group->setActive(true);
  if (GameObject* slot = group->child(0)) {
    customer.requiredProducts.push_back(slot);
    assaignProductImage(slot, item.empty() ? std::string(profile_->tutorialItem) : item);
  }
}

// --- the level's end -----------------------------------------------------------------------------------

void CustomerSpawner::showServableCount() {
  std::string s = std::to_string(ServableCustomersCount);
  if (ov::Text* t = visitingCustomer.get()) t->text = s;
  if (ov::Text* t = visitingCustomerInFarm.get()) t->text = s;
}

void CustomerSpawner::UpdateCustomerCountOnlyAfterServeOrLeftShop() {
  // Stops at 0, so a surplus call cannot make the count negative.
  if (ServableCustomersCount <= 0) return;
  --ServableCustomersCount;
  showServableCount();
  if (profile_->farmLastCustomerBar)
    if (ov::Slider* bar = LastOneCustomerPatienceBarInFarm.get()) bar->gameObject()->setActive(ServableCustomersCount == 1);
  if (ServableCustomersCount == 2)
    if (LevelManagerCore* m = manager()) use(m->seams().host).checkLastFewCustomersOrTimeHelp(2, false, true);
}

void CustomerSpawner::checkIsGameCompleted() {
  --customersOnTable;
  LevelManagerCore* m = manager();
  const ov::Text* time = m ? m->shopLevelTimeText.get() : nullptr;
  int remaining = time ? wholeNumberIn(time->text) : 0;
  // A missing manager, a missing time text or one that is not a plain number also reads as 0, so
  // the end check starts then as well.
  if (ServableCustomersCount == 0 || remaining == 0) startRoutine(checkGameOver());
}

ov::Routine CustomerSpawner::checkGameOver() {
  collectAllCoins();
  co_await ov::seconds(1);
  if (LevelManagerCore* m = manager()) m->checkGameOver();
}

void CustomerSpawner::MoveAllCustomerToOutShop() {
  // Loops over a copy, so gameOverMove can change totalActiveCustomers without upsetting the loop.
  auto customers = totalActiveCustomers;
  for (const auto& r : customers)
    if (GameObject* go = r.get())
      if (auto* c = go->getComponent<CustomerCore>()) c->gameOverMove();
  totalActiveCustomers.clear();
}

// The new customers come on top of those still waiting: n 3 with 2 waiting gives 5 servable, 2 on
// the table and 3 to arrive. Setting both cursors to 0 reads the order lists from their first row
// again.
void CustomerSpawner::newCustomerBatch(int n) {
  int waiting = int(std::count_if(totalActiveCustomers.begin(), totalActiveCustomers.end(),
                                  [](const auto& r) { return waitingInShop(r.get()); }));
  ServableCustomersCount = n + waiting;
  customersOnTable = waiting;
  levelCustomers = n;
  totalCustomersCount = n;
  productId = 0;
  curCustomers = 0;
  showServableCount();
}

void CustomerSpawner::collectAllCoins() {
  auto piles = activeCoins;
  for (const auto& r : piles)
    if (GameObject* go = r.get())
      if (auto* c = go->getComponent<CoinsCollect>()) c->ClickCoins(scenIndex);
  activeCoins.clear();
}

}  // namespace orchava
