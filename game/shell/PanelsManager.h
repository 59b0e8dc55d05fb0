#pragma once
// The open-panel stack: every panel and popup of every scene opens and closes through it, so
// the back key (Escape) closes the one opened last. With no panel open the back key opens the
// exit panel on the home screen and pauses or resumes a running level in a shop scene.
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/motion/Curve.h"
#include "engine/render/Sprite.h"
#include "game/shell/Persistent.h"
#include "game/shell/Services.h"

namespace ov {
class Button;
}

namespace orchava {

// On a panel object: the button the back key presses to close the panel.
class PanelCloseButton : public ov::Component {
 public:
  ov::Ref<ov::Button> panelCloseButton;
};

class PanelsManager : public Persistent<PanelsManager>, public services::PanelStackService {
 public:
  // Open panels in the order they were opened; the last one is the top. Listed at most once.
  std::vector<ov::Ref<ov::GameObject>> allActivePanels;
  // Used only by the fly-to-target effect, set by the home screen: where every flight ends (a
  // point of the home canvas) and the burst each flying item carries a copy of.
  ov::Ref<ov::GameObject> moveTarget;
  ov::Ref<ov::GameObject> blastParticles;

  void awake() override;
  void update() override;

  void ShowPanel(ov::GameObject* showingPanel) override;
  void ClosePanel(ov::GameObject* closingPanel) override;
  bool keepsPanels() const override { return true; }
  void ClosePanelOnDeviceBackButtonPress(ov::GameObject* closingPanel);
  // True shows the coin-and-gem bar, false hides it.
  void CheckCoinsAndDaimondsPanel(bool status);
  bool IsAnyRewardVideoAdLoading() const;
  void CheckGamePauseStatusOnBackButtonPress();

  // --- the fly-to-target effect (home screen only; elsewhere nothing happens) ---
  // The picture flies from createPosition, a local position within parentObj, to moveTarget.
  void makeItemAnimate(ov::Vec3 createPosition, ov::SpriteRef sprt, ov::GameObject* parentObj);
  void makeItemRotate(ov::GameObject* item);
  ov::Routine rotateItem(ov::Ref<ov::GameObject> item, ov::Curve curveX, ov::Curve curveY, ov::Curve scaleX,
                         ov::Curve scaleY, float waitTime);

  // The listed panel on top that still exists (null when none).
  ov::GameObject* topPanel();
  bool isListed(const ov::GameObject* panel) const;

 private:
  // Entries whose panel was destroyed (its scene unloaded) are dropped, so they never stand
  // on top of the stack and block the back key.
  void dropDestroyed();
  // Back key: true when the press is spent (a busy state or a panel closed).
  bool handleBackKey();
  void refreshLanguage();
};

}  // namespace orchava
