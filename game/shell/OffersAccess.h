#pragma once
// The fields of the shared panels service that the remote-value handler of the offer switches
// and the in-game toast reach: the switches and the toast object. A switch that this build's
// Offers does not carry is not stored; without its own toast field the shared toast is the one
// built on the toast canvas. (Templates, so that a missing field is not an error.)
#include "engine/core/Object.h"
#include "game/shell/Offers.h"
#include "game/shell/Toasts.h"

namespace orchava::offers {

// The in-game toast object; null while the shared panels service is not there.
template <class O = Offers>
ov::GameObject* toastMessage() {
  O* o = O::instance;
  if (!ov::alive(o)) return nullptr;
  if constexpr (requires { o->toastMessage.get(); }) return o->toastMessage.get();
  else return ov::alive(NativeToast::instance) ? NativeToast::instance->inGameToast.get() : nullptr;
}

template <class O>
void setToastMessage(O& o, ov::GameObject* toast) {
  if constexpr (requires { o.toastMessage = toast; }) o.toastMessage = toast;
}

// The offer switches of the remote values.
enum class Switch { freeVideoStatus, doubleCoinsStatus, dailyReward, notifications, advancedNotification, achievementStatus };

template <class O>
void set(O& o, Switch s, int v) {
  switch (s) {
    case Switch::freeVideoStatus:
      if constexpr (requires { o.freeVideoStatus = v; }) o.freeVideoStatus = v;
      break;
    case Switch::doubleCoinsStatus:
      if constexpr (requires { o.doubleCoinsStatus = v; }) o.doubleCoinsStatus = v;
      break;
    case Switch::dailyReward:
      if constexpr (requires { o.dailyReward = v; }) o.dailyReward = v;
      break;
    case Switch::notifications:
      if constexpr (requires { o.notifications = v; }) o.notifications = v;
      break;
    case Switch::advancedNotification:
      if constexpr (requires { o.advancedNotification = v; }) o.advancedNotification = v;
      break;
    case Switch::achievementStatus:
      if constexpr (requires { o.achievementStatus = v; }) o.achievementStatus = v;
      break;
  }
}

template <class O>
void setJsonDownloaded(O& o) {
  if constexpr (requires { o.isJsonDownloaded = true; }) o.isJsonDownloaded = true;
}

}  // namespace orchava::offers
