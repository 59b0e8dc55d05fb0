/*
 * Prepares and collects one reward, picked by a mode string that both functions branch on.
 * readyReward writes the stored state the reward needs and answers whether its objects are there;
 * collectReward then calls the reward's own code or taps its buttons. The order matters, because
 * collectReward uses those objects without checking them again. A mode that neither knows makes
 * readyReward answer false and collectReward do nothing. Both act on the running app's home scene
 * and on shared state such as the preferences, so the scene must be loaded first.
 */
#include "support/Rewards.h"

#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/storage/Prefs.h"
#include "game/ShopNumbers.h"
#include "game/ads/RewardVideoAds.h"
#include "game/home/AchievementsPanel.h"
#include "game/home/FacebookFreeGems.h"
#include "game/home/HomePrompts.h"
#include "game/meta/DailyGift.h"
#include "game/meta/DailyRewards.h"
#include "game/meta/LevelChallenges.h"
#include "game/meta/PickerSpinner.h"
#include "game/shell/GameController.h"
#include "game/shell/InApp_NoAds.h"
#include "game/shell/Offers.h"
#include "game/shell/RemoteHandlers.h"
#include "game/ads/UpgradePageVideo.h"
#include "support/RewardedVideos.h"

namespace ovtest {

using namespace orchava;
using ov::Prefs;


namespace {

template <class T>
T* on(ovtest::TestApp& app, const char* name) {
  // Null covers both a missing object and an object without that component, so one check in
  // readyReward settles both.
  ov::GameObject* g = app.find(name);
  return g ? g->getComponent<T>() : nullptr;
}

DailyGift* gift() {
  // The gift box is reached through the daily rewards panel rather than by name, so it is null as
  // long as either the instance or its panel is missing.
  DailyRewards* d = DailyRewards::instance;
  return d && d->dailyRewardPanel ? d->dailyRewardPanel->getComponentInChildren<DailyGift>(true) : nullptr;
}

}  // namespace

bool readyReward(const std::string& mode, ovtest::TestApp& app) {
  if (mode == "daily") {
    // Taken from the app's clock, not the machine's, so the stored day is exactly one before the
    // day the game sees. It is written in the game's own date format so that it can be read back.
    const ov::DateTime yesterday = app.clock().localNow().addDays(-1);
    Prefs::setString("OVOldServerDateTime", yesterday.format(DailyRewards::kDateFormat));
    Prefs::setInt("DailyRewardsInARow", 7);
    return on<DailyRewards>(app, "DailyRewards") != nullptr;
  }
  if (mode == "gift") {
    Prefs::deleteKey(DailyGift::kOpenedDate);
    return gift() != nullptr;
  }
  if (mode == "challenge") {
    // The first block's counter and the pending flag are written together, so the reward waits to
    // be collected without a level being played.
    Prefs::setInt(LevelChallenges::blocks()[0].key, 6);
    Prefs::setInt(LevelChallenges::kPendingRewardKey, 1);
    return on<LevelChallenges>(app, "LevelChallenges") != nullptr;
  }
  if (mode == "spin") {
    // Past the first spin's help, which makes the first spin free at once.
    Prefs::setInt("SpinnerHelp", 1);
    // Both are needed: collecting opens the panel through Offers and then spins the PickerSpinner.
    return on<PickerSpinner>(app, "PickerSpinner") && Offers::instance;
  }
  if (mode == "achievement") {
    // Reports the code thirty times through the game's normal path, so the progress is counted by
    // the game rather than written directly. The GameController must already exist.
    for (int i = 0; i < 30; ++i) GameController::instance->checkAchievement("Tomato");
    return true;
  }
  if (mode == "video" || mode == "coinsVideo" || mode == "boosterVideo") return RewardVideoAds::instance != nullptr;
  if (mode == "pack") {
    Wallet::setTotal(Currency::Gems, 1000);
    return InApp_NoAds::instance != nullptr;
  }
  if (mode == "social") return app.find("FreeGemsButton") != nullptr;
  if (mode == "upgradeVideo") {
    Prefs::setInt(RemoteHandlers::kUpgradePageVideoPref, 1);
    return Rewarded_video_upgrade_page::instance != nullptr;
  }
  return false;
}

void collectReward(const std::string& mode, ovtest::TestApp& app) {
  if (mode == "daily") {
    on<DailyRewards>(app, "DailyRewards")->ResetDailyRewardsPanelActiveStatus(false);
  } else if (mode == "gift") {
    DailyGift* box = gift();
    // Set before AddGift, so the kind of gift is fixed and does not depend on what the box held.
    box->GiftID = "Gems";
    box->AddGift();
  } else if (mode == "challenge") {
    on<LevelChallenges>(app, "LevelChallenges")->CollectLevelChallengeReward();
  } else if (mode == "spin") {
    // Seeded before the panel opens, so that random draws made from there through the spin repeat
    // from run to run.
    ov::Random::seed(7);
    Offers::instance->ShowSpinnerPanel();
    app.frames(2);
    PickerSpinner* spinner = on<PickerSpinner>(app, "PickerSpinner");
    spinner->SpinWheel(false);
    // Waits for the wheel to stop, for at most 1200 frames, as the spin goes on over many frames
    // after SpinWheel returns.
    app.runUntil([spinner] { return !spinner->isSpinning; }, 60 * 20);
  } else if (mode == "achievement") {
    app.component<HomePrompts>("UiGamaManager")->ShowAchievementPanel();
    // A frame passes between opening the panel and looking up the button inside it.
    app.frames(1);
    app.find("AchievementTomato")->getComponent<AchievementButton>()->CollectReward(false);
  } else if (mode == "video") {
    RewardVideoAds::instance->RewardSuccessGems();
  } else if (mode == "coinsVideo") {
    RewardVideoAds::instance->RewardSuccessCoins();
  } else if (mode == "boosterVideo") {
    RewardVideoAds::instance->FreezeBoosterReward();
  } else if (mode == "pack") {
    InApp_NoAds::instance->BuyInAPP(InApp_NoAds::SMALLBOOSTERPACK);
  } else if (mode == "social") {
    // Taps the opening button only when the panel is not already showing, so the follow button is
    // tapped on an open panel either way.
    if (!ov::shown(app.find("FacebookFreeGemsPanel"))) {
      app.tap("FreeGemsButton");
      app.frames(1);
    }
    app.tap("FollowUsButton");
    app.frames(1);
  } else if (mode == "upgradeVideo") {
    // Has to stay alive until watchVideo returns: its destructor puts the earlier network state
    // back. Passing true lets the video run to its end, so the reward is earned.
    ovtest::NextVideo next(true);
    Rewarded_video_upgrade_page::instance->ShowRewardedVideo();
    ovtest::watchVideo(app);
  }
}


}  // namespace ovtest
