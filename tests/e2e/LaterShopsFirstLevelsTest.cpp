// Each later shop's first three levels from outside, in one folder: the shop bought on the home
// screen from a wallet that holds its price, level 1 played by its own replay up to its level-end
// screen, then levels 2 and 3 by a replay that carries on from there (<shop>-levels-2-3.jsonl).
// Every tap is the one the game points at or, where nothing points, what the seated customers'
// orders ask. Each level ends won and the shop's file keeps the main level past level 3; at each
// step of a lesson the pointer is over the replay's next tap and whole on screen, and at most one
// go-to-farm prompt shows.
#include <gtest/gtest.h>

#include <string>

#include "E2eSupport.h"
#include "game/shell/tuning/DataHolder.h"

namespace {

using namespace e2e;

// A level of the session: its number, a frame by which its level-end screen shows, its target.
struct LevelEnd {
  int level, shownBy, target;
};

// A step of a lesson in the session: the frame, the pointer under the help canvas (null: none
// shows), the replay's next tap and, where the lesson has handed over to the level's own hand,
// that hand's path (it shows over the next tap).
struct Step {
  int frame;
  const char* pointer;
  const char* nextTap;
  const char* hand = nullptr;
};

struct Session {
  const char* scene;
  const char* shopFile;  // the shop's database
  Replay levelOne;
  int levelOneEnd;  // level 1's replay up to this frame; the carry-on replaces what follows
  const char* carryOn;
  const char* helpCanvas;
};

class LaterShopsFirstLevels : public FreshFolders {
 protected:
  std::string boughtDir(int coins, int gems) { return freshDirWithWallet(coins, gems); }

  // The three levels are won, one after the other, and the file keeps their stars and the main
  // level past them; the lesson steps show their guidance.
  template <std::size_t S>
  void expectSession(const Session& s, int coins, int gems, const LevelEnd (&ends)[3], const Step (&steps)[S]) {
    auto folder = [&] { return boughtDir(coins, gems); };
    std::string scratch = folder();
    const Replay session = s.levelOne.continuedBy(scratch, s.levelOneEnd, s.carryOn);
    std::string dir;
    for (const LevelEnd& e : ends) {
      SCOPED_TRACE("level " + std::to_string(e.level));
      dir = folder();
      json d = session.runTo(dir, e.shownBy);
      ASSERT_FALSE(d.is_discarded());
      expectLevelWon(d, s.scene, e.level, e.target);
    }
    const std::string shop = dir + "/" + s.shopFile;
    EXPECT_EQ(intAt(shop, "SELECT MainLevel FROM CurrentTable"), 4) << "the main level moved past level 3";
    for (int level = 1; level <= 3; ++level)
      EXPECT_GE(intAt(shop, "SELECT Stars FROM LevelTable WHERE LevelNo=" + std::to_string(level)), 1) << level;
    for (const Step& step : steps) {
      SCOPED_TRACE(step.frame);
      json d = session.runTo(folder(), step.frame);
      ASSERT_FALSE(d.is_discarded());
      expectGuidance(d, s.helpCanvas, step.pointer, step.nextTap);
      if (!step.hand) continue;
      const json* hand = at(d, step.hand);
      const json* target = at(d, step.nextTap);
      ASSERT_NE(hand, nullptr) << step.hand << " shows";
      ASSERT_NE(target, nullptr) << step.nextTap << " shows";
      expectPointsAt(*hand, *target, step.hand, step.nextTap);
    }
  }
};

// Level 2 is wheat only; level 3 teaches bread: the bread maker, the baked loaf, the loaf's plate.
TEST_F(LaterShopsFirstLevels, GrainLevelsOneToThreeAreWonFollowingTheGuidance) {
  const orchava::DataHolder prices;
  const Session s{"Grain", "GrainDB", {replayFile("grain-level-1.jsonl"), "--seed 7"}, 3620, "grain-levels-2-3.jsonl",
                  "GrainShopFloor/GrainHelpCanvas/"};
  const LevelEnd ends[3] = {{1, 3610, 15}, {2, 6960, 20}, {3, 12880, 45}};
  const Step steps[] = {
      {8290, "helpIcon/Hand", "GrainShopFloor/ShopFloorCanvas/Kitchen/KitchenContent/BreadStation/BreadMaker"},
      {8650, "helpIcon/Hand", "GrainShopFloor/ShopFloorCanvas/Kitchen/KitchenContent/BreadStation/BreadSlot1/RBread"},
      {8695, "helpIcon/Hand", "GrainShopFloor/ShopFloorCanvas/BreadPlaces/BreadPlace1/Bread"},
      {8760, nullptr, nullptr},
  };
  expectSession(s, prices.GrainShopUnlockCoins, prices.GrainShopUnlockGems, ends, steps);
}

// Level 2 is roses and the maker's bouquets; level 3 teaches the paper bouquet: the paper bunch,
// the paper bouquet on its place, the rose of its flower choice, and the bouquet made is served:
// the choice's close hands over to the level's hand on the made bouquet at once.
TEST_F(LaterShopsFirstLevels, FlowerLevelsOneToThreeAreWonFollowingTheGuidance) {
  const orchava::DataHolder prices;
  const Session s{"Flower", "FlowerDB", {replayFile("flower-level-1.jsonl"), "--seed 7"}, 3580,
                  "flower-levels-2-3.jsonl", "ShopFloor/FlowerHelpCanvas/"};
  const LevelEnd ends[3] = {{1, 3540, 30}, {2, 6490, 35}, {3, 11250, 40}};
  const Step steps[] = {
      {7840, "helpIcon/Hand", "ShopFloor/ShopFloorCanvas/Kitchen/BokehPapers"},
      {7880, "helpIcon/Hand", "ShopFloor/ShopFloorCanvas/TablePlaces/BokehPlace1Holder/BokehPlace1"},
      {7920, "helpIcon/Hand", "ShopFloor/ShopFloorCanvas/FlowerPopUps/BokehPlace1PopUp/RFlowerButton"},
      {7960, nullptr, "ShopFloor/ShopFloorCanvas/TablePlaces/BokehPlace1Holder/RBO",
       "ShopFloor/ShopFloorCanvas/TablePlaces/BokehPlace1Holder/RBO/BokehPlace1IdleTapHint"},
  };
  expectSession(s, prices.FlowerShopUnlockCoins, prices.FlowerShopUnlockGems, ends, steps);
}

// Level 2 opens with the milkshake panel, and milkshakes are made from then on; level 3 asks for
// milk and milkshakes.
TEST_F(LaterShopsFirstLevels, AnimalLevelsOneToThreeAreWonFollowingTheGuidance) {
  const orchava::DataHolder prices;
  const Session s{"Animal", "AnimalDB", {replayFile("animal-level-1.jsonl"), "--seed 7"}, 4051,
                  "animal-levels-2-3.jsonl", "AnimalShopFloor/"};
  const LevelEnd ends[3] = {{1, 3650, 15}, {2, 9670, 30}, {3, 14650, 35}};
  const Step steps[] = {
      {4555, "AnimalHelpPanels/milkShakeHelp", "AnimalShopFloor/AnimalHelpPanels/milkShakeHelp/Card/Inner/OkButton"},
  };
  expectSession(s, prices.AnimalShopUnlockCoins, prices.AnimalShopUnlockGems, ends, steps);
}

// Level 2 opens with the salad panel (level 1's replay closes it) and levels 2 and 3 ask for apple
// salads.
TEST_F(LaterShopsFirstLevels, FruitLevelsOneToThreeAreWonFollowingTheGuidance) {
  const orchava::DataHolder prices;
  const Session s{"Fruit", "FruitDB", {replayFile("fruit-level-1.jsonl"), "--seed 7"}, 4001,
                  "fruit-levels-2-3.jsonl", "FruitShopFloor/"};
  const LevelEnd ends[3] = {{1, 3180, 40}, {2, 7830, 60}, {3, 14290, 85}};
  const Step steps[] = {
      {3990, "FruitHelpPanels/saladHelp", "FruitShopFloor/FruitHelpPanels/saladHelp/Card/Inner/OkButton"},
  };
  expectSession(s, prices.FruitShopUnlockCoins, prices.FruitShopUnlockGems, ends, steps);
}

}  // namespace
