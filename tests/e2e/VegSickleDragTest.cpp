// The Veg farm played from outside: a replayed finger drag, a step a frame, sows three fields and
// one sickle drag across the three ripe fields harvests every one of them. The install has
// already had the shop floor's first lesson and the trip to the farm taught, so level 1 goes to
// the farm at once and its farm helps are the ones that lead.
#include <string>

#include "E2eSupport.h"

namespace {

using namespace e2e;

const Replay kReplay{replayFile("veg-sickle-drag.jsonl"), "--seed 1"};
const std::string kFields = "Farm/Fields/Field";
const std::string kTomatoes = "ShopFloor/ShopFloorCanvas/Kitchen/KitchenContent/Baskets/TomatoBasket/Count";

class VegSickleDrag : public FreshFolders {};

TEST_F(VegSickleDrag, OneDragHarvestsEveryRipeFieldItCrosses) {
  struct Stop {
    const char* name;
    int frames;
    bool ripe;  // each field shows its ripe tomatoes, else the bare soil
    const char* tomatoes;
  };
  const Stop stops[] = {
      {"before the sickle", 1439, true, "4"},
      {"after the sickle", 1500, false, "10"},
  };
  auto taught = [this] {
    std::string dir = freshDir();
    setPref(dir, "isLevel1HelpShowingCompleted", 1);
    setPref(dir, "EnterToShopAndEnterToFarmHelpCompletedInVegShop", 1);
    return dir;
  };
  atCheckpoints(
      kReplay, stops, [](const Stop& s, const json& d) {
    ASSERT_EQ(d["scene"], "Veg");
    for (int f = 1; f <= 3; ++f) {
      std::string picture = fieldAt(d, kFields + std::to_string(f), "sprite");
      if (s.ripe)
        EXPECT_EQ(picture, "Tomato2") << "field " << f;
      else
        EXPECT_EQ(picture.rfind("Tomato", 0), std::string::npos) << "field " << f << " still shows " << picture;
    }
    EXPECT_EQ(plainText(d, kTomatoes), s.tomatoes) << "each harvest puts 2 tomatoes in the basket";
      },
      taught);
}

}  // namespace
