#pragma once
// A shop scene whose level is played with the test's own order rows, prices and patience, with
// the customers' station side replaced by recorders: the tests see which customer came when,
// what it wished, paid and released.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/ui/Widgets.h"
#include "game/customers/Customer.h"
#include "game/customers/CustomerSpawner.h"
#include "game/level/LevelManagerCore.h"
#include "game/level/LevelScore.h"
#include "game/level/ShopContext.h"
#include "game/persistence/LaterShopDBMS.h"
#include "game/level/TargetPopUp.h"
#include "game/level/veg/Gamemanager.h"
#include "game/persistence/ConnectDB.h"
#include "game/persistence/DatabaseManagement.h"
#include "game/persistence/ShopFiles.h"
#include "game/shell/GameController.h"
#include "support/TestApp.h"
#include "support/ShopScene.h"

namespace customertest {

struct Row {
  int patience;
  std::vector<std::string> codes;  // 1 to 3 codes; the row's product count is their number
  int count = -1;                  // a product count other than the codes' number
};

// The scene's item seam with the test's prices and a record of the releases; the pictures stay
// the scene's own.
struct RecordedItems final : orchava::ShopItemSeam {
  orchava::ShopItemSeam* real = nullptr;
  std::map<std::string, int>* prices = nullptr;
  std::vector<std::string>* released = nullptr;
  orchava::WishPicture wishPicture(const std::string& code) override { return orchava::use(real).wishPicture(code); }
  int itemPrice(const std::string& code, const ov::GameObject*) override {
    auto it = prices->find(code);
    return it == prices->end() ? 0 : it->second;
  }
  void releaseItem(ov::GameObject*, const std::string& code) override { released->push_back(code); }
};

struct Level {
  ovtest::TestApp app;
  int shop;
  orchava::LevelManagerCore* m = nullptr;
  orchava::CustomerSpawner* sp = nullptr;
  orchava::TargetPopUpStrip* strip = nullptr;
  orchava::GameController* gc = nullptr;  // its tuning gives the Veg patience (500 s here)
  std::vector<int> patience, counts;
  std::vector<std::string> codes;
  std::map<std::string, int> prices;
  std::vector<std::string> released;  // codes released at their stations, in order
  // The test's own order rows, in place of the shop database manager's.
  struct Rows final : orchava::OrderSource {
    Level* level;
    explicit Rows(Level* l) : level(l) {}
    orchava::OrderLists orderLists() override { return {&level->patience, &level->counts, &level->codes}; }
  } rows{this};

  // The shop's scene at a level without a tutorial, its opening read done, the level not yet
  // started. With shopLinks the customers keep the scene's prices and stations (the test's own
  // rows are used all the same); sql runs on the Veg file before the scene loads.
  explicit Level(int shopNumber, std::uint32_t seed = 7, bool shopLinks = false, const std::string& sql = "")
      : shop(shopNumber) {
    ov::Random::seed(seed);
    if (shop == orchava::kVegShop) {
      auto file = orchava::openShopFile("FarmingDB");
      file->exec("UPDATE CurrentTable SET Level=4");
      if (!sql.empty()) file->exec(sql);
    }
    app.load(shop);
    gc = ov::GameObject::create("GameController")->addComponent<orchava::GameController>();
    gc->dataHolder->CustomerPatienceTimeInSeconds = 500;
    m = ovtest::shopManager(shop);
    sp = ovtest::shopSpawner(shop);
    strip = app.find("TargetCanvas")->findDeep("TargetPopUp")->getComponent<orchava::TargetPopUpStrip>();
    app.frames(1);
    sp->db = &rows;
    if (!shopLinks) keepRecorders();
    setFigures(600, 100);
  }
  void keepRecorders() {
    orchava::ShopContext* ctx = orchava::ShopContext::of(m);
    ASSERT_TRUE(ctx);
    auto* items = ctx->own<RecordedItems>();
    items->real = ctx->seams.items;
    items->prices = &prices;
    items->released = &released;
    ctx->seams.items = items;
  }
  ~Level() {
    orchava::ConnectDBBase::closeAllConnections();
    orchava::GameController::instance = nullptr;
  }

  void setFigures(int time, int target) {
    if (shop == orchava::kVegShop) {
      auto* db = ovtest::shopManager<orchava::Gamemanager>(orchava::kVegShop)->db.get();
      db->levelTime = time;
      db->levelTarget = target;
    } else {
      auto* r = app.component<orchava::LaterShopDBMS>("DatabaseManager");
      r->levelTime = time;
      r->levelTarget = target;
    }
  }
  void setRows(const std::vector<Row>& rows) {
    patience.clear();
    counts.clear();
    codes.clear();
    for (const Row& r : rows) {
      patience.push_back(r.patience);
      counts.push_back(r.count >= 0 ? r.count : int(r.codes.size()));
      for (auto& c : r.codes) codes.push_back(c);
    }
  }
  // Starts the level with this many customers (the strip runs its 3.2 s first).
  void start(int customers) {
    sp->levelCustomers = customers;
    app.runUntil([this] { return m->isGameStarted; }, 1000);
  }

  orchava::CustomerCore* customer(int poolIndex) const { return sp->customerAt(poolIndex); }
  // Customers in play, in arrival order.
  std::vector<orchava::CustomerCore*> inPlay() const {
    std::vector<orchava::CustomerCore*> out;
    for (auto& r : sp->totalActiveCustomers)
      if (r) out.push_back(r->getComponent<orchava::CustomerCore>());
    return out;
  }
  std::vector<orchava::CustomerCore*> seated() const {
    std::vector<orchava::CustomerCore*> out;
    for (auto& r : m->activeCustomers)
      if (r) out.push_back(r->getComponent<orchava::CustomerCore>());
    return out;
  }
  // The codes a customer still wants, in wish-box order.
  static std::vector<std::string> wants(const orchava::CustomerCore* c) {
    std::vector<std::string> out;
    for (auto& e : c->requiredProducts)
      if (e) out.push_back(c->codeOf(e.get()));
    return out;
  }
  bool waitSeated(std::size_t n, int maxFrames = 6000) {
    return app.runUntil([this, n] { return seated().size() >= n; }, maxFrames);
  }

  // An item of the shop carrying a code, as a station holds it.
  ov::GameObject* item(const std::string& code) {
    ov::GameObject* go = ov::GameObject::create("Item");
    if (orchava::customerProfile(shop).code == orchava::CodeKey::Tag) go->tag = code;
    else go->name = code;
    return go;
  }
  // What a station does to serve: the first seated customer in arrival order that reserves an
  // entry gets the item, which lands at once. Answers the customer, or null.
  orchava::CustomerCore* serve(const std::string& code) {
    ov::GameObject* it = item(code);
    for (orchava::CustomerCore* c : seated()) {
      if (!c->isOnSeat) continue;
      if (c->CheckOrderInCustomerWishBox(it)) {
        c->isServingToCustomer = true;
        c->processOrder(it);
        return c;
      }
      c->isServingToCustomer = false;
    }
    return nullptr;
  }
};

}  // namespace customertest
