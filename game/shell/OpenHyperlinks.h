#pragma once
// The consent screen's text: its links open in the browser, its Play button records the
// consent under the key the advertising reads, and it follows the game's focus with the global
// audio pause.
#include <string>

#include "engine/core/Object.h"
#include "engine/input/Events.h"

namespace ov {
class Text;
}

namespace orchava {

class OpenHyperlinks : public ov::Component, public ov::IPointerClickHandler {
 public:
  // The advertising reads the consent from this key; another would defy the player's choice.
  std::string consentPrefs = "OrchavaConsentDialog";
  ov::Ref<ov::GameObject> consentCanvas;
  ov::Ref<ov::GameObject> launchAdCanvas;  // the launch advertisement's loading canvas, when built
  // The home screen's intro, held back while the terms page covers it (null: none held).
  ov::Ref<ov::GameObject> heldIntro;

  void awake() override;
  void PlayButtonClick();
  void onPointerClick(ov::PointerEvent& e) override;
  void onApplicationFocus(bool hasFocus) override;

 private:
  void consented();
  ov::Ref<ov::Text> text_;
};

}  // namespace orchava
