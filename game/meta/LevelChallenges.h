#pragma once
// The Veg shop's level challenges: levels 11 to 40 are five blocks of six. Once a block's
// opening level is cleared, clearing its other five levels in a row, each at the first attempt,
// earns the block's reward (coins, gems and boosters of each kind, from the tuning). A failure or
// a replay inside the block loses it for good; the opening level's own failures and replays do
// not count. A block's counter is its preference: 0 to 6 levels won in a row, -1 once lost or
// paid.
//
// The panels are shared panels: the challenge panel (Offers::levelChallengePanel) holds the
// progress popup, which is also the quit warning, and the reward popup. The level-end panel's
// challenge button opens the progress popup while a block runs. The Veg level reaches this
// through its LevelChallenge role.
#include <array>
#include <string>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "game/shell/Persistent.h"

namespace ov {
class Image;
class Text;
}  // namespace ov

namespace orchava {

struct DataHolder;

class LevelChallenges : public Persistent<LevelChallenges> {
 public:
  struct Block {
    int opening;  // the block's first level; the block is opening .. opening + 5
    const char* key;
    const char* text;  // the challenge text's term
    std::array<int, 3> DataHolder::*reward;  // coins, gems, boosters of each kind
    const char* event;
  };
  static const std::array<Block, 5>& blocks();
  // The block of a level of 11 to 40; null for any other.
  static const Block* blockOf(int level);
  static bool isOpeningLevel(int level);

  // The block whose reward popup opened and is not paid yet (1..5; absent or 0: none). Kept so a
  // reward shown but never collected opens again at the next Veg level end.
  static constexpr const char* kPendingRewardKey = "OrchavaVegShopLevelChallengeRewardPending";
  static constexpr const char* kQuitWarning = "If you quit the level, you will lose challenge. Are you sure?";

  // The block last touched by a level end, its text and the counter read for display.
  std::string levelChallengeString;
  std::string levelChallengeText;
  int levelsPlayedWithoutFail = 0;

  ov::Ref<ov::GameObject> levelChallengePopup, LevelChallengePopupCloseButton;
  // The warning's own way out: quitting (the panel's close control) or back to the offer.
  ov::Ref<ov::GameObject> levelChallengeWarningButtons;
  ov::Ref<ov::Text> levelChallengePopupTitleText, levelChallengePopupChallengeText, levelChallengePopupProgressText;
  ov::Ref<ov::Image> levelChallengePopupProgressImage;
  ov::Ref<ov::Text> levelChallengePopupCoinsText, levelChallengePopupDiamondsText, levelChallengePopupBoosterText;
  ov::Ref<ov::GameObject> levelChallengeRewardPopup;
  ov::Ref<ov::Text> levelChallengeRewardCoinsText, levelChallengeRewardDiamondsText, levelChallengeRewardBoosterText;

  // The pending reward: a flag and an amount per part.
  bool coinsReward = false, diamondsReward = false, boosterReward = false;
  int tmpCoinsReward = 0, tmpDiamondsReward = 0, tmpBoosterReward = 0;

  void awake() override;

  // A Veg level ended: won (true for the first clear of the newest level, false for a replay)
  // or lost (false).
  void CheckContinueGameChallengeStatus(int levelNo, bool isFirstTimeLevelCleared);
  void CheckCompletedLevelForChallenge(int levelNo, bool isFirstTimeLevelCleared);
  // The player refuses to continue a failed level: true when the quit warning opened (the
  // caller waits for the player), false to go on to the failure.
  bool CheckLevelChallenge();
  void CheckOnGoingLevelChallenge();
  void AssignChallengeRewardValues();
  void ShowLevelChallenge();
  // The panel's close control: collects a shown reward, else closes; from the warning it is the
  // player's confirmation to quit, and the level is given up.
  void CloseLevelChallenge();
  // The warning's way back to the continue offer: only the panel closes.
  void BackToLevelContinue();
  void CollectLevelChallengeReward();
  // The reward popup of a block (1..5) that was just completed or waits to be paid.
  ov::Routine CollectReward(int block);
  void CloseLevelChallengePanelPopups();

  // The challenge panel is open with its reward popup.
  bool isRewardShown() const;

 private:
  ov::GameObject* panel() const;
  ov::GameObject* challengeButton() const;
  void showProgress(int n);
  void closePanel();
  void setPanelLook(bool on);
  void startReward(int block);
  void fillReward(int block);
  int pendingBlock_ = 0;  // the block whose reward popup opened this run
  int filledBlock_ = 0;   // the block whose amounts the pending reward holds
};

}  // namespace orchava
