/*
 * Keeps the list of open panels and turns a back key press into one action per frame. A press is
 * first swallowed by a loading advertisement or a running progress display, then goes to the top
 * panel's close button, and only with no panel listed does it open the exit panel or pause a
 * level. Destroyed panels are swept out whenever the list is changed or its top is asked for. The
 * flying picture effect is separate: it builds an item, computes its curves and runs the flight as
 * a routine.
 */
#include "game/shell/PanelsManager.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/i18n/Localization.h"
#include "engine/input/Input.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Widgets.h"
#include "game/shell/ItemFlight.h"
#include "game/shell/PlayingShop.h"
#include "game/shell/SceneRoles.h"
#include "game/shell/Offers.h"
#include "game/shell/Services.h"

namespace orchava {

namespace {

// Where the back key's pause and resume need no tutorial step holding the level, by shop
// number (index 0 unused). The Veg and Flower managers refuse while `isHelp` is raised.
constexpr bool kBackKeyPauseNeedsNoTutorial[6] = {false, true, false, false, true, false};


}  // namespace

// A copy that lost the claim has had its object destroyed, so it must stop here.
void PanelsManager::awake() {
  if (!claimInstance()) return;
  allActivePanels.clear();
}

// A spent press ends the frame's work; a language change asked for meanwhile waits for the next
// update.
void PanelsManager::update() {
  if (ov::Input::backPressed() && handleBackKey()) return;
  refreshLanguage();
}

void PanelsManager::dropDestroyed() {
  std::erase_if(allActivePanels, [](const ov::Ref<ov::GameObject>& p) { return !p; });
}

// The alive check comes first so that a null panel cannot match an entry whose panel was
// destroyed.
bool PanelsManager::isListed(const ov::GameObject* panel) const {
  if (!ov::alive(panel)) return false;
  return std::any_of(allActivePanels.begin(), allActivePanels.end(),
                     [panel](const ov::Ref<ov::GameObject>& p) { return p.get() == panel; });
}

ov::GameObject* PanelsManager::topPanel() {
  dropDestroyed();
  return allActivePanels.empty() ? nullptr : allActivePanels.back().get();
}

// A listed panel keeps its place: with A and B open, showing A again leaves B on top.
void PanelsManager::ShowPanel(ov::GameObject* showingPanel) {
  if (!ov::alive(showingPanel) || isListed(showingPanel)) return;
  dropDestroyed();
  showingPanel->setActive(true);
  allActivePanels.emplace_back(showingPanel);
}

// Removes the panel from wherever it stands, not only from the top. One that is not listed is left
// as it is, even when visible.
void PanelsManager::ClosePanel(ov::GameObject* closingPanel) {
  if (!isListed(closingPanel)) return;
  closingPanel->setActive(false);
  std::erase_if(allActivePanels, [closingPanel](const ov::Ref<ov::GameObject>& p) { return p.get() == closingPanel; });
  dropDestroyed();
}

// Without a PanelCloseButton, or with no button set in it, the panel stays open, and handleBackKey
// still counts the press as spent.
void PanelsManager::ClosePanelOnDeviceBackButtonPress(ov::GameObject* closingPanel) {
  if (!isListed(closingPanel)) return;
  auto* closer = closingPanel->getComponent<PanelCloseButton>();
  if (!closer) {
    ov::Debug::log(" ********  Missing close button refrence for panel ******** " + closingPanel->name);
    return;
  }
  ov::Button* button = closer->panelCloseButton.get();
  if (!button) return;
  // The level-end, continue and challenge panels close themselves through their own buttons.
  bool closesItself = false;
  if (Offers* o = services::live<Offers>())
    closesItself = closingPanel == o->gameOverPanel.get() || closingPanel == o->levelContinuePanel.get() ||
                   closingPanel == o->levelChallengePanel.get();
  // The panel leaves the stack before its button's handlers run, so a handler that calls
  // ClosePanel for it again finds nothing to do.
  if (!closesItself) ClosePanel(closingPanel);
  // Pressed as if by the player, whatever the button's own state: its handlers do the panel's
  // own closing work.
  button->onClick.invoke();
}

void PanelsManager::CheckCoinsAndDaimondsPanel(bool status) {
  if (status) services::sharedPanels().ShowCoinsAndDaimondsPanel();
  else services::sharedPanels().HideCoinsAndDaimondsPanel();
}

bool PanelsManager::IsAnyRewardVideoAdLoading() const {
  using shell::AdService;
  for (AdService s : {AdService::RewardVideoAds, AdService::DailyRewardVideoAds,
                      AdService::Rewarded_video_upgrade_page, AdService::SpinWheelVideoAds})
    if (ov::shown(shell::adLoadingCanvas(s))) return true;
  return false;
}

void PanelsManager::CheckGamePauseStatusOnBackButtonPress() {
  int shop = shell::PlayingShop::number();
  // Also guards the table lookup below, which has entries for 1 to 5 only; number() gives 0 when
  // no shop is stored.
  if (shop < 1 || shop > 5) return;
  std::optional<shell::LevelView> level = shell::levelOf(shop);
  if (!level) return;
  Offers* o = services::live<Offers>();
  bool pausePanelShown = o && ov::shown(o->pausePanel.get());
  bool running = level->isGameStarted && !level->isGameOver;
  // The pause panel decides the direction. A level paused for another reason, with that panel
  // hidden, is neither paused again nor resumed. From handleBackKey this runs only with no panel
  // listed, so resuming there needs a pause panel shown outside the stack.
  if (!pausePanelShown) {
    bool tutorialBlocks = kBackKeyPauseNeedsNoTutorial[shop] && level->isHelp;
    if (running && !level->isGamePaused && !tutorialBlocks) level->PauseGame();
  } else if (running && level->isGamePaused) {
    level->ResumeGame();
  }
}

bool PanelsManager::handleBackKey() {
  if (IsAnyRewardVideoAdLoading() || Offers::progressShown(services::live<Offers>())) return true;
  if (ov::GameObject* top = topPanel()) {
    ClosePanelOnDeviceBackButtonPress(top);
    return true;
  }
  // On the home screen the coin bar gives way to the exit panel, and a help character still
  // showing is put away with its shop, bringing the play button back.
  if (std::optional<shell::HomeScreenView> home = shell::homeScreen()) {
    CheckCoinsAndDaimondsPanel(false);
    ShowPanel(home->exitPanel.get());
    if (ov::shown(home->helpCahracter.get())) {
      home->helpCahracter->setActive(false);
      if (ov::GameObject* shop = home->VegetableShop.get()) shop->setActive(false);
      if (ov::GameObject* play = home->VegetableShopPlayButton.get()) play->setActive(true);
    }
  }
  CheckGamePauseStatusOnBackButtonPress();
  // False lets update() go on to the language check in the same frame.
  return false;
}

// The home screen raises the flag through a pointer; it is cleared after use, so the language is
// set once per request.
void PanelsManager::refreshLanguage() {
  std::optional<shell::HomeScreenView> home = shell::homeScreen();
  if (!home || !home->isChangeLanguage || !*home->isChangeLanguage) return;
  ov::Localization::setLanguage(ov::Prefs::getString("Language"));
  *home->isChangeLanguage = false;
}

// ------------------------------------------------------------------ fly-to-target effect

void PanelsManager::makeItemAnimate(ov::Vec3 createPosition, ov::SpriteRef sprt, ov::GameObject* parentObj) {
  // The effect belongs to the home screen: anywhere else nothing is made.
  std::optional<shell::HomeScreenView> home = shell::homeScreen();
  if (!home) return;
  ov::GameObject* item =
      shell::itemFlight().makeFlyingItem(createPosition, sprt, parentObj, home->uiCanvas.get(), blastParticles.get());
  if (item) makeItemRotate(item);
}

void PanelsManager::makeItemRotate(ov::GameObject* item) {
  if (!ov::alive(item)) return;
  ov::GameObject* target = moveTarget.get();
  // Without a target the path ends where it starts. Both ends are local positions, taken as
  // coordinates of one common parent.
  ov::Vec3 to = target ? target->localPosition : item->localPosition;
  shell::ItemFlightPath c = shell::itemFlight().path(item->localPosition, item->localScale, to);
  startRoutine(rotateItem(item, std::move(c.x), std::move(c.y), std::move(c.scaleX), std::move(c.scaleY), c.waitTime));
}

// The parameters are taken by value because the routine outlives the call that started it;
// references to the caller's curves would dangle.
ov::Routine PanelsManager::rotateItem(ov::Ref<ov::GameObject> item, ov::Curve curveX, ov::Curve curveY,
                                      ov::Curve scaleX, ov::Curve scaleY, float waitTime) {
  // Made before the await: temporaries inside a co_await expression are not safe with GCC 12.
  ov::Routine flight = shell::itemFlight().fly(
      item, {std::move(curveX), std::move(curveY), std::move(scaleX), std::move(scaleY), waitTime});
  co_await flight;
}

}  // namespace orchava
