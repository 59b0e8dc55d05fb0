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
  // A first start's terms page and the opening intro cover the home screen: a message shown
  // under them would go by before the player looks at the home screen it is about.
  while (termsPageShown() || ov::shown(intro)) co_await ov::nextFrame();
  // Each in turn (the toast queues them), long enough to be read.
  auto say = [](const char* message) {
    if (NativeToast* toast = NativeToast::ensure()) toast->show(message, NativeToast::readingSeconds(message));
  };
  if (takeCannotReadNotice()) say(kCannotReadMessage);
  if (takeCannotSaveNotice()) say(kCannotSaveMessage);
  if (takeRepairedNotice()) say(kRepairedMessage);
  if (takeStartOverNotice()) say(kStartOverMessage);
}

}  // namespace orchava
