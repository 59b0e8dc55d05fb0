#pragma once
// What the rest of the game asks of the rewarded videos: the reward kinds of the main video
// (`RewardVideoAds`, game/ads/RewardVideoAds.h), a show by kind, the caller pattern
// (`whenVideoReachable`), the connectivity check and the free-diamonds day window.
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

// The achievement row that asked for a double-gems video; it is paid when the video ends.
class AchievementDoubleReward {
 public:
  virtual ~AchievementDoubleReward() = default;
  virtual void RewardSuccessDoubleAchievementGems() = 0;
};

// `RewardVideoAds.instance` holds a video that can be shown.
bool rewardedVideoReady();
// A video held by `RewardVideoAds.instance` that can no longer be shown is replaced by a new
// load; none held, or one still showable, is left as it is.
void reloadStaleRewardedVideo();
// `RewardVideoAds.instance.ShowRewardedVideo(kind)`; nothing without the object.
void showRewardedVideo(RewardVideo kind);
// The row a double-gems video pays (set just before it asks; a row that goes forgets itself).
void rememberAchievementRow(AchievementDoubleReward* row);
void forgetAchievementRow(AchievementDoubleReward* row);

// The connectivity check: reply(online) once it has an answer, from a routine run on runner
// (nothing happens when runner is gone).
void checkInternetConnection(ov::Component* runner, std::function<void(bool online)> reply);

// A rewarded-video action: at once while a video is ready; otherwise after the connectivity
// check, online the same (the video then loads under its canvas), offline the connection toast.
void whenVideoReachable(ov::Component* runner, std::function<void()> show);

// The free-diamonds videos of the current day window ("OVReceivedDiamondForToday"): a rolling
// 24 hours from "OVFDLOldServerDT", which a check a day or more after it starts again.
int freeDiamondsToday();
// The daily number is reached: "Come back tomorrow for more free diamonds" has been shown.
bool freeDiamondsUsedUpToday();
inline constexpr const char* kFreeDiamondsTomorrow = "Come back tomorrow for more free diamonds";

// Tests: forget the remembered row.
void resetAdvertising();

}  // namespace orchava
