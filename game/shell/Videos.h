#pragma once
// The advertising videos as the rest of the game asks for them. The advertising objects
// (game/ads) implement `Videos`, and registerGame registers them at start; a feature that pays
// for a video registers its grant for that video, and the video pays through it when it was
// watched to its end, so the advertising code knows none of the features above it.
#include <functional>

#include "engine/core/Ref.h"

namespace ov {
class Component;
}

namespace orchava {

// The reward the main rewarded video brings.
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

namespace shell {

// The rewarded videos: the main one (`RewardVideoAds`, by reward kind), the daily reward's
// doubling (`DailyRewardVideoAds`), the spin wheel's (`SpinWheelVideoAds`) and the kitchen
// panel's (`Rewarded_video_upgrade_page`).
enum class Video { Main, DailyReward, SpinWheel, UpgradePage };

class Videos {
 public:
  virtual ~Videos() = default;
  // The video's object exists.
  virtual bool present(Video v) = 0;
  // It holds a video that can be shown now.
  virtual bool ready(Video v) = 0;
  // Loads its next video ahead of need (nothing where it has no object).
  virtual void request(Video v) = 0;
  // The main video held that can no longer be shown is replaced by a new load; none held, or
  // one still showable, is left as it is.
  virtual void reloadStale() = 0;
  // Shows the video (the main one for `kind`; the others take NONE). With holdIndicator, the
  // activity indicator the caller opened closes at every end of this video, paid or not.
  virtual void show(Video v, RewardVideo kind = RewardVideo::NONE, bool holdIndicator = false) = 0;
  // The row a double-gems video pays (set just before it asks; a row that goes forgets itself).
  virtual void rememberAchievementRow(AchievementDoubleReward* row) = 0;
  virtual void forgetAchievementRow(AchievementDoubleReward* row) = 0;
  // The game-over interstitial.
  virtual void showInterstitial() = 0;
};

// The registered videos; before registration a stand-in that says so once in the warning log,
// holds no video and shows none.
Videos& videos();
// Registers the videos the game uses from now on; they outlive every caller.
void setVideos(Videos* v);

// What a feature pays for its video watched to its end.
class VideoGrant {
 public:
  virtual ~VideoGrant() = default;
  // Pays the reward with its record in one commit; false where it could not (nothing paid).
  virtual bool payVideoReward() = 0;
  // The video has closed, paid or not: the feature's panel under it closes.
  virtual void videoClosed() {}
};

// The grant of a video, registered by the feature while its component lives (a later one
// replaces it); null where none is live.
VideoGrant* videoGrant(Video v);
void registerVideoGrant(Video v, ov::Object* owner, VideoGrant* grant);
template <class Feature>
void registerVideoGrant(Video v, Feature* feature) {
  registerVideoGrant(v, feature, static_cast<VideoGrant*>(feature));
}

// The connectivity check: reply(online) once it has an answer, from a routine run on runner
// (nothing happens when runner is gone).
void checkInternetConnection(ov::Component* runner, std::function<void(bool online)> reply);

// A rewarded-video action: at once while the video is ready; otherwise after the connectivity
// check, online the same (the video then loads under its canvas), offline the connection toast.
void whenVideoReachable(ov::Component* runner, std::function<void()> show, Video v = Video::Main);

}  // namespace shell

// The main video's calls, through the registered videos.
inline bool rewardedVideoReady() { return shell::videos().ready(shell::Video::Main); }
inline void reloadStaleRewardedVideo() { shell::videos().reloadStale(); }
inline void showRewardedVideo(RewardVideo kind) { shell::videos().show(shell::Video::Main, kind); }
inline void rememberAchievementRow(AchievementDoubleReward* row) { shell::videos().rememberAchievementRow(row); }
inline void forgetAchievementRow(AchievementDoubleReward* row) { shell::videos().forgetAchievementRow(row); }
using shell::checkInternetConnection;
using shell::whenVideoReachable;

}  // namespace orchava
