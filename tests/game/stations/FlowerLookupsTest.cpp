// The Flower price table and picture lookup.
#include "game/stations/FlowerFloorFixture.h"

namespace {

using namespace orchava;
using flowerfloortest::FlowerFloor;

// Shop rows are opened before enter(), since the scene load turns them into the prices and picture
// states checked here.
class FlowerLookups : public FlowerFloor {};

TEST_F(FlowerLookups, PricesComeFromTheUnlockedRowsAndTheMakersBouquetIsTen) {
  open("GiftCard", 2);
  open("Bokeh", 1);
  enter();
  EXPECT_EQ(prices->getPrice("RFlower", nullptr), 3);
  EXPECT_EQ(prices->getPrice("YFlower", nullptr), 0) << "a locked row prices 0";
  EXPECT_EQ(prices->getPrice("Bokeh", nullptr), 5);
  EXPECT_EQ(prices->getPrice("GCard", nullptr), prices->giftCardPrice);
  EXPECT_GT(prices->giftCardPrice, 0);
  EXPECT_EQ(prices->getPrice("GiftCard", nullptr), 0) << "the card's code is GCard";
  EXPECT_EQ(prices->getPrice("ABq", nullptr), 10);
  // The maker's bouquet has a fixed price: after setting 99 the lookup still gives 10.
  prices->setPrice("ABq", 99, 0);
  EXPECT_EQ(prices->getPrice("ABq", nullptr), 10);
  EXPECT_EQ(prices->getPrice("RWBO", nullptr), 0) << "a bouquet without its place";
  EXPECT_EQ(flowerParts(m).sprites->bokehStatus, 1);
  EXPECT_EQ(flowerParts(m).sprites->giftCardStatus, 2);
}

TEST_F(FlowerLookups, APictureNameTakesItsStylesState) {
  enter();
  FlowerSpriteController& s = *flowerParts(m).sprites;
  // Three different states make a mix-up of styles show: RBBO ends in BO as well as BBO, yet must
  // take the basket's 1 and not the paper's 2. Names outside the three styles come back unchanged.
  s.bokehStatus = 2;
  s.basketStatus = 1;
  s.flowerVaseStatus = 3;
  struct Case {
    const char* name;
    const char* full;
  };
  for (Case c : {Case{"BO", "BO2"}, Case{"BBO", "BBO1"}, Case{"FBO", "FBO3"}, Case{"RBBO", "RBBO1"},
                 Case{"RYPWFBO", "RYPWFBO3"}, Case{"RYBO", "RYBO2"}, Case{"ABq", "ABq"},
                 Case{"BokehUpdate2", "BokehUpdate2"}})
    EXPECT_EQ(s.reSetName(c.name), c.full) << c.name;
  // A marker sprite in the field proves by identity that RYWBO at paper state 2 is answered from
  // that field.
  s.rywBokeh = ov::Sprites::circle(17);
  EXPECT_EQ(s.returnSprite("RYWBO"), s.rywBokeh);
  EXPECT_EQ(s.returnSprite("emptyBasket"), s.emptyBasket);
  EXPECT_NE(s.returnSprite("RFlower"), nullptr);
}

// Two customers wanting RWFBO and YWFBO see two vases: each composed bouquet, of any flowers,
// style and state, shows the picture of its own code and state.
TEST_F(FlowerLookups, EachComposedBouquetShowsItsOwnPictureAtEachState) {
  enter();
  FlowerSpriteController& s = *flowerParts(m).sprites;
  const std::string letters = "RYPW";
  for (int state = 0; state < 4; ++state) {
    // One state for all three styles lets the same suffix fit every code below.
    s.bokehStatus = s.basketStatus = s.flowerVaseStatus = state;
    for (const char* style : {"BO", "BBO", "FBO"})
      for (int set = 1; set < 16; ++set) {
        std::string code;
        for (int i = 0; i < 4; ++i)
          if (set & (1 << i)) code += letters[std::size_t(i)];
        code += style;
        std::string full = code + std::to_string(state);
        if (full == "RYWBO2") continue;  // the scene's own picture, above
        ov::SpriteRef p = s.returnSprite(code);
        ASSERT_TRUE(p) << full;
        EXPECT_EQ(p->name, full);
      }
  }
  s.flowerVaseStatus = 0;
  EXPECT_NE(s.returnSprite("RWFBO"), s.returnSprite("YWFBO"));
}

}  // namespace
