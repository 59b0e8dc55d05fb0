/*
 * Keeps a due date for the next free gem and pays the gem out once that date has passed. The start
 * launches firstFrame, which sets the first due date and then runs checkGemAvailabel; that leads
 * to readyGem at once or to countGemTime, which calls readyGem when it reaches zero. Collecting
 * pays the gem and calls AddNextGem, which begins the next round. The routines share `date`, the
 * last time read, so GetNetworkTime has to finish before a due date is worked out from it or
 * compared with it.
 */
#include "game/home/GemsShop.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/net/Connectivity.h"
#include "engine/net/NetworkTime.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/home/UiGamaManager.h"
#include "game/persistence/KeptDates.h"
#include "game/persistence/UiDatabase.h"
#include "game/shell/PanelsManager.h"
#include "game/shell/Services.h"

namespace orchava {

namespace {

// The index is the stored upgrade status: 0 gives 1 gem every 4 days (345600 s), 1 gives 2 gems
// every 2 days (172800 s). Adding a row also makes another upgrade available, since the upgrade
// button asks for the row after the current one.
constexpr GemsShop::Rate kRates[] = {{.gems = 1, .nextAfterSeconds = 345600}, {.gems = 2, .nextAfterSeconds = 172800}};

// Counts a step that waits for the time or the network; gone with the routine's frame, so a
// routine stopped half-way leaves nothing counted.
struct Waiting {
  explicit Waiting(int& n) : n_(n) { ++n_; }
  ~Waiting() { --n_; }
  Waiting(const Waiting&) = delete;
  Waiting& operator=(const Waiting&) = delete;
  int& n_;
};

ov::DateTime deviceNow() { return ov::engine().clock().localNow(); }

}  // namespace

// A status outside the table gives null, and callers rely on it: with two rows, status 1 asks for
// row 2, gets null and so has no upgrade to offer.
const GemsShop::Rate* GemsShop::rateOf(int status) {
  if (status < 0 || status >= int(std::size(kRates))) return nullptr;
  return &kRates[status];
}

void GemsShop::awake() {
  // The presence of "DailyGem" marks the first run as done, so it is written in one batch with the
  // other three. Its value 0 means that the first due date is still to be set.
  if (ov::Prefs::hasKey(kDailyGem)) return;
  ov::PrefStore& prefs = ov::engine().prefs();
  prefs.beginBatch();
  ov::Prefs::setInt(kDailyGem, 0);
  ov::Prefs::setString(kDailyGemDate, "");
  ov::Prefs::setInt(kRewardShop, 0);
  ov::Prefs::setInt(kRewardShopStatus, 0);
  prefs.commitBatch();
}

void GemsShop::start() {
  // The entry shows once the shop has been introduced, whatever the upgrade; the upgrade button
  // while there is a next rate to buy.
  gemShopStatus = ov::Prefs::getInt(kRewardShopStatus);
  setShown(shopButton, ov::Prefs::getInt(kRewardShop) == 1);
  setShown(updateButton, rateOf(gemShopStatus + 1) != nullptr);
  setShown(exclamation, false);
  setShown(collectButton, false);
  setShown(dailyRewardHelpCharac, false);
  // The buttons are set from stored state first, because the routine has to wait for the network
  // before it knows whether a gem is due.
  startRoutine(firstFrame());
}

ov::Routine GemsShop::firstFrame() {
  Waiting w(busy_);
  auto probe = ov::ConnectivityProbe::start();
  co_await ov::wait(probe);
  // Offline, "DailyGem" stays 0, so the first day starts counting at a later start that is online.
  if (!probe->online()) co_return;
  if (ov::Prefs::getInt(kDailyGem) == 0) {
    co_await GetNetworkTime();
    ov::PrefStore& prefs = ov::engine().prefs();
    // The flag and the date go in together: a flag kept without its date would leave no due date
    // to read at the next start.
    prefs.beginBatch();
    ov::Prefs::setInt(kDailyGem, 1);
    setTarget(date.addSeconds(kFirstGemAfter));
    prefs.commitBatch();
  }
  co_await checkGemAvailabel();
  // Read again because readyGem may have introduced the shop during the check.
  setShown(shopButton, ov::Prefs::getInt(kRewardShop) == 1);
}

ov::Routine GemsShop::GetNetworkTime() {
  Waiting w(busy_);
  auto t = ov::NetworkTime::request();
  co_await ov::wait(t);
  // The device clock is read after the wait, so that it is compared with the reply at the same
  // moment and not with the time of the request.
  const ov::DateTime device = deviceNow();
  date = t->ok() ? believedTime(t->localTime(), device) : device;
  // Also true when a reply came but believedTime preferred the device clock.
  exceptionCatched = !t->ok() || date != t->localTime();
}

int GemsShop::longestWait() {
  if (ov::Prefs::getInt(kRewardShop) == 0) return kFirstGemAfter;
  int longest = 0;
  // Takes the slowest rate and not the current one: a date set 4 days ahead stays valid after an
  // upgrade to the 2-day rate.
  for (const Rate& r : kRates) longest = std::max(longest, r.nextAfterSeconds);
  return longest;
}

ov::DateTime GemsShop::believedTime(ov::DateTime server, ov::DateTime device) {
  // Positive when the server is ahead of the device, negative when it is behind.
  const double off = server.secondsSince(device);
  if (std::abs(off) <= kServerSkewSeconds) return server;
  // Far behind the device: a device clock set forward, unless the server is back before the
  // waiting gem was set (a server gone wrong would lock the shop). Far ahead (a wrong or wrapped
  // server) it would pay early.
  std::optional<ov::DateTime> due = ov::DateTime::parse(ov::Prefs::getString(kDailyGemDate), kDateFormat);
  // Example with the 4-day wait: a gem due on the 10th was set on the 6th at the earliest. With
  // the device on the 12th, a reply of the 7th is believed, while one of the 5th is refused and
  // the device clock is used. Without a readable due date a reply this far off is refused too.
  if (off < 0 && due && server >= due->addSeconds(-longestWait())) return server;
  ov::Debug::logWarning(ov::cat("The time server's reply (", server.format(kDateFormat), ") is ",
                                std::llround(std::abs(off) / 3600), " hours off the device clock; the device clock is used"));
  return device;
}

ov::DateTime GemsShop::storedTargetDate() {
  const std::string text = ov::Prefs::getString(kDailyGemDate);
  // The limit is counted from `date`, so the time must have been read before this call.
  if (std::optional<ov::DateTime> d = readKeptDate(kDailyGemDate, kDateFormat, date.addSeconds(longestWait()))) return *d;
  ov::DateTime target = deviceNow().addSeconds(kFirstGemAfter);
  ov::Debug::logWarning("The gems shop's due date \"" + text + "\" cannot be read; the next gem is due a day from now");
  setTarget(target);
  ov::Prefs::save();
  return target;
}

// Changes the field and the preference together but does not save; the caller commits a batch or
// saves.
void GemsShop::setTarget(ov::DateTime target) {
  gemTargetDate = target;
  ov::Prefs::setString(kDailyGemDate, target.format(kDateFormat));
}

ov::Routine GemsShop::checkGemAvailabel() {
  Waiting w(busy_);
  co_await GetNetworkTime();
  gemTargetDate = storedTargetDate();
  tsp = gemTargetDate.secondsSince(date);
  // A gem due at this very second counts as ready.
  if (tsp <= 0) {
    readyGem();
  } else {
    // Set before the routine starts, because countGemTime stops as soon as it finds this false.
    startGemTime = true;
    startRoutine(countGemTime());
  }
}

ov::Routine GemsShop::countGemTime() {
  // A newer countdown ends this one at its next step.
  const int mine = ++countdown_;
  auto running = [this, mine] { return startGemTime && mine == countdown_; };
  {
    // The block ends this count before the countdown begins; otherwise busy() would stay true for
    // as long as the countdown runs.
    Waiting w(busy_);
    auto probe = ov::ConnectivityProbe::start();
    co_await ov::wait(probe);
    if (!probe->online()) {
      setShown(shopButton, false);
      co_return;
    }
    co_await GetNetworkTime();
  }
  // The gem may have become ready, or a newer countdown may have started, during the waits above.
  if (!running()) co_return;
  tsp = gemTargetDate.secondsSince(date);
  long long total = std::max<long long>(0, (long long)std::floor(tsp));
  // The bar is measured against what was left when this countdown began, not against the full
  // wait: with 100 seconds left at the start, it stands at 0.75 after 25 steps.
  const long long initial = total;
  if (ov::Image* t = treasure.get()) t->sprite = closeTreasure;
  displayTime(total, dailyGemTime.get());
  if (ov::Image* l = timeLoader.get()) l->fillAmount = 1;
  while (running()) {
    co_await ov::seconds(1);
    if (!running()) co_return;
    --total;
    if (ov::Image* l = timeLoader.get()) l->fillAmount = initial > 0 ? float(std::max(0ll, total)) / float(initial) : 0;
    displayTime(total, dailyGemTime.get());
    // readyGem clears startGemTime, which ends this loop. A countdown that begins at 0 gets here
    // after its first second, with the bar and the text held at zero.
    if (total <= 0) readyGem();
    co_await ov::nextFrame();
  }
}

// Writes no due date: the stored one stays in the past until the gem is collected, so a restart
// finds the gem ready again.
void GemsShop::readyGem() {
  setShown(exclamation, true);
  setShown(collectButton, true);
  setShown(timerButton, false);
  isGemReady = true;
  startGemTime = false;
  if (ov::Image* t = treasure.get()) t->sprite = openTreasure;
  // The first ready gem introduces the shop. From then on longestWait allows 4 days instead of
  // one.
  if (ov::Prefs::getInt(kRewardShop) == 0) {
    ov::Prefs::setInt(kRewardShop, 1);
    ov::Prefs::save();
    setShown(dailyRewardHelpCharac, true);
    setShown(shopButton, true);
    if (UiGamaManager* h = home.get()) setShown(h->rewardsHelpScreen, true);
  }
}

void GemsShop::collectGem() {
  // Stops a second tap from starting another collection while the first still waits for the
  // network.
  if (collecting_) return;
  startRoutine(collecting());
}

ov::Routine GemsShop::collecting() {
  Waiting w(busy_);
  collecting_ = true;
  // Clears the flag on each way out, also when the routine is stopped during a wait.
  struct Done {
    bool& flag;
    ~Done() { flag = false; }
  } done{collecting_};
  auto probe = ov::ConnectivityProbe::start();
  co_await ov::wait(probe);
  // The rate is fixed here, so an upgrade bought during the time reading below does not change
  // this collection.
  const Rate* rate = rateOf(gemShopStatus);
  if (!probe->online() || !isGemReady || !rate) co_return;
  isGemReady = false;
  if (ov::Image* t = treasure.get())
    if (PanelsManager* p = PanelsManager::instance; ov::alive(p))
      p->makeItemAnimate(t->gameObject()->localPosition, gemSprite, t->gameObject()->parent());
  setShown(exclamation, false);
  // The next due date counts from a fresh reading.
  co_await GetNetworkTime();
  ov::PrefStore& prefs = ov::engine().prefs();
  // The credited gems and the next due date share this batch. AddNextGem also starts the countdown
  // before the commit, so the failure branch has to undo that.
  prefs.beginBatch();
  if (UiGamaManager* h = home.get()) h->buyGems(rate->gems);
  AddNextGem(rate->nextAfterSeconds);
  if (!prefs.commitBatch()) {
    // Nothing of it was kept: the gem is still there to collect.
    ov::Debug::logError("The gems shop's collection could not be saved; the gem stays due");
    services::events().ShowToast(Wallet::kRewardNotSaved);
    // Takes the due date back from the preferences, since AddNextGem has already moved the field
    // ahead.
    gemTargetDate = storedTargetDate();
    if (UiDatabase* d = db.get()) d->updateGems(Wallet::total(Currency::Gems));
    services::sharedPanels().UpdateCoinsDiamonds();
    // Brings the collect button back and stops the countdown that AddNextGem started.
    readyGem();
    co_return;
  }
  services::events().levelUpEvent(rate->gems, "Rewardshop", "0");
}

void GemsShop::AddNextGem(int timeSeconds) {
  setTarget(date.addSeconds(timeSeconds));
  setShown(timerButton, true);
  setShown(dailyGemTime.get() ? dailyGemTime->gameObject() : nullptr, true);
  setShown(collectButton, false);
  startGemTime = true;
  // The new routine takes the next countdown number, which makes an older one still running end at
  // its next step.
  startRoutine(countGemTime());
  ov::Prefs::save();
}

bool GemsShop::pay(UiDatabase& wallet, int coins, const std::function<void(PurchaseWrites&)>& writes) {
  // The callback accepts every purchase; whether the coins suffice is decided by the wallet and
  // comes back as CannotPay.
  Bought b = wallet.purchase({.coins = coins}, [&writes](PurchaseWrites& w) {
    writes(w);
    return true;
  });
  if (b == Bought::CannotPay) services::sharedPanels().ShowInsufficientCoinsErrorPanel();
  else if (b != Bought::Yes) services::events().ShowToast(kNotSaved);
  return b == Bought::Yes;
}

void GemsShop::collectNow() {
  // A due gem is collected, not bought again.
  if (isGemReady) return;
  UiDatabase* d = db.get();
  if (!d) return;
  // Due at once: no later than the last time read, nor than the device's clock, so a restart
  // finds it due on either.
  const ov::DateTime now = std::min(date, deviceNow());
  if (!pay(*d, kCollectNowCoins, [now](PurchaseWrites& w) { w.setString(kDailyGemDate, now.format(kDateFormat)); }))
    return;
  // The field follows only after the payment went through, so a refusal leaves the running
  // countdown as it was.
  gemTargetDate = now;
  readyGem();
}

void GemsShop::updateShop() {
  const int next = gemShopStatus + 1;
  UiDatabase* d = db.get();
  if (!rateOf(next) || !d) return;
  if (!pay(*d, kUpgradeCoins, [next](PurchaseWrites& w) { w.setInt(kRewardShopStatus, next); })) return;
  // The due date is left alone. Collecting looks the rate up later, so a gem already waiting when
  // the first upgrade is bought pays 2 gems and sets the next one 2 days on.
  gemShopStatus = next;
  setShown(updateButton, rateOf(gemShopStatus + 1) != nullptr);
}

void GemsShop::enterToShop() {
  if (UiGamaManager* h = home.get()) setShown(h->rewardsHelpScreen, false);
  startRoutine(entering());
}

ov::Routine GemsShop::entering() {
  Waiting w(busy_);
  auto probe = ov::ConnectivityProbe::start();
  co_await ov::wait(probe);
  // Offline, the network error panel opens in place of the shop.
  ov::GameObject* panel = probe->online() ? rewardPanel.get() : netWrokError.get();
  if (panel) services::panelStack().ShowPanel(panel);
}

void GemsShop::closeShop() {
  setShown(dailyRewardHelpCharac, false);
  if (ov::GameObject* p = rewardPanel.get()) services::panelStack().ClosePanel(p);
}

// Days, hours, minutes and seconds: 93784 gives "01:02:03:04". Negative times show as zero, and
// the buffer holds even the largest long long.
std::string GemsShop::displayTime(long long time) {
  time = std::max(0ll, time);
  char buf[32];
  std::snprintf(buf, sizeof buf, "%02lld:%02lld:%02lld:%02lld", time / 86400, time % 86400 / 3600, time % 3600 / 60,
                time % 60);
  return buf;
}

void GemsShop::displayTime(long long time, ov::Text* timeDisplayText) {
  if (timeDisplayText) timeDisplayText->text = displayTime(time);
}

}  // namespace orchava
