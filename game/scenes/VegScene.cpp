// The Veg shop scene (scene 1). Each area of the scene is built under its own named root by its
// own function below; the database objects link the areas together once they are all built.
#include "engine/core/Object.h"
#include "game/Game.h"
#include "game/persistence/ConnectDB.h"
#include "game/persistence/DatabaseManagement.h"
#include "game/persistence/ShopDatabase.h"
#include "game/scenes/Scenes.h"
#include "game/shell/Services.h"

namespace orchava::scenes {

namespace {

// The shared panels' busy tests, for the storage writes on a focus regain.
class SharedPanelsBusy final : public BusyCheck {
 public:
  bool isBusy() override {
    const services::SharedPanelsService& shared = services::sharedPanels();
    return shared.IsAnyAdPresentOnScreen() || shared.IsUserPlayingGamePlay() || shared.IsAnyRunningProgessOnScreen();
  }
};

// The scene's root objects and the components the areas hand each other.
struct VegScene {
  ov::GameObject* managers = nullptr;   // "GameManagers": level manager and database objects
  ov::GameObject* shopFloor = nullptr;  // "ShopFloor": counter, customers, stations, baskets
  ov::GameObject* farm = nullptr;       // "Farm": plots and farm tools
  ov::GameObject* canvas = nullptr;     // "GameCanvas": the level's interface
  ov::GameObject* targetPopUp = nullptr;
  DatabaseManagement* database = nullptr;
  ShopDatabase* shopDatabase = nullptr;
  ConnectDBTest* connection = nullptr;
};

void buildRoots(VegScene& s) {
  s.managers = ov::GameObject::create("GameManagers");
  s.shopFloor = ov::GameObject::create("ShopFloor");
  s.farm = ov::GameObject::create("Farm");
  s.canvas = ov::GameObject::create("GameCanvas");
}

// The database manager and the storage-rows component, on their own objects.
void buildDatabase(VegScene& s) {
  s.database = ov::GameObject::create("DatabaseManagement", s.managers)->addComponent<DatabaseManagement>();
  s.shopDatabase = ov::GameObject::create("ShopDatabase", s.managers)->addComponent<ShopDatabase>();
}

// The level's interface. The target strip is hidden until the opening load shows it; its
// animation starts the level.
void buildInterface(VegScene& s) {
  s.targetPopUp = ov::GameObject::create("TargetPopUp", s.canvas);
  s.targetPopUp->setActive(false);
}

// The FarmingDB connection. Made last, so that on quit every other component of the scene has
// written its rows before the connection closes; its creation call still opens the file before
// any start call of the scene.
void buildConnection(VegScene& s) {
  s.connection = ov::GameObject::create("ConnectDB", s.managers)->addComponent<ConnectDBTest>();
  s.connection->farmingShop = true;
}

// What the opening load hands to the areas, and what it reaches of them.
void linkDatabase(VegScene& s) {
  s.database->db = s.connection;
  s.shopDatabase->db = s.connection;
  static SharedPanelsBusy panelsBusy;
  s.shopDatabase->busy = &panelsBusy;
}

}  // namespace

void buildVeg(ov::Scene& /*scene*/) {
  VegScene s;
  buildRoots(s);
  buildDatabase(s);
  buildInterface(s);
  buildConnection(s);
  linkDatabase(s);
  ShopLevelObjects level = buildLevelManager(s.managers, kVegShop, s.database);
  buildCustomers(level, s.database);
  buildLevelEnd(s.managers, kVegShop);
  buildVegFloor(s.shopFloor, s.database);
  buildVegFarm(s.farm, s.database);
  finishShopRoles(level.manager);
}

}  // namespace orchava::scenes
