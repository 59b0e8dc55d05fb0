#pragma once
// What the level flow asks of the rewarded videos: the main rewarded video with its rewards.
// The interstitials are InterstitialAds.h's.
//
// Until the rewarded videos run on the advertising frame this is a stand-in: no video ever loads,
// so asking for one tells the player that no advertisement is available and grants nothing. A video network bound as
// `RewardVideoAds::network` (the advertising objects, or a test) plays a video and answers
// whether its reward was earned; the reward is then granted by its kind as the real objects do.
#include <functional>
#include <string>

namespace ov {
class Component;
}

namespace orchava {

// The reward a rewarded video brings.
enum class RewardVideo : int {
  NONE = 0,
  COINS = 1,
  GEMS = 2,
  DOUBLECOINS = 3,
  FREEZEBOOSTER = 4,
  CROPBOOSTER = 5,
  LEVELCONTINUE = 6,
  DOUBLEACHIEVEMENTGEMS = 7,
  WANTMOREDIAMONDS = 8,
};

// The advertising network's rewarded videos.
class RewardedVideoNetwork {
 public:
  virtual ~RewardedVideoNetwork() = default;
  // Plays a video of the kind; answers whether it closed with its reward earned.
  virtual bool playRewardedVideo(RewardVideo kind) = 0;
};

// The achievement row that asked for a double-gems video; it is paid when the video ends.
class AchievementDoubleReward {
 public:
  virtual ~AchievementDoubleReward() = default;
  virtual void RewardSuccessDoubleAchievementGems() = 0;
};

class RewardVideoAds {
 public:
  // Set by the row just before it asks for its video; cleared when the row goes.
  static inline AchievementDoubleReward* rememberedAchievementRow = nullptr;
  // The player's message while no advertisement can be had.
  static constexpr const char* kNoAdvertisement = "No advertisement available, please try again later.. !";

  // Null: the advertising network is not built, and no video is ever loaded.
  static inline RewardedVideoNetwork* network = nullptr;
  // The kind of the last video asked for (NONE once its reward is granted).
  static inline RewardVideo storedKind = RewardVideo::NONE;

  // A loaded video is there and can be shown.
  static bool isRewardedVideoReady();
  // Shows the video of this kind, or tells the player that none is available.
  static void ShowRewardedVideo(RewardVideo id);
  // The video closed: closes the video panels and, when the reward was earned, grants it by
  // the stored kind (LEVELCONTINUE: the level continues; DOUBLECOINS: the level-end screen of
  // the active scene doubles its coins; GEMS and WANTMOREDIAMONDS: WatchVideoDiamondCount gems).
  static void RewardedAdClosed(bool earned);
  // The double-coins reward, on the level-end screen of the active scene.
  static void RewardSuccessDoubleCoins();
};

// The connectivity check: reply(online) once it has an answer, from a routine run on runner
// (nothing happens when runner is gone).
void checkInternetConnection(ov::Component* runner, std::function<void(bool online)> reply);

// A rewarded-video action: at once while a video is ready; otherwise after the connectivity
// check, online the same, offline the connection toast.
void whenVideoReachable(ov::Component* runner, std::function<void()> show);

// Back to no video source (tests).
void resetAdvertising();

}  // namespace orchava
