/*
 * Counts early starts to decide when the flag button appears, shows the launch clouds once per
 * run, fits the camera to the screen and unlocks buttons by level. The start count lives in
 * preferences and so spans runs, while the launch flag is static and lasts for one run.
 */
#include "game/shell/KeepAlive.h"

#include <cmath>

#include "engine/render/Camera.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Widgets.h"
#include "game/shell/SceneRoles.h"

namespace orchava {

// ------------------------------------------------------------------ KeepObjects

void KeepObjects::start() {
  // Also on a copy that is about to go: the flag button of this home screen is its own.
  flagButtonRule();
  if (!claimInstance()) return;
  // From an absent preference, the first start stores 1 and shows nothing. The second stores 2,
  // and the rule then shows the button and moves the count to 3, where it stays.
  int local = ov::Prefs::getInt("Local");
  if (local <= 2) {
    ov::Prefs::setInt("Local", local + 1);
    flagButtonRule();
  }
}

void KeepObjects::flagButtonRule() {
  int local = ov::Prefs::getInt("Local");
  if (local < 2) return;
  if (ov::GameObject* b = falgButton.get()) b->setActive(true);
  if (local == 2) ov::Prefs::setInt("Local", 3);
}

void KeepObjects::enableObjects() {
  if (ov::GameObject* c = clouds.get()) c->setActive(true);
}

void KeepObjects::closeLaunch() {
  if (LaunchShownOnce) return;
  LaunchShownOnce = true;
  enableObjects();
}

// ------------------------------------------------------------------ CameraResolution

CameraResolution::Fit CameraResolution::fitFor(int screenWidth, int screenHeight) {
  // Guards the division; the camera and popup are then left unchanged.
  if (screenWidth <= 0 || screenHeight <= 0) return {false, 0, false};
  float aspect = float(screenHeight) / float(screenWidth);
  // Whole hundredths; nearbyint rounds halves to the even neighbour.
  long hundredths = std::lround(std::nearbyint(double(aspect) * 100.0));
  // The tests run upwards, so each relies on the ones before. A 1920 by 1080 screen gives 0.5625,
  // so 56 and size 6.7; 1024 by 768 gives 75, so size 7 and a smaller popup.
  if (hundredths <= 47) return {true, 5.7f, true};
  if (hundredths <= 50) return {true, 6.f, true};
  if (hundredths < 58) return {true, 6.7f, false};
  if (hundredths <= 70) return {false, 0, false};
  return {true, 7.f, true};
}

void CameraResolution::adjusCameraAspect() { adjusCameraAspect(ov::Screen::width, ov::Screen::height); }

void CameraResolution::adjusCameraAspect(int screenWidth, int screenHeight) {
  Fit fit = fitFor(screenWidth, screenHeight);
  if (fit.resize)
    if (auto* cam = getComponent<ov::Camera>()) cam->orthographicSize = fit.orthographicSize;
  if (fit.scalePopUp)
    if (ov::GameObject* p = popUp.get()) p->localScale = {0.8f, 0.8f, 0.8f};
}

// ------------------------------------------------------------------ SelectPopup

void SelectPopup::start() {
  auto* button = getComponent<ov::Button>();
  if (!button) return;
  // Disabled first, so every later exit leaves the button locked.
  button->interactable = false;
  int scene = shell::activeSceneNumber();
  if (scene < 1 || scene > 5) return;
  if (shell::LevelEndTotals* screen = shell::levelEndScreenOf(scene))
    if (screen->mainLevel() >= unlockNumber) button->interactable = true;
}

}  // namespace orchava
