#pragma once
// The game's tuning values. Every launch starts from the built-in values below; the remote
// configuration handlers overwrite fields in memory for the current run only (arrays element
// by element, never resized). Readers reach the one asset through services::gameTuning() and
// read a field when they need it.
#include <array>
#include <string>

namespace orchava {

struct DataHolder {
  // Shop unlock prices (coins or gems).
  int AnimalShopUnlockCoins = 3000;
  int AnimalShopUnlockGems = 30;
  int FruitShopUnlockCoins = 6000;
  int FruitShopUnlockGems = 45;
  int GrainShopUnlockCoins = 12000;
  int GrainShopUnlockGems = 75;
  int FlowerShopUnlockCoins = 9000;
  int FlowerShopUnlockGems = 60;

  int FreeBoosterLimit = 2;
  std::string OffersResetForNoOfDays = "1";
  // A whole number kept as text; its readers parse it.
  std::string FreeGemsEveryLevelComplete = "1";
  int ContinueGameRequiredGems = 5;
  int FirstTimeFreeCoins = 500;
  int FirstTimeFreeGems = 20;

  // Grow times in seconds: Veg crops, flowers, grain crops, fruit trees, fed animals.
  int TomatoPreparingTime = 10;
  int CarrotPreparingTime = 20;
  int BrinjalPreparingTime = 30;
  int CornPreparingTime = 20;
  int PotatoPreparingTime = 15;
  int CucumberPreparingTime = 25;
  int RFlowerPreparingTime = 15;
  int YFlowerPreparingTime = 20;
  int PFlowerPreparingTime = 25;
  int WFlowerPreparingTime = 30;
  int WSeedsPreparingTime = 12;
  int SSeedsPreparingTime = 18;
  int CSeedsPreparingTime = 24;
  int CoSeedsPreparingTime = 20;
  int ApplePreparingTime = 20;
  int MangoPreparingTime = 25;
  int GrapePreparingTime = 30;
  int BananaPreparingTime = 35;
  int BerrysPreparingTime = 40;
  int CowFoodPreparingTime = 15;
  int HenFoodPreparingTime = 20;
  int SheepFoodPreparingTime = 25;

  // Free-gems videos and the daily gift.
  std::string GameOverDiamondVideoAdStatus = "ON";
  int GameOverMaxDiamondAvailable = 10;
  int DailyFreeDiamondsLimit = 3;
  int WatchVideoDiamondCount = 2;
  int DailyRewardsDiamondCount = 2;
  int DailyRewardsCoinsCount = 200;

  // Continuing a failed level: "AutoMode", "VideoAd" or "Diamond".
  std::string ContinueGameMode = "AutoMode";
  std::string ContinueGameStatus = "ON";
  int ContinueGameAutoModeAttempt = 2;

  int CustomerPatienceTimeInSeconds = 40;

  // Advertising switches (the advertising part reads their preference copies).
  int LaunchAdTimeout = 15;
  int LaunchAdStatusInRemoteConfig = 1;
  int AppOpenAd = 1;
  int interstitial_home_button_click = 0;
  int rewarded_video_upgrade_page = 0;

  bool isSwipeFunctionalityEnabled = true;
  int ShowBoostersHelpAtLevelNo = 6;
  int OutOfTimeOrCustomersPanelExtraTimeInSeconds = 30;
  int OutOfTimeOrCustomersPanelExtraCustomers = 3;
  bool GameOverDoubleDiamondsEnabled = false;

  // Veg level challenges: coins, gems, boosters.
  bool ContinueGameChallengeStatus = true;
  std::array<int, 3> Level11to16Reward = {500, 5, 1};
  std::array<int, 3> Level17to22Reward = {750, 8, 1};
  std::array<int, 3> Level23to28Reward = {1000, 10, 2};
  std::array<int, 3> Level29to34Reward = {1250, 12, 2};
  std::array<int, 3> Level35to40Reward = {1500, 15, 3};

  std::string android_latest_version_code;
  std::string iOS_latest_version_code;
  bool in_app_review_status = true;
  int unlock_new_shop_reward_coins = 500;
  int unlock_new_shop_reward_gems = 10;
  int achievement_reward_gems_count = 5;
  bool EmojiStatus = true;
  int SkipKitchenUpgradePanel = 0;
  int ShowDailyRewardsPanel = 1;

  // Spin-wheel segments 0 to 7: coins, gems, extra-crop boosters, gems, VIP boosters, coins,
  // gems, freeze boosters.
  std::array<int, 8> SpinnerReward = {100, 2, 1, 3, 1, 200, 5, 1};

  // No remote key sets it: always this value.
  int ShowDirectGameplayFromUiSceneUptoLevelNo = 2;

  // The later shops in the order they are offered free after level 40.
  std::array<std::string, 4> ShopUnlockOrder = {"AnimalShop", "FruitShop", "FlowerShop", "GrainShop"};
};

}  // namespace orchava
