/*
 * Counts first clears in a row through five six-level blocks of the Veg shop and pays a reward
 * when a block is completed without failure. Each block has a counter in preferences: 0 is not
 * started, 1 to 6 the levels cleared, and -1 closed, by a failure or by payment. A level's end
 * advances the counter, and the sixth clear opens the reward popup through startReward, which also
 * stores the block's number as pending. That mark lets a reward whose popup was never collected
 * open again at a later level end. The same panel also shows the progress and the warning before
 * quitting.
 */
#include "game/meta/LevelChallenges.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/shell/BoosterStock.h"
#include "game/persistence/Wallet.h"
#include "game/shell/GameEvents.h"
#include "game/shell/Offers.h"
#include "game/shell/OffersGameOver.h"
#include "game/shell/PlayingShop.h"
#include "game/shell/SceneRoles.h"
#include "game/shell/Services.h"
#include "game/shell/tuning/DataHolder.h"

namespace orchava {

namespace {

constexpr int kBlockLength = 6;
constexpr const char* kChallengeTitle = "Challenge";

const DataHolder& tuning() { return services::gameTuning().tuning(); }
bool switchOn() { return tuning().ContinueGameChallengeStatus; }

// The Veg level being played and the main level as the level loaded it; 0 outside the Veg shop.
int vegPlayingLevel() {
  if (shell::PlayingShop::number() != kVegShop) return 0;
  std::optional<shell::LevelView> v = shell::levelOf(kVegShop);
  return v && v->control ? v->control->playingLevel() : 0;
}
int vegMainLevel() {
  if (shell::PlayingShop::number() != kVegShop) return 0;
  shell::LevelEndTotals* end = shell::levelEndScreenOf(kVegShop);
  return end ? end->mainLevel() : 0;
}

void setText(const ov::Ref<ov::Text>& t, const std::string& s) {
  if (ov::Text* text = t.get()) text->text = s;
}
void setTerm(const ov::Ref<ov::Text>& t, const std::string& term) {
  if (ov::Text* text = t.get()) text->setTerm(term);
}
// A reward part's text shows only for a part the block gives: a 0 would keep another block's
// amount on screen.
void showPart(const ov::Ref<ov::Text>& t, int amount) {
  ov::Text* text = t.get();
  if (!text) return;
  if (amount > 0) text->text = std::to_string(amount);
  ov::GameObject* row = text->gameObject()->parent();
  setShown(row ? row : text->gameObject(), amount > 0);
}

int counterOf(const LevelChallenges::Block& b) { return ov::Prefs::getInt(b.key); }
void setCounter(const LevelChallenges::Block& b, int value) { ov::Prefs::setInt(b.key, value); }

// The block whose reward opened and waits to be paid; 0 for none.
int pendingBlock() {
  int n = ov::Prefs::getInt(LevelChallenges::kPendingRewardKey);
  return n >= 1 && n <= int(LevelChallenges::blocks().size()) ? n : 0;
}

}  // namespace

// A block's position plus one is the number kept under kPendingRewardKey, so changing the order
// would make a stored mark point to another block's reward.
const std::array<LevelChallenges::Block, 5>& LevelChallenges::blocks() {
  static const std::array<Block, 5> kBlocks = {{
      {11, "OrchavaVegShop11to16LevelStatus", "Complete level 11 to level 16 without failure", &DataHolder::Level11to16Reward,
       "level_challenge_11_to_16_completed"},
      {17, "OrchavaVegShop17to22LevelStatus", "Complete level 17 to level 22 without failure", &DataHolder::Level17to22Reward,
       "level_challenge_17_to_22_completed"},
      {23, "OrchavaVegShop23to28LevelStatus", "Complete level 23 to level 28 without failure", &DataHolder::Level23to28Reward,
       "level_challenge_23_to_28_completed"},
      {29, "OrchavaVegShop29to34LevelStatus", "Complete level 29 to level 34 without failure", &DataHolder::Level29to34Reward,
       "level_challenge_29_to_34_completed"},
      {35, "OrchavaVegShop35to40LevelStatus", "Complete level 35 to level 40 without failure", &DataHolder::Level35to40Reward,
       "level_challenge_35_to_40_completed"},
  }};
  return kBlocks;
}

// Each block covers its opening level and the five after it: 11 to 16 give the first block, 17 the
// second, while 10 and 41 give null.
const LevelChallenges::Block* LevelChallenges::blockOf(int level) {
  for (const Block& b : blocks())
    if (level >= b.opening && level < b.opening + kBlockLength) return &b;
  return nullptr;
}

bool LevelChallenges::isOpeningLevel(int level) {
  const Block* b = blockOf(level);
  return b && b->opening == level;
}

void LevelChallenges::awake() { claimInstance(); }

ov::GameObject* LevelChallenges::panel() const {
  return services::sharedPanels().sharedPanel(services::SharedPanel::LevelChallengePanel);
}

ov::GameObject* LevelChallenges::challengeButton() const {
  OffersGameOver* o = OffersGameOver::live();
  return o ? o->challengeButton.get() : nullptr;
}

void LevelChallenges::closePanel() {
  if (ov::GameObject* p = panel(); ov::shown(p)) services::panelStack().ClosePanel(p);
}

void LevelChallenges::setPanelLook(bool on) {
  if (ov::GameObject* p = panel())
    if (auto* img = p->getComponent<ov::Image>()) img->setEnabled(on);
}

bool LevelChallenges::isRewardShown() const {
  return ov::shown(panel()) && ov::shown(levelChallengeRewardPopup.get());
}

// --- the level end --------------------------------------------------------------------------------

void LevelChallenges::CheckContinueGameChallengeStatus(int levelNo, bool isFirstTimeLevelCleared) {
  // A reward shown and never paid (the game closed over it) opens again, before this level end
  // could touch its block.
  if (int b = pendingBlock(); b && !isRewardShown()) {
    const Block& block = blocks()[std::size_t(b - 1)];
    // A counter other than 6 means there is no completed reward behind the mark, so the stale mark
    // is dropped and nothing is shown.
    if (counterOf(block) != kBlockLength) {
      ov::Prefs::deleteKey(kPendingRewardKey);
    } else if (switchOn()) {
      levelChallengeString = block.key;
      startReward(b);
    }
    // With the switch off the shown reward waits, unpaid, for the switch to come back.
  }
  // Ending an opening level without a first clear has no effect on the block. A failure on level
  // 11 leaves the counter alone, and the run can still begin there.
  if (isOpeningLevel(levelNo) && !isFirstTimeLevelCleared) return;
  // A reward reopened just above must stay on screen, so the popups are closed only when none is
  // showing.
  if (!isRewardShown()) CloseLevelChallengePanelPopups();
  CheckCompletedLevelForChallenge(levelNo, isFirstTimeLevelCleared);
}

// Updates the block's counter for one finished level and decides between the reward, the challenge
// button and neither. The text and key stored here are what ShowLevelChallenge displays when it is
// opened later.
void LevelChallenges::CheckCompletedLevelForChallenge(int levelNo, bool isFirstTimeLevelCleared) {
  const int main = vegMainLevel();
  const Block* b = blockOf(levelNo);
  if (!b) {
    setShown(challengeButton(), false);
    return;
  }
  // A block whose reward waits to be paid is finished: nothing played later takes it back.
  const int index = int(b - blocks().data()) + 1;
  if (pendingBlock() == index) return;
  int k = counterOf(*b);
  // The opening level itself gets past this test, since 11 > 11 is false, and its first clear
  // takes the counter from 0 to 1.
  if (main > b->opening && k == 0) {
    // Past the opening level, and the block never started counting.
    setShown(challengeButton(), false);
    setCounter(*b, -1);
    return;
  }
  levelChallengeString = b->key;
  levelChallengeText = b->text;
  setTerm(levelChallengePopupChallengeText, levelChallengeText);
  setShown(challengeButton(), false);
  if (!isFirstTimeLevelCleared) {
    setCounter(*b, -1);
    return;
  }
  // A closed block stays closed: later first clears in it do not start the count again.
  if (k == -1) return;
  setCounter(*b, ++k);
  // The counter has already moved, so progress is kept even while the switch is off. Only the
  // reward and the button depend on the switch.
  if (!switchOn()) return;
  if (k == kBlockLength) {
    startReward(index);
    if (GameEvents* e = services::live<GameEvents>()) e->analyticsCustomeEvent(b->event, "ShopName", "VegShop");
    return;
  }
  setShown(challengeButton(), true);
}

// --- the quit warning and the progress popup --------------------------------------------------

bool LevelChallenges::CheckLevelChallenge() {
  closePanel();
  CloseLevelChallengePanelPopups();
  if (shell::PlayingShop::number() != kVegShop) return false;
  const int level = vegPlayingLevel();
  if (!blockOf(level) || isOpeningLevel(level)) return false;
  // This loads the counter and the text for the level being played, so it has to run before
  // levelsPlayedWithoutFail is tested below.
  CheckOnGoingLevelChallenge();
  if (level != vegMainLevel() || levelsPlayedWithoutFail < 0 || !switchOn()) {
    closePanel();
    CloseLevelChallengePanelPopups();
    return false;
  }
  setTerm(levelChallengePopupTitleText, kQuitWarning);
  setTerm(levelChallengePopupChallengeText, levelChallengeText);
  // A counter of 3 reads "3/6" and fills half the bar.
  showProgress(levelsPlayedWithoutFail);
  setShown(LevelChallengePopupCloseButton.get(), false);
  setShown(levelChallengeWarningButtons.get(), true);
  AssignChallengeRewardValues();
  if (ov::GameObject* popup = levelChallengePopup.get()) {
    popup->localPosition = {-120, 5, 0};
    popup->setActive(true);
  }
  if (ov::GameObject* p = panel()) services::panelStack().ShowPanel(p);
  return true;
}

void LevelChallenges::CheckOnGoingLevelChallenge() {
  const Block* b = blockOf(vegPlayingLevel());
  if (!b) return;
  levelChallengeText = b->text;
  setTerm(levelChallengePopupChallengeText, levelChallengeText);
  levelsPlayedWithoutFail = counterOf(*b);
}

void LevelChallenges::AssignChallengeRewardValues() {
  const Block* b = blockOf(vegPlayingLevel());
  if (!b) return;
  const std::array<int, 3>& reward = tuning().*(b->reward);
  showPart(levelChallengePopupCoinsText, reward[0]);
  showPart(levelChallengePopupDiamondsText, reward[1]);
  showPart(levelChallengePopupBoosterText, reward[2]);
}

void LevelChallenges::showProgress(int n) {
  setText(levelChallengePopupProgressText, std::to_string(n) + "/" + std::to_string(kBlockLength));
  if (ov::Image* fill = levelChallengePopupProgressImage.get())
    fill->fillAmount = std::clamp(float(n) / float(kBlockLength), 0.f, 1.f);
}

void LevelChallenges::ShowLevelChallenge() {
  // The key is empty until a level end in some block has set it, and until then there is no
  // challenge to show.
  if (levelChallengeString.empty()) return;
  CloseLevelChallengePanelPopups();
  setTerm(levelChallengePopupTitleText, kChallengeTitle);
  setTerm(levelChallengePopupChallengeText, levelChallengeText);
  levelsPlayedWithoutFail = ov::Prefs::getInt(levelChallengeString);
  showProgress(levelsPlayedWithoutFail);
  setShown(levelChallengeRewardPopup.get(), false);
  setShown(LevelChallengePopupCloseButton.get(), true);
  setShown(levelChallengeWarningButtons.get(), false);
  if (ov::GameObject* popup = levelChallengePopup.get()) {
    popup->localPosition = {};
    popup->setActive(true);
  }
  if (ov::GameObject* p = panel()) services::panelStack().ShowPanel(p);
  AssignChallengeRewardValues();
}

// One close action serves three situations. An open reward is collected and never just dismissed,
// the progress popup over the end panel simply closes, and anywhere else the close gives up the
// running level.
void LevelChallenges::CloseLevelChallenge() {
  if (isRewardShown()) {
    CollectLevelChallengeReward();
    return;
  }
  closePanel();
  CloseLevelChallengePanelPopups();
  OffersGameOver* o = OffersGameOver::live();
  if (o && ov::shown(o->gameOverPanel.get())) return;
  // From the warning: the player confirms quitting, and the level is given up as failed.
  if (std::optional<shell::LevelView> v = shell::levelOf(shell::PlayingShop::number()); v && v->control)
    v->control->giveUpLevel();
}

void LevelChallenges::BackToLevelContinue() {
  closePanel();
  CloseLevelChallengePanelPopups();
}

// Hides the popups and the panel's own image but does not take the panel off the stack, which is
// what closePanel does.
void LevelChallenges::CloseLevelChallengePanelPopups() {
  setPanelLook(false);
  setShown(levelChallengePopup.get(), false);
  setShown(levelChallengeRewardPopup.get(), false);
}

// --- the reward ------------------------------------------------------------------------------------

void LevelChallenges::startReward(int block) {
  pendingBlock_ = block;
  filledBlock_ = 0;
  ov::Prefs::setInt(kPendingRewardKey, block);
  ov::Prefs::save();
  setTerm(levelChallengePopupTitleText, kChallengeTitle);
  setShown(levelChallengePopup.get(), false);
  if (ov::GameObject* p = panel(); p && !ov::shown(p)) services::panelStack().ShowPanel(p);
  setPanelLook(true);
  setShown(levelChallengeRewardPopup.get(), true);
  startRoutine(CollectReward(block));
}

// Copies the tuned amounts into the members that the payment reads, so the popup and the grant use
// the same numbers. Setting filledBlock_ last records which block they belong to.
void LevelChallenges::fillReward(int block) {
  const std::array<int, 3>& reward = tuning().*(blocks()[std::size_t(block - 1)].reward);
  coinsReward = reward[0] > 0;
  tmpCoinsReward = coinsReward ? reward[0] : 0;
  diamondsReward = reward[1] > 0;
  tmpDiamondsReward = diamondsReward ? reward[1] : 0;
  boosterReward = reward[2] > 0;
  tmpBoosterReward = boosterReward ? reward[2] : 0;
  showPart(levelChallengeRewardCoinsText, tmpCoinsReward);
  showPart(levelChallengeRewardDiamondsText, tmpDiamondsReward);
  showPart(levelChallengeRewardBoosterText, tmpBoosterReward);
  filledBlock_ = block;
}

// Opened by startReward; the amounts are written 0.5 s later.
ov::Routine LevelChallenges::CollectReward(int block) {
  co_await ov::seconds(0.5);
  // During the wait a tap may have collected the reward, which sets pendingBlock_ to 0, or filled
  // the amounts already. In both cases there is nothing left to write.
  if (pendingBlock_ == block && filledBlock_ != block) fillReward(block);
}

void LevelChallenges::CollectLevelChallengeReward() {
  // The number in memory comes first. The stored one takes over when memory holds none, for
  // example on another try after a failed save.
  const int block = pendingBlock_ ? pendingBlock_ : pendingBlock();
  bool owed = false;
  if (block) {
    const Block& b = blocks()[std::size_t(block - 1)];
    // Paid once: the counter leaves 6 with the payment, in the same save.
    if (counterOf(b) == kBlockLength) {
      // A tap before the popup's amounts were written still pays the block's reward.
      if (filledBlock_ != block) fillReward(block);
      // The single booster amount goes to all three kinds: a tuned reward of {500, 10, 1} pays 500
      // coins, 10 gems and one of each booster. Without a BoosterStock the booster part is left
      // out and only coins and gems are paid.
      const int boosters = boosterReward && BoosterStock::current() ? tmpBoosterReward : 0;
      Reward r{.coins = coinsReward ? tmpCoinsReward : 0, .gems = diamondsReward ? tmpDiamondsReward : 0,
               .frozen = boosters, .extraCrop = boosters, .vip = boosters};
      // Runs as part of the grant, so the counter and the mark change together with the payment. A
      // later call then finds neither a pending block nor a counter of 6.
      auto record = [&] {
        setCounter(b, -1);
        ov::Prefs::deleteKey(kPendingRewardKey);
      };
      BoosterStock* stock = BoosterStock::current();
      Granted paid = stock ? stock->grant(r, record) : Wallet(nullptr).grant(r, record);
      // Not saved: the block stays owed (its counter and the pending mark are kept) and is
      // offered again; the panel still closes.
      if (paid != Granted::Yes) services::events().ShowToast(Wallet::kRewardNotSaved);
      owed = paid != Granted::Yes;
    }
  }
  // With nothing owed the mark goes, even if the counter was not 6 and nothing was paid. A failed
  // payment keeps it, which is what lets the next level end offer the reward again.
  if (!owed) ov::Prefs::deleteKey(kPendingRewardKey);
  ov::Prefs::save();
  // Clearing the memory state also stops a CollectReward routine that is still waiting from
  // filling the popup after it has closed.
  pendingBlock_ = 0;
  filledBlock_ = 0;
  coinsReward = diamondsReward = boosterReward = false;
  tmpCoinsReward = tmpDiamondsReward = tmpBoosterReward = 0;
  setShown(challengeButton(), false);
  closePanel();
  CloseLevelChallengePanelPopups();
  services::sharedPanels().UpdateCoinsDiamonds();
}

}  // namespace orchava
