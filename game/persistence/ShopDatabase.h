#pragma once
// The Veg scene's storage-rows component.
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "game/persistence/ConnectDB.h"

namespace orchava {

// The busy tests of the shared panels (an advertisement on screen, a level being played, a
// loading or processing overlay shown).
class BusyCheck {
 public:
  virtual ~BusyCheck() = default;
  virtual bool isBusy() = 0;
};

// Writes crop counts into the Storage table: on quit, on a focus regain while nothing is busy,
// when the shop jumps to the farm, and through saveDataBase. Its lists are scene data; with empty
// lists it writes nothing.
class ShopDatabase : public ov::Component {
 public:
  ov::Ref<ConnectDBTest> db;
  std::vector<std::string> storageProductName;
  std::vector<int> storageProductCount;
  // A focus regain writes nothing while it answers true; null: never busy.
  BusyCheck* busy = nullptr;

  // UPDATE'Storage' SET NoOfHaving={count} WHERE Product='{name}' for each list position.
  void updateStorageTable();
  void saveDataBase() { updateStorageTable(); }

  void onApplicationQuit() override;
  void onApplicationFocus(bool hasFocus) override;
};

}  // namespace orchava
