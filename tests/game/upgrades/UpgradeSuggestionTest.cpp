// The level-end upgrade suggestion: the affordable offered step with the lowest state (the earlier
// on a tie), else a seeded draw among every offered step; the codes a shop never suggests; the
// pick fills the popup's fields without opening it, and the level end makes it.
#include "../level/LevelTestSupport.h"

#include <set>

#include "engine/core/Random.h"
#include "engine/ui/Text.h"
#include "game/level/InstantUpgrade.h"
#include "game/persistence/Wallet.h"

namespace {

using namespace orchava;
using leveltest::ShopLevel;

struct Row {
  const char* code;
  int state, coins, gems;
};

// A shop level whose offered list is just these rows, in this order of the table, at these costs.
struct Offered {
  ShopLevel level;
  InstantUpgrade* instant = nullptr;
  Offered(int shop, std::vector<Row> rows)
      : level(shop, 300, 50, [shop] {
          if (shop == kVegShop) openShopFile("FarmingDB")->exec("UPDATE MainTable SET Levels=20");
          else leveltest::setStoredLevel(shop, 20);
        }) {
    instant = level.m->gameObject()->getComponent<InstantUpgrade>();
    const char* file = shop == kVegShop ? "FarmingDB" : leveltest::fileOf(shop);
    const char* costs = shop == kVegShop ? "UpgradeItemsDetails" : "ItemDetails";
    auto db = openShopFile(file);
    db->exec("UPDATE ShopUpdate SET Unlock=99");
    for (const Row& r : rows) {
      db->exec("UPDATE ShopUpdate SET Unlock=1,State=" + std::to_string(r.state) + " WHERE Name='" + r.code + "'");
      db->exec(std::string("UPDATE ") + costs + " SET Coins=" + std::to_string(r.coins) + ",Gems=" + std::to_string(r.gems) +
               " WHERE ItemName='" + r.code + "' AND Status=" + std::to_string(r.state));
    }
  }
  std::string suggest(int coins, int gems) {
    Wallet::setTotal(Currency::Coins, coins);
    Wallet::setTotal(Currency::Gems, gems);
    instant->chekctUpdateItem();
    return instant->currentButtonId;
  }
};

TEST(UpgradeSuggestion, TheAffordableStepWithTheLowestStateTheEarlierOnATie) {
  struct Case {
    const char* what;
    std::vector<Row> rows;
    int coins, gems;
    const char* expect;
  };
  const Case cases[] = {
      {"the lowest affordable state", {{"WSeeds", 1, 300, 4}, {"BMachine", 0, 600, 6}, {"BreadPlate", 0, 250, 2}}, 500, 5, "BreadPlate"},
      {"a tie goes to the earlier", {{"WSeeds", 0, 100, 1}, {"BMachine", 0, 100, 1}}, 1000, 10, "WSeeds"},
      {"the exact totals pay", {{"WSeeds", 0, 900, 9}, {"BreadPlate", 1, 250, 2}}, 250, 2, "BreadPlate"},
      {"gems are compared unmultiplied", {{"WSeeds", 0, 10, 6}, {"BMachine", 2, 10, 5}}, 100, 5, "BMachine"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Offered o(kGrainShop, c.rows);
    EXPECT_EQ(o.suggest(c.coins, c.gems), c.expect);
    EXPECT_FALSE(o.instant->isOpen()) << "the suggestion opens no popup";
  }
  // The pick's fields are the popup's.
  Offered o(kGrainShop, {{"WSeeds", 1, 300, 4}, {"BreadPlate", 0, 250, 2}});
  o.suggest(500, 5);
  EXPECT_EQ(o.instant->reqUpdateCoins, 250);
  EXPECT_EQ(o.instant->reqUpdateGems, 2);
  EXPECT_EQ(o.instant->instantReqCoins->text, "250");
  EXPECT_EQ(o.instant->readytoUpdateItems, (std::vector<int>{0, 1}));
}

TEST(UpgradeSuggestion, WithNothingAffordableTheSeededDrawPicksAmongEveryOfferedStep) {
  Offered o(kGrainShop, {{"WSeeds", 0, 900, 9}, {"BMachine", 0, 900, 9}, {"BreadPlate", 0, 900, 9}});
  std::set<std::string> drawn;
  for (std::uint32_t seed = 1; seed <= 20; ++seed) {
    ov::Random::seed(seed);
    std::string first = o.suggest(0, 0);
    ov::Random::seed(seed);
    EXPECT_EQ(o.suggest(0, 0), first) << "the same seed draws the same";
    drawn.insert(first);
  }
  EXPECT_EQ(drawn, (std::set<std::string>{"WSeeds", "BMachine", "BreadPlate"}));
  Offered single(kGrainShop, {{"SMachine", 0, 900, 9}});
  EXPECT_EQ(single.suggest(0, 0), "SMachine");
}

TEST(UpgradeSuggestion, ACodeTheShopNeverSuggestsIsTakenOutFirst) {
  // The free water bottle would win; it is never suggested, so the draw is among the others.
  Offered fruit(kFruitShop, {{"WaterBottle", 0, 0, 0}, {"AppleTree", 0, 900, 9}});
  for (std::uint32_t seed = 1; seed <= 5; ++seed) {
    ov::Random::seed(seed);
    EXPECT_EQ(fruit.suggest(0, 0), "AppleTree");
  }
  // Veg baskets only: nothing is left to suggest and the fields keep what they held.
  Offered veg(kVegShop, {{"TBasket", 0, 0, 0}, {"PBasket", 1, 0, 0}});
  veg.instant->currentButtonId = "before";
  EXPECT_EQ(veg.suggest(100, 1), "before");
  EXPECT_TRUE(veg.level.m->updateNames.empty());
}

TEST(UpgradeSuggestion, TheVegTablePlatesBeforeLevelThreeAnswerWithTheirToast) {
  for (int mainLevel : {2, 3}) {
    SCOPED_TRACE(mainLevel);
    ShopLevel level(kVegShop, 300, 50, [mainLevel] {
      openShopFile("FarmingDB")->exec("UPDATE MainTable SET Levels=" + std::to_string(mainLevel));
    });
    auto* instant = level.m->gameObject()->getComponent<InstantUpgrade>();
    instant->currentButtonId = "TPlacing";
    EXPECT_EQ(instant->updateItemGameOver(), mainLevel == 2);
    instant->currentButtonId = "Mixer";
    EXPECT_FALSE(instant->updateItemGameOver());
  }
}

TEST(UpgradeSuggestion, EveryShopsLevelEndAsksItsInstantUpgrade) {
  for (int shop : {kVegShop, kAnimalShop, kFruitShop, kFlowerShop, kGrainShop}) {
    SCOPED_TRACE(shop);
    ShopLevel level(shop);
    auto* instant = level.m->gameObject()->getComponent<InstantUpgrade>();
    ShopContext* ctx = ShopContext::of(level.m);
    ASSERT_TRUE(instant && ctx);
    EXPECT_EQ(ctx->upgrade, static_cast<shell::UpgradeSuggestion*>(instant));
    std::optional<shell::LevelView> view = shell::levelOf(shop);
    ASSERT_TRUE(view);
    EXPECT_EQ(view->upgrade, static_cast<shell::UpgradeSuggestion*>(instant)) << "the kitchen panel's next button asks it too";
  }
}

}  // namespace
