// The shop floor's feedback from outside, on the Grain level-1 replay: what is still locked shows
// as a grey picture, and the win view sends up rockets that burst and then leave.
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

TEST_F(ShopFeedback, TheWinViewSendsUpThreeRocketsThatBurstAndLeave) {
  const struct {
    int frame;
    std::size_t rockets;
  } rows[] = {{3240, 3}, {3400, 0}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.frame);
    json d = kReplay.runTo(boughtDir(), row.frame);
    ASSERT_FALSE(d.is_discarded());
    ASSERT_TRUE(fieldAt<bool>(d, kWinView, "active", false)) << "the level is won";
    std::vector<const json*> rockets;
    for (const json* r : named(d, "Rocket"))
      if (r->value("name", "") == "Rocket") rockets.push_back(r);
    EXPECT_EQ(rockets.size(), row.rockets);
  }
}

}  // namespace
