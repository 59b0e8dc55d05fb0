#include "game/shell/StartOverNotice.h"

#include "game/persistence/ShopFiles.h"
#include "game/shell/SceneRoles.h"
#include "game/shell/Toasts.h"

namespace orchava {

namespace {

bool termsPageShown() {
  std::optional<shell::HomeScreenView> home = shell::homeScreen();
  return home && ov::shown(home->CanvasConsent.get());
}

}  // namespace

void StartOverNotice::start() { startRoutine(tell()); }

ov::Routine StartOverNotice::tell() {
  // A first start's terms page covers the home screen: a message under it would go unseen.
  while (termsPageShown()) co_await ov::nextFrame();
  // Each in turn (the toast queues them).
  auto say = [](const char* message) {
    if (NativeToast* toast = NativeToast::ensure()) toast->show(message);
  };
  if (takeCannotReadNotice()) say(kCannotReadMessage);
  if (takeCannotSaveNotice()) say(kCannotSaveMessage);
  if (takeRepairedNotice()) say(kRepairedMessage);
  if (takeStartOverNotice()) say(kStartOverMessage);
}

}  // namespace orchava
