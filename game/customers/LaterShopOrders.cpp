/*
 * Reads one level's order rows into three lists: patience and product count with one entry per
 * row, and the product codes of all rows run together. The codes carry no row marks, so a reader
 * has to step through them by the product counts.
 */
#include "game/customers/LaterShopOrders.h"

#include <algorithm>
#include <exception>

#include "engine/core/Log.h"
#include "game/level/ShopLevelReader.h"
#include "game/level/ShopProfile.h"
#include "game/persistence/SqlText.h"

namespace orchava {

LaterShopOrders::LaterShopOrders(int shop) : shop_(shop) {
  executionOrder = -90;  // after the level reader, before the strip and the manager start
}

void LaterShopOrders::start() { fetchOrderDetails(); }

std::string LaterShopOrders::bouquetCode(const std::string& code) {
  std::size_t at = code.find("Bokeh");
  if (at == std::string::npos || at == 0) return code;
  // The first match counts, and the 5 skipped characters are the length of "Bokeh": "RedBokeh2"
  // becomes "RedBO2".
  return code.substr(0, at) + "BO" + code.substr(at + 5);
}

void LaterShopOrders::fetchOrderDetails() {
  customerPatienceTime.clear();
  customerNoOfProducts.clear();
  customerProductsOrderId.clear();
  ShopLevelReader* r = reader.get();
  // The reader is needed even when orderConnection is set, because the level number comes from it.
  ConnectDBBase* c = orderConnection ? orderConnection.get() : r ? r->db.get() : nullptr;
  if (!r || !c) return;
  try {
    auto st = c->fetchFromDatabase(sqltext::table("OrderManagementTable"),
                                   {"PatienceTime", "NoOfProducts", "Product1", "Product2", "Product3"},
                                   sqltext::is("LevelNo", r->currentPlayingLevel));
    while (st.step()) {
      customerPatienceTime.push_back(st.getInt(0));
      customerNoOfProducts.push_back(st.getInt(1));
      for (int i = 2; i <= 4; ++i) customerProductsOrderId.push_back(st.getText(i));
    }
  } catch (const std::exception& e) {
    ov::Debug::logError(ov::cat("The orders of shop ", shop_, " could not be read: ", e.what()));
    // Rows read before the failure are dropped too, so the lists never hold part of a level.
    customerPatienceTime.clear();
    customerNoOfProducts.clear();
    customerProductsOrderId.clear();
    return;
  }
  std::erase(customerProductsOrderId, std::string("N"));
  if (shop_ == kGrainShop || shop_ == kFlowerShop)
    for (std::string& code : customerProductsOrderId) code = bouquetCode(code);
}

}  // namespace orchava
