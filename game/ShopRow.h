#pragma once
// A shop is its row: one file per shop under game/scenes/shops/ fills its ShopRow with the shop's
// number and scene, the colours of its two views, each layer's own row for the shop and the
// factories of its named classes. The row type lives here, below every layer, so each layer reads
// its own field of a shop's row; the rows themselves are handed down once at start
// (`ShopRows::install`, by the game's registration), so nothing below reaches up for them.
#include <cstddef>
#include <span>
#include <utility>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "game/ShopNumbers.h"
#include "game/ShopRoles.h"

namespace ov {
class Scene;
}

namespace orchava {
class LevelManagerCore;
class TargetPopUpStrip;
class LevelEndScreen;
class LaterShopDBMS;
class ConnectDBTest;
struct LaterShopRow;
struct LaterShopViewRow;
class LaterShopUnlock;
struct LaterShopUnlockTables;
class PlotFarmSide;
struct PlotKind;
class PlotController;
class PlotLand;
class PlotLock;
class FarmPlot;
class FarmTool;
struct ShopProfile;
struct CustomerProfile;
struct LevelEndProfile;
struct GameOverProfile;
struct ViewSwitchSteps;
struct ShopPackage;
struct TapHintRow;
struct HomeMapRow;
class ShopUpdate;
struct ShopUnlockRow;
struct ShopTuningRow;
namespace shell {
struct ShopNames;
}
namespace upgrades {
struct ShopUpgradeSpec;
}
}  // namespace orchava

namespace orchava::scenes {
namespace floorkit {
struct FloorLook;
}
struct PlotFarmParts;
}  // namespace orchava::scenes

namespace orchava {

// The classes of a farm of plots (Grain, Flower, Fruit) over its kind's row.
struct PlotFarmClasses {
  PlotController* (*addController)(ov::GameObject* go);
  PlotLand* (*addLand)(ov::GameObject* go);
  FarmPlot* (*addPlot)(ov::GameObject* go);
  PlotLock* (*addLock)(ov::GameObject* go);
  FarmTool* (*addStartTool)(ov::GameObject* go);
  FarmTool* (*addHarvestTool)(ov::GameObject* go);
};

// Which of the game sound controller's station sources a shop has; the others stay unassigned.
struct ShopSounds {
  const char* music;
  bool vegMachines;     // mixer, fries, corn peeler, popcorn
  bool animalStations;  // table placing, fish cutter, milkshake, ice cream
  bool sewing;          // Animal's sewing machine; the harvest one-shot in Fruit, Flower and Grain
  bool sewingLoops;
};

struct ShopRow {
  ShopNumber number;
  const char* sceneName;  // the engine's name of the scene
  void (*buildScene)(ov::Scene& scene);
  ov::Color floorColor;  // the shop view's background
  ov::Color farmColor;   // the farm view's background

  // Each layer's row of the shop.
  const ShopProfile* level;
  const CustomerProfile* customers;
  const LevelEndProfile* levelEnd;
  const GameOverProfile* gameOver;
  const scenes::floorkit::FloorLook* floorLook;
  const ShopSounds* sounds;
  const ViewSwitchSteps* viewSwitch;
  const shell::ShopNames* names;
  const ShopPackage* package;  // the content package
  const TapHintRow* tapHints;   // the idle hints' baskets and ranking
  const HomeMapRow* home;       // the card on the home map and the home view
  const upgrades::ShopUpgradeSpec* upgrades;  // what its upgrades sell, and their events' names
  ShopUpdate* (*addUpgradeScreen)(ov::GameObject* go);  // the home screen's upgrade screen

  LevelManagerCore* (*addManager)(ov::GameObject* go);
  TargetPopUpStrip* (*addStrip)(ov::GameObject* go);
  LevelEndScreen* (*addLevelEndScreen)(ov::GameObject* go);
  // The level-end screen reads the figures of the manager's database manager.
  void (*linkLevelEndDatabase)(LevelEndScreen* screen, LevelManagerCore* manager);
  // The level roles its own parts play; its scene binds exactly these (game/ShopRoles.h).
  ShopRoles roles;

  // The later shops only (null in the Veg row, whose scene builds its own).
  const LaterShopRow* database = nullptr;  // how the shop's database manager differs
  bool ConnectDBTest::*connectionFlag = nullptr;  // the scene connection's flag of the shop's file
  const LaterShopViewRow* homeView = nullptr;  // how its home view reads its file
  LaterShopDBMS* (*addDatabase)(ov::GameObject* go) = nullptr;
  const ShopUnlockRow* unlock = nullptr;  // its price and panel on the home screen
  const char* unlockName = nullptr;  // the unlock schedule's class and object name
  LaterShopUnlock* (*addUnlock)(ov::GameObject* go) = nullptr;
  const LaterShopUnlockTables* unlockTables = nullptr;  // what the unlock schedule opens, and when
  PlotFarmSide* (*buildFarm)(const scenes::PlotFarmParts& parts) = nullptr;
  const PlotFarmClasses* plotFarm = nullptr;  // Grain, Flower, Fruit
  const PlotKind* plots = nullptr;  // its farm's plots (Grain, Flower, Fruit) or producers (Animal)
  const ShopTuningRow* tuning = nullptr;  // its levels in the tuning and the remote values' name
};

// The rows' factories: a named class added to an object as its base.
template <class T, class Base>
Base* addAs(ov::GameObject* go) {
  return go->addComponent<T>();
}

// The shops' rows, in shop-number order, as the game's registration handed them down. Until
// then there are none.
class ShopRows {
 public:
  static void install(std::span<const ShopRow> rows) { rows_ = rows; }
  static std::span<const ShopRow> all() { return rows_; }
  // The row of this shop; null for any other number (the home screen, the loader).
  static const ShopRow* find(int shopNumber) {
    for (const ShopRow& r : rows_)
      if (r.number == shopNumber) return &r;
    return nullptr;
  }
  // The row of this shop; any other number gives the first row (Veg's).
  static const ShopRow& of(int shopNumber) {
    const ShopRow* r = find(shopNumber);
    return r ? *r : rows_.front();
  }

 private:
  static inline std::span<const ShopRow> rows_;
};

// A layer's own field of a shop's row; `other` for any other number or a row without one.
template <class T>
const T* shopField(int shopNumber, const T* ShopRow::*field, const T* other = nullptr) {
  const ShopRow* r = ShopRows::find(shopNumber);
  const T* v = r ? r->*field : nullptr;
  return v ? v : other;
}

}  // namespace orchava
