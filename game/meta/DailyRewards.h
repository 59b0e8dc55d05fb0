#pragma once
// The seven-day daily reward: once per calendar day the gift of the streak's day is collected
// from the panel, plainly or doubled; collecting on following days walks days 1 to 7 and starts
// again, and a missed day restarts the streak at day 1 at the next launch. All state is in the
// preferences, dated by the engine clock's local calendar.
//
// The panel is addressed by child position: child 0 the window; window child 1 the seven slots,
// 3 Collect, 4 the doubling button, 5 the done marker. A slot: its image the background; child
// 0's child 0 the glow (an animator), child 1 the day caption (with an outline), child 3 the
// reward caption, child 4 the collecting overlay (child 0 its fill), child 5 the collected mark.
#include <optional>
#include <string>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "game/shell/Persistent.h"
#include "game/shell/Videos.h"

namespace orchava {

// The doubling video pays through this object (its registered grant).
class DailyRewards : public Persistent<DailyRewards>, public shell::VideoGrant {
 public:
  static constexpr const char* kDateFormat = "MM/dd/yyyy";

  ov::Ref<ov::GameObject> dailyRewardPanel;

  void awake() override;

  // Days from the last collection to today (creating the date as yesterday when missing).
  static int dayDistance();
  bool checkDailyRewardIsReady();
  void ShowDailyRewardsPanel();
  // The streak check of a returning player's launch.
  void getServerDateTime();
  void ResetDailyRewardsPanel();
  void SetDailyRewardsUI();

  void ShowDailyRewardPanel();
  void CloseDailyRewardPanel();
  // Collects the day's gift; only while the day is collectable, so a late or second call
  // (the gift box, a doubling video after a plain collection) grants nothing. False when
  // nothing was paid (not collectable, or not saved: the player is told).
  bool ResetDailyRewardsPanelActiveStatus(bool isDoubleReward);
  void WatchVideoForDailyRewards();

  // The doubling video's grant: the doubled collect; its panel closes with the video.
  bool payVideoReward() override { return ResetDailyRewardsPanelActiveStatus(true); }
  void videoClosed() override { CloseDailyRewardPanel(); }


 private:
  ov::GameObject* window() const;
  ov::GameObject* slot(int index) const;  // 0..6
  void look(int index, const char* kind);
  void setHomeMarker(bool on);
  ov::Routine fill(ov::Ref<ov::GameObject> overlay);
};

}  // namespace orchava
