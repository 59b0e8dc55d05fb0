// The fruit cutter and the salad bowls: a fruit chosen in a bowl's popup is fetched, cut in
// timed steps and sent to the bowl, which takes its letter and is served by its next tap; the
// gates by main level, a busy cutter, and fruit given back when it cannot be used.
#include "game/stations/FruitFloorFixture.h"

namespace {

using namespace orchava;
using fruitfloortest::FruitFloor;

class FruitCutting : public FruitFloor {
 protected:
  // The board's picture while the cut runs, sampled every frame, each change kept once.
  std::vector<std::string> boardPicturesUntilLanded(SaladBowl* bowl) {
    std::vector<std::string> seen;
    ov::GameObject* board = cutter->cuttingSprite->gameObject();
    for (int i = 0; i < 120 && bowl->isMachineActive; ++i) {
      app.frames(1);
      std::string p = picture(board);
      if (seen.empty() || seen.back() != p) seen.push_back(p);
    }
    return seen;
  }
  ov::GameObject* choice(int bowl, const std::string& code) {
    ov::GameObject* c = bowls[std::size_t(bowl)]->fruitSelectPopup->find(code + "Choice");
    EXPECT_NE(c, nullptr) << code;
    return c;
  }
};

TEST_F(FruitCutting, AnAppleIsCutInThreeStepsIntoAnAppleBowlThatIsServedByItsNextTap) {
  levelTwo();
  enter();
  startLevel();
  ASSERT_EQ(cutter->cutterCount, 3);
  SaladBowl* bowl = bowls[0];
  ASSERT_TRUE(bowl->gameObject()->activeInHierarchy());
  tap(bowl->gameObject());
  ASSERT_TRUE(bowl->fruitSelectPopup->activeSelf()) << "an empty bowl opens its popup";
  EXPECT_TRUE(choice(0, "Apple")->activeSelf());
  EXPECT_FALSE(choice(0, "Mango")->activeSelf()) << "mangoes are cut from main level 7";
  tap(choice(0, "Apple"));
  EXPECT_FALSE(bowl->fruitSelectPopup->activeSelf());
  EXPECT_TRUE(bowl->isMachineActive);
  EXPECT_TRUE(cutter->isMachineActive);
  EXPECT_EQ(hub->appleNoOfHaving, 1) << "the apple came from the basket";

  std::vector<std::string> seen = boardPicturesUntilLanded(bowl);
  // The apple lands on the board, then the steps with 2, 1 and 0 still to go; the piece leaves.
  EXPECT_EQ(seen, (std::vector<std::string>{"EmptyProduct", "Apple", "ApplePiece2", "ApplePiece1", "ApplePiece0",
                                            "EmptyProduct"}));
  EXPECT_EQ(bowl->gameObject()->tag, "ABowl");
  EXPECT_EQ(picture(bowl->gameObject()), "ABowl");
  EXPECT_FALSE(bowl->isEmpty);
  EXPECT_FALSE(cutter->isMachineActive) << "the bowl's acceptance frees the cutter";

  // The next tap serves it to the customer who wants an apple bowl, at its price.
  auto* who = customer("Customer", {"ABowl"});
  tap(bowl->gameObject());
  app.runFor(1.0);
  EXPECT_EQ(who->landed, std::vector<std::string>{"ABowl"});
  EXPECT_EQ(prices->getPrice(bowl->gameObject()), prices->applePrice + prices->saladBowlPrice + prices->cuttingPlatePrice);
  EXPECT_GT(prices->saladBowlPrice, 0) << "priced from the shop file's rows";
  // Freed by the customer: "Bowl" again, and its popup on the next tap.
  hub->givenProductComplete(bowl->gameObject(), bowl->gameObject()->tag);
  EXPECT_EQ(picture(bowl->gameObject()), "Bowl");
  EXPECT_TRUE(bowl->isEmpty);
  app.runFor(0.5);
  tap(bowl->gameObject());
  EXPECT_TRUE(bowl->fruitSelectPopup->activeSelf());
}

TEST_F(FruitCutting, ABusyCutterRefusesASecondBowl) {
  levelTwo();
  enter();
  startLevel();
  bowls[0]->cutFruits("Apple");
  ASSERT_TRUE(bowls[0]->isMachineActive);
  bowls[1]->cutFruits("Apple");
  EXPECT_FALSE(bowls[1]->isMachineActive);
  EXPECT_EQ(hub->appleNoOfHaving, 1) << "one apple fetched";
  boardPicturesUntilLanded(bowls[0]);
  EXPECT_EQ(bowls[0]->gameObject()->tag, "ABowl");
  EXPECT_TRUE(bowls[1]->isEmpty);
}

TEST_F(FruitCutting, AnAppleOnAPlateIsCutFirstAndItsPlateFreed) {
  levelTwo();
  enter();
  startLevel();
  tap(basketOf("Apple"));
  ASSERT_EQ(plate(0)->tag, "Apple");
  bowls[0]->cutFruits("Apple");
  EXPECT_EQ(hub->appleNoOfHaving, 1) << "the basket is not touched";
  boardPicturesUntilLanded(bowls[0]);
  EXPECT_FALSE(hub->noOfFreePlacePosition[0]) << "the plate is free again";
  EXPECT_EQ(helps->apples, 1) << "an apple left a plate";
  EXPECT_EQ(bowls[0]->gameObject()->tag, "ABowl");
}

TEST_F(FruitCutting, AGrapeAtMainLevelNineIsRefusedAndGivenBackToItsBasketOrPlate) {
  // Main level 9: grapes are refused by the bowl.
  mainLevel(9);
  open("SaladBowls", 1);
  open("CuttingPlate", 1);
  openCount("Table", 2);
  enter();
  startLevel();
  SaladBowl* bowl = bowls[0];

  // A grape from the basket goes back into it.
  bowl->cutFruits("Grape");
  ASSERT_TRUE(bowl->isMachineActive);
  EXPECT_EQ(hub->grapesNoOfHaving, 1);
  app.runFor(1.0);
  EXPECT_FALSE(bowl->isMachineActive);
  EXPECT_TRUE(bowl->isEmpty);
  EXPECT_EQ(hub->grapesNoOfHaving, 2);
  // A grape from a plate goes back onto it, with its picture and its taps.
  hub->createProduct("Grape");
  ASSERT_EQ(plate(0)->tag, "Grape");
  bowl->cutFruits("Grape");
  app.runFor(1.0);
  EXPECT_EQ(picture(plate(0)), "Grape");
  EXPECT_TRUE(drag(0)->takesTaps());
  EXPECT_FALSE(drag(0)->isItemInProcessing());
  EXPECT_TRUE(hub->noOfFreePlacePosition[0]) << "still holding its grape";
  EXPECT_EQ(bowl->gameObject()->tag, "Untagged");

  // The bowl opens its popup again.
  tap(bowl->gameObject());
  EXPECT_TRUE(bowl->fruitSelectPopup->activeSelf());
}

TEST_F(FruitCutting, AMangoBelowItsGateGoesBackAndFreesTheCutterAndTheBowl) {
  levelTwo();
  enter();
  startLevel();
  SaladBowl* bowl = bowls[0];
  bowl->cutFruits("Mango");
  EXPECT_TRUE(cutter->isMachineActive);
  EXPECT_EQ(hub->mangoNoOfHaving, 1);
  app.runFor(1.0);
  EXPECT_EQ(hub->mangoNoOfHaving, 2) << "not cut as some other fruit";
  EXPECT_FALSE(cutter->isMachineActive);
  EXPECT_FALSE(bowl->isMachineActive);
  EXPECT_TRUE(bowl->isEmpty);
  EXPECT_EQ(picture(cutter->cuttingSprite->gameObject()), "EmptyProduct");
  // Both are free for an apple.
  bowl->cutFruits("Apple");
  boardPicturesUntilLanded(bowl);
  EXPECT_EQ(bowl->gameObject()->tag, "ABowl");
}

TEST_F(FruitCutting, AGrapeAboveLevelNineGoesInWhole) {
  mainLevel(10);
  open("SaladBowls", 2);
  open("CuttingPlate", 1);
  enter();
  startLevel();
  EXPECT_TRUE(bowls[2]->gameObject()->activeInHierarchy()) << "state 2: three bowls";
  EXPECT_TRUE(choice(0, "Grape")->activeSelf());
  bowls[0]->cutFruits("Grape");
  EXPECT_FALSE(cutter->isMachineActive) << "grapes are not cut";
  app.runFor(1.0);
  EXPECT_EQ(bowls[0]->gameObject()->tag, "GBowl");
  EXPECT_EQ(bowls[0]->bowlContains[2], "G");
  // With no grape anywhere the choice does nothing and says nothing.
  hub->basket("Grape")->count = 0;
  bowls[1]->cutFruits("Grape");
  EXPECT_FALSE(bowls[1]->isMachineActive);
  EXPECT_TRUE(toasts.empty());
  // An apple with none left toasts from the cutter's fetch.
  hub->basket("Apple")->count = 0;
  bowls[1]->cutFruits("Apple");
  EXPECT_FALSE(bowls[1]->isMachineActive);
  EXPECT_FALSE(cutter->isMachineActive);
  EXPECT_EQ(toasts, std::vector<std::string>{"Basket is Empty..!!"});
}

TEST_F(FruitCutting, AnEmptyBowlIsNeverThrownAway) {
  levelTwo();
  enter();
  startLevel();
  m->gainedCoins = 20;
  tap(bowls[0]->gameObject());
  app.runFor(0.05);
  tap(bowls[0]->gameObject());
  app.runFor(1.0);
  EXPECT_EQ(score(), 20);
  EXPECT_TRUE(bowls[0]->isEmpty);
}

}  // namespace
