// The Veg farm's fifth-level field offer played from outside: a player at main level 10 who goes
// back to the shop before the offer opens keeps a running level clock, and the offer opens on
// the next farm visit and still sells the field (veg-field-offer.jsonl).
#include <string>

#include "E2eSupport.h"

namespace {

using namespace e2e;

const Replay kReplay{replayFile("veg-field-offer.jsonl")};
const std::string kClock = "ShopCanvas/TimePanel/LevelTimeText";
const std::string kOffer = "FarmCanvas/UnlockLandPopUp";  // a hidden object is not in a dump
const std::string kFarmCamera = "GameManagers/Main Camera";

class VegFieldOffer : public FreshFolders {
 protected:
  // A first start's folder moved on to main level 10 with 20 gems.
  std::string atMainLevelTen() {
    std::string dir = freshDir();
    EXPECT_EQ(runProgram("--frames 5 --data-dir " + dir), 0);
    ov::sql::Database farming(dir + "/FarmingDB");
    farming.exec("UPDATE MainTable SET Levels=10, Gems=20");
    farming.exec("UPDATE CurrentTable SET Level=10");
    setPref(dir, "TotalGems", 20);
    return dir;
  }
};

TEST_F(VegFieldOffer, GoingBackToTheShopKeepsTheClockAndTheOfferWaitsForTheNextVisit) {
  struct Stop {
    const char* name;
    int frames;
    bool farm;   // the farm's camera is on
    bool offer;  // the unlock popup is open
  };
  const Stop stops[] = {
      {"back in the shop", 600, false, false},
      {"still in the shop", 900, false, false},
      {"the next farm visit", 1060, true, true},
  };
  int clockBefore = 0;
  atCheckpoints(
      kReplay, stops,
      [&](const Stop& s, const json& d) {
        ASSERT_EQ(d["scene"], "Veg");
        EXPECT_EQ(fieldAt<bool>(d, kOffer, "active", false), s.offer);
        EXPECT_EQ(fieldAt<bool>(d, kFarmCamera, "active", false), s.farm);
        int clock = numberAt(d, kClock);
        if (clockBefore && !s.offer) {
          EXPECT_LT(clock, clockBefore) << "the level time runs on";
        }
        clockBefore = clock;
      },
      [&] { return atMainLevelTen(); });

  // The offer bought: the field is open and paid for once.
  std::string dir = atMainLevelTen();
  json d = kReplay.runTo(dir, 1200);
  ASSERT_FALSE(d.is_discarded());
  EXPECT_FALSE(fieldAt<bool>(d, kOffer, "active", false));
  EXPECT_EQ(intAt(dir + "/FarmingDB", "SELECT Unlock FROM Fields WHERE FieldId=3"), 1);
  EXPECT_EQ(prefAt(dir, "TotalGems"), 10);
}

}  // namespace
