/*
 * Runs the prize wheel: opens and closes its panel, starts a free or a video spin and pays the
 * segment the wheel stops on. SpinWheel gives the wheel the pieces' weights and two callbacks;
 * spinStarted then locks the controls and starts the lights, and spinEnded pays, records the spin,
 * shows the result and unlocks the controls. What must outlast a run is kept in preferences: the
 * next free spin's time, the video count and the day that count was last reset.
 */
#include "game/meta/PickerSpinner.h"

#include "engine/core/Engine.h"
#include "engine/motion/Tween.h"
#include "engine/render/Sprite.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Image.h"
#include "engine/ui/PickerWheel.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widgets.h"
#include "game/shell/BoosterStock.h"
#include "game/persistence/KeptDates.h"
#include "game/persistence/Wallet.h"
#include "game/shell/Offers.h"
#include "game/shell/PlayingShop.h"
#include "game/shell/SceneRoles.h"
#include "game/shell/Services.h"

namespace orchava {

namespace {

// Local time in the pattern that the reset check below reads back. The offset is in seconds: 15 *
// 60 gives a time a quarter of an hour ahead.
std::string nowText(double plusSeconds = 0) {
  return ov::engine().clock().localNow().addSeconds(plusSeconds).format(PickerSpinner::kTimePattern);
}

void setInteractable(ov::Button* b, bool on) {
  if (b) b->interactable = on;
}

}  // namespace

void PickerSpinner::awake() {
  if (!claimInstance()) return;
  shell::registerVideoGrant(shell::Video::SpinWheel, this);
  // Made with its panel before the countdown first runs: a new player's first spin is due in
  // 15 minutes rather than at once.
  if (!ov::Prefs::hasKey("SpinnerTime")) {
    ov::Prefs::setString("SpinnerTime", nowText(15 * 60));
    ov::Prefs::save();
  }
}

void PickerSpinner::SpinWheelOpen() {
  if (Offers* o = services::live<Offers>(); o && ov::alive(o->SpinnerPanel.get()))
    services::panelStack().ShowPanel(o->SpinnerPanel.get());
}

void PickerSpinner::SpinWheelClose() {
  if (Offers* o = services::live<Offers>(); o && ov::shown(o->SpinnerPanel.get()))
    services::panelStack().ClosePanel(o->SpinnerPanel.get());
}

void PickerSpinner::SpinWheelWatchVideo() {
  shell::videos().show(shell::Video::SpinWheel);
}

void PickerSpinner::ActivateWatchVideoButton(bool status) {
  Offers* o = services::live<Offers>();
  if (!ov::alive(o) || !o->spinnerButtonsGrid) return;
  ov::GameObject* grid = o->spinnerButtonsGrid.get();
  // The video button sits in the grid's second child, so a smaller grid has nothing to switch.
  if (grid->childCount() < 2) return;
  if (auto* b = grid->child(1)->getComponentInChildren<ov::Button>(true)) b->interactable = status;
}

int PickerSpinner::amountOf(int id) {
  // An id indexes SpinnerReward directly, so anything outside 0..7 has to stop here.
  if (id < 0 || id > 7) return 0;
  return services::gameTuning().tuning().SpinnerReward[std::size_t(id)];
}

void PickerSpinner::SpinWheel(bool isVideoWatched) {
  ov::PickerWheel* wheel = pickerWheel.get();
  // isSpinning turns true only when the start callback runs. The wheel's own state is asked too,
  // so a second call cannot replace the callbacks of a spin under way.
  if (!wheel || isSpinning || wheel->isSpinning()) return;
  std::vector<double> weights;
  // The weights keep the order of pieces, because spinEnded uses the wheel's segment number as an
  // index into pieces.
  for (WheelPiece& p : pieces) weights.push_back(p.Chance);
  wheel->weights = weights;
  // The callbacks may run after this object is gone; through the Ref they then find null and do
  // nothing.
  ov::Ref<PickerSpinner> self(this);
  wheel->OnSpinStart([self] {
    if (PickerSpinner* s = self.get()) s->spinStarted();
  });
  wheel->OnSpinEnd([self, isVideoWatched](int segment) {
    if (PickerSpinner* s = self.get()) s->spinEnded(segment, isVideoWatched);
  });
  wheel->Spin();
}

void PickerSpinner::spinStarted() {
  // Runs once, until SpinnerHelp is 1: the first spin of either kind sets the free spin's time to
  // now. A free spin moves it on again when it ends; a video spin leaves it there.
  if (ov::Prefs::getInt("SpinnerHelp") != 1) {
    ov::Prefs::setString("SpinnerTime", nowText());
    ov::Prefs::setInt("SpinnerHelp", 1);
  }
  isSpinning = true;
  setShown(animObj.get(), false);
  Offers* o = services::live<Offers>();
  if (ov::alive(o)) {
    setInteractable(o->spinnerPopupCloseButton.get(), false);
    setInteractable(o->Spin.get(), false);
  }
  ActivateWatchVideoButton(false);
  lightBlinking = startRoutine(BlinkLights());
}

void PickerSpinner::spinEnded(int segment, bool isVideoWatched) {
  isSpinning = false;
  stopRoutine(lightBlinking);
  lightBlinking = {};
  // A segment outside pieces gives no piece and id -1: nothing is paid, but a free spin still has
  // its time moved on below.
  WheelPiece* piece = segment >= 0 && segment < int(pieces.size()) ? &pieces[std::size_t(segment)] : nullptr;
  int id = piece ? piece->Id : -1;
  // The next spin time (or the watched video's count) is kept with the pay: a stop never gives
  // a second paid spin.
  auto record = [isVideoWatched] {
    if (isVideoWatched) ov::Prefs::setInt(spinner::kVideoCount, ov::Prefs::getInt(spinner::kVideoCount) + 1);
    else ov::Prefs::setString("SpinnerTime", nowText(3 * 3600));
  };
  bool paid = false;
  if (id >= 0 && id <= 7) {
    int amount = amountOf(id);
    Reward r;
    switch (id) {
      case 0:
      case 5: r.coins = amount; break;
      case 1:
      case 3:
      case 6: r.gems = amount; break;
      case 2: r.extraCrop = amount; break;
      case 4: r.vip = amount; break;
      case 7: r.frozen = amount; break;
    }
    BoosterStock* stock = BoosterStock::current();
    // Without a stock a booster segment pays nothing, as before; its time is still kept.
    if (!stock && (r.extraCrop || r.vip || r.frozen)) r = {};
    Granted g = stock ? stock->grant(r, record, shell::PlayingShop::number()) : Wallet(nullptr).grant(r, record);
    paid = g == Granted::Yes;
    if (paid) {
      piece->Amount = amount;
      if (id == 0 || id == 1 || id == 3 || id == 5)
        if (Offers* o = services::live<Offers>()) o->PlayCoinTrailParticles({0, 105, 0});
      ov::Prefs::save();
      services::events().ShowToast("Reward Added Successfully.");
    } else {
      services::events().ShowToast(Wallet::kRewardNotSaved);
    }
  } else if (!isVideoWatched) {
    ov::Prefs::setString("SpinnerTime", nowText(3 * 3600));
    ov::Prefs::save();
  }
  Offers* o = services::live<Offers>();
  if (ov::alive(o)) o->UpdateCoinsDiamonds();
  if (piece && paid && ov::alive(animObj.get())) {
    if (ov::Text* t = animObjAmount.get()) t->text = "+" + std::to_string(piece->Amount);
    if (ov::Image* img = animObjImage.get()) img->sprite = ov::Sprites::emoji(piece->imageName);
    ov::GameObject* popup = animObj.get();
    popup->localScale = {0.3f, 0.3f, 1};
    popup->setActive(true);
    // Unscaled, like the real-time wait in hidePopupLater, so a changed time scale does not hold
    // the popup up.
    ov::Tween::scale(popup, {1, 1, 1}, 0.3f).unscaled();
    startRoutine(hidePopupLater());
  }
  if (!isVideoWatched && ov::alive(o)) o->CheckSpinTimerCoroutine();
  if (ov::alive(o)) {
    setInteractable(o->spinnerPopupCloseButton.get(), true);
    o->CheckSpinTimerCoroutine();
  }
  ActivateWatchVideoButton(true);
}

ov::Routine PickerSpinner::hidePopupLater() {
  co_await ov::realtimeSeconds(2.5);
  setShown(animObj.get(), false);
}

void PickerSpinner::CheckDateAndResetSpinnerVideoCount() {
  if (ov::Prefs::getString("SpinnerResetDateTime").empty()) ov::Prefs::setString("SpinnerResetDateTime", nowText());
  auto stamp = readKeptDate("SpinnerResetDateTime", kTimePattern, ov::engine().clock().localNow());
  ov::DateTime today = ov::engine().clock().localNow().date();
  // Compares calendar dates, not hours passed: a stamp of 23:50 checked at 00:10 the next day
  // differs by 86400 seconds and resets the count, while 00:10 and 23:50 of one day differ by 0. A
  // stamp that cannot be read resets it too.
  if (!stamp || today.secondsSince(stamp->date()) >= 86400) {
    ov::Prefs::setString("SpinnerResetDateTime", nowText());
    ov::Prefs::setInt("SpinnerWatchVideoCount", 0);
  }
  ov::Prefs::save();
}

// Never ends by itself; spinEnded stops it through the lightBlinking handle.
ov::Routine PickerSpinner::BlinkLights() {
  while (true) {
    setShown(light1.get(), true);
    setShown(light2.get(), false);
    co_await ov::seconds(0.1);
    setShown(light1.get(), false);
    setShown(light2.get(), true);
    co_await ov::seconds(0.1);
    co_await ov::nextFrame();
  }
}

}  // namespace orchava
