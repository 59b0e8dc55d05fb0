// The Flower shop end to end, from outside: a fresh writable folder whose only change is the
// Flower shop unlocked, level 1 won by replayed taps (flower-level-1.jsonl) with roses and the
// bouquet maker, the level-end screen, and the way back home with the wallet, the stars and the
// main level kept in the shop's file.
#include <gtest/gtest.h>

#include <string>

#include "E2eSupport.h"

namespace {

using namespace e2e;

const Replay kReplay{replayFile("flower-level-1.jsonl")};

class FlowerLevelOne : public FreshFolders {};

TEST_F(FlowerLevelOne, LevelOneIsWonByReplayedTapsAndTheGameReturnsHome) {
  json d = kReplay.runTo(freshDirWith("FlowerShop", true), 6650);
  ASSERT_FALSE(d.is_discarded());
  int earned = expectLevelWon(d, "Flower", 1, 30);

  std::string home = freshDirWith("FlowerShop", true);
  d = kReplay.runTo(home, 7300);
  ASSERT_FALSE(d.is_discarded());
  expectBackHome(d, home, {.shopFile = "FlowerDB", .level = 1, .mainLevel = 2, .leastStars = 2, .coins = 500 + earned});
}

}  // namespace
