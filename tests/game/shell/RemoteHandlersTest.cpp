// The remote-value handlers: a full configuration fills every tuning field, the shipped values
// run every handler cleanly, and a bad value stops only its own handler.
#include "ShellServicesSupport.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Text.h"
#include "game/ShopNumbers.h"
#include "game/shell/DataFetch.h"
#include "game/shell/GetRemoteConfigValue.h"
#include "game/shell/RemoteHandlers.h"

namespace {

using namespace shelltest;
using orchava::DataHolder;
using orchava::LevelArray;

// 41 numbers from base on: base, base+1, ...
std::string levels(int base) {
  // The array is built through the JSON library, so dump() gives compact text with no hand-placed
  // commas: levels(1000) yields [1000,1001,...,1040], one number for each of the 41 slots that
  // from() fills on the expected side.
  nlohmann::json a = nlohmann::json::array();
  for (int i = 0; i < 41; ++i) a.push_back(base + i);
  return a.dump();
}

// The shops sit 100 apart while an array spans only 41 numbers, so no two ranges overlap. With
// base 1000, Vegetable runs 1000 to 1040 and Fruit 1100 to 1140; a handler that gave one shop's
// array to another would therefore fail the comparison instead of passing by chance.
std::string levelObject(int base) {
  return R"({"Vegetable":)" + levels(base) + R"(,"Fruit":)" + levels(base + 100) + R"(,"Grain":)" + levels(base + 200) +
         R"(,"Flower":)" + levels(base + 300) + R"(,"Animal":)" + levels(base + 400) + "}";
}

// Every key, each value unlike the built-in one; members stand as numbers and as strings.
RemoteValues fullConfig() {
  // A new handler key needs an entry here, because the first test compares this map with
  // RemoteHandlers::keys(). The entries also vary the accepted spellings on purpose: blanks around
  // a number (" 9 "), a leading plus ("+8"), numbers inside quotes ("46"), a shop that no check
  // looks for ("Other") and a fourth element in a three-element reward (99). Keep these forms when
  // changing numbers, or that coverage is lost.
  return {
      {"LaunchAdStatus", "2"},
      {"LaunchAdTimeoutInSeconds", " 9 "},
      {"game_latest_version_code", R"({"android_latest_version_code":"77","iOS_latest_version_code":78})"},
      {"in_app_review_status", R"({"in_app_review_status":"OFF"})"},
      {"offers_remote_config",
       R"({"FreeVideoStatus":1,"DoubleCoinsStatus":"1","DailyReward":1,"Notifications":1,"AdvancedNotifications":1,"Achievements":1})"},
      {"first_time_free_gems_and_coins", R"({"gems":"21","coins":501})"},
      {"Shops", R"({"Animal":[3001,31],"Fruit":[6001,"46"],"Grain":[12001,76],"Flower":[9001,61],"Other":[1,1]})"},
      {"LevelTarget", levelObject(1000)},
      {"LevelTime", levelObject(5000)},
      {"BonusGems", R"({"VegShop":3})"},
      {"UserEngagement", R"({"BoosterVideoLimit":4})"},
      {"booster", R"({"Booster1":11,"Booster2":12,"Booster3":13,"Booster7":[71,72],"Booster8":[81,82],"Booster9":[91,92]})"},
      {"OffersResetForNoOfDays", R"({"OffersResetForNoOfDays":"7"})"},
      {"vegitableshop_farm_preparing_time",
       R"({"TomatoPreparingTime":101,"CarrotPreparingTime":102,"BrinjalPreparingTime":103,"CornPreparingTime":104,"PotatoPreparingTime":105,"CucumberPreparingTime":106})"},
      {"flowershop_farm_preparing_time",
       R"({"RFlowerPreparingTime":111,"YFlowerPreparingTime":112,"PFlowerPreparingTime":113,"WFlowerPreparingTime":114})"},
      {"fruitshop_farm_preparing_time",
       R"({"ApplePreparingTime":121,"MangoPreparingTime":122,"GrapePreparingTime":123,"BananaPreparingTime":124,"BerrysPreparingTime":125})"},
      {"grainshop_farm_preparing_time",
       R"({"WSeedsPreparingTime":131,"SSeedsPreparingTime":132,"CSeedsPreparingTime":133,"CoSeedsPreparingTime":134})"},
      {"animalshop_farm_preparing_time",
       R"({"CowFoodPreparingTime":141,"HenFoodPreparingTime":142,"SheepFoodPreparingTime":143})"},
      {"free_gems_every_level", R"({"FreeGemsOnLevelComplete":"4"})"},
      {"continue_game_require_gems", R"({"gamecontinue":6})"},
      {"DailyRewardsCoinsCount", R"({"DailyRewardsCoinsCount":222})"},
      {"DailyRewardsDiamondCount", R"({"DailyRewardsDiamondCount":"23"})"},
      {"GameOverDiamondVideoAdStatus", R"({"GameOverDiamondVideoAdStatus":"OFF"})"},
      {"WatchVideoDiamondCount", R"({"WatchVideoDiamondCount":24})"},
      {"GameOverMaxDiamondAvailable", R"({"GameOverMaxDiamondAvailable":25})"},
      {"DailyFreeDiamondsLimit", R"({"DailyFreeDiamondsLimit":26})"},
      {"ContinueGameMode", R"({"AutoMode":"OFF","VideoAd":"OFF","Diamond":"ON","NoOfAutoModeAttempts":"3"})"},
      {"GameOverDoubleDiamonds", "ON"},
      {"ShowBoostersHelpAtLevelNo", "+8"},
      {"SwipeFunctionality", R"({"SwipeFunctionalityStatus":"OFF"})"},
      {"OutOfTimeOrCustomersPanelValues", R"({"ExtraTimeInSeconds":31,"ExtraCustomers":4})"},
      {"CustomerPatienceTimeInSeconds", "41"},
      {"ContinueGameChallengeStatus", R"({"ContinueGameChallengeStatus":"OFF"})"},
      {"ContinueGameChallengeRewards",
       R"({"Level11to16Reward":[1,2,3],"Level17to22Reward":[4,5,6],"Level23to28Reward":[7,8,9],"Level29to34Reward":[10,11,12],"Level35to40Reward":[13,14,15,99]})"},
      {"unlock_new_shop_reward", R"({"Coins":501,"Gems":11})"},
      {"achievement_reward_gems", R"({"Gems":6})"},
      {"Emojis", R"({"anything":true})"},
      {"AppOpenAdStatus", "0"},
      {"interstitial_home_button_click", "1"},
      {"rewarded_video_upgrade_page", "0"},
      {"UIControls", R"({"SkipKitchenUpgradePanel":1,"ShowDailyRewardsPanel":0})"},
      {"spinner_rewards",
       R"({"0_Coin":10,"1_Diamond":11,"2_ExtraCrop":12,"3_Diamond":13,"4_Vip":14,"5_Coin":15,"6_Diamond":16,"7_FreezeTimer":17})"},
      {"ShopUnlockOrder", R"({"1":"GrainShop","2":"FlowerShop","3":"FruitShop","4":"AnimalShop"})"},
  };
}

// The expected counterpart of levels(): from(1100) holds 1100 to 1140. Both loops use the same 41,
// so a change in the number of levels has to be made in both places.
LevelArray from(int base) {
  LevelArray a{};
  for (int i = 0; i < 41; ++i) a[std::size_t(i)] = base + i;
  return a;
}

// The shared base for the plain tests and, through BadValueTest, for the parameterised ones. Both
// feed configurations in through apply(), so the order of activation and event is fixed in one
// place.
class RemoteHandlersTest : public ServicesTest {
 protected:
  void SetUp() override { startWithoutFetch(); }

  // Activates the values and raises the success event once; answers the warnings it wrote.
  int apply(const RemoteValues& values) {
    // The values must be active before the event is raised, since the handlers run on the event
    // and would otherwise work from the earlier configuration.
    activate(values);
    // The counter is a running total shared by the whole process, so only a difference is
    // meaningful. It is read after activate(), which keeps warnings written during activation out
    // of the result.
    int before = ov::Debug::warningCount;
    success().raise();
    return ov::Debug::warningCount - before;
  }
};

TEST_F(RemoteHandlersTest, AFullConfigurationFillsEveryAsset) {
  // Equal sizes, together with each handler key being found in the loop below, mean that the map
  // has no key without a handler, provided keys() lists none twice. ASSERT ends the test here
  // because the field checks further down would be misleading with an incomplete map.
  ASSERT_EQ(orchava::RemoteHandlers::keys().size(), fullConfig().size());
  for (const char* key : orchava::RemoteHandlers::keys()) EXPECT_TRUE(fullConfig().count(key)) << key;
  // Zero warnings shows that the unusual spellings and the surplus entries are accepted silently.
  // On failure the last warning is printed, which points at the handler that complained.
  EXPECT_EQ(apply(fullConfig()), 0) << ov::Debug::lastWarning;

  const DataHolder& d = tuning();
  EXPECT_EQ(d.LaunchAdStatusInRemoteConfig, 2);
  // Came in as " 9 ", so surrounding blanks are tolerated in a plain number.
  EXPECT_EQ(d.LaunchAdTimeout, 9);
  // Version codes are kept as text. The Android one arrives quoted and the iOS one as the bare
  // number 78, and both must end up as strings.
  EXPECT_EQ(d.android_latest_version_code, "77");
  EXPECT_EQ(d.iOS_latest_version_code, "78");
  EXPECT_FALSE(d.in_app_review_status);
  // The offer switches live on a separate object and not in the tuning data. This one arrives as
  // the string "1" and the next as the number 1, and both must read as 1.
  EXPECT_EQ(offers()->doubleCoinsStatus, 1);
  EXPECT_EQ(offers()->dailyReward, 1);
  EXPECT_EQ(d.FirstTimeFreeCoins, 501);
  EXPECT_EQ(d.FirstTimeFreeGems, 21);
  // The fruit gem price is the quoted "46" in the configuration and must still compare equal to
  // the number 46.
  EXPECT_EQ(std::tuple(d.AnimalShopUnlockCoins, d.AnimalShopUnlockGems, d.FruitShopUnlockCoins, d.FruitShopUnlockGems),
            std::tuple(3001, 31, 6001, 46));
  EXPECT_EQ(std::tuple(d.GrainShopUnlockCoins, d.GrainShopUnlockGems, d.FlowerShopUnlockCoins, d.FlowerShopUnlockGems),
            std::tuple(12001, 76, 9001, 61));
  auto* gc = controller();
  // The expected bases follow the 100-step offsets of levelObject(): targets start from 1000 and
  // times from 5000, so a mix-up between shops or between the two keys shows up as a wrong range.
  EXPECT_EQ(gc->levelTuning(orchava::kVegShop).target, from(1000));
  EXPECT_EQ(gc->levelTuning(orchava::kFruitShop).target, from(1100));
  EXPECT_EQ(gc->levelTuning(orchava::kGrainShop).target, from(1200));
  EXPECT_EQ(gc->levelTuning(orchava::kFlowerShop).target, from(1300));
  EXPECT_EQ(gc->levelTuning(orchava::kAnimalShop).target, from(1400));
  EXPECT_EQ(gc->levelTuning(orchava::kVegShop).time, from(5000));
  EXPECT_EQ(gc->levelTuning(orchava::kFruitShop).time, from(5100));
  EXPECT_EQ(gc->levelTuning(orchava::kGrainShop).time, from(5200));
  EXPECT_EQ(gc->levelTuning(orchava::kFlowerShop).time, from(5300));
  EXPECT_EQ(gc->levelTuning(orchava::kAnimalShop).time, from(5400));
  EXPECT_EQ(gc->vegShopData->bonusGems, 3);
  EXPECT_EQ(d.FreeBoosterLimit, 4);
  const auto& packs = *gc->inappData;
  EXPECT_EQ(std::tuple(packs.Booster1, packs.Booster2, packs.Booster3), std::tuple(11, 12, 13));
  EXPECT_EQ(packs.Booster7, (std::array<int, 2>{71, 72}));
  EXPECT_EQ(packs.Booster8, (std::array<int, 2>{81, 82}));
  EXPECT_EQ(packs.Booster9, (std::array<int, 2>{91, 92}));
  EXPECT_EQ(d.OffersResetForNoOfDays, "7");
  // The extra parentheses are required: the preprocessor does not treat braces as grouping, so the
  // commas inside the array would otherwise split the macro's arguments.
  EXPECT_EQ((std::array{d.TomatoPreparingTime, d.CarrotPreparingTime, d.BrinjalPreparingTime, d.CornPreparingTime,
                        d.PotatoPreparingTime, d.CucumberPreparingTime}),
            (std::array{101, 102, 103, 104, 105, 106}));
  EXPECT_EQ((std::array{d.RFlowerPreparingTime, d.YFlowerPreparingTime, d.PFlowerPreparingTime, d.WFlowerPreparingTime}),
            (std::array{111, 112, 113, 114}));
  EXPECT_EQ((std::array{d.ApplePreparingTime, d.MangoPreparingTime, d.GrapePreparingTime, d.BananaPreparingTime,
                        d.BerrysPreparingTime}),
            (std::array{121, 122, 123, 124, 125}));
  EXPECT_EQ((std::array{d.WSeedsPreparingTime, d.SSeedsPreparingTime, d.CSeedsPreparingTime, d.CoSeedsPreparingTime}),
            (std::array{131, 132, 133, 134}));
  EXPECT_EQ((std::array{d.CowFoodPreparingTime, d.HenFoodPreparingTime, d.SheepFoodPreparingTime}),
            (std::array{141, 142, 143}));
  EXPECT_EQ(d.FreeGemsEveryLevelComplete, "4");
  EXPECT_EQ(d.ContinueGameRequiredGems, 6);
  EXPECT_EQ(d.DailyRewardsCoinsCount, 222);
  EXPECT_EQ(d.DailyRewardsDiamondCount, 23);
  EXPECT_EQ(d.GameOverDiamondVideoAdStatus, "OFF");
  EXPECT_EQ(d.WatchVideoDiamondCount, 24);
  EXPECT_EQ(d.GameOverMaxDiamondAvailable, 25);
  EXPECT_EQ(d.DailyFreeDiamondsLimit, 26);
  // The mode is stored as the name of the member that is "ON". AutoMode and VideoAd are "OFF" and
  // Diamond is "ON", which gives mode "Diamond" and status "ON".
  EXPECT_EQ(d.ContinueGameMode, "Diamond");
  EXPECT_EQ(d.ContinueGameStatus, "ON");
  EXPECT_EQ(d.ContinueGameAutoModeAttempt, 3);
  EXPECT_TRUE(d.GameOverDoubleDiamondsEnabled);
  // Sent as "+8": one leading plus is accepted. The PlusThenMinus case below covers the form that
  // is refused.
  EXPECT_EQ(d.ShowBoostersHelpAtLevelNo, 8);
  EXPECT_FALSE(d.isSwipeFunctionalityEnabled);
  EXPECT_EQ(d.OutOfTimeOrCustomersPanelExtraTimeInSeconds, 31);
  EXPECT_EQ(d.OutOfTimeOrCustomersPanelExtraCustomers, 4);
  EXPECT_EQ(d.CustomerPatienceTimeInSeconds, 41);
  EXPECT_FALSE(d.ContinueGameChallengeStatus);
  EXPECT_EQ(d.Level11to16Reward, (std::array{1, 2, 3}));
  EXPECT_EQ(d.Level17to22Reward, (std::array{4, 5, 6}));
  EXPECT_EQ(d.Level23to28Reward, (std::array{7, 8, 9}));
  EXPECT_EQ(d.Level29to34Reward, (std::array{10, 11, 12}));
  EXPECT_EQ(d.Level35to40Reward, (std::array{13, 14, 15})) << "only the listed positions are read";
  EXPECT_EQ(d.unlock_new_shop_reward_coins, 501);
  EXPECT_EQ(d.unlock_new_shop_reward_gems, 11);
  EXPECT_EQ(d.achievement_reward_gems_count, 6);
  // The content of the Emojis value does not matter here: {"anything":true} parses as JSON and the
  // status becomes false. Text that does not parse leaves it true, as the EmojisNotJson case
  // shows.
  EXPECT_FALSE(d.EmojiStatus);
  EXPECT_EQ(std::tuple(d.AppOpenAd, d.interstitial_home_button_click, d.rewarded_video_upgrade_page), std::tuple(0, 1, 0));
  EXPECT_EQ(d.SkipKitchenUpgradePanel, 1);
  EXPECT_EQ(d.ShowDailyRewardsPanel, 0);
  EXPECT_EQ(d.SpinnerReward, (std::array{10, 11, 12, 13, 14, 15, 16, 17}));
  EXPECT_EQ(d.ShopUnlockOrder, (std::array<std::string, 4>{"GrainShop", "FlowerShop", "FruitShop", "AnimalShop"}));
  EXPECT_EQ(d.ShowDirectGameplayFromUiSceneUptoLevelNo, DataHolder{}.ShowDirectGameplayFromUiSceneUptoLevelNo)
      << "no remote key sets it";

  // The advertising part's mirrors.
  auto& p = app().prefs();
  // The preference names are not always the remote keys: LaunchAdTimeoutInSeconds is mirrored as
  // LaunchAdTimeoutInRemoteConfig, for example. Code that reads the mirrors depends on these exact
  // names.
  EXPECT_EQ(p.getInt("LaunchAdStatusInRemoteConfig"), 2);
  EXPECT_EQ(p.getInt("LaunchAdTimeoutInRemoteConfig"), 9);
  // The expected value is 0, so the fallback is set to -1; a preference that had not been written
  // would then read -1 and fail the check. The same applies to the upgrade page status below.
  EXPECT_EQ(p.getInt("AppResumeAppOpenAdStatusInRemoteConfig", -1), 0);
  EXPECT_EQ(p.getInt("interstitial_home_button_click"), 1);
  EXPECT_EQ(p.getInt("rewarded_video_upgrade_page_status_in_remote_config", -1), 0);
}

TEST_F(RemoteHandlersTest, TheShippedValuesRunEveryHandlerAndMatchTheShippedLevels) {
  EXPECT_EQ(apply(shippedValues()), 0) << ov::Debug::lastWarning;
  // The later shops play these arrays; their level rows show the same figures.
  auto* gc = controller();
  namespace b = orchava::builtin;
  // The level arrays exist twice, once as shipped remote values and once as built-in constants.
  // These comparisons tie the copies together, so changing a figure in one place requires the same
  // change in the other.
  EXPECT_EQ(gc->levelTuning(orchava::kAnimalShop).target, b::kAnimalLevelTarget);
  EXPECT_EQ(gc->levelTuning(orchava::kAnimalShop).time, b::kAnimalLevelTime);
  EXPECT_EQ(gc->levelTuning(orchava::kFruitShop).target, b::kFruitLevelTarget);
  EXPECT_EQ(gc->levelTuning(orchava::kFruitShop).time, b::kFruitLevelTime);
  EXPECT_EQ(gc->levelTuning(orchava::kFlowerShop).target, b::kFlowerLevelTarget);
  EXPECT_EQ(gc->levelTuning(orchava::kFlowerShop).time, b::kFlowerLevelTime);
  EXPECT_EQ(gc->levelTuning(orchava::kGrainShop).target, b::kGrainLevelTarget);
  EXPECT_EQ(gc->levelTuning(orchava::kGrainShop).time, b::kGrainLevelTime);
  EXPECT_EQ(gc->levelTuning(orchava::kVegShop).target, b::kVegLevelTarget);
  EXPECT_EQ(gc->levelTuning(orchava::kVegShop).time, b::kVegLevelTime);
}

// One key changed from the full configuration; what it does to the assets.
struct BadValue {
  // Becomes the last part of the generated test name, so it has to be unique among the rows and
  // made of letters, digits or underscores.
  const char* name;
  const char* key;
  const char* value;  // nullptr: the key is absent
  // Receives the tuning data and the controller because the level arrays are reached through the
  // controller, while most other fields sit in the tuning data.
  std::function<void(const DataHolder&, orchava::GameController&)> check;
};

// GoogleTest finds this function by argument-dependent lookup and uses it to print the parameter;
// without it a failure would show the struct as raw bytes.
void PrintTo(const BadValue& b, std::ostream* os) { *os << b.name; }

class BadValueTest : public RemoteHandlersTest, public ::testing::WithParamInterface<BadValue> {};

// Each row starts from a full, valid configuration, so whatever differs afterwards comes from the
// one changed key. The number of warnings is not checked here; the missing and malformed counts
// have a test of their own below.
TEST_P(BadValueTest, StopsOnlyItsOwnHandler) {
  RemoteValues values = fullConfig();
  if (GetParam().value) values[GetParam().key] = GetParam().value;
  else values.erase(GetParam().key);
  apply(values);
  GetParam().check(tuning(), *controller());
  // The handlers after it ran: the last handler and one from the middle.
  EXPECT_EQ(tuning().ShopUnlockOrder[0], "GrainShop");
  // A row that spoils this very key cannot expect 41; its own check states what the field should
  // hold instead.
  if (std::string(GetParam().key) != "CustomerPatienceTimeInSeconds") {
    EXPECT_EQ(tuning().CustomerPatienceTimeInSeconds, 41);
  }
}

// A default-constructed holder supplies the expected values for fields that must stay untouched,
// so the rows need not repeat the built-in numbers. The lambdas read it when the tests run, after
// initialisation of this object is complete.
const DataHolder kBuiltIn{};

INSTANTIATE_TEST_SUITE_P(
    Values, BadValueTest,
    ::testing::Values(
        BadValue{"AbsentLaunchAdStatus", "LaunchAdStatus", nullptr,
                 [](const DataHolder& d, orchava::GameController&) {
                   EXPECT_EQ(d.LaunchAdStatusInRemoteConfig, kBuiltIn.LaunchAdStatusInRemoteConfig);
                   // The timeout has its own key, which is still present here as " 9 ", yet the
                   // field keeps its built-in value: a missing status stops the handler before it
                   // gets to the timeout.
                   EXPECT_EQ(d.LaunchAdTimeout, kBuiltIn.LaunchAdTimeout);
                   EXPECT_EQ(ov::Prefs::getInt("LaunchAdStatusInRemoteConfig"), 1) << "the launch advertisement's default";
                   EXPECT_EQ(d.android_latest_version_code, "77") << "the next handler ran";
                 }},
        BadValue{"ShopsWithoutGrain", "Shops", R"({"Animal":[3001,31],"Fruit":[6001,46],"Flower":[9001,61]})",
                 [](const DataHolder& d, orchava::GameController&) {
                   // A shop left out of Shops is skipped without ending the handler. Grain keeps
                   // its built-in prices, while Flower is still read and gets 9001.
                   EXPECT_EQ(d.GrainShopUnlockCoins, kBuiltIn.GrainShopUnlockCoins);
                   EXPECT_EQ(d.GrainShopUnlockGems, kBuiltIn.GrainShopUnlockGems);
                   EXPECT_EQ(d.FlowerShopUnlockCoins, 9001);
                 }},
        BadValue{"ShortPriceArray", "Shops", R"({"Animal":[3001,31],"Fruit":[6001]})",
                 [](const DataHolder& d, orchava::GameController&) {
                   // Animal is complete and is applied even though Fruit, in the same value, is
                   // not usable.
                   EXPECT_EQ(d.AnimalShopUnlockCoins, 3001);
                   // The array holds a coin price, 6001, but no gem price. The coins stay built-in
                   // too, so a short pair is not applied by halves.
                   EXPECT_EQ(d.FruitShopUnlockCoins, kBuiltIn.FruitShopUnlockCoins);
                 }},
        BadValue{"LevelTargetWithoutGrain", "LevelTarget",
                 R"({"Vegetable":[0,7],"Fruit":[0,8],"Flower":[0,9],"Animal":[0,10]})",
                 [](const DataHolder&, orchava::GameController& gc) {
                   // Vegetable is [0,7], so element 1 becomes 7 while element 2 onwards keeps what
                   // was there.
                   EXPECT_EQ(gc.levelTuning(orchava::kVegShop).target[1], 7);
                   EXPECT_EQ(gc.levelTuning(orchava::kVegShop).target[2], orchava::builtin::kVegLevelTarget[2])
                       << "a shorter array replaces only its first elements";
                   EXPECT_EQ(gc.levelTuning(orchava::kFruitShop).target[1], 8);
                   // Flower and Animal are present in the value but keep their built-in arrays,
                   // because the missing Grain ends this handler before they are reached.
                   // Vegetable and Fruit come earlier and have already been written. This differs
                   // from Shops, where a missing shop is simply passed over.
                   EXPECT_EQ(gc.levelTuning(orchava::kFlowerShop).target, orchava::builtin::kFlowerLevelTarget);
                   EXPECT_EQ(gc.levelTuning(orchava::kAnimalShop).target, orchava::builtin::kAnimalLevelTarget);
                   EXPECT_EQ(gc.levelTuning(orchava::kVegShop).time, from(5000)) << "the next handler ran";
                 }},
        BadValue{"LevelTimeLongerThanTheLevels", "LevelTime",
                 R"({"Vegetable":[0,1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20,21,22,23,24,25,26,27,28,29,30,31,32,33,34,35,36,37,38,39,40,41],"Fruit":[0,5]})",
                 [](const DataHolder&, orchava::GameController& gc) {
                   // The Vegetable array has 42 numbers, 0 to 41, for 41 slots. The ones that fit
                   // are stored, so slot 40 holds 40.
                   EXPECT_EQ(gc.levelTuning(orchava::kVegShop).time[40], 40);
                   // The surplus number ends the handler, so Fruit's [0,5] is not applied and its
                   // built-in times remain.
                   EXPECT_EQ(gc.levelTuning(orchava::kFruitShop).time, orchava::builtin::kFruitLevelTime);
                 }},
        BadValue{"AttemptsAsAFraction", "ContinueGameMode",
                 R"({"AutoMode":"OFF","VideoAd":"ON","Diamond":"OFF","NoOfAutoModeAttempts":3.5})",
                 [](const DataHolder& d, orchava::GameController&) {
                   // Mode and status are stored before the attempts are read, so they change
                   // although the attempts value is bad.
                   EXPECT_EQ(d.ContinueGameMode, "VideoAd");
                   EXPECT_EQ(d.ContinueGameStatus, "ON");
                   // 3.5 is neither rounded nor cut to 3; the field keeps its earlier value.
                   EXPECT_EQ(d.ContinueGameAutoModeAttempt, kBuiltIn.ContinueGameAutoModeAttempt);
                 }},
        BadValue{"AllContinueModesOff", "ContinueGameMode",
                 R"({"AutoMode":"OFF","VideoAd":"OFF","Diamond":"OFF","NoOfAutoModeAttempts":" 5"})",
                 [](const DataHolder& d, orchava::GameController&) {
                   EXPECT_EQ(d.ContinueGameMode, kBuiltIn.ContinueGameMode) << "no mode on keeps the mode";
                   // The status is written even when no mode is on, so mode and status can
                   // disagree: the old mode name stays next to "OFF".
                   EXPECT_EQ(d.ContinueGameStatus, "OFF");
                   // Sent as " 5", which shows that blanks are tolerated in a quoted member as
                   // well as in a plain value.
                   EXPECT_EQ(d.ContinueGameAutoModeAttempt, 5);
                 }},
        BadValue{"SwitchInLowerCase", "SwipeFunctionality", R"({"SwipeFunctionalityStatus":"on"})",
                 [](const DataHolder& d, orchava::GameController&) { EXPECT_FALSE(d.isSwipeFunctionalityEnabled); }},
        BadValue{"PlainWordAbsent", "GameOverDoubleDiamonds", nullptr,
                 [](const DataHolder& d, orchava::GameController&) { EXPECT_FALSE(d.GameOverDoubleDiamondsEnabled); }},
        BadValue{"NumberWithText", "CustomerPatienceTimeInSeconds", "40s",
                 [](const DataHolder& d, orchava::GameController&) {
                   // The whole text must be a number. "40s" is refused outright and not read as
                   // 40.
                   EXPECT_EQ(d.CustomerPatienceTimeInSeconds, kBuiltIn.CustomerPatienceTimeInSeconds);
                 }},
        BadValue{"NumberTooLarge", "ShowBoostersHelpAtLevelNo", "99999999999",
                 [](const DataHolder& d, orchava::GameController&) {
                   // 99999999999 is beyond the largest 32-bit int, 2147483647. The value is
                   // refused, not wrapped or clamped.
                   EXPECT_EQ(d.ShowBoostersHelpAtLevelNo, kBuiltIn.ShowBoostersHelpAtLevelNo);
                 }},
        BadValue{"NegativeContinuePrice", "continue_game_require_gems", R"({"gamecontinue":-50})",
                 [](const DataHolder& d, orchava::GameController&) {
                   EXPECT_EQ(d.ContinueGameRequiredGems, kBuiltIn.ContinueGameRequiredGems);
                 }},
        BadValue{"PlusThenMinus", "continue_game_require_gems", R"({"gamecontinue":"+-5"})",
                 [](const DataHolder& d, orchava::GameController&) {
                   // After the accepted plus sign a second sign is not allowed, so "+-5" yields
                   // neither 5 nor -5.
                   EXPECT_EQ(d.ContinueGameRequiredGems, kBuiltIn.ContinueGameRequiredGems);
                 }},
        BadValue{"NegativeShopPrice", "Shops", R"({"Animal":[3001,31],"Fruit":[6001,-46]})",
                 [](const DataHolder& d, orchava::GameController&) {
                   // Animal is read before Fruit, so its valid gem price of 31 stands when Fruit's
                   // -46 is refused.
                   EXPECT_EQ(d.AnimalShopUnlockGems, 31);
                   EXPECT_EQ(d.FruitShopUnlockGems, kBuiltIn.FruitShopUnlockGems);
                 }},
        BadValue{"NegativePlainCount", "DailyFreeDiamondsLimit", " -3",
                 [](const DataHolder& d, orchava::GameController&) {
                   // The blank in " -3" is harmless, as other rows show; it is the negative count
                   // that is refused.
                   EXPECT_EQ(d.DailyFreeDiamondsLimit, kBuiltIn.DailyFreeDiamondsLimit);
                 }},
        BadValue{"NotJson", "UIControls", "{SkipKitchenUpgradePanel:1",
                 [](const DataHolder& d, orchava::GameController&) {
                   // The member name is unquoted and the closing brace is missing, so parsing
                   // fails before a member can be read.
                   EXPECT_EQ(d.SkipKitchenUpgradePanel, kBuiltIn.SkipKitchenUpgradePanel);
                 }},
        BadValue{"EmojisNotJson", "Emojis", "off",
                 [](const DataHolder& d, orchava::GameController&) { EXPECT_TRUE(d.EmojiStatus); }},
        BadValue{"EmojisAbsent", "Emojis", nullptr,
                 [](const DataHolder& d, orchava::GameController&) {
                   EXPECT_FALSE(d.EmojiStatus) << "an absent key's empty text parses";
                 }},
        BadValue{"MissingMember", "spinner_rewards", R"({"0_Coin":10,"1_Diamond":11})",
                 [](const DataHolder& d, orchava::GameController&) {
                   // Rewards are stored one by one as they are read, so those ahead of the missing
                   // member keep their new values: slot 0 holds 10, while slot 2, whose member
                   // "2_ExtraCrop" is absent, stays built-in.
                   EXPECT_EQ(d.SpinnerReward[0], 10);
                   EXPECT_EQ(d.SpinnerReward[2], kBuiltIn.SpinnerReward[2]);
                 }},
        BadValue{"ShortRewardArray", "ContinueGameChallengeRewards", R"({"Level11to16Reward":[1,2]})",
                 [](const DataHolder& d, orchava::GameController&) {
                   // Two numbers for a three-element reward leave the entire reward built-in, the
                   // first two slots included. Too many numbers are treated differently: the full
                   // configuration's fourth element is ignored.
                   EXPECT_EQ(d.Level11to16Reward, kBuiltIn.Level11to16Reward);
                 }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RemoteHandlersTest, AMissingKeyIsReportedOnceForTheRaiseAndAMalformedOneOnItsOwn) {
  RemoteValues values = fullConfig();
  values.erase("LaunchAdStatus");
  values.erase("UIControls");
  values["CustomerPatienceTimeInSeconds"] = "x";
  // Two keys are absent and one is malformed, yet the count is 2: the absent keys share one
  // warning and the "x" gets another.
  EXPECT_EQ(apply(values), 2);
  // The absent keys are found in the last warning, so their summary is written after the malformed
  // value's own warning. The names are joined with a comma and a blank.
  EXPECT_NE(ov::Debug::lastWarning.find("LaunchAdStatus, UIControls"), std::string::npos) << ov::Debug::lastWarning;
}

TEST_F(RemoteHandlersTest, TheOfferSwitchesNeedTheSharedPanels) {
  // Removes the object that carries the offer switches, leaving that handler without a target
  // although its value is valid.
  ov::destroy(offers()->gameObject());
  app().frames(1);
  RemoteValues values = fullConfig();
  EXPECT_EQ(apply(values), 1) << "only the offers handler stops";
  // This value belongs to a different key and still arrives, so the missing object does not hold
  // up the other handlers.
  EXPECT_EQ(tuning().FirstTimeFreeCoins, 501);
}

TEST_F(RemoteHandlersTest, LabelsShowRemoteAndTuningValues) {
  // The starting text matters: "-" or "keep" makes it visible later whether a component wrote to
  // the label or left it alone.
  auto label = [](const std::string& name, const std::string& text) {
    ov::GameObject* go = ov::ui::create(name, nullptr);
    go->addComponent<ov::Text>()->text = text;
    return go;
  };
  ov::GameObject* plain = label("Plain", "-");
  plain->addComponent<orchava::GetRemoteConfigValue>()->parameter = "CustomerPatienceTimeInSeconds";
  ov::GameObject* member = label("Member", "-");
  // With isJson set, parameter names the remote key and jsonKey the member inside its value, here
  // Grain within Shops.
  auto* m = member->addComponent<orchava::GetRemoteConfigValue>();
  m->parameter = "Shops";
  m->isJson = true;
  m->jsonKey = "Grain";
  // Shops has no member called Nothing, so this label checks that a failed lookup leaves the
  // existing text in place.
  ov::GameObject* missing = label("Missing", "keep");
  auto* x = missing->addComponent<orchava::GetRemoteConfigValue>();
  x->parameter = "Shops";
  x->isJson = true;
  x->jsonKey = "Nothing";
  app().frames(1);
  EXPECT_EQ(plain->getComponent<ov::Text>()->text, "-") << "no text while the service is not ready";

  // The flag has to be set before the event is raised. The test runs no frame between apply() and
  // the checks, so the labels must refresh in response to the event itself.
  events()->isAnalyticsInitialized = true;
  apply(fullConfig());
  EXPECT_EQ(plain->getComponent<ov::Text>()->text, "41");
  // A member that is not a single value is shown as compact JSON text, without blanks.
  EXPECT_EQ(member->getComponent<ov::Text>()->text, "[12001,76]");
  EXPECT_EQ(missing->getComponent<ov::Text>()->text, "keep");

  // A price label shows the tuning value each time it is enabled.
  for (auto [id, want] : {std::pair{4, "12001"}, std::pair{8, "3"}, std::pair{9, "keep"}}) {
    ov::GameObject* go = label("Price" + std::to_string(id), "keep");
    // The object is switched off first so that id is set before the component is enabled. Added to
    // an active object, the component could be enabled while id still had its default.
    go->setActive(false);
    go->addComponent<orchava::DataFetch>()->id = id;
    go->setActive(true);
    EXPECT_EQ(go->getComponent<ov::Text>()->text, want) << id;
  }
}

}  // namespace
