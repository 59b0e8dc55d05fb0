/*
 * Serves a farm's plot data from two sources. Levels and open plots come from level data already
 * in memory, while saves, upgrade states, prices and purchases run SQL on the shared connection.
 * The plot kind's shop number picks the table and name column of the plot rows. Reads fall back to
 * zeros or an empty list when their source is absent, and writes report failure through their
 * result, so callers have to check it.
 */
#include "game/farm/ShopFilePlotStore.h"

#include "engine/core/Log.h"
#include "engine/storage/Sqlite.h"
#include "game/farm/PlotKind.h"
#include "game/farm/PlotTimer.h"
#include "game/persistence/LaterShopDBMS.h"
#include "game/level/ShopProfile.h"
#include "game/persistence/ConnectDB.h"

namespace orchava {

namespace {

struct PlotTable {
  const char* table;
  const char* nameColumn;
};

// The shop's plot table, from its row of the database managers' table.
PlotTable tableOf(int shop) {
  // Only the pointers are copied into the result, so the names in the shared row have to outlive
  // it.
  const LaterShopRow& row = laterShopRow(shop);
  return {row.plotTable, row.plotNameColumn};
}

}  // namespace

ShopFilePlotStore::ShopFilePlotStore(const PlotKind& kind, ConnectDBBase* db, LaterShopDBMS* levels)
    : kind_(&kind), db_(db), levels_(levels) {}

int ShopFilePlotStore::mainLevel() const {
  const LaterShopDBMS* r = levels_.get();
  return r ? r->mainLevel : 0;
}

int ShopFilePlotStore::currentPlayingLevel() const {
  const LaterShopDBMS* r = levels_.get();
  return r ? r->currentPlayingLevel : 0;
}

// The shop file's opening load has read them (its plot step), before any plot starts.
std::vector<FarmPlotRow> ShopFilePlotStore::openPlots() {
  std::vector<FarmPlotRow> rows;
  if (const LaterShopDBMS* r = levels_.get())
    for (const PlotRow& p : r->openPlots) rows.push_back({p.name, p.id, p.status, p.targetDate});
  return rows;
}

bool ShopFilePlotStore::savePlot(const std::string& name, int id, int status, ov::DateTime readyDate) {
  ov::sql::Database* c = db_ ? db_->connection() : nullptr;
  if (!c) return false;
  PlotTable t = tableOf(kind_->shop);
  try {
    // SQL parameters can stand for values but not for table or column names, so those two are
    // joined into the text and the rest is bound.
    c->prepare(std::string("UPDATE ") + t.table + " SET Status=?,TargetDate=? WHERE " + t.nameColumn + "=? AND Id=?")
        .bind(1, status)
        .bind(2, plotDateText(readyDate))
        .bind(3, name)
        .bind(4, id)
        .step();
    // An UPDATE that matches no row is not an SQL error. The change count tells the cases apart:
    // an unknown name and Id pair gives 0 changes, hence false.
    return c->changes() > 0;
  } catch (const std::exception& e) {
    ov::Debug::logError(ov::cat("The ", t.table, " row ", name, " ", id, " could not be saved: ", e.what()));
    return false;
  }
}

int ShopFilePlotStore::kindState(const std::string& kind) {
  ov::sql::Database* c = db_ ? db_->connection() : nullptr;
  if (!c) return 0;
  // Stays 0 when no row matches or the read throws, so a caller cannot tell those cases from a
  // stored 0.
  int state = 0;
  try {
    auto st = c->prepare("SELECT State FROM ShopUpdate WHERE Name=?");
    st.bind(1, kind);
    while (st.step()) state = st.getInt(0);
  } catch (const std::exception& e) {
    ov::Debug::logError(ov::cat("The state of ", kind, " could not be read: ", e.what()));
  }
  return state;
}

std::pair<int, int> ShopFilePlotStore::priceOf(const std::string& kind, int state) {
  ov::sql::Database* c = db_ ? db_->connection() : nullptr;
  // Zero coins and zero gems also stand for no connection, no matching row or a failed read.
  std::pair<int, int> price{0, 0};
  if (!c) return price;
  try {
    auto st = c->prepare("SELECT Coins,Gems FROM ItemDetails WHERE ItemName=? AND Status=?");
    st.bind(1, kind).bind(2, state);
    while (st.step()) price = {st.getInt(0), st.getInt(1)};
  } catch (const std::exception& e) {
    ov::Debug::logError(ov::cat("The price of ", kind, " could not be read: ", e.what()));
  }
  return price;
}

// The rows and the price are one unit: a stop at any of its writes keeps all of it or none.
Bought ShopFilePlotStore::buyPlot(const std::string& kind, int newState, const std::string& rowName, int rowId,
                                  Price price) {
  ov::sql::Database* c = db_ ? db_->connection() : nullptr;
  if (!c) return Bought::WriteFailed;
  PlotTable t = tableOf(kind_->shop);
  // These writes have no catch of their own, unlike savePlot: an exception leaves the lambda and
  // reaches purchase.
  return Wallet(nullptr).purchase(price, db_.get(), [&](PurchaseWrites&) {
    c->prepare("UPDATE ShopUpdate SET State=? WHERE Name=?").bind(1, newState).bind(2, kind).step();
    if (c->changes() == 0) return false;
    // An empty rowName means an upgrade with no plot row to unlock, so the state change alone
    // completes the purchase.
    if (rowName.empty()) return true;
    c->prepare(std::string("UPDATE ") + t.table + " SET Unlock=1 WHERE " + t.nameColumn + "=? AND Id=?")
        .bind(1, rowName)
        .bind(2, rowId)
        .step();
    return c->changes() > 0;
  });
}

}  // namespace orchava
