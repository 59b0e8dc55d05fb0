#pragma once
// Each shop's level-1 replay of tests/e2e and the fresh folder its end-to-end test gives it, for
// the benchmarks that play a whole level in the program. A later shop's folder has been through
// one start and its wallet holds the shop's price: the replay taps the shop on the map and buys it.
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>

#include "ChildProcess.h"
#include "engine/storage/Sqlite.h"
#include "game/shell/tuning/DataHolder.h"

namespace bench {

struct ShopRun {
  const char* replay;
  const char* seed;  // "" for none
  int orchava::DataHolder::*coins;  // the shop's price, or none (Veg)
  int orchava::DataHolder::*gems;
};
inline constexpr ShopRun kShops[] = {
    {"veg-level-1.jsonl", "7", nullptr, nullptr},
    {"animal-level-1.jsonl", "7", &orchava::DataHolder::AnimalShopUnlockCoins, &orchava::DataHolder::AnimalShopUnlockGems},
    {"fruit-level-1.jsonl", "7", &orchava::DataHolder::FruitShopUnlockCoins, &orchava::DataHolder::FruitShopUnlockGems},
    {"flower-level-1.jsonl", "7", &orchava::DataHolder::FlowerShopUnlockCoins, &orchava::DataHolder::FlowerShopUnlockGems},
    {"grain-level-1.jsonl", "7", &orchava::DataHolder::GrainShopUnlockCoins, &orchava::DataHolder::GrainShopUnlockGems},
};

// The frame a replay line is for (-1: none).
inline int replayFrameOf(const std::string& line) {
  auto at = line.find("\"frame\": ");
  return at == std::string::npos ? -1 : std::atoi(line.c_str() + at + 9);
}

// The replay's events before `frames` (all of them at -1), without its comment lines, written
// into dir; its last event's frame goes to *last.
inline std::string levelReplay(const std::filesystem::path& dir, const std::string& file, int frames, int* last = nullptr) {
  std::ifstream in(std::string(REPLAY_DIR) + "/" + file);
  std::filesystem::path out = dir / ("level" + std::to_string(frames) + ".jsonl");
  std::ofstream o(out);
  std::string line;
  while (std::getline(in, line)) {
    int f = replayFrameOf(line);
    if (line.rfind("//", 0) == 0 || f < 0) continue;
    if (frames < 0 || f < frames) o << line << "\n";
    if (last) *last = std::max(*last, f);
  }
  return out.string();
}

// A fresh folder as the shop's end-to-end test prepares it; false when its first start fails.
inline bool prepare(const std::filesystem::path& data, const ShopRun& shop) {
  std::filesystem::remove_all(data);
  std::filesystem::create_directories(data);
  if (!shop.coins) return true;
  if (runToEnd({ORCHAVA_PROGRAM, "--headless", "--frames", "5", "--data-dir", data.string()}) < 0) return false;
  const orchava::DataHolder prices;
  ov::sql::Database prefs((data / "prefs.sqlite").string());
  for (auto [key, price] : {std::pair{"TotalCoins", prices.*shop.coins}, std::pair{"TotalGems", prices.*shop.gems}})
    prefs.exec("INSERT OR REPLACE INTO prefs VALUES ('" + std::string(key) + "', 0, " + std::to_string(price) + ")");
  return true;
}

}  // namespace bench
