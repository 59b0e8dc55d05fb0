#include "game/shell/StartOverNotice.h"

#include "game/persistence/ShopFiles.h"
#include "game/shell/Toasts.h"

namespace orchava {

void StartOverNotice::start() {
  if (takeCannotSaveNotice())
    if (NativeToast* toast = NativeToast::ensure()) toast->show(kCannotSaveMessage);
  if (takeRepairedNotice())
    if (NativeToast* toast = NativeToast::ensure()) toast->show(kRepairedMessage);
  if (!takeStartOverNotice()) return;
  if (NativeToast* toast = NativeToast::ensure()) toast->show(kStartOverMessage);
}

}  // namespace orchava
