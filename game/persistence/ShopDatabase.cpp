/*
 * Quitting and regaining focus end in the same write, which does nothing without a connection.
 */
#include "game/persistence/ShopDatabase.h"

#include "engine/core/Log.h"
#include "game/persistence/SqlText.h"

namespace orchava {

void ShopDatabase::updateStorageTable() {
  ConnectDBTest* c = db.get();
  if (!c) return;
  // Stops at the shorter list: three names with two counts update two rows and leave the third
  // product as stored.
  for (std::size_t i = 0; i < storageProductName.size() && i < storageProductCount.size(); ++i)
    c->updateFieldstoDatabse(sqltext::table("Storage"), {sqltext::is("NoOfHaving", storageProductCount[i])},
                             sqltext::is("Product", storageProductName[i]));
}

void ShopDatabase::onApplicationQuit() {
  ov::Debug::log("Application Quit is happening");
  updateStorageTable();
}

void ShopDatabase::onApplicationFocus(bool hasFocus) {
  if (!hasFocus || (busy && busy->isBusy())) return;
  updateStorageTable();
}

}  // namespace orchava
