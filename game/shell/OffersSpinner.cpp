// The spin wheel's part of the shared panels service: its panel, the free spin's countdown in
// real time and the home screen's marker.
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widgets.h"
#include "game/persistence/KeptDates.h"
#include "game/shell/Offers.h"
#include "game/shell/SceneRoles.h"
#include "game/shell/Services.h"
#include "game/shell/SpinnerKeys.h"
#include "game/shell/Videos.h"

namespace orchava {

namespace {

constexpr const char* kPattern = spinner::kTimePattern;

}  // namespace

// A panel already up is left alone, so a repeated call asks for no second spin wheel video.
void Offers::ShowSpinnerPanel() {
  ov::GameObject* panel = SpinnerPanel.get();
  if (!ov::alive(panel) || ov::shown(panel)) return;
  services::panelStack().ShowPanel(panel);
  shell::videos().request(shell::Video::SpinWheel);
}

void Offers::CloseSpinnerPanel() {
  if (ov::shown(SpinnerPanel.get())) services::panelStack().ClosePanel(SpinnerPanel.get());
}

// Away from the home screen there is no marker to set and nothing happens.
void Offers::checkSpinnerIsReadyForSpin() {
  if (std::optional<shell::HomeScreenView> home = shell::homeScreen()) setShown(home->spinnerExclamation, isSpinnerReady);
}

// An earlier countdown is stopped first, so two routines never write the same label and buttons.
void Offers::CheckSpinTimerCoroutine() {
  checkSpinnerIsReadyForSpin();
  if (spinCountDownTimer) stopRoutine(spinCountDownTimer);
  spinCountDownTimer = startRoutine(StartSpinCountdown());
}

void Offers::GetSpinTimeDifference() {
  if (!ov::Prefs::hasKey("SpinnerTime")) {
    spinTimeInSeconds = 0;  // a missing time counts as due
    return;
  }
  ov::DateTime now = ov::engine().clock().localNow();
  // Now goes through the same text pattern as the stored time, so both carry the same precision
  // when they are subtracted; if the parse fails, the full time is used.
  now = ov::DateTime::parse(now.format(kPattern), kPattern).value_or(now);
  std::optional<ov::DateTime> due = readKeptDate("SpinnerTime", kPattern, now.addSeconds(spinner::kNextSpinSeconds));
  // A stored time that yields no date counts as due too.
  spinTimeInSeconds = due ? int(std::trunc(due->secondsSince(now))) : 0;
}

// Leading zero units are left out, inner ones kept: 3725 gives "1h 2m 5s", 3600 gives "1h 0m 0s"
// and 45 gives "45s".
std::string Offers::ConvertToTimeFormat2(int time) {
  int h = time / 3600, m = (time / 60) % 60, s = time % 60;
  if (h == 0 && m == 0) return std::to_string(s) + "s";
  if (h != 0) return std::to_string(h) + "h " + std::to_string(m) + "m " + std::to_string(s) + "s";
  return std::to_string(m) + "m " + std::to_string(s) + "s";
}

ov::Routine Offers::StartSpinCountdown() {
  auto due = [this] {
    ov::Prefs::setInt("SpinnerWatchVideoCount", 1);
    if (ov::Text* t = spinnerButtonTime.get()) {
      t->text = "Spin";
      setShown(t->gameObject(), true);
    }
    if (ov::Button* b = Spin.get()) b->interactable = true;
    setShown(Watch.get(), false);
  };
  GetSpinTimeDifference();
  if (spinTimeInSeconds <= 0) {
    due();
  } else {
    if (ov::Text* t = spinnerButtonTime.get()) setShown(t->gameObject(), false);
    if (ov::Button* b = Spin.get()) b->interactable = false;
    // due() sets the count to 1, so the video button is offered until the count reaches 2.
    setShown(Watch.get(), ov::Prefs::getInt("SpinnerWatchVideoCount") < 2);
  }
  checkSpinnerIsReadyForSpin();
  while (true) {
    if (spinTimeInSeconds <= 0) {
      isSpinnerReady = true;
      due();
      checkSpinnerIsReadyForSpin();
      co_return;
    }
    // Read from the clock again on each pass, so late wake-ups do not add up. One second is then
    // taken off: with 1 left the label shows "0s", and after the wait the next pass finds 0 and
    // ends the countdown.
    GetSpinTimeDifference();
    isSpinnerReady = false;
    spinTimeInSeconds -= 1;
    if (ov::Text* t = spinnerButtonTime.get()) {
      t->text = ConvertToTimeFormat2(spinTimeInSeconds);
      setShown(t->gameObject(), true);
    }
    if (ov::Button* b = Spin.get()) b->interactable = false;
    co_await ov::realtimeSeconds(1);
  }
}

}  // namespace orchava
