#pragma once
// The gems shop: a treasure on the home screen that fills with a free gem every 4 days (two
// every 2 days once its 30000-coin upgrade is bought); 5000 coins make a waiting gem due at
// once. The first gem is due a day after the shop first starts online. Due dates are measured
// on a time server's clock (ov::NetworkTime), the device clock standing in when it cannot be had,
// so a clock set forward brings no gem early while the server answers.
//
// Every time reading is asynchronous: the steps that need the time wait for it in a routine and
// no frame waits for the network. Spending goes through the home screen's wallet in one unit
// with the preferences it changes; a collection credits its gems and writes the next due date
// in one unit too, so a stop in between neither loses the gem nor pays it twice.
#include <functional>
#include <optional>
#include <string>

#include "engine/core/Clock.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/render/Sprite.h"
#include "game/persistence/Wallet.h"

namespace ov {
class Image;
class Text;
}  // namespace ov

namespace orchava {

class PurchaseWrites;
class UiDatabase;
class UiGamaManager;

class GemsShop : public ov::Component {
 public:
  static constexpr const char* kDailyGem = "DailyGem";
  static constexpr const char* kDailyGemDate = "DailyGemDate";
  static constexpr const char* kRewardShop = "RewardShop";
  static constexpr const char* kRewardShopStatus = "RewardShopStatus";
  // The due date's stored form, whatever the device's culture.
  static constexpr const char* kDateFormat = "MM/dd/yyyy HH:mm:ss";
  static constexpr int kFirstGemAfter = 86400;
  static constexpr int kCollectNowCoins = 5000;
  static constexpr int kUpgradeCoins = 30000;
  static constexpr const char* kNotSaved = Wallet::kPurchaseNotSaved;

  // Gems per collection and the wait for the next, by "RewardShopStatus"; null past the table.
  struct Rate {
    int gems;
    int nextAfterSeconds;
  };
  static const Rate* rateOf(int status);

  ov::Ref<UiDatabase> db;
  ov::Ref<UiGamaManager> home;
  ov::Ref<ov::GameObject> rewardPanel, netWrokError;
  ov::Ref<ov::GameObject> shopButton, updateButton;
  ov::Ref<ov::GameObject> dailyRewardHelpCharac;
  ov::SpriteRef gemSprite;
  ov::Ref<ov::Image> treasure;
  ov::SpriteRef closeTreasure, openTreasure;
  ov::Ref<ov::Image> timeLoader;
  ov::Ref<ov::Text> dailyGemTime;
  ov::Ref<ov::GameObject> collectButton, timerButton;
  bool exceptionCatched = false;
  bool startGemTime = false;
  bool isGemReady = false;
  int gemShopStatus = 0;
  ov::Ref<ov::GameObject> exclamation;
  ov::DateTime date;
  ov::DateTime gemTargetDate;
  double tsp = 0;  // seconds from `date` to `gemTargetDate`

  // Creation: the first-run preferences, all together, when "DailyGem" is missing.
  void awake() override;
  // The first frame: online, the first due date (once) and the due check; the entry and the
  // upgrade button by the stored state.
  void start() override;

  // The time server's time on the local reckoning, or the device's when it cannot be had
  // (exceptionCatched says which); the result goes to `date`.
  ov::Routine GetNetworkTime();
  // The stored due date, never further ahead of the last time read than the longest wait (a
  // clock moved back brings it in, stored so); unreadable text is a day from now, stored so, with
  // a warning.
  ov::DateTime storedTargetDate();
  // A reply of the time server further than this from the device clock is not believed as it is.
  static constexpr double kServerSkewSeconds = 86400;
  // The time to go by, of a reply and the device clock (see kServerSkewSeconds).
  static ov::DateTime believedTime(ov::DateTime server, ov::DateTime device);
  // The longest a gem can wait from when its due date was set: the first gem's day, then the
  // slowest rate's (a rate bought meanwhile keeps the date set before it).
  static int longestWait();
  ov::Routine checkGemAvailabel();
  void readyGem();
  ov::Routine countGemTime();
  void collectGem();
  // The next gem's due date from `date` (the caller reads the time first), the timer shown and
  // the countdown started.
  void AddNextGem(int timeSeconds);
  void collectNow();
  void updateShop();
  void enterToShop();
  void closeShop();
  static std::string displayTime(long long time);
  void displayTime(long long time, ov::Text* timeDisplayText);
  // True while a step that needs the time or the network is waiting for it.
  bool busy() const { return busy_ > 0; }

 private:
  ov::Routine firstFrame();
  ov::Routine collecting();
  ov::Routine entering();
  void showCountdown();
  void setTarget(ov::DateTime target);
  // Spends the coins with the preferences `writes` sets, in one unit; a refusal opens the
  // not-enough-coins popup, a failed write says so. True when bought.
  static bool pay(UiDatabase& wallet, int coins, const std::function<void(PurchaseWrites&)>& writes);
  int busy_ = 0;
  int countdown_ = 0;
  bool collecting_ = false;
};

}  // namespace orchava
