// Serving and dumping the Animal items, and the price table.
#include "game/stations/AnimalFloorFixture.h"

namespace {

using namespace orchava;
using animalfloortest::AnimalFloor;

class AnimalServing : public AnimalFloor {};

TEST_F(AnimalServing, AnItemGoesToTheFirstSeatedCustomerWhoWantsItAndPaysItsPrice) {
  enter();
  startLevel();
  // The walking customer wants milk and is created first, and the seated one after him wants fish.
  // The milk can reach the third only if both the seat and the order are checked.
  auto* walking = customer({"Milk"}, false);
  auto* other = customer({"Fish"});
  auto* wanting = customer({"Milk"});
  tap(basketOf("Milk"));
  tapAlone(plate(0));
  // From the tap until the item arrives, the guard is set and taps are refused, so one item cannot
  // be sent twice. The release at the end clears the guard along with the tag and the place.
  EXPECT_TRUE(item(plate(0))->isItemInProcessing());
  EXPECT_FALSE(item(plate(0))->takesTaps());
  app->runFor(1);
  EXPECT_TRUE(walking->received.empty()) << "a customer still walking in is passed over";
  EXPECT_TRUE(other->received.empty());
  EXPECT_EQ(wanting->received, std::vector<std::string>{"Milk"});
  EXPECT_EQ(wanting->bill, prices->milkPrice);
  EXPECT_EQ(plate(0)->tag, ServableItem::kUntagged);
  EXPECT_FALSE(hub->noOfFreePlacePosition[0]);
  EXPECT_FALSE(item(plate(0))->isItemInProcessing());
}

TEST_F(AnimalServing, AnUnwantedItemShakesAndADoubleTapDumpsItAtItsPriceNeverBelowZero) {
  enter();
  tap(basketOf("Eggs"));
  app->runFor(0.3);
  // Before the level has begun a double tap throws nothing away.
  tap(plate(0));
  // This tap falls inside the window of the one before, which makes the pair a double tap. The
  // same pair dumps the egg further down, once the level has started.
  tap(plate(0));
  app->runFor(0.3);
  EXPECT_EQ(plate(0)->tag, "Eggs");
  EXPECT_FALSE(item(plate(0))->isItemInProcessing()) << "the shake leaves the guard alone";
  startLevel();
  // One coin is less than the egg's price, which the assertion below makes sure of, so a plain
  // subtraction would go negative. The bin's label still shows the full price, not the single coin
  // really lost.
  m->gainedCoins = 1;
  ASSERT_GT(prices->eggPrice, 1);
  tap(plate(0));
  tap(plate(0));
  app->runFor(1);
  EXPECT_EQ(plate(0)->tag, ServableItem::kUntagged);
  EXPECT_FALSE(hub->noOfFreePlacePosition[0]);
  EXPECT_EQ(score(), 0) << "the coins never go below 0";
  EXPECT_EQ(m->animalDustbin->child(0)->getComponent<ov::Text>()->text, "-" + std::to_string(prices->eggPrice));
}

TEST_F(AnimalServing, TheDustbinOpensForTheShopsItemsButNotForTheBowls) {
  enter();
  auto* bin = m->animalDustbin->getComponent<AnimalDustbin>();
  for (const char* code : {"Milk", "CFish", "VIce", "DOmlet", "PFish"}) {
    bin->OpenSprite(code);
    EXPECT_TRUE(bin->isOpen) << code;
    // Closed again after each code, so every pass has to open the bin by itself and the loop below
    // starts with it shut.
    bin->closeDustbin();
  }
  for (const char* code : {"MangoFlavor", "ChocolateFlavor", "Untagged"}) {
    bin->OpenSprite(code);
    EXPECT_FALSE(bin->isOpen) << code;
  }
}

TEST_F(AnimalServing, PricesAreTheTablesSumsAtTheScenesStates) {
  enter();
  // A fresh table filled with mostly distinct numbers, so a wrong sum shows which row went into
  // it. Omlet and FishFry get 500 and 600 to prove that those rows are not used: an omelette costs
  // egg 2 + 5 = 7 and a fried fish 3 + 5 = 8.
  AnimalPriceController p;
  const std::pair<const char*, int> rows[] = {{"Milk", 1},  {"Egg", 2},        {"Fish", 3},      {"Wool", 4},
                                              {"Glass", 5}, {"Mango", 6},      {"Strawberry", 7}, {"Blueberry", 8},
                                              {"Chocolate", 9}, {"Vanilla", 10}, {"Cone", 11},    {"Omlet", 500},
                                              {"Shirt", 13}, {"FishFry", 600}, {"Eggs", 99}};
  for (auto [name, price] : rows) p.setPrice(name, price);
  EXPECT_EQ(p.eggPrice, 2) << "the egg row is \"Egg\"; \"Eggs\" sets nothing";
  // This local array hides the fixture's member of the same name, which is why the last checks go
  // through this->prices. A shake is milk + flavour + glass, so MMilk is 1 + 6 + 5 = 12, while an
  // ice cream is flavour + cone with no milk. Codes are matched by exact spelling, and an unknown
  // one costs 0.
  const std::pair<const char*, int> prices[] = {
      {"Milk", 1},           {"Eggs", 2},            {"Wool", 4},           {"Fish", 3},
      {"CFish", 3},          {"Shirt", 13},          {"Cone", 11},          {"MMilk", 1 + 6 + 5},
      {"SMilk", 1 + 7 + 5},  {"BMilk", 1 + 8 + 5},   {"VIce", 10 + 11},     {"CIce", 11 + 9},
      {"Omlet", 7},          {"POmlet", 7},          {"DOmlet", 7},         {"FFish", 8},
      {"PFish", 8},          {"DFish", 8},           {"FishFry", 8},        {"MangoFlavor", 6},
      {"VanillaFlavor", 10}, {"ChocolateFlavor", 9}, {"StrawberryFlavor", 7}, {"BlueberryFlavor", 8},
      {"StrawBerryFlavor", 0}, {"BlueBerryFlavor", 0}, {"Glass", 0},       {"Bread", 0},
  };
  for (auto [code, price] : prices) EXPECT_EQ(p.getPrice(code), price) << code;
  // The shop file's prices reached the scene's table.
  EXPECT_GT(this->prices->milkPrice, 0);
  EXPECT_GT(this->prices->conePrice, 0);
}

TEST_F(AnimalServing, PicturesAreThePackagesByNameWithTheirStates) {
  enter();
  AnimalSpriteController s;
  // A picture's name is a fixed stem plus the state of its station, so milk glass state 2 turns
  // MMilk into MangoMilkGlass2. Plated items such as PFish carry no state.
  s.milkGlassStatus = 2;
  s.iceCupStatus = 1;
  s.sewingMachineStatus = 3;
  s.vanillaBowlStatus = 2;
  EXPECT_EQ(s.productImageName("MMilk"), "MangoMilkGlass2");
  EXPECT_EQ(s.productImageName("VIce"), "VanillaFullIce1");
  EXPECT_EQ(s.productImageName("Shirt"), "Shirts3");
  EXPECT_EQ(s.productImageName("PFish"), "PlateFish");
  EXPECT_EQ(s.productImageName("Eggs"), "");
  EXPECT_EQ(s.milkGlassName("StrawBerryFlavor"), "StrawBerryMilkGlass2");
  // Here the spelling with the capital B is the known one, the reverse of the price table, where
  // only StrawberryFlavor has a price.
  EXPECT_EQ(s.milkGlassName("StrawberryFlavor"), "");
  EXPECT_EQ(s.spriteName("VBowl"), "VanilBowl2");
  EXPECT_EQ(s.spriteName("IceCups"), "IceCups1");
  EXPECT_EQ(s.spriteName("fOmlet"), "FOmlet");
  EXPECT_EQ(s.spriteName("Empty"), "") << "any other key is the empty picture";
}

TEST_F(AnimalServing, AtMainLevel12EveryStationIsOpenAtItsState) {
  enter(12);
  EXPECT_TRUE(milkShake()->gameObject()->activeInHierarchy());
  EXPECT_TRUE(ice()->gameObject()->activeInHierarchy());
  EXPECT_TRUE(sewing()->gameObject()->activeInHierarchy());
  EXPECT_TRUE(cutter()->gameObject()->activeInHierarchy());
  EXPECT_TRUE(pan(0)->gameObject()->activeInHierarchy());
  EXPECT_FALSE(pan(1)->gameObject()->activeSelf());
  EXPECT_TRUE(servingPlate(0)->gameObject()->activeInHierarchy());
  EXPECT_TRUE(servingPlate(0)->isUnlocked);
  EXPECT_FALSE(servingPlate(1)->isUnlocked);
  for (const char* b : {"MangoFlavor", "StrawBerryFlavor", "BlueBerryFlavor", "VanillaFlavor", "ChocolateFlavor"})
    EXPECT_TRUE(bowl(b)->activeInHierarchy()) << b;
  // A state opens that many places from the front. State 1 leaves only place 0 free, and the
  // others read as taken.
  EXPECT_EQ(sewing()->noOfFreePlaces, (std::vector<bool>{false, true, true})) << "\"Shirt\" state 1";
  EXPECT_EQ(cutter()->noOfFreePlaces, (std::vector<bool>{false, true, true})) << "\"FishFry\" state 1";
  // At level 2 only the milkshake machine and the mango bowl are open.
  TearDown();
  // The scene is torn down by hand to enter another level within one test. The framework calls
  // TearDown again at the end, so the fixture's version must bear a second run after this enter.
  enter(2);
  EXPECT_TRUE(milkShake()->gameObject()->activeInHierarchy());
  EXPECT_FALSE(ice()->gameObject()->activeInHierarchy());
  EXPECT_TRUE(bowl("MangoFlavor")->activeInHierarchy());
  // The bowl lookup gives null for a hidden bowl, so its result must not be dereferenced here. A
  // hidden basket is still returned and can be asked for its state.
  EXPECT_EQ(bowl("VanillaFlavor"), nullptr) << "a hidden bowl is not found";
  EXPECT_FALSE(basketOf("Eggs")->activeSelf());
}

}  // namespace
