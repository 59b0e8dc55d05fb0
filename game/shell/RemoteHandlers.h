#pragma once
// The 42 remote-value handlers of the game controller. Each reads its keys from the remote
// values and writes the tuning assets, a few preference mirrors and the offer switches of the
// shared panels. GameController::AssignRemoteConfigDelegates adds them to the success event in
// the order of table().
//
// Shapes: plain whole numbers (decimal, optionally with '+', surrounding blanks allowed; below 0 is
// refused, as every one is a price, count, time or switch), one plain
// word, and JSON objects whose members are read either by walking the members in their order in
// the text (listed members applied, others ignored, a missing one changes nothing) or by looking
// each listed member up (a missing one is an error). A member that stands for a whole number may
// be a JSON number or a string holding one. A switch is on only for the text "ON". Empty text
// (a key the service does not have) is an object without members.
//
// A value of the wrong shape raises RemoteValueError (MissingRemoteValue when it is not there):
// the handler stops there, what it wrote before stays, and the success event goes on with the
// next handler.
#include <array>
#include <stdexcept>
#include <string>

#include <nlohmann/json.hpp>

namespace orchava {

class GameController;
struct DataHolder;

struct RemoteValueError : std::runtime_error {
  using std::runtime_error::runtime_error;
};
// The value is not there at all (the service does not have the key, or an object has no
// members): expected offline on a first launch, so the success event reports these together.
// what() is the key (or key.member).
struct MissingRemoteValue : RemoteValueError {
  using RemoteValueError::RemoteValueError;
};

namespace remote {
using Doc = nlohmann::ordered_json;

// The text as a whole number, or RemoteValueError naming `what`.
int wholeNumber(const std::string& text, const std::string& what);
// A remote value's JSON; empty text is an object without members.
Doc parse(const std::string& text, const std::string& key);
// A member's value as text: a string as it is, anything else as JSON.
std::string text(const Doc& member);
}  // namespace remote

class RemoteHandlers {
 public:
  // Preference mirrors read by the advertising part.
  static constexpr const char* kLaunchAdStatusPref = "LaunchAdStatusInRemoteConfig";
  static constexpr const char* kLaunchAdTimeoutPref = "LaunchAdTimeoutInRemoteConfig";
  static constexpr const char* kAppOpenAdPref = "AppResumeAppOpenAdStatusInRemoteConfig";
  static constexpr const char* kInterstitialHomePref = "interstitial_home_button_click";
  static constexpr const char* kUpgradePageVideoPref = "rewarded_video_upgrade_page_status_in_remote_config";

  explicit RemoteHandlers(GameController& gc) : gc_(gc) {}

  void AssignLaunchAdRemoteConfigValues();
  void AssignGameLatestVersionCodeRemoteConfigValues();
  void AssignInAppReviewsRemoteConfigValues();
  void AssignOffersRemoteConfigValues();
  void AssignFirstTimeFreeGemsAndCoinsValues();
  void AssaignShopValues();
  void AssaignShopsLevelTargetData();
  void AssaignShopsLevelTimeData();
  void AssaignBonusGems();
  void AssaignUserEngagement();
  void AssignBoosterValues();
  void AssignOffersResetForNoOfDaysValues();
  void AssignVegitableShopFarmPreparingTimeValues();
  void AssignFlowerShopFarmPreparingTimeValues();
  void AssignFruitShopFarmPreparingTimeValues();
  void AssignGrainShopFarmPreparingTimeValues();
  void AssignAnimalShopFarmPreparingTimeValues();
  void AssignFreeGemsEveryLevelCompleteValues();
  void AssignGameContinueRequiredGemsValues();
  void AssignDailyRewardsCoinsCountValues();
  void AssignDailyRewardsDiamondCountValues();
  void AssignGameOverDiamondVideoAdStatusValues();
  void AssignWatchVideoDiamondCountValues();
  void AssignGameOverMaxDiamondAvailableValues();
  void AssignDailyFreeDiamondsLimitValues();
  void AssignContinueGameStatusValues();
  void AssignGameOverDoubleDiamondsStatusValues();
  void AssignBoostersHelpAtLevelNo();
  void AssignSwipeFunctionalityStatus();
  void AssignOutOfTimeOrCustomersPanelValues();
  void AssignCustomerPatienceTimeInSeconds();
  void AssignContinueGameChallengeStatusValues();
  void AssignContinueGameChallengeRewardsValues();
  void AssignUnlockNewShopRewardValues();
  void AssignAchievementRewardValues();
  void AssignEmojiStatusValues();
  void AssignAppOpenAdStatusValues();
  void Assign_interstitial_home_button_click_value();
  void Assign_rewarded_video_upgrade_page_value();
  void AssignUIControlValues();
  void AssignSpinnerRewardValues();
  void AssignShopUnlockOrderValues();

  struct Entry {
    const char* name;
    void (RemoteHandlers::*run)();
  };
  // The handlers in the order they are added to the success event.
  static const std::array<Entry, 42>& table();
  // The 43 keys they read, in the order of the table.
  static const std::array<const char*, 43>& keys();

 private:
  DataHolder& dh();
  // Parses the key's value into the controller's scratch document and answers it.
  const remote::Doc& parseKey(const char* key);
  // A key whose object holds one whole number under the key's own name.
  void ownNamedWhole(const char* handler, const char* key, int DataHolder::*field);

  GameController& gc_;
};

}  // namespace orchava
