// The writes of one Veg level end (a first clear: the level's coins, the stars, the main level,
// an unlock row and the level gems, with the wallet's copy in the shop file) stored as one unit,
// and separately the backups that follow it: what the frame pays for them (they run on a worker
// thread) and their whole cost, waited for (each checks its file's integrity first). Counters:
// commits per file in one level end.
//
// BM_LaterShopLevelEndWrites/<shop>: a later shop's level end (1 Animal, 2 Fruit, 3 Flower,
// 4 Grain): its credit in the shop's file with the wallet's copy in FarmingDB, which the shop's
// connection holds attached, so the copy is written in the shop file's one commit (no commit
// of FarmingDB's own, no connection opened for it).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <random>

#include "engine/core/Engine.h"
#include "engine/storage/Prefs.h"
#include "engine/storage/Sqlite.h"
#include "game/Game.h"
#include "game/persistence/ConnectDB.h"
#include "game/persistence/DatabaseManagement.h"
#include "game/persistence/LevelEndUnit.h"
#include "game/persistence/ShopFiles.h"
#include "game/persistence/Wallet.h"

namespace {

using namespace orchava;
namespace fs = std::filesystem;

struct Install {
  fs::path dir;
  std::unique_ptr<ov::Engine> engine;
  DatabaseManagement* db = nullptr;

  Install() {
    dir = fs::temp_directory_path() / ("orchava-bench-" + std::to_string(std::random_device{}()));
    fs::create_directories(dir);
    ov::EngineConfig cfg;
    cfg.appDataDir = ORCHAVA_DEFAULT_DATA_DIR;
    cfg.writableDir = dir.string();
    cfg.headless = true;
    engine = std::make_unique<ov::Engine>(cfg);
    registerGame(*engine);
    // The Veg scene's connection and database manager, without the scene around them.
    auto* conn = ov::GameObject::create("ConnectDB")->addComponent<ConnectDBTest>();
    conn->farmingShop = true;
    conn->setDBName();
    conn->openDatabase();
    db = ov::GameObject::create("DatabaseManagement")->addComponent<DatabaseManagement>();
    db->db = conn;
    db->mainLevel = db->currentPlayingLevel = 1;
    ov::Prefs::setInt("TotalCoins", 500);
    ov::Prefs::setInt("TotalGems", 20);
  }
  ~Install() {
    engine.reset();
    ConnectDBBase::closeAllConnections();
    std::error_code ec;
    fs::remove_all(dir, ec);
  }
  std::string file(const char* name) const { return (dir / name).string(); }

  // What the level-end screen writes at a first clear, inside its unit.
  void levelEnd(bool backUp, bool waitForThem = false) {
    LevelEndUnit unit(ConnectDBTest::dbconn, "FarmingDB");
    db->buyCoins(37);
    db->updateStars(1, 3);
    db->UpdateMainTable("Levels", 2);
    db->updateUnlockMachine("JMachine");
    db->buyGems(5);
    unit.store();
    if (backUp) unit.backUp();
    if (waitForThem) waitForBackups();
  }
};

void countCommits(benchmark::State& state, const Install& in, std::int64_t shop0, std::int64_t prefs0) {
  double n = double(state.iterations());
  state.counters["FarmingDB_commits"] = double(ov::sql::commitsTo(in.file("FarmingDB")) - shop0) / n;
  state.counters["prefs_commits"] = double(ov::sql::commitsTo(in.file("prefs.sqlite")) - prefs0) / n;
}

void BM_LevelEndWrites(benchmark::State& state) {
  Install in;
  in.levelEnd(false);  // the credit table exists from here on, as after the first level end
  std::int64_t shop0 = ov::sql::commitsTo(in.file("FarmingDB")), prefs0 = ov::sql::commitsTo(in.file("prefs.sqlite"));
  for (auto _ : state) in.levelEnd(false);
  countCommits(state, in, shop0, prefs0);
}
BENCHMARK(BM_LevelEndWrites)->Unit(benchmark::kMillisecond);

void BM_LevelEndWithBackups(benchmark::State& state) {
  Install in;
  in.levelEnd(true);
  std::int64_t shop0 = ov::sql::commitsTo(in.file("FarmingDB")), prefs0 = ov::sql::commitsTo(in.file("prefs.sqlite"));
  for (auto _ : state) in.levelEnd(true);
  countCommits(state, in, shop0, prefs0);
}
BENCHMARK(BM_LevelEndWithBackups)->Unit(benchmark::kMillisecond);

void BM_LevelEndWithBackupsWaitedFor(benchmark::State& state) {
  Install in;
  in.levelEnd(true, true);
  std::int64_t shop0 = ov::sql::commitsTo(in.file("FarmingDB")), prefs0 = ov::sql::commitsTo(in.file("prefs.sqlite"));
  for (auto _ : state) in.levelEnd(true, true);
  countCommits(state, in, shop0, prefs0);
}
BENCHMARK(BM_LevelEndWithBackupsWaitedFor)->Unit(benchmark::kMillisecond);

void BM_LaterShopLevelEndWrites(benchmark::State& state) {
  static const char* const kFiles[] = {"FarmingDB", "AnimalDB", "FruitDB", "FlowerDB", "GrainDB"};
  const char* name = kFiles[state.range(0)];
  Install in;
  std::shared_ptr<ov::sql::Database> shop = openShopFile(name);
  auto levelEnd = [&] {
    LevelEndUnit unit(shop, name);
    Wallet(nullptr).grant({.coins = 37, .gems = 1});
    unit.store();
  };
  levelEnd();
  const std::int64_t shop0 = ov::sql::commitsTo(in.file(name)), copy0 = ov::sql::commitsTo(in.file("FarmingDB")),
                     prefs0 = ov::sql::commitsTo(in.file("prefs.sqlite"));
  for (auto _ : state) levelEnd();
  const double n = double(state.iterations());
  state.counters["shop_commits"] = double(ov::sql::commitsTo(in.file(name)) - shop0) / n;
  state.counters["FarmingDB_commits"] = double(ov::sql::commitsTo(in.file("FarmingDB")) - copy0) / n;
  state.counters["prefs_commits"] = double(ov::sql::commitsTo(in.file("prefs.sqlite")) - prefs0) / n;
  shop->close();
}
BENCHMARK(BM_LaterShopLevelEndWrites)->DenseRange(1, 4)->ArgName("shop")->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
