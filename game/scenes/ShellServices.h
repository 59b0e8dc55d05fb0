#pragma once
// The home screen's shell services: the analytics and remote-values service, the store panel's
// service, the toast canvas (in-game and native toasts) and the language panel.
#include "engine/core/Object.h"

namespace orchava {
class Offers;
}

namespace orchava::scenes {

// Builds them; on a later home load the persistent ones' copies remove themselves.
void buildShellServices(Offers* offers);
// The persistent toast canvas; the in-game toast on it becomes offers' toastMessage.
ov::GameObject* buildToasts(Offers* offers);
// The hidden language panel (opened through the panel stack): a button per interface language,
// each with its tick as second child, on its own canvas of the home screen.
ov::GameObject* buildLanguagePanel();

}  // namespace orchava::scenes
