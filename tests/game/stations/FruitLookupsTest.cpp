// The Fruit price table and picture lookup: prices by tag then name over the upgrade rows'
// prices, and the pictures by name, by fruit and by cutting step.
#include "engine/render/Sprite.h"
#include "game/stations/FruitFloorFixture.h"

namespace {

using namespace orchava;

class FruitPrices : public fruitfloortest::FruitFloor {};

TEST_F(FruitPrices, APriceIsTheTagsRowReplacedByTheNamesRow) {
  enter();
  FruitPriceController* p = prices;
  p->setPrice("AppleTree", 5);
  p->setPrice("BqSticks", 2);
  p->setPrice("BqGrills", 3);
  p->setPrice("BqPlates", 4);
  p->setPrice("GrapesTree", 6);
  p->setPrice("SaladBowls", 7);
  p->setPrice("CuttingPlate", 1);
  p->setPrice("WaterBottle", 9);
  p->setPrice("TPlacing", 100);  // not a priced row
  struct Case {
    const char* tag;
    const char* name;
    int price;
  };
  for (Case c : {Case{"ABq", "UnNamed", 14}, Case{"Untagged", "APBq", 10}, Case{"Untagged", "DAPBq", 10},
                 Case{"ABq", "DAPBq", 10},  // the name wins
                 Case{"GBowl", "x", 6 + 7 + 1},  // grapes are not cut, the cutting plate is paid all the same
                 Case{"ABowl", "x", 5 + 7 + 1}, Case{"AGBowl", "x", 5 + 6 + 7 + 1}, Case{"CuttingPlate", "AC", 6},
                 Case{"Apple", "Apple", 5}, Case{"RCake", "RCake", 10}, Case{"Cake", "x", 10},
                 Case{"WBottle", "WBottle", 10}, Case{"WBottle", "Bottle", 0}, Case{"WaterBottle", "x", 9},
                 Case{"MJuice", "x", 0},  // the juice machine not unlocked: no price of its own
                 Case{"Tomato", "x", 0}, Case{"Untagged", "UnNamed", 0}}) {
    EXPECT_EQ(p->getPrice(c.tag, c.name), c.price) << c.tag << " " << c.name;
  }
  EXPECT_EQ(p->getPrice(nullptr), 0);
}

class FruitPictures : public fruitfloortest::FruitFloor {};

TEST_F(FruitPictures, PicturesByNameFruitAndCuttingStep) {
  enter();
  const FruitSpriteController& s = *pictures;
  ASSERT_TRUE(s.emptySprite);
  struct Case {
    const char* name;
    ov::SpriteRef want;
  };
  for (Case c : {Case{"Apple", s.appleSprite}, Case{"Berrys", s.berrySprite}, Case{"RCake", s.rawCake},
                 Case{"emptyBasket", s.emptyBasket}, Case{"emptyBowl", s.emptyBowlSprite},
                 Case{"AppleBasket", s.appleBasketSprite}, Case{"Anything", s.emptySprite}}) {
    EXPECT_EQ(s.returnSprite(c.name), c.want) << c.name;
    EXPECT_TRUE(c.want) << c.name << " is drawn";
  }
  EXPECT_EQ(s.returnAssetSprite("emptyBasket"), s.emptyBasket);
  EXPECT_TRUE(s.returnAssetSprite("AMGBowl"));
  EXPECT_FALSE(s.returnAssetSprite("NoSuchPicture"));
  EXPECT_EQ(s.returnFruit("Mango"), s.mangoFruit);
  EXPECT_FALSE(s.returnFruit("RCake"));
  EXPECT_EQ(s.returnCuttingPiece("Banana", 2), s.bananaPieces[2]);
  EXPECT_FALSE(s.returnCuttingPiece("Banana", 3));
  EXPECT_FALSE(s.returnCuttingPiece("Grape", 0)) << "grapes are not cut";
  EXPECT_EQ(s.pictureField("wBottleSprite", -1), s.wBottleSprite);
  EXPECT_FALSE(s.pictureField("nothing", -1));
}

TEST_F(FruitPictures, TheShopFilesPricesReachThePriceTable) {
  open("SaladBowls", 2);
  enter();
  EXPECT_EQ(prices->applePrice, 10) << "AppleTree at state 0";
  EXPECT_EQ(prices->saladBowlPrice, 5) << "SaladBowls at state 2";
  EXPECT_EQ(prices->juiceMachinePrice, 0) << "not unlocked";
}

}  // namespace
