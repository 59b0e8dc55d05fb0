#pragma once
// The open-panel stack: every panel and popup of every scene opens and closes through it, so
// the back key (Escape) closes the one opened last. With no panel open the back key opens the
// exit panel on the home screen and pauses or resumes a running level in a shop scene.
#include <vector>

#include "engine/core/Object.h"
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
  // Used only by the fly-to-target effect.
  ov::Ref<ov::GameObject> moveTarget;
  ov::Ref<ov::GameObject> blastParticles;

  // On the home screen only: a picture of `sprite` at (x, y, z) under the parent of `parent`
  // bursts the blast particles and flies to moveTarget, growing and then shrinking to nothing,
  // and is removed.
  void makeItemAnimate(float x, float y, float z, const ov::SpriteRef& sprite, ov::GameObject* parent);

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
