// A full disk after a good start: each reward's collection cannot be stored, so nothing of it is
// kept (not in the preference store, not in what the game shows) and the player reads that it
// could not be saved, never that it was added. Once the disk has room the same reward pays once.
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>

#include "engine/app/Layers.h"
#include "engine/storage/FileFaults.h"
#include "engine/storage/Prefs.h"
#include "engine/storage/Sqlite.h"
#include "game/ShopNumbers.h"
#include "game/ads/RewardVideoAds.h"
#include "game/persistence/Wallet.h"
#include "game/shell/GameEvents.h"
#include "support/Rewards.h"
#include "support/TestApp.h"

namespace {

using namespace orchava;

// Every preference the file holds, as text.
std::map<std::string, std::string> stored(const std::string& dir) {
  std::map<std::string, std::string> out;
  ov::sql::Database db(dir + "/prefs.sqlite", false, true);
  auto st = db.prepare("SELECT key, value FROM prefs");
  while (st.step()) out[st.getText(0)] = st.getText(1);
  return out;
}

TEST(GrantDiskFull, AFailedCommitKeepsNothingAndSaysSoThenTheRewardPaysOnce) {
  for (const char* reward : {"daily", "gift", "challenge", "spin", "achievement", "video", "coinsVideo", "boosterVideo", "pack", "social", "upgradeVideo"}) {
    SCOPED_TRACE(reward);
    ovtest::TestApp app;
    ov::installLayers(app.engine());
    app.prefs().setInt("OrchavaConsentDialog", 1);
    app.load(kHomeScene);
    app.frames(2);
    ASSERT_TRUE(ovtest::readyReward(reward, app));
    app.frames(1);
    const std::map<std::string, std::string> before = stored(app.dataDir());
    const int coins = Wallet::total(Currency::Coins), gems = Wallet::total(Currency::Gems);
    GameEvents::instance->toastString.clear();
    if (RewardVideoAds* v = RewardVideoAds::instance) v->enableToast = false;
    {
      ov::faults::Scope full(ov::faults::Kind::DiskFull, app.dataDir());
      ovtest::collectReward(reward, app);
    }
    EXPECT_EQ(stored(app.dataDir()), before) << "nothing of the reward nor of its record is stored";
    EXPECT_EQ(Wallet::total(Currency::Coins), coins);
    EXPECT_EQ(Wallet::total(Currency::Gems), gems);
    EXPECT_EQ(GameEvents::instance->toastString,
              std::string(reward) == "pack" ? Wallet::kPurchaseNotSaved : Wallet::kRewardNotSaved);
    EXPECT_FALSE(RewardVideoAds::instance && RewardVideoAds::instance->enableToast) << "no \"Added Successfully\" follows";

    // The disk has room again: the same reward is there to collect, and pays.
    ASSERT_TRUE(ovtest::readyReward(reward, app));
    ovtest::collectReward(reward, app);
    const std::map<std::string, std::string> after = stored(app.dataDir());
    bool paid = false;
    for (const char* key : {"TotalCoins", "TotalGems", "FrozenBoosterCount", "ExtraCropBoosterCount", "VipBoosterCount"})
      paid = paid || after.at(key) != before.at(key);
    EXPECT_TRUE(paid);
  }
}

// A preference file that could not be opened at the start leaves the store in memory only: a
// reward collected then would be gone at the restart, so it is not paid and the player reads
// that it could not be saved. Once the file opens again the same reward pays, into the file.
TEST(GrantDiskFull, WithThePreferencesOnlyInMemoryARewardIsNotPaidUntilTheFileOpensAgain) {
  const std::string dir = ovtest::makeTempDir();
  {
    ovtest::TestApp first(nullptr, dir);
    first.prefs().setInt("OrchavaConsentDialog", 1);
    first.load(kHomeScene);
    first.frames(2);
  }
  const std::map<std::string, std::string> before = stored(dir);
  std::optional<ov::faults::Scope> unreadable(std::in_place, ov::faults::Kind::Unreadable, dir + "/prefs.sqlite");
  ovtest::TestApp app(nullptr, dir);
  ov::installLayers(app.engine());
  ASSERT_TRUE(app.prefs().inMemory());
  app.load(kHomeScene);
  app.frames(2);
  ASSERT_TRUE(ovtest::readyReward("video", app));
  const int gems = Wallet::total(Currency::Gems);
  GameEvents::instance->toastString.clear();
  ovtest::collectReward("video", app);
  EXPECT_EQ(Wallet::total(Currency::Gems), gems) << "nothing shown as paid";
  EXPECT_EQ(GameEvents::instance->toastString, Wallet::kRewardNotSaved);

  unreadable.reset();
  ASSERT_TRUE(ovtest::readyReward("video", app));
  ovtest::collectReward("video", app);
  EXPECT_FALSE(app.prefs().inMemory()) << "the file is opened again";
  EXPECT_GT(Wallet::total(Currency::Gems), gems);
  EXPECT_NE(stored(dir).at("TotalGems"), before.at("TotalGems")) << "the reward is in the file";
}

}  // namespace
