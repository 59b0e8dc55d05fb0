// The shop floor's feedback from outside, on the Grain level-1 replay: what is still locked shows
// as a grey picture, and the win view sends up rockets that burst and leave, and flies coins up
// to the wallet.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "E2eSupport.h"
#include "game/shell/tuning/DataHolder.h"

namespace {

using namespace e2e;

const Replay kReplay{replayFile("grain-level-1.jsonl"), "--seed 7"};
const std::string kWinView = "GameOverCanvas/GameOverPanel/Card/Inner/LevelSuccess";

// Every object of the dump whose name ends so.
std::vector<const json*> named(const json& dump, const std::string& ending) {
  std::vector<const json*> out;
  std::function<void(const json&)> walk = [&](const json& o) {
    if (o.value("name", "").ends_with(ending)) out.push_back(&o);
    if (o.contains("children"))
      for (const json& c : o["children"]) walk(c);
  };
  for (const json& root : dump["roots"]) walk(root);
  return out;
}

class ShopFeedback : public FreshFolders {
 protected:
  std::string boughtDir() {
    const orchava::DataHolder prices;
    return freshDirWithWallet(prices.GrainShopUnlockCoins, prices.GrainShopUnlockGems);
  }
};

TEST_F(ShopFeedback, LockedStationsAndBasketsShowGreyPictures) {
  json d = kReplay.runTo(boughtDir(), 1000);
  ASSERT_FALSE(d.is_discarded());
  std::vector<const json*> previews = named(d, "Preview");
  ASSERT_GE(previews.size(), 9u) << "the sauce, four baskets and four machines are still locked in level 1";
  for (const json* p : previews) EXPECT_EQ(p->value("grayscale", 0.0), 1.0) << p->value("name", "");
}

// The win view shows at about frame 3235 of the replay: its rockets are gone 2 s later, and its
// coins, having flown up, rest 280 right of the wallet's coin, at its height, until 2 s after.
TEST_F(ShopFeedback, TheWinViewSendsUpRocketsAndFliesCoinsToTheWallet) {
  const struct {
    int frame;
    std::size_t rockets, coins;
    bool coinsAtWallet;
  } rows[] = {{3240, 3, 3, false}, {3400, 0, 3, true}, {3560, 0, 0, false}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.frame);
    json d = kReplay.runTo(boughtDir(), row.frame);
    ASSERT_FALSE(d.is_discarded());
    ASSERT_TRUE(fieldAt<bool>(d, kWinView, "active", false)) << "the level is won";
    std::vector<const json*> rockets, coins;
    for (const json* r : named(d, "Rocket"))
      if (r->value("name", "") == "Rocket") rockets.push_back(r);
    for (const json* c : named(d, "FlyingCoins")) coins.push_back(c);
    EXPECT_EQ(rockets.size(), row.rockets);
    EXPECT_EQ(coins.size(), row.coins);
    if (!row.coinsAtWallet) continue;
    const json* icon = at(d, "CommonCanvas/CoinsAndDaimondsPanel/Coins/Icon");
    ASSERT_TRUE(icon);
    auto centre = [](const json& o, int i) { return o["rect"][i].get<float>() + o["rect"][i + 2].get<float>() / 2; };
    for (const json* c : coins) {
      EXPECT_NEAR(centre(*c, 0), centre(*icon, 0) + 280, 1) << "past the wallet's coin, on its count";
      EXPECT_NEAR(centre(*c, 1), centre(*icon, 1), 1);
    }
  }
}

}  // namespace
