// The Veg farm played from outside: a replayed finger drag, a step a frame, sows three fields and
// one sickle drag across the three ripe fields harvests every one of them.
#include <string>

#include "E2eSupport.h"

namespace {

using namespace e2e;

const std::string kReplay = std::string(ORCHAVA_SOURCE_DIR) + "/tests/e2e/veg-sickle-drag.jsonl";
const std::string kFields = "Farm/Fields/Field";
const std::string kTomatoes = "ShopFloor/ShopFloorCanvas/Kitchen/KitchenContent/Baskets/TomatoBasket/Count";

std::string pictureOf(const json& dump, int field) {
  const json* o = at(dump, kFields + std::to_string(field));
  return o ? o->value("sprite", std::string("<no picture>")) : "<missing field>";
}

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
  for (const Stop& s : stops) {
    SCOPED_TRACE(s.name);
    std::string dir = freshDir();
    std::string dump = dir + "/dump.json";
    ASSERT_EQ(runProgram("--seed 1 --frames " + std::to_string(s.frames) + " --replay " + kReplay + " --data-dir " +
                         dir + " --dump " + dump),
              0);
    json d = readJson(dump);
    ASSERT_FALSE(d.is_discarded());
    ASSERT_EQ(d["scene"], "Veg");
    for (int f = 1; f <= 3; ++f) {
      std::string picture = pictureOf(d, f);
      if (s.ripe)
        EXPECT_EQ(picture, "Tomato2") << "field " << f;
      else
        EXPECT_EQ(picture.rfind("Tomato", 0), std::string::npos) << "field " << f << " still shows " << picture;
    }
    EXPECT_EQ(plainText(d, kTomatoes), s.tomatoes) << "each harvest puts 2 tomatoes in the basket";
  }
}

}  // namespace
