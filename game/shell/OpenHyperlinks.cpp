#include "game/shell/OpenHyperlinks.h"

#include "engine/services/UrlOpener.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Text.h"
#include "game/shell/Offers.h"
#include "game/shell/SceneRoles.h"
#include "game/shell/Services.h"

namespace orchava {

void OpenHyperlinks::awake() {
  if (ov::Prefs::getInt(consentPrefs) == 1) {
    consented();
    return;
  }
  text_ = gameObject()->getComponent<ov::Text>();
}

// The launch canvas comes forward only while the launch still runs: one already hidden would
// stay over the home screen for good. The intro plays once the page is gone, and a launch
// advertisement that waited for the acceptance goes on.
void OpenHyperlinks::consented() {
  if (!shell::launchCanvasReleased()) setShown(launchAdCanvas.get(), true);
  setShown(consentCanvas.get(), false);
  setShown(heldIntro.get(), true);
  shell::termsAccepted();
}

void OpenHyperlinks::PlayButtonClick() {
  ov::Prefs::setInt(consentPrefs, 1);
  ov::Prefs::save();
  consented();
}

void OpenHyperlinks::onPointerClick(ov::PointerEvent& e) {
  ov::Text* t = text_.get();
  if (!t) return;
  std::string link = t->linkAt(e.position);
  if (!link.empty()) ov::UrlOpener::openURL(link);
}

void OpenHyperlinks::onApplicationFocus(bool hasFocus) {
  Offers* offers = services::live<Offers>();
  if (!ov::alive(offers)) return;
  if (offers->IsAnyAdPresentOnScreen() || offers->IsUserPlayingGamePlay() || offers->IsAnyRunningProgessOnScreen())
    return;
  offers->startRoutine(offers->SetAudioListener(!hasFocus));
}

}  // namespace orchava
